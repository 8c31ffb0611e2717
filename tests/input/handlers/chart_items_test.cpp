// Chart items as the chart interface receives them.

#include <string>

#include <gtest/gtest.h>

#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "foundation/error/exception.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using figeng::host::DocumentBuilder;
using namespace figeng::testing;
namespace r = figeng::records;
using Lines = std::vector<std::string>;

// The constructor opens the page, so tests only append items and then call render() once to close
// the document and get the logged lines.
class ChartItems : public ::testing::Test {
  protected:
    ChartItems() { run.beginPage(pageHeader(0, 0, 1000, 800, flags)); }

    Lines render() {
        run.endPageAndRender();
        const Lines& lines = run.recorders.log.lines;
        // Needs at least four logged lines, two at either end, or the iterators would cross. The
        // result is a copy, and index 0 is the first chart call.
        return Lines(lines.begin() + 2, lines.end() - 2);  // inside the document brackets
    }

    void item(ItemType type) { run.doc.item(code(type)); }
    void value(ItemType type, uint32_t v) { run.doc.value(code(type), v); }

    // Still 0 when the constructor body reads it, even in a derived fixture, so a class that wants
    // other flags has to write another section header.
    uint32_t flags = 0;
    SourcePipeline run;
};

TEST_F(ChartItems, ABeginOfAScopeClosesEveryOpenScopeInOrderWithAnErrorEach) {
    item(ItemType::BeginChart);
    value(ItemType::BeginSeries, 1);
    item(ItemType::BeginSeriesLabels);
    item(ItemType::BeginSeriesName);
    // Three scopes are open here. They close in a fixed order and not innermost first: labels,
    // series, then the series name, although the name was opened last. The name shows up only in
    // the error text and has no line among the chart calls.
    value(ItemType::BeginSeries, 2);
    item(ItemType::EndSeries);
    item(ItemType::EndChart);
    const Lines lines = render();
    // Without a plot-area item the border comes from the zeroed frame: solid sides, black fill.
    const Lines expected{"beginChart()",
                         "beginSeries(1)",
                         "beginSeriesLabels()",
                         "endSeriesLabels()",
                         "endSeries()",
                         "beginSeries(2)",
                         "endSeries()",
                         "chartType(0)",
                         "chartSubtype(0)",
                         "chartForm(0)",
                         "plotAreaBorder(border brush 0 #0)",
                         "endChart()"};
    EXPECT_EQ(lines, expected);
    // The section header is item 0 and BeginChart item 1, so the second BeginSeries is item 5, and
    // all three errors name it.
    EXPECT_EQ(run.logText(),
              "ERROR: Already in series labels at change item 0000-0005\n"
              "ERROR: Already in a series at change item 0000-0005\n"
              "ERROR: Already in a series name at change item 0000-0005");
}

TEST_F(ChartItems, AChartAlreadyLaidOutIsSkippedToItsEndWhichOnlyDrawsItAgain) {
    // The recorder's reply to beginChart must be set before rendering. False makes the items up to
    // EndChart pass unread, and even the usual type and border calls before endChart are left out.
    run.recorders.chart.answer_beginChart = false;
    item(ItemType::BeginChart);
    value(ItemType::GraphType, 99);  // would be refused if it were read
    value(ItemType::BeginAxis, 0);
    item(ItemType::EndChart);
    EXPECT_EQ(render(), (Lines{"beginChart()", "endChart()"}));
}

TEST_F(ChartItems, GraphFlagsAdjustTheTypeOnlyWhenNoSubtypeOrFormWasGiven) {
    value(ItemType::GraphType, 1);
    // Flag 0x1 turns type 1 into 2 with subtype 34 (0x22); below, 0x9 turns type 4 into 15 with
    // subtype 18 (0x12).
    value(ItemType::GraphFlags, 0x1);
    item(ItemType::BeginChart);
    item(ItemType::EndChart);
    value(ItemType::GraphType, 4);
    value(ItemType::GraphFlags, 0x9);
    item(ItemType::BeginChart);
    item(ItemType::EndChart);
    // No flags are written for this chart, and the 0x9 of the previous one must not carry over:
    // the type stays 1. The subtype logged is 33 (0x21), not the 65 (0x41) written before the
    // type.
    value(ItemType::GraphSubtype, 0x41);
    value(ItemType::GraphType, 1);
    item(ItemType::BeginChart);
    item(ItemType::EndChart);
    render();
    EXPECT_EQ(run.recorders.chart.log.only("chartType"),
              (Lines{"chartType(2)", "chartType(15)", "chartType(1)"}));
    EXPECT_EQ(run.recorders.chart.log.only("chartSubtype"),
              (Lines{"chartSubtype(34)", "chartSubtype(18)", "chartSubtype(33)"}));
}

