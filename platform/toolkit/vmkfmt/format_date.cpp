// Serial dates and times written by the date and time fields of a format code.

#include <algorithm>
#include <cmath>

#include "vmkfmt/format_section.h"

namespace vmkfmt::code {
namespace {

/// Serial days of 31 December 9999, the last date shown.
constexpr double kLastSerialDate = 2958465.0;
/// Days from 30 December 1899 to 1 January 1904.
constexpr double k1904Offset = 1462.0;

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first to match the weekday index, where serial day 0, a Saturday, gives 6.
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
    // Shifts the count so that it starts on a 1 March: with years beginning in March the leap day
    // falls last, and month lengths follow one formula. Day 0 becomes 719468, which gives era 4,
    // year 369 of it, day 306 and month index 10, so 1 January 1970.
    z += 719468;
    // Division truncates toward zero, so a negative count is moved down first to get the floor;
    // doe then stays within 0 to 146096.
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
    // The token text includes the point, so ".00" counts two digits and gives 10 ms. Longer
    // fractions are held at three digits, the finest the milliseconds can show.
    int fractionDigits = 0;
    for (const Token& t : s.tokens) {
        if (t.kind == TokenKind::Date && t.text[0] == u'.')
            fractionDigits = std::max(fractionDigits, int(t.text.size()) - 1);
    }
    fractionDigits = std::min(fractionDigits, 3);
    return fractionDigits == 0 ? 1000 : fractionDigits == 1 ? 100 : fractionDigits == 2 ? 10 : 1;
}

// One marker anywhere in the section switches every hour field to twelve hours.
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
        // Three or more letters are always a month, and a bracketed field starts with '[' and so
        // is passed over.
        if (t.kind != TokenKind::Date || lower(t.text[0]) != u'm' || t.text.size() > 2) continue;
        // Only the nearest date field on each side counts, literals being skipped: in "h:mm" the
        // hour before decides, in "mm:ss" the second after, while in "yyyy-mm-dd" neither
        // neighbour matches and the field stays a month.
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
        // Elapsed fields divide the whole total, not the time of day, so 1.5 under "[h]" gives 36.
        // The two brackets are taken off the length to get the minimum digits.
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
        // Padding to three digits before the cut keeps leading zeros: 50 ms becomes "050", and
        // ".00" shows 05 after the separator.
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
        // Hours 0 and 12 both show as 12, and 13 as 1.
        const long long h = f.twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
        appendNumber(out, h, std::min(n, 2));
    } else if (k == u's') {
        appendNumber(out, f.milliseconds / 1000 % 60, std::min(n, 2));
    }
}

}  // namespace

std::u16string writeDate(const Section& s, double value, const FormatOptions& options) {
    if (options.dates1904) value += k1904Offset;
    // The negated test turns away NaN as well as negative values.
    if (!(value >= 0) || value >= kLastSerialDate + 1) return u"#NUM!";
    const long long unit = roundingUnit(s);
    Fields f;
    // Rounding the whole value before splitting it lets a carry run through seconds, hours and
    // date: 0.999999 shown to whole seconds is 86399.9136 s, rounds to 86400 and becomes day 1 at
    // 00:00:00, never 60 seconds.
    f.total = std::llround(value * double(kMillisecondsPerDay) / double(unit)) * unit;
    f.days = f.total / kMillisecondsPerDay;
    f.milliseconds = f.total % kMillisecondsPerDay;
    civil(f.days - kSerialDayOf1970, &f.year, &f.month, &f.day);
    f.weekday = int((f.days + 6) % 7);
    // Must be known before the first field is written, since a marker may follow the hour it
    // affects.
    f.twelveHour = showsTwelveHours(s);
    const std::vector<bool> minuteField = minuteFields(s);
    std::u16string out;
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        // Tokens of other kinds, such as digit placeholders, write nothing in a date section.
        if (t.kind == TokenKind::Literal) out += t.text;
        if (t.kind == TokenKind::Date) writeDateField(t, minuteField[i], f, options, out);
    }
    return out;
}

}  // namespace vmkfmt::code
