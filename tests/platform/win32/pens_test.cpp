// Pens: the dash patterns of the one-pixel styles in both background modes, wide pens with
// their caps, inside-frame pens, and the patterned pen that a packed bitmap in global memory
// gives.

#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"

namespace figeng_test {
namespace {

TEST(Pens, OnePixelStylesRepeatTheirDashesAndFillGapsWhenOpaque) {
    // Runs of on and off pixels: dash 18 and 6, dot 3 and 3, dash-dot 9, 6, 3, 6, and
    // dash-dot-dot 9, 3, 3, 3, 3, 3.
    struct Case {
        int style;
        const char* transparent;
        const char* opaque;
    };
    const Case cases[] = {
        {PS_DASH, "##################......######", "##################rrrrrr######"},
        {PS_DOT, "###...###...###...###...###...", "###rrr###rrr###rrr###rrr###rrr"},
        {PS_DASHDOT, "#########......###......######", "#########rrrrrr###rrrrrr######"},
        {PS_DASHDOTDOT, "#########...###...###...######", "#########rrr###rrr###rrr######"},
    };
    for (const Case& k : cases) {
        for (const bool opaque : {false, true}) {
            Canvas c(30, 1);
            Selected pen(c.dc(), CreatePen(k.style, 1, RGB(0, 0, 0)));
            SetBkMode(c.dc(), opaque ? OPAQUE : TRANSPARENT);
            SetBkColor(c.dc(), RGB(255, 0, 0));
            MoveToEx(c.dc(), 0, 0, nullptr);
            LineTo(c.dc(), 30, 0);
            EXPECT_EQ(c.art(), std::string(opaque ? k.opaque : k.transparent) + "\n") << "style " << k.style;
        }
    }
}

TEST(Pens, AStyledPenKeepsItsDashesWhileItsWidthRoundsToOnePixel) {
    // A plain pen's logical width becomes a whole number of pixels; only a pen one pixel wide
    // is styled, a wider one draws solid.
    struct Case {
        int viewport;  // pixels for 1000 logical units
        bool dashed;
        int rows;
    };
    const Case cases[] = {
        {1000, true, 1}, {1300, true, 1}, {1500, false, 2}, {2000, false, 2}, {3000, false, 3}};
    for (const int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", viewport " << k.viewport);
            Canvas c(320, 20);
            SetMapMode(c.dc(), MM_ANISOTROPIC);
            SetWindowExtEx(c.dc(), 1000, 1000, nullptr);
            SetViewportExtEx(c.dc(), k.viewport, k.viewport, nullptr);
            Selected pen(c.dc(), CreatePen(style, 1, RGB(0, 0, 0)));
            MoveToEx(c.dc(), 0, 4, nullptr);
            LineTo(c.dc(), 100, 4);
            int rows = 0, core = -1, coreInk = 0;
            for (int y = 0; y < c.height(); ++y) {
                int ink = 0;
                for (int x = 10; x < 90; ++x) ink += c.at(x, y) == RGB(0, 0, 0);
                rows += ink > 0;
                if (ink > coreInk) core = y, coreInk = ink;
            }
            ASSERT_GE(core, 0);
            EXPECT_EQ(coreInk < 80, k.dashed);
            EXPECT_EQ(rows, k.rows);
        }
    }
}

TEST(Pens, NullPenDrawsNothingAndSolidPenOneRow) {
    Canvas c(8, 3);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    MoveToEx(c.dc(), 0, 1, nullptr);
    LineTo(c.dc(), 8, 1);
    EXPECT_EQ(c.count(RGB(255, 255, 255)), 24);
    SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    MoveToEx(c.dc(), 0, 1, nullptr);
    LineTo(c.dc(), 8, 1);
    EXPECT_EQ(c.art(), "........\n########\n........\n");
}

