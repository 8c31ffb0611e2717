// Decimal digits of a double, independent of the locale.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "vmkfmt/vmkfmt.h"

namespace {

constexpr int kSignificantDigits = 15;

}  // namespace

// Writes the leading digits without a point, and sets decimalPoint so that the value reads
// 0.digits times ten to that power: 1234.5 with six digits gives "123450" and 4. Digits past the
// fifteenth stay '0'.
int FMTecvt(char* buffer, int bufferSize, double value, int digitCount, int* decimalPoint, int* negative) {
    if (buffer == nullptr || bufferSize < 1 || decimalPoint == nullptr || negative == nullptr) return -1;
    const int count = std::clamp(digitCount, 0, bufferSize - 1);
    std::fill(buffer, buffer + count, '0');
    buffer[count] = 0;
    *negative = value < 0 ? 1 : 0;
    *decimalPoint = 1;
    // Zero, NaN and the infinities all return 0 with zeros in the buffer, so a caller that cares
    // must tell them apart beforehand.
    if (value == 0 || !std::isfinite(value)) return 0;

    // d.ddddde+XX, rounded to the digits kept.
    const int kept = std::clamp(count, 1, kSignificantDigits);
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, kept - 1);
    *result.ptr = 0;
    char* exponent = std::find(text, result.ptr, 'e');
    int written = 0;
    for (char* p = text; p < exponent && written < count; ++p) {
        if (*p != '.') buffer[written++] = *p;
    }
    *decimalPoint = std::atoi(exponent + 1) + 1;
    return 0;
}
