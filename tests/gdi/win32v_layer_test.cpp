/*
 * Draws shapes, text and images through a layer and checks the result by reading single pixels or
 * the state of the device context behind it. Style objects get their device objects when the layer
 * first uses them, and each draw is expected to leave the context's own pen and brush selected
 * again. Transparent objects take a second path, where the shape is blended with the background
 * over a whole box, so even untouched pixels in that box change slightly. Mask mode, clip regions
 * and image layers are checked by what they leave on the same canvas.
 */
#include "gdi/win32v_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "canvas.h"
#include "foundation/error/exception.h"
#include "gdi/win32v_region.h"
#include "vector/shape/varc.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"

namespace kes::testing {
namespace {

using Layer = Canvas;

TEST_F(Layer, FillsLeaveOutTheRightAndBottomEdgeAndOutlinesCoverBoth) {
    const Brush red(kRed, 0);
    const Pen black(kBlack, 0);
    // The fill covers 2 to 7, so column 8 and row 8 stay white. With a pen, as in the second
    // rectangle, the outline also lands on the far edge itself, at 26 and 8.
    layer->drawRectangle(2, 2, 8, 8, nullptr, &red);
    EXPECT_EQ(pixel(2, 2), kRed);
    EXPECT_EQ(pixel(7, 7), kRed);
    EXPECT_EQ(pixel(8, 5), kWhite);
    EXPECT_EQ(pixel(5, 8), kWhite);

    layer->drawRectangle(20, 2, 26, 8, &black, &red);
    EXPECT_EQ(pixel(23, 5), kRed);
    for (const auto& [x, y] : std::array<POINT, 4>{{{20, 5}, {26, 5}, {23, 2}, {23, 8}}}) {
        EXPECT_EQ(pixel(x, y), kBlack) << x << "," << y;
    }
}

TEST_F(Layer, AnOutlinedRectangleOnTheViewEdgeIsPulledInsideIt) {
    const Pen black(kBlack, 0);
    // The view ends at 128 by 96: an edge on it lands on the last pixel, one beyond it stays.
    layer->drawRectangle(100, 10, kWidth, 20, &black, nullptr);
    EXPECT_EQ(pixel(kWidth - 1, 15), kBlack);
    // At 129 the right edge is not moved, so it falls off the bitmap and column 127 stays white.
    layer->drawRectangle(100, 40, kWidth + 1, 50, &black, nullptr);
    EXPECT_EQ(pixel(kWidth - 1, 45), kWhite);
    layer->drawRectangle(10, 60, 20, kHeight, &black, nullptr);
    EXPECT_EQ(pixel(15, kHeight - 1), kBlack);
}

TEST_F(Layer, NullPensAndNoneBrushesDrawNothingAndEveryObjectGoesBack) {
    // The handles are noted before any drawing and compared at the end. GDI cannot delete a pen or
    // brush that is still selected, so one left behind would leak or outlive its style object.
    const HGDIOBJ pen = GetCurrentObject(memory, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(memory, OBJ_BRUSH);
    const Pen nullStyle;
    const Brush none;
    layer->drawRectangle(2, 2, 20, 20, &nullStyle, &none);
    layer->drawEllipse(40, 40, 10, 10, nullptr, nullptr);
    const std::array<POINT, 3> triangle{{{60, 10}, {90, 10}, {75, 30}}};
    layer->drawPolygon(triangle, nullptr, &none);
    for (const auto& [x, y] : std::array<POINT, 4>{{{2, 2}, {10, 10}, {40, 40}, {75, 15}}}) {
        EXPECT_EQ(pixel(x, y), kWhite);
    }
    const Brush red(kRed, 0);
    const Pen black(kBlack, 0);
    layer->drawPolygon(triangle, &black, &red);
    layer->drawPolyline(triangle, &black);
    // An empty point list is accepted and draws nothing, and the handle checks below cover this
    // call too.
    layer->drawPolygon({}, &black, &red);
    EXPECT_EQ(pixel(75, 15), kRed);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), brush);
}

TEST_F(Layer, TransparentFillsAndOutlinesBlendEveryChannelOfTheirWholeBox) {
    // (background * t + shape * (255 - t)) >> 8 in each byte, t = 128.
    const Brush red(kRed, 128);
    // Green and blue: (255 * 128 + 0 * 127) >> 8 = 127. Red: (255 * 128 + 255 * 127) >> 8 = 254,
    // not 255, because the shift divides by 256 while the weights add up to 255. White blended
    // with itself gives 254 for the same reason, which makes the blended box visible: it runs from
    // 2 to 8, and 9 is untouched.
    layer->drawRectangle(2, 2, 8, 8, nullptr, &red);
    save("blend");
    EXPECT_EQ(pixel(2, 2), RGB(254, 127, 127));
    EXPECT_EQ(pixel(7, 7), RGB(254, 127, 127));
    // The fill leaves out the box's last column and row, which blend with themselves.
    EXPECT_EQ(pixel(8, 5), RGB(254, 254, 254));
    EXPECT_EQ(pixel(5, 8), RGB(254, 254, 254));
    EXPECT_EQ(pixel(8, 8), RGB(254, 254, 254));
    EXPECT_EQ(pixel(9, 5), kWhite);
    EXPECT_EQ(pixel(5, 9), kWhite);

    // The pen is in force on the context that receives the shape.
    const Pen redPen(kRed, 128);
    // The box of a flat line is one row high, so row 31 keeps its full 255 instead of dropping to
    // 254.
    layer->drawLine(20, 30, 60, 30, &redPen);
    EXPECT_EQ(pixel(40, 30), RGB(254, 127, 127));
    EXPECT_EQ(pixel(40, 31), kWhite);
}

TEST_F(Layer, BlendsCoverTheShapesBoxInDeviceUnits) {
    MappingMode doubled(MM_ANISOTROPIC);
    doubled.setViewportExt(2, 2);
    layer->setMappingMode(doubled);
    const Brush red(kRed, 128);
    // Doubled, the box 2 to 8 becomes 4 to 16 in device units. The fill ends at 15, column 16 is
    // only blended with itself, and columns 3 and 17 lie outside.
    layer->drawRectangle(2, 2, 8, 8, nullptr, &red);
    layer->setMappingMode(MappingMode(MappingMode::kTextMode));  // pixels are read in device units
    EXPECT_EQ(pixel(4, 4), RGB(254, 127, 127));
    EXPECT_EQ(pixel(15, 15), RGB(254, 127, 127));
    EXPECT_EQ(pixel(16, 10), RGB(254, 254, 254));
    EXPECT_EQ(pixel(17, 10), kWhite);
    EXPECT_EQ(pixel(3, 10), kWhite);
}

TEST_F(Layer, WideTransparentPensBlendAllTheyCoverOutsideTheShapesBox) {
    // (255 * 128 + 0 * 127) >> 8 = 127 in the channels that red lacks.
    constexpr COLORREF kBlended = RGB(254, 127, 127);
    Pen line(kRed, 128);
    line.setWidthX(16);
    line.setWidthY(16);
    layer->drawLine(20, 20, 100, 20, &line);
    // The stroke is 16 wide about y = 20, and every row of it is blended, not only the line's own.
    for (const int y : {13, 16, 20, 24, 27}) EXPECT_EQ(pixel(60, y), kBlended) << y;
    EXPECT_EQ(pixel(60, 10), kWhite);
    EXPECT_EQ(pixel(60, 30), kWhite);

    // An outline 24 wide about a circle of radius 30 reaches 12 outside the circle's box.
    Pen ring(kRed, 128);
    ring.setWidthX(24);
    ring.setWidthY(24);
    layer->drawEllipse(64, 62, 30, 30, &ring, nullptr);
    // The circle's box spans x 34 to 94 and y 32 to 92, and the ring lies between radius 18 and
    // 42. The four points are 32 to 40 from the centre, so they are in the ring but outside that
    // box. At x = 18 the distance is 46, beyond the ring.
    for (const auto& [x, y] : std::array<POINT, 4>{{{24, 62}, {104, 62}, {64, 94}, {30, 62}}})
        EXPECT_EQ(pixel(x, y), kBlended) << x << "," << y;
    EXPECT_EQ(pixel(18, 62), kWhite);
    EXPECT_EQ(pixel(64, 62), RGB(254, 254, 254));  // inside the box, untouched: blended with itself
}

TEST_F(Layer, AFailingOutlinePutsBackWhatTheFillSelected) {
    const HGDIOBJ pen = GetCurrentObject(memory, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(memory, OBJ_BRUSH);
    Pen hatched(kBlack, 0);
    // A pen whose colour brush is a hatch cannot be turned into a device pen, so the outline
    // throws. The fill has been painted by then, as the red pixel shows, so its brush has to be
    // put back while the exception passes through.
    hatched.editColorBrush().setHatch(kBlack, HS_CROSS, 0);
    const Brush red(kRed, 0);
    EXPECT_THROW(layer->drawRectangle(2, 2, 20, 20, &hatched, &red), Exception);
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), brush);
}

