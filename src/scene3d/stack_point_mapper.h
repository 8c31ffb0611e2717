#pragma once
// Projected float coordinates to device points through a transform stack.

#include <cstdint>

#include "win32/win32.h"

namespace kes {

class TransformStack;

/// Carries points in single precision through the stack and its parents, the last pushed
/// transform first, and truncates only the result.
class StackPointMapper {
  public:
    explicit StackPointMapper(const TransformStack* stack) noexcept : stack_(stack) {}
    void mapPoint(const float* xy, POINT& out) const;
    /// n points taken every three floats (the x and y of each triple). Kept as the array form of
    /// mapPoint, though nothing calls it yet.
    void mapPoints(const float* triples, POINT* out, int32_t n) const;

  private:
    const TransformStack* stack_;
};

}  // namespace kes
