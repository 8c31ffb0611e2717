// Working copies of a parent's children: capture, bounds, alignment, groups and write-back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "diagram/render/node_position.h"
#include "diagram/render/render_node.h"
#include "diagram/render/render_node_fixture.h"
#include "foundation/error/exception.h"

namespace smartarttovect {
namespace {

using testing::expectCode;
using testing::rectOf;
using testing::setRect;

/// A parent of the given size with one child per rectangle, the space ones marked.
struct Family {
    // The parent owns the children through addChild; kids holds plain pointers in the same order,
    // valid as long as the Family lives.
    RenderNode parent;
    std::vector<RenderNode*> kids;

    Family(int32_t w, int32_t h, std::initializer_list<EdgeRect> rects, std::vector<bool> space = {}) {
        setRect(parent, 0, 0, w, h);
        size_t i = 0;
        for (const EdgeRect& r : rects) {
            auto kid = std::make_unique<RenderNode>(nullptr, nullptr);
            // The space list may be shorter than the rectangles: children past its end count as
            // ordinary ones.
            kid->isSpace = i < space.size() && space[i];
            // The pointer is taken before the move below, which leaves kid empty; that is also why
            // the rectangle is set through kids.back().
            kids.push_back(kid.get());
            parent.addChild(std::move(kid));
            setRect(*kids.back(), r[0], r[1], r[2], r[3]);
            ++i;
        }
    }
};

TEST(ParentNodePosition, BlockAlignmentMovesEveryChildByOneAmount) {
    struct Case {
        int32_t mode;
        int32_t firstLeft;
    };
    // Children span 0 to 110 of 200.
    for (const Case c : {Case{3, 45}, Case{2, 90}, Case{1, 0}}) {
        Family f(200, 100, {{0, 0, 50, 20}, {60, 0, 110, 20}});
        // Alignment works without a capture and moves the nodes themselves, so a temporary is
        // enough and the result is read from the nodes.
        ParentNodePosition(&f.parent).alignChildrenHorizontally(c.mode);
        EXPECT_EQ(rectOf(*f.kids[0]), (EdgeRect{c.firstLeft, 0, c.firstLeft + 50, 20})) << c.mode;
        EXPECT_EQ(rectOf(*f.kids[1])[0], c.firstLeft + 60) << c.mode;
    }
    Family f(200, 100, {{0, 10, 50, 20}});
    // The vertical modes have their own values. This one takes the bottom edge from 20 to 100, a
    // move of 80, so the top goes from 10 to 90.
    ParentNodePosition(&f.parent).alignChildrenVertically(0x20000);
    EXPECT_EQ(rectOf(*f.kids[0]), (EdgeRect{0, 90, 50, 100}));
}

TEST(ParentNodePosition, EachChildAlignsByItselfAndCentringMovesByHalfTheFreeSpace) {
    struct Case {
        int32_t mode;
        int32_t left;
    };
    // Centring adds half the free space to where the child already stands: 30 + (200 - 50) / 2 =
    // 105, not 75. Modes 1 and 2 set the edge outright, to 0 and to 200 - 50 = 150.
    for (const Case c : {Case{3, 105}, Case{1, 0}, Case{2, 150}}) {
        Family f(200, 100, {{30, 0, 80, 20}, {0, 0, 50, 20}});
        ParentNodePosition(&f.parent).alignEachChildHorizontally(c.mode);
        EXPECT_EQ(rectOf(*f.kids[0])[0], c.left) << c.mode;
        EXPECT_EQ(rectOf(*f.kids[0])[2], c.left + 50) << c.mode;
    }
    // A mode of the other axis, or no mode at all, moves nothing.
    Family f(200, 100, {{30, 5, 80, 20}});
    ParentNodePosition positions(&f.parent);
    positions.alignEachChildHorizontally(0x10000);
    positions.alignEachChildVertically(3);
    positions.alignChildrenHorizontally(7);
    EXPECT_EQ(rectOf(*f.kids[0]), (EdgeRect{30, 5, 80, 20}));
}

TEST(ParentNodePosition, CaptureMeasuresOverflowAndTheFitRatio) {
    Family f(100, 100, {{0, 0, 150, 50}, {-50, 0, 10, 10}});
    ParentNodePosition positions(&f.parent);
    // Bounds, overflow and fit ratio all work on what capture has read, so it has to come first.
    positions.capture();
    // The bounds are the union of both children, 200 wide and 50 high. The width exceeds the
    // parent's 100, which makes it overflow.
    EXPECT_EQ(positions.childBounds(), (EdgeRect{-50, 0, 150, 50}));
    EXPECT_TRUE(positions.isOverflowing());
    EXPECT_FLOAT_EQ(positions.fitRatio(), 0.5f);  // 100 / 200 beats 100 / 50
    EXPECT_TRUE(positions.child(1)->isSet);
    EXPECT_EQ(positions.child(1)->left, -50);
}

TEST(ParentNodePosition, SpaceChildrenAreNotMeasuredButStillMove) {
    // The space child reaches to 300, well past the parent's 200, yet must not count as overflow.
    Family f(200, 100, {{10, 10, 300, 20}, {0, 0, 50, 20}}, {true, false});
    ParentNodePosition positions(&f.parent);
    positions.capture();
    EXPECT_EQ(positions.childBounds(), (EdgeRect{0, 0, 50, 20}));
    EXPECT_FALSE(positions.isOverflowing());
    // The shift comes from the ordinary child alone, but the space child takes part in it: 10 +
    // 150 = 160.
    positions.alignChildrenHorizontally(2);  // by 200 - 50
    EXPECT_EQ(rectOf(*f.kids[0])[0], 160);

    Family onlySpace(200, 100, {{10, 10, 300, 20}}, {true});
    ParentNodePosition spaced(&onlySpace.parent);
    spaced.capture();
    // With nothing to measure, the bounds fall back to the parent's own rectangle. That gives no
    // overflow, a ratio of 1 and, when centring, a shift of 0, so the child stays at 10.
    EXPECT_EQ(spaced.childBounds(), (EdgeRect{0, 0, 200, 100}));
    EXPECT_FALSE(spaced.isOverflowing());
    EXPECT_FLOAT_EQ(spaced.fitRatio(), 1.0f);
    spaced.alignChildrenHorizontally(3);
    EXPECT_EQ(rectOf(*onlySpace.kids[0])[0], 10);
    spaced.group(0)->add(spaced.child(0));
    // A group has no such fallback: with only space members its bounds shrink to a point at the
    // member's left top corner.
    EXPECT_EQ(spaced.group(0)->bounds(), (EdgeRect{10, 10, 10, 10}));
}

TEST(ParentNodePosition, ContentWithoutExtentFitsAtAnyScale) {
    // 0 / 0 would be no number, which no scale search can act on.
    Family f(0, 0, {{0, 0, 0, 0}});
    ParentNodePosition positions(&f.parent);
    positions.capture();
    EXPECT_TRUE(std::isinf(positions.fitRatio()));
    EXPECT_GT(positions.fitRatio(), 0.0f);
}

TEST(ParentNodePosition, ApplyRestoresTheCapturedRectangles) {
    Family f(200, 100, {{0, 0, 50, 20}});
    ParentNodePosition positions(&f.parent);
    positions.capture();
    // Capture also recorded the parent, so apply can bring back 200 x 100 after this makes it 100
    // x 200.
    positions.resize(0.5f, 2.0f);
    EXPECT_EQ(f.parent.width(), 100);
    EXPECT_EQ(f.parent.height(), 200);
    // Stands for a layout that moved the node after the capture; apply must overwrite all four
    // edges.
    setRect(*f.kids[0], 5, 5, 6, 6);
    positions.child(0)->right = 70;  // the plan may be edited before it is written back
    positions.apply();
    EXPECT_EQ(rectOf(f.parent), (EdgeRect{0, 0, 200, 100}));
    EXPECT_EQ(rectOf(*f.kids[0]), (EdgeRect{0, 0, 70, 20}));
}

TEST(ParentNodePosition, ResizeIgnoresFactorsThatAreNotPositiveOrAreOne) {
    Family f(200, 100, {});
    ParentNodePosition positions(&f.parent);
    positions.capture();
    // Each axis is judged by itself: 0, a negative factor and NaN are ignored, and 1 changes
    // nothing. Capture is needed first even though there are no children, since resize is refused
    // without it.
    positions.resize(0.0f, 1.0f);
    positions.resize(-2.0f, NAN);
    EXPECT_EQ(rectOf(f.parent), (EdgeRect{0, 0, 200, 100}));
}

TEST(ParentNodePosition, CallsOutOfOrderAndIndexesOutOfRangeAreRefused) {
    Family f(200, 100, {{0, 0, 50, 20}});
    ParentNodePosition positions(&f.parent);
    // Nothing has been captured yet, so every call that relies on recorded rectangles is refused
    // with the same code, down to the single child's apply.
    expectCode(kes::ERROR_CONNECTION, [&] { positions.isOverflowing(); });
    expectCode(kes::ERROR_CONNECTION, [&] { positions.fitRatio(); });
    expectCode(kes::ERROR_CONNECTION, [&] { positions.resize(2.0f, 2.0f); });
    expectCode(kes::ERROR_CONNECTION, [&] { positions.apply(); });
    expectCode(kes::ERROR_CONNECTION, [&] { positions.child(0)->apply(); });
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { positions.group(-1); });
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { positions.group(0)->at(0); });
    ParentNodePosition other(&f.parent);
    // Adding a foreign child does not fail; the error appears only when the member is looked up,
    // by at or by bounds.
    positions.group(0)->add(other.child(0));  // not one of its own: index -1
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { positions.group(0)->at(0); });
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { positions.group(0)->bounds(); });
}

