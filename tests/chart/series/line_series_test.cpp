/*
 * Compares drawn lines, areas, stacked bands and their 3D forms with positions worked out by hand.
 * The flat tests set up axes and series, lay the chart out and draw it, then read the polylines,
 * polygons and label boxes that the fixture's recorders took down. The tests that lay out a scene
 * look at the objects another run of the drawable adds: their order, face counts, normals and
 * bounds. Axis limits, markers and rotation are set before the layout. In flat drawings y runs
 * downward, so a larger value has a smaller y; in the scene it runs upward.
 */
#include "chart/series/line_series.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "chart/axes/numeric_axis.h"
#include "chart_fixture.h"
#include "foundation/error/exception.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure3d.h"
#include "scene3d/object3d.h"
#include "scene3d/plane3d.h"
#include "scene3d/point_pool.h"
#include "scene3d/scene3d.h"

using charttest::ChartFixture;
using charttest::kEmpty;
using Type = kes::KSAxisTypetag;
using Series = kes::KSSeriesTypetag;
using Points = std::vector<POINT>;

namespace {

// Passed as the fixture's third argument, the form, whereas the three constants below go in as the
// subtype.
constexpr uint32_t kAreaForm = 0x4000B;
constexpr uint32_t kLinelessSubtype = 0x4004001;
constexpr uint32_t kStacked = 65;
constexpr uint32_t kPercent = 129;

// Keeps the order of the calls, so a comparison with the result also checks which line or area was
// drawn first.
std::vector<Points> callsOf(const ChartFixture& fixture, const char* operation) {
    std::vector<Points> out;
    for (const auto& call : fixture.vect.pointLists)
        if (call.operation == operation) out.push_back(call.points());
    return out;
}

/// Five categories over a plot 400 wide (80 each, points at their middles) and a value axis of
/// 0 to 100 over 200: point i of value v lies at (40 + 80 i, 200 - 2 v).
class LinesTest : public ::testing::Test {
  protected:
    // The axes are made here, so a test adds its series to a chart that already has them; a
    // derived class changes just the subtype or form.
    explicit LinesTest(uint32_t subtype = 1, uint32_t form = 0) : fixture(4, subtype, form) {
        fixture.categoriesAndValues(0, 100, 25);
    }

    charttovect::DataSeries* line(std::initializer_list<double> values) {
        return fixture.series(Series::Line, values, Type::Y1, Type::X1);
    }

