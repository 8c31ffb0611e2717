/*
 * Checks how a BorderGlyph wraps a child in the insets of its border style: the sizes it reports
 * are the child's plus the insets, and a size set on it reaches the child less the insets. The
 * tests put a FixedGlyph inside, read back what it was given, and catch drawing through a
 * RecordingRenderer and the draw hooks. The child stays with the test and is passed by address, so
 * it is declared before the glyph that points to it.
 */
#include "layout/border_glyph.h"

#include <gtest/gtest.h>

#include <vector>

#include "layout/glyph_probes.h"
#include "support/error_code.h"
#include "vector/style/border_renderer.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using testing::DrawCall;
using testing::FixedGlyph;
using testing::RecordingRenderer;

// Records the order of its hooks.
class HookedBorder : public BorderGlyph {
  public:
    using BorderGlyph::BorderGlyph;
    void drawBackground(const RECT&) override { hooks.push_back("background"); }
    void drawForeground(const RECT&) override { hooks.push_back("foreground"); }
    // The drawing tests expect two hooks only, so a size hook fired while drawing would fail them.
    void sizeChanged() override { hooks.push_back("size"); }
    std::vector<const char*> hooks;
};

// Left 1 + 2 + 3 = 6, right 4, top 2, bottom 1 + 1 = 2.
void giveInsets(RectBorderStyle& style) {
    style.left.setLineWidth(1);
    style.left.setInsetA(2);
    style.left.setInsetB(3);
    style.right.setLineWidth(4);
    style.top.setInsetA(2);
    style.bottom.setLineWidth(1);
    style.bottom.setInsetB(1);
}

TEST(BorderGlyph, SizesAreTheChildsPlusTheInsets) {
    FixedGlyph child(30, 8);
    child.width = 25;
    child.height = 5;
    child.minWidth = 10;
    child.maxWidth = 40;
    child.maxHeight = -1;
    BorderGlyph glyph(1, 1, &child);
    giveInsets(glyph.borderStyle());

    // Across, the insets add 10 to 25, 10 and 40; down, they add 4 to 5. The preferred sizes start
    // from the constructor's 30 x 8 instead.
    EXPECT_EQ(glyph.getWidth(), 35);
    EXPECT_EQ(glyph.getHeight(), 9);
    EXPECT_EQ(glyph.getMinWidth(), 20);
    EXPECT_EQ(glyph.getMaxWidth(), 50);
    EXPECT_EQ(glyph.getMaxHeight(), -1);  // unbounded whatever the insets
    EXPECT_EQ(glyph.getPrefWidth(0), 40);
    EXPECT_EQ(glyph.getPrefHeight(0), 12);
    EXPECT_EQ(glyph.getContentLeft(), 6);
    EXPECT_EQ(glyph.getContentTop(), 2);
    // Content edges count from the glyph's own corner: 6 + 25 = 31 and 2 + 5 = 7.
    EXPECT_EQ(glyph.getContentRight(), 31);
    EXPECT_EQ(glyph.getContentBottom(), 7);
    EXPECT_EQ(glyph.getContentWidth(), 25);
    EXPECT_EQ(glyph.getContentHeight(), 5);

    // Anchor 0x20002 makes the point the bottom right corner, so the 35 x 9 box starts at 100 - 35
    // = 65 and 100 - 9 = 91.
    const RECT content = glyph.getContentRect(100, 100, 0x20002, 1, 1);
    EXPECT_EQ(content.left, 65 + 6);
    EXPECT_EQ(content.top, 91 + 2);
    EXPECT_EQ(content.right, 65 + 31);
    EXPECT_EQ(content.bottom, 91 + 7);
}

// The child stores the widths it is told, since honoursLimits is off, so the limits seen here are
// applied by BorderGlyph.
TEST(BorderGlyph, SetWidthClampsThenSizesTheChildWithoutInsets) {
    FixedGlyph child(0, 0);
    child.minWidth = 10;
    child.maxWidth = 40;
    BorderGlyph glyph(1, 1, &child);
    giveInsets(glyph.borderStyle());

    glyph.setWidth(5);
    EXPECT_EQ(child.width, 10);  // the minimum, 20, less the insets
    // Cut to 40 + 10 = 50, of which the child gets 50 - 10.
    glyph.setWidth(500);
    EXPECT_EQ(child.width, 40);
    glyph.setWidth(33);
    EXPECT_EQ(child.width, 23);

    // With -1 the height has no maximum, so 1000 - 4 passes through while the width is still
    // capped.
    child.maxHeight = -1;
    glyph.setSize(1000, 1000);
    EXPECT_EQ(child.width, 40);
    EXPECT_EQ(child.height, 996);
}

