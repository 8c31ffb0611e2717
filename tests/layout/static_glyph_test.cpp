/*
 * Checks how a childless glyph clamps and grows its size, how nested updates hold layouts back,
 * and how a container places and draws its children. Size changes and insertions lead to layouts,
 * which a counting subclass tallies, while drawing turns the anchor into a top-left corner and
 * hands the children their own points. Fixed glyphs record those points for comparison.
 */
#include "layout/static_glyph.h"

#include <gtest/gtest.h>

#include "layout/glyph_probes.h"
#include "support/error_code.h"
#include "vector/style/border_style.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using testing::DrawCall;
using testing::FixedGlyph;
using testing::RecordingRenderer;

// Replaces the layout and drawing hooks with tallies, so a test can tell how often the base class
// calls them.
class CountingGlyph : public MultiGlyph {
  public:
    CountingGlyph() : MultiGlyph(1, 1) {}
    void layout() override { ++layouts; }
    void drawBackground(const RECT&) override { hooks.push_back("background"); }
    void drawForeground(const RECT&) override { hooks.push_back("foreground"); }
    int layouts = 0;
    std::vector<const char*> hooks;
};

TEST(StaticGlyph, SizesFollowThePreferredSizeUntilSet) {
    StaticGlyph glyph(1, 1);
    glyph.setPrefSize(40, 30);
    EXPECT_EQ(glyph.getWidth(), 40);
    EXPECT_EQ(glyph.getHeight(), 30);
    glyph.setMaxWidth(30);
    EXPECT_EQ(glyph.getWidth(), 30);
    // Zero sets no limit, so the width stays at 30.
    glyph.setMaxWidth(0);
    EXPECT_EQ(glyph.getWidth(), 30);
    glyph.setMaxSize(20, 10);
    EXPECT_EQ(glyph.getWidth(), 20);
    EXPECT_EQ(glyph.getHeight(), 10);
    // A negative maximum is passed over for its own side alone: the width stays 20 while the
    // height still drops from 10 to 5.
    glyph.setMaxSize(-1, 5);
    EXPECT_EQ(glyph.getWidth(), 20);
    EXPECT_EQ(glyph.getHeight(), 5);
}

TEST(StaticGlyph, MinimaGrowOnlyWhatIsTooSmall) {
    CountingGlyph glyph;
    glyph.setPrefSize(40, 30);
    glyph.setMinSize(50, 20);  // only the width grows
    EXPECT_EQ(glyph.getWidth(), 50);
    EXPECT_EQ(glyph.getHeight(), 30);
    EXPECT_EQ(glyph.layouts, 1);
    // Both sides grow here, 50 to 60 and 30 to 40, yet the two changes share one layout.
    glyph.setMinSize(60, 40);
    EXPECT_EQ(glyph.getWidth(), 60);
    EXPECT_EQ(glyph.getHeight(), 40);
    EXPECT_EQ(glyph.layouts, 2);
    glyph.setMinHeight(45);
    EXPECT_EQ(glyph.getHeight(), 45);
}

TEST(StaticGlyph, UpdatesNestAndEndOnce) {
    CountingGlyph glyph;
    // An end without a matching begin must not trigger a layout.
    glyph.endUpdate();
    EXPECT_EQ(glyph.layouts, 0);
    glyph.beginUpdate();
    glyph.beginUpdate();
    glyph.setWidth(10);
    // This closes only the inner update, so the layout owed for the new width waits for the outer
    // end.
    glyph.endUpdate();
    EXPECT_EQ(glyph.layouts, 0);
    glyph.endUpdate();
    EXPECT_EQ(glyph.layouts, 1);
    glyph.endUpdate();
    EXPECT_EQ(glyph.updateCount(), 0);
    EXPECT_EQ(glyph.layouts, 1);
}

TEST(StaticGlyph, HasNoChildren) {
    StaticGlyph glyph(1, 1);
    EXPECT_EQ(glyph.getChildCount(), 0);
    EXPECT_EQ(codeOf([&] { glyph.getChild(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { glyph.getChildPosition(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { glyph.getChildAnchor(0); }), ERROR_INVALID_STATE);
}

TEST(MultiGlyph, ChildrenSitAtTheirPositionsInsideTheBorder) {
    CountingGlyph glyph;
    glyph.setPrefSize(100, 50);
    FixedGlyph a(1, 1), b(1, 1);
    glyph.add(&a, 5, 6);
    // Inserting at index 0 pushes a to index 1, so the later position change for index 1 moves a,
    // not b.
    GlyphPos* second = glyph.insert(0, &b, 10, 20);
    EXPECT_EQ(glyph.layouts, 2);
    EXPECT_EQ(glyph.indexOf(&a), 1);
    EXPECT_EQ(glyph.indexOfEntry(second), 0);
    EXPECT_EQ(glyph.indexOf(&glyph), -1);
    glyph.setChildPosition(1, 7, 8);
    EXPECT_EQ(glyph.layouts, 2);
    EXPECT_EQ(codeOf([&] { glyph.getChild(2); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { glyph.setChildPosition(-1, 0, 0); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { glyph.insert(3, &a, 0, 0); }), ERROR_INDEX_OUT_OF_RANGE);

    RecordingRenderer renderer;
    glyph.setBorderRenderer(&renderer);
    glyph.draw(0, 0, 0x10001);
    EXPECT_TRUE(renderer.frames.empty());  // no border style yet
    glyph.getBorderStyle()->left.setLineWidth(2);
    // Anchor 0x30003 centres the 100 x 50 box on (200, 100), which puts its corner at (150, 75).
    // Child a at (7, 8) also moves in by the left border of 2, giving x = 150 + 2 + 7 = 159 and y
    // = 75 + 8 = 83. Children get the top-left anchor whatever anchor the parent was drawn with.
    glyph.draw(200, 100, 0x30003);
    ASSERT_EQ(renderer.frames.size(), 1u);
    EXPECT_EQ(renderer.frames[0].left, 150);
    EXPECT_EQ(a.draws.back(), (DrawCall{159, 83, 0x10001}));
    EXPECT_EQ(b.draws.back(), (DrawCall{162, 95, 0x10001}));
    EXPECT_EQ(glyph.getContentWidth(), 98);
    // Two draws, each calling the background and the foreground hook once.
    EXPECT_EQ(glyph.hooks.size(), 4u);
    EXPECT_EQ(glyph.removeAt(0), &b);
    EXPECT_EQ(glyph.getChildCount(), 1);
}

}  // namespace
}  // namespace kes
