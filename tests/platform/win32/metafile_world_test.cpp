// Metafiles that rely on world transforms, small logical pens and two-colour pattern brushes:
// recorded with the system's own calls, played back, and compared with the same drawing done
// straight on a canvas. A played picture may put an edge one pixel away from the direct one.

#include <gtest/gtest.h>

#include <cstring>

#include "metafile_builders.h"
#include "metafile_support.h"

namespace figeng_test {
namespace {

constexpr uint32_t kSetWorldTransform = 35;
constexpr uint32_t kModifyWorldTransform = 36;
constexpr uint32_t kCreateMonoBrush = 93;
/// Usage of a two-colour brush whose bits index the context's text and background colours.
constexpr uint32_t kPalIndices = 2;

/// Chart markers as an office suite writes them: each drawn about its own origin at 16 units
/// to the pixel, moved into place by the world transform inside a saved state.
void drawMarkers(HDC dc) {
    SetGraphicsMode(dc, GM_ADVANCED);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    const POINT places[] = {{20, 20}, {60, 30}, {100, 15}};
    for (const POINT& at : places) {
        SaveDC(dc);
        const XFORM moved{1, 0, 0, 1, float(at.x), float(at.y)};
        ModifyWorldTransform(dc, &moved, MWT_LEFTMULTIPLY);
        const XFORM sixteenth{1.0F / 16, 0, 0, 1.0F / 16, 0, 0};
        ModifyWorldTransform(dc, &sixteenth, MWT_LEFTMULTIPLY);
        Ellipse(dc, -80, -80, 80, 80);
        RestoreDC(dc, -1);
    }
    // Drawn after the last restore, at no scale: a mark that only the right state puts here.
    Rectangle(dc, 5, 40, 15, 45);
}

TEST(MetafileWorld, MarkersDrawnUnderWorldTransformsPlayInPlace) {
    const RECT frame = frameOfPixels(120, 50);
    HENHMETAFILE metafile = record(drawMarkers, &frame);
    ASSERT_NE(metafile, nullptr);
    const std::vector<RecordAt> records = recordsOf(bitsOf(metafile));
    EXPECT_GE(countOf(records, kModifyWorldTransform) + countOf(records, kSetWorldTransform), 3);

    Canvas played(120, 50), direct(120, 50);
    ASSERT_TRUE(playOver(played, metafile));
    DeleteEnhMetaFile(metafile);
    drawMarkers(direct.dc());
    // Each marker is a disc of radius 5 about its place.
    for (const POINT& at : {POINT{20, 20}, POINT{60, 30}, POINT{100, 15}}) {
        EXPECT_EQ(played.at(at.x, at.y), RGB(0, 0, 0));
        EXPECT_EQ(played.at(at.x + 3, at.y), RGB(0, 0, 0));
        EXPECT_EQ(played.at(at.x + 7, at.y), RGB(255, 255, 255));
    }
    EXPECT_EQ(played.at(10, 42), RGB(0, 0, 0));
    EXPECT_LE(misplaced(played, direct, 1), 8);
    savePicture(played, "world-markers");
}

TEST(MetafileWorld, SmallLogicalPensPlayOnePixelWide) {
    // Pens of 2 to 4 units, where 1464 by 1005 units fill 56 by 38 pixels.
    auto draw = [](HDC dc) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 1464, 1005, nullptr);
        SetViewportExtEx(dc, 56, 38, nullptr);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        for (int width = 2; width <= 4; ++width) {
            HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
            HGDIOBJ old = SelectObject(dc, pen);
            const int inset = 100 * width;
            Rectangle(dc, inset, inset, 1464 - inset, 1005 - inset);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
    };
    const RECT frame = frameOfPixels(56, 38);
    HENHMETAFILE metafile = record(draw, &frame);
    ASSERT_NE(metafile, nullptr);
    // Played as recorded, and into a target whose own logical unit is eight pixels: a pen that
    // stays under a pixel there too is one pixel wide, not one of the target's units.
    for (const int magnified : {1, 8}) {
        Canvas played(56 * magnified, 38 * magnified);
        SetMapMode(played.dc(), MM_ANISOTROPIC);
        SetViewportExtEx(played.dc(), magnified, magnified, nullptr);
        const RECT whole{0, 0, 56, 38};
        ASSERT_TRUE(PlayEnhMetaFile(played.dc(), metafile, &whole));
        // Along the middle row the three outlines cross it six times, each a pixel wide.
        const int y = 19 * magnified + magnified / 2;
        int runs = 0, inked = 0;
        for (int x = 0; x < played.width(); ++x) {
            const bool on = played.at(x, y) == RGB(0, 0, 0);
            inked += on;
            runs += on && (x == 0 || played.at(x - 1, y) != RGB(0, 0, 0));
        }
        EXPECT_EQ(runs, 6) << "magnified " << magnified;
        EXPECT_LE(inked, 7) << "magnified " << magnified;
        if (magnified > 1) savePicture(played, "small-logical-pens");
    }
    DeleteEnhMetaFile(metafile);
}

/// An enhanced metafile that fills a box with an 8 by 8 two-colour brush given by palette
/// indices, with a 40-byte header and no colour table, as Windows records one. Its columns
/// alternate in pairs (0xCC in every byte of every row), a pattern that reads the same whatever
/// the row order and row padding: Wine's own player takes this record's rows two bytes apart.
std::vector<uint8_t> monoBrushFile() {
    EmfBuilder b(40, 24);
    Bytes brush;
    const BITMAPINFOHEADER header = figeng_win32::bitmapInfo(8, 8, 1).bmiHeader;
    brush.u32(kCreateMonoBrush).u32(32 + 40 + 32).dwords({1, kPalIndices, 32, 40, 72, 32});
    brush.put(&header, sizeof header);
    for (int row = 0; row < 8; ++row) brush.dwords({0xCCCCCCCCU});
    b.raw(brush);
    b.record(emr::SelectObject, {1});
    b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
    b.record(24, {RGB(0, 0, 255)});    // text colour: blue for the 0 bits
    b.record(25, {RGB(255, 255, 0)});  // background colour: yellow for the 1 bits
    b.record(emr::Rectangle, {0, 0, 40, 24});
    return b.bytes();
}

TEST(MetafileWorld, MonochromeBrushesByPaletteIndexPlayInTheContextsColours) {
    const std::vector<uint8_t> bits = monoBrushFile();
    HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bits.size()), bits.data());
    ASSERT_NE(metafile, nullptr);
    Canvas played(40, 24);
    ASSERT_TRUE(playOver(played, metafile));
    DeleteEnhMetaFile(metafile);
    // Set bits take the background colour, clear ones the text colour, two columns each, over
    // the box less the right column and bottom row that a fill leaves out.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 39; ++x)
            ASSERT_EQ(played.at(x, y), x % 4 < 2 ? RGB(255, 255, 0) : RGB(0, 0, 255)) << x << ", " << y;
}

