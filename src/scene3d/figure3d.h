#pragma once
// Drawable faces of a scene: their plane, look, lit colours and visibility.

#include <cstdint>
#include <memory>

#include "scene3d/object3d.h"
#include "scene3d/plane3d.h"
#include "win32/win32.h"

namespace kes {

class Element3D;
class KSVect;
class Style3D;
class TransformStack;
struct Point3D;

enum class FigureVisibility : int32_t { Never = -1, WhenFacing = 0, Always = 1 };

/// How a face lies against a plane.
enum class PlaneSide : int32_t { Below = -1, Straddling = 0, Above = 1, On = 10, NoVertex = 99 };

/// A face. Its vertices are pool points; its plane, when it has one, belongs to it; its style
/// belongs to the scene's style table. The lighting pass writes the lit colour pair.
class Figure3D : public Object3D {
  public:
    /// With the scene's default style.
    explicit Figure3D(Scene3D* scene);
    Figure3D(Scene3D* scene, Style3D* style);
    ~Figure3D() override;

    const BoundingBox3D& getBounds(bool recompute) override;
    /// Recomputing also refreshes the projected normal.
    const BoundingBox3D& getProjectedBounds(bool recompute) override;
    void transform(const Matrix3D& m) override;
    void collectLights(LightList& /*out*/) override {}
    void collectFigures(FigureList& out) override { out.append(this); }
    /// Every vertex.
    void collectPoints(PointerSet& out) override;

    /// The solid swept by moving the face along v; ERROR_CONNECTION for faces that cannot be extruded.
    virtual Element3D* extrude(const Vector3D& v, bool sidesWithoutOutline);
    /// Replaces the face by triangles in its container; false when it cannot.
    virtual bool triangulate(FigureList* pieces);
    virtual int32_t getVertexCount() const = 0;
    virtual Point3D* getVertex(int32_t index) = 0;
    virtual const Point3D* getVertex(int32_t index) const = 0;
    /// From the vertices' marks; ERROR_CONNECTION for a mark that is none of -1, 1 and 10.
    virtual int32_t classify() const;
    /// Maps the projected vertices through stack (or truncates them without one) and draws
    /// into out with no transform; xf is not used.
    virtual void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) = 0;

    /// The same counts as classify, measured against the plane with a tolerance of 0.001.
    int32_t classifyAgainst(const Plane3D& plane) const;
    /// ERROR_INVALID_STATE when the figure already has a plane or the points are collinear.
    void setPlane(Point3D* p0, Point3D* p1, Point3D* p2);
    const Plane3D* plane() const noexcept { return plane_.get(); }
    void copyAttributes(const Figure3D& other) noexcept;
    /// Projected vertices as device points, through stack or truncated without one.
    void mapVertexPoints(const TransformStack* stack, POINT* out) const;
    /// Visibility 1 or -1 decide alone; a figure without plane is visible; otherwise it must face
    /// view in projected space.
    bool isVisible(const Vector3D& view) const noexcept;

    Style3D* style;
    /// 0x00BBGGRR.
    uint32_t diffuse = 0xFFFFFF;
    uint32_t specular = 0;
    int32_t visibility = static_cast<int32_t>(FigureVisibility::WhenFacing);

    /// The parent as a container; ERROR_INVALID_STATE when the figure is not in one.
    ComplexObject3D& container() const;

  protected:
    Plane3D* editPlane() noexcept { return plane_.get(); }

  private:
    BoundingBox3D bounds_;
    BoundingBox3D projectedBounds_;
    std::unique_ptr<Plane3D> plane_;
};

}  // namespace kes
