#pragma once
// The detail level that shape tests flatten at.

#include <cstdint>

#include "vector/detail_level.h"

namespace shapetest {

/// A detail level with the given segment counts for arcs (per full turn) and Bezier curves.
inline kes::DetailLevel curveDetail(int32_t arcSegments, int32_t bezierSegments) {
    kes::DetailLevel detail;
    detail.arcSegments = arcSegments;
    detail.bezierSegments = bezierSegments;
    return detail;
}

}  // namespace shapetest
