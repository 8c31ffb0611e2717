// The chart glyph: its parts and chart-wide settings, what its axes read of it, and its layout,
// which shares the chart's box between titles, plot area and legend. Building is beside it.
#include "chart/chart.h"

#include <algorithm>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/axes/unit_axis.h"
#include "chart/coordinates.h"
#include "chart/legend/legend.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot.h"
#include "chart/plot/plot_area.h"
#include "chart/titles/title.h"
#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/anchor.h"
#include "layout/layout_axis.h"
#include "vector/style/border_style.h"

namespace charttovect {

namespace {

namespace Place = kes::LegendPlacement;

// Flips the lowest bit, which pairs the types 0 and 1, 2 and 3, 4 and 5, in both directions.
uint32_t partnerType(uint32_t type) { return type ^ 1u; }

/// The axis of a class, or none for a class that has no axis.
std::unique_ptr<Axis> makeAxis(Chart* chart, uint32_t axisClass) {
    switch (kes::KSAxisClasstag(axisClass)) {
        case kes::KSAxisClasstag::Value:
            return std::make_unique<ValueAxis>(chart);
        case kes::KSAxisClasstag::Category:
        case kes::KSAxisClasstag::CategoryAlternate:
            return std::make_unique<CategoryAxis>(chart, kes::KSAxisClasstag(axisClass));
        case kes::KSAxisClasstag::Series:
            return std::make_unique<SeriesAxis>(chart);
        case kes::KSAxisClasstag::NumericX:
            return std::make_unique<XAxis>(chart);
        default:
            return nullptr;
    }
}

/// The box a child occupies, from its entry's position, its glyph's size and its anchor.
RECT occupiedRect(const kes::GlyphPos& entry, int32_t dx, int32_t dy) {
    const kes::Glyph& glyph = *entry.glyph;
    const kes::Rect r =
        kes::anchorRect(entry.position.x, entry.position.y, glyph.getWidth(), glyph.getHeight(), entry.anchor,
                        glyph.getXDirection(), glyph.getYDirection());
    return r.normalised().offset(dx, dy);
}

/// A rectangle's two edges along one axis.
struct Span {
    // The left or top edge; together with high it lets legendAtSide use the same arithmetic for
    // legends beside the plot and for those above or below it.
    int32_t low;
    int32_t high;
};
Span spanOf(const RECT& r, kes::LayoutAxis axis) {
    return axis == kes::LayoutAxis::Horizontal ? Span{r.left, r.right} : Span{r.top, r.bottom};
}

/// How far a legend reaches across its band, and whether it stays inside it.
struct LegendFit {
    int64_t extent;
    bool inBand;
};

/// A legend wider than its band shrinks to the band when the room beside the plot (limit) is no
/// larger, and otherwise reaches out of the band as far as that room allows.
LegendFit fitLegend(int64_t preferred, int64_t available, int64_t limit) {
    // With a band of 100, a preferred 80 fits as it is. A preferred 150 becomes 100 when the limit
    // is 90, and 130, out of the band, when the limit is 130.
    if (preferred <= available) return {preferred, true};
    if (limit <= available) return {available, true};
    return {std::min(preferred, limit), false};
}

}  // namespace

DataTable::DataTable(Chart* chart)
    : MultiGlyph(chart->getXDirection(), chart->getYDirection()), chart_(chart) {}

DataTable::~DataTable() = default;

Chart::Chart(kes::Log* log, kes::KSChunkerInfo* info, kes::KSVect* vect, kes::KSText* text,
             kes::DetailLevel* detail)
    : MultiGlyph(1, 1),
      log_(log),
      chunkerInfo_(info),
      vect_(vect),
      text_(text),
      detail_(detail),
      borderRenderer_(vect) {
    beginUpdate();
    candlestickPen.setWidthX(0);
    candlestickPen.setWidthY(0);
    kes::RectBorderStyle& border = *getBorderStyle();
    border.setColor(0, 0);
    border.setInsetA(0);
    border.setInsetB(0);
    border.setLineWidth(1);
    border.setKind(0);
    border.fill = kes::Brush(COLORREF(0xFFFFFF), 0);
    // The renderer is a member of the chart and is passed by address, so the border must not be
    // drawn after the chart is gone.
    setBorderRenderer(&borderRenderer_);
    plotArea_ = std::make_unique<PlotArea>(this);
    // The chart owns the plot area through plotArea_; the entry that add returns is kept so that
    // layout can move it.
    plotAreaEntry_ = add(plotArea_.get(), 0, 0);
    titleColumn_ = std::make_unique<kes::LinearComposition>(
        getXDirection(), getYDirection(), int32_t(kes::LineDirection::TopToBottom),
        int32_t(kes::HorizontalAnchor::Centre), uint32_t(kes::VerticalAnchor::Top));
    titleColumnEntry_ = add(titleColumn_.get(), 0, 0);
    seriesList_ = std::make_unique<SeriesList>(this);
}

Chart::~Chart() {
    // The order matters: the parts that refer to axes go before the axes, and the lists of plain
    // pointers are emptied before the owning lists destroy what they point to.
    seriesList_.reset();
    dataTable_.reset();
    plotArea_.reset();
    legend_.reset();
    titleColumn_.reset();
    axes_.reset();
    ownedAxes_.clear();
    titles_.reset();
    ownedTitles_.clear();
}

void Chart::setPlotOrigin(int32_t x, int32_t y) {
    plotOrigin_ = POINT{x, y};
    // Origin and size are flagged apart, and placeExplicitPlot needs both; with only one of them
    // the plot is placed automatically.
    plotOriginSet_ = true;
}

void Chart::setPlotSize(int32_t width, int32_t height) {
    plotSize_ = SIZE{width, height};
    plotSizeSet_ = true;
}

Legend* Chart::createLegend() {
    // A chart has at most one legend; replacing it would leave legendEntry_ and pointers handed
    // out earlier pointing at a destroyed object.
    if (legend_) kes::throwError(kes::ERROR_INVALID_STATE);
    legend_ = std::make_unique<Legend>(this);
    legendEntry_ = add(legend_.get(), 0, 0);
    legendPlacement_ = Place::Default;
    return legend_.get();
}

void Chart::setLegendPlacement(uint32_t flags) {
    if (!legend_) kes::throwError(kes::ERROR_INVALID_STATE);
    // Completes a placement that names only one direction. Top alone gains horizontal centring.
    // With no flags, Right is added first, and the second test then sees it and adds vertical
    // centring.
    if ((flags & (Place::Left | Place::Right | Place::CentredHorizontally)) == 0)
        flags |= (flags & (Place::Top | Place::Bottom)) != 0 ? Place::CentredHorizontally : Place::Right;
    if ((flags & (Place::Top | Place::Bottom | Place::CentredVertically)) == 0)
        flags |= (flags & (Place::Left | Place::Right)) != 0 ? Place::CentredVertically : Place::Bottom;
    legendPlacement_ = flags;
}

void Chart::setPieFormat(int32_t centreX, int32_t centreY, uint32_t a, int32_t angle, uint32_t flags,
                         uint32_t b, uint32_t c, uint32_t d, const kes::Brush* fill) {
    pieFormat.centreX = centreX;
    pieFormat.centreY = centreY;
    pieFormat.a = a;
    pieFormat.angle = angle;
    pieFormat.flags = flags;
    pieFormat.b = b;
    pieFormat.c = c;
    pieFormat.d = d;
    // A null fill keeps the fill set before, while the other fields are overwritten each time.
    if (fill != nullptr) pieFormat.fill = *fill;
}

void Chart::setPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) {
    pieSplit = PieSplit{true, type, value, a, b};
}

