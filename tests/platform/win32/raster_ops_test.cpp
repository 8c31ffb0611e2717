// The sixteen binary raster operations, each applied by a pen to a known background.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

TEST(RasterOps, EachOfTheSixteenModesCombinesPenAndDestinationBitwise) {
    // Pen 0xCC over destination 0xAA in every channel: the truth tables of the sixteen modes
    // give 0x00, 0x11, ... 0xFF in mode order.
    struct Case {
        int mode;
        BYTE result;
    };
    // Each four bits of 0xCC and 0xAA (1100 and 1010) hold all four pairings of a pen bit with a
    // destination bit, so one byte shows a mode's whole truth table. R2_MASKPEN, for example,
    // gives 1000, or 0x88.
    const Case cases[] = {
        {R2_BLACK, 0x00},      {R2_NOTMERGEPEN, 0x11}, {R2_MASKNOTPEN, 0x22}, {R2_NOTCOPYPEN, 0x33},
        {R2_MASKPENNOT, 0x44}, {R2_NOT, 0x55},         {R2_XORPEN, 0x66},     {R2_NOTMASKPEN, 0x77},
        {R2_MASKPEN, 0x88},    {R2_NOTXORPEN, 0x99},   {R2_NOP, 0xAA},        {R2_MERGENOTPEN, 0xBB},
        {R2_COPYPEN, 0xCC},    {R2_MERGEPENNOT, 0xDD}, {R2_MERGEPEN, 0xEE},   {R2_WHITE, 0xFF}};
    Canvas c(4, 16);
    const RECT all{0, 0, 4, 16};
    HBRUSH background = CreateSolidBrush(RGB(0xAA, 0xAA, 0xAA));
    FillRect(c.dc(), &all, background);
    DeleteObject(background);
    Selected pen(c.dc(), CreatePen(PS_SOLID, 1, RGB(0xCC, 0xCC, 0xCC)));
    for (const Case& k : cases) {
        // Modes run from 1 to 16, so each gets an untouched row of its own.
        const int y = k.mode - 1;
        // SetROP2 returns the mode it replaces: the default R2_COPYPEN at first, then the entry
        // before. The table must therefore stay in mode order without gaps.
        EXPECT_EQ(SetROP2(c.dc(), k.mode), y == 0 ? R2_COPYPEN : k.mode - 1);
        MoveToEx(c.dc(), 0, y, nullptr);
        // LineTo leaves out its end point, so column 3 keeps the background.
        LineTo(c.dc(), 3, y);
        EXPECT_EQ(c.at(1, y), RGB(k.result, k.result, k.result)) << "mode " << k.mode;
        EXPECT_EQ(c.at(3, y), RGB(0xAA, 0xAA, 0xAA)) << "mode " << k.mode;
    }
    // Mode 0 is invalid: the call returns 0 and the last mode set, R2_WHITE, stays in force.
    EXPECT_EQ(SetROP2(c.dc(), 0), 0);
    EXPECT_EQ(GetROP2(c.dc()), R2_WHITE);
}

TEST(RasterOps, ExclusiveOrFrameDrawnTwiceLeavesNoTrace) {
    Canvas c(12, 10);
    // The black block makes the second frame cross both black and white pixels.
    const RECT inner{3, 3, 7, 6};
    FillRect(c.dc(), &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::string before = c.art();
    SetROP2(c.dc(), R2_NOT);
    // Without the null brush the interiors would be inverted as well as the outlines.
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(c.dc(), 1, 1, 10, 8);
    Rectangle(c.dc(), 2, 2, 6, 5);
    // This rules out a pass in which the frames drew nothing at all.
    EXPECT_NE(c.art(), before);
    Rectangle(c.dc(), 2, 2, 6, 5);
    Rectangle(c.dc(), 1, 1, 10, 8);
    EXPECT_EQ(c.art(), before);
}

TEST(RasterOps, BrushesFollowTheModeToo) {
    Canvas c(6, 3);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    Selected brush(c.dc(), CreateSolidBrush(RGB(255, 0, 0)));
    // Red over white gives cyan: 255 ^ 255 = 0 in red, 0 ^ 255 = 255 in green and blue.
    SetROP2(c.dc(), R2_XORPEN);
    Rectangle(c.dc(), 0, 0, 5, 3);  // covers columns 0 to 3, rows 0 and 1
    EXPECT_EQ(c.at(0, 0), RGB(0, 255, 255));
    // Columns 2 and 3 are now combined with red a second time, which brings back their white; only
    // columns 0, 1, 4 and 5 stay cyan.
    Rectangle(c.dc(), 2, 0, 7, 3);  // columns 2 to 5
    EXPECT_EQ(c.art(0, 0, 6, 3), "??..??\n??..??\n......\n");
    EXPECT_EQ(c.at(1, 1), RGB(0, 255, 255));
    EXPECT_EQ(c.at(5, 1), RGB(0, 255, 255));
}

TEST(RasterOps, PatBltAppliesTernaryOperationsWithTheBrush) {
    // Destination 0xAA, brush 0xCC in every channel.
    struct Case {
        DWORD rop;
        BYTE result;
    };
    const Case cases[] = {
        {BLACKNESS, 0x00}, {WHITENESS, 0xFF}, {DSTINVERT, 0x55}, {PATCOPY, 0xCC}, {PATINVERT, 0x66}};
    for (const Case& k : cases) {
        // A fresh canvas for each operation keeps one result from becoming the next one's
        // destination.
        Canvas c(3, 2);
        const RECT all{0, 0, 3, 2};
        HBRUSH background = CreateSolidBrush(RGB(0xAA, 0xAA, 0xAA));
        FillRect(c.dc(), &all, background);
        DeleteObject(background);
        Selected brush(c.dc(), CreateSolidBrush(RGB(0xCC, 0xCC, 0xCC)));
        // Only columns 1 and 2 of row 0 are covered, so (0, 0) and (1, 1) show whether the blit
        // strays left or down.
        EXPECT_TRUE(PatBlt(c.dc(), 1, 0, 2, 1, k.rop));
        EXPECT_EQ(c.at(1, 0), RGB(k.result, k.result, k.result)) << std::hex << k.rop;
        EXPECT_EQ(c.at(0, 0), RGB(0xAA, 0xAA, 0xAA)) << std::hex << k.rop;
        EXPECT_EQ(c.at(1, 1), RGB(0xAA, 0xAA, 0xAA)) << std::hex << k.rop;
    }
}

TEST(RasterOps, StretchBltRepeatsPixelsWhenEnlarging) {
    Canvas source(2, 2), dest(4, 4);
    SetPixel(source.dc(), 0, 0, RGB(255, 0, 0));
    SetPixel(source.dc(), 1, 1, RGB(0, 0, 255));
    // Doubling both sides turns each source pixel into a 2 by 2 block; the two pixels left unset
    // give the white corners.
    EXPECT_TRUE(StretchBlt(dest.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dest.art(), "rr..\nrr..\n..bb\n..bb\n");
}

}  // namespace
}  // namespace figeng_test
