// World transforms: allowed in advanced mode only, combined on either side, saved with the
// context, and applied to coordinates, shapes, pen widths, text, bitmaps and the clip before the
// window and viewport. Expected places come from plain geometry; a drawn edge may fall one pixel
// either way of its ideal place, as the system's own rasteriser rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

constexpr XFORM kIdentity{1, 0, 0, 1, 0, 0};

XFORM scale(float sx, float sy, float dx = 0, float dy = 0) { return XFORM{sx, 0, 0, sy, dx, dy}; }

/// A turn by a whole number of degrees, clockwise on a device whose y runs down.
XFORM turn(double degrees, float dx = 0, float dy = 0) {
    const double a = degrees * 3.14159265358979323846 / 180;
    const auto c = float(std::cos(a)), s = float(std::sin(a));
    return XFORM{c, s, -s, c, dx, dy};
}

POINT device(HDC dc, POINT p) {
    LPtoDP(dc, &p, 1);
    return p;
}

RECT inkBox(const Canvas& c) { return c.inkBox(); }

void expectNear(const RECT& actual, const RECT& ideal, int tolerance, const char* what) {
    EXPECT_NEAR(actual.left, ideal.left, tolerance) << what;
    EXPECT_NEAR(actual.top, ideal.top, tolerance) << what;
    EXPECT_NEAR(actual.right, ideal.right, tolerance) << what;
    EXPECT_NEAR(actual.bottom, ideal.bottom, tolerance) << what;
}

TEST(WorldTransform, OnlyAdvancedModeSetsATransform) {
    Canvas c(4, 4);
    const XFORM doubled = scale(2, 2);
    EXPECT_EQ(GetGraphicsMode(c.dc()), GM_COMPATIBLE);
    EXPECT_FALSE(SetWorldTransform(c.dc(), &doubled));
    EXPECT_EQ(device(c.dc(), POINT{3, 4}).x, 3);
    EXPECT_EQ(SetGraphicsMode(c.dc(), 3), 0);
    EXPECT_EQ(SetGraphicsMode(c.dc(), GM_ADVANCED), GM_COMPATIBLE);
    EXPECT_TRUE(SetWorldTransform(c.dc(), &doubled));
    XFORM read{};
    ASSERT_TRUE(GetWorldTransform(c.dc(), &read));
    EXPECT_EQ(read.eM11, 2.0F);
    EXPECT_EQ(read.eM22, 2.0F);
    // A transform that squashes the plane to a line is refused and the old one kept.
    const XFORM flat{1, 2, 2, 4, 0, 0};
    EXPECT_FALSE(SetWorldTransform(c.dc(), &flat));
    EXPECT_EQ(device(c.dc(), POINT{3, 4}).x, 6);
    EXPECT_FALSE(ModifyWorldTransform(c.dc(), &doubled, 7));
    EXPECT_TRUE(ModifyWorldTransform(c.dc(), nullptr, MWT_IDENTITY));
    EXPECT_EQ(device(c.dc(), POINT{3, 4}).x, 3);
}

TEST(WorldTransform, LeftAndRightMultiplyApplyTheNewTransformFirstOrLast) {
    // Doubling then moving by (10, 0), or moving then doubling: (3, 4) goes to (16, 8) or (26, 8).
    struct Case {
        DWORD mode;
        POINT expected;
    };
    const Case cases[] = {{MWT_LEFTMULTIPLY, {26, 8}}, {MWT_RIGHTMULTIPLY, {16, 8}}};
    for (const Case& k : cases) {
        Canvas c(4, 4);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM doubled = scale(2, 2), moved = scale(1, 1, 10, 0);
        ASSERT_TRUE(SetWorldTransform(c.dc(), &doubled));
        ASSERT_TRUE(ModifyWorldTransform(c.dc(), &moved, k.mode));
        const POINT p = device(c.dc(), POINT{3, 4});
        EXPECT_EQ(p.x, k.expected.x) << "mode " << k.mode;
        EXPECT_EQ(p.y, k.expected.y) << "mode " << k.mode;
        XFORM both{};
        ASSERT_TRUE(CombineTransform(&both, k.mode == MWT_LEFTMULTIPLY ? &moved : &doubled,
                                     k.mode == MWT_LEFTMULTIPLY ? &doubled : &moved));
        EXPECT_EQ(both.eDx, float(k.expected.x - 6)) << "mode " << k.mode;
    }
}

