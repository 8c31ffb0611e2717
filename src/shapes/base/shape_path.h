#pragma once
// The figure buffer in which a shape builds its paths.

#include <cstdint>
#include <vector>

#include "win32/win32.h"

namespace smartarttovect {

/// Integer points grouped into figures, the open figure last. A figure ended with fewer than two
/// points is dropped. reset keeps the storage, so a shape that draws again allocates only when a
/// path outgrows every earlier one.
class ShapePath {
  public:
    /// No points, no figures, a new figure pending; the storage stays.
    void reset();
    /// Appends to the open figure or begins one. With skipDuplicate a point equal to the open
    /// figure's last point is not added.
    void addPoint(int32_t x, int32_t y, bool skipDuplicate);
    /// Ends the open figure; with closed its first point is appended unless it is the last one.
    /// Nothing happens when no figure is open.
    void endFigure(bool closed);
    /// The arc of the ellipse with radii rx, ry that starts at start; angles are radians, the
    /// start angle measured on the ellipse as preset arcs measure it (the direction from the centre
    /// to the point, not the ellipse parameter), a positive sweep clockwise on a y-down page. A
    /// full turn takes maxSegments segments, a part of a turn its share, and no arc more than one
    /// segment per three units of its length, plus one; an arc too short for one segment, or
    /// with an angle that is not finite, adds nothing. The start point is not repeated.
    void addArc(const POINT& start, float startAngle, float sweep, int32_t rx, int32_t ry,
                int32_t maxSegments);
    /// steps points from p0 to p3 (both included), computed in double precision and truncated; with
    /// fewer than 3 steps, or a straight curve, only p0 and p3.
    void addCubicBezier(const POINT& p0, const POINT& c1, const POINT& c2, const POINT& p3, int32_t steps);
    /// max(steps - 1, 1) + 1 points from p0 to p1, in single precision, truncated.
    void addQuadBezier(const POINT& p0, const POINT& c, const POINT& p1, int32_t steps);

    int32_t pointCount() const { return static_cast<int32_t>(points_.size()); }
    POINT* points() { return points_.data(); }
    const POINT* points() const { return points_.data(); }
    int32_t figureCount() const { return static_cast<int32_t>(figures_.size()); }
    const int32_t* figureSizes() const { return figures_.data(); }
    /// True while the next point begins a new figure.
    bool isNewFigure() const { return !open_; }
    /// Points in the open figure; 0 when none is open.
    int32_t openFigureSize() const { return open_ ? figures_.back() : 0; }
    const POINT& lastPoint() const { return points_.back(); }

  private:
    std::vector<POINT> points_;
    std::vector<int32_t> figures_;
    bool open_ = false;
};

}  // namespace smartarttovect