TEST(ParentNodePosition, DistributeFillsGroupsInChildOrder) {
    Family f(200, 100, {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}});
    ParentNodePosition positions(&f.parent);
    positions.distribute(2);
    ASSERT_EQ(positions.groupCount(), 3);
    EXPECT_EQ(positions.group(0)->members(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(positions.group(1)->members(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(positions.group(2)->members(), (std::vector<int32_t>{4}));
    // A second call replaces the earlier groups. With room for 0 the first group already counts as
    // full, so it stays empty and the five children follow it, which makes six groups with child 4
    // in the last.
    positions.distribute(0);
    ASSERT_EQ(positions.groupCount(), 6);
    EXPECT_EQ(positions.group(0)->count(), 0);
    EXPECT_EQ(positions.group(5)->members(), (std::vector<int32_t>{4}));
}

TEST(GroupPosition, GroupsAlignAsBlocksAndTheirMembersWithinThem) {
    Family f(200, 100, {{0, 0, 50, 20}, {0, 30, 30, 40}, {100, 0, 120, 10}});
    ParentNodePosition positions(&f.parent);
    positions.group(0)->add(positions.child(0));
    positions.group(0)->add(positions.child(1));
    positions.group(1)->add(positions.child(2));
    // Group 0 spans 0 to 50, so its second child, 30 wide, moves by 20; the first already touches
    // the right edge.
    positions.alignWithinGroupsHorizontally(2);  // right edges to the group's 50
    EXPECT_EQ(rectOf(*f.kids[1])[0], 20);
    positions.alignGroupsHorizontally(3);  // (200 - 0 - 50) / 2 and (200 - 100 - 120) / 2
    EXPECT_EQ(rectOf(*f.kids[0])[0], 75);
    EXPECT_EQ(rectOf(*f.kids[1])[0], 95);
    EXPECT_EQ(rectOf(*f.kids[2])[0], 90);
    // Group 0 moves by 100 - 40 = 60 and group 1 by 100 - 10 = 90. Members keep their places
    // within the group, so the first child ends at 80 and not at 100.
    positions.alignGroupsVertically(0x20000);  // group 0 ends at 40, group 1 at 10
    EXPECT_EQ(rectOf(*f.kids[1])[3], 100);
    EXPECT_EQ(rectOf(*f.kids[2])[3], 100);
    positions.group(0)->remove(positions.child(0));
    EXPECT_EQ(positions.group(0)->members(), (std::vector<int32_t>{1}));
}

TEST(GroupPosition, CentringWithinAGroupHalvesTowardZero) {
    Family f(200, 100, {{0, 0, 51, 10}, {0, 20, 10, 30}});
    ParentNodePosition positions(&f.parent);
    positions.group(0)->add(positions.child(0));
    positions.group(0)->add(positions.child(1));
    // That is 41 / 2 = 20.5, cut to 20.
    positions.alignWithinGroupsHorizontally(3);  // ((0 + 51) - (0 + 10)) / 2
    EXPECT_EQ(rectOf(*f.kids[1])[0], 20);
}

TEST(ParentNodePosition, ACopyOwnsItsPositionsAndGroups) {
    Family f(200, 100, {{0, 0, 50, 20}, {60, 0, 110, 20}});
    ParentNodePosition positions(&f.parent);
    positions.capture();
    positions.group(0)->add(positions.child(1));
    ParentNodePosition copy(positions);
    // Changes to the source after the copy must not show in it: its child keeps the captured 60.
    positions.child(1)->left = 99;
    positions.deleteGroups();
    EXPECT_EQ(copy.child(1)->left, 60);
    // Compares pointers: the copied group has to lead to the copy's own child, not to the one in
    // the source.
    EXPECT_EQ(copy.group(0)->at(0), copy.child(1));
    EXPECT_TRUE(copy.captured());
    EXPECT_FALSE(copy.group(0)->allSpace());
}

TEST(ParentNodePosition, AlignmentNearTheIntegerLimitsIsWorkedOutWide) {
    // Centring a child far to the right of a narrow box passes the 32-bit range on the way. (The
    // edges are read through single precision, so they are chosen to be exact there.)
    Family f(104, 10, {{2000000000, 0, 2100000000, 10}});
    // The edges add up to 4100000000, beyond the 32-bit maximum of 2147483647. The shift is (104 -
    // 4100000000) / 2 = -2049999948, which fits again and gives the two edges below.
    ParentNodePosition(&f.parent).alignChildrenHorizontally(3);
    EXPECT_EQ(rectOf(*f.kids[0])[0], -49999948);
    EXPECT_EQ(rectOf(*f.kids[0])[2], 50000052);
}

}  // namespace
}  // namespace smartarttovect
