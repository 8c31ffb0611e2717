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

void RelativePointTracker::toAbsolute(const POINT* in, POINT* out, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        position_.x = addSaturated(position_.x, in[i].x);
        position_.y = addSaturated(position_.y, in[i].y);
        out[i] = position_;
    }
}

}  // namespace kes
