#pragma once
// Rules shared by the 8-bit and 16-bit texts: widening and narrowing, the wildcard match, searching
// and the ASCII case folds. Written once over the character type.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kes::text {

/// A byte widens to the unit of its value read as a signed 8-bit number, so 0x80..0xFF become
/// 0xFF80..0xFFFF and narrow back to the same byte.
constexpr char16_t widen(char c) noexcept {
    return static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(c)));
}

/// The low 8 bits of a unit.
constexpr char narrow(char16_t c) noexcept { return static_cast<char>(static_cast<uint8_t>(c & 0xFF)); }

template <typename Ch>
constexpr Ch toUpperAscii(Ch c) noexcept {
    return (c >= Ch('a') && c <= Ch('z')) ? static_cast<Ch>(c - Ch('a') + Ch('A')) : c;
}

template <typename Ch>
constexpr Ch toLowerAscii(Ch c) noexcept {
    return (c >= Ch('A') && c <= Ch('Z')) ? static_cast<Ch>(c - Ch('A') + Ch('a')) : c;
}

/// Space, tab, carriage return and line feed; form feed is not trimmed.
template <typename Ch>
constexpr bool isTrimmed(Ch c) noexcept {
    return c == Ch(' ') || c == Ch('\t') || c == Ch('\r') || c == Ch('\n');
}

/// Number of characters before the terminator; 0 for null.
template <typename Ch>
constexpr uint32_t cLength(const Ch* s) noexcept {
    if (s == nullptr) return 0;
    uint32_t n = 0;
    while (s[n] != Ch(0)) ++n;
    return n;
}

/// Number of characters before the terminator, looking at no more than limit characters.
template <typename Ch>
constexpr int32_t boundedLength(const Ch* s, int32_t limit) noexcept {
    int32_t n = 0;
    while (n < limit && s[n] != Ch(0)) ++n;
    return n;
}

/// The wildcard match of subject s against pattern p. "?" takes one character, "*" any run.
/// There is no backtracking: a "*" swallows every "*" and "?" after it and resumes at the first
/// later occurrence of the next literal character, so "*?c" matches "abc" but "*ab" not "aab".
template <typename Ch>
constexpr bool wildcardMatch(std::basic_string_view<Ch> s, std::basic_string_view<Ch> p) noexcept {
    if (s.data() == p.data() && s.size() == p.size()) return true;
    size_t t = 0;
    size_t q = 0;
    while (true) {
        if (q == p.size()) return t == s.size();
        const Ch pc = p[q];
        if (pc == Ch('?')) {
            if (t == s.size()) return false;
            ++t;
            ++q;
        } else if (pc == Ch('*')) {
            while (q < p.size() && (p[q] == Ch('*') || p[q] == Ch('?'))) ++q;
            if (q == p.size()) return true;
            while (t < s.size() && s[t] != p[q]) ++t;
            if (t == s.size()) return false;
        } else {
            if (t == s.size() || s[t] != pc) return false;
            ++t;
            ++q;
        }
    }
}

/// Finds needle in haystack from index from in time linear in both (prefix-function search).
/// The needle is not empty; returns the index of the first occurrence or npos.
template <typename Ch>
class Finder {
  public:
    explicit Finder(std::basic_string_view<Ch> needle) : needle_(needle), border_(needle.size(), 0) {
        for (size_t i = 1, k = 0; i < needle_.size(); ++i) {
            while (k > 0 && needle_[i] != needle_[k]) k = border_[k - 1];
            if (needle_[i] == needle_[k]) ++k;
            border_[i] = k;
        }
    }

    size_t find(std::basic_string_view<Ch> haystack, size_t from) const {
        for (size_t i = from, k = 0; i < haystack.size(); ++i) {
            while (k > 0 && haystack[i] != needle_[k]) k = border_[k - 1];
            if (haystack[i] == needle_[k]) ++k;
            if (k == needle_.size()) return i + 1 - k;
        }
        return std::basic_string_view<Ch>::npos;
    }

  private:
    std::basic_string_view<Ch> needle_;
    std::vector<size_t> border_;
};

/// First index at or after from where needle occurs; -1 when from lies outside the text or there
/// is none; an empty needle gives from.
template <typename Ch>
int32_t indexOf(std::basic_string_view<Ch> text, std::basic_string_view<Ch> needle, int32_t from) {
    if (from < 0 || static_cast<size_t>(from) >= text.size()) return -1;
    if (needle.empty()) return from;
    const size_t at = Finder<Ch>(needle).find(text, static_cast<size_t>(from));
    return at == std::basic_string_view<Ch>::npos ? -1 : static_cast<int32_t>(at);
}

template <typename Ch>
int32_t indexOf(std::basic_string_view<Ch> text, Ch c, int32_t from) noexcept {
    if (from < 0) return -1;
    for (size_t i = static_cast<size_t>(from); i < text.size(); ++i) {
        if (text[i] == c) return static_cast<int32_t>(i);
    }
    return -1;
}

/// Last index at or before from (clamped to the end) holding c; -1 when from is negative.
template <typename Ch>
int32_t lastIndexOf(std::basic_string_view<Ch> text, Ch c, int32_t from) noexcept {
    if (from < 0 || text.empty()) return -1;
    size_t i = static_cast<size_t>(from) < text.size() ? static_cast<size_t>(from) : text.size() - 1;
    for (;; --i) {
        if (text[i] == c) return static_cast<int32_t>(i);
        if (i == 0) return -1;
    }
}

/// The text with every non-overlapping occurrence of target, from the front, replaced; text that
/// a replacement inserted is never searched again. Linear in the sizes involved.
template <typename Ch>
std::basic_string<Ch> replaceAll(std::basic_string_view<Ch> text, std::basic_string_view<Ch> target,
                                 std::basic_string_view<Ch> replacement) {
    std::basic_string<Ch> out;
    const Finder<Ch> finder(target);
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = finder.find(text, start);
        if (at == std::basic_string_view<Ch>::npos) break;
        out.append(text.substr(start, at - start));
        out.append(replacement);
        start = at + target.size();
    }
    out.append(text.substr(start < text.size() ? start : text.size()));
    return out;
}

template <typename Ch>
constexpr bool equalsIgnoreCase(std::basic_string_view<Ch> a, std::basic_string_view<Ch> b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (toUpperAscii(a[i]) != toUpperAscii(b[i])) return false;
    }
    return true;
}

/// Digits of an unsigned value in base 10 or 16, lowest first.
struct Digits {
    char lowestFirst[32];
    int count = 0;
};

constexpr Digits digitsOf(uint32_t value, uint32_t base) noexcept {
    constexpr const char* kTable = "0123456789ABCDEF";
    Digits d{};
    do {
        d.lowestFirst[d.count++] = kTable[value % base];
        value /= base;
    } while (value != 0);
    return d;
}

}  // namespace kes::text
