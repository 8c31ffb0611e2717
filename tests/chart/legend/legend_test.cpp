/*
 * Sends chart descriptions through a ChartStage, message by message, and checks the legend the
 * finished chart holds: its texts, key sizes, colours and positions. The legend's messages go out
 * first, then the axes or category names, then the series, and the legend is read after the stage
 * has ended the chart. The simpler tests share legendOf and compare texts through textsOf; the
 * later ones send the messages themselves because they need other chart types, category names or
 * point fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/kinds/chart_stage.h"
#include "chart/legend/legend.h"
#include "chart/legend/legend_entry.h"
#include "vector/style/brush.h"

using chartkinds::ChartStage;

namespace {

// Left, top, right, bottom: a plot 2000 wide and 1600 high.
constexpr RECT kPlot{1000, 1000, 3000, 2600};

// Copies the texts in entry order, so one comparison checks their count, order and wording
// together. The length is passed on explicitly, so the copy does not depend on a terminating zero.
std::vector<std::u16string> textsOf(const charttovect::Legend& legend) {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < legend.entryCount(); ++i) {
        const kes::WString& text = legend.entryAt(i).textGlyph().label().text();
        texts.emplace_back(text.data(), static_cast<size_t>(text.length()));
    }
    return texts;
}

// The scale runs from 0 to 4, so the series values of 1 to 3 used with it stay inside.
void withAxes(ChartStage& stage) {
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 4, 1);
}

/// A column chart of unnamed series with a legend; setUp writes the legend's own messages.
template <class Setup>
charttovect::Legend& legendOf(ChartStage& stage, int32_t seriesCount, Setup setUp) {
    // setUp has to run between beginLegend and endLegend, since what it sends is meant for the
    // legend and not for a series. The series follow only once the axes they are plotted on exist.
    stage.begin(2, 0, 0, kPlot);
    stage.chart().beginLegend();
    setUp(stage.chart());
    stage.chart().endLegend();
    withAxes(stage);
    for (int32_t i = 0; i < seriesCount; ++i) stage.series(static_cast<uint32_t>(i), 2, {1, 2});
    stage.end();
    // The reference leads into the chart held through stage, so the caller declares its ChartStage
    // first and keeps it alive while reading the legend.
    return *stage.stage.chart()->legend();
}

}  // namespace

TEST(Legend, UnnamedSeriesAreCalledByTheirNumberFromOne) {
    ChartStage stage;
    const auto& legend = legendOf(stage, 3, [](kes::KSChart&) {});
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Series1", u"Series2", u"Series3"}));
}

TEST(Legend, EntryLimitKeepsTheFirstSeries) {
    ChartStage stage;
    const auto& legend = legendOf(stage, 5, [](kes::KSChart& chart) { chart.legendEntryCount(2); });
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Series1", u"Series2"}));
}

// Legend points match series by position: the empty one drops series 0, "Spring" renames series 1,
// and series 2, which has no point, keeps its own name. That name is still Series3, so leaving out
// an entry does not renumber the ones after it.
TEST(Legend, EmptyLegendPointLeavesItsSeriesOutAndGivenTextsReplaceNames) {
    ChartStage stage;
    const auto& legend = legendOf(stage, 3, [](kes::KSChart& chart) {
        chart.emptyPoint();
        chart.pointText(u"Spring", nullptr);
    });
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Spring", u"Series3"}));
}

TEST(Legend, LineKeysAreLinesInTwoDimensionsAndBoxesInThree) {
    // Subtype 18 is 0x12 and contains the bit 0x2 of a three-dimensional chart; only that chart
    // gets a depth axis.
    for (const uint32_t subtype : {0u, 18u}) {
        ChartStage stage;
        stage.begin(4, subtype, 0, kPlot);
        stage.chart().beginLegend();
        stage.chart().endLegend();
        withAxes(stage);
        if (subtype != 0) stage.depthAxis();
        // A line series and a column series share the chart, so the width check at the end
        // compares two different kinds of key.
        stage.series(0, 4, {1, 3, 2});
        stage.series(1, 2, {2, 1, 1});
        stage.end();
        const charttovect::Legend& legend = *stage.stage.chart()->legend();
        ASSERT_EQ(legend.entryCount(), 2);
        const charttovect::LegendEntry& line = legend.entryAt(0);
        EXPECT_EQ(line.hasLineSymbol(), subtype == 0) << subtype;
        EXPECT_GT(line.symbolHeight(), 0);
        if (subtype == 0) {
            EXPECT_EQ(line.symbolWidth(), 3 * line.symbolHeight());
        }
        // Every key takes the widest symbol, so that the texts line up.
        EXPECT_EQ(legend.entryAt(1).symbolWidth(), line.symbolWidth());
    }
}

TEST(Legend, ContourKeysShowTheBandsFromTheLowestUpInTheColoursOfTheirBands) {
    ChartStage stage;
    stage.begin(14, 18, 0, kPlot);
    stage.chart().beginLegend();
    stage.chart().endLegend();
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 30, 10);
    stage.depthAxis();
    // Each series has one value in each band of the axis: 5 in 0 to 10, 15 in 10 to 20, 25 in 20
    // to 30. The entries stand for these bands, not for the three series.
    for (uint32_t k = 0; k < 3; ++k) stage.series(k, 14, {5, 15, 25});
    stage.end();
    const charttovect::Legend& legend = *stage.stage.chart()->legend();
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"0 - 10", u"10 - 20", u"20 - 30"}));
    // The colour series the chart makes holds the band colours in order; the lowest band takes
    // the first, as the surface does.
    ASSERT_EQ(legend.entryCount(), 3);
    ASSERT_NE(legend.entryAt(0).fill(), nullptr);
    EXPECT_EQ(legend.entryAt(0).fill()->getColor(), 0xA57142u);
    EXPECT_EQ(legend.entryAt(2).fill()->getColor(), 0x4AA68Cu);
}

// One series of two points gives two entries, named by the category texts. Each entry must also
// carry a font.
TEST(Legend, PieKeysNameTheSlicesByCategoryInAFontTheyAreMeasuredIn) {
    ChartStage stage;
    stage.begin(7, 0, 0, kPlot);
    stage.chart().beginLegend();
    stage.chart().endLegend();
    stage.chart().beginCategory();
    stage.chart().beginCategoryNames();
    stage.chart().pointText(u"Rent", nullptr);
    stage.chart().pointText(u"Food", nullptr);
    stage.chart().endCategoryNames();
    stage.chart().endCategory();
    stage.series(0, 256, {3, 1});
    stage.end();
    const charttovect::Legend& legend = *stage.stage.chart()->legend();
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Rent", u"Food"}));
    for (int32_t i = 0; i < legend.entryCount(); ++i) {
        // The cast only serves to reach the label's style; the entry is not changed.
        auto& entry = const_cast<charttovect::LegendEntry&>(legend.entryAt(i));
        EXPECT_NE(entry.textGlyph().label().style().getFont(), nullptr) << i;
    }
}

TEST(Legend, SliceKeysInARowStandClearOfTheTextBeforeThemAsSeriesKeysDo) {
    // Keys of slices in a legend at the bottom, and of column series: either way each entry keeps a
    // third of its key's size on its sides, so that the next key stands clear of the text before.
    for (const bool slices : {true, false}) {
        ChartStage stage;
        stage.begin(slices ? 7 : 2, 0, 0, kPlot);
        stage.chart().beginLegend();
        stage.chart().legendPlacement(16 | 64);
        stage.chart().endLegend();
        if (slices) {
            stage.chart().beginCategory();
            stage.chart().beginCategoryNames();
            for (const char16_t* name : {u"Rent", u"Food", u"Rail"}) stage.chart().pointText(name, nullptr);
            stage.chart().endCategoryNames();
            stage.chart().endCategory();
            stage.series(0, 256, {3, 1, 2});
            // The series whose points give the slices their fills.
            stage.endSeries();
            // This series is opened directly on the chart, so the one sent by stage.series is
            // ended first. It holds no values, just one style per slice in slice order.
            stage.chart().beginSeries(1);
            stage.chart().seriesType(static_cast<kes::KSSeriesTypetag>(258));
            stage.chart().beginSeriesData();
            for (const uint32_t colour : {0x0000FFu, 0x00FF00u, 0xFF0000u}) {
                const kes::Brush fill(colour, 0);
                stage.chart().pointStyle(nullptr, &fill);
            }
            stage.chart().endSeriesData();
        } else {
            withAxes(stage);
            for (uint32_t i = 0; i < 3; ++i) stage.series(i, 2, {1, 2});
        }
        stage.end();
        const charttovect::Legend& legend = *stage.stage.chart()->legend();
        ASSERT_EQ(legend.getChildCount(), 3) << slices;
        for (int32_t i = 1; i < 3; ++i) {
            const kes::GlyphPos& before = legend.entry(i - 1);
            const kes::GlyphPos& after = legend.entry(i);
            const auto& previous = static_cast<const charttovect::LegendEntry&>(*before.glyph);
            const auto& key = static_cast<const charttovect::LegendEntry&>(*after.glyph);
            // The division drops the remainder, so a key less than 3 high would give a margin of
            // 0, and keys touching the text before them would pass. The assertion below rules that
            // out.
            const int32_t margin = key.symbolHeight() / 3;
            ASSERT_GT(margin, 0) << slices;
            // The horizontal distance means something only when both entries stand in the same
            // row.
            EXPECT_EQ(before.position.y, after.position.y) << slices << " one row";
            // An entry's content holds its key and its text, so its right edge is where the text
            // ends and the next entry's left content edge is where the next key starts. Both are
            // brought to the legend's coordinates by adding the entry's position.
            const int32_t textEnd =
                before.position.x + previous.getContentLeft() + previous.getContentWidth();
            const int32_t keyStart = after.position.x + key.getContentLeft();
            EXPECT_GE(keyStart - textEnd, margin) << slices << i;
        }
    }
}

TEST(Legend, ABottomLegendTooLongForOneRowFlowsOnAndIsGivenEveryRow) {
    // Thirty slices keyed at the bottom of a chart placed by itself: the keys take several rows,
    // and the legend's height, which the chart keeps free of the plot, holds them all.
    ChartStage stage;
    // The chart is opened without stage.begin and so without a plot rectangle, which leaves the
    // division of space between plot and legend to the chart.
    stage.chart().beginChart();
    stage.chart().chartType(7);
    stage.chart().beginLegend();
    stage.chart().legendPlacement(16 | 64);
    stage.chart().endLegend();
    stage.chart().beginCategory();
    stage.chart().beginCategoryNames();
    for (int i = 0; i < 30; ++i) {
        // The letters start again after 26, so slices 26 to 29 are called A to D once more; equal
        // names must still give thirty separate entries.
        const std::u16string name = u"Slice " + std::u16string(1, char16_t(u'A' + i % 26));
        stage.chart().pointText(name, nullptr);
    }
    stage.chart().endCategoryNames();
    stage.chart().endCategory();
    stage.series(0, 256,
                 {3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2});
    stage.endSeries();
    stage.chart().beginSeries(1);
    stage.chart().seriesType(static_cast<kes::KSSeriesTypetag>(258));
    stage.chart().beginSeriesData();
    const kes::Brush fill(0x808080, 0);
    for (int i = 0; i < 30; ++i) stage.chart().pointStyle(nullptr, &fill);
    stage.chart().endSeriesData();
    stage.end();

    const charttovect::Legend& legend = *stage.stage.chart()->legend();
    ASSERT_EQ(legend.getChildCount(), 30);
    // A new row is counted wherever the vertical position differs from that of the entry before:
    // positions 0, 0, 40, 40, 80 would make three rows. This relies on the entries being stored
    // row by row.
    int32_t rows = 1;
    for (int32_t i = 0; i < legend.getChildCount(); ++i) {
        const kes::GlyphPos& entry = legend.entry(i);
        if (i > 0 && entry.position.y != legend.entry(i - 1).position.y) ++rows;
        // A legend measured for a single row would fail here from the second row on.
        EXPECT_LE(entry.position.y + entry.glyph->getHeight(), legend.getHeight()) << i;
    }
    EXPECT_GT(rows, 1);
}
