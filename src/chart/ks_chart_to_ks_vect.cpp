#include "chart/ks_chart_to_ks_vect.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/axis_definition.h"
#include "chart/chart.h"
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

using kes::INTERFACE_VERSION;

namespace {

/// A message whose scope is not open.
[[noreturn]] void refuse() { kes::throwError(kes::ERROR_INVALID_STATE); }

void need(bool condition) {
    if (!condition) refuse();
}

/// A text length as the strings take it.
int lengthOf(uint32_t length) { return int(std::min<uint32_t>(length, uint32_t(INT32_MAX))); }

/// The nearest chart edge to a title's rectangle, as LegendPlacement flags: top, left, bottom,
/// right, ties to the first.
uint32_t nearestEdge(const kes::GDIRECTtag& rect, int32_t width, int32_t height) {
    namespace Place = kes::LegendPlacement;
    const int64_t distances[] = {int64_t{rect.top}, int64_t{rect.left}, int64_t{height} - rect.bottom,
                                 int64_t{width} - rect.right};
    constexpr uint32_t edges[] = {
        Place::Top | Place::CentredHorizontally, Place::Left | Place::CentredVertically,
        Place::Bottom | Place::CentredHorizontally, Place::Right | Place::CentredVertically};
    size_t best = 0;
    for (size_t i = 1; i < 4; ++i)
        if (distances[i] < distances[best]) best = i;
    return edges[best];
}

/// What an axis definition gives one of the axis's two tick styles.
void applyTickStyle(AxisTickStyle& style, const kes::SettableValue<uint32_t>& count,
                    const kes::SettableValue<uint32_t>& option,
                    const kes::SettableValue<kes::KSChartTicktag>& kind, const kes::Pen* tickPen,
                    const kes::Pen* gridlinePen) {
    if (count.isSet()) style.count = std::max<uint32_t>(count.get(), 1);
    if (option.isSet()) style.option.set(option.get());
    if (kind.isSet()) style.kind = kind.get();
    if (tickPen != nullptr) style.tickPen = *tickPen;
    if (gridlinePen != nullptr) style.gridlinePen = *gridlinePen;
}

}  // namespace

KSChartToKSVect::KSChartToKSVect(kes::Log* owner, const kes::ComponentInfo* info) : Component(owner, info) {}

KSChartToKSVect::~KSChartToKSVect() = default;

void KSChartToKSVect::start() { resetChart(); }

void KSChartToKSVect::stop() {
    resetChart();
    chunkerInfo_ = nullptr;
    vect_ = nullptr;
    text_ = nullptr;
}

void* KSChartToKSVect::getInterface(uint32_t id, uint32_t version) {
    return kes::offerInterface<kes::KSChart>(id, version, this);
}

void KSChartToKSVect::setProperty(uint32_t id, uint64_t value) { detail_.takeProperty(id, value); }

void KSChartToKSVect::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    kes::takeInterface(id, version, iface, chunkerInfo_);
}

void KSChartToKSVect::setUsedInterface(uint32_t id, uint32_t version, void* iface) {
    kes::takeInterface(id, version, iface, vect_);
    kes::takeInterface(id, version, iface, text_);
}

void KSChartToKSVect::resetChart() {
    chart_.reset();
    laidOut_ = false;
    buildFailure_.reset();
    closeScopes();
}

void KSChartToKSVect::closeScopes() {
    axis_.reset();
    legend_ = nullptr;
    series_ = nullptr;
    category_ = nullptr;
    row_ = 0;
    inData_ = false;
    inLabels_ = false;
    inBubbleSizes_ = false;
    // A stream that ended inside a pie split or a multi-value point must not refuse the next chart.
    inPieSplit_ = false;
    inMultiValuePoint_ = false;
    subIndex_ = 0;
    subPointHead_ = nullptr;
    subPoint_ = nullptr;
}

// Scopes.

Chart& KSChartToKSVect::openChart() const {
    need(chart_ != nullptr);
    return *chart_;
}

