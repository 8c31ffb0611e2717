/*
 * Grows axis-aligned 3D boxes point by point or box by box, and merges corner arrays value by
 * value. The valid flag decides whether a box's corners count: an invalid box takes over its first
 * point, or the first valid box, whole.
 */
#include "scene3d/bounding_box3d.h"

#include <algorithm>

namespace kes {
namespace {

void extendAxis(float value, float& low, float& high) noexcept {
    if (value < low) {
        low = value;
    } else if (value > high) {
        high = value;
    }
}

}  // namespace

void BoundingBox3D::extend(const Vector3D& p) noexcept {
    if (!valid) {
        min = p;
        max = p;
        valid = true;
        return;
    }
    extendAxis(p.x, min.x, max.x);
    extendAxis(p.y, min.y, max.y);
    extendAxis(p.z, min.z, max.z);
}

void BoundingBox3D::unite(const BoundingBox3D& other) noexcept {
    // The corners of an invalid box are no extent; merging a fresh one would pull the origin into
    // the result.
    if (!other.valid) return;
    if (!valid) {
        *this = other;
        return;
    }
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

void lowerCorners(CornerPair& target, const CornerPair& source) noexcept {
    for (size_t i = 0; i < target.size(); ++i) target[i] = std::min(target[i], source[i]);
}

void raiseCorners(CornerPair& target, const CornerPair& source) noexcept {
    for (size_t i = 0; i < target.size(); ++i) target[i] = std::max(target[i], source[i]);
}

}  // namespace kes
