#pragma once
// Tick styles and ticks: the marks, gridlines and labels along an axis.

#include <cstdint>
#include <memory>

#include "foundation/text/wstring.h"
#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "vector/style/pen.h"

namespace kes {
class TextLabel;
}

namespace charttovect {

class Axis;
class DataPoint;

/// How the major or the minor ticks of an axis look. A null tick pen (style 5) counts as no marks.
class AxisTickStyle {
  public:
    AxisTickStyle() = default;
    AxisTickStyle(const AxisTickStyle&) = delete;
    AxisTickStyle& operator=(const AxisTickStyle&) = delete;
    virtual ~AxisTickStyle() = default;

    /// The style of label-only ticks and category label ticks, shared by every axis.
    static const AxisTickStyle& labelStyle();

    /// Whether marks are drawn: a kind other than none and a tick pen that draws.
    bool drawsMarks() const noexcept { return kind != kes::KSChartTicktag::None && !tickPen.isNull(); }

    /// None, inside the plot, or (any other value) outside.
    kes::KSChartTicktag kind = kes::KSChartTicktag::None;
    /// Mark length from the tick point toward the labels, and its part inside the plot; set by
    /// the axis layout.
    int32_t outerLength = 0;
    int32_t innerLength = 0;
    kes::Pen tickPen;
    kes::Pen gridlinePen;
    /// The count of the axis definition, at least 1; kept, not read.
    uint32_t count = 1;
    /// The label interval this style proposes.
    kes::SettableValue<uint32_t> option{1};
};

/// One tick: a position on the scale, a style, and either a formatted label text or a category
/// label point. Owns its text label, made on first use.
class AxisTick {
  public:
    AxisTick(Axis* axis, const AxisTickStyle* style, double value, bool major);
    /// Takes the point's value as the tick value; the point is lent.
    AxisTick(Axis* axis, const AxisTickStyle* style, const DataPoint* point, bool major);
    AxisTick(const AxisTick&) = delete;
    AxisTick& operator=(const AxisTick&) = delete;
    virtual ~AxisTick();

    /// The label, made on first use from the text, else from the point; none with neither.
    kes::TextLabel* getLabel();
    /// The label if it was made, without making it.
    kes::TextLabel* existingLabel() const noexcept { return label_.get(); }

    Axis* axis;
    const AxisTickStyle* style;
    double value;
    /// The category label point, lent; none for interval and label-only ticks.
    const DataPoint* point = nullptr;
    bool major;
    kes::WString labelText;
    /// 0x00BBGGRR from the number formatter; 0 for none.
    uint32_t labelColor = 0;
    /// Category label level: 0 for the points themselves.
    int32_t level = 0;

  private:
    std::unique_ptr<kes::TextLabel> label_;
};

}  // namespace charttovect
