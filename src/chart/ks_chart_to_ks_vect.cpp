// The chart stage: its component wiring, the chart and legend scopes, the chart-wide records and
// the titles. The axis, series and category scopes are beside it.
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
#include "foundation/values/rect.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/anchor.h"
#include "vector/style/border_style.h"

namespace charttovect {

using kes::INTERFACE_VERSION;
using scopechecks::lengthOf;
using scopechecks::need;
using scopechecks::refuse;

namespace {

/// The nearest chart edge to a title's rectangle, as LegendPlacement flags: top, left, bottom,
/// right, ties to the first.
uint32_t nearestEdge(const kes::GDIRECTtag& rect, int32_t width, int32_t height) {
    namespace Place = kes::LegendPlacement;
    // The differences are formed in 64 bits, so extreme coordinates cannot overflow. In a chart
    // 1000 wide and 800 high, a title with top 20, left 300, bottom 60 and right 700 gives 20,
    // 300, 740 and 300, so the top edge is chosen.
    const int64_t distances[] = {int64_t{rect.top}, int64_t{rect.left}, int64_t{height} - rect.bottom,
                                 int64_t{width} - rect.right};
    // The entries must stay in the order of the distances above, since one index serves both
    // arrays. Each edge is paired with centring along that edge.
    constexpr uint32_t edges[] = {
        Place::Top | Place::CentredHorizontally, Place::Left | Place::CentredVertically,
        Place::Bottom | Place::CentredHorizontally, Place::Right | Place::CentredVertically};
    size_t best = 0;
    // The strict comparison keeps the earlier edge when two distances are equal.
    for (size_t i = 1; i < 4; ++i)
        if (distances[i] < distances[best]) best = i;
    return edges[best];
}

}  // namespace

KSChartToKSVect::KSChartToKSVect(kes::Log* owner, const kes::ComponentInfo* info) : Component(owner, info) {}

KSChartToKSVect::~KSChartToKSVect() = default;

void KSChartToKSVect::start() { resetChart(); }

void KSChartToKSVect::stop() {
    // The chart was built with the interface pointers cleared below, so it is destroyed while they
    // are still held.
    resetChart();
    chunkerInfo_ = nullptr;
    vect_ = nullptr;
    text_ = nullptr;
}

// The component wiring below is the one every drawing stage writes for its own interfaces.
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
    // The kept build failure and the laid-out mark belong to the chart being dropped, so they go
    // with it. Left behind, they would make endChart throw an old error or skip the layout of a
    // new chart.
    chart_.reset();
    laidOut_ = false;
    buildFailure_.reset();
    closeScopes();
}

void KSChartToKSVect::closeScopes() {
    // The axis definition is owned here and is destroyed. The legend, series and category pointers
    // refer to objects obtained from the chart, so they must not outlive it.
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
    // This and the four accessors below guard the messages: each refuses when its scope is not
    // open, so callers can use the returned reference without a test. The inner scopes need the
    // chart as well.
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
    // Without an owner there is nowhere to report to, and the warning is dropped.
    if (getOwner() != nullptr) getOwner()->warning(text);
}

// Chart scope.

bool KSChartToKSVect::beginChart() {
    // A chart that is already laid out is kept, and false says that no new one was begun; a
    // following endChart then only draws it. A chart that was begun but never laid out is
    // discarded together with its open scopes.
    if (chart_ != nullptr && laidOut_) return false;
    resetChart();
    auto chart = std::make_unique<Chart>(getOwner(), chunkerInfo_, vect_, text_, &detail_);
    // The section's bounds are the starting origin and size; chartOrigin and chartSize replace
    // them if they are sent.
    if (chunkerInfo_ != nullptr) {
        const RECT* bounds = chunkerInfo_->getSectionBounds();
        chart->originX = bounds->left;
        chart->originY = bounds->top;
        const kes::Rect section(*bounds);
        chart->setSize(section.width(), section.height());
    }
    // The chart becomes the open one only when it is set up. If something above throws, chart_ is
    // still null after the reset, and later messages are refused.
    chart_ = std::move(chart);
    return true;
}

void KSChartToKSVect::chartType(uint32_t type) { openChart().type = ChartType{type}; }
void KSChartToKSVect::chartSubtype(uint32_t subtype) { openChart().subtype = ChartSubtype{subtype}; }
void KSChartToKSVect::chartForm(uint32_t form) { openChart().form = ChartForm{form}; }

void KSChartToKSVect::chartOrigin(int32_t x, int32_t y) {
    Chart& chart = openChart();
    chart.originX = x;
    chart.originY = y;
}

void KSChartToKSVect::chartSize(int32_t width, int32_t height) {
    Chart& chart = openChart();
    // Both sides must be at least 1, so a size of 0 by 300 is refused and the earlier size stays.
    need(width >= 1 && height >= 1);
    chart.setSize(width, height);
}

void KSChartToKSVect::chartBorder(const kes::RectBorderStyle* border) {
    Chart& chart = openChart();
    // The chart is looked up first, so the message is refused without one even if the border is
    // null. With a chart, a null border keeps the present one.
    if (border != nullptr) *chart.getBorderStyle() = *border;
}

