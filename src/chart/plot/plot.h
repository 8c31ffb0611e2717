#pragma once
// The inner rectangle of a chart in which the series are drawn.

#include <array>
#include <cstdint>
#include <memory>

#include "layout/static_glyph.h"
#include "scene3d/projection3d.h"
#include "scene3d/vector3d.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "win32/win32.h"

namespace kes {
class FigureSet3D;
class Group3D;
class Scene3D;
}  // namespace kes

namespace charttovect {

class Axis;
class Chart;
class DataSeries;
class PlotArea;

/// Maps data values to device offsets through the axes of a series, draws the flat series, and
/// for a 3-D chart builds the scene (series solids, walls, axes), chooses projection and light,
/// and draws the projected figures. Offsets are device units from the plot's top-left corner;
/// kNoPosition passes through every mapping.
class Plot : public kes::MultiGlyph {
  public:
    /// Indices of the wall format values.
    enum WallValue : int32_t {
        /// 0 to 100.
        PerspectiveAngle = 1,
        /// Rotation about the x axis, tenths of a degree.
        Elevation = 2,
        /// Rotation about the y axis, tenths of a degree.
        RotationY = 3,
        /// Percent of the bar depth left free in front of and behind the series.
        GapDepth = 5,
        WallFlags = 6,
    };
    /// Wall flags: which walls stand, and the projection.
    static constexpr uint32_t kWallFarXY = 0x1;
    static constexpr uint32_t kWallMinX = 0x2;
    static constexpr uint32_t kWallFloor = 0x4;
    static constexpr uint32_t kWallMaxX = 0x8;
    static constexpr uint32_t kWallMaxY = 0x10;
    static constexpr uint32_t kWallNearXY = 0x20;
    /// Stands alone for the back wall, the floor and one side wall, those away from the viewer.
    static constexpr uint32_t kWallsDefault = 64;
    static constexpr uint32_t kPresetView = 0x100;
    static constexpr uint32_t kObliqueView = 0x400;

    /// chart and area are lent; area is the plot area that holds this plot.
    Plot(Chart* chart, PlotArea* area);
    ~Plot() override;

    void draw(int32_t x, int32_t y, uint32_t anchor) override;
    /// Nothing in a 2-D chart; in a 3-D chart builds the scene again from empty and projects it.
    void layout() override;
    void drawBorder(const RECT& rect, const kes::RectBorderStyle* style) override;
    /// Draws the border when the plot has a border style.
    void drawBorderIfSet(const RECT& rect);

    /// The horizontal and vertical axis of a series: its plot axis or its category axis, by the
    /// plot axis's orientation. ERROR_CONNECTION when one of the two is missing.
    Axis* getHorizontalAxis(const DataSeries* series) const;
    Axis* getVerticalAxis(const DataSeries* series) const;

    /// Unoriented offsets of point i: the tick of index i on a discrete axis, else the point's
    /// value (ERROR_INDEX_OUT_OF_RANGE outside the series; an empty point has no position).
    int32_t offsetX(const DataSeries* series, int32_t i) const;
    int32_t offsetY(const DataSeries* series, int32_t i) const;
    /// The same for a value of one's own (index i on a discrete axis).
    int32_t valueOffsetX(const DataSeries* series, double value, int32_t i) const;
    int32_t valueOffsetY(const DataSeries* series, double value, int32_t i) const;
    /// Oriented twins of the four above: reversal and drawing direction applied.
    int32_t pointX(const DataSeries* series, int32_t i) const;
    int32_t pointY(const DataSeries* series, int32_t i) const;
    int32_t valueX(const DataSeries* series, double value, int32_t i) const;
    int32_t valueY(const DataSeries* series, double value, int32_t i) const;
    void getPoint(const DataSeries* series, int32_t i, POINT& out) const;
    void getValuePoint(const DataSeries* series, double value, int32_t i, POINT& out) const;

    /// Inside the plot, edges included.
    bool contains(const POINT& point) const;

    /// Stores the seven values and copies the pens and brushes that are given.
    void setWallFormat(const std::array<uint32_t, 7>& values, const std::array<const kes::Pen*, 3>& pens,
                       const std::array<const kes::Brush*, 3>& brushes);
    uint32_t wallValue(int32_t index) const { return wallFormat_.at(static_cast<size_t>(index)); }
    /// The turn about the vertical axis in tenths of a degree, brought into one turn (0 to 3599):
    /// a turn of -30 degrees shows the plot as one of 330 does.
    int32_t turnTenths() const;
    /// Draws every drawable with points, in the series list's order, at the rectangle's corner.
    void drawSeries(const RECT& plotRect);
    /// Builds the walls once per scene, first among its objects; none for a pie.
    kes::Group3D* buildWalls();

    Chart* chart() const noexcept { return chart_; }
    PlotArea* area() const noexcept { return area_; }
    /// Whether the chart is drawn in three dimensions.
    bool is3D() const;
    /// The scene of the latest layout; 3-D builders add their objects here.
    kes::Scene3D& scene() noexcept { return *scene_; }
    const kes::Scene3D& scene() const noexcept { return *scene_; }
    /// The scene box: the plot's device box in x and y, the depth axes' length in z.
    const kes::Vector3D& sceneMin() const noexcept;
    const kes::Vector3D& sceneMax() const noexcept;
    /// Series that need more depth than the depth axes give widen the scene box.
    void setSceneMaxZ(float z) noexcept;
    const kes::FigureSet3D* figureSet() const noexcept { return figureSet_.get(); }
    /// The mirror switches and the view that the wall format and the chart kind ask for.
    kes::Projection3D chooseProjection() const;

  private:
    void setSceneBox();
    void buildSeries3D();
    void buildAxes3D();
    /// The walls that kWallsDefault stands for at the plot's rotation.
    uint32_t standardWalls() const;
    void project();
    void setLight();

    Chart* chart_;
    PlotArea* area_;
    std::unique_ptr<kes::Scene3D> scene_;
    std::unique_ptr<kes::FigureSet3D> figureSet_;
    kes::Group3D* walls_ = nullptr;
    std::array<uint32_t, 7> wallFormat_{};
    std::array<kes::Pen, 3> wallPens_;
    std::array<kes::Brush, 3> wallBrushes_;
};

}  // namespace charttovect
