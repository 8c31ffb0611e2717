/*
 * Checks three toolkit helpers: one splits a number into digits, point position and sign, one
 * shifts calendar fields by a number of minutes, and one looks up English words by id. The shift
 * is set by a separate call and stays in force for later ones, so its test ends by setting it back
 * to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "vmkfmt/vmkfmt.h"
#include "vmkut/vmkut.h"

namespace {

struct Digits {
    std::string digits;
    int decimalPoint;
    int negative;
};

// The point and sign start at -99, which no case expects, so a result that was never written
// shows. count must stay under 32 to leave room for the closing zero.
Digits ecvt(double value, int count = 20) {
    char buffer[32];
    Digits d{{}, -99, -99};
    EXPECT_EQ(FMTecvt(buffer, sizeof buffer, value, count, &d.decimalPoint, &d.negative), 0);
    d.digits = buffer;
    return d;
}

TEST(Ecvt, FifteenSignificantDigitsPaddedWithZeros) {
    struct Case {
        double value;
        const char* digits;
        int decimalPoint;
        int negative;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Digits after the fifteenth are zeros whatever count asks for. 9.99999999999999951 rounds up
    // to 10 at fifteen digits, so its point moves from 1 to 2. NaN and infinity give the digits of
    // zero, but infinity keeps its sign.
    for (const Case& c :
         {Case{0.0, "00000000000000000000", 1, 0}, Case{12.345, "12345000000000000000", 2, 0},
          Case{0.1, "10000000000000000000", 0, 0}, Case{-2.5, "25000000000000000000", 1, 1},
          Case{0.000123, "12300000000000000000", -3, 0},
          Case{9.99999999999999951, "10000000000000000000", 2, 0},
          Case{1e308, "10000000000000000000", 309, 0}, Case{nan, "00000000000000000000", 1, 0},
          Case{-inf, "00000000000000000000", 1, 1}}) {
        const Digits d = ecvt(c.value);
        EXPECT_EQ(d.digits, c.digits) << c.value;
        EXPECT_EQ(d.decimalPoint, c.decimalPoint) << c.value;
        EXPECT_EQ(d.negative, c.negative) << c.value;
    }
}

TEST(Ecvt, FewerDigitsRoundAndTheBufferBounds) {
    EXPECT_EQ(ecvt(2.46, 2).digits, "25");
    // 99.96 at three digits rounds to 100, which needs one more place before the point: 3 instead
    // of 2.
    const Digits d = ecvt(99.96, 3);
    EXPECT_EQ(d.digits, "100");
    EXPECT_EQ(d.decimalPoint, 3);
    char buffer[4];
    int point = 0;
    int negative = 0;
    // Asking for 308 digits with room for 4 is no failure: three digits and the closing zero are
    // written.
    EXPECT_EQ(FMTecvt(buffer, sizeof buffer, 1.5, 308, &point, &negative), 0);
    EXPECT_EQ(std::string(buffer), "150");
    EXPECT_EQ(FMTecvt(nullptr, 10, 1.5, 5, &point, &negative), -1);
}

TEST(OffsetTime, CarriesAcrossDaysMonthsAndYears) {
    struct Case {
        int offset;
        int from[6];  // year, month, day, weekday, hour, minute
        int to[6];
    };
    // The offset is in minutes. 23:00 plus 90 passes midnight on 31 December, so all the fields
    // change and the weekday moves from 0 to 1. 365 days back from a Thursday is a Wednesday, as
    // 365 = 52 * 7 + 1. Offset 0 returns at once with success, even for fields that are no date.
    for (const Case& c : {Case{0, {2024, 13, 40, 9, 25, 61}, {2024, 13, 40, 9, 25, 61}},
                          Case{90, {2023, 12, 31, 0, 23, 0}, {2024, 1, 1, 1, 0, 30}},
                          Case{-60, {2024, 3, 1, 5, 0, 30}, {2024, 2, 29, 4, 23, 30}},
                          Case{-1440 * 365, {1970, 1, 1, 4, 12, 0}, {1969, 1, 1, 3, 12, 0}}}) {
        FMTSetTimeOffset(c.offset);
        int f[6];
        std::copy(std::begin(c.from), std::end(c.from), f);
        EXPECT_EQ(FMTOffsetTime(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]), 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f[i], c.to[i]) << "offset " << c.offset << " field " << i;
    }
    FMTSetTimeOffset(60);
    // With an offset in force the fields are checked: month 0 is refused and the hour is not
    // shifted.
    int y = 2024, mo = 0, d = 1, w = 0, h = 0, mi = 0;
    EXPECT_EQ(FMTOffsetTime(&y, &mo, &d, &w, &h, &mi), -1);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(FMTOffsetTime(&y, nullptr, &d, &w, &h, &mi), -1);
    FMTSetTimeOffset(0);
}

TEST(Words, EnglishWordsByIdWithinTheCapacity) {
    char16_t buffer[16];
    EXPECT_EQ(UTGetWordString(65742, buffer, 16, 0), UT_WORD_FOUND);
    EXPECT_EQ(std::u16string(buffer), u"Sunday");
    EXPECT_EQ(UTGetWordString(65787, buffer, 16, 0), UT_WORD_FOUND);
    EXPECT_EQ(std::u16string(buffer), u"Dec");
    EXPECT_EQ(UTGetWordString(65800, buffer, 16, 0), UT_WORD_FOUND);
    EXPECT_EQ(std::u16string(buffer), u"FALSE");
    EXPECT_EQ(UTGetWordString(65750, buffer, 16, 0), UT_WORD_UNKNOWN);
    EXPECT_EQ(buffer[0], 0);
    // The capacity counts the closing zero: the six letters of Sunday need 7. With 6 the buffer is
    // left as an empty text, not a cut word.
    EXPECT_EQ(UTGetWordString(65742, buffer, 6, 0), UT_WORD_NO_ROOM);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(UTGetWordString(65742, buffer, 7, 0), UT_WORD_FOUND);
    EXPECT_EQ(UTGetWordString(65742, nullptr, 16, 0), UT_WORD_NO_ROOM);
}

}  // namespace
