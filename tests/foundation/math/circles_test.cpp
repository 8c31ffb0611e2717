/*
 * Checks integer circle geometry: distances, crossings of two circles and tangent points from a
 * point to a circle. The functions that yield points report success through their return value and
 * write two points through four reference arguments. The tests start those arguments at a marker
 * value, so a call that returns false can be shown to have written nothing. Results are truncated
 * toward zero, and the large inputs need intermediate values beyond 32 bits.
 */
#include "foundation/math/circles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Differs from the coordinates expected in the tests, so an output that was written shows up.
constexpr int32_t kUntouched = 12345;

struct Points {
    int32_t ax = kUntouched, ay = kUntouched, bx = kUntouched, by = kUntouched;
    bool operator==(const Points&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Points; a failure then shows coordinates.
void PrintTo(const Points& p, std::ostream* out) {
    *out << "(" << p.ax << ", " << p.ay << ") (" << p.bx << ", " << p.by << ")";
}

const Points kUntouchedPoints{};

TEST(Circles, DistanceIsTruncatedAndSaturated) {
    EXPECT_EQ(kes::pointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(kes::pointDistance(1, 1, 2, 2), 1);
    // Squares beyond 32 bits.
    EXPECT_EQ(kes::pointDistance(0, 0, 100000, 0), 100000);
    EXPECT_EQ(kes::pointDistance(-60000, 0, 60000, 0), 120000);
    // The true distance is 4294967295, which does not fit and becomes kMax.
    EXPECT_EQ(kes::pointDistance(kMin, 0, kMax, 0), kMax);
    EXPECT_DOUBLE_EQ(kes::pointDistanceDouble(0.5, 0.5, 3.5, 4.5), 5.0);
}

TEST(Circles, CrossingCirclesMeetInTwoPoints) {
    struct Case {
        int32_t x0, y0, r0, x1, y1, r1;
        Points expected;
    };
    // The order of the two points is part of the result. Seen from the first centre towards the
    // second, with y upwards, the left point comes first: (4, 3) for a centre on the right, (-3,
    // 4) for one above.
    const Case cases[] = {
        {0, 0, 5, 8, 0, 5, {4, 3, 4, -3}},
        {0, 0, 5, 0, 8, 5, {-3, 4, 3, 4}},
        {10, 20, 5, 18, 20, 5, {14, 23, 14, 17}},
        // Radii from 46341 on, and centres 2.4e9 apart.
        {0, 0, 100000, 160000, 0, 100000, {80000, 60000, 80000, -60000}},
        {-1200000000, 0, 2000000000, 1200000000, 0, 2000000000, {0, 1600000000, 0, -1600000000}},
    };
    for (const Case& c : cases) {
        Points p;
        ASSERT_TRUE(kes::intersectCircles(c.x0, c.y0, c.r0, c.x1, c.y1, c.r1, p.ax, p.ay, p.bx, p.by));
        EXPECT_EQ(p, c.expected) << "circle at " << c.x1 << ", " << c.y1;
    }
}

TEST(Circles, SeparateOrNestedCirclesLeaveTheOutputsAlone) {
    struct Case {
        int32_t x0, y0, r0, x1, y1, r1;
    };
    // In turn: too far apart, nested, concentric, far apart with a centre difference beyond 32
    // bits, and equal circles whose negative radius rules them out.
    const Case cases[] = {
        {0, 0, 5, 20, 0, 5},  {0, 0, 10, 1, 0, 2}, {0, 0, 10, 0, 0, 9}, {kMin, 0, 1000, kMax, 0, 1000},
        {0, 0, -5, 0, 0, -5},
    };
    for (const Case& c : cases) {
        Points p;
        EXPECT_FALSE(kes::intersectCircles(c.x0, c.y0, c.r0, c.x1, c.y1, c.r1, p.ax, p.ay, p.bx, p.by));
        EXPECT_EQ(p, kUntouchedPoints) << "circle at " << c.x1 << ", " << c.y1;
    }
}

TEST(Circles, IdenticalCirclesGiveTheRightmostPointTwice) {
    Points p;
    // Identical circles share endless points; the one at x = 3 + 5 stands for them in both
    // outputs.
    ASSERT_TRUE(kes::intersectCircles(3, 4, 5, 3, 4, 5, p.ax, p.ay, p.bx, p.by));
    EXPECT_EQ(p, (Points{8, 4, 8, 4}));
}

TEST(Circles, TangentPointsFromOutsideTouchTheCircle) {
    Points p;
    // From (10, 0) to the circle of radius 5 about the origin: (2.5, +-4.33), truncated.
    ASSERT_TRUE(kes::circleTangentPoints(0, 0, 5, 10, 0, p.ax, p.ay, p.bx, p.by));
    EXPECT_EQ(p, (Points{2, 4, 2, -4}));

    // The midpoint of centre and point lies beyond 32 bits before halving.
    Points far;
    ASSERT_TRUE(
        kes::circleTangentPoints(2000000000, 0, 50000000, 2100000000, 0, far.ax, far.ay, far.bx, far.by));
    EXPECT_EQ(far, (Points{2025000000, 43301270, 2025000000, -43301270}));
}

TEST(Circles, NoTangentsFromInsideTheCircle) {
    Points p;
    EXPECT_FALSE(kes::circleTangentPoints(0, 0, 5, 1, 1, p.ax, p.ay, p.bx, p.by));
    EXPECT_EQ(p, kUntouchedPoints);
}

}  // namespace