TEST(WorldTransform, ComesBeforeTheWindowAndViewportAndBackThroughDPtoLP) {
    Canvas c(4, 4);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 10, 10, nullptr);
    SetViewportExtEx(c.dc(), 30, 30, nullptr);
    SetViewportOrgEx(c.dc(), 5, 7, nullptr);
    const XFORM world = scale(2, 2, 1, 0);
    SetWorldTransform(c.dc(), &world);
    // (4, 4) -> world (9, 8) -> page (27, 24) + (5, 7).
    const POINT p = device(c.dc(), POINT{4, 4});
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 31);
    POINT back = p;
    DPtoLP(c.dc(), &back, 1);
    EXPECT_EQ(back.x, 4);
    EXPECT_EQ(back.y, 4);
}

TEST(WorldTransform, IsSavedAndRestoredWithTheContext) {
    Canvas c(4, 4);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM doubled = scale(2, 2), tripled = scale(3, 3);
    SetWorldTransform(c.dc(), &doubled);
    SetArcDirection(c.dc(), AD_CLOCKWISE);
    SetMiterLimit(c.dc(), 4, nullptr);
    const int level = SaveDC(c.dc());
    SetWorldTransform(c.dc(), &tripled);
    SetArcDirection(c.dc(), AD_COUNTERCLOCKWISE);
    SetMiterLimit(c.dc(), 2, nullptr);
    EXPECT_EQ(device(c.dc(), POINT{1, 1}).x, 3);
    ASSERT_TRUE(RestoreDC(c.dc(), level));
    EXPECT_EQ(device(c.dc(), POINT{1, 1}).x, 2);
    EXPECT_EQ(GetArcDirection(c.dc()), AD_CLOCKWISE);
    // The mitre limit is no part of the saved state.
    FLOAT limit = 0;
    ASSERT_TRUE(GetMiterLimit(c.dc(), &limit));
    EXPECT_EQ(limit, 2.0F);
    // Back in compatible mode the world still holds, and can still be combined with.
    EXPECT_EQ(SetGraphicsMode(c.dc(), GM_COMPATIBLE), GM_ADVANCED);
    EXPECT_EQ(device(c.dc(), POINT{1, 1}).x, 2);
    EXPECT_FALSE(SetWorldTransform(c.dc(), &tripled));
    ASSERT_TRUE(ModifyWorldTransform(c.dc(), &tripled, MWT_LEFTMULTIPLY));
    EXPECT_EQ(device(c.dc(), POINT{1, 1}).x, 6);
}

