#include "foundation/text/wstring.h"

#include <algorithm>
#include <string>

#include "foundation/error/exception.h"
#include "foundation/text/ctext.h"
#include "foundation/text/text_algorithms.h"
#include "foundation/text/text_ranges.h"

namespace kes {

namespace {

constexpr auto kWiden = [](char c) { return text::widen(c); };
constexpr auto kSame = [](char16_t c) { return c; };

[[noreturn]] void badIndex() { throwError(ERROR_INDEX_OUT_OF_RANGE); }

int32_t lengthOf(const char* text) { return static_cast<int32_t>(strLength(text)); }
int32_t lengthOf(const char16_t* text) { return static_cast<int32_t>(wcsLength(text)); }

}  // namespace

WString::WString(const WString& other) { WString::assign(other, 0); }
WString::WString(const WString& other, int from) { WString::assign(other, from); }
WString::WString(const WString& other, int from, int count) { WString::assign(other, from, count); }
WString::WString(const String& other) { WString::assign(other, 0); }
WString::WString(const String& other, int from) { WString::assign(other, from); }
WString::WString(const String& other, int from, int count) { WString::assign(other, from, count); }
WString::WString(const char16_t* text) { WString::assign(text); }
WString::WString(const char16_t* text, int from) { WString::assign(text, from); }
WString::WString(const char16_t* text, int from, int count) { WString::assign(text, from, count); }
WString::WString(const char* text) { WString::assign(text); }
WString::WString(const char* text, int from) { WString::assign(text, from); }
WString::WString(const char* text, int from, int count) { WString::assign(text, from, count); }

WString& WString::operator=(const WString& other) { return assign(other, 0); }

WString& WString::operator=(WString&& other) { return assign(other, 0); }

WString& WString::assign(const char* text, int from, int count) {
    if (text == nullptr || from < 0 || count < 1) {
        setLength(0);
        return *this;
    }
    buffer_.assign(std::span(text + from, static_cast<size_t>(text::boundedLength(text + from, count))),
                   kWiden);
    return *this;
}

WString& WString::assign(const char16_t* text, int from, int count) {
    if (text == nullptr || from < 0 || count < 1) {
        setLength(0);
        return *this;
    }
    buffer_.assign(std::span(text + from, static_cast<size_t>(text::boundedLength(text + from, count))),
                   kSame);
    return *this;
}

WString& WString::append(const char* text, int from, int count) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    if (from < 0 || count < 0) badIndex();
    if (count > 0) buffer_.append(std::span(text + from, static_cast<size_t>(count)), kWiden);
    return *this;
}

WString& WString::append(const char16_t* text, int from, int count) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    if (from < 0 || count < 0) badIndex();
    if (count > 0) buffer_.append(std::span(text + from, static_cast<size_t>(count)), kSame);
    return *this;
}

WString& WString::append(char c) {
    buffer_.append(text::widen(c));
    return *this;
}

WString& WString::append(char16_t c) {
    buffer_.append(c);
    return *this;
}

void WString::setLength(int n) {
    if (n < 0) badIndex();
    buffer_.resize(n, u' ');
}

WString& WString::assign(const char16_t* text) { return assign(text, 0); }

WString& WString::assign(const char16_t* text, int from) {
    if (text == nullptr) return assign(text, 0, 0);
    return assign(text, from, text::clampedRange(lengthOf(text), from, lengthOf(text)));
}

WString& WString::assign(const char* text) { return assign(text, 0); }

WString& WString::assign(const char* text, int from) {
    if (text == nullptr) return assign(text, 0, 0);
    return assign(text, from, text::clampedRange(lengthOf(text), from, lengthOf(text)));
}

WString& WString::assign(const WString& other, int from) {
    return assign(other.data(), from, text::clampedRange(other.length(), from, other.length()));
}

WString& WString::assign(const WString& other, int from, int count) {
    if (from >= other.length()) return assign(other.data(), 0, 0);
    return assign(other.data(), from, text::clampedRange(other.length(), from, count));
}

WString& WString::assign(const String& other, int from) {
    return assign(other.data(), from, text::clampedRange(other.length(), from, other.length()));
}

WString& WString::assign(const String& other, int from, int count) {
    return assign(other.data(), from, text::clampedRange(other.length(), from, count));
}

WString& WString::append(const WString& other) { return append(other.data(), 0, other.length()); }

WString& WString::append(const WString& other, int from) {
    return append(other.data(), from, text::restFrom(other.length(), from));
}

WString& WString::append(const WString& other, int from, int count) {
    return append(other.data(), from, text::rangeFrom(other.length(), from, count));
}

WString& WString::append(const char16_t* text) { return append(text, 0); }

