/*
 * Pins down angle helpers at the limits of int32_t and float, where differences can wrap, whole
 * turns can outgrow float precision and inputs may not be finite. The common rule is that an angle
 * is moved by whole turns into a half-open range that starts at a base; the range test and its
 * rows build on the same reduction. Checks compare exactly where a value must come back unchanged
 * and allow a tolerance where rounding is expected. In the table tests a failing row prints its
 * inputs.
 */
#include "foundation/math/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

using kes::kHalfPi;
using kes::kPi;
using kes::kTwoPi;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Angles, AngleOfPointsUsesTheFullCoordinateRange) {
    EXPECT_EQ(kes::angleOf(0, 0, 0, 0), 0.0f);
    EXPECT_EQ(kes::angleOf(0, 0, 0, 10), kHalfPi);
    // A target straight to the left gives +pi, not -pi, although both name the same direction.
    EXPECT_EQ(kes::angleOf(5, 5, -5, 5), kPi);
    // The differences need 33 bits: wrapped, they would point the other way.
    EXPECT_EQ(kes::angleOf(kMin, 0, kMax, 0), 0.0f);
    EXPECT_EQ(kes::angleOf(kMax, 0, kMin, 0), kPi);
    EXPECT_EQ(kes::angleOf(0, kMin, 0, kMax), kHalfPi);
    EXPECT_EQ(kes::angleOfDouble(1.5, 2.5, 1.5, 2.5), 0.0f);
    EXPECT_EQ(kes::angleOfDouble(0.0, 0.0, 0.0, -2.0), -kHalfPi);
}

TEST(Angles, TenthsAreMovedIntoOneTurnFromTheBase) {
    struct Case {
        int32_t a, base, expected;
    };
    // A row moves a by whole turns of 3600 into [base, base + 3600). For kMin, -2147483648 is
    // -596523 turns and -848 tenths, and one more turn gives 2752. Seen from -1800, -1801 lies
    // just below the range and so becomes 1799, while 1800 is the excluded upper end and drops to
    // -1800.
    const Case cases[] = {
        {-10, 0, 3590},
        {3600, 0, 0},
        {7205, 0, 5},
        {3599, 0, 3599},
        {1800, -1800, -1800},
        {-1801, -1800, 1799},
        {kMin, 0, 2752},
        {kMax, 0, 847},
        {0, kMax - 3600, 2147482800},
        // The turn above this base ends beyond 32 bits, and the result saturates.
        {0, kMax - 1, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kes::normalizeAngleTenths(c.a, c.base), c.expected) << c.a << " from " << c.base;
    }
}

TEST(Angles, RadiansAreMovedIntoOneTurnInFloat) {
    EXPECT_FLOAT_EQ(kes::normalizeAngle(-1.0f, 0.0f), 5.2831855f);
    EXPECT_FLOAT_EQ(kes::normalizeAngle(7.0f, 0.0f), 0.7168145f);
    EXPECT_EQ(kes::normalizeAngle(kTwoPi, 0.0f), 0.0f);
    EXPECT_EQ(kes::normalizeAngle(0.5f, 0.0f), 0.5f);
    // The upper end of [base, base + 2 pi) is left out.
    EXPECT_EQ(kes::normalizeAngle(kPi, -kPi), -kPi);
    // Near 127 neighbouring floats lie about 7.6e-6 apart, so the reduction cannot be expected to
    // return exactly 1.
    EXPECT_NEAR(kes::normalizeAngle(20.0f * kTwoPi + 1.0f, 0.0f), 1.0, 1e-4);
}

TEST(Angles, HugeAndNonFiniteRadiansEndAtOnce) {
    // An infinite or NaN angle has no remainder and comes back as it is. An infinite base leaves a
    // finite angle unreduced.
    EXPECT_EQ(kes::normalizeAngle(kInf, 0.0f), kInf);
    EXPECT_EQ(kes::normalizeAngle(-kInf, 0.0f), -kInf);
    EXPECT_TRUE(std::isnan(kes::normalizeAngle(kNaN, 0.0f)));
    EXPECT_EQ(kes::normalizeAngle(1.0f, -kInf), 1.0f);
    // 1e9 leaves a remainder of 4.1657877 after whole turns of the float 2 pi.
    EXPECT_NEAR(kes::normalizeAngle(1e9f, 0.0f), 4.1657877, 1e-6);
    // For these sizes only the range is checked: the result must lie in [0, 2 pi), for negative
    // input too.
    for (const float huge : {1e30f, -1e30f, std::numeric_limits<float>::max(), -1e8f}) {
        const float reduced = kes::normalizeAngle(huge, 0.0f);
        EXPECT_GE(reduced, 0.0f) << huge;
        EXPECT_LT(reduced, kTwoPi) << huge;
    }
    // Near 1e9 a float cannot hold a turn; the only value in range is the base itself.
    EXPECT_EQ(kes::normalizeAngle(0.0f, 1e9f), 1e9f);
}

