/*
 * Builds ticks and, on the first request, the text label each one shows. getLabel keeps its
 * result, so the text, point and colour of a tick must be set before the first call; later changes
 * to them do not reach the label.
 */
#include "chart/axes/axis_tick.h"

#include "chart/axes/axis.h"
#include "chart/model/data_point.h"
#include "layout/text_label.h"
#include "vector/style/brush.h"

namespace charttovect {

const AxisTickStyle& AxisTickStyle::labelStyle() {
    static const AxisTickStyle style;
    return style;
}

AxisTick::AxisTick(Axis* axis, const AxisTickStyle* style, double value, bool major)
    : axis(axis), style(style), value(value), major(major) {}

AxisTick::AxisTick(Axis* axis, const AxisTickStyle* style, const DataPoint* point, bool major)
    : axis(axis), style(style), value(point->value().get()), point(point), major(major) {}

// Defined here because the header only declares TextLabel, and unique_ptr needs the full type to
// delete it.
AxisTick::~AxisTick() = default;

kes::TextLabel* AxisTick::getLabel() {
    if (label_ != nullptr) return label_.get();
    const bool fromText = !labelText.isEmpty();
    if (!fromText && point == nullptr) return nullptr;

    AxisChart& chart = *axis->chart();
    kes::KSText* out = chart.textOutput();
    const int32_t dx = chart.chartXDirection();
    const int32_t dy = chart.chartYDirection();
    if (fromText) {
        label_ = std::make_unique<kes::TextLabel>(labelText.view(), out, dx, dy, 1.0f, 0, 0);
    } else if (point->textId().isSet() && point->textId().get() != kes::ItemId::none) {
        label_ = std::make_unique<kes::TextLabel>(point->textId().get(), out, dx, dy, 1.0f, 0, 0);
    } else {
        label_ = std::make_unique<kes::TextLabel>(point->text().view(), out, dx, dy, 1.0f, 0, 0);
    }

    // A tick with a point takes the point's style even when its words come from labelText.
    const kes::Style* parent = point != nullptr ? point->getTextStyle() : &axis->axisStyle();
    label_->setStyle(parent);
    label_->clearWrap();
    label_->clearRotateToFit();

    // The colour follows the source of the words: the point's colour for point text, labelColor
    // for formatted text. Without either, the style's own brush stays.
    kes::SettableValue<uint32_t> colour;
    if (!fromText && point->color().isSet()) colour.set(point->color().get());
    if (fromText && labelColor != 0) colour.set(labelColor);
    if (colour.isSet()) {
        label_->style().setTextBrush(kes::Brush(colour.get(), 0));
        label_->markDirty();
    }
    return label_.get();
}

}  // namespace charttovect
