/*
 * Writes dates, clock times and durations by walking a format code from left to right. Both entry
 * points turn the date into CodeFields and hand writeCode a function that tries to write one
 * element at the reader. That function returns the number of units it used, or 0 with nothing
 * written, in which case the unit is copied as it stands. Date codes need no memory between
 * elements, while TimeCodeWriter remembers whether an elapsed code has been seen, so the order of
 * elements matters there.
 */
#include "foundation/format/date_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "foundation/date/date_factory.h"
#include "foundation/format/number_format.h"
#include "foundation/math/numeric.h"
#include "vmkfmt/vmkfmt.h"

namespace kes {
namespace {

constexpr double kHalfSecondInDays = 0.5 / 86400;
constexpr double kLargestDay = 4026531840.0;

// The words run from Monday to Sunday, while dayOfWeek starts with Sunday as 0, so Sunday is
// handled apart and the other days count up from Sunday's number minus 7.
constexpr unsigned kWeekdayFullSunday = 65742;   // Monday is 65736
constexpr unsigned kWeekdayShortSunday = 65749;  // Monday is 65743
constexpr unsigned kMonthFullJanuary = 65756;
constexpr unsigned kMonthShortJanuary = 65776;

/// The fields a code is written from.
struct CodeFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;

    // Guards the table and word lookups below: fields that were never read keep month 0, and the
    // host's offset call may rewrite the values.
    bool monthKnown() const { return month >= 1 && month <= 12; }
    bool weekdayKnown() const { return dayOfWeek >= 0 && dayOfWeek <= 6; }
};

bool readFields(const Date& date, CodeFields& f) {
    DateFields read{};
    // The half second makes the truncated second the nearest one: 10:59:59.7 is read as 11:00:00.
    // On failure f is left as it was.
    if (!DateFactory::toFields(date.julianDay() + kHalfSecondInDays, &read)) return false;
    f = CodeFields{read.year, read.month,  read.day,    read.dayOfWeek,
                   read.hour, read.minute, read.second, read.milliseconds};
    // Seconds and milliseconds are not passed, so the host's offset cannot change them.
    FMTOffsetTime(&f.year, &f.month, &f.day, &f.dayOfWeek, &f.hour, &f.minute);
    return true;
}

/// A code read unit by unit; units beyond the end read as 0.
class CodeReader {
  public:
    explicit CodeReader(const char16_t* code) : code_(code == nullptr ? u"" : code) {}

    bool atEnd() const { return code_[position_] == 0; }
    char16_t current() const { return code_[position_]; }
    // Checks every unit on the way, so a lookahead never reads past the terminator.
    char16_t ahead(int k) const {
        for (int i = 0; i <= k; ++i) {
            if (code_[position_ + i] == 0) return 0;
        }
        return code_[position_ + k];
    }
    /// The run of the current unit, counted up to limit.
    int run(int limit) const {
        int n = 1;
        while (n < limit && ahead(n) == current()) ++n;
        return n;
    }
    bool startsWith(std::u16string_view text) const {
        for (size_t i = 0; i < text.size(); ++i) {
            if (ahead(static_cast<int>(i)) != text[i]) return false;
        }
        return true;
    }
    // No bounds check: n must not exceed the units already matched.
    void advance(int n) { position_ += n; }

