/*
 * Works out boxes, point ranges and arc end points for drawing code. Arc values are computed on
 * request, so each arc function asks for the parts it needs before reading them.
 */
#include "gdi/shape_geometry.h"

#include <algorithm>
#include <utility>

#include "foundation/math/numeric.h"
#include "vector/shape/varc.h"

namespace kes {

RECT pointsBox(std::span<const POINT> points) {
    if (points.empty()) return {0, 0, 0, 0};
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

std::span<const POINT> countedPoints(std::span<const POINT> points, std::span<const int32_t> counts) {
    // Summed in 64 bits so that large counts cannot wrap round and pass the size test. Counts 3
    // and 4 take the first 7 points; with only 6 there, none.
    int64_t total = 0;
    for (const int32_t count : counts) {
        if (count < 0) return {};
        total += count;
    }
    if (total > static_cast<int64_t>(points.size())) return {};
    return points.first(static_cast<size_t>(total));
}

RECT arcBounds(const VArc& arc) {
    arc.computeGeometry(VArc::Bounds, 0);
    RECT bounds{};
    arc.getBounds(bounds);
    return bounds;
}

std::array<POINT, 2> radialPoints(const VArc& arc, ZeroSweep zeroSweep) {
    arc.computeGeometry(VArc::StartPoint | VArc::EndPoint | VArc::Sweep, 0);
    const float sweep = arc.getSweep();
    // A sweep of 90 gives end then start, -90 start then end; only 0 consults zeroSweep.
    const bool endFirst = sweep > 0.0F || (sweep == 0.0F && zeroSweep == ZeroSweep::EndFirst);
    if (endFirst) return {arc.getEndPoint(), arc.getStartPoint()};
    return {arc.getStartPoint(), arc.getEndPoint()};
}

}  // namespace kes
