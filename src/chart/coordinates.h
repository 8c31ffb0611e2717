#pragma once
// Coordinate arithmetic that every part of a chart shares.

#include <cstdint>

#include "foundation/math/numeric.h"

namespace charttovect {

/// (a + b) / 2 truncated toward zero, formed in 64 bits so that no pair of coordinates overflows.
inline int32_t midpointOf(int32_t a, int32_t b) { return kes::saturateToInt32((int64_t{a} + b) / 2); }

}  // namespace charttovect
