/*
 * Implements the 8-bit String as thin layers over buffer_, which holds the text and its length.
 * The range overloads of assign and append work out a start and a count, then end in the
 * three-argument C-text form, which refuses negative values before the buffer changes. Integer
 * appenders meet in appendDigits and floating-point ones in appendFixed; both reserve the final
 * size before they append. Searches and comparisons run the shared text algorithms on views and
 * leave the text unchanged.
 */
#include "foundation/text/string.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "foundation/error/exception.h"
#include "foundation/text/ctext.h"
#include "foundation/text/text_algorithms.h"
#include "foundation/text/text_ranges.h"

namespace kes {

namespace {

constexpr auto kSame = [](char c) { return c; };

[[noreturn]] void badIndex() { throwError(ERROR_INDEX_OUT_OF_RANGE); }

int32_t lengthOf(const char* text) { return static_cast<int32_t>(strLength(text)); }

}  // namespace

String::String(const char* text) { assign(text); }
String::String(const char* text, int from) { assign(text, from); }
String::String(const char* text, int from, int count) { assign(text, from, count); }
String::String(const String& other) { *this = other; }
String::String(const String& other, int from) { assign(other, from); }
String::String(const String& other, int from, int count) { assign(other, from, count); }

// Through the C-text range, which takes an empty source; the String range form refuses one.
String& String::operator=(const String& other) { return assign(other.data(), 0, other.length()); }

// from is checked only for being negative, so the caller keeps it inside the text. "hello" from 1
// with count 10 gives "ello".
String& String::assign(const char* text, int from, int count) {
    // Null is handled before the range check, so a null text empties the String even when from is
    // negative.
    if (text == nullptr) {
        setLength(0);
        return *this;
    }
    if (from < 0 || count < 0) badIndex();
    if (count == 0) {
        setLength(0);
        return *this;
    }
    // Reading stops at the source's terminator, so a count beyond it reads nothing past it.
    buffer_.assign(std::span(text + from, static_cast<size_t>(text::boundedLength(text + from, count))),
                   kSame);
    return *this;
}

String& String::assign(const char* text) {
    if (text == nullptr) return assign(text, 0, 0);
    return assign(text, 0, lengthOf(text));
}

String& String::assign(const char* text, int from) {
    if (text == nullptr) return assign(text, 0, 0);
    return assign(text, from, text::restFrom(lengthOf(text), from));
}

String& String::assign(const String& other, int from) {
    return assign(other.data(), from, text::restFrom(other.length(), from));
}

String& String::assign(const String& other, int from, int count) {
    return assign(other.data(), from, text::rangeFrom(other.length(), from, count));
}

String& String::append(char c) {
    buffer_.append(c);
    return *this;
}

String& String::append(const char* text, int from, int count) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    if (from < 0 || count < 0) badIndex();
    // Unlike assign, this does not stop at a NUL; a count past the end of the text would read
    // beyond it.
    if (count > 0) buffer_.append(std::span(text + from, static_cast<size_t>(count)), kSame);
    return *this;
}

String& String::append(const char* text) { return append(text, 0); }

String& String::append(const char* text, int from) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    return append(text, from, text::restFrom(lengthOf(text), from));
}

String& String::append(const String& other) { return append(other.data(), 0, other.length()); }

String& String::append(const String& other, int from) {
    return append(other.data(), from, text::restFrom(other.length(), from));
}

String& String::append(const String& other, int from, int count) {
    return append(other.data(), from, text::rangeFrom(other.length(), from, count));
}

String& String::appendDigits(bool negative, uint32_t magnitude, uint32_t base, int minDigits) {
    const text::Digits digits = text::digitsOf(magnitude, base);
    // The sign does not count towards minDigits: -5 with minDigits 3 gets two zeros and becomes
    // "-005".
    const int zeros = std::max(0, minDigits - digits.count);
    // The sum is formed in 64 bits, so a long text with a large minDigits cannot wrap before
    // reserve sees it.
    const auto kept =
        buffer_.reserve(int64_t{length()} + std::max<int64_t>(13, int64_t{zeros} + digits.count + 2));
    if (negative) buffer_.append('-');
    for (int i = 0; i < zeros; ++i) buffer_.append('0');
    for (int i = digits.count; i-- > 0;) buffer_.append(digits.lowestFirst[i]);
    return *this;
}

String& String::appendInt(int32_t value, int minDigits) {
    // Negating as unsigned covers the smallest value too: -2147483648 has magnitude 2147483648,
    // which int32_t cannot hold.
    const uint32_t magnitude = value < 0 ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return appendDigits(value < 0, magnitude, 10, minDigits);
}

String& String::appendUnsigned(uint32_t value, int minDigits) {
    return appendDigits(false, value, 10, minDigits);
}

String& String::appendHex(uint32_t value, int minDigits) { return appendDigits(false, value, 16, minDigits); }