void KSChartToKSVect::endChart() {
    Chart& chart = openChart();
    // Thrown as kept, not through throwError, so that the first failure's detail comes back whole.
    if (buildFailure_) throw *buildFailure_;
    // Layout happens once per chart. Each further endChart skips this block and only draws.
    if (!laidOut_) {
        try {
            chart.build();
            chart.endUpdate();
        } catch (const kes::Exception& failure) {
            // Building again would work on the half-built model: keep the error instead.
            buildFailure_.emplace(failure);
            throw;
        }
        // This is reached only when build and endUpdate both succeeded, so beginChart never keeps
        // a chart whose layout failed.
        laidOut_ = true;
    }
    // Drawing stands outside the try block: an error here is not kept as a build failure, and the
    // next endChart draws the finished layout again.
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
    // A chart has one legend. It stays with the chart after endLegend, so a second beginLegend is
    // refused even when no legend scope is open.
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
    // The limit is signed, so larger counts are capped: 4000000000 becomes 2147483647 instead of a
    // negative number.
    openLegend().setEntryLimit(int32_t(std::min<uint32_t>(count, uint32_t(INT32_MAX))));
}

void KSChartToKSVect::legendPlacement(uint32_t flags) {
    // This call is only for its scope check, as the placement is kept by the chart and not by the
    // legend.
    openLegend();
    chart_->setLegendPlacement(flags);
}

void KSChartToKSVect::endLegend() {
    openLegend();
    legend_ = nullptr;
}

// Chart-wide records.

void KSChartToKSVect::chartView(const uint32_t values[9]) {
    Chart& chart = openChart();
    // The array parameter is really a pointer, so its bound is not enforced: the caller must
    // supply at least ChartView::kCount values. A null keeps the present view.
    if (values != nullptr) std::copy(values, values + ChartView::kCount, chart.view.values.begin());
}

void KSChartToKSVect::pieFormat(const int32_t centre[2], uint32_t a, int32_t angle, uint32_t flags,
                                uint32_t b, uint32_t c, uint32_t d, const kes::Brush* fill) {
    Chart& chart = openChart();
    // A null centre keeps the current coordinates, which are read back because setPieFormat takes
    // the whole format at once.
    const int32_t x = centre != nullptr ? centre[0] : chart.pieFormat.centreX;
    const int32_t y = centre != nullptr ? centre[1] : chart.pieFormat.centreY;
    chart.setPieFormat(x, y, a, angle, flags, b, c, d, fill);
}

void KSChartToKSVect::candlestickFormat(const kes::Pen* pen, uint32_t flags) {
    Chart& chart = openChart();
    // A null pen keeps the present one, but the flags are replaced by every message.
    if (pen != nullptr) chart.candlestickPen = *pen;
    chart.candlestickFlags = flags;
}

void KSChartToKSVect::bubbleFormat(const uint32_t values[2]) {
    Chart& chart = openChart();
    // A non-null pointer must address two values; a null leaves the format unchanged.
    if (values != nullptr) std::copy(values, values + 2, chart.bubbleFormat.begin());
}

void KSChartToKSVect::plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation,
                                     uint32_t rotation, uint32_t value4, uint32_t value5, uint32_t wallFlags,
                                     const kes::Pen* xyPen, const kes::Pen* xzPen, const kes::Pen* yzPen,
                                     const kes::Brush* xyFill, const kes::Brush* xzFill,
                                     const kes::Brush* yzFill) {
    Chart& chart = openChart();
    // Pens and fills are passed in the same order, xy, xz, yz, and that order must match on both
    // lists. Null entries are handed on as they come.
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
    // A title has no scope of its own: each message adds one title to the chart and completes it
    // in this call.
    Title& title = *chart.addTitle();
    // Origin and size are taken separately, so a rectangle can fix the position, the size, both or
    // neither.
    if (rect != nullptr && hasOrigin) title.setPosition(rect->left, rect->top);
    // The sides are subtracted in 64 bits and then limited: a left of -2000000000 and a right of
    // 2000000000 differ by 4000000000, which is stored as 2147483647.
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
    // The edge is judged from the rectangle even when neither its origin nor its size was applied.
    // It uses the chart's size at this moment, so the size has to be set before the title arrives.
    if (rect != nullptr) title.setAlignment(nearestEdge(*rect, chart.getWidth(), chart.getHeight()));
    // The update comes last so that it works on the title with its text, style and alignment all
    // in place.
    title.update();
}

// Component description.

KSChartToKSVectInfo::KSChartToKSVectInfo()
    : identifier_("charttovect", "KSChartToKSVect", "1.0", "Quorin", "", "figeng", "") {
    // These entries must agree with the component's wiring: the implemented interface with
    // getInterface, the required one with setRequiredInterface, the used ones with
    // setUsedInterface and the property with setProperty.
    addImplemented(kes::KSCHART_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    addUsed(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
}

std::unique_ptr<kes::Component> KSChartToKSVectInfo::createComponent(kes::Log* owner) const {
    // Running out of memory gives the caller a null component instead of an exception; any other
    // exception passes through.
    try {
        return std::make_unique<KSChartToKSVect>(owner, this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace charttovect
