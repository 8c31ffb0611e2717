/*
 * Builds real charts with ChartFixture and checks how the plot and its area are laid out: the 3-D
 * scene with its walls, gridlines and projection, and the places of axes and bars in flat charts.
 * Wall flags and angles go into the plot before the chart is built, because building makes the
 * scene and the figure set that the tests then inspect. Flat charts mostly use the fixture's fixed
 * plot, so expected positions can be worked out by hand. In the 3-D tests, figures are told apart
 * by the colours given to gridlines and columns.
 */
#include "chart/plot/plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "../series/chart_fixture.h"
#include "chart/plot/plot_area.h"
#include "layout/glyph_pos.h"
#include "scene3d/figure3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"

using charttest::ChartFixture;
using Type = kes::KSAxisTypetag;
using Position = kes::KSAxisPositiontag;
using Series = kes::KSSeriesTypetag;

namespace {

// A bit of the chart's subtype, not a whole subtype: the pie cases 0x12 and 0x2002 below contain
// it too.
constexpr uint32_t k3D = 0x2;
constexpr uint32_t kBoxes = 1;

// The other six values stay 0, so elevation and rotation are 0 as well and the scene is seen
// without a turn.
void setWallFlags(charttovect::Plot& plot, uint32_t flags) {
    std::array<uint32_t, 7> values{};
    values[charttovect::Plot::WallFlags] = flags;
    plot.setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
}

/// Without series the chart has a value axis alone: a category axis needs points to scale.
void build3D(ChartFixture& fixture, bool withSeries) {
    fixture.valueAxis(Type::Y1, 0, 100, 25);
    if (withSeries) {
        fixture.categoryAxis(Type::X1);
        fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1);
    }
    fixture.chart->setSize(800, 600);
    fixture.chart->build();
    fixture.chart->endUpdate();
}

// Lays out the same plot a second time. If layout added to the old scene instead of clearing it,
// the root would hold more objects than before. The count is first required to be above 0, since
// two empty scenes would also compare equal.
TEST(Plot, EachLayoutBuildsItsSceneFromNothing) {
    ChartFixture fixture{2, k3D, kBoxes};
    setWallFlags(fixture.plot(), charttovect::Plot::kWallsDefault);
    build3D(fixture, true);
    const int32_t objects = fixture.plot().scene().root().childCount();
    ASSERT_GT(objects, 0);
    fixture.plot().layout();
    EXPECT_EQ(fixture.plot().scene().root().childCount(), objects);
    ASSERT_NE(fixture.plot().figureSet(), nullptr);
}

TEST(Plot, WallFlagsSixtyFourStandForTheBackTheSideAndTheFloor) {
    ChartFixture bars{2, k3D, kBoxes};
    setWallFlags(bars.plot(), charttovect::Plot::kWallsDefault);
    build3D(bars, true);
    kes::Group3D* walls = bars.plot().buildWalls();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->childCount(), 3);
    // The walls come first among the scene's objects.
    EXPECT_EQ(bars.plot().scene().root().first(), walls);

    // Without depth only the walls in x-y planes stand.
    ChartFixture flat{2, k3D, kBoxes};
    // Three walls are asked for and two are expected: with no series the scene has depth 0, which
    // leaves the floor without any area, while the far and near walls lie in x-y planes and need
    // no depth.
    setWallFlags(flat.plot(), charttovect::Plot::kWallFarXY | charttovect::Plot::kWallNearXY |
                                  charttovect::Plot::kWallFloor);
    build3D(flat, false);
    EXPECT_EQ(flat.plot().sceneMax().z, 0.0F);
    EXPECT_EQ(flat.plot().buildWalls()->childCount(), 2);

    // A pie has no walls, even when the flags ask for the standard ones. The chart need not be
    // built for this answer.
    ChartFixture pie{7, k3D};
    setWallFlags(pie.plot(), charttovect::Plot::kWallsDefault);
    EXPECT_EQ(pie.plot().buildWalls(), nullptr);
}

