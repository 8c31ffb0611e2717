// Solids swept from a flat face: the base, one side quadrangle for each edge, and the moved face
// as the top, its outline running the other way round so that it faces out.

#include <array>
#include <span>
#include <vector>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/text/string.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"

namespace kes {
namespace {

Style3D* sideStyleFor(Factory3D& factory, Style3D* style, bool sidesWithoutOutline) {
    if (!sidesWithoutOutline || style->pen.isNull()) return style;
    Style3D* copy = factory.styles().addCopy(*style);
    copy->pen.setNull();
    return copy;
}

// top[(n - i) mod n] lies over bottom[i]. An edge of length 0 would make a flat side, so it gets
// none.
void addSides(Factory3D& factory, Element3D& element, std::span<Point3D* const> bottom,
              std::span<Point3D* const> top, Style3D* style) {
    const size_t n = bottom.size();
    for (size_t i = 0; i < n; ++i) {
        Point3D* from = bottom[i];
        Point3D* to = bottom[(i + 1) % n];
        if (from->world == to->world) continue;
        element.add(
            *factory.createQuadrangle(from, top[(n - i) % n], top[(2 * n - i - 1) % n], to, style, 0));
    }
}

std::vector<Point3D*> movedOutline(PointPool& pool, std::span<Point3D* const> bottom, const Vector3D& v) {
    const size_t n = bottom.size();
    std::vector<Point3D*> top(n);
    for (size_t k = 0; k < n; ++k) top[k] = pool.newPoint(bottom[(n - k) % n]->world + v);
    return top;
}

[[noreturn]] void throwNoNormal(const Polygon3D& polygon) {
    String text("Polygon has no normal vector");
    for (int32_t i = 0; i < polygon.getVertexCount(); ++i) {
        const Vector3D& p = polygon.getVertex(i)->world;
        text.append(i == 0 ? "(" : ", (");
        text.appendFloat(p.x, 6).append(",").appendFloat(p.y, 6).append(",").appendFloat(p.z, 6).append(")");
    }
    throwError(ERROR_CONNECTION, text);
}

// The quadrangle and the triangle put their top second, before the sides.
template <typename Face, size_t N>
Element3D* extrudeFixedFace(Face& face, const Vector3D& v, bool sidesWithoutOutline,
                            Face* (*makeTop)(Factory3D&, std::span<Point3D* const>, Style3D*)) {
    Factory3D& factory = face.scene()->factory();
    Element3D* element = factory.createElement();
    std::array<Point3D*, N> bottom{};
    for (size_t i = 0; i < N; ++i) bottom[i] = face.getVertex(static_cast<int32_t>(i));
    element->add(face);
    const std::vector<Point3D*> top = movedOutline(factory.pool(), bottom, v);
    element->add(*makeTop(factory, top, face.style));
    addSides(factory, *element, bottom, top, sideStyleFor(factory, face.style, sidesWithoutOutline));
    return element;
}

}  // namespace

Element3D* Polygon3D::extrude(const Vector3D& v, bool sidesWithoutOutline) {
    container();
    Factory3D& factory = scene()->factory();
    Element3D* element = factory.createElement();
    if (plane() == nullptr) throwNoNormal(*this);

    // The base must face away from the sweep; a normal exactly against it needs no turn.
    if (plane()->normal.angleTo(v) < kPi) {
        reverseAfterFirst();
        editPlane()->flip();
    }
    const std::span<Point3D* const> bottom = vertices_.items();
    const std::vector<Point3D*> topPoints = movedOutline(factory.pool(), bottom, v);
    Polygon3D* top = factory.createPolygon(style);
    for (Point3D* p : topPoints) top->addVertex(p);

    element->add(*this);
    addSides(factory, *element, bottom, topPoints, sideStyleFor(factory, style, sidesWithoutOutline));
    element->add(*top);
    return element;
}

Element3D* Quadrangle3D::extrude(const Vector3D& v, bool sidesWithoutOutline) {
    container();
    return extrudeFixedFace<Quadrangle3D, 4>(
        *this, v, sidesWithoutOutline, [](Factory3D& factory, std::span<Point3D* const> top, Style3D* style) {
            return factory.createQuadrangle(top[0], top[1], top[2], top[3], style, 0);
        });
}

Element3D* Triangle3D::extrude(const Vector3D& v, bool sidesWithoutOutline) {
    container();
    return extrudeFixedFace<Triangle3D, 3>(
        *this, v, sidesWithoutOutline, [](Factory3D& factory, std::span<Point3D* const> top, Style3D* style) {
            return factory.createTriangle(top[0], top[1], top[2], style, 0);
        });
}

}  // namespace kes
