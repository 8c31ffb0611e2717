/*
 * Builds the figures of a scene, from single lines and faces up to boxes, cylinders, frustums and
 * spheres. Corners come from the point pool, and each figure is made through one template that
 * hands it to the scene's root. Solids then gather their faces in an element, either by sweeping a
 * flat base with extrude or by joining two cross-sections, or a section and an apex, with side
 * faces. The order of the corners decides which way a face looks, so the helpers must agree on it.
 */
#include "scene3d/factory3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "layout/text_label.h"
#include "scene3d/faces.h"
#include "scene3d/label3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "vector/shape/anchor_code.h"

namespace kes {
namespace {

// The point at (du, dv) from origin in the plane's two axes.
Vector3D inPlane(AxisPlane plane, const Vector3D& origin, float du, float dv) noexcept {
    switch (plane) {
        case AxisPlane::XY:
            return {origin.x + du, origin.y + dv, origin.z};
        case AxisPlane::XZ:
            return {origin.x + du, origin.y, origin.z + dv};
        case AxisPlane::YZ:
            return {origin.x, origin.y + du, origin.z + dv};
    }
    return origin;
}

// The plane at right angles to the axis, in which a solid along that axis has its section.
AxisPlane crossSectionOf(SolidAxis axis) noexcept {
    switch (axis) {
        case SolidAxis::X:
            return AxisPlane::YZ;
        case SolidAxis::Y:
            return AxisPlane::XZ;
        case SolidAxis::Z:
            return AxisPlane::XY;
    }
    return AxisPlane::XY;
}

Vector3D alongAxis(SolidAxis axis, float length) noexcept {
    switch (axis) {
        case SolidAxis::X:
            return {length, 0.0f, 0.0f};
        case SolidAxis::Y:
            return {0.0f, length, 0.0f};
        case SolidAxis::Z:
            return {0.0f, 0.0f, length};
    }
    return {};
}

/// The halves of an anchor code; both are 0 unless the code names a point of the box.
struct AnchorParts {
    HorizontalAnchor horizontal{};
    VerticalAnchor vertical{};
};

AnchorParts partsOf(uint32_t anchorCode) noexcept {
    if (!isBoxPoint(anchorCode)) return {};
    return {horizontalHalf(anchorCode), verticalHalf(anchorCode)};
}

void requireNonZero(float value) {
    // Refuses an exact 0 alone; a negative radius or length passes and mirrors the shape.
    if (value == 0.0f) throwError(ERROR_INVALID_STATE);
}

/// A coordinate moved away from an anchor by a label's extent: the whole extent when the anchor
/// part is the far edge, a whole half of it when the part is the centre, nothing otherwise.
float edgeFrom(float at, int32_t extent, bool towardsLess, bool farEdge, bool centre) {
    if (!farEdge && !centre) return at;
    // The half is an integer division: an extent of 5 moves a centred coordinate by 2, not 2.5.
    const float by = static_cast<float>(farEdge ? extent : extent / 2);
    return towardsLess ? at - by : at + by;
}

}  // namespace

Factory3D::Factory3D(Scene3D* scene) : scene_(scene), styles_(scene) {}

Factory3D::~Factory3D() = default;

template <typename Figure, typename... Args>
Figure* Factory3D::make(Args&&... args) {
    // The root takes ownership and callers get a lent pointer. If the constructor throws, as a
    // quadrangle does for collinear points, nothing has been added to the scene.
    auto object = std::make_unique<Figure>(scene_, std::forward<Args>(args)...);
    return static_cast<Figure*>(&scene_->root().add(std::move(object)));
}

Element3D* Factory3D::createElement() { return make<Element3D>(); }

Group3D* Factory3D::createGroup() { return make<Group3D>(); }

Lightsource3D* Factory3D::createLightsource() { return make<Lightsource3D>(); }

Line3D* Factory3D::createLine(Point3D* p0, Point3D* p1, Style3D* style) {
    return make<Line3D>(p0, p1, orDefault(style));
}

Triangle3D* Factory3D::createTriangle(Point3D* p0, Point3D* p1, Point3D* p2, Style3D* style,
                                      uint32_t edgeHide) {
    return make<Triangle3D>(p0, p1, p2, orDefault(style), edgeHide);
}

Quadrangle3D* Factory3D::createQuadrangle(Point3D* p0, Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style,
                                          uint32_t edgeMask) {
    return make<Quadrangle3D>(p0, p1, p2, p3, orDefault(style), edgeMask);
}

Quadrangle3D* Factory3D::createParallelogram(Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style) {
    // The fourth corner is p1 + p3 - p2, opposite p2: (0,0), (0,2), (3,2) give (3,0). The corners
    // must therefore come in order round the outline.
    Point3D* p4 = pool_.newPoint(p3->world - (p2->world - p1->world));
    return createQuadrangle(p1, p2, p3, p4, style, 0);
}

Polygon3D* Factory3D::createPolygon(Style3D* style) { return make<Polygon3D>(orDefault(style)); }

Polygon3D* Factory3D::createPolygonFromPool(std::span<Point3D> points, Style3D* style) {
    Polygon3D* polygon = createPolygon(style);
    polygon->addVertices(points);
    return polygon;
}

Line3D* Factory3D::createLineAt(const Vector3D& a, const Vector3D& b, Style3D* style) {
    return createLine(pool_.newPoint(a), pool_.newPoint(b), style);
}

Triangle3D* Factory3D::createTriangleAt(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                        Style3D* style, uint32_t edgeHide) {
    // C++ leaves the order of evaluating arguments open, so separate statements make the points
    // enter the pool as a, b, c.
    Point3D* pa = pool_.newPoint(a);
    Point3D* pb = pool_.newPoint(b);
    return createTriangle(pa, pb, pool_.newPoint(c), style, edgeHide);
}

Quadrangle3D* Factory3D::createQuadrangleAt(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                            const Vector3D& d, Style3D* style, uint32_t edgeMask) {
    Point3D* pa = pool_.newPoint(a);
    Point3D* pb = pool_.newPoint(b);
    Point3D* pc = pool_.newPoint(c);
    return createQuadrangle(pa, pb, pc, pool_.newPoint(d), style, edgeMask);
}

Quadrangle3D* Factory3D::createParallelogramAt(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                               Style3D* style) {
    Point3D* pa = pool_.newPoint(a);
    Point3D* pb = pool_.newPoint(b);
    return createParallelogram(pa, pb, pool_.newPoint(c), style);
}

Polygon3D* Factory3D::createPolygonFromPoints(std::span<const float> xyz, Style3D* style) {
    Polygon3D* polygon = createPolygon(style);
    // One or two floats left at the end are ignored: 7 floats give two vertices.
    for (size_t i = 0; i + 3 <= xyz.size(); i += 3)
        polygon->addVertex(pool_.newPoint(xyz[i], xyz[i + 1], xyz[i + 2]));
    return polygon;
}

// The corners run so that the face points along the positive axis for a positive normal,
// whatever the signs of the extents. In YZ the second and fourth corner change places.
Quadrangle3D* Factory3D::createRectangle(AxisPlane plane, const Vector3D& origin, float e1, float e2,
                                         float normal, Style3D* style) {
    const bool yz = plane == AxisPlane::YZ;
    Point3D* p1 = pool_.newPoint(origin);
    Point3D* p2 = pool_.newPoint(yz ? inPlane(plane, origin, 0.0f, e2) : inPlane(plane, origin, e1, 0.0f));
    Point3D* p3 = pool_.newPoint(inPlane(plane, origin, e1, e2));
    Point3D* p4 = pool_.newPoint(yz ? inPlane(plane, origin, e1, 0.0f) : inPlane(plane, origin, 0.0f, e2));
    // Extents of different sign mirror the corner order, so the wanted direction is negated to
    // make up for it. In XY, e1 = 2, e2 = -3 and normal = 1 give s = -1, and the corners run p1,
    // p4, p3, p2.
    const bool opposite = (e1 > 0.0f && e2 < 0.0f) || (e1 < 0.0f && e2 > 0.0f);
    const float s = opposite ? -normal : normal;
    bool forward = false;
    switch (plane) {
        case AxisPlane::XY:
            forward = s > 0.0f;
            break;
        case AxisPlane::XZ:
            forward = !(s > 0.0f);
            break;
        case AxisPlane::YZ:
            forward = s < 0.0f;
            break;
    }
    return forward ? createQuadrangle(p1, p2, p3, p4, style, 0) : createQuadrangle(p1, p4, p3, p2, style, 0);
}

Polygon3D* Factory3D::createCircle(AxisPlane plane, const Vector3D& centre, float r, float normal,
                                   Style3D* style, int32_t n) {
    requireNonZero(r);
    Polygon3D* polygon = createPolygon(style);
    for (int32_t k = 0; k < n; ++k) {
        // Both directions start at the same corner, since step n is a full turn. For n = 4 a
        // positive normal takes the steps 4, 3, 2, 1, any other 0, 1, 2, 3.
        const int32_t i = normal > 0.0f ? n - k : k;
        const float g = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        polygon->addVertex(pool_.newPoint(inPlane(plane, centre, r * std::cos(g), r * std::sin(g))));
    }
    return polygon;
}

Polygon3D* Factory3D::createEllipse(AxisPlane plane, const Vector3D& centre, float r1, float r2, float normal,
                                    Style3D* style, int32_t n) {
    requireNonZero(r1);
    requireNonZero(r2);
    const bool descending = plane == AxisPlane::YZ ? normal < 0.0f : normal > 0.0f;
    Polygon3D* polygon = createPolygon(style);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = descending ? n - k : k;
        const float g = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        // With unequal radii the parameter of cos and sin is not the direction seen from the
        // centre, so it is converted first. For r1 = 2 and r2 = 1, the point at 45 degrees has tan
        // t = 2, so t is about 63.4 degrees.
        const float t = ellipseAngleToParameter(r1, r2, g);
        polygon->addVertex(pool_.newPoint(inPlane(plane, centre, r1 * std::cos(t), r2 * std::sin(t))));
    }
    return polygon;
}

