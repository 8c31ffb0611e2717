/*
 * Checks number codes from general notation through rounding, grouping and fractions to malformed
 * input. Most cases are table rows run through format, which demands success and returns the text.
 * The last tests turn to the helpers approximateFraction, formatFixed and roundDigits, where the
 * edge cases of fractions and carries can be seen without a code around them.
 */
#include "foundation/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using kes::WString;

std::string narrow(const WString& text) { return std::string(text.toNarrow().c_str()); }

// With minusPending the minus has still to be written. When it is false the sign is left out, so
// -2.5 gives 2.5.
std::string format(double value, const char16_t* code, bool minusPending = true) {
    WString out;
    EXPECT_TRUE(kes::formatNumberCode(value, code, minusPending, out));
    return narrow(out);
}

struct Case {
    double value;
    const char16_t* code;
    const char* expected;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.value, c.code), c.expected) << c.value << " under " << narrow(WString(c.code));
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumberFormat, GeneralSwitchesToScientificForHugeAndTinyValues) {
    // Plain notation ends below 1e11, so 99999999999 is written out and the next whole number is
    // not. Scientific form keeps at most seven digits, and plain decimals stop at nine places.
    expectAll({{0.25, u"[General]", "0.25"},
               {12.5, u"[General]", "12.5"},
               {3, u"[General]", "3"},
               {0, u"[General]", "0"},
               {-1234.5, u"[General]", "-1234.5"},
               {99999999999, u"[General]", "99999999999"},
               {1e11, u"[General]", "1E+11"},
               {1e12, u"[General]", "1E+12"},
               {2.5e11, u"[General]", "2.5E+11"},
               {-12345678912345, u"[General]", "-1.234568E+13"},
               {1.5e-10, u"[General]", "1.5E-10"},
               {0.12345678912, u"[General]", "0.123456789"},
               {kNaN, u"[General]", "0"}});
}

TEST(NumberFormat, RoundsAtTheLastShownPlace) {
    // Percent codes multiply before they round: 0.995 becomes 99.5 and then 100%. In the last row
    // the carry turns 9.9999996 into 10, so the exponent must rise from 0 to 1.
    expectAll({{0.5, u"##0%", "50%"},
               {-0.5, u"##0%", "-50%"},
               {0.995, u"##0%", "100%"},
               {0.006, u"##0%", "1%"},  // the first digit just after the last place rounds too
               {0.004, u"##0%", "0%"},
               {0.6, u"0", "1"},
               {12.345, u"0.00", "12.35"},
               {0.005, u"0.00", "0.01"},
               {0.004, u"0.00", "0.00"},
               {-0.004, u"0.00", "-0.00"},  // the minus stays on a value rounded to zero
               {1.999, u"0.00", "2.00"},
               {9.999, u"0.00", "10.00"},
               {0.00012345, u"0.000E00", "1.235E-04"},
               {9.9999996, u"0.######E00", "1E+01"}});
}

TEST(NumberFormat, PlaceholdersGroupingAndLiterals) {
    expectAll({{1234567, u"#,##0", "1,234,567"},
               {12, u"#,##0", "12"},
               {0, u"#,##0", "0"},
               {-1234, u"#,##0", "-1,234"},
               {999999.5, u"#,##0", "1,000,000"},  // the carry adds a digit and a group
               {1234567.891, u"#,##0.00", "1,234,567.89"},
               {1234.5, u"$#,##0.00", "$1,234.50"},
               {3, u"0.##", "3"},
               {1.5, u"0.0??", "1.5  "},
               {7, u"000", "007"},
               {7, u"??0", "  7"},
               {5, u"0 \"kg\"", "5 \"kg\""},
               {0.5, u"#.00", ".50"}});
    EXPECT_EQ(format(-2.5, u"0.0", false), "2.5");
}

