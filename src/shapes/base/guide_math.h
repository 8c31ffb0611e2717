#pragma once
// The formula operators of preset guides and the built-in values that guides and paths read.
// Guides are single-precision floats; angles are in 60000ths of a degree, 21600000 a full turn.

#include <cmath>
#include <cstdint>
#include <utility>

namespace smartarttovect {

inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kFullTurn = 21600000.0f;

// The angle constants of the presets, in 60000ths of a degree.
inline constexpr float cd8 = 2700000.0f;
inline constexpr float cd4 = 5400000.0f;
inline constexpr float cd3 = 7200000.0f;
inline constexpr float threeCd8 = 8100000.0f;
inline constexpr float cd2 = 10800000.0f;
inline constexpr float fiveCd8 = 13500000.0f;
inline constexpr float threeCd4 = 16200000.0f;
inline constexpr float sevenCd8 = 18900000.0f;

/// The operator pin: x when y is below x, else z when y is above z, else y. Unlike a clamp it
/// decides by the lower bound first and lets a value that is not a number through.
inline float pin(float x, float y, float z) {
    if (y < x) return x;
    if (y > z) return z;
    return y;
}
/// The operator ?: : y when x is greater than 0, else z.
inline float ifPositive(float x, float y, float z) { return x > 0.0f ? y : z; }
inline float toRadians(float a) { return a * kTwoPi / kFullTurn; }
/// The angle of the point (x, y), in 60000ths of a degree.
inline float at2(float x, float y) { return std::atan2(y, x) * kFullTurn / kTwoPi; }
inline float cat2(float x, float y, float z) { return x * std::cos(std::atan2(z, y)); }
inline float sat2(float x, float y, float z) { return x * std::sin(std::atan2(z, y)); }
inline float sinA(float x, float angle) { return x * std::sin(toRadians(angle)); }
inline float cosA(float x, float angle) { return x * std::cos(toRadians(angle)); }
inline float tanA(float x, float angle) { return x * std::tan(toRadians(angle)); }
/// With an angle that is a constant of the formula, the factor is the float nearest to the exact
/// sine or cosine (0.95105654 for the cosine of 1080000), not sinf or cosf of a float angle.
inline float sinA(float x, int32_t constantAngle) {
    return x * static_cast<float>(std::sin(constantAngle * 3.14159265358979323846 / 10800000.0));
}
inline float cosA(float x, int32_t constantAngle) {
    return x * static_cast<float>(std::cos(constantAngle * 3.14159265358979323846 / 10800000.0));
}
/// The offset from the centre of the point at `angle` on the ellipse of radii wR and hR, the way
/// preset formulas put it: the angle is taken on a circle and moved onto the ellipse.
inline std::pair<float, float> ellipseOffset(float wR, float hR, float angle) {
    const float wt = sinA(wR, angle);
    const float ht = cosA(hR, angle);
    return {cat2(wR, ht, wt), sat2(hR, ht, wt)};
}
/// The same point about the centre (cx, cy).
inline std::pair<float, float> onEllipse(float wR, float hR, float angle, float cx, float cy) {
    const auto [dx, dy] = ellipseOffset(wR, hR, angle);
    return {cx + dx, cy + dy};
}
inline float mod(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
inline float maxOf(float x, float y) { return x > y ? x : y; }
inline float minOf(float x, float y) { return x < y ? x : y; }

/// The built-in values of a node of width w and height h: floats while guides are computed, with
/// exact halves (hc is 50.5 for a width of 101), and integers while paths are built, with
/// truncating divisions (hc is then 50).
template <typename T>
struct ShapeFrame {
    ShapeFrame(int32_t width, int32_t height, T shortest)
        : w(static_cast<T>(width)),
          h(static_cast<T>(height)),
          r(w),
          b(h),
          ss(shortest),
          ls(w < h ? h : w),
          hc(w / 2),
          vc(h / 2),
          wd2(w / 2),
          wd3(w / 3),
          wd4(w / 4),
          wd5(w / 5),
          wd6(w / 6),
          wd8(w / 8),
          wd10(w / 10),
          wd32(w / 32),
          wd12(w / 12),
          hd2(h / 2),
          hd3(h / 3),
          hd4(h / 4),
          hd5(h / 5),
          hd6(h / 6),
          hd8(h / 8),
          hd10(h / 10),
          ssd2(ss / 2),
          ssd4(ss / 4),
          ssd6(ss / 6),
          ssd8(ss / 8),
          ssd16(ss / 16),
          ssd32(ss / 32) {}

    T w, h;
    T l = 0, t = 0;
    T r, b, ss, ls, hc, vc;
    T wd2, wd3, wd4, wd5, wd6, wd8, wd10, wd32, wd12;
    T hd2, hd3, hd4, hd5, hd6, hd8, hd10;
    T ssd2, ssd4, ssd6, ssd8, ssd16, ssd32;
};

using LayoutFrame = ShapeFrame<float>;
using DrawFrame = ShapeFrame<int32_t>;

}  // namespace smartarttovect
