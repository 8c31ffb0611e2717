// Number format codes.

#include "vmkfmt/format_code.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "vmkfmt/value_text.h"
#include "vmkfmt/vmkfmt.h"

namespace vmkfmt {
namespace {

constexpr int kSignificantDigits = 15;
/// Serial days of 31 December 9999, the last date shown.
constexpr double kLastSerialDate = 2958465.0;
/// Days from 30 December 1899 to 1 January 1904.
constexpr double k1904Offset = 1462.0;

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool startsWithNoCase(std::u16string_view text, size_t at, std::u16string_view word) {
    if (text.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != lower(word[i])) return false;
    }
    return true;
}

void appendAscii(std::u16string& out, std::string_view text) {
    for (char c : text) out += char16_t(c);
}

void appendNumber(std::u16string& out, long long n, int minimumDigits) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (n < 0) out += u'-';
    if (int(digits.size()) < minimumDigits) out.append(size_t(minimumDigits) - digits.size(), u'0');
    appendAscii(out, digits);
}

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

// ---- Sections -------------------------------------------------------------------------------------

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

std::optional<uint32_t> namedColour(std::u16string_view name) {
    struct Named {
        std::u16string_view name;
        uint32_t colour;
    };
    static constexpr Named kColours[] = {
        {u"black", 0x000000},   {u"blue", 0xFF0000}, {u"cyan", 0xFFFF00},  {u"green", 0x00FF00},
        {u"magenta", 0xFF00FF}, {u"red", 0x0000FF},  {u"white", 0xFFFFFF}, {u"yellow", 0x00FFFF},
    };
    for (const Named& n : kColours) {
        if (name.size() == n.name.size() && startsWithNoCase(name, 0, n.name)) return n.colour;
    }
    return std::nullopt;
}

bool parseCondition(std::u16string_view body, Section& s) {
    size_t i = 0;
    Comparison c = Comparison::None;
    if (body.starts_with(u"<=")) {
        c = Comparison::LessEqual, i = 2;
    } else if (body.starts_with(u">=")) {
        c = Comparison::GreaterEqual, i = 2;
    } else if (body.starts_with(u"<>")) {
        c = Comparison::NotEqual, i = 2;
    } else if (body.starts_with(u"<")) {
        c = Comparison::Less, i = 1;
    } else if (body.starts_with(u">")) {
        c = Comparison::Greater, i = 1;
    } else if (body.starts_with(u"=")) {
        c = Comparison::Equal, i = 1;
    } else {
        return false;
    }
    double operand = 0;
    if (!parseDecimal(body.data() + i, body.size() - i, &operand)) return false;
    s.comparison = c;
    s.operand = operand;
    return true;
}

/// Reads a bracketed word: a colour, a condition, an elapsed time field or a currency symbol
/// ("[$sym-locale]"); anything else is dropped.
void parseBracket(std::u16string_view body, Section& s) {
    if (auto colour = namedColour(body)) {
        s.hasColour = true;
        s.colour = *colour;
        return;
    }
    if (parseCondition(body, s)) return;
    if (!body.empty() && body.find_first_not_of(body[0]) == std::u16string_view::npos) {
        const char16_t c = lower(body[0]);
        if (c == u'h' || c == u'm' || c == u's') {
            s.tokens.push_back({TokenKind::Date, u"[" + std::u16string(body) + u"]"});
            s.isDate = true;
            return;
        }
    }
    if (body.starts_with(u"$")) {
        const size_t dash = body.find(u'-');
        s.tokens.push_back(
            {TokenKind::Literal, std::u16string(body.substr(1, dash == body.npos ? body.npos : dash - 1))});
    }
}

bool isPlaceholder(char16_t c) { return c == u'0' || c == u'#' || c == u'?'; }

/// Adds text to the section, joined to the literal before it.
void appendLiteral(Section& s, std::u16string_view text) {
    if (!s.tokens.empty() && s.tokens.back().kind == TokenKind::Literal) {
        s.tokens.back().text += text;
    } else {
        s.tokens.push_back({TokenKind::Literal, std::u16string(text)});
    }
}

