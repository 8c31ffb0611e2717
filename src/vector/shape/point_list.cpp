/*
 * Flips the answer at each polygon edge beyond p in y, comparing integer products so that no
 * division rounds.
 */
#include "vector/shape/point_list.h"

namespace kes {

bool pointInPolygon(const POINT& p, std::span<const POINT> points) {
    // Products of two coordinate differences need more than 64 bits.
    using Wide = __int128;
    const size_t n = points.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t k = 0; k < n; ++k) {
        const POINT& a = points[k == 0 ? n - 1 : k - 1];
        const POINT& b = points[k];
        if ((a.x < p.x) == (b.x < p.x)) continue;
        const POINT& low = a.x < b.x ? a : b;
        const POINT& high = a.x < b.x ? b : a;
        const Wide left = (Wide{p.y} - low.y) * (Wide{high.x} - low.x);
        const Wide right = (Wide{p.x} - low.x) * (Wide{high.y} - low.y);
        // For p (1, 1) and the edge (0, 0) to (4, 8), 4 < 8 flips; a point on the edge gives
        // equality and does not.
        if (left < right) inside = !inside;
    }
    return inside;
}

}  // namespace kes
