/*
 * Checks the date and time codes that turn a Date into text. Both formatters read the date half a
 * second late, which rounds to the nearest second, so expected values here follow from the shifted
 * time. The helpers dateCode and timeCode demand success and return the text; dates that have no
 * fields are tested directly, as they must fail.
 */
#include "foundation/format/date_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/date/date_factory.h"
#include "foundation/date/time_zone.h"
#include "vmkfmt/vmkfmt.h"
#include "win32/test_clock.h"

namespace {

using kes::Date;
using kes::WString;

std::string narrow(const WString& text) { return std::string(text.toNarrow().c_str()); }

/// Read with the half second added, this date gives the fields 2024-01-05 14:03:09.500, a Friday.
const Date kFriday(2024, 1, 5, 14, 3, 9, 0);

std::string dateCode(const Date& date, const char16_t* code) {
    WString out;
    EXPECT_TRUE(kes::formatDateCode(date, code, out)) << narrow(WString(code));
    return narrow(out);
}

// The elapsed days matter only to codes with a bracketed plus, such as [+h].
std::string timeCode(const Date& date, const char16_t* code, double elapsedDays = 0) {
    WString out;
    EXPECT_TRUE(kes::formatTimeCode(date, elapsedDays, code, out));
    return narrow(out);
}

TEST(DateCode, NumbersNamesAndBracketedElements) {
    struct Case {
        const char16_t* code;
        const char* expected;
    };
    // Runs of letters are matched by length: in "yyy" two letters give the year and the third
    // stays as text. A lone D is text as well, while MM gives the month's initial twice. Unknown
    // or unclosed brackets are copied as they are.
    for (const Case& c :
         {Case{u"dd/mm/yyyy", "05/01/2024"}, Case{u"d.m.yy", "5.1.24"}, Case{u"yyy y", "24y y"},
          Case{u"DD", "Fr"}, Case{u"D", "D"}, Case{u"DDD, DDDD", "Fri, Friday"}, Case{u"M", "J"},
          Case{u"MM", "JJ"}, Case{u"MMM MMMM", "Jan January"}, Case{u"[Quarter]/[Half]", "1/1"},
          Case{u"[DS]", "/"}, Case{u"[Other] [Quarter", "[Other] [Quarter"}, Case{u"", ""}}) {
        EXPECT_EQ(dateCode(kFriday, c.code), c.expected) << narrow(WString(c.code));
    }
    const Date sunday(2024, 10, 6, 12, 0, 0, 0);
    EXPECT_EQ(dateCode(sunday, u"DD DDD DDDD [Quarter] [Half] MMM"), "Su Sun Sunday 4 2 Oct");
    // The year is padded to four digits.
    EXPECT_EQ(dateCode(Date(999, 3, 2, 0, 0, 0, 0), u"yyyy-mm-dd"), "0999-03-02");
}

TEST(DateCode, DatesWithoutFieldsWriteNothing) {
    for (double day : {-1.0, 4026531841.0, -4026531841.0, 3e9, std::numeric_limits<double>::quiet_NaN()}) {
        // The earlier content must survive a failure, unlike in the Date methods that write text
        // themselves.
        WString out(u"kept");
        EXPECT_FALSE(kes::formatDateCode(Date(day), u"dd MMMM yyyy", out)) << day;
        EXPECT_EQ(narrow(out), "kept");
    }
}

TEST(TimeCode, ClocksAndMarkers) {
    struct Case {
        const char16_t* code;
        const char* expected;
    };
    // An am or pm marker anywhere in the code switches the hours to the 12-hour clock. The dotted
    // elements give the digits after the point: 9.5 s is 0.15833 of a minute, written 1583.
    // Surplus digits are cut, so 0.0526388 of an hour gives 05263.
    for (const Case& c :
         {Case{u"hh:mm AM", "02:03 PM"}, Case{u"H", "14"}, Case{u"HH:mm:ss", "14:03:09"}, Case{u"h a", "2 p"},
          Case{u"am A", "pm P"}, Case{u"[TS]", ":"}, Case{u"[xy]", "[xy]"}, Case{u"[.s]", "5"},
          Case{u"[.m]", "1583"}, Case{u"[.h]", "05263"}}) {
        EXPECT_EQ(timeCode(kFriday, c.code), c.expected) << narrow(WString(c.code));
    }
    // Hour 0 is shown as 12 on the 12-hour clock.
    EXPECT_EQ(timeCode(Date(2024, 1, 5, 0, 30, 0, 0), u"hh h AM"), "12 12 AM");
}

TEST(TimeCode, FractionsKeepTheirLeadingZeros) {
    struct Case {
        Date date;  // read half a second later
        const char16_t* code;
        const char* expected;
    };
    // 8.550 s is read as 9.050, so the fraction is 05; without its zero it would look like a half.
    // 14:02:59.500 becomes 14:03:00, which is 0.05 of an hour and no fraction of a minute.
    for (const Case& c : {Case{Date(2024, 1, 5, 14, 3, 8, 550), u"[.s]", "05"},
                          Case{Date(2024, 1, 5, 14, 3, 9, 0), u"[.s]", "5"},
                          Case{Date(2024, 1, 5, 14, 2, 59, 500), u"[.h]", "05"},
                          Case{Date(2024, 1, 5, 14, 2, 59, 500), u"[.m]", "0"},
                          Case{Date(2024, 1, 5, 14, 3, 0, 200), u"[.m]", "0116"},
                          Case{Date(2024, 1, 5, 13, 59, 59, 500), u"[.h] [.s]", "0 0"}}) {
        EXPECT_EQ(timeCode(c.date, c.code), c.expected) << narrow(WString(c.code));
    }
}

TEST(TimeCode, ElapsedDurations) {
    // 1.0625 days are 25.5 hours, counted on past 24 and cut to whole units.
    EXPECT_EQ(timeCode(kFriday, u"[+h]", 1.0625), "25");
    EXPECT_EQ(timeCode(kFriday, u"[+m]", 1.0625), "1530");
    EXPECT_EQ(timeCode(kFriday, u"[+s]", 1.0625), "91800");
    const double duration = (25 * 3600 + 30 * 60 + 15) / 86400.0;
    EXPECT_EQ(timeCode(kFriday, u"[+h]:mm:ss", duration), "25:30:15");
    // An elapsed element changes the source of what follows it: the first mm is the clock's 03,
    // the second the duration's 30.
    EXPECT_EQ(timeCode(kFriday, u"mm [+h] mm", duration), "03 25 30");
    EXPECT_EQ(timeCode(kFriday, u"[+h]", std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(DateAndTimeCodes, HalfSecondRoundsIntoTheNextDay) {
    const Date late(2024, 12, 31, 23, 59, 59, 600);
    EXPECT_EQ(dateCode(late, u"yyyy-mm-dd DDD"), "2025-01-01 Wed");
    EXPECT_EQ(timeCode(late, u"HH:mm:ss"), "00:00:00");
}

TEST(DateAndTimeCodes, TheHostOffsetMovesTheFields) {
    // The offset is in minutes: ten hours move Friday 14:03 to Saturday 00:03. It stays in force
    // until set again, hence the reset at the end.
    FMTSetTimeOffset(600);
    EXPECT_EQ(dateCode(kFriday, u"DD dd"), "Sa 06");
    EXPECT_EQ(timeCode(kFriday, u"HH:mm:ss"), "00:03:09");
    FMTSetTimeOffset(0);
}

#if FIGENG_SETTABLE_CLOCK
TEST(DateCode, MachineDateForms) {
    // The zone must be set before the refresh, or the forms would follow the earlier zone.
    headless::useUtcZone();
    kes::refreshTimeZone();
    EXPECT_EQ(dateCode(kFriday, u"[ShortDate] | [LongDate]"), "1/5/2024 | Friday, January 5, 2024");
}
#else
TEST(DateCode, NeedsASettableMachine) {
    GTEST_SKIP() << "the date forms of Windows follow the machine's locale and zone";
}
#endif

}  // namespace
