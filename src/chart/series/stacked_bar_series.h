#pragma once
// Bars and columns whose series are stacked within each category, by value or as percentages.

#include "chart/series/drawable_series.h"

namespace charttovect {

/// Positive values stack up (or right) from the baseline and negative ones down (or left), each
/// in its own stack; in 2-D with separators, optional series lines and an outline per category,
/// in 3-D as square solids, one group per category.
class StackedBarSeries : public DrawableSeries {
  public:
    StackedBarSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void draw3D(Plot* plot) override;
};

}  // namespace charttovect
