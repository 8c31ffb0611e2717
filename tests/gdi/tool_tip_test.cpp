/*
 * Checks where a tool tip puts its box and what it paints there. place computes the bare box from
 * a given text size, layout measures the text on a layer and adds the shadow, and draw paints.
 * Each reports through a RECT the caller passes, and pixel checks read what the last draws left on
 * the canvas.
 */
#include "gdi/tool_tip.h"

#include <gtest/gtest.h>

#include "canvas.h"
#include "gdi/mapping_mode.h"

namespace kes::testing {
namespace {

using ToolTips = Canvas;

TEST_F(ToolTips, BoxesAreTheTextPlusMarginsAlignedOnTheAnchor) {
    ToolTip tip(*factory);
    RECT box{};
    // Text 40 by 16: width 50, height 22, centred over (100, 50) and above it.
    tip.place(100, 50, 40, 16, TextHAlign::Centre, TextVAlign::Bottom, &box);
    EXPECT_EQ(box.left, 75);
    EXPECT_EQ(box.top, 28);
    EXPECT_EQ(box.right, 125);
    EXPECT_EQ(box.bottom, 50);
    // Right alignment ends the box at the anchor, 100 - 50 = 50, and middle alignment moves it up
    // by half its height, 50 - 22 / 2 = 39.
    tip.place(100, 50, 40, 16, TextHAlign::Right, TextVAlign::Middle, &box);
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.top, 39);
    // Alignment values outside the enums fall back to left and top, so the box starts at the
    // anchor.
    tip.place(100, 50, 40, 16, static_cast<TextHAlign>(7), static_cast<TextVAlign>(0x40000), &box);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
}

TEST_F(ToolTips, LayoutCoversTheShadowAndOneMorePixelInDeviceUnits) {
    ToolTip tip(*factory);
    // Measured before the mapping mode changes, because layout has to give device units whatever
    // mode the layer is in, and then restore that mode.
    const int32_t lineHeight = layer->measureText(u"", &tip.font).cy;
    MappingMode doubled(MappingMode::kTextMode);
    doubled.setViewportExt(2, 2);
    layer->setMappingMode(doubled);
    RECT box{};
    tip.layout(*layer, 100, 50, TextHAlign::Centre, TextVAlign::Bottom, &box);
    // An empty text: 10 wide, one line plus 6 high; shadow 3, plus 1.
    EXPECT_EQ(box.left, 95);
    EXPECT_EQ(box.top, 50 - (lineHeight + 6));
    EXPECT_EQ(box.right, 109);
    EXPECT_EQ(box.bottom, 54);
    EXPECT_EQ(layer->getMappingMode(), doubled);

    tip.setText(u"one\ntwo");
    tip.showShadow = false;
    tip.layout(*layer, 0, 0, TextHAlign::Left, TextVAlign::Top, &box);
    EXPECT_EQ(box.bottom, 2 * lineHeight + 6 + 1);
    tip.setText(nullptr);
    EXPECT_TRUE(tip.text.isEmpty());
}

TEST_F(ToolTips, TheBoxCoversItsShadowButABandOfThreePixels) {
    ToolTip tip(*factory);
    tip.setText(u"Tip");
    RECT box{};
    tip.draw(*layer, 20, 20, TextHAlign::Left, TextVAlign::Top, &box);
    save("tooltip");
    // right and bottom lie 3 inside the reported box: right + 1 falls in the shadow band, and
    // right + 4 is one past box.right, which stays white.
    const int32_t right = box.right - 3;
    const int32_t bottom = box.bottom - 3;
    // Black at transparency 127 over white: (255 * 127) >> 8 in each byte.
    EXPECT_EQ(pixel(right + 1, (box.top + bottom) / 2), RGB(126, 126, 126));
    EXPECT_EQ(pixel((box.left + right) / 2, bottom + 1), RGB(126, 126, 126));
    EXPECT_EQ(pixel(box.left, (box.top + bottom) / 2), RGB(0x76, 0x76, 0x76));
    EXPECT_EQ(pixel(right + 4, (box.top + bottom) / 2), kWhite);
    bool ink = false;
    for (int x = box.left + 5; x < right - 2; ++x) {
        for (int y = box.top + 3; y < bottom - 2; ++y) ink = ink || pixel(x, y) == kBlack;
    }
    EXPECT_TRUE(ink);
}

TEST_F(ToolTips, WithoutBackgroundThereIsNoShadowAndWithoutBorderOnlyText) {
    ToolTip tip(*factory);
    tip.setText(u"Tip");
    tip.showBackground = false;
    RECT box{};
    tip.draw(*layer, 20, 20, TextHAlign::Left, TextVAlign::Top, &box);
    const int32_t right = box.right - 3;
    const int32_t bottom = box.bottom - 3;
    EXPECT_EQ(pixel(right + 1, (box.top + bottom) / 2), kWhite);
    EXPECT_EQ(pixel(box.left, (box.top + bottom) / 2), RGB(0x76, 0x76, 0x76));
    // The first draw left its border on the canvas, where the white checks below would find it.
    clear(kWhite);
    tip.showBorder = false;
    tip.draw(*layer, 20, 20, TextHAlign::Left, TextVAlign::Top, &box);
    EXPECT_EQ(pixel(box.left, (box.top + bottom) / 2), kWhite);
    EXPECT_EQ(pixel(box.left, box.top), kWhite);
    // Releasing drops the text brush's device object but keeps the font's.
    tip.releaseSysData();
    EXPECT_EQ(tip.textBrush.sysData(), nullptr);
    EXPECT_NE(tip.font.sysData(), nullptr);
}

}  // namespace
}  // namespace kes::testing
