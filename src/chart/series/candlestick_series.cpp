/*
 * Draws a stock chart from series that addSeries has sorted into role slots by their type. For
 * each point of the high series, draw puts down the low-to-high line, then a body if both open and
 * close exist, or a tick marker if just one does. Without a high and a low series nothing is
 * drawn. Clipping works in plot coordinates, and the origin x, y is added on output.
 */
#include "chart/series/candlestick_series.h"

#include <cstdlib>
#include <optional>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/plot/plot.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "vector/ks_vect.h"
#include "vector/style/brush.h"
#include "vector/style/marker.h"
#include "vector/style/marker_to_vect.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

/// The tick shapes of the close and open values when their series has no marker of its own.
constexpr uint32_t kCloseTickShape = 15;
constexpr uint32_t kOpenTickShape = 16;

/// The marker of the open or close ticks, outlined and filled like its series.
kes::Marker tickMarker(DataSeries& series, uint32_t type, int32_t half) {
    // A marker of the series' own keeps its size; half sizes just the substitute.
    kes::Marker marker =
        showsMarker(series.marker())
            ? series.marker()
            : kes::Marker(type == SeriesType::StockClose ? kCloseTickShape : kOpenTickShape, half);
    const kes::Pen* pen = seriesPen(series);
    // Without a usable pen the outline falls back to black with both widths zero.
    if (pen == nullptr || pen->isNull()) {
        marker.outlinePen = kes::Pen(0x000000, 0);
        marker.outlinePen.setWidthX(0);
        marker.outlinePen.setWidthY(0);
    } else {
        marker.outlinePen = *pen;
    }
    marker.hasOutline = true;
    // With no fill set, the marker keeps whatever fill it already had.
    if (series.fill.isSet()) {
        marker.fillBrush = series.fill.get();
        marker.hasFill = true;
    }
    return marker;
}

}  // namespace

CandlestickSeries::CandlestickSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, false) {}

bool CandlestickSeries::addSeries(DataSeries* series) {
    const uint32_t type = series->typeValue();
    if (type >= kFirstRole && type < kFirstRole + kRoleCount) {
        // A reference to the slot, so the assignment below writes into roles_. A later series of
        // the same role finds it taken and leaves it alone.
        DataSeries*& role = roles_[type - kFirstRole];
        if (role == nullptr) role = series;
    }
    return true;
}

DataSeries* CandlestickSeries::roleSeries(uint32_t type) const noexcept {
    // The range check must precede the subtraction, which is unsigned and would wrap for a type
    // below kFirstRole.
    if (type < kFirstRole || type >= kFirstRole + kRoleCount) return nullptr;
    return roles_[type - kFirstRole];
}

void CandlestickSeries::draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    DataSeries* high = roleSeries(SeriesType::StockHigh);
    DataSeries* low = roleSeries(SeriesType::StockLow);
    if (high == nullptr || low == nullptr) return;
    DataSeries* open = roleSeries(SeriesType::StockOpen);
    DataSeries* close = roleSeries(SeriesType::StockClose);
    Axis* category = categoryAxis();
    if (category == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    // Half the body's width, so a body spans about two fifths of a category: a unit of 50 gives 10
    // to each side. abs keeps it from going negative, and units under 5 give 0.
    const int32_t half = std::abs(category->getUnitLength()) / 5;

    std::optional<kes::Marker> tick;
    // Close wins over open here, and the choice of the ticked series in the loop must follow the
    // same order, or the marker would carry the other series' style.
    if (close != nullptr) {
        tick = tickMarker(*close, SeriesType::StockClose, half);
    } else if (open != nullptr) {
        tick = tickMarker(*open, SeriesType::StockOpen, half);
    }
    const kes::Pen& pen = chart()->candlestickPen;
    const kes::Brush black(0x000000, 0);
    const kes::Brush white(0xFFFFFF, 0);

    for (int32_t i = 0; i < high->data().count(); ++i) {
        const int32_t px = plot->pointX(high, i);
        POINT a{px, plot->pointY(low, i)};
        POINT b{px, plot->pointY(high, i)};
        // The ends are read again after clipSegment, so the line uses them as clipping left them.
        if (clipSegment(plot, a, b) != SegmentClip::Hidden)
            out->line(kes::addSaturated(a.x, x), kes::addSaturated(a.y, y), kes::addSaturated(b.x, x),
                      kes::addSaturated(b.y, y), &pen, nullptr);

        if (open != nullptr && close != nullptr) {
            const int32_t openY = plot->pointY(open, i);
            const int32_t closeY = plot->pointY(close, i);
            // Opposite corners of the body: the close on the left side, the open on the right.
            POINT c{px - half, closeY};
            POINT d{px + half, openY};
            // Skips the body alone; the high-low line of this point has already been handled.
            if (clipSegment(plot, c, d) == SegmentClip::Hidden) continue;
            // The fill is chosen from the unclipped open and close, so cutting the body at the
            // plot's edge cannot change its colour.
            const CandleFill fill = candleFill(openY, closeY);
            // Any other result leaves body null, and the rectangle is passed a pen but no brush.
            const kes::Brush* body = fill == CandleFill::Black   ? &black
                                     : fill == CandleFill::White ? &white
                                                                 : nullptr;
            out->rectangle(kes::addSaturated(c.x, x), kes::addSaturated(c.y, y), kes::addSaturated(d.x, x),
                           kes::addSaturated(d.y, y), &pen, body, nullptr);
        } else if (tick) {
            DataSeries* ticked = close != nullptr ? close : open;
            const POINT at{px, plot->pointY(ticked, i)};
            // A tick is kept or dropped whole, by its centre.
            if (!plot->contains(at)) continue;
            kes::MarkerToVect renderer(&*tick, out, nullptr);
            tick->play(renderer, kes::addSaturated(at.x, x), kes::addSaturated(at.y, y));
        }
    }
}

}  // namespace charttovect