TEST_F(ChartItems, GraphFlagsTurnBarsAndLinesAndSetDepthOrStackingByType) {
    // Flag 0x1 makes the last hex digit of the subtype 2, and without it the digit is 1, except in
    // the rows for 16 and 6. Flag 0x4 wins over 0x2: type 12 gives 0x41 with 0x2 but 0x81 with
    // 0x6. Types 1 and 2 swap by flag 0x1, so 2 with no flags becomes 1.
    const struct {
        uint32_t graphType, flags, type, subtype;
    } cases[] = {
        {2, 0x0, 1, 0x21},       {3, 0x2, 1, 0x41},   {1, 0xC, 1, 0x81},   {2, 0xF, 2, 0x82},
        {15, 0xB, 4, 0x42},      {4, 0x5, 4, 0x82},   {7, 0x1, 7, 0x12},   {11, 0x1, 11, 0x12},
        {14, 0x0, 14, 0x11},     {12, 0x6, 12, 0x81}, {12, 0x2, 12, 0x41}, {16, 0xF, 16, 0x4001},
        {6, 0x1, 22, 0x1004001},
    };
    Lines types;
    Lines subtypes;
    for (const auto& c : cases) {
        value(ItemType::GraphType, c.graphType);
        value(ItemType::GraphFlags, c.flags);
        item(ItemType::BeginChart);
        item(ItemType::EndChart);
        // The log prints decimal numbers, so 0x21 is expected as chartSubtype(33). All charts
        // share one document, and the expected lines must stay in the order of the table.
        types.push_back("chartType(" + std::to_string(c.type) + ")");
        subtypes.push_back("chartSubtype(" + std::to_string(c.subtype) + ")");
    }
    render();
    EXPECT_EQ(run.recorders.chart.log.only("chartType"), types);
    EXPECT_EQ(run.recorders.chart.log.only("chartSubtype"), subtypes);
}

TEST_F(ChartItems, ALegendLabelBeforeAnEmptyPointSendsTheEmptyPointAndSkipsItsItems) {
    item(ItemType::BeginChart);
    item(ItemType::BeginLegend);
    item(ItemType::TextAtPoint);
    // The point is still opened and closed in the log, but the text after this item leaves no
    // pointTextId.
    item(ItemType::EmptyPoint);
    run.doc.text(u"never read");
    item(ItemType::EndTextAtPoint);
    item(ItemType::TextAtPoint);
    run.doc.text(u"entry");
    item(ItemType::EndTextAtPoint);
    item(ItemType::EndLegend);
    item(ItemType::EndChart);
    const Lines lines = render();
    // Leaves out beginChart and takes the eight lines after it. The legend border is sent even
    // though no frame item was written.
    const Lines legend(lines.begin() + 1, lines.begin() + 9);
    EXPECT_EQ(legend, (Lines{"beginLegend()", "beginDataPoint()", "emptyPoint()", "endDataPoint()",
                             "beginDataPoint()", "pointTextId(7, given)", "endDataPoint()",
                             "legendBorder(border brush 0 #0)"}));
}

TEST_F(ChartItems, AxisLabelsSendTheirStyleWhenTheyHaveNoTextAndStylesByTagAreLoadedOnDemand) {
    item(ItemType::BeginChart);
    value(ItemType::BeginAxis, 7);  // not an axis type: X1
    // Style 42 is defined only after the chart, in a later run, so it has to be looked up ahead
    // without losing the place in the axis.
    value(ItemType::AxisTextStyle, 42);
    value(ItemType::AxisTextStyle, 43);  // no such style: nothing
    // A label without text sends the axis style again inside its data point, which is why the
    // style appears twice.
    item(ItemType::TextAtPoint);
    item(ItemType::EndTextAtPoint);
    // The item holds the unsigned pattern 0xFFFFFFA6, which must be read back as signed to give
    // -90.
    value(ItemType::AxisTextAngle, static_cast<uint32_t>(-90));
    item(ItemType::EndAxis);
    item(ItemType::EndChart);
    run.doc.cutRun();
    run.doc.beginTag(0x20000050, 0);
    run.doc.beginTagWithRecord(RangeTag::NamedStyleDefinition, 42, r::NamedStyleRecord{{}, 0xFFFFFFFF, 0});
    run.doc.item(code(ItemType::FontSize), 300);
    run.doc.endTag(RangeTag::NamedStyleDefinition, 42);
    run.doc.endTag(0x20000050, 0);
    const Lines lines = render();
    const Lines axis(lines.begin() + 1, lines.begin() + 8);
    EXPECT_EQ(axis, (Lines{"beginAxis(0)", "axisTextStyle(given)", "beginDataPoint()", "axisTextStyle(given)",
                           "pointTextId(5, given)", "endDataPoint()", "axisTextAngle(-90)"}));
}

