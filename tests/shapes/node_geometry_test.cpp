// Live axes, rectangles, constraint slots and the generic node.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/error/exception.h"
#include "shapes/node/dynamic_geometry.h"
#include "shapes/node/generic_node.h"
#include "support/recorders/vect_recorder.h"

namespace smartarttovect {
namespace {

// Changing a member keeps the one changed before it and recomputes the other two. With start 10,
// end 200 gives size 190 and centre 10 + 95 = 105; centre 0 with end 200 then gives size 2 * 200 =
// 400 and start -200.
TEST(DynamicDimension, EachChangeKeepsTheOtherTwoFromTheOneChangedBefore) {
    kes::DynamicDimension axis(0, 100);
    axis.start.set(10);  // nothing changed before: the size stays
    EXPECT_EQ(axis.endValue(), 110);
    EXPECT_EQ(axis.centreValue(), 60);
    axis.end.set(200);  // start was last: it stays
    EXPECT_EQ(axis.sizeValue(), 190);
    EXPECT_EQ(axis.centreValue(), 105);
    axis.centre.set(0);  // end was last
    EXPECT_EQ(axis.sizeValue(), 400);
    EXPECT_EQ(axis.startValue(), -200);
}

// Half of 7 is cut to 3, so start is 10 - 3 = 7 and end 7 + 7 = 14. The midpoint 10.5 would also
// be cut to 10, which keeps the centre stable.
TEST(DynamicDimension, AnOddSizeUnderAFixedCentreKeepsTheCentre) {
    kes::DynamicDimension axis;
    axis.centre.set(10);
    axis.size.set(7);
    EXPECT_EQ(axis.startValue(), 7);
    EXPECT_EQ(axis.endValue(), 14);
    EXPECT_EQ(axis.centreValue(), 10);
}

// setRect takes left, top, right, bottom and, unlike set() on one member, does not count as a
// change that later ones have to keep.
TEST(DynamicRect, SetRectSetsBothAxesAtOnce) {
    kes::DynamicRect rect;
    const int32_t r[4] = {10, -5, 30, 45};
    rect.setRect(r);
    EXPECT_EQ(rect.x.centreValue(), 20);
    EXPECT_EQ(rect.x.sizeValue(), 20);
    EXPECT_EQ(rect.y.sizeValue(), 50);
    const int32_t* back = rect.toRect();
    EXPECT_EQ(back[0], 10);
    EXPECT_EQ(back[3], 45);
    // The last changed member is still none: a new start keeps the size.
    rect.x.start.set(0);
    EXPECT_EQ(rect.x.endValue(), 20);
}

TEST(DynamicDimension, AMemberBoundToAnotherValueFollowsIt) {
    kes::DynamicLong width(40);
    kes::DynamicDimension axis(0, 10);
    // The factor is applied when the size is read, so setting width afterwards still shows. The
    // axis refers to width by pointer, so width must outlive it.
    axis.size.setReference(&width, 0.5f, false, false);
    width.set(7);  // 3.5 truncates to 3
    EXPECT_EQ(axis.sizeValue(), 3);
    EXPECT_EQ(axis.endValue(), 3);
}

TEST(Dimension, BoundsClampInTheirOrderAndOnlyOncePerConstraint) {
    // These made-up addresses serve only as identities that tell one bound from another; no object
    // stands behind them.
    const auto* lower = reinterpret_cast<const LayoutConstraint*>(0x10);
    const auto* upper = reinterpret_cast<const LayoutConstraint*>(0x20);
    Dimension d;
    // Operator 4 is a lower bound and 6 an upper one: 7 is raised to 10, then cut to 5 by the
    // second.
    d.addBound(lower, 4, 10);
    d.set(7);
    EXPECT_EQ(d.get(), 10);
    d.addBound(upper, 6, 5);
    d.set(7);
    EXPECT_EQ(d.get(), 5);  // the later bound wins
    // Adding a bound for a known constraint changes nothing. Appended after the upper bound, it
    // would have made the result 100.
    d.addBound(lower, 4, 100);
    d.set(7);
    EXPECT_EQ(d.get(), 5);
    EXPECT_TRUE(d.hasBound(lower));
    try {
        // Operator 1 is no bound, so it is refused with an exception instead of being ignored.
        d.addBound(reinterpret_cast<const LayoutConstraint*>(0x30), 1, 0);
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
    }
}

// The limit is 30 * 0.5 = 15, which cuts 100 down to 15.
TEST(Dimension, AReferenceBoundReadsTheReferenceTimesTheFactor) {
    kes::DynamicLong limit(30);
    Dimension d;
    d.addBound(reinterpret_cast<const LayoutConstraint*>(0x10), 6, 0.5f, &limit);
    d.set(100);
    EXPECT_EQ(d.get(), 15);
}

// Empty overrides make GenericNode instantiable without adding behaviour. The class name and its
// namespace appear in the text expected from describe(), so renaming either breaks that test.
class Node final : public GenericNode {
  public:
    using GenericNode::GenericNode;
    void prepare() override {}
    void layout(kes::KSVect*, kes::KSText*) override {}
    void draw(int32_t, int32_t, kes::KSVect*, kes::KSText*) override {}
    void finish(kes::KSVect*, kes::KSText*) override {}
};

// Supplies what a top node asks its root for: a detail level and an origin, whose left 100 and top
// 200 enter the absolute positions.
class Root final : public NodeRoot {
  public:
    const kes::DetailLevel* detailLevel() const override { return &detail; }
    RECT originRect() const override { return RECT{100, 200, 0, 0}; }
    kes::DetailLevel detail{25};  // draft: 8 segments a turn
};

TEST(GenericNode, StyleFallsBackToTheParentAttributeByAttribute) {
    Node parent(0, nullptr);
    Node child(0, nullptr);
    child.setParent(&parent);
    parent.ownStyle()->editBrush().setSolid(0x0000FF, 0);
    parent.ownStyle()->editPen().set(0x00FF00, 0, 2, 2, 0, 0, 0);
    // With nothing set on the child, it returns the parent's very style object.
    EXPECT_EQ(child.style(), parent.style());

    child.ownStyle()->editBrush().setSolid(0xFF0000, 0);
    EXPECT_NE(child.style(), parent.style());
    EXPECT_EQ(child.style()->getBrush()->getColor(), 0xFF0000u);
    EXPECT_EQ(parent.style()->getBrush()->getColor(), 0x0000FFu);
    // Editing the brush gives the child a style of its own, yet the pen is still the parent's
    // object, not a copy.
    EXPECT_EQ(child.style()->getPen(), parent.style()->getPen());
    EXPECT_EQ(child.depth(), 1u);
}

TEST(GenericNode, AStyleMadeBeforeAttachingInheritsFromTheNewParent) {
    Node parent(0, nullptr);
    parent.ownStyle()->editPen().set(0x00FF00, 0, 2, 2, 0, 0, 0);
    Node child(0, nullptr);
    EXPECT_EQ(child.ownStyle()->getPen(), nullptr);
    // The style already exists without a pen, so attaching has to link it to the parent's style.
    child.setParent(&parent);
    EXPECT_EQ(child.style()->getPen(), parent.style()->getPen());
}

TEST(GenericNode, ALooseNodeWithoutAStyleIsRefused) {
    const Node loose(0, nullptr);
    try {
        loose.style();
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
        EXPECT_STREQ(e.getMessage().c_str(), "[0x12] No parent style in GenericNode::style()");
    }
}

TEST(GenericNode, DescribeAndBorderHotspotsCoverTheMovedRectangleWithTheNodesTransforms) {
    Node parent(0, nullptr);
    const int32_t r[4] = {10, 20, 30, 40};
    Node child(r, 5);
    child.setParent(&parent);
    child.setName("Box");
    figeng::testing::VectRecorder out;
    // describe() adds its offset to the rectangle: left 10 + 1 = 11 and top 20 + 2 = 22. The
    // number in brackets is the node's depth, 1 for the child and 0 for the parent.
    child.describe(1, 2, &out);
    parent.describe(0, 0, &out);
    // Pushed only after both describe() calls, so the tooltips are logged without a transform and
    // the border hotspot with the parent's.
    parent.transformStack().pushTranslation(5, 5);
    child.addBorderHotspot(0x0000FF, 1, 3, 4, &out);
    const std::vector<std::string> expected = {
        "tooltipHotspotRect(11, 22, 31, 42, \"smartarttovect::(anonymous namespace)::Node [5 \"Box\"] (1)\", "
        "-)",
        "tooltipHotspotRect(0, 0, 0, 0, \"smartarttovect::(anonymous namespace)::Node (0)\", -)",
        "borderHotspotRect(13, 24, 33, 44, pen 1 2x2 #ff, xf (5 5) (1005 105))",
    };
    EXPECT_EQ(out.log.lines, expected);
}

TEST(GenericNode, DetailRootAndOrigin) {
    Root root;
    Node top(0, nullptr);
    top.setRoot(&root);
    const int32_t r[4] = {30, 40, 50, 60};
    top.rect().setRect(r);
    Node child(0, nullptr);
    child.setParent(&top);
    // Neither node has a detail level, so the request climbs through top to the root.
    EXPECT_EQ(child.detailLevel().arcSegments, 8);
    // Root origin, top's position and the child's own 0 add up: 100 + 30 + 0 = 130, and 200 + 40 +
    // 0 = 240 for y.
    EXPECT_EQ(child.absoluteX(), 130);
    EXPECT_EQ(child.absoluteY(), 240);
    const kes::DetailLevel own{100};
    Node shape(0, &own);
    shape.setParent(&child);
    // A level given to the node itself wins over the root's: 360 segments instead of 8.
    EXPECT_EQ(shape.detailLevel().arcSegments, 360);

    Node loose(0, nullptr);
    try {
        loose.detailLevel();
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
}

TEST(GenericNode, ANodeMadeWithARectangleHasItsEdgesAndSize) {
    const int32_t r[4] = {10, 20, 110, 70};
    Node node(r, 7);
    EXPECT_EQ(node.id(), 7u);
    EXPECT_EQ(node.width(), 100);
    EXPECT_EQ(node.height(), 50);
    EXPECT_EQ(node.rect().x.centreValue(), 60);
}

TEST(GenericNode, TransformsAreTheNearestStackThatTransforms) {
    Node parent(0, nullptr);
    Node child(0, nullptr);
    child.setParent(&parent);
    // Called for its side effect: the child now has a stack, still empty, and that alone does not
    // count as a transform.
    child.transformStack();
    EXPECT_EQ(child.transforms(), nullptr);
    parent.transformStack().pushTranslation(5, 5);
    // The parent's translation is enough for the child's own stack to be returned, although
    // nothing was pushed on it.
    EXPECT_EQ(child.transforms(), &child.transformStack());
}

}  // namespace
}  // namespace smartarttovect
