/*
 * Describes an elliptical arc by whichever values a constructor was given and works out the others
 * on demand. The bits in valid_ tell which fields hold a value. A getter calls require(), which
 * passes missing items to computeGeometry() and on to deriveItem(); that may require further items
 * in turn, and each result is kept. The inProgress mask travels down this recursion to catch an
 * item that depends on itself. Even const calls can therefore write to the object.
 */
#include "vector/shape/varc.h"

#include <cmath>
#include <cstdlib>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "vector/ks_simple_vect.h"
#include "vector/shape/vpoly.h"
#include "vector/style/style.h"

namespace kes {

namespace {

// Takes 64 bits so that callers can pass the difference of two 32-bit coordinates without
// overflow.
int32_t absSaturated(int64_t value) { return saturateToInt32(value < 0 ? -value : value); }

// The division truncates toward zero: the middle of -3 and 0 is -1.
int32_t halfSum(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); }

// The polar angle of p seen from c, in [0, 2 pi).
float polarAngle(const POINT& c, const POINT& p) { return normalizeAngle(angleOf(c.x, c.y, p.x, p.y), 0.0f); }

}  // namespace

// Directions are kept as 1 or -1 so that offsetAtAngle() can mirror an offset by multiplying.
VArc::VArc(float rotation, bool flipX, bool flipY)
    : rotation_(rotation), xDirection_(flipX ? -1 : 1), yDirection_(flipY ? -1 : 1) {}

VArc::VArc(int32_t left, int32_t top, int32_t right, int32_t bottom, float startAngle, float endAngle,
           float rotation, bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    bounds_ = RECT{left, top, right, bottom};
    startAngle_ = startAngle;
    endAngle_ = endAngle;
    valid_ = Bounds | StartAngle | EndAngle;
}

VArc::VArc(const RECT& bounds, float startAngle, float endAngle, float rotation, bool negativeSweep,
           bool flipX, bool flipY)
    : VArc(bounds.left, bounds.top, bounds.right, bounds.bottom, startAngle, endAngle, rotation, flipX,
           flipY) {
    adjustEndAngle(negativeSweep);
}

VArc::VArc(const POINT& start, const POINT& through, const POINT& end, float rotation, bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    startPoint_ = start;
    endPoint_ = end;
    valid_ = StartPoint | EndPoint;
    const double x1 = start.x, y1 = start.y, x2 = through.x, y2 = through.y, x3 = end.x, y3 = end.y;
    const double d = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    // Zero means that the three points lie on one line or that two coincide, so no circle fits.
    // Only the start and end points are then available; asking for another item raises
    // ERROR_CONNECTION.
    if (d == 0.0) {
        straight_ = true;
        return;
    }
    const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
    const double cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / (2 * d);
    const double cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / (2 * d);
    center_ = POINT{truncToInt32(cx), truncToInt32(cy)};
    const double r = pointDistanceDouble(cx, cy, x1, y1);
    radiusX_ = radiusY_ = truncToInt32(r);
    bounds_ = RECT{truncToInt32(cx - r), truncToInt32(cy - r), truncToInt32(cx + r), truncToInt32(cy + r)};
    // Measures from the unrounded centre; the truncated center_ would shift the angles of small
    // arcs.
    const auto angleFromCentre = [&](double x, double y) {
        return normalizeAngle(angleOfDouble(cx, cy, x, y), 0.0f);
    };
    const float a1 = angleFromCentre(x1, y1);
    const float a2 = angleFromCentre(x2, y2);
    const float a3 = angleFromCentre(x3, y3);
    startAngle_ = a1;
    endAngle_ = a3;
    // Turn one end by a full turn where needed, so that the arc from start to end passes `through`.
    const bool passes = a2 > a1 ? a3 > a2 : a2 > a3;
    // With angles 5, 6, 1 the end becomes about 7.28, a sweep of 2.28 through 6. With 1, 6, 4 the
    // start becomes about 7.28 instead, and the sweep of -3.28 runs backwards through 6.
    if (!passes) {
        if (a3 > a1) {
            startAngle_ = a1 + kTwoPi;
        } else {
            endAngle_ = a3 + kTwoPi;
        }
    }
    sweep_ = endAngle_ - startAngle_;
    valid_ = AllItems;
}

