#pragma once
// The documents that the bounds are measured on, written as an import filter would.

#include <cstdint>

#include "document/document_builder.h"

namespace figeng::bench {

/// One page of count primitives of every kind that a drawing mixes: lines, rectangles, rounded
/// rectangles, ellipses, polygons, polylines, arcs and pies, with changing pens and fills, laid
/// out over the page in a fixed pseudo-random pattern.
void mixedPrimitives(host::DocumentBuilder& doc, uint32_t count);

/// The same polygons as a list of points, for drawing them without the engine.
struct PolygonSet {
    static constexpr int kCorners = 6;
    std::vector<int32_t> xy;  // count * kCorners * 2 values, device pixels of a 1280 by 720 page
    std::vector<uint32_t> colours;
};
PolygonSet polygons(uint32_t count);

}  // namespace figeng::bench
