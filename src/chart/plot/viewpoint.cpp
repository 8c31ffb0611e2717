/*
 * Works out from a projection and a scene where the viewer stands in scene coordinates, so that
 * positions along an axis can be ranked by how far away they are. A parallel view yields a
 * direction only, a perspective one also an eye point.
 */
#include "chart/plot/viewpoint.h"

#include <algorithm>
#include <cmath>

#include "scene3d/matrix3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"

namespace charttovect {

namespace {

constexpr float kPi = 3.1415927f;

float component(const kes::Vector3D& v, int axis) noexcept { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

kes::Vector3D column(const kes::Matrix3D& m, int j) noexcept { return {m.m[0][j], m.m[1][j], m.m[2][j]}; }

}  // namespace

float Viewpoint::distance(int axis, float coordinate) const noexcept {
    // A true distance with an eye, otherwise a signed rank in which larger means farther: with a z
    // direction of -1, z 20 gives -20 and is nearer than z 10.
    if (perspective) return std::fabs(coordinate - component(eye, axis));
    return coordinate * component(direction, axis);
}

Viewpoint viewpointOf(kes::Projection3D projection, const kes::Scene3D& scene) {
    kes::Matrix3D m;
    if (const kes::Matrix3D* mirrored = projection.getMirrorMatrix(scene)) m *= *mirrored;
    m *= projection.view;
    // Moving along the direction that the projection flattens changes the projected depth only;
    // the projected depth grows away from the viewer.
    kes::Vector3D w = kes::Vector3D::cross(column(m, 0), column(m, 1));
    float along = kes::Vector3D::dot(w, column(m, 2));
    if (along < 0.0f) {
        w = w * -1.0f;
        along = -along;
    }
    Viewpoint viewer;
    viewer.direction = w;
    // The negated test also catches a NaN.
    if (projection.perspective <= 0 || !(along > 0.0f)) return viewer;

    const kes::Vector3D& lo = scene.corner1.world;
    const kes::Vector3D& hi = scene.corner2.world;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The bits of corner pick the sides: 5 is high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        const kes::Vector3D p{(corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                              (corner & 4) != 0 ? hi.z : lo.z};
        kes::Vector3D q;
        m.transformPoint(p, q);
        minX = corner == 0 ? q.x : std::min(minX, q.x);
        maxX = corner == 0 ? q.x : std::max(maxX, q.x);
        minY = corner == 0 ? q.y : std::min(minY, q.y);
        maxY = corner == 0 ? q.y : std::max(maxY, q.y);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    const float d = extent / std::tan(static_cast<float>(projection.perspective) * kPi / 180.0f / 2.0f);
    const kes::Vector3D centre = (lo + hi) / 2.0f;
    kes::Vector3D projected;
    m.transformPoint(centre, projected);
    // Moves from the centre along w until the projected depth is -d; an extent of 200 at 90
    // degrees gives d = 200.
    viewer.eye = centre + w * ((-d - projected.z) / along);
    viewer.perspective =
        std::isfinite(viewer.eye.x) && std::isfinite(viewer.eye.y) && std::isfinite(viewer.eye.z);
    return viewer;
}

}  // namespace charttovect
