/*
 * Checks the conversions and arithmetic that saturate at the integer limits instead of wrapping.
 * In range, conversion drops the fraction toward zero.
 */
#include "foundation/math/numeric.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using kes::truncToInt32;

TEST(Numeric, TruncationIsTowardZeroInRange) {
    EXPECT_EQ(truncToInt32(2.9), 2);
    EXPECT_EQ(truncToInt32(-2.9), -2);
    EXPECT_EQ(truncToInt32(-0.5f), 0);
    EXPECT_EQ(truncToInt32(2147483646.9), 2147483646);
    // The lowest int32_t is itself in range and is reached without saturating.
    EXPECT_EQ(truncToInt32(-2147483648.0), std::numeric_limits<int32_t>::min());
}

TEST(Numeric, OutOfRangeAndNaNSaturateOrVanish) {
    const double inf = std::numeric_limits<double>::infinity();
    // NaN lies on neither side of the range, so it becomes 0 rather than a limit.
    EXPECT_EQ(truncToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt32(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(truncToInt32(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(truncToInt32(1e300), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(kes::truncToInt64(-1e300), std::numeric_limits<int64_t>::min());
}

TEST(Numeric, WideProductsSaturate) {
    // 65536 * 65536 is 2^32, whose low 32 bits are 0, so a wrapped product would look like a valid
    // result.
    EXPECT_EQ(kes::multiplySaturated(65536, 65536), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(kes::multiplySaturated(-65536, 65536), std::numeric_limits<int32_t>::min());
    // The product 1e10 needs more than 32 bits although the quotient fits.
    EXPECT_EQ(kes::mulDivSaturated(100000, 100000, 1000), 10000000);
    EXPECT_EQ(kes::addSaturated(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(kes::negateSaturated(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
}

}  // namespace
