#pragma once
// The parts of a number format code, as the parser leaves them for the writers of numbers and of
// dates.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vmkfmt/format_code.h"

namespace vmkfmt::code {

enum class TokenKind {
    Literal,
    Digit,  // 0 # ?
    Point,
    Exponent,  // E+ E- e+ e-
    Slash,     // a fraction's bar
    General,
    Date,  // y m d h s, AM/PM, elapsed [h] [m] [s]
    Fill,  // *x: repeats to fill the width; we write nothing
};

struct Token {
    TokenKind kind;
    std::u16string text;  // literal text, the placeholder, or the date field as written
};

enum class Comparison { None, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

struct Section {
    std::vector<Token> tokens;
    bool hasColour = false;
    uint32_t colour = 0;
    Comparison comparison = Comparison::None;
    double operand = 0;
    bool isDate = false;
    int percents = 0;
    int scaleCommas = 0;
    bool grouping = false;

    bool holds(double v) const {
        switch (comparison) {
            case Comparison::Less:
                return v < operand;
            case Comparison::LessEqual:
                return v <= operand;
            case Comparison::Greater:
                return v > operand;
            case Comparison::GreaterEqual:
                return v >= operand;
            case Comparison::Equal:
                return v == operand;
            case Comparison::NotEqual:
                return v != operand;
            case Comparison::None:
                return true;
        }
        return true;
    }
};

char16_t lower(char16_t c);
bool startsWithNoCase(std::u16string_view text, size_t at, std::u16string_view word);
void appendAscii(std::u16string& out, std::string_view text);
/// Appends n in decimal, its magnitude padded with zeros to at least minimumDigits.
void appendNumber(std::u16string& out, long long n, int minimumDigits);

/// Writes value by a section of digit placeholders; minus when the section shows the sign.
std::u16string writeNumber(const Section& s, double value, bool minus, const FormatOptions& options);

/// Writes value, a serial date, by a date section; "#NUM!" for a date that cannot be shown.
std::u16string writeDate(const Section& s, double value, const FormatOptions& options);

}  // namespace vmkfmt::code