Polygon3D* Factory3D::createSector(AxisPlane plane, const Vector3D& centre, float r1, float r2, float start,
                                   float sweep, float normal, Style3D* style, int32_t n) {
    requireNonZero(r1);
    requireNonZero(r2);
    // Covers the same piece from its other end when the sweep runs against the direction the
    // normal asks for: start 0 and sweep pi/2 with normal 1 become start pi/2 and sweep -pi/2.
    if ((normal <= 0.0f && sweep < 0.0f) || (normal > 0.0f && sweep > 0.0f)) {
        start += sweep;
        sweep = -sweep;
    }
    // n counts the segments of a full turn, and the sweep gets its share, rounded up and at least
    // 2. For n = 32 a sweep of pi/2 gives 8 segments: the centre and 9 arc points, as both ends
    // are included.
    const int32_t segments =
        std::max(truncToInt32(std::ceil(static_cast<float>(n) * std::fabs(sweep) / kTwoPi)), 2);
    Polygon3D* polygon = createPolygon(style);
    polygon->addVertex(pool_.newPoint(centre));
    for (int32_t k = 0; k <= segments; ++k) {
        const float g = start + static_cast<float>(k) * sweep / static_cast<float>(segments);
        const float t = ellipseAngleToParameter(r1, r2, g);
        polygon->addVertex(pool_.newPoint(inPlane(plane, centre, r1 * std::cos(t), r2 * std::sin(t))));
    }
    return polygon;
}

