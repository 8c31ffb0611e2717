#pragma once
// The data label of one point, as every series kind lays it out and draws it.

#include <cstdint>

#include "chart/chart_codes.h"
#include "layout/text_label.h"

namespace kes {
class KSText;
class Style;
}  // namespace kes

namespace charttovect {

class Chart;

/// A text label of the point's text in the chart's directions at scale 1, styled after style
/// (lent; none leaves the label's own defaults), laid out at construction. The text handle goes
/// back to the text output when the label goes.
class SeriesLabel {
  public:
    /// maxWidth of 0 or less leaves the width unbounded.
    SeriesLabel(const Chart& chart, kes::KSText* out, const char16_t* text, const kes::Style* style,
                bool wrap, int32_t maxWidth = 0);
    SeriesLabel(const SeriesLabel&) = delete;
    SeriesLabel& operator=(const SeriesLabel&) = delete;
    ~SeriesLabel();

    int32_t width() const;
    int32_t height() const;
    void draw(int32_t x, int32_t y, Anchor anchor);

  private:
    kes::TextLabel label_;
};

/// Centred both ways on its point.
inline constexpr Anchor kLabelCentred = Anchor::Centre;
/// Left edge on its point, vertically centred.
inline constexpr Anchor kLabelLeftMiddle = Anchor::MiddleLeft;

}  // namespace charttovect
