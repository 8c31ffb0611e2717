// The rules by which the drawing state carries styles, contexts and pending items from item to item.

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

// Passed as a style's parent when it has none.
constexpr uint32_t NoKey = 0xFFFFFFFF;

// The page is begun in the constructor, so a test adds its items straight after the page header.
// The first item a test adds is therefore change item 0000-0001, the id that the warning about a
// missing style reports.
class StateRules : public ::testing::Test {
  protected:
    StateRules() { run.beginPage(pageHeader(0, 0, 1000, 1000)); }

    // Ends the page, so the items of a test must be in place before this is called. The log comes
    // back as a copy that later recordings do not touch.
    Lines render() {
        run.endPageAndRender();
        return run.recorders.log.lines;
    }

    // The pen between the two tags belongs to the style and leaves the current pen alone until a
    // NamedStyle item asks for the key. Its width 2 and colour appear in the log as, for example,
    // "2x2 #11".
    void defineStyle(uint32_t key, uint32_t parent, uint32_t penColour) {
        run.doc.beginTagWithRecord(RangeTag::NamedStyleDefinition, key, r::NamedStyleRecord{{}, parent, 0});
        run.doc.record(code(ItemType::Pen), solidPen(penColour, 2));
        run.doc.endTag(RangeTag::NamedStyleDefinition, key);
    }

    // Serves as a probe: the recorded line names the pen in force when it was drawn.
    void line() { run.doc.record(code(ItemType::Line), box(0, 0, 1, 1)); }

    SourcePipeline run;
};

TEST_F(StateRules, NamedStylesThatAreTheirOwnParentsInheritTheDefaultsInsteadOfRecursing) {
    defineStyle(1, 1, 0x11);  // its own parent
    defineStyle(2, 3, 0x22);  // 2 -> 3 -> 2
    defineStyle(3, 2, 0x33);
    // The key of the wanted style is the last argument of the item.
    run.doc.item(code(ItemType::NamedStyle), 0, 1);
    line();
    run.doc.item(code(ItemType::NamedStyle), 0, 2);
    line();
    render();
    // Both lines carry the pen of the style asked for, #11 and #22. Style 3's pen #33 must not
    // replace style 2's own, although it is the parent.
    EXPECT_EQ(run.recorders.log.only("line"),
              (Lines{"line(0, 0, 1, 1, pen 0 2x2 #11, -)", "line(0, 0, 1, 1, pen 0 2x2 #22, -)"}));
    // A circle of parents is passed over silently, unlike a missing style, which is logged.
    EXPECT_EQ(run.logText(), "");
}

TEST_F(StateRules, AStyleWhoseParentIsDefinedLaterInheritsFromIt) {
    run.doc.beginTagWithRecord(RangeTag::NamedStyleDefinition, 5, r::NamedStyleRecord{{}, 6, 0});
    // Style 5 sets a brush and no pen, so the rectangle can get its pen from the parent alone:
    // brush #55 is its own, pen #66 comes from style 6.
    run.doc.record(code(ItemType::ColourBrush), solidColour(0x55));
    run.doc.endTag(RangeTag::NamedStyleDefinition, 5);
    run.doc.item(code(ItemType::NamedStyle), 0, 5);
    run.doc.record(code(ItemType::Rectangle), box(0, 0, 2, 2));
    run.doc.beginTag(0x20000099, 0);  // keeps the parent out of the way until it is asked for
    // This stands after the rectangle that needs it, so reading the items in order would come too
    // late; the parent has to be looked up by its key.
    defineStyle(6, NoKey, 0x66);
    run.doc.endTag(0x20000099, 0);
    render();
    EXPECT_EQ(run.recorders.log.only("rectangle"),
              (Lines{"rectangle(0, 0, 2, 2, pen 0 2x2 #66, brush 0 #55, -)"}));
}

