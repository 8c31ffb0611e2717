// Brushes: the six hatches in both background modes, pattern brushes from monochrome and colour
// bitmaps, the brush origin, and flood fill.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

TEST(Brushes, HatchesRepeatEveryEightPixelsFromTheBrushOrigin) {
    struct Case {
        int hatch;
        const char* tile;  // '#' hatch colour, 'r' background
    };
    const Case cases[] = {
        {HS_HORIZONTAL, "rrrrrrrr\nrrrrrrrr\nrrrrrrrr\n########\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\n"},
        {HS_VERTICAL, "rrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\n"},
        {HS_FDIAGONAL, "#rrrrrrr\nr#rrrrrr\nrr#rrrrr\nrrr#rrrr\nrrrr#rrr\nrrrrr#rr\nrrrrrr#r\nrrrrrrr#\n"},
        {HS_BDIAGONAL, "rrrrrrr#\nrrrrrr#r\nrrrrr#rr\nrrrr#rrr\nrrr#rrrr\nrr#rrrrr\nr#rrrrrr\n#rrrrrrr\n"},
        {HS_CROSS, "rrrr#rrr\nrrrr#rrr\nrrrr#rrr\n########\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\nrrrr#rrr\n"},
        {HS_DIAGCROSS, "#rrrrrr#\nr#rrrr#r\nrr#rr#rr\nrrr##rrr\nrrr##rrr\nrr#rr#rr\nr#rrrr#r\n#rrrrrr#\n"},
    };
    for (const Case& k : cases) {
        Canvas c(16, 16);
        HBRUSH brush = CreateHatchBrush(k.hatch, RGB(0, 0, 0));
        SetBkColor(c.dc(), RGB(255, 0, 0));
        const RECT all{0, 0, 16, 16};
        FillRect(c.dc(), &all, brush);
        EXPECT_EQ(c.art(0, 0, 8, 8), k.tile) << "hatch " << k.hatch;
        EXPECT_EQ(c.art(8, 8, 16, 16), k.tile) << "hatch " << k.hatch;
        // Transparent: only the hatch lines are painted.
        Canvas t(8, 8);
        SetBkMode(t.dc(), TRANSPARENT);
        SelectObject(t.dc(), GetStockObject(NULL_PEN));
        HGDIOBJ old = SelectObject(t.dc(), brush);
        Rectangle(t.dc(), 0, 0, 9, 9);
        SelectObject(t.dc(), old);
        std::string expected = k.tile;
        for (char& ch : expected)
            if (ch == 'r') ch = '.';
        EXPECT_EQ(t.art(), expected) << "hatch " << k.hatch;
        DeleteObject(brush);
    }
}

TEST(Brushes, BrushOriginShiftsTheTile) {
    Canvas c(8, 8);
    HBRUSH brush = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    SetBrushOrgEx(c.dc(), 2, 0, nullptr);
    const RECT all{0, 0, 8, 8};
    FillRect(c.dc(), &all, brush);
    EXPECT_EQ(c.art(0, 0, 8, 1), "......#.\n");
    DeleteObject(brush);
}

TEST(Brushes, MonochromePatternTakesTextAndBackgroundColours) {
    const unsigned char rows[4] = {0xA0, 0, 0x50, 0};  // 2 rows of 4: 1010 and 0101
    HBITMAP bits = CreateBitmap(4, 2, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bits);
    DeleteObject(bits);  // the brush keeps its own copy
    Canvas c(8, 2);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    SetBkColor(c.dc(), RGB(0, 0, 255));
    const RECT all{0, 0, 8, 2};
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        SetBkMode(c.dc(), mode);
        FillRect(c.dc(), &all, brush);
        // Bits of 1 take the background colour, bits of 0 the text colour, in either mode.
        EXPECT_EQ(c.art(), "brbrbrbr\nrbrbrbrb\n") << "mode " << mode;
    }
    DeleteObject(brush);
}

