#include "curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace headless {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// Rounds to the nearest integer, a tie going towards `centre`, so that an outline comes out
/// symmetric about its centre.
int64_t roundTowards(double v, double centre) {
    const double r = v < centre ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    return int64_t(std::clamp(r, -9.0e15, 9.0e15));
}

double angleOf(const EllipseShape& e, double x, double y) {
    const double dx = e.rx > 0 ? (x - e.cx) / e.rx : (x - e.cx);
    const double dy = e.ry > 0 ? (e.cy - y) / e.ry : (e.cy - y);
    return std::atan2(dy, dx);
}

}  // namespace

bool AngleRange::contains(double angle) const {
    if (sweep >= kTwoPi) return true;
    double d = std::fmod(angle - start, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d <= sweep + 1e-9;
}

namespace {

/// One pixel for each step along an axis, where the curve runs closer to that axis than to the
/// other: `along` and `across` are the centre and radius on each, and `emit` gets the two
/// coordinates in that order.
void traceAlong(double alongCentre, double alongRadius, double acrossCentre, double acrossRadius,
                double first, double last, const std::function<void(int64_t, int64_t)>& emit) {
    const double a2 = alongRadius * alongRadius, b2 = acrossRadius * acrossRadius;
    first = std::max(first, std::ceil(alongCentre - alongRadius));
    last = std::min(last, std::floor(alongCentre + alongRadius));
    for (double u = first; u <= last; ++u) {
        const double du = u - alongCentre;
        const double t = alongRadius > 0 ? 1 - du * du / a2 : 1;
        const double dv = acrossRadius * std::sqrt(std::max(0.0, t));
        if (std::fabs(du) * b2 > dv * a2) continue;
        emit(int64_t(u), roundTowards(acrossCentre - dv, acrossCentre));
        emit(int64_t(u), roundTowards(acrossCentre + dv, acrossCentre));
    }
}

}  // namespace

void ellipsePixels(const EllipseShape& e, const AngleRange& range, const RECT& box,
                   const std::function<void(int, int)>& emit) {
    auto put = [&](int64_t x, int64_t y) {
        if (x < int64_t{box.left} - 1 || x > box.right || y < int64_t{box.top} - 1 || y > box.bottom) return;
        if (!range.contains(angleOf(e, double(x), double(y)))) return;
        emit(int(x), int(y));
    };
    traceAlong(e.cx, e.rx, e.cy, e.ry, double(box.left) - 1, double(box.right),
               [&](int64_t x, int64_t y) { put(x, y); });
    traceAlong(e.cy, e.ry, e.cx, e.rx, double(box.top) - 1, double(box.bottom),
               [&](int64_t y, int64_t x) { put(x, y); });
}

POINT ellipsePoint(const EllipseShape& e, double angle) {
    const double x = e.cx + e.rx * std::cos(angle), y = e.cy - e.ry * std::sin(angle);
    return POINT{LONG(std::clamp(roundTowards(x, e.cx), int64_t{INT32_MIN}, int64_t{INT32_MAX})),
                 LONG(std::clamp(roundTowards(y, e.cy), int64_t{INT32_MIN}, int64_t{INT32_MAX}))};
}

Ring ellipsePath(const EllipseShape& e, double start, double sweep) {
    const double perimeter = kTwoPi * std::max(e.rx, e.ry);
    const int full = int(std::clamp(perimeter / 2, 16.0, 4096.0));
    const int n = std::max(2, int(std::ceil(full * std::min(std::fabs(sweep), kTwoPi) / kTwoPi)));
    Ring ring;
    ring.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        ring.push_back(DPoint{e.cx + e.rx * std::cos(a), e.cy - e.ry * std::sin(a)});
    }
    return ring;
}

}  // namespace headless
