#pragma once
// One key of the legend: a symbol (a line, a marker or a filled box) followed by its text.

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/text/wstring.h"
#include "layout/composition.h"
#include "layout/text_glyph.h"

namespace kes {
class Brush;
class Style;
}  // namespace kes

namespace charttovect {

class DataPoint;
class DataSeries;
class Legend;

/// The text glyph is the only child; the symbol stands left of it, w wide and h high, with h/2
/// between the two.
class LegendEntry : public kes::Composition {
  public:
    /// An entry showing text (none: empty) in style (lent; none: unstyled).
    LegendEntry(Legend& legend, std::u16string_view text, const kes::Style* style);
    /// An entry showing the point's text id, or else the texts of its sub-points, deepest first, and
    /// its own, one space apart; styled like the point and shrunk to fit.
    LegendEntry(Legend& legend, const DataPoint& point);
    ~LegendEntry() override;

    int32_t getWidth() const override;
    void setWidth(int32_t width) override;
    int32_t getMinWidth() const override;
    int32_t getMaxWidth() const override;
    int32_t getPrefWidth(int32_t height) const override;
    bool widthDependsOnHeight() const override;
    int32_t getHeight() const override;
    void setHeight(int32_t height) override;
    int32_t getMinHeight() const override;
    int32_t getMaxHeight() const override;
    int32_t getPrefHeight(int32_t width) const override;
    bool heightDependsOnWidth() const override;
    void setSize(int32_t width, int32_t height) override;
    void draw(int32_t x, int32_t y, uint32_t anchor) override;
    void layout() override;

    /// Chooses line, marker or box from the series' type and the chart, and sizes the symbol.
    void setSymbol(DataSeries* series);
    /// The box fill becomes a copy of brush; a symbol without size becomes a square of the text.
    void setBrush(const kes::Brush* brush);
    void setSymbolWidth(int32_t width);

    int32_t symbolWidth() const noexcept { return symbolWidth_; }
    int32_t symbolHeight() const noexcept { return symbolHeight_; }
    bool hasLineSymbol() const noexcept { return lineSymbol_; }
    const kes::Brush* fill() const noexcept { return fill_.get(); }
    DataSeries* series() const noexcept { return series_; }
    kes::TextGlyph& textGlyph() noexcept { return *text_; }

  private:
    LegendEntry(Legend& legend);
    /// The size of the entry text's font, else the series' data-label font, else fallback.
    int32_t textFontSize(int32_t fallback) const;
    /// The texts of the point's sub-points, deepest first, one space apart.
    void appendSubTexts(const DataPoint& point, kes::WString& out) const;
    /// An entry size from a text size: beside the symbol, or as high as the symbol at least; -1
    /// (unbounded) stays.
    int32_t besideText(int32_t textSize) const;
    int32_t besideSymbol(int32_t textSize) const;
    /// The room the text gets in an entry of that size.
    int32_t textWidthFor(int32_t width) const;
    int32_t textHeightFor(int32_t height) const;
    /// Announces the size change when the symbol's size changed.
    void resizeSymbol(int32_t width, int32_t height);
    /// The first inset of every side, from the key's size.
    void setSpaceAround(int32_t keySize);
    void drawSymbol(int32_t left, int32_t middle);

    Legend* legend_;
    DataSeries* series_ = nullptr;
    int32_t symbolWidth_ = 0;
    int32_t symbolHeight_ = 0;
    std::unique_ptr<kes::TextGlyph> text_;
    bool lineSymbol_ = false;
    bool markerSymbol_ = false;
    std::unique_ptr<kes::Brush> fill_;
};

}  // namespace charttovect
