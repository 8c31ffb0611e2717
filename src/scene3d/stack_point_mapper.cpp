/*
 * Carries a point through a stack's transforms, last to first, then through its parents' stacks,
 * staying in float until one final conversion so that rounding does not build up.
 */
#include "scene3d/stack_point_mapper.h"

#include <algorithm>

#include "foundation/math/numeric.h"
#include "vector/transform/transform_stack.h"

namespace kes {

void StackPointMapper::mapPoint(const float* xy, POINT& out) const {
    float x = xy[0];
    float y = xy[1];
    for (const TransformStack* stack = stack_; stack != nullptr;) {
        for (int32_t i = stack->entryCount() - 1; i >= 0; --i) {
            const Transform2D* entry = stack->entry(i);
            if (entry == nullptr) continue;
            entry->map(x, y);
            // The stopping entry is itself applied; clearing stack then ends the outer loop too,
            // so no parent adds its transforms.
            if (entry->stops()) {
                stack = nullptr;
                break;
            }
        }
        if (stack == nullptr) break;
        stack = stack->parent() != nullptr ? stack->parent()->getTransformStack() : nullptr;
    }
    out.x = truncToInt32(x);
    out.y = truncToInt32(y);
}

void StackPointMapper::mapPoints(std::span<const float> triples, std::span<POINT> out) const {
    const size_t n = std::min(triples.size() / 3, out.size());
    for (size_t i = 0; i < n; ++i) mapPoint(triples.data() + 3 * i, out[i]);
}

}  // namespace kes
