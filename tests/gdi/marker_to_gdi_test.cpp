/*
 * Plays small shape programs through the renderer and reads pixels to see what was drawn. A
 * program is a list of steps, each an operation with two numbers, and play() receives an origin
 * that is added to the coordinates. Outline and fill are switched separately by steps within the
 * program, and figures can be drawn singly or gathered into a path. The shapes are temporaries
 * that live until play() returns.
 */
#include "gdi/marker_to_gdi.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/vector_shape.h"

namespace kes::testing {
namespace {

class ProgramShape : public VectorShape {
  public:
    explicit ProgramShape(std::vector<ShapeStep> steps) : steps_(std::move(steps)) {
        // getProgram() hands out a bare pointer without a length, so the list must finish with an
        // End step for the player to know where to stop.
        steps_.push_back({static_cast<int32_t>(ShapeOp::End), 0, 0});
    }
    const ShapeStep* getProgram() const override { return steps_.data(); }

  private:
    std::vector<ShapeStep> steps_;
};

ShapeStep step(ShapeOp op, int32_t a = 0, int32_t b = 0) { return {static_cast<int32_t>(op), a, b}; }

using Markers = Canvas;

TEST_F(Markers, OutlineAndFillStayOffUntilTheProgramTurnsThemOn) {
    const Pen black(kBlack, 0);
    const Brush red(kRed, 0);
    MarkerToGdi renderer(*layer, &black, &red);
    ProgramShape({step(ShapeOp::MoveTo, 0, 0), step(ShapeOp::LineTo, 40, 0), step(ShapeOp::Ellipse, 5, 5)})
        .play(renderer, 10, 10);
    // With the origin at (10, 10) the line would cover x from 10 to 50 and the ellipse would reach
    // 55, so this row crosses both.
    for (int x = 10; x < 60; ++x) EXPECT_EQ(pixel(x, 10), kWhite) << x;
}

TEST_F(Markers, EllipsesOutsideAPathAreDrawnAroundTheCurrentPoint) {
    const Pen black(kBlack, 0);
    const Brush red(kRed, 0);
    MarkerToGdi renderer(*layer, &black, &red);
    // Radii (3, 2) about (10, 10): the box (7, 8)-(13, 12); line caps and joins change nothing.
    ProgramShape({step(ShapeOp::SetFillDisabled, 0), step(ShapeOp::SetLineCap, 0x200),
                  step(ShapeOp::SetLineJoin, 0x1000), step(ShapeOp::MoveTo, 10, 10),
                  step(ShapeOp::Ellipse, 3, 2), step(ShapeOp::MoveTo, 30, 8),
                  step(ShapeOp::EllipseTo, 36, 12)})
        .play(renderer, 0, 0);
    // Fill was enabled but the outline was not, so the right edge at x = 13 and the top at y = 7
    // must show no black.
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(8, 10), kRed);
    EXPECT_EQ(pixel(6, 10), kWhite);
    EXPECT_EQ(pixel(13, 10), kWhite);
    EXPECT_EQ(pixel(10, 7), kWhite);
    // EllipseTo treats the current point and its own as opposite corners: (30, 8) and (36, 12) put
    // the centre at (33, 10).
    EXPECT_EQ(pixel(33, 10), kRed);
    EXPECT_EQ(pixel(37, 10), kWhite);
}

TEST_F(Markers, PathsDrawTheirFiguresTogetherAndASinglePointDrawsNothing) {
    const Pen black(kBlack, 0);
    const Brush red(kRed, 0);
    MarkerToGdi renderer(*layer, &black, &red);
    ProgramShape({step(ShapeOp::SetFillDisabled, 0), step(ShapeOp::SetStrokeDisabled, 0),
                  step(ShapeOp::BeginPath), step(ShapeOp::MoveTo, 0, 0), step(ShapeOp::LineTo, 20, 0),
                  step(ShapeOp::LineTo, 20, 20), step(ShapeOp::LineTo, 0, 20), step(ShapeOp::MoveTo, 40, 0),
                  step(ShapeOp::LineTo, 60, 0), step(ShapeOp::LineTo, 60, 20), step(ShapeOp::EndPath),
                  step(ShapeOp::BeginPath), step(ShapeOp::MoveTo, 80, 10), step(ShapeOp::LineTo, 80, 10),
                  step(ShapeOp::EndPath)})
        .play(renderer, 10, 10);
    EXPECT_EQ(pixel(20, 20), kRed);
    // No step draws this left side; the path closes the figure from its last point back to its
    // first.
    EXPECT_EQ(pixel(10, 20), kBlack);
    // Inside the second figure, a triangle with corners (50, 10), (70, 10) and (70, 30), filled by
    // the same path as the square.
    EXPECT_EQ(pixel(65, 15), kRed);
    // The second path moves to a point and draws a line to that same point, so not even a dot may
    // appear.
    EXPECT_EQ(pixel(90, 20), kWhite);
}

}  // namespace
}  // namespace kes::testing
