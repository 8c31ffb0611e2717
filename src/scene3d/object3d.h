#pragma once
// The scene graph: objects linked into containers that own them, and directional lights.

#include <cstdint>
#include <memory>

#include "foundation/containers/dynamic_array.h"
#include "scene3d/bounding_box3d.h"
#include "scene3d/matrix3d.h"
#include "scene3d/pointer_set.h"

namespace kes {

class ComplexObject3D;
class Figure3D;
class Lightsource3D;
class Scene3D;
struct Plane3D;

using FigureList = DynamicArray<Figure3D*>;
using LightList = DynamicArray<Lightsource3D*>;

/// An object of a scene. It lives in one container, which owns it; unlinking hands the object
/// to whoever unlinked it. Deleting an object does not unlink it.
class Object3D {
  public:
    explicit Object3D(Scene3D* scene) noexcept : scene_(scene) {}
    Object3D(const Object3D&) = delete;
    Object3D& operator=(const Object3D&) = delete;
    virtual ~Object3D() = default;

    /// The cached box unless recompute is set or the cache is invalid.
    virtual const BoundingBox3D& getBounds(bool recompute) = 0;
    virtual const BoundingBox3D& getProjectedBounds(bool recompute) = 0;
    /// Moves the world coordinates of the object's points, each shared point once. Cached
    /// boxes are left as they were.
    virtual void transform(const Matrix3D& m) = 0;
    virtual void collectLights(LightList& out) = 0;
    virtual void collectFigures(FigureList& out) = 0;
    virtual void collectPoints(PointerSet& out) = 0;
    /// Cuts the faces that straddle the plane; new faces are appended to pieces when given.
    virtual bool split(const Plane3D& plane, FigureList* pieces);

    void translate(float x, float y, float z);
    void scale(float x, float y, float z);
    void rotateX(float angle);
    void rotateY(float angle);
    void rotateZ(float angle);

    Scene3D* scene() const noexcept { return scene_; }
    ComplexObject3D* parent() const noexcept { return parent_; }
    Object3D* previous() const noexcept { return previous_; }
    Object3D* next() const noexcept { return next_; }

  private:
    friend class ComplexObject3D;
    Scene3D* scene_;
    ComplexObject3D* parent_ = nullptr;
    Object3D* previous_ = nullptr;
    Object3D* next_ = nullptr;
};

/// Moves the world coordinates of every distinct point of the object, in ascending address order.
void transformDistinctPoints(Object3D& object, const Matrix3D& m);

/// A container: a list of owned children, with cached boxes over them. An object can be moved
/// between containers; a container cannot be put into itself or below itself (ERROR_INVALID_STATE).
class ComplexObject3D : public Object3D {
  public:
    using Object3D::Object3D;
    ~ComplexObject3D() override;

    /// Appends a new object, or moves one that is already in a container.
    Object3D& add(std::unique_ptr<Object3D> child);
    void add(Object3D& child);
    /// Links the child before the one at index (counted after the child left its old place);
    /// an index at or past the end appends.
    void insert(int32_t index, Object3D& child);
    /// Links the child right after reference, which must be a child of this container (ERROR_INVALID_STATE).
    void insertAfter(Object3D& reference, Object3D& child);
    void insertAfter(Object3D& reference, std::unique_ptr<Object3D> child);
    /// Unlinks a child of this container (ERROR_INVALID_STATE otherwise) and hands it back.
    std::unique_ptr<Object3D> remove(Object3D& child);

    int32_t childCount() const noexcept { return childCount_; }
    Object3D* first() const noexcept { return first_; }
    Object3D* last() const noexcept { return last_; }

    const BoundingBox3D& getBounds(bool recompute) override;
    const BoundingBox3D& getProjectedBounds(bool recompute) override;
    void transform(const Matrix3D& m) override;
    /// Asks every child; the pieces a child makes are not asked again.
    bool split(const Plane3D& plane, FigureList* pieces) override;

  protected:
    void collectFiguresOfChildren(FigureList& out);
    void collectPointsOfChildren(PointerSet& out);
    void collectLightsOfChildren(LightList& out);

  private:
    void checkNotAncestor(const Object3D& child) const;
    /// Takes the child out of its container; ownership passes to the caller.
    static Object3D* detach(Object3D& child);
    void linkBefore(Object3D* position, Object3D* child);

    int32_t childCount_ = 0;
    Object3D* first_ = nullptr;
    Object3D* last_ = nullptr;
    BoundingBox3D bounds_;
    BoundingBox3D projectedBounds_;
};

/// The faces of one solid.
class Element3D : public ComplexObject3D {
  public:
    using ComplexObject3D::ComplexObject3D;
    void collectLights(LightList& /*out*/) override {}
    void collectFigures(FigureList& out) override { collectFiguresOfChildren(out); }
    void collectPoints(PointerSet& out) override { collectPointsOfChildren(out); }
};

/// Solids, faces and lights; the root of a scene is one.
class Group3D : public ComplexObject3D {
  public:
    using ComplexObject3D::ComplexObject3D;
    void collectLights(LightList& out) override { collectLightsOfChildren(out); }
    void collectFigures(FigureList& out) override { collectFiguresOfChildren(out); }
    void collectPoints(PointerSet& out) override { collectPointsOfChildren(out); }
};

/// A directional light in projected space; its direction is not transformed with the scene.
class Lightsource3D : public Object3D {
  public:
    using Object3D::Object3D;

    /// Always the one empty box.
    const BoundingBox3D& getBounds(bool recompute) override;
    const BoundingBox3D& getProjectedBounds(bool recompute) override;
    void transform(const Matrix3D& /*m*/) override {}
    void collectLights(LightList& out) override { out.append(this); }
    void collectFigures(FigureList& /*out*/) override {}
    void collectPoints(PointerSet& /*out*/) override {}

    /// Stores the direction normalised; false for the zero vector, which is kept as it is.
    bool setDirection(float x, float y, float z) noexcept;
    const Vector3D& direction() const noexcept { return direction_; }

    /// 0x00BBGGRR.
    uint32_t color = 0xFFFFFF;
    /// Its low byte, 0 to 255, weighs the highlight.
    uint32_t specularIntensity = 0;

  private:
    Vector3D direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace kes