void Chart::addPieSplitPoint(uint32_t index) { pieSplitPoints.append(index); }

Title* Chart::addTitle() {
    ownedTitles_.push_back(std::make_unique<Title>(this));
    // titles_ holds plain pointers for walking the titles, and ownedTitles_ keeps them alive.
    // Growth of the owning vector moves the unique_ptrs, not the titles, so the pointers stay
    // valid.
    titles_.append(ownedTitles_.back().get());
    return titles_.get(titles_.count() - 1);
}

Axis* Chart::createAxis(uint32_t axisClass) {
    std::unique_ptr<Axis> axis = makeAxis(this, axisClass);
    // Checked before either list changes, so a class without an axis leaves the chart as it was.
    if (!axis) kes::throwError(kes::ERROR_INVALID_STATE);
    ownedAxes_.push_back(std::move(axis));
    axes_.append(ownedAxes_.back().get());
    return axes_.get(axes_.count() - 1);
}

Axis* Chart::findAxisByType(uint32_t type) const {
    for (Axis* axis : axes_)
        if (uint32_t(axis->type()) == type) return axis;
    return nullptr;
}

Axis* Chart::getAxisByType(uint32_t type) const {
    if (Axis* axis = findAxisByType(type)) return axis;
    // If the exact type is missing, the other axis of its pair stands in, for example type 3 for
    // type 2. Types above Z2 have no partner and give null.
    return type <= uint32_t(kes::KSAxisTypetag::Z2) ? findAxisByType(partnerType(type)) : nullptr;
}

