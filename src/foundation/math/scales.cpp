/*
 * Computes logarithms and rounds values to round numbers beside them. Rounding uses multiples of a
 * given step or, with step 0, a power of ten times an entry of a short table. Floor and ceiling
 * handle negative input by calling each other on the mirrored value, so a change to one also
 * changes the other's results below zero.
 */
#include "foundation/math/scales.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace kes {

namespace {

/// The mantissas of nice values, times a power of ten.
constexpr std::array<double, 4> kNiceMantissas = {1.0, 2.0, 5.0, 10.0};

struct Decade {
    double power;     ///< 10 to the whole part of log10 (x)
    double mantissa;  ///< x / power, about 1 to 10
};

// Needs x above 0, where log10 is finite. For 300 the power is 100 and the mantissa 3.
Decade decadeOf(double x) {
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    return {power, x / power};
}

}  // namespace

float logBase(float x, float base) { return std::log(x) / std::log(base); }

double logBaseDouble(double x, double base) { return std::log(x) / std::log(base); }

uint32_t integerLog2(uint32_t v) {
    struct Step {
        uint32_t mask;
        uint32_t lowMask;
        uint32_t shift;
    };
    static constexpr std::array<Step, 5> kSteps = {{{0xFFFF0000u, 0xFFFFu, 16},
                                                    {0xFF00u, 0xFFu, 8},
                                                    {0xF0u, 0xFu, 4},
                                                    {0xCu, 0x3u, 2},
                                                    {0x2u, 0x1u, 1}}};
    uint32_t n = 0;
    bool notPowerOfTwo = false;
    for (const Step& step : kSteps) {
        if ((v & step.mask) == 0) continue;
        n += step.shift;
        // The shift is about to drop these bits; one that is set puts v above 2^n. For 5 the mask
        // 0xC gives n = 2 and a 1 is dropped, so the result is 3; 8 drops only zeros and also
        // gives 3.
        if ((v & step.lowMask) != 0) notPowerOfTwo = true;
        v >>= step.shift;
    }
    return notPowerOfTwo ? n + 1 : n;
}

double niceFloor(double x, double step, bool inclusive, bool allowZero) {
    if (x == 0.0 && !allowZero) return 0.0;
    if (x < 0.0) return -niceCeil(-x, step, inclusive, allowZero);
    double r = 0.0;
    if (step != 0.0) {
        const double f = std::floor(x / step);
        r = f * step;
        if (r == x && !inclusive) r = (f - 1.0) * step;
    } else {
        const Decade decade = decadeOf(x);
        r = decade.power;
        // Goes from the largest mantissa down, so 300 stops at 2 and gives 200; niceCeil goes up,
        // stops at 5 and gives 500.
        for (auto t = kNiceMantissas.rbegin(); t != kNiceMantissas.rend(); ++t) {
            if (inclusive ? decade.mantissa >= *t : decade.mantissa > *t) {
                r = decade.power * *t;
                break;
            }
        }
    }
    if (x > 0.0 && r < 0.0) return 0.0;
    return r;
}

double niceCeil(double x, double step, bool inclusive, bool allowZero) {
    if (x == 0.0 && !allowZero) return 0.0;
    if (x < 0.0) return -niceFloor(-x, step, inclusive, allowZero);
    if (step != 0.0) {
        const double c = std::ceil(x / step);
        const double r = c * step;
        // A value already on a multiple moves one step further unless inclusive: 10 with step 5
        // gives 15 here.
        return (r == x && !inclusive) ? (c + 1.0) * step : r;
    }
    const Decade decade = decadeOf(x);
    for (const double t : kNiceMantissas) {
        if (inclusive ? t >= decade.mantissa : t > decade.mantissa) return decade.power * t;
    }
    // Taken when no table entry is high enough, as for a mantissa of 10 that has to be exceeded.
    return 10.0 * decade.power;
}

}  // namespace kes
