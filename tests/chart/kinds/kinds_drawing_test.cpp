#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "chart/kinds/chart_stage.h"
#include "vector/style/pen.h"

using namespace chartkinds;

namespace {

std::vector<figeng::testing::PointListCall> callsOf(const ChartStage& stage, const std::string& operation) {
    std::vector<figeng::testing::PointListCall> out;
    for (const auto& call : stage.vect.pointLists) {
        if (call.operation == operation) out.push_back(call);
    }
    return out;
}

/// The calls whose pen has the colour.
std::vector<figeng::testing::PointListCall> drawnWith(const ChartStage& stage, const std::string& operation,
                                                      uint32_t colour) {
    std::vector<figeng::testing::PointListCall> out;
    for (const auto& call : callsOf(stage, operation)) {
        if (call.pen && !call.pen->isNull() && call.pen->paint().getColor() == colour) out.push_back(call);
    }
    return out;
}

/// Highs and lows of three days on a value axis of 0 to 40, drawn with the candlestick pen 0x202020.
void sendHighsAndLows(ChartStage& stage) {
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 40, 10);
    const kes::Pen pen(0x202020, 0);
    stage.chart().candlestickFormat(&pen, 0);
    stage.series(0, 260, {30, 25, 28});
    stage.series(1, 261, {5, 8, 6});
    stage.end();
}

}  // namespace

TEST(RadarSeries, FourEqualPointsMakeADiamondFromTheTopClockwise) {
    ChartStage stage;
    // Any form but the outline form fills the series.
    stage.begin(kRadarChart, 0, 2, kPlot);
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 1, 0.5);
    stage.series(0, 12, {1, 1, 1, 1});
    stage.end();
    const auto polygons = callsOf(stage, "polygon");
    ASSERT_EQ(polygons.size(), 1u);
    const std::vector<POINT>& p = polygons[0].points();
    ASSERT_EQ(p.size(), 4u);
    const int32_t r = p[1].x - p[0].x;
    EXPECT_GT(r, 0);
    EXPECT_EQ(p[0].x, p[2].x);
    EXPECT_EQ(p[1].y, p[3].y);
    EXPECT_EQ(p[1].y - p[0].y, r);
    EXPECT_EQ(p[2].y - p[1].y, r);
    EXPECT_EQ(p[0].x - p[3].x, r);
}

TEST(RadarSeries, PercentPointsLieAtTheirShareOfTheWholeNotAtTheAxisMaximum) {
    // On a percent axis given up to 120 %, values 1 and 3 on every spoke: the first series lies at
    // a quarter and the second at the whole, as plain values 0.25 and 1 on the same axis lie.
    const auto draw = [](uint32_t subtype, std::initializer_list<double> first,
                         std::initializer_list<double> second) {
        auto stage = std::make_unique<ChartStage>();
        stage->begin(kRadarChart, subtype, 2, kPlot);
        stage->categoryAxis(kes::KSAxisTypetag::X1);
        stage->axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 1.2, 0.2);
        stage->series(0, 12, first);
        stage->series(1, 12, second);
        stage->end();
        return stage;
    };
    const auto percent = draw(0x81, {1, 1, 1, 1}, {3, 3, 3, 3});
    const auto shares = draw(0, {0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1});
    const auto drawn = callsOf(*percent, "polygon");
    const auto expected = callsOf(*shares, "polygon");
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        const std::vector<POINT>& a = drawn[s].points();
        const std::vector<POINT>& b = expected[s].points();
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].x, b[i].x) << s << i;
            EXPECT_EQ(a[i].y, b[i].y) << s << i;
        }
    }
}

