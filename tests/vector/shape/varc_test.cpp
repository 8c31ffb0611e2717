/*
 * Exercises an arc that can be built from several sets of givens, such as a box with angles, a
 * start with a centre or radii, three points, or axis end points. Each test constructs an arc from
 * one set and reads the remaining items through getters, with a mask telling which items are
 * valid. Some arcs are then flattened into a point buffer to show where its points agree with the
 * derived ones and where they differ. Angles grow from the positive x axis towards larger y unless
 * the last constructor flag is set.
 */
#include "vector/shape/varc.h"

#include <gtest/gtest.h>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "vector/shape/shape_testing.h"
#include "vector/shape/vpoly.h"

namespace kes {
namespace {

void expectPoint(const POINT& p, int32_t x, int32_t y) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(VArcTest, BoxAndAnglesDeriveCentreRadiiSweepAndEndPoints) {
    const VArc arc(0, 0, 200, 100, 0.0f, kHalfPi, 0.0f, false, false);
    expectPoint(arc.getCenter(), 100, 50);
    EXPECT_EQ(arc.getRadiusX(), 100);
    EXPECT_EQ(arc.getRadiusY(), 50);
    EXPECT_FLOAT_EQ(arc.getSweep(), kHalfPi);
    // The box gives centre (100, 50) and radii 100 and 50. Angle 0 lies at (100 + 100, 50), and a
    // quarter turn at (100, 50 + 50).
    expectPoint(arc.getStartPoint(), 200, 50);
    expectPoint(arc.getEndPoint(), 100, 100);
    EXPECT_EQ(arc.validMask(), uint32_t{VArc::AllItems});

    const VArc flipped(0, 0, 200, 100, 0.0f, kHalfPi, 0.0f, false, true);
    // The last flag mirrors y about the centre, so the same end angle now gives 50 - 50 = 0.
    expectPoint(flipped.getEndPoint(), 100, 0);
}

TEST(VArcTest, StartCentreAndSweepAssumeACircle) {
    const VArc arc(200, 50, 100, 50, kHalfPi, 0.0f, false, false);
    // A start and a centre fix only one distance, here 200 - 100 = 100, which serves as both
    // radii.
    EXPECT_EQ(arc.getRadiusX(), 100);
    EXPECT_EQ(arc.getRadiusY(), 100);
    RECT bounds{};
    arc.getBounds(bounds);
    // The bounds are those of the whole circle, centre plus and minus 100, although the arc covers
    // only a quarter of it.
    testing::expectRect(bounds, 0, -50, 200, 150);
}

TEST(VArcTest, StartRadiiAngleAndSweepDeriveCentreAndEndAngle) {
    const VArc arc(POINT{200, 50}, 100, 50, 0.0f, kHalfPi, 0.0f, false, false);
    // The start lies at angle 0, one x radius to the right of the centre, so the centre is 200 -
    // 100 = 100 in x. The end angle is the start angle plus the sweep.
    expectPoint(arc.getCenter(), 100, 50);
    EXPECT_FLOAT_EQ(arc.getEndAngle(), kHalfPi);
    expectPoint(arc.getEndPoint(), 100, 100);

    // With both radii 0 the start angle has no effect and the centre falls on the start point.
    const VArc point(POINT{7, 8}, 0, 0, 1.0f, 1.0f, 0.0f, false, false);
    expectPoint(point.getCenter(), 7, 8);
}

TEST(VArcTest, ThreePointsFindTheCircleAndTheDirectionThroughTheMiddlePoint) {
    // All three points are 100 away from the origin. The middle one lies at pi/2, between 0 and
    // pi, so the sweep is positive; swapping the ends below turns it negative.
    const VArc ascending(POINT{100, 0}, POINT{0, 100}, POINT{-100, 0}, 0.0f, false, false);
    expectPoint(ascending.getCenter(), 0, 0);
    EXPECT_EQ(ascending.getRadiusX(), 100);
    EXPECT_FLOAT_EQ(ascending.getStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(ascending.getEndAngle(), kPi);
    EXPECT_FLOAT_EQ(ascending.getSweep(), kPi);

    const VArc descending(POINT{-100, 0}, POINT{0, 100}, POINT{100, 0}, 0.0f, false, false);
    EXPECT_FLOAT_EQ(descending.getStartAngle(), kPi);
    EXPECT_FLOAT_EQ(descending.getEndAngle(), 0.0f);
    EXPECT_FLOAT_EQ(descending.getSweep(), -kPi);

    // From 0 through 3pi/2 to pi/2: the start moves up by a turn so that the arc runs downwards.
    const VArc wrapping(POINT{100, 0}, POINT{0, -100}, POINT{0, 100}, 0.0f, false, false);
    EXPECT_FLOAT_EQ(wrapping.getStartAngle(), kTwoPi);
    EXPECT_FLOAT_EQ(wrapping.getEndAngle(), kHalfPi);
}

TEST(VArcTest, StraightArcAnswersOnlyItsEndPoints) {
    // Points on one line have no circle through them. The end points were given and can still be
    // answered, while centre, sweep and bounds throw.
    const VArc arc(POINT{0, 0}, POINT{5, 5}, POINT{10, 10}, 0.0f, false, false);
    EXPECT_TRUE(arc.isStraight());
    expectPoint(arc.getEndPoint(), 10, 10);
    RECT bounds{};
    testing::expectErrorCode(ERROR_CONNECTION, [&] { arc.getBounds(bounds); });
    testing::expectErrorCode(ERROR_CONNECTION, [&] { arc.getCenter(); });
    testing::expectErrorCode(ERROR_CONNECTION, [&] { arc.getSweep(); });

    VPoly poly;
    // A straight arc is flattened to the line between its two end points, without asking for a
    // centre.
    poly.addArc(arc, 360);
    EXPECT_EQ(poly.pointCount(), 2);
    VPoly pie;
    testing::expectErrorCode(ERROR_CONNECTION, [&] { pie.addPie(arc, 360); });
    EXPECT_EQ(pie.pointCount(), 2);  // the points added before the failure stay
}

TEST(VArcTest, EndAngleMovesByATurnForTheAskedDirection) {
    // The fifth argument asks for the negative direction. Going down from 0 to pi/2 needs an end
    // angle one turn lower, -3pi/2.
    const VArc negative(RECT{0, 0, 10, 10}, 0.0f, kHalfPi, 0.0f, true, false, false);
    EXPECT_FLOAT_EQ(negative.getEndAngle(), kHalfPi - kTwoPi);
    EXPECT_FLOAT_EQ(negative.getSweep(), kHalfPi - kTwoPi);
    const VArc positive(RECT{0, 0, 10, 10}, kHalfPi, 0.0f, 0.0f, false, false, false);
    EXPECT_FLOAT_EQ(positive.getEndAngle(), kTwoPi);
    // Equal angles are left alone, so they do not become a full turn.
    const VArc equal(RECT{0, 0, 10, 10}, 1.0f, 1.0f, 0.0f, true, false, false);
    EXPECT_FLOAT_EQ(equal.getEndAngle(), 1.0f);
}

TEST(VArcTest, RadialPointsFixTheAnglesOnABox) {
    // The points lie far outside the ellipse; only their directions count.
    const VArc arc(RECT{0, 0, 100, 100}, POINT{500, 50}, POINT{50, 500}, 0.0f, false, false, false);
    EXPECT_FLOAT_EQ(arc.getStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(arc.getEndAngle(), kHalfPi);
    VPoly poly;
    poly.addArc(arc, 4);  // a quarter turn at 4 per turn: one segment
    ASSERT_EQ(poly.pointCount(), 2);
    expectPoint(poly.point(0), 100, 50);
    expectPoint(poly.point(1), 50, 100);
}

TEST(VArcTest, AxisPointsGiveRadiiAndRotation) {
    const VArc arc(POINT{0, 0}, POINT{0, 100}, POINT{-50, 0}, POINT{0, 100}, POINT{-50, 0}, false, false,
                   false);
    EXPECT_EQ(arc.getRadiusX(), 100);
    EXPECT_EQ(arc.getRadiusY(), 50);
    EXPECT_FLOAT_EQ(arc.getRotation(), kHalfPi);
    // The start point lies on the first axis, yet its angle is pi/2 and not 0: angles are measured
    // from the x axis, not from the turned one.
    EXPECT_FLOAT_EQ(arc.getStartAngle(), kHalfPi);
    EXPECT_FLOAT_EQ(arc.getEndAngle(), kPi);
}

TEST(VArcTest, CopyKeepsDerivedItemsWithoutDerivingAgain) {
    const VArc arc(POINT{200, 50}, 100, 50, 0.0f, kHalfPi, 0.0f, false, false);
    // Derives the end point before copying, so that the equal masks below also cover a derived
    // item.
    arc.getEndPoint();
    const VArc copy(arc);
    EXPECT_EQ(copy.validMask(), arc.validMask());
    expectPoint(copy.getEndPoint(), 100, 100);
    EXPECT_EQ(arc.clone()->style(), copy.style());
}

TEST(VArcTest, DerivedPointsIgnoreTheRotationWhichFlatteningApplies) {
    const VArc arc(-100, -50, 100, 50, 0.0f, kHalfPi, kHalfPi, false, false);
    // The getter works with the unturned x radius of 100 and leaves out the rotation of pi/2.
    expectPoint(arc.getStartPoint(), 100, 0);
    VPoly poly;
    poly.addArc(arc, 360);
    // The point of the turned ellipse at polar angle 0 lies on its short axis.
    expectPoint(poly.point(0), 50, 0);
}

}  // namespace
}  // namespace kes