Element3D* Factory3D::createBox(const Vector3D& origin, float dx, float dy, float dz, Style3D* style) {
    const int zeros = (dx == 0.0f ? 1 : 0) + (dy == 0.0f ? 1 : 0) + (dz == 0.0f ? 1 : 0);
    // Two extents of 0 leave a line or a point, which has no face.
    if (zeros >= 2) throwError(ERROR_INVALID_STATE);
    // Origin may be any corner. Sorting the ends, so that x = 5 with dx = -2 runs from 3 to 5,
    // lets the fixed corner orders below hold for negative extents too.
    const float x0 = std::min(origin.x, origin.x + dx);
    const float x1 = std::max(origin.x, origin.x + dx);
    const float y0 = std::min(origin.y, origin.y + dy);
    const float y1 = std::max(origin.y, origin.y + dy);
    const float z0 = std::min(origin.z, origin.z + dz);
    const float z1 = std::max(origin.z, origin.z + dz);
    Element3D* element = createElement();

    if (zeros == 1) {
        // A flat box is one rectangle used twice on the same four points, with opposite corner
        // orders so that it faces both ways. q[0] and q[2] are opposite corners; the extent that
        // is 0 decides the other two.
        Point3D* q = pool_.reserve(4);
        q[0].world = {x0, y0, z0};
        q[2].world = {x1, y1, z1};
        if (dy == 0.0f) {
            q[1].world = {x0, y0, z1};
            q[3].world = {x1, y0, z0};
        } else if (dz == 0.0f) {
            q[1].world = {x0, y1, z0};
            q[3].world = {x1, y0, z0};
        } else {
            q[1].world = {x0, y1, z0};
            q[3].world = {x0, y0, z1};
        }
        element->add(*createQuadrangle(&q[0], &q[1], &q[2], &q[3], style, 0));
        element->add(*createQuadrangle(&q[0], &q[3], &q[2], &q[1], style, 0));
        return element;
    }

    // Corners 0 to 3 go round the face at z0, and 4 to 7 lie over them at z1. The faces share
    // these points, three faces to a corner.
    Point3D* p = pool_.reserve(8);
    p[0].world = {x0, y0, z0};
    p[1].world = {x0, y1, z0};
    p[2].world = {x1, y1, z0};
    p[3].world = {x1, y0, z0};
    p[4].world = {x0, y0, z1};
    p[5].world = {x0, y1, z1};
    p[6].world = {x1, y1, z1};
    p[7].world = {x1, y0, z1};
    // In each row the cross product of the first two edges points out of the box. Row 0, at z0,
    // goes first along y and then along x, which gives -z. Keep this when changing an order.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 3, 7, 4},
                                         {1, 5, 6, 2}, {0, 4, 5, 1}, {3, 2, 6, 7}};
    for (const auto& face : kFaces) {
        element->add(*createQuadrangle(&p[face[0]], &p[face[1]], &p[face[2]], &p[face[3]], style, 0));
    }
    return element;
}

