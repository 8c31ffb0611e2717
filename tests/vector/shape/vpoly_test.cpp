/*
 * Fixes the behaviour of a growing point buffer that also keeps the length of each figure. Added
 * points extend the open figure until it is ended, and the figure lengths must keep adding up to
 * the point count when points are dropped, trimmed, appended or copied. Most tests build a short
 * polyline and compare the full list of points and figure lengths. The later ones cover geometry
 * on the stored points: bounds, hit tests and walks of a given distance from either end, which can
 * also cut the line.
 */
#include "vector/shape/vpoly.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include <climits>

#include "vector/shape/shape_testing.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using ::testing::ElementsAre;
using testing::figuresOf;
using testing::Points;
using testing::pointsOf;

TEST(VPolyTest, StorageStartsAt256PointsAnd32FiguresAndDoubles) {
    VPoly bulk;
    // 300 points do not fit into the first 256, so the capacity doubles once to 512.
    ASSERT_NE(bulk.allocPoints(300), nullptr);
    EXPECT_EQ(bulk.pointCapacity(), 512);

    VPoly single;
    for (int i = 0; i < 256; ++i) single.addPoint(i, 0, false);
    EXPECT_EQ(single.pointCapacity(), 256);
    // Growth happens only when a point no longer fits: 256 points fill the first block exactly,
    // and the next one doubles it.
    single.addPoint(256, 0, false);
    EXPECT_EQ(single.pointCapacity(), 512);
    EXPECT_EQ(single.allocPoints(0), nullptr);
    EXPECT_EQ(single.pointCount(), 257);

    single.reset();
    EXPECT_EQ(single.pointCount(), 0);
    EXPECT_EQ(single.pointCapacity(), 512);  // kept for reuse
}

TEST(VPolyTest, DuplicatesAreSkippedOnlyInsideAnOpenFigure) {
    VPoly poly;
    poly.addPoint(3, 4, true);
    poly.addPoint(3, 4, true);
    poly.addPoint(5, 4, true);
    poly.endFigure(false);
    // This equals the last stored point but begins a new figure, so it is kept; dropping it would
    // change where that figure starts.
    poly.addPoint(5, 4, true);
    poly.addPoint(6, 4, true);
    EXPECT_EQ(pointsOf(poly), (Points{{3, 4}, {5, 4}, {5, 4}, {6, 4}}));
    EXPECT_THAT(figuresOf(poly), ElementsAre(2, 2));
}

TEST(VPolyTest, EndingFiguresClosesOnRequestAndDropsSinglePoints) {
    VPoly poly;
    poly.addPoint(0, 0, false);
    poly.addPoint(10, 0, false);
    poly.addPoint(10, 10, false);
    // Closing appends a copy of the first point, which makes this a figure of four.
    poly.endFigure(true);
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));

    poly.addPoint(1, 1, false);
    poly.addPoint(2, 2, false);
    poly.addPoint(1, 1, false);
    poly.endFigure(true);  // already ends on its first point
    EXPECT_THAT(figuresOf(poly), ElementsAre(4, 3));

    // A figure of one point is dropped whether or not closing is asked for, so the totals stay at
    // 4 + 3 points in two figures.
    for (const bool close : {false, true}) {
        poly.addPoint(7, 7, false);
        poly.endFigure(close);
        EXPECT_EQ(poly.pointCount(), 7);
        EXPECT_EQ(poly.figureCount(), 2);
    }
}

TEST(VPolyTest, RectangleIsAFigureOfItsOwnWithoutRepeatedFirstPoint) {
    VPoly poly;
    poly.addPoint(-5, -5, false);
    // Ends the open figure before adding its own four corners, and ends its own figure afterwards.
    // Unlike endFigure(true), it adds no closing copy of the first corner.
    poly.addRect(0, 0, 10, 5);
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));  // the single point was dropped
    EXPECT_THAT(figuresOf(poly), ElementsAre(4));
    EXPECT_TRUE(poly.isNewFigure());
}

TEST(VPolyTest, SetPointOverwritesAppendsOrIgnoresANegativeIndex) {
    VPoly poly;
    poly.addPoint(1, 1, false);
    poly.setPoint(0, 2, 2);
    poly.setPoint(-1, 9, 9);
    poly.setPoint(5, 2, 2);  // appends as a duplicate-skipping add
    // An index past the end does not leave a gap: the point becomes number 1, not number 5.
    poly.setPoint(5, 3, 3);
    EXPECT_EQ(pointsOf(poly), (Points{{2, 2}, {3, 3}}));
}

