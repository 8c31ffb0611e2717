/*
 * Draws one circle per positioned point, scaled against the largest bubble of all series together,
 * so sizes compare across series. For each series, draw has the point positions computed, settles
 * pen and fill once, and then places the circles. Positions stay relative to the plot until the
 * circle is emitted, when the origin x, y is added.
 */
#include "chart/series/bubble_series.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/plot/plot.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/math/numeric.h"
#include "vector/ks_vect.h"
#include "vector/style/brush.h"
#include "vector/style/color.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

constexpr uint32_t kSizeIsArea = 0x1;
constexpr uint32_t kShaded = 0x8;

/// The colour of a fill that a shaded bubble can light, or none.
std::optional<uint32_t> shadeableColour(const kes::Brush& brush) {
    switch (brush.kind()) {
        case kes::BrushKind::Solid:
            return brush.getColor();
        case kes::BrushKind::Hatch:
            return brush.getHatchForeColor();
        case kes::BrushKind::Pattern:
            return brush.getPatternForeColor();
        default:
            // The caller then keeps the fill as it is, although a shaded bubble still loses its
            // outline.
            return std::nullopt;
    }
}

/// A radial gradient from the colour through a lighter tint of it to white.
kes::Brush shadedBrush(const kes::Brush& brush, uint32_t colour) {
    kes::HSLColor light(colour, brush.colorFlag());
    // Moves the lightness a quarter of the way to white: 0.4 becomes 0.55, and 1.0 stays.
    light.setLightness(light.lightness() + (1.0f - light.lightness()) * 0.25f);
    const uint32_t flag = brush.colorFlag();
    const std::array<kes::GradientStop, 3> stops{
        kes::GradientStop{0, colour, flag},
        kes::GradientStop{60, light.getRGB(), flag},
        kes::GradientStop{100, 0xFFFFFF, flag},
    };
    kes::Brush shaded(brush);
    shaded.setGradient(kes::Brush::GradientParams{1, 30, 30, 0, 0}, stops);
    return shaded;
}

}  // namespace

BubbleSeries::BubbleSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, false) {}

void BubbleSeries::draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    double maxSize = 0;
    for (DataSeries* data : allSeries()) maxSize = std::max(maxSize, data->data().getMaxBubbleSize());
    // With no positive size in the chart, 1.0 keeps the scale passed to bubbleRadius above zero.
    if (maxSize == 0) maxSize = 1.0;
    // The largest radius is an eighth of the plot's shorter side: a 400 by 240 plot gives 30.
    const int32_t maxRadius = std::min(plot->getWidth(), plot->getHeight()) / 8;
    const uint32_t flags = chart()->bubbleFormat[0];

    std::vector<POINT> points;
    for (int32_t s = 0; s < seriesCount(); ++s) {
        DataSeries* data = series(s);
        // The buffer is reused, so assign both resizes it to this series and clears the positions
        // of the previous one.
        points.assign(static_cast<size_t>(data->data().count()), POINT{});
        computeSeriesPoints(plot, s, points);

        const kes::Pen* pen = seriesPen(*data);
        kes::Brush fill(seriesBrush(*data));
        if ((flags & kShaded) != 0) {
            pen = nullptr;
            if (const std::optional<uint32_t> colour = shadeableColour(fill))
                fill = shadedBrush(fill, *colour);
        }
        for (size_t i = 0; i < points.size(); ++i) {
            const POINT& p = points[i];
            if (p.x == kNoPosition || p.y == kNoPosition) continue;
            const DataPoint& point = data->data().point(static_cast<int32_t>(i));
            // An unset size is passed on as no value, which keeps it distinct from a size of zero.
            const std::optional<double> size =
                point.bubbleSize().isSet() ? std::optional<double>(point.bubbleSize().get()) : std::nullopt;
            const std::optional<int32_t> radius =
                bubbleRadius(size, maxSize, maxRadius, (flags & kSizeIsArea) != 0);
            // The test takes the centre alone, in plot coordinates, so it must come before the
            // origin is added.
            if (!radius || !plot->contains(p)) continue;
            out->circle(kes::addSaturated(p.x, x), kes::addSaturated(p.y, y), *radius, pen, &fill, nullptr);
        }
    }
}

}  // namespace charttovect
