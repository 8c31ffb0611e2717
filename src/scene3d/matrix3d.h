#pragma once
// 4 x 4 transforms of the 3-D toolkit.

#include <cstdint>
#include <span>

#include "scene3d/vector3d.h"
#include "win32/win32.h"

namespace kes {

/// Points are row vectors multiplied from the left, (x', y', z') = (x, y, z, 1) M, so the
/// translation is row 3. Every operation multiplies on the right, so transforms act on points in
/// the order of the calls. Nothing divides by a fourth coordinate.
class Matrix3D {
  public:
    Matrix3D() noexcept { setIdentity(); }

    void setIdentity() noexcept;
    /// out = a x b; out may be a or b.
    static void multiply(const Matrix3D& a, const Matrix3D& b, Matrix3D& out) noexcept;
    Matrix3D& operator*=(const Matrix3D& m) noexcept;
    void translate(float x, float y, float z) noexcept;
    void scale(float x, float y, float z) noexcept;
    /// Radians; an angle of exactly 0 leaves the matrix untouched.
    void rotateX(float angle) noexcept;
    void rotateY(float angle) noexcept;
    void rotateZ(float angle) noexcept;

    /// in and out may be the same.
    void transformPoint(const Vector3D& in, Vector3D& out) const noexcept;
    /// The array forms of the two above, over as many points as both spans hold; nothing calls them
    /// yet, kept for callers with many points.
    void transformPoints(std::span<const Vector3D> in, std::span<Vector3D> out) const noexcept;
    /// Through floats and back, truncated and saturated.
    void transformIntPoint(int32_t& x, int32_t& y, int32_t& z) const noexcept;
    /// x' and y', truncated; z' is dropped.
    void transformToPoint(const Vector3D& in, POINT& out) const noexcept;
    void transformPointsToPoints(std::span<const Vector3D> in, std::span<POINT> out) const noexcept;

    float m[4][4];
};

}  // namespace kes