  private:
    const char16_t* code_;
    int position_ = 0;
};

/// A "0" in front of values below 10.
void appendTwoDigits(WString& out, int value) {
    if (value < 10) out.append(u'0');
    out.appendInt(value);
}

void appendFourDigits(WString& out, int value) {
    // Adds one zero for each limit the value is below: 85 is below 1000 and 100, giving "0085".
    for (int limit : {1000, 100, 10}) {
        if (value < limit) out.append(u'0');
    }
    out.appendInt(value);
}

void appendNumber(WString& out, int value, bool twoDigits) {
    if (twoDigits)
        appendTwoDigits(out, value);
    else
        out.appendInt(value);
}

/// The digits of value padded to width, trailing zeros removed; "0" for 0.
void appendFractionDigits(WString& out, int value, int width) {
    if (value == 0) {
        out.append(u'0');
        return;
    }
    WString digits;
    digits.appendInt(value, width);
    int length = digits.length();
    while (length > 1 && digits.data()[length - 1] == u'0') --length;
    out.append(digits, 0, length);
}

// ---- Date codes ---------------------------------------------------------------------------------

void writeWeekday(WString& out, const CodeFields& f, int letters) {
    static constexpr std::array<const char16_t*, 7> kTwoLetters = {u"Su", u"Mo", u"Tu", u"We",
                                                                   u"Th", u"Fr", u"Sa"};
    if (!f.weekdayKnown()) return;
    const auto offset = static_cast<unsigned>(f.dayOfWeek);
    if (letters == 2)
        out.append(kTwoLetters[offset]);
    else if (letters == 3)
        appendHostWord(offset == 0 ? kWeekdayShortSunday : kWeekdayShortSunday - 7 + offset, out);
    else
        appendHostWord(offset == 0 ? kWeekdayFullSunday : kWeekdayFullSunday - 7 + offset, out);
}

void writeMonthName(WString& out, const CodeFields& f, int letters) {
    static constexpr char16_t kInitials[] = u"JFMAMJJASOND";
    if (!f.monthKnown()) return;
    const auto index = static_cast<unsigned>(f.month - 1);
    if (letters == 1)
        out.append(kInitials[index]);
    else if (letters == 3)
        appendHostWord(kMonthShortJanuary + index, out);
    else
        appendHostWord(kMonthFullJanuary + index, out);
}

/// Writes the bracketed date element at the reader, if one starts there; its length, else 0.
int writeBracketedDateElement(CodeReader& code, const Date& date, const CodeFields& f, WString& out) {
    struct Machine {
        std::u16string_view name;
        unsigned flags;
    };
    // These two forms are produced from date itself, not from f, so the half second and the host's
    // offset in f play no part.
    for (const Machine& m :
         {Machine{u"[LongDate]", DATE_LONGDATE}, Machine{u"[ShortDate]", DATE_SHORTDATE}}) {
        if (!code.startsWith(m.name)) continue;
        WString text;
        date.formatLocalDate(text, m.flags);
        out.append(text);
        return static_cast<int>(m.name.size());
    }
    if (code.startsWith(u"[Quarter]")) {
        // August gives 7 / 3 + 1 = 3. With an unknown month nothing is written, yet the code is
        // still consumed, so its brackets do not show up in the output.
        if (f.monthKnown()) out.appendInt((f.month - 1) / 3 + 1);
        return 9;
    }
    if (code.startsWith(u"[Half]")) {
        if (f.monthKnown()) out.appendInt(f.month <= 6 ? 1 : 2);
        return 6;
    }
    if (code.startsWith(u"[DS]")) {
        out.append(u'/');
        return 4;
    }
    // An unknown bracket is copied and its content read as codes: "[d]" on the 5th gives "[5]".
    return 0;
}

/// Writes the element at the reader and returns its length; 0 when none starts there.
int writeDateElement(CodeReader& code, const Date& date, const CodeFields& f, WString& out) {
    switch (code.current()) {
        case u'd': {
            const int n = code.run(2);
            appendNumber(out, f.day, n == 2);
            return n;
        }
        case u'm': {
            const int n = code.run(2);
            appendNumber(out, f.month, n == 2);
            return n;
        }
        case u'M': {
            const int n = code.run(4);
            // Only one unit is consumed for MM, so the second M comes round again as a run of one
            // and writes the initial once more: "JJ" in January.
            const int letters = n == 2 ? 1 : n;  // each M of MM is an initial
            writeMonthName(out, f, letters);
            return letters;
        }
        case u'D': {
            const int n = code.run(4);
            // A single D is no code and is copied.
            if (n == 1) return 0;
            writeWeekday(out, f, n);
            return n;
        }
        case u'y': {
            const int n = code.run(4);
            if (n == 4)
                appendFourDigits(out, f.year);
            else if (n >= 2)
                appendTwoDigits(out, (f.year % 100 + 100) % 100);
            // Three y are used as two, leaving the last to be copied: "yyy" in 2024 gives "24y".
            return n == 1 ? 0 : n == 3 ? 2 : n;
        }
        case u'[':
            return writeBracketedDateElement(code, date, f, out);
        default:
            return 0;
    }
}

// ---- Time codes ---------------------------------------------------------------------------------

struct Elapsed {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};

// Splits a duration into whole hours, which may exceed 24, and the minutes and seconds left over.
// The added half second absorbs rounding noise: 90 seconds becomes 90.5, which truncates to 0
// hours, 1 minute and 30 seconds, where a value slightly below 90 would otherwise give 29.
Elapsed elapsedOf(double days) {
    const double hours = (days + kHalfSecondInDays) * 24;
    Elapsed e;
    e.hours = truncToInt32(hours);
    const double minutes = (hours - e.hours) * 60;
    e.minutes = truncToInt32(minutes);
    e.seconds = truncToInt32((minutes - e.minutes) * 60);
    return e;
}

// Holds references only, so the fields, the duration and the output must outlive it. One writer
// serves one pass over one code, because elapsedMode_ is never reset.
class TimeCodeWriter {
  public:
    TimeCodeWriter(const CodeFields& fields, const Elapsed& elapsed, WString& out)
        : f_(fields), elapsed_(elapsed), out_(out) {}