// The third case is the grid of pies. Its elevation of 300 would mean 30 degrees, with a cosine of
// 0.866, yet the expected cosine is 0.5: the tilt is 60 degrees whatever the elevation says.
TEST(Plot, APieIsTiltedByItsElevationAndAGridOfPiesByAThirdOfAHalfTurn) {
    struct Case {
        uint32_t subtype;
        uint32_t elevation;  // tenths of a degree
        float cosine;        // of the tilt about x
        float sine;
    };
    // 60 degrees: cos 0.5, sin 0.8660254; 0 degrees: no tilt at all.
    const Case cases[] = {
        {0x12, 600, 0.5F, 0.8660254F}, {0x12, 0, 1.0F, 0.0F}, {0x2002, 300, 0.5F, 0.8660254F}};
    for (const Case& test : cases) {
        ChartFixture pie{7, test.subtype};
        std::array<uint32_t, 7> values{};
        values[charttovect::Plot::Elevation] = test.elevation;
        pie.plot().setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
        const kes::Matrix3D view = pie.plot().chooseProjection().view;
        EXPECT_NEAR(view.m[1][1], test.cosine, 1e-6) << test.subtype << " " << test.elevation;
        EXPECT_NEAR(view.m[2][2], test.cosine, 1e-6) << test.subtype << " " << test.elevation;
        // Only the size of the sine is compared, so the test leaves open which way the tilt turns.
        // The cosines on the diagonal are the same for both directions.
        EXPECT_NEAR(std::fabs(view.m[1][2]), test.sine, 1e-6) << test.subtype << " " << test.elevation;
        // A turn about x leaves the x axis as it is.
        EXPECT_EQ(view.m[0][0], 1.0F);
    }
}

TEST(PlotArea, AnAxisThatCrossesNoAxisTakesItsDefaultSide) {
    ChartFixture fixture{2};
    charttovect::Axis* value = fixture.valueAxis(Type::Y1, 0, 100, 25);
    // There is no category axis in this chart, so nothing exists for the value axis to cross.
    // Layout must fall back to the left side, where the axis takes the plot's full height of 200.
    value->setPosition(Position::AtCrossing);
    ASSERT_NO_THROW(fixture.layOut(400, 200));
    EXPECT_EQ(value->getPosition(), Position::Left);
    EXPECT_EQ(value->length(), 200);
}

TEST(PlotArea, AnAxisWithoutPlaceIsStillLaidOutOverAFixedPlot) {
    ChartFixture fixture{2};
    charttovect::Axis* category = fixture.categoryAxis(Type::X1);
    // An axis that is not shown must still get its length and unit, because the columns are placed
    // along it: 400 / 4 = 100 for each category.
    category->setPosition(Position::None);
    fixture.valueAxis(Type::Y1, 0, 100, 25);
    fixture.series(Series::Column, {1, 2, 3, 4}, Type::Y1, Type::X1);
    fixture.layOut(400, 200);
    // Its points spread over the plot: four categories of 100.
    EXPECT_EQ(category->length(), 400);
    EXPECT_EQ(category->getUnitLength(), 100);
}

TEST(PlotArea, AVerticalAxisThroughTheMiddleStandsLeftOfTheMiddleLine) {
    ChartFixture fixture{2};
    charttovect::Axis* value = fixture.categoriesAndValues(0, 100, 25);
    value->setPosition(Position::VerticalMiddle);
    fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1);
    // No plot origin or size is set here, unlike in layOut, so the expected middle has to be
    // computed from the plot entry after the build.
    fixture.chart->setSize(800, 600);
    fixture.chart->build();
    fixture.chart->endUpdate();
    charttovect::PlotArea& area = *fixture.chart->plotArea();
    const kes::GlyphPos* plot = area.plotEntry();
    // categoriesAndValues creates the category axis first, which makes the value axis entry 1. The
    // assertion below guards this order.
    const kes::GlyphPos* axis = area.axisEntry(1);
    ASSERT_EQ(axis->glyph, value);
    // The plot's box is the automatic one: middle = left + width / 2.
    const int32_t middle = plot->position.x + area.plot().getWidth() / 2;
    // The axis stands left of the line, so its right edge, and not its centre, meets the middle.
    EXPECT_EQ(axis->position.x + value->getWidth(), middle);
}

}  // namespace

