#pragma once
// Points and directions of the 3-D toolkit, with the geometric tests that triangulation and
// splitting rely on. All arithmetic is single precision.

#include <cstdint>

namespace kes {

class Matrix3D;

/// A point flattened onto the plane of two axes.
struct Point2F {
    float x = 0.0f;
    float y = 0.0f;
};

/// Where a segment meets a plane.
enum class SegmentPlaneHit : int32_t { Parallel = 0, Beyond = 1, AtStart = 2, AtEnd = 3, Inside = 4 };

struct Vector3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3D() = default;
    constexpr Vector3D(float x, float y, float z) : x(x), y(y), z(z) {}

    static float dot(const Vector3D& a, const Vector3D& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static Vector3D cross(const Vector3D& a, const Vector3D& b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    friend Vector3D operator+(const Vector3D& a, const Vector3D& b) noexcept {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend Vector3D operator-(const Vector3D& a, const Vector3D& b) noexcept {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend Vector3D operator*(const Vector3D& a, float s) noexcept { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3D operator/(const Vector3D& a, float s) noexcept { return {a.x / s, a.y / s, a.z / s}; }
    Vector3D& operator+=(const Vector3D& b) noexcept { return *this = *this + b; }
    Vector3D& operator-=(const Vector3D& b) noexcept { return *this = *this - b; }
    Vector3D& operator*=(float s) noexcept { return *this = *this * s; }
    Vector3D& operator/=(float s) noexcept { return *this = *this / s; }
    friend bool operator==(const Vector3D& a, const Vector3D& b) noexcept = default;

    float length() const noexcept;
    /// Divides by the length; a zero vector stays as it is and answers false.
    bool normalize() noexcept;
    /// Radians, 0 to pi; 0 when either vector is zero.
    float angleTo(const Vector3D& b) const noexcept;
    /// The angle above the x-z plane, -pi/2 to pi/2; 0 for the zero vector.
    float elevation() const noexcept;
    /// Replaced by (x, y, z, 1) times m.
    void transform(const Matrix3D& m) noexcept;
    Point2F dropX() const noexcept { return {z, y}; }
    Point2F dropY() const noexcept { return {x, z}; }
    Point2F dropZ() const noexcept { return {x, y}; }

    static float distance(const Vector3D& a, const Vector3D& b) noexcept { return (a - b).length(); }
    /// Signed distance of p from the plane through q with normal n. Nothing in the engine
    /// calls it; kept beside the three-point form below.
    static float distanceToPlane(const Vector3D& p, const Vector3D& q, const Vector3D& n) noexcept {
        return dot(n, p) - dot(n, q);
    }
    /// The unit normal of (p1 - p0) x (p2 - p0); false for collinear points, out then the zero
    /// vector.
    static bool planeNormal(const Vector3D& p0, const Vector3D& p1, const Vector3D& p2,
                            Vector3D& out) noexcept;
    /// Signed distance of p from the plane through a, b and c.
    static float distanceToPlaneOf(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                                   const Vector3D& c) noexcept;
    /// The angle between a - o and b - o, negative when their cross product points towards +z.
    static float signedAngle(const Vector3D& o, const Vector3D& a, const Vector3D& b) noexcept;
    /// Strictly inside: points on an edge, and every point of a flat triangle, are outside.
    static bool insideTriangle(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                               const Vector3D& c) noexcept;
    /// Where segment a-b meets the plane through p0, p1, p2. The parameter snaps to the ends
    /// within 0.0001; out is untouched when they are parallel.
    static SegmentPlaneHit intersectSegmentPlane(const Vector3D& a, const Vector3D& b, const Vector3D& p0,
                                                 const Vector3D& p1, const Vector3D& p2,
                                                 Vector3D& out) noexcept;
    /// The closest points of lines a-b and c-d (always written unless parallel); true when both
    /// lie within their segments.
    static bool closestPointsOfLines(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                     const Vector3D& d, Vector3D& outAB, Vector3D& outCD) noexcept;
    /// True, with the meeting point, when the segments meet at exactly one point.
    static bool intersectSegments(const Vector3D& a, const Vector3D& b, const Vector3D& c, const Vector3D& d,
                                  Vector3D& out) noexcept;
};

}  // namespace kes
