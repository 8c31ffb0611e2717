/*
 * Converts between calendar fields and Julian days, which begin at noon and are handed to Date as
 * a double. Fields go in through toJulianDay, where both createDate overloads and the packed form
 * end up. They come out through toFields, which separates day from time and then picks one of the
 * two calendar routines by day number. createFromSerial bypasses the fields and works on the day
 * count, using the factory's epoch and leap-day setting, so those are set before it is called.
 */
#include "foundation/date/date_factory.h"

#include <cmath>

#include "foundation/date/time_zone.h"
#include "foundation/math/numeric.h"

namespace kes {
namespace {

constexpr double kUnixEpochDay = 2440587.5;
constexpr int64_t kMillisPerDay = 86400000;
/// 1582-10-15 00:00, the first day of the Gregorian calendar.
constexpr int64_t kFirstGregorianDay = 2299161;
/// 1 January of year 1 in the Julian calendar.
constexpr int64_t kFirstDayOfYearOne = 1721424;
/// Far beyond year 65535, and small enough that the arithmetic below cannot overflow.
constexpr double kLastConvertibleDay = 1e12;
constexpr int64_t kLastYear = 65535;
/// 1900-03-01 00:00.
constexpr double kFirstDayAfterLeapDay1900 = 2415079.5;

struct CivilDate {
    int64_t year;
    int64_t month;
    int64_t day;
};

// Counts years from 1 March, so that a leap day comes last: c is the century, y the year within
// it, e the day of that year from 1, and m the month with March as 0. Day 2299161 gives c = 15, y
// = 82, e = 229 and m = 7, hence 15 October 1582. The divisions need non-negative operands, which
// the caller's kFirstGregorianDay test ensures.
CivilDate gregorianDate(int64_t z) {
    const int64_t c = (4 * z - 6884477) / 146097;
    const int64_t r = 4 * z - 6884476 - 146097 * c;
    const int64_t d = (r - 1) / 4;
    const int64_t y = (4 * d + 3) / 1461;
    const int64_t e = (4 * d - 1461 * y + 7) / 4;
    const int64_t m = (5 * e - 3) / 153;
    CivilDate date{100 * c + y, m + 3, (5 * e - 153 * m + 2) / 5};
    // Here m = 10 and 11 are January and February, which belong to the next civil year: day
    // 2451545 arrives as 1999 with m = 10 and leaves as 1 January 2000.
    if (m >= 10) {
        date.month = m - 9;
        ++date.year;
    }
    return date;
}

// The inverse of toJulianDay for dates of the Julian calendar.
CivilDate julianCalendarDate(int64_t z) {
    // Day 2299160 gives b = 2300684, c = 6298, d = 2300344 and e = 11, hence 4 October 1582, the
    // day before the Gregorian branch takes over.
    const int64_t b = z + 1524;
    const int64_t c = truncToInt64((static_cast<double>(b) - 122.1) / 365.25);
    const int64_t d = truncToInt64(365.25 * static_cast<double>(c));
    const int64_t e = truncToInt64(static_cast<double>(b - d) / 30.6001);
    CivilDate date{0, e < 14 ? e - 1 : e - 13, b - d - truncToInt64(30.6001 * static_cast<double>(e))};
    date.year = date.month > 2 ? c - 4716 : c - 4715;
    if (z < kFirstDayOfYearOne) date.year = 0;
    return date;
}

}  // namespace

double DateFactory::toJulianDay(int year, int month, int day, int hour, int minute, int second, int millis) {
    if (year == 0) return -1.0;
    if (year == 1582 && month == 10 && day >= 5 && day <= 14) return -1.0;
    // January and February count as the last months of the year before, so a leap day never shifts
    // the months after it. For 15 October 1582 the sum below is 577825 + 336 + 15 + 1720995 =
    // 2299171, and the Gregorian correction of -10 makes it 2299161.
    const int64_t y = month == 1 || month == 2 ? int64_t{year} - 1 : year;
    const int64_t m = month == 1 || month == 2 ? int64_t{month} + 13 : int64_t{month} + 1;
    int64_t j = truncToInt64(365.25 * static_cast<double>(y)) +
                truncToInt64(30.6001 * static_cast<double>(m)) + day + 1720995;
    const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
    if (gregorian) {
        const int64_t a = truncToInt64(0.01 * static_cast<double>(y));
        j += 2 - a + truncToInt64(0.25 * static_cast<double>(a));
    }
    // Times outside their usual range are not rejected but carry into the day, which createDate
    // and createFromPackedDateTime rely on. The 64-bit start keeps large hours from overflowing.
    const int64_t ms = ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millis;
    return static_cast<double>(j) - 0.5 + static_cast<double>(ms) / kMillisPerDay;
}

double DateFactory::toJulianDay(const DateFields& f) {
    return toJulianDay(f.year, f.month, f.day, f.hour, f.minute, f.second, f.milliseconds);
}

int64_t DateFactory::julianDayToMillis(double julianDay) {
    return truncToInt64(std::floor((julianDay - kUnixEpochDay) * kMillisPerDay + 0.5));
}

double DateFactory::millisToJulianDay(int64_t millis) {
    return static_cast<double>(millis) / kMillisPerDay + kUnixEpochDay;
}

bool DateFactory::toFields(double julianDay, DateFields* out) {
    if (out == nullptr) return false;
    *out = DateFields{};
    // Written as a negated comparison so that NaN fails too.
    if (!(julianDay >= 0) || julianDay > kLastConvertibleDay) return false;

    // The time is rounded to the millisecond before any field is taken from it.
    const double shifted = julianDay + 0.5;
    int64_t z = truncToInt64(shifted);
    // A double near day 2.4 million resolves only about 40 microseconds, so truncating could lose
    // a millisecond. Rounding can reach a full 86400000, which the next step turns into midnight
    // of the following day.
    int64_t ms = truncToInt64(std::floor((shifted - static_cast<double>(z)) * kMillisPerDay + 0.5));
    if (ms >= kMillisPerDay) {
        ++z;
        ms -= kMillisPerDay;
    }
    const CivilDate date = z >= kFirstGregorianDay ? gregorianDate(z) : julianCalendarDate(z);
    // Must come before the casts, which would wrap a larger year into 16 bits.
    if (date.year > kLastYear) return false;

    out->year = static_cast<uint16_t>(date.year);
    out->month = static_cast<uint16_t>(date.month);
    out->day = static_cast<uint16_t>(date.day);
    // Sunday is 0: z = 2440588, 1 January 1970, gives 4, a Thursday.
    out->dayOfWeek = static_cast<uint16_t>((z + 1) % 7);
    out->hour = static_cast<uint16_t>(ms / 3600000);
    out->minute = static_cast<uint16_t>(ms / 60000 % 60);
    out->second = static_cast<uint16_t>(ms / 1000 % 60);
    out->milliseconds = static_cast<uint16_t>(ms % 1000);
    return true;
}

std::unique_ptr<Date> DateFactory::createDate(int year, int month, int day, double dayFraction) {
    // Using floor keeps the rest non-negative: -0.25 becomes 0.75, or 18:00. An infinite or NaN
    // fraction ends up as midnight.
    double rest = dayFraction - std::floor(dayFraction);
    if (!std::isfinite(rest)) rest = 0;
    const int64_t ms = truncToInt64(std::floor(rest * kMillisPerDay + 0.5));  // up to a whole day
    return createDate(year, month, day, static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                      static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
}

std::unique_ptr<Date> DateFactory::createDate(int year, int month, int day, int hour, int minute, int second,
                                              int millis) {
    return std::make_unique<Date>(toJulianDay(year, month, day, hour, minute, second, millis));
}

// The word holds local time; the zone's bias turns it back into UTC.
std::unique_ptr<Date> DateFactory::createFromPackedDateTime(uint32_t packed) {
    const int year = 1980 + static_cast<int>(packed >> 25);
    const int month = static_cast<int>(packed >> 21 & 0xF);
    const int day = static_cast<int>(packed >> 16 & 0x1F);
    const int hour = static_cast<int>(packed >> 11 & 0x1F);
    const int minute = static_cast<int>(packed >> 5 & 0x3F);
    const int second = static_cast<int>(packed & 0x1F) * 2;
    // The sum may fall outside 0 to 59: 22:30 with a bias of 300 is passed on as hour 22, minute
    // 330 and comes out as 03:30 on the next day.
    return createDate(year, month, day, hour, minute + zoneBiasMinutes(), second, 0);
}

std::unique_ptr<Date> DateFactory::createFromSerial(double serial) const {
    double julianDay = epoch_ + serial;
    // With an epoch of 2415019.5, serial 59 is 28 February, serial 60 is moved back onto the same
    // day, and serial 61 becomes 1 March.
    if (leapDay1900_ && julianDay >= kFirstDayAfterLeapDay1900) julianDay -= 1;
    return std::make_unique<Date>(julianDay);
}

}  // namespace kes
