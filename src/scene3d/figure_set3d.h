#pragma once
// The flat, ordered list of a scene's faces that projection culls and lights and that is drawn.

#include <cstdint>
#include <vector>

#include "scene3d/bounding_box3d.h"
#include "win32/win32.h"

namespace kes {

class Figure3D;
class KSVect;
class Scene3D;
class TransformStack;

/// The faces are lent by the scene, in the depth-first order of its tree. Culling empties
/// slots; compact moves the rest to the front.
class FigureSet3D {
  public:
    explicit FigureSet3D(Scene3D* scene);
    FigureSet3D(const FigureSet3D&) = delete;
    FigureSet3D& operator=(const FigureSet3D&) = delete;
    virtual ~FigureSet3D();

    /// Draws the faces in set order, their projected box fitted into rect (the smaller of the
    /// two scales, centred). An empty set draws nothing.
    virtual void draw(const RECT* rect, KSVect* out, const TransformStack* xf);

    const BoundingBox3D& getBounds(bool recompute);
    const BoundingBox3D& getProjectedBounds(bool recompute);
    /// Moves the faces to the front slots in order; ERROR_CONNECTION when they do not number count().
    void compact();
    /// The box as a red dashed rectangle.
    void drawFrame(const BoundingBox3D& box, const TransformStack* xf, KSVect* out) const;
    /// Stable: faces further along z come first, overlapping ones keep their order.
    void sortByDepth();
    /// Faces in the order of a binary space partition, cut where they straddle a splitter.
    void sortByBsp();

    Scene3D* scene() const noexcept { return scene_; }
    int32_t count() const noexcept { return count_; }
    int32_t slots() const noexcept { return static_cast<int32_t>(figures_.size()); }
    /// Null for an empty slot.
    Figure3D* at(int32_t slot) const { return figures_.at(static_cast<size_t>(slot)); }

    /// Draws the projected box around the faces; nothing sets it but a debugging session.
    bool showFrame = false;

  private:
    friend class FigureIterator;
    Scene3D* scene_;
    std::vector<Figure3D*> figures_;
    int32_t count_ = 0;
    BoundingBox3D bounds_;
    BoundingBox3D projectedBounds_;
};

/// Walks the non-empty slots of a set and can empty the current one.
class FigureIterator {
  public:
    explicit FigureIterator(FigureSet3D& set) noexcept : set_(set) {}
    bool hasNext() const noexcept;
    /// ERROR_CONNECTION past the end.
    Figure3D* next();
    void removeCurrent();

  private:
    size_t nextSlot() const noexcept;
    FigureSet3D& set_;
    size_t position_ = 0;
    size_t current_ = SIZE_MAX;
};

}  // namespace kes