TEST(NumberFormat, FractionsApproximatedOrWithAFixedDenominator) {
    // The backslash in some codes keeps two question marks and a slash from being read as a
    // trigraph; the code itself contains plain question marks. The number of ? after the slash
    // limits the denominator: with two, 0.14159 becomes 1/7.
    expectAll({{2.5, u"# ?/?", "2 1/2"},
               {3, u"# ?/?", "3 "},  // an empty fraction leaves out its "/"
               {0.5, u"# ?/?", " 1/2"},
               {3.14159, u"# ?\?/??", "3 1/7"},
               {0.75, u"# ?/4", " 3/4"},
               {0.37, u"# ?\?/100", " 37/100"},
               {-1.25, u"# ?/?", "-1 1/4"}});
}

TEST(NumberFormat, KeywordsAndEmptyCodes) {
    // These keywords return false and must leave the text untouched.
    for (const char16_t* silent : {u"[E-]", u"[e-]", u"[LeftBar]", u"[CenterBar]", u"[RightBar]"}) {
        WString out(u"x");
        EXPECT_FALSE(kes::formatNumberCode(1.5, silent, true, out));
        EXPECT_EQ(narrow(out), "x");
    }
    // Anything but zero is TRUE, NaN included. An empty code succeeds and writes nothing.
    expectAll(
        {{0, u"[Boolean]", "FALSE"}, {1, u"[Boolean]", "TRUE"}, {kNaN, u"[Boolean]", "TRUE"}, {5, u"", ""}});
    // Number codes append to what the text already holds.
    WString out(u"total: ");
    EXPECT_TRUE(kes::formatNumberCode(4, u"0", true, out));
    EXPECT_EQ(narrow(out), "total: 4");
}

TEST(NumberFormat, HugeValuesLongCodesAndNonFiniteValuesStayHarmless) {
    EXPECT_EQ(format(1e308, u"0.#########"), "1" + std::string(308, '0'));
    // The value has 309 digits, which need 102 commas, and the sign adds one more character. Only
    // 15 significant digits are delivered, so the fifth group is rounded to 232 and the rest are
    // zeros.
    const std::string grouped = format(-1.7976931348623157e308, u"#,##0");
    EXPECT_EQ(grouped.substr(0, 21), "-179,769,313,486,232,");
    EXPECT_EQ(grouped.size(), 1u + 309 + 102);

    // Places far beyond the delivered digits read as zeros.
    std::u16string wide(400, u'0');
    EXPECT_EQ(format(1, wide.c_str()), std::string(399, '0') + "1");
    const std::u16string fraction = u"0." + std::u16string(400, u'0');
    EXPECT_EQ(format(1.0 / 3, fraction.c_str()), "0." + std::string(15, '3') + std::string(385, '0'));

    // NaN and infinity are formatted as zero, and a slash without digits after it writes nothing.
    expectAll({{kNaN, u"0.00", "0.00"}, {kInfinity, u"##0%", "0%"}, {2.5, u"/", ""}, {0.5, u"#/", ""}});
    // A fixed denominator beyond 32 bits stops at the largest 32-bit value.
    EXPECT_EQ(format(1e300, u"# ?/9999999999999"), "1" + std::string(300, '0') + " ");
    // The denominator is held at 2147483647. Half of it is 1073741823.5, rounded up for the
    // numerator.
    EXPECT_EQ(format(0.5, u"?/99999999999"), "1073741824/2147483647");
}

TEST(NumberFormat, MalformedCodesNeverFail) {
    // No particular text is expected here, only success and a bounded length for every pairing of
    // code and value.
    for (const char16_t* code : {u"E", u"e0", u".,.,E%/ /", u"?/?/?", u"0/0", u",,,", u"%%%.", u"0E", u"#,",
                                 u"/0#?", u"0.0E", u"[General", u"[", u"0 0/", u"  / 12345678901234567890"}) {
        for (double value : {0.0, -1.5, 1e300, -1e-300, kNaN, kInfinity}) {
            WString out;
            EXPECT_TRUE(kes::formatNumberCode(value, code, true, out));
            EXPECT_LT(out.length(), 1000);
        }
    }
}

