// Whole documents through a real pipeline, from the chunk source to recorders.

#include <gtest/gtest.h>

#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "foundation/error/exception.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using figeng::host::ChartSpec;
using figeng::host::DocumentBuilder;
using namespace figeng::testing;
using Lines = std::vector<std::string>;

namespace r = figeng::records;

/// Drawings with attributes and styles, and a text.
void writeDrawings(DocumentBuilder& doc) {
    // A named style, defined where it is needed only on demand.
    doc.beginNamedStyle(7, 0xFFFFFFFF);
    // This pen belongs to style 7 and must not leak into the current style: the line below is
    // drawn with the green pen of width 1 and not with this one of width 3.
    doc.record(code(ItemType::Pen), solidPen(0x0000FF, 3));
    doc.endNamedStyle(7);
    doc.record(code(ItemType::Pen), solidPen(0x00FF00, 1));
    doc.record(code(ItemType::Line), box(10, 10, 100, 10));
    doc.record(code(ItemType::ColourBrush), solidColour(0x123456));
    // The corners are given in reverse. The recorded call has them in order, as (100, 50) and
    // (200, 300).
    doc.record(code(ItemType::Rectangle), box(200, 300, 100, 50));
    // The sum of the x edges is negative and odd on purpose. Rounding down would put the centre at
    // -2 instead of -1.
    doc.record(code(ItemType::Ellipse), box(-3, 0, 0, 10));
    // From here on the pen of style 7 is in force. The style sets no brush, so the brush colour
    // 0x123456 stays for the round rectangle.
    doc.item(code(ItemType::NamedStyle), 0, 7);
    // The 40s are full corner sizes. Half of them, 20, is limited to half the side of the box, so
    // x gets 5 and y keeps 20.
    doc.record(code(ItemType::RoundRectangle), r::RoundedBox{box(0, 0, 10, 100), 40, 40});
    doc.value(code(ItemType::BeginPoly), 1);
    // With three points an element of kind 1 stays a polyline.
    const r::Point points[] = {{0, 0}, {5, 5}, {9, 0}};
    doc.record(code(ItemType::PolyPoints), std::as_bytes(std::span(points)));
    doc.record(code(ItemType::EndPoly), std::span<const std::byte>());
    const r::Transform shift[] = {translation(50, 60)};
    // The shift holds inside the group. The line in it carries a transform and the rectangles
    // after EndGroup carry none.
    doc.beginPathOrGroup(code(ItemType::BeginGroup), box(0, 0, 10, 10), shift);
    doc.record(code(ItemType::Line), box(0, 0, 1, 1));
    doc.item(code(ItemType::EndGroup));
    // The first two share the edge at y = 10 and have one colour, so they are held back and go out
    // as one rectangle from 0 to 20. The third starts at 30, which leaves a gap, and is sent on
    // its own.
    doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 0, 10, 10), 0xFF});
    doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 10, 10, 20), 0xFF});
    doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 30, 10, 40), 0xFF});
    // Both pixels lie on the same point, and the later colour replaces the earlier one before
    // anything is sent.
    doc.record(code(ItemType::Pixel), r::PointWithColour{5, 5, 1});
    doc.record(code(ItemType::Pixel), r::PointWithColour{5, 5, 2});
    // The position is an item of its own and must come before the text, which takes its place (20,
    // 30) from it.
    doc.record(code(ItemType::TextPosition), r::TextPosition{20, 30, 6, 0});
    doc.textAtPoint(u"label");
}

/// A chart with a legend, two axes, categories and one series of texts.
void writeChart(DocumentBuilder& doc) {
    ChartSpec chart;
    chart.graphType = 8;
    chart.frame = frame(0, 0, 500, 400);
    chart.plotArea = frame(10, 10, 400, 300);
    chart.plotFlags = 3;
    chart.legend = true;
    // Frames are stored as edges but sent as origin and size: 410 to 490 and 10 to 100 become 80
    // by 90.
    chart.legendFrame = frame(410, 10, 490, 100);
    chart.legendFlags = 3;
    chart.axes.resize(2);
    chart.axes[0].axisClass = 1;
    chart.axes[1].type = 2;
    chart.categories = {u"Q1", u"Q2"};
    chart.series.resize(1);
    chart.series[0].seriesType = 3;
    // The name is sent within a series data block of its own, ahead of the block that holds the
    // points.
    chart.series[0].name = u"Sales";
    chart.series[0].points = {u"a", u"bc"};
    doc.chart(chart);
}

