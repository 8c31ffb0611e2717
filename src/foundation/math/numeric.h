#pragma once
// The one way from floating point to integers, and integer arithmetic that cannot wrap.

#include <cmath>
#include <cstdint>
#include <limits>

namespace kes {

/// Truncates toward zero and saturates to the range of int32_t; NaN gives 0.
/// Every value already in range converts exactly as a plain cast would.
constexpr int32_t truncToInt32(double value) noexcept {
    if (value != value) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// As truncToInt32, into the range of int64_t.
constexpr int64_t truncToInt64(double value) noexcept {
    if (value != value) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

/// Clamps a wide intermediate result to int32_t.
constexpr int32_t saturateToInt32(int64_t value) noexcept {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

constexpr int32_t addSaturated(int32_t a, int32_t b) noexcept {
    return saturateToInt32(int64_t{a} + int64_t{b});
}

constexpr int32_t subtractSaturated(int32_t a, int32_t b) noexcept {
    return saturateToInt32(int64_t{a} - int64_t{b});
}

constexpr int32_t multiplySaturated(int32_t a, int32_t b) noexcept {
    return saturateToInt32(int64_t{a} * int64_t{b});
}

constexpr int32_t negateSaturated(int32_t a) noexcept { return saturateToInt32(-int64_t{a}); }

/// a * b / c with the product formed in 64 bits and the quotient truncated; c == 0 gives a * b.
constexpr int32_t mulDivSaturated(int32_t a, int32_t b, int32_t c) noexcept {
    const int64_t product = int64_t{a} * int64_t{b};
    return saturateToInt32(c == 0 ? product : product / c);
}

}  // namespace kes
