// Line ends of the sample documents through DEProc: heads scaled to a percent of their size keep
// the proportions of their shape.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actual_size.h"
#include "samples/sketch.h"

namespace {

using figeng::host::samples::LineEnd;
using figeng::host::samples::rgb;

/// The extent of the dark pixels of a head that ends a 2-pixel line running right along row y:
/// its length along the line (columns where it is taller than the line) and its width across.
struct HeadExtent {
    int length = 0;
    int width = 0;
};

HeadExtent headAt(const std::vector<uint32_t>& pixels, int stride, int y, int fromX, int toX) {
    HeadExtent head;
    for (int x = fromX; x < toX; ++x) {
        int dark = 0;
        for (int dy = -40; dy <= 40; ++dy)
            dark += (pixels[size_t(y + dy) * size_t(stride) + size_t(x)] & 0xFF) < 128;
        if (dark > 4) ++head.length;
        head.width = std::max(head.width, dark);
    }
    return head;
}

TEST(LineEnds, HeadsAtAPercentOfTheirSizeKeepTheirShape) {
    static const figeng::host::EngineLibrary engine;
    ASSERT_NE(engine.entry(), nullptr) << engine.error();
    figeng::host::DocumentBuilder doc;
    {
        figeng::host::samples::Sketch s(doc);
        // 96 units to the inch at actual size: a unit is a pixel, the page's origin at (20, 20).
        s.beginPage(400, 300, rgb(255, 255, 255), 96);
        s.pen(rgb(0, 0, 0), 2);
        s.lineEnds(LineEnd::None, LineEnd::Arrow, 40);
        s.line(40, 80, 300, 80);
        s.lineEnds(LineEnd::None, LineEnd::Circle, 40);
        s.line(40, 200, 300, 200);
        s.endPage();
    }
    const std::vector<uint32_t> pixels = figeng_test::paintAtActualSize(engine, doc);

    // At 40 %, the heads are 0.4 * (73 + 2) / 73 of their own size: the arrow 54 long and 72 wide,
    // about 22 by 30 pixels; the circle 72 both ways, about 30.
    const HeadExtent arrow = headAt(pixels, figeng_test::kActualSizeWidth, 100, 220, 340);
    EXPECT_NEAR(arrow.width, 30, 3);
    EXPECT_NEAR(arrow.length, 22, 3);
    const HeadExtent circle = headAt(pixels, figeng_test::kActualSizeWidth, 220, 220, 340);
    EXPECT_NEAR(circle.width, 30, 3);
    EXPECT_NEAR(circle.length, circle.width, 3);
}

}  // namespace
