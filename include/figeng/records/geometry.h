#pragma once
// Points, boxes and transforms as the records of drawing items hold them. Every field is a
// little-endian 32-bit value; every record is packed without gaps.

#include <cstddef>
#include <cstdint>

namespace figeng::records {

struct Point {
    int32_t x;
    int32_t y;
};
static_assert(sizeof(Point) == 8);

/// Two opposite corners, in no particular order.
struct Box {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};
static_assert(offsetof(Box, x2) == 8);
static_assert(sizeof(Box) == 16);

/// The chunk store's object transform. The scale and shear fields are ratios: a signed 16-bit
/// numerator in the high half over an unsigned 16-bit denominator in the low half.
struct Transform {
    uint32_t flags;
    int32_t originX;
    int32_t originY;
    int32_t offsetX;
    int32_t offsetY;
    uint32_t xScale;
    uint32_t yScale;
    uint32_t shearXY;
    uint32_t shearYX;
    /// Tenths of a degree.
    int32_t rotation;
};
static_assert(offsetof(Transform, xScale) == 20);
static_assert(offsetof(Transform, rotation) == 36);
static_assert(sizeof(Transform) == 40);

}  // namespace figeng::records