TEST_F(Layer, InvisibleObjectsDrawNothingButSetTheirDrawMode) {
    Pen invisible(kBlack, 255);
    // R2_NOT would turn the white canvas black whatever the pen colour, so a white pixel proves
    // that nothing was drawn. The mode itself is still set on the context, and later drawing there
    // would meet it.
    invisible.setDrawMode(R2_NOT);
    layer->drawLine(0, 10, 50, 10, &invisible);
    EXPECT_EQ(pixel(20, 10), kWhite);
    EXPECT_EQ(GetROP2(memory), R2_NOT);
    Brush hidden(kRed, 255);
    hidden.setDrawMode(R2_BLACK);
    layer->drawRectangle(0, 20, 50, 40, nullptr, &hidden);
    EXPECT_EQ(pixel(20, 30), kWhite);
    EXPECT_EQ(GetROP2(memory), R2_BLACK);
}

TEST_F(Layer, TheDrawModeFollowsTheObjectEvenWhenTheDeviceChangedIt) {
    const Pen red(kRed, 0);
    layer->drawLine(0, 10, 50, 10, &red);
    // The mode is changed behind the layer's back. If the layer trusted a remembered mode and
    // skipped setting its own, the second line would invert white to black instead of painting
    // red.
    SetROP2(memory, R2_NOT);
    layer->drawLine(0, 20, 50, 20, &red);
    EXPECT_EQ(pixel(20, 20), kRed);
}