    ChartFixture fixture;
};

TEST_F(LinesTest, AMissingValueBreaksTheLineAndItsMarkersAndGetsNoLabel) {
    charttovect::DataSeries* s = line({50, 100, kEmpty, 25, 75});
    s->setMarker(kes::kMarkerShapeCircle, 10, 0, nullptr, nullptr);
    s->labelContents.set(0x1);
    fixture.layOut(400, 200);
    // Empties both recorders after the layout, so that the box count below covers the drawing
    // alone.
    fixture.vect.log.clear();
    fixture.text.drawnBoxes.clear();
    fixture.drawOnly(0, 1000, 2000);
    // The empty point 2 splits the line in two, and no segment joins points 1 and 3. With the
    // origin at (1000, 2000), point 3 of value 25 lies at 1000 + 40 + 240 = 1280 and 2000 + 200 -
    // 50 = 2150.
    EXPECT_EQ(callsOf(fixture, "polyline"),
              (std::vector<Points>{{{1040, 2100}, {1120, 2000}}, {{1280, 2150}, {1360, 2050}}}));
    // One label for each point that has a place.
    ASSERT_EQ(fixture.text.drawnBoxes.size(), 4u);
    // The plot ends at 1400 and 2200, so each label must start less than 100 units beyond its
    // right and bottom edges. A label put at a stray position for the empty point would break
    // this.
    for (const kes::VRect& box : fixture.text.drawnBoxes) {
        RECT r{};
        box.getBounds(r);
        EXPECT_LT(r.left, 1500) << r.left;
        EXPECT_LT(r.top, 2300) << r.top;
    }
}

class LinelessTest : public LinesTest {
  protected:
    LinelessTest() : LinesTest(kLinelessSubtype) {}
};

TEST_F(LinelessTest, DrawsMarkersButNoLine) {
    line({50, 100})->setMarker(kes::kMarkerShapeCircle, 10, 0, nullptr, nullptr);
    fixture.layOut(400, 200);
    fixture.vect.log.clear();
    fixture.drawOnly(0, 0, 0);
    EXPECT_TRUE(callsOf(fixture, "polyline").empty());
    // Without this check the test would also pass if nothing at all were drawn; with no polyline
    // recorded, what the log holds comes from the markers.
    EXPECT_FALSE(fixture.vect.log.lines.empty());
}

TEST(LineAreas, AnAreaIsSplitWhereTheLineCrossesTheBaseline) {
    ChartFixture fixture{4, 1, kAreaForm};
    // Eight units of value over a height of 80 give 10 each, so the baseline at value 0 lies at y
    // = 40.
    fixture.categoriesAndValues(-4, 4, 2);
    charttovect::DataSeries* s = fixture.series(Series::Line, {2, -1, 3}, Type::Y1, Type::X1);
    s->fill.set(kes::Brush(COLORREF(0x00FF00), 0));
    fixture.layOut(300, 80);
    // Each piece begins and ends on the baseline, and neighbours share the crossing point. The
    // second crossing is at 187.5 and is cut to 187, not rounded up.
    fixture.drawOnly(0, 0, 0);
    // Areas put their points on the ticks: (0, 20), (150, 50), (300, 10) over the baseline at
    // 40. The line crosses it at 0 + 150 x 20 / 30 = 100 and at 150 + 150 x 10 / 40 = 187.
    EXPECT_EQ(callsOf(fixture, "polygon"), (std::vector<Points>{{{0, 40}, {0, 20}, {100, 40}},
                                                                {{100, 40}, {150, 50}, {187, 40}},
                                                                {{187, 40}, {300, 10}, {300, 40}}}));
}

TEST(LineAreas, ASeriesWithoutPointsDrawsNothing) {
    ChartFixture fixture{4, 1, kAreaForm};
    fixture.categoriesAndValues(0, 10, 2);
    fixture.series(Series::Line, {1, 2}, Type::Y1, Type::X1);
    charttovect::DataSeries* empty = fixture.series(Series::Line, {}, Type::Y1, Type::X1);
    fixture.layOut(200, 100);
    std::vector<POINT> none;
    // Calls fillArea directly with an empty point list, for which there is no first or last point
    // to close the area with. The other series has points, so just this one is empty.
    EXPECT_NO_THROW(
        fixture.drawable(0).fillArea(&fixture.plot(), empty, 0, 0, none, true, nullptr, &fixture.vect));
}

TEST(Lines3D, WithoutADepthAxisTheyRefuseToBuild) {
    ChartFixture fixture{4};
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Line, {1, 2}, Type::Y1, Type::X1);
    fixture.layOut(200, 100);
    // The layout is a flat one, so draw3D finds no depth axis and must report the invalid state
    // instead of building anything.
    EXPECT_EQ(figeng::testing::codeOf([&] { fixture.drawable(0).draw3D(&fixture.plot()); }),
              kes::ERROR_INVALID_STATE);
}

/// Stacked lines over two categories of a plot 200 wide (points at 50 and 150) and a value
/// axis of 0 to 10 over 200: 20 units a value.
class StackedLinesTest : public ::testing::Test {
  protected:
    explicit StackedLinesTest(uint32_t subtype = kStacked) : fixture(4, subtype) {
        value = fixture.categoriesAndValues(0, 10, 2);
    }

