// Flattening of arcs, pies, chords, Bezier curves, rounded rectangles and ellipses.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"

namespace kes {

namespace {

// However many turns a sweep makes, one arc is flattened into no more segments than this.
constexpr int64_t kMaxArcSegments = 65536;

int32_t sumSaturated(int64_t a, int64_t b) { return saturateToInt32(a + b); }

// Segments for the sweep at maxSegments per full turn, bounded by one segment per 3 units of the
// perimeter of the full ellipse (Ramanujan's approximation). 0 or less: nothing to add.
int64_t arcSegmentCount(float sweep, int32_t maxSegments, int32_t rx, int32_t ry) {
    const float sweepDegrees = sweep * 180.0f / kPi;
    const float product = static_cast<float>(maxSegments) * sweepDegrees;
    // floor comes before fabs, so a negative sweep rounds up in size: -90.5 makes 91 segments
    // where 90.5 makes 90.
    const double turns = std::floor(static_cast<double>(product) / 360.0);
    if (!std::isfinite(turns)) return 0;
    const double count = std::fabs(turns);

    const auto a = static_cast<float>(3 * (int64_t{rx} + ry));
    const auto b = static_cast<float>(int64_t{rx} + 3 * int64_t{ry});
    const auto c = static_cast<float>(3 * int64_t{rx} + ry);
    const float perimeter = kPi * (a - std::sqrt(b * c));
    if (std::isnan(perimeter)) return 0;
    // For rx = ry = 10, a is 60, b and c are 40 and the perimeter is about 62.8, so the limit is
    // 62 / 3 + 1 = 21. It belongs to the whole ellipse and is not scaled by the sweep: a quarter
    // arc may use all 21.
    const int64_t limit = truncToInt64(perimeter) / 3 + 1;

    const int64_t n = count >= static_cast<double>(kMaxArcSegments) ? kMaxArcSegments : truncToInt64(count);
    return std::min(n, limit);
}

// t is the ellipse parameter, with the rotation not yet in it. The offsets are truncated before
// the centre is added, so rounding goes towards the centre on both sides: 7.9 and -7.9 become 7
// and -7 wherever the ellipse lies.
POINT arcPoint(float t, float rx, float ry, float rotation, const POINT& centre) {
    const float u = std::cos(t) * rx;
    const float v = std::sin(t) * ry;
    if (rotation == 0.0f) {
        return POINT{sumSaturated(truncToInt32(u), centre.x), sumSaturated(truncToInt32(v), centre.y)};
    }
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    return POINT{sumSaturated(truncToInt32(u * c - v * s), centre.x),
                 sumSaturated(truncToInt32(v * c + u * s), centre.y)};
}

// One coordinate of the cubic Bezier point i of m + 1.
int32_t cubicCoordinate(int32_t p0, int32_t c1, int32_t c2, int32_t p3, int32_t i, int32_t m) {
    // The weights stay whole numbers, k = m - i and j = i, and are divided by m cubed once at the
    // end. With p0 = c1 = 0, c2 = p3 = 100, m = 4 and i = 2 this is (200 * 3 * 2 * 2 + 800) / 64 =
    // 50. m must not be 0.
    const double k = static_cast<double>(m) - i;
    const double j = i;
    const double mm = m;
    const double value = ((c1 * k + c2 * j) * 3.0 * j * k + p0 * k * k * k + p3 * j * j * j) / (mm * mm * mm);
    return truncToInt32(value);
}

int32_t quadCoordinate(int32_t p0, int32_t c, int32_t p1, float t) {
    const float rest = 1.0f - t;
    const float value = static_cast<float>(p0) * (rest * rest) + static_cast<float>(c) * (2.0f * t * rest) +
                        static_cast<float>(p1) * (t * t);
    return truncToInt32(value);
}

}  // namespace

void VPoly::addArc(const VArc& arc, int32_t maxSegments) {
    if (arc.isStraight()) {
        const POINT start = arc.getStartPoint();
        const POINT end = arc.getEndPoint();
        addPoint(start.x, start.y, true);
        addPoint(end.x, end.y, true);
        return;
    }
    const int32_t rx = arc.getRadiusX();
    const int32_t ry = arc.getRadiusY();
    if (rx == 0 && ry == 0) {
        const POINT centre = arc.getCenter();
        addPoint(centre.x, centre.y, true);
        return;
    }
    const float sweep = arc.getSweep();
    const int64_t n = arcSegmentCount(sweep, maxSegments, rx, ry);
    // A count of 0 adds nothing, not even the start point; addClosedArcFigure detects this by
    // comparing pointCount_.
    if (n <= 0) return;

    const float frx = static_cast<float>(rx);
    const float fry = static_cast<float>(ry);
    const float rotation = arc.getRotation();
    // The rotation is taken off the angles here because arcPoint turns the finished point by it.
    const float t0 = ellipseAngleToParameter(frx, fry, arc.getStartAngle() - rotation);
    const float t1 = ellipseAngleToParameter(frx, fry, arc.getEndAngle() - rotation);
    float d = t1 - t0;
    if ((sweep > 0.0f && d < 0.0f) || (sweep <= 0.0f && d > 0.0f)) d = -d;
    const POINT centre = arc.getCenter();

    // n segments need n + 1 points. They are written without a duplicate test, so a figure that
    // already ends at the arc's start then holds that point twice.
    POINT* out = allocPoints(static_cast<int32_t>(n + 1));
    const auto segments = static_cast<float>(n);
    for (int64_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) * d / segments + t0;
        out[i] = arcPoint(t, frx, fry, rotation, centre);
    }
}

