/*
 * Pins down how arcs, pies, chords, ellipses, rounded rectangles and Bezier curves become points
 * in a polyline buffer. Arcs get a segment count from their sweep and a maximum per full turn,
 * capped by a bound that follows the ellipse's perimeter, while Bezier curves are given a number
 * of points. Small cases compare the whole point list; dense ones check the count and a few
 * landmark indices. Further tests feed in coordinates, radii, sweeps and step counts at or beyond
 * the limits of their types, where plain integer arithmetic would overflow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <limits>

#include "foundation/math/angles.h"
#include "vector/shape/shape_testing.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"

namespace kes {
namespace {

using ::testing::ElementsAre;
using testing::figuresOf;
using testing::Points;
using testing::pointsOf;

// The centre is the origin, so expected points are simply the radius times cosine and sine. The
// second angle is a sweep, not an end angle.
VArc circleArc(int32_t radius, float start, float sweep) {
    return VArc(POINT{0, 0}, start, sweep, radius, radius, 0.0f, false, false);
}

// Uses a fresh buffer for each arc, so the result is one more than the number of segments, or 0 if
// nothing was added.
int32_t flattenedCount(const VArc& arc, int32_t maxSegments) {
    VPoly poly;
    poly.addArc(arc, maxSegments);
    return poly.pointCount();
}

TEST(ArcFlatteningTest, SegmentsFollowTheSweepAndThePerimeterBound) {
    struct Case {
        int32_t radius;
        float sweep;
        int32_t maxSegments;
        int32_t points;
    };
    // The smaller of two counts wins. At radius 100 the perimeter bound is 628 / 3 + 1 = 210, so
    // the sweep's 90 applies; at radius 10 the bound of 21 applies. The bound uses the whole
    // perimeter even for a quarter turn. Because floor rounds down, an eighth of a turn at 4 per
    // turn vanishes when positive but keeps one segment when negative.
    const Case cases[] = {
        {100, kHalfPi, 360, 91},    // 90 segments for a quarter turn
        {10, kHalfPi, 360, 22},     // trunc(pi * (60 - 40)) / 3 + 1 = 21 segments
        {100, kPi / 4, 4, 0},       // floor(4 * 45 / 360) = 0: nothing
        {100, -kPi / 4, 4, 2},      // floor(-0.5) = -1, one segment
        {100, 4 * kTwoPi, 10, 41},  // several turns: 10 each
        {0, kPi, 360, 1},           // both radii 0: the centre alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flattenedCount(circleArc(c.radius, 0.0f, c.sweep), c.maxSegments), c.points)
            << "radius " << c.radius << " sweep " << c.sweep << " max " << c.maxSegments;
    }
}

TEST(ArcFlatteningTest, PointsRunFromStartToEndTruncated) {
    VPoly poly;
    poly.addArc(circleArc(100, 0.0f, kHalfPi), 360);
    EXPECT_EQ(pointsOf(poly).front(), std::make_pair(100, 0));
    // Point 45 of 90 lies at 45 degrees, where both coordinates are 70.71 and lose their fraction.
    // The negative case below gives -70, not -71, because truncation goes towards zero.
    EXPECT_EQ(pointsOf(poly)[45], std::make_pair(70, 70));
    EXPECT_EQ(pointsOf(poly).back(), std::make_pair(0, 100));

    VPoly backwards;
    backwards.addArc(circleArc(100, 0.0f, -kPi / 4), 4);
    EXPECT_EQ(pointsOf(backwards), (Points{{100, 0}, {70, -70}}));
}

TEST(ArcFlatteningTest, ArcsContinueTheOpenFigureWithoutDuplicateCheck) {
    VPoly poly;
    poly.addPoint(100, 0, false);
    poly.addArc(circleArc(100, 0.0f, kHalfPi), 4);
    // The arc's first point is stored even though it equals the point already there, so (100, 0)
    // appears twice in the same figure.
    EXPECT_EQ(pointsOf(poly), (Points{{100, 0}, {100, 0}, {0, 100}}));
    EXPECT_THAT(figuresOf(poly), ElementsAre(3));
}

TEST(ArcFlatteningTest, PieAndChordCloseTheirFigures) {
    VPoly pie;
    pie.addPie(circleArc(100, 0.0f, kHalfPi), 4);
    // The arc gives two points, then the centre is added, and closing repeats the first point. The
    // chord below does the same without the centre.
    EXPECT_EQ(pointsOf(pie), (Points{{100, 0}, {0, 100}, {0, 0}, {100, 0}}));
    EXPECT_TRUE(pie.isNewFigure());
    VPoly chord;
    chord.addChord(circleArc(100, 0.0f, kHalfPi), 4);
    EXPECT_EQ(pointsOf(chord), (Points{{100, 0}, {0, 100}, {100, 0}}));
}

TEST(ArcFlatteningTest, DegenerateSweepsAndRadiiAddNothingAndEndPromptly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Neither NaN nor infinity can be turned into an integer segment count, so these sweeps add
    // nothing. The negative radius below is refused in the same way.
    EXPECT_EQ(flattenedCount(circleArc(100, 0.0f, nan), 360), 0);
    EXPECT_EQ(flattenedCount(circleArc(100, 0.0f, infinity), 360), 0);
    EXPECT_EQ(flattenedCount(VArc(POINT{0, 0}, 0.0f, kPi, -10, 10, 0.0f, false, false), 360), 0);

    const auto started = std::chrono::steady_clock::now();
    // A sweep of 1e30 at 360 per turn would ask for more than 1e31 segments. The count is limited
    // to 65536, one less than the points allowed below, and the time limit catches a loop that
    // follows the sweep instead.
    const int32_t huge = flattenedCount(circleArc(INT_MAX, 0.0f, 1e30f), 360);
    EXPECT_GT(huge, 1000);
    EXPECT_LE(huge, 65537);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

TEST(ArcFlatteningTest, CoordinatesAtTheLimitsSaturate) {
    VPoly poly;
    poly.addArc(VArc(POINT{INT_MAX, INT_MIN}, 0.0f, kPi, 100, 100, 0.0f, false, false), 4);
    // Half a turn at 4 per turn makes two segments. The first point would have x = INT_MAX + 100
    // and stays at INT_MAX; the other two are within range.
    EXPECT_EQ(pointsOf(poly),
              (Points{{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN + 100}, {INT_MAX - 100, INT_MIN}}));

    VPoly wide;
    wide.addEllipse(0, 0, INT_MAX, INT_MAX, false, false, 8);
    RECT bounds{};
    wide.getBounds(bounds);
    // A reach of +2^31 does not fit and is held at INT_MAX, while -2^31 is exactly INT_MIN, so the
    // bounds are not symmetric.
    EXPECT_EQ(bounds.right, INT_MAX);
    EXPECT_EQ(bounds.left, INT_MIN);  // the radius as a float is 2^31
}

TEST(CurveFlatteningTest, CubicBezierIsExactAtItsEndsAndShortcutsStraightCurves) {
    VPoly poly;
    poly.addCubicBezier(POINT{0, 0}, POINT{0, 30}, POINT{30, 30}, POINT{30, 0}, 3);
    // The last argument counts points, so 3 means two segments. Halfway, x is (3 * 30 + 30) / 8 =
    // 15 and y is (3 * 30 + 3 * 30) / 8 = 22.5, cut to 22.
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {15, 22}, {30, 0}}));

    // Two ways lead to a plain line: only two points asked for, whatever the control points, or
    // control points that coincide with the ends. The start is not repeated after the equal point
    // already in the buffer, unlike with arcs.
    for (const int32_t steps : {2, 10}) {
        VPoly straight;
        straight.addPoint(0, 0, false);
        const POINT c1 = steps == 2 ? POINT{5, 5} : POINT{0, 0};
        const POINT c2 = steps == 2 ? POINT{6, 6} : POINT{9, 9};
        straight.addCubicBezier(POINT{0, 0}, c1, c2, POINT{9, 9}, steps);
        EXPECT_EQ(pointsOf(straight), (Points{{0, 0}, {9, 9}})) << steps;
    }
}

TEST(CurveFlatteningTest, QuadraticBezierTakesAtLeastOneSegment) {
    VPoly poly;
    poly.addQuadBezier(POINT{0, 0}, POINT{10, 20}, POINT{20, 0}, 3);
    // The halfway point is (2 * 10 + 20) / 4 = 10 in x and 2 * 20 / 4 = 10 in y.
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {10, 10}, {20, 0}}));
    // The last value is INT_MIN, from which a plain subtraction of one would overflow.
    for (const int32_t steps : {1, -5, -2147483647 - 1}) {
        VPoly line;
        line.addQuadBezier(POINT{0, 0}, POINT{10, 20}, POINT{20, 0}, steps);
        EXPECT_EQ(pointsOf(line), (Points{{0, 0}, {20, 0}})) << steps;
    }
}

TEST(CurveFlatteningTest, RoundRectangleIsOneFigureClosedByItsOwnPoints) {
    VPoly poly;
    // The corners are passed with the larger coordinates first and come out in normal order.
    poly.addRoundRect(100, 50, 0, 0, 10, 10, false, false);
    // Four corners of 21 segments each (the perimeter bound of radius 10), each followed by the
    // point that begins the next corner, which that corner then repeats.
    ASSERT_EQ(poly.pointCount(), 92);
    EXPECT_THAT(figuresOf(poly), ElementsAre(92));
    const Points points = pointsOf(poly);
    EXPECT_EQ(points[0], std::make_pair(0, 10));
    EXPECT_EQ(points[21], std::make_pair(10, 0));
    EXPECT_EQ(points[22], std::make_pair(90, 0));
    EXPECT_EQ(points[23], std::make_pair(90, 0));
    EXPECT_EQ(points.back(), std::make_pair(0, 10));
    // The second corner fills points 23 to 44, so 45 is the lead-in to the third.
    EXPECT_EQ(points[45], std::make_pair(100, 40));

    // At 4 segments per turn each corner gets one, except the first: 4.712389 - 3.1415927 is just
    // under a quarter turn in single precision. Flips do not change the outline.
    VPoly coarse;
    coarse.addRoundRect(0, 0, 100, 50, 10, 10, true, true, 4);
    // The first corner adds no points of its own and leaves only its lead-in (90, 0). The other
    // three add two points and a lead-in each: 1 + 3 * 3 = 10.
    EXPECT_EQ(pointsOf(coarse), (Points{{90, 0},
                                        {90, 0},
                                        {100, 10},
                                        {100, 40},
                                        {100, 40},
                                        {90, 50},
                                        {10, 50},
                                        {10, 50},
                                        {0, 40},
                                        {0, 10}}));
}

TEST(CurveFlatteningTest, EllipseIsTwoHalvesMeetingTwiceAtPi) {
    VPoly poly;
    poly.addEllipse(0, 0, 100, 50, false, false, 360);
    // Each half: min(180, trunc(pi * (450 - sqrt(250 * 350))) / 3 + 1) = 162 segments.
    ASSERT_EQ(poly.pointCount(), 326);
    EXPECT_THAT(figuresOf(poly), ElementsAre(326));
    const Points points = pointsOf(poly);
    EXPECT_EQ(points[0], std::make_pair(100, 0));
    EXPECT_EQ(points[81], std::make_pair(0, 50));
    // Each half has 163 points, so 162 ends the first half and 163 begins the second at the same
    // place. Their midpoints are at 81 and 163 + 81 = 244.
    EXPECT_EQ(points[162], std::make_pair(-100, 0));
    EXPECT_EQ(points[163], std::make_pair(-100, 0));
    EXPECT_EQ(points[244], std::make_pair(0, -50));
    EXPECT_EQ(points[325], std::make_pair(100, 0));
}

TEST(CurveFlatteningTest, BezierFormPutsControlPointsAroundEachPoint) {
    VPoly three;
    three.addPoint(0, 0, false);
    three.addPoint(6, 12, false);
    three.addPoint(12, 0, false);
    three.toBezierForm();
    // Each segment gains two control points, so n points become 3n - 2. Those beside the middle
    // point, (4, 12) and (8, 12), lie on one line through it, which keeps the curve smooth there.
    EXPECT_EQ(pointsOf(three), (Points{{0, 0}, {2, 8}, {4, 12}, {6, 12}, {8, 12}, {10, 8}, {12, 0}}));

    VPoly two;
    two.addPoint(1, 2, false);
    two.addPoint(3, 4, false);
    two.toBezierForm();
    // With only two points the controls fall on the ends, which keeps the segment straight.
    EXPECT_EQ(pointsOf(two), (Points{{1, 2}, {1, 2}, {3, 4}, {3, 4}}));

    // Differences between these coordinates do not fit in 32 bits. Only the count is checked, 3 *
    // 3 - 2 = 7.
    VPoly extreme;
    extreme.addPoint(INT_MIN, INT_MAX, false);
    extreme.addPoint(INT_MAX, INT_MIN, false);
    extreme.addPoint(INT_MIN, INT_MAX, false);
    extreme.toBezierForm();
    EXPECT_EQ(extreme.pointCount(), 7);
}

}  // namespace
}  // namespace kes
