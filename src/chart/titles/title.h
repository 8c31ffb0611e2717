#pragma once
// A framed box of text: the chart title, an axis title, a title the document places itself, or a
// value axis's display-unit label.

#include <cstdint>
#include <string_view>

#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "layout/border_glyph.h"
#include "layout/text_glyph.h"

namespace charttovect {

class Chart;

/// A border glyph whose one child is an embedded text glyph. The title does not place itself: the
/// chart's build decides where it goes by its kind, and the chart's layout (or the axis it belongs
/// to) sizes and places it. Its text wraps and never turns itself to fit; only an axis turns its
/// title, through the label's angle.
///
/// The kind, the two requested alignments and the border style are open state that the adapter,
/// the chart's build and the axes read and write directly. The alignment flags and the requested
/// alignments are kept with the title and do not change where it is placed or how it is drawn.
class Title : public kes::BorderGlyph {
  public:
    /// The chart is not owned; the title draws its border with the chart's border renderer and its
    /// text through the chart's text output.
    explicit Title(Chart* chart);
    ~Title() override;

    /// The title's own position, in the chart's coordinates.
    void setPosition(int32_t x, int32_t y);
    /// The title's own size; the chart's layout gives it to the glyph. (setSize is the glyph's:
    /// it sizes the box, as every parent does.)
    void setOwnSize(int32_t width, int32_t height);
    /// Stores the LegendPlacement flags, adding centring where a half is missing: no horizontal
    /// bit gives centre for top or bottom, else right; then no vertical bit gives middle for left
    /// or right, else bottom.
    void setAlignment(uint32_t flags);
    /// The stored flags, or top and centre (72) while none were stored.
    uint32_t getAlignment() const noexcept;
    /// The label shows the text of change item textId.
    void setTextId(uint32_t textId);
    /// The label shows these characters (length in UTF-16 units, no terminator).
    void setText(std::u16string_view text);
    /// Does nothing: callers tell the title after they have changed it.
    void update() {}

    /// The own width when an own size is set, whatever the height; else the text's width plus
    /// the border's insets.
    int32_t getPrefWidth(int32_t height) const override;
    int32_t getPrefHeight(int32_t width) const override;

    Chart* chart() const noexcept { return chart_; }
    kes::TextGlyph& textGlyph() noexcept { return text_; }
    const kes::TextGlyph& textGlyph() const noexcept { return text_; }
    kes::TextLabel& label() noexcept { return text_.label(); }
    const kes::TextLabel& label() const noexcept { return text_.label(); }

    bool hasPosition() const noexcept { return positionSet_; }
    bool hasSize() const noexcept { return sizeSet_; }
    int32_t x() const noexcept { return x_; }
    int32_t y() const noexcept { return y_; }
    int32_t width() const noexcept { return width_; }
    int32_t height() const noexcept { return height_; }

    /// What the title belongs to; unset on a new title.
    kes::SettableValue<kes::KSChartTitleTypetag> kind{kes::KSChartTitleTypetag(0)};
    kes::SettableValue<kes::KSHorizAligntag> horizontalAlignment{kes::KSHorizAligntag::Left};
    kes::SettableValue<kes::KSVertAligntag> verticalAlignment{kes::KSVertAligntag::Top};

  private:
    Chart* chart_;
    kes::TextGlyph text_;
    uint32_t alignment_ = 0;
    bool positionSet_ = false;
    bool sizeSet_ = false;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace charttovect
