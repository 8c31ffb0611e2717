// Device contexts: what a new one holds, what SaveDC keeps, which bitmaps a memory context may
// hold, and what the device reports of itself.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

// Stock objects are shared, so comparing the handle from GetCurrentObject with the one from
// GetStockObject is enough to prove which object is selected. The bitmap has no stock handle to
// compare with, so its size and depth are read through GetObjectA instead.
TEST(Contexts, NewMemoryContextHoldsTheStockObjectsAndAOnePixelBitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    BITMAP bm{};
    GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
    // A bitmap compatible with it is monochrome like its own; one compatible with the screen is not.
    HBITMAP mono = CreateCompatibleBitmap(dc, 4, 4);
    GetObjectA(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // The screen's context is borrowed, so it goes back through ReleaseDC, while the memory
    // context made above is owned and ends with DeleteDC. Both bitmaps outlive the release and are
    // deleted on their own.
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 4, 4);
    GetObjectA(colour, sizeof bm, &bm);
    EXPECT_GT(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
    EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
    EXPECT_GT(GetDeviceCaps(screen, LOGPIXELSY), 0);
    ReleaseDC(nullptr, screen);
    DeleteObject(mono);
    DeleteObject(colour);
    DeleteDC(dc);
}

TEST(Contexts, RestoreDCBringsBackObjectsColoursAndModes) {
    Canvas c(4, 4);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // The returned level names this exact state for RestoreDC. It has to be taken before the red
    // pen is selected, since whatever is current at this moment is what comes back.
    const int level = SaveDC(c.dc());
    SelectObject(c.dc(), red);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    SetROP2(c.dc(), R2_XORPEN);
    SetTextColor(c.dc(), RGB(1, 2, 3));
    SetBkMode(c.dc(), TRANSPARENT);
    SetPolyFillMode(c.dc(), WINDING);
    MoveToEx(c.dc(), 3, 3, nullptr);
    // Restoring also takes the red pen out of the context, which leaves it free to be deleted at
    // the end of the test.
    EXPECT_TRUE(RestoreDC(c.dc(), level));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetROP2(c.dc()), R2_COPYPEN);
    EXPECT_EQ(GetTextColor(c.dc()), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(c.dc()), OPAQUE);
    EXPECT_EQ(GetPolyFillMode(c.dc()), ALTERNATE);
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at.x, 0);
    // The canvas's own bitmap is still the one drawn on.
    SetPixel(c.dc(), 1, 1, RGB(0, 0, 255));
    EXPECT_EQ(c.at(1, 1), RGB(0, 0, 255));
    DeleteObject(red);
}

TEST(Contexts, ABitmapSitsInOneMemoryContextAtATime) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(first, bitmap);
    EXPECT_NE(old, nullptr);
    // While the first context holds the bitmap, the second refuses it with null and keeps its own.
    // Putting the old bitmap back into the first is what makes the next attempt succeed.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    SelectObject(first, old);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    // The contexts go before the bitmap because the second still has it selected, and a bitmap
    // cannot be deleted while a context holds it.
    DeleteDC(second);
    DeleteDC(first);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

TEST(Contexts, ExtTextOutFillsAndClipsToItsRectangle) {
    Canvas c(60, 30);
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    Selected f(c.dc(), font);
    SetBkColor(c.dc(), RGB(0, 255, 0));
    // The box is 20 by 10 pixels. The text starts at y = 2 in a font 20 pixels high, so it reaches
    // past both the top edge at 5 and the bottom edge at 15, and four wide letters run past the
    // right edge at 25. Only clipping keeps those pixels white.
    const RECT box{5, 5, 25, 15};
    EXPECT_TRUE(ExtTextOutW(c.dc(), 5, 2, ETO_OPAQUE | ETO_CLIPPED, &box, wide(u"WWWW"), 4, nullptr));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const bool inBox = x >= 5 && x < 25 && y >= 5 && y < 15;
            if (!inBox) {
                EXPECT_EQ(c.at(x, y), RGB(255, 255, 255)) << x << "," << y;
            }
        }
    // Exact matches only: pure black proves that some glyph interior was drawn, pure green that
    // the box was filled behind it. Blended edge pixels count for neither.
    EXPECT_GT(c.count(RGB(0, 0, 0)), 0);
    EXPECT_GT(c.count(RGB(0, 255, 0)), 0);
}

}  // namespace
}  // namespace figeng_test
