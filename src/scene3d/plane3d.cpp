/*
 * Builds a face's plane from three lent points, with a world normal set at construction and a
 * projected one that changes only through updateProjectedNormal() and flip().
 */
#include "scene3d/plane3d.h"

#include <utility>

#include "foundation/error/exception.h"

namespace kes {

Plane3D::Plane3D(Point3D* p0, Point3D* p1, Point3D* p2) : p0(p0), p1(p1), p2(p2) {
    // Rotating the triple keeps its winding, so the second attempt gives a normal on the same
    // side.
    if (!Vector3D::planeNormal(p0->world, p1->world, p2->world, normal) &&
        !Vector3D::planeNormal(p1->world, p2->world, p0->world, normal)) {
        throwError(ERROR_INVALID_STATE);
    }
    d = Vector3D::dot(normal, p0->world);
}

bool Plane3D::faces(const Vector3D& v, bool projected) const noexcept {
    return Vector3D::dot(v, projected ? projectedNormal : normal) > 0.0f;
}

void Plane3D::updateProjectedNormal() noexcept {
    if (!Vector3D::planeNormal(p0->projected, p1->projected, p2->projected, projectedNormal)) {
        Vector3D::planeNormal(p1->projected, p2->projected, p0->projected, projectedNormal);
    }
}

void Plane3D::flip() noexcept {
    std::swap(p1, p2);
    normal = normal * -1.0f;
    projectedNormal = projectedNormal * -1.0f;
    d = -d;
}

// The parameter d hides the field and has the opposite sign: through (0,0,5), (1,0,5) and (0,1,5)
// it is -5, with c = 1, while the field is 5 for the normal (0,0,1).
void Plane3D::getEquation(float& a, float& b, float& c, float& d, bool projected) const noexcept {
    const Vector3D& v0 = projected ? p0->projected : p0->world;
    const Vector3D& v1 = projected ? p1->projected : p1->world;
    const Vector3D& v2 = projected ? p2->projected : p2->world;
    a = v0.y * (v1.z - v2.z) + v1.y * (v2.z - v0.z) + v2.y * (v0.z - v1.z);
    b = v0.z * (v1.x - v2.x) + v1.z * (v2.x - v0.x) + v2.z * (v0.x - v1.x);
    c = v0.x * (v1.y - v2.y) + v1.x * (v2.y - v0.y) + v2.x * (v0.y - v1.y);
    d = -(v0.x * (v1.y * v2.z - v2.y * v1.z) + v1.x * (v2.y * v0.z - v0.y * v2.z) +
          v2.x * (v0.y * v1.z - v1.y * v0.z));
}

}  // namespace kes
