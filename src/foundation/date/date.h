#pragma once
// kes::Date, a point in time held as a Julian day, with its calendar fields and texts.

#include <cstdint>

#include "foundation/text/string.h"
#include "foundation/text/wstring.h"
#include "win32/win32.h"

namespace kes {

/// Calendar fields, laid out as the system's SYSTEMTIME.
struct DateFields {
    uint16_t year;
    uint16_t month;      ///< 1 to 12
    uint16_t dayOfWeek;  ///< 0 Sunday to 6 Saturday
    uint16_t day;        ///< 1 to 31
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t milliseconds;
};
static_assert(sizeof(DateFields) == sizeof(SYSTEMTIME));

/// Days, with fraction, since noon UTC of 1 January 4713 BC in the Julian calendar.
/// 1970-01-01 00:00 UTC is 2440587.5.
class Date {
  public:
    /// Now, by the system clock.
    Date();
    explicit Date(double julianDay) : julianDay_(julianDay) {}
    /// Milliseconds since 1970-01-01 00:00 UTC.
    explicit Date(int64_t millis);
    /// -1.0 as the Julian day for an impossible date (year 0, 5 to 14 October 1582).
    Date(int year, int month, int day, int hour, int minute, int second, int millis);
    Date(const Date& other) = default;
    Date& operator=(const Date& other) = default;
    virtual ~Date() = default;

    double julianDay() const { return julianDay_; }
    /// Milliseconds since 1970, rounded to the nearest millisecond.
    int64_t getTime() const;
    /// UTC fields; false (all fields 0) outside the supported range.
    bool getFields(DateFields* out) const;
    /// Local time by the machine's zone; returns the system call's result.
    BOOL toLocalSystemTime(SYSTEMTIME* out) const;
    /// Local time in the MS-DOS layout: bits 25-31 year - 1980, 21-24 month, 16-20 day,
    /// 11-15 hour, 5-10 minute, 0-4 second / 2. 0 when there is no local time.
    uint32_t toPackedDateTime() const;

    /// The machine's date and time forms (flags as for GetDateFormat and GetTimeFormat); the text
    /// replaces out, and a failing call gives the empty text.
    void formatLocalDate(String& out, unsigned flags) const;
    void formatLocalDate(WString& out, unsigned flags) const;
    void formatLocalTime(String& out, unsigned flags) const;
    void formatLocalTime(WString& out, unsigned flags) const;

    /// Local time with the zone offset, as "Thu, 01 Jan 1970 01:00:00 +0100".
    void toLocalString(String& out) const;
    void toLocalString(WString& out) const;
    /// UTC, as "Thu, 01 Jan 1970 00:00:00 GMT".
    void toGMTString(String& out) const;
    void toGMTString(WString& out) const;
    /// UTC, as "1970-01-01".
    void toDateString(String& out) const;
    void toDateString(WString& out) const;
    /// UTC, as "1970-01-01T00:00:00Z".
    void toISOString(String& out) const;
    void toISOString(WString& out) const;

  private:
    double julianDay_;
};

}  // namespace kes
