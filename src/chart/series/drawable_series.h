#pragma once
// One drawing unit of a plot: the series that one chart kind draws together on one pair of axes.

#include <cstdint>
#include <functional>
#include <span>

#include "chart/axes/axis_chart.h"
#include "foundation/containers/dynamic_array.h"
#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "win32/win32.h"

namespace kes {
class Brush;
class KSText;
class KSVect;
class Marker;
class Pen;
}  // namespace kes

namespace charttovect {

class Axis;
class Chart;
class DataSeries;
class Plot;

/// How clipSegment classifies a segment against the plot.
enum class SegmentClip : int32_t {
    /// Nothing of it is drawn.
    Hidden = 0,
    /// Both ends lie inside; unchanged.
    Inside = 1,
    /// The first end lies inside and the second was moved onto the border: the line leaves there.
    Leaves = 2,
    /// The second end lies inside and the first was moved onto the border: the line enters there.
    Enters = 3,
};

/// The base of every chart kind. Holds its series (lent by the series list), the two axes it
/// plots on (lent by the chart), and caches of the largest point count, the per-point stack sums
/// and the value and percent ranges, which the axes read while they scale themselves. The
/// operations that lines, areas, markers and labels share are here too; coordinates are
/// plot-relative device offsets, and each emitted shape adds the plot's device origin.
class DrawableSeries : public AxisDrawable {
  public:
    DrawableSeries(Chart* chart, DrawingType drawingType, bool stacked);
    DrawableSeries(const DrawableSeries&) = delete;
    DrawableSeries& operator=(const DrawableSeries&) = delete;
    ~DrawableSeries() override;

    /// 2-D drawing; (x, y) is the device position of the plot's top-left corner. Kinds without a
    /// flat form keep the base, which raises ERROR_CONNECTION.
    virtual void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text);
    /// Adds the kind's objects to the plot's 3-D scene; the base raises ERROR_CONNECTION.
    virtual void draw3D(Plot* plot);
    /// Whether the drawable takes the series; the base takes every one.
    virtual bool addSeries(DataSeries* series);

    /// Takes the series when addSeries agrees. A category or an Undrawn series is
    /// refused with ERROR_CONNECTION. Forgets the largest point count and both ranges.
    void append(DataSeries* series);
    /// Stores the axis here and as the plot (or category) axis of every series.
    void setPlotAxis(Axis* axis);
    void setCategoryAxis(Axis* axis);

    /// The largest number of points of a series; 0 without series. Cached until the next append.
    int32_t computeMaxPointCount() override;
    /// The n-th series (from 0) of that type, or none.
    DataSeries* findSeriesByType(uint32_t type, int32_t n) const;

    /// Positive and negative sums of point i over the series before k (sumBelow) or after k
    /// (sumAbove); a series without point i adds nothing. Either pointer may be null.
    void sumBelow(int32_t k, int32_t i, double* pos, double* neg) const;
    void sumAbove(int32_t k, int32_t i, double* pos, double* neg) const;
    /// The signed sum of every series at point i; ERROR_INDEX_OUT_OF_RANGE beyond the largest point count.
    double getStackTotal(int32_t i);
    /// The positive and negative sums of every series at point i; ERROR_INDEX_OUT_OF_RANGE beyond the largest
    /// point count. Either pointer may be null.
    void getStackSums(int32_t i, double* pos, double* neg);

    /// The value range; 0 to 0 without points. A stacked range always holds 0.
    double getMinValue() override;
    double getMaxValue() override;
    /// The range as fractions of the point totals, within -1 to 1.
    double getPercentMin() override;
    double getPercentMax() override;

    /// Segments of a cylinder or cone of the given device size: from 8 for a sliver up to the
    /// detail level's count for one an inch wide or wider.
    uint32_t getSolidSegments(int32_t size) const;

    Chart* chart() const noexcept { return chart_; }
    DrawingType drawingType() const noexcept { return drawingType_; }
    DrawingType getDrawingType() const override { return drawingType_; }
    int32_t seriesCount() const noexcept { return series_.count(); }
    /// ERROR_INDEX_OUT_OF_RANGE outside the list.
    DataSeries* series(int32_t index) const { return series_.get(index); }
    std::span<DataSeries* const> allSeries() const noexcept { return series_.items(); }

