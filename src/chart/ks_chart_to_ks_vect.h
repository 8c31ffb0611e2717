#pragma once
// The pipeline stage that turns charts into vector drawing.

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "foundation/error/exception.h"
#include "interfaces/ks_chart.h"
#include "vector/detail_level.h"

namespace kes {
class KSChunkerInfo;
class KSText;
class KSVect;
}  // namespace kes

namespace charttovect {

class Axis;
class Category;
class Chart;
class DataPoint;
class DataSeries;
class DataSet;
class Legend;
struct AxisDefinition;

/// Implements KSChart towards the chunk source, builds each chart into a Chart and draws it on the
/// next stage's KSVect and KSText at every endChart.
///
/// A chart that has been laid out stays until the component starts or stops again: beginChart
/// then answers false and a following endChart draws it again, which repainting relies on. A
/// chart whose build or layout failed keeps its error: every further endChart raises it again,
/// until a new chart or a reset replaces it.
class KSChartToKSVect final : public kes::Component, public kes::KSChart {
  public:
    KSChartToKSVect(kes::Log* owner, const kes::ComponentInfo* info);
    ~KSChartToKSVect() override;

    void start() override;
    /// Resets, then forgets the three interfaces.
    void stop() override;
    void* getInterface(uint32_t id, uint32_t version) override;
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    /// The detail level: value points at an i32; other properties are ignored.
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override;
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override;

    /// Drops the chart and closes every open scope.
    void resetChart();

    bool beginChart() override;
    void chartType(uint32_t type) override;
    void chartSubtype(uint32_t subtype) override;
    void chartForm(uint32_t form) override;
    void chartOrigin(int32_t x, int32_t y) override;
    void chartSize(int32_t width, int32_t height) override;
    void chartBorder(const kes::RectBorderStyle* border) override;
    void endChart() override;
    void plotOrigin(int32_t x, int32_t y) override;
    void plotSize(int32_t width, int32_t height) override;
    void plotAreaBorder(const kes::RectBorderStyle* border) override;

    void beginLegend() override;
    void legendOrigin(int32_t x, int32_t y) override;
    void legendSize(int32_t width, int32_t height) override;
    void legendBorder(const kes::RectBorderStyle* border) override;
    void legendLayout(uint32_t layout) override;
    void legendEntryCount(uint32_t count) override;
    void legendPlacement(uint32_t flags) override;
    void endLegend() override;

    void beginAxis(kes::KSAxisTypetag type) override;
    void axisFlags(uint32_t flags) override;
    void axisMinimum(double minimum) override;
    void axisMaximum(double maximum) override;
    void axisMajorCount(uint32_t count) override;
    void axisMinorCount(uint32_t count) override;
    void axisMajorInterval(double interval) override;
    void axisMinorInterval(double interval) override;
    void axisMajorOption(uint32_t option) override;
    void axisMinorOption(uint32_t option) override;
    void axisLinePen(const kes::Pen* pen) override;
    void axisPosition(kes::KSAxisPositiontag position) override;
    void axisMajorTick(kes::KSChartTicktag tick) override;
    void axisMinorTick(kes::KSChartTicktag tick) override;
    void axisClass(kes::KSAxisClasstag axisClass) override;
    void axisMajorPen(const kes::Pen* pen) override;
    void axisMinorPen(const kes::Pen* pen) override;
    void axisTextStyle(const kes::BasicStyle* style) override;
    void axisNumberFormat(uint32_t formatId) override;
    void axisTextAngle(int32_t degrees) override;
    void axisDisplayUnits(double divisor, bool automatic, int32_t showLabel,
                          const kes::RectBorderStyle* border, bool switch1, bool switch2, bool switch3,
                          uint32_t value, const kes::BasicStyle* labelStyle) override;
    void endAxis() override;
    void axisMajorGridlines(kes::KSAxisTypetag type, const kes::Pen* pen) override;
    void axisMinorGridlines(kes::KSAxisTypetag type, const kes::Pen* pen) override;

    void chartTitle(uint32_t textId, kes::KSChartTitleTypetag kind, const kes::GDIRECTtag* rect,
                    bool hasOrigin, bool hasSize, const kes::RectBorderStyle* border,
                    kes::KSHorizAligntag horizontal, kes::KSVertAligntag vertical,
                    const kes::BasicStyle* style) override;

