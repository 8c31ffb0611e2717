// Building a chart against its type, and dividing its box between titles, legend and plot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/legend/legend.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot_area.h"
#include "chart/titles/title.h"
#include "chart_fixture.h"

namespace figeng::testing {
namespace {

using charttovect::Axis;
using charttovect::Chart;
using charttovect::Title;
using kes::KSAxisTypetag;

// Adds an axis and hands back the chart's own object, so a test can look at it again after build()
// has changed it.
Axis& addAxis(Chart& chart, kes::KSAxisClasstag axisClass, KSAxisTypetag type) {
    Axis& axis = *chart.createAxis(uint32_t(axisClass));
    axis.setAxisType(type);
    return axis;
}

// The type codes in the order of the chart's list. Below, 0 is X1 and 2 is Y1.
std::vector<uint32_t> axisTypes(const Chart& chart) {
    std::vector<uint32_t> types;
    for (const Axis* axis : chart.axes()) types.push_back(uint32_t(axis->type()));
    return types;
}

const char kNeedsZ[] =
    "This chart type and subtype requires a Z axis, but no Z axis was specified. A default Z axis will be "
    "created.";
const char kNoZ[] = "A Z axis was specified, but is not supported for this chart type";

TEST(ChartBuild, DepthAxisIsCreatedWhereTheTypeNeedsOneAndRemovedElsewhere) {
    {
        ChartModel m;
        m.chart.type = charttovect::ChartType{2};
        m.chart.subtype = charttovect::ChartSubtype{0x10002};
        m.addSeries(2, {1, 2});
        m.chart.build();
        EXPECT_EQ(m.warnings(), std::vector<std::string>{kNeedsZ});
        // Only the depth axis is made up by default here; the chart also lacks X and Y axes and
        // gets none.
        ASSERT_EQ(m.chart.axes().count(), 1);
        EXPECT_EQ(m.chart.axes().get(0)->getAxisClass(), kes::KSAxisClasstag::Series);
        EXPECT_EQ(m.chart.axes().get(0)->type(), KSAxisTypetag::Z1);
    }
    {
        ChartModel m;
        m.chart.type = charttovect::ChartType{2};
        m.chart.subtype = charttovect::ChartSubtype{33};
        addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::X1);
        // The depth axis stands between the other two on purpose: taking it out must leave X1 and
        // Y1 in place and in order.
        addAxis(m.chart, kes::KSAxisClasstag::Series, KSAxisTypetag::Z2);
        addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
        m.addSeries(2, {1, 2});
        m.chart.build();
        EXPECT_EQ(m.warnings(), std::vector<std::string>{kNoZ});
        EXPECT_EQ(axisTypes(m.chart), (std::vector<uint32_t>{0, 2}));
    }
}

TEST(ChartBuild, SurfaceTypeElevenBecomesColumnsInDepth) {
    // Subtype 18 becomes 0x10002, which needs a Z axis as shown above, only if there is one.
    // Without it 18 becomes 34, and 17 becomes 33, so that no default axis has to be created.
    const struct {
        uint32_t subtype;
        bool withZ;
        uint32_t type, finalSubtype, form;
    } cases[] = {{18, true, 2, 0x10002, 1}, {18, false, 2, 34, 1}, {17, false, 2, 33, 1}};
    for (const auto& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{11};
        m.chart.subtype = charttovect::ChartSubtype{test.subtype};
        addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::X1);
        addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
        if (test.withZ) addAxis(m.chart, kes::KSAxisClasstag::Series, KSAxisTypetag::Z1);
        m.addSeries(2, {1, 2});
        m.chart.build();
        EXPECT_EQ(kes::code(m.chart.type), test.type);
        EXPECT_EQ(kes::code(m.chart.subtype), test.finalSubtype) << test.subtype << test.withZ;
        EXPECT_EQ(kes::code(m.chart.form), test.form);
        // An empty list shows that the new subtype and the axes present already agree when the Z
        // axis is checked; otherwise one of the two warnings above would appear.
        EXPECT_TRUE(m.warnings().empty());
    }
}

