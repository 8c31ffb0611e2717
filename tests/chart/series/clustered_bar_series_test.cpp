#include "chart/series/clustered_bar_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "chart_fixture.h"
#include "scene3d/object3d.h"
#include "scene3d/point_pool.h"
#include "scene3d/pointer_set.h"
#include "scene3d/scene3d.h"

using charttest::ChartFixture;
using charttest::kEmpty;
using charttest::rectangles;
using Type = kes::KSAxisTypetag;
using Series = kes::KSSeriesTypetag;

namespace {

/// Columns on a value axis of 0 to 100 over a plot 400 wide and 200 high: a value v stands
/// 2 v above the plot's bottom.
class ColumnsTest : public ::testing::Test {
  protected:
    ColumnsTest() {
        category = fixture.categoryAxis(Type::X1);
        value = fixture.valueAxis(Type::Y1, 0, 100, 25);
    }

    void columns(std::initializer_list<double> values) {
        fixture.series(Series::Column, values, Type::Y1, Type::X1);
    }

    ChartFixture fixture{2};
    charttovect::Axis* category = nullptr;
    charttovect::Axis* value = nullptr;
};

TEST_F(ColumnsTest, OneSeriesWithAGapOfHalfACategory) {
    // Unit 100, cluster 1, G = 1, w = 50, gapW = 50: bar i spans 25 + 100 i to 75 + 100 i.
    fixture.chart->view.values[0] = 50;
    columns({50, 100, 25, 0});
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 1000, 2000);
    // The point at the baseline draws no bar.
    EXPECT_EQ(
        rectangles(fixture.vect),
        (std::vector<RECT>{{1025, 2100, 1075, 2200}, {1125, 2000, 1175, 2200}, {1225, 2150, 1275, 2200}}));
}

TEST_F(ColumnsTest, OverlappingSeriesStartByBarWidthLessOverlap) {
    // Unit 200; cluster 1.5, w = 133.3: bars 133 wide, the second series 133 - 66 further right.
    fixture.chart->view.values[0] = 0;
    fixture.chart->view.values[1] = 50;
    columns({50, 100});
    columns({25, 75});
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 1000, 2000);
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{1000, 2100, 1133, 2200},
                                                           {1200, 2000, 1333, 2200},
                                                           {1067, 2150, 1200, 2200},
                                                           {1267, 2050, 1400, 2200}}));
}

TEST_F(ColumnsTest, AReversedCategoryAxisStartsAtTheRightAndKeepsEachClusterInItsCategory) {
    // Unit 200, w 100, gap 100: category 0 spans 200 to 400 from the left, its bar 250 to 350.
    fixture.chart->view.values[0] = 50;
    category->setReversed(true);
    columns({50, 100});
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 1000, 2000);
    EXPECT_EQ(rectangles(fixture.vect),
              (std::vector<RECT>{{1350, 2100, 1250, 2200}, {1150, 2000, 1050, 2200}}));
}

TEST_F(ColumnsTest, ValuesBeyondTheAxisAreCutAtThePlotAndEmptyPointsSkipped) {
    fixture.chart->view.values[0] = 50;
    columns({150, kEmpty, -20});
    fixture.layOut(300, 200);
    fixture.drawOnly(0, 0, 0);
    // 150 reaches past the top; -20 lies below the axis minimum, at the baseline: no bar.
    EXPECT_EQ(rectangles(fixture.vect), (std::vector<RECT>{{25, 0, 75, 200}}));
}

TEST_F(ColumnsTest, HugeGapsStillDrawBarsInsideTheirCategories) {
    fixture.chart->view.values[0] = 500;
    columns({50, 100});
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 0, 0);
    for (const RECT& r : rectangles(fixture.vect)) {
        EXPECT_LE(r.left, r.right);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, 400);
    }
}

