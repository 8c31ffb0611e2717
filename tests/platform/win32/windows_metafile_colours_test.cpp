// Colours survive the turn of an enhanced metafile into a Windows one, whatever their halves.

#include <gtest/gtest.h>

#include <vector>

#include "metafile_support.h"

namespace figeng_test {
namespace {

TEST(WindowsMetafile, KeepsColoursWhoseHalvesPassTheSignedRange) {
    // Colours whose green or blue channel sets the top bit of a 16-bit half: a brush, a pen, and
    // white inside on the page's white drawn over first in black.
    constexpr COLORREF kFill = RGB(250, 190, 60), kLine = RGB(20, 200, 140), kWhite = RGB(255, 255, 255);
    const RECT frame = frameOfPixels(60, 40);
    const auto box = [](HDC dc, const RECT& r, COLORREF fill, COLORREF line) {
        const HBRUSH brush = CreateSolidBrush(fill);
        const HPEN pen = CreatePen(PS_SOLID, 4, line);
        const HGDIOBJ oldBrush = SelectObject(dc, brush);
        const HGDIOBJ oldPen = SelectObject(dc, pen);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    };
    const HENHMETAFILE enhanced = record(
        [&](HDC dc) {
            box(dc, RECT{0, 0, 60, 40}, RGB(0, 0, 0), RGB(0, 0, 0));
            box(dc, RECT{4, 4, 56, 36}, kFill, kLine);
            box(dc, RECT{24, 14, 36, 26}, kWhite, kWhite);
        },
        &frame);
    ASSERT_NE(enhanced, nullptr);
    const HMETAFILE metafile = windowsMetafileOf(enhanced);
    DeleteEnhMetaFile(enhanced);
    ASSERT_NE(metafile, nullptr);
    Canvas played(60, 40);
    SetMapMode(played.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(played.dc(), 60, 40, nullptr);
    EXPECT_TRUE(PlayMetaFile(played.dc(), metafile));
    DeleteMetaFile(metafile);
    EXPECT_EQ(played.at(15, 20), kFill);
    EXPECT_EQ(played.at(5, 20), kLine);
    EXPECT_EQ(played.at(30, 20), kWhite);
}

}  // namespace
}  // namespace figeng_test