/// A diagram whose only items are a constraint, a condition, a text and a rectangle.
void writeDiagram(DocumentBuilder& doc) {
    doc.beginDiagram(4, r::DiagramRecord{{0, 0, 300, 200}});
    doc.beginTag(RangeTag::Constraint, 0);
    // The value counts in ten-thousandths, so 25000 arrives as 2.5. The same item type inside the
    // condition below arrives as a truth value, so its meaning depends on the scope that is open.
    doc.value(code(ItemType::Value), 25000);
    doc.endTag(RangeTag::Constraint, 0);
    doc.beginTag(RangeTag::If, 0);
    doc.value(code(ItemType::IfArgument), 3);
    doc.value(code(ItemType::Value), 1);
    doc.endTag(RangeTag::If, 0);
    doc.diagramText(300, u"x");
    doc.record(code(ItemType::Rectangle), box(30, 40, 10, 20));
    doc.endDiagram(4);
}

/// A chart whose series takes its name and a value from the spreadsheet section that follows.
void writeChartOfCells(DocumentBuilder& doc) {
    ChartSpec numbers;
    // With empty frames the chart sends neither origin nor size for itself or its plot area, just
    // their borders.
    numbers.frame = frame(0, 0, 0, 0);
    numbers.plotArea = frame(0, 0, 0, 0);
    numbers.axes.resize(1);
    numbers.axes[0].type = 1;
    numbers.axes[0].axisClass = 2;
    numbers.axes[0].minimum = 0;
    numbers.axes[0].maximum = 100;
    numbers.axes[0].majorInterval = 25;
    numbers.axes[0].displayUnits = 1000;
    numbers.pieSplit = ChartSpec::PieSplit{3, 0.5, {1, 2}};
    numbers.series.resize(1);
    numbers.series[0].number = 5;
    // A reference gives section, row and column. Section 1 is the sheet that writeSheet adds, and
    // cell (1, 2) holds Apples there.
    numbers.series[0].nameCell = figeng::host::CellRef{1, 1, 2};
    // The literal value is sent before the one from a cell, whose number 2.5 arrives with a text
    // and a style while 12.5 has neither.
    numbers.series[0].values = {12.5};
    numbers.series[0].cells = {figeng::host::CellRef{1, 2, 2}};
    doc.chart(numbers);
}

/// A document with drawings, attributes, styles, text, a chart and a diagram.
void writeMixedDocument(DocumentBuilder& doc) {
    // The caller opens and closes the section around this. The drawings come before the first
    // chart, which lets a test cut the messages at the first beginChart().
    doc.sectionHeader(pageHeader(0, 0, 1000, 800));
    writeDrawings(doc);
    writeChart(doc);
    writeDiagram(doc);
    writeChartOfCells(doc);
    doc.endOfDocument();
}

/// The spreadsheet section of the mixed document's second chart.
void writeSheet(DocumentBuilder& doc) {
    // This must be the second section of the document, because the cell references of the chart
    // name it by its index, 1.
    doc.beginSection();
    doc.cell(1, 2, DUCellRecord{DU_CELL_TEXT, 0, 0, 0});
    doc.text(u"Apples");
    doc.numberCell(2, 2, 2.5);
    doc.endSection();
}

Lines renderAtRunLength(uint32_t runLength) {
    SourcePipeline run;
    run.doc.beginSection();
    // Set before the first item is written, so that the page is split from its start. Length 0
    // leaves the items in one run.
    run.doc.setRunLength(runLength);
    writeMixedDocument(run.doc);
    run.doc.endSection();
    // The sheet lies after the chart that reads from it, so its values have to be looked up ahead
    // of the place the rendering has reached.
    writeSheet(run.doc);
    const std::vector<kes::StepStatus> results = run.render();
    EXPECT_EQ(results.back(), kes::RESULT_DOCUMENT_FINISHED) << run.logText();
    EXPECT_EQ(run.logText(), "");
    return run.recorders.log.lines;
}

TEST(Rendering, ADocumentGivesTheSameCallsInOneRunOrSplitOverMany) {
    const Lines whole = renderAtRunLength(0);
    // Without this, two renderings that both gave nothing would count as equal.
    ASSERT_GT(whole.size(), 40u);
    // At length 1 the items of a scope, such as a group or a series, fall into different runs, so
    // this also shows that open scopes outlast the end of a run.
    for (uint32_t runLength : {1u, 2u, 3u, 7u}) EXPECT_EQ(renderAtRunLength(runLength), whole) << runLength;
}

