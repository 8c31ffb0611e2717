// Data cells and number values as the chart interface receives them.

#include <gtest/gtest.h>

#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "foundation/error/exception.h"
#include "input/state/chunker_state.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"
#include "vector/style/font.h"
#include "vector/style/style.h"

namespace {

using figeng::host::CellRef;
using figeng::host::DocumentBuilder;
using namespace figeng::testing;
namespace r = figeng::records;
using Lines = std::vector<std::string>;

/// The font size of a style, which tells the styles of these documents apart.
std::string sizeOf(const kes::BasicStyle* style) {
    if (style == nullptr) return "none";
    const kes::Font* font = style->getFont();
    return font != nullptr ? std::to_string(font->size()) : "no font";
}

/// Records the texts and values of points with the font size of their style, and the colour of
/// its text.
class StyleRecorder : public ChartRecorder {
  public:
    void pointText(std::u16string_view text, const BasicStyle* style) override {
        ChartRecorder::pointText(text, style);
        styles.push_back(sizeOf(style));
    }
    void pointValue(double value, std::u16string_view text, const BasicStyle* style) override {
        ChartRecorder::pointValue(value, text, style);
        styles.push_back(sizeOf(style));
        const kes::Brush* brush = style != nullptr ? style->getTextBrush() : nullptr;
        colours.push_back(brush != nullptr ? brush->getColor() : 0xFFFFFFFF);
    }
    std::vector<std::string> styles;
    /// The text colour of each value's style, 0xFFFFFFFF without one.
    std::vector<uint32_t> colours;
};

constexpr uint32_t kSheet = 1;  // the spreadsheet section follows the page

class DataCells : public ::testing::Test {
  protected:
    DataCells() { run.beginPage(pageHeader(0, 0, 1000, 800)); }

    /// Ends the page, writes the spreadsheet section and renders; the chart messages.
    Lines render(bool ownChart = false) {
        run.doc.endOfDocument();
        run.doc.endSection();
        run.doc.beginSection();
        const auto text = [&](uint32_t row, uint32_t column, std::u16string_view units, uint32_t flags = 0,
                              uint32_t style = 0) {
            run.doc.cell(row, column, DUCellRecord{DU_CELL_TEXT, flags, style, 0});
            run.doc.text(units);
        };
        text(1, 2, u"Apples");
        text(1, 4, u"Pears", 1, 42);
        run.doc.emptyCell(1, 3);
        run.doc.cell(2, 2, DUCellRecord{DU_CELL_NUMBER, 0, 0, 0});
        run.doc.numberValue(DocumentBuilder::doubleValue(2.5));
        run.doc.cell(2, 3, DUCellRecord{DU_CELL_NUMBER, 0, 0, 0});
        run.doc.beginTag(0x20000040, 0);  // a range before the value is passed over whole
        run.doc.text(u"not the value");
        run.doc.endTag(0x20000040, 0);
        run.doc.text(u" -7.25 ");
        run.doc.endSection();
        if (ownChart) run.useChart(&chart);
        EXPECT_EQ(run.render().back(), kes::RESULT_DOCUMENT_FINISHED) << run.logText();
        return ownChart ? chart.log.lines : run.recorders.chart.log.lines;
    }

    void item(ItemType type) { run.doc.item(code(type)); }
    void cellAtPoint(uint32_t row, uint32_t column) {
        item(ItemType::TextAtPoint);
        run.doc.dataCell(kSheet, row, column);
        item(ItemType::EndTextAtPoint);
    }
    void beginSeriesData() {
        item(ItemType::BeginChart);
        run.doc.value(code(ItemType::BeginSeries), 1);
        item(ItemType::BeginSeriesData);
    }
    void endSeriesData() {
        item(ItemType::EndSeriesData);
        item(ItemType::EndSeries);
        item(ItemType::EndChart);
    }
    /// The chart's messages from its series data to its end, without the point brackets.
    static Lines points(const Lines& lines) {
        Lines out;
        const auto first = std::find(lines.begin(), lines.end(), "beginSeriesData()");
        for (auto line = first; line != lines.end() && *line != "endSeries()"; ++line)
            if (*line != "beginDataPoint()" && *line != "endDataPoint()") out.push_back(*line);
        return out;
    }

    SourcePipeline run;
    StyleRecorder chart;
};

TEST_F(DataCells, CellsNameTheSeriesOrGiveTextsValuesAndEmptyPoints) {
    beginSeriesData();
    item(ItemType::BeginSeriesName);
    cellAtPoint(1, 2);
    cellAtPoint(1, 3);  // empty: a series name sends nothing for it
    item(ItemType::EndSeriesName);
    cellAtPoint(1, 2);
    cellAtPoint(1, 3);
    cellAtPoint(7, 7);  // no such cell
    cellAtPoint(2, 2);
    cellAtPoint(2, 3);  // a number written as text
    endSeriesData();
    EXPECT_EQ(points(render()),
              (Lines{"beginSeriesData()", "seriesName(\"Apples\")", "pointText(\"Apples\", given)",
                     "emptyPoint()", "emptyPoint()", "pointValue(2.5, \"2.5\", given)",
                     "pointValue(-7.25, \"-7.25\", given)", "endSeriesData()"}));
}

TEST_F(DataCells, OutsideTheChartTextScopesACellSendsNothingButStillClearsTheFormatOverrides) {
    run.doc.beginNamedStyle(42, 0xFFFFFFFF);
    run.doc.item(code(ItemType::FontSize), 300);
    run.doc.endNamedStyle(42);
    // Overrides naming style 42 hold for the next cell only, even one that sends nothing.
    run.doc.item(code(ItemType::CellFormat), 42, 0, 0x1);
    cellAtPoint(1, 2);
    beginSeriesData();
    cellAtPoint(1, 2);
    run.doc.item(code(ItemType::CellFormat), 42, 0, 0x1);
    cellAtPoint(1, 2);
    // The cell's own style, when the overrides allow it and the cell names one.
    run.doc.item(code(ItemType::CellFormat), 0, 0, 0x4);
    cellAtPoint(1, 4);
    cellAtPoint(1, 4);  // cleared overrides have every bit set: the style tag 0xFFFFFFFF is none
    endSeriesData();
    const Lines lines = render(true);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pointText(\"Apples\", given)"), 2);
    // The default style's font is 200 units high.
    EXPECT_EQ(chart.styles, (std::vector<std::string>{"200", "300", "300", "200"}));
}

