// The chart message protocol: scopes, the current point, and what the messages store.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/legend/legend.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/titles/title.h"
#include "chart_fixture.h"
#include "vector/style/style.h"

namespace figeng::testing {
namespace {

using charttovect::Chart;
using charttovect::DataSeries;
using kes::KSAxisTypetag;

// Drives the stage with chart messages and checks which are refused, which merely warn, and what
// the accepted ones store in the chart model. A message acts on the scope that is open at the
// time, so the order of begin, content and end calls is what most tests vary. Refusals are read
// through codeOf, where a default ErrorCode means that nothing was refused; stored results are
// read back from s.stage.chart(). Each test or table row starts a fresh ChartStage, because open
// scopes persist between messages.
const char16_t kText[] = u"abc";

// Picks by position in the list, not by the number given to beginSeries: a series begun as 7 is
// still found at index 0. A series must have been begun before the call, and the reference points
// into the chart of s.
DataSeries& firstSeries(ChartStage& s) { return *s.stage.chart()->seriesList()->series().get(0); }

// The last message of a row is the one meant to be refused. The messages before it must be valid,
// because codeOf wraps the whole row and does not tell which of them failed. 15 is the number of
// ERROR_INVALID_STATE, shown as 0xF in exception texts.
TEST(ChartProtocol, MessagesOutsideTheirScopeAreRefusedWith15) {
    struct Case {
        const char* name;
        std::function<void(kes::KSChart&)> messages;
    };
    const Case cases[] = {
        {"chart attribute without a chart", [](kes::KSChart& c) { c.chartType(2); }},
        {"endChart without a chart", [](kes::KSChart& c) { c.endChart(); }},
        {"legend attribute without a legend",
         [](kes::KSChart& c) {
             c.beginChart();
             c.legendOrigin(1, 2);
         }},
        {"a second legend after the first closed",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginLegend();
             c.endLegend();
             // A chart takes one legend; closing the first does not make room for another.
             c.beginLegend();
         }},
        {"axis attribute without an axis",
         [](kes::KSChart& c) {
             c.beginChart();
             c.axisMinimum(1);
         }},
        {"a second axis definition",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginAxis(KSAxisTypetag::X1);
             // The X1 definition is still open, so the refusal concerns nesting and not a repeated
             // axis type.
             c.beginAxis(KSAxisTypetag::Y1);
         }},
        {"endAxis without a class",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginAxis(KSAxisTypetag::X1);
             c.endAxis();
         }},
        {"gridlines for a type that has neither definition nor axis",
         [](kes::KSChart& c) {
             c.beginChart();
             kes::Pen pen;
             c.axisMajorGridlines(KSAxisTypetag::Y2, &pen);
         }},
        {"series attribute without a series",
         [](kes::KSChart& c) {
             c.beginChart();
             c.seriesFlags(2);
         }},
        {"a second series",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginSeries(0);
             // Series 0 is still open; series may follow one another but not nest.
             c.beginSeries(1);
         }},
        {"endSeriesData twice",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginSeries(0);
             c.beginSeriesData();
             c.endSeriesData();
             c.endSeriesData();
         }},
        {"split point without a split",
         [](kes::KSChart& c) {
             c.beginChart();
             c.pieSplitPoint(1);
         }},
        {"category data without a category",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginCategoryData();
         }},
        {"a point with nothing open but the chart",
         [](kes::KSChart& c) {
             c.beginChart();
             c.pointValue(1, {}, nullptr);
         }},
        {"a text id among bubble sizes",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginSeries(0);
             c.beginBubbleSizes();
             // The scope itself is open and takes plain values; it is the kind of point that is
             // refused here.
             c.pointTextId(5, nullptr);
         }},
        {"a second multi-value point",
         [](kes::KSChart& c) {
             c.beginChart();
             c.beginDataPoint();
             c.beginDataPoint();
         }},
        {"a chart width of 0",
         [](kes::KSChart& c) {
             c.beginChart();
             c.chartSize(0, 10);
         }},
    };
    for (const Case& test : cases) {
        ChartStage s;
        EXPECT_EQ(codeOf([&] { test.messages(s.stage); }), kes::ERROR_INVALID_STATE) << test.name;
    }
}

TEST(ChartProtocol, RefusedChartSizeLeavesTheSize) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.chartSize(300, 200);
    // The height of 10 would be acceptable by itself. That 200 survives shows that a bad width
    // stops the message before either dimension is stored.
    EXPECT_EQ(codeOf([&] { s.stage.chartSize(0, 10); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(s.stage.chart()->getWidth(), 300);
    EXPECT_EQ(s.stage.chart()->getHeight(), 200);
}

// Category scopes are more lenient than series scopes, where a second endSeriesData is refused.
// Here endCategoryData comes twice and endCategoryNames closes a scope that was never opened, and
// neither raises an error.
TEST(ChartProtocol, ClosingACategoryScopeTwiceIsAllowed) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginCategory();
    s.stage.beginCategoryData();
    s.stage.endCategoryData();
    EXPECT_EQ(codeOf([&] {
                  s.stage.endCategoryData();
                  s.stage.endCategoryNames();
              }),
              kes::ErrorCode{});
}

// The messages are sent without codeOf, so an exception would fail the test. The comparison covers
// the number, order and full wording of the warnings.
TEST(ChartProtocol, OutOfScopeLabelMessagesOnlyWarn) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.seriesLabelFormat(3);
    s.stage.categoryLabelStyle(nullptr);
    EXPECT_EQ(s.warnings(),
              (std::vector<std::string>{
                  "charttovect: Received a 'seriesLabelFormat' message outside of a series",
                  "charttovect: Received a 'categoryLabelStyle' message outside of a category at "
                  "change item 0012-0034 - Will be ignored"}));
}

