#pragma once
// A small text box with a soft shadow, drawn over the page.

#include <cstdint>

#include "foundation/text/wstring.h"
#include "gdi/gdi_layer.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"
#include "win32/win32.h"

namespace kes {

class GdiFactory;

/// A filled, optionally rounded box with an outline, a shadow 3 pixels down and to the right, and
/// lines of text inside. It is laid out and drawn in device pixels: for the time of a call the
/// layer's mapping is the identity. The owner may change the public fields at any time.
class ToolTip {
  public:
    /// The font is a copy of the factory's default GUI font, else of its system font, sharing
    /// the stock font's device object.
    explicit ToolTip(GdiFactory& factory);

    /// A null text empties it.
    void setText(const char16_t* text);
    /// Drops the device objects of the brushes and the pen; the font keeps its stock font.
    void releaseSysData();

    /// The rectangle that draw covers, without drawing: the box, the shadow, and one more pixel.
    void layout(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign, RECT* out);
    /// Draws the box anchored at (x, y); out, when given, receives the box and its shadow.
    void draw(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign, RECT* out);
    /// The box for a text of the given size, without measuring or drawing, and without the shadow.
    void place(int32_t x, int32_t y, int32_t textWidth, int32_t textHeight, TextHAlign hAlign,
               TextVAlign vAlign, RECT* out) const;

    GdiFactory* factory;
    /// Code 10 separates lines.
    WString text;
    Font font;
    Brush textBrush;
    Brush backgroundBrush;
    bool showBackground = true;
    Brush shadowBrush;
    bool showShadow = true;
    Pen borderPen;
    bool showBorder = true;
    /// 0 draws square corners.
    int32_t cornerRadius = 3;
    /// Space between box and text, left and right.
    int32_t marginX = 5;
    /// Space between box and text, top and bottom.
    int32_t marginY = 3;
    /// Radians.
    float angle = 0.0F;

  private:
    static constexpr int32_t kShadowOffset = 3;

    /// The box of the measured text at (x, y), aligned, in device pixels.
    RECT measureBox(GdiLayer& layer, int32_t x, int32_t y, TextHAlign hAlign, TextVAlign vAlign);
    void drawBox(GdiLayer& layer, const RECT& box, const Pen* pen, const Brush* brush) const;
};

}  // namespace kes
