#pragma once
// Whether a point lies inside a polygon.

#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

/// The even-odd rule over the edges from each point to the next (and from the last to the first).
/// An edge counts when p.x lies in the half-open range (smaller x, larger x], so vertical edges
/// never count, and it flips the answer when it passes the vertical through p below p (at a larger
/// y). False for fewer than 3 points. Exact for every 32-bit coordinate.
bool pointInPolygon(const POINT& p, std::span<const POINT> points);

}  // namespace kes