WString& WString::append(const char16_t* text, int from) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    return append(text, from, text::restFrom(lengthOf(text), from));
}

WString& WString::append(const String& other) { return append(other.data(), 0, other.length()); }

WString& WString::append(const String& other, int from) {
    return append(other.data(), from, text::restFrom(other.length(), from));
}

WString& WString::append(const String& other, int from, int count) {
    return append(other.data(), from, text::rangeFrom(other.length(), from, count));
}

WString& WString::append(const char* text) { return append(text, 0); }

WString& WString::append(const char* text, int from) {
    if (text == nullptr) throwError(ERROR_NULL_STRING);
    return append(text, from, text::restFrom(lengthOf(text), from));
}

WString& WString::appendDigits(bool negative, uint32_t magnitude, uint32_t base, int minDigits) {
    const text::Digits digits = text::digitsOf(magnitude, base);
    const int zeros = std::max(0, minDigits - digits.count);
    const auto kept =
        buffer_.reserve(int64_t{length()} + std::max<int64_t>(13, int64_t{zeros} + digits.count + 2));
    if (negative) buffer_.append(u'-');
    for (int i = 0; i < zeros; ++i) buffer_.append(u'0');
    for (int i = digits.count; i-- > 0;) buffer_.append(static_cast<char16_t>(digits.lowestFirst[i]));
    return *this;
}

WString& WString::appendInt(int32_t value, int minDigits) {
    const uint32_t magnitude = value < 0 ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return appendDigits(value < 0, magnitude, 10, minDigits);
}

WString& WString::appendUnsigned(uint32_t value, int minDigits) {
    return appendDigits(false, value, 10, minDigits);
}

WString& WString::appendHex(uint32_t value, int minDigits) {
    return appendDigits(false, value, 16, minDigits);
}

void WString::ensureCapacity(int n) { (void)buffer_.reserve(n); }

void WString::replace(char16_t from, char16_t to) {
    buffer_.transform([from, to](char16_t c) { return c == from ? to : c; });
}

void WString::replaceAll(const WString& target, const WString& replacement) {
    if (target.isEmpty() || isEmpty()) return;
    if (indexOf(target, 0) < 0) return;
    const std::u16string rebuilt = text::replaceAll(view(), target.view(), replacement.view());
    assign(rebuilt.data(), 0, static_cast<int32_t>(rebuilt.size()));
}

void WString::trim() {
    buffer_.trim([](char16_t c) { return text::isTrimmed(c); });
}

void WString::toLowerCase() {
    buffer_.transform([](char16_t c) { return text::toLowerAscii(c); });
}

void WString::toUpperCase() {
    buffer_.transform([](char16_t c) { return text::toUpperAscii(c); });
}

bool WString::equals(const WString& other) const noexcept { return wcsCompare(data(), other.data()) == 0; }

bool WString::equals(const char16_t* text) const noexcept {
    return text != nullptr && wcsCompare(data(), text) == 0;
}

bool WString::equalsIgnoreCase(const WString& other) const noexcept {
    return text::equalsIgnoreCase(view(), other.view());
}

bool WString::equalsIgnoreCase(const char16_t* text) const noexcept {
    return text != nullptr && text::equalsIgnoreCase(view(), std::u16string_view(text, wcsLength(text)));
}

bool WString::matches(const WString& pattern) const noexcept {
    return text::wildcardMatch(view(), pattern.view());
}

bool WString::matches(const char16_t* pattern) const noexcept {
    return text::wildcardMatch(view(),
                               std::u16string_view(pattern == nullptr ? u"" : pattern, wcsLength(pattern)));
}

bool WString::startsWith(const WString& prefix) const noexcept { return view().starts_with(prefix.view()); }

bool WString::startsWith(const char16_t* prefix) const noexcept {
    return prefix != nullptr && view().starts_with(std::u16string_view(prefix, wcsLength(prefix)));
}

int32_t WString::indexOf(char16_t c, int from) const noexcept { return text::indexOf(view(), c, from); }

int32_t WString::indexOf(const WString& s, int from) const { return text::indexOf(view(), s.view(), from); }

int32_t WString::lastIndexOf(char16_t c, int from) const noexcept {
    return text::lastIndexOf(view(), c, from);
}

uint32_t WString::hashCode() const noexcept {
    const char16_t* units = data();
    uint32_t h = 0;
    for (int32_t i = 0; i < length(); i += 2) {
        h ^= uint32_t{units[i]} | (uint32_t{units[i + 1]} << 16);
    }
    return h;
}

String WString::toNarrow() const {
    String out;
    out.ensureCapacity(length());
    for (const char16_t unit : view()) out.append(text::narrow(unit));
    return out;
}

}  // namespace kes
