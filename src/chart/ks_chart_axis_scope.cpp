// The chart stage's axis scope: the axis messages, and how an axis definition is given to the
// axis that the chart makes for it.
#include "chart/ks_chart_to_ks_vect.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/axis_definition.h"
#include "chart/chart.h"
#include "chart/ks_chart_to_ks_vect_checks.h"
#include "chart/legend/legend.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot.h"
#include "chart/plot/plot_area.h"
#include "chart/titles/title.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/log.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/anchor.h"
#include "vector/style/border_style.h"

namespace charttovect {

using scopechecks::lengthOf;
using scopechecks::need;
using scopechecks::refuse;

namespace {

/// What an axis definition gives one of the axis's two tick styles.
void applyTickStyle(AxisTickStyle& style, const kes::SettableValue<uint32_t>& count,
                    const kes::SettableValue<uint32_t>& option,
                    const kes::SettableValue<kes::KSChartTicktag>& kind, const kes::Pen* tickPen,
                    const kes::Pen* gridlinePen) {
    // Only what the definition received overwrites the style, so the axis keeps its own defaults
    // for the rest. A tick count is raised to at least 1: a given 0 is stored as 1, a given 5
    // stays 5.
    if (count.isSet()) style.count = std::max<uint32_t>(count.get(), 1);
    if (option.isSet()) style.option.set(option.get());
    if (kind.isSet()) style.kind = kind.get();
    if (tickPen != nullptr) style.tickPen = *tickPen;
    if (gridlinePen != nullptr) style.gridlinePen = *gridlinePen;
}

}  // namespace

// Axis scope.

void KSChartToKSVect::beginAxis(kes::KSAxisTypetag type) {
    // The definition is kept apart from the chart until endAxis, because the axis class that
    // createAxis needs may arrive after any of the other settings. Axis scopes do not nest. The
    // row restarts because point messages inside the scope fill the definition's labelPoints from
    // row 0.
    openChart();
    need(axis_ == nullptr);
    axis_ = std::make_unique<AxisDefinition>(type);
    row_ = 0;
}

// Each of these setters refuses the message unless a chart and an axis are open, and then only
// records the value as set. Nothing reaches a real axis before endAxis, and the flags given here
// can still discard some recorded values there.
void KSChartToKSVect::axisFlags(uint32_t flags) { openAxis().flags.set(flags); }
void KSChartToKSVect::axisMinimum(double minimum) { openAxis().minimum.set(minimum); }
void KSChartToKSVect::axisMaximum(double maximum) { openAxis().maximum.set(maximum); }
void KSChartToKSVect::axisMajorCount(uint32_t count) { openAxis().majorCount.set(count); }
void KSChartToKSVect::axisMinorCount(uint32_t count) { openAxis().minorCount.set(count); }
void KSChartToKSVect::axisMajorInterval(double interval) { openAxis().majorInterval.set(interval); }
void KSChartToKSVect::axisMinorInterval(double interval) { openAxis().minorInterval.set(interval); }
void KSChartToKSVect::axisMajorOption(uint32_t option) { openAxis().majorOption.set(option); }
void KSChartToKSVect::axisMinorOption(uint32_t option) { openAxis().minorOption.set(option); }

void KSChartToKSVect::axisLinePen(const kes::Pen* pen) {
    // The scope is checked before the pen, so a message outside an axis is refused even when it
    // carries no pen. A null pen leaves the definition as it was.
    AxisDefinition& axis = openAxis();
    if (pen == nullptr) return;
    axis.axisStyle.setPen(*pen);
    axis.linePenSet = true;
}

void KSChartToKSVect::axisPosition(kes::KSAxisPositiontag position) { openAxis().position.set(position); }
void KSChartToKSVect::axisMajorTick(kes::KSChartTicktag tick) { openAxis().majorTick.set(tick); }
void KSChartToKSVect::axisMinorTick(kes::KSChartTicktag tick) { openAxis().minorTick.set(tick); }
void KSChartToKSVect::axisClass(kes::KSAxisClasstag axisClass) { openAxis().axisClass.set(axisClass); }

void KSChartToKSVect::axisMajorPen(const kes::Pen* pen) {
    AxisDefinition& axis = openAxis();
    if (pen == nullptr) return;
    // The pen is a plain member that cannot tell whether it was given, so the flag beside it
    // carries that. Without the flag, applyAxisDefinition passes null and the axis keeps its own
    // tick pen.
    axis.majorTickPen = *pen;
    axis.majorTickPenSet = true;
}

void KSChartToKSVect::axisMinorPen(const kes::Pen* pen) {
    AxisDefinition& axis = openAxis();
    if (pen == nullptr) return;
    axis.minorTickPen = *pen;
    axis.minorTickPenSet = true;
}

void KSChartToKSVect::axisTextStyle(const kes::BasicStyle* style) {
    AxisDefinition& axis = openAxis();
    if (style == nullptr) return;
    // The text attributes share axisStyle with the line pen. Separate flags for the two let
    // applyAxisDefinition hand over one without overwriting the other on the axis.
    axis.axisStyle.copyCharAttributes(*style, false);
    axis.textStyleSet = true;
}

void KSChartToKSVect::axisNumberFormat(uint32_t formatId) { openAxis().numberFormat.set(formatId); }
// The angle is kept in whole degrees here and turned into radians when the definition is applied.
void KSChartToKSVect::axisTextAngle(int32_t degrees) { openAxis().textAngle.set(degrees); }

void KSChartToKSVect::axisDisplayUnits(double divisor, bool automatic, int32_t showLabel,
                                       const kes::RectBorderStyle* /*border*/, bool /*switch1*/,
                                       bool /*switch2*/, bool /*switch3*/, uint32_t /*value*/,
                                       const kes::BasicStyle* labelStyle) {
    AxisDefinition& axis = openAxis();
    // Only one of the two is recorded: with automatic units the divisor argument is ignored, and
    // otherwise the automatic setting stays unset. applyAxisDefinition fills the missing one from
    // the axis itself.
    if (automatic)
        axis.unitsAutomatic.set(true);
    else
        axis.unitsDivisor.set(divisor);
    axis.unitsShowLabel.set(showLabel != 0);
    if (labelStyle != nullptr) {
        axis.unitsLabelStyle.copyCharAttributes(*labelStyle, false);
        axis.unitsLabelStyleSet = true;
    }
}

void KSChartToKSVect::endAxis() {
    AxisDefinition& definition = openAxis();
    // The class selects which axis the chart creates, so a definition without one is refused
    // before anything is added to the chart.
    need(definition.axisClass.isSet());
    Axis& axis = *openChart().createAxis(uint32_t(definition.axisClass.get()));
    // The definition must outlive this call, which reads it throughout; only then does the reset
    // close the scope and let another beginAxis through.
    applyAxisDefinition(definition, axis);
    axis_.reset();
}

void KSChartToKSVect::applyAxisDefinition(AxisDefinition& d, Axis& axis) {
    axis.setAxisType(d.type);
    axis.setCategoryLabels(&d.labelPoints);
    // This must run before the values below are tested, since it unsets those whose validity bit
    // is clear. For example, a minimum of 5 with flags lacking MinimumValid is not applied. If no
    // flags message came, every value that was given is used.
    if (d.flags.isSet()) applyAxisFlags(d, axis);
    if (d.minimum.isSet()) axis.setMinimum(d.minimum.get(), false);
    if (d.maximum.isSet()) axis.setMaximum(d.maximum.get(), false);
    if (d.majorInterval.isSet()) axis.setMajorInterval(d.majorInterval.get(), false);
    if (d.minorInterval.isSet()) axis.setMinorInterval(d.minorInterval.get(), false);
    applyTickStyle(axis.majorTickStyle(), d.majorCount, d.majorOption, d.majorTick,
                   d.majorTickPenSet ? &d.majorTickPen : nullptr,
                   d.majorGridlinePenSet ? &d.majorGridlinePen : nullptr);
    applyTickStyle(axis.minorTickStyle(), d.minorCount, d.minorOption, d.minorTick,
                   d.minorTickPenSet ? &d.minorTickPen : nullptr,
                   d.minorGridlinePenSet ? &d.minorGridlinePen : nullptr);
    if (d.position.isSet()) axis.setPosition(d.position.get());
    if (d.numberFormat.isSet()) axis.setNumberFormat(d.numberFormat.get());
    // Degrees become radians: 90 gives about 1.5708 and -45 about -0.7854.
    if (d.textAngle.isSet()) axis.setLabelAngle(float(double(d.textAngle.get()) * 3.1415927 / 180.0));
    // One given setting is enough to call setDisplayUnits, which takes all three. A missing
    // divisor or automatic setting is read back from the axis so that it stays unchanged, while a
    // missing label switch counts as false.
    if (d.unitsDivisor.isSet() || d.unitsAutomatic.isSet() || d.unitsShowLabel.isSet())
        axis.setDisplayUnits(
            d.unitsDivisor.isSet() ? d.unitsDivisor.get() : axis.displayUnitDivisor(),
            d.unitsAutomatic.isSet() ? d.unitsAutomatic.get() : axis.areDisplayUnitsAutomatic(),
            d.unitsShowLabel.isSet() && d.unitsShowLabel.get());
    // The unit label prefers the style sent with the display units and falls back on the axis's
    // text style. With neither, it keeps what the axis gave it.
    if (d.unitsLabelStyleSet)
        axis.unitLabelStyle().copyCharAttributes(d.unitsLabelStyle, false);
    else if (d.textStyleSet)
        axis.unitLabelStyle().copyCharAttributes(d.axisStyle, false);
    if (d.textStyleSet) axis.axisStyle().copyCharAttributes(d.axisStyle, false);
    if (d.linePenSet && d.axisStyle.getPen() != nullptr) axis.axisStyle().setPen(*d.axisStyle.getPen());
}

void KSChartToKSVect::applyAxisFlags(AxisDefinition& d, Axis& axis) {
    const uint32_t flags = d.flags.get();
    // The cast gives null for an axis that is not numeric; such an axis gets a warning instead of
    // a logarithmic or percent scale, and the remaining flags still apply to it.
    auto* numeric = dynamic_cast<NumericAxis*>(&axis);
    // The two scales exclude each other, so setting one switches the other off, and Logarithmic
    // wins when both bits are set. The percent branch passes the current base back so that only
    // the logarithmic switch changes.
    if ((flags & AxisFlag::Logarithmic) != 0) {
        if (numeric != nullptr) {
            numeric->setLogarithmic(true, 10.0);
            numeric->setPercent(false);
        } else {
            warn("Category and series axes may not have SOC_AXISTYPE_LOG set");
        }
    } else if ((flags & AxisFlag::Percent) != 0) {
        if (numeric != nullptr) {
            numeric->setPercent(true);
            numeric->setLogarithmic(false, numeric->getLogBase());
        } else {
            warn("Category and series axes may not have SOC_AXISTYPE_PERCENT set");
        }
    }
    // These bits only switch a property on. A clear bit leaves the axis's own setting alone rather
    // than turning it off.
    if ((flags & AxisFlag::Reversed) != 0) axis.setReversed(true);
    if ((flags & AxisFlag::BetweenTicks) != 0) axis.setBetweenTicks(true, false);
    if ((flags & AxisFlag::CircularGridlines) != 0) axis.setCircularGridlines(true);
    if ((flags & AxisFlag::Hidden) != 0) axis.setHidden(true);
    // A value whose validity bit is clear counts as never given.
    auto forget = [flags](uint32_t bit, auto& value) {
        // The holder is rebuilt from its own content, which leaves the number in place but drops
        // the mark that it was set; applyAxisDefinition tests that mark.
        if ((flags & bit) == 0) value = std::remove_reference_t<decltype(value)>(value.get());
    };
    forget(AxisFlag::MinimumValid, d.minimum);
    forget(AxisFlag::MaximumValid, d.maximum);
    forget(AxisFlag::MajorCountValid, d.majorCount);
    forget(AxisFlag::MinorCountValid, d.minorCount);
    forget(AxisFlag::MajorIntervalValid, d.majorInterval);
    forget(AxisFlag::MinorIntervalValid, d.minorInterval);
    forget(AxisFlag::MajorOptionValid, d.majorOption);
    forget(AxisFlag::MinorOptionValid, d.minorOption);
}

void KSChartToKSVect::axisMajorGridlines(kes::KSAxisTypetag type, const kes::Pen* pen) {
    setGridlines(type, pen, true);
}

void KSChartToKSVect::axisMinorGridlines(kes::KSAxisTypetag type, const kes::Pen* pen) {
    setGridlines(type, pen, false);
}

void KSChartToKSVect::setGridlines(kes::KSAxisTypetag type, const kes::Pen* pen, bool major) {
    Chart& chart = openChart();
    // While the axis of this type is still being defined, the pen waits in its definition until
    // endAxis. A message for another type goes to an axis the chart already has, even if some axis
    // scope is open.
    if (axis_ != nullptr && axis_->type == type) {
        if (pen == nullptr) return;
        (major ? axis_->majorGridlinePen : axis_->minorGridlinePen) = *pen;
        (major ? axis_->majorGridlinePenSet : axis_->minorGridlinePenSet) = true;
        return;
    }
    Axis* axis = chart.findAxisByType(uint32_t(type));
    // The axis must exist even when the pen is null; a null pen then changes nothing.
    need(axis != nullptr);
    if (pen != nullptr) (major ? axis->majorTickStyle() : axis->minorTickStyle()).gridlinePen = *pen;
}

}  // namespace charttovect