TEST(RadarSeries, SeriesWithoutFillIsOutlinedAndOneWithoutPointsDrawsNothing) {
    ChartStage stage;
    stage.begin(kRadarChart, 0, 0, kPlot);
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 4, 1);
    stage.series(0, 12, {1, 2, 3});
    const kes::Brush none;
    stage.chart().seriesBrush(&none);
    stage.endSeries();
    stage.chart().beginSeries(1);
    stage.chart().seriesType(static_cast<kes::KSSeriesTypetag>(12));
    stage.end();
    EXPECT_TRUE(callsOf(stage, "polygon").empty());
    std::vector<std::vector<POINT>> outline;
    for (const auto& line : callsOf(stage, "line")) {
        if (line.pen && line.pen->paint().getColor() == 0x336699u) outline.push_back(line.points());
    }
    ASSERT_EQ(outline.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(outline[i][1].x, outline[(i + 1) % 3][0].x);
        EXPECT_EQ(outline[i][1].y, outline[(i + 1) % 3][0].y);
    }
}

TEST(BubbleSeries, RadiiFollowTheSizesAndANegativeSizeDrawsNoBubble) {
    ChartStage stage;
    // A plot of 400 by 300 gives bubbles of up to 37 units.
    stage.begin(kBubbleChart, 0, 0, RECT{1000, 1000, 1400, 1300});
    stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
    stage.series(0, 17, {5, 5, 5});
    stage.bubbleSizes({1, 4, -2});
    stage.end();
    ASSERT_EQ(stage.vect.circles.size(), 2u);
    EXPECT_EQ(stage.vect.circles[0][2], 9);
    EXPECT_EQ(stage.vect.circles[1][2], 37);
}

TEST(BubbleSeries, SizesAsAreasTakeTheRoot) {
    ChartStage stage;
    stage.begin(kBubbleChart, 0, 0, RECT{1000, 1000, 1400, 1300});
    const uint32_t format[2] = {0x1, 100};
    stage.chart().bubbleFormat(format);
    stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
    stage.series(0, 17, {5, 5});
    stage.bubbleSizes({1, 4});
    stage.end();
    ASSERT_EQ(stage.vect.circles.size(), 2u);
    EXPECT_EQ(stage.vect.circles[0][2], 18);
    EXPECT_EQ(stage.vect.circles[1][2], 37);
}

TEST(CandlestickSeries, CandlesOfRisingDaysAreWhiteAndOfFallingDaysBlack) {
    ChartStage stage;
    stage.begin(kStockChart, 0, 0, kPlot);
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 40, 10);
    const kes::Pen pen(0x202020, 0);
    stage.chart().candlestickFormat(&pen, 0);
    stage.series(0, 260, {30, 30});
    stage.series(1, 261, {5, 5});
    stage.series(2, 262, {10, 20});
    stage.series(3, 263, {20, 10});
    stage.end();
    const auto bodies = drawnWith(stage, "rectangle", 0x202020);
    ASSERT_EQ(bodies.size(), 2u);
    ASSERT_TRUE(bodies[0].brush && bodies[1].brush);
    EXPECT_EQ(bodies[0].brush->getColor(), 0xFFFFFFu);
    EXPECT_EQ(bodies[1].brush->getColor(), 0x000000u);
    // The high-low line and the body outline take the chart's candlestick pen.
    ASSERT_TRUE(bodies[0].pen);
    EXPECT_EQ(bodies[0].pen->paint().getColor(), 0x202020u);
    const auto lines = drawnWith(stage, "line", 0x202020);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points()[0].x, lines[0].points()[1].x);
}

TEST(CandlestickSeries, WithoutOpenAndCloseOnlyHighLowLinesAreDrawn) {
    ChartStage stage;
    stage.begin(kStockChart, 0, 0, kPlot);
    sendHighsAndLows(stage);
    EXPECT_TRUE(drawnWith(stage, "rectangle", 0x202020).empty());
    const auto lines = drawnWith(stage, "line", 0x202020);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.points()[0].x, line.points()[1].x);
        EXPECT_GT(line.points()[0].y, line.points()[1].y);
    }
}

TEST(ScatterSeries, MarkersOnlySubtypeDrawsNoLineAndTheDefaultJoinsThePoints) {
    for (const uint32_t subtype : {kMarkersOnlyScatter, 0u}) {
        ChartStage stage;
        stage.begin(kScatterChart, subtype, 0, kPlot);
        stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
        stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
        stage.series(0, 16, {2, 8, 4});
        stage.end();
        EXPECT_EQ(callsOf(stage, "polyline").size(), subtype == 0 ? 1u : 0u) << subtype;
    }
}