    /// Writes the element at the reader and returns its length; 0 when none starts there.
    int write(CodeReader& code) {
        switch (code.current()) {
            case u'H':
                return writeNumber(code, f_.hour);
            case u'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                return writeNumber(code, f_.hour % 12 == 0 ? 12 : f_.hour % 12);
            case u'm':
                // After an elapsed code, m and s belong to the duration: "[+h]:mm" for 1.5 days
                // gives "36:00", whereas an m placed before [+h] still shows the clock's minute.
                return writeNumber(code, elapsedMode_ ? elapsed_.minutes : f_.minute);
            case u's':
                return writeNumber(code, elapsedMode_ ? elapsed_.seconds : f_.second);
            case u'A':
            case u'a':
                return writeMarker(code);
            case u'[':
                return writeBracketed(code);
            default:
                return 0;
        }
    }

  private:
    int writeNumber(CodeReader& code, int value) {
        const int n = code.run(2);
        appendNumber(out_, value, n == 2);
        return n;
    }

    int writeMarker(CodeReader& code) {
        const bool upper = code.current() == u'A';
        const bool pm = f_.hour >= 12;
        out_.append(upper ? (pm ? u'P' : u'A') : (pm ? u'p' : u'a'));
        // The second letter must have the same case as the first. In "Am" only the A is taken, and
        // the m is then read as minutes.
        if (code.ahead(1) != (upper ? u'M' : u'm')) return 1;
        out_.append(upper ? u'M' : u'm');
        return 2;
    }

    /// The four-character codes in brackets: fractions of the hour, the minute and the second,
    /// elapsed hours, minutes and seconds, and the time separator.
    enum class Bracketed {
        HourFraction,
        MinuteFraction,
        SecondFraction,
        ElapsedHours,
        ElapsedMinutes,
        ElapsedSeconds,
        Separator
    };
    struct BracketedCode {
        std::u16string_view text;
        Bracketed kind;
    };

