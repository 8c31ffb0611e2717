// The headless clock, time zone, date and time formatting and debugger output. The clock is the
// machine's unless a test fixes it; the zone is UTC unless a test sets one; the one locale is
// English (United States).

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/test_clock.h"

namespace {

// A tick is the 100-nanosecond unit of FILETIME, counted from the start of 1601.
constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerMinute = 60 * 1000 * kTicksPerMillisecond;
constexpr int64_t kTicksPerDay = 1440 * kTicksPerMinute;
/// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kDaysTo1970 = 134774;
// The years that SystemTimeToFileTime accepts. An earlier one would give a negative tick count,
// which FileTimeToSystemTime refuses.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

// The settings shared by all threads. Each access to the fields after the mutex is made while
// holding it, and the mutex is not recursive, so code holding it must not call currentTicks or
// currentZone.
struct State {
    std::mutex lock;
    // Empty means that the machine's clock is used.
    std::optional<int64_t> fixedTicks;
    // All zero means UTC without daylight saving, since hasDaylightRule needs months from 1 to 12.
    TIME_ZONE_INFORMATION zone{};
    bool captureDebug = false;
    std::vector<std::string> debugTexts;
};

State& state() {
    static State instance;
    return instance;
}

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month is used as an index and must be from 1 to 12; dateIsValid tests this before it calls
// here.
int daysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

/// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of its year.
    year -= month <= 2;
    // The calendar repeats every 400 years. The adjustment for negative years makes the division
    // round down, so yearOfEra stays between 0 and 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For 1970-01-01
    // the era is 4 and dayOfEra is 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil, using the same eras and years that begin in March.
void civilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365; otherwise the last day of a leap year would
    // be counted into the next year. Day 135080 of an era gives 134991 / 365 = 369.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    // Months 0 to 9 are March to December, while 10 and 11 are January and February, which the
    // next line moves into the following civil year.
    month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    year = yearOfEra + era * 400 + (month <= 2);
}