TEST(WorldTransform, ArcDirectionAndMiterLimitRefuseWhatTheyCannotBe) {
    Canvas c(4, 4);
    EXPECT_EQ(GetArcDirection(c.dc()), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(SetArcDirection(c.dc(), 3), 0);
    EXPECT_EQ(SetArcDirection(c.dc(), AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
    FLOAT limit = 0;
    ASSERT_TRUE(GetMiterLimit(c.dc(), &limit));
    EXPECT_EQ(limit, 10.0F);
    FLOAT previous = 0;
    EXPECT_TRUE(SetMiterLimit(c.dc(), 3, &previous));
    EXPECT_EQ(previous, 10.0F);
}

TEST(WorldTransform, ScalesAndMovesEveryBoxShape) {
    // A sixteenth of the size, moved by (10, 5): the box (0, 0)-(1280, 640) covers (10, 5)-(90, 45).
    enum class Shape { Rectangle, Ellipse, RoundRect, Pie };
    for (const Shape shape : {Shape::Rectangle, Shape::Ellipse, Shape::RoundRect, Shape::Pie}) {
        Canvas c(100, 60);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM small = scale(1.0F / 16, 1.0F / 16, 10, 5);
        SetWorldTransform(c.dc(), &small);
        SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
        switch (shape) {
            case Shape::Rectangle:
                Rectangle(c.dc(), 0, 0, 1280, 640);
                break;
            case Shape::Ellipse:
                Ellipse(c.dc(), 0, 0, 1280, 640);
                break;
            case Shape::RoundRect:
                RoundRect(c.dc(), 0, 0, 1280, 640, 320, 320);
                break;
            case Shape::Pie:
                // The whole ellipse but a sliver: counterclockwise from just above the centre
                // line round to just below it.
                Pie(c.dc(), 0, 0, 1280, 640, 1280, 310, 1280, 330);
                break;
        }
        expectNear(inkBox(c), RECT{10, 5, 90, 45}, 1, "box shape");
        EXPECT_EQ(c.at(50, 25), RGB(0, 0, 0)) << "centre";
    }
}

TEST(WorldTransform, TurnsShapesAboutTheOrigin) {
    // A square of side 40 turned 45 degrees about (50, 10) stands on its corner: its corners at
    // (50, 10), (50 - 28.3, 38.3), (50, 66.6) and (50 + 28.3, 38.3).
#if defined(FIGENG_WIN32_NATIVE)
    // Wine's device draws nothing at all for an ellipse under a turning world.
    for (const bool ellipse : {false}) {
#else
    for (const bool ellipse : {false, true}) {
#endif
        Canvas c(100, 80);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM turned = turn(45, 50, 10);
        SetWorldTransform(c.dc(), &turned);
        SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
        if (ellipse)
            Ellipse(c.dc(), 0, 0, 40, 40);
        else
            Rectangle(c.dc(), 0, 0, 40, 40);
        const RECT ink = inkBox(c);
        if (ellipse) {
            // A circle turned is the same circle: centre (50, 38.3), radius 20.
            expectNear(ink, RECT{30, 18, 71, 59}, 1, "turned circle");
        } else {
            expectNear(ink, RECT{22, 10, 79, 67}, 1, "turned square");
            // Where an upright square would have its corners there is nothing.
            EXPECT_EQ(c.at(24, 12), RGB(255, 255, 255));
            EXPECT_EQ(c.at(76, 64), RGB(255, 255, 255));
        }
        EXPECT_EQ(c.at(50, 38), RGB(0, 0, 0));
    }
}

TEST(WorldTransform, PenWidthsGoThroughTheMappingAndCosmeticPensStayOnePixel) {
    // Window 1464 by 1005 on a viewport of 56 by 38, a line along y = 500: pens of 2 to 4 units
    // are far below a pixel, and a cosmetic pen is one pixel whatever the mapping.
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    const auto pens = [&](int i) -> HPEN {
        switch (i) {
            case 0:
                return CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
            case 1:
                return CreatePen(PS_SOLID, 4, RGB(0, 0, 0));
            case 2:
                return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, &black, 0, nullptr);
            case 3:
                return ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &black, 0, nullptr);
            case 4:  // 262 units are 10 pixels
                return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 262, &black, 0, nullptr);
            default:
                return CreatePen(PS_SOLID, 262, RGB(0, 0, 0));
        }
    };
    const int rowsOf[] = {1, 1, 1, 1, 10, 10};
    for (const bool world : {false, true}) {
        for (int i = 0; i < 6; ++i) {
            Canvas c(60, 40);
            SetMapMode(c.dc(), MM_ANISOTROPIC);
            SetWindowExtEx(c.dc(), 1464, 1005, nullptr);
            SetViewportExtEx(c.dc(), 56, 38, nullptr);
            if (world) {
                // The same mapping, half of it in the world transform.
                SetGraphicsMode(c.dc(), GM_ADVANCED);
                SetWindowExtEx(c.dc(), 732, 1005, nullptr);
                const XFORM half = scale(0.5F, 1);
                SetWorldTransform(c.dc(), &half);
            }
            Selected pen(c.dc(), pens(i));
            MoveToEx(c.dc(), 200, 500, nullptr);
            LineTo(c.dc(), 1200, 500);
            int rows = 0;
            for (int y = 0; y < c.height(); ++y) rows += c.at(30, y) == RGB(0, 0, 0);
            EXPECT_NEAR(rows, rowsOf[i], rowsOf[i] > 1 ? 1 : 0) << "pen " << i << " world " << world;
        }
    }
}

TEST(WorldTransform, LinesAndTheCurrentPositionFollowTheTurn) {
    // A line along logical x turned 90 degrees runs down the device; the position stays logical.
    Canvas c(40, 40);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM turned = turn(90, 20, 5);
    SetWorldTransform(c.dc(), &turned);
    MoveToEx(c.dc(), 0, 0, nullptr);
    LineTo(c.dc(), 30, 0);
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at.x, 30);
    EXPECT_EQ(at.y, 0);
    expectNear(inkBox(c), RECT{20, 5, 21, 35}, 1, "turned line");
}

