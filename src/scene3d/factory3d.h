#pragma once
// Makes every object of a scene: containers, lights, faces, planar outlines and solids.

#include <cstdint>
#include <span>

#include "scene3d/point_pool.h"
#include "scene3d/style3d.h"
#include "scene3d/vector3d.h"

namespace kes {

class Element3D;
class Figure3D;
class Group3D;
class Label3D;
class Lightsource3D;
class TextLabel;
class Line3D;
class Polygon3D;
class Quadrangle3D;
class Scene3D;
class Triangle3D;

/// The three planes of the axis-aligned builders, named by their in-plane axes (u, v): XY is
/// (x, y), XZ is (x, z), YZ is (y, z).
enum class AxisPlane { XY, XZ, YZ };
/// The axis of a solid.
enum class SolidAxis { X, Y, Z };

/// Every object it makes is appended to the scene's root group and returned; putting it into
/// another container moves it there. Solids come back as an element that holds their faces.
/// Lengths and coordinates are world floats, angles radians, n a segment count for a full turn,
/// and a null style means the table's default style. Size errors raise ERROR_INVALID_STATE before anything is
/// made.
class Factory3D {
  public:
    explicit Factory3D(Scene3D* scene);
    Factory3D(const Factory3D&) = delete;
    Factory3D& operator=(const Factory3D&) = delete;
    ~Factory3D();

    PointPool& pool() noexcept { return pool_; }
    Style3DTable& styles() noexcept { return styles_; }

    Element3D* createElement();
    Group3D* createGroup();
    Lightsource3D* createLightsource();

    // Faces on existing pool points.
    Line3D* createLine(Point3D* p0, Point3D* p1, Style3D* style);
    Triangle3D* createTriangle(Point3D* p0, Point3D* p1, Point3D* p2, Style3D* style, uint32_t edgeHide);
    Quadrangle3D* createQuadrangle(Point3D* p0, Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style,
                                   uint32_t edgeMask);
    /// The fourth corner is a new point p3 - (p2 - p1).
    Quadrangle3D* createParallelogram(Point3D* p1, Point3D* p2, Point3D* p3, Style3D* style);
    Polygon3D* createPolygon(Style3D* style);
    /// Over consecutive pool points.
    Polygon3D* createPolygonFromPool(std::span<Point3D> points, Style3D* style);

    // Faces on new points.
    Line3D* createLineAt(const Vector3D& a, const Vector3D& b, Style3D* style);
    Triangle3D* createTriangleAt(const Vector3D& a, const Vector3D& b, const Vector3D& c, Style3D* style,
                                 uint32_t edgeHide);
    Quadrangle3D* createQuadrangleAt(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                     const Vector3D& d, Style3D* style, uint32_t edgeMask);
    Quadrangle3D* createParallelogramAt(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                        Style3D* style);
    /// One vertex for each whole triple of x, y, z.
    Polygon3D* createPolygonFromPoints(std::span<const float> xyz, Style3D* style);

    /// An axis-aligned rectangle from origin with extents e1 along u and e2 along v (for YZ, e1
    /// along y); it faces the positive axis for a positive normal, the negative one otherwise.
    Quadrangle3D* createRectangle(AxisPlane plane, const Vector3D& origin, float e1, float e2, float normal,
                                  Style3D* style);
    /// n points at the true angles 2 pi i / n around centre.
    Polygon3D* createCircle(AxisPlane plane, const Vector3D& centre, float r, float normal, Style3D* style,
                            int32_t n);
    Polygon3D* createEllipse(AxisPlane plane, const Vector3D& centre, float r1, float r2, float normal,
                             Style3D* style, int32_t n);
    /// The centre, then the arc from start over sweep in at least 2 segments.
    Polygon3D* createSector(AxisPlane plane, const Vector3D& centre, float r1, float r2, float start,
                            float sweep, float normal, Style3D* style, int32_t n);

