#include "vector/shape/point_list.h"

#include <algorithm>

namespace kes {

RECT boundsOf(const POINT* points, int32_t n) {
    if (points == nullptr || n <= 0) return RECT{0, 0, 0, 0};
    RECT bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int32_t i = 1; i < n; ++i) {
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
    return bounds;
}

bool pointInPolygon(const POINT& p, const POINT* points, int32_t n) {
    // Products of two coordinate differences need more than 64 bits.
    using Wide = __int128;
    if (points == nullptr || n < 3) return false;
    bool inside = false;
    for (int32_t k = 0; k < n; ++k) {
        const POINT& a = points[k == 0 ? n - 1 : k - 1];
        const POINT& b = points[k];
        if ((a.x < p.x) == (b.x < p.x)) continue;
        const POINT& low = a.x < b.x ? a : b;
        const POINT& high = a.x < b.x ? b : a;
        const Wide left = (Wide{p.y} - low.y) * (Wide{high.x} - low.x);
        const Wide right = (Wide{p.x} - low.x) * (Wide{high.y} - low.y);
        if (left < right) inside = !inside;
    }
    return inside;
}

}  // namespace kes
