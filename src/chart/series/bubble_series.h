#pragma once
// Bubble series: circles at the points whose radius follows the bubble size.

#include <cstdint>

#include "chart/series/drawable_series.h"

namespace charttovect {

/// DrawingType::Bubble. Bubbles are drawn in series and point order, later over earlier, never sorted
/// by size. Two-dimensional only.
class BubbleSeries : public DrawableSeries {
  public:
    BubbleSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
};

}  // namespace charttovect
