// A chart of a plain document reaches the page through the chart stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/support/test_display.h"
#include "win32/test_clock.h"

namespace figeng::testing {
namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr uint32_t kSolid = 0;
constexpr uint32_t kNoFill = 1;

/// A page of two inches by one and a half at 100 units per inch with a chart of three values
/// over most of it. Without the graph flag for columns, graph type 2 lies as horizontal bars.
void barChartPage(host::DocumentBuilder& doc) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(199, 149, 100));
    host::ChartSpec chart;
    chart.graphType = 2;
    chart.frame.rect = {5, 5, 195, 145};
    chart.frame.fill = {kSolid, kWhite, 0};
    chart.plotArea.fill = {kNoFill, 0, 0};
    host::ChartSpec::Axis categories;
    categories.type = 0;  // X1
    categories.axisClass = 1;
    host::ChartSpec::Axis values;
    values.type = 2;  // Y1
    values.axisClass = 0;
    chart.axes = {categories, values};
    chart.categories = {u"a", u"b", u"c"};
    host::ChartSpec::Series series;
    series.seriesType = 2;
    series.values = {3, 1, 2};
    chart.series = {series};
    doc.chart(chart);
    doc.endOfDocument();
    doc.endSection();
}

/// The lengths of the black runs of at least 10 pixels in the rows of the picture, shortest
/// first, with runs within 2 pixels of the previous one taken as the same length.
std::vector<int> blackRunLengths(const TestDisplay& display) {
    std::vector<int> runs;
    for (int y = 0; y < TestDisplay::kHeight; ++y) {
        for (int x = 0; x < TestDisplay::kWidth;) {
            if (display.pixel(x, y) != kBlack) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < TestDisplay::kWidth && display.pixel(x, y) == kBlack) ++x;
            if (x - start >= 10) runs.push_back(x - start);
        }
    }
    std::sort(runs.begin(), runs.end());
    std::vector<int> lengths;
    for (int run : runs)
        if (lengths.empty() || run > lengths.back() + 2) lengths.push_back(run);
    return lengths;
}

TEST(ChartPage, ABarChartShowsItsValuesAsBarLengths) {
#if FIGENG_SETTABLE_CLOCK
    HeadlessSetTickCount(100000, FALSE);
#endif
    TestDisplay display;
    barChartPage(display.doc);
    display.create();
    display.update();
    display.finish();
    // The edges of the three bars are the shortest long runs; the frames of plot and chart are
    // longer.
    const std::vector<int> lengths = blackRunLengths(display);
    ASSERT_GE(lengths.size(), 3u);
    const double unit = lengths[0];
    EXPECT_NEAR(lengths[1] / unit, 2.0, 0.2) << "the bar of 2 against the bar of 1";
    EXPECT_NEAR(lengths[2] / unit, 3.0, 0.25) << "the bar of 3 against the bar of 1";
    EXPECT_EQ(display.beginDrawings, display.endDrawings);
#if FIGENG_SETTABLE_CLOCK
    HeadlessSetTickCount(0, TRUE);
#endif
}

}  // namespace
}  // namespace figeng::testing
