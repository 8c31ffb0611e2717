/*
 * Tests LinearComposition, which puts its children in a single row or column without wrapping. It
 * shrinks the preferred sizes along the line in steps of ten percent, offers children the full
 * size across it, and places spare room by the alignment codes. The Line fixture adds glyphs that
 * enforce their limits, so a test can make one refuse part of what it is offered. Directions 0 and
 * 1 run right and left, 2 and 3 down and up.
 */
#include "layout/linear_composition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layout/glyph_probes.h"
#include "vector/style/border_style.h"

namespace kes {
namespace {

using testing::childPositions;
using testing::expectPositions;
using testing::FixedGlyph;

struct Line {
    // The composition points to these glyphs; being declared after them, it is destroyed first.
    std::vector<std::unique_ptr<FixedGlyph>> glyphs;
    LinearComposition composition;

    Line(int32_t direction, int32_t hAlign, uint32_t vAlign) : composition(1, 1, direction, hAlign, vAlign) {}

    FixedGlyph& add(int32_t prefWidth, int32_t prefHeight) {
        glyphs.push_back(std::make_unique<FixedGlyph>(prefWidth, prefHeight));
        // Without this the maxWidth and maxHeight caps set by the tests would be reported but
        // would not limit the size a glyph takes.
        glyphs.back()->honoursLimits = true;
        composition.add(glyphs.back().get());
        return *glyphs.back();
    }
};

TEST(LinearComposition, SizesAddAlongTheLineAndTakeTheLargestAcross) {
    Line row(0, 1, 0x10000);
    FixedGlyph& a = row.add(30, 12);
    row.add(20, 8).maxWidth = 25;
    a.minWidth = 4;
    EXPECT_EQ(row.composition.getPrefWidth(0), 50);
    EXPECT_EQ(row.composition.getPrefHeight(0), 12);
    EXPECT_EQ(row.composition.getMinWidth(), 4);
    EXPECT_EQ(row.composition.getMaxWidth(), -1);  // a is unbounded
    // The sizes are worked out when asked for, so changing a field is enough and no new layout is
    // needed.
    a.maxWidth = 40;
    a.maxHeight = 9;
    row.glyphs[1]->maxHeight = 11;
    // 40 + 25 along the row, and across it the larger of 9 and 11.
    EXPECT_EQ(row.composition.getMaxWidth(), 65);
    EXPECT_EQ(row.composition.getMaxHeight(), 11);

    RectBorderStyle& border = *row.composition.getBorderStyle();
    border.left.setLineWidth(2);
    border.bottom.setInsetA(5);
    // The insets are added once for the whole line: 50 + 2 and 11 + 5.
    EXPECT_EQ(row.composition.getPrefWidth(0), 52);
    EXPECT_EQ(row.composition.getMaxHeight(), 16);
}

TEST(LinearComposition, RowShrinksInStepsOfTenPercentUntilItFits) {
    Line row(0, 1, 0x10000);
    for (int i = 0; i < 3; ++i) row.add(100, 10);
    // Each step scales the preferred 100, not the last result: a second cut of 90 % would give 81
    // each, 243 in all, and would not fit.
    row.composition.setSize(240, 10);  // 90 % gives 270, 80 % gives 240
    for (const auto& glyph : row.glyphs) EXPECT_EQ(glyph->width, 80);
    expectPositions(childPositions(row.composition), {{0, 0}, {80, 0}, {160, 0}});
}

TEST(LinearComposition, RowStopsShrinkingWhenTheSumStopsChanging) {
    Line row(0, 1, 0x10000);
    for (int i = 0; i < 3; ++i) row.add(100, 10).hiddenMinWidth = 95;
    row.composition.setSize(400, 10);  // fits: one pass
    // Clears the counts from adding and from the first layout, so only the passes of the next
    // setSize() remain.
    for (const auto& glyph : row.glyphs) glyph->sizeCalls = 0;
    row.composition.setSize(200, 10);  // 100 % gives 300, 90 % gives 285, 80 % repeats 285
    // 90 and 80 both end up as 95, so the third pass repeats the sum and ends the shrinking,
    // although 285 is still more than 200.
    for (const auto& glyph : row.glyphs) EXPECT_EQ(glyph->sizeCalls, 3);
}

// The children take 50 of the 100. The first is stretched to the full height of 20, so only the
// second moves vertically: 20 - 6 = 14 at the bottom, 7 in the centre. Horizontal code 1 means the
// start of the line, so with direction 1 it puts the row at the right, and 2 puts it at the left.
// FlowComposition's mode 2 differs: there 1 stays left.
TEST(LinearComposition, AlignmentPlacesTheSpareRoom) {
    struct Case {
        int32_t direction;
        int32_t hAlign;
        uint32_t vAlign;
        std::vector<POINT> expected;
    };
    // Two children 30 x 10 and 20 x 6 (at most 6 high) in a content box of 100 x 20.
    const Case cases[] = {
        {0, 1, 0x10000, {{0, 0}, {30, 0}}},
        {0, 2, 0x20000, {{50, 0}, {80, 14}}},
        {0, 3, 0x30000, {{25, 0}, {55, 7}}},
        {0, 4, 0x40000, {{0, 0}, {80, 0}}},
        {1, 1, 0x10000, {{70, 0}, {50, 0}}},
        {1, 2, 0x10000, {{20, 0}, {0, 0}}},
        {1, 4, 0x10000, {{70, 0}, {0, 0}}},
        {0, 7, 0x70000, {{0, 0}, {30, 0}}},  // unknown codes align left and top
    };
    for (const Case& c : cases) {
        Line row(c.direction, c.hAlign, c.vAlign);
        row.add(30, 10);
        row.add(20, 6).maxHeight = 6;
        row.composition.setSize(100, 20);
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.hAlign);
        expectPositions(childPositions(row.composition), c.expected);
    }
}

// The heights take 30 of the 50. Spreading puts 10 in each of the two gaps, giving 0, 20 and 40.
// From the bottom up, vertical code 1 starts at the lower edge, 50 - 10 = 40. Across, the children
// 8 wide have 12 to spare, so right is 12 and centre is 6.
TEST(LinearComposition, ColumnIsTheRowsMirrorImage) {
    struct Case {
        int32_t direction;
        int32_t hAlign;
        uint32_t vAlign;
        std::vector<POINT> expected;
    };
    // Three children of height 10 (the last two at most 8 wide) in a content box of 20 x 50.
    const Case cases[] = {
        {2, 1, 0x40000, {{0, 0}, {0, 20}, {0, 40}}},
        {2, 2, 0x20000, {{0, 20}, {12, 30}, {12, 40}}},
        {3, 3, 0x10000, {{0, 40}, {6, 30}, {6, 20}}},
        {3, 1, 0x40000, {{0, 40}, {0, 20}, {0, 0}}},
    };
    for (const Case& c : cases) {
        Line column(c.direction, c.hAlign, c.vAlign);
        column.add(5, 10);
        column.add(5, 10).maxWidth = 8;
        column.add(5, 10).maxWidth = 8;
        column.composition.setSize(20, 50);
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.vAlign);
        expectPositions(childPositions(column.composition), c.expected);
        EXPECT_EQ(column.glyphs[0]->width, 20);  // every child is first given the full width
        EXPECT_EQ(column.glyphs[1]->width, 8);
    }
}