TEST(Brushes, ColourPatternKeepsItsOwnColours) {
    Canvas tile(2, 1);
    SetPixel(tile.dc(), 0, 0, RGB(0, 255, 0));
    SetPixel(tile.dc(), 1, 0, RGB(0, 0, 255));
    HBRUSH brush = CreatePatternBrush(tile.bitmap());
    Canvas c(6, 2);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    const RECT all{0, 0, 6, 2};
    FillRect(c.dc(), &all, brush);
    EXPECT_EQ(c.art(), "gbgbgb\ngbgbgb\n");
    DeleteObject(brush);
}

TEST(Brushes, APatternOfPaletteIndicesTakesItsColoursFromTheContextsPalette) {
    // A two-colour DIB pattern whose table holds palette indices 0 and 1: the default palette
    // gives black and dark red, a palette selected into the context its own two entries. The
    // colours are the system's for the same calls.
    struct Packed {
        BITMAPINFOHEADER header;
        WORD indices[2];
        DWORD rows[8];
    } packed{};
    packed.header.biSize = sizeof(BITMAPINFOHEADER);
    packed.header.biWidth = 8;
    packed.header.biHeight = 8;
    packed.header.biPlanes = 1;
    packed.header.biBitCount = 1;
    packed.header.biClrUsed = 2;
    packed.indices[1] = 1;
    for (DWORD& row : packed.rows) row = 0xF0;  // four pixels of index 1, then four of index 0
    struct Case {
        bool ownPalette;
        COLORREF set;
        COLORREF clear;
    };
    const Case cases[] = {{false, RGB(128, 0, 0), RGB(0, 0, 0)}, {true, RGB(0, 255, 255), RGB(255, 0, 255)}};
    for (const Case& k : cases) {
        Canvas c(8, 2);
        struct {
            WORD version, count;
            PALETTEENTRY entries[2];
        } log{0x300, 2, {{255, 0, 255, 0}, {0, 255, 255, 0}}};
        const HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log));
        const HPALETTE previous = k.ownPalette ? SelectPalette(c.dc(), palette, FALSE) : nullptr;
        if (k.ownPalette) RealizePalette(c.dc());
        const HBRUSH brush = CreateDIBPatternBrushPt(&packed, DIB_PAL_COLORS);
        ASSERT_NE(brush, nullptr);
        const RECT all{0, 0, 8, 2};
        FillRect(c.dc(), &all, brush);
        EXPECT_EQ(c.at(0, 0), k.set) << k.ownPalette;
        EXPECT_EQ(c.at(7, 1), k.clear) << k.ownPalette;
        DeleteObject(brush);
        if (previous) SelectPalette(c.dc(), previous, FALSE);
        DeleteObject(palette);
    }
}

TEST(Brushes, FloodFillStopsAtTheBorderColour) {
    Canvas c(10, 8);
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(c.dc(), 1, 1, 8, 7);
    Selected red(c.dc(), CreateSolidBrush(RGB(255, 0, 0)));
    EXPECT_TRUE(FloodFill(c.dc(), 4, 3, RGB(0, 0, 0)));
    EXPECT_EQ(c.art(),
              "..........\n"
              ".#######..\n"
              ".#rrrrr#..\n"
              ".#rrrrr#..\n"
              ".#rrrrr#..\n"
              ".#rrrrr#..\n"
              ".#######..\n"
              "..........\n");
    EXPECT_FALSE(FloodFill(c.dc(), 1, 1, RGB(0, 0, 0)));  // starts on the border
    EXPECT_TRUE(FloodFill(c.dc(), 0, 0, RGB(0, 0, 0)));   // the outside, round the frame
    EXPECT_EQ(c.at(9, 7), RGB(255, 0, 0));
    EXPECT_EQ(c.at(4, 3), RGB(255, 0, 0));
}

}  // namespace
}  // namespace figeng_test
