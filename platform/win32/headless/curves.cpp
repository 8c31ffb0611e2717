#include "curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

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

/// Where a trace stops in one quadrant, and the pixel it would take one step further on.
struct TraceEnd {
    int64_t along, across, nextAlong, nextAcross;
};

std::optional<TraceEnd> traceEnd(double alongCentre, double alongRadius, double acrossCentre,
                                 double acrossRadius, double alongSign, double acrossSign) {
    if (alongRadius < 1 || acrossRadius < 1) return std::nullopt;
    const double a2 = alongRadius * alongRadius, b2 = acrossRadius * acrossRadius;
    auto across = [&](double u) {
        const double du = u - alongCentre;
        return acrossRadius * std::sqrt(std::max(0.0, 1 - du * du / a2));
    };
    auto kept = [&](double u) {
        const double du = u - alongCentre;
        return du * alongSign >= 0 && std::fabs(du) <= alongRadius && std::fabs(du) * b2 <= across(u) * a2;
    };
    // The curve runs at the diagonal this far from the centre along the trace.
    const double turn = a2 / std::sqrt(a2 + b2);
    const double from = std::round(alongCentre + alongSign * (turn + 2));
    for (double u = from; std::fabs(u - from) <= 5; u -= alongSign) {
        if (!kept(u)) continue;
        const double next = u + alongSign;
        return TraceEnd{int64_t(u), roundTowards(acrossCentre + acrossSign * across(u), acrossCentre),
                        int64_t(next), roundTowards(acrossCentre + acrossSign * across(next), acrossCentre)};
    }
    return std::nullopt;
}

}  // namespace

void ellipsePixels(const EllipseShape& e, const AngleRange& range, const RECT& box,
                   const std::function<void(int, int)>& emit) {
    // A whole turn holds every angle: no pixel's need be found.
    const bool whole = range.sweep >= kTwoPi;
    auto put = [&](int64_t x, int64_t y) {
        if (x < int64_t{box.left} - 1 || x > box.right || y < int64_t{box.top} - 1 || y > box.bottom) return;
        if (!whole && !range.contains(angleOf(e, double(x), double(y)))) return;
        emit(int(x), int(y));
    };
    traceAlong(e.cx, e.rx, e.cy, e.ry, double(box.left) - 1, double(box.right),
               [&](int64_t x, int64_t y) { put(x, y); });
    traceAlong(e.cy, e.ry, e.cx, e.rx, double(box.top) - 1, double(box.bottom),
               [&](int64_t y, int64_t x) { put(x, y); });
    // Where the two traces hand over they may leave a pixel between them on a flat or a steep
    // ellipse: the column trace then takes one more step, so that the outline stays closed.
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0}) {
            const auto columns = traceEnd(e.cx, e.rx, e.cy, e.ry, sx, sy);
            const auto rows = traceEnd(e.cy, e.ry, e.cx, e.rx, sy, sx);
            if (!columns || !rows) continue;
            const int64_t apart =
                std::max(std::abs(columns->along - rows->across), std::abs(columns->across - rows->along));
            if (apart >= 2) put(columns->nextAlong, columns->nextAcross);
        }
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

namespace {

/// An angle brought into [0, 2 pi).
double turnOf(double a) {
    double t = std::fmod(a, kTwoPi);
    if (t < 0) t += kTwoPi;
    return t >= kTwoPi ? 0 : t;
}

/// An angle brought into (-pi, pi].
double signedTurn(double a) {
    const double t = turnOf(a);
    return t > std::numbers::pi ? t - kTwoPi : t;
}

LONG clampedLong(double v) { return LONG(std::clamp(std::floor(v), double(INT32_MIN), double(INT32_MAX))); }

}  // namespace

double ArcPixels::cornerDirection(int64_t x, int64_t y) const {
    return std::atan2(std::trunc(e_.cy - double(y)), std::trunc(double(x) - e_.cx));
}

double ArcPixels::pixelDirection(int64_t x, int64_t y) const {
    return std::atan2(e_.cy - double(y), double(x) - e_.cx);
}

ArcPixels::Key ArcPixels::keyOf(int64_t x, int64_t y) const {
    const double corner = cornerDirection(x, y);
    Key k{turnOf(corner - base_), signedTurn(pixelDirection(x, y) - corner)};
    // The pixel that shares the start pixel's corner but comes before it closes the round.
    if (k.turn == 0 && k.order < baseOrder_) k.turn = kTwoPi;
    return k;
}

ArcPixels::Tie ArcPixels::tieOf(double dx, double dy, bool start) const {
    // Along an axis the radial meets the pixel (or the two pixels) on the centre line. Which of
    // them takes it depends on the axis and on which end of the arc it is.
    if (dx == 0 || dy == 0) {
        const bool vertical = dx == 0;
        const double c = vertical ? e_.cx : e_.cy;
        const bool straddles = c != std::floor(c);
        if ((vertical && dy > 0) || (!vertical && dx < 0)) return Tie::Before;
        if (vertical) return Tie::Last;
        return straddles || !start ? Tie::First : Tie::Before;
    }
    // Elsewhere the radial passes beside the corner, the origin being up to half a pixel off the
    // centre: the pixel holds it unless it passes on the clockwise side.
    return dx * (e_.cy - origin_.y) - dy * (origin_.x - e_.cx) < 0 ? Tie::Before : Tie::Last;
}