TEST(FarPlots, ShapesAndLabelsBeyondTheCoordinateRangeStopAtItsEdge) {
    // A plot a billion units wide whose corner stands just inside the largest coordinate: its
    // points lie past it, where each kind's shapes must stop rather than wrap round.
    constexpr int32_t kFar = INT32_MAX - 5;
    const auto farPlot = [](ChartStage& stage, uint32_t type) {
        stage.begin(type, 0, 0, RECT{0, 0, 1000000000, 1000000000});
        stage.chart().plotOrigin(kFar, kFar);
    };
    {
        ChartStage stage;
        farPlot(stage, 17);
        stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
        stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
        stage.series(0, 17, {5, 5, 5});
        stage.bubbleSizes({1, 2, 3});
        stage.end();
        ASSERT_EQ(stage.vect.circles.size(), 3u);
        for (const auto& circle : stage.vect.circles) {
            EXPECT_GE(circle[0], kFar);
            EXPECT_GE(circle[1], kFar);
        }
    }
    {
        ChartStage stage;
        farPlot(stage, 23);
        sendHighsAndLows(stage);
        const auto lines = drawnWith(stage, "line", 0x202020);
        ASSERT_EQ(lines.size(), 3u);
        for (const auto& line : lines) {
            for (const POINT& end : line.points()) {
                EXPECT_GE(end.x, kFar);
                EXPECT_GE(end.y, kFar);
            }
        }
    }
    {
        ChartStage stage;
        farPlot(stage, 16);
        stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
        stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
        stage.series(0, 16, {2, 8, 4});
        stage.chart().seriesLabelContents(0x1);
        stage.end();
        // The series' labels come first, before the axes draw theirs.
        ASSERT_GE(stage.text.drawnBoxes.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(stage.text.drawnBoxes[i].origin().x, kFar);
            EXPECT_GE(stage.text.drawnBoxes[i].origin().y, kFar);
        }
    }
}

TEST(ScatterSeries, TypeSixteenLaysItsValuesAlongXAndThePointNumbersUpY) {
    // The scatter kind 16 exchanges X and Y at build: the value axis, sent as Y1 from 0 to 10,
    // runs across the plot of 2000 units, and the numeric axis, sent as X1 from 0 to 4, up its
    // 1600. Without categories point i stands at number i + 1.
    ChartStage stage;
    stage.begin(kScatterChart, 0, 0, kPlot);
    stage.axis(kes::KSAxisTypetag::X1, kes::KSAxisClasstag::NumericX, 0, 4, 1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 2);
    stage.series(0, 16, {2, 8, 4});
    stage.end();
    const auto lines = callsOf(stage, "polyline");
    ASSERT_EQ(lines.size(), 1u);
    // The plot's corner stands one unit into the chart's frame, at (1001, 1001).
    const std::vector<POINT> expected{{1401, 2201}, {2601, 1801}, {1801, 1401}};
    ASSERT_EQ(lines[0].points().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[0].points()[i].x, expected[i].x) << i;
        EXPECT_EQ(lines[0].points()[i].y, expected[i].y) << i;
    }
}

TEST(FarPlots, AThreeDimensionalChartNearTheCoordinateLimitDrawsRightOfItsOrigin) {
    // The scene is fitted into the plot area's box, whose right edge lies past the largest
    // coordinate and so stops there.
    constexpr int32_t kFar = INT32_MAX - 1000;
    ChartStage stage;
    stage.begin(kColumnChart, k3D, 1, kPlot);
    stage.chart().chartOrigin(kFar, kFar);
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 10, 5);
    stage.series(0, 2, {3, 6, 9});
    stage.end();
    const auto polygons = callsOf(stage, "polygon");
    ASSERT_FALSE(polygons.empty());
    for (const auto& polygon : polygons) {
        for (const POINT& p : polygon.points()) {
            EXPECT_GE(p.x, kFar);
            EXPECT_GE(p.y, kFar);
        }
    }
}

