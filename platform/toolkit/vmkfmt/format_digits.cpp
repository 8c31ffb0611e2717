// Numbers written by the digit placeholders of a format code, and the general form.

#include <algorithm>
#include <cmath>
#include <string>

#include "vmkfmt/format_section.h"
#include "vmkfmt/vmkfmt.h"

namespace vmkfmt {
namespace {

using namespace code;

constexpr int kSignificantDigits = 15;

// ---- Decimal digits -------------------------------------------------------------------------------

/// |value| as decimal digits: value = 0.d1d2d3... * 10^point, rounded to 15 significant digits
/// first, as the value is shown everywhere.
struct Decimal {
    std::string digits;  // kSignificantDigits digits, '0' padded
    int point = 1;
    bool zero = true;

    explicit Decimal(double value) {
        char buffer[kSignificantDigits + 1];
        int negative = 0;
        FMTecvt(buffer, sizeof buffer, value, kSignificantDigits, &point, &negative);
        digits = buffer;
        zero = digits.find_first_not_of('0') == std::string::npos;
        if (zero) point = 1;
    }

    /// Rounds half up so that keep digits remain (keep may be 0 or negative: the value rounds to
    /// 0 or to one unit at the first kept place).
    void roundToDigits(int keep) {
        if (zero || keep >= kSignificantDigits) return;
        if (keep < 0) {
            zero = true;
            digits.assign(kSignificantDigits, '0');
            point = 1;
            return;
        }
        const bool up = digits[size_t(keep)] >= '5';
        std::fill(digits.begin() + keep, digits.end(), '0');
        if (!up) {
            if (digits.find_first_not_of('0') == std::string::npos) {
                zero = true;
                point = 1;
            }
            return;
        }
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[size_t(i)] == '9') {
                digits[size_t(i)] = '0';
            } else {
                ++digits[size_t(i)];
                break;
            }
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++point;
        }
        zero = false;
    }

    /// The digit at decimal place p: 0 the units, 1 the tens, -1 the tenths.
    char digitAt(int p) const {
        const int index = point - 1 - p;
        if (zero || index < 0 || index >= kSignificantDigits) return '0';
        return digits[size_t(index)];
    }

    /// The integer digits without leading zeros ("" for less than one).
    std::string integerDigits() const {
        std::string out;
        for (int p = point - 1; p >= 0; --p) out += digitAt(p);
        return out;
    }
};

// ---- Numbers --------------------------------------------------------------------------------------

class NumberWriter {
  public:
    NumberWriter(const Section& s, const FormatOptions& options) : s_(s), options_(options) {}

    std::u16string write(double value, bool minus) {
        value = std::fabs(value) * std::pow(100.0, s_.percents) / std::pow(1000.0, s_.scaleCommas);
        const auto slash = std::find_if(s_.tokens.begin(), s_.tokens.end(),
                                        [](const Token& t) { return t.kind == TokenKind::Slash; });
        if (slash != s_.tokens.end()) return writeFraction(value, minus, size_t(slash - s_.tokens.begin()));

        const size_t exponentAt = indexOf(TokenKind::Exponent);
        const size_t pointAt = std::min(indexOf(TokenKind::Point), exponentAt);
        const int integerPlaces = countDigits(0, pointAt);
        const int fractionPlaces = countDigits(pointAt, exponentAt);
        Decimal d(value);
        int exponent = 0;
        if (exponentAt < s_.tokens.size() && !d.zero) {
            const int leading = std::max(integerPlaces, 1);
            // With '#' places in front the exponent is a multiple of the integer places.
            const bool engineering = integerPlaces > 1 && s_.tokens[firstDigit()].text == u"#";
            auto exponentFor = [&](int point) {
                return engineering ? int(std::floor(double(point - 1) / integerPlaces)) * integerPlaces
                                   : point - leading;
            };
            exponent = exponentFor(d.point);
            d.roundToDigits(d.point - exponent + fractionPlaces);
            // A carry may have moved the first digit.
            exponent = exponentFor(d.point);
            d.point -= exponent;
        } else {
            d.roundToDigits(d.point + fractionPlaces);
        }
        minus_ = minus && !d.zero;
        std::u16string out;
        writeInteger(d, 0, pointAt, out);
        writeFractionDigits(d, pointAt, exponentAt, out);
        if (exponentAt < s_.tokens.size()) writeExponent(exponent, exponentAt, out);
        return out;
    }

