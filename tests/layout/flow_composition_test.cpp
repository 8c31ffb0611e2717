/*
 * Tests how FlowComposition breaks its children into rows or columns, places them and, if asked,
 * scales them down to fit. The Flow fixture owns the glyphs while the composition points to them;
 * a test adds children, sets a size to start the layout, then compares positions and laid-out
 * sizes. Of the modes laid out here, 0, 2 and 3 build rows and 4, 5 and 6 build columns.
 * Horizontal codes 1 to 4 mean left, right, centre and spread; the vertical codes use the upper
 * half of the value in the same way.
 */
#include "layout/flow_composition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layout/glyph_probes.h"
#include "support/error_code.h"
#include "vector/style/border_style.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using testing::childPositions;
using testing::expectPositions;
using testing::FixedGlyph;

struct Flow {
    // Declared before the composition so that it is destroyed after it, since the composition
    // points to these glyphs. Holding them by unique_ptr keeps their addresses fixed when the
    // vector grows, so references returned by add() stay valid.
    std::vector<std::unique_ptr<FixedGlyph>> glyphs;
    FlowComposition composition;

    Flow(int32_t mode, int32_t hAlign, uint32_t vAlign, bool shrink = false)
        : composition(1, 1, mode, hAlign, vAlign, shrink) {}

    FixedGlyph& add(int32_t prefWidth, int32_t prefHeight) {
        glyphs.push_back(std::make_unique<FixedGlyph>(prefWidth, prefHeight));
        // Set before the glyph is added, because adding can lay it out at once.
        glyphs.back()->honoursLimits = true;
        composition.add(glyphs.back().get());
        return *glyphs.back();
    }
    void addMany(int count, int32_t prefWidth, int32_t prefHeight) {
        // Suspending updates gives one layout for the whole batch instead of one per child.
        composition.beginUpdate();
        for (int i = 0; i < count; ++i) add(prefWidth, prefHeight);
        composition.endUpdate();
    }
};

TEST(FlowComposition, FlowModesOutsideZeroToSevenAreRefused) {
    EXPECT_EQ(codeOf([] { FlowComposition(1, 1, 8, 1, 0x10000, false); }), ERROR_INVALID_STATE);
    FlowComposition flow(1, 1, 7, 1, 0x10000, false);
    // A refused mode leaves the old one in place.
    EXPECT_EQ(codeOf([&] { flow.setFlowMode(-1); }), ERROR_INVALID_STATE);
    EXPECT_EQ(flow.flowMode(), 7);
}

// A column takes 100 / 30 = 3 children and a row 100 / 20 = 5. Reversed filling along a line
// starts at the line's own end: mode 6 begins at 90 - 30 = 60 in a column 90 high. Reversed
// stacking of lines starts at the edge of the box: mode 5 puts its first column at 100 - 20 = 80,
// and mode 3 its row at 100 - 30 = 70.
TEST(FlowComposition, ColumnsAndRowsWrapInEachDirection) {
    struct Case {
        int32_t mode;
        std::vector<POINT> expected;
    };
    // Five children 20 x 30 in 100 x 100: columns hold three, rows hold five.
    const Case cases[] = {
        {4, {{0, 0}, {0, 30}, {0, 60}, {20, 0}, {20, 30}}},      // down, then right
        {5, {{80, 0}, {80, 30}, {80, 60}, {60, 0}, {60, 30}}},   // down, then left
        {6, {{0, 60}, {0, 30}, {0, 0}, {20, 30}, {20, 0}}},      // up, then right
        {0, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}}},       // right, then down
        {3, {{80, 70}, {60, 70}, {40, 70}, {20, 70}, {0, 70}}},  // left, then up
    };
    for (const Case& c : cases) {
        Flow flow(c.mode, 1, 0x10000);
        flow.addMany(5, 20, 30);
        flow.composition.setSize(100, 100);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        expectPositions(childPositions(flow.composition), c.expected);
    }
}

TEST(FlowComposition, LaidOutSizeBecomesTheReportedSize) {
    Flow flow(4, 1, 0x10000);
    EXPECT_EQ(flow.composition.getWidth(), 0);  // preferred: no children
    flow.composition.setMaxWidth(70);
    // Still empty, the flow now reports the maximum in place of its preferred 0.
    EXPECT_EQ(flow.composition.getWidth(), 70);
    EXPECT_EQ(flow.composition.getMaxWidth(), 70);
    flow.composition.setMaxHeight(100);
    flow.addMany(5, 20, 30);
    // Three children make a column of 90 within the maximum of 100, so five need two columns, 2 x
    // 20 wide.
    EXPECT_EQ(flow.composition.getWidth(), 40);
    EXPECT_EQ(flow.composition.getHeight(), 90);
    // A width set by the caller replaces the laid-out 40.
    flow.composition.setWidth(60);
    EXPECT_EQ(flow.composition.getWidth(), 60);
    // In a column flow the height decides where columns break, and so how many there are.
    EXPECT_TRUE(flow.composition.widthDependsOnHeight());
    EXPECT_FALSE(flow.composition.heightDependsOnWidth());
}

