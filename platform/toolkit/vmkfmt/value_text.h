#pragma once
// Reading and writing numbers as text, shared by the library's entries.

#include <cstddef>

namespace vmkfmt {

/// Reads text[0 .. length) as a decimal number: blanks around it, an optional sign, digits with at
/// most one decimal point, an optional exponent. False, leaving *out alone, for anything else or a
/// value out of range.
bool parseDecimal(const char16_t* text, size_t length, double* out);

}  // namespace vmkfmt