Legend& KSChartToKSVect::openLegend() const {
    need(chart_ != nullptr && legend_ != nullptr);
    return *legend_;
}

AxisDefinition& KSChartToKSVect::openAxis() const {
    need(chart_ != nullptr && axis_ != nullptr);
    return *axis_;
}

DataSeries& KSChartToKSVect::openSeries() const {
    need(chart_ != nullptr && series_ != nullptr);
    return *series_;
}

Category& KSChartToKSVect::openCategory() const {
    need(chart_ != nullptr && category_ != nullptr);
    return *category_;
}

void KSChartToKSVect::warn(const char* text) {
    if (getOwner() != nullptr) getOwner()->warning(text);
}

// Chart scope.

bool KSChartToKSVect::beginChart() {
    if (chart_ != nullptr && laidOut_) return false;
    resetChart();
    auto chart = std::make_unique<Chart>(getOwner(), chunkerInfo_, vect_, text_, &detail_);
    if (chunkerInfo_ != nullptr) {
        const RECT* bounds = chunkerInfo_->getSectionBounds();
        chart->originX = bounds->left;
        chart->originY = bounds->top;
        chart->setSize(kes::saturateToInt32(int64_t{bounds->right} - bounds->left),
                       kes::saturateToInt32(int64_t{bounds->bottom} - bounds->top));
    }
    chart_ = std::move(chart);
    return true;
}

void KSChartToKSVect::chartType(uint32_t type) { openChart().type = type; }
void KSChartToKSVect::chartSubtype(uint32_t subtype) { openChart().subtype = subtype; }
void KSChartToKSVect::chartForm(uint32_t form) { openChart().form = form; }

void KSChartToKSVect::chartOrigin(int32_t x, int32_t y) {
    Chart& chart = openChart();
    chart.originX = x;
    chart.originY = y;
}

void KSChartToKSVect::chartSize(int32_t width, int32_t height) {
    Chart& chart = openChart();
    need(width >= 1 && height >= 1);
    chart.setSize(width, height);
}

void KSChartToKSVect::chartBorder(const kes::RectBorderStyle* border) {
    Chart& chart = openChart();
    if (border != nullptr) *chart.getBorderStyle() = *border;
}

void KSChartToKSVect::endChart() {
    Chart& chart = openChart();
    if (buildFailure_) throw *buildFailure_;
    if (!laidOut_) {
        try {
            chart.build();
            chart.endUpdate();
        } catch (const kes::Exception& failure) {
            // Building again would work on the half-built model: keep the error instead.
            buildFailure_.emplace(failure);
            throw;
        }
        laidOut_ = true;
    }
    chart.draw(chart.originX, chart.originY, kes::kTopLeftAnchor);
}

void KSChartToKSVect::plotOrigin(int32_t x, int32_t y) { openChart().setPlotOrigin(x, y); }
void KSChartToKSVect::plotSize(int32_t width, int32_t height) { openChart().setPlotSize(width, height); }

void KSChartToKSVect::plotAreaBorder(const kes::RectBorderStyle* border) {
    Chart& chart = openChart();
    if (border != nullptr) chart.plotArea()->setBorderStyle(border);
}

// Legend scope.

void KSChartToKSVect::beginLegend() {
    Chart& chart = openChart();
    need(chart.legend() == nullptr);
    legend_ = chart.createLegend();
    row_ = 0;
}

void KSChartToKSVect::legendOrigin(int32_t x, int32_t y) { openLegend().setPosition(x, y); }
void KSChartToKSVect::legendSize(int32_t width, int32_t height) { openLegend().setOwnSize(width, height); }

void KSChartToKSVect::legendBorder(const kes::RectBorderStyle* border) {
    Legend& legend = openLegend();
    if (border != nullptr) *legend.getBorderStyle() = *border;
}

void KSChartToKSVect::legendLayout(uint32_t layout) { openLegend().setLayoutValue(layout); }