/// The ink of eight capital H in 12-pixel Arial with their baseline from a logical point, under
/// a world transform.
RECT textInk(const XFORM& world, POINT at) {
    LOGFONTW log{};
    log.lfHeight = -12;
    const char16_t name[] = u"Arial";
    std::copy(std::begin(name), std::end(name), log.lfFaceName);
    Canvas c(200, 200);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    SetWorldTransform(c.dc(), &world);
    Selected font(c.dc(), CreateFontIndirectW(&log));
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextAlign(c.dc(), TA_BASELINE | TA_LEFT);
    TextOutW(c.dc(), at.x, at.y, wide(u"HHHHHHHH"), 8);
    return inkBox(c);
}

double widthOf(const RECT& r) { return double(r.right - r.left); }
double heightOf(const RECT& r) { return double(r.bottom - r.top); }

TEST(WorldTransform, TextGrowsAndTurnsWithTheWorld) {
    // The same text level, doubled, and turned a quarter: its ink is wide, twice as high, or tall.
    const RECT level = textInk(kIdentity, POINT{10, 40});
    const RECT doubled = textInk(scale(2, 2), POINT{10, 40});
    const RECT turned = textInk(turn(90, 0, 0), POINT{20, -100});
    for (const RECT& box : {level, doubled, turned}) ASSERT_LT(box.left, box.right);
    EXPECT_GT(widthOf(level), 3 * heightOf(level));
    EXPECT_NEAR(widthOf(doubled) / widthOf(level), 2.0, 0.15);
    EXPECT_NEAR(heightOf(doubled) / heightOf(level), 2.0, 0.25);
    // Turned a quarter clockwise: the baseline runs down the device at x = 100, the letters'
    // tops to its right.
    EXPECT_NEAR(heightOf(turned), widthOf(level), 2);
    EXPECT_NEAR(widthOf(turned), heightOf(level), 2);
    EXPECT_GE(turned.left, 99);
}

TEST(WorldTransform, TextIsMirroredStretchedAndShearedWithTheWorld) {
    // From the baseline at (10, 40): level, the letters stand above it. Mirrored top to bottom
    // about y = 50 the baseline is at y = 60 and they hang below it; mirrored left to right about
    // x = 100 they run leftwards from x = 190 and still stand on it, each row of pixels landing
    // on its mirror image. Stretched twice along the
    // baseline they are twice as wide and as high; sheared by half, each row moves right by half
    // its height above the baseline, so the ink is as high and wider by half of that.
    const RECT level = textInk(kIdentity, POINT{10, 40});
    ASSERT_LT(level.left, level.right);
    const RECT flipped = textInk(XFORM{1, 0, 0, -1, 0, 100}, POINT{10, 40});
    expectNear(flipped, RECT{level.left, 101 - level.bottom, level.right, 101 - level.top}, 1, "mirrored up");
    const RECT reversed = textInk(XFORM{-1, 0, 0, 1, 200, 0}, POINT{10, 40});
    expectNear(reversed, RECT{201 - level.right, level.top, 201 - level.left, level.bottom}, 1,
               "mirrored across");
    const RECT stretched = textInk(scale(2, 1), POINT{5, 40});
    EXPECT_NEAR(widthOf(stretched) / widthOf(level), 2.0, 0.1);
    EXPECT_NEAR(heightOf(stretched), heightOf(level), 1);
    const RECT sheared = textInk(XFORM{1, 0, 0.5F, 1, 0, 0}, POINT{10, 40});
    EXPECT_NEAR(heightOf(sheared), heightOf(level), 1);
    EXPECT_NEAR(widthOf(sheared), widthOf(level) + heightOf(level) / 2, 2);
}

TEST(WorldTransform, ClipRectanglesAndBitmapsAreScaledToo) {
    Canvas c(80, 60);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM doubled = scale(2, 2, 4, 2);
    SetWorldTransform(c.dc(), &doubled);
    // The clip (5, 5)-(20, 15) is (14, 12)-(44, 32) on the device.
    IntersectClipRect(c.dc(), 5, 5, 20, 15);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    Rectangle(c.dc(), 0, 0, 100, 100);
    EXPECT_EQ(inkBox(c).left, 14);
    EXPECT_EQ(inkBox(c).top, 12);
    EXPECT_EQ(inkBox(c).right, 44);
    EXPECT_EQ(inkBox(c).bottom, 32);

    Canvas b(80, 60);
    SetGraphicsMode(b.dc(), GM_ADVANCED);
    SetWorldTransform(b.dc(), &doubled);
    // A 4 by 3 black bitmap at (10, 10) covers (24, 22)-(32, 28).
    DibInfo info(4, 3, 24);
    std::vector<unsigned char> pixels(12 * 3, 0);
    StretchDIBits(b.dc(), 10, 10, 4, 3, 0, 0, 4, 3, pixels.data(), info.info(), DIB_RGB_COLORS, SRCCOPY);
    expectNear(inkBox(b), RECT{24, 22, 32, 28}, 0, "scaled bitmap");
}

