#pragma once
// Axis-aligned boxes with a validity flag.

#include <array>

#include "scene3d/vector3d.h"

namespace kes {

/// A fresh or reset box has both corners at the origin and is invalid; the first point extends
/// it to that point alone.
struct BoundingBox3D {
    Vector3D min;
    Vector3D max;
    bool valid = false;

    void reset() noexcept { *this = BoundingBox3D{}; }
    /// Per axis, a coordinate below min lowers min, otherwise one above max raises max.
    void extend(const Vector3D& p) noexcept;
    void unite(const BoundingBox3D& other) noexcept;
};

/// Six floats: a min triple, then a max triple.
using CornerPair = std::array<float, 6>;

/// Lowers each target value to the source value where the source is smaller.
void lowerCorners(CornerPair& target, const CornerPair& source) noexcept;
/// Raises each target value to the source value where the source is larger.
void raiseCorners(CornerPair& target, const CornerPair& source) noexcept;

}  // namespace kes
