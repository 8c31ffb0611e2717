/*
 * Wraps one text label so that its setup, layout and release happen in the same order for each
 * use.
 */
#include "chart/series/series_label.h"

#include <string_view>

#include "chart/chart.h"

namespace charttovect {

SeriesLabel::SeriesLabel(const Chart& chart, kes::KSText* out, const char16_t* text, const kes::Style* style,
                         bool wrap, int32_t maxWidth)
    : label_(std::u16string_view(text), out, chart.getXDirection(), chart.getYDirection(), 1.0F, 0, 0) {
    if (wrap)
        label_.setWrap();
    else
        label_.clearWrap();
    if (maxWidth > 0) label_.setMaxWidth(maxWidth);
    if (style != nullptr) label_.setStyle(style);
    // Comes last because wrapping, width limit and style all shape the measured size, which
    // width() and height() report afterwards.
    label_.layout(nullptr);
}

SeriesLabel::~SeriesLabel() { label_.releaseHandle(); }

int32_t SeriesLabel::width() const { return label_.getRotatedWidth(); }

int32_t SeriesLabel::height() const { return label_.getRotatedHeight(); }

void SeriesLabel::draw(int32_t x, int32_t y, Anchor anchor) {
    label_.draw(x, y, anchorCode(anchor), nullptr);
}

}  // namespace charttovect
