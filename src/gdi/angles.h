#pragma once
// Angles as documents and devices give them, in tenths of a degree, and in radians.

#include <cstdint>
#include <numbers>

#include "foundation/math/numeric.h"

namespace kes {

inline float radiansOfTenths(int32_t tenths) {
    return static_cast<float>(tenths) * std::numbers::pi_v<float> / 1800.0F;
}

/// Rounded half away from zero.
inline int32_t tenthsOfRadians(float radians) {
    const float tenths = radians * 1800.0F / std::numbers::pi_v<float>;
    return truncToInt32(tenths > 0.0F ? tenths + 0.5F : tenths - 0.5F);
}

}  // namespace kes