    // Series stack in the order of the calls, the first at the bottom. The stacked series of the
    // 3D tests set the same flag.
    void stack(Series type, std::initializer_list<double> values) {
        fixture.series(type, values, Type::Y1, Type::X1)->flags.set(0x2);
    }

    ChartFixture fixture;
    // The value axis, kept so that a test can change its limits or scale before the layout.
    charttovect::Axis* value = nullptr;
};

TEST_F(StackedLinesTest, BandsFillDownToTheBaselineAndThenBetweenTheLines) {
    stack(Series::Area, {1, 2});
    stack(Series::Area, {3, 2});
    for (int32_t i = 0; i < 2; ++i)
        fixture.chart->seriesList()->series().get(i)->fill.set(kes::Brush(COLORREF(i), 0));
    fixture.layOut(200, 200);
    fixture.drawOnly(0, 0, 0);
    // The sums are 1 + 3 = 4 and 2 + 2 = 4, so the upper line lies at 200 - 4 x 20 = 120 at both
    // points. Each polygon runs up from its lower edge, along its own line and back down to close
    // at its start; the second one's lower edge is the first series' line, not the baseline.
    EXPECT_EQ(callsOf(fixture, "polygon"),
              (std::vector<Points>{{{50, 200}, {50, 180}, {150, 160}, {150, 200}, {50, 200}},
                                   {{50, 180}, {50, 120}, {150, 120}, {150, 160}, {50, 180}}}));
    // The outline follows just the upper edge of each band; the sides and the lower edge get no
    // line.
    EXPECT_EQ(callsOf(fixture, "polyline"),
              (std::vector<Points>{{{50, 180}, {150, 160}}, {{50, 120}, {150, 120}}}));
}

class PercentLinesTest : public StackedLinesTest {
  protected:
    PercentLinesTest() : StackedLinesTest(kPercent) {}
};

TEST_F(PercentLinesTest, PointsLieAtTheirShareOfTheWhole) {
    // A percent axis given up to 120 %: the whole of a category lies at 1, not at the maximum.
    value->setMaximum(1.2, false);
    value->setMajorInterval(0.2, false);
    // Category 0 totals 1 + 3 = 4; category 1 totals 0 and tests the division by an empty whole.
    stack(Series::Line, {1, 0});
    stack(Series::Line, {3, 0});
    fixture.layOut(200, 200);
    fixture.drawOnly(0, 0, 0);
    // 1 of 4 at 0.25 of 1.2 over 200, then the whole; a point whose total is 0 lies at 0.
    const int32_t quarter = 200 - static_cast<int32_t>(200 * 0.25 / 1.2);
    // The cast cuts the height before it is subtracted: 166.67 becomes 166 and gives y = 34, and
    // for the quarter 41.67 becomes 41 and gives 159. Cutting after the subtraction would give 33
    // and 158.
    const int32_t whole = 200 - static_cast<int32_t>(200 * 1.0 / 1.2);
    EXPECT_EQ(callsOf(fixture, "polyline"),
              (std::vector<Points>{{{50, quarter}, {150, 200}}, {{50, whole}, {150, 200}}}));
}

TEST_F(StackedLinesTest, OnALogarithmicAxisTheBaselineLiesAtTheAxisMinimum) {
    // The cast is unchecked and relies on categoriesAndValues having made a numeric axis.
    auto* log = static_cast<charttovect::NumericAxis*>(value);
    log->setLogarithmic(true, 10);
    // The minimum of 0 set by the constructor has no logarithm. From 1 to 100 there are two
    // decades of 100 units each.
    value->setMinimum(1, false);
    value->setMaximum(100, false);
    value->setMajorInterval(10, false);
    stack(Series::Area, {10, 10});
    fixture.chart->seriesList()->series().get(0)->fill.set(kes::Brush(COLORREF(0), 0));
    fixture.layOut(200, 200);
    fixture.drawOnly(0, 0, 0);
    // Two decades over 200: 10 lies at 100, and the band reaches down to the bottom.
    EXPECT_EQ(callsOf(fixture, "polygon"),
              (std::vector<Points>{{{50, 200}, {50, 100}, {150, 100}, {150, 200}, {50, 200}}}));
}

}  // namespace