Element3D* Factory3D::createEllipticCylinder(SolidAxis axis, const Vector3D& centre, float r1, float r2,
                                             float length, Style3D* style, int32_t n) {
    requireNonZero(length);
    Polygon3D* base =
        createEllipse(crossSectionOf(axis), centre, r1, r2, length > 0.0f ? -1.0f : 1.0f, style, n);
    // Extrude turns the base away from the sweep if needed and takes it into the element. It needs
    // the base's plane, so n below 3 ends in ERROR_CONNECTION. The sides lose their outline, while
    // base and top keep it.
    return base->extrude(alongAxis(axis, length), true);
}

Element3D* Factory3D::createSectorSolid(SolidAxis axis, const Vector3D& centre, float r1, float r2,
                                        float length, float start, float sweep, Style3D* style, int32_t n) {
    requireNonZero(length);
    // With a sweep of 0 the arc points would coincide and the base would have no plane to extrude
    // from.
    requireNonZero(sweep);
    Polygon3D* base = createSector(crossSectionOf(axis), centre, r1, r2, start, sweep,
                                   length > 0.0f ? -1.0f : 1.0f, style, n);
    return base->extrude(alongAxis(axis, length), true);
}

Element3D* Factory3D::createPyramid(SolidAxis axis, const Vector3D& centre, float width, float depth,
                                    float cutStart, float cutEnd, float height, Style3D* style) {
    return createFrustum(axis, centre, width, depth, cutStart, cutEnd, height, style, 0, false);
}

Element3D* Factory3D::createCone(SolidAxis axis, const Vector3D& centre, float r1, float r2, float cutStart,
                                 float cutEnd, float height, Style3D* style, int32_t n) {
    return createFrustum(axis, centre, r1, r2, cutStart, cutEnd, height, style, n, true);
}

Figure3D* Factory3D::createSection(SolidAxis axis, const Vector3D& centre, float along, float size1,
                                   float size2, float normal, Style3D* style, int32_t n, bool round) {
    const Vector3D at = centre + alongAxis(axis, along);
    if (round) {
        // Ellipses across z face -z for a positive normal, against the other two axes.
        const float facing = axis == SolidAxis::Z ? -normal : normal;
        return createEllipse(crossSectionOf(axis), at, size1, size2, facing, style, n);
    }
    const AxisPlane plane = crossSectionOf(axis);
    // Starts half of each size back, so that the section is centred on the axis. Sizes are full
    // widths here but radii for a round section: 2 gives a rectangle 2 wide and an ellipse 4 wide.
    return createRectangle(plane, inPlane(plane, at, -size1 / 2.0f, -size2 / 2.0f), size1, size2, normal,
                           style);
}

