// Preset shapes of a plain drawing reach the page through the diagram stage.

#include <gtest/gtest.h>

#include "display/support/test_display.h"
#include "figeng/items.h"
#include "interfaces/ks_smart_art.h"
#include "win32/test_clock.h"

namespace figeng::testing {
namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

/// The page of the painting tests (one inch by three quarters at 100 units per inch, at
/// (52, 39) in the window, 0.96 pixels a unit) with a triangle whose box is (20, 10) to (80, 60):
/// its base runs along device row 96 from column 71 to 128, its apex stands at (100, 48).
void trianglePage(host::DocumentBuilder& doc) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(99, 74, 100));
    kes::ShapeRecord shape{};
    shape.size = sizeof shape;
    shape.left = 20;
    shape.top = 10;
    shape.right = 80;
    shape.bottom = 60;
    doc.record(uint32_t(ItemType::PresetShapeFirst), shape);  // 819, the triangle
    doc.endOfDocument();
    doc.endSection();
}

bool anyBlackNear(const TestDisplay& display, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (display.pixel(x + dx, y + dy) == kBlack) return true;
        }
    }
    return false;
}

TEST(PresetShapes, ATriangleOfAPlainDrawingIsOutlinedOnThePage) {
#if FIGENG_SETTABLE_CLOCK
    HeadlessSetTickCount(100000, FALSE);
#endif
    TestDisplay display;
    trianglePage(display.doc);
    display.create();
    display.update();
    display.finish();
    EXPECT_TRUE(anyBlackNear(display, 100, 96)) << "the base";
    EXPECT_TRUE(anyBlackNear(display, 75, 96)) << "the base's left end";
    EXPECT_TRUE(anyBlackNear(display, 100, 49)) << "the apex";
    EXPECT_EQ(display.pixel(100, 80), kWhite) << "inside";
    EXPECT_EQ(display.pixel(60, 50), kWhite) << "beside";
    EXPECT_EQ(display.pixel(100, 102), kWhite) << "below";
    EXPECT_EQ(display.beginDrawings, display.endDrawings);
#if FIGENG_SETTABLE_CLOCK
    HeadlessSetTickCount(0, TRUE);
#endif
}

}  // namespace
}  // namespace figeng::testing