TEST(Pens, WidePensAreCentredOnTheLineWithTheirCaps) {
    LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    struct Case {
        HPEN pen;
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };
    // A line from (4, 4) to (18, 4): a flat cap ends at the end points, a square one half the
    // width beyond them, a round one as far; 5 pixels wide is rows 2 to 6, 4 wide rows 2 to 5.
    const Case cases[] = {
        {ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, &black, 0, nullptr), 4, 17, 2, 6},
        {ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE, 4, &black, 0, nullptr), 2, 19, 2, 5},
        {CreatePen(PS_SOLID, 5, RGB(0, 0, 0)), 2, 20, 2, 6},
    };
    for (const Case& k : cases) {
        Canvas c(24, 9);
        Selected pen(c.dc(), k.pen);
        MoveToEx(c.dc(), 4, 4, nullptr);
        LineTo(c.dc(), 18, 4);
        int left = 99, right = -1, top = 99, bottom = -1;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == RGB(0, 0, 0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(left, k.firstColumn);
        EXPECT_EQ(right, k.lastColumn);
        EXPECT_EQ(top, k.firstRow);
        EXPECT_EQ(bottom, k.lastRow);
        EXPECT_EQ(c.at(11, 4), RGB(0, 0, 0));
    }
}

TEST(Pens, InsideFramePenKeepsAWideOutlineWithinTheRectangle) {
    for (const int style : {PS_SOLID, PS_INSIDEFRAME}) {
        Canvas c(30, 24);
        Selected pen(c.dc(), CreatePen(style, 5, RGB(0, 0, 0)));
        SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
        Rectangle(c.dc(), 3, 3, 27, 21);
        bool outside = false;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == RGB(0, 0, 0) && (x < 3 || x >= 27 || y < 3 || y >= 21)) outside = true;
        EXPECT_EQ(outside, style == PS_SOLID) << "style " << style;
        EXPECT_EQ(c.at(15, 12), RGB(255, 255, 255));
        EXPECT_EQ(c.at(5, 12), RGB(0, 0, 0));
    }
}

TEST(Pens, PatternedPenTakesItsColoursFromThePackedBitmap) {
    // An 8 by 8 one-bit pattern, bottom-up, white for 1 and black for 0; the stored rows are
    // 0xCC, 0x99, 0x33, 0x66 twice, so device row y uses stored row 7 - y.
    const unsigned char rows[8] = {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66};
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 80);
    auto* packed = static_cast<unsigned char*>(GlobalLock(memory));
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = 8;
    header.biHeight = 8;
    header.biPlanes = 1;
    header.biBitCount = 1;
    header.biXPelsPerMeter = 1;
    header.biYPelsPerMeter = 1;
    header.biClrUsed = 2;
    header.biClrImportant = 2;
    std::memcpy(packed, &header, 40);
    const unsigned char colours[8] = {0, 0, 0, 0, 255, 255, 255, 0};
    std::memcpy(packed + 40, colours, 8);
    for (int i = 0; i < 8; ++i) {
        std::memset(packed + 48 + 4 * i, 0, 4);
        packed[48 + 4 * i] = rows[i];
    }
    const LOGBRUSH brush{BS_DIBPATTERN, DIB_RGB_COLORS, reinterpret_cast<ULONG_PTR>(memory)};
    HPEN pen =
        ExtCreatePen(PS_GEOMETRIC | PS_JOIN_BEVEL | PS_ENDCAP_SQUARE | PS_SOLID, 0, &brush, 0, nullptr);
    GlobalUnlock(memory);
    GlobalFree(memory);  // the pen keeps its own copy
    ASSERT_NE(pen, nullptr);

    Canvas c(12, 5);
    PatBlt(c.dc(), 0, 0, 12, 5, PATCOPY);  // white brush: the background stays white
    HGDIOBJ old = SelectObject(c.dc(), pen);
    const POINT line[] = {{1, 2}, {10, 2}};
    Polyline(c.dc(), line, 2);
    SelectObject(c.dc(), old);
    DeleteObject(pen);
    // Row 2 uses stored row 5, 0x99 = 10011001: columns 1 to 8 are black, black, white, white,
    // black, black, white, white.
    EXPECT_EQ(c.art(1, 1, 9, 4), "........\n##..##..\n........\n");
}

}  // namespace
}  // namespace figeng_test
