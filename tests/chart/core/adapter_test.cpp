// The chart stage as a component: its description, axis definitions and the life of one chart.

#include <gtest/gtest.h>

#include <string>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart_fixture.h"
#include "foundation/component/identifier.h"

namespace figeng::testing {
namespace {

using charttovect::Axis;
using charttovect::Chart;
using kes::KSAxisTypetag;

/// A column chart of one series of three values.
void columnChart(kes::KSChart& c) {
    // Callers open the chart with beginChart() before this and finish it with endChart() after.
    c.chartType(2);
    c.beginAxis(KSAxisTypetag::X1);
    c.axisClass(kes::KSAxisClasstag::Category);
    c.endAxis();
    c.beginAxis(KSAxisTypetag::Y1);
    c.axisClass(kes::KSAxisClasstag::Value);
    c.endAxis();
    c.beginSeries(0);
    c.beginSeriesData();
    for (double v : {3.0, 1.0, 2.0}) c.pointValue(v, {}, nullptr);
    c.endSeriesData();
    c.endSeries();
}

TEST(ChartStage, DescribesItselfToThePipeline) {
    charttovect::KSChartToKSVectInfo info;
    ChartStage s;
    // The cast matters: a base class part can have another address than the whole object, and a
    // caller will use the returned pointer as a KSChart.
    EXPECT_EQ(s.stage.getInterface(kes::KSCHART_INTERFACE_ID, kes::INTERFACE_VERSION),
              static_cast<kes::KSChart*>(&s.stage));
    // A known identifier is not enough, the version has to fit as well. The vector interface below
    // is one the stage uses, not one it offers.
    EXPECT_EQ(s.stage.getInterface(kes::KSCHART_INTERFACE_ID, 0), nullptr);
    EXPECT_EQ(s.stage.getInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION), nullptr);
    const int32_t level = 25;
    // The property travels as the address of an int32_t, not as the number itself.
    s.stage.setProperty(kes::DETAIL_LEVEL_PROPERTY, reinterpret_cast<uintptr_t>(&level));
    EXPECT_EQ(s.stage.detail().level, 25);
    EXPECT_NE(info.createComponent(&s.log), nullptr);
}

TEST(ChartStage, AxisDefinitionAppliesOnlyValidValues) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginAxis(KSAxisTypetag::Y1);
    s.stage.axisClass(kes::KSAxisClasstag::Value);
    // Bit 0x8 vouches for the maximum alone. The minimum and the major count are sent below
    // without their bits, while the text angle needs none.
    s.stage.axisFlags(0x8);
    s.stage.axisMinimum(-5);
    s.stage.axisMaximum(50);
    s.stage.axisMajorCount(0);
    s.stage.axisTextAngle(90);
    s.stage.endAxis();
    const Axis& axis = *s.stage.chart()->axes().get(0);
    EXPECT_EQ(axis.type(), KSAxisTypetag::Y1);
    EXPECT_EQ(axis.maximum(), 50);
    EXPECT_FALSE(axis.isMaximumAutomatic());
    // The minimum came without its validity bit: as if never sent.
    EXPECT_TRUE(axis.isMinimumAutomatic());
    // The count too lacks its bit; a count given with it is at least 1.
    EXPECT_EQ(axis.majorTickStyle().count, 1u);
    // The angle arrives in degrees and is kept in radians as a float: 90 * pi / 180 = 1.5707964.
    EXPECT_EQ(axis.labelAngle().get(), 1.5707964f);
}

TEST(ChartStage, MajorCountOfZeroBecomesOne) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginAxis(KSAxisTypetag::Y1);
    s.stage.axisClass(kes::KSAxisClasstag::Value);
    // Bit 0x10 makes the major count valid, so this time the 0 is taken up and raised to 1.
    s.stage.axisFlags(0x10);
    s.stage.axisMajorCount(0);
    s.stage.axisMinorCount(7);
    s.stage.endAxis();
    EXPECT_EQ(s.stage.chart()->axes().get(0)->majorTickStyle().count, 1u);
    // The 7 came without a bit of its own and is ignored; the count stays at its default of 1.
    EXPECT_EQ(s.stage.chart()->axes().get(0)->minorTickStyle().count, 1u);
}

TEST(ChartStage, EveryDefinitionMakesAnAxisAndNumericFlagsOnlyFitNumericAxes) {
    ChartStage s;
    s.stage.beginChart();
    // All three definitions name Y1. A repeated type is neither merged nor refused, so three axes
    // result.
    for (kes::KSAxisClasstag axisClass :
         {kes::KSAxisClasstag::Value, kes::KSAxisClasstag::Value, kes::KSAxisClasstag::Category}) {
        s.stage.beginAxis(KSAxisTypetag::Y1);
        s.stage.axisClass(axisClass);
        // Flag 0x1 asks for a logarithmic scale. The category axis is still made, just without it,
        // and accounts for the single warning.
        s.stage.axisFlags(0x1);
        s.stage.endAxis();
    }
    const Chart& chart = *s.stage.chart();
    ASSERT_EQ(chart.axes().count(), 3);
    EXPECT_TRUE(chart.axes().get(1)->isLogarithmic());
    EXPECT_FALSE(chart.axes().get(2)->isLogarithmic());
    EXPECT_EQ(s.warnings(),
              std::vector<std::string>{"Category and series axes may not have SOC_AXISTYPE_LOG set"});
}