  private:
    size_t indexOf(TokenKind kind) const {
        const auto it = std::find_if(s_.tokens.begin(), s_.tokens.end(),
                                     [kind](const Token& t) { return t.kind == kind; });
        return size_t(it - s_.tokens.begin());
    }
    int countDigits(size_t from, size_t to) const {
        int n = 0;
        for (size_t i = from; i < to && i < s_.tokens.size(); ++i) n += s_.tokens[i].kind == TokenKind::Digit;
        return n;
    }
    size_t firstDigit() const { return indexOf(TokenKind::Digit); }

    static void literal(const Token& t, std::u16string& out) {
        if (t.kind == TokenKind::Literal) out += t.text;
    }

    void sign(std::u16string& out) {
        if (minus_) out += u'-';
        minus_ = false;
    }

    /// The integer placeholders of tokens [from, to): digits fill them from the right, the first
    /// one takes any the placeholders cannot hold. Literals between them stand where they are.
    void writeDigits(const std::string& digits, size_t from, size_t to, bool grouped, std::u16string& out) {
        const int places = countDigits(from, to);
        const int count = int(digits.size());
        int place = places;  // placeholders still to come, counting this one
        for (size_t i = from; i < to; ++i) {
            const Token& t = s_.tokens[i];
            if (t.kind != TokenKind::Digit) {
                literal(t, out);
                continue;
            }
            const int high = place == places ? std::max(count, places) - 1 : place - 1;
            for (int p = high; p >= place - 1; --p) {
                if (p < count || t.text == u"0") {
                    sign(out);
                    out += p < count ? char16_t(digits[size_t(count - 1 - p)]) : u'0';
                    if (grouped && p > 0 && p % 3 == 0) out += options_.groupSeparator;
                } else if (t.text == u"?") {
                    out += u' ';
                }
            }
            --place;
        }
        if (places == 0) sign(out);
    }

    void writeInteger(const Decimal& d, size_t from, size_t to, std::u16string& out) {
        writeDigits(d.integerDigits(), from, to, s_.grouping, out);
    }

    void writeFractionDigits(const Decimal& d, size_t pointAt, size_t to, std::u16string& out) {
        if (pointAt >= to) return;
        // Trailing '#' places that would show a zero are left out, '?' places become blanks.
        std::vector<char> shown;
        int place = -1;
        for (size_t i = pointAt + 1; i < to; ++i) {
            if (s_.tokens[i].kind == TokenKind::Digit) shown.push_back(d.digitAt(place--));
        }
        size_t keep = shown.size();
        std::vector<size_t> digitTokens;
        for (size_t i = pointAt + 1; i < to; ++i) {
            if (s_.tokens[i].kind == TokenKind::Digit) digitTokens.push_back(i);
        }
        while (keep > 0 && shown[keep - 1] == '0' && s_.tokens[digitTokens[keep - 1]].text != u"0") --keep;
        out += options_.decimalSeparator;
        size_t k = 0;
        for (size_t i = pointAt + 1; i < to; ++i) {
            const Token& t = s_.tokens[i];
            if (t.kind != TokenKind::Digit) {
                literal(t, out);
                continue;
            }
            if (k < keep) {
                out += char16_t(shown[k]);
            } else if (t.text == u"?") {
                out += u' ';
            }
            ++k;
        }
    }

    void writeExponent(int exponent, size_t at, std::u16string& out) {
        const Token& e = s_.tokens[at];
        out += e.text[0];
        if (exponent < 0) {
            out += u'-';
        } else if (e.text[1] == u'+') {
            out += u'+';
        }
        writeDigits(std::to_string(std::abs(exponent)), at + 1, s_.tokens.size(), false, out);
    }

