#include "diagram/render/scale_search.h"

#include <cmath>

namespace smartarttovect {

namespace {

constexpr float kAcceptLow = 0.99f;
constexpr float kAcceptHigh = 1.01f;
constexpr float kShrinkStep = 0.99f;
constexpr float kGrowStep = 1.01f;
constexpr float kMidpointWeight = 0.5f;

}  // namespace

bool ScaleSearch::next(float ratio) {
    // A ratio without a number comes from content without extent, which fits at any scale.
    if (std::isnan(ratio)) ratio = INFINITY;
    if (ratio >= kAcceptLow && ratio <= kAcceptHigh) return false;
    return ratio < 1.0f ? shrink(ratio) : grow(ratio);
}

bool ScaleSearch::shrink(float ratio) {
    hi_ = s_ * kShrinkStep;
    if (hi_ > 1.0f) return false;
    if (lo_ > hi_) {
        lo_ = hi_ * kShrinkStep;
        if (lo_ < kMinScale) return false;
    }
    float c = s_ * ratio;
    if (c < lo_) c = (hi_ + lo_) * kMidpointWeight;
    if (c > hi_) c = hi_;
    if (c < lo_) return false;
    s_ = c;
    return true;
}

bool ScaleSearch::grow(float ratio) {
    const float t = s_ * kGrowStep;
    lo_ = t > hi_ ? hi_ : t;
    float c = s_ * ratio;
    if (c > hi_) c = (hi_ + lo_) * kMidpointWeight;
    if (c < t) {
        c = t;
        if (t > hi_) return false;
    }
    s_ = c;
    return true;
}

}  // namespace smartarttovect
