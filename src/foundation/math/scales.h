#pragma once
// Logarithms and the nice limits of axis scales.

#include <cstdint>

namespace kes {

/// log (x) / log (base), in float and in double.
float logBase(float x, float base);
double logBaseDouble(double x, double base);

/// The smallest n with 2^n >= v; 0 for v 0 and 1.
uint32_t integerLog2(uint32_t v);

/// The nice value at or below x (strictly below unless inclusive): a multiple of step, or with step 0
/// 1, 2 or 5 times a power of ten. x = 0 gives 0 unless allowZero.
double niceFloor(double x, double step, bool inclusive, bool allowZero);

/// The nice value at or above x (strictly above unless inclusive), as niceFloor.
double niceCeil(double x, double step, bool inclusive, bool allowZero);

}  // namespace kes
