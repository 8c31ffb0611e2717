/*
 * Checks how style objects become device objects: which stock objects a factory hands out, what
 * values reach GDI for pens, hatches, patterns and fonts, and what selecting a brush changes on
 * the context. Some tests build the device object directly and read it back with GDI calls; others
 * draw through the layer and look at pixels, since the device object then appears only at first
 * use.
 */
#include "gdi/win32v_objects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "canvas.h"
#include "foundation/error/exception.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"

namespace kes::testing {
namespace {

using Factory = Canvas;

TEST_F(Factory, StockObjectsAreCachedByIndexAndOnlyForTheirOwnKind) {
    Brush* first = factory->getStockBrush(static_cast<int32_t>(StockObject::NullBrush), 2, false);
    ASSERT_NE(first, nullptr);
    // The first request fixes the object: asking again with fill mode 1 and the other flag returns
    // the same brush, and its fill mode is still 2. Its device object is marked as shared, unlike
    // that of an ordinary font below.
    EXPECT_EQ(factory->getStockBrush(static_cast<int32_t>(StockObject::NullBrush), 1, true), first);
    const auto* object = dynamic_cast<const Win32VBrush*>(first->sysData());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->fillMode(), 2U);
    EXPECT_TRUE(first->isSysDataShared());
    EXPECT_EQ(factory->findStockObject(static_cast<int32_t>(StockObject::NullBrush)), first);

    // An index that does not suit the kind asked for gives null rather than an object of another
    // kind, so callers must be ready for null.
    EXPECT_EQ(factory->getStockFont(12, false), nullptr);
    EXPECT_EQ(factory->getStockPen(5, false), nullptr);
    EXPECT_EQ(factory->getStockBrush(6, 1, false), nullptr);
    EXPECT_NE(factory->getStockPen(static_cast<int32_t>(StockObject::BlackPen), false), nullptr);
    // Drawn through a layer, a stock pen counts as the null pen.
    layer->drawLine(0, 5, 50, 5, factory->getStockPen(static_cast<int32_t>(StockObject::BlackPen), false));
    EXPECT_EQ(pixel(20, 5), kWhite);
}

TEST_F(Factory, PensReachTheDeviceWithKnownStylesCapsJoinsAndNonZeroWidths) {
    struct Case {
        uint32_t style, cap, join;
        int32_t widthX;
        uint32_t expectedStyle;
        LONG expectedWidth;
    };
    // Style, cap and join are joined into one value: 0x100 with 0x2000 gives 0x2100, and 6 with
    // 0x300 and 0x1000 gives 0x1306. Style 7 is replaced by 5, the cap 0x400 and join 0x4000 are
    // dropped, and a width of 0 becomes 1.
    for (const Case& c : {
             Case{0, 0x100, 0x2000, 3, 0x2100, 3},
             Case{7, 0, 0, 0, 5, 1},
             Case{1, 0x400, 0x4000, 2, 1, 2},
             Case{6, 0x300, 0x1000, 1, 0x1306, 1},
         }) {
        Pen pen(RGB(10, 20, 30), 0);
        pen.set(RGB(10, 20, 30), 0, c.widthX, 0, c.style, c.cap, c.join);
        const LOGPEN made = Win32VPen::logPenFor(pen, false);
        EXPECT_EQ(made.lopnStyle, c.expectedStyle) << c.style;
        EXPECT_EQ(made.lopnWidth.x, c.expectedWidth) << c.style;
        EXPECT_EQ(made.lopnColor, RGB(10, 20, 30));
    }
    const Pen faint(kRed, 40);
    // With the mask flag set the colour gives way to the transparency, 40 in each channel.
    EXPECT_EQ(Win32VPen::logPenFor(faint, true).lopnColor, RGB(40, 40, 40));
    Pen hatched(kRed, 0);
    hatched.editColorBrush().setHatch(kRed, HS_CROSS, 0);
    EXPECT_THROW(Win32VPen::logPenFor(hatched, false), Exception);
}

TEST_F(Factory, HatchStylesOutsideTheDevicesSetDrawVerticalLines) {
    // Style 1 is HS_VERTICAL itself; 9 is beyond the GDI hatch styles, which run from 0 to 5, and
    // falls back to it.
    for (const uint32_t style : {1U, 9U}) {
        Win32VHatchBrush brush(device, style, kRed, 1, false);
        brush.selectInto(*layer);
        LOGBRUSH made{};
        GetObjectA(brush.handle(), sizeof(made), &made);
        EXPECT_EQ(made.lbStyle, BS_HATCHED);
        EXPECT_EQ(made.lbHatch, static_cast<ULONG_PTR>(HS_VERTICAL)) << style;
        EXPECT_EQ(made.lbColor, kRed);
    }
}

TEST_F(Factory, SelectingABrushSetsItsColoursAndBackgroundModeOnTheDrawingHandle) {
    // Marker values: the colour must survive a plain brush, while the opaque background mode must
    // not. A hatch with a background colour sets both colours and the opaque mode, which GDI needs
    // to fill the gaps between the lines.
    SetTextColor(memory, RGB(1, 2, 3));
    SetBkMode(memory, OPAQUE);
    Win32VBrush plain(device, static_cast<uint32_t>(StockObject::BlackBrush), 2, false);
    plain.selectInto(*layer);
    EXPECT_EQ(GetTextColor(memory), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(memory), TRANSPARENT);
    EXPECT_EQ(GetPolyFillMode(memory), WINDING);

    Win32VHatchBrush opaque(device, HS_CROSS, kRed, kBlue, 1, false);
    opaque.selectInto(*layer);
    EXPECT_EQ(GetTextColor(memory), kRed);
    EXPECT_EQ(GetBkColor(memory), kBlue);
    EXPECT_EQ(GetBkMode(memory), OPAQUE);
    EXPECT_EQ(GetPolyFillMode(memory), ALTERNATE);
    layer->drawRectangle(0, 0, 0, 0, nullptr, nullptr);  // puts the displaced brush back
}

TEST_F(Factory, MaskModeFillsSolidsInTheGreyOfTheirTransparencyAndKeepsHatchesTransparent) {
    layer->setOption(true);
    Brush hatch;
    hatch.setHatch(kRed, HS_HORIZONTAL, 200);
    layer->drawRectangle(0, 0, 32, 32, nullptr, &hatch);
    save("mask-hatch");
    int lines = 0;
    // Horizontal lines cross every column, so one column is enough. It must hold both grey and
    // white: all grey would mean that the gaps were filled too.
    for (int y = 0; y < 32; ++y) {
        const COLORREF c = pixel(10, y);
        EXPECT_TRUE(c == kWhite || c == RGB(200, 200, 200)) << y;
        lines += c == RGB(200, 200, 200) ? 1 : 0;
    }
    EXPECT_GT(lines, 0);
    EXPECT_LT(lines, 32);
}

/// A pattern record: type, width, height, bytes per row, planes at 16, bits per pixel at 20, bits.
std::vector<std::byte> patternRecord(uint32_t width, uint32_t height, uint32_t rowBytes, size_t bitsSize) {
    std::vector<std::byte> record(24 + bitsSize);
    const auto put = [&](size_t offset, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) record[offset + i] = std::byte((value >> (8 * i)) & 0xFF);
    };
    put(4, width);
    put(8, height);
    put(12, rowBytes);
    put(16, 1);
    put(20, 1);
    // Sets every other byte only. With rows of 2 bytes that is the first byte of each row, which
    // holds all 8 pixels; the second is padding.
    for (size_t i = 24; i < record.size(); i += 2) record[i] = std::byte{0xAA};
    return record;
}