Axis* Chart::findAxisByClass(uint32_t axisClass) const {
    for (Axis* axis : axes_)
        if (uint32_t(axis->getAxisClass()) == axisClass) return axis;
    return nullptr;
}

void Chart::setAxisTitle(uint32_t type, Title* title) {
    // Looks for the exact type only, without the partner that getAxisByType accepts; if no axis
    // has it, the title is not attached.
    if (Axis* axis = findAxisByType(type)) axis->setTitle(title);
}

// The data table's one way in; it stays though no item makes a data table yet.
DataTable* Chart::createDataTable() {
    if (dataTable_) kes::throwError(kes::ERROR_INVALID_STATE);
    dataTable_ = std::make_unique<DataTable>(this);
    return dataTable_.get();
}

void Chart::removeAxisAt(int32_t index) {
    // The pointer is read first because it is the key for finding the owner. Erasing the owner
    // destroys the axis, so pointers to it that callers still hold end here.
    Axis* axis = axes_.get(index);
    axes_.removeAt(index);
    std::erase_if(ownedAxes_, [axis](const std::unique_ptr<Axis>& owned) { return owned.get() == axis; });
}

void Chart::warn(const char* text) const {
    if (log_ != nullptr) log_->warning(text);
}

// What the axes read.

std::unique_ptr<kes::BorderGlyph> Chart::createTitle() { return std::make_unique<Title>(this); }

int32_t Chart::plotWidth() const { return plotArea_->plot().getWidth(); }
int32_t Chart::plotHeight() const { return plotArea_->plot().getHeight(); }
int32_t Chart::plotPerspective() const {
    // The conversion cuts off the fraction toward zero.
    return int32_t(plotArea_->plot().wallValue(Plot::PerspectiveAngle));
}
int32_t Chart::plotElevation() const { return int32_t(plotArea_->plot().wallValue(Plot::Elevation)); }
int32_t Chart::plotRotation() const { return plotArea_->plot().turnTenths(); }

kes::Scene3D* Chart::plotScene() {
    Plot& plot = plotArea_->plot();
    // Null for a flat plot, so callers must test it. The scene belongs to the plot.
    return plot.is3D() ? &plot.scene() : nullptr;
}

void Chart::plotSceneBox(kes::Vector3D& minimum, kes::Vector3D& maximum) const {
    minimum = plotArea_->plot().sceneMin();
    maximum = plotArea_->plot().sceneMax();
}

POINT Chart::axisOrigin(const Axis& axis) const {
    // Starts at the plot area's corner and then adds the axis's own box inside it. With the
    // chart's content at 10, the plot area at 40, its content at 5 and the box at 20, x is 75. An
    // axis without an entry gets the plot area's corner.
    POINT origin{kes::addSaturated(getContentLeft(), plotAreaEntry_->position.x),
                 kes::addSaturated(getContentTop(), plotAreaEntry_->position.y)};
    for (int32_t i = 0; i < plotArea_->axisEntryCount(); ++i) {
        const kes::GlyphPos& entry = *plotArea_->axisEntry(i);
        if (entry.glyph != &axis) continue;
        const RECT box = occupiedRect(entry, 0, 0);
        origin.x = kes::addSaturated(kes::addSaturated(origin.x, plotArea_->getContentLeft()), box.left);
        origin.y = kes::addSaturated(kes::addSaturated(origin.y, plotArea_->getContentTop()), box.top);
        break;
    }
    return origin;
}

std::span<DataSet* const> Chart::categoryData() { return seriesList_->categoryData(); }

int32_t Chart::plottedSeriesCount() const {
    int32_t count = 0;
    // Contour colour series take no place in depth. SeriesAxis uses this count less one as its
    // highest index.
    for (const DataSeries* series : seriesList_->series())
        if (series->typeValue() != uint32_t(kes::KSSeriesTypetag::ContourColours)) ++count;
    return count;
}

// Layout.

