// Building a chart before its first layout: the checks against its type and subtype, the
// defaults, the exchange of X and Y, the axes of radar and pie charts, the titles, the value
// axes' ticks and the legend's entries.
#include <algorithm>
#include <array>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/chart.h"
#include "chart/legend/legend.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot_area.h"
#include "chart/titles/title.h"
#include "layout/anchor.h"

namespace charttovect {

namespace {

namespace Place = kes::LegendPlacement;

constexpr uint32_t kSeriesAxisClass = 2;
constexpr double kZeroInclusionThreshold = 20.0;

}  // namespace

// The order matters: each step reads what earlier ones settled. Defaults come before the exchange
// because a chart with no type becomes a Bar, which has X and Y exchanged. The exchange comes
// before the titles are placed, because these look up their axes by the exchanged types. Axes join
// the plot area last, once their types, positions and ticks are settled.
void Chart::build() {
    applyDepthAxisRules();
    applyDefaults();
    exchangeXAndY();
    seriesList_->validate();
    retypeRadarAndPieAxes();
    placeTitles();
    createValueAxisTicks();
    prepareLegend();
    plotArea_->addAxes();
}

// Decides for applyDepthAxisRules whether Z axes are kept or removed. It reads the subtype before
// defaults are filled in, so it sees only what the chart was given.
bool Chart::requiresDepthAxis() const {
    switch (type) {
        case ChartType::Bar:
        case ChartType::Column:
            return subtype == ChartSubtype::SeriesInDepth;
        case ChartType::Line:
        case ChartType::HorizontalLine:
            return subtype == ChartSubtype::Plain3D || subtype == ChartSubtype::LinesInDepth;
        case ChartType::Kind11:
        case ChartType::Contour:
            return subtype == ChartSubtype::Plain3D;
        default:
            return false;
    }
}

void Chart::applyDepthAxisRules() {
    if (requiresDepthAxis()) {
        Axis* depth = findAxisByType(kes::KSAxisTypetag::Z1);
        if (depth == nullptr) depth = findAxisByType(kes::KSAxisTypetag::Z2);
        // Kind11 without a form is turned into a box column chart. A Z axis, if present, selects
        // SeriesInDepth; without one the result is Clustered3D, which needs no depth axis, so none
        // is created here.
        if (type == ChartType::Kind11 && subtype == ChartSubtype::Plain3D && form == ChartForm::NotGiven) {
            type = ChartType::Column;
            form = ChartForm::Boxes;
            subtype = depth != nullptr ? ChartSubtype::SeriesInDepth : ChartSubtype::Clustered3D;
        } else if (depth == nullptr) {
            warn(
                "This chart type and subtype requires a Z axis, but no Z axis was specified. A default Z "
                "axis will be created.");
            createAxis(kSeriesAxisClass)->setAxisType(kes::KSAxisTypetag::Z1);
        }
        // Leaves before the loop below, which would remove the Z axis just found or created.
        return;
    }
    // Runs from the end so that removing an axis does not shift the indexes still to be visited.
    for (int32_t i = axes_.count() - 1; i >= 0; --i) {
        const uint32_t axisType = uint32_t(axes_.get(i)->type());
        if (axisType != uint32_t(kes::KSAxisTypetag::Z1) && axisType != uint32_t(kes::KSAxisTypetag::Z2))
            continue;
        warn("A Z axis was specified, but is not supported for this chart type");
        removeAxisAt(i);
    }
    // The flat counterpart of the conversion above. Setting the form here also keeps applyDefaults
    // from choosing one.
    if (type == ChartType::Kind11 && subtype == ChartSubtype::Plain && form == ChartForm::NotGiven) {
        type = ChartType::Column;
        subtype = ChartSubtype::Clustered;
        form = ChartForm::Boxes;
    }
}

namespace {

/// What a chart of a type takes when the document gives it no subtype or no form. A stock
/// chart's form depends on its series (Chart::stockForm); types missing here keep 0 for both.
struct ChartDefaults {
    ChartType type;
    ChartSubtype subtype;
    ChartForm form;
};

// The array's size is written out, so it has to change along with the rows: a surplus row does not
// compile, and a missing one leaves a zero-filled entry that defaultsOf would still search.
constexpr std::array<ChartDefaults, 16> kChartDefaults{{
    {ChartType::Bar, ChartSubtype::Clustered, ChartForm::Boxes},
    {ChartType::Column, ChartSubtype::Clustered, ChartForm::Boxes},
    {ChartType::Line, ChartSubtype::Plain, ChartForm::LinesWithMarkers},
    {ChartType::Pie, ChartSubtype::Plain, ChartForm::Pie},
    {ChartType::Kind11, ChartSubtype::Kind11Default, ChartForm::NotGiven},
    {ChartType::Radar, ChartSubtype::Plain, ChartForm::LinesWithMarkers},
    {ChartType::Contour, ChartSubtype::Plain3D, ChartForm::FilledContour},
    {ChartType::HorizontalLine, ChartSubtype::Plain, ChartForm::LinesWithMarkers},
    {ChartType::Scatter, ChartSubtype::PlainScatter, ChartForm::ScatterMarkers},
    {ChartType::Bubble, ChartSubtype::Plain, ChartForm::NotGiven},
    {ChartType::Kind18, ChartSubtype::Plain, ChartForm::NotGiven},
    {ChartType::Kind19, ChartSubtype::Plain, ChartForm::NotGiven},
    {ChartType::Kind20, ChartSubtype::Plain, ChartForm::NotGiven},
    {ChartType::Kind21, ChartSubtype::Plain, ChartForm::NotGiven},
    {ChartType::Scatter22, ChartSubtype::PlainScatter, ChartForm::ScatterMarkers},
    {ChartType::Stock, ChartSubtype::Plain, ChartForm::NotGiven},
}};

constexpr ChartDefaults defaultsOf(ChartType type) {
    for (const ChartDefaults& d : kChartDefaults)
        if (d.type == type) return d;
    return {type, ChartSubtype::NotGiven, ChartForm::NotGiven};
}

}  // namespace

// High and low are implied and never looked up. The extra series counts only when there is an open
// series: open, close and extra give StockOpenHighLowCloseExtra, while close and extra without
// open give plain StockHighLowClose.
ChartForm Chart::stockForm() const {
    const bool close = seriesList_->findSeries(SeriesType::StockClose) != nullptr;
    const bool open = seriesList_->findSeries(SeriesType::StockOpen) != nullptr;
    const bool extra = seriesList_->findSeries(SeriesType::StockExtra) != nullptr;
    if (close && open)
        return extra ? ChartForm::StockOpenHighLowCloseExtra : ChartForm::StockOpenHighLowClose;
    if (close) return ChartForm::StockHighLowClose;
    if (open) return extra ? ChartForm::StockOpenHighLowExtra : ChartForm::StockOpenHighLow;
    return ChartForm::StockHighLow;
}

void Chart::applyDefaults() {
    if (type == ChartType::NotGiven) type = ChartType::Bar;
    // Looked up after the type is settled, as the type picks the row. Values already given are
    // kept, so subtype and form are filled in independently.
    const ChartDefaults defaults = defaultsOf(type);
    if (subtype == ChartSubtype::NotGiven) subtype = defaults.subtype;
    if (form == ChartForm::NotGiven) form = type == ChartType::Stock ? stockForm() : defaults.form;
}

void Chart::exchangeXAndY() {
    if (type != ChartType::Bar && type != ChartType::HorizontalLine && type != ChartType::Scatter) return;
    // X1, X2, Y1, Y2 become Y1, Y2, X1, X2.
    for (Axis* axis : axes_) {
        const uint32_t t = uint32_t(axis->type());
        // Flipping bit 1 swaps X with Y and keeps bit 0, which tells the first axis from the
        // second: 1 (X2) becomes 3 (Y2), and 2 (Y1) becomes 0 (X1). Higher types stay as they are.
        if (t <= 3) axis->setAxisType(kes::KSAxisTypetag(t ^ 2u));
    }
    for (Title* title : titles_) {
        const uint32_t kind = uint32_t(title->kind.get());
        // Title kinds 2 to 5 are the axis types 0 to 3 plus 2, so they must move in step with the
        // axes. A title of kind 2 becomes 4 and still reaches its axis, whose type went from 0 to
        // 2.
        if (kind >= 2 && kind <= 5)
            title->kind.set(kes::KSChartTitleTypetag(kind <= 3 ? kind + 2 : kind - 2));
    }
    for (DataSeries* series : seriesList_->series()) {
        // Series references move one way only: a plot axis goes from Y to X (3 becomes 1) and a
        // category axis from X to Y (0 becomes 2). References already on the other side are left
        // alone.
        const uint32_t plot = uint32_t(series->plotAxisType.get());
        if (plot == 2 || plot == 3) series->plotAxisType.set(kes::KSAxisTypetag(plot - 2));
        const uint32_t category = uint32_t(series->categoryAxisType.get());
        if (category <= 1) series->categoryAxisType.set(kes::KSAxisTypetag(category + 2));
    }
}

void Chart::retypeRadarAndPieAxes() {
    if (type == ChartType::Radar) {
        for (Axis* axis : axes_) {
            const uint32_t t = uint32_t(axis->type());
            if (t <= 1) {
                axis->setAxisType(kes::KSAxisTypetag::RadarCategory);
                axis->setPosition(kes::KSAxisPositiontag::RadarCategory);
            } else if (t <= 3) {
                axis->setAxisType(kes::KSAxisTypetag::RadarValue);
                axis->setPosition(kes::KSAxisPositiontag::RadarValue);
            } else {
                warn("Axis type must be X1, X2, Y1 or Y2 for radar charts");
                axis->setPosition(kes::KSAxisPositiontag::None);
            }
        }
    } else if (type == ChartType::Pie) {
        for (Axis* axis : axes_) {
            // Skipping axes that already have no position keeps the warning for those actually
            // changed.
            if (axis->getPosition() == kes::KSAxisPositiontag::None) continue;
            warn("Axis position must be SOC_POSITION_NONE for pie charts");
            axis->setPosition(kes::KSAxisPositiontag::None);
        }
    }
}

void Chart::placeTitles() {
    for (Title* title : titles_) {
        const uint32_t kind = uint32_t(title->kind.get());
        // Tested before the position, so an axis title goes to its axis even if it carries
        // coordinates. Kind minus 2 is the axis type, and a second title for the same axis raises
        // ERROR_INVALID_STATE.
        if (kind >= 2 && kind <= 7) {
            setAxisTitle(kind - 2, title);
            continue;
        }
        if (title->hasPosition()) {
            positionedTitles_.append(add(title, title->x(), title->y()));
        } else if (kind == 1) {
            // The chart title goes after the first free title, when there is one.
            titleColumn_->insert(std::min<int32_t>(1, titleColumn_->getChildCount()), title);
        } else {
            // Each further free title goes in front of the earlier ones. Free title A, the chart
            // title T, then free title B give the order B, A, T.
            titleColumn_->insert(0, title);
        }
    }
}

// Scales every axis on its own first, then brings the value axes closer together by extending some
// of them to zero. Ticks are created again after each change, since the limits are read from the
// axis after createTicks.
void Chart::createValueAxisTicks() {
    DynamicArray<Axis*> valueAxes;
    bool startsAtZero = false;
    bool endsAtZero = false;
    for (Axis* axis : axes_) {
        axis->createTicks();
        if (axis->getAxisClass() != kes::KSAxisClasstag::Value) continue;
        valueAxes.append(axis);
        if (axis->minimum() == 0)
            startsAtZero = true;
        else if (axis->maximum() == 0)
            endsAtZero = true;
    }
    if (valueAxes.count() < 2) return;
    Axis* first = valueAxes.get(0);
    Axis* second = valueAxes.get(1);
    // Only the first two value axes are compared. When one starts exactly at zero and the other
    // above it, the latter is scaled again with the threshold. The cast relies on axes of class
    // Value being NumericAxis objects.
    if (first->minimum() == 0 && second->minimum() > 0) {
        static_cast<NumericAxis*>(second)->setZeroInclusionThreshold(kZeroInclusionThreshold);
        second->createTicks();
    } else if (second->minimum() == 0 && first->minimum() > 0) {
        static_cast<NumericAxis*>(first)->setZeroInclusionThreshold(kZeroInclusionThreshold);
        first->createTicks();
    }
    // Goes on only if the first pass found zero at one end alone. With no zero, or with zero as
    // the minimum of one axis and the maximum of another, there is no common end to extend to.
    if (startsAtZero == endsAtZero) return;
    for (Axis* axis : valueAxes) {
        const double minimum = axis->minimum();
        const double maximum = axis->maximum();
        // An axis is extended only if its range is wider than its gap to zero, so that the data is
        // not squeezed. A range of 40 to 100 spans 60, more than 40, and now starts at 0; 80 to
        // 100 spans 20 and stays. Negative ranges mirror this at their maximum.
        if (startsAtZero && minimum > 0 && maximum - minimum > minimum) {
            axis->setMinimum(0.0, false);
            axis->createTicks();
        } else if (endsAtZero && maximum < 0 && maximum - minimum > -maximum) {
            axis->setMaximum(0.0, false);
            axis->createTicks();
        }
    }
}

void Chart::prepareLegend() {
    if (!legend_) return;
    // Zero counts as not chosen, and any other value is kept. Only the horizontal bits are tested,
    // so a legend placed both left and top gets 1, like one at the left.
    if (legend_->layoutValue() == 0)
        legend_->setLayoutValue((legendPlacement_ & (Place::Left | Place::Right)) != 0 ? 1u : 2u);
    legend_->createEntries();
}

}  // namespace charttovect