TEST(MetafileWorld, MonochromePatternBrushesAreRecordedByPaletteIndex) {
    const unsigned char rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(pattern);
    auto draw = [brush](HDC dc) {
        SelectObject(dc, brush);
        Rectangle(dc, 0, 0, 20, 20);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    };
    const RECT frame = frameOfPixels(20, 20);
    HENHMETAFILE metafile = record(draw, &frame);
    DeleteObject(brush);
    DeleteObject(pattern);
    ASSERT_NE(metafile, nullptr);
    const std::vector<uint8_t> bits = bitsOf(metafile);
    DeleteEnhMetaFile(metafile);
    const std::vector<RecordAt> records = recordsOf(bits);
    ASSERT_EQ(countOf(records, kCreateMonoBrush), 1);
    for (const RecordAt& r : records) {
        if (r.type != kCreateMonoBrush) continue;
        EXPECT_EQ(u32At(bits, r.offset + 12), kPalIndices);
        EXPECT_EQ(u32At(bits, r.offset + 20), 40U);  // the header alone, no colour table
        const size_t info = r.offset + u32At(bits, r.offset + 16);
        EXPECT_EQ(u32At(bits, info + 8), 8U);  // bottom-up, as its height is positive
    }
}

TEST(MetafileWorld, RectanglesInAdvancedModeHoldTheirRightAndBottomEdges) {
    // Drawn from (2, 2) to (12, 12), with a pen and without: compatible mode leaves out the right
    // column and bottom row (and without a pen the outline's too), advanced mode keeps them. The
    // record's box holds its edges, so it ends at 11 or at 12, and plays as it was drawn.
    constexpr uint32_t kRectangle = 43;
    struct Case {
        int mode;
        bool pen;
        LONG inkEnd;
        LONG boxEnd;
    };
    const Case cases[] = {{GM_COMPATIBLE, true, 12, 11},
                          {GM_COMPATIBLE, false, 11, 11},
                          {GM_ADVANCED, true, 13, 12},
                          {GM_ADVANCED, false, 12, 12}};
    for (const Case& k : cases) {
        auto draw = [&k](HDC dc) {
            SetGraphicsMode(dc, k.mode);
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            SelectObject(dc, GetStockObject(k.pen ? BLACK_PEN : NULL_PEN));
            Rectangle(dc, 2, 2, 12, 12);
        };
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " pen " << k.pen);
        Canvas direct(20, 20);
        draw(direct.dc());
        EXPECT_EQ(direct.inkBox().right, k.inkEnd);
        EXPECT_EQ(direct.inkBox().bottom, k.inkEnd);
        const RECT frame = frameOfPixels(20, 20);
        HENHMETAFILE metafile = record(draw, &frame);
        ASSERT_NE(metafile, nullptr);
        const std::vector<uint8_t> bits = bitsOf(metafile);
        for (const RecordAt& r : recordsOf(bits))
            if (r.type == kRectangle) {
                EXPECT_EQ(u32At(bits, r.offset + 16), uint32_t(k.boxEnd));
                EXPECT_EQ(u32At(bits, r.offset + 20), uint32_t(k.boxEnd));
            }
        Canvas played(20, 20);
        ASSERT_TRUE(playOver(played, metafile));
        DeleteEnhMetaFile(metafile);
        EXPECT_EQ(played.inkBox().right, k.inkEnd);
        EXPECT_EQ(played.inkBox().bottom, k.inkEnd);
    }
}