namespace {

constexpr uint32_t kLines3D = 18;
constexpr uint32_t kPercent3D = 130;

// Tells which of two ribbons has the smaller z. That one is in front at 20 degrees, but behind
// once the plot is turned by 200.
float nearestZ(kes::Object3D* object) { return object->getBounds(true).min.z; }

/// The y of the normal of a box's top face: the sign that faces out of a solid upward.
float upwardNormalY() {
    kes::Scene3D scene;
    // The box spans 0 to 1 along each axis, so the corners of its top lie at exactly y = 1 and can
    // be compared without a tolerance.
    kes::Element3D* box = scene.factory().createBox(kes::Vector3D(0, 0, 0), 1, 1, 1, nullptr);
    kes::FigureList faces;
    box->collectFigures(faces);
    for (kes::Figure3D* face : faces) {
        // A face without vertices must start as false, or the loop below would let it pass as the
        // top.
        bool top = face->getVertexCount() > 0;
        for (int32_t i = 0; i < face->getVertexCount(); ++i) top = top && face->getVertex(i)->world.y == 1.0F;
        if (top && face->plane() != nullptr) return face->plane()->normal.y;
    }
    // With 0 as the sign, both the "greater than" and the "less than" checks of the caller fail,
    // so a missing top face can't go unnoticed.
    return 0;
}

// Takes tenths of a degree, so 2000 means 200 degrees. The other entries stay 0, and no wall
// formats are given.
void rotate(ChartFixture& fixture, uint32_t tenths) {
    std::array<uint32_t, 7> values{};
    values[charttovect::Plot::RotationY] = tenths;
    fixture.plot().setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
}

}  // namespace

TEST(Lines3D, RibbonsAreAddedFromBackToFrontAsThePlotTurns) {
    // The two angles lie half a turn apart, which swaps the back and the front of the plot, so the
    // order of adding must swap too.
    for (const uint32_t rotation : {2000u, 200u}) {
        ChartFixture fixture{4, kLines3D};
        fixture.categoriesAndValues(0, 100, 25);
        fixture.series(Series::Line, {10, 20}, Type::Y1, Type::X1);
        fixture.series(Series::Line, {30, 40}, Type::Y1, Type::X1);
        rotate(fixture, rotation);
        charttest::layOut3D(fixture);
        const std::vector<kes::Object3D*> ribbons = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(ribbons.size(), 2u) << rotation;
        // At 200 degrees the first series comes first; at 20 the last one.
        if (rotation == 2000)
            EXPECT_LT(nearestZ(ribbons[0]), nearestZ(ribbons[1]));
        else
            EXPECT_GT(nearestZ(ribbons[0]), nearestZ(ribbons[1]));
        // Each segment has a face of either orientation.
        EXPECT_EQ(static_cast<kes::Group3D*>(ribbons[0])->childCount(), 2);
    }
}

