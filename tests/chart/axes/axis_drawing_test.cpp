/*
 * Draws axes into recording fakes and checks the coordinates, counts and anchors that come out.
 * The flat tests read the recorded line calls through linesDrawn and rely on the order of those
 * calls; the 3-D tests read the axis's start, end and mark direction, and count what was added to
 * the scene. The ticks stand at 0, 50 and 100, hence the threes in the expected counts. Loops that
 * draw build a new chart for each case, so recorded calls do not add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/axes/axis_fixture.h"
#include "foundation/error/exception.h"
#include "layout/text_label.h"
#include "scene3d/object3d.h"
#include "vector/style/font.h"

namespace figeng::testing {
namespace {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;

// One line call: its two points as recorded, and whether it came with a transform, which tells
// turned spokes from the upright one.
struct Segment {
    POINT a;
    POINT b;
    bool turned;
};

std::vector<Segment> linesDrawn(const VectRecorder& vect) {
    // Other operations are skipped and call order is kept, since the tests index the result:
    // lines[0] is the axis line and the marks follow. A line call is taken to have at least two
    // points.
    std::vector<Segment> lines;
    for (const auto& call : vect.pointLists) {
        if (call.operation != "line") continue;
        lines.push_back({call.points()[0], call.points()[1], call.hasTransform});
    }
    return lines;
}

/// An axis of 0 to 100 by 50s with a visible line and major marks of the given kind, laid out in
/// a font of height 30 (label offset 10, marks 15 long).
std::unique_ptr<charttovect::ValueAxis> markedAxis(FakeChart& chart, KSAxisTypetag type, uint32_t kind) {
    auto axis = givenValueAxis(chart, type, 0, 100, 50, 50);
    axis->axisStyle().editFont().setSize(30);
    axis->axisStyle().setPen(kes::Pen(0, 0));
    // Kind 1 puts the marks on the plot side of the line and kind 2 on the outer side, as the
    // positions expected below show.
    axis->majorTickStyle().kind = static_cast<kes::KSChartTicktag>(kind);
    axis->majorTickStyle().tickPen = kes::Pen(0xFF, 0);
    const bool vertical = type == KSAxisTypetag::Y1 || type == KSAxisTypetag::Y2;
    // The axis runs along the long side, so ticks lie 200 apart on a horizontal axis and 100 apart
    // on a vertical one.
    axis->setSize(vertical ? 60 : 400, vertical ? 200 : 60);
    axis->endUpdate();
    return axis;
}

TEST(AxisDrawing, BottomAxisMarksHangOutsideOrStandInside) {
    for (const uint32_t kind : {2u, 1u}) {
        FakeChart chart;
        auto axis = markedAxis(chart, KSAxisTypetag::X1, kind);
        axis->draw(100, 300, kes::kTopLeftAnchor);
        const auto lines = linesDrawn(chart.vect);
        ASSERT_EQ(lines.size(), 4u) << "the line and three marks";
        EXPECT_EQ(lines[0].a.x, 100);
        EXPECT_EQ(lines[0].a.y, 300);
        EXPECT_EQ(lines[0].b.x, 500);
        // An inner mark ends on the line at 300, so it starts 15 above, at 285; an outer one runs
        // from 300 to 315.
        const int32_t top = kind == 1 ? 285 : 300;
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(lines[i].a.x, 100 + 200 * static_cast<int32_t>(i - 1)) << kind;
            EXPECT_EQ(lines[i].a.y, top) << kind;
            EXPECT_EQ(lines[i].b.y, top + 15) << kind;
        }
        // Labels hang below, top-centred, at offset + mark length from the mark's start.
        ASSERT_EQ(anchorCode(axis->getLabelAnchor()), 0x10003u);
        const kes::TextLabel* first = axis->ticks().get(0)->existingLabel();
        ASSERT_NE(first, nullptr);
        RECT expected;
        // The label supplies its own expected box, so the check rests on position and anchor, not
        // on fixed text measurements. The 25 is offset 10 plus mark 15: 310 for inner marks, 325
        // for outer ones.
        first->getBoundsAt(100, top + 25, 0x10003, &expected);
        ASSERT_FALSE(chart.text.drawnBoxes.empty());
        RECT drawn;
        chart.text.drawnBoxes[0].getBounds(drawn);
        EXPECT_EQ(drawn.top, expected.top) << kind;
        EXPECT_EQ(drawn.left, expected.left) << kind;
    }
}

TEST(AxisDrawing, LeftAxisMarksPointIntoThePlotAndLabelsStandLeft) {
    FakeChart chart;
    auto axis = markedAxis(chart, KSAxisTypetag::Y1, 1);
    axis->draw(0, 0, kes::kTopLeftAnchor);
    const auto lines = linesDrawn(chart.vect);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].a.x, 60);
    // A vertical axis starts at the bottom: value 0 lies at y = 200 and value 100 at y = 0.
    EXPECT_EQ(lines[0].a.y, 200);
    EXPECT_EQ(lines[0].b.y, 0);
    // Direction (-1, 0): the mark starts 15 right of the line and ends on it.
    EXPECT_EQ(lines[1].a.x, 75);
    EXPECT_EQ(lines[1].b.x, 60);
    EXPECT_EQ(lines[1].a.y, 200);
    EXPECT_EQ(lines[3].a.y, 0);
    EXPECT_EQ(anchorCode(axis->getLabelAnchor()), 0x30002u) << "middle right, left of the line";
}

TEST(AxisDrawing, HiddenAndUnplacedAxesDrawOnlyWhatRemains) {
    FakeChart chart;
    FakeTitle title(&chart.text);
    title.text().label().setText(u"T");
    auto axis = markedAxis(chart, KSAxisTypetag::Y1, 2);
    axis->majorTickStyle().gridlinePen = kes::Pen(0x00FF00, 0);
    axis->setTitle(&title);
    // Hiding takes away the line, marks and labels, but neither the title nor the gridlines.
    axis->setHidden(true);
    axis->endUpdate();
    axis->draw(0, 0, kes::kTopLeftAnchor);
    EXPECT_TRUE(linesDrawn(chart.vect).empty());
    EXPECT_EQ(chart.text.drawnBoxes.size(), 1u) << "the title alone";

    axis->drawGridlines(RECT{0, 10, 60, 210}, RECT{60, 10, 460, 210});
    const auto grid = linesDrawn(chart.vect);
    ASSERT_EQ(grid.size(), 3u) << "gridlines stay";
    // Value 50 lies halfway down the axis rectangle, 10 + 100 = 110, and its gridline crosses the
    // plot rectangle from 60 to 460; value 100 is at the top, y = 10.
    EXPECT_EQ(grid[1].a.x, 60);
    EXPECT_EQ(grid[1].a.y, 110);
    EXPECT_EQ(grid[1].b.x, 460);
    EXPECT_EQ(grid[2].a.y, 10);

    FakeChart other;
    FakeTitle otherTitle(&other.text);
    otherTitle.text().label().setText(u"T");
    auto none = markedAxis(other, KSAxisTypetag::X1, 2);
    none->setTitle(&otherTitle);
    none->setPosition(KSAxisPositiontag::None);
    none->endUpdate();
    none->draw(0, 0, kes::kTopLeftAnchor);
    none->drawGridlines(RECT{0, 0, 400, 40}, RECT{0, 0, 400, 200});
    EXPECT_TRUE(linesDrawn(other.vect).empty());
    EXPECT_EQ(other.text.drawnBoxes.size(), 1u);
}

TEST(AxisDrawing, RadarValueAxisRepeatsAsSpokes) {
    FakeChart chart;
    FakeDrawable radar = drawableOf(12, 6);
    auto axis = givenValueAxis(chart, KSAxisTypetag::RadarValue, 0, 100, 50, 50);
    axis->setPosition(KSAxisPositiontag::RadarValue);
    axis->axisStyle().setPen(kes::Pen(0, 0));
    // Without major marks the major ticks take the minor style, gridlines included.
    axis->minorTickStyle().gridlinePen = kes::Pen(0x00FF00, 0);
    axis->addDrawable(&radar);
    axis->setSize(200, 200);
    axis->endUpdate();
    // The first spoke runs from the centre of the 200 by 200 area straight up to its top edge, a
    // radius of 100.
    ASSERT_EQ(axis->lineStart().x, 100);
    ASSERT_EQ(axis->lineStart().y, 100);
    ASSERT_EQ(axis->lineEnd().y, 0);

    axis->draw(0, 0, kes::kTopLeftAnchor);
    const auto spokes = linesDrawn(chart.vect);
    ASSERT_EQ(spokes.size(), 6u);
    EXPECT_FALSE(spokes[0].turned) << "the first spoke stands straight up";
    EXPECT_EQ(spokes[0].b.x, 100);
    EXPECT_EQ(spokes[0].b.y, 0);
    for (size_t k = 1; k < 6; ++k) EXPECT_TRUE(spokes[k].turned);

    // The recorder keeps adding calls, so it is emptied to count the gridlines alone.
    chart.vect.pointLists.clear();
    axis->drawGridlines(RECT{0, 0, 200, 200}, RECT{0, 0, 200, 200});
    const auto web = linesDrawn(chart.vect);
    ASSERT_EQ(web.size(), 6u * 3u) << "one side of the web per category and tick";
    // The outer ring's first side runs from the top a sixth of a turn on.
    const Segment& side = web[2];
    // Sides come category by category, with the three ticks inside each, so index 2 is the first
    // category at value 100.
    EXPECT_EQ(side.a.x, 100);
    EXPECT_EQ(side.a.y, 0);
    // A sixth of a turn is 60 degrees, so the end lies 100 * sin 60 = 86.6 to one side, at
    // distance 100 from the centre; 1.5 leaves room for rounding to whole pixels.
    EXPECT_NEAR(std::hypot(side.b.x - 100, side.b.y - 100), 100, 1.5);
    EXPECT_NEAR(std::abs(side.b.x - 100), 87, 1.5);

    axis->setCircularGridlines(true);
    // Lines are counted from pointLists and circles from the log, so both are emptied.
    chart.vect.pointLists.clear();
    chart.vect.log.clear();
    axis->drawGridlines(RECT{0, 0, 200, 200}, RECT{0, 0, 200, 200});
    EXPECT_TRUE(linesDrawn(chart.vect).empty());
    EXPECT_EQ(chart.vect.log.only("circle").size(), 3u) << "one circle per tick";

    charttovect::ValueAxis bare(&chart);
    bare.setAxisType(KSAxisTypetag::RadarValue);
    try {
        bare.draw(0, 0, kes::kTopLeftAnchor);
        // Reached only when draw returns normally; the catch takes kes::Exception alone, so an
        // exception of an unrelated type fails the test too.
        FAIL() << "drew spokes without a drawable";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INDEX_OUT_OF_RANGE);
    }
}

TEST(AxisDrawing3D, AtRotationZeroAxesStandOnTheFrontLeftEdges) {
    const struct {
        KSAxisTypetag type;
        kes::Vector3D start;
        kes::Vector3D end;
        kes::Vector3D direction;
    } cases[] = {
        {KSAxisTypetag::X1, {0, 0, 0}, {100, 0, 0}, {0, 0, -1}},
        {KSAxisTypetag::Y1, {0, 0, 0}, {0, 100, 0}, {-1, 0, 0}},
        {KSAxisTypetag::Z1, {100, 0, 0}, {100, 0, 100}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        FakeChart chart;
        chart.subtype = charttovect::ChartSubtype{0x2};
        auto axis = givenValueAxis(chart, c.type, 0, 100, 50, 50);
        axis->majorTickStyle().kind = static_cast<kes::KSChartTicktag>(2);
        axis->majorTickStyle().tickPen = kes::Pen(0, 0);
        axis->setSize(100, 100);
        axis->endUpdate();
        // Counted before drawing, so that only what draw3D adds is checked.
        const int32_t before = chart.scene.root().childCount();
        axis->draw3D(chart.scene);
        const std::string what = std::to_string(static_cast<int>(c.type));
        EXPECT_FLOAT_EQ(axis->start3D().x, c.start.x) << what;
        EXPECT_FLOAT_EQ(axis->start3D().z, c.start.z) << what;
        EXPECT_FLOAT_EQ(axis->end3D().x, c.end.x) << what;
        EXPECT_FLOAT_EQ(axis->end3D().y, c.end.y) << what;
        EXPECT_FLOAT_EQ(axis->end3D().z, c.end.z) << what;
        // EXPECT_FLOAT_EQ allows almost nothing around an expected 0, where a computed direction
        // may keep a tiny remainder, so a fixed tolerance is used.
        EXPECT_NEAR(axis->tickDirection3D().x, c.direction.x, 1e-6) << what;
        EXPECT_NEAR(axis->tickDirection3D().z, c.direction.z, 1e-6) << what;
        ASSERT_EQ(chart.scene.root().childCount(), before + 1) << "one group per axis";
        const auto* group = dynamic_cast<const kes::ComplexObject3D*>(chart.scene.root().last());
        ASSERT_NE(group, nullptr);
        // The line, then three marks and three labels.
        EXPECT_EQ(group->childCount(), 7) << what;
    }

    FakeChart chart;
    chart.subtype = charttovect::ChartSubtype{0x2};
    auto none = givenValueAxis(chart, KSAxisTypetag::X1, 0, 100, 50, 50);
    none->setPosition(KSAxisPositiontag::None);
    none->draw3D(chart.scene);
    // An axis without a position adds no group at all, not even an empty one.
    EXPECT_EQ(chart.scene.root().childCount(), 0);
}

TEST(AxisDrawing3D, LabelAnchorsAndTheUprightEdgeTurnWithTheRotation) {
    // Rotations in tenths of a degree, kept off the quarter turns where the rules change.
    const struct {
        KSAxisTypetag type;
        int32_t rotation;
        uint32_t anchor;
    } anchors[] = {
        {KSAxisTypetag::X1, 0, 0x10003},    {KSAxisTypetag::X1, 450, 0x10002},
        {KSAxisTypetag::X1, 1350, 0x10001}, {KSAxisTypetag::X1, 3150, 0x10001},
        {KSAxisTypetag::Y1, 1350, 0x30002}, {KSAxisTypetag::Y1, 3150, 0x30001},
        {KSAxisTypetag::Z1, 0, 0x30001},    {KSAxisTypetag::Z1, 1350, 0x10002},
        {KSAxisTypetag::Z1, 2250, 0x10001},
    };
    for (const auto& c : anchors) {
        FakeChart chart;
        chart.subtype = charttovect::ChartSubtype{0x2};
        chart.rotation = c.rotation;
        auto axis = givenValueAxis(chart, c.type, 0, 100, 50, 50);
        // The anchor is read without sizing or drawing the axis; only the axis type and the
        // chart's rotation vary.
        EXPECT_EQ(anchorCode(axis->getLabelAnchor()), c.anchor)
            << static_cast<int>(c.type) << " at " << c.rotation;
    }

    // The Y axis stands on the edge nearest the viewer, its marks pointing away from the walls.
    const float h = std::sqrt(0.5f);
    // At 45 degrees both parts of a unit direction are sqrt(0.5) in size. Each expected direction
    // leads from the middle of the floor, (50, 50) in x and z, out through the edge: to x = 100, z
    // = 0 it is (50, -50), hence (h, -h). Rotations 1350 and 3150 expect the same edge.
    const struct {
        int32_t rotation;
        kes::Vector3D start;
        kes::Vector3D direction;
    } edges[] = {
        {450, {0, 0, 0}, {-h, 0, -h}},
        {1350, {100, 0, 0}, {h, 0, -h}},
        {2250, {100, 0, 100}, {h, 0, h}},
        {3150, {100, 0, 0}, {h, 0, -h}},
    };
    for (const auto& c : edges) {
        FakeChart chart;
        chart.subtype = charttovect::ChartSubtype{0x2};
        chart.rotation = c.rotation;
        auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 100, 50, 50);
        axis->setSize(100, 100);
        axis->endUpdate();
        axis->draw3D(chart.scene);
        EXPECT_FLOAT_EQ(axis->start3D().x, c.start.x) << c.rotation;
        EXPECT_FLOAT_EQ(axis->start3D().z, c.start.z) << c.rotation;
        EXPECT_NEAR(axis->tickDirection3D().x, c.direction.x, 1e-5) << c.rotation;
        EXPECT_NEAR(axis->tickDirection3D().z, c.direction.z, 1e-5) << c.rotation;
    }
}

TEST(AxisDrawing3D, ASteepViewFromBelowSwitchesTheXAxisOff) {
    FakeChart chart;
    chart.subtype = charttovect::ChartSubtype{0x2};
    chart.perspective = 30;
    // -0.003 * 900 - 0.103 * 30 - 0.5273 = -6.3173: elevations below -6 hide X axes.
    for (const int32_t elevation : {-6, -7}) {
        chart.elevation = elevation;
        auto axis = givenValueAxis(chart, KSAxisTypetag::X1, 0, 100, 50, 50);
        // The position is read after createTicks, with no drawing in between. Elevation -6 lies
        // above the limit of -6.3173 and keeps the axis; -7 lies below it and turns the position
        // into None.
        axis->createTicks();
        EXPECT_EQ(axis->getPosition() == KSAxisPositiontag::None, elevation == -7) << elevation;
    }
}

}  // namespace
}  // namespace figeng::testing
