/*
 * Divides the content box of the plot area between the plot and its axes, then draws both. A
 * layout first turns crossings at an end of the crossed axis into sides and sizes the depth axes.
 * It then either fits the axes around a plot of given origin and size, or shrinks the plot pass by
 * pass until the axes beside it fit. The position stored in each axis steers the later steps and
 * the drawing, so the sides must be settled first. Axes that still cross inside the plot are laid
 * out last, against the final rectangle.
 */
#include "chart/plot/plot_area.h"

#include <algorithm>
#include <array>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/coordinates.h"
#include "chart/model/data_series.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "layout/glyph_pos.h"
#include "vector/style/border_style.h"

namespace charttovect {

namespace {

using Position = kes::KSAxisPositiontag;
using Type = kes::KSAxisTypetag;

/// More passes than any chart whose bands settle needs; the bounds only shrink, so a chart that
/// reaches it is one whose axes keep growing as the plot shrinks.
constexpr int32_t kMaxLayoutPasses = 64;

constexpr uint32_t kBottomRightAnchor = kes::anchorCode(kes::Anchor::BottomRight);

bool isDepthType(Type type) { return type == Type::Z1 || type == Type::Z2; }

// An axis that crosses one of these classes goes to the left or the bottom without its crossing
// value being read.
bool isUnitClass(kes::KSAxisClasstag axisClass) {
    return axisClass == kes::KSAxisClasstag::Category ||
           axisClass == kes::KSAxisClasstag::CategoryAlternate || axisClass == kes::KSAxisClasstag::Series;
}

/// The side an axis of this type takes when nothing says otherwise.
Position defaultSide(Type type) {
    switch (type) {
        case Type::X1:
            return Position::Bottom;
        case Type::X2:
            return Position::Top;
        case Type::Y1:
            return Position::Left;
        case Type::Y2:
            return Position::Right;
        case Type::Z1:
            return Position::Right;
        case Type::Z2:
            return Position::Left;
        default:
            // Leaves an axis of an unlisted type where placeAxesAtSides found it, so it is still
            // treated as crossing.
            return Position::AtCrossing;
    }
}

// The cast is unchecked, so pass only entries of axisEntries_, which addAxes fills from the
// chart's axis list; the entry of the plot or the data table must not come here.
Axis& axisOf(const kes::GlyphPos* entry) { return *static_cast<Axis*>(entry->glyph); }

/// The first layout of an axis ends the update that its construction suspended.
void layoutAxis(Axis& axis) {
    if (axis.isUpdateSuspended())
        axis.endUpdate();
    else
        axis.layout();
}

// Positions are stored for the top-left anchor, and rectOf in drawChildren relies on that when it
// ignores the entry's own anchor.
void place(kes::GlyphPos* entry, int32_t x, int32_t y) { entry->setPosition(x, y, kes::kTopLeftAnchor); }

int32_t half(int32_t value) { return value / 2; }

/// A plot of fixed place and size inside a plot area of width by height.
struct FixedPlot {
    int32_t px;
    int32_t py;
    int32_t pw;
    int32_t ph;
    int32_t width;
    int32_t height;
    bool threeD;

