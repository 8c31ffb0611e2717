#pragma once
// Bars and columns whose series stand side by side within each category.

#include "chart/series/drawable_series.h"

namespace charttovect {

/// One rectangle per point in 2-D, with its data label; one solid per point in 3-D (box,
/// cylinder, cone, pyramid or frustum), side by side or with the series in depth.
class ClusteredBarSeries : public DrawableSeries {
  public:
    ClusteredBarSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void draw3D(Plot* plot) override;
};

}  // namespace charttovect