// Each inner scope starts again at row 0 instead of appending. Data fills rows 0 and 1, the label
// goes to row 0, and the three bubble sizes go to rows 0 to 2, which lengthens the set from two
// rows to three.
TEST(ChartProtocol, SeriesScopesAddressTheSameRowsOfOneDataSet) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginSeries(7);
    s.stage.beginSeriesData();
    s.stage.pointValue(10, {}, nullptr);
    s.stage.pointValue(20, {}, nullptr);
    s.stage.endSeriesData();
    s.stage.beginSeriesLabels();
    // The 99 is sent to be ignored: in the label scope the text counts, and row 0 must still read
    // 10 afterwards.
    s.stage.pointValue(99, kText, nullptr);
    s.stage.endSeriesLabels();
    s.stage.beginBubbleSizes();
    s.stage.pointValue(4, {}, nullptr);
    s.stage.pointValue(5, {}, nullptr);
    s.stage.pointValue(6, {}, nullptr);
    s.stage.endBubbleSizes();
    const charttovect::DataSet& data = firstSeries(s).data();
    ASSERT_EQ(data.count(), 3);
    // Labels keep the value the data gave; bubble sizes set nothing else.
    EXPECT_EQ(data.point(0).value().get(), 10);
    EXPECT_EQ(std::u16string(data.point(0).text().view()), u"abc");
    EXPECT_EQ(data.point(1).value().get(), 20);
    EXPECT_EQ(data.point(2).bubbleSize().get(), 6);
    // A row made by a bubble size alone has no value, yet it does not count as an empty point; the
    // two states are kept apart.
    EXPECT_FALSE(data.point(2).value().isSet());
    EXPECT_FALSE(data.point(2).isEmpty());
    EXPECT_EQ(firstSeries(s).number(), 7u);
}

// Values sent between beginDataPoint and endDataPoint form a chain in one row: 1 in the row
// itself, 2 in its sub-point and 3 in the sub-point of that. Once the point is closed, the 4
// starts row 1, so four values give a count of 2.
TEST(ChartProtocol, MultiValuePointFillsTheRowAndItsSubPoints) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginSeries(0);
    s.stage.beginSeriesData();
    s.stage.endDataPoint();  // nothing open: nothing happens
    s.stage.beginDataPoint();
    s.stage.pointValue(1, {}, nullptr);
    s.stage.pointValue(2, {}, nullptr);
    s.stage.pointValue(3, {}, nullptr);
    s.stage.endDataPoint();
    s.stage.pointValue(4, {}, nullptr);
    const charttovect::DataSet& data = firstSeries(s).data();
    ASSERT_EQ(data.count(), 2);
    const charttovect::DataPoint& row = data.point(0);
    // Asserted, not expected, because the checks below follow these pointers.
    ASSERT_NE(row.subPoint(), nullptr);
    ASSERT_NE(row.subPoint()->subPoint(), nullptr);
    EXPECT_EQ(row.value().get(), 1);
    EXPECT_EQ(row.subPoint()->value().get(), 2);
    EXPECT_EQ(row.subPoint()->subPoint()->value().get(), 3);
    EXPECT_EQ(row.subPoint()->subPoint()->subPoint(), nullptr);
    EXPECT_EQ(data.point(1).value().get(), 4);
}

// The legend and the category are never closed, so each point finds one more candidate than the
// last: first the legend alone, then the category names, then the series. The innermost data set
// that fits takes it, and the others stay as they were.
TEST(ChartProtocol, PointsGoToTheSeriesBeforeTheCategoryAndToTheLegendLast) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginLegend();
    s.stage.emptyPoint();
    s.stage.beginCategory();
    s.stage.beginCategoryNames();
    // The view covers two of the three characters, so the stored u"ab" shows that the length is
    // honoured and the text is not read up to its terminator.
    s.stage.pointText(std::u16string_view(kText, 2), nullptr);
    s.stage.endCategoryNames();
    s.stage.beginSeries(0);
    s.stage.pointValue(5, {}, nullptr);
    Chart& chart = *s.stage.chart();
    EXPECT_TRUE(chart.legend()->dataSet().point(0).isEmpty());
    EXPECT_EQ(std::u16string(chart.seriesList()->categories().get(0)->data().point(0).text().view()), u"ab");
    EXPECT_EQ(firstSeries(s).data().point(0).value().get(), 5);
}

