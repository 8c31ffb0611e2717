/*
 * Tests what Composition gives its subclasses: a stored size kept within limits, a child list, and
 * the drawing of frame and children. ProbeComposition supplies fixed limits and a layout that only
 * counts its calls, so the tests see when a layout runs without any position being altered. Adding
 * a child or changing the size runs one at once, unless beginUpdate() holds it back until
 * endUpdate(). The drawing test sets the positions by hand.
 */
#include "layout/composition.h"

#include <gtest/gtest.h>

#include <vector>

#include "layout/glyph_probes.h"
#include "support/error_code.h"
#include "vector/style/border_renderer.h"
#include "vector/style/border_style.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using testing::DrawCall;
using testing::FixedGlyph;
using testing::RecordingRenderer;

// Fixed size bounds; counts its layouts.
class ProbeComposition : public Composition {
  public:
    ProbeComposition() : Composition(1, 1) {}
    int32_t getMinWidth() const override { return minWidth; }
    int32_t getMaxWidth() const override { return maxWidth; }
    // Reported as the width while the stored one is 0; the drawing test relies on the resulting 70
    // x 30 box.
    int32_t getPrefWidth(int32_t) const override { return 70; }
    int32_t getMinHeight() const override { return 0; }
    int32_t getMaxHeight() const override { return -1; }
    int32_t getPrefHeight(int32_t) const override { return 30; }
    void layout() override { ++layouts; }

    int32_t minWidth = 10;
    int32_t maxWidth = -1;
    int32_t layouts = 0;
};

TEST(Composition, WidthIsClampedToTheMaximumOnlyWhenItIsAboveTheMinimum) {
    struct Case {
        int32_t maxWidth;
        int32_t requested;
        int32_t expected;
    };
    // The minimum is 10. A maximum of -1 means none, and 10 or 5 is not above the minimum, so 500
    // passes in the first three cases. Only 50 caps it, and the last case raises 3 to the minimum.
    const Case cases[] = {{-1, 500, 500}, {10, 500, 500}, {5, 500, 500}, {50, 500, 50}, {50, 3, 10}};
    for (const Case& c : cases) {
        ProbeComposition composition;
        composition.maxWidth = c.maxWidth;
        composition.setWidth(c.requested);
        EXPECT_EQ(composition.getWidth(), c.expected) << "maximum " << c.maxWidth;
    }
}

TEST(Composition, ASizeEqualToTheStoredValueChangesNothing) {
    ProbeComposition composition;
    // With the usual minimum of 10, setWidth(0) would store 10 and lay out.
    composition.minWidth = 0;
    composition.setWidth(0);  // the stored value is already 0
    // A stored 0 counts as no size set, so the preferred width is reported.
    EXPECT_EQ(composition.getWidth(), 70);
    EXPECT_EQ(composition.layouts, 0);

    composition.setSize(40, 20);
    // Width and height both change, but in one call they cost one layout.
    EXPECT_EQ(composition.layouts, 1);
    composition.setSize(40, 20);
    composition.setWidth(40);
    EXPECT_EQ(composition.layouts, 1);
    EXPECT_EQ(composition.getHeight(), 20);
}

TEST(Composition, SuspendedUpdatesLayOutOnceAtTheEnd) {
    ProbeComposition composition;
    FixedGlyph child(5, 5);
    composition.beginUpdate();
    // The list accepts the same glyph repeatedly, so one child is enough here.
    for (int i = 0; i < 10; ++i) composition.add(&child);
    EXPECT_EQ(composition.layouts, 0);
    composition.endUpdate();
    EXPECT_EQ(composition.layouts, 1);
    // No update is open any more, so the extra call neither lays out nor holds back the next
    // add().
    composition.endUpdate();
    EXPECT_EQ(composition.layouts, 1);
    composition.add(&child);
    EXPECT_EQ(composition.layouts, 2);
}

