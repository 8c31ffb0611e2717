#pragma once
// Scatter series: points placed by their x and y values, joined by straight or smoothed lines.

#include <cstdint>

#include "chart/series/drawable_series.h"

namespace charttovect {

/// DrawingType::Scatter and Scatter22. Two-dimensional only.
class ScatterSeries : public DrawableSeries {
  public:
    ScatterSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
};

}  // namespace charttovect
