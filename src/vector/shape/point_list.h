#pragma once
// Questions about lists of points: their bounds, and whether a point lies inside the polygon.

#include <cstdint>

#include "win32/win32.h"

namespace kes {

/// {min x, min y, max x, max y} over the n points, edges included; all 0 for none.
RECT boundsOf(const POINT* points, int32_t n);

/// The even-odd rule over the edges from each point to the next (and from the last to the first).
/// An edge counts when p.x lies in the half-open range (smaller x, larger x], so vertical edges
/// never count, and it flips the answer when it passes the vertical through p below p (at a larger
/// y). False for fewer than 3 points. Exact for every 32-bit coordinate.
bool pointInPolygon(const POINT& p, const POINT* points, int32_t n);

}  // namespace kes
