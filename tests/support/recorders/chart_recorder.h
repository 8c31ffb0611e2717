/*
 * Stands in for a KSChart receiver in tests and keeps what it is told as lines of text. The code
 * under test calls the message methods, and the test then reads the lines through the public log.
 * That log is either the recorder's own or one shared with other recorders, and the methods do not
 * need to know which. The recorder's only other state is the answer that beginChart gives, so
 * messages may arrive in any order.
 */
#pragma once
// The chart messages of a stage; beginChart answers as answer_beginChart says.

#include "interfaces/ks_chart.h"
#include "support/recorders/call_log.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

// The override marks tie these signatures to the interface: if a message there changes its
// parameters, the matching line here stops compiling instead of silently becoming a new method.
class ChartRecorder : public KSChart {
  public:
    // log is declared before own_ and so is bound before own_ is constructed. Binding the
    // reference is allowed at that point, but calling a method of log in the initializer list
    // would not be.
    ChartRecorder() : log(own_) {}
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit ChartRecorder(CallLog& shared) : log(shared) {}
    // A copied recorder would have its log bound to the source's own_, so it would write into
    // another object's log and dangle once that object was gone. Declaring the copy operations as
    // deleted also leaves the class without implicit moves.
    ChartRecorder(const ChartRecorder&) = delete;
    ChartRecorder& operator=(const ChartRecorder&) = delete;

    // With a shared log this refers to an object the recorder does not own, which must outlive the
    // recorder's last message. Clearing it clears the lines of the other recorders too.
    CallLog& log;
    // Read anew at each beginChart, so a test can change it between two charts on the same
    // recorder.
    bool answer_beginChart = true;

    bool beginChart() override;
    void chartType(uint32_t type) override;
    void chartSubtype(uint32_t subtype) override;
    void chartForm(uint32_t form) override;
    void chartOrigin(int32_t x, int32_t y) override;
    void chartSize(int32_t width, int32_t height) override;
    void chartBorder(const RectBorderStyle* border) override;
    void endChart() override;
    void plotOrigin(int32_t x, int32_t y) override;
    void plotSize(int32_t width, int32_t height) override;
    void plotAreaBorder(const RectBorderStyle* border) override;
    void beginLegend() override;
    void legendOrigin(int32_t x, int32_t y) override;
    void legendSize(int32_t width, int32_t height) override;
    void legendBorder(const RectBorderStyle* border) override;
    void legendLayout(uint32_t layout) override;
    void legendEntryCount(uint32_t count) override;
    void legendPlacement(uint32_t flags) override;
    void endLegend() override;
    void beginAxis(KSAxisTypetag type) override;
    void axisFlags(uint32_t flags) override;
    void axisMinimum(double minimum) override;
    void axisMaximum(double maximum) override;
    void axisMajorCount(uint32_t count) override;
    void axisMinorCount(uint32_t count) override;
    void axisMajorInterval(double interval) override;
    void axisMinorInterval(double interval) override;
    void axisMajorOption(uint32_t option) override;
    void axisMinorOption(uint32_t option) override;
    void axisLinePen(const Pen* pen) override;
    void axisPosition(KSAxisPositiontag position) override;
    void axisMajorTick(KSChartTicktag tick) override;
    void axisMinorTick(KSChartTicktag tick) override;
    void axisClass(KSAxisClasstag axisClass) override;
    void axisMajorPen(const Pen* pen) override;
    void axisMinorPen(const Pen* pen) override;
    void axisTextStyle(const BasicStyle* style) override;
    void axisNumberFormat(uint32_t formatId) override;
    void axisTextAngle(int32_t degrees) override;
    // The three switches are neighbouring bools and swapping them would still compile, so their
    // order has to match the definition by care alone.
    void axisDisplayUnits(double divisor, bool automatic, int32_t showLabel, const RectBorderStyle* border,
                          bool switch1, bool switch2, bool switch3, uint32_t value,
                          const BasicStyle* labelStyle) override;
    void endAxis() override;
    void axisMajorGridlines(KSAxisTypetag type, const Pen* pen) override;
    void axisMinorGridlines(KSAxisTypetag type, const Pen* pen) override;
    void chartTitle(uint32_t textId, KSChartTitleTypetag kind, const GDIRECTtag* rect, bool hasOrigin,
                    bool hasSize, const RectBorderStyle* border, KSHorizAligntag horizontal,
                    KSVertAligntag vertical, const BasicStyle* style) override;
    void beginSeries(uint32_t seriesNumber) override;
    // The view is only read during the call; the log keeps its own text. The same goes for the
    // pointers the other messages receive.
    void seriesName(std::u16string_view text) override;
    void seriesType(KSSeriesTypetag type) override;
    void seriesFlags(uint32_t flags) override;
    void seriesMarker(uint32_t kind, uint32_t size, const Pen* pen, const Brush* fill) override;
    void seriesPlotAxis(KSAxisTypetag type) override;
    void seriesCategoryAxis(KSAxisTypetag type) override;
    void seriesLabelContents(uint32_t contents) override;
    void seriesFrame(const GDIRECTtag* rect, const RectBorderStyle* border) override;
    void seriesLabelFlags(bool first, bool second) override;
    void seriesLabelOption(uint32_t option) override;
    void seriesLabelStyle(const BasicStyle* style) override;
    void seriesLabelFormat(uint32_t formatId) override;
    void seriesPen(const Pen* pen) override;
    void seriesBrush(const Brush* brush) override;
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
    void categoryLabelStyle(const BasicStyle* style) override;
    void endCategory() override;
    // The 9 tells the reader about the expected length but is not part of the type, which is a
    // pointer to const uint32_t.
    void chartView(const uint32_t values[9]) override;
    void pieFormat(const int32_t centre[2], uint32_t radius, int32_t angle, uint32_t flags, uint32_t b,
                   uint32_t c, uint32_t d, const Brush* fill) override;
    void candlestickFormat(const Pen* pen, uint32_t flags) override;
    void plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation, uint32_t rotation,
                        uint32_t value4, uint32_t value5, uint32_t wallFlags, const Pen* xyPen,
                        const Pen* xzPen, const Pen* yzPen, const Brush* xyFill, const Brush* xzFill,
                        const Brush* yzFill) override;
    void bubbleFormat(const uint32_t values[2]) override;
    void beginDataPoint() override;
    void pointTextId(uint32_t textId, const BasicStyle* style) override;
    void pointText(std::u16string_view text, const BasicStyle* style) override;
    void pointValue(double value, std::u16string_view text, const BasicStyle* style) override;
    void pointStyle(const Pen* pen, const Brush* fill) override;
    void emptyPoint() override;
    void endDataPoint() override;

  private:
    // Used just by the default constructor. With a shared log it is still constructed but stays
    // empty, so lines have to be read through log.
    CallLog own_;
};

}  // namespace figeng::testing
