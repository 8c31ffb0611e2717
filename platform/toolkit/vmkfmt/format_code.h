#pragma once
// Number format codes: up to four sections separated by ';' (positive, negative, zero, text), each
// with an optional colour and condition in brackets, then digit placeholders, a decimal point,
// grouping and scaling commas, percent, an exponent, fractions, date and time fields and literal
// text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vmkfmt {

struct FormatOptions {
    /// Count serial dates from 1 January 1904 instead of 30 December 1899.
    bool dates1904 = false;
    char16_t decimalSeparator = u'.';
    char16_t groupSeparator = u',';
};

struct FormattedNumber {
    std::u16string text;
    /// Set when the section used names a colour; colour is then a 0x00BBGGRR value.
    bool hasColour = false;
    uint32_t colour = 0;
};

/// The general form: up to 15 significant digits without trailing zeros, in plain notation from
/// 1E-5 up to below 1E15, else as d.dddE+dd; "#NUM!" for NaN and the infinities.
std::u16string generalText(double value, char16_t decimalSeparator = u'.');

/// Writes value by code. Every code gives some text: an empty code, or a section that holds
/// nothing to write a number with, gives the general form; values that a date cannot show give
/// "#NUM!".
FormattedNumber formatByCode(std::u16string_view code, double value, const FormatOptions& options);

}  // namespace vmkfmt
