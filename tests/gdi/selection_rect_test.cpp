/*
 * Draws selection frames on a canvas and reads the pixels back. The plain frame inverts what lies
 * under it, so drawing it again takes it away; the animated one paints black and white stripes
 * that move with each step and repeat after four. A frame keeps its rectangle and phase between
 * calls, so the pixel checks depend on the draws and steps before them.
 */
#include "gdi/selection_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "gdi/mapping_mode.h"

namespace kes::testing {
namespace {

using SelectionFrame = Canvas;

TEST_F(SelectionFrame, ContainsTheAreaBetweenItsCornersInEitherOrder) {
    SelectionRect frame(device, false);
    frame.setRect({40, 30, 10, 5});
    EXPECT_TRUE(frame.contains(10, 5));
    EXPECT_TRUE(frame.contains(40, 30));
    EXPECT_TRUE(frame.contains(25, 20));
    EXPECT_FALSE(frame.contains(41, 20));
    EXPECT_FALSE(frame.contains(25, 4));
}

TEST_F(SelectionFrame, ThePlainFrameInvertsAndASecondDrawingRemovesIt) {
    const MappingMode identity(MappingMode::kTextMode);
    SelectionRect frame(device, false);
    EXPECT_FALSE(frame.isAnimated());
    frame.setRect({10, 10, 40, 30});
    EXPECT_TRUE(frame.show(dc, identity));
    save("selection-plain");
    EXPECT_EQ(pixel(10, 10), kBlack);
    EXPECT_EQ(pixel(40, 20), kBlack);
    EXPECT_EQ(pixel(25, 30), kBlack);
    EXPECT_EQ(pixel(25, 20), kWhite);
    EXPECT_EQ(GetROP2(memory), R2_COPYPEN);
    frame.draw(dc, identity);
    for (const int y : {10, 20, 30}) {
        for (int x = 5; x < 45; ++x) EXPECT_EQ(pixel(x, y), kWhite) << x << "," << y;
    }
    // One device unit wide it is a single line; with its corners together nothing at all.
    frame.setRect({60, 10, 60, 30});
    // Two sides on the same column would cancel each other if both were inverted, so black here
    // shows that the column was not drawn twice.
    frame.draw(dc, identity);
    EXPECT_EQ(pixel(60, 20), kBlack);
    EXPECT_EQ(pixel(61, 20), kWhite);
    frame.setRect({80, 10, 80, 10});
    frame.draw(dc, identity);
    EXPECT_EQ(pixel(80, 10), kWhite);
}

TEST_F(SelectionFrame, TheAnimatedFrameStepsItsStripesAndComesBackAfterFour) {
    clear(kRed);
    const MappingMode identity(MappingMode::kTextMode);
    SelectionRect frame(device, true);
    frame.setRect({8, 8, 40, 40});
    // For an animated frame show returns false and paints nothing; the stripes appear with draw.
    EXPECT_FALSE(frame.show(dc, identity));
    EXPECT_EQ(pixel(8, 8), kRed);
    frame.draw(dc, identity);
    save("selection-animated");
    // Row 8 reads the pattern's top row, stored last: 0x66, bit 7 first, 1 white.
    const std::vector<COLORREF> phase0{kBlack, kWhite, kWhite, kBlack, kBlack, kWhite, kWhite, kBlack};
    // Column 16 starts a new repeat of the eight-pixel pattern, so column 16 + x shows bit 7 - x:
    // 0x66 is 01100110, black at 16 and white at 17.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(16 + x, 8), phase0[size_t(x)]) << x;
    frame.step(dc, identity);
    EXPECT_EQ(frame.phase(), 1);
    // Phase 1 stores 0xCC last.
    const std::vector<COLORREF> phase1{kWhite, kWhite, kBlack, kBlack, kWhite, kWhite, kBlack, kBlack};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(16 + x, 8), phase1[size_t(x)]) << x;
    for (int i = 0; i < 3; ++i) frame.step(dc, identity);
    EXPECT_EQ(frame.phase(), 0);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(16 + x, 8), phase0[size_t(x)]) << x;
}

}  // namespace
}  // namespace kes::testing