void VPoly::addClosedArcFigure(const VArc& arc, int32_t maxSegments, bool throughCentre) {
    endFigure(false);
    // Read only after endFigure, which removes a figure of one point and so can lower the count.
    // If the arc adds nothing, this slot is not in use and must not be read.
    const int32_t start = pointCount_;
    addArc(arc, maxSegments);
    if (pointCount_ > start) {
        if (throughCentre) {
            const POINT centre = arc.getCenter();
            addPoint(centre.x, centre.y, true);
        }
        const POINT first = point(start);
        // An arc that is a single point passes the duplicate tests without growing, and endFigure
        // then removes it. A chord whose ends already coincide gets no second closing point.
        addPoint(first.x, first.y, true);
    }
    endFigure(false);
}

void VPoly::addPie(const VArc& arc, int32_t maxSegments) { addClosedArcFigure(arc, maxSegments, true); }

void VPoly::addChord(const VArc& arc, int32_t maxSegments) { addClosedArcFigure(arc, maxSegments, false); }

void VPoly::addCubicBezier(const POINT& p0, const POINT& c1, const POINT& c2, const POINT& p3,
                           int32_t steps) {
    const bool curved = c1.x != p0.x || c1.y != p0.y || c2.x != p3.x || c2.y != p3.y;
    if (steps <= 2 || !curved) {
        addPoint(p0.x, p0.y, true);
        addPoint(p3.x, p3.y, true);
        return;
    }
    // steps is at least 3 here, so m is at least 2 and cubicCoordinate never divides by 0. Unlike
    // the short case above, p0 is written even if the open figure already ends there.
    POINT* out = allocPoints(steps);
    const int32_t m = steps - 1;
    for (int32_t i = 0; i <= m; ++i) {
        out[i] = POINT{cubicCoordinate(p0.x, c1.x, c2.x, p3.x, i, m),
                       cubicCoordinate(p0.y, c1.y, c2.y, p3.y, i, m)};
    }
}

void VPoly::addQuadBezier(const POINT& p0, const POINT& c, const POINT& p1, int32_t steps) {
    // Fewer than 2 steps still make one segment; the test comes first so that no count wraps.
    const int32_t m = steps > 2 ? steps - 1 : 1;
    POINT* out = allocPoints(m + 1);
    for (int32_t i = 0; i <= m; ++i) {
        // 5 steps give m = 4 and t = 0, 0.25, 0.5, 0.75 and 1; a count of 2 or less gives just the
        // two end points.
        const float t = static_cast<float>(i) / static_cast<float>(m);
        out[i] = POINT{quadCoordinate(p0.x, c.x, p1.x, t), quadCoordinate(p0.y, c.y, p1.y, t)};
    }
}

void VPoly::addRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry, bool flipX,
                         bool flipY, int32_t maxSegments) {
    endFigure(false);
    const int64_t left = std::min(x1, x2);
    const int64_t right = std::max(x1, x2);
    const int64_t top = std::min(y1, y2);
    const int64_t bottom = std::max(y1, y2);
    const int64_t w = 2 * int64_t{rx};
    const int64_t h = 2 * int64_t{ry};
    struct Corner {
        int64_t left, top, right, bottom;
        float from, to;
        int64_t nextX, nextY;  // the straight edge runs from the corner to here
    };
    // With y growing downwards, rising angles run clockwise, beginning at the left side. Without
    // flips, (0, 0) to (100, 60) with rx = 10 and ry = 5 has its first arc in the box (0, 0, 20,
    // 10), from (0, 5) to (10, 0), and the edge then runs to (90, 0).
    const Corner corners[4] = {
        {left, top, left + w, top + h, 3.1415927f, 4.712389f, right - rx, top},
        {right - w, top, right, top + h, 4.712389f, 6.2831855f, right, bottom - ry},
        {right - w, bottom - h, right, bottom, 0.0f, 1.5707964f, left + rx, bottom},
        {left, bottom - h, left + w, bottom, 1.5707964f, 3.1415927f, left, top + ry},
    };
    for (const Corner& corner : corners) {
        const VArc arc(saturateToInt32(corner.left), saturateToInt32(corner.top),
                       saturateToInt32(corner.right), saturateToInt32(corner.bottom), corner.from, corner.to,
                       0.0f, flipX, flipY);
        addArc(arc, maxSegments);
        // Where two corners meet, as when 2 * rx equals the width, the edge has no length and the
        // duplicate test skips its point. The last edge ends at (left, top + ry), so endFigure
        // need not close the outline.
        addPoint(saturateToInt32(corner.nextX), saturateToInt32(corner.nextY), true);
    }
    endFigure(false);
}