TEST(ChartBuild, DefaultsFollowTheTypeAndTheStockRoles) {
    // Subtype and form are left unset for build() to fill in. For type 23 the subtype is 17
    // throughout and the form depends on which series types are present: 263 with 262 gives
    // 0x78000024, and adding 264 gives 0x7c000026. A type such as 9 gets no defaults and stays at
    // 0.
    const struct {
        uint32_t type;
        std::vector<uint32_t> seriesTypes;
        uint32_t subtype, form;
    } cases[] = {
        {0, {}, 33, 1},
        {4, {}, 17, 0x3000a},
        {7, {}, 17, 0x400014},
        {14, {}, 18, 39},
        {16, {}, 0x4001, 0x10008},
        {11, {}, 0x300021, 0},
        {12, {}, 17, 0x3000a},
        {15, {}, 17, 0x3000a},
        {17, {}, 17, 0},
        {19, {}, 17, 0},
        {22, {}, 0x4001, 0x10008},
        {9, {}, 0, 0},
        {23, {263, 262, 264}, 17, 0x7c000026},
        {23, {263, 262}, 17, 0x78000024},
        {23, {263, 264}, 17, 0x38000022},
        {23, {262, 264}, 17, 0x74000025},
        {23, {262}, 17, 0x70000023},
        {23, {260}, 17, 0x30000021},
    };
    for (const auto& test : cases) {
        ChartModel m;
        m.chart.type = charttovect::ChartType{test.type};
        for (uint32_t t : test.seriesTypes) m.addSeries(t, {1});
        m.chart.build();
        EXPECT_EQ(kes::code(m.chart.subtype), test.subtype) << test.type;
        // Type 23 fills several rows, so the message adds the number of series.
        EXPECT_EQ(kes::code(m.chart.form), test.form) << test.type << " " << test.seriesTypes.size();
    }
}

TEST(ChartBuild, HorizontalChartsExchangeXAndY) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{1};
    addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::Y1);
    addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::X1);
    Title& title = *m.chart.addTitle();
    title.kind.set(kes::KSChartTitleTypetag::AxisX1);
    charttovect::DataSeries& series = m.addSeries(1, {1, 2});
    m.chart.build();
    // The axes keep their places in the list and trade types: the category axis goes from Y1 to
    // X1, the value axis from X1 to Y1.
    EXPECT_EQ(axisTypes(m.chart), (std::vector<uint32_t>{0, 2}));
    // The title is renamed along with the axes, so it still belongs to the value axis.
    EXPECT_EQ(title.kind.get(), kes::KSChartTitleTypetag::AxisY1);
    // The unset category axis became Y1, and so the values go on X1.
    EXPECT_EQ(series.categoryAxisType.get(), KSAxisTypetag::Y1);
    EXPECT_EQ(series.plotAxisType.get(), KSAxisTypetag::X1);
    EXPECT_EQ(series.typeValue(), 1u);
    // The axis of type X1 (first Y1) took the title.
    EXPECT_EQ(m.chart.axes().get(0)->title(), nullptr);
}

TEST(ChartBuild, RadarAndPieAxesGetTheirPositions) {
    {
        ChartModel m;
        m.chart.type = charttovect::ChartType{12};
        Axis& category = addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::X2);
        Axis& value = addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
        // Type 6 is outside the four that a radar chart accepts. It costs a warning and leaves
        // this axis without a position, but the build goes on and the other two are still
        // converted.
        Axis& odd = addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag(6));
        m.addSeries(4, {1, 2, 3});
        m.chart.build();
        EXPECT_EQ(category.type(), KSAxisTypetag::RadarCategory);
        EXPECT_EQ(category.getPosition(), kes::KSAxisPositiontag::RadarCategory);
        EXPECT_EQ(value.type(), KSAxisTypetag::RadarValue);
        EXPECT_EQ(value.getPosition(), kes::KSAxisPositiontag::RadarValue);
        EXPECT_EQ(odd.getPosition(), kes::KSAxisPositiontag::None);
        EXPECT_EQ(m.warnings(),
                  std::vector<std::string>{"Axis type must be X1, X2, Y1 or Y2 for radar charts"});
    }
    {
        ChartModel m;
        m.chart.type = charttovect::ChartType{7};
        Axis& axis = addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
        // A position set by hand does not survive in a pie chart: build() resets it to None and
        // says so.
        axis.setPosition(kes::KSAxisPositiontag::Left);
        // Type 0 makes addSeries() leave the series type unset.
        m.addSeries(0, {1, 2, 3});
        m.chart.build();
        EXPECT_EQ(axis.getPosition(), kes::KSAxisPositiontag::None);
        EXPECT_EQ(m.warnings(),
                  std::vector<std::string>{"Axis position must be SOC_POSITION_NONE for pie charts"});
    }
}