TEST(LinearComposition, ColumnShrinksHeights) {
    Line column(2, 1, 0x10000);
    column.add(10, 40);
    column.add(10, 60);
    // Full size needs 100 and 90 % needs 36 + 54 = 90, both more than 80.
    column.composition.setSize(10, 80);  // 80 % gives 32 + 48
    EXPECT_EQ(column.glyphs[0]->height, 32);
    expectPositions(childPositions(column.composition), {{0, 0}, {0, 32}});
}

// A single child has no gap to spread, so half the spare room goes before it: (100 - 30) / 2 = 35
// in the row and (50 - 10) / 2 = 20 in the column.
TEST(LinearComposition, ASingleSpreadChildIsCentred) {
    Line row(0, 4, 0x10000);
    row.add(30, 10);
    row.composition.setSize(100, 10);
    expectPositions(childPositions(row.composition), {{35, 0}});

    Line column(3, 1, 0x40000);
    column.add(10, 10);
    column.composition.setSize(10, 50);
    expectPositions(childPositions(column.composition), {{0, 20}});
}

TEST(LinearComposition, EmptyLineLaysOutNothing) {
    Line row(0, 4, 0x40000);
    row.composition.setSize(100, 10);
    EXPECT_EQ(row.composition.getChildCount(), 0);
    EXPECT_EQ(row.composition.getPrefWidth(0), 0);
    // 0 and not -1, as there is no child to make the row unbounded.
    EXPECT_EQ(row.composition.getMaxWidth(), 0);
}

}  // namespace
}  // namespace kes
