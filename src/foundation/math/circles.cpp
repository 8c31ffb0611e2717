#include "foundation/math/circles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/math/numeric.h"

namespace kes {

namespace {

// Differences of 32-bit coordinates need 33 bits; their squares are summed in double, which is
// exact for every distance below 2^26 and close beyond it.
double wideDifference(int32_t from, int32_t to) { return static_cast<double>(int64_t{to} - int64_t{from}); }

double distanceOf(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

int32_t pointDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return truncToInt32(distanceOf(wideDifference(x0, x1), wideDifference(y0, y1)));
}

double pointDistanceDouble(double x0, double y0, double x1, double y1) {
    return distanceOf(x1 - x0, y1 - y0);
}

bool intersectCircles(int32_t x0, int32_t y0, int32_t r0, int32_t x1, int32_t y1, int32_t r1, int32_t& ax,
                      int32_t& ay, int32_t& bx, int32_t& by) {
    const double dx = wideDifference(x0, x1);
    const double dy = wideDifference(y0, y1);
    const int64_t d = truncToInt64(distanceOf(dx, dy));
    if (d > int64_t{r0} + int64_t{r1} || d < std::llabs(int64_t{r0} - int64_t{r1})) return false;
    if (d == 0) {
        ax = bx = addSaturated(x0, r0);
        ay = by = y0;
        return true;
    }
    const auto dd = static_cast<double>(d);
    const auto rr0 = static_cast<double>(r0);
    const auto rr1 = static_cast<double>(r1);
    const double a = (dd * dd - rr1 * rr1 + rr0 * rr0) / (2.0 * dd);
    const double footX = x0 + dx * a / dd;
    const double footY = y0 + dy * a / dd;
    // Never below 0 for exact input; rounding of huge coordinates may take it just under.
    const double h = std::sqrt(std::max(0.0, rr0 * rr0 - a * a));
    ax = truncToInt32(footX - h * dy / dd);
    ay = truncToInt32(footY + h * dx / dd);
    bx = truncToInt32(footX + h * dy / dd);
    by = truncToInt32(footY - h * dx / dd);
    return true;
}

bool circleTangentPoints(int32_t cx, int32_t cy, int32_t r, int32_t px, int32_t py, int32_t& ax, int32_t& ay,
                         int32_t& bx, int32_t& by) {
    // The tangents touch where the circle meets the circle over the segment from its centre to the point.
    const auto mx = static_cast<int32_t>((int64_t{cx} + int64_t{px}) / 2);
    const auto my = static_cast<int32_t>((int64_t{cy} + int64_t{py}) / 2);
    return intersectCircles(cx, cy, r, mx, my, pointDistance(cx, cy, mx, my), ax, ay, bx, by);
}

}  // namespace kes
