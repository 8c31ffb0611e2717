#pragma once
// Radar series: each series a closed polygon or outline around the centre, one spoke per point.

#include <cstdint>

#include "chart/series/drawable_series.h"

namespace charttovect {

/// DrawingType::Radar (each series on its own) or StackedRadar. Two-dimensional only.
class RadarSeries : public DrawableSeries {
  public:
    RadarSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;

    /// The geometry of the last drawing, in chart device units.
    int32_t radius() const noexcept { return radius_; }
    int32_t centreX() const noexcept { return centreX_; }
    int32_t centreY() const noexcept { return centreY_; }

  private:
    int32_t radius_ = 0;
    int32_t centreX_ = 0;
    int32_t centreY_ = 0;
    float angleStep_ = 0.0f;
};

}  // namespace charttovect