TEST_F(StateRules, AMissingNamedStyleIsAWarningAndChangesNothing) {
    run.doc.item(code(ItemType::NamedStyle), 0, 0x63);
    line();
    render();
    EXPECT_EQ(run.logText(), "WARNING: Named style not found: tag id=0x00000063 at change item 0000-0001");
    // The pen is still the one in force before any style was asked for, and the line is drawn in
    // spite of the warning.
    EXPECT_EQ(run.recorders.log.only("line"), (Lines{"line(0, 0, 1, 1, pen 0 0x0 #0, -)"}));
}

TEST_F(StateRules, ADefinitionInsideAnotherIsSkippedWithoutEndingTheOuterOne) {
    run.doc.beginTagWithRecord(RangeTag::NamedStyleDefinition, 1, r::NamedStyleRecord{{}, NoKey, 0});
    run.doc.record(code(ItemType::Pen), solidPen(0xAA, 1));
    // The end tag written here has the same tag as the outer definition but another key. Taking it
    // for the outer end would leave the brush that follows out of style 1.
    defineStyle(2, NoKey, 0xBB);
    run.doc.record(code(ItemType::ColourBrush), solidColour(0xCC));  // still style 1's
    run.doc.endTag(RangeTag::NamedStyleDefinition, 1);
    // Drawn before style 1 is asked for, so it shows that the definitions changed nothing in the
    // current state: the pen is 0x0 and the brush #ffffff.
    run.doc.record(code(ItemType::Rectangle), box(0, 0, 2, 2));
    run.doc.item(code(ItemType::NamedStyle), 0, 1);
    run.doc.record(code(ItemType::Rectangle), box(0, 0, 3, 3));
    render();
    // The second rectangle has pen #aa and brush #cc. A pen #bb would mean that the inner
    // definition had leaked into the outer one.
    EXPECT_EQ(run.recorders.log.only("rectangle"),
              (Lines{"rectangle(0, 0, 2, 2, pen 0 0x0 #0, brush 0 #ffffff, -)",
                     "rectangle(0, 0, 3, 3, pen 0 1x1 #aa, brush 0 #cc, -)"}));
}

TEST_F(StateRules, NestedIfElementsKeepTheirOwnArgumentsAndValues) {
    run.doc.beginTagWithRecord(RangeTag::Diagram, 1, r::DiagramRecord{{0, 0, 10, 10}});
    run.doc.beginTag(RangeTag::If, 0);
    run.doc.value(code(ItemType::IfArgument), 3);
    run.doc.beginTag(RangeTag::If, 1);
    run.doc.value(code(ItemType::IfArgument), 7);
    run.doc.value(code(ItemType::Value), 5);
    run.doc.endTag(RangeTag::If, 1);
    // This value belongs to the outer element again. It is reported as a bool because argument 3
    // is back in force; under the inner argument 7 a value is reported as a hierarchy branch, as
    // the 5 is.
    run.doc.value(code(ItemType::Value), 0);
    run.doc.endTag(RangeTag::If, 0);
    // An element with neither argument nor value must produce just its begin and end, which shows
    // that nothing is left over from the elements before it.
    run.doc.beginTag(RangeTag::If, 2);
    run.doc.endTag(RangeTag::If, 2);
    run.doc.endTag(RangeTag::Diagram, 1);
    render();
    const Lines& lines = run.recorders.log.lines;
    const auto from = std::find(lines.begin(), lines.end(), "beginIf()");
    EXPECT_EQ(Lines(from, from + 10), (Lines{"beginIf()", "setIfArgument(3)", "beginIf()", "setIfArgument(7)",
                                             "setIfValueHierBranch(5)", "endIf()", "setIfValueBool(false)",
                                             "endIf()", "beginIf()", "endIf()"}));
}

TEST_F(StateRules, AHeldBackRectangleIsDrawnBeforeLaterDrawingAndBeforeTheSectionEnds) {
    // The upper bits of the colour select the kind of brush: 0x10000044 is recorded as brush 2
    // with style 5 and colour #44, while the plain 0x45 below gives brush 0.
    run.doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 0, 5, 5), 0x10000044});
    line();
    // No drawing follows this rectangle, so the end of the section has to bring it out.
    run.doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(9, 9, 10, 10), 0x45});
    const Lines lines = render();
    const Lines tail(lines.end() - 5, lines.end());
    EXPECT_EQ(
        tail,
        (Lines{"rectangle(0, 0, 5, 5, no pen, brush 2 #44 style 5, -)", "line(0, 0, 1, 1, pen 0 0x0 #0, -)",
               "rectangle(9, 9, 10, 10, no pen, brush 0 #45, -)", "endSection()", "endDocument()"}));
}

