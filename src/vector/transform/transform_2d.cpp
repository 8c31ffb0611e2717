/*
 * Builds one affine transform from a chunk record or through setters, and maps points with it.
 * Setters clear the identity flag once a value departs from neutral, and the integer overloads of
 * apply use that flag to skip the mapping. Float and double points share one rule in mapPoint.
 * Directions must be set before a rotation, since setRotation multiplies the signs into the
 * matrix.
 */
#include "vector/transform/transform_2d.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"

namespace kes {

namespace {

// The constant with which record angles in tenths of a degree become radians.
constexpr float kPiForTenths = 3.1415927f;

// The mapping rule, in the precision of T.
template <typename T>
void mapPoint(const Transform2D& t, T centreX, T centreY, T& x, T& y) {
    const T u = x - centreX;
    const T v = y - centreY;
    T imageX = centreX;
    T imageY = centreY;
    // The centre itself goes through the matrix here, so its terms cancel. With only m11 = 2 set,
    // centreX = 10 and x = 12, imageX is 20 and u adds 4, giving 24, which is 2 * 12; a fixed
    // centre gives 10 + 4 = 14.
    if (t.hasMovingCentre()) {
        imageX = static_cast<T>(t.m11()) * centreX + static_cast<T>(t.m12()) * centreY;
        imageY = static_cast<T>(t.m21()) * centreX + static_cast<T>(t.m22()) * centreY;
    }
    const T mappedX =
        imageX + static_cast<T>(t.m11()) * u + static_cast<T>(t.m12()) * v + static_cast<T>(t.offsetX());
    const T mappedY =
        imageY + static_cast<T>(t.m21()) * u + static_cast<T>(t.m22()) * v + static_cast<T>(t.offsetY());
    x = mappedX;
    y = mappedY;
}

}  // namespace

Transform2D::Transform2D(const TransformRecord& record, int32_t xDirection, int32_t yDirection)
    : xDirection_(xDirection), yDirection_(yDirection) {
    if (record.has(TransformFlag::Stop)) {
        stop_ = true;
        identity_ = false;
    }
    if (record.has(TransformFlag::MovingCentre)) {
        movingCentre_ = true;
        if (record.originX != 0 || record.originY != 0) identity_ = false;
    }
    setCentre(record.originX, record.originY);
    if (record.has(TransformFlag::OffsetX)) setOffsetX(static_cast<float>(record.offsetX));
    if (record.has(TransformFlag::OffsetY)) setOffsetY(static_cast<float>(record.offsetY));
    // A rotation fills the whole matrix, so a record with this flag has its scales and shears
    // ignored, even at angle 0. The offsets above still count. 900 tenths become 900 * pi / 1800,
    // a quarter turn.
    if (record.has(TransformFlag::Rotation)) {
        setRotation(static_cast<float>(record.rotation) * kPiForTenths / 1800.0f);
        return;
    }
    if (record.has(TransformFlag::ScaleX)) setScaleX(record.xScale);
    if (record.has(TransformFlag::ScaleY)) setScaleY(record.yScale);
    if (record.has(TransformFlag::ShearXY)) setShearXY(record.shearXY);
    if (record.has(TransformFlag::ShearYX)) setShearYX(record.shearYX);
}

void Transform2D::reset() {
    // The assignment below puts both signs back to 1, so they are saved first.
    const int32_t xDirection = xDirection_;
    const int32_t yDirection = yDirection_;
    *this = Transform2D();
    xDirection_ = xDirection;
    yDirection_ = yDirection;
}

// Neutral values return early, so a setter cannot undo an earlier call: scale 2 followed by scale
// 1 stays 2. Use reset to start over.
void Transform2D::setOffsetX(float dx) {
    if (dx == 0.0f) return;
    dx_ = dx;
    identity_ = false;
}

void Transform2D::setOffsetY(float dy) {
    if (dy == 0.0f) return;
    dy_ = dy;
    identity_ = false;
}

void Transform2D::setScaleX(float sx) {
    if (sx == 1.0f) return;
    m11_ = sx;
    identity_ = false;
}

void Transform2D::setScaleY(float sy) {
    if (sy == 1.0f) return;
    m22_ = sy;
    identity_ = false;
}

void Transform2D::setShearXY(float shear) {
    if (shear == 0.0f) return;
    m12_ = shear;
    identity_ = false;
}

void Transform2D::setShearYX(float shear) {
    if (shear == 0.0f) return;
    m21_ = shear;
    identity_ = false;
}

// The argument's type picks the overload: 2.0f is a scale of 2, while 2u is the ratio 0 over 2, a
// scale of 0.
void Transform2D::setScaleX(uint32_t ratio) {
    float value = 1.0f;
    if (ratioValue(ratio, value)) setScaleX(value);
}

void Transform2D::setScaleY(uint32_t ratio) {
    float value = 1.0f;
    if (ratioValue(ratio, value)) setScaleY(value);
}

void Transform2D::setShearXY(uint32_t ratio) {
    float value = 0.0f;
    if (ratioValue(ratio, value)) setShearXY(value);
}

void Transform2D::setShearYX(uint32_t ratio) {
    float value = 0.0f;
    if (ratioValue(ratio, value)) setShearYX(value);
}

void Transform2D::setRotation(float radians) {
    if (radians == 0.0f) return;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // With both signs 1, a quarter turn gives m12 = 1 and m21 = -1, so the offset (1, 0) goes to
    // (0, -1), upwards where y grows downwards. The x sign multiplies both cosines, the y sign
    // both sines.
    m11_ = cosine * static_cast<float>(xDirection_);
    m22_ = m11_;
    m12_ = sine * static_cast<float>(yDirection_);
    m21_ = -sine * static_cast<float>(yDirection_);
    rotated_ = true;
    identity_ = false;
}

// Under a neutral matrix the centre cancels out, as centre + (point - centre) is the point again,
// so the identity flag need not change.
void Transform2D::setCentre(int32_t x, int32_t y) {
    centreX_ = static_cast<float>(x);
    centreY_ = static_cast<float>(y);
}

void Transform2D::setDirections(int32_t xDirection, int32_t yDirection) {
    xDirection_ = xDirection;
    yDirection_ = yDirection;
}

// A stop affects the rest of a chain, so a stopping transform must not pass for an identity even
// when it moves nothing. Clearing the stop does not bring the flag back.
void Transform2D::setStop(bool stop) {
    stop_ = stop;
    if (stop) identity_ = false;
}

float Transform2D::getCentreX() const { return movingCentre_ ? m11_ * centreX_ + m12_ * centreY_ : centreX_; }

float Transform2D::getCentreY() const { return movingCentre_ ? m21_ * centreX_ + m22_ * centreY_ : centreY_; }

void Transform2D::map(float& x, float& y) const { mapPoint<float>(*this, centreX_, centreY_, x, y); }

void Transform2D::map(double& x, double& y) const {
    mapPoint<double>(*this, static_cast<double>(centreX_), static_cast<double>(centreY_), x, y);
}

void Transform2D::apply(int32_t& x, int32_t& y) const {
    // Besides saving work, this keeps large coordinates exact: a float would turn 16777217 into
    // 16777216.
    if (identity_) return;
    auto fx = static_cast<float>(x);
    auto fy = static_cast<float>(y);
    map(fx, fy);
    x = truncToInt32(fx);
    y = truncToInt32(fy);
}

void Transform2D::apply(const POINT& in, POINT& out) const {
    int32_t x = in.x;
    int32_t y = in.y;
    apply(x, y);
    out.x = x;
    out.y = y;
}

void Transform2D::apply(std::span<const POINT> in, std::span<POINT> out) const {
    const size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i) apply(in[i], out[i]);
}

void Transform2D::applyToRect(const RECT& in, RECT& out) const {
    POINT corners[2] = {{in.left, in.top}, {in.right, in.bottom}};
    apply(corners, corners);
    out = Rect::spanning(corners[0], corners[1]);
}

}  // namespace kes