    kes::SettableValue<kes::KSAxisTypetag>& plotAxisType() noexcept { return plotAxisType_; }
    const kes::SettableValue<kes::KSAxisTypetag>& plotAxisType() const noexcept { return plotAxisType_; }
    kes::SettableValue<kes::KSAxisTypetag>& categoryAxisType() noexcept { return categoryAxisType_; }
    const kes::SettableValue<kes::KSAxisTypetag>& categoryAxisType() const noexcept {
        return categoryAxisType_;
    }
    Axis* plotAxis() const noexcept { return plotAxis_; }
    Axis* categoryAxis() const noexcept { return categoryAxis_; }
    /// The category axis; ERROR_CONNECTION, as from the plot's mapping, when the drawable has none.
    Axis& requireCategoryAxis() const;

    // Drawing shared by the kinds. Points are plot-relative; kNoPosition marks a missing one.

    /// out[0 .. n-1] for series s, n its point count (out must hold that many). x comes from the
    /// series' category when it has enough points, else from the point's 1-based number.
    void computeSeriesPoints(Plot* plot, int32_t s, std::span<POINT> out);
    /// Clips a-b in place against the plot and classifies it.
    SegmentClip clipSegment(const Plot* plot, POINT& a, POINT& b) const;
    /// The point where the segment from inside to outside meets one border of the plot.
    static POINT clipToPlot(const Plot* plot, const POINT& inside, const POINT& outside);
    /// Polylines through the visible runs of the points; a missing point breaks the line.
    void drawPolyline(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                      const kes::Pen* pen, kes::KSVect* out) const;
    /// A smoothed curve through the points as separate clipped line segments; each run between
    /// missing points is smoothed on its own.
    void drawSmoothLine(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                        const kes::Pen* pen, kes::KSVect* out) const;
    /// Fills the area between the points and the baseline of the series' plot axis, split where
    /// the line crosses it (toBaseline), or the closed outline of the points (a band between two
    /// lines). ERROR_CONNECTION when the series lacks its plot or category axis.
    void fillArea(const Plot* plot, DataSeries* series, int32_t ox, int32_t oy, std::span<const POINT> points,
                  bool toBaseline, const kes::Brush* brush, kes::KSVect* out) const;
    /// The marker at every point inside the plot.
    void drawMarkers(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                     const kes::Marker* marker, kes::KSVect* out) const;
    /// The data label of every point inside the plot, half a text height to its right.
    void drawPointLabels(const Plot* plot, DataSeries* series, int32_t ox, int32_t oy,
                         std::span<const POINT> points, kes::KSText* text) const;

  protected:
    /// The pieces of an area fill (see fillArea), each with at least 3 vertices, offset by (ox,
    /// oy), and the side of the baseline it lies on: -1 toward smaller coordinates, +1 toward
    /// larger ones, 0 on it. The piece is valid during the call only.
    void buildAreaPieces(const Plot* plot, const DataSeries* series, int32_t ox, int32_t oy,
                         std::span<const POINT> points, bool toBaseline,
                         const std::function<void(std::span<const POINT>, int32_t)>& emitPiece) const;

    void computeValueRange();
    void computePercentRange();

  private:
    void forgetCaches() noexcept;
    void fillStackArrays();

    Chart* chart_;
    DrawingType drawingType_;
    bool stacked_;
    DynamicArray<DataSeries*> series_;
    kes::SettableValue<int32_t> maxPointCount_;
    DynamicArray<double> stackTotals_;
    DynamicArray<double> positiveSums_;
    DynamicArray<double> negativeSums_;
    bool stackArraysFilled_ = false;
    kes::SettableValue<double> minValue_;
    kes::SettableValue<double> maxValue_;
    kes::SettableValue<double> percentMin_;
    kes::SettableValue<double> percentMax_;
    kes::SettableValue<kes::KSAxisTypetag> plotAxisType_;
    Axis* plotAxis_ = nullptr;
    kes::SettableValue<kes::KSAxisTypetag> categoryAxisType_;
    Axis* categoryAxis_ = nullptr;
};

}  // namespace charttovect
