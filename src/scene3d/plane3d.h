#pragma once
// The plane of a face: three of its pool points, with its normal in world and projected space.

#include "scene3d/point_pool.h"
#include "scene3d/vector3d.h"

namespace kes {

/// The points are lent by the pool; the plane belongs to the figure that made it.
struct Plane3D {
    /// Raises ERROR_INVALID_STATE when neither (p0, p1, p2) nor (p1, p2, p0) gives a normal.
    Plane3D(Point3D* p0, Point3D* p1, Point3D* p2);
    Plane3D(const Plane3D&) = default;
    Plane3D& operator=(const Plane3D&) = default;

    /// Whether v points to the side the normal points to, strictly.
    bool faces(const Vector3D& v, bool projected) const noexcept;
    /// From the projected triples; a degenerate result is kept without complaint.
    void updateProjectedNormal() noexcept;
    /// Turns the plane round: the same points in the other order, the normals and d negated.
    void flip() noexcept;
    /// The coefficients of a x + b y + c z + d = 0 through the three points.
    void getEquation(float& a, float& b, float& c, float& d, bool projected) const noexcept;

    Point3D* p0;
    Point3D* p1;
    Point3D* p2;
    /// Unit length.
    Vector3D normal;
    /// Unit length once computed; zero before.
    Vector3D projectedNormal;
    /// dot(normal, p0 world).
    float d = 0.0f;
};

}  // namespace kes