TEST(CandlestickSeries, AVolumeSeriesStandsAsColumnsOnOneValueAxisOrTwo) {
    // Volumes of three days beside their highs and lows: on the prices' axis of 0 to 40, or on a
    // second axis of 0 to 4000. Either way each day's volume rises from the plot's floor.
    for (const bool ownAxis : {false, true}) {
        ChartStage stage;
        stage.begin(kStockChart, 0, 0, kPlot);
        stage.categoryAxis(kes::KSAxisTypetag::X1);
        stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 40, 10);
        if (ownAxis) stage.axis(kes::KSAxisTypetag::Y2, kes::KSAxisClasstag::Value, 0, 4000, 1000);
        const kes::Pen pen(0x202020, 0);
        stage.chart().candlestickFormat(&pen, 0);
        stage.series(0, 260, {30, 25, 28});
        stage.series(1, 261, {5, 8, 6});
        const double scale = ownAxis ? 100 : 1;
        stage.series(2, 264, {10 * scale, 20 * scale, 15 * scale}, 0x00AA00);
        if (ownAxis) stage.chart().seriesPlotAxis(kes::KSAxisTypetag::Y2);
        ASSERT_NO_THROW(stage.end()) << ownAxis;
        const auto volumes = drawnWith(stage, "rectangle", 0x00AA00);
        ASSERT_EQ(volumes.size(), 3u) << ownAxis;
        // The plot's floor lies at 1001 + 1600; 40 on the axis is its whole height.
        const int32_t expectedTops[3] = {2601 - 400, 2601 - 800, 2601 - 600};
        for (size_t i = 0; i < 3; ++i) {
            const std::vector<POINT>& corners = volumes[i].points();
            EXPECT_NEAR(std::min(corners[0].y, corners[1].y), expectedTops[i], 1) << ownAxis << i;
            EXPECT_EQ(std::max(corners[0].y, corners[1].y), 2601) << ownAxis << i;
            EXPECT_LT(std::min(corners[0].x, corners[1].x), std::max(corners[0].x, corners[1].x));
            if (i > 0) {
                EXPECT_GT(corners[0].x, volumes[i - 1].points()[0].x);
            }
        }
    }
}

TEST(RadarSeries, PolygonsMoveWithTheirSpokesWhereverTheChartIsDrawn) {
    // The same radar drawn at the section's corner and 500 by 300 units further on: every line and
    // polygon of the second is the first's moved by that much, so the polygon keeps the centre of
    // its spokes and rings.
    const auto draw = [](POINT origin) {
        auto stage = std::make_unique<ChartStage>();
        stage->begin(kRadarChart, 0, 2, kPlot);
        stage->chart().chartOrigin(origin.x, origin.y);
        stage->categoryAxis(kes::KSAxisTypetag::X1);
        stage->axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 4, 1);
        // Without tick marks the ticks draw the minor gridlines.
        const kes::Pen grid(0x808080, 0);
        stage->chart().axisMinorGridlines(kes::KSAxisTypetag::Y1, &grid);
        stage->series(0, 12, {4, 2, 3, 1, 4});
        stage->end();
        return stage;
    };
    const auto atCorner = draw({0, 0});
    const auto further = draw({500, 300});
    for (const std::string operation : {"polygon", "line"}) {
        const auto before = callsOf(*atCorner, operation);
        const auto after = callsOf(*further, operation);
        ASSERT_EQ(before.size(), after.size()) << operation;
        ASSERT_FALSE(before.empty()) << operation;
        for (size_t i = 0; i < before.size(); ++i) {
            const std::vector<POINT>& a = before[i].points();
            const std::vector<POINT>& b = after[i].points();
            ASSERT_EQ(a.size(), b.size());
            for (size_t k = 0; k < a.size(); ++k) {
                EXPECT_EQ(b[k].x - a[k].x, 500) << operation << i << k;
                EXPECT_EQ(b[k].y - a[k].y, 300) << operation << i << k;
            }
        }
    }
}