TEST(ChartBuild, LegendPlacementGetsItsMissingHalves) {
    // A placement joins a side (2, 4, 8 or 16) with one of the bits 32 and 64, and the missing
    // half is added. Side 2 gets 32, giving 34; side 8 gets 64, giving 72; 64 alone gets side 16,
    // giving 80; 32 alone gets side 4, giving 36. Nothing at all also gives 36. Both high bits
    // (96) or two sides (12) are stored as they come.
    const struct {
        uint32_t given, stored;
    } cases[] = {{0, 36}, {8, 72}, {2, 34}, {16, 80}, {64, 80}, {32, 36}, {96, 96}, {12, 12}};
    ChartModel m;
    // A placement needs a legend to belong to, and a chart takes only one legend, so a second
    // createLegend() is refused as well.
    EXPECT_EQ(codeOf([&] { m.chart.setLegendPlacement(8); }), kes::ERROR_INVALID_STATE);
    m.chart.createLegend();
    EXPECT_EQ(m.chart.legendPlacement(), 36u);
    EXPECT_EQ(codeOf([&] { m.chart.createLegend(); }), kes::ERROR_INVALID_STATE);
    // One legend goes through all cases, so each result must depend on the given value alone and
    // not on the one stored before.
    for (const auto& test : cases) {
        m.chart.setLegendPlacement(test.given);
        EXPECT_EQ(m.chart.legendPlacement(), test.stored) << test.given;
    }
}

TEST(ChartBuild, TitlesGoToTheColumnTheirAxisOrTheirOwnPlace) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{2};
    Axis& x = addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::X1);
    addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
    Title& chartTitle = *m.chart.addTitle();
    chartTitle.kind.set(kes::KSChartTitleTypetag::Chart);
    Title& free = *m.chart.addTitle();
    // Kind 9 names neither the chart nor an axis. Such a title goes to the column, unless it has a
    // position of its own like the next one.
    free.kind.set(kes::KSChartTitleTypetag(9));
    Title& placed = *m.chart.addTitle();
    placed.kind.set(kes::KSChartTitleTypetag(9));
    placed.setPosition(10, 20);
    Title& axisTitle = *m.chart.addTitle();
    axisTitle.kind.set(kes::KSChartTitleTypetag::AxisX1);
    Title& missingAxis = *m.chart.addTitle();
    // The chart has no Z axis, so this title finds no place: it is in neither the column nor the
    // positioned list, yet titles() still counts it among the five.
    missingAxis.kind.set(kes::KSChartTitleTypetag::AxisZ1);
    m.addSeries(2, {1});
    m.chart.build();
    // The chart title, alone in the column at first, is followed by the free title put in front.
    const kes::LinearComposition& column = *m.chart.titleColumn();
    ASSERT_EQ(column.getChildCount(), 2);
    EXPECT_EQ(column.getChild(0), &free);
    EXPECT_EQ(column.getChild(1), &chartTitle);
    ASSERT_EQ(m.chart.positionedTitles().count(), 1);
    EXPECT_EQ(m.chart.positionedTitles().get(0)->glyph, &placed);
    EXPECT_EQ(x.title(), &axisTitle);
    EXPECT_EQ(m.chart.titles().count(), 5);
}

TEST(ChartBuild, ValueAxesStartTogetherAtZero) {
    ChartModel m;
    m.chart.type = charttovect::ChartType{2};
    addAxis(m.chart, kes::KSAxisClasstag::Category, KSAxisTypetag::X1);
    Axis& left = addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y1);
    left.setMinimum(0, false);
    left.setMaximum(100, false);
    Axis& right = addAxis(m.chart, kes::KSAxisClasstag::Value, KSAxisTypetag::Y2);
    // The right axis is fixed at 20, not automatic, and is still drawn down to 0 so that both zero
    // lines meet. Its maximum of 80 is left alone.
    right.setMinimum(20, false);
    right.setMaximum(80, false);
    m.addSeries(2, {10, 90});
    // The axis has to be chosen before build(), as Y2 would otherwise have no series.
    m.addSeries(2, {30, 70}).plotAxisType.set(KSAxisTypetag::Y2);
    m.chart.build();
    EXPECT_EQ(left.minimum(), 0);
    EXPECT_EQ(right.minimum(), 0);
    EXPECT_EQ(right.maximum(), 80);
}

// Layout.

