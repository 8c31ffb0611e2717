/*
 * Converts calendar fields to file times and back, and compares the tick counts with numbers
 * worked out by hand. Where the machine's clock can be set, the tests then fix a UTC time and a
 * zone through the headless calls and read them back through the Win32 ones. That state lies
 * outside the test objects, so the FixedClock fixture puts the real clock and UTC back after each
 * of its tests. Debug output is captured between a switch on and a switch off, then taken as a
 * list. On other machines a single skipped test takes the place of all of these.
 */
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include <string>

#include "win32/test_clock.h"

namespace {

// The weekday stays 0 whatever the date is. Conversions to file times ignore it, and in a zone
// rule 0 means Sunday, which is what the daylight test relies on.
SYSTEMTIME fields(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0,
                  WORD millis = 0) {
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    t.wMilliseconds = millis;
    return t;
}

BOOL toFileTime(const SYSTEMTIME& t, FILETIME* f) { return SystemTimeToFileTime(&t, f); }

// Counts of 100 nanoseconds since 1601-01-01. The high half is widened to 64 bits before the
// shift, because shifting a 32-bit value by 32 is undefined.
uint64_t ticks(const FILETIME& f) { return (uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime; }

TEST(SystemTimes, ConvertToFileTimesAndBack) {
    FILETIME f{};
    ASSERT_TRUE(toFileTime(fields(1970, 1, 1), &f));
    // 1601-01-01 to 1970-01-01 is 134774 days, and 134774 * 86400 * 10000000 gives this number.
    EXPECT_EQ(ticks(f), 116444736000000000ULL);

    // 2024-02-29 23:59:58.765 is 19782 days after 1970-01-01, a Thursday.
    ASSERT_TRUE(toFileTime(fields(2024, 2, 29, 23, 59, 58, 765), &f));
    // 23:59:58 is 23 * 3600 + 59 * 60 + 58 = 86398 seconds, and 765 ms are 7650000 ticks.
    EXPECT_EQ(ticks(f), 116444736000000000ULL + (19782ULL * 86400 + 86398) * 10000000 + 7650000);
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&f, &back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 2);
    EXPECT_EQ(back.wDay, 29);
    // The input's weekday was 0, so the 4 can come only from the date itself.
    EXPECT_EQ(back.wDayOfWeek, 4);
    EXPECT_EQ(back.wHour, 23);
    EXPECT_EQ(back.wMinute, 59);
    EXPECT_EQ(back.wSecond, 58);
    EXPECT_EQ(back.wMilliseconds, 765);
}

TEST(SystemTimes, RefuseImpossibleFields) {
    FILETIME f{};
    // One field is out of range in each entry: month 13, 31 April, a year before 1601, day 0, hour
    // 24, minute 60 and 1000 milliseconds.
    for (const SYSTEMTIME& bad :
         {fields(2023, 13, 1), fields(2023, 4, 31), fields(1600, 12, 31), fields(2023, 1, 0),
          fields(2023, 1, 1, 24), fields(2023, 1, 1, 0, 60), fields(2023, 1, 1, 0, 0, 0, 1000)}) {
        EXPECT_FALSE(toFileTime(bad, &f)) << bad.wYear << "-" << bad.wMonth << "-" << bad.wDay;
    }
    // A century year is a leap year when 400 divides it, so 29 February 2000 must pass.
    EXPECT_TRUE(toFileTime(fields(2000, 2, 29), &f));
    // The top bit of the high half makes the 64-bit count negative when read as signed, and such a
    // count has no calendar date.
    const FILETIME negative{0, 0x80000000u};
    SYSTEMTIME t{};
    EXPECT_FALSE(FileTimeToSystemTime(&negative, &t));
}

#if FIGENG_SETTABLE_CLOCK

class FixedClock : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so a fixed time or zone does not leak into later tests.
    void TearDown() override {
        headless::useRealClock();
        headless::useUtcZone();
    }
};

TEST_F(FixedClock, SystemTimeIsTheFixedOne) {
    headless::fixSystemTime(fields(2024, 1, 5, 14, 3, 9, 500));
    SYSTEMTIME now{};
    GetSystemTime(&now);
    EXPECT_EQ(now.wYear, 2024);
    // The time was fixed with weekday 0; the 5, a Friday, has to be worked out from the date.
    EXPECT_EQ(now.wDayOfWeek, 5);
    EXPECT_EQ(now.wHour, 14);
    EXPECT_EQ(now.wMilliseconds, 500);
}