TEST(Fractions, ContinuedFractionWithinTheDenominatorLimit) {
    struct FractionCase {
        double value;
        int places;
        int numerator;
        int denominator;
    };
    // Sign and whole part are ignored, so -2.125 gives 1/8. The places set the largest
    // denominator, 9 for one and 99 for two. 0/0 means no fraction, which also answers NaN,
    // infinity and place counts that cannot be used.
    for (const FractionCase& c :
         {FractionCase{0.5, 1, 1, 2}, FractionCase{2, 1, 0, 0}, FractionCase{0.333, 1, 1, 3},
          FractionCase{-2.125, 3, 1, 8}, FractionCase{3.14159, 2, 1, 7},
          FractionCase{0.1, 1, 0, 0},    // 1/10 needs a denominator of 10
          FractionCase{0.01, 2, 1, 99},  // 1/99 is nearer than 0/1
          FractionCase{0.5, 0, 0, 0}, FractionCase{0.5, 40, 0, 0}, FractionCase{kNaN, 2, 0, 0},
          FractionCase{kInfinity, 2, 0, 0}}) {
        // Starting at -1 shows that both results are written even when there is no fraction.
        int numerator = -1;
        int denominator = -1;
        kes::approximateFraction(c.value, c.places, &numerator, &denominator);
        EXPECT_EQ(numerator, c.numerator) << c.value << " with " << c.places << " places";
        EXPECT_EQ(denominator, c.denominator) << c.value << " with " << c.places << " places";
    }
}

TEST(FixedFormat, TrailingZerosGoAndSmallValuesKeepTheirDigits) {
    struct FixedCase {
        double value;
        int decimals;
        const char16_t* suffix;
        const char* expected;
    };
    // A value too small for its decimals keeps that many significant digits instead of becoming
    // zero: 0.000001234 with 3 gives 0.00000123.
    for (const FixedCase& c : {FixedCase{-0.25, 2, nullptr, "-0.25"}, FixedCase{0.001, 2, nullptr, "0.001"},
                               FixedCase{1.5, 0, nullptr, "2"}, FixedCase{3.14159, 3, u" cm", "3.142 cm"},
                               FixedCase{-1234.5, 1, nullptr, "-1234.5"}, FixedCase{2, 3, nullptr, "2"},
                               FixedCase{0.000001234, 3, nullptr, "0.00000123"},
                               FixedCase{kNaN, 2, nullptr, "0"}, FixedCase{1.25, 40, nullptr, "1.25"}}) {
        WString out;
        EXPECT_TRUE(kes::formatFixed(c.value, c.suffix, c.decimals, out));
        EXPECT_EQ(narrow(out), c.expected) << c.value << " with " << c.decimals;
    }
}

TEST(DigitRounding, CarriesAndShiftsWhenTheCarryRunsOffTheFront) {
    char digits[] = "1249";
    // The second argument is the number of digits to keep, and only the next digit decides. It is
    // 4 here, so nothing changes and the tail is not cleared.
    EXPECT_FALSE(kes::roundDigits({digits, 4}, 2));
    EXPECT_STREQ(digits, "1249");
    char up[] = "1251";
    EXPECT_FALSE(kes::roundDigits({up, 4}, 2));
    EXPECT_STREQ(up, "1300");
    char carry[] = "9951";
    // 99 rounds up to 100, one digit more than was kept. The buffer keeps its length by shifting,
    // and true tells the caller to raise the exponent.
    EXPECT_TRUE(kes::roundDigits({carry, 4}, 2));
    EXPECT_STREQ(carry, "1000");
    char edges[] = "5555";
    // Keeping none or all of the digits leaves nothing to round.
    EXPECT_FALSE(kes::roundDigits({edges, 4}, 0));
    EXPECT_FALSE(kes::roundDigits({edges, 4}, 4));
    EXPECT_STREQ(edges, "5555");

    const char text[] = "120300";
    EXPECT_EQ(kes::lastNonZeroDigit({text, 6}), text + 3);
    const char zeros[] = "000";
    // With zeros only, the result is the first digit and not null.
    EXPECT_EQ(kes::lastNonZeroDigit({zeros, 3}), zeros);
    // The literal is split because \045 would be read as a single octal escape. The search ends at
    // the null character, so the 45 behind it is not seen.
    const char cut[] =
        "12\0"
        "45";
    EXPECT_EQ(kes::lastNonZeroDigit({cut, 5}), cut + 1);
}

}  // namespace