/// A chart whose content box is 1000 x 600 at 1000 units per inch: margin 100.
void sizeForLayout(ChartModel& m) {
    m.chart.type = charttovect::ChartType{2};
    // One unit goes on each side between the outer size and the content, hence 1002 x 602 for 1000
    // x 600.
    m.chart.setSize(1002, 602);
    // ASSERT macros need a function that returns void, and a failure here ends this helper only,
    // not the test that called it.
    ASSERT_EQ(m.chart.getContentWidth(), 1000);
    ASSERT_EQ(m.chart.getContentHeight(), 600);
}

TEST(ChartLayout, PlotAreaTakesTheFreeAreaWithinTheMargin) {
    ChartModel m;
    sizeForLayout(m);
    m.chart.build();
    // A ChartModel starts with its update suspended, so nothing is laid out until this call;
    // build() has to come first.
    m.chart.endUpdate();
    const kes::GlyphPos& entry = *m.chart.plotAreaEntry();
    EXPECT_EQ(entry.position.x, 100);
    EXPECT_EQ(entry.position.y, 100);
    // The margin is taken off both sides: 1000 - 2 * 100 = 800 wide and 600 - 2 * 100 = 400 high.
    EXPECT_EQ(m.chart.plotArea()->getWidth(), 800);
    EXPECT_EQ(m.chart.plotArea()->getHeight(), 400);
}

TEST(ChartLayout, ReservedAreaKeepsTheLargestSideAndNarrowsTheBands) {
    ChartModel m;
    sizeForLayout(m);
    Title& title = *m.chart.addTitle();
    title.setOwnSize(300, 50);
    title.kind.set(kes::KSChartTitleTypetag(9));
    title.setPosition(100, 100);
    // No layout runs in this test, so the size that layout would give the title is set by hand.
    title.setSize(300, 50);
    kes::GlyphPos entry(&title, 100, 100);
    const RECT free{100, 100, 900, 500};
    Chart::Bands bands{free, free, free, free, free};
    // The title covers x 100 to 400 and y 100 to 150. With the margin of 100, the space beside it
    // starts at x = 500 and leaves 400 x 400 = 160000, while the space below starts at y = 250 and
    // leaves 800 x 250 = 200000, so the free area moves below.
    m.chart.reserveArea(&entry, 0, 0, bands, 100);
    // Below the title: 800 x 250, against 400 x 400 beside it.
    EXPECT_EQ(bands.free.left, 100);
    EXPECT_EQ(bands.free.top, 250);
    EXPECT_EQ(bands.free.right, 900);
    EXPECT_EQ(bands.free.bottom, 500);
    // Each band is cut back on its own, whichever side the free area took. The title touches the
    // left and top edges, so those two bands end up with no extent.
    EXPECT_EQ(bands.left.right, 100);
    EXPECT_EQ(bands.top.bottom, 100);
    EXPECT_EQ(bands.right.left, 500);
    EXPECT_EQ(bands.bottom.top, 250);
}

TEST(ChartLayout, PositionedTitleTakesItsOwnSizeAndPushesThePlotDown) {
    ChartModel m;
    sizeForLayout(m);
    Title& title = *m.chart.addTitle();
    title.kind.set(kes::KSChartTitleTypetag(9));
    title.setPosition(100, 100);
    // Only the title's own size is given; layout has to turn it into the actual width and height.
    title.setOwnSize(300, 50);
    m.chart.build();
    m.chart.endUpdate();
    EXPECT_EQ(title.getWidth(), 300);
    EXPECT_EQ(title.getHeight(), 50);
    // The plot starts at 100 + 50 + 100 = 250, below the title and a margin, and keeps its lower
    // edge at 500, which leaves a height of 250.
    EXPECT_EQ(m.chart.plotAreaEntry()->position.y, 250);
    EXPECT_EQ(m.chart.plotArea()->getHeight(), 250);
}

TEST(ChartLayout, LegendPlacementWithoutASideIsRefused) {
    ChartModel m;
    sizeForLayout(m);
    m.chart.createLegend();
    // 96 is 32 and 64 together with no side. The setter and build() let it through, and the error
    // comes only when endUpdate() lays the chart out and needs a side for the legend.
    m.chart.setLegendPlacement(96);
    m.chart.build();
    EXPECT_EQ(codeOf([&] { m.chart.endUpdate(); }), kes::ERROR_INVALID_STATE);
}

}  // namespace
}  // namespace figeng::testing