VArc::VArc(int32_t startX, int32_t startY, int32_t centerX, int32_t centerY, float sweep, float rotation,
           bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    startPoint_ = POINT{startX, startY};
    center_ = POINT{centerX, centerY};
    sweep_ = sweep;
    // No radius is given, so both come from the distance between start and centre, as for a
    // circle.
    valid_ = StartPoint | Center | Sweep;
}

VArc::VArc(const POINT& start, int32_t radiusX, int32_t radiusY, float startAngle, float sweep,
           float rotation, bool flipX, bool flipY)
    : VArc(start.x, start.y, startAngle, sweep, radiusX, radiusY, rotation, flipX, flipY) {}

// Differs from the overload taking a start point only in the order of angles and radii. The
// integer and float types of the arguments decide whether the point is a centre or a start.
VArc::VArc(const POINT& center, float startAngle, float sweep, int32_t radiusX, int32_t radiusY,
           float rotation, bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    center_ = center;
    startAngle_ = startAngle;
    sweep_ = sweep;
    radiusX_ = radiusX;
    radiusY_ = radiusY;
    valid_ = Center | StartAngle | Sweep | RadiusX | RadiusY;
}

VArc::VArc(int32_t startX, int32_t startY, float startAngle, float sweep, int32_t radiusX, int32_t radiusY,
           float rotation, bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    startPoint_ = POINT{startX, startY};
    startAngle_ = startAngle;
    sweep_ = sweep;
    radiusX_ = radiusX;
    radiusY_ = radiusY;
    valid_ = StartPoint | StartAngle | Sweep | RadiusX | RadiusY;
}

VArc::VArc(const RECT& bounds, const POINT& start, const POINT& end, float rotation, bool negativeSweep,
           bool flipX, bool flipY)
    : VArc(rotation, flipX, flipY) {
    bounds_ = bounds;
    startPoint_ = start;
    endPoint_ = end;
    valid_ = Bounds | StartPoint | EndPoint;
    // Both angles come out in [0, 2 pi), which lets adjustEndAngle() settle the direction with at
    // most one turn. The given points are kept even if they lie off the ellipse.
    computeGeometry(StartAngle | EndAngle, 0);
    adjustEndAngle(negativeSweep);
}

VArc::VArc(const POINT& center, const POINT& axisX, const POINT& axisY, const POINT& start, const POINT& end,
           bool negativeSweep, bool flipX, bool flipY)
    : VArc(0.0f, flipX, flipY) {
    center_ = center;
    startPoint_ = start;
    endPoint_ = end;
    radiusX_ = pointDistance(center.x, center.y, axisX.x, axisX.y);
    radiusY_ = pointDistance(center.x, center.y, axisY.x, axisY.y);
    // The direction of axisX sets the rotation; axisY contributes only a length.
    rotation_ = polarAngle(center, axisX);
    valid_ = StartPoint | EndPoint | Center | RadiusX | RadiusY;
    computeGeometry(StartAngle | EndAngle, 0);
    adjustEndAngle(negativeSweep);
}

// The shape part of a copy is new: no style, no links.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
VArc::VArc(const VArc& other)
    : VShape(),
      bounds_(other.bounds_),
      startPoint_(other.startPoint_),
      endPoint_(other.endPoint_),
      center_(other.center_),
      startAngle_(other.startAngle_),
      endAngle_(other.endAngle_),
      sweep_(other.sweep_),
      rotation_(other.rotation_),
      radiusX_(other.radiusX_),
      radiusY_(other.radiusY_),
      xDirection_(other.xDirection_),
      yDirection_(other.yDirection_),
      straight_(other.straight_),
      valid_(other.valid_) {}

