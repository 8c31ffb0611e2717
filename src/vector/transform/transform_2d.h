#pragma once
// One 2-D affine transform about a centre.

#include <cstdint>
#include <span>

#include "vector/transform/transform_record.h"
#include "win32/win32.h"

namespace kes {

/// A point in double precision, for the mappings that keep fractions.
struct PointD {
    double x = 0.0;
    double y = 0.0;
};

/// Maps (x, y) to (cx' + m11 u + m12 v + dx, cy' + m21 u + m22 v + dy), with (u, v) the offset of
/// the point from the centre and (cx', cy') the centre, or with a moving centre its image under
/// the matrix (which makes the map the plain m p + d). Arithmetic is single precision; integer
/// results are truncated toward zero.
class Transform2D {
  public:
    Transform2D() = default;
    /// Builds the transform that a chunk record describes; the direction signs are those given.
    explicit Transform2D(const TransformRecord& record, int32_t xDirection = 1, int32_t yDirection = 1);

    /// Back to the identity, keeping the direction signs.
    void reset();

    // Each setter does nothing at its neutral value (offset 0, scale 1, shear 0, angle 0).
    void setOffsetX(float dx);
    void setOffsetY(float dy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    void setShearXY(float shear);
    void setShearYX(float shear);
    // Record ratios; a ratio with a zero denominator is taken as the neutral value.
    void setScaleX(uint32_t ratio);
    void setScaleY(uint32_t ratio);
    void setShearXY(uint32_t ratio);
    void setShearYX(uint32_t ratio);
    /// Radians; the direction signs multiply the cosine (x) and the sine (y).
    void setRotation(float radians);
    /// Leaves the identity flag alone.
    void setCentre(int32_t x, int32_t y);
    void setDirections(int32_t xDirection, int32_t yDirection);
    void setStop(bool stop);

    bool isIdentity() const { return identity_; }
    bool stops() const { return stop_; }
    bool isRotated() const { return rotated_; }
    bool hasMovingCentre() const { return movingCentre_; }
    int32_t xDirection() const { return xDirection_; }
    int32_t yDirection() const { return yDirection_; }
    float m11() const { return m11_; }
    float m12() const { return m12_; }
    float m21() const { return m21_; }
    float m22() const { return m22_; }
    float offsetX() const { return dx_; }
    float offsetY() const { return dy_; }
    /// The centre's image under the mapping.
    float getCentreX() const;
    float getCentreY() const;

    void apply(int32_t& x, int32_t& y) const;
    void apply(const POINT& in, POINT& out) const;
    /// As many points as both spans hold; in and out may be the same.
    void apply(std::span<const POINT> in, std::span<POINT> out) const;
    /// Maps both corners and orders them so that left <= right and top <= bottom.
    void applyToRect(const RECT& in, RECT& out) const;

    /// One step of a chain: carries a point that is already in floating point.
    void map(float& x, float& y) const;
    void map(double& x, double& y) const;

  private:
    bool identity_ = true;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    bool stop_ = false;
    bool movingCentre_ = false;
    float centreX_ = 0.0f;
    float centreY_ = 0.0f;
    float m11_ = 1.0f;
    float m12_ = 0.0f;
    float dx_ = 0.0f;
    float m21_ = 0.0f;
    float m22_ = 1.0f;
    float dy_ = 0.0f;
    bool rotated_ = false;
};

}  // namespace kes