POINT ArcPixels::holder(DPoint towards, bool start) const {
    const double dx = towards.x - origin_.x, dy = origin_.y - towards.y;
    const double direction = std::atan2(dy, dx);
    // Where the radial meets the curve; the pixel that holds it lies within a few pixels.
    const double rx = std::max(e_.rx, 0.5), ry = std::max(e_.ry, 0.5);
    const double c = std::cos(direction), s = -std::sin(direction);
    const double u = (origin_.x - e_.cx) / rx, v = (origin_.y - e_.cy) / ry, du = c / rx, dv = s / ry;
    const double a = du * du + dv * dv, b = u * du + v * dv, k = u * u + v * v - 1;
    const double t = (-b + std::sqrt(std::max(0.0, b * b - a * k))) / a;
    const double px = origin_.x + t * c, py = origin_.y + t * s;
    const RECT around{clampedLong(px - 4), clampedLong(py - 4), clampedLong(px + 5), clampedLong(py + 5)};
    const Tie tie = tieOf(dx, dy, start);
    POINT found{clampedLong(px + 0.5), clampedLong(py + 0.5)};
    double best = HUGE_VAL, bestOrder = 0;
    ellipsePixels(e_, AngleRange{}, around, [&](int x, int y) {
        const double tx = std::trunc(double(x) - e_.cx), ty = std::trunc(e_.cy - double(y));
        const double corner = std::atan2(ty, tx);
        const bool parallel = dx * ty - dy * tx == 0 && dx * tx + dy * ty > 0;
        double gap = parallel ? 0 : turnOf(direction - corner);
        if (parallel && tie == Tie::Before) gap = kTwoPi;
        // Among pixels that share a corner the later one holds the radial, unless the first.
        double order = signedTurn(pixelDirection(x, y) - corner);
        if (parallel && tie == Tie::First) order = -order;
        if (gap < best || (gap == best && order > bestOrder)) {
            best = gap;
            bestOrder = order;
            found = POINT{x, y};
        }
    });
    return found;
}

ArcPixels::ArcPixels(const EllipseShape& e, DPoint origin, DPoint start, DPoint end)
    : e_(e), origin_(origin) {
    startHolder_ = holder(start, true);
    // Radials in one direction close the curve, whichever way a tie would fall for either end.
    const double sx = start.x - origin.x, sy = start.y - origin.y, ex = end.x - origin.x,
                 ey = end.y - origin.y;
    const bool together = sx * ey - sy * ex == 0 && sx * ex + sy * ey > 0;
    endHolder_ = together ? startHolder_ : holder(end, false);
    base_ = cornerDirection(startHolder_.x, startHolder_.y);
    baseOrder_ = signedTurn(pixelDirection(startHolder_.x, startHolder_.y) - base_);
    whole_ = startHolder_.x == endHolder_.x && startHolder_.y == endHolder_.y;
    endKey_ = whole_ ? Key{kTwoPi, HUGE_VAL} : keyOf(endHolder_.x, endHolder_.y);
    // The arc begins with the pixel after the one that holds the start radial.
    const Key startKey{0, baseOrder_};
    std::optional<std::pair<Key, POINT>> next;
    const RECT around{clampedLong(double(startHolder_.x) - 2), clampedLong(double(startHolder_.y) - 2),
                      clampedLong(double(startHolder_.x) + 3), clampedLong(double(startHolder_.y) + 3)};
    ellipsePixels(e_, AngleRange{}, around, [&](int x, int y) {
        const Key k = keyOf(x, y);
        if (startKey < k && (!next || k < next->first)) next.emplace(k, POINT{x, y});
    });
    first_ = next ? next->second : startHolder_;
}

void ArcPixels::trace(const RECT& box, const std::function<void(int, int)>& emit) const {
    const Key startKey{0, baseOrder_};
    ellipsePixels(e_, AngleRange{}, box, [&](int x, int y) {
        const Key k = keyOf(x, y);
        if (startKey < k && k < endKey_) emit(x, y);
    });
}

std::vector<POINT> ArcPixels::ordered(const RECT& box) const {
    std::vector<std::pair<Key, POINT>> found;
    trace(box, [&](int x, int y) { found.emplace_back(keyOf(x, y), POINT{x, y}); });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<POINT> out;
    out.reserve(found.size());
    // The traces along both axes meet where the curve runs diagonally and may give a pixel twice.
    for (const auto& [key, p] : found)
        if (out.empty() || out.back().x != p.x || out.back().y != p.y) out.push_back(p);
    return out;
}

}  // namespace headless