#if !defined(FIGENG_WIN32_NATIVE)
// Wine's own conversion writes a picture's logical coordinates without the mapping it was drawn
// in, so that a scaled one lands outside its window; this holds our conversion to the picture.

/// Shapes drawn at ten logical units to the pixel, with a pen two pixels wide.
void tenthScaleScene(HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2000, 600, nullptr);
    SetViewportExtEx(dc, 200, 60, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 20, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, red);
    Rectangle(dc, 200, 100, 800, 400);
    SelectObject(dc, blue);
    Ellipse(dc, 1000, 100, 1800, 500);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST(MetafileWorld, AScaledPictureBecomesAWindowsMetafileOfTheSamePicture) {
    // A Windows metafile holds no world transform: the conversion maps coordinates and sizes.
    const RECT frame = frameOfPixels(200, 60);
    HENHMETAFILE enhanced = record(tenthScaleScene, &frame);
    ASSERT_NE(enhanced, nullptr);
    HMETAFILE metafile = windowsMetafileOf(enhanced);
    DeleteEnhMetaFile(enhanced);
    ASSERT_NE(metafile, nullptr);
    Canvas direct(200, 60), played(200, 60);
    tenthScaleScene(direct.dc());
    SetMapMode(played.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(played.dc(), 200, 60, nullptr);
    EXPECT_TRUE(PlayMetaFile(played.dc(), metafile));
    DeleteMetaFile(metafile);
    savePicture(played, "scaled-as-windows-metafile");
    EXPECT_EQ(played.at(50, 25), RGB(255, 0, 0));
    EXPECT_EQ(played.at(140, 30), RGB(0, 0, 255));
    EXPECT_EQ(played.at(90, 30), RGB(255, 255, 255));
    EXPECT_LE(misplaced(direct, played, 1), 200 * 60 / 50);
}
#endif

}  // namespace
}  // namespace figeng_test