TEST_F(ChartItems, AxisBoundsComeFromTheNumberListWhileDisplayUnitsAndPieSplitsHoldTheirOwnValues) {
    DocumentBuilder& d = run.doc;
    // The number entry is added while the record is being built, so it is in the list before the
    // item that refers to it.
    const auto reference = [&](ItemType type, const r::InlineDataValue& entry, uint32_t kind) {
        d.record(code(type), r::DataValueReference{d.numberEntry(entry), kind});
    };
    r::InlineDataValue seven{};
    // Held as a plain number and not as the bytes of a double; read with kind 2 it comes out as 7.
    seven.value[0] = 7;
    seven.valueType = 2;
    item(ItemType::BeginChart);
    value(ItemType::BeginAxis, 1);
    reference(ItemType::AxisMinimum, DocumentBuilder::doubleValue(5.5), 1);
    reference(ItemType::AxisMaximum, DocumentBuilder::doubleValue(5.5), 0);           // of no kind: 0
    d.record(code(ItemType::AxisMajorInterval), r::DataValueReference{0xFFFFFF, 1});  // no such entry: 0
    reference(ItemType::AxisMinorInterval, seven, 2);  // the reference's kind counts
    r::DisplayUnitsRecord units{};
    units.divisor = DocumentBuilder::doubleValue(1000);
    units.showLabel = 1;
    units.frame = frame(0, 0, 10, 10);
    units.switches = 0x3;
    units.value140 = 1;
    units.unitsFlags = 0x1;
    units.value148 = 9;
    units.labelStyle = 0xFFFFFFFF;
    d.record(code(ItemType::AxisDisplayUnits), units);
    // The same record is reused, so fields not assigned again keep their values: value148 gives 9
    // in both logged calls.
    units.divisor = r::InlineDataValue{};  // no value: the divisor stays 1
    units.switches = 0;
    units.value140 = 2;
    units.unitsFlags = 0;
    units.labelStyle = 42;  // no such style
    d.record(code(ItemType::AxisDisplayUnits), units);
    item(ItemType::EndAxis);
    d.record(code(ItemType::BeginPieSplit), r::PieSplitRecord{2, DocumentBuilder::doubleValue(0.25), 3, 4});
    item(ItemType::EndPieSplit);
    // An empty value counts as 0 here, unlike the divisor above, which falls back to 1. The
    // document stops inside this scope, so only its opening line is checked, at index 11, after
    // beginChart and the ten lines compared before.
    d.record(code(ItemType::BeginPieSplit), r::PieSplitRecord{1, r::InlineDataValue{}, 0, 0});
    const Lines lines = render();
    const Lines axis(lines.begin() + 1, lines.begin() + 11);
    EXPECT_EQ(axis, (Lines{"beginAxis(1)", "axisMinimum(5.5)", "axisMaximum(0)", "axisMajorInterval(0)",
                           "axisMinorInterval(7)",
                           "axisDisplayUnits(1000, false, 1, border none, true, true, true, 9, -)",
                           "axisDisplayUnits(1, true, 1, border none, false, false, false, 9, -)",
                           "endAxis()", "beginPieSplit(2, 0.25, 3, 4)", "endPieSplit()"}));
    EXPECT_EQ(lines[11], "beginPieSplit(1, 0, 0, 0)");
}

class FlippedChart : public ChartItems {
  protected:
    // The base constructor has already written a header without flags, so this second one must
    // arrive before the chart items to take effect.
    FlippedChart() {
        run.doc.sectionHeader(
            pageHeader(0, 0, 1000, 800,
                       r::SectionHeaderFlag::FlippedHorizontally | r::SectionHeaderFlag::FlippedVertically));
    }
};

TEST_F(FlippedChart, MirrorsTheChartAndPlotAgainstTheEdgesTheTitleAgainstTheSizeAndLeavesTheLegend) {
    item(ItemType::BeginChart);
    // The frame gives left, top, right and bottom. On a page of 1000 by 800 the mirrored origin is
    // 1000 - 100 = 900 and 800 - 50 = 750, with a size of 200 by 100.
    run.doc.record(code(ItemType::ChartFrame), frame(100, 50, 300, 150));
    r::ChartTitleRecord title{};
    title.kind = 1;
    title.frame = frame(10, 20, 30, 40);
    title.flags = 3;
    run.doc.record(code(ItemType::BeginChartTitle), title);
    item(ItemType::TextAtPoint);
    run.doc.text(u"Title");
    item(ItemType::EndTextAtPoint);
    item(ItemType::EndChartTitle);
    item(ItemType::BeginLegend);
    // Right lies left of left here: the size is 2 - 5 = -3 by 8 - 6 = 2, passed on with its sign.
    // The origin stays (5, 6) despite the page flags.
    run.doc.record(code(ItemType::LegendFrame), frame(5, 6, 2, 8));
    value(ItemType::LegendFlags, 3);
    item(ItemType::EndLegend);
    run.doc.record(code(ItemType::PlotAreaFrame), frame(100, 50, 300, 150));
    value(ItemType::PlotAreaFlags, 3);
    item(ItemType::EndChart);
    const Lines lines = render();
    // Finds an exact line anywhere in the log, so the order of these calls is not checked.
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("chartOrigin(900, 750)"));
    EXPECT_TRUE(has("chartSize(200, 100)"));
    EXPECT_TRUE(has("plotOrigin(900, 750)"));
    EXPECT_TRUE(has("legendOrigin(5, 6)"));
    EXPECT_TRUE(has("legendSize(-3, 2)"));
    EXPECT_TRUE(has("chartTitle(5, 1, given, true, true, border none, 1, 65536, given)"));
    // The title's text goes with the chartTitle call and must not be sent as a point text as well.
    EXPECT_TRUE(run.recorders.chart.log.only("pointText").empty());
}

}  // namespace
