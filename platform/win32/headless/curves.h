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

/// Draws paths of device pixels, each open or closed, with the context's pen as one drawing.
void strokeDevicePaths(Dc& dc, const std::vector<Ring>& paths, const std::vector<bool>& closed);
/// Fills areas of device pixels with the brush in a fill mode and strokes paths with the pen, as
/// one drawing; either may be empty.
void paintDevicePaths(Dc& dc, const std::vector<Ring>& fill, int fillMode, const std::vector<Ring>& outline,
                      const std::vector<bool>& closed);
/// A logical point, in fractions of a unit, in device pixels.
DPoint deviceDPointOf(const Dc& dc, DPoint logical);

/// Points along the curve through the range, for filling and stroking.
Ring ellipsePath(const EllipseShape& e, double start, double sweep);

/// The outline pixels of an arc: the part of the ellipse counterclockwise from the radial
/// through `start` to the one through `end`, both drawn from `origin`.
///
/// Each outline pixel stands for the directions from its inner corner (the corner towards the
/// centre, or the centre line itself where the pixel straddles it) up to its successor's. The
/// pixel whose directions hold a radial is left out, and so are the pixels before the start and
/// after the end, so that an arc stops short of both radials. When both radials fall to the same
/// pixel, the whole curve but that pixel is drawn.
class ArcPixels {
  public:
    ArcPixels(const EllipseShape& e, DPoint origin, DPoint start, DPoint end);

    /// Calls `emit` for each pixel of the arc within `box` (and one pixel round it).
    void trace(const RECT& box, const std::function<void(int, int)>& emit) const;

    /// The arc's pixels in order along it, from the first to the last, for an arc whose pixels all
    /// lie within `box`.
    std::vector<POINT> ordered(const RECT& box) const;

    /// Where the straight edges of pies and chords meet the curve: the arc's first pixel, and the
    /// pixel that holds the end radial, just past its last. An empty arc has the second for both.
    POINT first() const { return first_; }
    POINT end() const { return endHolder_; }
    /// Whether both radials fell to one pixel, so that the arc goes all the way round.
    bool whole() const { return whole_; }
    /// Whether the two radials fell to neighbouring pixels, which leaves nothing between them.
    bool empty() const { return !whole_ && first_.x == endHolder_.x && first_.y == endHolder_.y; }

  private:
    struct Key {
        double turn;   // direction of the inner corner, from the start pixel's, in [0, 2 pi)
        double order;  // breaks ties between pixels on either side of a centre line
        bool operator<(const Key& o) const { return turn < o.turn || (turn == o.turn && order < o.order); }
    };
    Key keyOf(int64_t x, int64_t y) const;
    double cornerDirection(int64_t x, int64_t y) const;
    double pixelDirection(int64_t x, int64_t y) const;
    /// Which pixel takes a radial that runs parallel to a pixel's corner direction.
    enum class Tie { Before, First, Last };
    Tie tieOf(double dx, double dy, bool start) const;
    POINT holder(DPoint towards, bool start) const;

    EllipseShape e_;
    DPoint origin_;
    POINT startHolder_{}, endHolder_{};
    double base_ = 0;
    double baseOrder_ = 0;
    Key endKey_{};
    bool whole_ = false;
    POINT first_{};
};

}  // namespace headless