void VPoly::addEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool flipX, bool flipY,
                       int32_t maxSegments) {
    endFigure(false);
    const int32_t left = sumSaturated(cx, -int64_t{rx});
    const int32_t top = sumSaturated(cy, -int64_t{ry});
    const int32_t right = sumSaturated(cx, rx);
    const int32_t bottom = sumSaturated(cy, ry);
    addArc(VArc(left, top, right, bottom, 0.0f, kPi, 0.0f, flipX, flipY), maxSegments);
    addArc(VArc(left, top, right, bottom, kPi, kTwoPi, 0.0f, flipX, flipY), maxSegments);
    endFigure(false);
}

void VPoly::toBezierForm() {
    const int32_t n = pointCount_;
    if (n < 2) return;
    if (n == 2) {
        // Taken as copies because allocPoints may move the storage. Each control point falls on an
        // end point, which makes the curve a straight line.
        const POINT p0 = point(0);
        const POINT p1 = point(1);
        allocPoints(2);
        points_[0] = p0;
        points_[1] = p0;
        points_[2] = p1;
        points_[3] = p1;
        return;
    }
    // Two control points go into each gap, so n points become 3n - 2: 4 become 10. Too large a
    // result is refused before any point moves.
    const int64_t added = 2 * int64_t{n} - 2;
    if (int64_t{n} + added > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    allocPoints(static_cast<int32_t>(added));
    // Point i moves to slot 3i, last point first; in rising order, point 1 would overwrite slot 3
    // before point 3 had been read.
    for (int32_t i = n - 1; i >= 1; --i)
        points_[3 * static_cast<size_t>(i)] = points_[static_cast<size_t>(i)];
    const auto at = [&](int64_t i) -> POINT& { return points_[static_cast<size_t>(3 * i)]; };
    const auto control = [&](int64_t index) -> POINT& { return points_[static_cast<size_t>(index)]; };
    // Each coordinate on its own, in wide integers.
    const auto blend = [](int64_t base, int64_t a, int64_t b, int64_t c) {
        return saturateToInt32(base - (a + b + c) / 6);
    };
    const POINT p0 = at(0);
    const POINT p1 = at(1);
    const POINT p2 = at(2);
    // A third of the slope, at the first point, of the parabola through the first three points; n
    // is at least 3 here. For x = 0, 60, 120 it gives 0 - (0 - 240 + 120) / 6 = 20. The far end
    // below mirrors it and gives 100.
    control(1) = POINT{blend(p0.x, 3 * int64_t{p0.x}, -4 * int64_t{p1.x}, p2.x),
                       blend(p0.y, 3 * int64_t{p0.y}, -4 * int64_t{p1.y}, p2.y)};
    const POINT q0 = at(n - 3);
    const POINT q1 = at(n - 2);
    const POINT q2 = at(n - 1);
    control(3 * int64_t{n} - 4) = POINT{blend(q2.x, q0.x, -4 * int64_t{q1.x}, 3 * int64_t{q2.x}),
                                        blend(q2.y, q0.y, -4 * int64_t{q1.y}, 3 * int64_t{q2.y})};
    // The slope at an inner point is half the step between its neighbours, and a third of that
    // sets its two control points: neighbours 0 and 120 around 60 give 40 and 80. Lying opposite
    // each other, they avoid a kink. Slots divisible by 3 are not written, so at() still reads the
    // original points.
    for (int32_t i = 1; i <= n - 2; ++i) {
        const POINT before = at(i - 1);
        const POINT current = at(i);
        const POINT after = at(i + 1);
        const int64_t tx = (int64_t{after.x} - before.x) / 6;
        const int64_t ty = (int64_t{after.y} - before.y) / 6;
        control(3 * int64_t{i} - 1) = POINT{saturateToInt32(current.x - tx), saturateToInt32(current.y - ty)};
        control(3 * int64_t{i} + 1) = POINT{saturateToInt32(current.x + tx), saturateToInt32(current.y + ty)};
    }
}

}  // namespace kes
