#pragma once
// Spreadsheet-style number format codes: digit placeholders, decimal point, grouping, percent,
// scientific notation, fractions, literal text and a few whole-code keywords.

#include <span>

#include "foundation/text/wstring.h"

namespace kes {

/// Appends value formatted by code to out (out is not cleared). With minusPending a negative
/// value gets one "-" in front of its first digit; without it no sign is written. A null code
/// counts as empty. False only for the keywords that write nothing ("[E-]", "[e-]", "[LeftBar]",
/// "[CenterBar]", "[RightBar]"); NaN, the infinities and any malformed code give some harmless
/// text.
bool formatNumberCode(double value, const char16_t* code, bool minusPending, WString& out);

/// The fraction nearest the fractional part of |value| with a denominator below 10^places
/// (10^places taken in 16 bits, so that five places and more wrap). Both outputs are 0 when there
/// is no fraction to show.
void approximateFraction(double value, int places, int* numerator, int* denominator);

/// Fixed-point text of value with at most decimals (0 to 9) fraction digits, trailing zeros
/// removed, followed by suffix when it is not null. A value below one keeps decimals significant
/// digits (up to 8 places). Appends to out and returns true.
bool formatFixed(double value, const char16_t* suffix, int decimals, WString& out);

/// Appends the host's word for id, when the host has one.
void appendHostWord(unsigned id, WString& out);

/// Rounds the decimal digits at position: when position lies in 1 .. digits.size()-1
/// and the digit there is 5 or more, the digits from position on become '0' and the one before is
/// incremented with carry. True only when the carry ran off the front: the digits then move one
/// place right and a '1' stands first. Otherwise nothing changes and the result is false.
bool roundDigits(std::span<char> digits, int position);

/// The last digit other than '0' among the digits (stopping at a NUL); the first place when there
/// is none.
const char* lastNonZeroDigit(std::span<const char> digits);

}  // namespace kes
