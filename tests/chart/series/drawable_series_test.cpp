/*
 * Checks what a group of series derives from its members: point count, value and percent ranges,
 * stack sums, lookup by type and the segment count of round solids. The groups are built directly
 * on the fixture's chart, without layout or drawing, and take their values through append from
 * series made by makeSeries. The series belong to the test object while the groups are locals of
 * the test bodies, so a group is gone before the series it refers to.
 */
#include "chart/series/drawable_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "chart/model/data_point.h"
#include "chart/model/data_series.h"
#include "chart_fixture.h"
#include "foundation/error/exception.h"

using charttest::ChartFixture;
using charttovect::DataSeries;
using charttovect::DrawableSeries;
using charttovect::DrawingType;

namespace {

constexpr DrawingType kStackedColumns{0x10002};

class DrawableSeriesTest : public ::testing::Test {
  protected:
    /// A standalone series of the values; the test keeps it.
    DataSeries* makeSeries(std::initializer_list<double> values,
                           kes::KSSeriesTypetag type = kes::KSSeriesTypetag::Column) {
        // The series number is the count made so far, so a test's series are numbered 0, 1, 2 in
        // the order of their creation.
        auto s = std::make_unique<DataSeries>(static_cast<uint32_t>(owned_.size()));
        s->type.set(type);
        int32_t i = 0;
        for (const double v : values) s->data().getDataPoint(i++)->setValue(v);
        // Moving the pointer leaves the series where it is, so pointers already handed out stay
        // valid when the vector grows.
        owned_.push_back(std::move(s));
        return owned_.back().get();
    }