TEST(VPolyTest, LoweringThePointCountTrimsTheFigures) {
    VPoly poly;
    poly.addRect(0, 0, 1, 1);
    poly.addPoint(5, 5, false);
    poly.addPoint(6, 6, false);
    poly.addPoint(7, 7, false);
    // Seven points lie in figures of 4 and 3. Cutting to 6 shortens the second figure, which stays
    // open for more points.
    poly.setPointCount(6);
    EXPECT_THAT(figuresOf(poly), ElementsAre(4, 2));
    EXPECT_FALSE(poly.isNewFigure());  // the open figure is only shorter
    // This cut removes the open figure and reaches into the finished rectangle, so the next point
    // has to begin a new figure.
    poly.setPointCount(3);
    EXPECT_THAT(figuresOf(poly), ElementsAre(3));
    EXPECT_TRUE(poly.isNewFigure());
    poly.setPointCount(-4);
    EXPECT_EQ(poly.pointCount(), 0);
    EXPECT_EQ(poly.figureCount(), 0);
    // Raising the count from zero also creates a figure to cover the new points.
    poly.setPointCount(2);
    EXPECT_EQ(poly.pointCount(), 2);
    EXPECT_THAT(figuresOf(poly), ElementsAre(2));
}

TEST(VPolyTest, BoundsAndExtentsAreInclusiveAndZeroWhenEmpty) {
    VPoly poly;
    // Starts with ones to show that an empty buffer still writes zeros into the result.
    RECT r{1, 1, 1, 1};
    poly.getBounds(r);
    EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
    poly.addPoint(5, -2, false);
    poly.addPoint(1, 7, false);
    poly.addPoint(9, 3, false);
    poly.getBounds(r);
    testing::expectRect(r, 1, -2, 9, 7);
    int32_t maxY = 0;
    // Outputs passed as null are skipped.
    poly.getExtents(nullptr, nullptr, nullptr, &maxY);
    EXPECT_EQ(maxY, 7);
    EXPECT_TRUE(poly.hasPointInRect(RECT{9, 3, 20, 3}));
    // The line from (5, -2) to (1, 7) crosses this rectangle, but only stored points are tested,
    // not the segments between them. In the check above, a rectangle of zero height still holds a
    // point on its edge.
    EXPECT_FALSE(poly.hasPointInRect(RECT{2, 0, 8, 2}));
}

TEST(VPolyTest, AppendingToItselfDoublesThePointsAsOneRun) {
    VPoly poly;
    poly.addRect(0, 0, 1, 1);
    // Source and target are the same buffer, so the number of points to copy must be fixed before
    // the count starts to grow. Point 7 is then the copy of point 3, (0, 1).
    poly.appendToPoly(poly);
    EXPECT_EQ(poly.pointCount(), 8);
    EXPECT_THAT(figuresOf(poly), ElementsAre(4, 4));
    EXPECT_EQ(poly.point(7).x, 0);
    EXPECT_EQ(poly.point(7).y, 1);
}

TEST(VPolyTest, CopiesHoldExactlyTheUsedPointsAndAssignmentKeepsOpenFigures) {
    VPoly poly;
    poly.addPoint(1, 2, false);
    poly.addPoint(3, 4, false);
    const VPoly copy(poly);
    // A copy is allocated for the two used points, not for the usual 256.
    EXPECT_EQ(copy.pointCapacity(), 2);
    EXPECT_EQ(pointsOf(copy), pointsOf(poly));
    EXPECT_FALSE(copy.isNewFigure());

    VPoly target;
    target.addRect(9, 9, 10, 10);
    // Replaces the rectangle completely and takes over the open state too, so the next point makes
    // one figure of three.
    target = poly;
    target.addPoint(5, 6, false);  // continues the copied open figure
    EXPECT_THAT(figuresOf(target), ElementsAre(3));
    EXPECT_EQ(target.clone()->style(), poly.style());
}

TEST(VPolyTest, TransformMapsEveryPointInPlace) {
    VPoly poly;
    poly.addRect(0, 0, 2, 1);
    TransformStack xf;
    xf.pushTranslation(10, 20);
    poly.transform(xf);
    EXPECT_EQ(pointsOf(poly), (Points{{10, 20}, {12, 20}, {12, 21}, {10, 21}}));
}

