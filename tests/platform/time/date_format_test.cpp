/*
 * Formats a fixed Friday afternoon through the Win32 date and time calls and compares the text
 * with what English (United States) gives. Two small helpers turn the returned count into a
 * string, or into a failure mark, so accepted and refused requests are checked in the same way.
 * The last test calls the entries directly, because the counts and buffer sizes are its subject.
 * Without the settable headless machine one skipped test remains.
 */
#include <gtest/gtest.h>

#include <string>

#include "win32/test_clock.h"

// The headless machine's one locale is English (United States); Windows answers by its own.
#if FIGENG_SETTABLE_CLOCK

namespace {

// The single-digit day, month, minute and second show which forms pad with a zero; hour 14 tells
// the 12-hour and 24-hour clocks apart.
SYSTEMTIME friday() {
    SYSTEMTIME t{};
    t.wYear = 2024;
    t.wMonth = 1;
    t.wDay = 5;
    t.wDayOfWeek = 3;  // wrong on purpose: the weekday is worked out from the date
    t.wHour = 14;
    t.wMinute = 3;
    t.wSecond = 9;
    return t;
}

// The returned count includes the closing zero, hence n - 1; a count of 0 means the call refused.
std::string date(DWORD flags, const char* picture, const SYSTEMTIME& t = friday()) {
    char buffer[64];
    const int n = GetDateFormatA(LOCALE_SYSTEM_DEFAULT, flags, &t, picture, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, n - 1) : "<failed>";
}

std::string time(DWORD flags, const char* picture, const SYSTEMTIME& t = friday()) {
    char buffer[64];
    const int n = GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, flags, &t, picture, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, n - 1) : "<failed>";
}

TEST(DateFormat, LocaleFormsAndPictures) {
    EXPECT_EQ(date(DATE_SHORTDATE, nullptr), "1/5/2024");
    EXPECT_EQ(date(DATE_LONGDATE, nullptr), "Friday, January 5, 2024");
    EXPECT_EQ(date(0, "ddd dd MMM yy"), "Fri 05 Jan 24");
    // Inside quotes a doubled quote stands for one. hh is no date element, so it is copied as it
    // is.
    EXPECT_EQ(date(0, "'day' d 'of' MMMM, yyyy 'o''clock' hh"), "day 5 of January, 2024 o'clock hh");
    // The short and long forms exclude each other, and a picture may not be combined with a form
    // flag.
    EXPECT_EQ(date(DATE_SHORTDATE | DATE_LONGDATE, nullptr), "<failed>");
    EXPECT_EQ(date(DATE_SHORTDATE, "d"), "<failed>");
    SYSTEMTIME bad = friday();
    bad.wDay = 32;
    EXPECT_EQ(date(DATE_SHORTDATE, nullptr, bad), "<failed>");
}

TEST(DateFormat, TimeFlagsDropElementsWithTheirSeparators) {
    EXPECT_EQ(time(0, nullptr), "2:03:09 PM");
    EXPECT_EQ(time(TIME_NOSECONDS, nullptr), "2:03 PM");
    EXPECT_EQ(time(TIME_NOMINUTESORSECONDS, nullptr), "2 PM");
    EXPECT_EQ(time(TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER, nullptr), "14:03:09");
    EXPECT_EQ(time(0, "HH'h'mm t"), "14h03 P");
    EXPECT_EQ(time(0, "tt hh:mm"), "PM 02:03");
    // The space that followed the marker goes with it; otherwise the text would start with a
    // blank.
    EXPECT_EQ(time(TIME_NOTIMEMARKER, "tt hh:mm"), "02:03");
    SYSTEMTIME midnight = friday();
    midnight.wHour = 0;
    // Hour 0 reads as 12 on the 12-hour clock.
    EXPECT_EQ(time(0, nullptr, midnight), "12:03:09 AM");
    midnight.wSecond = 60;
    EXPECT_EQ(time(0, nullptr, midnight), "<failed>");
}

TEST(DateFormat, BufferSizesAndWideForm) {
    const SYSTEMTIME t = friday();
    // A size of 0 asks for the room needed: 8 characters of "1/5/2024" and the closing zero. A
    // buffer of 8 is therefore one short, and the call fails instead of cutting the text.
    EXPECT_EQ(GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &t, nullptr, nullptr, 0), 9);
    char small[8];
    EXPECT_EQ(GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &t, nullptr, small, sizeof small), 0);
    WCHAR wide[16];
    // The wide calls take the buffer size in characters, not bytes. The count again includes the
    // zero: 7 + 1 here, 10 + 1 below.
    ASSERT_EQ(GetTimeFormatW(LOCALE_SYSTEM_DEFAULT, TIME_NOSECONDS, &t, nullptr, wide, 16), 8);
    EXPECT_EQ(std::u16string(wide), u"2:03 PM");
    ASSERT_EQ(GetDateFormatW(LOCALE_SYSTEM_DEFAULT, 0, &t, u"yyyy-MM-dd", wide, 16), 11);
    EXPECT_EQ(std::u16string(wide), u"2024-01-05");
}

}  // namespace

#else

TEST(DateFormat, NeedsTheHeadlessLocale) {
    GTEST_SKIP() << "the date forms of Windows follow the machine's locale";
}

#endif
