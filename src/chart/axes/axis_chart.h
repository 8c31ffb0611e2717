#pragma once
// What an axis reads of the chart that holds it and of the drawables that plot on it.

#include <cstdint>
#include <memory>
#include <span>

#include "chart/chart_codes.h"
#include "interfaces/ks_chart.h"
#include "win32/win32.h"

namespace kes {
class BorderGlyph;
class KSChunkerInfo;
class KSText;
class KSVect;
class Log;
class Scene3D;
struct Vector3D;
}  // namespace kes

namespace charttovect {

class Axis;
class DataSet;

/// A drawable series as its axes see it: its drawing type, its largest point count and its value
/// and percent ranges (computed once and cached by the drawable).
class AxisDrawable {
  public:
    virtual ~AxisDrawable() = default;

    /// A series type that draws as itself, or the kind the series list gives stacked series, pies
    /// and candlesticks.
    virtual DrawingType getDrawingType() const = 0;
    virtual int32_t computeMaxPointCount() = 0;
    virtual double getMinValue() = 0;
    virtual double getMaxValue() = 0;
    virtual double getPercentMin() = 0;
    virtual double getPercentMax() = 0;
};

/// The chart as its axes see it. The chart glyph implements it; an axis keeps it lent for its
/// whole life.
class AxisChart {
  public:
    virtual ~AxisChart() = default;

    virtual ChartType chartType() const = 0;
    /// Bit 0x2: three-dimensional; bit 0x80: values are shares of 100 percent.
    virtual ChartSubtype chartSubtype() const = 0;
    virtual ChartForm chartForm() const = 0;
    /// The chart glyph's directions, +1 or -1.
    virtual int32_t chartXDirection() const = 0;
    virtual int32_t chartYDirection() const = 0;

    /// The first axis of the type, falling back to its partner type (X1 and X2, Y1 and Y2, Z1 and
    /// Z2); none when neither exists. Never creates an axis.
    virtual Axis* getAxisByType(kes::KSAxisTypetag type) = 0;
    /// The first axis of exactly that type, or none.
    virtual Axis* findAxisByType(kes::KSAxisTypetag type) = 0;

    /// Where warnings go; none while the chart has no pipeline.
    virtual kes::Log* chartLog() = 0;
    virtual kes::KSText* textOutput() = 0;
    virtual kes::KSVect* vectorOutput() = 0;
    virtual kes::KSChunkerInfo* chunkerInfo() = 0;

    /// A new title of the chart, owned by the caller: a border glyph whose child is a kes::TextGlyph.
    virtual std::unique_ptr<kes::BorderGlyph> createTitle() = 0;

    /// The plot's size: the room of an axis that has no size of its own.
    virtual int32_t plotWidth() const = 0;
    virtual int32_t plotHeight() const = 0;
    /// The plot's wall-format values: 1 perspective, 2 elevation, 3 rotation about the vertical
    /// axis in tenths of a degree.
    virtual int32_t plotPerspective() const = 0;
    virtual int32_t plotElevation() const = 0;
    /// Within one turn, 0 to 3599.
    virtual int32_t plotRotation() const = 0;
    /// The plot's 3-D scene and its box, while the plot builds it; none in a 2-D chart.
    virtual kes::Scene3D* plotScene() = 0;
    virtual void plotSceneBox(kes::Vector3D& minimum, kes::Vector3D& maximum) const = 0;

    /// The top-left corner of an axis glyph of the plot area, in chart coordinates: the chart's
    /// content origin, plus the plot area's place in the chart, plus the axis's place in the plot area.
    virtual POINT axisOrigin(const Axis& axis) const = 0;

    /// The data sets of the chart's categories, in order.
    virtual std::span<DataSet* const> categoryData() = 0;
    /// The number of the chart's series that are not contour colour bands (ContourColours).
    virtual int32_t plottedSeriesCount() const = 0;
};

}  // namespace charttovect