void KSChartToKSVect::legendEntryCount(uint32_t count) {
    openLegend().setEntryLimit(int32_t(std::min<uint32_t>(count, uint32_t(INT32_MAX))));
}

void KSChartToKSVect::legendPlacement(uint32_t flags) {
    openLegend();
    chart_->setLegendPlacement(flags);
}

void KSChartToKSVect::endLegend() {
    openLegend();
    legend_ = nullptr;
}

// Axis scope.

void KSChartToKSVect::beginAxis(kes::KSAxisTypetag type) {
    openChart();
    need(axis_ == nullptr);
    axis_ = std::make_unique<AxisDefinition>(type);
    row_ = 0;
}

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
    axis.axisStyle.copyCharAttributes(*style, false);
    axis.textStyleSet = true;
}

void KSChartToKSVect::axisNumberFormat(uint32_t formatId) { openAxis().numberFormat.set(formatId); }
void KSChartToKSVect::axisTextAngle(int32_t degrees) { openAxis().textAngle.set(degrees); }

void KSChartToKSVect::axisDisplayUnits(double divisor, bool automatic, int32_t showLabel,
                                       const kes::RectBorderStyle* /*border*/, bool /*switch1*/,
                                       bool /*switch2*/, bool /*switch3*/, uint32_t /*value*/,
                                       const kes::BasicStyle* labelStyle) {
    AxisDefinition& axis = openAxis();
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
    need(definition.axisClass.isSet());
    Axis& axis = *openChart().createAxis(uint32_t(definition.axisClass.get()));
    applyAxisDefinition(definition, axis);
    axis_.reset();
}

void KSChartToKSVect::applyAxisDefinition(AxisDefinition& d, Axis& axis) {
    axis.setAxisType(d.type);
    axis.setCategoryLabels(&d.labelPoints);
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
    if (d.textAngle.isSet()) axis.setLabelAngle(float(double(d.textAngle.get()) * 3.1415927 / 180.0));
    if (d.unitsDivisor.isSet() || d.unitsAutomatic.isSet() || d.unitsShowLabel.isSet())
        axis.setDisplayUnits(
            d.unitsDivisor.isSet() ? d.unitsDivisor.get() : axis.displayUnitDivisor(),
            d.unitsAutomatic.isSet() ? d.unitsAutomatic.get() : axis.areDisplayUnitsAutomatic(),
            d.unitsShowLabel.isSet() && d.unitsShowLabel.get());
    if (d.unitsLabelStyleSet)
        axis.unitLabelStyle().copyCharAttributes(d.unitsLabelStyle, false);
    else if (d.textStyleSet)
        axis.unitLabelStyle().copyCharAttributes(d.axisStyle, false);
    if (d.textStyleSet) axis.axisStyle().copyCharAttributes(d.axisStyle, false);
    if (d.linePenSet && d.axisStyle.getPen() != nullptr) axis.axisStyle().setPen(*d.axisStyle.getPen());
}

