#include "chart/series/stacked_bar_series.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chart/axes/numeric_axis.h"
#include "chart_fixture.h"

using charttest::ChartFixture;
using charttest::rectangles;
using Type = kes::KSAxisTypetag;
using Series = kes::KSSeriesTypetag;

namespace {

constexpr uint32_t kStacked = 65;
constexpr uint32_t kPercent = 129;

std::vector<std::vector<POINT>> lines(const ChartFixture& fixture) {
    std::vector<std::vector<POINT>> out;
    for (const auto& call : fixture.vect.pointLists)
        if (call.operation == "line") out.push_back(call.points());
    return out;
}

/// One category 400 wide; gap 50 gives bars 200 wide from 100 to 300. The value axis runs from
/// -4 to 8 over 120 units: 10 units a value, 0 lying 40 above the plot's bottom.
class StackedColumnsTest : public ::testing::Test {
  protected:
    explicit StackedColumnsTest(uint32_t subtype = kStacked) : fixture(2, subtype) {
        fixture.chart->view.values[0] = 50;
        value = fixture.categoriesAndValues(-4, 8, 2);
    }

    void stack(std::initializer_list<double> values) {
        for (const double v : values) fixture.series(Series::Column, {v}, Type::Y1, Type::X1)->flags.set(0x2);
    }

    ChartFixture fixture;
    charttovect::Axis* value = nullptr;
};

TEST_F(StackedColumnsTest, PositiveAndNegativeValuesStackApartWithSeparatorsAndOneOutline) {
    stack({3, -2, 4});
    fixture.layOut(400, 120);
    fixture.drawOnly(0, 1000, 2000);
    // 3 from the baseline (80) up to 50, -2 down to 100, 4 from 50 up to 10; then the outline
    // from the negative end to the positive one.
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{1100, 2050, 1300, 2080},
                                                           {1100, 2080, 1300, 2100},
                                                           {1100, 2010, 1300, 2050},
                                                           {1100, 2100, 1300, 2010}}));
    // Separators where the second and third segments start: at the baseline and at 3.
    EXPECT_EQ(lines(fixture),
              (std::vector<std::vector<POINT>>{{{1100, 2080}, {1300, 2080}}, {{1100, 2050}, {1300, 2050}}}));
}

TEST_F(StackedColumnsTest, AReversedValueAxisKeepsItsBars) {
    value->setReversed(true);
    stack({3, -2, 4});
    fixture.layOut(400, 120);
    fixture.drawOnly(0, 1000, 2000);
    // Reversed, a value v lies (v + 4) x 10 below the plot's top.
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{1100, 2040, 1300, 2070},
                                                           {1100, 2020, 1300, 2040},
                                                           {1100, 2070, 1300, 2110},
                                                           {1100, 2020, 1300, 2110}}));
}

TEST_F(StackedColumnsTest, AStackBeyondTheAxisIsCutAtItsEnd) {
    stack({6, 5, 0});
    fixture.layOut(400, 120);
    fixture.drawOnly(0, 0, 0);
    // 6 reaches 20; the 5 above it would reach -90 and stops at the top, outline included. The
    // 0 draws nothing.
    EXPECT_EQ(rectangles(fixture.vect),
              (std::vector<RECT>{{100, 20, 300, 80}, {100, 0, 300, 20}, {100, 80, 300, 0}}));
}

TEST_F(StackedColumnsTest, OnALogarithmicAxisTheStackStartsAtTheAxisMinimum) {
    auto* log = static_cast<charttovect::NumericAxis*>(value);
    log->setLogarithmic(true, 10);
    value->setMinimum(1, false);
    value->setMaximum(1000, false);
    value->setMajorInterval(10, false);
    stack({10, 90});
    fixture.layOut(400, 120);
    fixture.drawOnly(0, 0, 0);
    // Three decades over 120 units: 10 lies at 80, 100 at 40; 0 has no place and the stack
    // starts at the minimum, the bottom of the plot.
    const std::vector<RECT> bars = rectangles(fixture.vect);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0], (RECT{100, 80, 300, 120}));
    EXPECT_EQ(bars[1], (RECT{100, 40, 300, 80}));
}

class PercentColumnsTest : public StackedColumnsTest {
  protected:
    PercentColumnsTest() : StackedColumnsTest(kPercent) {
        value->setMinimum(0, false);
        value->setMaximum(1, false);
        value->setMajorInterval(0.25, false);
    }
};

TEST_F(PercentColumnsTest, SegmentsEndAtTheirShareOfTheTotal) {
    stack({1, 3});
    fixture.layOut(400, 100);
    fixture.drawOnly(0, 0, 0);
    // 1 of 4 ends at a quarter of the axis, 3 more at the whole of it.
    const std::vector<RECT> bars = rectangles(fixture.vect);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0], (RECT{100, 75, 300, 100}));
    EXPECT_EQ(bars[1], (RECT{100, 0, 300, 75}));
}