void Chart::layout() {
    // The margin is a tenth of an inch in horizontal units, used for both directions, or 0 without
    // chunker information.
    const int32_t margin = chunkerInfo_ != nullptr ? int32_t(chunkerInfo_->getUnitsPerInchX() / 10) : 0;
    const RECT free{margin, margin, kes::subtractSaturated(getContentWidth(), margin),
                    kes::subtractSaturated(getContentHeight(), margin)};
    // The four side bands begin as the whole free area, and each placed part cuts them back.
    Bands bands{free, free, free, free, free};
    // The order sets who yields to whom: titles take their room first, an explicitly placed plot
    // comes before the legend because the legend is fitted beside it, and an automatic plot comes
    // last and gets what is left.
    placePositionedTitles(bands, margin);
    placeTitleColumn(bands, margin);
    RECT extents{};
    const bool plotPlaced = placeExplicitPlot(bands, margin, extents);
    if (legend_) placeLegend(bands, margin, plotPlaced, extents);
    if (!plotPlaced) placeAutomaticPlot(bands);
}

void Chart::placePositionedTitles(Bands& bands, int32_t margin) {
    for (kes::GlyphPos* entry : positionedTitles_) {
        auto* title = static_cast<Title*>(entry->glyph);
        if (title->hasSize()) title->setSize(title->getPrefWidth(0), title->getPrefHeight(0));
        // The entry must hold the final position before reserveArea, which reads the occupied box
        // from it.
        entry->position = POINT{title->x(), title->y()};
        reserveArea(entry, 0, 0, bands, margin);
    }
}

void Chart::placeTitleColumn(Bands& bands, int32_t margin) {
    // Reserving an empty column would still cost the other parts its margins.
    if (titleColumn_->getChildCount() < 1) return;
    const kes::Rect f = bands.free;
    const int32_t width = std::min<int32_t>(titleColumn_->getPrefWidth(0), f.width());
    // Long titles get at most half of the free height, so that the plot keeps the rest.
    const int32_t height = std::min<int32_t>(titleColumn_->getPrefHeight(0), f.height() / 2);
    titleColumn_->setSize(width, height);
    titleColumnEntry_->position = POINT{
        kes::saturateToInt32(int64_t{f.left} + (int64_t{f.width()} - titleColumn_->getWidth()) / 2), f.top};
    reserveArea(titleColumnEntry_, 0, 0, bands, margin);
}

bool Chart::placeExplicitPlot(Bands& bands, int32_t margin, RECT& extents) {
    // A 3D chart ignores a given plot box, and layout places its plot automatically.
    if (is3D() || !plotOriginSet_ || !plotSizeSet_) return false;
    // The plot area covers the whole chart from its corner, so the given plot origin counts from
    // there.
    plotAreaEntry_->position = POINT{0, 0};
    plotArea_->setSize(getWidth(), getHeight());
    plotArea_->setPlotOrigin(plotOrigin_.x, plotOrigin_.y);
    plotArea_->setPlotSize(plotSize_.cx, plotSize_.cy);
    // Both updates end before the entries below are read, because extents is built from the boxes
    // they hold at that point.
    plotArea_->endUpdate();
    plotArea_->plot().endUpdate();
    const RECT plot = occupiedRect(*plotArea_->plotEntry(), 0, 0);
    // extents is the plot's box together with the axes around it, shifted by the margin. For a
    // plot from x = 100, a left axis box starting at 60 and a margin of 10, its left edge goes
    // from 110 to 70.
    extents = kes::Rect(plot).offset(margin, margin);
    for (int32_t i = 0; i < plotArea_->axisEntryCount(); ++i) {
        const kes::GlyphPos& entry = *plotArea_->axisEntry(i);
        const RECT box = occupiedRect(entry, 0, 0);
        // An axis position is compared as a number with the legend placement flags. Positions
        // other than the four sides, such as an axis at a crossing, do not widen the extents.
        switch (uint32_t(static_cast<Axis*>(entry.glyph)->getPosition())) {
            case Place::Left:
                extents.left = std::min<int32_t>(extents.left, kes::addSaturated(box.left, margin));
                break;
            case Place::Right:
                extents.right = std::max<int32_t>(extents.right, kes::addSaturated(box.right, margin));
                break;
            case Place::Top:
                extents.top = std::min<int32_t>(extents.top, kes::addSaturated(box.top, margin));
                break;
            case Place::Bottom:
                extents.bottom = std::max<int32_t>(extents.bottom, kes::addSaturated(box.bottom, margin));
                break;
            default:
                break;
        }
    }
    // The left and top bands end where the plot with its axes begins, which is the room a legend
    // there can use.
    bands.left.right = std::min<int32_t>(bands.left.right, extents.left);
    bands.top.bottom = std::min<int32_t>(bands.top.bottom, extents.top);
    // The right and bottom bands stay where they were: the minimum with the far extents leaves them.
    bands.right.left = std::min<int32_t>(bands.right.left, extents.right);
    bands.bottom.top = std::min<int32_t>(bands.bottom.top, extents.bottom);
    return true;
}

