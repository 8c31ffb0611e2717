/*
 * Turns doubles into text, through a number format code or with a plain count of decimals.
 * formatNumberCode settles whole-code keywords first; any other code is read twice. scanCode
 * collects positions and placeholder counts, then CodeFormatter converts the value to decimal
 * digits, rounds them and walks the code again, writing as it goes. That walk relies on decimal
 * point, exponent and fraction being settled before its first character. formatFixed shares none
 * of this and works on a scaled 64-bit integer.
 */
#include "foundation/format/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/math/numeric.h"
#include "vmkfmt/vmkfmt.h"
#include "vmkut/vmkut.h"

namespace kes {
namespace {

/// FMTecvt fills kDigitCount digits and a NUL into a cleared buffer of kDigitBufferSize bytes.
constexpr int kDigitBufferSize = 310;
constexpr int kDigitCount = 308;
constexpr unsigned kWordTrue = 65799;
constexpr unsigned kWordFalse = 65800;
// ORed into each id before the host is asked; kWordTrue and kWordFalse already hold this bit, so
// it changes nothing for them.
constexpr unsigned kHostWordFlag = 0x10000;

// The exponent part has no sign of its own because writing the 'E' adds one: 1e11 comes out as
// 1E+11.
constexpr char16_t kGeneralScientific[] = u"0.######E00";
constexpr char16_t kGeneralFixed[] = u"0.#########";

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isPlaceholder(char16_t c) { return c == u'#' || c == u'0' || c == u'?'; }
bool isExponentMarker(char16_t c) { return c == u'E' || c == u'e'; }

int codeLength(const char16_t* code) {
    int n = 0;
    while (code[n] != 0 && n < std::numeric_limits<int>::max()) ++n;
    return n;
}

bool codeIs(const char16_t* code, const char16_t* keyword) {
    return std::u16string_view(code) == std::u16string_view(keyword);
}

/// What the first scan learns of a code. Indices are -1 while unset.
struct CodeFacts {
    int length = 0;
    int point = -1;
    // The group size is the distance from here to sep2, less one: in "#,##0.00" they are 1 and 5,
    // so groups hold 3 digits. Without sep2 the end of the code takes its place.
    int comma1 = -1;
    int sep2 = -1;
    // Set only once a fraction place has been counted, so the 'E' of "0E0" is plain text.
    int expPos = -1;
    // The last '/' of the code, found ahead of the main scan because spaces and digits are read
    // differently once there is a slash.
    int slash = -1;
    // Parts the integer places from the fraction, so "# ?/?" has one integer place.
    int space = -1;
    bool percent = false;
    int intCount = 0;
    int fracCount = 0;
    int expCount = 0;
    /// The fixed denominator written in the code; stops at the largest 32-bit value.
    int32_t denomNumber = 0;
    // Both ranges include their ends; an end one below its start means an empty range.
    int numStart = 0;
    int numEnd = -1;
    int denStart = 0;
    int denEnd = -1;
    int groupSize = 0;

