#include "foundation/math/angles.h"

#include <cmath>
#include <cstdint>

#include "foundation/math/numeric.h"

namespace kes {

namespace {

// Beyond this many turns a float loop of additions would take too long or never end, so the
// distance is first reduced by a remainder in double. Ordinary angles keep the float loop.
constexpr double kLoopLimit = 1000.0 * static_cast<double>(kTwoPi);

/// Moves a by whole turns into [base, base + turn) in float. A step that no longer changes a
/// (far from zero, where a turn is below half a unit in the last place) ends the loop.
float stepIntoTurn(float a, float base, float turn) {
    if (base > a) {
        while (base > a) {
            const float next = a + turn;
            if (next == a) return a;
            a = next;
        }
        return a;
    }
    while (a >= base + turn) {
        const float next = a - turn;
        if (next == a) return a;
        a = next;
    }
    return a;
}

float ellipseConversion(float angle, float ratio) {
    if (!std::isfinite(angle)) return angle;
    float x = angle;
    float k = 0.0f;
    if (std::fabs(static_cast<double>(angle)) > kLoopLimit) {
        const double reduced = std::fmod(static_cast<double>(angle), static_cast<double>(kPi));
        x = static_cast<float>(reduced);
        k = static_cast<float>(static_cast<double>(angle) - reduced);
    }
    while (x > kHalfPi) {
        x -= kPi;
        k += kPi;
    }
    while (x < -kHalfPi) {
        x += kPi;
        k -= kPi;
    }
    if (std::fabs(x) == kHalfPi || x == 0.0f) return angle;
    return std::atan(std::tan(x) * ratio) + k;
}

}  // namespace

float angleOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (x0 == x1 && y0 == y1) return 0.0f;
    const auto dx = static_cast<double>(int64_t{x1} - int64_t{x0});
    const auto dy = static_cast<double>(int64_t{y1} - int64_t{y0});
    return static_cast<float>(std::atan2(dy, dx));
}

float angleOfDouble(double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (dx == 0.0 && dy == 0.0) return 0.0f;
    return static_cast<float>(std::atan2(dy, dx));
}

float normalizeAngle(float a, float base) {
    if (!std::isfinite(a) || !std::isfinite(base)) return a;
    const double distance = static_cast<double>(a) - static_cast<double>(base);
    if (std::fabs(distance) > kLoopLimit) {
        a = static_cast<float>(static_cast<double>(base) + std::fmod(distance, static_cast<double>(kTwoPi)));
    }
    return stepIntoTurn(a, base, kTwoPi);
}

int32_t normalizeAngleTenths(int32_t a, int32_t base) {
    constexpr int64_t kTurn = 3600;
    int64_t offset = (int64_t{a} - int64_t{base}) % kTurn;
    if (offset < 0) offset += kTurn;
    return saturateToInt32(int64_t{base} + offset);
}

bool isAngleBetween(float a, float from, float to) {
    if (!std::isfinite(a) || !std::isfinite(from) || !std::isfinite(to)) return false;
    const float angle = normalizeAngle(a, 0.0f);
    const float start = normalizeAngle(from, 0.0f);
    const float end = normalizeAngle(to, 0.0f);
    if (start <= end) return start <= angle && angle <= end;
    return angle >= start || angle <= end;
}

float ellipseAngleToParameter(float p, float q, float angle) {
    if (p == q) return angle;
    return ellipseConversion(angle, p / q);
}

float ellipseParameterToAngle(float p, float q, float angle) {
    if (p == q) return angle;
    return ellipseConversion(angle, q / p);
}

}  // namespace kes
