/*
 * Exercises a rectangle described by an origin, a size, a rotation and an anchor code that says
 * which of its points the origin marks. The tests change one of these and read the four resulting
 * corners, since anchor, baseline, rotation and transforms all act through them. Setting a box or
 * corners goes the other way and recovers size, rotation and origin for the current anchor. The
 * last tests cover the optional border and the closed outline sent to a sink.
 */
#include "vector/shape/vrect.h"

#include <gtest/gtest.h>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "support/recorders/simple_vect_recorder.h"
#include "vector/shape/shape_testing.h"
#include "vector/style/border_style.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using testing::Points;
using testing::pointsOf;

// Copies the four corners in the order top left, top right, bottom right, bottom left, as they are
// before any rotation.
Points cornersOf(const VRect& r) { return pointsOf(std::vector<POINT>(r.corners(), r.corners() + 4)); }

TEST(VRectTest, CentreAnchorPlacesTheRectangleAroundItsOrigin) {
    VRect rect(10, 20, 100, 50, anchorCode(Anchor::Centre));
    // Half the size is taken off the origin: 10 - 50 = -40 and 20 - 25 = -5.
    EXPECT_EQ(cornersOf(rect), (Points{{-40, -5}, {60, -5}, {60, 45}, {-40, 45}}));
    // Changing the anchor keeps the origin and moves the rectangle, so (10, 20) is now the top
    // left corner.
    rect.setAnchor(anchorCode(Anchor::TopLeft));
    EXPECT_EQ(cornersOf(rect), (Points{{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
    EXPECT_EQ(rect.origin().x, 10);
    EXPECT_EQ(rect.origin().y, 20);
}

TEST(VRectTest, EveryAnchorCodeHasItsOffsetFromTheTopLeftCorner) {
    // The odd sizes show that halves are cut, 11 / 2 = 5 and 21 / 2 = 10. The baseline of 15
    // differs from the height, so baseline anchors can't be mistaken for bottom ones.
    VRect rect(0, 0, 11, 21, anchorCode(Anchor::TopLeft));
    rect.setBaseline(15);
    const struct {
        Anchor anchor;
        int32_t x, y;
    } offsets[] = {
        {Anchor::TopLeft, 0, 0},       {Anchor::TopRight, 11, 0},       {Anchor::TopCentre, 5, 0},
        {Anchor::BottomLeft, 0, 21},   {Anchor::BottomRight, 11, 21},   {Anchor::BottomCentre, 5, 21},
        {Anchor::MiddleLeft, 0, 10},   {Anchor::MiddleRight, 11, 10},   {Anchor::Centre, 5, 10},
        {Anchor::BaselineLeft, 0, 15}, {Anchor::BaselineRight, 11, 15}, {Anchor::BaselineCentre, 5, 15},
    };
    for (const auto& o : offsets) {
        POINT out{};
        rect.convertAnchor(anchorCode(Anchor::TopLeft), POINT{100, 100}, anchorCode(o.anchor), out);
        EXPECT_EQ(out.x, 100 + o.x) << std::hex << anchorCode(o.anchor);
        EXPECT_EQ(out.y, 100 + o.y) << std::hex << anchorCode(o.anchor);
    }
}

TEST(VRectTest, CodesOutsideTheTableAreRefused) {
    for (const uint32_t code : {0x40001u, 0x10004u, 0u}) {
        // The constructor itself checks the code, so creating the rectangle is what throws.
        testing::expectErrorCode(ERROR_INVALID_STATE, [&] { const VRect rect(0, 0, 10, 10, code); });
    }
}

TEST(VRectTest, BaselineAnchorUsesTheHeightUntilABaselineIsSet) {
    VRect rect(0, 100, 20, 60, anchorCode(Anchor::BaselineLeft));
    EXPECT_EQ(cornersOf(rect).front(), std::make_pair(0, 40));  // as bottom-left
    // The top is the origin minus the baseline, 100 - 40 = 60. Before this call the height stood
    // in, giving 100 - 60 = 40.
    rect.setBaseline(40);
    EXPECT_EQ(cornersOf(rect).front(), std::make_pair(0, 60));

    VRect topLeft(0, 0, 20, 60, anchorCode(Anchor::TopLeft));
    topLeft.setBaseline(40);
    EXPECT_TRUE(topLeft.baseline().isSet());
    // With a top anchor the baseline is stored but moves nothing, so the bottom stays at 60.
    EXPECT_EQ(cornersOf(topLeft).back(), std::make_pair(0, 60));
}

TEST(VRectTest, RotationTurnsTheWidthEdgeTowardsSmallerY) {
    VRect rect(0, 0, 100, 50, anchorCode(Anchor::TopLeft));
    rect.setRotation(kHalfPi);
    // The rectangle turns about its origin: the end of the width edge goes from (100, 0) to (0,
    // -100), and the height edge then runs along x.
    EXPECT_EQ(cornersOf(rect), (Points{{0, 0}, {0, -100}, {50, -100}, {50, 0}}));
    // The box runs between two opposite corners of the turned rectangle, yet a rotated rectangle
    // does not match it.
    EXPECT_FALSE(rect.equalsRect(RECT{0, 0, 50, -100}));
}

TEST(VRectTest, RectanglesAndCornersSetSizeRotationAndOrigin) {
    VRect rect(RECT{10, 10, 30, 20}, anchorCode(Anchor::Centre));
    EXPECT_EQ(rect.origin().x, 20);
    EXPECT_EQ(rect.origin().y, 15);
    EXPECT_TRUE(rect.equalsRect(RECT{10, 10, 30, 20}));

    // The anchor set at construction stays in force, so the new origin is the centre of these
    // corners. The first edge gives width and rotation.
    rect.setCorners(POINT{0, -10}, POINT{10, -10}, POINT{10, 0}, POINT{0, 0});
    EXPECT_EQ(rect.width(), 10);
    EXPECT_EQ(rect.height(), 10);
    EXPECT_FLOAT_EQ(rect.rotation(), 0.0f);
    EXPECT_EQ(rect.origin().x, 5);
    EXPECT_EQ(rect.origin().y, -5);
}

TEST(VRectTest, TranslationMovesCornersAndKeepsTheShape) {
    VRect rect(0, 0, 100, 50, anchorCode(Anchor::BottomRight));
    TransformStack xf;
    xf.pushTranslation(7, -3);
    rect.transform(xf);
    EXPECT_EQ(rect.width(), 100);
    EXPECT_EQ(rect.height(), 50);
    EXPECT_FLOAT_EQ(rect.rotation(), 0.0f);
    // The origin moves to (7, -3) and is still the bottom right corner, so the top left is 7 - 100
    // = -93 and -3 - 50 = -53.
    EXPECT_EQ(cornersOf(rect), (Points{{-93, -53}, {7, -53}, {7, -3}, {-93, -3}}));
}

TEST(VRectTest, ZeroWidthTakesItsRotationFromTheTransform) {
    VRect rect(0, 0, 0, 10, anchorCode(Anchor::TopLeft));
    TransformStack xf;
    xf.pushRotation(POINT{0, 0}, 900);
    // With no width, the top edge has no direction from which to read an angle, so the transform's
    // own rotation is used. The 900 passed above is in tenths of a degree, a quarter turn.
    rect.transform(xf);
    EXPECT_FLOAT_EQ(rect.rotation(), kHalfPi);
}

TEST(VRectTest, CopiesCarryTheBorderAndCompareByGeometry) {
    RectBorderStyle border;
    border.setLineWidth(3);
    VRect rect(1, 2, 3, 4, anchorCode(Anchor::TopLeft), border);
    VRect copy(rect);
    ASSERT_NE(copy.border(), nullptr);
    EXPECT_TRUE(*copy.border() == border);
    EXPECT_TRUE(copy == rect);
    // Assigning a rectangle without a border must also remove the one held so far.
    copy = VRect();
    EXPECT_EQ(copy.border(), nullptr);
    EXPECT_FALSE(copy == rect);
    // Self-assignment must not release the border before copying from it.
    rect = rect;
    EXPECT_NE(rect.border(), nullptr);
}

TEST(VRectTest, OutlineIsClosedAndDrawnWithTheStyle) {
    const Pen pen(0x0000FF, 0);
    const VRect rect(0, 0, 4, 2, anchorCode(Anchor::TopLeft), &pen);
    VPoly poly;
    rect.appendToPoly(poly);
    // The outline repeats its first corner and so has five points, unlike the four that
    // VPoly::addRect stores.
    EXPECT_EQ(pointsOf(poly), (Points{{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}}));
    figeng::testing::SimpleVectRecorder sink;
    rect.draw(sink);
    ASSERT_EQ(sink.calls().size(), 1u);
    EXPECT_EQ(pointsOf(sink.calls()[0].points), (Points{{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}}));
    ASSERT_NE(sink.calls()[0].pen, nullptr);
    EXPECT_TRUE(*sink.calls()[0].pen == pen);
    EXPECT_TRUE(rect.containsPoint(POINT{2, 1}));
    EXPECT_FALSE(rect.containsPoint(POINT{5, 1}));
}

}  // namespace
}  // namespace kes
