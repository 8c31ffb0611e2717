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

/// One page of every preset shape, each in a cell of a 16 by 12 grid in order of its code. The
/// preset codes come as preset items; the five basic shapes that have drawing items of their own
/// (ellipse, line, rectangle, rounded rectangle and arc) come as those.
void presetShapePage(host::DocumentBuilder& doc);

/// A column chart of 4 series by 12 categories with a title and a legend.
void columnChart(host::DocumentBuilder& doc);

/// A line chart of one series of count points over as many categories.
void lineChart(host::DocumentBuilder& doc, uint32_t count);

/// A contour chart of a smooth surface, size series of size points each.
void contourChart(host::DocumentBuilder& doc, uint32_t size);

/// A diagram of count nodes in a layout that the engine draws as its built-in block list.
void blockList(host::DocumentBuilder& doc, uint32_t count);

}  // namespace figeng::bench
