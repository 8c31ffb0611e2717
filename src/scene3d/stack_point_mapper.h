#pragma once
// Projected float coordinates to device points through a transform stack.

#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

class TransformStack;

/// Carries points in single precision through the stack and its parents, the last pushed
/// transform first, and truncates only the result.
class StackPointMapper {
  public:
    explicit StackPointMapper(const TransformStack* stack) noexcept : stack_(stack) {}
    void mapPoint(const float* xy, POINT& out) const;
    /// One point for each whole triple of floats (its x and y), as many as out holds. Kept as the
    /// array form of mapPoint, though nothing calls it yet.
    void mapPoints(std::span<const float> triples, std::span<POINT> out) const;

  private:
    const TransformStack* stack_;
};

}  // namespace kes