TEST(Composition, ChildListKeepsOrderAndRemovesEntriesOnly) {
    ProbeComposition composition;
    FixedGlyph a(1, 1), b(1, 1), c(1, 1);
    composition.add(&a);
    composition.add(&b);
    composition.add(&a);
    composition.insert(1, &c);  // a c b a
    EXPECT_EQ(composition.getChild(1), &c);

    // Leaves c b a, so the second a moves from index 3 to 2.
    EXPECT_TRUE(composition.remove(&a));  // only the first a
    ASSERT_EQ(composition.getChildCount(), 3);
    EXPECT_EQ(composition.getChild(0), &c);
    EXPECT_EQ(composition.getChild(2), &a);
    // A glyph that is not in the list gives false, not an error.
    EXPECT_FALSE(composition.remove(&composition));
    EXPECT_EQ(composition.removeAt(0), &c);
    EXPECT_EQ(composition.getChildCount(), 2);
}

TEST(Composition, IndexErrorsAre137AndChangeNothing) {
    ProbeComposition composition;
    FixedGlyph a(1, 1);
    composition.add(&a);
    EXPECT_EQ(codeOf([&] { composition.getChild(1); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { composition.getChildPosition(-1); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { composition.getChildAnchor(1); }), ERROR_INDEX_OUT_OF_RANGE);
    // With one child, an entry at index 2 would leave a gap in the list.
    EXPECT_EQ(codeOf([&] { composition.insert(2, &a); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { composition.removeAt(1); }), ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(composition.getChildCount(), 1);
    // The single layout is the one from add(); the refused calls cause none.
    EXPECT_EQ(composition.layouts, 1);
}

TEST(Composition, EntryStoresThePointForItsOwnAnchor) {
    FixedGlyph glyph(0, 0);
    glyph.width = 20;
    glyph.height = 10;
    GlyphPos entry(&glyph, 0, 0);
    // The entry's own anchor is the top left, so the centre point moves back by half the size: 100
    // - 10 and 50 - 5.
    entry.setPosition(100, 50, 0x30003);
    EXPECT_EQ(entry.position.x, 90);
    EXPECT_EQ(entry.position.y, 45);

    glyph.xDirection = -1;  // a mirrored glyph's right edge lies at its smaller x
    // Keeping the right edge at 100 puts the left edge one width further on, at 100 + 20.
    entry.setPosition(100, 50, 0x10002);
    EXPECT_EQ(entry.position.x, 120);
}

TEST(Composition, DrawsFrameThenChildrenInsideTheContentBox) {
    ProbeComposition composition;
    FixedGlyph a(1, 1), b(1, 1);
    composition.add(&a)->position = {5, 6};
    GlyphPos* second = composition.add(&b);
    second->position = {20, 0};
    second->anchor = 0x10002;
    RecordingRenderer renderer;
    composition.setBorderRenderer(&renderer);

    // No size is set, so the box is the preferred 70 x 30 and starts at (30, 70). The position (5,
    // 6) is added to that.
    composition.draw(100, 100, 0x20002);  // no border style yet: no frame, content is the box
    EXPECT_TRUE(renderer.frames.empty());
    EXPECT_EQ(a.draws.back(), (DrawCall{35, 76, 0x10001}));

    // Asking for the style creates it, and with insets set the next draw has a frame.
    RectBorderStyle& border = *composition.getBorderStyle();
    border.left.setLineWidth(3);
    border.top.setInsetA(2);
    EXPECT_EQ(composition.getContentWidth(), 67);
    composition.draw(100, 100, 0x20002);
    ASSERT_EQ(renderer.frames.size(), 1u);
    EXPECT_EQ(renderer.frames[0].left, 30);
    // The insets 3 and 2 move both children: a to 30 + 3 + 5 and 70 + 2 + 6, b to 30 + 3 + 20 and
    // 70 + 2. Each is drawn with the anchor of its own entry.
    EXPECT_EQ(a.draws.back(), (DrawCall{38, 78, 0x10001}));
    EXPECT_EQ(b.draws.back(), (DrawCall{53, 72, 0x10002}));
}

}  // namespace
}  // namespace kes
