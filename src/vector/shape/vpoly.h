#pragma once
// The polygon buffer with which every converter flattens its curves.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "vector/shape/vshape.h"
#include "win32/win32.h"

namespace kes {

class TransformStack;
class VArc;

/// Integer points grouped into figures (sub-polygons), figure after figure; the open figure, if
/// any, is the last. A figure ended with fewer than 2 points is removed, points and all.
///
/// The buffer is meant to be reused: `reset` keeps the storage, and growth is geometric (256
/// points and 32 figures, then doubling), so a converter that flattens many shapes into one buffer
/// allocates only while its largest drawing grows. A size that cannot be held in 32 bits fails as
/// an allocation failure does.
///
/// Curves are flattened at a segment count that the caller passes; for arcs it is an upper bound
/// per full turn, further bounded by one segment per 3 units of the ellipse's perimeter.
class VPoly : public VShape {
  public:
    VPoly() = default;
    /// Copies points and figures into storage of exactly their size; the shape part is new.
    VPoly(const VPoly& other);
    /// Copies points, figures and the open-figure state; the shape part stays.
    VPoly& operator=(const VPoly& other);
    ~VPoly() override = default;

    std::unique_ptr<VShape> clone() const override;
    /// {min x, min y, max x, max y} over all points, inclusive; all 0 when empty.
    void getBounds(RECT& out) const override;
    /// Appends all points as one run (this buffer's figures are not carried over).
    void appendToPoly(VPoly& target) const override;
    void draw(KSSimpleVect& sink) const override;
    /// Empties the buffer and keeps the storage.
    virtual void reset();

    // Building figures.

    /// Reserves n points at the end for the caller to fill (valid until the buffer grows again);
    /// they extend the open figure or begin a new one. Null for n < 1.
    POINT* allocPoints(int32_t n);
    /// With skipDuplicate nothing is added when an open figure already ends at (x, y).
    void addPoint(int32_t x, int32_t y, bool skipDuplicate);
    void addPoints(std::span<const POINT> points);
    /// Overwrites an existing point, or appends as `addPoint` with skipDuplicate does; a negative
    /// index does nothing.
    void setPoint(int32_t index, int32_t x, int32_t y);
    /// Ends the open figure; with close, its first point is repeated at its end unless already there.
    void endFigure(bool close);
    /// A figure of its own: (x1, y1), (x2, y1), (x2, y2), (x1, y2), the first point not repeated.
    void addRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    /// Appends the flattened arc to the open figure, or starts a figure with it. Raises
    /// ERROR_CONNECTION when the arc's geometry cannot be derived.
    void addArc(const VArc& arc, int32_t maxSegments);
    /// A figure of the arc, its centre and its first point.
    void addPie(const VArc& arc, int32_t maxSegments);
    /// A figure of the arc and its first point.
    void addChord(const VArc& arc, int32_t maxSegments);
    /// steps points from p0 to p3; with fewer than 3 steps, or both control points on their end
    /// points, just p0 and p3.
    void addCubicBezier(const POINT& p0, const POINT& c1, const POINT& c2, const POINT& p3, int32_t steps);
    void addQuadBezier(const POINT& p0, const POINT& c, const POINT& p1, int32_t steps);
    /// One figure, closed by its own points, starting and ending at (left, top + ry).
    void addRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry, bool flipX,
                      bool flipY, int32_t maxSegments = 360);
    /// One figure of two half ellipses; the point at angle pi is there twice and the last point
    /// repeats the first.
    void addEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool flipX, bool flipY,
                    int32_t maxSegments);
    /// Rewrites the points as the control points of a smooth cubic curve through them.
    void toBezierForm();
    /// Lowering trims the figures to the new count (a negative count is 0); raising reserves.
    void setPointCount(int32_t n);

    // Reading and transforming.

    int32_t pointCount() const { return pointCount_; }
    int32_t pointCapacity() const { return static_cast<int32_t>(points_.size()); }
    const POINT* points() const { return points_.data(); }
    POINT* points() { return points_.data(); }
    const POINT& point(int32_t index) const { return points_[static_cast<size_t>(index)]; }
    int32_t figureCount() const { return figureCount_; }
    const int32_t* figureSizes() const { return figureSizes_.data(); }
    int32_t figureSize(int32_t index) const { return figureSizes_[static_cast<size_t>(index)]; }
    /// True while the next point added begins a new figure.
    bool isNewFigure() const { return newFigure_; }

    /// Writes the extremes into the outputs that are not null; all 0 when empty.
    void getExtents(int32_t* minX, int32_t* maxX, int32_t* minY, int32_t* maxY) const;
    void transform(const TransformStack& xf);
    /// Whether some point lies in r, edges included.
    bool hasPointInRect(const RECT& r) const;
    /// The even-odd rule; false for fewer than 3 points.
    static bool pointInPolygon(const POINT& p, std::span<const POINT> points);
    /// The point at the given distance along the polyline from its first point; with cut, the
    /// points before it are moved onto it. A polyline shorter than the distance answers its first
    /// point and changes nothing; an empty one answers (0, 0).
    POINT& pointAtDistanceFromStart(POINT& out, int32_t distance, bool cut);
    /// The same measured back from the last point; with cut, the points after it move onto it.
    /// A polyline shorter than the distance answers its last point and changes nothing.
    POINT& pointAtDistanceFromEnd(POINT& out, int32_t distance, bool cut);

  private:
    void reservePoints(int64_t needed);
    void reserveFigures(int64_t needed);
    void addClosedArcFigure(const VArc& arc, int32_t maxSegments, bool throughCentre);
    int32_t openFigureStart() const;

    std::vector<POINT> points_;  ///< sized to the capacity; pointCount_ in use
    int32_t pointCount_ = 0;
    std::vector<int32_t> figureSizes_;  ///< sized to the capacity; figureCount_ in use
    int32_t figureCount_ = 0;
    bool newFigure_ = true;
};

}  // namespace kes
