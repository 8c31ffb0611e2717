#pragma once
// Angles of points and ellipses, and their reduction to one turn.
// Angles are in radians unless a function says tenths of a degree.

#include <cstdint>

namespace kes {

/// The single-precision constants that all angle arithmetic uses; sums with them stay in float.
inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;

/// Direction of the vector from (x0, y0) to (x1, y1), from -pi to pi; 0 for equal points.
float angleOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
float angleOfDouble(double x0, double y0, double x1, double y1);

/// a moved by whole turns into [base, base + 2 pi). A non-finite angle or base gives a unchanged.
float normalizeAngle(float a, float base);

/// a moved by whole turns of 3600 into [base, base + 3600), in tenths of a degree.
/// A result beyond the 32-bit range (base near the top of it) saturates.
int32_t normalizeAngleTenths(int32_t a, int32_t base);

/// Whether a lies on the arc from `from` to `to` in the direction of growing angles, ends included.
/// False when any of the three is not finite.
bool isAngleBetween(float a, float from, float to);

/// The parameter of the point of the ellipse with half-axes p (along x) and q (along y) whose polar
/// angle is `angle`, and the inverse. A non-finite angle comes back unchanged.
float ellipseAngleToParameter(float p, float q, float angle);
float ellipseParameterToAngle(float p, float q, float angle);

}  // namespace kes
