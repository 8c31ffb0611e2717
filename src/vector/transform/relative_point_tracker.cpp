/*
 * Adds the stored position to relative coordinates; of the overloads, only the span one moves that
 * position.
 */
#include "vector/transform/relative_point_tracker.h"

#include "foundation/math/numeric.h"

namespace kes {

void RelativePointTracker::toAbsolute(int32_t& x, int32_t& y) const {
    x = addSaturated(x, position_.x);
    y = addSaturated(y, position_.y);
}

void RelativePointTracker::toAbsolute(double& x, double& y) const {
    x += position_.x;
    y += position_.y;
}

// From (10, 10), offsets (5, 0) and (0, 5) give (15, 10) and (15, 15), where the position then
// rests.
void RelativePointTracker::toAbsolute(std::span<const POINT> in, std::span<POINT> out) {
    for (size_t i = 0; i < in.size(); ++i) {
        position_.x = addSaturated(position_.x, in[i].x);
        position_.y = addSaturated(position_.y, in[i].y);
        out[i] = position_;
    }
}

}  // namespace kes