TEST_F(Layer, MaskModeDrawsTheGreyOfEachTransparencyWithoutBlending) {
    // In mask mode the colour is dropped and each channel takes the transparency: 0 gives black,
    // 200 gives a light grey. The brush named opaque is used again after the mode is switched
    // back, and painting red then shows that its black device object was not reused.
    layer->setOption(true);
    const Brush opaque(kRed, 0);
    const Brush faint(kRed, 200);
    const Pen half(kBlue, 100);
    layer->drawRectangle(0, 0, 10, 10, nullptr, &opaque);
    layer->drawRectangle(20, 0, 30, 10, nullptr, &faint);
    layer->drawLine(0, 20, 30, 20, &half);
    EXPECT_EQ(pixel(5, 5), kBlack);
    EXPECT_EQ(pixel(25, 5), RGB(200, 200, 200));
    EXPECT_EQ(pixel(10, 20), RGB(100, 100, 100));
    // Objects made for the other mode are made again.
    layer->setOption(false);
    layer->drawRectangle(40, 0, 50, 10, nullptr, &opaque);
    EXPECT_EQ(pixel(45, 5), kRed);
}

TEST_F(Layer, AChangedStyleObjectGetsANewDeviceObjectAtItsNextUse) {
    Brush brush(kRed, 0);
    layer->drawRectangle(0, 0, 10, 10, nullptr, &brush);
    EXPECT_NE(brush.sysData(), nullptr);
    brush.setSolid(kBlue, 0);
    // The change drops the device object at once, and the next draw makes the new one, so a
    // pointer from sysData() must not be kept across a change.
    EXPECT_EQ(brush.sysData(), nullptr);
    layer->drawRectangle(0, 0, 10, 10, nullptr, &brush);
    EXPECT_EQ(pixel(5, 5), kBlue);
}