int weekdayOf(int64_t daysSince1970) {
    const int64_t weekday = (daysSince1970 + 4) % 7;  // 1970-01-01 was a Thursday
    // The remainder is negative for days before 1970-01-03 minus a week: day -5 gives -1, which
    // becomes 6, a Saturday.
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

// The month is tested first, because daysInMonth indexes a table with it. The year is not limited
// here.
bool dateIsValid(int64_t year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// The fields are unsigned, so upper bounds are enough. A leap second, 60, is refused.
bool timeIsValid(const SYSTEMTIME& t) {
    return t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
}

// A value with its top bit set comes out negative; FileTimeToSystemTime relies on this to refuse
// it.
int64_t ticksOf(const FILETIME& f) {
    return static_cast<int64_t>((uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime);
}

FILETIME fileTimeOf(int64_t ticks) {
    const auto bits = static_cast<uint64_t>(ticks);
    return FILETIME{static_cast<DWORD>(bits), static_cast<DWORD>(bits >> 32)};
}

// Splits ticks of zero or more into days, for the date and weekday, and a rest that is divided
// into ever smaller units. What is left below a millisecond is dropped.
SYSTEMTIME systemTimeOf(int64_t ticks) {
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    int64_t year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days - kDaysTo1970, year, month, day);
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wDayOfWeek = static_cast<WORD>(weekdayOf(days - kDaysTo1970));
    t.wHour = static_cast<WORD>(rest / (60 * kTicksPerMinute));
    rest %= 60 * kTicksPerMinute;
    t.wMinute = static_cast<WORD>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    t.wSecond = static_cast<WORD>(rest / (1000 * kTicksPerMillisecond));
    rest %= 1000 * kTicksPerMillisecond;
    t.wMilliseconds = static_cast<WORD>(rest / kTicksPerMillisecond);
    return t;
}

// The minute of the day is simply added to the date. Seconds and milliseconds are left to the
// caller, as SystemTimeToFileTime does.
int64_t ticksOfFields(int64_t year, int month, int day, int64_t minuteOfDay) {
    return (daysFromCivil(year, month, day) + kDaysTo1970) * kTicksPerDay + minuteOfDay * kTicksPerMinute;
}

// The single source of the present moment, in UTC ticks, for the rest of the clock, so a fixed
// time reaches the zone and formatting functions too.
int64_t currentTicks() {
    {
        State& s = state();
        const std::lock_guard<std::mutex> guard(s.lock);
        if (s.fixedTicks) return *s.fixedTicks;
    }
    const auto since1970 = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // A microsecond is 10 ticks, and the added days move the start from 1970 to 1601.
    return since1970.count() * 10 + kDaysTo1970 * kTicksPerDay;
}

// Returns a copy, so that callers can work out transitions without holding the lock.
TIME_ZONE_INFORMATION currentZone() {
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    return s.zone;
}

/// The moment of a zone transition in the given year, in ticks of the local clock that the
/// transition date is written in.
int64_t transitionTicks(const SYSTEMTIME& rule, int64_t year) {
    const int64_t minuteOfDay = int64_t{rule.wHour} * 60 + rule.wMinute;
    if (rule.wYear != 0) return ticksOfFields(year, rule.wMonth, rule.wDay, minuteOfDay);
    const int firstWeekday = weekdayOf(daysFromCivil(year, rule.wMonth, 1));
    // In this form wDay is the week of the month from 1 to 5, with 5 meaning the last. The second
    // Sunday of March 2024, whose 1st is a Friday, is 1 + 2 + 7 = 10. The last Sunday of October
    // 2024 starts as 1 + 5 + 28 = 34, and the loop takes it back to 27.
    int day = 1 + (rule.wDayOfWeek + 7 - firstWeekday) % 7 + 7 * (rule.wDay - 1);
    while (day > daysInMonth(year, rule.wMonth)) day -= 7;
    return ticksOfFields(year, rule.wMonth, day, minuteOfDay);
}

// Both months must be valid, since transitionTicks passes them on to daysInMonth. A month of 0 is
// the usual way to say that a zone has no daylight saving.
bool hasDaylightRule(const TIME_ZONE_INFORMATION& zone) {
    return zone.StandardDate.wMonth >= 1 && zone.StandardDate.wMonth <= 12 && zone.DaylightDate.wMonth >= 1 &&
           zone.DaylightDate.wMonth <= 12;
}

bool isDaylightAt(const TIME_ZONE_INFORMATION& zone, int64_t utcTicks) {
    // A bias is what is added to local time to get UTC, so it is subtracted here. Both local
    // clocks are needed because daylight time starts at a moment written in standard time and ends
    // at one written in daylight time. With Bias 300, DaylightBias -60 and both changes at 02:00,
    // it starts at 07:00 UTC and ends at 06:00 UTC.
    const int64_t standardLocal = utcTicks - (int64_t{zone.Bias} + zone.StandardBias) * kTicksPerMinute;
    const int64_t daylightLocal = utcTicks - (int64_t{zone.Bias} + zone.DaylightBias) * kTicksPerMinute;
    const int64_t year = systemTimeOf(standardLocal).wYear;
    const int64_t daylightStarts = transitionTicks(zone.DaylightDate, year);
    const int64_t standardStarts = transitionTicks(zone.StandardDate, year);
    const bool afterStart = standardLocal >= daylightStarts;
    const bool beforeEnd = daylightLocal < standardStarts;
    // When daylight time starts later in the year than it ends, as in the southern hemisphere, it
    // runs across New Year, so being past the start or before the end is enough.
    return daylightStarts < standardStarts ? afterStart && beforeEnd : afterStart || beforeEnd;
}

DWORD zoneIdAt(const TIME_ZONE_INFORMATION& zone, int64_t utcTicks) {
    if (!hasDaylightRule(zone)) return TIME_ZONE_ID_UNKNOWN;
    return isDaylightAt(zone, utcTicks) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

// ---- Formatting ---------------------------------------------------------------------------------

constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// Pads with zeros but does not shorten: 7 at two digits gives 07, while 12 at one digit stays 12.
void appendNumber(std::string& out, unsigned value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

/// One piece of a picture: an element (a run of one letter) or literal text.
struct Piece {
    char letter;  // 0 for literal text
    int count;
    std::string text;
};

// Splits a picture into runs of the given letters and literal text, in order. Letters outside the
// given set are literal, so the same parser serves dates and times.
template <typename Char>
std::vector<Piece> parsePicture(const Char* picture, const char* letters) {
    std::vector<Piece> pieces;
    // Neighbouring literal characters are joined into one piece. applyTimeFlags depends on this
    // when it removes a whole separator as a single piece.
    auto literal = [&pieces](char c) {
        if (pieces.empty() || pieces.back().letter != 0) pieces.push_back(Piece{0, 0, {}});
        pieces.back().text += c;
    };
    for (const Char* p = picture; *p != 0;) {
        const auto unit = static_cast<uint32_t>(*p);
        if (unit == '\'') {
            ++p;
            while (*p != 0) {
                // Inside quotes, a doubled quote stands for one quote character. Looking at p[1]
                // stays within the string, as *p is not the terminator. Quoted text without a
                // closing quote runs to the end of the picture.
                if (*p == '\'' && p[1] == '\'') {
                    literal('\'');
                    p += 2;
                } else if (*p == '\'') {
                    ++p;
                    break;
                } else {
                    literal(static_cast<char>(*p++));
                }
            }
        } else if (unit < 0x80 && std::strchr(letters, static_cast<int>(unit)) != nullptr) {
            int count = 0;
            while (*p == static_cast<Char>(unit)) ++count, ++p;
            // The length of the run chooses the style later, so yyyy becomes one piece with count
            // 4 and not four pieces.
            pieces.push_back(Piece{static_cast<char>(unit), count, {}});
        } else {
            // Outside quotes, a character beyond ASCII becomes a question mark, because the text
            // is built in single bytes for both character widths.
            literal(static_cast<char>(unit < 0x80 ? unit : '?'));
            ++p;
        }
    }
    return pieces;
}

// The month and weekday index the name tables, so the date must be validated first. The weekday is
// passed in, as the caller works it out from the date and does not rely on wDayOfWeek.
std::string formatDatePieces(const std::vector<Piece>& pieces, const SYSTEMTIME& t, int weekday) {
    std::string out;
    for (const Piece& piece : pieces) {
        switch (piece.letter) {
            case 'd':
                // One or two letters give the number, three the short name and four or more the
                // full name.
                if (piece.count <= 2)
                    appendNumber(out, t.wDay, piece.count);
                else
                    out += piece.count == 3 ? std::string(kDayNames[weekday], 3) : kDayNames[weekday];
                break;
            case 'M':
                if (piece.count <= 2)
                    appendNumber(out, t.wMonth, piece.count);
                else
                    out += piece.count == 3 ? std::string(kMonthNames[t.wMonth - 1], 3)
                                            : kMonthNames[t.wMonth - 1];
                break;
            case 'y':
                // For 2005, y gives 5 and yy gives 05; three or more letters give at least four
                // digits.
                if (piece.count <= 2)
                    appendNumber(out, t.wYear % 100, piece.count);
                else
                    appendNumber(out, t.wYear, 4);
                break;
            case 'g':
                out += "A.D.";
                break;
            default:
                out += piece.text;
        }
    }
    return out;
}

/// Leaves out what the flags drop, each dropped element with the literal text just before it.
void applyTimeFlags(std::vector<Piece>& pieces, DWORD flags) {
    auto dropped = [flags](char letter) {
        if (letter == 't') return (flags & TIME_NOTIMEMARKER) != 0;
        if (letter == 's') return (flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS)) != 0;
        if (letter == 'm') return (flags & TIME_NOMINUTESORSECONDS) != 0;
        return false;
    };
    std::vector<Piece> kept;
    for (Piece& piece : pieces) {
        if (piece.letter != 0 && dropped(piece.letter)) {
            // Only a literal directly before the dropped element goes with it. For h:mm:ss tt,
            // TIME_NOSECONDS removes the second colon along with ss and leaves h:mm tt.
            if (!kept.empty() && kept.back().letter == 0) kept.pop_back();
            continue;
        }
        // Forcing 24 hours changes only the hour element; the marker stays unless
        // TIME_NOTIMEMARKER is given too.
        if ((flags & TIME_FORCE24HOURFORMAT) != 0 && piece.letter == 'h') piece.letter = 'H';
        // Moving a piece takes its text but leaves its letter readable, which the check after the
        // loop needs when it looks at the first original piece. There, tt h:mm without its marker
        // also loses the leading space.
        kept.push_back(std::move(piece));
    }
    // A marker dropped at the front leaves the separator that followed it.
    if (!kept.empty() && kept.front().letter == 0 && !pieces.empty() && pieces.front().letter == 't')
        kept.erase(kept.begin());
    pieces = std::move(kept);
}

std::string formatTimePieces(const std::vector<Piece>& pieces, const SYSTEMTIME& t) {
    std::string out;
    for (const Piece& piece : pieces) {
        // Runs longer than two letters are treated as two.
        const int width = piece.count >= 2 ? 2 : 1;
        switch (piece.letter) {
            case 'h':
                // On the 12-hour clock, both 0 and 12 are shown as 12, and 13 as 1.
                appendNumber(out, t.wHour % 12 == 0 ? 12 : t.wHour % 12, width);
                break;
            case 'H':
                appendNumber(out, t.wHour, width);
                break;
            case 'm':
                appendNumber(out, t.wMinute, width);
                break;
            case 's':
                appendNumber(out, t.wSecond, width);
                break;
            case 't':
                out += t.wHour < 12 ? "AM" : "PM";
                // A single t keeps only the first letter, A or P.
                if (piece.count == 1) out.pop_back();
                break;
            default:
                out += piece.text;
        }
    }
    return out;
}

// Goes through the exported conversions, so a fixed clock and a zone that was set both apply to
// text formatted without a given time.
SYSTEMTIME localNow() {
    FILETIME utc = fileTimeOf(currentTicks());
    FILETIME local{};
    FileTimeToLocalFileTime(&utc, &local);
    SYSTEMTIME t{};
    FileTimeToSystemTime(&local, &t);
    return t;
}

// Returns the number of characters including the terminator, or 0 on failure. A size of 0 only
// asks for the length: the text 3:05 PM needs 8. A buffer that is too small is left untouched.
template <typename Char>
int deliver(const std::string& text, Char* buffer, int bufferSize) {
    const int needed = static_cast<int>(text.size()) + 1;
    if (bufferSize < 0 || (bufferSize > 0 && buffer == nullptr)) return 0;
    if (bufferSize == 0) return needed;
    if (bufferSize < needed) return 0;
    for (size_t i = 0; i < text.size(); ++i)
        buffer[i] = static_cast<Char>(static_cast<unsigned char>(text[i]));
    buffer[text.size()] = 0;
    return needed;
}

template <typename Char>
int formatDate(DWORD flags, const SYSTEMTIME* date, const Char* format, Char* buffer, int bufferSize) {
    // Only the short or the long style may be chosen, and not both; with no flags the short one is
    // used.
    if ((flags & ~(DATE_SHORTDATE | DATE_LONGDATE)) != 0 || flags == (DATE_SHORTDATE | DATE_LONGDATE))
        return 0;
    // A picture of the caller's own replaces the styles, so it cannot be combined with a flag.
    if (format != nullptr && flags != 0) return 0;
    const SYSTEMTIME t = date != nullptr ? *date : localNow();
    // This must come before formatting, which indexes the month names with wMonth - 1.
    if (!dateIsValid(t.wYear, t.wMonth, t.wDay)) return 0;
    static constexpr char kShort[] = "M/d/yyyy";
    static constexpr char kLong[] = "dddd, MMMM d, yyyy";
    const auto pieces = format != nullptr
                            ? parsePicture(format, "dMyg")
                            : parsePicture((flags & DATE_LONGDATE) != 0 ? kLong : kShort, "dMyg");
    // The weekday is computed from the date, so 2024-03-05 in the long style reads Tuesday, March
    // 5, 2024 whatever wDayOfWeek holds.
    return deliver(formatDatePieces(pieces, t, weekdayOf(daysFromCivil(t.wYear, t.wMonth, t.wDay))), buffer,
                   bufferSize);
}

template <typename Char>
int formatTime(DWORD flags, const SYSTEMTIME* time, const Char* format, Char* buffer, int bufferSize) {
    constexpr DWORD kKnown =
        TIME_NOMINUTESORSECONDS | TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT;
    if ((flags & ~kKnown) != 0) return 0;
    const SYSTEMTIME t = time != nullptr ? *time : localNow();
    // Only the time fields are checked, so the date part of the caller's structure may be left at
    // zero.
    if (!timeIsValid(t)) return 0;
    auto pieces = format != nullptr ? parsePicture(format, "hHmst") : parsePicture("h:mm:ss tt", "hHmst");
    // The flags work on pieces, so they apply to a caller's picture as well as to the default one.
    applyTimeFlags(pieces, flags);
    return deliver(formatTimePieces(pieces, t), buffer, bufferSize);
}

}  // namespace

extern "C" {

void WINAPI GetSystemTime(LPSYSTEMTIME systemTime) {
    if (systemTime != nullptr) *systemTime = systemTimeOf(currentTicks());
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
    if (systemTime == nullptr || fileTime == nullptr) return FALSE;
    const SYSTEMTIME& t = *systemTime;
    // A failed check returns before the output is written. wDayOfWeek is neither checked nor used.
    if (t.wYear < kFirstYear || t.wYear > kLastYear || !dateIsValid(t.wYear, t.wMonth, t.wDay) ||
        !timeIsValid(t))
        return FALSE;
    // Midnight on 1601-01-01 gives 0 ticks, and one second later gives 10000000.
    const int64_t ticks = ticksOfFields(t.wYear, t.wMonth, t.wDay, int64_t{t.wHour} * 60 + t.wMinute) +
                          (int64_t{t.wSecond} * 1000 + t.wMilliseconds) * kTicksPerMillisecond;
    *fileTime = fileTimeOf(ticks);
    return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    if (fileTime == nullptr || systemTime == nullptr) return FALSE;
    const int64_t ticks = ticksOf(*fileTime);
    if (ticks < 0) return FALSE;
    *systemTime = systemTimeOf(ticks);
    return TRUE;
}

// As on the system, the offset is the one in force now, not the one at the converted time.
BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
    if (fileTime == nullptr || localFileTime == nullptr) return FALSE;
    // One copy serves both the choice of bias and the sum, so a zone change by another thread
    // cannot mix two settings.
    const TIME_ZONE_INFORMATION zone = currentZone();
    const DWORD id = zoneIdAt(zone, currentTicks());
    // A zone without a daylight rule takes the standard bias too. With Bias 300 and no extra, noon
    // UTC becomes 07:00.
    const LONG extra = id == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias;
    *localFileTime = fileTimeOf(ticksOf(*fileTime) - (int64_t{zone.Bias} + extra) * kTicksPerMinute);
    return TRUE;
}

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION timeZoneInformation) {
    if (timeZoneInformation == nullptr) return TIME_ZONE_ID_INVALID;
    *timeZoneInformation = currentZone();
    // The result tells which part of the year the current moment falls in, and
    // TIME_ZONE_ID_UNKNOWN when the zone has no daylight rule.
    return zoneIdAt(*timeZoneInformation, currentTicks());
}

// The locale argument is ignored here and in the three functions below.
int WINAPI GetDateFormatA(LCID, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR buffer,
                          int bufferSize) {
    return formatDate(flags, date, format, buffer, bufferSize);
}

int WINAPI GetDateFormatW(LCID, DWORD flags, const SYSTEMTIME* date, LPCWSTR format, LPWSTR buffer,
                          int bufferSize) {
    return formatDate(flags, date, format, buffer, bufferSize);
}

int WINAPI GetTimeFormatA(LCID, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR buffer,
                          int bufferSize) {
    return formatTime(flags, time, format, buffer, bufferSize);
}

int WINAPI GetTimeFormatW(LCID, DWORD flags, const SYSTEMTIME* time, LPCWSTR format, LPWSTR buffer,
                          int bufferSize) {
    return formatTime(flags, time, format, buffer, bufferSize);
}

void WINAPI OutputDebugStringA(LPCSTR text) {
    if (text == nullptr) return;
    State& s = state();
    {
        const std::lock_guard<std::mutex> guard(s.lock);
        if (s.captureDebug) {
            // The text is copied into a string, so the caller's buffer need not outlive the call.
            // The lock is released before anything is written to stderr.
            s.debugTexts.emplace_back(text);
            return;
        }
    }
    std::fputs(text, stderr);
}

}  // extern "C"