TEST(PlotArea, AFlatChartDrawsItsSeriesAtThePlotsPlace) {
    ChartFixture fixture{2};
    // The bar numbers below agree with a gap of 50 % and one series: cluster 1, G = 0.5 / 0.5 = 1,
    // bar width 200 / (1 + 1) = 100, and half of the remaining 100 on either side.
    fixture.chart->view.values[0] = 50;
    fixture.categoriesAndValues(0, 100, 25);
    fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1);
    fixture.layOut(400, 200);
    // Calls recorded while the chart was built are dropped, so that the search below sees just
    // those of this drawing.
    fixture.vect.pointLists.clear();
    fixture.chart->draw(0, 0, kes::kTopLeftAnchor);
    // The plot stands at (100, 100) of the chart's content; unit 200, bars 100 wide from 50 into
    // their categories, the first of value 50 from 100 down to 200.
    const int32_t x = fixture.chart->getContentLeft() + 100;
    const int32_t y = fixture.chart->getContentTop() + 100;
    // Index 0 also stands for "not found", so the bar must come after at least one other recorded
    // call.
    size_t bar = 0;
    for (size_t i = 0; i < fixture.vect.pointLists.size(); ++i) {
        const auto& call = fixture.vect.pointLists[i];
        if (call.operation == "rectangle" && call.points()[0] == (POINT{x + 50, y + 100})) bar = i;
    }
    ASSERT_NE(bar, 0u);
    // The value 50 is half of the scale's 100, so the bar fills the lower half of the plot's
    // height of 200, from 100 down to 200.
    EXPECT_EQ(fixture.vect.pointLists[bar].points()[1], (POINT{x + 150, y + 200}));
}

namespace {

/// Turns the plot to rotation, seen from 15 degrees above, with the standard walls.
void turnWithStandardWalls(charttovect::Plot& plot, uint32_t rotation) {
    // Angles are in tenths of a degree: a rotation of 300 is 30 degrees.
    std::array<uint32_t, 7> values{};
    values[charttovect::Plot::Elevation] = 150;
    values[charttovect::Plot::RotationY] = rotation;
    values[charttovect::Plot::WallFlags] = charttovect::Plot::kWallsDefault;
    plot.setWallFormat(values, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr});
}

// The two colours identify the figures in the tests below, so they must differ from each other and
// from whatever else the scene shows.
constexpr uint32_t kGridColour = 0x00AA00;
constexpr uint32_t kSeriesColour = 0x0000CC;

/// Columns of 50 and 100 in one series on a value axis of 0 to 100 with major gridlines.
void gridlinedColumns(ChartFixture& fixture) {
    charttovect::Axis* value = fixture.valueAxis(Type::Y1, 0, 100, 25);
    fixture.categoryAxis(Type::X1);
    charttovect::DataSeries* s = fixture.series(Series::Column, {50, 100}, Type::Y1, Type::X1);
    s->fill.set(kes::Brush(COLORREF(kSeriesColour), 0));
    fixture.chart->setSize(800, 600);
    // An axis without tick marks draws its gridlines in the minor style.
    value->majorTickStyle().gridlinePen = kes::Pen(kGridColour, 0);
    value->minorTickStyle().gridlinePen = kes::Pen(kGridColour, 0);
    // Fill and gridline pens have to be in place by now, as the figures are made from them in the
    // build.
    fixture.chart->build();
    fixture.chart->endUpdate();
}

// The kind is tested first, so a colour is asked only of a solid brush.
bool isSolidColour(const kes::Brush& brush, uint32_t colour) {
    return brush.kind() == kes::BrushKind::Solid && brush.getColor() == colour;
}

// Gridlines are recognised by their pen and columns by their brush. An empty slot or a figure
// without a style counts as neither, which lets callers pass every slot without checking it.
bool isFigureOf(const kes::Figure3D* figure, bool gridline) {
    if (figure == nullptr || figure->style == nullptr) return false;
    if (gridline)
        return !figure->style->pen.isNull() && isSolidColour(figure->style->pen.paint(), kGridColour);
    return isSolidColour(figure->style->brush, kSeriesColour);
}

}  // namespace