    bool hasSlash() const { return slash >= 0; }
    bool inNumerator(int i) const { return hasSlash() && i >= numStart && i <= numEnd; }
    bool inDenominator(int i) const { return hasSlash() && i >= denStart && i <= denEnd; }
};

void appendDenominatorDigit(CodeFacts& facts, int digit) {
    // Formed in 64 bits so that the product cannot wrap before it is clamped.
    facts.denomNumber = saturateToInt32(int64_t{facts.denomNumber} * 10 + digit);
}

CodeFacts scanCode(const char16_t* code) {
    CodeFacts f;
    f.length = codeLength(code);
    const int n = f.length;
    for (int i = n - 1; i >= 0 && f.slash < 0; --i) {
        if (code[i] == u'/') f.slash = i;
    }
    auto countPlaceholder = [&f] {
        if (f.expPos >= 0)
            ++f.expCount;
        else if (f.point < 0 && f.space < 0)
            ++f.intCount;
        else
            ++f.fracCount;
    };
    auto markSecondSeparator = [&f](int i) {
        if (f.comma1 >= 0 && f.sep2 < 0) f.sep2 = i;
    };
    for (int i = 0; i < n; ++i) {
        const char16_t c = code[i];
        if (c == u'#' || c == u'?') {
            countPlaceholder();
        } else if (c == u'0') {
            // In a fraction code a zero right after a digit continues the written denominator:
            // "?/10" gives 1, then 10.
            if (f.hasSlash() && i > 0 && isDigit(code[i - 1]))
                appendDenominatorDigit(f, 0);
            else
                countPlaceholder();
        } else if (c == u'.') {
            if (f.point < 0) f.point = i;
            markSecondSeparator(i);
        } else if (c == u',') {
            if (f.comma1 < 0)
                f.comma1 = i;
            else if (f.sep2 < 0)
                f.sep2 = i;
        } else if (c == u'%') {
            f.percent = true;
        } else if (c == u' ') {
            if (f.space < 0 && f.hasSlash()) f.space = i;
        } else if (isExponentMarker(c) && f.fracCount >= 1 && f.expPos < 0) {
            f.expPos = i;
            markSecondSeparator(i);
        } else if (c != u'/' && f.hasSlash() && i > f.slash && c >= u'1' && c <= u'9') {
            appendDenominatorDigit(f, c - u'0');
        }
    }
    return f;
}

void locateFraction(const char16_t* code, CodeFacts& f) {
    f.numEnd = f.slash - 1;
    f.numStart = f.slash;
    while (f.numStart > 0 && isPlaceholder(code[f.numStart - 1])) --f.numStart;
    f.denStart = f.slash + 1;
    f.denEnd = f.slash;
    while (f.denEnd + 1 < f.length && (isPlaceholder(code[f.denEnd + 1]) || isDigit(code[f.denEnd + 1])))
        ++f.denEnd;
}

double fractionalPart(double value) {
    // An infinite value ends up as NaN, which approximateFraction filters out.
    const double magnitude = std::fabs(value);
    return magnitude - std::floor(magnitude);
}

/// The whole formatting of one value by one interpreted code.
class CodeFormatter {
  public:
    // Good for one format call, since facts_, cursors and flags change on the way and are not
    // reset. The code and out are only referred to and must outlive the object.
    CodeFormatter(const char16_t* code, bool minusPending, WString& out)
        : code_(code), facts_(scanCode(code)), minusPending_(minusPending), out_(out) {}

    // The order matters: the fraction is taken before percent scales the value, the exponent moves
    // the decimal point before rounding picks its place, and leading zeros are split off last
    // because a carry can change decpt_.
    void format(double value) {
        computeFraction(value);
        if (facts_.comma1 >= 0)
            facts_.groupSize = (facts_.sep2 >= 0 ? facts_.sep2 : facts_.length) - facts_.comma1 - 1;
        // With no point in the code, every index counts as lying before it.
        if (facts_.point < 0) facts_.point = facts_.length;
        if (facts_.percent) value *= 100;
        // decpt_ receives the number of integer digits, negative when zeros follow the point: 12.5
        // gives 2, 0.004 gives -2. The sign arrives apart, in negative_.
        FMTecvt(digits_, kDigitBufferSize, value, kDigitCount, &decpt_, &negative_);
        // The integer places take the leading digits and the exponent absorbs the rest: 12345
        // under "0.00E00" has decpt_ 5 and one integer place, so exponent_ is 4 and the text
        // 1.23E+04.
        if (facts_.expPos >= 0) {
            exponent_ = int64_t{decpt_} - facts_.intCount;
            decpt_ = facts_.intCount;
        }
        // Integer digits beside a fraction stay cut, since the fraction comes from the same
        // unrounded value: 2.75 under "# ?/?" is 2 3/4.
        if (!facts_.hasSlash()) roundToShownPlaces();
        if (decpt_ < 0) {
            leadingZeros_ = -int64_t{decpt_};
            decpt_ = 0;
        }
        if (exponent_ < 0) {
            exponentNegative_ = true;
            exponent_ = -exponent_;
        }
        // Starts at the last integer digit, which is also the answer when only zeros follow. The
        // clamp keeps the count below from going negative when decpt_ exceeds the digits held.
        const int start = std::min(decpt_ > 0 ? decpt_ - 1 : 0, kDigitCount);
        lastNonZero_ = static_cast<int>(
            lastNonZeroDigit({digits_ + start, static_cast<size_t>(kDigitCount - start)}) - digits_);
        writeOutput();
    }

