// Numbers as text by the store's number formats.

#include <cmath>
#include <string>

#include "vmkfmt/vmkfmt.h"

namespace {

/// The general form: up to 15 significant digits without trailing zeros, in plain notation from
/// 1E-5 up to below 1E15, else as d.dddE+dd.
std::u16string generalText(double value) {
    if (!std::isfinite(value)) return u"#NUM!";
    char digits[16];
    int point = 0;
    int negative = 0;
    FMTecvt(digits, sizeof digits, value, 15, &point, &negative);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') --count;
    std::u16string out;
    if (value == 0) return u"0";
    if (negative) out += u'-';
    if (point > 15 || point < -4) {
        out += char16_t(digits[0]);
        if (count > 1) {
            out += u'.';
            for (int i = 1; i < count; ++i) out += char16_t(digits[i]);
        }
        const int exponent = point - 1;
        out += exponent < 0 ? u"E-" : u"E+";
        const std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) out += u'0';
        for (char c : e) out += char16_t(c);
        return out;
    }
    if (point <= 0) {
        out += u"0.";
        out.append(size_t(-point), u'0');
        for (int i = 0; i < count; ++i) out += char16_t(digits[i]);
        return out;
    }
    for (int i = 0; i < point; ++i) out += char16_t(i < count ? digits[i] : '0');
    if (count > point) {
        out += u'.';
        for (int i = point; i < count; ++i) out += char16_t(digits[i]);
    }
    return out;
}

}  // namespace

uint32_t FMTFormatNumber(DisplayRecord*, void* store, char16_t* buffer, uint32_t bufferSize, uint32_t,
                         double value, uint32_t, uint32_t, uint32_t, uint32_t*, uint32_t*, HANDLE, void*,
                         uint32_t, void*) {
    if (buffer == nullptr || bufferSize == 0) return 0;
    buffer[0] = 0;
    if (store == nullptr) return 0;
    const std::u16string text = generalText(value);
    const size_t n = std::min<size_t>(text.size(), bufferSize - 1);
    text.copy(buffer, n);
    buffer[n] = 0;
    return uint32_t(n);
}