TEST_F(StateRules, AHeldBackRectangleStaysUnderTheChartsAndDiagramsThatFollowIt) {
    run.doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 0, 5, 5), 0x44});
    run.doc.item(code(ItemType::BeginChart));
    run.doc.item(code(ItemType::EndChart));
    // The box differs from that of the first rectangle so that the search below finds the right
    // one of the two.
    run.doc.record(code(ItemType::FilledRectangle), r::RectangleWithColour{box(0, 9, 5, 15), 0x44});
    run.doc.beginDiagram(1, r::DiagramRecord{{0, 0, 10, 10}});
    run.doc.endDiagram(1);
    const Lines lines = render();
    // A line that was not recorded is found at end(), which lies before nothing, so a rectangle
    // that is never drawn fails its comparison.
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line); };
    EXPECT_LT(at("rectangle(0, 0, 5, 5, no pen, brush 0 #44, -)"), at("beginChart()"));
    EXPECT_LT(at("rectangle(0, 9, 5, 15, no pen, brush 0 #44, -)"), at("beginDiagram(1, given, given)"));
    // Without this check a missing diagram would also stand at end() and the comparison above
    // would still hold.
    EXPECT_NE(at("beginDiagram(1, given, given)"), lines.end());
}

TEST_F(StateRules, ARenderingStoppedInsideAPolyElementLeavesNoPointsToTheNextOne) {
    // The cuts put the page header, the poly with its points and the end of the poly into three
    // runs, so that rendering can stop between the points and their end.
    run.doc.cutRun();
    run.doc.value(code(ItemType::BeginPoly), 1);
    const r::Point points[] = {{1, 1}, {2, 2}};
    run.doc.record(code(ItemType::PolyPoints), std::as_bytes(std::span(points)));
    run.doc.cutRun();
    run.doc.item(code(ItemType::EndPoly));
    run.doc.endOfDocument();
    run.doc.endSection();
    EXPECT_EQ(run.render(0, 2),
              (std::vector<kes::StepStatus>{kes::RESULT_MORE_TO_DO,
                                            kes::RESULT_MORE_TO_DO}));  // stopped after the poly's points
    // Drops what the stopped rendering recorded, so that the checks below see the second rendering
    // alone.
    run.recorders.log.clear();
    EXPECT_EQ(run.render().back(), kes::RESULT_DOCUMENT_FINISHED);
    // Two points make a single line. Points kept from the stopped rendering would make four, which
    // would be drawn as a polyline.
    EXPECT_EQ(run.recorders.log.only("line"), (Lines{"line(1, 1, 2, 2, pen 0 0x0 #0, -)"}));
    EXPECT_TRUE(run.recorders.log.only("polyline").empty());
}

TEST_F(StateRules, ALabelAtTheCurrentPositionIsPlacedThereOnceEvenWithRelativeCoordinates) {
    // The position comes from the recording interface, not from an item. It is absolute already:
    // adding the current position to it again because of the Relative item would put the label at
    // (80, 100).
    run.recorders.vect.position = {40, 50};
    run.doc.value(code(ItemType::Relative), 1);
    run.doc.record(code(ItemType::TextAtCurrentPosition), r::TextAtCurrentPosition{24, 0});
    run.doc.textAtPoint(u"here");
    render();
    EXPECT_EQ(run.recorders.log.only("textLabel"),
              (Lines{"textLabel(40, 50, false, 327681, 3, 1000, 1000, given, -)"}));
}