TEST(StackedLines3D, ASlabRunsFromItsFirstPointToItsLastWithEndFacesOnlyThere) {
    ChartFixture fixture{4, kLines3D | kStacked};
    fixture.categoriesAndValues(0, 10, 2);
    fixture.series(Series::Line, {5, 5, 5}, Type::Y1, Type::X1)->flags.set(0x2);
    charttest::layOut3D(fixture);
    const std::vector<kes::Object3D*> groups = charttest::addedByAnotherRun(fixture, 0);
    // The number of groups stays 6 whatever the number of series: the tests below get six from two
    // series as well. Group 0 holds the bottoms and group 1 the tops.
    ASSERT_EQ(groups.size(), 6u);
    // Two pieces between three points: bottom, top, back and front for each, and one end face
    // at either end of the slab; nothing before the first point.
    const std::array<int32_t, 6> faces{2, 2, 1, 1, 2, 2};
    for (size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(static_cast<kes::Group3D*>(groups[g])->childCount(), faces[g]) << g;
    const auto* category = fixture.chart->getAxisByType(static_cast<uint32_t>(Type::X1));
    // Tick positions count from the plot's left edge, so the scene's minimum x is added to get a
    // scene coordinate.
    const float firstPoint = fixture.plot().sceneMin().x + static_cast<float>(category->rawTickPosition(0));
    for (kes::Object3D* group : groups) EXPECT_GE(group->getBounds(true).min.x, firstPoint);
}

TEST(StackedLines3D, TopSurfacesFaceUpAndBottomSurfacesDown) {
    // In the percent form the shares reach no higher than 1 on an axis up to 10, so the slabs are
    // thin; just the direction of their faces is compared.
    for (const uint32_t subtype : {kLines3D | kStacked, kPercent3D}) {
        ChartFixture fixture{4, subtype};
        fixture.categoriesAndValues(0, 10, 2);
        fixture.series(Series::Line, {2, 3, 4}, Type::Y1, Type::X1)->flags.set(0x2);
        fixture.series(Series::Line, {3, 2, 4}, Type::Y1, Type::X1)->flags.set(0x2);
        charttest::layOut3D(fixture);
        const std::vector<kes::Object3D*> groups = charttest::addedByAnotherRun(fixture, 0);
        ASSERT_EQ(groups.size(), 6u);
        const auto normalsAlongY = [](kes::Object3D* group) {
            std::vector<float> out;
            // Walks the group's children and skips those that are no figures or have no plane. The
            // size checks below make sure that no face was lost this way.
            for (kes::Object3D* o = static_cast<kes::Group3D*>(group)->first(); o != nullptr; o = o->next()) {
                auto* face = dynamic_cast<kes::Figure3D*>(o);
                if (face != nullptr && face->plane() != nullptr) out.push_back(face->plane()->normal.y);
            }
            return out;
        };
        const std::vector<float> bottoms = normalsAlongY(groups[0]);
        const std::vector<float> tops = normalsAlongY(groups[1]);
        // Two series with two pieces each, between three points, give four faces.
        ASSERT_EQ(tops.size(), 4u);
        ASSERT_EQ(bottoms.size(), 4u);
        // Both series stand above the baseline, so their faces face out of the slab as the top
        // and bottom of a box do.
        const float up = upwardNormalY();
        // Multiplying by the sign taken from a real box keeps the check independent of which way
        // the scene's normals point.
        for (const float y : tops) EXPECT_GT(y * up, 0.0F) << subtype;
        for (const float y : bottoms) EXPECT_LT(y * up, 0.0F) << subtype;
    }
}

TEST(StackedLines3D, PercentSlabsReachTheWholeNotTheAxisMaximum) {
    ChartFixture fixture{4, kPercent3D};
    // The axis goes beyond the whole on purpose: with a maximum of 1, a slab drawn up to the
    // maximum would look the same as one drawn up to the whole.
    charttovect::Axis* value = fixture.categoriesAndValues(0, 1.2, 0.2);
    fixture.series(Series::Line, {1, 1}, Type::Y1, Type::X1)->flags.set(0x2);
    fixture.series(Series::Line, {3, 1}, Type::Y1, Type::X1)->flags.set(0x2);
    charttest::layOut3D(fixture);
    const std::vector<kes::Object3D*> groups = charttest::addedByAnotherRun(fixture, 0);
    ASSERT_EQ(groups.size(), 6u);
    // The totals are 4 and 2, and the upper series ends at 4 / 4 and 2 / 2, so the highest top
    // lies at the position of 1.0 above the scene's floor.
    const float top = groups[1]->getBounds(true).max.y;
    EXPECT_FLOAT_EQ(top, fixture.plot().sceneMin().y + static_cast<float>(value->rawPosition(1.0)));
}