namespace headless {

// The clock then stands still at this moment until it is fixed anew or useRealClock is called. An
// invalid time leaves the current setting as it was.
void fixSystemTime(const SYSTEMTIME& utc) {
    FILETIME f{};
    // The conversion comes before the lock is taken, so a refused time never touches the shared
    // state.
    if (!SystemTimeToFileTime(&utc, &f)) return;
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.fixedTicks = ticksOf(f);
}

void useRealClock() {
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.fixedTicks.reset();
}

void setTimeZone(const TIME_ZONE_INFORMATION& zone) {
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.zone = zone;
}

// The months stay zero, so no daylight rule applies. The bias is in minutes to add to local time
// to get UTC, so 300 means five hours behind UTC.
void setFixedTimeZone(LONG biasMinutes) {
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = biasMinutes;
    setTimeZone(zone);
}

void useUtcZone() { setTimeZone(TIME_ZONE_INFORMATION{}); }

// Turning capture off sends later text to stderr but keeps what was already collected for
// takeDebugOutput.
void captureDebugOutput(bool capture) {
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.captureDebug = capture;
}

// Hands over the collected texts in the order they arrived and leaves the list empty, so a second
// call returns only what came in between.
std::vector<std::string> takeDebugOutput() {
    State& s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    return std::exchange(s.debugTexts, {});
}

}  // namespace headless