    // The same builders by name, one for each plane or axis; the 3-D builders are known by these
    // names, so each stays even where nothing here calls it yet.
    Quadrangle3D* createRectangleXY(const Vector3D& o, float e1, float e2, float normal, Style3D* style) {
        return createRectangle(AxisPlane::XY, o, e1, e2, normal, style);
    }
    Quadrangle3D* createRectangleXZ(const Vector3D& o, float e1, float e2, float normal, Style3D* style) {
        return createRectangle(AxisPlane::XZ, o, e1, e2, normal, style);
    }
    Quadrangle3D* createRectangleYZ(const Vector3D& o, float e1, float e2, float normal, Style3D* style) {
        return createRectangle(AxisPlane::YZ, o, e1, e2, normal, style);
    }
    Polygon3D* createCircleXY(const Vector3D& c, float r, float normal, Style3D* style, int32_t n) {
        return createCircle(AxisPlane::XY, c, r, normal, style, n);
    }
    Polygon3D* createCircleXZ(const Vector3D& c, float r, float normal, Style3D* style, int32_t n) {
        return createCircle(AxisPlane::XZ, c, r, normal, style, n);
    }
    Polygon3D* createCircleYZ(const Vector3D& c, float r, float normal, Style3D* style, int32_t n) {
        return createCircle(AxisPlane::YZ, c, r, normal, style, n);
    }
    Polygon3D* createEllipseXY(const Vector3D& c, float r1, float r2, float normal, Style3D* style,
                               int32_t n) {
        return createEllipse(AxisPlane::XY, c, r1, r2, normal, style, n);
    }
    Polygon3D* createEllipseXZ(const Vector3D& c, float r1, float r2, float normal, Style3D* style,
                               int32_t n) {
        return createEllipse(AxisPlane::XZ, c, r1, r2, normal, style, n);
    }
    Polygon3D* createEllipseYZ(const Vector3D& c, float r1, float r2, float normal, Style3D* style,
                               int32_t n) {
        return createEllipse(AxisPlane::YZ, c, r1, r2, normal, style, n);
    }
    Polygon3D* createSectorXY(const Vector3D& c, float r1, float r2, float start, float sweep, float normal,
                              Style3D* style, int32_t n) {
        return createSector(AxisPlane::XY, c, r1, r2, start, sweep, normal, style, n);
    }
    Polygon3D* createSectorXZ(const Vector3D& c, float r1, float r2, float start, float sweep, float normal,
                              Style3D* style, int32_t n) {
        return createSector(AxisPlane::XZ, c, r1, r2, start, sweep, normal, style, n);
    }
    Polygon3D* createSectorYZ(const Vector3D& c, float r1, float r2, float start, float sweep, float normal,
                              Style3D* style, int32_t n) {
        return createSector(AxisPlane::YZ, c, r1, r2, start, sweep, normal, style, n);
    }

