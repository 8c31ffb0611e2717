/*
 * Pure arithmetic that turns offsets and sizes into screen points, radii and fill choices,
 * answering unusable input with a fallback instead of an error.
 */
#include "chart/series/series_geometry.h"

#include <cmath>

#include "foundation/math/numeric.h"
#include "vector/style/marker.h"

namespace charttovect {

namespace {
/// Three quarters of a turn: the direction straight up on a screen whose y grows downward.
constexpr float kUp = 4.712389f;
}  // namespace

// Index 1 with a step of a quarter turn and r 100 lies directly right, at (cx + 100, cy).
POINT radarPoint(int32_t index, float step, int32_t r, int32_t cx, int32_t cy) {
    if (r == kNoPosition) return POINT{cx, cy};
    const float angle = static_cast<float>(index) * step + kUp;
    const float fr = static_cast<float>(r);
    return POINT{kes::addSaturated(kes::truncToInt32(std::cos(angle) * fr), cx),
                 kes::addSaturated(kes::truncToInt32(std::sin(angle) * fr), cy)};
}

std::optional<int32_t> bubbleRadius(std::optional<double> size, double maxSize, int32_t maxRadius,
                                    bool sizeIsArea) {
    // The negated comparison also rejects NaN. At a ratio of 0.25 and a largest radius of 40,
    // areas give 20 and plain sizes 10.
    if (size && !(*size >= 0)) return std::nullopt;
    const double ratio = size ? *size / maxSize : 1.0;
    if (!(ratio >= 0) || !std::isfinite(ratio)) return std::nullopt;
    const double max = static_cast<double>(maxRadius);
    const double radius = sizeIsArea ? std::sqrt(max * max * ratio) : max * ratio;
    return kes::truncToInt32(radius);
}

bool showsMarker(const kes::Marker& marker) {
    const uint32_t kind = marker.kind().get();
    return kind != 0 && kind != 1;
}

CandleFill candleFill(int32_t openY, int32_t closeY) {
    // On a screen whose y grows downward, a close drawn below the open is Black.
    if (closeY > openY) return CandleFill::Black;
    if (closeY < openY) return CandleFill::White;
    return CandleFill::None;
}

}  // namespace charttovect