  private:
    void computeFraction(double value) {
        if (!facts_.hasSlash()) return;
        locateFraction(code_, facts_);
        // A written denominator takes the nearest multiple: 2.4 under "# ?/8" gives (0.4 + 0.0625)
        // * 8 = 3.7, cut to 3, so 2 3/8.
        if (facts_.denStart < facts_.length && isDigit(code_[facts_.denStart]) && facts_.denomNumber != 0) {
            denominator_ = facts_.denomNumber;
            const double fraction = fractionalPart(value);
            numerator_ = truncToInt32((fraction + 0.5 / denominator_) * denominator_);
            if (numerator_ == 0) denominator_ = 0;
        } else {
            approximateFraction(value, facts_.denEnd - facts_.denStart + 1, &numerator_, &denominator_);
        }
    }

    // When this fails, numerator, slash and denominator all vanish but the space before them
    // stays: 2 under "# ?/?" gives "2 ".
    bool fractionShown() const { return numerator_ != 0 && denominator_ != 0; }

    // The digit after the last shown place decides; a first significant digit just after the
    // last place counts too (0.6 under "0" is 1).
    void roundToShownPlaces() {
        // Index of the last shown digit: 12.347 under "0.00" has decpt_ 2, so last is 3 and the 7
        // at index 4 rounds the text up to 12.35.
        const int64_t last = int64_t{decpt_} + facts_.fracCount - 1;
        bool carried = false;
        if (last >= 0 && last < kDigitCount - 1) {
            carried = roundDigits({digits_, static_cast<size_t>(kDigitCount)}, static_cast<int>(last) + 1);
        } else if (last == -1 && digits_[0] >= '5') {
            std::fill(digits_, digits_ + kDigitCount, '0');
            digits_[0] = '1';
            carried = true;
        }
        if (!carried) return;
        // The carry added a digit in front. An exponent takes it up, so 9.997 under "0.00E00"
        // becomes 1.00E+01; otherwise the integer part grows by one place.
        if (facts_.expPos >= 0)
            ++exponent_;
        else
            decpt_ = addSaturated(decpt_, 1);
    }

    /// Digits beyond the delivered ones read as '0'.
    char digitAt(int64_t index) const {
        if (index < 0 || index >= kDigitCount || digits_[index] == 0) return '0';
        return digits_[index];
    }

    void writeDigit() {
        out_.append(digitAt(cursor_++));
        digitWritten_ = true;
    }

    // The point waits for a digit to follow it, so 5 under "0.##" shows no trailing point.
    void writePendingPoint() {
        if (!pointPending_) return;
        out_.append(u'.');
        pointPending_ = false;
    }

    void writePendingMinus() {
        if (!minusPending_) return;
        if (negative_ != 0) out_.append(u'-');
        // Cleared whatever the sign, so the question is settled at the first number written.
        minusPending_ = false;
    }

    void writeOutput() {
        int i = 0;
        while (i < facts_.length) {
            const char16_t c = code_[i];
            // Each fraction number is written whole at the first character of its range, and the
            // index then jumps past the range.
            if (facts_.inNumerator(i)) {
                i = fractionShown() ? writeFractionNumber(numerator_, true, facts_.numEnd) : i + 1;
            } else if (facts_.inDenominator(i)) {
                i = fractionShown() ? writeFractionNumber(denominator_, false, facts_.denEnd) : i + 1;
            } else if (isPlaceholder(c)) {
                writePlaceholder(i, c);
                ++i;
            } else {
                writeOther(c);
                ++i;
            }
        }
    }

