// Which height band each piece of a contour surface belongs to.

#include <cmath>

#include "chart/series/contour_series.h"
#include "foundation/error/exception.h"
#include "scene3d/figure3d.h"
#include "scene3d/object3d.h"
#include "scene3d/style3d.h"

namespace charttovect {

namespace {

/// How far v lies outside the band; 0 inside it.
float outside(const ContourSeries::Band& band, float v) {
    if (v < band.low) return band.low - v;
    if (v > band.high) return v - band.high;
    return 0.0f;
}

/// The first and last bands hold what lies below the scene floor and above its ceiling; the
/// bands between them are sorted upward, so the cost of a range falls to its band and then rises.
size_t bandOf(std::span<const ContourSeries::Band> bands, float lo, float hi) {
    const size_t last = bands.size() - 1;
    if (std::fabs(bands[0].high - lo) > std::fabs(bands[0].high - hi)) return 0;
    if (std::fabs(bands[last].low - hi) > std::fabs(bands[last].low - lo)) return last;
    if (bands.size() < 3) return 0;
    size_t chosen = 1;
    float previous = outside(bands[1], lo) + outside(bands[1], hi);
    for (size_t i = 2; i < last; ++i) {
        const float cost = outside(bands[i], lo) + outside(bands[i], hi);
        if (cost > previous) break;
        chosen = i;
        previous = cost;
    }
    return chosen;
}

void styleFigure(kes::Figure3D& figure, std::span<const ContourSeries::Band> bands) {
    const kes::BoundingBox3D& box = figure.getBounds(false);
    kes::Style3D* style = bands[bandOf(bands, box.min.y, box.max.y)].style;
    if (style == nullptr) return;
    figure.style = style;
    if (style->drawsNothing()) figure.visibility = static_cast<int32_t>(kes::FigureVisibility::Never);
}

}  // namespace

void ContourSeries::assignBandStyles(kes::Object3D& object, std::span<const Band> bands) {
    if (bands.empty()) return;
    if (auto* container = dynamic_cast<kes::ComplexObject3D*>(&object)) {
        for (kes::Object3D* child = container->first(); child != nullptr; child = child->next()) {
            assignBandStyles(*child, bands);
        }
        return;
    }
    auto* figure = dynamic_cast<kes::Figure3D*>(&object);
    if (figure == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    styleFigure(*figure, bands);
}

}  // namespace charttovect
