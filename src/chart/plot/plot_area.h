#pragma once
// The chart's rectangle that holds the plot and its axes.

#include <cstdint>
#include <memory>

#include "chart/plot/plot.h"
#include "foundation/containers/dynamic_array.h"
#include "layout/static_glyph.h"

namespace kes {
class GlyphPos;
class RectBorderStyle;
}  // namespace kes

namespace charttovect {

class Chart;

/// Places the axes around the plot (at fixed sides, where they cross the other axis, or through
/// the middle), finds the plot rectangle, and draws plot border, gridlines, series and axes in
/// that order. The plot is its first child; the axes follow in the order of the chart's axis
/// list. Coordinates are the plot area's content coordinates.
class PlotArea : public kes::MultiGlyph {
  public:
    explicit PlotArea(Chart* chart);
    ~PlotArea() override;

    void setPlotOrigin(int32_t x, int32_t y);
    void setPlotSize(int32_t width, int32_t height);
    /// Copies the style; addAxes hands it to the plot (2-D) or to the plot area (3-D).
    void setBorderStyle(const kes::RectBorderStyle* style);
    /// Once, after every axis of the chart exists: adds the data table and the axes as children.
    void addAxes();
    void setPosition(int32_t x, int32_t y);
    void setPreferredSize(int32_t width, int32_t height);

    int32_t getPrefWidth(int32_t height) const override;
    int32_t getPrefHeight(int32_t width) const override;
    void layout() override;
    void drawChildren(int32_t x, int32_t y) override;

    Chart* chart() const noexcept { return chart_; }
    Plot& plot() noexcept { return *plot_; }
    const Plot& plot() const noexcept { return *plot_; }
    kes::GlyphPos* plotEntry() const noexcept { return plotEntry_; }
    int32_t axisEntryCount() const noexcept { return axisEntries_.count(); }
    kes::GlyphPos* axisEntry(int32_t index) const { return axisEntries_.get(index); }

  private:
    struct OptionalPoint {
        bool set = false;
        int32_t x = 0;
        int32_t y = 0;
    };

    void placeAxesAtSides();
    void layoutDepthAxes(int32_t width, int32_t height);
    void layoutAroundFixedPlot(int32_t width, int32_t height);
    void layoutAroundAutomaticPlot(int32_t width, int32_t height);
    void layoutCrossingAxes();

    Chart* chart_;
    std::unique_ptr<Plot> plot_;
    kes::GlyphPos* plotEntry_ = nullptr;
    kes::GlyphPos* dataTableEntry_ = nullptr;
    DynamicArray<kes::GlyphPos*> axisEntries_;
    OptionalPoint position_;
    OptionalPoint preferredSize_;
    OptionalPoint plotSize_;
    OptionalPoint plotOrigin_;
    std::unique_ptr<kes::RectBorderStyle> pendingBorder_;
};

}  // namespace charttovect
