#pragma once
// Ellipses and their parts in pixel coordinates: the pixels of a one-pixel outline, found the
// way a midpoint tracer finds them (one pixel per column where the curve is flat, one per row
// where it is steep), and polygons that follow the curve for filling and for wide pens.

#include <functional>
#include <vector>

#include "raster.h"

namespace headless {

/// An ellipse by centre and radii in pixel coordinates; the pixels it passes through are the
/// nearest to the curve.
struct EllipseShape {
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
};

/// Which part of the curve to keep: eccentric angles from `start` through `sweep` radians,
/// counterclockwise on the screen. A sweep of 2 pi or more keeps it all.
struct AngleRange {
    double start = 0;
    double sweep = 6.3;
    bool contains(double angle) const;
};

/// Calls `emit` for each outline pixel of the ellipse within `box` (and one pixel round it)
/// whose angle lies in the range.
void ellipsePixels(const EllipseShape& e, const AngleRange& range, const RECT& box,
                   const std::function<void(int, int)>& emit);

/// The pixel nearest to the point of the ellipse at an eccentric angle.
POINT ellipsePoint(const EllipseShape& e, double angle);

/// Points along the curve through the range, for filling and stroking.
Ring ellipsePath(const EllipseShape& e, double start, double sweep);

}  // namespace headless
