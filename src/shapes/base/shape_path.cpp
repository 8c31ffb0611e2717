/*
 * Collects integer points in one flat array, with a parallel list of figure sizes that says how
 * many belong to each figure. Arcs and curves are flattened into short lines, and their points go
 * through addPoint, which opens a figure when needed and drops repeats caused by truncation. The
 * sizes must add up to the number of points, since readers walk the array by them.
 */
#include "shapes/base/shape_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/math/numeric.h"

namespace smartarttovect {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
/// Sweeps beyond this many turns only retrace the ellipse; they are flattened as this many.
constexpr double kMaxTurns = 2.0;

bool samePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

/// Sine and cosine with the float errors of the quarter-turn constants removed, so that an ellipse
/// with a radius of 0 keeps the limit of a thin one (its ends, not its middle, at those angles).
double cleanTrig(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }

/// The ellipse parameter of the point that lies in direction angle from the centre, continued
/// across turns so that it grows with the angle.
double parameterOf(double angle, double rx, double ry) {
    // A point at parameter t is (rx cos t, ry sin t), so its direction and t differ unless the
    // radii are equal. With radii 200 and 100, a direction of 45 degrees gives atan2(2, 1), about
    // 63.4 degrees, which is the point (89.4, 89.4).
    const double principal = std::atan2(rx * cleanTrig(std::sin(angle)), ry * cleanTrig(std::cos(angle)));
    // Adds back the whole turns that atan2 loses: 405 degrees in the same ellipse gives 63.4 + 360
    // = 423.4, so a sweep across the wrap keeps its sign and size.
    return principal + kTurn * std::round((angle - principal) / kTurn);
}

double ellipsePerimeter(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    // Ramanujan's approximation, exact for a circle: radii of 100 give pi * (600 - 400), about
    // 628.3.
    return std::numbers::pi * (3.0 * (a + b) - std::sqrt((3.0 * a + b) * (a + 3.0 * b)));
}

}  // namespace

void ShapePath::reset() {
    points_.clear();
    figures_.clear();
    open_ = false;
}

void ShapePath::addPoint(int32_t x, int32_t y, bool skipDuplicate) {
    const POINT p{x, y};
    if (!open_) {
        figures_.push_back(0);
        open_ = true;
    } else if (skipDuplicate && figures_.back() > 0 && samePoint(points_.back(), p)) {
        return;
    }
    points_.push_back(p);
    ++figures_.back();
}

void ShapePath::endFigure(bool closed) {
    if (!open_) return;
    const int32_t size = figures_.back();
    if (closed && size > 0) {
        const POINT first = points_[points_.size() - static_cast<size_t>(size)];
        if (!samePoint(first, points_.back())) {
            points_.push_back(first);
            ++figures_.back();
        }
    }
    // A lone point is removed from both arrays, which keeps the sizes in step with the points.
    // Trimming the tail is enough because the open figure's points are the last ones.
    if (figures_.back() < 2) {
        points_.resize(points_.size() - static_cast<size_t>(figures_.back()));
        figures_.pop_back();
    }
    open_ = false;
}

void ShapePath::addArc(const POINT& start, float startAngle, float sweep, int32_t rx, int32_t ry,
                       int32_t maxSegments) {
    if (!std::isfinite(startAngle) || !std::isfinite(sweep) || maxSegments < 1) return;
    const double a = rx;
    const double b = ry;
    const double t0 = parameterOf(startAngle, a, b);
    double delta = parameterOf(static_cast<double>(startAngle) + sweep, a, b) - t0;
    const double limit = kMaxTurns * kTurn;
    delta = std::clamp(delta, -limit, limit);
    const double turns = std::fabs(delta) / kTurn;
    // For a quarter circle of radius 100 with maxSegments 64, this gives 16 and the length gives
    // 53, so 16 are used. With radius 10 the length gives 6, and that is used.
    const double bySegments = std::trunc(maxSegments * turns);
    const double byLength = std::trunc(ellipsePerimeter(a, b) * turns / 3.0) + 1.0;
    const int32_t n = static_cast<int32_t>(std::min(bySegments, byLength));
    // Tested before the start point is added, so that an arc too short to draw leaves the buffer
    // untouched.
    if (n < 1) return;
    // The centre is found backwards from the start point, which lies on the ellipse at parameter
    // t0.
    const double cx = start.x - a * std::cos(t0);
    const double cy = start.y - b * std::sin(t0);
    addPoint(start.x, start.y, true);
    for (int32_t i = 1; i <= n; ++i) {
        const double t = t0 + delta * i / n;
        addPoint(kes::truncToInt32(cx + a * std::cos(t)), kes::truncToInt32(cy + b * std::sin(t)), true);
    }
}

void ShapePath::addCubicBezier(const POINT& p0, const POINT& c1, const POINT& c2, const POINT& p3,
                               int32_t steps) {
    const bool straight = samePoint(p0, c1) && samePoint(p3, c2);
    // This branch also keeps steps - 1 below from being 0 or negative.
    if (steps <= 2 || straight) {
        addPoint(p0.x, p0.y, true);
        addPoint(p3.x, p3.y, true);
        return;
    }
    for (int32_t i = 0; i < steps; ++i) {
        // Five steps give t = 0, 0.25, 0.5, 0.75 and 1, so both end points come out exactly.
        const double t = static_cast<double>(i) / (steps - 1);
        const double u = 1.0 - t;
        const double k0 = u * u * u;
        const double k1 = 3.0 * u * u * t;
        const double k2 = 3.0 * u * t * t;
        const double k3 = t * t * t;
        addPoint(kes::truncToInt32(k0 * p0.x + k1 * c1.x + k2 * c2.x + k3 * p3.x),
                 kes::truncToInt32(k0 * p0.y + k1 * c1.y + k2 * c2.y + k3 * p3.y), true);
    }
}

void ShapePath::addQuadBezier(const POINT& p0, const POINT& c, const POINT& p1, int32_t steps) {
    // At least one segment, so that the division by n is valid even for steps of 0 or 1. With
    // coordinates 0, 10 and 5, t = 0.5 gives 6.25, stored as 6.
    const int32_t n = std::max(steps - 1, 1);
    for (int32_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1.0f - t;
        const float x = u * u * static_cast<float>(p0.x) + 2.0f * u * t * static_cast<float>(c.x) +
                        t * t * static_cast<float>(p1.x);
        const float y = u * u * static_cast<float>(p0.y) + 2.0f * u * t * static_cast<float>(c.y) +
                        t * t * static_cast<float>(p1.y);
        addPoint(kes::truncToInt32(x), kes::truncToInt32(y), true);
    }
}

}  // namespace smartarttovect