    int writeBracketed(CodeReader& code) {
        // Every code in the table has four units, so other bracket lengths are dismissed here, and
        // ahead gives 0 when the text ends sooner.
        if (code.ahead(3) != u']') return 0;
        static constexpr BracketedCode kCodes[] = {
            {u"[.h]", Bracketed::HourFraction},   {u"[.m]", Bracketed::MinuteFraction},
            {u"[.s]", Bracketed::SecondFraction}, {u"[+h]", Bracketed::ElapsedHours},
            {u"[+m]", Bracketed::ElapsedMinutes}, {u"[+s]", Bracketed::ElapsedSeconds},
            {u"[TS]", Bracketed::Separator}};
        const BracketedCode* found =
            std::find_if(std::begin(kCodes), std::end(kCodes),
                         [&code](const BracketedCode& c) { return code.startsWith(c.text); });
        if (found == std::end(kCodes)) return 0;
        // Computed in 64 bits because large hour counts times 60, and times 60 again for seconds,
        // exceed 32 bits. The result is saturated only when written.
        const int64_t totalMinutes = int64_t{elapsed_.hours} * 60 + elapsed_.minutes;
        switch (found->kind) {
            case Bracketed::HourFraction:
                // An hour has 3600000 milliseconds, so dividing by 36 gives hundred-thousandths:
                // half past is 1800000 / 36 = 50000, written "5", and three minutes past is 5000,
                // written "05".
                appendFractionDigits(out_, (f_.minute * 60000 + f_.second * 1000 + f_.milliseconds) / 36, 5);
                break;
            case Bracketed::MinuteFraction:
                // Ten-thousandths of a minute: 15 seconds is 15000 / 6 = 2500, written "25".
                appendFractionDigits(out_, (f_.second * 1000 + f_.milliseconds) / 6, 4);
                break;
            case Bracketed::SecondFraction:
                appendFractionDigits(out_, f_.milliseconds, 3);
                break;
            case Bracketed::ElapsedHours:
                out_.appendInt(elapsed_.hours);
                elapsedMode_ = true;
                break;
            case Bracketed::ElapsedMinutes:
                out_.appendInt(saturateToInt32(totalMinutes));
                elapsedMode_ = true;
                break;
            case Bracketed::ElapsedSeconds:
                out_.appendInt(saturateToInt32(totalMinutes * 60 + elapsed_.seconds));
                elapsedMode_ = true;
                break;
            case Bracketed::Separator:
                out_.append(u':');
                break;
        }
        return 4;
    }

    const CodeFields& f_;
    const Elapsed& elapsed_;
    WString& out_;
    bool elapsedMode_ = false;
};

/// Reads the code left to right: each element is written, any other unit copied.
template <typename WriteElement>
void writeCode(const char16_t* code, WString& out, WriteElement writeElement) {
    CodeReader reader(code);
    while (!reader.atEnd()) {
        const int length = writeElement(reader);
        if (length > 0) {
            reader.advance(length);
        } else {
            out.append(reader.current());
            reader.advance(1);
        }
    }
}

}  // namespace

bool formatDateCode(const Date& date, const char16_t* code, WString& out) {
    CodeFields fields;
    const double day = date.julianDay();
    // NaN passes both comparisons and is turned away by readFields. All checks come before the
    // first write, so a failure leaves out unchanged.
    if (day > kLargestDay || day < -kLargestDay || !readFields(date, fields)) return false;
    writeCode(code, out, [&](CodeReader& reader) { return writeDateElement(reader, date, fields, out); });
    return true;
}

bool formatTimeCode(const Date& date, double elapsedDays, const char16_t* code, WString& out) {
    CodeFields fields;
    // The result is deliberately not needed: when the date has no fields they stay 0, the clock
    // reads midnight, and the duration can still be written.
    readFields(date, fields);
    const Elapsed elapsed = elapsedOf(elapsedDays);
    TimeCodeWriter writer(fields, elapsed, out);
    writeCode(code, out, [&writer](CodeReader& reader) { return writer.write(reader); });
    return true;
}

bool formatTimeCode(const Date& date, const char16_t* code, WString& out) {
    // With a duration of 0, elapsed codes write 0 and still switch later m and s codes to the
    // duration.
    return formatTimeCode(date, 0, code, out);
}

}  // namespace kes