TEST(Plot, GridlinesLieOnTheWallsBehindEverySolid) {
    // One turn to each side, 30 and 330 degrees, so that the gridlines are tried on both side
    // walls.
    for (const uint32_t rotation : {300u, 3300u}) {
        ChartFixture fixture{2, k3D, kBoxes};
        turnWithStandardWalls(fixture.plot(), rotation);
        gridlinedColumns(fixture);
        const kes::FigureSet3D* figures = fixture.plot().figureSet();
        ASSERT_NE(figures, nullptr);
        // The start values lie outside the slots, -1 below and slots() above. If no figure of a
        // kind is found they remain, and the assertions after the loop stop the test instead of
        // comparing them.
        int32_t lastGridline = -1;
        int32_t firstSolid = figures->slots();
        for (int32_t slot = 0; slot < figures->slots(); ++slot) {
            if (isFigureOf(figures->at(slot), true)) lastGridline = slot;
            if (isFigureOf(figures->at(slot), false)) firstSolid = std::min(firstSolid, slot);
        }
        ASSERT_GE(lastGridline, 0);
        ASSERT_LT(firstSolid, figures->slots());
        // Slots are taken as running from back to front: the last gridline must come before the
        // first column.
        EXPECT_LT(lastGridline, firstSolid) << rotation;
    }
}

TEST(Plot, StandardWallsStandOnTheSidesAwayFromTheViewerWithTheirGridlines) {
    // Turned to the right the left wall is the far one, turned to the left the right wall; seen
    // from behind, the back wall stands at the front of the scene box. A turn of -30 degrees is
    // one of 330, and one of 390 one of 30.
    struct Case {
        uint32_t rotation;
        bool farRight;
        bool farFront;
    };
    // The cast of -300 wraps to 4294966996, and the plot has to read it as a negative angle again.
    // With 3900 it tries the other end, an angle beyond a full turn.
    for (const Case c :
         {Case{300, false, false}, Case{1200, false, true}, Case{2200, true, true}, Case{3300, true, false},
          Case{static_cast<uint32_t>(-300), true, false}, Case{3900, false, false}}) {
        ChartFixture fixture{2, k3D, kBoxes};
        turnWithStandardWalls(fixture.plot(), c.rotation);
        gridlinedColumns(fixture);
        const kes::Vector3D lo = fixture.plot().sceneMin();
        const kes::Vector3D hi = fixture.plot().sceneMax();
        // For a rotation of 1200, 120 degrees, both flags lead to the low end: the side wall is
        // expected at lo.x and the back wall at lo.z.
        const float farSide = c.farRight ? hi.x : lo.x;
        const float farEnd = c.farFront ? lo.z : hi.z;
        kes::Group3D* walls = fixture.plot().buildWalls();
        ASSERT_EQ(walls->childCount(), 3);
        const kes::FigureSet3D* figures = fixture.plot().figureSet();
        // Compares addresses, so the walls in this group must be the very objects the figure set
        // holds, not equal copies.
        const auto shown = [&](const kes::Object3D* wall) {
            for (int32_t slot = 0; slot < figures->slots(); ++slot)
                if (figures->at(slot) == wall) return true;
            return false;
        };
        int32_t sideWalls = 0;
        int32_t backWalls = 0;
        for (kes::Object3D* wall = walls->first(); wall != nullptr; wall = wall->next()) {
            // Every wall faces the viewer and is kept.
            EXPECT_TRUE(shown(wall)) << c.rotation;
            const auto& box = wall->getBounds(true);
            // A wall is a box with no extent in one direction: none in x makes a side wall, none
            // in z a back wall. The floor is flat in y and enters neither count, which is why
            // three walls give one of each.
            if (box.min.x == box.max.x) {
                ++sideWalls;
                EXPECT_EQ(box.min.x, farSide) << c.rotation;
            }
            if (box.min.z == box.max.z) {
                ++backWalls;
                EXPECT_EQ(box.min.z, farEnd) << c.rotation;
            }
        }
        EXPECT_EQ(sideWalls, 1) << c.rotation;
        EXPECT_EQ(backWalls, 1) << c.rotation;
        // The value axis's gridlines run along that same side wall.
        bool onTheSide = false;
        for (int32_t slot = 0; slot < figures->slots(); ++slot) {
            kes::Figure3D* figure = figures->at(slot);
            if (!isFigureOf(figure, true)) continue;
            const auto& box = figure->getBounds(true);
            // A line on the side wall keeps to one x and runs along z. The parts on the back wall
            // have no extent in z and are passed over; a single match is enough.
            if (box.min.x == farSide && box.max.x == farSide && box.max.z > box.min.z) onTheSide = true;
        }
        EXPECT_TRUE(onTheSide) << c.rotation;
    }
}