TEST_F(ColumnsTest, ALabelOfAVeryTallColumnStaysInTheMiddleOfItsBar) {
    fixture.series(Series::Column, {50}, Type::Y1, Type::X1)->labelContents.set(0x1);
    fixture.layOut(400, 2000000000);
    fixture.drawOnly(0, 0, 0);
    const std::vector<RECT> bars = rectangles(fixture.vect);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(fixture.text.drawnBoxes.size(), 1u);
    // Without a placement bit the label is centred on the bar: ((y + y0) / 2, (xL + xR) / 2).
    const POINT at = fixture.text.drawnBoxes[0].origin();
    EXPECT_EQ(at.y, (int64_t{bars[0].top} + bars[0].bottom) / 2);
    EXPECT_EQ(at.x, (int64_t{bars[0].left} + bars[0].right) / 2);
}

TEST_F(ColumnsTest, TheNextSeriesNeverStartsBeforeTheLastWhateverTheGapAndOverlap) {
    // The most negative gap and a negative overlap make bars wider than coordinates reach; each
    // series still starts barW - overlapW (here more than 0) after the one before.
    fixture.chart->view.values[0] = 0x80000000;
    fixture.chart->view.values[1] = static_cast<uint32_t>(-100);
    columns({50, 100});
    columns({25, 75});
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 1000, 2000);
    const std::vector<RECT> bars = rectangles(fixture.vect);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_GE(bars[2].left, bars[0].left);
    EXPECT_GE(bars[3].left, bars[1].left);
}

TEST_F(ColumnsTest, EveryBarOfTheClusterGoesDownBeforeAnyLabel) {
    // Overlapping series, each labelled: the second series' bars cover half of the first's, so
    // a label drawn before them would be painted over.
    fixture.chart->view.values[0] = 0;
    fixture.chart->view.values[1] = 50;
    fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1)->labelContents.set(0x1);
    fixture.series(Series::Column, {25, 75}, Type::Y1, Type::X1)->labelContents.set(0x1);
    fixture.layOut(400, 200);
    figeng::testing::CallLog calls;
    figeng::testing::VectRecorder vect(calls);
    figeng::testing::TextRecorder text(calls);
    fixture.drawable(0).draw(&fixture.plot(), 1000, 2000, &vect, &text);
    size_t lastBar = 0;
    size_t firstLabel = calls.lines.size();
    size_t labels = 0;
    for (size_t i = 0; i < calls.lines.size(); ++i) {
        if (calls.lines[i].rfind("rectangle(", 0) == 0) lastBar = i;
        if (calls.lines[i].rfind("drawText(", 0) == 0 || calls.lines[i].rfind("displayFrame(", 0) == 0) {
            firstLabel = std::min(firstLabel, i);
            ++labels;
        }
    }
    ASSERT_EQ(rectangles(vect).size(), 4u);
    EXPECT_EQ(labels, 4u);
    EXPECT_LT(lastBar, firstLabel);
}

TEST(ClusteredBars, HorizontalBarsRiseFromTheBottomOfThePlot) {
    ChartFixture fixture{1};
    fixture.chart->view.values[0] = 50;
    // A bar chart's messages name the category axis X and the value axis Y; the build turns
    // them round.
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Bar, {50, 100}, Type::Y1, Type::X1);
    fixture.layOut(400, 200);
    fixture.drawOnly(0, 1000, 2000);
    // Unit 100, w 50, gap 50: bar 0 from 2175 up to 2125, bar 1 one unit higher.
    EXPECT_EQ(rectangles(fixture.vect),
              (std::vector<RECT>{{1000, 2125, 1200, 2175}, {1000, 2025, 1400, 2075}}));
}

TEST(ClusteredBars, WrongAxisPairsAreRefused) {
    ChartFixture fixture{2};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Column, {1, 2}, Type::Y1, Type::X1);
    fixture.layOut(400, 200);
    charttovect::DrawableSeries& bars = fixture.drawable(0);
    bars.plotAxisType().set(Type::X1);
    bars.categoryAxisType().set(Type::Y1);
    EXPECT_THROW(fixture.drawOnly(0, 0, 0), kes::Exception);
}

}  // namespace

namespace {

constexpr uint32_t k3D = 0x2;
constexpr uint32_t kSeriesInDepth = 0x10002;
constexpr uint32_t kBoxes = 1;
constexpr uint32_t kCylinders = 2;

}  // namespace

