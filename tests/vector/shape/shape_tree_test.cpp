/*
 * Exercises the shape tree from single shapes up to the factory that draws into a diagram. Shapes
 * are checked through three views of the same geometry: the outline appended to a polygon, the
 * bounds, and the calls sent to a recording sink. The factory tests follow the current position
 * through moves, arcs and point lists, and the last tests cover rings of linked points that pass
 * on a change and tell their listeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/values/rect.h"
#include "support/recorders/simple_vect_recorder.h"
#include "vector/shape/linked_point.h"
#include "vector/shape/shape_testing.h"
#include "vector/shape/vfactory.h"
#include "vector/shape/vline.h"
#include "vector/shape/vpoly.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using ::testing::ElementsAre;
using testing::figuresOf;
using testing::Points;
using testing::pointsOf;

// Compares addresses, not contents: both shapes must refer to the one default style object, while
// neither counts it as its own.
TEST(VShapeTest, ShapesWithoutStyleShareTheModuleDefault) {
    const VLine a;
    const VEllipse b;
    EXPECT_EQ(a.style(), b.style());
    EXPECT_EQ(a.style(), &defaultStyle());
    ASSERT_NE(a.style()->getPen(), nullptr);
    EXPECT_FALSE(a.hasOwnStyle());
    EXPECT_EQ(a.getDiagram(), nullptr);
}

TEST(VShapeTest, APenGivesTheShapeAnOwnStyleAndCopiesCarryIt) {
    const Pen pen(0x0000FF, 0);
    VLine line(1, 2, 3, 4, &pen);
    ASSERT_TRUE(line.hasOwnStyle());
    EXPECT_TRUE(*line.style()->getPen() == pen);
    EXPECT_EQ(line.style()->getBrush(), nullptr);
    const VLine copy(line);
    // The copy has a separate style object with an equal pen, so editing one shape's style does
    // not reach the other.
    EXPECT_NE(copy.style(), line.style());
    EXPECT_TRUE(*copy.style()->getPen() == pen);

    VEllipse plain;
    // The first call gives the shape a style of its own and the second must return that same
    // object, not make another.
    EXPECT_EQ(plain.editStyle(), plain.editStyle());
    EXPECT_TRUE(plain.hasOwnStyle());
}

TEST(VShapeTest, TextsAreWidenedAndCopied) {
    VLine line;
    EXPECT_EQ(line.text1(), nullptr);
    line.setText1("a\x80");
    // The byte is widened with its sign: 0x80 is -128 as a signed char, which becomes 0xFF80 and
    // not 0x0080. The expectation therefore rests on a platform where plain char is signed.
    EXPECT_EQ(std::u16string(line.text1()), (std::u16string{u'a', char16_t{0xFF80}}));
    line.setText2(u"two");
    const VLine copy(line);
    EXPECT_EQ(std::u16string(copy.text2()), u"two");
}

// Both ways of attaching a shape are refused and must leave the group without a child and the line
// without a parent. The group then has to behave as empty in all its views.
TEST(VShapeTest, NoShapeCanBePlacedUnderAnother) {
    VGroup group;
    VLine line;
    testing::expectErrorCode(ERROR_INVALID_STATE, [&] { group.addChild(&line); });
    testing::expectErrorCode(ERROR_INVALID_STATE, [&] { VShape::link(&line, nullptr, nullptr); });
    EXPECT_EQ(group.firstChild(), nullptr);
    EXPECT_EQ(line.parent(), nullptr);
    // Starts with nonzero sides so that the test notices if getBounds leaves the rectangle
    // untouched. The combined bits below are zero only if all four sides are.
    RECT bounds{1, 1, 1, 1};
    group.getBounds(bounds);
    EXPECT_EQ(bounds.left | bounds.top | bounds.right | bounds.bottom, 0);
    VPoly poly;
    group.appendToPoly(poly);
    figeng::testing::SimpleVectRecorder sink;
    group.draw(sink);
    EXPECT_EQ(poly.pointCount(), 0);
    EXPECT_TRUE(sink.calls().empty());
}

TEST(VShapeTest, ExtentIsTheBounds) {
    // The end points run from right to left and from bottom to top, so the bounds have to sort
    // them: left is 1 and bottom is 9.
    const VLine line(5, 9, 1, 2);
    RECT bounds{};
    RECT extent{};
    line.getBounds(bounds);
    line.getExtent(extent);
    EXPECT_EQ(bounds.left, 1);
    EXPECT_EQ(bounds.bottom, 9);
    EXPECT_EQ(extent.left, bounds.left);
    EXPECT_EQ(extent.bottom, bounds.bottom);
}

TEST(VLineTest, OutlineIsTheSegmentAndDrawingALine) {
    const Pen pen(0x0000FF, 0);
    const VLine line(POINT{1, 1}, POINT{1, 1}, &pen);
    VPoly poly;
    line.appendToPoly(poly);
    EXPECT_EQ(poly.pointCount(), 0);  // a one-point figure is dropped
    const VLine real(0, 0, 4, 2, &pen);
    // The polygon list is still empty after the dropped point, so it can be reused and must now
    // hold just this segment.
    real.appendToPoly(poly);
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {4, 2}}));
    figeng::testing::SimpleVectRecorder sink;
    real.draw(sink);
    ASSERT_EQ(sink.calls().size(), 1u);
    EXPECT_EQ(sink.calls()[0].operation, "drawLine");
    EXPECT_TRUE(*sink.calls()[0].pen == pen);
}

TEST(VEllipseTest, AnAxisParallelEllipseIsTwoHalvesAndDrawnAsSuch) {
    const VEllipse ellipse(0, 0, 100, 50);
    VPoly poly;
    ellipse.appendToPoly(poly);
    // One figure of 326 points. Drawing does not use this flattened form: the sink receives a
    // single drawEllipse with the centre and the two radii.
    EXPECT_THAT(figuresOf(poly), ElementsAre(326));
    RECT bounds{};
    ellipse.getBounds(bounds);
    testing::expectRect(bounds, -100, -50, 100, 50);
    figeng::testing::SimpleVectRecorder sink;
    ellipse.draw(sink);
    ASSERT_EQ(sink.calls().size(), 1u);
    EXPECT_EQ(sink.calls()[0].operation, "drawEllipse");
    EXPECT_EQ(sink.calls()[0].values, (std::vector<int64_t>{0, 0, 100, 50}));
}

TEST(VEllipseTest, ATurnedEllipseIsFlattenedThenRotatedAboutItsCentre) {
    // The centre is followed by the ends of the two axes, here 100 long down the y axis and 50
    // long along the x axis.
    const VEllipse turned(POINT{0, 0}, POINT{0, 100}, POINT{-50, 0});
    VPoly poly;
    turned.appendToPoly(poly);
    ASSERT_EQ(poly.pointCount(), 326);
    // The flattened point (100, 0) turns by a quarter against the axis's direction.
    EXPECT_EQ(poly.point(0).x, 0);
    EXPECT_EQ(poly.point(0).y, -100);
    RECT bounds{};
    turned.getBounds(bounds);
    EXPECT_EQ(bounds.top, -100);
    EXPECT_EQ(bounds.bottom, 100);
    // Only an upper limit is asked of this side: 50 is the short radius, and a value a little
    // below it passes too.
    EXPECT_LE(bounds.right, 50);
    figeng::testing::SimpleVectRecorder sink;
    turned.draw(sink);
    ASSERT_EQ(sink.calls().size(), 1u);
    // The sink's drawEllipse takes a centre and two radii but no angle, so a turned ellipse has to
    // go out as its flattened points.
    EXPECT_EQ(sink.calls()[0].operation, "drawPolygon");
    EXPECT_EQ(sink.calls()[0].points.size(), 326u);
}

TEST(VDiagramTest, AnswersItselfAsDiagramAndCopiesEmpty) {
    VDiagram diagram;
    EXPECT_EQ(diagram.getDiagram(), &diagram);
    EXPECT_EQ(diagram.factory().diagram(), &diagram);
    const auto clone = diagram.clone();
    // A clone must name itself as its diagram. Had the pointer been copied along, it would still
    // name the source.
    EXPECT_EQ(clone->getDiagram(), clone.get());
}

// Each test gets a fresh fixture, and with it a new diagram and factory, so no position carries
// over from one test to the next.
class VFactoryTest : public ::testing::Test {
  protected:
    POINT position() {
        POINT p{};
        return factory.getPosition(p);
    }
    VDiagram diagram;
    // Belongs to the diagram and is taken from it during construction, so the diagram has to be
    // declared first.
    VFactory& factory = diagram.factory();
};

TEST_F(VFactoryTest, MovesAndRelativeRectanglesKeepThePosition) {
    factory.moveTo(10, 10);
    factory.moveToRelative(5, -5);
    EXPECT_EQ(position().x, 15);
    EXPECT_EQ(position().y, 5);
    // The corner is relative to the position and becomes the new one: (15, 5) plus (20, 20) is
    // (35, 25).
    factory.rectangleTo(20, 20, true, nullptr, nullptr, nullptr);
    EXPECT_EQ(position().x, 35);
    EXPECT_EQ(position().y, 25);
}

TEST_F(VFactoryTest, ArcsMoveThePositionToTheirEnd) {
    factory.moveTo(0, 0);
    // Half a turn about (100, 0) takes the position from (0, 0) to the opposite side, (200, 0).
    factory.centredArcTo(100, 0, kPi, false, nullptr, nullptr);
    EXPECT_EQ(position().x, 200);
    EXPECT_EQ(position().y, 0);
    // Both points are offsets from the position at the start, (200, 0): the arc passes (100, 100)
    // and ends at (0, 0).
    factory.arcThrough(-100, 100, -200, 0, true, nullptr, nullptr);
    EXPECT_EQ(position().x, 0);
    // The position is the point at the start angle, so at half a turn the centre lies 50 to the
    // right, at (50, 0). Sweeping another half turn ends at (100, 0).
    factory.ellipticalArcTo(50, 50, kPi, kPi, nullptr, nullptr);
    EXPECT_EQ(position().x, 100);
}

TEST_F(VFactoryTest, LinesAreRefusedAndLeaveThePosition) {
    factory.moveTo(1, 1);
    TransformStack xf;
    xf.pushTranslation(5, 5);
    testing::expectErrorCode(ERROR_INVALID_STATE, [&] { factory.line(0, 0, 1, 1, nullptr, &xf); });
    testing::expectErrorCode(ERROR_INVALID_STATE, [&] { factory.lineTo(9, 9, false, nullptr, nullptr); });
    const POINT one[1] = {{3, 3}};
    // A list of one point is refused just as the single lines are, whereas the next test shows
    // lists of two points and of none being accepted.
    testing::expectErrorCode(ERROR_INVALID_STATE,
                             [&] { factory.polylineTo(kes::pointSpan(one, 1), true, nullptr, nullptr); });
    EXPECT_EQ(position().x, 1);
    EXPECT_EQ(diagram.firstChild(), nullptr);
}

TEST_F(VFactoryTest, PointListsMoveToTheirLastPointCumulatively) {
    factory.moveTo(5, 5);
    const POINT steps[2] = {{10, 0}, {0, 10}};
    // Each offset counts from the point before it: (5, 5), then (15, 5), then (15, 15). Counting
    // both from the start would end at (5, 15).
    factory.polylineTo(kes::pointSpan(steps, 2), true, nullptr, nullptr);
    EXPECT_EQ(position().x, 15);
    EXPECT_EQ(position().y, 15);
    // Without the relative flag the same list holds coordinates, so the position becomes its last
    // point, (0, 10).
    factory.polygonTo(kes::pointSpan(steps, 2), false, nullptr, nullptr, nullptr);
    EXPECT_EQ(position().x, 0);
    EXPECT_EQ(position().y, 10);
    // An empty list has no last point to move to, so the position stays.
    factory.polylineTo({}, false, nullptr, nullptr);
    EXPECT_EQ(position().y, 10);
}

struct CountingListener : LinkedPointListener {
    void pointChanged(LinkedPoint&) override { ++changes; }
    int changes = 0;
};

TEST(LinkedPointTest, SettingOneMovesTheRingAndTellsEveryListener) {
    CountingListener first;
    CountingListener second;
    LinkedPoint a(&first);
    LinkedPoint b(&second, 1, 1);
    a.linkTo(b);
    a.set(4, 5);
    EXPECT_EQ(b.x(), 4);
    EXPECT_EQ(b.y(), 5);
    EXPECT_EQ(first.changes, 1);
    EXPECT_EQ(second.changes, 1);
    // Setting the values a point already has is no change, so the listener's count stays at one.
    a.set(4, 5);
    EXPECT_EQ(first.changes, 1);

    a.unlink();
    // Once a ring of two is broken, neither point is left linked to itself: a lone point has a
    // null next.
    EXPECT_EQ(a.next(), nullptr);
    EXPECT_EQ(b.next(), nullptr);
}

TEST(LinkedPointTest, CopiesJoinTheRingAndDeadPointsLeaveIt) {
    LinkedPoint a(1, 2);
    LinkedPoint b;
    b.linkTo(a);
    {
        // The copy constructor takes over the coordinates and also links the copy into the ring,
        // so the next set reaches it. The inner scope ends its life while the others live on.
        LinkedPoint c(a);
        EXPECT_EQ(c.x(), 1);
        a.set(7, 7);
        EXPECT_EQ(c.x(), 7);
        EXPECT_EQ(b.x(), 7);
    }
    a.set(8, 8);  // the ring no longer reaches the copy
    EXPECT_EQ(b.x(), 8);
    // The two remaining points must be closed into a ring again, with no gap where the copy stood.
    EXPECT_EQ(a.next(), &b);
    EXPECT_EQ(b.next(), &a);
}

TEST(LinkedPointTest, PropagateStopsAtTheTargetOrOnceAroundTheRing) {
    LinkedPoint a;
    LinkedPoint b;
    LinkedPoint c;
    b.linkTo(a);
    c.linkTo(a);  // ring a -> b -> c -> a
    // The walk stops before the target, so b takes the new value while c keeps 0.
    LinkedPoint::propagate(&a, &c, 3, 3);
    EXPECT_EQ(b.x(), 3);
    EXPECT_EQ(c.x(), 0);
    const LinkedPoint stranger;
    // The target is not in the ring and can never be met, so the walk has to end by itself after
    // one round, having reached c on the way.
    LinkedPoint::propagate(&a, &stranger, 4, 4);
    EXPECT_EQ(c.x(), 4);
}

}  // namespace
}  // namespace kes