    int writeFractionNumber(int32_t number, bool withMinus, int end) {
        // Still pending when no integer place came first, as in "?/?".
        if (withMinus) writePendingMinus();
        writePendingPoint();
        out_.appendInt(number);
        return end + 1;
    }

    void writePlaceholder(int i, char16_t c) {
        if (!started_) writeExcessIntegerDigits();
        // Tested before the point, because exponent places lie after the point too.
        if (facts_.expPos >= 0 && i >= facts_.expPos) {
            writeExponent();
        } else if (i >= facts_.point) {
            writeFractionPlace(c);
        } else {
            writeIntegerPlace(c);
        }
        ++placeholders_;
    }

    // The integer digits that the code's own placeholders have no room for, grouped.
    void writeExcessIntegerDigits() {
        started_ = true;
        // Minus goes before point, so that -0.5 under ".##" reads -.5.
        writePendingMinus();
        writePendingPoint();
        const int64_t excess = int64_t{decpt_} - facts_.intCount;
        const int64_t g = facts_.groupSize;
        int64_t counter = 0;
        if (g > 0) {
            // r is the length of the leading group, 0 standing for a full one. 1234567 under
            // "#,##0" has 3 excess digits and 4 places: r is 1 and counter starts at 2, so a comma
            // follows the first digit. The code's own comma then separates the last three.
            const int64_t r = (facts_.intCount % g + std::max<int64_t>(excess, 0)) % g;
            counter = g - (r == 0 ? g : r);
        }
        for (int64_t k = 0; k < excess; ++k) {
            if (g > 0) {
                if (counter == g) {
                    out_.append(u',');
                    counter = 0;
                }
                ++counter;
            }
            writeDigit();
        }
    }

    void writeExponent() {
        // The first exponent place writes the whole exponent, padded with zeros to expCount
        // digits, and the later ones add nothing.
        if (exponentWritten_) return;
        exponentWritten_ = true;
        writePendingPoint();
        WString number;
        number.appendInt(saturateToInt32(exponent_));
        for (int k = number.length(); k < facts_.expCount; ++k) out_.append(u'0');
        out_.append(number);
    }

    void writeFractionPlace(char16_t c) {
        if (facts_.hasSlash()) return;
        // Past the last significant digit '#' writes nothing, '?' a space and '0' a zero: 1.5 is
        // 1.5 under "0.##" and 1.50 under "0.00".
        if (cursor_ > lastNonZero_ && c != u'0') {
            if (c == u'?') {
                out_.append(u' ');
                ++cursor_;
            }
            return;
        }
        writePendingPoint();
        // These zeros leave cursor_ alone: 0.05 under "0.00" has decpt_ -1, so one zero comes from
        // here and then the 5 from digits_.
        if (leadingZeros_ > 0) {
            out_.append(u'0');
            --leadingZeros_;
        } else {
            writeDigit();
        }
    }

    void writeIntegerPlace(char16_t c) {
        // Holds once the places left, this one included, fit the integer digits: 12 under "000"
        // pads the first place, then writes 1 and 2.
        if (int64_t{facts_.intCount} - placeholders_ <= decpt_) {
            writePendingPoint();
            writeDigit();
        } else if (c == u'0') {
            writePendingPoint();
            out_.append(u'0');
        } else if (c == u'?') {
            // Keeps a fraction code from showing no number: 0.01 under "# ?/?" has no integer
            // digit and no fraction with a one-digit denominator, so it gets a 0.
            out_.append(u' ');
        } else if (facts_.hasSlash() && !fractionShown()) {
            out_.append(u'0');
        }
    }

    void writeOther(char16_t c) {
        switch (c) {
            case u'.':
                pointPending_ = true;
                break;
            case u',':
                // Dropped until a digit of the value has been written: 123 under "#,##0" stays
                // 123.
                if (digitWritten_) out_.append(u',');
                break;
            case u'%':
                // A point still waiting is given up, or it would surface before a digit written
                // after the sign.
                pointPending_ = false;
                out_.append(u'%');
                break;
            case u'@':
                break;
            case u'/':
                pointPending_ = false;
                if (fractionShown()) out_.append(u'/');
                break;
            case u'E':
            case u'e':
                out_.append(c);
                // In a code without an exponent the letter is literal and gets no sign.
                if (facts_.expPos >= 0) {
                    pointPending_ = false;
                    out_.append(exponentNegative_ ? u'-' : u'+');
                }
                break;
            default:
                out_.append(c);
        }
    }