// Makes the end lie on the requested side of the start. From 5 to 1, a positive sweep moves the
// end to about 7.28 and a negative one leaves it, giving -4. Equal angles stay equal, a sweep of
// zero. This must run before the sweep is derived, because a stored sweep would not follow the
// change.
void VArc::adjustEndAngle(bool negativeSweep) {
    if (negativeSweep && endAngle_ > startAngle_) endAngle_ -= kTwoPi;
    if (!negativeSweep && startAngle_ > endAngle_) endAngle_ += kTwoPi;
}

std::unique_ptr<VShape> VArc::clone() const { return std::make_unique<VArc>(*this); }

void VArc::getBounds(RECT& out) const {
    require(Bounds, 0);
    out = bounds_;
}

void VArc::appendToPoly(VPoly& target) const {
    target.addArc(*this, 360);
    target.endFigure(false);
}

void VArc::draw(KSSimpleVect& sink) const { sink.drawArc(*this, style()->getPen()); }

void VArc::require(uint32_t items, uint32_t inProgress) const {
    if (!has(items)) computeGeometry(items, inProgress);
}

POINT VArc::getStartPoint() const {
    require(StartPoint, 0);
    return startPoint_;
}

POINT VArc::getEndPoint() const {
    require(EndPoint, 0);
    return endPoint_;
}

POINT VArc::getCenter() const {
    require(Center, 0);
    return center_;
}

float VArc::getStartAngle() const {
    require(StartAngle, 0);
    return startAngle_;
}

float VArc::getEndAngle() const {
    require(EndAngle, 0);
    return endAngle_;
}

float VArc::getSweep() const {
    require(Sweep, 0);
    return sweep_;
}

int32_t VArc::getRadiusX() const {
    require(RadiusX, 0);
    return radiusX_;
}

int32_t VArc::getRadiusY() const {
    require(RadiusY, 0);
    return radiusY_;
}

void VArc::computeGeometry(uint32_t want, uint32_t inProgress) const {
    // An item needed for its own derivation cannot be found. Without bounds, centre or start
    // point, Center asks for StartPoint, which asks for Center again and ends here instead of
    // recursing forever.
    if ((want & inProgress) != 0 || straight_) throwError(ERROR_CONNECTION);
    for (const uint32_t item :
         {Bounds, StartPoint, EndPoint, Center, StartAngle, EndAngle, Sweep, RadiusX, RadiusY}) {
        // Checked again for each item, since deriving an earlier one may already have filled it.
        if ((want & item) != 0 && !has(item)) deriveItem(item, inProgress);
    }
}

// The offset from the centre of the unrotated ellipse's point whose polar angle is `angle`, with
// the arc's directions.
POINT VArc::offsetAtAngle(float angle) const {
    const float rx = static_cast<float>(radiusX_);
    const float ry = static_cast<float>(radiusY_);
    // On an ellipse the polar angle differs from the parameter of cos and sin. With radii 20 and
    // 10, a polar angle of 45 degrees needs a parameter of about 63.4 degrees and gives (8, 8)
    // after truncation. The radii must be valid before this call.
    const float t = ellipseAngleToParameter(rx, ry, angle);
    return POINT{multiplySaturated(truncToInt32(std::cos(t) * rx), xDirection_),
                 multiplySaturated(truncToInt32(std::sin(t) * ry), yDirection_)};
}

POINT VArc::pointAtAngle(float angle) const {
    const POINT offset = offsetAtAngle(angle);
    return POINT{addSaturated(offset.x, center_.x), addSaturated(offset.y, center_.y)};
}

