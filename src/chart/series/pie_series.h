#pragma once
// Pie charts: one pie, concentric doughnut rings, a grid of pies, a pie whose small slices are
// shown again in a second pie or a stacked bar, and 3-D pies in the plot's scene.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "chart/model/data_point.h"
#include "chart/series/drawable_series.h"
#include "chart/series/pie_geometry.h"
#include "foundation/containers/dynamic_array.h"
#include "win32/win32.h"

namespace kes {
class Brush;
class Pen;
class TextLabel;
}  // namespace kes

namespace charttovect {

/// DrawingType::Pie. Slices are the points' shares of the absolute total of their set; the
/// full turn starts at the top and turns clockwise on the screen unless the chart says otherwise.
/// Angles are radians from the positive x axis, y growing downward.
class PieSeries : public DrawableSeries {
  public:
    PieSeries(Chart* chart, DrawingType drawingType);
    ~PieSeries() override;

    /// A pie series joins the pie list and is kept by the base too; the first explosion, style
    /// and held series are kept in their role and not by the base.
    bool addSeries(DataSeries* series) override;
    /// Draws at the plot's top-left (x, y); ERROR_INVALID_STATE without pie series.
    void draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    /// Adds sector solids to the plot's scene; ERROR_INVALID_STATE without pie series.
    void draw3D(Plot* plot) override;

    const DynamicArray<DataSeries*>& pieSeries() const noexcept { return pieSeries_; }
    DataSeries* styleSeries() const noexcept { return styleSeries_; }

    const PieGrid& grid() const noexcept { return grid_; }

  private:
    /// The two edge points of the last slice of a pie.
    struct Edge {
        POINT start{};
        POINT end{};
        bool valid = false;
    };

    /// +1 clockwise on the screen, -1 when the chart turns the other way.
    int32_t direction() const;
    void prepareLabels();
    std::unique_ptr<kes::TextLabel> makeLabel(DataSeries& series, const char16_t* text) const;
    /// The fill of a slice: the style series' point, or the one the point was copied from; the
    /// combined slice of a split takes the chart's pie fill.
    const kes::Brush* sliceFill(const DataPoint& point, int32_t index) const;
    /// The style series' fill of point index (ERROR_INDEX_OUT_OF_RANGE past its points), grey without a style
    /// series.
    const kes::Brush* styleFill(int32_t index) const;

    /// Draws the slices of points from angle a on, labelled and outlined as owner says; with
    /// edge, answers the edges of the last slice.
    void drawPie(DataSeries& owner, const DataSet& points, const DataSet* explosions, const PieDisc& disc,
                 float a, kes::KSVect& out, Edge* edge);
    /// Concentric rings, the first series innermost.
    void drawDoughnut(std::span<DataSeries* const> rings, const PieDisc& disc, float a0, kes::KSVect& out);
    void drawGrid(int32_t width, int32_t height, POINT centre, kes::KSVect& out);

    void computeSplit();
    /// Marks the points that go to the second plot, and counts them.
    void markSplitPoints();
    /// Copies each point, and its explosion, into the first pie or the second plot.
    void copySplitPoints();
    /// The slice that stands in the first pie for the second plot's points.
    void appendCombinedSlice();
    void drawSplit(kes::KSVect& out);
    void drawBarOfPie(DataSeries& owner, const Edge& edge, const kes::Pen& connectorPen, kes::KSVect& out);
    /// Where the two tangents from a point touch a circle.
    struct Touch {
        POINT first{};
        POINT second{};
    };
    static std::optional<Touch> tangentsFrom(POINT from, POINT centre, int32_t radius);
    void drawConnector(POINT from, const kes::Pen& pen, kes::KSVect& out);
    std::optional<POINT> connectorToCircle(POINT from) const;
    std::optional<POINT> connectorToSlices(POINT from) const;

    void build3DPie(Plot& plot, DataSeries& series, float cx, float cz, float r);
    /// A slice so thin that its two edges meet on the circle.
    static bool isSliver(float a, float end, float radius, float sweep);

    DynamicArray<DataSeries*> pieSeries_;
    DataSeries* explosion_ = nullptr;
    DataSeries* styleSeries_ = nullptr;
    DataSeries* heldSeries_ = nullptr;

    /// One mark for each point of the first pie series: 1 goes to the second plot.
    std::vector<uint8_t> splitMarks_;
    int32_t splitCount_ = 0;
    DataSet firstPoints_;
    DataSet firstExplosions_;
    DataSet secondPoints_;
    DataSet secondExplosions_;

    PieDisc first_;
    PieDisc second_;
    PieGrid grid_;
    float startAngle_ = 0.0f;
    float splitStartAngle_ = 0.0f;

    /// Labels of the 3-D scene, which points at them until this drawable goes.
    std::vector<std::unique_ptr<kes::TextLabel>> labels3D_;
};

}  // namespace charttovect
