// Logical-to-device mapping: origins, extents (negative ones too), rounding, and drawing through
// a scaled mapping.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

// In text mode a point moves by the viewport origin less the window origin, with no scaling: (13,
// 17) becomes (13 - 10 + 1, 17 - 20 + 2) = (4, -1).
TEST(Mapping, TextModeMovesByTheOriginsAndIgnoresExtents) {
    Canvas c(4, 4);
    SetWindowOrgEx(c.dc(), 10, 20, nullptr);
    SetViewportOrgEx(c.dc(), 1, 2, nullptr);
    // The call succeeds but changes nothing in this mode, so the extents still read back as 1 by
    // 1.
    EXPECT_TRUE(SetWindowExtEx(c.dc(), 5, 5, nullptr));
    SIZE ext{};
    GetWindowExtEx(c.dc(), &ext);
    EXPECT_EQ(ext.cx, 1);
    EXPECT_EQ(ext.cy, 1);
    POINT p[] = {{10, 20}, {13, 17}};
    LPtoDP(c.dc(), p, 2);
    EXPECT_EQ(p[0].x, 1);
    EXPECT_EQ(p[0].y, 2);
    EXPECT_EQ(p[1].x, 4);
    EXPECT_EQ(p[1].y, -1);
}

TEST(Mapping, AnisotropicScalesAndFlipsBothWays) {
    Canvas c(4, 4);
    // The mode has to be set before the extents, which text mode would ignore.
    EXPECT_EQ(SetMapMode(c.dc(), MM_ANISOTROPIC), MM_TEXT);
    SetWindowOrgEx(c.dc(), 1, 2, nullptr);
    SetWindowExtEx(c.dc(), 10, 10, nullptr);
    SetViewportOrgEx(c.dc(), 5, 100, nullptr);
    SetViewportExtEx(c.dc(), 20, -20, nullptr);
    struct Case {
        POINT logical;
        POINT device;
    };
    // x = (lx - 1) * 2 + 5, y = (ly - 2) * -2 + 100.
    const Case cases[] = {{{3, 4}, {9, 96}}, {{1, 2}, {5, 100}}, {{-4, 52}, {-5, 0}}};
    // The same point goes out and back. A scale of exactly 2 loses nothing to rounding, so the
    // return must be exact.
    for (const Case& k : cases) {
        POINT p = k.logical;
        LPtoDP(c.dc(), &p, 1);
        EXPECT_EQ(p.x, k.device.x);
        EXPECT_EQ(p.y, k.device.y);
        DPtoLP(c.dc(), &p, 1);
        EXPECT_EQ(p.x, k.logical.x);
        EXPECT_EQ(p.y, k.logical.y);
    }
    // An extent of zero would leave no scale to divide by; the call is refused and the earlier 10
    // stays.
    EXPECT_FALSE(SetWindowExtEx(c.dc(), 0, 10, nullptr));
    SIZE ext{};
    GetWindowExtEx(c.dc(), &ext);
    EXPECT_EQ(ext.cx, 10);
}

TEST(Mapping, ConversionsRoundToTheNearestPixel) {
    Canvas c(4, 4);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 3, 3, nullptr);
    SetViewportExtEx(c.dc(), 1, 1, nullptr);
    // The negative pair tells rounding from its neighbours: truncation would turn -1.67 into -1,
    // and rounding down would turn -1.33 into -2.
    POINT p[] = {{4, 5}, {-4, -5}, {7, 8}};
    LPtoDP(c.dc(), p, 3);
    EXPECT_EQ(p[0].x, 1);  // 1.33
    EXPECT_EQ(p[0].y, 2);  // 1.67
    EXPECT_EQ(p[1].x, -1);
    EXPECT_EQ(p[1].y, -2);
    EXPECT_EQ(p[2].x, 2);  // 2.33
    EXPECT_EQ(p[2].y, 3);  // 2.67
}

TEST(Mapping, ShapesAreScaledBeforeTheirEdgesAreFound) {
    Canvas c(8, 8);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 1, 1, nullptr);
    SetViewportExtEx(c.dc(), 2, 2, nullptr);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    // Trimming in device units leaves 3 by 3 pixels; trimming a logical unit before scaling would
    // leave 2 by 2.
    Rectangle(c.dc(), 1, 1, 3, 3);  // device (2, 2)-(6, 6), filled without its last row and column
    EXPECT_EQ(c.art(),
              "........\n"
              "........\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "........\n"
              "........\n"
              "........\n");
}

TEST(Mapping, YAxisUpwardsStillFillsTheSamePixels) {
    Canvas c(6, 6);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 1, -1, nullptr);
    SetViewportExtEx(c.dc(), 1, 1, nullptr);
    // Device y is 6 - y, so logical 5 becomes row 1 and logical 2 becomes row 4, the end that is
    // not filled. Without this origin the box would lie above the canvas.
    SetViewportOrgEx(c.dc(), 0, 6, nullptr);
    const RECT r{1, 5, 4, 2};  // device rows 1 to 4
    FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.art(),
              "......\n"
              ".###..\n"
              ".###..\n"
              ".###..\n"
              "......\n"
              "......\n");
}

TEST(Mapping, SaveAndRestoreBringBackTheMappingAndTheClip) {
    Canvas c(6, 4);
    const int level = SaveDC(c.dc());
    EXPECT_GT(level, 0);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(c.dc(), 3, 3, nullptr);
    IntersectClipRect(c.dc(), 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(c.dc()), level + 1);
    // -1 undoes only the latest save, which was made after the mode changed, so the mode stays
    // anisotropic.
    EXPECT_TRUE(RestoreDC(c.dc(), -1));
    EXPECT_EQ(GetMapMode(c.dc()), MM_ANISOTROPIC);
    EXPECT_TRUE(RestoreDC(c.dc(), level));
    EXPECT_EQ(GetMapMode(c.dc()), MM_TEXT);
    // GetClipRgn needs an existing region to write to; it returns 0 when the context has no clip.
    HRGN clip = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(c.dc(), clip), 0);
    DeleteObject(clip);
    // Restoring a level uses it up, so a second restore to it fails.
    EXPECT_FALSE(RestoreDC(c.dc(), level));
    const RECT all{0, 0, 6, 4};
    FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // All 6 * 4 pixels are filled; a clip left behind would hold the fill to 3 by 3.
    EXPECT_EQ(c.count(RGB(0, 0, 0)), 24);
}

}  // namespace
}  // namespace figeng_test
