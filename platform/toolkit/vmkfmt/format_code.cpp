// Number format codes: their sections read, one chosen for a value, and the value written by it.

#include "vmkfmt/format_code.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "vmkfmt/format_section.h"
#include "vmkfmt/value_text.h"

namespace vmkfmt {
namespace code {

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

}  // namespace code

namespace {

using namespace code;

// ---- Sections -------------------------------------------------------------------------------------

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

}  // namespace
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
        result.text = writeNumber(*s, value, minus, options);
    }
    return result;
}

}  // namespace vmkfmt