TEST(ClusteredBars3D, ColumnsStandOnTheSceneFloorLikeEverythingElse) {
    ChartFixture fixture{2, k3D, kBoxes};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1);
    fixture.chart->setSize(800, 600);
    fixture.chart->build();
    fixture.chart->endUpdate();
    const float floor = fixture.plot().sceneMin().y;
    ASSERT_NE(floor, 0.0F);
    const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
    ASSERT_EQ(solids.size(), 2u);
    for (kes::Object3D* solid : solids) EXPECT_FLOAT_EQ(solid->getBounds(true).min.y, floor);
}

TEST(ClusteredBars3D, HorizontalBarsLeaveOutPointsWithoutPosition) {
    ChartFixture fixture{1, k3D, kBoxes};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Bar, {50, kEmpty, 100}, Type::Y1, Type::X1);
    fixture.chart->setSize(800, 600);
    fixture.chart->build();
    fixture.chart->endUpdate();
    const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
    ASSERT_EQ(solids.size(), 2u);
    for (kes::Object3D* solid : solids)
        EXPECT_LE(solid->getBounds(true).max.x, fixture.plot().sceneMax().x + 1);
}

TEST(ClusteredBars3D, SeriesInDepthLeaveOutSolidsOfNoHeight) {
    ChartFixture fixture{2, kSeriesInDepth, kCylinders};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Column, {0, 50}, Type::Y1, Type::X1);
    fixture.series(Series::Column, {25, 0}, Type::Y1, Type::X1);
    fixture.chart->setSize(800, 600);
    fixture.chart->build();
    EXPECT_NO_THROW(fixture.chart->endUpdate());
    EXPECT_EQ(charttest::addedByAnotherRun(fixture, 0).size(), 2u);
}

TEST(SeriesPoints, AHorizontalValueAxisTakesTheValuesAsX) {
    ChartFixture fixture{1};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Bar, {50, 100}, Type::Y1, Type::X1);
    fixture.layOut(400, 200);
    std::vector<POINT> points(2);
    fixture.drawable(0).computeSeriesPoints(&fixture.plot(), 0, points);
    // Values along x (4 units each); the categories' middles along y, the first at the bottom.
    EXPECT_EQ(points, (std::vector<POINT>{{200, 150}, {400, 50}}));
}

TEST(SeriesPoints, ACategoryTooShortForTheSeriesIsWarnedAboutAndLeftOut) {
    ChartFixture fixture{4};
    fixture.categoriesAndValues(0, 100, 25);
    charttovect::Category* names = fixture.chart->seriesList()->addCategory(9);
    names->data().getDataPoint(0)->setValue(1);
    fixture.series(Series::Line, {10, 20, 30}, Type::Y1, Type::X1);
    fixture.layOut(300, 100);
    std::vector<POINT> points(3);
    fixture.drawable(0).computeSeriesPoints(&fixture.plot(), 0, points);
    ASSERT_FALSE(fixture.log.entries.empty());
    EXPECT_EQ(fixture.log.entries.back(),
              "WARNING: Data series 0 has 3 values, but category 9 only has 1 values.");
    // The points' numbers stand in for the category: the middles of three categories of 100.
    EXPECT_EQ(points[0].x, 50);
    EXPECT_EQ(points[2].x, 250);
}

TEST(ClusteredBars3D, SideBySideBoxesStandWhereTheirSinglePrecisionSumsPlaceThem) {
    // Three series of columns in eleven categories: each box's left edge is
    // ((s w + offset) + x0) + i unit, added in that order in single precision.
    ChartFixture fixture{2, k3D, kBoxes};
    charttovect::Axis* category = fixture.categoryAxis(Type::X1);
    fixture.valueAxis(Type::Y1, 0, 100, 25);
    for (int32_t s = 0; s < 3; ++s)
        fixture.series(Series::Column, {10, 20, 30, 40, 50, 60, 70, 80, 90, 15, 25}, Type::Y1, Type::X1);
    charttest::layOut3D(fixture, 740, 613);
    const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
    ASSERT_EQ(solids.size(), 33u);
    const float n = 3.0F;
    const float g = 60.0F / 100.0F;
    const float gapShare = n * g / (1.0F - g);
    const auto unit = static_cast<float>(std::abs(category->getUnitLength()));
    const float w = unit / (n + gapShare);
    const float offset = w * gapShare / 2.0F;
    const float x0 = fixture.plot().sceneMin().x;
    for (int32_t i = 0; i < 11; ++i) {
        for (int32_t s = 0; s < 3; ++s) {
            const float left = static_cast<float>(s) * w + offset + x0 + static_cast<float>(i) * unit;
            EXPECT_EQ(solids[static_cast<size_t>(i * 3 + s)]->getBounds(true).min.x, left)
                << "series " << s << ", category " << i;
        }
    }
}

