// A flood fill through DEProc: it paints the enclosed area, whatever was drawn in it, with the
// brush that drawing starts with, and stops at the outline of the border colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actual_size.h"
#include "samples/sketch.h"

namespace {

using figeng::host::samples::rgb;

constexpr uint32_t kGrey = rgb(200, 200, 200);
constexpr uint32_t kRim = rgb(200, 0, 0);
constexpr uint32_t kWhite = rgb(255, 255, 255);

/// A captured pixel (0x00RRGGBB) in the document's order (0x00BBGGRR).
uint32_t documentColour(uint32_t pixel) {
    return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

TEST(FloodFill, PaintsTheEnclosedAreaUpToItsBorderAndNothingElse) {
    static const figeng::host::EngineLibrary engine;
    ASSERT_NE(engine.entry(), nullptr) << engine.error();
    figeng::host::DocumentBuilder doc;
    {
        figeng::host::samples::Sketch s(doc);
        // 96 units to the inch at actual size: one unit is one pixel, and the 400 by 300 page is
        // centred in the 410 by 310 area inside the 15-pixel margin, at (20, 20).
        s.beginPage(400, 300, kGrey, 96);
        s.noPen();
        s.fill(rgb(0, 0, 255));
        s.rectangle(140, 110, 180, 150);
        s.pen(kRim, 1);
        s.noFill();
        s.rectangle(100, 80, 300, 220);
        s.rectangle(320, 80, 380, 220);
        // The seed is on the blue square; the same numbers taken for window pixels fall in the same
        // area, off the square.
        s.floodFill(150, 130, kRim);
        s.endPage();
    }
    const std::vector<uint32_t> pixels = figeng_test::paintAtActualSize(engine, doc);
    const auto at = [&](int x, int y) {
        return documentColour(pixels[size_t(y + 20) * figeng_test::kActualSizeWidth + size_t(x + 20)]);
    };

    struct Case {
        int x, y;
        uint32_t colour;
        const char* where;
    };
    for (const Case& c : std::initializer_list<Case>{
             {160, 130, kWhite, "what was drawn in the area"},
             {102, 150, kWhite, "just inside the left side"},
             {297, 150, kWhite, "just inside the right side"},
             {200, 82, kWhite, "just inside the top"},
             {200, 217, kWhite, "just inside the bottom"},
             {100, 150, kRim, "the left side"},
             {200, 80, kRim, "the top"},
             {98, 150, kGrey, "left of the outline"},
             {302, 150, kGrey, "right of the outline"},
             {200, 78, kGrey, "above the outline"},
             {200, 222, kGrey, "below the outline"},
             {350, 150, kGrey, "another enclosed area"},
             {50, 50, kGrey, "the open page"},
         }) {
        EXPECT_EQ(at(c.x, c.y), c.colour) << c.where << " (" << c.x << ", " << c.y << ")";
    }
}

}  // namespace
