#pragma once
// Records for the documents of the input tests.

#include <cstdint>

#include "figeng/records/attributes.h"
#include "figeng/records/chart.h"
#include "figeng/records/drawing.h"

namespace figeng::testing {

inline records::Box box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return {x1, y1, x2, y2}; }

inline records::PenItemRecord solidPen(uint32_t colour, int32_t width) { return {0, width, width, colour}; }

inline records::ColourRecord solidColour(uint32_t colour) { return {0, colour, 0}; }

/// A frame with this rectangle, no border sides and no fill.
inline records::FrameRecord frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    records::FrameRecord f{};
    f.rect = {x1, y1, x2, y2};
    for (records::BorderSideRecord* side : {&f.top, &f.left, &f.bottom, &f.right}) side->flags = 0x1;
    f.fill = {1, 0, 0};
    return f;
}

/// A translation as an object transform.
inline records::Transform translation(int32_t dx, int32_t dy) {
    records::Transform t{};
    t.flags = 0xC;
    t.offsetX = dx;
    t.offsetY = dy;
    return t;
}

}  // namespace figeng::testing