namespace {

constexpr uint32_t kCones = 3;
constexpr uint32_t kPyramids = 4;
constexpr uint32_t kEightSided = 7;

/// Turns the plot to rotation and elevation (tenths of a degree), seen in parallel.
void turn(ChartFixture& fixture, uint32_t rotation, uint32_t elevation, uint32_t perspective = 0) {
    std::array<uint32_t, 7> values{};
    values[charttovect::Plot::PerspectiveAngle] = perspective;
    values[charttovect::Plot::Elevation] = elevation;
    values[charttovect::Plot::RotationY] = rotation;
    fixture.plot().setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
}

float middleX(kes::Object3D* solid) {
    const auto& box = solid->getBounds(true);
    return (box.min.x + box.max.x) / 2;
}

/// Three series in depth over four categories of 100.
ChartFixture& seriesInDepth(ChartFixture& fixture) {
    fixture.categoryAxis(Type::X1);
    fixture.valueAxis(Type::Y1, 0, 100, 25);
    for (int32_t s = 0; s < 3; ++s) fixture.series(Series::Column, {40, 60, 80, 50}, Type::Y1, Type::X1);
    charttest::layOut3D(fixture);
    return fixture;
}

}  // namespace

TEST(ClusteredBars3D, SeriesInDepthStandInTheMiddleOfTheirRowsAllOfOneDepth) {
    for (const uint32_t form : {kBoxes, kCylinders, kCones, kPyramids, kEightSided}) {
        ChartFixture fixture{2, kSeriesInDepth, form};
        seriesInDepth(fixture);
        const charttovect::Axis* depth = fixture.chart->getAxisByType(static_cast<uint32_t>(Type::Z1));
        ASSERT_NE(depth, nullptr);
        const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(solids.size(), 12u) << form;
        const auto unit = static_cast<float>(
            std::abs(fixture.chart->getAxisByType(static_cast<uint32_t>(Type::X1))->getUnitLength()));
        // A gap of 60 percent of each category: the one column of a row takes the other 40.
        const float w = unit * 0.4F;
        const float z0 = fixture.plot().sceneMin().z;
        for (kes::Object3D* solid : solids) {
            const auto& box = solid->getBounds(true);
            EXPECT_NEAR(box.max.x - box.min.x, w, 0.01F) << form;
            // Of the depth of the box, which is as deep as wide, in every form; round solids reach
            // it between the corners of their segments.
            const bool round = form != kBoxes && form != kPyramids;
            EXPECT_NEAR(box.max.z - box.min.z, w, round ? 0.06F * w : 0.01F) << form;
            // Over the depth axis's label of its own row, which stands at a whole unit.
            const float middle = (box.min.z + box.max.z) / 2;
            bool overALabel = false;
            for (int32_t k = 0; k < 3; ++k)
                overALabel = overALabel ||
                             std::fabs(middle - (z0 + static_cast<float>(depth->rawTickPosition(k)))) <= 1.0F;
            EXPECT_TRUE(overALabel) << form << " at z " << middle;
        }
    }
}

