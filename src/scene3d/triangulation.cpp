// Faces cut into triangles: quadrangles along a diagonal, polygons by ear clipping, triangles
// where a plane crosses them. The new triangles take the face's place in its container.

#include <algorithm>
#include <array>
#include <vector>

#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"

namespace kes {
namespace {

constexpr uint32_t bit(TriangleEdge edge) noexcept { return static_cast<uint32_t>(edge); }

/// Puts new triangles right after a face, in order, and removes the face at the end.
class Replacement {
  public:
    Replacement(Figure3D& face, FigureList* pieces)
        : face_(face), owner_(face.container()), after_(&face), pieces_(pieces) {}

    /// A flat triangle is left out.
    void add(Point3D* a, Point3D* b, Point3D* c, uint32_t edgeHide) {
        Vector3D normal;
        if (!Vector3D::planeNormal(a->world, b->world, c->world, normal)) return;
        Triangle3D* triangle = face_.scene()->factory().createTriangle(a, b, c, face_.style, edgeHide);
        triangle->copyAttributes(face_);
        owner_.insertAfter(*after_, *triangle);
        after_ = triangle;
        if (pieces_ != nullptr) pieces_->append(triangle);
    }
    /// Deletes the face.
    void finish() { owner_.remove(face_); }

  private:
    Figure3D& face_;
    ComplexObject3D& owner_;
    Object3D* after_;
    FigureList* pieces_;
};

Point2F flattened(const Vector3D& p, int droppedAxis) noexcept {
    return droppedAxis == 0 ? p.dropX() : droppedAxis == 1 ? p.dropY() : p.dropZ();
}

// An outline that passes a point twice (where it crossed itself) is two loops joined there;
// each is clipped on its own.
std::vector<std::vector<Point3D*>> simpleLoops(std::vector<Point3D*> outline) {
    std::vector<std::vector<Point3D*>> done;
    std::vector<std::vector<Point3D*>> pending{std::move(outline)};
    while (!pending.empty()) {
        std::vector<Point3D*> loop = std::move(pending.back());
        pending.pop_back();
        size_t first = 0;
        size_t again = 0;
        for (size_t i = 0; i < loop.size() && again == 0; ++i) {
            for (size_t j = i + 1; j < loop.size(); ++j) {
                if (loop[j] == loop[i]) {
                    first = i;
                    again = j;
                    break;
                }
            }
        }
        if (again == 0) {
            done.push_back(std::move(loop));
            continue;
        }
        std::vector<Point3D*> inner(loop.begin() + static_cast<ptrdiff_t>(first),
                                    loop.begin() + static_cast<ptrdiff_t>(again));
        loop.erase(loop.begin() + static_cast<ptrdiff_t>(first + 1),
                   loop.begin() + static_cast<ptrdiff_t>(again + 1));
        pending.push_back(std::move(inner));
        pending.push_back(std::move(loop));
    }
    return done;
}

// A vertex is an ear when the midpoint of its neighbours lies inside the outline and no other
// vertex inside the triangle they make; each ear is cut off as a triangle whose new diagonal is
// hidden, as are the earlier diagonals it borders. A full round without an ear ends the
// clipping; the last three vertices make the last triangle.
void clipEars(std::vector<Point3D*>& outline, int dropped, Replacement& replacement) {
    // diagonalAfter[i]: the edge from outline[i] to the next vertex is a diagonal made earlier.
    std::vector<bool> diagonalAfter(outline.size(), false);
    DynamicArray<Point2F> flat;
    size_t cursor = 0;
    size_t sinceLastEar = 0;
    while (outline.size() > 3 && sinceLastEar < outline.size()) {
        const size_t n = outline.size();
        const size_t i = cursor % n;
        const size_t before = (i + n - 1) % n;
        const size_t after = (i + 1) % n;
        Point3D* previous = outline[before];
        Point3D* vertex = outline[i];
        Point3D* following = outline[after];

        flat = DynamicArray<Point2F>();
        for (const Point3D* p : outline) flat.append(flattened(p->world, dropped));
        const Point2F middle = flattened((previous->world + following->world) * 0.5f, dropped);
        const bool inside = Polygon3D::containsPoint2D(middle, flat);
        const bool empty = std::none_of(outline.begin(), outline.end(), [&](const Point3D* p) {
            return p != previous && p != vertex && p != following &&
                   Vector3D::insideTriangle(p->world, previous->world, vertex->world, following->world);
        });
        if (!inside || !empty) {
            ++cursor;
            ++sinceLastEar;
            continue;
        }
        uint32_t hide = bit(TriangleEdge::Third);
        if (diagonalAfter[before]) hide |= bit(TriangleEdge::First);
        if (diagonalAfter[i]) hide |= bit(TriangleEdge::Second);
        replacement.add(previous, vertex, following, hide);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        diagonalAfter.erase(diagonalAfter.begin() + static_cast<ptrdiff_t>(i));
        diagonalAfter[(i + outline.size() - 1) % outline.size()] = true;
        cursor = i;
        sinceLastEar = 0;
    }
    if (outline.size() == 3) {
        uint32_t hide = 0;
        if (diagonalAfter[0]) hide |= bit(TriangleEdge::First);
        if (diagonalAfter[1]) hide |= bit(TriangleEdge::Second);
        if (diagonalAfter[2]) hide |= bit(TriangleEdge::Third);
        replacement.add(outline[0], outline[1], outline[2], hide);
    }
}

}  // namespace

bool Quadrangle3D::triangulate(FigureList* pieces) {
    Point3D* a = points_[0];
    Point3D* b = points_[1];
    Point3D* c = points_[2];
    Point3D* d = points_[3];
    Replacement replacement(*this, pieces);
    const uint32_t diagonal = bit(TriangleEdge::Third);
    if (Vector3D::signedAngle(a->world, d->world, b->world) > 0.0f ||
        Vector3D::signedAngle(c->world, b->world, d->world) > 0.0f) {
        replacement.add(a, b, c, diagonal);
        replacement.add(c, d, a, diagonal);
    } else {
        replacement.add(b, c, d, diagonal);
        replacement.add(d, a, b, diagonal);
    }
    replacement.finish();
    return true;
}

bool Polygon3D::triangulate(FigureList* pieces) {
    std::vector<Point3D*> outline(vertices_.begin(), vertices_.end());

    // Where the outline crosses itself, both edges get the crossing as a vertex.
    const size_t insertionLimit = outline.size() * outline.size();
    size_t inserted = 0;
    for (size_t i = 0; i < outline.size() && inserted < insertionLimit; ++i) {
        for (size_t j = i + 2; j < outline.size() && inserted < insertionLimit; ++j) {
            const size_t n = outline.size();
            if ((j + 1) % n == i) continue;
            Point3D* a = outline[i];
            Point3D* b = outline[(i + 1) % n];
            Point3D* c = outline[j];
            Point3D* d = outline[(j + 1) % n];
            Vector3D x;
            if (!Vector3D::intersectSegments(a->world, b->world, c->world, d->world, x)) continue;
            Point3D* crossing = nullptr;
            if (!(x == c->world) && !(x == d->world)) {
                crossing = scene()->factory().pool().newPoint(x);
                outline.insert(outline.begin() + static_cast<ptrdiff_t>(j + 1), crossing);
                ++inserted;
            }
            if (!(x == a->world) && !(x == b->world)) {
                if (crossing == nullptr) crossing = scene()->factory().pool().newPoint(x);
                outline.insert(outline.begin() + static_cast<ptrdiff_t>(i + 1), crossing);
                ++inserted;
            }
        }
    }

    // The outline is flattened along the axis on which it is thinnest.
    BoundingBox3D box;
    for (const Point3D* p : outline) box.extend(p->world);
    const Vector3D extent = box.max - box.min;
    const int dropped = extent.x <= extent.y && extent.x <= extent.z ? 0 : extent.y <= extent.z ? 1 : 2;

    Replacement replacement(*this, pieces);
    for (std::vector<Point3D*>& loop : simpleLoops(std::move(outline))) clipEars(loop, dropped, replacement);
    replacement.finish();
    return true;
}

namespace {

using PlanePoints = std::array<const Vector3D*, 3>;

// A plane level with one axis that has the whole triangle on one side cannot cut it.
bool planeMissesTriangle(const PlanePoints& planePoints, const std::array<Point3D*, 3>& points) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto coordinate = [axis](const Vector3D& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        const float level = coordinate(*planePoints[0]);
        if (coordinate(*planePoints[1]) != level || coordinate(*planePoints[2]) != level) continue;
        const auto below = [&](const Point3D* p) { return coordinate(p->world) < level; };
        const auto above = [&](const Point3D* p) { return coordinate(p->world) > level; };
        if (std::all_of(points.begin(), points.end(), below) ||
            std::all_of(points.begin(), points.end(), above)) {
            return true;
        }
    }
    return false;
}

/// Where the plane crosses edge k (from vertex k to vertex k + 1) inside the edge, a new pool
/// point; elsewhere null.
std::array<Point3D*, 3> edgeCrossings(const PlanePoints& planePoints, const std::array<Point3D*, 3>& points,
                                      PointPool& pool) {
    std::array<Point3D*, 3> crossings{};
    for (size_t k = 0; k < 3; ++k) {
        Vector3D at;
        if (Vector3D::intersectSegmentPlane(points[k]->world, points[(k + 1) % 3]->world, *planePoints[0],
                                            *planePoints[1], *planePoints[2],
                                            at) == SegmentPlaneHit::Inside) {
            crossings[k] = pool.newPoint(at);
        }
    }
    return crossings;
}

// Rotated so that the cut edge is edge 0 (one crossing) or the lone vertex is vertex 0 with the
// cut edges 0 and 2 (two crossings).
void addPieces(Replacement& replacement, const std::array<Point3D*, 3>& points,
               const std::array<Point3D*, 3>& crossings, int crossed, uint32_t edgeHide) {
    size_t r = 0;
    if (crossed == 1) {
        r = crossings[0] != nullptr ? 0 : crossings[1] != nullptr ? 1 : 2;
    } else {
        r = crossings[0] == nullptr ? 2 : crossings[1] == nullptr ? 0 : 1;
    }
    const auto vertex = [&](size_t i) { return points[(i + r) % 3]; };
    const auto crossing = [&](size_t i) { return crossings[(i + r) % 3]; };
    const auto hiddenBit = [&](size_t edge, TriangleEdge as) {
        constexpr std::array<TriangleEdge, 3> kEdges{TriangleEdge::First, TriangleEdge::Second,
                                                     TriangleEdge::Third};
        return (edgeHide & bit(kEdges[(edge + r) % 3])) != 0 ? bit(as) : 0u;
    };
    const uint32_t first = bit(TriangleEdge::First);
    const uint32_t second = bit(TriangleEdge::Second);
    const uint32_t third = bit(TriangleEdge::Third);

    if (crossed == 1) {
        Point3D* x = crossing(0);
        replacement.add(vertex(0), x, vertex(2),
                        hiddenBit(0, TriangleEdge::First) | second | hiddenBit(2, TriangleEdge::Third));
        replacement.add(x, vertex(1), vertex(2),
                        hiddenBit(0, TriangleEdge::First) | hiddenBit(1, TriangleEdge::Second) | third);
    } else {
        Point3D* x = crossing(0);
        Point3D* y = crossing(2);
        replacement.add(vertex(0), x, y,
                        hiddenBit(0, TriangleEdge::First) | second | hiddenBit(2, TriangleEdge::Third));
        replacement.add(x, vertex(1), vertex(2),
                        hiddenBit(0, TriangleEdge::First) | hiddenBit(1, TriangleEdge::Second) | third);
        replacement.add(x, vertex(2), y, first | hiddenBit(2, TriangleEdge::Second) | third);
    }
}

}  // namespace

// The plane cuts through one vertex and the opposite edge (two pieces) or through two edges (a
// triangle on one side and two on the other). Each piece keeps the hidden flags of the original
// edges it lies on; the cuts are hidden.
bool Triangle3D::split(const Plane3D& plane, FigureList* pieces) {
    const PlanePoints planePoints{&plane.p0->world, &plane.p1->world, &plane.p2->world};
    if (planeMissesTriangle(planePoints, points_)) return false;
    const std::array<Point3D*, 3> crossings = edgeCrossings(planePoints, points_, scene()->factory().pool());
    const auto crossed = static_cast<int>(
        std::count_if(crossings.begin(), crossings.end(), [](const Point3D* p) { return p != nullptr; }));
    if (crossed != 1 && crossed != 2) return false;

    Replacement replacement(*this, pieces);
    addPieces(replacement, points_, crossings, crossed, edgeHide);
    replacement.finish();
    return true;
}

}  // namespace kes