TEST(Angles, AngleBetweenFollowsGrowingAnglesAndWrapsThroughZero) {
    struct Case {
        float a, from, to;
        bool expected;
    };
    // Both ends belong to the range, and whole turns do not count. From 6.0 to 0.5 the range runs
    // through zero, so 0.1 is inside and 3.0 is outside. 1e9 reduces to about 4.166, which lies in
    // 4.0..4.5 but not in 4.5..5.0. One non-finite value among the three makes the answer false.
    const Case cases[] = {
        {0.1f, 6.0f, 0.5f, true},
        {3.0f, 6.0f, 0.5f, false},
        {1.0f, 0.5f, 2.0f, true},
        {0.5f, 0.5f, 2.0f, true},
        {2.0f, 0.5f, 2.0f, true},
        {2.5f, 0.5f, 2.0f, false},
        {1.0f + 3.0f * kTwoPi, 0.5f - kTwoPi, 2.0f, true},
        {1e9f, 4.0f, 4.5f, true},
        {1e9f, 4.5f, 5.0f, false},
        {kInf, 0.0f, 6.0f, false},
        {kNaN, 0.0f, 6.0f, false},
        {1.0f, -kInf, 2.0f, false},
        {1.0f, 0.0f, kNaN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kes::isAngleBetween(c.a, c.from, c.to), c.expected)
            << c.a << " in " << c.from << ".." << c.to;
    }
}

TEST(Angles, EllipseParameterStretchesTheTangentByTheAxisRatio) {
    // With axes 2 and 1 the tangent doubles: pi / 4 has tangent 1, so the parameter is atan(2),
    // about 1.107. atan covers only half a turn, so the next rows add the pi or the whole turn
    // that keeps the parameter in the quadrant and turn of its angle.
    EXPECT_NEAR(kes::ellipseAngleToParameter(2.0f, 1.0f, kPi / 4.0f), std::atan(2.0), 1e-6);
    EXPECT_NEAR(kes::ellipseAngleToParameter(2.0f, 1.0f, 3.0f * kPi / 4.0f),
                std::atan(-2.0) + std::numbers::pi, 1e-6);
    EXPECT_NEAR(kes::ellipseAngleToParameter(2.0f, 1.0f, kPi / 4.0f + kTwoPi),
                std::atan(2.0) + 2.0 * std::numbers::pi, 1e-5);
    EXPECT_NEAR(kes::ellipseAngleToParameter(2.0f, 1.0f, -3.0f * kPi / 4.0f),
                std::atan(2.0) - std::numbers::pi, 1e-6);
    EXPECT_NEAR(kes::ellipseParameterToAngle(2.0f, 1.0f, std::atan(2.0f)), std::numbers::pi / 4.0, 1e-6);
    // A circle, the axes and the multiples of pi keep the angle as it came.
    EXPECT_EQ(kes::ellipseAngleToParameter(3.0f, 3.0f, 0.7f), 0.7f);
    // The tangent has no finite value at a quarter turn, so this row must not pick up rounding
    // from it.
    EXPECT_EQ(kes::ellipseAngleToParameter(2.0f, 1.0f, kHalfPi), kHalfPi);
    EXPECT_EQ(kes::ellipseAngleToParameter(2.0f, 1.0f, kPi), kPi);
    EXPECT_EQ(kes::ellipseParameterToAngle(2.0f, 1.0f, 0.0f), 0.0f);
}

TEST(Angles, EllipseConversionOfHugeAndNonFiniteAnglesEndsAtOnce) {
    EXPECT_EQ(kes::ellipseAngleToParameter(2.0f, 1.0f, kInf), kInf);
    EXPECT_EQ(kes::ellipseParameterToAngle(2.0f, 1.0f, -kInf), -kInf);
    EXPECT_TRUE(std::isnan(kes::ellipseAngleToParameter(2.0f, 1.0f, kNaN)));
    // Far out the parameter stays within a quarter turn of the angle, up to float spacing (64 at 1e9).
    EXPECT_NEAR(kes::ellipseAngleToParameter(2.0f, 1.0f, 1e9f), 1e9, 64.0 + kHalfPi);
    EXPECT_NEAR(kes::ellipseParameterToAngle(2.0f, 1.0f, -1e9f), -1e9, 64.0 + kHalfPi);
    EXPECT_TRUE(std::isfinite(kes::ellipseAngleToParameter(2.0f, 1.0f, std::numeric_limits<float>::max())));
}

}  // namespace