TEST(ClusteredBars3D, SolidsGoInFromTheFarthestToTheNearestAsThePlotTurns) {
    // Turned to the right, the viewer sees the right-hand faces and the leftmost column is the
    // farthest; turned to the left, the other way round. Series in depth: rows from the back.
    struct Case {
        uint32_t subtype;
        uint32_t rotation;
        bool leftFirst;
    };
    for (const Case c : {Case{k3D, 300, true}, Case{k3D, 3300, false}, Case{kSeriesInDepth, 300, true},
                         Case{kSeriesInDepth, 3300, false}}) {
        ChartFixture fixture{2, c.subtype, kBoxes};
        fixture.categoriesAndValues(0, 100, 25);
        for (int32_t s = 0; s < 2; ++s) fixture.series(Series::Column, {40, 60, 80}, Type::Y1, Type::X1);
        turn(fixture, c.rotation, 150);
        charttest::layOut3D(fixture);
        const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(solids.size(), 6u);
        if (c.subtype == kSeriesInDepth) {
            // The back row first, its three columns before any of the front row.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_GT(solids[i]->getBounds(true).min.z, solids[3]->getBounds(true).max.z) << c.rotation;
        }
        const size_t rows = c.subtype == kSeriesInDepth ? 2 : 1;
        const size_t perRow = solids.size() / rows;
        for (size_t r = 0; r < rows; ++r) {
            for (size_t i = r * perRow + 1; i < (r + 1) * perRow; ++i) {
                if (c.leftFirst)
                    EXPECT_LT(middleX(solids[i - 1]), middleX(solids[i]))
                        << c.subtype << " at " << c.rotation;
                else
                    EXPECT_GT(middleX(solids[i - 1]), middleX(solids[i]))
                        << c.subtype << " at " << c.rotation;
            }
        }
    }
}

TEST(ClusteredBars3D, InPerspectiveTheColumnsNearestTheEyeComeLast) {
    // Seen from straight ahead, the eye stands before the middle: the outer columns are the
    // farthest and go in first, from both sides toward the middle.
    ChartFixture fixture{2, k3D, kBoxes};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Column, {40, 60, 80, 50, 30, 70}, Type::Y1, Type::X1);
    turn(fixture, 0, 150, 30);
    charttest::layOut3D(fixture);
    const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
    ASSERT_EQ(solids.size(), 6u);
    const float middle = (fixture.plot().sceneMin().x + fixture.plot().sceneMax().x) / 2;
    for (size_t i = 1; i < solids.size(); ++i)
        EXPECT_GE(std::fabs(middleX(solids[i - 1]) - middle), std::fabs(middleX(solids[i]) - middle)) << i;
}

TEST(ClusteredBars3D, EightSidedBarsArePrismsLikeEightSidedColumns) {
    for (const uint32_t type : {1u, 2u}) {
        ChartFixture fixture{type, k3D, kEightSided};
        fixture.categoriesAndValues(0, 100, 25);
        fixture.series(type == 1 ? Series::Bar : Series::Column, {60}, Type::Y1, Type::X1);
        charttest::layOut3D(fixture);
        const std::vector<kes::Object3D*> solids = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(solids.size(), 1u);
        kes::PointerSet points;
        solids[0]->collectPoints(points);
        // Along the value direction: x for bars, y for columns. Both ends are octagons alike.
        const auto along = [&](const kes::Point3D* p) { return type == 1 ? p->world.x : p->world.y; };
        const auto across = [&](const kes::Point3D* p) { return type == 1 ? p->world.y : p->world.x; };
        float lo = std::numeric_limits<float>::max();
        float hi = -lo;
        for (const void* p : points) {
            lo = std::min(lo, along(static_cast<const kes::Point3D*>(p)));
            hi = std::max(hi, along(static_cast<const kes::Point3D*>(p)));
        }
        std::array<std::vector<float>, 2> ends;
        for (const void* p : points) {
            const auto* point = static_cast<const kes::Point3D*>(p);
            if (along(point) == lo) ends[0].push_back(across(point));
            if (along(point) == hi) ends[1].push_back(across(point));
        }
        for (auto& end : ends) std::sort(end.begin(), end.end());
        ASSERT_EQ(ends[0].size(), 8u) << type;
        EXPECT_EQ(ends[1].size(), 8u) << type;
        EXPECT_EQ(ends[0].front(), ends[1].front()) << type;
        EXPECT_EQ(ends[0].back(), ends[1].back()) << type;
    }
}