// Calling start() again must drop scopes left open by an unfinished chart. Otherwise the second
// beginDataPoint would meet the first one still open and be refused with ERROR_INVALID_STATE.
TEST(ChartProtocol, ResetClosesAPieSplitAndAMultiValuePoint) {
    ChartStage s;
    s.stage.beginChart();
    s.stage.beginPieSplit(1, 0.5, 0, 0);
    s.stage.beginDataPoint();
    s.stage.start();
    ASSERT_TRUE(s.stage.beginChart());
    EXPECT_EQ(codeOf([&] {
                  s.stage.beginPieSplit(2, 0.25, 0, 0);
                  s.stage.beginDataPoint();
              }),
              kes::ErrorCode{});
}

TEST(ChartProtocol, NullStylesPensAndBordersLeaveTheirAttributes) {
    ChartStage s;
    s.stage.beginChart();
    // Edges, not a size: the title must come out as 110 - 10 = 100 wide and 70 - 20 = 50 high.
    const kes::GDIRECTtag rect{10, 20, 110, 70};
    s.stage.chartTitle(0x55, kes::KSChartTitleTypetag::Chart, &rect, true, true, nullptr,
                       kes::KSHorizAligntag::Left, kes::KSVertAligntag::Top, nullptr);
    s.stage.chartBorder(nullptr);
    s.stage.beginSeries(0);
    s.stage.seriesPen(nullptr);
    s.stage.seriesBrush(nullptr);
    s.stage.seriesLabelStyle(nullptr);
    s.stage.beginSeriesData();
    s.stage.pointStyle(nullptr, nullptr);
    s.stage.pointValue(1, {}, nullptr);
    s.stage.beginAxis(KSAxisTypetag::X1);
    s.stage.axisTextStyle(nullptr);
    s.stage.axisLinePen(nullptr);
    s.stage.axisMajorPen(nullptr);

    const charttovect::Title& title = *s.stage.chart()->titles().get(0);
    EXPECT_EQ(title.label().textId(), 0x55u);
    EXPECT_EQ(title.width(), 100);
    EXPECT_EQ(title.height(), 50);
    const DataSeries& series = firstSeries(s);
    // After null messages the pen still reads as set, with colour 0 and width 0, while the fill
    // reads as not set. Code that asks isSet() gets different answers for the two.
    EXPECT_TRUE(series.pen.isSet());
    EXPECT_EQ(series.pen.get(), kes::Pen(COLORREF(0), 0));
    EXPECT_FALSE(series.fill.isSet());
    EXPECT_EQ(series.data().point(1).ownStyle(), nullptr);
}

// The rectangle's distances to the four chart edges decide, not the Left and Top arguments, which
// are the same in every row. For the last rectangle they are left 400, top 300, right 1000 - 995 =
// 5 and bottom 600 - 400 = 200, so the right edge wins.
TEST(ChartProtocol, TitleAlignsToTheNearestChartEdge) {
    struct Case {
        kes::GDIRECTtag rect;
        uint32_t alignment;
    };
    // The chart is 1000 x 600; ties go to top, then left, then bottom.
    const Case cases[] = {
        {{30, 30, 60, 60}, 72},      // top and left tie
        {{20, 100, 60, 200}, 34},    // left
        {{400, 300, 500, 590}, 80},  // bottom
        {{400, 300, 995, 400}, 36},  // right
    };
    for (const Case& test : cases) {
        ChartStage s;
        s.stage.beginChart();
        s.stage.chartTitle(1, kes::KSChartTitleTypetag::Chart, &test.rect, false, false, nullptr,
                           kes::KSHorizAligntag::Left, kes::KSVertAligntag::Top, nullptr);
        EXPECT_EQ(s.stage.chart()->titles().get(0)->getAlignment(), test.alignment) << test.rect.left;
    }
}

TEST(ChartProtocol, TitleSizeAndSectionSizeBeyond32BitsSaturate) {
    ChartStage s;
    // Must be set before beginChart, which takes the chart's size and origin from the section. The
    // width would be 4000000000, beyond the 2147483647 that INT32_MAX allows, so it is capped; the
    // origin fits and is kept exactly.
    s.section.bounds = RECT{-2000000000, -2000000000, 2000000000, 2000000000};
    s.stage.beginChart();
    EXPECT_EQ(s.stage.chart()->getWidth(), INT32_MAX);
    EXPECT_EQ(s.stage.chart()->originX, -2000000000);
    const kes::GDIRECTtag rect{-2000000000, 0, 2000000000, 10};
    s.stage.chartTitle(1, kes::KSChartTitleTypetag::Chart, &rect, true, true, nullptr,
                       kes::KSHorizAligntag::Left, kes::KSVertAligntag::Top, nullptr);
    EXPECT_EQ(s.stage.chart()->titles().get(0)->width(), INT32_MAX);
}

}  // namespace
}  // namespace figeng::testing
