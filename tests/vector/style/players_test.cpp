/*
 * Plays line end and marker programs through the two players that turn them into geometry or
 * drawing calls, and compares the exact output. For line ends, the player reads the source line,
 * appends the decoration to a separate target polygon, may shorten the source, and prepares the
 * pen. For markers, the program drives the player, which combines each step with the marker's
 * outline and fill and passes it to a recorder. Coordinates are whole numbers, so rounding is part
 * of what is expected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/recorders/simple_vect_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "vector/shape/vpoly.h"
#include "vector/style/line_end_style.h"
#include "vector/style/line_end_to_poly.h"
#include "vector/style/marker.h"
#include "vector/style/marker_to_vect.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using figeng::testing::SimpleVectRecorder;
using Calls = std::vector<std::string>;
using Points = std::vector<std::pair<int32_t, int32_t>>;

LineEndStyle lineEndOf(uint32_t kind, uint32_t flags = 0) {
    LineEndStyle style;
    style.setFromRecord(LineEndRecord{kind, 1, 1, 1, 1, flags});
    return style;
}

VPoly polyline(const Points& points) {
    VPoly poly;
    for (const auto& [x, y] : points) poly.addPoint(x, y, false);
    return poly;
}

Points pointsOf(const VPoly& poly) {
    Points points;
    for (int32_t i = 0; i < poly.pointCount(); ++i) points.emplace_back(poly.point(i).x, poly.point(i).y);
    return points;
}

struct Placed {
    VPoly source;
    VPoly target;
    Pen pen;
};

// Runs the player on one end of the line and returns all that it may have altered: the source,
// which can be cut, the target, which receives the decoration, and the pen. The pen starts as a
// null pen, so a test can tell whether the player touched it.
Placed placeEnd(const LineEndStyle& style, const Points& line, int32_t penWidth, bool atEnd) {
    Placed placed{polyline(line), VPoly(), Pen()};
    placed.pen.setWidthX(penWidth);
    LineEndToPoly player(&style);
    if (atEnd) {
        player.addEndLineEnd(placed.source, placed.target, placed.pen);
    } else {
        player.addStartLineEnd(placed.source, placed.target, placed.pen);
    }
    return placed;
}

TEST(LineEndToPoly, PlacesTheDecorationOnTheTipAndSetsThePen) {
    const LineEndStyle triangle = lineEndOf(1);
    // The triangle's template runs from its tip at 0,0 to the corners -54,-36 and -54,36. Moved to
    // the line's end at 100,0, the corners land on 46,-36 and 46,36.
    const Placed placed = placeEnd(triangle, {{0, 0}, {100, 0}}, 0, true);
    EXPECT_EQ(pointsOf(placed.target), (Points{{100, 0}, {46, -36}, {46, 36}, {100, 0}}));
    EXPECT_EQ(pointsOf(placed.source), (Points{{0, 0}, {100, 0}})) << "no cut without the flag";
    EXPECT_EQ(placed.pen.style(), static_cast<uint32_t>(PenStyle::Solid));
    EXPECT_EQ(placed.pen.join(), static_cast<uint32_t>(PenJoin::Mitre));
}

TEST(LineEndToPoly, WidensForThePenAndCutsTheLineInsideTheDecoration) {
    // yScale = (73 + 10) / 73, so -54 becomes -61 and -36 becomes -40; cut = 61 * 37 / 55 = 41.
    const LineEndStyle triangle = lineEndOf(1, kLineEndCutLine);
    // Fractions are dropped toward zero: -54 * 83 / 73 is -61.4 and -36 * 83 / 73 is -40.9. The
    // tip stays at 100,0, and the line is shortened by 41 to end at 59, inside the triangle.
    const Placed end = placeEnd(triangle, {{0, 0}, {100, 0}}, 10, true);
    EXPECT_EQ(pointsOf(end.target), (Points{{100, 0}, {39, -40}, {39, 40}, {100, 0}}));
    EXPECT_EQ(pointsOf(end.source), (Points{{0, 0}, {59, 0}}));

    // Without rotation the triangle keeps its template direction and lies at negative x, beyond
    // the start, yet the cut still runs along the line. Without the pen allowance the 54 is not
    // widened, although the pen is 10 wide.
    const LineEndStyle unscaled = lineEndOf(1, kLineEndCutLine | kLineEndNoRotation | kLineEndNoPenAllowance);
    const Placed start = placeEnd(unscaled, {{0, 0}, {100, 0}}, 10, false);
    EXPECT_EQ(pointsOf(start.source), (Points{{36, 0}, {100, 0}})) << "54 * 37 / 55 from the start";
    EXPECT_EQ(pointsOf(start.target), (Points{{0, 0}, {-54, -36}, {-54, 36}, {0, 0}}));
}

TEST(LineEndToPoly, TurnsTheDecorationAlongTheLine) {
    const LineEndStyle triangle = lineEndOf(1);
    const Placed placed = placeEnd(triangle, {{0, 0}, {0, 100}}, 0, true);
    const Points points = pointsOf(placed.target);
    ASSERT_EQ(points.size(), 4U);
    EXPECT_EQ(points[0], (std::pair<int32_t, int32_t>{0, 100}));
    // On a vertical line the base lies 54 below the tip, at y 46, with a corner 36 to each side.
    // Rotation may round by one unit, and the test leaves open which corner comes out on which
    // side, asking only that they lie on opposite ones.
    for (const size_t corner : {1U, 2U}) {
        EXPECT_NEAR(std::abs(points[corner].first), 36, 1) << corner;
        EXPECT_NEAR(points[corner].second, 46, 1) << corner;
    }
    EXPECT_NE(points[1].first > 0, points[2].first > 0);
}

TEST(LineEndToPoly, ABarIsPlacedUnturnedAndAShiftMovesItByHalfItsHeight) {
    // The bar reaches 36 above and below the end point at y 100. It stays upright on this vertical
    // line, where a turned one would lie across it.
    const Placed bar = placeEnd(lineEndOf(11), {{0, 0}, {0, 100}}, 0, true);
    EXPECT_EQ(pointsOf(bar.target), (Points{{0, 136}, {0, 64}}));
    // The shift acts on x alone: both points move by 36 and their y values stay the same.
    const Placed shifted = placeEnd(lineEndOf(11, kLineEndShiftHalfHeight), {{0, 0}, {0, 100}}, 0, true);
    EXPECT_EQ(pointsOf(shifted.target), (Points{{36, 136}, {36, 64}}));
}

TEST(LineEndToPoly, AddsNothingWithoutProgramOrLine) {
    // Each case lacks something different: a line of one point has no direction, a hidden line end
    // is not shown, and kind 0 has no program.
    for (const Placed& placed : {placeEnd(lineEndOf(1), {{5, 5}}, 0, true),
                                 placeEnd(lineEndOf(1, kLineEndHidden), {{0, 0}, {9, 9}}, 0, false),
                                 placeEnd(lineEndOf(0), {{0, 0}, {9, 9}}, 0, true)}) {
        EXPECT_EQ(placed.target.pointCount(), 0);
        EXPECT_TRUE(placed.pen.isNull()) << "the pen is left alone";
    }
}

class MarkerDrawing : public ::testing::Test {
  protected:
    // Gives the marker both an outline and a fill, so a pen or brush missing from the output was
    // left out by the kind or by a step of its program. The marker and the recorder are passed by
    // address and have to outlive the player.
    Calls drawn(uint32_t kind, int32_t size, int32_t x = 0, int32_t y = 0) {
        Marker marker(kind, size);
        marker.outlinePen = Pen(0x0000FF, 0);
        marker.hasOutline = true;
        marker.fillBrush = Brush(0x00FF00, 0);
        marker.hasFill = true;
        SimpleVectRecorder out;
        MarkerToVect player(&marker, &out);
        marker.play(player, x, y);
        return out.lines();
    }
};

TEST_F(MarkerDrawing, AFilledSquareIsOnePolygonWithOutlineAndFill) {
    EXPECT_EQ(drawn(0x4002, 10, 100, 100),
              Calls{"drawPolyPolygon [(95,95) (105,95) (105,105) (95,105) (95,95)] counts{5} pen(0 1x1 solid "
                    "0x000000FF) brush(solid 0x0000FF00)"});
    EXPECT_EQ(
        drawn(2, 10),
        Calls{
            "drawPolyPolygon [(-5,-5) (5,-5) (5,5) (-5,5) (-5,-5)] counts{5} pen(0 1x1 solid 0x000000FF) -"})
        << "without the filled bit there is no brush";
}

// The square behind the cross is filled without a border, and the two strokes over it carry the
// outline pen.
TEST_F(MarkerDrawing, StepsWithStrokeDisabledHaveNoPen) {
    EXPECT_EQ(
        drawn(0x4004, 10),
        (Calls{"drawPolyPolygon [(-5,-5) (-5,5) (5,5) (5,-5) (-5,-5)] counts{5} - brush(solid 0x0000FF00)",
               "drawLine -5 0 5 0 pen(0 1x1 solid 0x000000FF)",
               "drawLine 0 -5 0 5 pen(0 1x1 solid 0x000000FF)"}));
}

// The position becomes the centre and half the size the radius. The outline is drawn twice because
// the program has two ellipse steps, the first with its fill disabled.
TEST_F(MarkerDrawing, CirclesAreEllipsesAboutThePosition) {
    EXPECT_EQ(drawn(0x4005, 10, 3, 4),
              (Calls{"drawEllipse 3 4 5 5 pen(0 1x1 solid 0x000000FF) -",
                     "drawEllipse 3 4 5 5 pen(0 1x1 solid 0x000000FF) brush(solid 0x0000FF00)"}));
}

TEST_F(MarkerDrawing, AnOverridePenTakesThePlaceOfTheOutline) {
    Marker marker(12, 10);
    SimpleVectRecorder out;
    MarkerToVect player(&marker, &out);
    // This marker has no outline of its own, so the first run draws without a pen. The override
    // set afterwards supplies one for the second run.
    marker.play(player, 0, 0);
    player.setOverridePen(Pen(0x123456, 0));
    marker.play(player, 0, 0);
    EXPECT_EQ(out.lines(), (Calls{"drawLine -5 0 5 0 -", "drawLine -5 0 5 0 pen(0 1x1 solid 0x00123456)"}));
}

TEST_F(MarkerDrawing, PointsCollectedIntoAPathLeaveTheCurrentPoint) {
    Marker marker(2, 10);
    marker.outlinePen = Pen(0x0000FF, 0);
    marker.hasOutline = true;
    SimpleVectRecorder out;
    MarkerToVect player(&marker, &out);
    player.setStrokeDisabled(0);
    // Sets the current point to 1,2. The moves between beginPath and endPath only collect points,
    // so the ellipse is centred on 1,2 and the last line starts there, not at 20,10.
    player.moveTo(1, 2);
    player.beginPath();
    player.moveTo(10, 10);
    player.lineTo(20, 10);
    player.endPath();
    player.ellipse(3, 3);
    player.lineTo(5, 6);
    EXPECT_EQ(out.lines(), (Calls{"drawPolyPolygon [(10,10) (20,10)] counts{2} pen(0 1x1 solid 0x000000FF) -",
                                  "drawEllipse 1 2 3 3 pen(0 1x1 solid 0x000000FF) -",
                                  "drawLine 1 2 5 6 pen(0 1x1 solid 0x000000FF)"}));
}

TEST_F(MarkerDrawing, OnTheVectorInterfaceEveryStepCarriesTheTransform) {
    Marker marker(0x4004, 10);
    marker.outlinePen = Pen(0x0000FF, 0);
    marker.hasOutline = true;
    TransformStack shift;
    shift.pushTranslation(7, 0);
    figeng::testing::VectRecorder out;
    MarkerToVect player(&marker, &out, &shift);
    marker.play(player, 0, 0);
    // The coordinates stay untransformed, with -5 to 5 still about the origin, and the shift by 7
    // travels beside them as a transform. The filled bit yields no brush here because the marker
    // has no fill set.
    EXPECT_EQ(out.log.lines, (Calls{"polyPolygon(given, given, 1, no pen, no brush, xf (7 0) (1007 100))",
                                    "line(-5, 0, 5, 0, pen 0 1x1 #ff, xf (7 0) (1007 100))",
                                    "line(0, -5, 0, 5, pen 0 1x1 #ff, xf (7 0) (1007 100))"}));
}

}  // namespace
}  // namespace kes
