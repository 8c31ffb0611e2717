/*
 * Tests the debug helpers that outline glyph boxes and describe glyph sizes, by recording the
 * hotspots they send to a vector output. HotspotRecorder keeps borders and tooltips in two lists
 * in call order, which lets the tests check both the placement by anchor and the order of the tree
 * walk. Glyphs start at 0 x 0, so they need a size from giveSize() or a layout before their boxes
 * mean anything.
 */
#include "layout/glyph_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/glyph_probes.h"
#include "layout/linear_composition.h"
#include "support/recorders/vect_recorder.h"

namespace kes {
namespace {

using testing::FixedGlyph;

// Serves both lists: a border leaves the text empty, and a tooltip leaves colour and pen style at
// 0.
struct Hotspot {
    RECT rect;
    uint32_t colour;
    uint32_t penStyle;
    std::string text;
};

class HotspotRecorder : public figeng::testing::VectRecorder {
  public:
    void borderHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                           const TransformedObject*) override {
        // Colour and style are copied during the call, so the recorder does not hold on to the
        // pen.
        borders.push_back({{x1, y1, x2, y2}, pen->paint().getColor(), pen->style(), {}});
    }
    void tooltipHotspotRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::u16string_view text,
                            const TransformedObject*) override {
        // Narrows each UTF-16 unit to one char, which is exact for the ASCII texts expected here.
        tooltips.push_back({{x1, y1, x2, y2}, 0, 0, std::string(text.begin(), text.end())});
    }
    std::vector<Hotspot> borders;
    std::vector<Hotspot> tooltips;
};

void giveSize(FixedGlyph& glyph) {
    glyph.width = glyph.prefWidth;
    glyph.height = glyph.prefHeight;
}

TEST(GlyphDebug, OutlinesAreTheBoxMovedByTheAnchorOnly) {
    FixedGlyph glyph(20, 10);
    giveSize(glyph);
    glyph.xDirection = -1;  // directions are not taken into account
    HotspotRecorder out;
    // The centre anchor moves the 20 x 10 box back by half its size, to 90..110 and 45..55.
    drawDebugOutline(glyph, 100, 50, 0x30003, 0x0000FF, 2, &out);
    drawDebugOutline(glyph, 100, 50, 0x20002, 0x00FF00, 0, &out);
    drawDebugOutline(glyph, 100, 50, 0x50002, 0x00FF00, 0, &out);
    ASSERT_EQ(out.borders.size(), 3u);
    EXPECT_EQ(out.borders[0].rect.left, 90);
    EXPECT_EQ(out.borders[0].rect.top, 45);
    EXPECT_EQ(out.borders[0].rect.right, 110);
    EXPECT_EQ(out.borders[0].rect.bottom, 55);
    EXPECT_EQ(out.borders[0].colour, 0x0000FFu);
    EXPECT_EQ(out.borders[0].penStyle, 2u);
    // The bottom right anchor moves it by the whole size: 100 - 20 and 50 - 10.
    EXPECT_EQ(out.borders[1].rect.left, 80);
    EXPECT_EQ(out.borders[1].rect.top, 40);
    // The 2 in the lower half would give 80, but the 5 in the upper half leaves both coordinates
    // alone.
    EXPECT_EQ(out.borders[2].rect.left, 100);  // baseline anchors are not moved
    EXPECT_EQ(out.borders[2].rect.top, 50);
}

TEST(GlyphDebug, TooltipsDescribeTheGlyphsSizes) {
    FixedGlyph glyph(20, 10);
    giveSize(glyph);
    glyph.minWidth = 5;
    HotspotRecorder out;
    glyph.addDebugHotspot(100, 50, 0x30003, "Legend", &out);
    // Without a name, the glyph's class name heads the text.
    glyph.addDebugHotspot(0, 0, 0x10001, nullptr, &out);
    ASSERT_EQ(out.tooltips.size(), 2u);
    EXPECT_EQ(out.tooltips[0].text,
              "Legend: (90,45)->(110,55)\nSize (20,10), MinSize (5,0), PrefSize (20,10)");
    // rfind() from position 0 can match only at the start, so this checks the heading and box and
    // leaves the rest of the text open.
    EXPECT_EQ(out.tooltips[1].text.rfind("kes::testing::FixedGlyph: (0,0)->(20,10)", 0), 0u);
}

TEST(GlyphDebug, OutlinesWalkTheTreeWithAColourPerLevel) {
    FixedGlyph a(30, 10), b(20, 10), c(10, 5);
    LinearComposition inner(1, 1, 2, 1, 0x10000);
    inner.add(&c);
    LinearComposition outer(1, 1, 0, 1, 0x10000);
    outer.add(&a);
    outer.add(&inner);
    outer.add(&b);
    outer.setSize(100, 20);
    // One colour for each level the walk reaches: outer, its children and the grandchild.
    const uint32_t colours[] = {0x1, 0x2, 0x3};
    HotspotRecorder out;
    drawDebugOutlines(outer, 0, 0, 0x10001, colours, &out);
    // The outer content box, its three children, the inner content box and its child.
    ASSERT_EQ(out.borders.size(), 6u);
    EXPECT_EQ(out.borders[0].colour, 0x1u);
    EXPECT_EQ(out.borders[0].penStyle, 2u);
    EXPECT_EQ(out.borders[0].rect.right, 100);
    // All three siblings are outlined before the walk goes down into inner, so its content box
    // comes only at index 4.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(out.borders[i].colour, 0x2u);
        EXPECT_EQ(out.borders[i].penStyle, 0u);
    }
    EXPECT_EQ(out.borders[4].colour, 0x2u);  // the inner composition's content box
    // inner follows a in the row, and a is 30 wide.
    EXPECT_EQ(out.borders[4].rect.left, 30);
    EXPECT_EQ(out.borders[5].colour, 0x3u);

    HotspotRecorder tips;
    addDebugHotspots(outer, 0, 0, 0x10001, &tips);
    // Neither the root nor the content boxes add a tooltip.
    EXPECT_EQ(tips.tooltips.size(), 4u);  // three children and the grandchild
}

}  // namespace
}  // namespace kes