TEST(ChartStage, UnknownAxisClassKeepsTheDefinitionOpen) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginAxis(KSAxisTypetag::Y1);
    s.stage.axisClass(kes::KSAxisClasstag(3));
    // The failed endAxis() adds no axis and leaves the definition open, so the class can be
    // corrected without a second beginAxis() and the count ends at 1.
    EXPECT_EQ(codeOf([&] { s.stage.endAxis(); }), kes::ERROR_INVALID_STATE);
    s.stage.axisClass(kes::KSAxisClasstag::Value);
    s.stage.endAxis();
    EXPECT_EQ(s.stage.chart()->axes().count(), 1);
}

TEST(ChartStage, GridlinesGoToTheOpenDefinitionOrToTheAxisMadeEarlier) {
    ChartStage s;
    s.stage.beginChart();
    // A COLORREF holds blue, green and red from high byte to low, so 0x0000FF is red.
    const kes::Pen red(COLORREF(0x0000FF), 0);
    const kes::Pen blue(COLORREF(0xFF0000), 0);
    s.stage.beginAxis(KSAxisTypetag::Y1);
    s.stage.axisClass(kes::KSAxisClasstag::Value);
    s.stage.axisMajorGridlines(KSAxisTypetag::Y1, &red);
    s.stage.endAxis();
    // No definition is open any more, so the type is what leads to the finished axis.
    s.stage.axisMinorGridlines(KSAxisTypetag::Y1, &blue);
    const Axis& axis = *s.stage.chart()->axes().get(0);
    EXPECT_EQ(axis.majorTickStyle().gridlinePen, red);
    EXPECT_EQ(axis.minorTickStyle().gridlinePen, blue);
}

TEST(ChartStage, LaidOutChartIsKeptAndDrawnAgain) {
    ChartStage s;
    // True asks the caller to send the definition. False, as further down, means the laid-out
    // chart is kept, and the caller goes straight on to endChart().
    ASSERT_TRUE(s.stage.beginChart());
    columnChart(s.stage);
    s.stage.endChart();
    const size_t firstDrawing = s.vect.log.lines.size();
    ASSERT_GT(firstDrawing, 0u);
    const charttovect::Chart* chart = s.stage.chart();
    EXPECT_FALSE(s.stage.beginChart());
    s.stage.endChart();
    EXPECT_EQ(s.stage.chart(), chart);
    EXPECT_EQ(chart->seriesList()->seriesCount(), 1);
    EXPECT_EQ(chart->axes().count(), 2);
    // The recorder is not cleared in between, so the second drawing follows the first in the same
    // list and has to match it line by line.
    ASSERT_EQ(s.vect.log.lines.size(), 2 * firstDrawing);
    for (size_t i = 0; i < firstDrawing; ++i)
        EXPECT_EQ(s.vect.log.lines[i], s.vect.log.lines[firstDrawing + i]);
    // start() gives up the kept chart, so the next beginChart() asks for a definition again.
    s.stage.start();
    EXPECT_TRUE(s.stage.beginChart());
}

TEST(ChartStage, FailedBuildIsRaisedAgainWithoutBuildingTwice) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.chartType(2);
    s.stage.beginSeries(0);
    // X2 for the values and X1 for the categories are both X axes, which the build refuses. The
    // calls themselves pass; the error surfaces in endChart().
    s.stage.seriesPlotAxis(KSAxisTypetag::X2);
    s.stage.seriesCategoryAxis(KSAxisTypetag::X1);
    s.stage.endSeries();
    std::string first;
    try {
        // Should nothing be thrown, the text stays empty and the comparison below fails.
        s.stage.endChart();
    } catch (const kes::Exception& e) {
        first = e.getMessage().c_str();
    }
    EXPECT_EQ(first,
              "[0xF] Invalid axis combination for series 0. Plot axis type and category axis type can not "
              "both be X.");
    std::string second;
    try {
        // There is no beginChart() before this second call, so the stage has to raise the error it
        // kept, with the same text.
        s.stage.endChart();
    } catch (const kes::Exception& e) {
        second = e.getMessage().c_str();
    }
    EXPECT_EQ(second, first);
    // A failed chart must not pass for a laid-out one, or the next beginChart() would keep it and
    // return false.
    EXPECT_FALSE(s.stage.isLaidOut());
    EXPECT_TRUE(s.vect.log.lines.empty());
    // A new chart replaces the failed one.
    ASSERT_TRUE(s.stage.beginChart());
    columnChart(s.stage);
    EXPECT_EQ(codeOf([&] { s.stage.endChart(); }), kes::ErrorCode{});
}

}  // namespace
}  // namespace figeng::testing
