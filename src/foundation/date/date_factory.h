#pragma once
// The calendar arithmetic of kes::Date: fields to Julian days and back (the Julian calendar
// before 15 October 1582, the Gregorian from then on), and dates from fields, packed words and
// spreadsheet-style day serials.

#include <cstdint>
#include <memory>

#include "foundation/date/date.h"

namespace kes {

class DateFactory {
  public:
    DateFactory() = default;
    virtual ~DateFactory() = default;

    /// -1.0 for year 0 and for 5 to 14 October 1582, the days that the Gregorian reform dropped.
    static double toJulianDay(int year, int month, int day, int hour, int minute, int second, int millis);
    /// dayOfWeek is not read.
    static double toJulianDay(const DateFields& fields);
    /// Rounded to the nearest millisecond; NaN gives 0, values beyond 64 bits saturate.
    static int64_t julianDayToMillis(double julianDay);
    static double millisToJulianDay(int64_t millis);
    /// The fields of the Julian day, its time rounded to the nearest millisecond. False, with all
    /// fields 0, for a negative day, NaN, or a year beyond 65535. Days before 1 January of year 1
    /// report year 0.
    static bool toFields(double julianDay, DateFields* out);

    /// The time of day from the fraction of a day (its whole part left aside), to the nearest
    /// millisecond; a fraction that rounds up to midnight gives the next day.
    static std::unique_ptr<Date> createDate(int year, int month, int day, double dayFraction);
    static std::unique_ptr<Date> createDate(int year, int month, int day, int hour, int minute, int second,
                                            int millis);
    /// A packed local time as made by Date::toPackedDateTime.
    static std::unique_ptr<Date> createFromPackedDateTime(uint32_t packed);
    /// The date at epoch + serial, one day earlier from 1900-03-01 on when the serials count
    /// the 29 February 1900 that never was.
    std::unique_ptr<Date> createFromSerial(double serial) const;

    double getEpoch() const { return epoch_; }
    void setEpoch(double epoch) { epoch_ = epoch; }
    bool hasLeapDay1900() const { return leapDay1900_; }
    void setLeapDay1900(bool leapDay) { leapDay1900_ = leapDay; }

  private:
    /// The Julian day that serial 0 stands for.
    double epoch_ = 0;
    bool leapDay1900_ = false;
};

}  // namespace kes