void KSChartToKSVect::applyAxisFlags(AxisDefinition& d, Axis& axis) {
    const uint32_t flags = d.flags.get();
    auto* numeric = dynamic_cast<NumericAxis*>(&axis);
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
    if ((flags & AxisFlag::Reversed) != 0) axis.setReversed(true);
    if ((flags & AxisFlag::BetweenTicks) != 0) axis.setBetweenTicks(true, false);
    if ((flags & AxisFlag::CircularGridlines) != 0) axis.setCircularGridlines(true);
    if ((flags & AxisFlag::Hidden) != 0) axis.setHidden(true);
    // A value whose validity bit is clear counts as never given.
    auto forget = [flags](uint32_t bit, auto& value) {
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
    if (axis_ != nullptr && axis_->type == type) {
        if (pen == nullptr) return;
        (major ? axis_->majorGridlinePen : axis_->minorGridlinePen) = *pen;
        (major ? axis_->majorGridlinePenSet : axis_->minorGridlinePenSet) = true;
        return;
    }
    Axis* axis = chart.findAxisByType(uint32_t(type));
    need(axis != nullptr);
    if (pen != nullptr) (major ? axis->majorTickStyle() : axis->minorTickStyle()).gridlinePen = *pen;
}

// Series scope.

void KSChartToKSVect::beginSeries(uint32_t seriesNumber) {
    Chart& chart = openChart();
    need(series_ == nullptr);
    series_ = chart.seriesList()->createSeries(seriesNumber);
    row_ = 0;
}

void KSChartToKSVect::seriesName(const char16_t* text, uint32_t length) {
    openSeries().name.assign(text, 0, lengthOf(length));
}

void KSChartToKSVect::seriesType(kes::KSSeriesTypetag type) { openSeries().type.set(type); }
void KSChartToKSVect::seriesFlags(uint32_t flags) { openSeries().flags.set(flags); }

void KSChartToKSVect::seriesMarker(uint32_t kind, uint32_t size, const kes::Pen* pen,
                                   const kes::Brush* fill) {
    DataSeries& series = openSeries();
    series.setMarker(kind, size, uint32_t(chart_->seriesList()->seriesCount() - 1), pen, fill);
}

void KSChartToKSVect::seriesPlotAxis(kes::KSAxisTypetag type) { openSeries().plotAxisType.set(type); }
void KSChartToKSVect::seriesCategoryAxis(kes::KSAxisTypetag type) { openSeries().categoryAxisType.set(type); }
void KSChartToKSVect::seriesLabelContents(uint32_t contents) { openSeries().labelContents.set(contents); }

void KSChartToKSVect::seriesFrame(const kes::GDIRECTtag* rect, const kes::RectBorderStyle* border) {
    DataSeries& series = openSeries();
    if (rect != nullptr) series.frame.set(*rect);
    if (border != nullptr) series.frameBorder.set(*border);
}

void KSChartToKSVect::seriesLabelFlags(bool first, bool second) {
    DataSeries& series = openSeries();
    series.labelSwitch1 = first;
    series.labelSwitch2 = second;
}

void KSChartToKSVect::seriesLabelOption(uint32_t option) { openSeries().labelOption.set(option); }

void KSChartToKSVect::seriesLabelStyle(const kes::BasicStyle* style) {
    DataSeries& series = openSeries();
    if (style != nullptr) series.labelStyle.copyCharAttributes(*style, false);
}

void KSChartToKSVect::seriesLabelFormat(uint32_t formatId) {
    if (chart_ == nullptr || series_ == nullptr) {
        warn("charttovect: Received a 'seriesLabelFormat' message outside of a series");
        return;
    }
    series_->labelFormat.set(formatId);
}

void KSChartToKSVect::seriesPen(const kes::Pen* pen) {
    DataSeries& series = openSeries();
    if (pen != nullptr) series.pen.set(*pen);
}

void KSChartToKSVect::seriesBrush(const kes::Brush* brush) {
    DataSeries& series = openSeries();
    if (brush != nullptr) series.fill.set(*brush);
}

void KSChartToKSVect::beginSeriesData() {
    openSeries();
    inData_ = true;
    row_ = 0;
}

void KSChartToKSVect::endSeriesData() {
    openSeries();
    need(inData_);
    inData_ = false;
}

void KSChartToKSVect::beginSeriesLabels() {
    openSeries();
    inLabels_ = true;
    row_ = 0;
}

void KSChartToKSVect::endSeriesLabels() {
    openSeries();
    need(inLabels_);
    inLabels_ = false;
}

void KSChartToKSVect::beginBubbleSizes() {
    openSeries();
    inBubbleSizes_ = true;
    row_ = 0;
}

void KSChartToKSVect::endBubbleSizes() {
    openSeries();
    need(inBubbleSizes_);
    inBubbleSizes_ = false;
}

void KSChartToKSVect::endSeries() {
    openSeries();
    series_ = nullptr;
}

// Pie-split scope.

void KSChartToKSVect::beginPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) {
    Chart& chart = openChart();
    need(!inPieSplit_);
    inPieSplit_ = true;
    chart.setPieSplit(type, value, a, b);
}

