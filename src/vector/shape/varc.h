#pragma once
// An elliptic arc, known by whichever of its items a caller has.

#include <cstdint>
#include <memory>

#include "vector/shape/vshape.h"
#include "win32/win32.h"

namespace kes {

/// Keeps the items it was given, marks them valid, and derives any other item on first request
/// from the valid ones (raising ERROR_CONNECTION when they do not determine it). Angles are
/// radians, polar angles measured from the centre as atan2(y - cy, x - cx); a positive sweep runs
/// towards larger angles. The bounds are the box of the full, unrotated ellipse. Derived start and
/// end points ignore the rotation; flattening applies it.
///
/// An arc through three collinear points is straight: the segment from its start to its end
/// point, which are then its only items.
class VArc : public VShape {
  public:
    /// Valid bits of the items.
    enum Item : uint32_t {
        Bounds = 0x1,
        StartPoint = 0x2,
        EndPoint = 0x4,
        Center = 0x8,
        StartAngle = 0x10,
        EndAngle = 0x20,
        Sweep = 0x40,
        RadiusX = 0x80,
        RadiusY = 0x100,
        AllItems = 0x1FF,
    };

    /// A box with start and end angles.
    VArc(int32_t left, int32_t top, int32_t right, int32_t bottom, float startAngle, float endAngle,
         float rotation, bool flipX, bool flipY);
    /// The same; the end angle moves by a turn when it lies on the wrong side of the start for the
    /// direction asked.
    VArc(const RECT& bounds, float startAngle, float endAngle, float rotation, bool negativeSweep, bool flipX,
         bool flipY);
    /// The arc from start through `through` to end.
    VArc(const POINT& start, const POINT& through, const POINT& end, float rotation, bool flipX, bool flipY);
    /// A start point, a centre and a sweep.
    VArc(int32_t startX, int32_t startY, int32_t centerX, int32_t centerY, float sweep, float rotation,
         bool flipX, bool flipY);
    /// A start point, radii, start angle and sweep.
    VArc(const POINT& start, int32_t radiusX, int32_t radiusY, float startAngle, float sweep, float rotation,
         bool flipX, bool flipY);
    /// A centre, start angle, sweep and radii.
    VArc(const POINT& center, float startAngle, float sweep, int32_t radiusX, int32_t radiusY, float rotation,
         bool flipX, bool flipY);
    /// A start point, start angle, sweep and radii.
    VArc(int32_t startX, int32_t startY, float startAngle, float sweep, int32_t radiusX, int32_t radiusY,
         float rotation, bool flipX, bool flipY);
    /// A box and two points that fix the radial lines on which the arc starts and ends.
    VArc(const RECT& bounds, const POINT& start, const POINT& end, float rotation, bool negativeSweep,
         bool flipX, bool flipY);
    /// A centre, the ends of both semi-axes (which give radii and rotation) and the end points.
    VArc(const POINT& center, const POINT& axisX, const POINT& axisY, const POINT& start, const POINT& end,
         bool negativeSweep, bool flipX, bool flipY);
    /// Every item and its valid bit; the shape part is new.
    VArc(const VArc& other);
    ~VArc() override = default;

    std::unique_ptr<VShape> clone() const override;
    void getBounds(RECT& out) const override;
    void appendToPoly(VPoly& target) const override;
    void draw(KSSimpleVect& sink) const override;

    /// Derives every item of want that is not valid yet.
    void computeGeometry(uint32_t want, uint32_t inProgress) const;

    POINT getStartPoint() const;
    POINT getEndPoint() const;
    POINT getCenter() const;
    float getStartAngle() const;
    float getEndAngle() const;
    float getSweep() const;
    int32_t getRadiusX() const;
    int32_t getRadiusY() const;
    float getRotation() const { return rotation_; }
    int32_t xDirection() const { return xDirection_; }
    int32_t yDirection() const { return yDirection_; }
    bool isStraight() const { return straight_; }
    uint32_t validMask() const { return valid_; }

  private:
    VArc(float rotation, bool flipX, bool flipY);
    bool has(uint32_t items) const { return (valid_ & items) == items; }
    void require(uint32_t items, uint32_t inProgress) const;
    void adjustEndAngle(bool negativeSweep);
    void deriveItem(uint32_t item, uint32_t inProgress) const;
    // One each for the items with more than one way to be derived; nested is what is being
    // derived already, this item included.
    void deriveCenter(uint32_t nested) const;
    void deriveEndAngle(uint32_t nested) const;
    void deriveRadiusX(uint32_t nested) const;
    void deriveRadiusY(uint32_t nested) const;
    POINT offsetAtAngle(float angle) const;
    POINT pointAtAngle(float angle) const;

    // Derived items are filled in on request, so every field may change behind a const arc.
    mutable RECT bounds_{0, 0, 0, 0};
    mutable POINT startPoint_{0, 0};
    mutable POINT endPoint_{0, 0};
    mutable POINT center_{0, 0};
    mutable float startAngle_ = 0.0f;
    mutable float endAngle_ = 0.0f;
    mutable float sweep_ = 0.0f;
    float rotation_ = 0.0f;
    mutable int32_t radiusX_ = 0;
    mutable int32_t radiusY_ = 0;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    bool straight_ = false;
    mutable uint32_t valid_ = 0;
};

}  // namespace kes
