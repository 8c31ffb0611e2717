/*
 * Checks that dates survive conversion between calendar fields, Julian days, milliseconds since
 * 1970, day serials, packed words and text. The calendar cases read their results back through
 * fieldsOf and expectFields, so a wrong Julian day shows up as a wrong field. The LocalDates
 * fixture changes the machine's clock and zone and therefore exists only where
 * FIGENG_SETTABLE_CLOCK allows it; its teardown puts both back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/date/date.h"
#include "foundation/date/date_factory.h"
#include "foundation/date/time_zone.h"
#include "win32/test_clock.h"

namespace {

using kes::Date;
using kes::DateFactory;
using kes::DateFields;

// A failed conversion is recorded but does not stop the test, because the ASSERT_ macros cannot be
// used in a function that returns a value.
DateFields fieldsOf(double julianDay) {
    DateFields f{};
    EXPECT_TRUE(DateFactory::toFields(julianDay, &f)) << julianDay;
    return f;
}

std::string text(const kes::String& s) { return std::string(s.c_str()); }
std::string text(const kes::WString& s) { return std::string(s.toNarrow().c_str()); }

// The weekday counts from Sunday as 0, so Thursday is 4. The time defaults to zero, which means
// that a call naming only a date also demands exact midnight.
void expectFields(const DateFields& f, int year, int month, int day, int dayOfWeek, int hour = 0,
                  int minute = 0, int second = 0, int millis = 0) {
    EXPECT_EQ(f.year, year);
    EXPECT_EQ(f.month, month);
    EXPECT_EQ(f.day, day);
    EXPECT_EQ(f.dayOfWeek, dayOfWeek);
    EXPECT_EQ(f.hour, hour);
    EXPECT_EQ(f.minute, minute);
    EXPECT_EQ(f.second, second);
    EXPECT_EQ(f.milliseconds, millis);
}

TEST(Calendar, JulianDaysOnBothSidesOfTheReform) {
    // Julian days begin at noon, so a midnight ends in .5 and the noon of 29 February 2024 below
    // is a whole number.
    EXPECT_EQ(DateFactory::toJulianDay(1970, 1, 1, 0, 0, 0, 0), 2440587.5);
    EXPECT_EQ(DateFactory::toJulianDay(1582, 10, 15, 0, 0, 0, 0), 2299160.5);
    // 4 and 15 October 1582 are neighbours, one Julian day apart. The dates between them do not
    // exist and give -1, as does year 0.
    EXPECT_EQ(DateFactory::toJulianDay(1582, 10, 4, 0, 0, 0, 0), 2299159.5);
    EXPECT_EQ(DateFactory::toJulianDay(2024, 2, 29, 12, 0, 0, 0), 2460370.0);
    EXPECT_EQ(DateFactory::toJulianDay(1582, 10, 10, 0, 0, 0, 0), -1.0);
    EXPECT_EQ(DateFactory::toJulianDay(0, 6, 1, 0, 0, 0, 0), -1.0);

    expectFields(fieldsOf(2440587.5), 1970, 1, 1, 4);
    expectFields(fieldsOf(2299160.5), 1582, 10, 15, 5);
    expectFields(fieldsOf(2299159.5), 1582, 10, 4, 4);  // Julian calendar
    expectFields(fieldsOf(1721423.5), 1, 1, 1, 6);      // 1 January of year 1
    expectFields(fieldsOf(2460370.0), 2024, 2, 29, 4, 12);
    // A day before year 1 still converts successfully, but its year reads 0.
    EXPECT_EQ(fieldsOf(100.0).year, 0);
}

TEST(Calendar, EveryWholeSecondOfADayReadsBackExactly) {
    // Near day 2.46 million a double moves in steps of about 40 microseconds, so most seconds have
    // no exact Julian day. Reading must round to the millisecond; cutting would turn some seconds
    // into the one before plus 999 ms.
    const double midnight = DateFactory::toJulianDay(2024, 1, 5, 0, 0, 0, 0);
    for (int s = 0; s < 86400; ++s) {
        const int hour = s / 3600, minute = s / 60 % 60, second = s % 60;
        const DateFields f = fieldsOf(DateFactory::toJulianDay(2024, 1, 5, hour, minute, second, 0));
        ASSERT_TRUE(f.hour == hour && f.minute == minute && f.second == second && f.milliseconds == 0)
            << hour << ":" << minute << ":" << second << " read " << f.hour << ":" << f.minute << ":"
            << f.second << "." << f.milliseconds;
        // Compared for exact equality: a day fraction and the matching clock fields must lead to
        // the very same double.
        const auto fromFraction = DateFactory::createDate(2024, 1, 5, s / 86400.0);
        ASSERT_EQ(fromFraction->julianDay(), DateFactory::toJulianDay(2024, 1, 5, hour, minute, second, 0))
            << s;
        // 1704412800000 is the midnight of 5 January 2024 in milliseconds since 1970.
        const int64_t millis = DateFactory::julianDayToMillis(midnight + s / 86400.0);
        ASSERT_EQ(millis, 1704412800000LL + s * 1000LL) << s;
    }
    // Julian-calendar days round as well.
    expectFields(fieldsOf(DateFactory::toJulianDay(1200, 3, 1, 1, 0, 0, 0)), 1200, 3, 1, 3, 1);
}

TEST(Calendar, RoundingUpToMidnightMovesToTheNextDay) {
    // 1e-9 of a day is 86 microseconds, less than half a millisecond, so the time rounds to 24:00
    // and the date must carry, below even into the next month.
    const double almost = DateFactory::toJulianDay(2024, 1, 5, 0, 0, 0, 0) + (1 - 1e-9);
    expectFields(fieldsOf(almost), 2024, 1, 6, 6);
    expectFields(fieldsOf(DateFactory::createDate(2024, 1, 31, 1 - 1e-9)->julianDay()), 2024, 2, 1, 4);
    // Only the fraction of the day argument counts: 2.25 gives 06:00 on the same day, not two days
    // later.
    expectFields(fieldsOf(DateFactory::createDate(2024, 1, 5, 2.25)->julianDay()), 2024, 1, 5, 5, 6);
}

TEST(Calendar, DaysBeyondTheSupportedRangeFail) {
    const double lastDay = DateFactory::toJulianDay(65535, 12, 31, 0, 0, 0, 0);
    // The weekday comes from the whole day number plus one, modulo 7. For 1 January 1970 that is
    // 2440589 % 7 = 4, a Thursday.
    expectFields(fieldsOf(lastDay), 65535, 12, 31,
                 static_cast<int>((static_cast<int64_t>(lastDay + 0.5) + 1) % 7));
    for (double bad : {lastDay + 1, 4026531840.0, -1.0, -4026531840.0, 1e300,
                       std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Filled with ones to prove that a failed conversion clears the fields instead of leaving
        // old values.
        DateFields f{1, 1, 1, 1, 1, 1, 1, 1};
        EXPECT_FALSE(DateFactory::toFields(bad, &f)) << bad;
        expectFields(f, 0, 0, 0, 0);
    }
    // Conversion to milliseconds has no failure result: NaN becomes 0 and a huge day stops at the
    // largest 64-bit value.
    EXPECT_EQ(DateFactory::julianDayToMillis(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DateFactory::julianDayToMillis(1e300), std::numeric_limits<int64_t>::max());
    kes::String iso;
    Date(std::numeric_limits<double>::quiet_NaN()).toISOString(iso);
    EXPECT_EQ(text(iso), "0000-00-00T00:00:00Z");
}

TEST(Calendar, SerialsWithAndWithoutThe1900LeapDay) {
    DateFactory factory;
    // Serial 1 is one day after this epoch, 1 January 1900.
    factory.setEpoch(2415019.5);
    factory.setLeapDay1900(true);
    struct Case {
        double serial;
        bool leapDay;
        int month;
        int day;
    };
    // 1900 had no 29 February. With the leap day counted, serial 60 falls on that missing day and
    // reads as the 28th, and later serials move back by one: 61 is 1 March instead of 2 March.
    for (const Case& c : {Case{1, true, 1, 1}, Case{59, true, 2, 28}, Case{60, true, 2, 28},
                          Case{61, true, 3, 1}, Case{61, false, 3, 2}}) {
        factory.setLeapDay1900(c.leapDay);
        const DateFields f = fieldsOf(factory.createFromSerial(c.serial)->julianDay());
        EXPECT_EQ(f.year, 1900);
        EXPECT_EQ(f.month, c.month) << c.serial;
        EXPECT_EQ(f.day, c.day) << c.serial;
    }
}

TEST(DateTexts, FixedEnglishAndIsoForms) {
    const Date morning(2440587.75);
    kes::String narrow;
    // The old content must vanish, since these methods replace the text and do not append.
    kes::WString wide(u"old");
    morning.toISOString(narrow);
    morning.toISOString(wide);
    EXPECT_EQ(text(narrow), "1970-01-01T06:00:00Z");
    EXPECT_EQ(text(wide), "1970-01-01T06:00:00Z");
    morning.toDateString(wide);
    EXPECT_EQ(text(wide), "1970-01-01");
    // The int64_t picks the constructor that takes milliseconds since 1970; a double would be read
    // as a Julian day.
    Date(int64_t{0}).toGMTString(narrow);
    EXPECT_EQ(text(narrow), "Thu, 01 Jan 1970 00:00:00 GMT");
    // The 999 milliseconds are cut off. Rounding would print the next day.
    Date(2024, 12, 25, 23, 59, 59, 999).toGMTString(wide);
    EXPECT_EQ(text(wide), "Wed, 25 Dec 2024 23:59:59 GMT");
}

TEST(DateTexts, PackedWordsRoundTripInAnyZone) {
    // From the top: years since 1980, month, day, hour, minute and seconds halved. 44 stands for
    // 2024 and 29 for second 58, so odd seconds cannot be held.
    const uint32_t packed = (44u << 25) | (1u << 21) | (5u << 16) | (13u << 11) | (45u << 5) | 29u;
    const auto date = DateFactory::createFromPackedDateTime(packed);
    EXPECT_EQ(date->toPackedDateTime(), packed);
    SYSTEMTIME local{};
    ASSERT_TRUE(date->toLocalSystemTime(&local));
    EXPECT_EQ(local.wHour, 13);
    EXPECT_EQ(local.wSecond, 58);
}

TEST(DateTexts, FileTimesAndMillisConvertBothWays) {
    const int64_t millis = 1704463389500;
    FILETIME time{};
    ASSERT_TRUE(kes::millisToFileTime(&millis, &time));
    // A FILETIME counts 100-nanosecond ticks from 1601. The first term is the distance to 1970,
    // the second the milliseconds times 10000.
    EXPECT_EQ((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime,
              116444736000000000ULL + 17044633895000000ULL);
    int64_t back = 0;
    kes::fileTimeToMillis(&time, &back);
    EXPECT_EQ(back, millis);
    // Multiplying by 10000 would leave the 64-bit range, so the conversion has to report failure.
    const int64_t huge = std::numeric_limits<int64_t>::max() / 1000;
    EXPECT_FALSE(kes::millisToFileTime(&huge, &time));
}

#if FIGENG_SETTABLE_CLOCK

class LocalDates : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so a changed zone cannot leak into other tests.
    void TearDown() override {
        headless::useRealClock();
        headless::useUtcZone();
        kes::refreshTimeZone();
    }
    // The bias is in minutes and is added to local time to get UTC: -60 lies one hour ahead of
    // UTC. The refresh must follow the change.
    static void useZone(LONG bias) {
        headless::setFixedTimeZone(bias);
        kes::refreshTimeZone();
    }
};

TEST_F(LocalDates, LocalStringCarriesTheZoneOffset) {
    kes::String out;
    useZone(-60);
    Date(int64_t{0}).toLocalString(out);
    EXPECT_EQ(text(out), "Thu, 01 Jan 1970 01:00:00 +0100");
    useZone(330);
    kes::WString wide;
    Date(int64_t{0}).toLocalString(wide);
    EXPECT_EQ(text(wide), "Wed, 31 Dec 1969 18:30:00 -0530");
    useZone(0);
    // A zero offset is written with a minus sign.
    Date(int64_t{0}).toLocalString(out);
    EXPECT_EQ(text(out), "Thu, 01 Jan 1970 00:00:00 -0000");
}

TEST_F(LocalDates, PackedWordHoldsLocalTime) {
    useZone(-60);
    const uint32_t packed = (44u << 25) | (1u << 21) | (5u << 16) | (13u << 11) | (45u << 5) | 29u;
    // The date's own fields are UTC, so 12:45 is packed as 13:45 in this zone and comes back as
    // 12:45.
    EXPECT_EQ(Date(2024, 1, 5, 12, 45, 58, 0).toPackedDateTime(), packed);
    DateFields f{};
    DateFactory::createFromPackedDateTime(packed)->getFields(&f);
    expectFields(f, 2024, 1, 5, 5, 12, 45, 58);
}

TEST_F(LocalDates, MachineFormsReplaceTheText) {
    useZone(0);
    const Date date(2024, 1, 5, 14, 3, 9, 0);
    kes::String narrow("old");
    kes::WString wide(u"old");
    date.formatLocalDate(narrow, DATE_SHORTDATE);
    EXPECT_EQ(text(narrow), "1/5/2024");
    date.formatLocalDate(wide, DATE_LONGDATE);
    EXPECT_EQ(text(wide), "Friday, January 5, 2024");
    date.formatLocalTime(narrow, 0);
    EXPECT_EQ(text(narrow), "2:03:09 PM");
    date.formatLocalTime(wide, TIME_NOSECONDS);
    EXPECT_EQ(text(wide), "2:03 PM");
    // The short and long forms exclude each other. The failed call leaves an empty text, not the
    // previous one.
    date.formatLocalDate(narrow, DATE_SHORTDATE | DATE_LONGDATE);
    EXPECT_EQ(text(narrow), "");
    Date(-1.0).formatLocalTime(wide, 0);
    EXPECT_EQ(text(wide), "");
}

TEST_F(LocalDates, NowIsTheSystemClock) {
    SYSTEMTIME fixed{};
    fixed.wYear = 2024;
    fixed.wMonth = 1;
    fixed.wDay = 5;
    fixed.wHour = 14;
    fixed.wMinute = 3;
    fixed.wSecond = 9;
    fixed.wMilliseconds = 500;
    headless::fixSystemTime(fixed);
    // 14:03:09.500 is 50589500 ms after that day's midnight.
    EXPECT_EQ(Date().getTime(), 1704463389500);
}

#else
TEST(LocalDates, NeedsASettableMachine) {
    GTEST_SKIP() << "the clock and zone of Windows cannot be set from a test";
}
#endif

}  // namespace
