#pragma once
// The search for the scale at which a node's content fits its box: a bracket below the scale the
// search starts from, narrowed by the ratios that the tries report.

#include <cstdint>

namespace smartarttovect {

/// A search never runs more tries than this.
inline constexpr int32_t kMaxScaleTries = 100;
/// No search goes below this scale.
inline constexpr float kMinScale = 1e-5f;

/// Tries start at the upper end of the bracket, so that a node never grows past the scale it was
/// given. A ratio within 1 % of 1 is accepted, each further try moves an end of the bracket by at
/// least 1 %, and the scale never falls below 1e-5.
class ScaleSearch {
  public:
    explicit ScaleSearch(float start) : s_(start), hi_(start) {}

    /// The scale to try now.
    float scale() const { return s_; }
    float high() const { return hi_; }

    /// Takes the ratio that the try at scale() gave (above 1: the content would fit larger) and
    /// moves on to the next scale; false when the search ends, keeping the last try.
    bool next(float ratio);

  private:
    bool shrink(float ratio);
    bool grow(float ratio);

    float s_;
    float hi_;
    float lo_ = kMinScale;
};

}  // namespace smartarttovect
