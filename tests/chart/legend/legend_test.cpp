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

constexpr RECT kPlot{1000, 1000, 3000, 2600};

std::vector<std::u16string> textsOf(const charttovect::Legend& legend) {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < legend.entryCount(); ++i) {
        const kes::WString& text = legend.entryAt(i).textGlyph().label().text();
        texts.emplace_back(text.data(), static_cast<size_t>(text.length()));
    }
    return texts;
}

void withAxes(ChartStage& stage) {
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 4, 1);
}

/// A column chart of unnamed series with a legend; setUp writes the legend's own messages.
template <class Setup>
charttovect::Legend& legendOf(ChartStage& stage, int32_t seriesCount, Setup setUp) {
    stage.begin(2, 0, 0, kPlot);
    stage.chart().beginLegend();
    setUp(stage.chart());
    stage.chart().endLegend();
    withAxes(stage);
    for (int32_t i = 0; i < seriesCount; ++i) stage.series(static_cast<uint32_t>(i), 2, {1, 2});
    stage.end();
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

TEST(Legend, EmptyLegendPointLeavesItsSeriesOutAndGivenTextsReplaceNames) {
    ChartStage stage;
    const auto& legend = legendOf(stage, 3, [](kes::KSChart& chart) {
        chart.emptyPoint();
        chart.pointText(u"Spring", 6, nullptr);
    });
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Spring", u"Series3"}));
}

TEST(Legend, LineKeysAreLinesInTwoDimensionsAndBoxesInThree) {
    for (const uint32_t subtype : {0u, 18u}) {
        ChartStage stage;
        stage.begin(4, subtype, 0, kPlot);
        stage.chart().beginLegend();
        stage.chart().endLegend();
        withAxes(stage);
        if (subtype != 0) stage.depthAxis();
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

TEST(Legend, PieKeysNameTheSlicesByCategoryInAFontTheyAreMeasuredIn) {
    ChartStage stage;
    stage.begin(7, 0, 0, kPlot);
    stage.chart().beginLegend();
    stage.chart().endLegend();
    stage.chart().beginCategory();
    stage.chart().beginCategoryNames();
    stage.chart().pointText(u"Rent", 4, nullptr);
    stage.chart().pointText(u"Food", 4, nullptr);
    stage.chart().endCategoryNames();
    stage.chart().endCategory();
    stage.series(0, 256, {3, 1});
    stage.end();
    const charttovect::Legend& legend = *stage.stage.chart()->legend();
    EXPECT_EQ(textsOf(legend), (std::vector<std::u16string>{u"Rent", u"Food"}));
    for (int32_t i = 0; i < legend.entryCount(); ++i) {
        auto& entry = const_cast<charttovect::LegendEntry&>(legend.entryAt(i));
        EXPECT_NE(entry.textGlyph().label().style().getFont(), nullptr) << i;
    }
}