/// A run of commas at `i`: grouping between placeholders, after the last one a scale by a
/// thousand each, else text. Answers the index of the run's last comma.
size_t parseCommas(std::u16string_view code, size_t i, bool seenDigit, Section& s) {
    size_t j = i + 1;
    while (j < code.size() && code[j] == u',') ++j;
    const bool after = j < code.size() && isPlaceholder(code[j]);
    if (seenDigit && after) {
        s.grouping = true;
    } else if (seenDigit) {
        s.scaleCommas += int(j - i);
    } else {
        appendLiteral(s, code.substr(i, j - i));
    }
    return j - 1;
}

/// Whether the bar at `i` is a fraction's: after a placeholder, before a placeholder or a
/// fixed denominator.
bool isFractionBar(std::u16string_view code, size_t i, bool seenDigit) {
    return seenDigit && i + 1 < code.size() &&
           (isPlaceholder(code[i + 1]) || (code[i + 1] >= u'1' && code[i + 1] <= u'9'));
}

/// A fraction's bar at `i`; a fixed denominator is written as digits and kept as the bar's
/// text. Answers the index of the last character read.
size_t parseFractionBar(std::u16string_view code, size_t i, Section& s) {
    std::u16string fixed;
    if (!isPlaceholder(code[i + 1])) {
        size_t j = i + 1;
        while (j < code.size() && code[j] >= u'0' && code[j] <= u'9' && j - i <= 9) ++j;
        fixed = code.substr(i + 1, j - i - 1);
        i = j - 1;
    }
    s.tokens.push_back({TokenKind::Slash, fixed});
    return i;
}

/// A decimal point: the section's first is the point, any later one is text.
void appendPoint(Section& s) {
    const bool first = std::none_of(s.tokens.begin(), s.tokens.end(),
                                    [](const Token& t) { return t.kind == TokenKind::Point; });
    if (first) {
        s.tokens.push_back({TokenKind::Point, {}});
    } else {
        appendLiteral(s, u".");
    }
}

/// Fractions of a second: a point at `i` and the zeros after it. Answers the index of the last
/// zero.
size_t parseSecondFraction(std::u16string_view code, size_t i, Section& s) {
    std::u16string field = u".";
    while (i + 1 < code.size() && code[i + 1] == u'0') field += code[++i];
    s.tokens.push_back({TokenKind::Date, field});
    return i;
}

/// The length of an "am/pm" or "a/p" marker at `i`, 0 where there is none.
size_t markerLength(std::u16string_view code, size_t i) {
    if (startsWithNoCase(code, i, u"am/pm")) return 5;
    if (startsWithNoCase(code, i, u"a/p")) return 3;
    return 0;
}

/// A run of one date letter at `i`. Answers the index of its last letter.
size_t parseDateLetters(std::u16string_view code, size_t i, char16_t letter, Section& s) {
    size_t j = i;
    while (j < code.size() && lower(code[j]) == letter) ++j;
    s.tokens.push_back({TokenKind::Date, std::u16string(code.substr(i, j - i))});
    s.isDate = true;
    return j - 1;
}