void KSChartToKSVect::pieSplitPoint(uint32_t index) {
    Chart& chart = openChart();
    need(inPieSplit_);
    chart.addPieSplitPoint(index);
}

void KSChartToKSVect::endPieSplit() {
    openChart();
    need(inPieSplit_);
    inPieSplit_ = false;
}

// Category scope.

void KSChartToKSVect::beginCategory() {
    Chart& chart = openChart();
    need(category_ == nullptr);
    SeriesList& list = *chart.seriesList();
    category_ = list.addCategory(uint32_t(list.categoryCount()));
    row_ = 0;
}

void KSChartToKSVect::beginCategoryData() {
    openCategory();
    inData_ = true;
    row_ = 0;
}

void KSChartToKSVect::endCategoryData() {
    openCategory();
    inData_ = false;
}

void KSChartToKSVect::beginCategoryNames() {
    openCategory();
    inLabels_ = true;
    row_ = 0;
}

void KSChartToKSVect::endCategoryNames() {
    openCategory();
    inLabels_ = false;
}

void KSChartToKSVect::categoryLabelStyle(const kes::BasicStyle* style) {
    if (chart_ == nullptr || category_ == nullptr) {
        kes::String text(
            "charttovect: Received a 'categoryLabelStyle' message outside of a category at change item ");
        const uint32_t item = chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : 0;
        text.appendHex(item >> 16, 4).append("-").appendHex(item & 0xFFFF, 4).append(" - Will be ignored");
        warn(text.c_str());
        return;
    }
    if (style != nullptr) category_->categoryLabelStyle.copyCharAttributes(*style, false);
}

void KSChartToKSVect::endCategory() {
    openCategory();
    category_ = nullptr;
}

// Chart-wide records.

void KSChartToKSVect::chartView(const uint32_t values[9]) {
    Chart& chart = openChart();
    if (values != nullptr) std::copy(values, values + ChartView::kCount, chart.view.values.begin());
}

void KSChartToKSVect::pieFormat(const int32_t centre[2], uint32_t a, int32_t angle, uint32_t flags,
                                uint32_t b, uint32_t c, uint32_t d, const kes::Brush* fill) {
    Chart& chart = openChart();
    const int32_t x = centre != nullptr ? centre[0] : chart.pieFormat.centreX;
    const int32_t y = centre != nullptr ? centre[1] : chart.pieFormat.centreY;
    chart.setPieFormat(x, y, a, angle, flags, b, c, d, fill);
}

void KSChartToKSVect::candlestickFormat(const kes::Pen* pen, uint32_t flags) {
    Chart& chart = openChart();
    if (pen != nullptr) chart.candlestickPen = *pen;
    chart.candlestickFlags = flags;
}

void KSChartToKSVect::bubbleFormat(const uint32_t values[2]) {
    Chart& chart = openChart();
    if (values != nullptr) std::copy(values, values + 2, chart.bubbleFormat.begin());
}

void KSChartToKSVect::plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation,
                                     uint32_t rotation, uint32_t value4, uint32_t value5, uint32_t wallFlags,
                                     const kes::Pen* xyPen, const kes::Pen* xzPen, const kes::Pen* yzPen,
                                     const kes::Brush* xyFill, const kes::Brush* xzFill,
                                     const kes::Brush* yzFill) {
    Chart& chart = openChart();
    chart.plotArea()->plot().setWallFormat(
        {value0, perspective, elevation, rotation, value4, value5, wallFlags}, {xyPen, xzPen, yzPen},
        {xyFill, xzFill, yzFill});
}

// Titles.

