// Wide-text helpers of the utility library.

#include <cstdarg>
#include <cstdint>
#include <string>

#include "vmkut/vmkut.h"

namespace {

constexpr size_t kLargestOutput = 1024;

/// One conversion of a format: %[flags][width][.precision][size]type.
struct Conversion {
    bool left = false;
    bool zeros = false;
    bool alternate = false;
    int width = 0;
    int precision = -1;
    char size = 0;  // 'h', 'l' or 0
    char16_t type = 0;
};

const char16_t* parseConversion(const char16_t* p, Conversion& c) {
    for (;; ++p) {
        if (*p == u'-')
            c.left = true;
        else if (*p == u'0')
            c.zeros = true;
        else if (*p == u'#')
            c.alternate = true;
        else
            break;
    }
    while (*p >= u'0' && *p <= u'9' && c.width < 10000) c.width = c.width * 10 + (*p++ - u'0');
    if (*p == u'.') {
        c.precision = 0;
        ++p;
        while (*p >= u'0' && *p <= u'9' && c.precision < 10000)
            c.precision = c.precision * 10 + (*p++ - u'0');
    }
    if (*p == u'h' || *p == u'l') c.size = static_cast<char>(*p++);
    c.type = *p;
    return *p == 0 ? p : p + 1;
}

std::u16string digitsOf(uint32_t value, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(digits[value % base]));
        value /= base;
    } while (value != 0);
    return text;
}

void appendPadded(std::u16string& out, std::u16string body, const Conversion& c,
                  const std::u16string& prefix = {}) {
    const auto width = static_cast<size_t>(c.width);
    const size_t length = prefix.size() + body.size();
    if (length < width && c.zeros && !c.left) body.insert(0, width - length, u'0');
    std::u16string field = prefix + body;
    if (field.size() < width) field.insert(c.left ? field.size() : 0, width - field.size(), u' ');
    out += field;
}

/// A number as its sign or radix prefix and its digits.
struct Number {
    std::u16string prefix;
    std::u16string digits;
};

Number numberOf(const Conversion& c, va_list& args) {
    std::u16string sign;
    std::u16string digits;
    if (c.type == u'd' || c.type == u'i') {
        const int32_t value = va_arg(args, int32_t);
        if (value < 0) sign = u"-";
        digits =
            digitsOf(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value), 10, false);
    } else {
        const uint32_t value = va_arg(args, uint32_t);
        const bool hex = c.type != u'u';
        digits = digitsOf(value, hex ? 16 : 10, c.type == u'X');
        if (hex && c.alternate && value != 0) sign = c.type == u'X' ? u"0X" : u"0x";
    }
    if (c.precision >= 0 && digits.size() < static_cast<size_t>(c.precision))
        digits.insert(0, static_cast<size_t>(c.precision) - digits.size(), u'0');
    return Number{sign, digits};
}

std::u16string textOf(const Conversion& c, va_list& args) {
    const bool narrow = c.type == u'S' ? c.size != 'l' : c.size == 'h';
    std::u16string text;
    if (narrow) {
        const char* value = va_arg(args, const char*);
        if (value == nullptr) value = "(null)";
        for (; *value != 0; ++value) text += static_cast<char16_t>(static_cast<int8_t>(*value));
    } else {
        const char16_t* value = va_arg(args, const char16_t*);
        text = value == nullptr ? std::u16string(u"(null)") : std::u16string(value);
    }
    if (c.precision >= 0 && text.size() > static_cast<size_t>(c.precision))
        text.resize(static_cast<size_t>(c.precision));
    return text;
}

}  // namespace

char16_t* UTwsstrcpy(char16_t* destination, const char* source) {
    if (destination == nullptr) return nullptr;
    size_t i = 0;
    if (source != nullptr) {
        for (; source[i] != 0; ++i) destination[i] = static_cast<char16_t>(static_cast<int8_t>(source[i]));
    }
    destination[i] = 0;
    return destination;
}

int UTwsprintf(char16_t* buffer, const char16_t* format, ...) {
    if (buffer == nullptr || format == nullptr) return -1;
    va_list args;
    va_start(args, format);
    std::u16string out;
    for (const char16_t* p = format; *p != 0 && out.size() < kLargestOutput;) {
        if (*p != u'%') {
            out += *p++;
            continue;
        }
        Conversion c;
        p = parseConversion(p + 1, c);
        switch (c.type) {
            case u'd':
            case u'i':
            case u'u':
            case u'x':
            case u'X': {
                const Number number = numberOf(c, args);
                appendPadded(out, number.digits, c, number.prefix);
                break;
            }
            case u'c':
            case u'C': {
                const int value = va_arg(args, int);
                const bool narrow = c.type == u'C' ? c.size != 'l' : c.size == 'h';
                const auto unit =
                    narrow ? static_cast<char16_t>(static_cast<int8_t>(value)) : static_cast<char16_t>(value);
                appendPadded(out, std::u16string(1, unit),
                             Conversion{c.left, false, false, c.width, -1, 0, 0});
                break;
            }
            case u's':
            case u'S':
                appendPadded(out, textOf(c, args), Conversion{c.left, false, false, c.width, -1, 0, 0});
                break;
            case 0:
                break;
            default:
                out += c.type;  // %% and anything unknown stand for themselves
        }
    }
    va_end(args);
    if (out.size() > kLargestOutput - 1) out.resize(kLargestOutput - 1);
    out.copy(buffer, out.size());
    buffer[out.size()] = 0;
    return static_cast<int>(out.size());
}
