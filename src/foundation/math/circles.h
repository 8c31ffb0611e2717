#pragma once
// Distances, circle intersections and tangents in 32-bit logical units.

#include <cstdint>

namespace kes {

/// Euclidean distance truncated toward zero; saturates beyond the 32-bit range.
int32_t pointDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
double pointDistanceDouble(double x0, double y0, double x1, double y1);

/// The two points where the circles (x0, y0, r0) and (x1, y1, r1) meet, each coordinate truncated
/// toward zero. False, with the outputs untouched, when they do not meet. Two identical circles
/// meet everywhere: both points are then (x0 + r0, y0).
bool intersectCircles(int32_t x0, int32_t y0, int32_t r0, int32_t x1, int32_t y1, int32_t r1, int32_t& ax,
                      int32_t& ay, int32_t& bx, int32_t& by);

/// The points where the two tangents from (px, py) touch the circle (cx, cy, r). False, with the
/// outputs untouched, when the point lies inside the circle.
bool circleTangentPoints(int32_t cx, int32_t cy, int32_t r, int32_t px, int32_t py, int32_t& ax, int32_t& ay,
                         int32_t& bx, int32_t& by);

}  // namespace kes