    void beginSeries(uint32_t seriesNumber) override;
    void seriesName(std::u16string_view text) override;
    void seriesType(kes::KSSeriesTypetag type) override;
    void seriesFlags(uint32_t flags) override;
    void seriesMarker(uint32_t kind, uint32_t size, const kes::Pen* pen, const kes::Brush* fill) override;
    void seriesPlotAxis(kes::KSAxisTypetag type) override;
    void seriesCategoryAxis(kes::KSAxisTypetag type) override;
    void seriesLabelContents(uint32_t contents) override;
    void seriesFrame(const kes::GDIRECTtag* rect, const kes::RectBorderStyle* border) override;
    void seriesLabelFlags(bool first, bool second) override;
    void seriesLabelOption(uint32_t option) override;
    void seriesLabelStyle(const kes::BasicStyle* style) override;
    void seriesLabelFormat(uint32_t formatId) override;
    void seriesPen(const kes::Pen* pen) override;
    void seriesBrush(const kes::Brush* brush) override;
    void beginSeriesData() override;
    void endSeriesData() override;
    void beginSeriesLabels() override;
    void endSeriesLabels() override;
    void beginBubbleSizes() override;
    void endBubbleSizes() override;
    void endSeries() override;

    void beginPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) override;
    void pieSplitPoint(uint32_t index) override;
    void endPieSplit() override;

    void beginCategory() override;
    void beginCategoryData() override;
    void endCategoryData() override;
    void beginCategoryNames() override;
    void endCategoryNames() override;
    void categoryLabelStyle(const kes::BasicStyle* style) override;
    void endCategory() override;

    void chartView(const uint32_t values[9]) override;
    void pieFormat(const int32_t centre[2], uint32_t a, int32_t angle, uint32_t flags, uint32_t b, uint32_t c,
                   uint32_t d, const kes::Brush* fill) override;
    void candlestickFormat(const kes::Pen* pen, uint32_t flags) override;
    void plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation, uint32_t rotation,
                        uint32_t value4, uint32_t value5, uint32_t wallFlags, const kes::Pen* xyPen,
                        const kes::Pen* xzPen, const kes::Pen* yzPen, const kes::Brush* xyFill,
                        const kes::Brush* xzFill, const kes::Brush* yzFill) override;
    void bubbleFormat(const uint32_t values[2]) override;

    void beginDataPoint() override;
    void pointTextId(uint32_t textId, const kes::BasicStyle* style) override;
    void pointText(std::u16string_view text, const kes::BasicStyle* style) override;
    void pointValue(double value, std::u16string_view text, const kes::BasicStyle* style) override;
    void pointStyle(const kes::Pen* pen, const kes::Brush* fill) override;
    void emptyPoint() override;
    void endDataPoint() override;

    /// The chart being built or last built, or none.
    Chart* chart() const noexcept { return chart_.get(); }
    bool isLaidOut() const noexcept { return laidOut_; }
    const kes::DetailLevel& detail() const noexcept { return detail_; }

  private:
    Chart& openChart() const;
    Legend& openLegend() const;
    AxisDefinition& openAxis() const;
    DataSeries& openSeries() const;
    Category& openCategory() const;
    /// The point the next point message addresses; moves the row (or the sub-index) on.
    DataPoint& currentPoint();
    DataSet& currentDataSet() const;
    void setGridlines(kes::KSAxisTypetag type, const kes::Pen* pen, bool major);
    void applyAxisDefinition(AxisDefinition& definition, Axis& axis);
    /// The switches of the flag word; a value whose validity bit is clear is forgotten.
    void applyAxisFlags(AxisDefinition& definition, Axis& axis);
    void closeScopes();
    void warn(const char* text);

    kes::DetailLevel detail_{100};
    kes::KSChunkerInfo* chunkerInfo_ = nullptr;
    kes::KSVect* vect_ = nullptr;
    kes::KSText* text_ = nullptr;

    std::unique_ptr<Chart> chart_;
    bool laidOut_ = false;
    /// The error of a build or layout that failed, raised again by every later endChart.
    std::optional<kes::Exception> buildFailure_;
    Legend* legend_ = nullptr;
    std::unique_ptr<AxisDefinition> axis_;
    DataSeries* series_ = nullptr;
    Category* category_ = nullptr;
    uint32_t row_ = 0;
    bool inMultiValuePoint_ = false;
    uint32_t subIndex_ = 0;
    /// The row's point of the open multi-value point and the sub-point last reached from it.
    DataPoint* subPointHead_ = nullptr;
    DataPoint* subPoint_ = nullptr;
    bool inData_ = false;
    bool inLabels_ = false;
    bool inBubbleSizes_ = false;
    bool inPieSplit_ = false;
};

/// Describes the stage: implements 6006, requires 6008, uses 6002 and 6005, takes the detail
/// level.
class KSChartToKSVectInfo final : public kes::AdapterComponentInfo {
  public:
    KSChartToKSVectInfo();

    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
};

}  // namespace charttovect