void Chart::placeLegend(Bands& bands, int32_t margin, bool plotPlaced, const RECT& extents) {
    Legend& legend = *legend_;
    if (legend.hasPosition()) {
        // A legend with a position of its own ignores the placement flags and the bands.
        legendEntry_->position = POINT{legend.positionX(), legend.positionY()};
        legend.setWidth(legend.getPrefWidth(0));
        legend.setHeight(legend.getPrefHeight(0));
        legend.endUpdate();
        if (legend.hasSize()) reserveArea(legendEntry_, 0, 0, bands, margin);
        legend.layout();
        return;
    }
    const uint32_t p = legendPlacement_;
    // Left or Right decides the side even when Top or Bottom is also set; a legend at Left and Top
    // stands in the left band and is moved to its top in legendAtSide.
    const bool vertical = (p & (Place::Left | Place::Right)) != 0;
    if (!vertical && (p & (Place::Top | Place::Bottom)) == 0) kes::throwError(kes::ERROR_INVALID_STATE);
    // The legend's size is settled inside legendAtSide, so the position comes back for the final
    // size, and only then can its area be reserved.
    legendEntry_->position = legendAtSide(bands, plotPlaced, extents,
                                          vertical ? kes::LayoutAxis::Horizontal : kes::LayoutAxis::Vertical);
    reserveArea(legendEntry_, 0, 0, bands, margin);
    legend.layout();
}

POINT Chart::legendAtSide(const Bands& bands, bool plotPlaced, const RECT& extents, kes::LayoutAxis along) {
    Legend& legend = *legend_;
    const uint32_t p = legendPlacement_;
    const bool horizontal = along == kes::LayoutAxis::Horizontal;
    const kes::LayoutAxis across = kes::otherAxis(along);
    // "Along" runs from the plot out to the legend's side (x for a legend at the left or right).
    const Span f = spanOf(bands.free, along);
    const Span fAcross = spanOf(bands.free, across);
    const Span plot = spanOf(extents, along);
    const Span plotAcross = spanOf(extents, across);
    const bool nearSide = (p & (horizontal ? Place::Left : Place::Top)) != 0;
    const Span band = spanOf(
        horizontal ? (nearSide ? bands.left : bands.right) : (nearSide ? bands.top : bands.bottom), along);
    // The limit is how far the legend may reach when it leaves its band: up to the extents of an
    // explicitly placed plot, or otherwise half of the free area.
    const int64_t limit = plotPlaced ? (nearSide ? int64_t{plot.low} - f.low : int64_t{f.high} - plot.high)
                                     : (int64_t{f.high} - f.low) / 2;
    if (horizontal) {
        // Only the direction across is capped here; the extent along is chosen below, after the
        // entries have flowed.
        legend.setMaxHeight(kes::Rect(bands.free).height());
    } else {
        legend.setMaxWidth(kes::Rect(bands.free).width());
    }
    // The entries flow across the free room first: a full row (or column) flows on, and the
    // legend asks for every row (or column) it then makes.
    legend.layout();
    // With a size of its own the legend counts with its preferred extent. Otherwise the larger of
    // the preferred extent and the one the layout above produced is taken, so rows or columns
    // added by the flow are not cut off.
    const int64_t preferred = legend.hasSize()
                                  ? kes::prefAlong(legend, along)
                                  : std::max(kes::prefAlong(legend, along), kes::sizeAlong(legend, along));
    const LegendFit fit = fitLegend(preferred, int64_t{band.high} - band.low, limit);
    kes::setSizeAlong(legend, along, kes::saturateToInt32(fit.extent));
    legend.endUpdate();
    // Read back after the update, since the position on the far side is measured from the size the
    // legend really has.
    const int32_t size = kes::sizeAlong(legend, along);
    // On the near side the legend starts at the low edge; on the far side its size is taken off
    // the high edge, so 590 with a size of 120 gives 470. A legend that left its band is aligned
    // to the free area instead.
    const int32_t position = nearSide ? (fit.inBand ? band.low : f.low)
                                      : kes::subtractSaturated(fit.inBand ? band.high : f.high, size);
    // A legend at the left or right may also stand at the top or bottom; otherwise it is centred.
    const int32_t sizeAcross = kes::sizeAlong(legend, across);
    if ((p & (horizontal ? Place::Top : Place::Left)) != 0) return kes::pointOf(along, position, fAcross.low);
    if ((p & (horizontal ? Place::Bottom : Place::Right)) != 0) {
        return kes::pointOf(along, position, kes::subtractSaturated(fAcross.high, sizeAcross));
    }
    // Centred on an explicitly placed plot with its axes, or otherwise on the free area. Extents
    // from 100 to 300 and a size of 80 give 200 - 40 = 160.
    const int32_t centre =
        plotPlaced ? midpointOf(plotAcross.low, plotAcross.high) : midpointOf(fAcross.low, fAcross.high);
    return kes::pointOf(along, position, kes::subtractSaturated(centre, sizeAcross / 2));
}