    const char16_t* code_;
    CodeFacts facts_;
    bool minusPending_;
    WString& out_;
    char digits_[kDigitBufferSize] = {};
    int decpt_ = 0;
    int negative_ = 0;
    int64_t exponent_ = 0;
    bool exponentNegative_ = false;
    int64_t leadingZeros_ = 0;
    int lastNonZero_ = 0;
    int32_t numerator_ = 0;
    int32_t denominator_ = 0;
    int64_t cursor_ = 0;
    // Places handled outside the numerator and denominator; writeIntegerPlace derives the room
    // left from it.
    int64_t placeholders_ = 0;
    bool pointPending_ = false;
    bool started_ = false;
    bool exponentWritten_ = false;
    bool digitWritten_ = false;
};

}  // namespace

bool formatNumberCode(double value, const char16_t* code, bool minusPending, WString& out) {
    if (code == nullptr) return true;
    for (const char16_t* silent : {u"[E-]", u"[e-]", u"[LeftBar]", u"[CenterBar]", u"[RightBar]"}) {
        // The whole code must match, case included.
        if (codeIs(code, silent)) return false;
    }
    if (codeIs(code, u"[Boolean]")) {
        // NaN does not equal 0 and so gives the word for true.
        appendHostWord(value == 0 ? kWordFalse : kWordTrue, out);
        return true;
    }
    if (codeIs(code, u"[General]")) {
        const double magnitude = std::fabs(value);
        // Zero is kept in fixed form by the explicit test, and NaN by failing both comparisons.
        // Neither general code is a keyword, so the call below recurses just once.
        const bool scientific = magnitude >= 1e11 || (value != 0 && magnitude < 1e-9);
        return formatNumberCode(value, scientific ? kGeneralScientific : kGeneralFixed, minusPending, out);
    }
    CodeFormatter(code, minusPending, out).format(value);
    return true;
}

// Runs Euclid's steps on 1 and f and keeps the last convergent whose denominator is below the
// limit: 0.75 with one place passes 0/1 and 1/1 and ends at 3/4.
void approximateFraction(double value, int places, int* numerator, int* denominator) {
    int32_t h = 0;
    int32_t k = 0;
    const double f = fractionalPart(value);
    if (std::isfinite(f)) {
        // 10^places in 16 bits; from 16 places on it is 0.
        uint16_t limit = 1;
        // Five places wrap to 100000 - 65536 = 34464. With a limit of 0 no denominator fits, and
        // the result is no fraction.
        for (int i = 0; i < std::min(places, 16); ++i) limit = static_cast<uint16_t>(limit * 10);

        // Convergents of the continued fraction of f; the first term is 0, giving 0/1.
        int64_t h1 = 0, h2 = 1, k1 = 1, k2 = 0;
        double x = 1;
        double y = f;
        int64_t takenH = h1;
        int64_t takenK = k1;
        for (int term = 1; term <= 100; ++term) {
            takenH = h1;
            takenK = k1;
            if (y <= 0) break;
            const int64_t a = truncToInt64(x / y);
            const double rest = x - static_cast<double>(a) * y;
            x = y;
            y = rest;
            // So large a quotient means the remainder is next to nothing, often mere rounding
            // residue, so the fraction reached so far stands.
            if (a < 0 || a > 10000) break;
            const int64_t nextH = a * h1 + h2;
            const int64_t nextK = a * k1 + k2;
            if (nextK < 0) break;
            if (nextK >= limit) {
                const int scale = places == 2 ? 100 : places == 3 ? 1000 : 0;
                // A denominator of exactly 100 or 1000 is one digit too wide, so a neighbour that
                // fits is tried: 0.01 with two places has 0/1 so far, the candidate is 1/99, and
                // being nearer it wins.
                if (nextK == limit && scale != 0) {
                    const int64_t candidateH = truncToInt32(f * scale) - h1;
                    const int64_t candidateK = scale - k1;
                    const double candidate =
                        static_cast<double>(candidateH) / static_cast<double>(candidateK);
                    const double previous = static_cast<double>(h1) / static_cast<double>(k1);
                    if (std::fabs(candidate - f) < std::fabs(previous - f)) {
                        takenH = candidateH;
                        takenK = candidateK;
                    }
                }
                break;
            }
            h2 = h1;
            h1 = nextH;
            k2 = k1;
            k1 = nextK;
            takenH = h1;
            takenK = k1;
        }
        h = saturateToInt32(takenH);
        k = saturateToInt32(takenK);
    }
    // A fraction rounded down to 0/1 and non-finite input both come out as two zeros.
    if (h == 0 || k == 0) h = k = 0;
    if (numerator != nullptr) *numerator = h;
    if (denominator != nullptr) *denominator = k;
}

bool formatFixed(double value, const char16_t* suffix, int decimals, WString& out) {
    static constexpr int64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
    const int asked = std::clamp(decimals, 0, 9);
    int d = asked;
    auto scaled = [value](int places) {
        const double shifted = value * static_cast<double>(kPowers[places]);
        // Rounds halves away from zero: -2.5 with no places gives -3.
        return truncToInt64(value < 0 ? shifted - 0.5 : shifted + 0.5);
    };
    int64_t m = scaled(d);
    auto fractionOf = [&] {
        const int64_t rest = m % kPowers[d];
        return rest < 0 ? -rest : rest;
    };
    // Adds places until asked significant digits show: 0.01234 with 2 decimals scales to 1, which
    // is below 10, then with 3 places to 12, giving 0.012.
    if (value != 0 && m / kPowers[d] == 0 && d > 0 && d < 8) {
        while (fractionOf() < kPowers[asked - 1] && d < 8) m = scaled(++d);
    }
    const int64_t whole = m / kPowers[d];
    const int64_t fraction = fractionOf();

    String text;
    // Taken from m because whole loses the sign below one: -0.5 has whole 0. A value rounded to 0
    // gets no minus.
    if (m < 0) text.append('-');
    // Negating as unsigned also holds for the lowest int64_t.
    const uint64_t wholeMagnitude =
        whole < 0 ? 0 - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
    text.append(std::to_string(wholeMagnitude).c_str());
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores zeros lost in the number: 12 at 3 places becomes 012. The fraction is below
        // 10^d, so the count cannot go negative.
        digits.insert(0, static_cast<size_t>(d) - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text.append('.');
        text.append(digits.c_str());
    }
    out.append(text);
    if (suffix != nullptr) out.append(suffix);
    return true;
}

void appendHostWord(unsigned id, WString& out) {
    char16_t word[256] = {};
    // Zero means the word was delivered; otherwise out is left alone.
    if (UTGetWordString(id | kHostWordFlag, word, 256, 0) == 0) out.append(word);
}

bool roundDigits(std::span<char> digits, int position) {
    const auto length = static_cast<int>(std::min<size_t>(digits.size(), INT32_MAX));
    if (position < 1 || position >= length || digits[static_cast<size_t>(position)] < '5') return false;
    std::fill(digits.begin() + position, digits.begin() + length, '0');
    for (int i = position - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Every digit in front was a 9: "996" at position 2 turns to "000" and then "100". The length
    // stays the same, so the caller must move its decimal point.
    std::memmove(digits.data() + 1, digits.data(), static_cast<size_t>(length) - 1);
    digits[0] = '1';
    return true;
}

const char* lastNonZeroDigit(std::span<const char> digits) {
    const char* last = digits.data();
    // By reference, because the address of the digit is the result. An empty span gives back its
    // data pointer, which must not be read.
    for (const char& digit : digits) {
        if (digit == 0) break;
        if (digit != '0') last = &digit;
    }
    return last;
}

}  // namespace kes
