/*
 * Draws each series in three layers, line, then markers, then labels, all from one list of points
 * that computeSeriesPoints fills relative to the plot; the drawing helpers add x and y.
 */
#include "chart/series/scatter_series.h"

#include <vector>

#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"

namespace charttovect {

ScatterSeries::ScatterSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, false) {}

void ScatterSeries::draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) {
    const ChartSubtype subtype = chart()->subtype;
    std::vector<POINT> points;
    for (int32_t s = 0; s < seriesCount(); ++s) {
        DataSeries* data = series(s);
        // Sized before the call because computeSeriesPoints fills no more entries than it is
        // given; assign also clears the previous series' points.
        points.assign(static_cast<size_t>(data->data().count()), POINT{});
        computeSeriesPoints(plot, s, points);
        const kes::Pen* pen = seriesPen(*data);
        // A null pen drops the line alone; markers and labels still follow.
        if (pen != nullptr && !pen->isNull()) {
            if (subtype == ChartSubtype::SmoothScatter) {
                drawSmoothLine(plot, x, y, points, pen, out);
            } else if (subtype != ChartSubtype::MarkersOnlyScatter &&
                       subtype != ChartSubtype::MarkersOnlyScatter2) {
                drawPolyline(plot, x, y, points, pen, out);
            }
        }
        if (showsMarker(data->marker())) drawMarkers(plot, x, y, points, &data->marker(), out);
        if (data->labelContents.get() != 0) drawPointLabels(plot, data, x, y, points, text);
    }
}

}  // namespace charttovect
