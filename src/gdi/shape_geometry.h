#pragma once
// Geometry that the drawing layer and the brushes share.

#include <array>
#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

class VArc;

/// The box of the points, both edges included; all 0 for none.
RECT pointsBox(std::span<const POINT> points);

/// The points that polygons of counts[i] points each take from the front of points; none when a
/// count is negative or the counts claim more points than there are.
std::span<const POINT> countedPoints(std::span<const POINT> points, std::span<const int32_t> counts);

/// The box of the arc's whole ellipse.
RECT arcBounds(const VArc& arc);

/// Which radial point of an arc goes first for a sweep of zero.
enum class ZeroSweep : uint8_t { StartFirst, EndFirst };

/// The two points that fix where an arc, pie or chord starts and ends, in the order the device
/// draws them counter-clockwise: the end point first for a positive sweep.
std::array<POINT, 2> radialPoints(const VArc& arc, ZeroSweep zeroSweep);

}  // namespace kes
