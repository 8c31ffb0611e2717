// Bad handles, sizes and coordinates give each call's failure value: no crash, no huge
// allocation, no long stall.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "canvas.h"

namespace figeng_test {
namespace {

TEST(Handles, DeletedObjectsAreRefusedEverywhere) {
    Canvas c(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
    EXPECT_TRUE(DeleteObject(pen));
    // The handle value is kept in the variable after the delete on purpose. Every later use has to
    // notice that it no longer names an object, including a second DeleteObject.
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(SelectObject(c.dc(), pen), nullptr);
    EXPECT_FALSE(DeleteObject(pen));
    LOGPEN log{};
    EXPECT_EQ(GetObjectA(pen, sizeof log, &log), 0);

    HDC gone = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(gone));
    EXPECT_FALSE(LineTo(gone, 1, 1));
    EXPECT_EQ(GetPixel(gone, 0, 0), CLR_INVALID);
    EXPECT_EQ(SaveDC(gone), 0);
}

TEST(Handles, NullAndWrongKindsFail) {
    Canvas c(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HRGN region = CreateRectRgn(0, 0, 2, 2);
    EXPECT_EQ(SelectClipRgn(c.dc(), reinterpret_cast<HRGN>(brush)), ERROR);
    // The region is both destination and first source here, so the brush passed as second source
    // is the only bad operand and the only reason for ERROR.
    EXPECT_EQ(CombineRgn(region, region, reinterpret_cast<HRGN>(brush), RGN_OR), ERROR);
    EXPECT_EQ(FillRgn(c.dc(), region, reinterpret_cast<HBRUSH>(region)), FALSE);
    EXPECT_FALSE(Rectangle(nullptr, 0, 0, 2, 2));
    EXPECT_EQ(SetPixel(nullptr, 0, 0, 0), CLR_INVALID);
    EXPECT_EQ(SelectObject(nullptr, brush), nullptr);
    EXPECT_EQ(SelectObject(c.dc(), nullptr), nullptr);
    EXPECT_EQ(BitBlt(c.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY), FALSE);
    // Neither 9, a gap in the numbering of stock objects, nor -1 names one, so both give null.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects survive it
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
    DeleteObject(brush);
    DeleteObject(region);
}

TEST(Handles, HugeSizesAreRefused) {
    Canvas c(4, 4);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc(), 1 << 30, 1 << 30), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc(), INT_MAX, 2), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc(), -3, 4), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc(), 3, INT_MIN), nullptr);
    BITMAPINFO info = figeng_win32::bitmapInfo(1 << 30, 1 << 30, 24);
    // A non-null start value makes the check below meaningful: bits can only be null afterwards if
    // the failing call cleared it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(c.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    // Only the width changes; the height is still 1 << 30.
    info.bmiHeader.biWidth = -4;
    EXPECT_EQ(CreateDIBSection(c.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // A negative size of a device bitmap counts as its magnitude.
    HBITMAP negative = CreateBitmap(-3, 4, 1, 1, nullptr);
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(negative, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3);
    DeleteObject(negative);
}

TEST(Handles, CoordinatesAtTheLimitsAreClippedQuickly) {
    Canvas c(16, 16);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    const auto start = std::chrono::steady_clock::now();
    // The corners span the whole int range, so a side is INT_MAX - INT_MIN = 4294967295 long,
    // which does not fit in a signed 32-bit value. Edge arithmetic has to be wider than the
    // coordinates.
    const POINT far[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    Polygon(c.dc(), far, 4);
    Ellipse(c.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Rectangle(c.dc(), INT_MIN, 2, INT_MAX, 6);
    MoveToEx(c.dc(), INT_MIN, INT_MIN, nullptr);
    LineTo(c.dc(), INT_MAX, INT_MAX);
    // This pen hides the helper function wide() for the rest of the test. The previous pen is
    // selected again below before it is deleted.
    HPEN wide = CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(c.dc(), wide);
    MoveToEx(c.dc(), INT_MIN, 8, nullptr);
    LineTo(c.dc(), INT_MAX, 8);
    SelectObject(c.dc(), old);
    DeleteObject(wide);
    // The triangle runs from y = -(1 << 29) to 1 << 29, about a thousand million rows. Whether a
    // region comes back is not checked, only the time; DeleteObject simply fails on null.
    const POINT huge[] = {{-(1 << 29), 0}, {1 << 29, 1 << 29}, {0, -(1 << 29)}};
    DeleteObject(CreatePolygonRgn(huge, 3, WINDING));
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    // The window extent is still 1, so one logical unit becomes INT_MAX device units and the
    // corner at 3 maps to about 6.4 thousand million, past the 32-bit range.
    SetViewportExtEx(c.dc(), INT_MAX, INT_MAX, nullptr);
    Rectangle(c.dc(), -3, -3, 3, 3);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 3000);
}

TEST(Handles, LongTextInAHugeFontIsQuick) {
    Canvas c(16, 16);
    const std::u16string text(100000, u'W');
    HFONT font = CreateFontA(-2000, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(c.dc(), font);
    const auto start = std::chrono::steady_clock::now();
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc(), wide(text.c_str()), int(text.size()), &size));
    // More than one pixel per letter is all that is asked, which holds for any usable font at this
    // size without depending on its exact widths.
    EXPECT_GT(size.cx, 100000);
    // The origin puts the canvas about 1000 pixels into the line and 500 below its top, so it lies
    // within the first large letters while nearly all of the other 100000 fall outside.
    TextOutW(c.dc(), -1000, -500, wide(text.c_str()), int(text.size()));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 5000);
    SelectObject(c.dc(), old);
    DeleteObject(font);
}

}  // namespace
}  // namespace figeng_test
