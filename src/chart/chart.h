#pragma once
// The root glyph of one chart: it owns the chart's parts and keeps the chart-wide settings.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/axes/axis_chart.h"
#include "chart/chart_codes.h"
#include "foundation/containers/dynamic_array.h"
#include "foundation/values/settable_value.h"
#include "layout/glyph_pos.h"
#include "layout/layout_axis.h"
#include "layout/linear_composition.h"
#include "layout/static_glyph.h"
#include "vector/style/border_renderer.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace kes {
class KSChunkerInfo;
class KSText;
class KSVect;
class Log;
struct DetailLevel;
}  // namespace kes

namespace charttovect {

class Axis;
class Chart;
class Legend;
class PlotArea;
class SeriesList;
class Title;

/// The nine values of the chart's view.
struct ChartView {
    static constexpr size_t kCount = 9;
    /// Percent.
    int32_t barGap() const noexcept { return int32_t(values[0]); }
    /// Percent; negative values leave room between the bars.
    int32_t barOverlap() const noexcept { return int32_t(values[1]); }
    /// Bit 0: lines join the stacked bars of one series.
    uint32_t flags() const noexcept { return values[2]; }
    /// The pen record of the lines between stacked bars: values 3 to 6.
    const uint32_t* seriesLinesPen() const noexcept { return &values[3]; }
    /// 3-D depth in percent.
    int32_t depth() const noexcept { return int32_t(values[8]); }

    std::array<uint32_t, kCount> values{60, 0, 0, 0, 0, 0, 0, 0, 0};
};

/// The chart's pie record.
struct PieFormat {
    int32_t centreX = 0;
    int32_t centreY = 0;
    uint32_t a = 0;
    /// First-slice angle in tenths of a degree.
    int32_t angle = 0;
    uint32_t flags = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    uint32_t d = 0;
    kes::Brush fill;
};

/// How a pie of pie or bar of pie splits its points.
struct PieSplit {
    bool set = false;
    uint32_t type = 0;
    double value = 0;
    uint32_t a = 0;
    uint32_t b = 0;
};

/// A data table: kept with the chart, drawn by nothing.
class DataTable : public kes::MultiGlyph {
  public:
    explicit DataTable(Chart* chart);
    ~DataTable() override;
    Chart* chart() const noexcept { return chart_; }

  private:
    Chart* chart_;
};

/// Owns the plot area, the legend, the titles, the axes, the title column and the series list of
/// one chart. The adapter creates it with its update suspended, fills it, builds it once, ends the
/// update (which lays it out) and draws it. Build checks the chart against its type, supplies
/// defaults, creates or removes depth axes, hands titles to axes, lets the series list check its
/// series and create the drawables, scales the axes and prepares the legend and the plot area.
/// Layout divides the chart's box between positioned titles, the title column, the plot area and
/// the legend.
///
/// The log, the chunker info, both outputs and the detail level are lent by the adapter; the chart
/// copies every pen, brush and style it keeps, as it outlives the rendering that built it. Its
/// axes see it as their AxisChart.
class Chart : public kes::MultiGlyph, public AxisChart {
  public:
    Chart(kes::Log* log, kes::KSChunkerInfo* info, kes::KSVect* vect, kes::KSText* text,
          kes::DetailLevel* detail);
    ~Chart() override;

    void setPlotOrigin(int32_t x, int32_t y);
    void setPlotSize(int32_t width, int32_t height);
    /// A second legend is ERROR_INVALID_STATE. Placement starts as right and centred vertically.
    Legend* createLegend();
    /// Completes the flags: no horizontal bit gives centre for top or bottom, else right; then
    /// no vertical bit gives middle for left or right, else bottom. Without a legend, ERROR_INVALID_STATE.
    void setLegendPlacement(uint32_t flags);
    void setPieFormat(int32_t centreX, int32_t centreY, uint32_t a, int32_t angle, uint32_t flags, uint32_t b,
                      uint32_t c, uint32_t d, const kes::Brush* fill);
    void setPieSplit(uint32_t type, double value, uint32_t a, uint32_t b);
    void addPieSplitPoint(uint32_t index);
    Title* addTitle();
    /// Class 0 value, 1 and 8 category, 2 series, 4 numeric X; any other class is ERROR_INVALID_STATE.
    Axis* createAxis(uint32_t axisClass);
    /// The first axis of the type, or none.
    Axis* findAxisByType(uint32_t type) const;
    /// findAxisByType, falling back to the partner type (X1 and X2, Y1 and Y2, Z1 and Z2). Never
    /// creates an axis.
    Axis* getAxisByType(uint32_t type) const;
    Axis* findAxisByClass(uint32_t axisClass) const;
    /// The first axis of the type, if any, gets the title; a second title for an axis is ERROR_INVALID_STATE.
    void setAxisTitle(uint32_t type, Title* title);
    /// A second data table is ERROR_INVALID_STATE.
    DataTable* createDataTable();

    /// Runs once, before the first layout.
    void build();
    void layout() override;

    /// The free area and the four bands beside it that layout shares out.
    struct Bands {
        RECT free;
        RECT left;
        RECT top;
        RECT right;
        RECT bottom;
    };
    /// Keeps the free area beside the entry's glyph (shifted by dx, dy), on the side that leaves
    /// the most room, and narrows the bands to the glyph with margin m.
    void reserveArea(const kes::GlyphPos* entry, int32_t dx, int32_t dy, Bands& bands, int32_t margin) const;

