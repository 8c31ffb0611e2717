#pragma once
// Rasterising without antialiasing. Shapes are first turned into a coverage grid over the part
// of the device they may touch, then painted through the clip with a pen or brush and the
// context's raster operation. Geometry is in device pixels: point (x, y) stands for pixel (x, y),
// a pixel is inside a filled shape when its point is (top and left edges count, right and bottom
// ones do not), and lines run from pixel to pixel.

#include <cstdint>
#include <functional>
#include <vector>

#include "dc.h"

namespace headless {

using Ring = std::vector<DPoint>;

/// Which pixels a shape sets, over a box of device pixels. A cell is 0 (untouched), 1 (painted)
/// or 2 (a gap of a styled line, painted in the background colour when the mode is opaque).
struct Coverage {
    RECT box{0, 0, 0, 0};
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;

    /// A grid over the part of `area` that `bounds` reaches; empty when they do not meet.
    static Coverage over(const RECT& area, double left, double top, double right, double bottom);
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &cells[size_t(y - box.top) * size_t(width) + size_t(x - box.left)]; }
    bool inside(int64_t x, int64_t y) const {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    }
    /// Clears the cells that another grid over the same box sets.
    void subtract(const Coverage& other);
};

/// Rows of spans of a filled shape: called with rows [y0, y1) that all share the given spans,
/// each span a pair [x0, x1) of pixel columns.
using SpanSink = std::function<void(int y0, int y1, const std::vector<int>& spans)>;

/// Scans rings (each implicitly closed) under ALTERNATE or WINDING within `limit`.
void scanRings(const std::vector<Ring>& rings, int fillMode, const RECT& limit, const SpanSink& sink);
void fillRings(Coverage& coverage, const std::vector<Ring>& rings, int fillMode);

/// A pen made ready for one drawing call, in device pixels.
struct Stroke {
    bool geometric = false;
    double width = 1;
    DWORD endCap = PS_ENDCAP_ROUND;
    DWORD join = PS_JOIN_ROUND;
    /// The longest a mitre may reach, in pen widths; longer ones are bevelled.
    double miterLimit = 10;
    /// On and off lengths: pixels for a cosmetic pen, device units for a geometric one.
    std::vector<double> dashes;
};

/// The pen as drawn by this context: styles, caps, joins and a width in device pixels.
Stroke strokeOf(const Pen& pen, const Mapping& mapping);

/// Visits the pixels of a line from one pixel to another, leaving out the last, that lie in a box;
/// `emit` gets the step along the line and the pixel.
void linePixels(POINT from, POINT to, const RECT& box, const std::function<void(int64_t, int, int)>& emit);

/// Draws polylines with a one-pixel pen; each segment leaves out its last pixel, and the dash
/// pattern runs on across the segments of one call.
void strokeCosmetic(Coverage& coverage, const std::vector<std::vector<POINT>>& lines, const Stroke& stroke);
/// Strokes paths with a wide pen.
void strokeGeometric(Coverage& coverage, const std::vector<Ring>& paths, const std::vector<bool>& closed,
                     const Stroke& stroke);

/// How far a stroke may reach beyond its path, in pixels.
double strokeReach(const Stroke& stroke);

/// Paints the covered pixels that the context lets through.
void paintCoverage(Dc& dc, const Coverage& coverage, const Paint& paint, int rop2);

/// Fills rings with a solid paint straight from their spans, through the context's drawable area.
/// False, painting nothing, for any other paint or an empty area.
bool paintRingsDirect(Dc& dc, const std::vector<Ring>& rings, int fillMode, const Paint& paint, int rop2);

/// Writes one raw colour into pixels [from, to) of row y of a 32-bit surface.
void fillPixels32(Surface& surface, int y, int from, int to, uint32_t raw);

/// Copies count 32-bit pixels, keeping the colour bytes and setting the fourth byte to 0, as
/// storing each pixel's colour would. The two runs do not overlap.
void copyColourPixels32(uint8_t* to, const uint8_t* from, size_t count);

/// The colour a paint source gives at a device pixel, or false where a hatch leaves the
/// background untouched.
bool paintColourAt(const Dc& dc, const Paint& paint, int x, int y, COLORREF& colour);

}  // namespace headless