Section parseSection(std::u16string_view code) {
    Section s;
    auto literal = [&](std::u16string_view text) { appendLiteral(s, text); };
    bool seenDigit = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        const char16_t l = lower(c);
        if (c == u'"') {
            const size_t end = code.find(u'"', i + 1);
            literal(code.substr(i + 1, (end == code.npos ? code.size() : end) - i - 1));
            i = end == code.npos ? code.size() : end;
        } else if (c == u'\\') {
            if (i + 1 < code.size()) literal(code.substr(++i, 1));
        } else if (c == u'_') {
            if (i + 1 < code.size()) ++i;
            literal(u" ");
        } else if (c == u'*') {
            if (i + 1 < code.size()) ++i;
            s.tokens.push_back({TokenKind::Fill, {}});
        } else if (c == u'[') {
            const size_t end = code.find(u']', i + 1);
            if (end == code.npos) break;
            parseBracket(code.substr(i + 1, end - i - 1), s);
            i = end;
        } else if (isPlaceholder(c)) {
            s.tokens.push_back({TokenKind::Digit, std::u16string(1, c)});
            seenDigit = true;
        } else if (c == u'.' && !s.isDate) {
            appendPoint(s);
        } else if (c == u'.' && s.isDate && i + 1 < code.size() && code[i + 1] == u'0') {
            i = parseSecondFraction(code, i, s);
        } else if (c == u',') {
            i = parseCommas(code, i, seenDigit, s);
        } else if (c == u'%') {
            ++s.percents;
            literal(u"%");
        } else if (l == u'e' && i + 1 < code.size() && (code[i + 1] == u'+' || code[i + 1] == u'-') &&
                   seenDigit) {
            s.tokens.push_back({TokenKind::Exponent, std::u16string(code.substr(i, 2))});
            ++i;
        } else if (c == u'/' && isFractionBar(code, i, seenDigit)) {
            i = parseFractionBar(code, i, s);
        } else if (startsWithNoCase(code, i, u"general")) {
            s.tokens.push_back({TokenKind::General, {}});
            i += 6;
        } else if (const size_t n = markerLength(code, i); n != 0) {
            s.tokens.push_back({TokenKind::Date, std::u16string(code.substr(i, n))});
            s.isDate = true;
            i += n - 1;
        } else if (l == u'y' || l == u'm' || l == u'd' || l == u'h' || l == u's') {
            i = parseDateLetters(code, i, l, s);
        } else if (c == u'@') {
            // The text placeholder: numbers have no text.
        } else {
            literal(code.substr(i, 1));
        }
    }
    return s;
}

std::vector<Section> parseSections(std::u16string_view code) {
    std::vector<Section> sections;
    size_t start = 0;
    bool quoted = false;
    bool bracket = false;
    for (size_t i = 0; i <= code.size(); ++i) {
        const char16_t c = i < code.size() ? code[i] : u';';
        if (i < code.size() && c == u'\\' && !quoted) {
            ++i;
            continue;
        }
        if (c == u'"' && !bracket) quoted = !quoted;
        if (c == u'[' && !quoted) bracket = true;
        if (c == u']' && !quoted) bracket = false;
        if (c == u';' && ((!quoted && !bracket) || i == code.size())) {
            if (sections.size() < 4) sections.push_back(parseSection(code.substr(start, i - start)));
            start = i + 1;
        }
    }
    return sections;
}

/// The section that writes v, and whether it writes the minus sign itself (no: the sign goes in
/// front of the first digit).
const Section* chooseSection(const std::vector<Section>& sections, double v, bool* signed_) {
    const size_t numberSections = std::min<size_t>(sections.size(), 3);
    const bool conditional = std::any_of(sections.begin(), sections.begin() + ptrdiff_t(numberSections),
                                         [](const Section& s) { return s.comparison != Comparison::None; });
    *signed_ = true;
    if (conditional) {
        for (size_t i = 0; i < numberSections; ++i) {
            if (sections[i].comparison != Comparison::None && sections[i].holds(v)) return &sections[i];
        }
        for (size_t i = 0; i < numberSections; ++i) {
            if (sections[i].comparison == Comparison::None) return &sections[i];
        }
        return nullptr;
    }
    if (numberSections >= 2 && v < 0) {
        *signed_ = false;
        return &sections[1];
    }
    if (numberSections >= 3 && v == 0) return &sections[2];
    return &sections[0];
}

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

// ---- Dates ----------------------------------------------------------------------------------------

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

