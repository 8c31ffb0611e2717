/*
 * Implements what faces of every shape share, reaching their points only through getVertexCount
 * and getVertex. World and projected bounds are cached separately, and a valid box is returned
 * without looking at the points again unless a recompute is asked for. classify counts marks
 * already set on the points, while classifyAgainst measures each point itself; both reduce their
 * counts through sideOf. The plane is optional, can be set once, and decides visibility when no
 * explicit setting does.
 */
#include "scene3d/figure3d.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/stack_point_mapper.h"

namespace kes {
namespace {

// Compared with a dot product along the plane's normal, so it is a world distance only for a unit
// normal.
constexpr float kOnPlaneTolerance = 0.001f;

struct SideCounts {
    int32_t above = 0;
    int32_t below = 0;
    int32_t on = 0;
};

// Points on the plane never change the side: 2 above and 1 on is Above, 2 above and 1 below is
// Straddling.
int32_t sideOf(const SideCounts& counts) noexcept {
    if (counts.above > 0)
        return static_cast<int32_t>(counts.below == 0 ? PlaneSide::Above : PlaneSide::Straddling);
    if (counts.below > 0) return static_cast<int32_t>(PlaneSide::Below);
    return static_cast<int32_t>(counts.on > 0 ? PlaneSide::On : PlaneSide::NoVertex);
}

}  // namespace

Figure3D::Figure3D(Scene3D* scene) : Figure3D(scene, scene->factory().styles().defaultStyle()) {}

Figure3D::Figure3D(Scene3D* scene, Style3D* style) : Object3D(scene), style(style) {}

Figure3D::~Figure3D() = default;

const BoundingBox3D& Figure3D::getBounds(bool recompute) {
    if (!recompute && bounds_.valid) return bounds_;
    bounds_.reset();
    for (int32_t i = 0; i < getVertexCount(); ++i) bounds_.extend(getVertex(i)->world);
    return bounds_;
}

// The early return also skips the plane's projected normal, so pass recompute after the points are
// projected anew.
const BoundingBox3D& Figure3D::getProjectedBounds(bool recompute) {
    if (!recompute && projectedBounds_.valid) return projectedBounds_;
    projectedBounds_.reset();
    for (int32_t i = 0; i < getVertexCount(); ++i) projectedBounds_.extend(getVertex(i)->projected);
    if (plane_ != nullptr) plane_->updateProjectedNormal();
    return projectedBounds_;
}

void Figure3D::transform(const Matrix3D& m) { transformDistinctPoints(*this, m); }

void Figure3D::collectPoints(PointerSet& out) {
    for (int32_t i = 0; i < getVertexCount(); ++i) out.insert(getVertex(i));
}

Element3D* Figure3D::extrude(const Vector3D& /*v*/, bool /*sidesWithoutOutline*/) {
    throwError(ERROR_CONNECTION);
}

bool Figure3D::triangulate(FigureList* /*pieces*/) { return false; }

// Every vertex must already carry a side mark; any other value raises, even if earlier vertices
// settled the result.
int32_t Figure3D::classify() const {
    SideCounts counts;
    for (int32_t i = 0; i < getVertexCount(); ++i) {
        switch (static_cast<PointMark>(getVertex(i)->mark)) {
            case PointMark::Above:
                ++counts.above;
                break;
            case PointMark::Below:
                ++counts.below;
                break;
            case PointMark::On:
                ++counts.on;
                break;
            default:
                throwError(ERROR_CONNECTION);
        }
    }
    return sideOf(counts);
}

int32_t Figure3D::classifyAgainst(const Plane3D& against) const {
    SideCounts counts;
    // Makes t the dot of the normal with vertex minus p0: for normal (0,0,1) and p0.z 5, z 5.2
    // gives 0.2, above.
    const float offset = Vector3D::dot(against.normal, against.p0->world);
    for (int32_t i = 0; i < getVertexCount(); ++i) {
        const float t = Vector3D::dot(against.normal, getVertex(i)->world) - offset;
        if (t < -kOnPlaneTolerance) {
            ++counts.below;
        } else if (t > kOnPlaneTolerance) {
            ++counts.above;
        } else {
            ++counts.on;
        }
    }
    return sideOf(counts);
}

// A second call raises instead of replacing the plane.
void Figure3D::setPlane(Point3D* p0, Point3D* p1, Point3D* p2) {
    if (plane_ != nullptr) throwError(ERROR_INVALID_STATE);
    plane_ = std::make_unique<Plane3D>(p0, p1, p2);
}

ComplexObject3D& Figure3D::container() const {
    if (parent() == nullptr) throwError(ERROR_INVALID_STATE);
    return *parent();
}

// Geometry, cached bounds and parent stay untouched.
void Figure3D::copyAttributes(const Figure3D& other) noexcept {
    style = other.style;
    diffuse = other.diffuse;
    specular = other.specular;
    visibility = other.visibility;
}

// A figure without a plane has no back, so it shows from both sides.
bool Figure3D::isVisible(const Vector3D& view) const noexcept {
    if (visibility == static_cast<int32_t>(FigureVisibility::Always)) return true;
    if (visibility == static_cast<int32_t>(FigureVisibility::Never)) return false;
    if (plane_ == nullptr) return true;
    return plane_->faces(view, true);
}

// out needs room for getVertexCount() entries.
void Figure3D::mapVertexPoints(const TransformStack* stack, POINT* out) const {
    const StackPointMapper mapper(stack);
    for (int32_t i = 0; i < getVertexCount(); ++i) {
        const Vector3D& p = getVertex(i)->projected;
        if (stack != nullptr) {
            const float xy[2] = {p.x, p.y};
            mapper.mapPoint(xy, out[i]);
        } else {
            out[i] = POINT{truncToInt32(p.x), truncToInt32(p.y)};
        }
    }
}

}  // namespace kes
