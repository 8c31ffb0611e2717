/*
 * Checks helpers for scales: a rounded-up integer logarithm, logarithms to a chosen base, and
 * round limits below and above a value. The limit tests run a floor and a ceiling over the same
 * rows, so the pair is seen to agree about signs, zero and values that already are limits. A step
 * of 0 selects the 1, 2, 5 series of each decade, and a positive step selects its multiples.
 */
#include "foundation/math/scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(Scales, IntegerLog2RoundsUpToTheNextPower) {
    struct Case {
        uint32_t v, expected;
    };
    // The result is the smallest n with v <= 2^n, so 5 gives 3 and anything above 2^31 gives 32.
    // Zero has no logarithm and gives 0.
    const Case cases[] = {{0, 0},
                          {1, 0},
                          {2, 1},
                          {3, 2},
                          {4, 2},
                          {5, 3},
                          {6, 3},
                          {1024, 10},
                          {1025, 11},
                          {0x80000000u, 31},
                          {0x80000001u, 32},
                          {0xFFFFFFFFu, 32}};
    for (const Case& c : cases) EXPECT_EQ(kes::integerLog2(c.v), c.expected) << c.v;
}

TEST(Scales, Logarithms) {
    EXPECT_FLOAT_EQ(kes::logBase(8.0f, 2.0f), 3.0f);
    EXPECT_NEAR(kes::logBaseDouble(1000.0, 10.0), 3.0, 1e-12);
    EXPECT_NEAR(kes::logBaseDouble(0.25, 2.0), -2.0, 1e-12);
}

struct NiceCase {
    double x, step;
    bool inclusive, allowZero;
    double floor, ceil;
};

TEST(Scales, NiceLimitsOfDecadesAndSteps) {
    // 37 lies between 20 and 50. Without inclusive, a value on a limit moves on to its neighbours,
    // as 8 with step 2 gives 6 and 10. Negative values mirror positive ones, so the floor of -37
    // is -50. Zero moves by a step only with allowZero, a non-zero step and no inclusive.
    const NiceCase cases[] = {
        {37, 0, false, false, 20, 50},
        {50, 0, false, false, 20, 100},
        {50, 0, true, false, 50, 50},
        // An exact power of ten is its own floor, inclusive or not.
        {10, 0, false, false, 10, 20},
        {10, 0, true, false, 10, 10},
        {0.37, 0, false, false, 0.2, 0.5},
        {7, 2, false, false, 6, 8},
        {8, 2, false, false, 6, 10},
        {8, 2, true, false, 8, 8},
        {-37, 0, false, false, -50, -20},
        {-8, 2, false, false, -10, -6},
        {0, 0, false, false, 0, 0},
        {0, 5, false, false, 0, 0},
        {0, 5, false, true, -5, 5},
        {0, 5, true, true, 0, 0},
        {0, 0, false, true, 0, 0},
    };
    for (const NiceCase& c : cases) {
        EXPECT_DOUBLE_EQ(kes::niceFloor(c.x, c.step, c.inclusive, c.allowZero), c.floor)
            << c.x << " step " << c.step << (c.inclusive ? " inclusive" : "");
        EXPECT_DOUBLE_EQ(kes::niceCeil(c.x, c.step, c.inclusive, c.allowZero), c.ceil)
            << c.x << " step " << c.step << (c.inclusive ? " inclusive" : "");
    }
}

TEST(Scales, NiceLimitsOfNonFiniteValuesAreNotNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(kes::niceFloor(nan, 0, false, false)));
    EXPECT_TRUE(std::isnan(kes::niceCeil(nan, 2, false, false)));
}

}  // namespace