constexpr long long kMillisecondsPerDay = 86400000;
constexpr long long kMillisecondsPerHour = 3600000;
constexpr long long kMillisecondsPerMinute = 60000;
/// Days from 30 December 1899, where serial dates count from, to 1 January 1970.
constexpr long long kSerialDayOf1970 = 25569;

/// A serial date taken apart.
struct Fields {
    long long days = 0;  // serial day counted from 30 December 1899
    int year = 1899, month = 12, day = 30, weekday = 6;
    long long milliseconds = 0;  // of the day
    long long total = 0;         // in all, for elapsed fields
    bool twelveHour = false;
};

/// Civil date of a day count from 1 January 1970.
void civil(long long z, int* y, int* m, int* d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    *d = int(doy - (153 * mp + 2) / 5 + 1);
    *m = int(mp < 10 ? mp + 3 : mp - 9);
    *y = int(yoe + era * 400 + (*m <= 2));
}

/// The milliseconds that a section's time is rounded to: the finest fraction of a second it
/// shows decides them.
long long roundingUnit(const Section& s) {
    int fractionDigits = 0;
    for (const Token& t : s.tokens) {
        if (t.kind == TokenKind::Date && t.text[0] == u'.')
            fractionDigits = std::max(fractionDigits, int(t.text.size()) - 1);
    }
    fractionDigits = std::min(fractionDigits, 3);
    return fractionDigits == 0 ? 1000 : fractionDigits == 1 ? 100 : fractionDigits == 2 ? 10 : 1;
}

bool showsTwelveHours(const Section& s) {
    return std::any_of(s.tokens.begin(), s.tokens.end(), [](const Token& t) {
        return t.kind == TokenKind::Date &&
               (startsWithNoCase(t.text, 0, u"am/pm") || startsWithNoCase(t.text, 0, u"a/p"));
    });
}

/// Which tokens are minutes: an 'm' field is a minute after an hour or before a second, else a
/// month.
std::vector<bool> minuteFields(const Section& s) {
    std::vector<bool> minuteField(s.tokens.size(), false);
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        if (t.kind != TokenKind::Date || lower(t.text[0]) != u'm' || t.text.size() > 2) continue;
        for (size_t j = i; j-- > 0;) {
            if (s.tokens[j].kind != TokenKind::Date) continue;
            const char16_t k = lower(s.tokens[j].text[0]);
            if (k == u'h' || (k == u'[' && lower(s.tokens[j].text[1]) == u'h')) minuteField[i] = true;
            break;
        }
        for (size_t j = i + 1; j < s.tokens.size() && !minuteField[i]; ++j) {
            if (s.tokens[j].kind != TokenKind::Date) continue;
            const char16_t k = lower(s.tokens[j].text[0]);
            if (k == u's' || (k == u'[' && lower(s.tokens[j].text[1]) == u's')) minuteField[i] = true;
            break;
        }
    }
    return minuteField;
}

