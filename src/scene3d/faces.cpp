/*
 * Stores the vertices of lines, polygons, quadrangles and triangles, gives the flat faces their
 * plane and draws them. Quadrangles and triangles take the plane from their first three points on
 * construction, a polygon as its vertices arrive. To draw, a face maps its vertices through the
 * stack to device points; flat faces then use a pen and brush lit by their diffuse and specular
 * values, which must be current by then.
 */
#include "scene3d/faces.h"

#include <algorithm>
#include <vector>

#include "foundation/error/exception.h"
#include "foundation/values/rect.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/ks_vect.h"

namespace kes {
namespace {

template <size_t N>
Point3D* vertexOf(const std::array<Point3D*, N>& points, int32_t index) {
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= static_cast<int32_t>(N)) throwError(ERROR_INVALID_STATE);
    return points[static_cast<size_t>(index)];
}

// Faces draw as one lit polygon.
void drawLitPolygon(const Figure3D& face, const TransformStack* stack, KSVect* out) {
    const int32_t n = face.getVertexCount();
    if (n <= 0) return;
    std::vector<POINT> points(static_cast<size_t>(n));
    face.mapVertexPoints(stack, points.data());
    out->polygon(kes::pointSpan(points.data(), n), face.style->getLitPen(face.diffuse, face.specular),
                 face.style->getLitBrush(face.diffuse, face.specular), nullptr);
}

}  // namespace

Line3D::Line3D(Scene3D* scene, Point3D* p0, Point3D* p1, Style3D* style)
    : Figure3D(scene, style), points_{p0, p1} {}

Point3D* Line3D::getVertex(int32_t index) { return vertexOf(points_, index); }
const Point3D* Line3D::getVertex(int32_t index) const { return vertexOf(points_, index); }

void Line3D::draw(const TransformStack* stack, KSVect* out, const TransformStack* /*xf*/) {
    if (style->pen.isNull()) return;
    POINT ends[2];
    mapVertexPoints(stack, ends);
    out->line(ends[0].x, ends[0].y, ends[1].x, ends[1].y, &style->pen, nullptr);
}

Polygon3D::Polygon3D(Scene3D* scene, Style3D* style) : Figure3D(scene, style) {}

void Polygon3D::takePlaneFromLastTriple() {
    const int32_t n = vertices_.count();
    // The first plane found is kept. After (0,0,0), (1,0,0), (2,0,0) the triple is collinear and
    // no plane is set; adding (2,1,0) tests v0, v2 and v3, which give one.
    if (plane() != nullptr || n < 3) return;
    Vector3D normal;
    Point3D* a = vertices_.get(0);
    Point3D* b = vertices_.get(n - 2);
    Point3D* c = vertices_.get(n - 1);
    if (Vector3D::planeNormal(a->world, b->world, c->world, normal)) setPlane(a, b, c);
}

void Polygon3D::addVertex(Point3D* p) {
    vertices_.append(p);
    takePlaneFromLastTriple();
}

void Polygon3D::addVertices(std::span<Point3D> points) {
    // The polygon keeps the addresses of the points, so they must stay in place as long as it is
    // used.
    for (Point3D& point : points) vertices_.append(&point);
    takePlaneFromLastTriple();
}

void Polygon3D::reverseAfterFirst() {
    std::span<Point3D*> all = vertices_.items();
    // The first vertex stays: 0 1 2 3 becomes 0 3 2 1. The plane is not touched here, so extrude
    // flips it right after.
    if (all.size() > 2) std::reverse(all.begin() + 1, all.end());
}

void Polygon3D::draw(const TransformStack* stack, KSVect* out, const TransformStack* /*xf*/) {
    drawLitPolygon(*this, stack, out);
}