TEST_F(PercentColumnsTest, ACategoryOfZerosDrawsOnlyItsFlatOutline) {
    stack({0, 0});
    fixture.layOut(400, 100);
    fixture.drawOnly(0, 0, 0);
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{100, 100, 300, 100}}));
}

TEST(StackedBars, HorizontalBarsDrawTheirLastCategoryAtTheTop) {
    ChartFixture fixture{1, kStacked};
    fixture.chart->view.values[0] = 50;
    fixture.categoriesAndValues(0, 10, 2);
    fixture.series(Series::Bar, {2, 4}, Type::Y1, Type::X1)->flags.set(0x2);
    fixture.series(Series::Bar, {3, 1}, Type::Y1, Type::X1)->flags.set(0x2);
    fixture.layOut(200, 400);
    fixture.drawOnly(0, 0, 0);
    // Unit 200, bars 100 high; 20 units a value. Category 1 first, at 50 to 150; category 0 at
    // 250 to 350.
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{0, 50, 80, 150},
                                                           {80, 50, 100, 150},
                                                           {0, 50, 100, 150},
                                                           {0, 250, 40, 350},
                                                           {40, 250, 100, 350},
                                                           {0, 250, 100, 350}}));
}

TEST(StackedBars, SeriesLinesJoinTheSegmentsOfNeighbouringCategories) {
    ChartFixture fixture{2, kStacked};
    fixture.chart->view.values[0] = 50;
    fixture.chart->view.values[2] = 1;
    // A solid pen record: style 0, width 1, colour red.
    fixture.chart->view.values[3] = 0;
    fixture.chart->view.values[4] = 1;
    fixture.chart->view.values[5] = 1;
    fixture.chart->view.values[6] = 0x0000FF;
    fixture.categoriesAndValues(0, 10, 2);
    fixture.series(Series::Column, {2, 4}, Type::Y1, Type::X1)->flags.set(0x2);
    fixture.layOut(400, 100);
    fixture.drawOnly(0, 0, 0);
    // Unit 200, bars 100 wide at 50 and 250; 10 units a value. The line runs from category 1's
    // left edge at 4 back to category 0's right edge at 2.
    const auto drawn = lines(fixture);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], (std::vector<POINT>{{250, 60}, {150, 80}}));
}

}  // namespace

TEST(StackedBars3D, EachCategoryIsAGroupWithItsNegativeSegmentsFirst) {
    ChartFixture fixture{2, 0x2 | kStacked, 1};
    fixture.categoriesAndValues(-4, 8, 2);
    for (const double v : {3.0, -2.0, 4.0})
        fixture.series(Series::Column, {v, v}, Type::Y1, Type::X1)->flags.set(0x2);
    charttest::layOut3D(fixture);
    const std::vector<kes::Object3D*> added = charttest::addedByAnotherRun(fixture, 0);
    // One group for each category, made before any solid.
    ASSERT_EQ(added.size(), 2u);
    auto* group = static_cast<kes::Group3D*>(added[0]);
    ASSERT_EQ(group->childCount(), 3);
    kes::Object3D* negative = group->first();
    kes::Object3D* positive = negative->next();
    EXPECT_LT(negative->getBounds(true).min.y, positive->getBounds(true).min.y);
    EXPECT_FLOAT_EQ(negative->getBounds(true).max.y, positive->getBounds(true).min.y);
}

TEST(StackedBars3D, StacksGoInFromTheFarthestToTheNearestAsThePlotTurns) {
    // Turned to the right the leftmost stack is the farthest; turned to the left the rightmost.
    for (const uint32_t rotation : {300u, 3300u}) {
        ChartFixture fixture{2, 0x2 | kStacked, 1};
        fixture.categoriesAndValues(0, 10, 2);
        for (const double v : {3.0, 4.0})
            fixture.series(Series::Column, {v, v, v}, Type::Y1, Type::X1)->flags.set(0x2);
        std::array<uint32_t, 7> values{};
        values[charttovect::Plot::Elevation] = 150;
        values[charttovect::Plot::RotationY] = rotation;
        fixture.plot().setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
        charttest::layOut3D(fixture);
        const std::vector<kes::Object3D*> added = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(added.size(), 3u);
        for (size_t i = 1; i < added.size(); ++i) {
            const float before = added[i - 1]->getBounds(true).min.x;
            const float after = added[i]->getBounds(true).min.x;
            if (rotation == 300)
                EXPECT_LT(before, after);
            else
                EXPECT_GT(before, after);
        }
    }
}
