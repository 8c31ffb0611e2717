#pragma once
// Coordinates worked out in 64 bits and held to the range of a 32-bit one.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "win32/win32.h"

namespace headless {

/// A 64-bit result pinned to the range of LONG.
constexpr LONG saturate(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

/// The nearest LONG, halves rounded up, held to its range; 0 for NaN.
inline LONG roundToLong(double v) {
    if (!(v == v)) return 0;
    return LONG(std::clamp(std::floor(v + 0.5), double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace headless