// The row leaves 50 x 30 free: right and bottom shift it by all of that, centre by half, and
// spread puts the 50 between the children. The column leaves 70 x 20. When it is aligned right,
// both children start at 70, because the column is aligned and not the narrower child. In the last
// case two children share the 70, and half a share goes before the block: 70 / 2 / 2 = 17.
TEST(FlowComposition, BlockAndLineAlignment) {
    struct Case {
        int32_t mode;
        int32_t hAlign;
        uint32_t vAlign;
        std::vector<POINT> expected;
    };
    // Children 30 x 10 and 20 x 10 in 100 x 40: one row of 50 x 10, or one column of 30 x 20.
    const Case cases[] = {
        {0, 2, 0x20000, {{50, 30}, {80, 30}}},
        {0, 3, 0x30000, {{25, 15}, {55, 15}}},
        {0, 4, 0x10000, {{0, 0}, {80, 0}}},  // spread along the row
        {2, 1, 0x10000, {{20, 0}, {0, 0}}},  // right to left: the first child at the row's right end
        {2, 2, 0x10000, {{70, 0}, {50, 0}}},
        {2, 4, 0x10000, {{70, 0}, {0, 0}}},  // spread right to left stays inside the row
        {4, 2, 0x20000, {{70, 20}, {70, 30}}},
        {4, 4, 0x40000, {{17, 0}, {17, 30}}},  // the block spreads by the number of children
    };
    for (const Case& c : cases) {
        Flow flow(c.mode, c.hAlign, c.vAlign);
        flow.composition.beginUpdate();
        flow.add(30, 10);
        flow.add(20, 10);
        flow.composition.endUpdate();
        flow.composition.setSize(100, 40);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " " << c.hAlign << " " << c.vAlign);
        expectPositions(childPositions(flow.composition), c.expected);
    }
}

TEST(FlowComposition, ShrinkingScalesEveryChildByTheOverflow) {
    Flow flow(4, 1, 0x10000, true);
    flow.addMany(3, 100, 50);
    flow.composition.setSize(200, 60);  // three columns, 300 wide: the next pass at 200 / 300
    // Sizes are cut to whole units, 100 x 2/3 to 66 and 50 x 2/3 to 33, so the total is 198 and
    // not 200. Two children would need 66 of the 60 high column, so each still has a column to
    // itself.
    EXPECT_EQ(flow.glyphs[0]->width, 66);
    EXPECT_EQ(flow.glyphs[0]->height, 33);
    expectPositions(childPositions(flow.composition), {{0, 0}, {66, 0}, {132, 0}});
    EXPECT_EQ(flow.composition.layoutWidth().get(), 198);
    // With shrinking on this is false, while the column flow without it answers true.
    EXPECT_FALSE(flow.composition.widthDependsOnHeight());
}

TEST(FlowComposition, ShrinkRatioIsClampedAndNearlyFittingStops) {
    struct Case {
        int32_t room;
        int32_t expectedWidth;
    };
    // The child is 200 wide. The first ratio is 196 / 200, and its limit takes off more than
    // needed; in the second case the child stays one unit wider than the room.
    const Case cases[] = {
        {196, 190},  // 0.98 is applied as 0.95
        {199, 200},  // 0.995 ends the passes
    };
    for (const Case& c : cases) {
        Flow flow(4, 1, 0x10000, true);
        flow.add(200, 10);
        flow.composition.setSize(c.room, 50);
        EXPECT_EQ(flow.glyphs[0]->width, c.expectedWidth) << "room " << c.room;
    }
}

TEST(FlowComposition, ShrinkPassRefillsTheFirstLines) {
    Flow flow(0, 1, 0x10000, true);
    flow.addMany(3, 100, 10);
    // At full size 100 + 100 fits in 250 and the third child wraps. The height then sets the
    // ratio, 15 / 20. At 75 wide all three fit one row, and the height of 7.5 is cut to 7.
    flow.composition.setSize(250, 15);  // two rows 20 high, then one row at 75 %
    expectPositions(childPositions(flow.composition), {{0, 0}, {75, 0}, {150, 0}});
    EXPECT_EQ(flow.composition.layoutWidth().get(), 225);
    EXPECT_EQ(flow.composition.layoutHeight().get(), 7);
}

TEST(FlowComposition, DependentChildrenGetOnlyTheirLeadingSize) {
    Flow flow(0, 1, 0x10000);
    FixedGlyph& text = flow.add(40, 10);
    text.heightFollowsWidth = true;
    // Differs from the preferred 10, so the test would notice if the layout wrote the height. It
    // is set after add(), which may already have sized the glyph.
    text.height = 5;
    flow.composition.setSize(100, 100);
    EXPECT_EQ(text.width, 40);
    EXPECT_EQ(text.height, 5);
}

TEST(FlowComposition, BorderInsetsAddToTheLaidOutSize) {
    Flow flow(4, 1, 0x10000);
    flow.composition.getBorderStyle()->left.setLineWidth(3);
    flow.composition.getBorderStyle()->bottom.setInsetB(2);
    flow.addMany(2, 20, 30);
    // 20 + 3 across and 2 x 30 + 2 down: with no size set, both children share one column.
    EXPECT_EQ(flow.composition.layoutWidth().get(), 23);
    EXPECT_EQ(flow.composition.layoutHeight().get(), 62);
}

TEST(FlowComposition, ASingleSpreadChildIsCentred) {
    Flow flow(4, 4, 0x40000);
    flow.add(20, 10);
    flow.composition.setSize(100, 40);
    // Half the spare room goes before the child: (100 - 20) / 2 = 40 and (40 - 10) / 2 = 15.
    expectPositions(childPositions(flow.composition), {{40, 15}});
}

// Spreading and shrinking are both on, as they depend on a child count and a laid-out size, and
// both are 0 here.
TEST(FlowComposition, EmptyFlowLaysOutToNothing) {
    Flow flow(0, 4, 0x40000, true);
    flow.composition.setSize(100, 100);
    flow.composition.layout();
    EXPECT_EQ(flow.composition.layoutWidth().get(), 0);
    EXPECT_EQ(flow.composition.layoutHeight().get(), 0);
}

}  // namespace
}  // namespace kes
