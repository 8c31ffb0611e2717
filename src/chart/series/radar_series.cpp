/*
 * Turns each series into a ring of points, one per value at a fixed angle step round the axis
 * position, and emits the ring as a filled polygon or as closed outline lines with optional
 * markers. The centre and angle step are computed once per draw and shared by all series, so equal
 * point indexes fall on the same spoke. Distances come from the plot's value offsets, with stacked
 * values summed first. The radius is recorded for its accessor and plays no part in placing points
 * here.
 */
#include "chart/series/radar_series.h"

#include <algorithm>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/plot/plot.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vector/ks_vect.h"
#include "vector/style/marker_to_vect.h"

namespace charttovect {

RadarSeries::RadarSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, drawingType == DrawingType::StackedRadar) {}

void RadarSeries::draw(Plot* plot, int32_t /*x*/, int32_t /*y*/, kes::KSVect* out, kes::KSText* /*text*/) {
    Axis* axis = plotAxis();
    if (axis == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    radius_ = std::min(axis->getWidth(), axis->getHeight()) / 2;
    // The axis gives its line's start in the chart's own coordinates; the spokes, rings and labels
    // stand where the chart is drawn.
    POINT centre{};
    axis->getDevicePosition(centre);
    centreX_ = kes::addSaturated(centre.x, chart()->originX);
    centreY_ = kes::addSaturated(centre.y, chart()->originY);
    const int32_t spokes = computeMaxPointCount();
    // Five spokes give a step of 2π/5, about 1.257 radians. Without spokes the step stays 0
    // instead of dividing by 0.
    angleStep_ = spokes > 0 ? kes::kTwoPi / static_cast<float>(spokes) : 0.0f;

    const ChartSubtype subtype = chart()->subtype;
    const bool outlineForm = chart()->form == ChartForm::LinesWithMarkers;
    std::vector<POINT> points;
    for (int32_t s = 0; s < seriesCount(); ++s) {
        DataSeries* data = series(s);
        const int32_t n = data->data().count();
        if (n == 0) continue;
        points.assign(static_cast<size_t>(n), POINT{});
        for (int32_t i = 0; i < n; ++i) {
            double v = data->data().point(i).value().get();
            if (subtype == ChartSubtype::Stacked || subtype == ChartSubtype::PercentStacked) {
                double pos = 0;
                double neg = 0;
                sumBelow(s, i, &pos, &neg);
                if (subtype == ChartSubtype::Stacked) {
                    v += pos - neg;
                } else {
                    // A point's share of its spoke's whole, which a percent axis puts at 1, as the
                    // stacked lines and columns place theirs.
                    if (data->getPlotAxis() == nullptr) kes::throwError(kes::ERROR_CONNECTION);
                    const double total = getStackTotal(i);
                    // With 30 below, a value of 20 and a total of 100, the point lies at 0.5. A
                    // spoke whose total is 0 puts its points at share 0, since the division would
                    // have no result.
                    v = total == 0 ? 0.0 : (pos - neg + v) / total;
                }
            }
            const int32_t r = plot->valueOffsetY(data, v, i);
            points[static_cast<size_t>(i)] = radarPoint(i, angleStep_, r, centreX_, centreY_);
        }

        const kes::Pen* pen = seriesPen(*data);
        const kes::Brush* fill = seriesBrush(*data);
        if (outlineForm || fill == nullptr || fill->isNone()) {
            for (int32_t i = 0; i < n; ++i) {
                const POINT& a = points[static_cast<size_t>(i)];
                // The modulo joins the last point back to the first: with four points, i = 3 leads
                // to point 0.
                const POINT& b = points[static_cast<size_t>((i + 1) % n)];
                out->line(a.x, a.y, b.x, b.y, pen, nullptr);
            }
            // Markers belong to the outline branch, so a filled polygon is drawn without them.
            if (chart()->form != ChartForm::RadarWithoutMarkers && showsMarker(data->marker())) {
                kes::MarkerToVect renderer(&data->marker(), out, nullptr);
                for (const POINT& p : points) data->marker().play(renderer, p.x, p.y);
            }
        } else {
            out->polygon(kes::pointSpan(points.data(), n), pen, fill, nullptr);
        }
    }
}

}  // namespace charttovect
