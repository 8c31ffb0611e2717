#pragma once
// The mark that a value has no place along an axis.

#include <cstdint>

namespace charttovect {

/// An offset that is no position: a missing value, or one that a logarithmic axis cannot show.
/// It passes unchanged through every mapping, and lies far outside every plot; it is beyond what
/// a float holds exactly, so it is tested for before an offset becomes a float.
inline constexpr int32_t kNoPosition = 99999999;

/// Every other offset along an axis lies within plus and minus this.
inline constexpr int32_t kMaxAxisOffset = 135573;

}  // namespace charttovect