TEST_F(Layer, TextIsMeasuredLineByLine) {
    const Font* font = factory->getStockFont(static_cast<int32_t>(StockObject::DefaultGuiFont), false);
    ASSERT_NE(font, nullptr);
    // An empty text has no width but still one line of height, which serves as the unit for the
    // cases below.
    const SIZE empty = layer->measureText(u"", font);
    const int32_t lineHeight = empty.cy;
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(empty.cx, 0);
    const SIZE wide = layer->measureText(u"abcd", font);
    EXPECT_GT(wide.cx, 0);

    struct Case {
        std::u16string_view text;
        int32_t lines;
    };
    // A newline ends a line rather than starting one: a trailing one adds nothing, so a lone
    // newline is one line, while the empty line between a and b counts and makes three.
    for (const Case& c : {Case{u"a\n", 1}, Case{u"a\n\nb", 3}, Case{u"ab\nabcd", 2}, Case{u"\n", 1}}) {
        EXPECT_EQ(layer->measureText(c.text, font).cy, c.lines * lineHeight) << c.lines;
    }
    // The width is that of the widest line, here the middle one.
    EXPECT_EQ(layer->measureText(u"ab\nabcd\na", font).cx, wide.cx);
}

TEST_F(Layer, TextLinesAreDrawnOneLineHeightApartAndMiddleAlignsAsTop) {
    const Font* font = factory->getStockFont(static_cast<int32_t>(StockObject::DefaultGuiFont), false);
    const Brush black(kBlack, 0);
    const int32_t lineHeight = layer->measureText(u"", font).cy;
    // The empty middle line leaves a gap of one line height between two bands of ink. No ink above
    // row 4 shows that middle alignment hangs the text below the anchor instead of centring it.
    layer->drawText(4, 4, u"Hx\n\nHx", TextHAlign::Left, TextVAlign::Middle, font, &black);
    save("text");
    const auto inkInRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (pixel(x, y) != kWhite) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInRows(4, 4 + lineHeight));
    EXPECT_FALSE(inkInRows(4 + lineHeight, 4 + 2 * lineHeight));
    EXPECT_TRUE(inkInRows(4 + 2 * lineHeight, 4 + 3 * lineHeight));
    EXPECT_FALSE(inkInRows(0, 4));
    const Brush hatch = [] {
        Brush b;
        b.setHatch(kRed, HS_CROSS, 0);
        return b;
    }();
    // Text takes its colour from the brush, and a hatch is refused with an exception.
    EXPECT_THROW(layer->drawText(4, 4, u"x", TextHAlign::Left, TextVAlign::Top, font, &hatch), Exception);
}

TEST_F(Layer, ArcsRunFromTheirStartPointTowardsLargerAnglesForAPositiveSweep) {
    constexpr float kQuarter = 1.5707964F;
    const Brush red(kRed, 0);
    const Pen black(kBlack, 0);
    // Angles grow from +x towards +y, which points down the device.
    struct Case {
        float sweep;
        POINT inside, outside;
    };
    // A positive quarter from angle 0 covers the lower right quadrant, with (60, 60) in it; a
    // negative one covers the upper right, with (60, 40).
    for (const Case& c : {Case{kQuarter, {60, 60}, {60, 40}}, Case{-kQuarter, {60, 40}, {60, 60}}}) {
        clear(kWhite);
        const VArc arc(POINT{50, 50}, 0.0F, c.sweep, 20, 20, 0.0F, false, false);
        layer->drawPie(arc, nullptr, &red);
        EXPECT_EQ(pixel(c.inside.x, c.inside.y), kRed) << c.sweep;
        EXPECT_EQ(pixel(c.outside.x, c.outside.y), kWhite) << c.sweep;
        EXPECT_EQ(pixel(40, 50), kWhite) << c.sweep;

        clear(kWhite);
        layer->drawChord(arc, &black, &red);
        // The chord leaves out the triangle at the centre that the pie fills. For the positive
        // sweep (63, 63) lies between chord and arc, 18.4 from the centre, while (55, 55) lies on
        // the centre's side of the chord and stays white.
        EXPECT_EQ(pixel(c.inside.x + 3, c.inside.y + (c.sweep > 0 ? 3 : -3)), kRed) << c.sweep;
        EXPECT_EQ(pixel(c.inside.x - 5, c.inside.y + (c.sweep > 0 ? -5 : 5)), kWhite) << c.sweep;

        clear(kWhite);
        layer->drawArc(arc, &black);
        // Looks at 5 by 5 pixels, since rounding may put the arc a pixel or two off the computed
        // point.
        const auto inkNear = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (pixel(x + dx, y + dy) == kBlack) return true;
                }
            }
            return false;
        };
        // The arc passes 45 degrees into its quadrant, about 14 units along each axis.
        const int towards = c.sweep > 0 ? 14 : -14;
        // 20 * cos 45 degrees is about 14.1. The point opposite must be empty, or the arc would
        // have been drawn the long way round.
        EXPECT_TRUE(inkNear(50 + 14, 50 + towards)) << c.sweep;
        EXPECT_FALSE(inkNear(50 - 14, 50 - towards)) << c.sweep;
    }
}

