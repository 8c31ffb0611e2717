/*
 * Checks how a stack of transforms maps points, arrays and rectangles, and how a tracker turns
 * relative points into absolute ones. Each push forms a group that pop removes whole, with a null
 * entry separating it from the group below. A point passes through the newest group first, then
 * the older ones, then the parent stack. Within one list of records the order is the reverse of
 * pushing: the first record acts first. Expected values are small whole numbers, so a wrong order
 * or sign shows up directly.
 */
#include "vector/transform/transform_stack.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "vector/transform/relative_point_tracker.h"

namespace kes {
namespace {

POINT mapped(const TransformStack& stack, int32_t x, int32_t y) {
    POINT out{};
    stack.apply(POINT{x, y}, out);
    return out;
}

void expectPoint(const POINT& p, int32_t x, int32_t y) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

constexpr uint32_t bit(TransformFlag flag) { return static_cast<uint32_t>(flag); }

// Sets only the flag bits; a test then fills in the fields those flags bring into play.
TransformRecord record(std::initializer_list<TransformFlag> flags) {
    TransformRecord r;
    for (const TransformFlag flag : flags) r.flags |= bit(flag);
    return r;
}

TEST(TransformRecordTest, ScaleActsAboutTheOriginOrMovesItWithAMovingCentre) {
    TransformRecord r = record({TransformFlag::ScaleX});
    // The high word is the numerator and the low word the denominator, so this is 2/1. About the
    // origin 10, x = 11 becomes 10 + (11 - 10) * 2 = 12.
    r.xScale = 0x00020001;
    r.originX = 10;
    r.originY = 20;
    TransformStack stack;
    stack.pushRecords({&r, 1});
    expectPoint(mapped(stack, 10, 20), 10, 20);
    expectPoint(mapped(stack, 11, 20), 12, 20);

    // The origin is now scaled too, from 10 to 20, so x = 11 lands at 20 + 2 = 22, the same as
    // scaling about zero.
    r.flags |= bit(TransformFlag::MovingCentre);
    r.originY = 0;
    TransformStack moving;
    moving.pushRecords({&r, 1});
    expectPoint(mapped(moving, 11, 0), 22, 0);
}

TEST(TransformRecordTest, TheFirstRecordOfAListActsFirst) {
    TransformRecord records[2] = {record({TransformFlag::ScaleX}), record({TransformFlag::OffsetX})};
    records[0].xScale = 0x00020001;
    records[1].offsetX = 10;
    TransformStack stack;
    stack.pushRecords(records);
    expectPoint(mapped(stack, 1, 0), 12, 0);  // scaled to 2, then moved by 10
    stack.pushRecords({});
    // The two records gave two entries. An empty list still forms a group on a stack that is not
    // empty, so that each push has a matching pop.
    EXPECT_EQ(stack.entryCount(), 3);  // only the separator
}

TEST(TransformRecordTest, RotationTurnsAgainstTheAngleAndFollowsTheSigns) {
    TransformRecord r = record({TransformFlag::Rotation});
    // Angles are in tenths of a degree, so 900 is a quarter turn. It takes (1, 0) to (0, -1), and
    // a negative y direction reverses the turn.
    r.rotation = 900;
    TransformStack stack;
    stack.pushRecords({&r, 1});
    expectPoint(mapped(stack, 1, 0), 0, -1);

    TransformStack flipped;
    flipped.setYDirection(-1);
    flipped.pushRecords({&r, 1});
    expectPoint(mapped(flipped, 1, 0), 0, 1);
}

TEST(TransformRecordTest, NeutralRecordsAppendOnlyTheSeparator) {
    const TransformRecord zeroRotation = record({TransformFlag::Rotation});
    TransformStack empty;
    empty.pushTranslation(0, 0);
    empty.pushRecords({&zeroRotation, 1});
    EXPECT_TRUE(empty.isIdentity());
    // An empty stack needs no separator, so neutral pushes leave it without entries.
    EXPECT_EQ(empty.entryCount(), 0);

    TransformStack stack;
    stack.pushTranslation(1, 0);
    stack.pushRecords({&zeroRotation, 1});
    ASSERT_EQ(stack.entryCount(), 2);
    EXPECT_EQ(stack.entry(1), nullptr);
    stack.pop();  // takes the empty group only
    expectPoint(mapped(stack, 0, 0), 1, 0);
}

// A ratio with a zero denominator is replaced by the neutral value, 1 for a scale and 0 for a
// shear, whatever its numerator, including 0/0.
TEST(TransformRecordTest, ZeroDenominatorsLeaveScaleAndShearNeutral) {
    TransformRecord r = record(
        {TransformFlag::ScaleX, TransformFlag::ScaleY, TransformFlag::ShearXY, TransformFlag::ShearYX});
    r.xScale = 0x00020000;
    r.yScale = 0xFFFF0000;
    r.shearXY = 0x00010000;
    r.shearYX = 0x00000000;
    const Transform2D transform(r);
    EXPECT_TRUE(transform.isIdentity());
    EXPECT_EQ(transform.m11(), 1.0f);
    EXPECT_EQ(transform.m22(), 1.0f);
    EXPECT_EQ(transform.m12(), 0.0f);
    EXPECT_EQ(transform.m21(), 0.0f);

    Transform2D setter;
    // The braces make the argument a uint32_t, the packed ratio type; the bare literal would be an
    // int.
    setter.setScaleX(uint32_t{0x00050000});
    setter.setShearYX(uint32_t{0x00050000});
    EXPECT_TRUE(setter.isIdentity());
    // The numerator is signed: 0xFFFF reads as -1, giving -1/1.
    setter.setScaleY(uint32_t{0xFFFF0001});
    EXPECT_EQ(setter.m22(), -1.0f);
}

TEST(TransformStackTest, StopRecordHidesEverythingPushedBeforeAndTheParent) {
    TransformStack parent;
    parent.pushTranslation(1000, 1000);
    TransformStack stack;
    stack.setParent(&parent);
    stack.pushTranslation(100, 0);
    TransformRecord stop = record({TransformFlag::Stop});
    stack.pushRecords({&stop, 1});
    // The stack maps points to themselves here, yet it is not the identity, since the stop entry
    // cuts off the translations of 100 and 1000.
    EXPECT_FALSE(stack.isIdentity());
    expectPoint(mapped(stack, 5, 5), 5, 5);
}

TEST(TransformStackTest, LastPushedActsFirstAndParentLast) {
    TransformStack parent;
    parent.pushTranslation(0, 1000);
    TransformStack stack;
    stack.setParent(&parent);
    stack.pushTranslation(10, 0);
    stack.pushScale(POINT{0, 0}, 2.0f, 2.0f);
    // (1, 1) is scaled to (2, 2), moved to (12, 2) and then taken by the parent to (12, 1002).
    // With the first two steps swapped, x would be 22.
    expectPoint(mapped(stack, 1, 1), 12, 1002);
}

TEST(TransformStackTest, PopRemovesOneGroupAndIsHarmlessWhenEmpty) {
    TransformStack stack;
    stack.pushTranslation(10, 0);
    stack.pushTranslation(0, 5);
    expectPoint(mapped(stack, 0, 0), 10, 5);
    stack.pop();
    expectPoint(mapped(stack, 0, 0), 10, 0);
    stack.pop();
    EXPECT_EQ(stack.entryCount(), 0);
    EXPECT_TRUE(stack.isIdentity());
    stack.pop();
    EXPECT_EQ(stack.entryCount(), 0);
    EXPECT_TRUE(stack.isIdentity());
}

TEST(TransformStackTest, PositionOnlyGroupTranslatesToWhereTheChainTakesTheOrigin) {
    TransformStack parent;
    parent.pushTranslation(100, 50);
    parent.pushScale(POINT{0, 0}, 2.0f, 3.0f);
    TransformStack stack;
    stack.setParent(&parent);
    TransformRecord r = record({TransformFlag::PositionOnly, TransformFlag::OffsetX});
    r.offsetX = 7;
    stack.pushRecords({&r, 1});
    // The origin goes to (7, 0) in this stack, (14, 0) after the scale, (114, 50) after the
    // translation; points are only moved there, without the scale.
    expectPoint(mapped(stack, 3, 4), 117, 54);
}

TEST(TransformStackTest, NegativeTenthsAreNormalisedIntoOneTurn) {
    TransformStack stack;
    // One turn is 3600 tenths, so -900 is the same as 2700 and turns the opposite way to 900.
    stack.pushRotation(POINT{0, 0}, -900);
    expectPoint(mapped(stack, 1, 0), 0, 1);
    stack.clear();
    stack.pushRotation(POINT{10, 10}, 1800);
    expectPoint(mapped(stack, 11, 10), 9, 10);
}

TEST(TransformStackTest, CopyKeepsEntriesAndSharesTheParent) {
    TransformStack parent;
    parent.pushTranslation(0, 7);
    TransformStack stack;
    stack.setParent(&parent);
    stack.pushTranslation(3, 0);
    TransformStack copy(stack);
    // Clearing the source shows that the copy has entries of its own; the 7 in y still comes from
    // the parent, which both stacks point to.
    stack.clear();
    expectPoint(mapped(copy, 0, 0), 3, 7);
    // Self-assignment must not empty the entries before they are read.
    copy = copy;
    expectPoint(mapped(copy, 0, 0), 3, 7);
    EXPECT_EQ(copy.parent(), &parent);
}

TEST(TransformStackTest, IntegerFormsTruncateOnceAndDoubleFormsKeepFractions) {
    TransformStack stack;
    stack.pushTranslation(0.75f, 0.0f);
    stack.pushTranslation(0.75f, -0.5f);
    // Truncating after each entry would lose the fractions: 1.75 would become 1 twice, and x would
    // end at 1 instead of 2.
    expectPoint(mapped(stack, 1, 1), 2, 0);  // 2.5 and 0.5, truncated at the end only

    double x = 1.0;
    double y = 1.0;
    stack.apply(x, y);
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_DOUBLE_EQ(y, 0.5);

    const PointD in[2] = {{0.25, 0.0}, {-3.0, 2.0}};
    PointD out[2];
    stack.apply(in, out);
    EXPECT_DOUBLE_EQ(out[0].x, 1.75);
    EXPECT_DOUBLE_EQ(out[1].y, 1.5);
}

TEST(TransformStackTest, ArraysSkipRotationsOnRequestAndCopyUnderTheIdentity) {
    TransformStack stack;
    stack.pushTranslation(10, 0);
    stack.pushRotation(POINT{0, 0}, 900);
    POINT points[2] = {{1, 0}, {0, 2}};
    POINT out[2];
    // With rotations skipped, only the translation acts, adding 10 to each x.
    stack.apply(points, out, true);
    expectPoint(out[0], 11, 0);
    expectPoint(out[1], 10, 2);
    // Input and output are the same array, so both coordinates of a point must be read before
    // either is written. (0, 2) turns to (2, 0) and moves to (12, 0).
    stack.apply(points, points, false);
    expectPoint(points[0], 10, -1);
    expectPoint(points[1], 12, 0);

    const TransformStack identity;
    const POINT source[1] = {{4, 5}};
    POINT copy[1] = {{0, 0}};
    // Even with nothing to transform, the output array must be filled from the source.
    identity.apply(source, copy);
    expectPoint(copy[0], 4, 5);
}

TEST(TransformStackTest, RectanglesAreMappedAndOrdered) {
    TransformStack stack;
    stack.pushScale(POINT{0, 0}, -1.0f, 1.0f);
    RECT out{};
    // Mirroring sends x = 1 to -1 and x = 3 to -3, so the edges are swapped to keep left below
    // right.
    stack.applyToRect(RECT{1, 2, 3, 4}, out);
    EXPECT_EQ(out.left, -3);
    EXPECT_EQ(out.top, 2);
    EXPECT_EQ(out.right, -1);
    EXPECT_EQ(out.bottom, 4);
}

TEST(TransformStackTest, ResultsBeyondTheIntegerRangeSaturate) {
    TransformStack stack;
    stack.pushTranslation(1000, -1000);
    expectPoint(mapped(stack, INT_MAX, INT_MIN), INT_MAX, INT_MIN);
    TransformStack nan;
    // A result that is not a number has no integer value and becomes 0; y does not depend on the
    // bad factor and stays 5.
    nan.pushScale(POINT{0, 0}, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    expectPoint(mapped(nan, 5, 5), 0, 5);
}

TEST(RelativePointTrackerTest, OffsetsAreAddedAndPointListsAreCumulative) {
    RelativePointTracker tracker;
    tracker.setPosition(5, 5);
    int32_t x = 2;
    int32_t y = -1;
    // Converting a single offset leaves the position at (5, 5).
    tracker.toAbsolute(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 4);
    expectPoint(tracker.position(), 5, 5);

    POINT points[2] = {{1, 0}, {1, 0}};
    // Each point is relative to the one before it: 5 + 1 = 6, then 6 + 1 = 7. The position ends on
    // the last point, and converting in place is allowed.
    tracker.toAbsolute(points, points);
    expectPoint(points[0], 6, 5);
    expectPoint(points[1], 7, 5);
    expectPoint(tracker.position(), 7, 5);

    // INT_MAX + 1 would overflow, so the sum stays at the limit.
    tracker.setPosition(INT_MAX, 0);
    x = 1;
    y = 0;
    tracker.toAbsolute(x, y);
    EXPECT_EQ(x, INT_MAX);
}

}  // namespace
}  // namespace kes