    // What the axes read.
    ChartType chartType() const override { return type; }
    ChartSubtype chartSubtype() const override { return subtype; }
    ChartForm chartForm() const override { return form; }
    int32_t chartXDirection() const override { return getXDirection(); }
    int32_t chartYDirection() const override { return getYDirection(); }
    Axis* getAxisByType(kes::KSAxisTypetag type) override { return getAxisByType(uint32_t(type)); }
    Axis* findAxisByType(kes::KSAxisTypetag type) override { return findAxisByType(uint32_t(type)); }
    kes::Log* chartLog() override { return log_; }
    kes::KSText* textOutput() override { return text_; }
    kes::KSVect* vectorOutput() override { return vect_; }
    kes::KSChunkerInfo* chunkerInfo() override { return chunkerInfo_; }
    std::unique_ptr<kes::BorderGlyph> createTitle() override;
    int32_t plotWidth() const override;
    int32_t plotHeight() const override;
    int32_t plotPerspective() const override;
    int32_t plotElevation() const override;
    int32_t plotRotation() const override;
    kes::Scene3D* plotScene() override;
    void plotSceneBox(kes::Vector3D& minimum, kes::Vector3D& maximum) const override;
    POINT axisOrigin(const Axis& axis) const override;
    std::span<DataSet* const> categoryData() override;
    int32_t plottedSeriesCount() const override;

    kes::Log* log() const noexcept { return log_; }
    kes::KSChunkerInfo* chunkerInfo() const noexcept { return chunkerInfo_; }
    kes::KSVect* vect() const noexcept { return vect_; }
    kes::KSText* text() const noexcept { return text_; }
    kes::DetailLevel* detailLevel() const noexcept { return detail_; }
    kes::VectorBorderRenderer* borderRenderer() noexcept { return &borderRenderer_; }

    ChartType type = ChartType::NotGiven;
    ChartSubtype subtype = ChartSubtype::NotGiven;
    ChartForm form = ChartForm::NotGiven;
    bool is3D() const noexcept { return kes::is3D(subtype); }
    /// Where endChart draws the chart.
    int32_t originX = 0;
    int32_t originY = 0;

    PlotArea* plotArea() const noexcept { return plotArea_.get(); }
    kes::GlyphPos* plotAreaEntry() const noexcept { return plotAreaEntry_; }
    Legend* legend() const noexcept { return legend_.get(); }
    uint32_t legendPlacement() const noexcept { return legendPlacement_; }
    const DynamicArray<Title*>& titles() const noexcept { return titles_; }
    const DynamicArray<kes::GlyphPos*>& positionedTitles() const noexcept { return positionedTitles_; }
    const DynamicArray<Axis*>& axes() const noexcept { return axes_; }
    DataTable* dataTable() const noexcept { return dataTable_.get(); }
    kes::LinearComposition* titleColumn() const noexcept { return titleColumn_.get(); }
    SeriesList* seriesList() const noexcept { return seriesList_.get(); }

    POINT plotOrigin() const noexcept { return plotOrigin_; }
    SIZE plotSize() const noexcept { return plotSize_; }

    ChartView view;
    /// Flags (0x1 the bubble size is an area, 0x8 3-D shading) and a second value.
    std::array<uint32_t, 2> bubbleFormat{0, 100};
    PieFormat pieFormat;
    PieSplit pieSplit;
    DynamicArray<uint32_t> pieSplitPoints;
    /// Colour 0, width 0, solid.
    kes::Pen candlestickPen{COLORREF(0), 0};
    /// 0x4 draws candlestick-drawn series as lines, 0x8 as scatter, else as bars.
    uint32_t candlestickFlags = 0;

  private:
    void warn(const char* text) const;
    bool requiresDepthAxis() const;
    /// The form of a stock chart, by the candlestick roles its series take.
    ChartForm stockForm() const;
    void applyDepthAxisRules();
    void applyDefaults();
    void exchangeXAndY();
    void retypeRadarAndPieAxes();
    void placeTitles();
    void createValueAxisTicks();
    void prepareLegend();
    void removeAxisAt(int32_t index);

    void placePositionedTitles(Bands& bands, int32_t margin);
    void placeTitleColumn(Bands& bands, int32_t margin);
    /// Whether the plot went where the document put it; extents get the plot's and its axes' box.
    bool placeExplicitPlot(Bands& bands, int32_t margin, RECT& extents);
    void placeLegend(Bands& bands, int32_t margin, bool plotPlaced, const RECT& extents);
    /// Sizes the legend for its band and gives its position beside the plot along that axis: at the left or
    /// right for horizontal, above or below for vertical.
    POINT legendAtSide(const Bands& bands, bool plotPlaced, const RECT& extents, kes::LayoutAxis along);
    void placeAutomaticPlot(const Bands& bands);

    kes::Log* log_;
    kes::KSChunkerInfo* chunkerInfo_;
    kes::KSVect* vect_;
    kes::KSText* text_;
    kes::DetailLevel* detail_;
    kes::VectorBorderRenderer borderRenderer_;
    std::unique_ptr<PlotArea> plotArea_;
    kes::GlyphPos* plotAreaEntry_ = nullptr;
    std::unique_ptr<Legend> legend_;
    kes::GlyphPos* legendEntry_ = nullptr;
    uint32_t legendPlacement_ = 0;
    DynamicArray<Title*> titles_;
    std::vector<std::unique_ptr<Title>> ownedTitles_;
    DynamicArray<kes::GlyphPos*> positionedTitles_;
    DynamicArray<Axis*> axes_;
    std::vector<std::unique_ptr<Axis>> ownedAxes_;
    std::unique_ptr<DataTable> dataTable_;
    std::unique_ptr<kes::LinearComposition> titleColumn_;
    kes::GlyphPos* titleColumnEntry_ = nullptr;
    bool plotOriginSet_ = false;
    bool plotSizeSet_ = false;
    POINT plotOrigin_{0, 0};
    SIZE plotSize_{0, 0};
    std::unique_ptr<SeriesList> seriesList_;
};

}  // namespace charttovect