TEST_F(Layer, TextAlignmentTakesTheAnchorParts) {
    const Font* font = factory->getStockFont(static_cast<int32_t>(StockObject::DefaultGuiFont), false);
    const Brush black(kBlack, 0);
    struct Case {
        TextHAlign h;
        TextVAlign v;
        UINT flags;
    };
    // Middle and values outside the enums come out as the left and top flags. The alignment stays
    // on the context after the draw, so the fourth case also shows that the flags of the third
    // were replaced, not added to.
    for (const Case& c : {Case{TextHAlign::Left, TextVAlign::Top, TA_LEFT | TA_TOP},
                          Case{TextHAlign::Right, TextVAlign::Bottom, TA_RIGHT | TA_BOTTOM},
                          Case{TextHAlign::Centre, TextVAlign::Baseline, TA_CENTER | TA_BASELINE},
                          Case{static_cast<TextHAlign>(9), TextVAlign::Middle, TA_LEFT | TA_TOP},
                          Case{TextHAlign::Centre, static_cast<TextVAlign>(0x40000), TA_CENTER | TA_TOP}}) {
        layer->drawText(60, 40, u"x", c.h, c.v, font, &black);
        EXPECT_EQ(GetTextAlign(memory), c.flags)
            << static_cast<uint32_t>(c.h) << " " << static_cast<uint32_t>(c.v);
    }
}

TEST_F(Layer, ClipRegionsCombineWithTheDeviceClip) {
    Win32VRegion left(*layer);
    left.setRect(*layer, 0, 0, 20, 40, CombineMode::Copy, false);
    Win32VRegion top(*layer);
    top.setRect(*layer, 0, 0, 40, 20, CombineMode::Copy, false);
    const Brush red(kRed, 0);

    // Without a clip, a combining mode makes the region itself the clip.
    layer->setClipRegion(left, CombineMode::And);
    // The second And meets an existing clip and keeps the overlap, 20 by 20. (30, 10) is only in
    // top and (10, 30) only in left, so both stay white.
    layer->setClipRegion(top, CombineMode::And);
    layer->drawRectangle(0, 0, 40, 40, nullptr, &red);
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(30, 10), kWhite);
    EXPECT_EQ(pixel(10, 30), kWhite);

    Win32VRegion read(*layer);
    layer->getClipRegion(read);
    EXPECT_FALSE(read.isEmpty());
    // Copying an empty region removes the clip.
    Win32VRegion empty(*layer);
    layer->setClipRegion(empty, CombineMode::Copy);
    // read still holds the earlier clip here; with no clip on the device it has to be emptied, not
    // left as it was.
    layer->getClipRegion(read);
    EXPECT_TRUE(read.isEmpty());
    layer->drawRectangle(0, 0, 40, 40, nullptr, &red);
    EXPECT_EQ(pixel(30, 30), kRed);
}

/// A 40-byte image header with the fields the layer reads.
std::vector<std::byte> imageHeader(int32_t width, int32_t height, uint16_t bitCount) {
    std::vector<std::byte> header(40);
    const auto put = [&](size_t offset, uint32_t value, size_t size) {
        // Writes the value low byte first, so a width of 2 becomes 02 00 00 00. The fields sit at
        // other offsets than in BITMAPINFOHEADER, with the width at 8 and the height at 12, so
        // that struct cannot be copied in here.
        for (size_t i = 0; i < size; ++i) header[offset + i] = std::byte((value >> (8 * i)) & 0xFF);
    };
    put(0, 40, 4);
    put(8, static_cast<uint32_t>(width), 4);
    put(12, static_cast<uint32_t>(height), 4);
    put(24, bitCount, 2);
    put(28, 1, 2);
    return header;
}

