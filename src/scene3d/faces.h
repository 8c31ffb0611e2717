#pragma once
// The kinds of face: lines, polygons, quadrangles and triangles.

#include <array>
#include <cstdint>
#include <span>

#include "foundation/containers/dynamic_array.h"
#include "scene3d/figure3d.h"

namespace kes {

/// Edges of a triangle that are not outlined: 1 p0-p1, 2 p1-p2, 4 p2-p0; 7 draws the fill only.
enum class TriangleEdge : uint32_t { First = 1, Second = 2, Third = 4, All = 7 };

/// A segment, drawn with its style's own pen and never lit.
class Line3D : public Figure3D {
  public:
    Line3D(Scene3D* scene, Point3D* p0, Point3D* p1, Style3D* style);
    int32_t getVertexCount() const override { return 2; }
    /// Indices other than 0 and 1 raise ERROR_INVALID_STATE.
    Point3D* getVertex(int32_t index) override;
    const Point3D* getVertex(int32_t index) const override;
    void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) override;

  private:
    std::array<Point3D*, 2> points_;
};

/// Any number of vertices; the plane comes from the first triple (v0, v[n-2], v[n-1]) that is not
/// collinear when the vertex that completes it is added.
class Polygon3D : public Figure3D {
  public:
    Polygon3D(Scene3D* scene, Style3D* style);
    void addVertex(Point3D* p);
    /// Consecutive pool points.
    void addVertices(std::span<Point3D> points);
    int32_t getVertexCount() const override { return vertices_.count(); }
    /// Indices outside the vertices raise ERROR_INDEX_OUT_OF_RANGE.
    Point3D* getVertex(int32_t index) override { return vertices_.get(index); }
    const Point3D* getVertex(int32_t index) const override { return vertices_.get(index); }
    void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) override;
    Element3D* extrude(const Vector3D& v, bool sidesWithoutOutline) override;
    /// Ear clipping into triangles with the new diagonals hidden.
    bool triangulate(FigureList* pieces) override;

    /// Even-odd test of p against the outline.
    static bool containsPoint2D(const Point2F& p, const DynamicArray<Point2F>& points);
    /// Whether a vertex other than a, b and c lies strictly inside their triangle. The ear clipper
    /// tests its own outline instead; kept as the polygon's own form of that test.
    bool anyVertexInTriangle(const Point3D* a, const Point3D* b, const Point3D* c) const;

  private:
    void takePlaneFromLastTriple();
    void reverseAfterFirst();

    DynamicArray<Point3D*> vertices_;
};

/// Four vertices; the first three give the plane.
class Quadrangle3D : public Figure3D {
  public:
    /// ERROR_INVALID_STATE when p1, p2 and p3 are collinear.
    Quadrangle3D(Scene3D* scene, Point3D* p1, Point3D* p2, Point3D* p3, Point3D* p4, Style3D* style,
                 uint32_t edgeMask);
    int32_t getVertexCount() const override { return 4; }
    Point3D* getVertex(int32_t index) override;
    const Point3D* getVertex(int32_t index) const override;
    void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) override;
    Element3D* extrude(const Vector3D& v, bool sidesWithoutOutline) override;
    /// Two triangles along the better diagonal, which is hidden.
    bool triangulate(FigureList* pieces) override;

    /// Kept and copied; drawing does not use it.
    uint32_t edgeMask;

  private:
    std::array<Point3D*, 4> points_;
};

class Triangle3D : public Figure3D {
  public:
    /// ERROR_INVALID_STATE when the points are collinear.
    Triangle3D(Scene3D* scene, Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style, uint32_t edgeHide);
    int32_t getVertexCount() const override { return 3; }
    Point3D* getVertex(int32_t index) override;
    const Point3D* getVertex(int32_t index) const override;
    void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) override;
    Element3D* extrude(const Vector3D& v, bool sidesWithoutOutline) override;
    /// Appends itself to pieces and answers true.
    bool triangulate(FigureList* pieces) override;
    /// Cuts the triangle where the plane crosses it into two or three triangles.
    bool split(const Plane3D& plane, FigureList* pieces) override;

    /// TriangleEdge bits.
    uint32_t edgeHide;

  private:
    std::array<Point3D*, 3> points_;
};

}  // namespace kes