    int32_t hw() const { return half(pw); }
    int32_t hh() const { return half(ph); }
    int32_t right() const { return kes::addSaturated(px, pw); }
    int32_t bottom() const { return kes::addSaturated(py, ph); }
    /// The room an axis outside the plot gets: what is available, in 3-D at least least.
    int32_t room(int32_t available, int32_t least) const {
        // With 30 units free and a plot 200 wide, a flat chart gives a side axis 30, a 3-D chart
        // 100, even though that is more than the side holds.
        return threeD ? std::max(available, least) : available;
    }
};

/// Lays out an axis outside a fixed plot, as deep as the room on its side allows (in 3-D at least
/// half the plot), and puts it against the plot.
void placeAxisOutsideFixedPlot(kes::GlyphPos* entry, Axis& axis, const FixedPlot& plot, Position side) {
    const bool beside = side == Position::Left || side == Position::Right;
    const bool nearSide = side == Position::Left || side == Position::Top;
    const int32_t plotNear = beside ? plot.px : plot.py;
    const int32_t plotFar = beside ? plot.right() : plot.bottom();
    // For a plot at x 60, 300 wide, in an area 400 wide, the left side has 60 units and the right
    // side 400 - 360 = 40.
    const int32_t available =
        nearSide ? plotNear : kes::subtractSaturated(beside ? plot.width : plot.height, plotFar);
    const int32_t depth = plot.room(available, beside ? plot.hw() : plot.hh());
    if (beside) {
        axis.setSize(depth, plot.ph);
    } else {
        axis.setSize(plot.pw, depth);
    }
    // The axis is laid out at the full depth on offer and only then cut to the depth it prefers.
    // The position below uses the cut size, so on the near side the axis ends exactly at the
    // plot's edge.
    layoutAxis(axis);
    if (beside) {
        axis.setWidth(axis.getPrefWidth(0));
    } else {
        axis.setHeight(axis.getPrefHeight(0));
    }
    const int32_t at =
        nearSide ? kes::subtractSaturated(plotNear, beside ? axis.getWidth() : axis.getHeight()) : plotFar;
    if (beside) {
        place(entry, at, plot.py);
    } else {
        place(entry, plot.px, at);
    }
}

void placeAxisAroundFixedPlot(kes::GlyphPos* entry, const FixedPlot& plot) {
    Axis& axis = axisOf(entry);
    if (isDepthType(axis.type())) {
        // No size is set here because layoutDepthAxes has already given the axis its own; the
        // plot's height would overwrite the depth length.
        place(entry, plot.right(), plot.py);
        layoutAxis(axis);
        return;
    }
    const Position position = axis.getPosition();
    switch (position) {
        case Position::AtCrossing:
            axis.setSize(plot.pw, plot.ph);
            place(entry, plot.px, plot.py);
            layoutAxis(axis);
            break;
        case Position::Left:
        case Position::Right:
        case Position::Top:
        case Position::Bottom:
            placeAxisOutsideFixedPlot(entry, axis, plot, position);
            break;
        case Position::HorizontalMiddle:
            axis.setSize(plot.pw, plot.ph);
            layoutAxis(axis);
            axis.setHeight(axis.getPrefHeight(0));
            // The top edge lies on the middle line and the box extends below it.
            place(entry, plot.px, kes::addSaturated(plot.py, plot.hh()));
            break;
        case Position::VerticalMiddle:
            axis.setSize(plot.pw, plot.ph);
            layoutAxis(axis);
            axis.setWidth(axis.getPrefWidth(0));
            // The right edge lies on the middle line: a plot at x 40, 200 wide, with an axis 30
            // wide puts the box at 140 - 30 = 110. The width must therefore be set before the
            // position is computed.
            place(entry, kes::subtractSaturated(kes::addSaturated(plot.px, plot.hw()), axis.getWidth()),
                  plot.py);
            break;
        case Position::None:
            // Laid out over the plot like every other axis, so that its points spread out.
            axis.setSize(plot.pw, plot.ph);
            layoutAxis(axis);
            place(entry, plot.px, plot.py);
            break;
        case Position::RadarCategory:
        case Position::RadarValue: {
            // A plot of 300 by 200 gives a square of 200 that starts 150 - 100 = 50 units right of
            // the plot's left edge and level with its top.
            const int32_t s = std::min(plot.pw, plot.ph);
            place(entry, kes::addSaturated(plot.px, plot.hw()) - half(s),
                  kes::addSaturated(plot.py, plot.hh()) - half(s));
            axis.setSize(s, s);
            layoutAxis(axis);
            break;
        }
        default:
            break;
    }
}

/// The plot area's size and directions, the plot's size in this pass, and its bounds as the
/// axes around it push them in.
struct AutomaticPlot {
    int32_t width;
    int32_t height;
    int32_t dx;
    int32_t dy;
    int32_t w;
    int32_t h;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

/// Lays out an axis at one side of the plot, against the plot area's edge, and pushes that side's
/// bound in to the axis's inner edge; answers whether the bound moved.
bool placeAxisAtSide(kes::GlyphPos* entry, Axis& axis, AutomaticPlot& plot, Position side) {
    const bool beside = side == Position::Left || side == Position::Right;
    const bool nearSide = side == Position::Left || side == Position::Top;
    if (beside) {
        axis.setHeight(plot.h);
    } else {
        axis.setWidth(plot.w);
    }
    // Only the length along the plot is given; the depth is what the axis has after its own
    // layout, so the size may be read only after this call.
    layoutAxis(axis);
    const int32_t size = beside ? axis.getWidth() : axis.getHeight();
    const int32_t outer = nearSide ? 0 : kes::subtractSaturated(beside ? plot.width : plot.height, size);
    if (beside) {
        place(entry, outer, plot.top);
    } else {
        place(entry, plot.left, outer);
    }
    // The inner edge is the far corner of an axis on the near side, and the near corner otherwise.
    const uint32_t inner = nearSide ? kBottomRightAnchor : kes::kTopLeftAnchor;
    // Converts the stored corner to the one that faces the plot. With x growing to the right in an
    // area 400 wide, a left axis 50 wide gives an edge at 50, and a right axis 40 wide gives one
    // at 360.
    const int32_t edge = beside ? kes::alignX(entry->position.x, size, entry->anchor, inner, plot.dx)
                                : kes::alignY(entry->position.y, size, 0, entry->anchor, inner, plot.dy);
    int32_t& bound = beside ? (nearSide ? plot.left : plot.right) : (nearSide ? plot.top : plot.bottom);
    // A bound moves inward only, and an equal edge counts as no move, which lets the passes end.
    // Of two axes on one side the deeper one decides: after an edge at 50, one at 30 changes
    // nothing.
    if (nearSide ? !(edge > bound) : !(edge < bound)) return false;
    bound = edge;
    return true;
}

/// A radar axis takes the largest square centred in the bounds, and the bounds become that square;
/// answers whether they moved.
bool placeRadarAxis(kes::GlyphPos* entry, Axis& axis, AutomaticPlot& plot) {
    // The names refer to the members of plot, so the assignments at the end move the bounds that
    // the caller and the next axis see.
    auto& [width, height, dx, dy, w, h, left, top, right, bottom] = plot;
    const int32_t cx = midpointOf(left, right);
    const int32_t cy = midpointOf(top, bottom);
    const int32_t s = std::min(w, h);
    const int32_t hs = half(s);
    place(entry, cx - hs, cy - hs);
    axis.setSize(s, s);
    layoutAxis(axis);
    // Bounds of 400 by 300 become 50, 0, 350, 300 and report a move; the next pass finds the same
    // square and reports none. Because halves are truncated, a side of 301 yields bounds 300
    // apart, and the axis gets 300 in the pass after.
    const std::array<int32_t, 4> square{cx - hs, cy - hs, cx + hs, cy + hs};
    if (square == std::array<int32_t, 4>{left, top, right, bottom}) return false;
    left = square[0];
    top = square[1];
    right = square[2];
    bottom = square[3];
    return true;
}

/// Places one axis beside the plot; answers whether it moved the plot's bounds.
bool placeAxisAroundAutomaticPlot(kes::GlyphPos* entry, AutomaticPlot& plot) {
    Axis& axis = axisOf(entry);
    if (isDepthType(axis.type())) {
        // The width comes from layoutDepthAxes, which has to run before this. The axis takes the
        // right edge of the area without pushing the plot's bound in.
        place(entry, kes::subtractSaturated(plot.width, axis.getWidth()), plot.top);
        return false;
    }
    const Position position = axis.getPosition();
    switch (position) {
        case Position::AtCrossing:
            axis.setSize(plot.w, plot.h);
            place(entry, plot.left, plot.top);
            // Only the first visit lays the axis out, by ending its suspended update. The layout
            // that counts follows in layoutCrossingAxes, once the bounds have settled.
            if (axis.isUpdateSuspended()) axis.endUpdate();
            return false;
        case Position::Left:
        case Position::Right:
        case Position::Top:
        case Position::Bottom:
            return placeAxisAtSide(entry, axis, plot, position);
        case Position::HorizontalMiddle:
            axis.setWidth(plot.w);
            layoutAxis(axis);
            place(entry, plot.left, midpointOf(plot.top, plot.bottom));
            return false;
        case Position::VerticalMiddle:
            // The box stands left of the middle line, as with a fixed plot.
            axis.setHeight(plot.h);
            layoutAxis(axis);
            place(entry, kes::subtractSaturated(midpointOf(plot.left, plot.right), axis.getWidth()),
                  plot.top);
            return false;
        case Position::None:
            axis.setSize(plot.w, plot.h);
            layoutAxis(axis);
            place(entry, 0, 0);
            return false;
        case Position::RadarCategory:
        case Position::RadarValue:
            return placeRadarAxis(entry, axis, plot);
        default:
            // A position without a rule here stops the layout with an exception, whereas the fixed
            // plot's switch leaves such an axis untouched.
            kes::throwError(kes::ERROR_CONNECTION);
    }
}

}  // namespace

// The plot receives this pointer while the plot area is still under construction, so Plot's
// constructor may keep it but must not use the members declared after plot_. The child list gets a
// plain pointer; plot_ remains the owner.
PlotArea::PlotArea(Chart* chart)
    : kes::MultiGlyph(chart->getXDirection(), chart->getYDirection()),
      chart_(chart),
      plot_(std::make_unique<Plot>(chart, this)) {
    // The update is still open when the constructor returns; ending it is left to the code that
    // uses the plot area.
    beginUpdate();
    setBorderRenderer(chart->borderRenderer());
    plotEntry_ = add(plot_.get(), 0, 0);
}

// Defined here, where RectBorderStyle is a complete type, because the header only declares it and
// the unique_ptr member needs the full type to delete it.
PlotArea::~PlotArea() = default;

// Takes effect only together with setPlotSize; with just one of the two set, layout finds the plot
// rectangle automatically.
void PlotArea::setPlotOrigin(int32_t x, int32_t y) { plotOrigin_ = {true, x, y}; }

void PlotArea::setPlotSize(int32_t width, int32_t height) { plotSize_ = {true, width, height}; }

void PlotArea::setPosition(int32_t x, int32_t y) { position_ = {true, x, y}; }

// The size override beside setPosition; it stays though no item sets the plot's size this way yet.
void PlotArea::setPreferredSize(int32_t width, int32_t height) { preferredSize_ = {true, width, height}; }

void PlotArea::setBorderStyle(const kes::RectBorderStyle* style) {
    // Null keeps a style given earlier, while a second style overwrites the first one.
    if (style == nullptr) return;
    if (pendingBorder_ == nullptr)
        pendingBorder_ = std::make_unique<kes::RectBorderStyle>(*style);
    else
        *pendingBorder_ = *style;
}

void PlotArea::addAxes() {
    if (pendingBorder_ != nullptr) {
        kes::StaticGlyph& owner = chart_->is3D() ? static_cast<kes::StaticGlyph&>(*this) : *plot_;
        *owner.getBorderStyle() = *pendingBorder_;
        pendingBorder_.reset();
    }
    // The plot area takes over the plot's own size limits; the axes add nothing to them.
    setMinSize(plot_->getMinWidth(), plot_->getMinHeight());
    setMaxSize(plot_->getMaxWidth(), plot_->getMaxHeight());
    if (DataTable* table = chart_->dataTable()) dataTableEntry_ = add(table, 0, 0);
    // Entries keep the order of the chart's list, which later decides which of several axes on one
    // side is drawn. A second call would append them all again.
    for (Axis* axis : chart_->axes()) axisEntries_.append(add(axis, 0, 0));
}

int32_t PlotArea::getPrefWidth(int32_t height) const {
    return preferredSize_.set ? preferredSize_.x : kes::MultiGlyph::getPrefWidth(height);
}

int32_t PlotArea::getPrefHeight(int32_t width) const {
    return preferredSize_.set ? preferredSize_.y : kes::MultiGlyph::getPrefHeight(width);
}

void PlotArea::layout() {
    const int32_t width = getContentWidth();
    const int32_t height = getContentHeight();
    // Must come first, since both ways of placing axes choose by position. The depth axes follow,
    // because their width is read when they are placed.
    placeAxesAtSides();
    if (chart_->is3D()) layoutDepthAxes(width, height);
    if (plotOrigin_.set && plotSize_.set)
        layoutAroundFixedPlot(width, height);
    else
        layoutAroundAutomaticPlot(width, height);
    layoutCrossingAxes();
}

void PlotArea::placeAxesAtSides() {
    for (kes::GlyphPos* entry : axisEntries_) {
        Axis& axis = axisOf(entry);
        // The side chosen below is stored in the axis itself, so a later layout finds a side here
        // and does not decide again.
        if (axis.getPosition() != Position::AtCrossing) continue;
        const bool vertical = DataSeries::isVerticalAxisType(axis.type());
        Axis* crossing = axis.getCrossingAxis();
        if (crossing == nullptr) {
            axis.setPosition(defaultSide(axis.type()));
            continue;
        }
        if (isUnitClass(crossing->getAxisClass())) {
            axis.setPosition(vertical ? Position::Left : Position::Bottom);
            continue;
        }
        const double v = axis.crossingValue().get();
        const bool reversed = crossing->isReversed();
        // On a crossed axis from 0 to 100, a vertical axis crossing at 0 or below goes left and
        // one at 100 or above goes right, swapped when the crossed axis is reversed. At 40 it
        // stays a crossing axis.
        if (v <= crossing->minimum()) {
            if (vertical)
                axis.setPosition(reversed ? Position::Right : Position::Left);
            else
                axis.setPosition(reversed ? Position::Top : Position::Bottom);
        } else if (v >= crossing->maximum()) {
            if (vertical)
                axis.setPosition(reversed ? Position::Left : Position::Right);
            else
                axis.setPosition(reversed ? Position::Bottom : Position::Top);
        }
    }
}

void PlotArea::layoutDepthAxes(int32_t width, int32_t /*height*/) {
    for (kes::GlyphPos* entry : axisEntries_) {
        Axis& axis = axisOf(entry);
        if (!isDepthType(axis.type())) continue;
        if (!axis.isDiscrete()) kes::throwError(kes::ERROR_INVALID_STATE);
        // The step along the depth is measured against the category axis, with the alternate class
        // as substitute; a chart with neither cannot give its depth axis a length.
        const Axis* category = chart_->findAxisByClass(static_cast<uint32_t>(kes::KSAxisClasstag::Category));
        if (category == nullptr)
            category = chart_->findAxisByClass(static_cast<uint32_t>(kes::KSAxisClasstag::CategoryAlternate));
        if (category == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
        const double categoryRange = category->maximum() - category->minimum();
        const double depthRange = axis.maximum() - axis.minimum();
        // Makes one depth step as long as one category is wide. A width of 400 over a range of 7
        // gives 57 after truncation, and a depth range of 3 then gives a length of 171.
        const double perCategory = kes::truncToInt32(static_cast<double>(width) / categoryRange);
        axis.setSize(width, kes::truncToInt32(perCategory * depthRange));
        layoutAxis(axis);
        // Only the width is cut to the preferred one; the height keeps the length computed above.
        axis.setWidth(axis.getPrefWidth(0));
    }
}

void PlotArea::layoutAroundFixedPlot(int32_t width, int32_t height) {
    const FixedPlot plot{plotOrigin_.x, plotOrigin_.y, plotSize_.x,   plotSize_.y,
                         width,         height,        chart_->is3D()};
    place(plotEntry_, plot.px, plot.py);
    plot_->setSize(plot.pw, plot.ph);
    // A single pass is enough, since no axis can move a plot of fixed place and size.
    for (kes::GlyphPos* entry : axisEntries_) placeAxisAroundFixedPlot(entry, plot);
}

void PlotArea::layoutAroundAutomaticPlot(int32_t width, int32_t height) {
    AutomaticPlot plot{width, height, getXDirection(), getYDirection(), 0, 0, 0, 0, width, height};
    bool changed = true;
    // In an area of 400 by 300 with a left axis 50 wide and a bottom axis 30 high, the first pass
    // moves the bounds to 50 and 270. The second lays the axes out again along a plot of 350 by
    // 270 and, if their depths hold, ends the loop. That repeat also corrects axes placed before a
    // later one moved a bound.
    for (int32_t pass = 0; changed && pass < kMaxLayoutPasses; ++pass) {
        changed = false;
        plot.w = kes::subtractSaturated(plot.right, plot.left);
        plot.h = kes::subtractSaturated(plot.bottom, plot.top);
        plot_->setSize(plot.w, plot.h);
        for (kes::GlyphPos* entry : axisEntries_) {
            if (placeAxisAroundAutomaticPlot(entry, plot)) changed = true;
        }
    }
    place(plotEntry_, plot.left, plot.top);
}

void PlotArea::layoutCrossingAxes() {
    for (kes::GlyphPos* entry : axisEntries_) {
        Axis& axis = axisOf(entry);
        // Calls layout directly, because the suspended update of such an axis has already been
        // ended during placement.
        if (axis.getPosition() == Position::AtCrossing) axis.layout();
    }
}

void PlotArea::drawChildren(int32_t x, int32_t y) {
    const int32_t dx = getXDirection();
    const int32_t dy = getYDirection();
    if (chart_->is3D()) {
        const int32_t plotLeft = kes::alignX(plotEntry_->position.x, plot_->getWidth(), plotEntry_->anchor,
                                             kes::kTopLeftAnchor, dx);
        const int32_t plotTop = kes::alignY(plotEntry_->position.y, plot_->getHeight(), 0, plotEntry_->anchor,
                                            kes::kTopLeftAnchor, dy);
        plot_->draw(kes::addSaturated(x, plotLeft), kes::addSaturated(y, plotTop), kes::kTopLeftAnchor);
        // The axes are part of the scene that the plot draws, so drawing them here as well would
        // show them twice.
        return;
    }
    const auto rectOf = [&](const kes::GlyphPos* entry) {
        return kes::anchorRect(kes::addSaturated(x, entry->position.x),
                               kes::addSaturated(y, entry->position.y), entry->glyph->getWidth(),
                               entry->glyph->getHeight(), kes::kTopLeftAnchor, dx, dy);
    };
    const RECT plotRect = rectOf(plotEntry_);
    plot_->drawBorderIfSet(plotRect);
    // Gridlines come before the series so that the series cover them. An axis that is skipped
    // below because its side is taken still draws its gridlines.
    for (kes::GlyphPos* entry : axisEntries_) axisOf(entry).drawGridlines(rectOf(entry), plotRect);
    plot_->drawSeries(plotRect);
    // Of the axes that share a side only the first is drawn.
    std::array<bool, 7> sideDrawn{};
    const auto sideIndex = [](Position position) -> int32_t {
        switch (position) {
            case Position::Left:
                return 1;
            case Position::Right:
                return 2;
            case Position::Top:
                return 3;
            case Position::Bottom:
                return 4;
            case Position::HorizontalMiddle:
                return 5;
            case Position::VerticalMiddle:
                return 6;
            default:
                // Index 0 stands for positions that take no side, such as crossing and radar axes;
                // these are exempt from the check and may share a position.
                return 0;
        }
    };
    for (kes::GlyphPos* entry : axisEntries_) {
        Axis& axis = axisOf(entry);
        const int32_t side = sideIndex(axis.getPosition());
        if (side != 0) {
            if (sideDrawn[static_cast<size_t>(side)]) continue;
            sideDrawn[static_cast<size_t>(side)] = true;
        }
        const RECT rect = rectOf(entry);
        axis.draw(rect.left, rect.top, kes::kTopLeftAnchor);
    }
}

}  // namespace charttovect