TEST_F(Layer, ImagesAreStretchedOverTheirRectangleBothEdgesIncluded) {
    // 2 by 2, 24 bits, bottom-up: rows of 8 bytes (blue, green, red per pixel, then padding).
    const std::vector<std::byte> header = imageHeader(2, 2, 24);
    std::array<uint8_t, 16> bits{};
    bits[2] = 255;                    // bottom left red
    bits[8 + 0] = 255;                // top left blue
    bits[8 + 3] = bits[8 + 4] = 255;  // top right blue and green
    // Columns 10 to 19 are ten pixels, five for each source pixel. Checking the corners catches
    // both a flipped row order and a missing last row or column.
    layer->drawDib(10, 10, 19, 19, header, bits.data(), bits.size(), {});
    EXPECT_EQ(pixel(10, 10), kBlue);
    EXPECT_EQ(pixel(10, 19), kRed);
    EXPECT_EQ(pixel(19, 19), kBlack);
    EXPECT_EQ(pixel(19, 10), RGB(0, 255, 255));
    EXPECT_EQ(pixel(20, 20), kWhite);

    // Bits shorter than the image, or a broken header, draw nothing.
    layer->drawDib(30, 10, 39, 19, header, bits.data(), 15, {});
    layer->drawDib(30, 10, 39, 19, imageHeader(2, 2, 7), bits.data(), bits.size(), {});
    layer->drawDib(30, 10, 39, 19, imageHeader(0, 2, 24), bits.data(), bits.size(), {});
    EXPECT_EQ(pixel(35, 15), kWhite);

    // A one-bit image with a single palette entry: index 1 reads the black padding.
    const std::array<uint8_t, 4> palette{0, 255, 0, 0};
    // 0x40 is 01 in its top two bits, so each row holds index 0 and then index 1. Rows are padded
    // to 4 bytes, and the rectangle 50 to 51 maps the image one to one.
    const std::array<uint8_t, 8> mono{0x40, 0, 0, 0, 0x40, 0, 0, 0};
    layer->drawDib(50, 10, 51, 11, imageHeader(2, 2, 1), mono.data(), mono.size(), palette);
    EXPECT_EQ(pixel(50, 10), RGB(0, 255, 0));
    EXPECT_EQ(pixel(51, 10), kBlack);
}

TEST_F(Layer, ImageLayersDrawIntoBitmapsThatAreCopiedOut) {
    std::unique_ptr<GdiImage> image = factory->createBitmap(*layer, 16, 8);
    {
        std::unique_ptr<GdiLayer> imageLayer = factory->createImageLayer(*image);
        // An image takes one layer at a time, because GDI lets a bitmap be selected into only one
        // context at once.
        EXPECT_THROW(factory->createImageLayer(*image), Exception);
        const Brush red(kRed, 0);
        imageLayer->drawRectangle(0, 0, 16, 8, nullptr, &red);
        layer->drawImage(*image, 40, 40, 0, 0, 16, 8);
    }
    EXPECT_EQ(pixel(40, 40), kRed);
    EXPECT_EQ(pixel(55, 47), kRed);
    EXPECT_EQ(pixel(56, 47), kWhite);
    // Without a layer, one is made for the copy and dropped after it.
    layer->drawImage(*image, 60, 40, 0, 0, 4, 4);
    EXPECT_EQ(pixel(62, 42), kRed);
    // Succeeds only if the copy above really dropped its temporary layer.
    EXPECT_NO_THROW(factory->createImageLayer(*image));
}

TEST_F(Layer, ABitmapOutlivesTheLayerItWasMadeFrom) {
    // As a view does: each paint has a window layer of its own, the off-screen bitmap stays.
    auto windowLayer = factory->createLayer(dc);
    std::unique_ptr<GdiImage> image = factory->createBitmap(*windowLayer, 16, 8);
    // The source layer is gone before the image is first used, so the image must not lean on it
    // for its context or its factory.
    windowLayer.reset();
    {
        std::unique_ptr<GdiLayer> imageLayer = factory->createImageLayer(*image);
        EXPECT_EQ(imageLayer->getFactory(), factory.get());
        const Brush blue(kBlue, 0);
        imageLayer->drawRectangle(0, 0, 16, 8, nullptr, &blue);
    }
    layer->drawImage(*image, 30, 20, 0, 0, 16, 8);
    EXPECT_EQ(pixel(30, 20), kBlue);
    EXPECT_EQ(pixel(45, 27), kBlue);
    EXPECT_EQ(pixel(46, 27), kWhite);
}

}  // namespace
}  // namespace kes::testing
