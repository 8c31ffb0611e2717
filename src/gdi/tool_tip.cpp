/*
 * Lays out and paints a text box in device pixels. layout and draw share one path: they switch the
 * layer to the text mapping, then measureBox puts the current angle on the font, measures the text
 * and lets place turn the size into an aligned rectangle. draw paints back to front: shadow, box,
 * text. The public fields are read afresh by each call, so a change shows at the next one.
 */
#include "gdi/tool_tip.h"

#include "foundation/math/numeric.h"
#include "gdi/angles.h"
#include "gdi/gdi_factory.h"
#include "gdi/mapping_mode.h"
#include "gdi/scoped_state.h"

namespace kes {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
// The high byte is blue, then green, then red: blue F0, green DB, red CC.
constexpr uint32_t kBackgroundEnd = 0xF0DBCC;
constexpr uint32_t kBorderGrey = 0x767676;
// On a scale from 0 for opaque to 255 for invisible, so about half of the page shows through.
constexpr uint8_t kShadowTransparency = 127;

Font defaultFont(GdiFactory& factory) {
    for (const StockObject stock : {StockObject::DefaultGuiFont, StockObject::SystemFont}) {
        if (const Font* found = factory.getStockFont(static_cast<int32_t>(stock), false)) return *found;
    }
    return Font();
}

/// A linear gradient at 270 degrees, focus 0, from white to a pale blue.
Brush defaultBackground() {
    // Slot 2 has no name here and keeps the zero of the empty initialiser.
    enum GradientParam : size_t { Type = 0, Focus = 1, Angle = 3 };
    Brush::GradientParams params{};
    params[Type] = 0;
    params[Focus] = 0;
    params[Angle] = 270;
    const std::array<GradientStop, 2> stops{GradientStop{0, kWhite, 0}, GradientStop{100, kBackgroundEnd, 0}};
    Brush brush;
    brush.setGradient(params, stops);
    return brush;
}

Pen defaultBorder() {
    Pen pen;
    pen.set(kBorderGrey, 0, 0, 0, static_cast<uint32_t>(PenStyle::Solid), 0, 0);
    return pen;
}

}  // namespace

ToolTip::ToolTip(GdiFactory& owner)
    : factory(&owner),
      font(defaultFont(owner)),
      textBrush(kBlack, 0),
      backgroundBrush(defaultBackground()),
      shadowBrush(kBlack, kShadowTransparency),
      borderPen(defaultBorder()) {}

void ToolTip::setText(const char16_t* newText) {
    if (!newText) {
        text.assign(u"");
        return;
    }
    text.assign(newText);
}

void ToolTip::releaseSysData() {
    textBrush.release();
    backgroundBrush.release();
    shadowBrush.release();
    borderPen.release();
}

void ToolTip::place(int32_t x, int32_t y, int32_t textWidth, int32_t textHeight, TextHAlign hAlign,
                    TextVAlign vAlign, RECT* out) const {
    // Margins count on both sides. With textWidth 40 and marginX 5 the width is 50; at x 100 the
    // box spans 100 to 150 for left, 75 to 125 for centred and 50 to 100 for right alignment.
    const int32_t width = addSaturated(textWidth, multiplySaturated(marginX, 2));
    const int32_t height = addSaturated(textHeight, multiplySaturated(marginY, 2));
    if (hAlign == TextHAlign::Centre) x = subtractSaturated(x, width / 2);
    if (hAlign == TextHAlign::Right) x = subtractSaturated(x, width);
    if (vAlign == TextVAlign::Middle) y = subtractSaturated(y, height / 2);
    if (vAlign == TextVAlign::Bottom) y = subtractSaturated(y, height);
    if (out) *out = {x, y, addSaturated(x, width), addSaturated(y, height)};
}

RECT ToolTip::measureBox(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign) {
    // Only the font turns with the angle; the box keeps upright edges. Escapement and orientation
    // get the same value, as GDI expects in its compatible graphics mode.
    const int32_t tenths = tenthsOfRadians(angle);
    font.setEscapement(tenths);
    font.setOrientation(tenths);
    const SIZE size = layer.measureText(text.view(), &font);
    RECT box{};
    place(x, y, size.cx, size.cy, hAlign, vAlign, &box);
    return box;
}

void ToolTip::layout(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign, RECT* out) {
    const ScopedMapping deviceUnits(layer, MappingMode(MappingMode::kTextMode));
    RECT box = measureBox(layer, x, y, hAlign, vAlign);
    // One pixel more than draw reports: a right edge of 125 becomes 129 with the shadow and 126
    // without.
    const int32_t grow = (showShadow ? kShadowOffset : 0) + 1;
    box.right = addSaturated(box.right, grow);
    box.bottom = addSaturated(box.bottom, grow);
    if (out) *out = box;
}

void ToolTip::drawBox(GdiLayer& layer, const RECT& box, const Pen* pen, const Brush* brush) const {
    if (cornerRadius != 0) {
        layer.drawRoundRect(box.left, box.top, box.right, box.bottom, cornerRadius, cornerRadius, pen, brush);
    } else {
        layer.drawRectangle(box.left, box.top, box.right, box.bottom, pen, brush);
    }
}

void ToolTip::draw(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign, RECT* out) {
    const ScopedMapping deviceUnits(layer, MappingMode(MappingMode::kTextMode));
    const RECT box = measureBox(layer, x, y, hAlign, vAlign);
    const RECT shadow{box.left, box.top, addSaturated(box.right, kShadowOffset),
                      addSaturated(box.bottom, kShadowOffset)};
    if (out) *out = showShadow ? shadow : box;
    // Without a background the shadow would show through the box, so it is left out.
    if (showShadow && showBackground) drawBox(layer, shadow, nullptr, &shadowBrush);
    if (showBackground || showBorder) {
        drawBox(layer, box, showBorder ? &borderPen : nullptr, showBackground ? &backgroundBrush : nullptr);
    }
    // The alignment is already spent on the box, so the text simply starts at its inner top left
    // corner.
    layer.drawText(addSaturated(box.left, marginX), addSaturated(box.top, marginY), text.view(),
                   TextHAlign::Left, TextVAlign::Top, &font, &textBrush);
}

}  // namespace kes