TEST(VPolyTest, PointInPolygonIsEvenOddWithHalfOpenEdges) {
    const POINT square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(VPoly::pointInPolygon(POINT{5, 5}, square));
    // The left edge counts as outside and the right edge as inside, so two polygons sharing such
    // an edge don't both claim a point on it.
    EXPECT_FALSE(VPoly::pointInPolygon(POINT{0, 5}, square));
    EXPECT_TRUE(VPoly::pointInPolygon(POINT{10, 5}, square));
    // Two corners enclose nothing, so the answer is false for fewer than three.
    EXPECT_FALSE(VPoly::pointInPolygon(POINT{5, 5}, std::span(square).first(2)));
    const POINT bow[4] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};  // crossing edges
    // The bow has a left and a right lobe meeting at (5, 5). To the right of (5, 2) lie two edges,
    // at x = 8 and x = 10: an even number, so outside. From (8, 5) only the edge at x = 10
    // remains.
    EXPECT_FALSE(VPoly::pointInPolygon(POINT{5, 2}, bow));
    EXPECT_TRUE(VPoly::pointInPolygon(POINT{8, 5}, bow));
}

TEST(VPolyTest, PointInPolygonHoldsForCoordinatesAtTheLimits) {
    // Coordinate differences reach 4000000000 here, beyond 32 bits, and the product of two such
    // differences is beyond signed 64 bits as well.
    const POINT huge[3] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
    EXPECT_TRUE(VPoly::pointInPolygon(POINT{0, 0}, huge));
    EXPECT_FALSE(VPoly::pointInPolygon(POINT{1999999999, 1999999999}, huge));
}

// The polyline is an open L with two legs of length 10, so distances up to 20 lie on it. The
// output starts at (-1, -1) so that an unwritten result would show.
class DistanceWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        poly.addPoint(0, 0, false);
        poly.addPoint(10, 0, false);
        poly.addPoint(10, 10, false);
    }
    VPoly poly;
    POINT out{-1, -1};
};

TEST_F(DistanceWalkTest, FromStartInterpolatesAndCutsTheWalkedPoints) {
    poly.pointAtDistanceFromStart(out, 15, true);
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 5);
    // The walk uses up the first leg and half of the second. Both passed points are overwritten
    // with the cut position instead of being removed, so the count and all later indices stay the
    // same.
    EXPECT_EQ(pointsOf(poly), (Points{{10, 5}, {10, 5}, {10, 10}}));
}

TEST_F(DistanceWalkTest, FromStartLandingOnAPointCutsBeforeIt) {
    poly.pointAtDistanceFromStart(out, 10, true);
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 0);
    // The walk ends exactly on point 1, so only point 0 is overwritten and point 1 keeps its
    // place.
    EXPECT_EQ(pointsOf(poly), (Points{{10, 0}, {10, 0}, {10, 10}}));
}

TEST_F(DistanceWalkTest, FromEndInterpolatesAndCutsThePointsAfter) {
    poly.pointAtDistanceFromEnd(out, 5, true);
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 5);
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {10, 0}, {10, 5}}));
}

TEST_F(DistanceWalkTest, WalksLongerThanThePolylineChangeNothing) {
    poly.pointAtDistanceFromStart(out, 100, true);
    // A walk that runs out of line answers the end it started from, not the far one: (0, 0) here
    // and (10, 10) from the other end. The cut is skipped even though it was asked for.
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    poly.pointAtDistanceFromEnd(out, 100, true);
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 10);
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {10, 0}, {10, 10}}));
}

TEST(VPolyTest, DistanceWalksOnAnEmptyBufferAnswerTheOrigin) {
    VPoly poly;
    POINT out{4, 4};
    poly.pointAtDistanceFromStart(out, 5, true);
    EXPECT_EQ(out.x | out.y, 0);
    out = POINT{4, 4};
    poly.pointAtDistanceFromEnd(out, 5, true);
    EXPECT_EQ(out.x | out.y, 0);
}

TEST(VPolyTest, DistanceWalkOverHugeSegmentsStaysInRange) {
    VPoly poly;
    poly.addPoint(-2000000000, 0, false);
    poly.addPoint(2000000000, 0, false);
    POINT out{};
    // The segment is 4000000000 long, more than a 32-bit integer holds.
    poly.pointAtDistanceFromStart(out, 1000000000, false);
    EXPECT_EQ(out.x, -1000000000);
    EXPECT_EQ(out.y, 0);
    poly.pointAtDistanceFromEnd(out, 1, false);
    // A step of 1 near 2000000000 is lost in single precision, where neighbouring values are 128
    // apart.
    EXPECT_EQ(out.x, 1999999999);
}

}  // namespace
}  // namespace kes