TEST_F(FixedClock, LocalTimeFollowsTheZoneInForceNow) {
    // Central European rules: daylight from the last Sunday of March at 02:00, standard from the
    // last Sunday of October at 03:00.
    TIME_ZONE_INFORMATION zone{};
    // UTC is local time plus the bias, in minutes, so -60 puts standard time one hour ahead of
    // UTC.
    zone.Bias = -60;
    // Year 0 marks a rule that recurs yearly, and day 5 means the last such weekday of the month,
    // not the fifth day. The hour is in the local time that ends at the change: 03:00 daylight
    // time here and 02:00 standard time in March are both 01:00 UTC.
    zone.StandardDate = fields(0, 10, 5, 3);
    zone.DaylightDate = fields(0, 3, 5, 2);
    // Added to Bias while daylight time is in force, which gives -120 minutes in all.
    zone.DaylightBias = -60;
    headless::setTimeZone(zone);

    // The converted moment stays in July while the clock moves. FileTimeToLocalFileTime applies
    // the bias in force now, not the one of the converted date, so 12:00 UTC becomes 13:00
    // whenever the clock stands in winter.
    FILETIME utc{};
    ASSERT_TRUE(toFileTime(fields(2024, 7, 1, 12), &utc));
    struct Case {
        SYSTEMTIME now;
        DWORD id;
        int localHour;
    };
    // 2024: daylight 31 March 01:00 UTC to 27 October 01:00 UTC.
    for (const Case& c : {Case{fields(2024, 1, 15), TIME_ZONE_ID_STANDARD, 13},
                          Case{fields(2024, 3, 31, 0, 59), TIME_ZONE_ID_STANDARD, 13},
                          Case{fields(2024, 3, 31, 1, 0), TIME_ZONE_ID_DAYLIGHT, 14},
                          Case{fields(2024, 10, 27, 0, 59), TIME_ZONE_ID_DAYLIGHT, 14},
                          Case{fields(2024, 10, 27, 1, 0), TIME_ZONE_ID_STANDARD, 13}}) {
        // Two pairs of cases stand one minute either side of a change, so a rule applied an hour
        // off would give the wrong id.
        headless::fixSystemTime(c.now);
        TIME_ZONE_INFORMATION read{};
        EXPECT_EQ(GetTimeZoneInformation(&read), c.id)
            << c.now.wMonth << "/" << c.now.wDay << " " << c.now.wHour;
        EXPECT_EQ(read.Bias, -60);
        FILETIME local{};
        ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
        SYSTEMTIME t{};
        ASSERT_TRUE(FileTimeToSystemTime(&local, &t));
        EXPECT_EQ(t.wHour, c.localHour) << c.now.wMonth << "/" << c.now.wDay << " " << c.now.wHour;
    }
}

TEST_F(FixedClock, ZoneWithoutDaylightRulesIsUnknown) {
    // A bias of 300 is five hours behind UTC: 03:00 on 1 January 2024 becomes 22:00 on 31 December
    // 2023, so the day, month and year all have to borrow.
    headless::setFixedTimeZone(300);
    TIME_ZONE_INFORMATION read{};
    EXPECT_EQ(GetTimeZoneInformation(&read), TIME_ZONE_ID_UNKNOWN);
    EXPECT_EQ(read.Bias, 300);
    FILETIME utc{};
    ASSERT_TRUE(toFileTime(fields(2024, 1, 1, 3), &utc));
    FILETIME local{};
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    SYSTEMTIME t{};
    ASSERT_TRUE(FileTimeToSystemTime(&local, &t));
    EXPECT_EQ(t.wYear, 2023);
    EXPECT_EQ(t.wDay, 31);
    EXPECT_EQ(t.wHour, 22);
}

// Three calls leave two texts, since the null one adds no entry. The texts are still there to take
// after capture is switched off.
TEST(DebugOutput, TextsAreCapturedOnePerCall) {
    headless::captureDebugOutput(true);
    OutputDebugStringA("first\n");
    OutputDebugStringA(nullptr);
    OutputDebugStringA("second");
    headless::captureDebugOutput(false);
    const auto texts = headless::takeDebugOutput();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "first\n");
    EXPECT_EQ(texts[1], "second");
}

// dlsym matches the exact symbol name, so an entry declared with C++ linkage would come back null
// here.
TEST(SystemTimes, EntriesAreFoundByTheSystemsPlainNames) {
    // A program that looks the entries up at run time, as a loader does, finds them unmangled.
    for (const char* name : {"GetSystemTime", "SystemTimeToFileTime", "FileTimeToSystemTime",
                             "FileTimeToLocalFileTime", "GetTimeZoneInformation", "GetDateFormatA",
                             "GetDateFormatW", "GetTimeFormatA", "GetTimeFormatW", "OutputDebugStringA"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
}

#else
TEST(FixedClock, NeedsASettableMachine) {
    GTEST_SKIP()
        << "the clock, the zone and the debugger output of Windows cannot be set or read back from a test";
}
#endif

}  // namespace
