/*
 * Translates path commands into calls on a shared point buffer, rounding coordinates and
 * converting angles on the way in. A move adds no point by itself: it is remembered, and the next
 * line adds it first, while an arc or curve takes it as its start. Closing or ending a figure
 * drops the pending move but keeps its point, which is still the start for a curve that follows at
 * once.
 */
#include "shapes/base/path_builder.h"

#include "foundation/math/numeric.h"
#include "shapes/base/guide_math.h"
#include "shapes/node/generic_node.h"
#include "vector/shape/varc.h"

namespace smartarttovect {

Coord::Coord(float guide) : value(kes::truncToInt32(guide + 0.5f)), finite(std::isfinite(guide)) {}

Angle::Angle(float a) : radians(toRadians(a)) {}

Angle::Angle(int32_t a) {
    constexpr int32_t kQuarter = 5400000;
    constexpr float kQuarters[] = {-4.712389f, -3.1415927f, -1.5707964f, 0.0f,
                                   1.5707964f, 3.1415927f,  4.712389f,   6.2831855f};
    // The range test keeps the index within 0 to 7, and the quotient is exact: 10800000 / 5400000
    // + 3 = 5 picks 3.1415927. Multiples outside the range are converted like other angles.
    if (a % kQuarter == 0 && a >= -3 * kQuarter && a <= 4 * kQuarter) {
        radians = kQuarters[a / kQuarter + 3];
    } else {
        radians = toRadians(static_cast<float>(a));
    }
}

POINT PathBuilder::current() const {
    if (path_.isNewFigure() || path_.pointCount() == 0) return move_;
    return path_.point(path_.pointCount() - 1);
}

void PathBuilder::openPendingMove() {
    if (!movePending_) return;
    movePending_ = false;
    path_.addPoint(move_.x, move_.y, true);
}

const kes::DetailLevel& PathBuilder::detail() { return node_.detailLevel(); }

void PathBuilder::moveTo(Coord x, Coord y) {
    path_.endFigure(false);
    move_ = POINT{x.value, y.value};
    movePending_ = true;
}

void PathBuilder::lnTo(Coord x, Coord y) {
    openPendingMove();
    path_.addPoint(x.value, y.value, true);
}

void PathBuilder::arcTo(Coord wR, Coord hR, Angle stAng, Angle swAng) {
    const int32_t segments = detail().arcSegments;
    const POINT start = current();
    // Returning before movePending_ changes lets a later line still open the figure at the move
    // point.
    if (!std::isfinite(stAng.radians) || !std::isfinite(swAng.radians)) return;
    const int32_t before = path_.pointCount();
    path_.addArc(kes::VArc(start, wR.value, hR.value, stAng.radians, swAng.radians, 0.0f, false, false),
                 segments);
    // An arc too short for one segment leaves a pending moveTo to open the figure.
    if (path_.pointCount() != before) movePending_ = false;
}

void PathBuilder::cubicBezTo(Coord x1, Coord y1, Coord x2, Coord y2, Coord x, Coord y) {
    const int32_t steps = detail().bezierSegments;
    const POINT start = current();
    // The curve is handed its start point, so the pending move is dropped instead of being added
    // as a point of its own.
    movePending_ = false;
    path_.addCubicBezier(start, POINT{x1.value, y1.value}, POINT{x2.value, y2.value}, POINT{x.value, y.value},
                         steps);
}

void PathBuilder::quadBezTo(Coord x1, Coord y1, Coord x, Coord y) {
    const int32_t steps = detail().bezierSegments;
    const POINT start = current();
    movePending_ = false;
    path_.addQuadBezier(start, POINT{x1.value, y1.value}, POINT{x.value, y.value}, steps);
}

void PathBuilder::close() {
    movePending_ = false;
    path_.endFigure(true);
}

void PathBuilder::endFigure() {
    movePending_ = false;
    path_.endFigure(false);
}

}  // namespace smartarttovect
