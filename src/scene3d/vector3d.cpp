/*
 * Measures lengths, angles and distances, and tests how points, segments, lines and planes meet.
 * The plane and line tests start from a cross product, which is zero for collinear points or
 * parallel lines, so that case is caught before anything is divided by it. Segment intersection
 * builds on the closest points of two lines.
 */
#include "scene3d/vector3d.h"

#include <algorithm>
#include <cmath>

#include "scene3d/matrix3d.h"

namespace kes {

float Vector3D::length() const noexcept { return std::sqrt(dot(*this, *this)); }

bool Vector3D::normalize() noexcept {
    const float len = length();
    if (len == 0.0f) return false;
    *this /= len;
    return true;
}

// Rounding can carry the cosine or sine just past 1; it is clamped so that no angle is NaN.
float Vector3D::angleTo(const Vector3D& b) const noexcept {
    const float lengths = length() * b.length();
    if (lengths == 0.0f) return 0.0f;
    return std::acos(std::clamp(dot(*this, b) / lengths, -1.0f, 1.0f));
}

float Vector3D::elevation() const noexcept {
    const float len = length();
    if (len == 0.0f) return 0.0f;
    return std::asin(std::clamp(y / len, -1.0f, 1.0f));
}

void Vector3D::transform(const Matrix3D& m) noexcept { m.transformPoint(*this, *this); }

bool Vector3D::planeNormal(const Vector3D& p0, const Vector3D& p1, const Vector3D& p2,
                           Vector3D& out) noexcept {
    out = cross(p1 - p0, p2 - p0);
    return out.normalize();
}

float Vector3D::distanceToPlaneOf(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                                  const Vector3D& c) noexcept {
    Vector3D n = cross(b - a, c - a);
    // With a, b and c collinear the normal stays zero and the distance comes out as 0.
    n.normalize();
    return dot(n, p) - dot(n, a);
}

float Vector3D::signedAngle(const Vector3D& o, const Vector3D& a, const Vector3D& b) noexcept {
    const Vector3D u = a - o;
    const Vector3D v = b - o;
    const float angle = u.angleTo(v);
    // With o at the origin, a = (1, 0, 0) and b = (0, 1, 0), the cross product has z = 1 and the
    // result is -pi/2; swapping a and b gives +pi/2.
    return cross(u, v).z > 0.0f ? -angle : angle;
}

bool Vector3D::insideTriangle(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                              const Vector3D& c) noexcept {
    const Vector3D e0 = c - a;
    const Vector3D e1 = b - a;
    const Vector3D e2 = p - a;
    const float d00 = dot(e0, e0);
    const float d11 = dot(e1, e1);
    const float d10 = dot(e1, e0);
    const float d20 = dot(e2, e0);
    const float d21 = dot(e2, e1);
    const float denominator = d11 * d00 - d10 * d10;
    if (denominator == 0.0f || !std::isfinite(denominator)) return false;
    // Solves p = a + u * (c - a) + v * (b - a). For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0)
    // and p = (1, 1, 0), u and v are both 64 / 256 = 0.25, so p is inside. A p off the plane is
    // judged by its projection onto it.
    const float u = (d11 * d20 - d21 * d10) / denominator;
    const float v = (d21 * d00 - d20 * d10) / denominator;
    return u > 0.0f && v > 0.0f && u + v < 1.0f;
}

SegmentPlaneHit Vector3D::intersectSegmentPlane(const Vector3D& a, const Vector3D& b, const Vector3D& p0,
                                                const Vector3D& p1, const Vector3D& p2,
                                                Vector3D& out) noexcept {
    Vector3D n = cross(p1 - p0, p2 - p0);
    n.normalize();
    const Vector3D direction = b - a;
    const float denominator = dot(direction, n);
    // Also the case when p0, p1 and p2 are collinear, since n is then still zero.
    if (denominator == 0.0f) return SegmentPlaneHit::Parallel;
    float t = (dot(n, p0) - dot(n, a)) / denominator;
    if (t <= 0.0001f) t = 0.0f;
    if (t >= 0.9999f) t = 1.0f;
    out = a + direction * t;
    if (out == a) return SegmentPlaneHit::AtStart;
    if (out == b) return SegmentPlaneHit::AtEnd;
    if (t >= 0.0f && t <= 1.0f) return SegmentPlaneHit::Inside;
    return SegmentPlaneHit::Beyond;
}

bool Vector3D::closestPointsOfLines(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                    const Vector3D& d, Vector3D& outAB, Vector3D& outCD) noexcept {
    const Vector3D u = b - a;
    const Vector3D v = d - c;
    const Vector3D w = a - c;
    const Vector3D n = cross(u, v);
    const float nn = dot(n, n);
    if (nn == 0.0f) return false;
    // s and t are positions along the two lines, 0 at a or c and 1 at b or d; n is perpendicular
    // to both lines, as is the shortest link between them.
    const float s = dot(cross(v, w), n) / nn;
    const float t = dot(cross(u, w), n) / nn;
    outAB = a + u * s;
    outCD = c + v * t;
    return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
}

bool Vector3D::intersectSegments(const Vector3D& a, const Vector3D& b, const Vector3D& c, const Vector3D& d,
                                 Vector3D& out) noexcept {
    out = Vector3D{};
    Vector3D onAB;
    Vector3D onCD;
    // Lines that pass at a distance have two different closest points, so only equal ones are a
    // meeting; the comparison has no tolerance. Overlapping parallel segments answer false.
    if (!closestPointsOfLines(a, b, c, d, onAB, onCD) || !(onAB == onCD)) return false;
    out = onAB;
    return true;
}

}  // namespace kes
