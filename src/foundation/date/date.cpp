#include "foundation/date/date.h"

#include <array>

#include "foundation/date/date_factory.h"
#include "foundation/date/time_zone.h"

namespace kes {
namespace {

constexpr int kLocalTextCapacity = 255;

const char* dayName(unsigned dayOfWeek) {
    static constexpr std::array<const char*, 7> kNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return dayOfWeek < kNames.size() ? kNames[dayOfWeek] : "";
}

const char* monthName(unsigned month) {
    static constexpr std::array<const char*, 13> kNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month < kNames.size() ? kNames[month] : "";
}

void appendClock(String& text, unsigned hour, unsigned minute, unsigned second) {
    text.appendUnsigned(hour, 2).append(':').appendUnsigned(minute, 2).append(':').appendUnsigned(second, 2);
}

/// "Thu, 01 Jan 1970 00:00:00" of the fields.
void appendDayAndTime(String& text, const DateFields& f, int yearDigits) {
    text.append(dayName(f.dayOfWeek)).append(", ").appendUnsigned(f.day, 2).append(' ');
    text.append(monthName(f.month)).append(' ').appendUnsigned(f.year, yearDigits).append(' ');
    appendClock(text, f.hour, f.minute, f.second);
}

void appendCalendarDate(String& text, const DateFields& f) {
    text.appendUnsigned(f.year, 4)
        .append('-')
        .appendUnsigned(f.month, 2)
        .append('-')
        .appendUnsigned(f.day, 2);
}

DateFields fieldsOf(const SYSTEMTIME& t) {
    return DateFields{t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
                      t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
}

template <typename Build>
String utcText(const Date& date, Build build) {
    DateFields f{};
    date.getFields(&f);
    String text;
    build(text, f);
    return text;
}

void assignNarrow(WString& out, const Date& date, void (Date::*form)(String&) const) {
    String text;
    (date.*form)(text);
    out.assign(text.data(), 0, text.length());
}

enum class LocalForm { Date, Time };

int formatLocal(LocalForm form, const SYSTEMTIME& t, unsigned flags, char* buffer) {
    return form == LocalForm::Date
               ? GetDateFormatA(LOCALE_SYSTEM_DEFAULT, flags, &t, nullptr, buffer, kLocalTextCapacity)
               : GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, flags, &t, nullptr, buffer, kLocalTextCapacity);
}

int formatLocal(LocalForm form, const SYSTEMTIME& t, unsigned flags, char16_t* buffer) {
    auto* wide = reinterpret_cast<LPWSTR>(buffer);
    return form == LocalForm::Date
               ? GetDateFormatW(LOCALE_SYSTEM_DEFAULT, flags, &t, nullptr, wide, kLocalTextCapacity)
               : GetTimeFormatW(LOCALE_SYSTEM_DEFAULT, flags, &t, nullptr, wide, kLocalTextCapacity);
}

template <typename Text, typename Char>
void formatLocalText(const Date& date, LocalForm form, unsigned flags, Text& out) {
    Char buffer[kLocalTextCapacity] = {};
    SYSTEMTIME local{};
    if (!date.toLocalSystemTime(&local) || formatLocal(form, local, flags, buffer) <= 0) buffer[0] = 0;
    out.assign(buffer);
}

}  // namespace

Date::Date() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    FILETIME time{};
    SystemTimeToFileTime(&now, &time);
    int64_t millis = 0;
    fileTimeToMillis(&time, &millis);
    julianDay_ = DateFactory::millisToJulianDay(millis);
}

Date::Date(int64_t millis) : julianDay_(DateFactory::millisToJulianDay(millis)) {}

Date::Date(int year, int month, int day, int hour, int minute, int second, int millis)
    : julianDay_(DateFactory::toJulianDay(year, month, day, hour, minute, second, millis)) {}

int64_t Date::getTime() const { return DateFactory::julianDayToMillis(julianDay_); }

bool Date::getFields(DateFields* out) const { return DateFactory::toFields(julianDay_, out); }

BOOL Date::toLocalSystemTime(SYSTEMTIME* out) const {
    const int64_t millis = getTime();
    FILETIME utc{};
    FILETIME local{};
    if (out == nullptr || !millisToFileTime(&millis, &utc) || !FileTimeToLocalFileTime(&utc, &local))
        return FALSE;
    return FileTimeToSystemTime(&local, out);
}

uint32_t Date::toPackedDateTime() const {
    SYSTEMTIME t{};
    if (!toLocalSystemTime(&t)) return 0;
    return (static_cast<uint32_t>(t.wYear - 1980) & 0x7F) << 25 | uint32_t{t.wMonth} << 21 |
           uint32_t{t.wDay} << 16 | uint32_t{t.wHour} << 11 | uint32_t{t.wMinute} << 5 |
           uint32_t{t.wSecond} / 2;
}

void Date::formatLocalDate(String& out, unsigned flags) const {
    formatLocalText<String, char>(*this, LocalForm::Date, flags, out);
}

void Date::formatLocalDate(WString& out, unsigned flags) const {
    formatLocalText<WString, char16_t>(*this, LocalForm::Date, flags, out);
}

void Date::formatLocalTime(String& out, unsigned flags) const {
    formatLocalText<String, char>(*this, LocalForm::Time, flags, out);
}

void Date::formatLocalTime(WString& out, unsigned flags) const {
    formatLocalText<WString, char16_t>(*this, LocalForm::Time, flags, out);
}

void Date::toLocalString(String& out) const {
    int32_t bias = zoneBiasMinutes();
    const char sign = bias >= 0 ? '-' : '+';
    if (bias < 0) bias = -bias;
    SYSTEMTIME local{};
    toLocalSystemTime(&local);
    String text;
    appendDayAndTime(text, fieldsOf(local), 4);
    text.append(' ').append(sign).appendInt(bias / 60, 2).appendInt(bias % 60, 2);
    out = text;
}

void Date::toGMTString(String& out) const {
    out = utcText(*this, [](String& text, const DateFields& f) {
        appendDayAndTime(text, f, 2);
        text.append(" GMT");
    });
}

void Date::toDateString(String& out) const { out = utcText(*this, appendCalendarDate); }

void Date::toISOString(String& out) const {
    out = utcText(*this, [](String& text, const DateFields& f) {
        appendCalendarDate(text, f);
        text.append('T');
        appendClock(text, f.hour, f.minute, f.second);
        text.append('Z');
    });
}

// The wide forms widen the narrow text.
void Date::toLocalString(WString& out) const { assignNarrow(out, *this, &Date::toLocalString); }
void Date::toGMTString(WString& out) const { assignNarrow(out, *this, &Date::toGMTString); }
void Date::toDateString(WString& out) const { assignNarrow(out, *this, &Date::toDateString); }
void Date::toISOString(WString& out) const { assignNarrow(out, *this, &Date::toISOString); }

}  // namespace kes