void KSChartToKSVect::chartTitle(uint32_t textId, kes::KSChartTitleTypetag kind, const kes::GDIRECTtag* rect,
                                 bool hasOrigin, bool hasSize, const kes::RectBorderStyle* border,
                                 kes::KSHorizAligntag horizontal, kes::KSVertAligntag vertical,
                                 const kes::BasicStyle* style) {
    Chart& chart = openChart();
    Title& title = *chart.addTitle();
    if (rect != nullptr && hasOrigin) title.setPosition(rect->left, rect->top);
    if (rect != nullptr && hasSize)
        title.setOwnSize(kes::saturateToInt32(int64_t{rect->right} - rect->left),
                         kes::saturateToInt32(int64_t{rect->bottom} - rect->top));
    title.setTextId(textId);
    title.kind.set(kind);
    if (border != nullptr) title.borderStyle() = *border;
    title.horizontalAlignment.set(horizontal);
    title.verticalAlignment.set(vertical);
    title.textGlyph().textChanged();
    if (style != nullptr) title.label().style().copyCharAttributes(*style, false);
    if (rect != nullptr) title.setAlignment(nearestEdge(*rect, chart.getWidth(), chart.getHeight()));
    title.update();
}

// Point messages.

DataSet& KSChartToKSVect::currentDataSet() const {
    if (series_ != nullptr) return series_->data();
    if (category_ != nullptr) return category_->data();
    if (axis_ != nullptr) return axis_->labelPoints;
    if (legend_ != nullptr) return legend_->dataSet();
    refuse();
}

DataPoint& KSChartToKSVect::currentPoint() {
    DataSet& set = currentDataSet();
    DataPoint* point = set.getDataPoint(int32_t(std::min<uint32_t>(row_, uint32_t(INT32_MAX))));
    if (!inMultiValuePoint_) {
        ++row_;
    } else if (subIndex_ == 0 || point != subPointHead_ || subPoint_ == nullptr) {
        // The row's point itself, or (when the data set changed under the open point) a walk
        // from it to the sub-point this message addresses.
        subPointHead_ = point;
        for (uint32_t i = 0; i < subIndex_; ++i) point = point->nextSubPoint();
        subPoint_ = point;
    } else {
        subPoint_ = subPoint_->nextSubPoint();
        point = subPoint_;
    }
    ++subIndex_;
    return *point;
}

void KSChartToKSVect::beginDataPoint() {
    openChart();
    need(!inMultiValuePoint_);
    inMultiValuePoint_ = true;
    subIndex_ = 0;
    subPointHead_ = nullptr;
    subPoint_ = nullptr;
}

void KSChartToKSVect::pointTextId(uint32_t textId, const kes::BasicStyle* style) {
    openChart();
    need(!inBubbleSizes_);
    DataPoint& point = currentPoint();
    point.setTextId(textId);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointText(const char16_t* text, uint32_t length, const kes::BasicStyle* style) {
    openChart();
    DataPoint& point = currentPoint();
    point.setText(text, length);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointValue(double value, const char16_t* text, uint32_t length,
                                 const kes::BasicStyle* style) {
    openChart();
    DataPoint& point = currentPoint();
    if (inBubbleSizes_) {
        point.setBubbleSize(value);
        return;
    }
    if (!inLabels_) point.setValue(value);
    if (length != 0) point.setText(text, length);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointStyle(const kes::Pen* pen, const kes::Brush* fill) {
    openChart();
    need(!inBubbleSizes_);
    DataPoint& point = currentPoint();
    if (pen != nullptr) point.setPen(*pen);
    if (fill != nullptr) point.setBrush(*fill);
}

void KSChartToKSVect::emptyPoint() {
    openChart();
    currentPoint().setEmpty();
}

void KSChartToKSVect::endDataPoint() {
    if (!inMultiValuePoint_) return;
    ++row_;
    inMultiValuePoint_ = false;
}

// Component description.

KSChartToKSVectInfo::KSChartToKSVectInfo()
    : identifier_("charttovect", "KSChartToKSVect", "1.0", "Quorin", "", "figeng", "") {
    addImplemented(kes::KSCHART_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
}

std::unique_ptr<kes::Component> KSChartToKSVectInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSChartToKSVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace charttovect