bool Polygon3D::containsPoint2D(const Point2F& p, const DynamicArray<Point2F>& points) {
    bool inside = false;
    const int32_t n = points.count();
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2F& pi = points.get(i);
        const Point2F& pj = points.get(j);
        // Counts the edges that a ray from p towards larger x crosses. Taking one end as above and
        // the other as not above counts a shared corner once, skips level edges and keeps the
        // divisor from being 0. For p = (1,1) in a square from (0,0) to (4,4), only the edge at x
        // = 4 toggles, so p is inside.
        if ((pi.y > p.y) != (pj.y > p.y)) {
            const float x = (p.y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y) + pi.x;
            if (x > p.x) inside = !inside;
        }
    }
    return inside;
}

bool Polygon3D::anyVertexInTriangle(const Point3D* a, const Point3D* b, const Point3D* c) const {
    for (const Point3D* vertex : vertices_) {
        // Corners are recognised by address; another point at the same coordinates is still
        // tested.
        if (vertex == a || vertex == b || vertex == c) continue;
        if (Vector3D::insideTriangle(vertex->world, a->world, b->world, c->world)) return true;
    }
    return false;
}

Quadrangle3D::Quadrangle3D(Scene3D* scene, Point3D* p1, Point3D* p2, Point3D* p3, Point3D* p4, Style3D* style,
                           uint32_t edgeMask)
    : Figure3D(scene, style), edgeMask(edgeMask), points_{p1, p2, p3, p4} {
    setPlane(p1, p2, p3);
}

Point3D* Quadrangle3D::getVertex(int32_t index) { return vertexOf(points_, index); }
const Point3D* Quadrangle3D::getVertex(int32_t index) const { return vertexOf(points_, index); }

void Quadrangle3D::draw(const TransformStack* stack, KSVect* out, const TransformStack* /*xf*/) {
    drawLitPolygon(*this, stack, out);
}

Triangle3D::Triangle3D(Scene3D* scene, Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style,
                       uint32_t edgeHide)
    : Figure3D(scene, style), edgeHide(edgeHide), points_{p1, p2, p3} {
    setPlane(p1, p2, p3);
}

Point3D* Triangle3D::getVertex(int32_t index) { return vertexOf(points_, index); }
const Point3D* Triangle3D::getVertex(int32_t index) const { return vertexOf(points_, index); }

// Hidden edges are drawn as a fill without outline and the visible edges as separate lines.
void Triangle3D::draw(const TransformStack* stack, KSVect* out, const TransformStack* /*xf*/) {
    POINT p[3];
    mapVertexPoints(stack, p);
    const Pen* pen = style->getLitPen(diffuse, specular);
    const Brush* brush = style->getLitBrush(diffuse, specular);
    // The scene's override clears the mask, so the triangle is drawn with its full outline.
    const uint32_t mask = scene()->outlineOverride ? 0 : edgeHide;
    const auto hidden = [mask](TriangleEdge edge) { return (mask & static_cast<uint32_t>(edge)) != 0; };
    if (mask == static_cast<uint32_t>(TriangleEdge::All)) {
        out->polygon(kes::pointSpan(p, 3), nullptr, brush, nullptr);
    } else if (pen != nullptr && mask != 0) {
        // The fill comes first, as it would otherwise cover the inner half of the edge lines. With
        // edgeHide 5, the first and third edges are hidden and only p1-p2 is drawn.
        out->polygon(kes::pointSpan(p, 3), nullptr, brush, nullptr);
        if (!hidden(TriangleEdge::First)) out->line(p[0].x, p[0].y, p[1].x, p[1].y, pen, nullptr);
        if (!hidden(TriangleEdge::Second)) out->line(p[1].x, p[1].y, p[2].x, p[2].y, pen, nullptr);
        if (!hidden(TriangleEdge::Third)) out->line(p[2].x, p[2].y, p[0].x, p[0].y, pen, nullptr);
    } else {
        out->polygon(kes::pointSpan(p, 3), pen, brush, nullptr);
    }
}

bool Triangle3D::triangulate(FigureList* pieces) {
    // A null pieces is allowed and still answers true.
    if (pieces != nullptr) pieces->append(this);
    return true;
}

}  // namespace kes