// No insets are given here, so the child's limit is also the glyph's.
TEST(BorderGlyph, MaximumFiftyIsEnforced) {
    FixedGlyph child(0, 0);
    child.maxWidth = 50;
    BorderGlyph glyph(1, 1, &child);
    glyph.setWidth(80);
    EXPECT_EQ(glyph.getWidth(), 50);
}

TEST(BorderGlyph, ChildChangesResizeTheChildToTheContent) {
    FixedGlyph first(0, 0);
    first.width = 12;
    first.height = 7;
    FixedGlyph second(0, 0);
    BorderGlyph glyph(1, 1, &first);
    // The first child's 12 x 7 must not carry over to the second.
    glyph.setChild(&second);
    EXPECT_EQ(second.width, 0);  // content size follows the new child, which was 0 x 0
    EXPECT_EQ(second.sizeCalls, 1);
    // Taking the child leaves the glyph empty, and taking again gives null rather than an error.
    EXPECT_EQ(glyph.takeChild(), &second);
    EXPECT_EQ(glyph.child(), nullptr);
    EXPECT_EQ(glyph.takeChild(), nullptr);
}

TEST(BorderGlyph, ChildQueriesNeedAChildAndIndexZero) {
    FixedGlyph child(0, 0);
    BorderGlyph empty(1, 1);
    EXPECT_EQ(empty.getChildCount(), 0);
    // codeOf() runs the call and gives the code of the error raised in it, so the test goes on to
    // the next check.
    EXPECT_EQ(codeOf([&] { empty.getChild(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { empty.getChildPosition(0); }), ERROR_INVALID_STATE);

    BorderGlyph glyph(1, 1, &child);
    EXPECT_EQ(glyph.getChildCount(), 1);
    EXPECT_EQ(glyph.getChild(0), &child);
    EXPECT_EQ(glyph.getChildPosition(0)->x, 0);
    EXPECT_EQ(codeOf([&] { glyph.getChild(1); }), ERROR_INVALID_STATE);
    EXPECT_EQ(glyph.getChildAnchor(0), 0x10001u);
}

TEST(BorderGlyph, DrawsFrameHooksAndChildAtTheContentCorner) {
    FixedGlyph child(0, 0);
    child.width = 20;
    child.height = 10;
    HookedBorder glyph(-1, 1, &child);
    giveInsets(glyph.borderStyle());
    RecordingRenderer renderer;
    glyph.setBorderRenderer(&renderer);

    glyph.draw(100, 50, 0x10001);
    // The box is 20 + 10 wide and 10 + 4 high, which puts the frame's bottom at 50 + 14 = 64.
    ASSERT_EQ(renderer.frames.size(), 1u);
    EXPECT_EQ(renderer.frames[0].left, 100);
    EXPECT_EQ(renderer.frames[0].right, 70);  // mirrored x: 30 wide towards smaller x
    EXPECT_EQ(renderer.frames[0].bottom, 64);
    ASSERT_EQ(child.draws.size(), 1u);
    EXPECT_EQ(child.draws[0], (DrawCall{106, 52, 0x10001}));
    EXPECT_EQ(glyph.hooks, (std::vector<const char*>{"background", "foreground"}));
}

TEST(BorderGlyph, WithoutChildItIsItsInsetsAndDrawsOnlyFrameAndHooks) {
    HookedBorder glyph(1, 1);
    giveInsets(glyph.borderStyle());
    RecordingRenderer renderer;
    glyph.setBorderRenderer(&renderer);
    // 6 + 4 across and 2 + 2 down. The maximum is the same 10, not the -1 that an unbounded child
    // would give.
    EXPECT_EQ(glyph.getWidth(), 10);
    EXPECT_EQ(glyph.getHeight(), 4);
    EXPECT_EQ(glyph.getMaxWidth(), 10);
    EXPECT_FALSE(glyph.heightDependsOnWidth());
    glyph.draw(0, 0, 0x10001);
    EXPECT_EQ(renderer.frames.size(), 1u);
    EXPECT_EQ(glyph.hooks, (std::vector<const char*>{"background", "foreground"}));
}

}  // namespace
}  // namespace kes