TEST(WorldTransform, ArcsRunClockwiseWhenAskedWhateverTheWorld) {
    // From the right (0 degrees) to the left (180): counterclockwise is the upper half of the
    // circle, clockwise the lower. The direction is one on the device: a world that mirrors y,
    // mapping the box and both radials onto themselves, draws the same half.
    struct Case {
        int direction;
        bool mirror;
        bool upper;
    };
    const Case cases[] = {{AD_COUNTERCLOCKWISE, false, true},
                          {AD_CLOCKWISE, false, false},
                          {AD_COUNTERCLOCKWISE, true, true},
                          {AD_CLOCKWISE, true, false}};
    for (const Case& k : cases) {
        Canvas c(50, 50);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM world = k.mirror ? scale(1, -1, 0, 50) : kIdentity;
        SetWorldTransform(c.dc(), &world);
        SetArcDirection(c.dc(), k.direction);
        Arc(c.dc(), 5, 5, 45, 45, 45, 25, 5, 25);
        int upper = 0, lower = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (c.at(x, y) != RGB(0, 0, 0)) continue;
                upper += y < 22;
                lower += y > 28;
            }
        EXPECT_EQ(upper > 20, k.upper) << "direction " << k.direction << " mirror " << k.mirror;
        EXPECT_EQ(lower > 20, !k.upper) << "direction " << k.direction << " mirror " << k.mirror;
    }
}

TEST(WorldTransform, RegionsAndBlitsTakeTheWorldAndKeepTheirStartingPixelMirrored) {
    // Tripled, the region (2, 2)-(12, 10) fills (6, 6)-(36, 30). Mirrored about x = 30, a blit
    // over x from 2 to 12 runs backwards from 58 to 48 and holds its starting column: 49 to 58.
    Canvas region(60, 40);
    SetGraphicsMode(region.dc(), GM_ADVANCED);
    const XFORM tripled = scale(3, 3);
    SetWorldTransform(region.dc(), &tripled);
    HRGN r = CreateRectRgn(2, 2, 12, 10);
    FillRgn(region.dc(), r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(r);
    expectNear(inkBox(region), RECT{6, 6, 36, 30}, 0, "tripled region");
    for (const bool fillRect : {false, true}) {
        Canvas c(60, 20);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM mirror = scale(-1, 1, 60, 0);
        SetWorldTransform(c.dc(), &mirror);
        const RECT box{2, 2, 12, 10};
        if (fillRect)
            FillRect(c.dc(), &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        else
            PatBlt(c.dc(), 2, 2, 10, 8, BLACKNESS);
        expectNear(inkBox(c), RECT{49, 2, 59, 10}, 0, fillRect ? "mirrored FillRect" : "mirrored PatBlt");
    }
}

#if !defined(FIGENG_WIN32_NATIVE)
// Wine's own device writes out of bounds under such worlds, so this holds ours alone.
TEST(WorldTransform, ExtremeWorldsDrawWithoutFault) {
    // Worlds that stretch one way and squash the other far beyond any picture: every kind of
    // drawing still returns, and succeeds.
    const XFORM worlds[] = {
        {1e30F, 0, 0, 1e-30F, 0, 0}, {1e-30F, 0, 0, 1e30F, 0, 0}, {3e9F, 1, 1, 3e9F, -1e9F, -1e9F}};
    for (const XFORM& world : worlds) {
        Canvas c(40, 40);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        if (!SetWorldTransform(c.dc(), &world)) continue;
        Selected pen(c.dc(), CreatePen(PS_DASH, 3, RGB(0, 0, 0)));
        EXPECT_TRUE(Rectangle(c.dc(), 1, 1, 30, 30));
        EXPECT_TRUE(Ellipse(c.dc(), 1, 1, 30, 30));
        EXPECT_TRUE(Arc(c.dc(), 1, 1, 30, 30, 30, 15, 1, 15));
        EXPECT_TRUE(MoveToEx(c.dc(), 0, 0, nullptr));
        EXPECT_TRUE(LineTo(c.dc(), 20, 20));
        EXPECT_TRUE(TextOutW(c.dc(), 2, 2, wide(u"Hi"), 2));
    }
}
#endif

}  // namespace
}  // namespace figeng_test