    /// Two or more zero extents raise ERROR_INVALID_STATE; one zero extent gives a flat box of two faces.
    Element3D* createBox(const Vector3D& origin, float dx, float dy, float dz, Style3D* style);
    Element3D* createEllipticCylinder(SolidAxis axis, const Vector3D& centre, float r1, float r2,
                                      float length, Style3D* style, int32_t n);
    Element3D* createSectorSolid(SolidAxis axis, const Vector3D& centre, float r1, float r2, float length,
                                 float start, float sweep, Style3D* style, int32_t n);
    /// Cut at cutStart and cutEnd along the axis; a height of 0 gives an empty element.
    Element3D* createPyramid(SolidAxis axis, const Vector3D& centre, float width, float depth, float cutStart,
                             float cutEnd, float height, Style3D* style);
    Element3D* createCone(SolidAxis axis, const Vector3D& centre, float r1, float r2, float cutStart,
                          float cutEnd, float height, Style3D* style, int32_t n);
    // One for each axis, like the planar builders above; some have no caller yet.
    Element3D* createEllipticCylinderX(const Vector3D& c, float r1, float r2, float length, Style3D* style,
                                       int32_t n) {
        return createEllipticCylinder(SolidAxis::X, c, r1, r2, length, style, n);
    }
    Element3D* createEllipticCylinderY(const Vector3D& c, float r1, float r2, float length, Style3D* style,
                                       int32_t n) {
        return createEllipticCylinder(SolidAxis::Y, c, r1, r2, length, style, n);
    }
    Element3D* createEllipticCylinderZ(const Vector3D& c, float r1, float r2, float length, Style3D* style,
                                       int32_t n) {
        return createEllipticCylinder(SolidAxis::Z, c, r1, r2, length, style, n);
    }
    Element3D* createSectorSolidX(const Vector3D& c, float r1, float r2, float length, float start,
                                  float sweep, Style3D* style, int32_t n) {
        return createSectorSolid(SolidAxis::X, c, r1, r2, length, start, sweep, style, n);
    }
    Element3D* createSectorSolidY(const Vector3D& c, float r1, float r2, float length, float start,
                                  float sweep, Style3D* style, int32_t n) {
        return createSectorSolid(SolidAxis::Y, c, r1, r2, length, start, sweep, style, n);
    }
    Element3D* createSectorSolidZ(const Vector3D& c, float r1, float r2, float length, float start,
                                  float sweep, Style3D* style, int32_t n) {
        return createSectorSolid(SolidAxis::Z, c, r1, r2, length, start, sweep, style, n);
    }
    Element3D* createPyramidX(const Vector3D& c, float width, float depth, float cutStart, float cutEnd,
                              float height, Style3D* style) {
        return createPyramid(SolidAxis::X, c, width, depth, cutStart, cutEnd, height, style);
    }
    Element3D* createPyramidY(const Vector3D& c, float width, float depth, float cutStart, float cutEnd,
                              float height, Style3D* style) {
        return createPyramid(SolidAxis::Y, c, width, depth, cutStart, cutEnd, height, style);
    }
    Element3D* createPyramidZ(const Vector3D& c, float width, float depth, float cutStart, float cutEnd,
                              float height, Style3D* style) {
        return createPyramid(SolidAxis::Z, c, width, depth, cutStart, cutEnd, height, style);
    }
    Element3D* createConeX(const Vector3D& c, float r1, float r2, float cutStart, float cutEnd, float height,
                           Style3D* style, int32_t n) {
        return createCone(SolidAxis::X, c, r1, r2, cutStart, cutEnd, height, style, n);
    }
    Element3D* createConeY(const Vector3D& c, float r1, float r2, float cutStart, float cutEnd, float height,
                           Style3D* style, int32_t n) {
        return createCone(SolidAxis::Y, c, r1, r2, cutStart, cutEnd, height, style, n);
    }
    Element3D* createConeZ(const Vector3D& c, float r1, float r2, float cutStart, float cutEnd, float height,
                           Style3D* style, int32_t n) {
        return createCone(SolidAxis::Z, c, r1, r2, cutStart, cutEnd, height, style, n);
    }
    /// n of 4 or more.
    Element3D* createSphere(const Vector3D& centre, float r, Style3D* style, int32_t n);

    /// A label (lent, still the caller's) standing at a new point.
    Label3D* createLabel(const Vector3D& at, uint32_t anchorCode, TextLabel* label);
    /// One edge of the label's laid-out box placed by the anchor code at coordinate x or y; codes
    /// whose parts are outside 1 to 3 give the coordinate back.
    static float labelLeft(const TextLabel& label, float x, uint32_t anchorCode);
    static float labelRight(const TextLabel& label, float x, uint32_t anchorCode);
    static float labelBottom(const TextLabel& label, float y, uint32_t anchorCode);
    static float labelTop(const TextLabel& label, float y, uint32_t anchorCode);

    /// A triangle from each base edge to the apex.
    void createSideTriangles(Element3D& element, Figure3D& base, Point3D* apex, bool reversed,
                             Style3D* style);
    /// Quadrangles between a bottom outline and a top that runs the other way round.
    void createSideQuadrangles(Element3D& element, Figure3D& bottom, Figure3D& top, bool reversed,
                               Style3D* style);

  private:
    template <typename Figure, typename... Args>
    Figure* make(Args&&... args);
    Style3D* orDefault(Style3D* style) noexcept { return style != nullptr ? style : styles_.defaultStyle(); }
    /// The style without its outline, for the sides of round solids.
    Style3D* withoutOutline(Style3D* style);
    Element3D* createFrustum(SolidAxis axis, const Vector3D& centre, float size1, float size2, float cutStart,
                             float cutEnd, float height, Style3D* style, int32_t n, bool round);
    /// A cross-section of a pyramid (a rectangle) or a cone (an ellipse) at distance along the axis.
    Figure3D* createSection(SolidAxis axis, const Vector3D& centre, float along, float size1, float size2,
                            float normal, Style3D* style, int32_t n, bool round);

    Scene3D* scene_;
    PointPool pool_;
    Style3DTable styles_;
};

}  // namespace kes
