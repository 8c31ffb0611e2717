#pragma once
// The segment counts with which shapes flatten their arcs and curves.

#include <cstdint>

namespace smartarttovect {

/// What a shape needs of the drawing quality: the segments of a full turn of an arc (8 to 360)
/// and the points of one Bezier curve (3 to 16). The owner of a diagram or of single shapes fills
/// it from its detail level.
struct CurveDetail {
    int32_t arcSegments = 360;
    int32_t bezierSegments = 16;
};

}  // namespace smartarttovect
