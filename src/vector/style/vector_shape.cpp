/*
 * Walks shape programs, arrays of steps closed by an End step, to draw, measure or count them.
 * Drawing forwards the steps to a renderer with points shifted to the given origin; measuring
 * works in the program's own frame and needs no renderer. The walks are bounded by the End step
 * alone, so a program must contain one.
 */
#include "vector/style/vector_shape.h"

#include <algorithm>

#include "foundation/math/numeric.h"

namespace kes {

void VectorShape::play(VectorShapeRenderer& renderer, int32_t x0, int32_t y0) const {
    const ShapeStep* step = getProgram();
    if (step == nullptr) return;
    for (; step->op != static_cast<int32_t>(ShapeOp::End); ++step) {
        // Computed for each step but used only by those that carry a point. Saturation keeps
        // far-off points at the integer limits and avoids overflow.
        const int32_t x = addSaturated(x0, step->a);
        const int32_t y = addSaturated(y0, step->b);
        switch (static_cast<ShapeOp>(step->op)) {
            case ShapeOp::SetStrokeDisabled:
                renderer.setStrokeDisabled(step->a);
                break;
            case ShapeOp::SetFillDisabled:
                renderer.setFillDisabled(step->a);
                break;
            case ShapeOp::BeginPath:
                renderer.beginPath();
                break;
            case ShapeOp::EndPath:
                renderer.endPath();
                break;
            case ShapeOp::MoveTo:
                renderer.moveTo(x, y);
                break;
            case ShapeOp::LineTo:
                renderer.lineTo(x, y);
                break;
            case ShapeOp::Ellipse:
                // Radii are lengths, so they are passed on without the origin.
                renderer.ellipse(step->a, step->b);
                break;
            case ShapeOp::EllipseTo:
                renderer.ellipseTo(x, y);
                break;
            case ShapeOp::SetLineCap:
                renderer.setLineCap(step->a);
                break;
            case ShapeOp::SetLineJoin:
                renderer.setLineJoin(step->a);
                break;
            // An unknown operation is skipped and the program goes on.
            default:
                break;
        }
    }
    renderer.finish();
}

void VectorShape::getSize(int32_t* width, int32_t* height) const {
    const ShapeStep* step = getProgram();
    int32_t w = 0;
    int32_t h = 0;
    if (step != nullptr) {
        int32_t x = 0;
        int32_t y = 0;
        bool any = false;
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (; step->op != static_cast<int32_t>(ShapeOp::End); ++step) {
            const auto op = static_cast<ShapeOp>(step->op);
            if (op == ShapeOp::MoveTo) {
                x = step->a;
                y = step->b;
            } else if (op == ShapeOp::LineTo || op == ShapeOp::EllipseTo) {
                // The first segment's start opens the extent. From (5, 5) to (10, 5) the smallest
                // x is 5; starting from the zeros above would wrongly stretch the shape to the
                // origin.
                if (!any) {
                    minX = maxX = x;
                    minY = maxY = y;
                    any = true;
                }
                x = step->a;
                y = step->b;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        // Both end points count, hence the added 1: a line from (0, 0) to (10, 4) measures 11 by
        // 5.
        w = any ? addSaturated(subtractSaturated(maxX, minX), 1) : 1;
        h = any ? addSaturated(subtractSaturated(maxY, minY), 1) : 1;
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

int32_t countEntries(const ShapeStep* program) noexcept {
    if (program == nullptr) return 0;
    // Starts at 1 to include the End step, so a program holding nothing else counts 1.
    int32_t n = 1;
    while (program[n - 1].op != static_cast<int32_t>(ShapeOp::End)) ++n;
    return n;
}

}  // namespace kes