TEST_F(StateRules, AnIntegerPositionGoesFirstAndOneThatArrivesInsideALabelIsDroppedAtItsEnd) {
    // The float position is stored first, yet the first label takes the integer one, (7, 8). The
    // float position stays pending and places the second label at (1.5, 2.5).
    run.doc.record(code(ItemType::TextFloatPosition), r::TextFloatPosition{1.5, 2.5, 0, 0});
    run.doc.record(code(ItemType::TextPosition), r::TextPosition{7, 8, 0, 0});
    run.doc.textAtPoint(u"first");
    run.doc.item(code(ItemType::TextAtPoint));
    run.doc.record(code(ItemType::TextPosition),
                   r::TextPosition{70, 80, 0, 0});  // inside: dropped at the end
    run.doc.item(code(ItemType::EndTextAtPoint));
    // Both positions are used up and (70, 80) was dropped with the label it arrived in, so this
    // label has no place and is not drawn.
    run.doc.textAtPoint(u"unplaced");
    render();
    EXPECT_EQ(run.recorders.log.only("textLabel"),
              (Lines{"textLabel(7, 8, false, 65537, 3, 1000, 1000, given, -)"}));
    EXPECT_EQ(run.recorders.log.only("textLabelF"),
              (Lines{"textLabelF(1.5, 2.5, false, 65537, 6, 1000, 1000, given, -)"}));
}

TEST_F(StateRules, ClipPathsReplayTheirDefinitionWithTheClipModeOfTheItemThatAsksForThem) {
    run.doc.beginTag(RangeTag::ClipPathDefinition, 9);
    run.doc.beginPathOrGroup(code(ItemType::BeginPath), box(0, 0, 9, 9), {});
    run.doc.record(code(ItemType::LineTo), r::Point{9, 9});
    run.doc.item(code(ItemType::EndPath));
    run.doc.endTag(RangeTag::ClipPathDefinition, 9);
    // Names the definition by its key, 9, and brings its own clip mode, 19. The path is replayed
    // here, between clip calls instead of path calls.
    run.doc.record(code(ItemType::ClipPath), r::ClipPathRecord{9, 19});
    // An ordinary path afterwards shows that the clip mode does not outlast the replay: it is
    // recorded as beginPath().
    run.doc.beginPathOrGroup(code(ItemType::BeginPath), box(0, 0, 9, 9), {});
    run.doc.item(code(ItemType::EndPath));
    render();
    const Lines& lines = run.recorders.log.lines;
    // Cuts off the two opening and two closing lines of the document and section. What remains
    // starts with the clip path, so the definition drew nothing where it stands.
    const Lines middle(lines.begin() + 2, lines.end() - 2);
    EXPECT_EQ(middle, (Lines{"beginClipPath(3, 1, true, -)", "lineTo(9, 9, false, pen 0 0x0 #0, -)",
                             "endClipPath()", "beginPath()", "endPath()"}));
}

TEST_F(StateRules, ChartItemsWithoutAChartInterfaceChangeOnlyTheState) {
    // The pipeline of the fixture offers a chart interface, so this test builds its own and writes
    // the section and header itself.
    SourcePipeline bare(RecordingSinkInfo::Offers{.chart = false});
    bare.doc.beginSection();
    bare.doc.sectionHeader(pageHeader(0, 0, 100, 100));
    figeng::host::ChartSpec chart;
    chart.series.resize(1);
    chart.series[0].number = 1;
    chart.series[0].seriesType = 4;
    chart.series[0].name = u"name";
    chart.series[0].points = {u"x"};
    chart.axes.resize(1);
    bare.doc.chart(chart);
    bare.doc.record(code(ItemType::Line), box(0, 0, 1, 1));
    bare.doc.endOfDocument();
    bare.doc.endSection();
    EXPECT_EQ(bare.render().back(), kes::RESULT_DOCUMENT_FINISHED) << bare.logText();
    // The line after the chart is still drawn, so the chart items were read to their end without
    // an interface to receive them.
    EXPECT_EQ(bare.recorders.log.only("line").size(), 1u);
    EXPECT_TRUE(bare.recorders.log.only("beginChart").empty());
}

}  // namespace
