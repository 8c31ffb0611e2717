/*
 * Builds 4 x 4 transforms step by step and applies them to points. Translation, scaling and
 * rotation each fill in an identity matrix and multiply it onto the right of the current one, all
 * through multiply. The point functions build on transformPoint, and the integer forms truncate
 * its result. Order matters: translating by 10 and then scaling by 2 takes x = 1 to 22, the
 * reverse order to 12.
 */
#include "scene3d/matrix3d.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/numeric.h"

namespace kes {
namespace {

// Target is both input and output here, which works because multiply collects its result in a
// local matrix.
void multiplyBy(Matrix3D& target, const Matrix3D& right) noexcept {
    Matrix3D::multiply(target, right, target);
}

// Turns axis a towards axis b: the 2 x 2 block of the two axes is (c, s; -s, c). Rotations about
// x and z turn y to z and x to y; the one about y turns z to x, which transposes its block.
void rotateInPlane(Matrix3D& target, int a, int b, float angle) noexcept {
    // Skips the product for a zero angle. As a check of the signs, a quarter turn about z takes
    // (1, 0, 0) to (0, 1, 0), and one about y takes (0, 0, 1) to (1, 0, 0), up to rounding.
    if (angle == 0.0f) return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Matrix3D r;
    r.m[a][a] = c;
    r.m[a][b] = s;
    r.m[b][a] = -s;
    r.m[b][b] = c;
    multiplyBy(target, r);
}

}  // namespace

void Matrix3D::setIdentity() noexcept {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
    }
}

void Matrix3D::multiply(const Matrix3D& a, const Matrix3D& b, Matrix3D& out) noexcept {
    Matrix3D product;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[r][k] * b.m[k][c];
            product.m[r][c] = sum;
        }
    }
    out = product;
}

Matrix3D& Matrix3D::operator*=(const Matrix3D& right) noexcept {
    multiplyBy(*this, right);
    return *this;
}

void Matrix3D::translate(float x, float y, float z) noexcept {
    Matrix3D t;
    t.m[3][0] = x;
    t.m[3][1] = y;
    t.m[3][2] = z;
    multiplyBy(*this, t);
}

void Matrix3D::scale(float x, float y, float z) noexcept {
    Matrix3D s;
    s.m[0][0] = x;
    s.m[1][1] = y;
    s.m[2][2] = z;
    multiplyBy(*this, s);
}

void Matrix3D::rotateX(float angle) noexcept { rotateInPlane(*this, 1, 2, angle); }
void Matrix3D::rotateY(float angle) noexcept { rotateInPlane(*this, 2, 0, angle); }
void Matrix3D::rotateZ(float angle) noexcept { rotateInPlane(*this, 0, 1, angle); }

// All three sums are finished before out is written, which is what lets in and out be the same
// vector. The fourth column is not read.
void Matrix3D::transformPoint(const Vector3D& in, Vector3D& out) const noexcept {
    const float x = in.x * m[0][0] + in.y * m[1][0] + in.z * m[2][0] + m[3][0];
    const float y = in.x * m[0][1] + in.y * m[1][1] + in.z * m[2][1] + m[3][1];
    const float z = in.x * m[0][2] + in.y * m[1][2] + in.z * m[2][2] + m[3][2];
    out = Vector3D{x, y, z};
}

void Matrix3D::transformPoints(std::span<const Vector3D> in, std::span<Vector3D> out) const noexcept {
    // The shorter span sets the count; further entries of out keep their values.
    const size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i) transformPoint(in[i], out[i]);
}

// A float holds integers exactly only up to 16,777,216 in magnitude, so larger coordinates may
// change even under the identity. Truncation goes towards zero: -2.7 becomes -2.
void Matrix3D::transformIntPoint(int32_t& x, int32_t& y, int32_t& z) const noexcept {
    Vector3D p{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    transformPoint(p, p);
    x = truncToInt32(p.x);
    y = truncToInt32(p.y);
    z = truncToInt32(p.z);
}

void Matrix3D::transformToPoint(const Vector3D& in, POINT& out) const noexcept {
    Vector3D p;
    transformPoint(in, p);
    out.x = truncToInt32(p.x);
    out.y = truncToInt32(p.y);
}

void Matrix3D::transformPointsToPoints(std::span<const Vector3D> in, std::span<POINT> out) const noexcept {
    const size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i) transformToPoint(in[i], out[i]);
}

}  // namespace kes