TEST(Rendering, DrawingItemsReachTheVectorInterfaceWithTheStylesThatPrecedeThem) {
    const Lines lines = renderAtRunLength(0);
    // Looks for a message anywhere in the list, so the checks below fix the content of the calls
    // but not their order.
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("line(10, 10, 100, 10, pen 0 1x1 #ff00, -)"));
    EXPECT_TRUE(has("rectangle(100, 50, 200, 300, pen 0 1x1 #ff00, brush 0 #123456, -)"));
    // cx = (-3 + 0) / 2 truncates to -1, so rx = 2.
    EXPECT_TRUE(has("ellipse(-1, 5, 2, 5, pen 0 1x1 #ff00, brush 0 #123456, -)"));
    // The named style's pen, applied to the document: corners min(5, 20) and min(50, 20).
    EXPECT_TRUE(has("roundRectangle(0, 0, 10, 100, 5, 20, pen 0 3x3 #ff, brush 0 #123456, -)"));
    EXPECT_TRUE(has("polyline([(0 0) (5 5) (9 0)], pen 0 3x3 #ff, -)"));
    // The two points after xf fit the images of (0 0) and (1000 100) under the shift by (50, 60).
    EXPECT_TRUE(has("line(0, 0, 1, 1, pen 0 3x3 #ff, xf (50 60) (1050 160))"));
    // Touching rectangles of one colour merge; the one that does not touch flushes them.
    EXPECT_TRUE(has("rectangle(0, 0, 10, 20, no pen, brush 0 #ff, -)"));
    EXPECT_TRUE(has("rectangle(0, 30, 10, 40, no pen, brush 0 #ff, -)"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("setPixel", 0) == 0; }),
              1);
    EXPECT_TRUE(has("setPixel(5, 5, 2, -)"));
    EXPECT_TRUE(has("textLabel(20, 30, false, 65539, 23, 1000, 1000, given, -)"));
}

TEST(Rendering, ChartsAndDiagramsReachTheirInterfacesWithTheValuesHeldBackUntilTheirScopesEnd) {
    const Lines lines = renderAtRunLength(0);
    const auto begin = std::find(lines.begin(), lines.end(), "beginChart()");
    // If there were no chart at all, the tail below would be empty and the comparison would say
    // little about the cause.
    ASSERT_NE(begin, lines.end());
    // The comparison is exact and in order, down to the end of the document. It thus shows that
    // the type of a chart, though written near its start, is sent shortly before endChart().
    const Lines tail(begin, lines.end());
    const Lines expected{
        "beginChart()", "chartOrigin(0, 0)", "chartSize(500, 400)", "chartBorder(border none)",
        "beginLegend()", "legendOrigin(410, 10)", "legendSize(80, 90)", "legendBorder(border none)",
        "endLegend()", "beginAxis(0)", "axisClass(1)", "endAxis()", "beginAxis(2)", "axisClass(0)",
        "endAxis()", "beginCategory()", "beginCategoryNames()", "beginDataPoint()",
        "pointText(\"Q1\", given)", "endDataPoint()", "beginDataPoint()", "pointText(\"Q2\", given)",
        "endDataPoint()", "endCategoryNames()", "endCategory()", "beginSeries(0)", "beginSeriesData()",
        "beginDataPoint()", "seriesName(\"Sales\")", "endDataPoint()", "endSeriesData()", "beginSeriesData()",
        "beginDataPoint()", "pointText(\"a\", given)", "endDataPoint()", "beginDataPoint()",
        "pointText(\"bc\", given)", "endDataPoint()", "endSeriesData()",
        // Series type 3 is sent as 2, at the end of the series.
        "seriesType(2)", "endSeries()",
        // Graph type 8: chart type 7, subtype 0x2001, form 0x400014.
        "chartType(7)", "chartSubtype(8193)", "chartForm(4194324)", "plotOrigin(10, 10)",
        "plotSize(390, 290)", "plotAreaBorder(border none)", "endChart()", "beginDiagram(4, given, given)",
        "beginConstraint()", "setValue(2.5)", "endConstraint()", "beginIf()", "setIfArgument(3)",
        "setIfValueBool(true)", "endIf()", "setAlgorithmParam(300, \"x\")",
        "shape(777, box 10 20 30 40, given, -)", "endDiagram()",
        // The second chart: graph type 1 without flags turns into type 2.
        "beginChart()", "chartBorder(border none)", "beginAxis(1)", "axisClass(2)", "axisMinimum(0)",
        "axisMaximum(100)", "axisMajorInterval(25)",
        // A zeroed frame has solid sides and a black fill.
        "axisDisplayUnits(1000, false, 0, border brush 0 #0, false, false, false, 0, -)", "endAxis()",
        "beginSeries(5)", "beginSeriesData()", "beginDataPoint()", "seriesName(\"Apples\")", "endDataPoint()",
        "endSeriesData()", "beginSeriesData()", "beginDataPoint()", "pointValue(12.5, \"\", -)",
        "endDataPoint()", "beginDataPoint()", "pointValue(2.5, \"2.5\", given)", "endDataPoint()",
        "endSeriesData()", "endSeries()", "beginPieSplit(3, 0.5, 0, 0)", "pieSplitPoint(1)",
        "pieSplitPoint(2)", "endPieSplit()", "chartType(2)", "chartSubtype(33)", "chartForm(0)",
        "plotAreaBorder(border none)", "endChart()", "endSection()", "endDocument()"};
    EXPECT_EQ(tail, expected);
}

}  // namespace