TEST_F(Factory, PatternBrushesFillWithTheirBitsAndShortPatternsFillNothing) {
    Brush pattern;
    pattern.setPatternFromBits(kBlack, kRed, patternRecord(8, 8, 2, 16), 0);
    ASSERT_EQ(pattern.kind(), BrushKind::Pattern);
    layer->drawRectangle(0, 0, 16, 16, nullptr, &pattern);
    save("pattern");
    int red = 0;
    for (int x = 0; x < 8; ++x) red += pixel(x, 3) == kRed ? 1 : 0;
    // 0xAA has four bits set and four clear, so the count is 4 whichever bit value stands for red.
    EXPECT_EQ(red, 4);

    // The rows claim more bytes than the record holds: no device brush, nothing drawn.
    const std::unique_ptr<Win32VBrush> none = Win32VBrush::createSystemBrush(
        device,
        [] {
            Brush b;
            // 8 rows of 4 bytes need 32, but the record carries 16. Callers of createSystemBrush
            // get null for this, not an exception.
            b.setPatternFromBits(kBlack, kRed, patternRecord(8, 8, 4, 16), 0);
            return b;
        }(),
        false);
    EXPECT_EQ(none, nullptr);
}

TEST_F(Factory, FontsWithoutAStockFontReachTheDeviceWithoutAHandle) {
    const Font plain;
    EXPECT_GT(layer->measureText(u"x", &plain).cy, 0);
    const auto* object = dynamic_cast<const Win32VStyleObject*>(plain.sysData());
    ASSERT_NE(object, nullptr);
    // The font does get a device object, but one without a handle, and measuring still works. Code
    // that reads handle() has to allow for null.
    EXPECT_EQ(object->handle(), nullptr);
    EXPECT_FALSE(plain.isSysDataShared());
}

}  // namespace
}  // namespace kes::testing
