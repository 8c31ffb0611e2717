#pragma once
// Line and area charts, plain and stacked.

#include "chart/series/drawable_series.h"

namespace charttovect {

/// Independent lines and areas: in 2-D area, line, markers and labels per series; in 3-D a
/// ribbon or an extruded area per series, each in its own slot of the depth axis.
class LineSeries : public DrawableSeries {
  public:
    LineSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void draw3D(Plot* plot) override;
};

/// Lines and bands that stack, by value or as percentages of each point's total; in 3-D closed
/// slabs between each series' line and the one below.
class StackedLineSeries : public DrawableSeries {
  public:
    StackedLineSeries(Chart* chart, DrawingType drawingType);

    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    void draw3D(Plot* plot) override;
};

}  // namespace charttovect
