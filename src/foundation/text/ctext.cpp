/*
 * Measures, copies, compares and parses terminated texts, keeping no state between calls. The
 * exported functions settle a null source first and leave number parsing to shared helpers:
 * decimalDigits for base 10, parseLong for other bases and parseDouble for floating point. Each
 * helper reports the characters it used through consumed, and the exported function turns that
 * count into the end pointer. Wide numbers other than base 10 integers are first narrowed into a
 * 64-byte array, one byte per unit, so the count holds for the wide text as well.
 */
#include "foundation/text/ctext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

#include "foundation/text/text_algorithms.h"

namespace kes {

namespace {

template <typename Ch>
std::basic_string_view<Ch> viewOf(const Ch* s) {
    return s == nullptr ? std::basic_string_view<Ch>() : std::basic_string_view<Ch>(s, text::cLength(s));
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed, the
// blanks of the "C" locale.
constexpr bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The arithmetic is unsigned, so a long number wraps: "4294967297" gives 1 with all ten characters
// consumed. Without a leading digit both the value and consumed are 0.
template <typename Ch>
uint32_t decimalDigits(const Ch* s, size_t& consumed) {
    uint32_t value = 0;
    size_t i = 0;
    while (s[i] >= Ch('0') && s[i] <= Ch('9')) {
        value = value * 10U + static_cast<uint32_t>(s[i] - Ch('0'));
        ++i;
    }
    consumed = i;
    return value;
}

/// strtol for a 32-bit long, the width that documents use on every platform.
int32_t parseLong(const char* s, uint32_t base, size_t& consumed) {
    char* end = nullptr;
    // strtoll reads at least 64 bits and saturates by itself, so the comparisons below can clamp
    // any result: "80000000" in base 16 is 2147483648 and becomes 2147483647.
    const long long value = std::strtoll(s, &end, static_cast<int>(base));
    consumed = static_cast<size_t>(end - s);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// Whether an out-of-range number lies above the range rather than too close to zero. Its
/// magnitude is the place of its first significant digit plus its exponent; hexadecimal digits
/// count four binary places each, matching their binary exponent.
bool overflows(std::string_view t, bool hex) {
    const auto digit = [hex](char c) { return hex ? isHexDigit(c) : isDigit(c); };
    int64_t wholeDigits = 0;
    int64_t leadingZeros = 0;
    bool significant = false;
    size_t i = 0;
    for (; i < t.size() && digit(t[i]); ++i) {
        if (significant || t[i] != '0') {
            significant = true;
            ++wholeDigits;
        }
    }
    const bool wholePart = significant;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && digit(t[i]); ++i) {
            if (!significant && t[i] == '0') ++leadingZeros;
            if (t[i] != '0') significant = true;
        }
    }
    // The sign alone is enough, because out-of-range numbers lie hundreds of decimal places from
    // 1. "12e400" has two whole digits and gives 402, so infinity; "0.001e-400" has two leading
    // zeros and gives -402, so zero.
    int64_t magnitude = (wholePart ? wholeDigits : -leadingZeros) * (hex ? 4 : 1);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'p' || t[i] == 'P')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        int64_t exponent = 0;
        for (; i < t.size() && isDigit(t[i]); ++i) {
            // The cap keeps the value inside int64_t however many exponent digits follow.
            exponent = std::min<int64_t>(exponent * 10 + (t[i] - '0'), int64_t{1} << 40);
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

double parseDouble(const char* s, size_t& consumed) {
    consumed = 0;
    const std::string_view all(s, text::cLength(s));
    size_t i = 0;
    while (i < all.size() && isBlank(all[i])) ++i;
    const bool negative = i < all.size() && all[i] == '-';
    if (i < all.size() && (all[i] == '-' || all[i] == '+')) ++i;
    // from_chars knows no plus sign, so the sign is taken above; it does accept a minus, so
    // without this check "+-5" would pass as a number.
    if (i < all.size() && (all[i] == '-' || all[i] == '+')) return 0.0;
    std::chars_format format = std::chars_format::general;
    if (i + 1 < all.size() && all[i] == '0' && (all[i + 1] == 'x' || all[i + 1] == 'X')) {
        const size_t after = i + 2;
        // from_chars does not read the 0x prefix, so it is skipped, but only if a hexadecimal
        // digit follows. "0xg" stays decimal: its 0 is read and consumed is 1.
        const bool hexFollows = after < all.size() &&
                                (isHexDigit(all[after]) ||
                                 (all[after] == '.' && after + 1 < all.size() && isHexDigit(all[after + 1])));
        if (hexFollows) {
            format = std::chars_format::hex;
            i = after;
        }
    }
    const std::string_view number = all.substr(i);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, format);
    if (ec == std::errc::invalid_argument) return 0.0;
    // Counting from all includes blanks, sign and prefix: " -0x1F" gives 6.
    consumed = static_cast<size_t>(ptr - all.data());
    // Out of range, from_chars leaves value unchanged but still moves ptr past the number, so the
    // characters read decide the result.
    if (ec == std::errc::result_out_of_range) {
        const std::string_view read(number.data(), static_cast<size_t>(ptr - number.data()));
        value =
            overflows(read, format == std::chars_format::hex) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

/// At most 63 units as bytes; a unit above 255 becomes 0xFF, which no number contains.
std::array<char, 64> narrowPrefix(const char16_t* s) {
    std::array<char, 64> bytes{};
    // Stopping at 63 leaves the last byte zero, which terminates the array.
    for (size_t i = 0; i < 63 && s[i] != 0; ++i) bytes[i] = s[i] > 0xFF ? '\xFF' : static_cast<char>(s[i]);
    return bytes;
}

}  // namespace

uint32_t strLength(const char* s) noexcept { return text::cLength(s); }

char* strCopy(char* dst, const char* src) noexcept {
    size_t i = 0;
    if (src != nullptr) {
        for (; src[i] != '\0'; ++i) dst[i] = src[i];
    }
    dst[i] = '\0';
    return dst;
}

char* strCopyN(char* dst, const char* src, int size) noexcept {
    if (size < 1) return dst;
    int i = 0;
    if (src != nullptr) {
        // One place is held back for the NUL: size 4 takes "abc" from "abcdef".
        for (; i < size - 1 && src[i] != '\0'; ++i) dst[i] = src[i];
    }
    dst[i] = '\0';
    return dst;
}

int32_t strToLong(const char* s, uint32_t base, const char** end) noexcept {
    size_t consumed = 0;
    int32_t value = 0;
    if (s != nullptr) {
        // A base 10 value above 2147483647 turns negative in the cast: "4294967295" gives -1.
        value = base == 10 ? static_cast<int32_t>(decimalDigits(s, consumed)) : parseLong(s, base, consumed);
    }
    if (end != nullptr) *end = s == nullptr ? nullptr : s + consumed;
    return value;
}

double strToDouble(const char* s, const char** end) noexcept {
    size_t consumed = 0;
    const double value = s == nullptr ? 0.0 : parseDouble(s, consumed);
    if (end != nullptr) *end = s == nullptr ? nullptr : s + consumed;
    return value;
}

bool strWildcardMatch(const char* s, const char* pattern) noexcept {
    // The same pointer matches without being read, two nulls included.
    if (s == pattern) return true;
    return text::wildcardMatch(viewOf(s), viewOf(pattern));
}

uint32_t wcsLength(const char16_t* s) noexcept { return text::cLength(s); }

int32_t wcsCompare(const char16_t* a, const char16_t* b) noexcept {
    static constexpr char16_t kEmpty[1] = {0};
    if (a == nullptr) a = kEmpty;
    if (b == nullptr) b = kEmpty;
    size_t i = 0;
    while (a[i] != 0 && a[i] == b[i]) ++i;
    // Both units widen before the subtraction, so it cannot wrap. The 0 of a shorter text takes
    // part: "ab" against "abc" gives -99.
    return int32_t{a[i]} - int32_t{b[i]};
}

char16_t* wcsCopy(char16_t* dst, const char16_t* src) noexcept {
    size_t i = 0;
    if (src != nullptr) {
        for (; src[i] != 0; ++i) dst[i] = src[i];
    }
    dst[i] = 0;
    return dst;
}

char16_t* widenCopy(char16_t* dst, const char* src) noexcept {
    size_t i = 0;
    if (src != nullptr) {
        for (; src[i] != '\0'; ++i) dst[i] = text::widen(src[i]);
    }
    dst[i] = 0;
    return dst;
}

int32_t wcsToLong(const char16_t* s, const char16_t** end, uint32_t base) noexcept {
    size_t consumed = 0;
    int32_t value = 0;
    if (s != nullptr) {
        if (base == 10) {
            // Digits are read from the wide text itself, so the 63-unit limit of narrowPrefix does
            // not apply.
            value = static_cast<int32_t>(decimalDigits(s, consumed));
        } else {
            const auto bytes = narrowPrefix(s);
            value = parseLong(bytes.data(), base, consumed);
        }
    }
    if (end != nullptr) *end = s == nullptr ? nullptr : s + consumed;
    return value;
}

double wcsToDouble(const char16_t* s, const char16_t** end) noexcept {
    size_t consumed = 0;
    double value = 0.0;
    if (s != nullptr) {
        const auto bytes = narrowPrefix(s);
        value = parseDouble(bytes.data(), consumed);
    }
    if (end != nullptr) *end = s == nullptr ? nullptr : s + consumed;
    return value;
}

bool wcsWildcardMatch(const char16_t* s, const char16_t* pattern) noexcept {
    if (s == pattern) return true;
    return text::wildcardMatch(viewOf(s), viewOf(pattern));
}

}  // namespace kes