TEST_F(DataCells, TheValueOfACellIsFoundPastRangesNestedDeeperThanAStackWouldHold) {
    beginSeriesData();
    cellAtPoint(9, 9);
    endSeriesData();
    run.doc.endOfDocument();
    run.doc.endSection();
    run.doc.beginSection();  // the sheet is section 1 here too
    run.doc.cell(9, 9, DUCellRecord{DU_CELL_TEXT, 0, 0, 0});
    constexpr uint32_t depth = 100000;
    for (uint32_t i = 0; i < depth; ++i) run.doc.beginTag(0x20000041, i);
    run.doc.text(u"inside");
    for (uint32_t i = depth; i-- > 0;) run.doc.endTag(0x20000041, i);
    run.doc.text(u"deep");
    run.doc.endSection();
    EXPECT_EQ(run.render().back(), kes::RESULT_DOCUMENT_FINISHED) << run.logText();
    EXPECT_EQ(run.recorders.chart.log.only("pointText"), (Lines{"pointText(\"deep\", given)"}));
}

TEST_F(DataCells, ANumberThatItsFormatColoursGoesWithATemporaryStyleOfThatColour) {
    run.doc.beginTag(RangeTag::NumberFormat, 6);
    run.doc.text(u"0;[Red]-0");
    run.doc.endTag(RangeTag::NumberFormat, 6);
    beginSeriesData();
    // Cleared overrides choose the override format, which is none: the cell's own format range is
    // taken only when the overrides say neither.
    run.doc.item(code(ItemType::CellFormat), 0, 0, 0);
    cellAtPoint(3, 1);
    item(ItemType::TextAtPoint);
    run.doc.item(code(ItemType::LabelNumberFormat), 0, 6);
    run.doc.numberValue(DocumentBuilder::doubleValue(-5));
    item(ItemType::EndTextAtPoint);
    cellAtPoint(3, 2);
    endSeriesData();
    run.doc.endOfDocument();
    run.doc.endSection();
    run.doc.beginSection();
    run.doc.numberCell(3, 1, -4, u"0;[Red]-0");
    run.doc.numberCell(3, 2, 4, u"0;[Red]-0");
    run.doc.endSection();
    run.useChart(&chart);
    EXPECT_EQ(run.render().back(), kes::RESULT_DOCUMENT_FINISHED) << run.logText();
    EXPECT_EQ(chart.log.only("pointValue"),
              (Lines{"pointValue(-4, \"-4\", given)", "pointValue(-5, \"-5\", given)",
                     "pointValue(4, \"4\", given)"}));
    // Red is 0x0000FF. The positive number keeps the current style, whose text is black by default;
    // the current style itself is not coloured by the negative ones.
    EXPECT_EQ(chart.colours, (std::vector<uint32_t>{0x0000FF, 0x0000FF, 0}));
    EXPECT_EQ(run.source().state().currentStyle().getTextBrush()->getColor(), 0u);
}

TEST_F(DataCells, NumberValuesGiveTheirValueInTheDataScopesOnlyFormattedByTheLabelsFormat) {
    run.doc.beginTag(RangeTag::NumberFormat, 5);
    run.doc.text(u"General");
    run.doc.endTag(RangeTag::NumberFormat, 5);
    beginSeriesData();
    item(ItemType::TextAtPoint);
    run.doc.item(code(ItemType::LabelNumberFormat), 0, 5);
    run.doc.numberValue(DocumentBuilder::doubleValue(7.5));
    item(ItemType::EndTextAtPoint);
    item(ItemType::TextAtPoint);
    run.doc.numberValue(DocumentBuilder::doubleValue(12.5));
    item(ItemType::EndTextAtPoint);
    item(ItemType::TextAtPoint);
    run.doc.numberValue(DocumentBuilder::doubleValue(1234), 2);  // two implied decimal places
    item(ItemType::EndTextAtPoint);
    item(ItemType::TextAtPoint);
    run.doc.numberValue(r::InlineDataValue{});  // a value of no kind converts to nothing
    item(ItemType::EndTextAtPoint);
    item(ItemType::EndSeriesData);
    run.doc.value(code(ItemType::BeginSeries), 2);
    run.doc.item(code(ItemType::BeginSeriesLabels));
    run.doc.numberValue(DocumentBuilder::doubleValue(3));  // not a value scope
    run.doc.item(code(ItemType::EndSeriesLabels));
    item(ItemType::EndSeries);
    item(ItemType::EndChart);
    // Without a format from a label's number-format item the bare value goes, with no style.
    EXPECT_EQ(points(render()),
              (Lines{"beginSeriesData()", "pointValue(7.5, \"7.5\", -)", "pointValue(12.5, \"\", -)",
                     "pointValue(12.34, \"\", -)", "endSeriesData()"}));
}

}  // namespace