String& String::appendFixed(double value, int decimals) {
    if (std::isnan(value)) return append("nan");
    if (std::isinf(value)) return append(value < 0 ? "-inf" : "inf");
    // The integer part of the largest double has 309 digits, and every fraction ends within 1074
    // places; further decimals are zeros.
    constexpr int kLastExactPlace = 1074;
    const int precision = decimals < 0 ? 6 : decimals;
    const int exact = std::min(precision, kLastExactPlace);
    // The extra 320 hold up to 309 digits, a sign and a point, so to_chars cannot run out of room
    // and its error code is not consulted.
    std::vector<char> out(static_cast<size_t>(exact) + 320);
    const auto result =
        std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed, exact);
    // With decimals 1100, exact is 1074 and padRight supplies the other 26 zeros. Up to 1074
    // decimals, total is the length after the append and padRight adds nothing.
    const int64_t total = int64_t{length()} + (result.ptr - out.data()) + (precision - exact);
    const auto kept = buffer_.reserve(total);
    append(out.data(), 0, static_cast<int32_t>(result.ptr - out.data()));
    padRight(static_cast<int32_t>(total), '0');
    return *this;
}

String& String::appendFloat(float value, int decimals) {
    return appendFixed(static_cast<double>(value), decimals);
}

String& String::appendDouble(double value, int decimals) { return appendFixed(value, decimals); }

void String::setLength(int n) {
    if (n < 0) badIndex();
    buffer_.resize(n, ' ');
}

void String::padRight(int n, char fill) {
    // A negative n is ignored here, whereas setLength throws.
    if (n > length()) buffer_.resize(n, fill);
}

void String::ensureCapacity(int n) { (void)buffer_.reserve(n); }

void String::replace(char from, char to) {
    buffer_.transform([from, to](char c) { return c == from ? to : c; });
}

void String::replaceAll(const String& target, const String& replacement) {
    // The Finder behind text::replaceAll needs a non-empty target.
    if (target.isEmpty() || isEmpty()) return;
    if (indexOf(target, 0) < 0) return;
    // The result is built apart from buffer_, so target or replacement may be this String itself.
    // Replacing "aa" by "b" in "aaa" gives "ba".
    const std::string rebuilt = text::replaceAll(view(), target.view(), replacement.view());
    buffer_.assign(std::span<const char>(rebuilt), kSame);
}

void String::trim() {
    buffer_.trim([](char c) { return text::isTrimmed(c); });
}

void String::toLowerCase() {
    buffer_.transform([](char c) { return text::toLowerAscii(c); });
}

void String::toUpperCase() {
    buffer_.transform([](char c) { return text::toUpperAscii(c); });
}

bool String::equals(const String& other) const noexcept { return view() == other.view(); }

bool String::equals(const char* text) const noexcept {
    return text != nullptr && view() == std::string_view(text);
}

bool String::equalsIgnoreCase(const String& other) const noexcept {
    return text::equalsIgnoreCase(view(), other.view());
}

bool String::equalsIgnoreCase(const char* text) const noexcept {
    return text != nullptr && text::equalsIgnoreCase(view(), std::string_view(text));
}

bool String::matches(const String& pattern) const noexcept {
    return text::wildcardMatch(view(), pattern.view());
}

// As an empty pattern, null matches only an empty String.
bool String::matches(const char* pattern) const noexcept {
    return text::wildcardMatch(view(), pattern == nullptr ? std::string_view() : std::string_view(pattern));
}

bool String::startsWith(const String& prefix) const noexcept { return view().starts_with(prefix.view()); }

bool String::startsWith(const char* prefix) const noexcept {
    return prefix != nullptr && view().starts_with(std::string_view(prefix));
}

int32_t String::indexOf(char c, int from) const noexcept { return text::indexOf(view(), c, from); }

// Not noexcept, unlike the character search, because the Finder allocates a table. In an empty
// String even an empty s gives -1, since from 0 already lies outside.
int32_t String::indexOf(const String& s, int from) const { return text::indexOf(view(), s.view(), from); }

// A from past the end starts at the last character: 'a' from 99 in "abca" gives 3.
int32_t String::lastIndexOf(char c, int from) const noexcept { return text::lastIndexOf(view(), c, from); }

// Starts from the length and mixes in each byte at a shift that advances by 7. For "A" the length
// is 1 and the shift 65 % 24 = 17, so the hash is 1 ^ (65 << 17) = 8519681.
uint32_t String::hashCode() const noexcept {
    const int32_t n = length();
    auto h = static_cast<uint32_t>(n);
    if (n == 0) return h;
    const char* bytes = data();
    // The second byte of a one-byte text is its terminator.
    int32_t shift = (int32_t{static_cast<signed char>(bytes[0])} + static_cast<signed char>(bytes[1])) % 24;
    for (int32_t i = 0; i < n; ++i) {
        // Reading bytes as signed makes the hash independent of whether plain char is signed: 0xFF
        // enters as 0xFFFFFFFF.
        const auto c = static_cast<uint32_t>(int32_t{static_cast<signed char>(bytes[i])});
        // shift stays at or below 24 but can start negative when the first bytes are 0x80 or
        // above; the mask turns -5 into 27, a valid shift.
        h ^= c << (static_cast<uint32_t>(shift) & 31U);
        shift += 7;
        if (shift > 24) shift -= 24;
    }
    return h;
}

}  // namespace kes