void VArc::deriveCenter(uint32_t nested) const {
    if (has(Bounds)) {
        center_ = POINT{halfSum(bounds_.left, bounds_.right), halfSum(bounds_.top, bounds_.bottom)};
        return;
    }
    require(StartPoint | StartAngle | RadiusX | RadiusY, nested);
    if (radiusX_ == 0 && radiusY_ == 0) {
        center_ = startPoint_;
    } else {
        // Steps back from the start point: start (110, 50), radii of 10 and angle 0 without flips
        // give the centre (100, 50).
        const POINT offset = offsetAtAngle(startAngle_);
        center_ =
            POINT{subtractSaturated(startPoint_.x, offset.x), subtractSaturated(startPoint_.y, offset.y)};
    }
}

void VArc::deriveEndAngle(uint32_t nested) const {
    // The sweep is preferred because it keeps direction and full turns: start 6 and sweep 1 give
    // 7, where the end point would give about 0.72. It is used only if the start angle is known or
    // follows from centre and start point.
    if (has(Sweep) && (has(StartAngle) || has(Center | StartPoint))) {
        require(StartAngle | Sweep, nested);
        endAngle_ = startAngle_ + sweep_;
    } else {
        require(EndPoint | Center, nested);
        endAngle_ = polarAngle(center_, endPoint_);
    }
}

void VArc::deriveRadiusX(uint32_t nested) const {
    if (has(Bounds)) {
        require(Center, nested);
        radiusX_ = absSaturated(int64_t{center_.x} - bounds_.left);
        return;
    }
    require(StartPoint | Center | StartAngle, nested);
    // Directly above or below the centre the cosine is close to zero, so the vertical distance
    // serves instead of the division. Otherwise a start 30 right and 40 down has cosine 0.6, and
    // 30 / 0.6 is 50.
    if (startPoint_.x == center_.x) {
        radiusX_ = absSaturated(int64_t{startPoint_.y} - center_.y);
    } else {
        // A circle is assumed.
        const float dx = static_cast<float>(int64_t{startPoint_.x} - center_.x);
        radiusX_ = absSaturated(truncToInt32(dx / std::cos(startAngle_)));
    }
}

void VArc::deriveRadiusY(uint32_t nested) const {
    if (has(Bounds)) {
        require(Center, nested);
        radiusY_ = absSaturated(int64_t{center_.y} - bounds_.top);
        return;
    }
    require(RadiusX, nested);
    radiusY_ = radiusX_;
}

void VArc::deriveItem(uint32_t item, uint32_t inProgress) const {
    const uint32_t nested = inProgress | item;
    switch (item) {
        case Bounds:
            // The box encloses the whole unrotated ellipse, not just the swept part; rotation_
            // plays no role.
            require(Center | RadiusX | RadiusY, nested);
            bounds_ = RECT{subtractSaturated(center_.x, radiusX_), subtractSaturated(center_.y, radiusY_),
                           addSaturated(center_.x, radiusX_), addSaturated(center_.y, radiusY_)};
            break;
        case StartPoint:
            require(Center | StartAngle | RadiusX | RadiusY, nested);
            startPoint_ = pointAtAngle(startAngle_);
            break;
        case EndPoint:
            require(Center | EndAngle | RadiusX | RadiusY, nested);
            endPoint_ = pointAtAngle(endAngle_);
            break;
        case Center:
            deriveCenter(nested);
            break;
        case StartAngle:
            require(StartPoint | Center, nested);
            startAngle_ = polarAngle(center_, startPoint_);
            break;
        case EndAngle:
            deriveEndAngle(nested);
            break;
        case Sweep:
            require(StartAngle | EndAngle, nested);
            // The sign carries the direction, so this relies on end angles that have not been
            // reduced to one turn.
            sweep_ = endAngle_ - startAngle_;
            break;
        case RadiusX:
            deriveRadiusX(nested);
            break;
        case RadiusY:
            deriveRadiusY(nested);
            break;
        default:
            break;
    }
    // Marked only after the value is stored: if a derivation throws, its item stays missing, while
    // inputs already derived remain usable.
    valid_ |= item;
}

}  // namespace kes