void Chart::placeAutomaticPlot(const Bands& bands) {
    const kes::Rect f = bands.free;
    // The plot area gets at least a third of the content in each direction, even if the titles and
    // legend leave less. With content 600 wide and 150 free it becomes 200 wide.
    const int32_t width = std::max<int32_t>(f.width(), getContentWidth() / 3);
    const int32_t height = std::max<int32_t>(f.height(), getContentHeight() / 3);
    plotArea_->setSize(width, height);
    // When that lower limit makes the plot area larger than the free area, the offset turns
    // negative and it overlaps both sides equally: 200 in 150 starts 25 before the free area's
    // left edge.
    plotAreaEntry_->position =
        POINT{kes::saturateToInt32(int64_t{f.left} + (int64_t{f.width()} - plotArea_->getWidth()) / 2),
              kes::saturateToInt32(int64_t{f.top} + (int64_t{f.height()} - plotArea_->getHeight()) / 2)};
    plotArea_->endUpdate();
    plotArea_->plot().endUpdate();
}

void Chart::reserveArea(const kes::GlyphPos* entry, int32_t dx, int32_t dy, Bands& bands,
                        int32_t margin) const {
    // Takes the room of a placed child, with a margin around it, out of the free area and the side
    // bands. The child must already have its final size and position.
    const RECT g = occupiedRect(*entry, dx, dy);
    RECT& f = bands.free;
    // Four ways to keep the free area a rectangle clear of the child: what remains to its right,
    // below it, to its left, or above it.
    RECT ways[4] = {f, f, f, f};
    ways[0].left = std::max<int32_t>(kes::addSaturated(g.right, margin), f.left);
    ways[1].top = std::max<int32_t>(kes::addSaturated(g.bottom, margin), f.top);
    ways[2].right = std::min<int32_t>(kes::subtractSaturated(g.left, margin), f.right);
    ways[3].bottom = std::min<int32_t>(kes::subtractSaturated(g.top, margin), f.bottom);
    int best = 0;
    // The largest remainder wins, and on a tie the earlier one. In a free area of 10 to 590 by 10
    // to 390, a legend at 490 to 590 by 150 to 250 with margin 10 leaves the 470 by 380 on its
    // left.
    for (int i = 1; i < 4; ++i)
        if (kes::Rect(ways[i]).area() > kes::Rect(ways[best]).area()) best = i;
    f = ways[best];
    // The bands shrink whichever remainder was chosen. The inner maximum and the inner minimums
    // below hold each cut within its own band, so a child beyond its outer edge does not turn the
    // band inside out. For the legend above, the left band ends at 480 and the right band starts
    // at 590, which leaves it empty.
    bands.left.right = std::min<int32_t>(
        bands.left.right, std::max<int32_t>(kes::subtractSaturated(g.left, margin), bands.left.left));
    bands.top.bottom = std::min<int32_t>(
        bands.top.bottom, std::max<int32_t>(kes::subtractSaturated(g.top, margin), bands.top.top));
    bands.right.left = std::max<int32_t>(
        bands.right.left, std::min<int32_t>(kes::addSaturated(g.right, margin), bands.right.right));
    bands.bottom.top = std::max<int32_t>(
        bands.bottom.top, std::min<int32_t>(kes::addSaturated(g.bottom, margin), bands.bottom.bottom));
}

}  // namespace charttovect