// The cross-section shrinks linearly from the base at the centre to the apex at height along the
// axis; the solid runs from cutStart to cutEnd.
Element3D* Factory3D::createFrustum(SolidAxis axis, const Vector3D& centre, float size1, float size2,
                                    float cutStart, float cutEnd, float height, Style3D* style, int32_t n,
                                    bool round) {
    requireNonZero(size1);
    requireNonZero(size2);
    Element3D* element = createElement();
    if (height == 0.0f) return element;
    // The style is resolved first because withoutOutline reads its pen.
    style = orDefault(style);
    Style3D* sideStyle = round ? withoutOutline(style) : style;

    // The share of the base size left at cutStart: with height 10 and cutStart 2 it is 0.8, so a
    // size of 5 becomes 4.
    const float k0 = (height - cutStart) / height;
    const float bottom1 = size1 * k0;
    const float bottom2 = size2 * k0;
    // A rectangular section without positive sizes, as when cutStart reaches the apex, leaves the
    // element empty. A round one goes on, and a radius of exactly 0 raises ERROR_INVALID_STATE in
    // createEllipse.
    if (!round && !(bottom1 > 0.0f && bottom2 > 0.0f)) return element;
    Figure3D* bottom = createSection(axis, centre, cutStart, bottom1, bottom2, -height, style, n, round);
    element->add(*bottom);
    // Distances are compared without sign, since height and cuts may be negative. If cutEnd is no
    // farther out than cutStart, the bottom section is all there is.
    if (!(std::fabs(cutEnd) > std::fabs(cutStart))) return element;

    // A cut at or past the tip closes the solid in a point: height 10 and cutEnd 12 put the apex
    // at 10.
    if (std::fabs(cutEnd) >= std::fabs(height)) {
        Point3D* apex = pool_.newPoint(centre + alongAxis(axis, height));
        createSideTriangles(*element, *bottom, apex, false, sideStyle);
        return element;
    }
    const float k1 = (height - cutEnd) / height;
    // The top takes height where the bottom took -height, so the two outlines run opposite ways,
    // as createSideQuadrangles expects.
    Figure3D* top = createSection(axis, centre, cutEnd, size1 * k1, size2 * k1, height, style, n, round);
    element->add(*top);
    createSideQuadrangles(*element, *bottom, *top, false, sideStyle);
    return element;
}

Label3D* Factory3D::createLabel(const Vector3D& at, uint32_t anchorCode, TextLabel* label) {
    return make<Label3D>(pool_.newPoint(at), anchorCode, label);
}

float Factory3D::labelLeft(const TextLabel& label, float x, uint32_t anchorCode) {
    // Uses the label's box as last laid out, so layout must come first. For x = 100 and width 30,
    // the result is 70 for a right anchor, 85 for a centred one and 100 for a left one.
    const HorizontalAnchor h = partsOf(anchorCode).horizontal;
    return edgeFrom(x, label.box().width(), true, h == HorizontalAnchor::Right,
                    h == HorizontalAnchor::Centre);
}

float Factory3D::labelRight(const TextLabel& label, float x, uint32_t anchorCode) {
    const HorizontalAnchor h = partsOf(anchorCode).horizontal;
    return edgeFrom(x, label.box().width(), false, h == HorizontalAnchor::Left,
                    h == HorizontalAnchor::Centre);
}

float Factory3D::labelBottom(const TextLabel& label, float y, uint32_t anchorCode) {
    // Gives the end at larger y: for y = 50 and height 20, a Bottom anchor gives 70, Middle 60 and
    // Top 50.
    const VerticalAnchor v = partsOf(anchorCode).vertical;
    return edgeFrom(y, label.box().height(), false, v == VerticalAnchor::Bottom, v == VerticalAnchor::Middle);
}

float Factory3D::labelTop(const TextLabel& label, float y, uint32_t anchorCode) {
    // Gives the end at smaller y: with the same numbers, Top gives 30, Middle 40 and Bottom 50.
    const VerticalAnchor v = partsOf(anchorCode).vertical;
    return edgeFrom(y, label.box().height(), true, v == VerticalAnchor::Top, v == VerticalAnchor::Middle);
}