    /// "# ?/?": the whole part in the placeholders before the last run of them ahead of the
    /// bar, the numerator in that run, the denominator after the bar (or the fixed one).
    std::u16string writeFraction(double value, bool minus, size_t slash) {
        size_t numeratorFrom = slash;
        while (numeratorFrom > 0 && s_.tokens[numeratorFrom - 1].kind == TokenKind::Digit) --numeratorFrom;
        const bool hasWhole = countDigits(0, numeratorFrom) > 0;
        const Token& bar = s_.tokens[slash];
        const int denominatorPlaces = bar.text.empty() ? countDigits(slash + 1, s_.tokens.size()) : 0;
        const size_t denominatorTo = slash + 1 + size_t(denominatorPlaces);

        double whole = hasWhole ? std::floor(value) : 0;
        auto [numerator, denominator] = nearestFraction(value - whole, bar, denominatorPlaces);
        if (hasWhole && numerator == denominator) {
            whole += 1;
            numerator = 0;
        }
        minus_ = minus && (whole != 0 || numerator != 0);

        std::u16string out;
        Decimal w(whole);
        if (hasWhole) {
            if (whole == 0 && numerator != 0) {
                // No whole part to show: its placeholders stand empty.
                for (size_t i = 0; i < numeratorFrom; ++i) {
                    if (s_.tokens[i].kind == TokenKind::Digit && s_.tokens[i].text == u"?") out += u' ';
                    if (s_.tokens[i].kind == TokenKind::Literal) out += s_.tokens[i].text;
                }
            } else {
                writeInteger(w, 0, numeratorFrom, out);
            }
        }
        if (hasWhole && numerator == 0 && whole != 0) {
            // A whole number shows no fraction: blanks keep the column.
            const size_t width = size_t(slash - numeratorFrom) + 1 + size_t(std::max(denominatorPlaces, 1));
            out.append(width, u' ');
            return trimRight(out);
        }
        sign(out);
        writeInteger(Decimal(double(numerator)), numeratorFrom, slash, out);
        out += u'/';
        writeDenominator(denominator, slash, denominatorPlaces, out);
        for (size_t i = denominatorTo; i < s_.tokens.size(); ++i) literal(s_.tokens[i], out);
        return out;
    }

    struct Fraction {
        long long numerator = 0;
        long long denominator = 1;
    };

    /// The fraction of a part below one: over the bar's fixed denominator, or the nearest
    /// whose denominator has at most `places` digits.
    static Fraction nearestFraction(double part, const Token& bar, int places) {
        Fraction f;
        if (!bar.text.empty()) {
            f.denominator = std::max(1LL, std::stoll(std::string(bar.text.begin(), bar.text.end())));
            f.numerator = std::llround(part * double(f.denominator));
            return f;
        }
        const long long limit = std::llround(std::pow(10.0, std::min(places, 5))) - 1;
        double best = 2;
        for (long long q = 1; q <= limit; ++q) {
            const long long p = std::llround(part * double(q));
            const double error = std::fabs(part - double(p) / double(q));
            if (error < best - 1e-12) {
                best = error;
                f = Fraction{p, q};
            }
        }
        return f;
    }

    /// The bar's fixed denominator, or the one found, written from the left in `places`
    /// placeholders after the bar; '?' places left over become blanks.
    void writeDenominator(long long denominator, size_t slash, int places, std::u16string& out) const {
        const Token& bar = s_.tokens[slash];
        if (!bar.text.empty()) {
            out += bar.text;
            return;
        }
        std::u16string d;
        appendNumber(d, denominator, 0);
        out += d;
        for (int i = int(d.size()); i < places; ++i) {
            const Token& t = s_.tokens[slash + 1 + size_t(i)];
            if (t.text == u"?") out += u' ';
            if (t.text == u"0") out += u'0';
        }
    }

    static std::u16string trimRight(std::u16string s) {
        while (!s.empty() && s.back() == u' ') s.pop_back();
        return s;
    }

    const Section& s_;
    const FormatOptions& options_;
    bool minus_ = false;
};

}  // namespace

std::u16string code::writeNumber(const Section& s, double value, bool minus, const FormatOptions& options) {
    return NumberWriter(s, options).write(value, minus);
}

std::u16string generalText(double value, char16_t decimalSeparator) {
    if (!std::isfinite(value)) return u"#NUM!";
    if (value == 0) return u"0";
    Decimal d(value);
    int count = kSignificantDigits;
    while (count > 1 && d.digits[size_t(count - 1)] == '0') --count;
    std::u16string out;
    if (value < 0) out += u'-';
    auto digit = [&](int i) { return char16_t(i < count ? d.digits[size_t(i)] : '0'); };
    if (d.point > kSignificantDigits || d.point < -4) {
        out += digit(0);
        if (count > 1) {
            out += decimalSeparator;
            for (int i = 1; i < count; ++i) out += digit(i);
        }
        const int exponent = d.point - 1;
        out += exponent < 0 ? u"E-" : u"E+";
        appendNumber(out, std::abs(exponent), 2);
        return out;
    }
    if (d.point <= 0) {
        out += u'0';
        out += decimalSeparator;
        out.append(size_t(-d.point), u'0');
        for (int i = 0; i < count; ++i) out += digit(i);
        return out;
    }
    for (int i = 0; i < d.point; ++i) out += digit(i);
    if (count > d.point) {
        out += decimalSeparator;
        for (int i = d.point; i < count; ++i) out += digit(i);
    }
    return out;
}

}  // namespace vmkfmt