/// Writes one date or time field of the code.
void writeDateField(const Token& t, bool minuteField, const Fields& f, const FormatOptions& options,
                    std::u16string& out) {
    const int n = int(t.text.size());
    const char16_t k = lower(t.text[0]);
    const long long hour = f.milliseconds / kMillisecondsPerHour;
    if (k == u'[') {
        const char16_t e = lower(t.text[1]);
        const long long elapsed = f.total / (e == u'h'   ? kMillisecondsPerHour
                                             : e == u'm' ? kMillisecondsPerMinute
                                                         : 1000);
        appendNumber(out, elapsed, n - 2);
    } else if (startsWithNoCase(t.text, 0, u"am/pm")) {
        const bool upper = t.text[0] == u'A' || t.text[0] == u'P';
        out += hour < 12 ? (upper ? u"AM" : u"am") : (upper ? u"PM" : u"pm");
    } else if (startsWithNoCase(t.text, 0, u"a/p")) {
        const bool upper = t.text[0] == u'A' || t.text[0] == u'P';
        out += hour < 12 ? (upper ? u'A' : u'a') : (upper ? u'P' : u'p');
    } else if (k == u'.') {
        const long long fraction = f.milliseconds % 1000;
        std::u16string ms;
        appendNumber(ms, fraction, 3);
        out += options.decimalSeparator;
        out += ms.substr(0, size_t(std::min(n - 1, 3)));
    } else if (k == u'y') {
        appendNumber(out, n <= 2 ? f.year % 100 : f.year, n <= 2 ? 2 : 4);
    } else if (k == u'm' && minuteField) {
        appendNumber(out, f.milliseconds / kMillisecondsPerMinute % 60, n);
    } else if (k == u'm') {
        const char* name = kMonths[f.month - 1];
        if (n <= 2) appendNumber(out, f.month, n);
        if (n == 3) appendAscii(out, std::string_view(name, 3));
        if (n == 4) appendAscii(out, name);
        if (n >= 5) appendAscii(out, std::string_view(name, 1));
    } else if (k == u'd') {
        const char* name = kWeekdays[f.weekday];
        if (n <= 2) appendNumber(out, f.day, n);
        if (n == 3) appendAscii(out, std::string_view(name, 3));
        if (n >= 4) appendAscii(out, name);
    } else if (k == u'h') {
        const long long h = f.twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
        appendNumber(out, h, std::min(n, 2));
    } else if (k == u's') {
        appendNumber(out, f.milliseconds / 1000 % 60, std::min(n, 2));
    }
}

std::u16string writeDate(const Section& s, double value, const FormatOptions& options) {
    if (options.dates1904) value += k1904Offset;
    if (!(value >= 0) || value >= kLastSerialDate + 1) return u"#NUM!";
    const long long unit = roundingUnit(s);
    Fields f;
    f.total = std::llround(value * double(kMillisecondsPerDay) / double(unit)) * unit;
    f.days = f.total / kMillisecondsPerDay;
    f.milliseconds = f.total % kMillisecondsPerDay;
    civil(f.days - kSerialDayOf1970, &f.year, &f.month, &f.day);
    f.weekday = int((f.days + 6) % 7);
    f.twelveHour = showsTwelveHours(s);
    const std::vector<bool> minuteField = minuteFields(s);
    std::u16string out;
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        if (t.kind == TokenKind::Literal) out += t.text;
        if (t.kind == TokenKind::Date) writeDateField(t, minuteField[i], f, options, out);
    }
    return out;
}

}  // namespace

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

FormattedNumber formatByCode(std::u16string_view code, double value, const FormatOptions& options) {
    FormattedNumber result;
    const std::vector<Section> sections = parseSections(code);
    if (code.empty() || sections.empty()) {
        result.text = generalText(value, options.decimalSeparator);
        return result;
    }
    bool signedSection = true;
    const Section* s = chooseSection(sections, value, &signedSection);
    if (s == nullptr) {
        result.text = generalText(value, options.decimalSeparator);
        return result;
    }
    result.hasColour = s->hasColour;
    result.colour = s->colour;
    if (!std::isfinite(value)) {
        result.text = u"#NUM!";
        return result;
    }
    const bool minus = signedSection && value < 0;
    const bool general = std::any_of(s->tokens.begin(), s->tokens.end(),
                                     [](const Token& t) { return t.kind == TokenKind::General; });
    const bool digits = std::any_of(s->tokens.begin(), s->tokens.end(),
                                    [](const Token& t) { return t.kind == TokenKind::Digit; });
    if (s->isDate) {
        result.text = writeDate(*s, minus ? value : std::fabs(value), options);
    } else if (general || !digits) {
        // Literals around the general form, or literals alone.
        for (const Token& t : s->tokens) {
            if (t.kind == TokenKind::Literal) result.text += t.text;
            if (t.kind == TokenKind::General) {
                result.text += generalText(minus ? value : std::fabs(value), options.decimalSeparator);
            }
        }
    } else {
        result.text = NumberWriter(*s, options).write(value, minus);
    }
    return result;
}

}  // namespace vmkfmt