Style3D* Factory3D::withoutOutline(Style3D* style) {
    if (style->pen.isNull()) return style;
    // The outline is removed from a copy, because the bottom and top sections are still drawn with
    // the given style.
    Style3D* copy = styles_.addCopy(*style);
    copy->pen.setNull();
    return copy;
}

void Factory3D::createSideTriangles(Element3D& element, Figure3D& base, Point3D* apex, bool reversed,
                                    Style3D* style) {
    const int32_t n = base.getVertexCount();
    for (int32_t i = 0; i < n; ++i) {
        Point3D* a = base.getVertex(i);
        Point3D* b = base.getVertex((i + 1) % n);
        // The side runs along the shared edge from b to a, against the base's own direction, so
        // that a base facing away from the apex gets sides facing out.
        element.add(reversed ? *createTriangle(b, apex, a, style, 0) : *createTriangle(a, apex, b, style, 0));
    }
}

void Factory3D::createSideQuadrangles(Element3D& element, Figure3D& bottom, Figure3D& top, bool reversed,
                                      Style3D* style) {
    const int32_t n = bottom.getVertexCount();
    for (int32_t i = 0; i < n; ++i) {
        Point3D* b0 = bottom.getVertex(i);
        // The top must have as many vertices as the bottom, start over the same corner and run the
        // other way. For n = 4, bottom corners 0, 1, 2, 3 lie under top corners 0, 3, 2, 1. Only
        // t0 needs the remainder, as n - i is n for i = 0.
        Point3D* t0 = top.getVertex((n - i) % n);
        Point3D* t1 = top.getVertex(n - i - 1);
        Point3D* b1 = bottom.getVertex((i + 1) % n);
        element.add(reversed ? *createQuadrangle(b1, t1, t0, b0, style, 0)
                             : *createQuadrangle(b0, t0, t1, b1, style, 0));
    }
}

// Poles first, then the rings from north to south, all in one run of the pool.
Element3D* Factory3D::createSphere(const Vector3D& centre, float r, Style3D* style, int32_t n) {
    requireNonZero(r);
    // Fewer than 4 would leave no ring between the poles.
    if (n < 4) throwError(ERROR_INVALID_STATE);
    const int32_t half = n / 2;
    const int32_t rings = half - 1;
    // For n = 8 there are 3 rings of 8 points and 2 poles, 26 points; an odd n = 5 gives one ring
    // and 7 points.
    Point3D* points = pool_.reserve(rings * n + 2);
    Point3D* north = &points[0];
    Point3D* south = &points[1];
    north->world = {centre.x, centre.y + r, centre.z};
    south->world = {centre.x, centre.y - r, centre.z};
    // Rings are numbered from 1, since k = 0 would be the north pole, and start after the two
    // poles.
    const auto ring = [&](int32_t k) { return points + 2 + static_cast<ptrdiff_t>(k - 1) * n; };
    for (int32_t k = 1; k <= rings; ++k) {
        const float q = kPi * static_cast<float>(k) / static_cast<float>(half);
        const float radius = r * std::sin(q);
        const float height = centre.y + r * std::cos(q);
        for (int32_t j = 0; j < n; ++j) {
            const float g = kTwoPi * static_cast<float>(j) / static_cast<float>(n);
            ring(k)[j].world = {centre.x + std::cos(g) * radius, height, centre.z + std::sin(g) * radius};
        }
    }

    Element3D* element = createElement();
    // Adding n first keeps the remainder from being negative at j = 0.
    const auto previous = [n](int32_t j) { return (j + n - 1) % n; };
    for (int32_t j = 0; j < n; ++j) {
        element->add(*createTriangle(&ring(1)[previous(j)], north, &ring(1)[j], style, 0));
    }
    // Quadrangles fill the bands between neighbouring rings; with a single ring there are none and
    // the two caps meet. For n = 8 that makes 16 quadrangles and 16 triangles.
    for (int32_t k = 1; k < rings; ++k) {
        Point3D* upper = ring(k);
        Point3D* lower = ring(k + 1);
        for (int32_t j = 0; j < n; ++j) {
            element->add(
                *createQuadrangle(&upper[previous(j)], &upper[j], &lower[j], &lower[previous(j)], style, 0));
        }
    }
    for (int32_t j = 0; j < n; ++j) {
        element->add(*createTriangle(&ring(rings)[previous(j)], &ring(rings)[j], south, style, 0));
    }
    return element;
}

}  // namespace kes