    ChartFixture fixture{2};
    std::vector<std::unique_ptr<DataSeries>> owned_;
};

TEST_F(DrawableSeriesTest, WithoutSeriesItHasNoPointsAndAnEmptyRange) {
    DrawableSeries bars(fixture.chart.get(), DrawingType{2}, false);
    EXPECT_EQ(bars.computeMaxPointCount(), 0);
    EXPECT_EQ(bars.getMinValue(), 0);
    EXPECT_EQ(bars.getMaxValue(), 0);
    DrawableSeries stacked(fixture.chart.get(), kStackedColumns, true);
    EXPECT_EQ(stacked.getMinValue(), 0);
    EXPECT_EQ(stacked.getMaxValue(), 0);
    EXPECT_EQ(stacked.getPercentMin(), 0);
    EXPECT_EQ(stacked.getPercentMax(), 0);
}

TEST_F(DrawableSeriesTest, UnstackedRangeSpansTheSeriesExtremes) {
    DrawableSeries lines(fixture.chart.get(), DrawingType{4}, false);
    // The extremes come from different series: 9 from the first, -1 from the second. The point
    // count is that of the longer one, 3.
    lines.append(makeSeries({2, 9, 5}));
    lines.append(makeSeries({-1, 4}));
    EXPECT_EQ(lines.getMinValue(), -1);
    EXPECT_EQ(lines.getMaxValue(), 9);
    EXPECT_EQ(lines.computeMaxPointCount(), 3);
}

TEST_F(DrawableSeriesTest, StackedRangeAndPercentRangeComeFromThePointSums) {
    // Point 0: 3 and -2 (p 3, n -2, total 5); point 1: 5 and 1 (p 6, n 0, total 6).
    DrawableSeries stacked(fixture.chart.get(), kStackedColumns, true);
    // The percent range divides by the sum of the absolute values: -2 / 5 = -0.4 at point 0, and 6
    // / 6 = 1 at point 1, which beats 3 / 5.
    stacked.append(makeSeries({3, 5}));
    stacked.append(makeSeries({-2, 1}));
    EXPECT_EQ(stacked.getMinValue(), -2);
    EXPECT_EQ(stacked.getMaxValue(), 6);
    EXPECT_DOUBLE_EQ(stacked.getPercentMin(), -0.4);
    EXPECT_DOUBLE_EQ(stacked.getPercentMax(), 1.0);
    // A stacked range always holds 0.
    DrawableSeries positive(fixture.chart.get(), kStackedColumns, true);
    positive.append(makeSeries({3, 4}));
    EXPECT_EQ(positive.getMinValue(), 0);
}

TEST_F(DrawableSeriesTest, PointsWhoseValuesAreAllZeroAddZeroToThePercentRange) {
    DrawableSeries stacked(fixture.chart.get(), kStackedColumns, true);
    // Point 0 has a total of 0, and 0 / 0 would be NaN; it must count as 0. Point 1 gives the
    // maximum, (2 + 2) / 4 = 1.
    stacked.append(makeSeries({0, 2}));
    stacked.append(makeSeries({0, 2}));
    EXPECT_EQ(stacked.getPercentMin(), 0);
    EXPECT_EQ(stacked.getPercentMax(), 1);
    EXPECT_FALSE(std::isnan(stacked.getPercentMin()));
}

TEST_F(DrawableSeriesTest, StackSumsCoverTheLongestSeriesAndStopThere) {
    DrawableSeries stacked(fixture.chart.get(), kStackedColumns, true);
    // Lengths of 3, 5 and 1 make the number of summands change from point to point: three at point
    // 0 (1 + 4 + 10 = 15), two at points 1 and 2, one after that.
    stacked.append(makeSeries({1, -2, 3}));
    stacked.append(makeSeries({4, 5, -6, 7, -8}));
    stacked.append(makeSeries({10}));
    double pos = 0;
    double neg = 0;
    stacked.getStackSums(0, &pos, &neg);
    EXPECT_EQ(pos, 15);
    EXPECT_EQ(neg, 0);
    stacked.getStackSums(2, &pos, &neg);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(neg, -6);
    // Points 3 and 4 are summed over the longer series alone.
    EXPECT_EQ(stacked.getStackTotal(3), 7);
    // The total keeps its sign, unlike the divisor of the percent range.
    EXPECT_EQ(stacked.getStackTotal(4), -8);
    // Either result pointer may be null when the caller wants just the other sum.
    stacked.getStackSums(1, nullptr, &neg);
    EXPECT_EQ(neg, -2);
    // The longest series has five points, so 4 is the last valid index and 5 the first refused.
    EXPECT_EQ(figeng::testing::codeOf([&] { stacked.getStackTotal(5); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(figeng::testing::codeOf([&] { stacked.getStackSums(-1, &pos, &neg); }),
              kes::ERROR_INDEX_OUT_OF_RANGE);

    // Below and above series 1, at point 1: -2 below, nothing positive; nothing above at point 1.
    stacked.sumBelow(1, 1, &pos, &neg);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(neg, -2);
    stacked.sumAbove(0, 0, &pos, &neg);
    EXPECT_EQ(pos, 14);
    EXPECT_EQ(neg, 0);
    // Series 2 ends after its first point, so it adds nothing here instead of failing.
    stacked.sumAbove(1, 1, &pos, nullptr);
    EXPECT_EQ(pos, 0);
}

TEST_F(DrawableSeriesTest, AppendRefusesCategoriesAndUndrawnSeriesAndForgetsTheCounts) {
    DrawableSeries bars(fixture.chart.get(), DrawingType{2}, false);
    bars.append(makeSeries({1, 2}));
    // Reading the count and the maximum before the next append matters: results kept from here
    // would show up as wrong values after it.
    EXPECT_EQ(bars.computeMaxPointCount(), 2);
    EXPECT_EQ(bars.getMaxValue(), 2);

    charttovect::Category category(7);
    EXPECT_EQ(figeng::testing::codeOf([&] { bars.append(&category); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(figeng::testing::codeOf([&] { bars.append(makeSeries({50}, kes::KSSeriesTypetag::Undrawn)); }),
              kes::ERROR_CONNECTION);
    EXPECT_EQ(bars.seriesCount(), 1);

    bars.append(makeSeries({1, 2, 30}));
    EXPECT_EQ(bars.computeMaxPointCount(), 3);
    EXPECT_EQ(bars.getMaxValue(), 30);
    // The second argument counts from 0 among the series of the type: 1 finds the second, 2 lies
    // past the end and gives null, as does a type that no series has.
    EXPECT_EQ(bars.findSeriesByType(2, 1), bars.series(1));
    EXPECT_EQ(bars.findSeriesByType(2, 2), nullptr);
    EXPECT_EQ(bars.findSeriesByType(1, 0), nullptr);
}

TEST_F(DrawableSeriesTest, RoundSolidsGetSegmentsByTheirWidth) {
    DrawableSeries bars(fixture.chart.get(), DrawingType{2}, false);
    // 1000 units per inch; 60 segments at detail level 100.
    EXPECT_EQ(bars.getSolidSegments(500), 34u);
    // The width is capped at 1000, and 8 is the floor for zero and negative widths. Between them
    // 500 gives the midpoint, (8 + 60) / 2 = 34.
    EXPECT_EQ(bars.getSolidSegments(1000), 60u);
    EXPECT_EQ(bars.getSolidSegments(5000), 60u);
    EXPECT_EQ(bars.getSolidSegments(0), 8u);
    EXPECT_EQ(bars.getSolidSegments(-20), 8u);
    fixture.detail.setLevel(25);
    EXPECT_EQ(bars.getSolidSegments(500), 8u);
}

}  // namespace
