#pragma once
// The shared vertices of a scene: points live in blocks of a pool and are never moved, so faces
// keep plain pointers to them.

#include <cstdint>
#include <memory>
#include <vector>

#include "scene3d/bounding_box3d.h"
#include "scene3d/matrix3d.h"
#include "scene3d/vector3d.h"

namespace kes {

struct Plane3D;

/// Which side of the current splitting plane a point lies on.
enum class PointMark : int32_t { Below = -1, Above = 1, On = 10 };

/// A vertex: its world coordinates and the projected ones that the view and the perspective
/// give. Copies take both triples, not the mark.
struct Point3D {
    Vector3D world;
    Vector3D projected;
    int32_t mark = 0;

    Point3D() = default;
    Point3D(float x, float y, float z) : world(x, y, z) {}
    Point3D(const Point3D& other) : world(other.world), projected(other.projected) {}
    Point3D& operator=(const Point3D& other) {
        world = other.world;
        projected = other.projected;
        return *this;
    }

    /// projected x, y := (v - c) d / (d + z) about the centre (cx, cy); z stays. A point at
    /// d + z = 0 keeps the factor 1.
    void applyPerspective(float cx, float cy, float d) noexcept;
    /// Marks the point against the plane, with a tolerance of 0.001, and returns the mark.
    int32_t classify(const Plane3D& plane) noexcept;
};

/// Hands out points one by one or in contiguous runs, projects all of them at once, and projects
/// the points made after a projection at their creation.
class PointPool {
  public:
    PointPool();
    PointPool(const PointPool&) = delete;
    PointPool& operator=(const PointPool&) = delete;
    ~PointPool();

    /// A new point; never an existing one with the same coordinates.
    Point3D* newPoint(float x, float y, float z);
    Point3D* newPoint(const Vector3D& p) { return newPoint(p.x, p.y, p.z); }
    /// The first of n contiguous points, as they are (zero in a fresh block), not projected.
    Point3D* reserve(int32_t n);
    void project(const Matrix3D& m);
    /// Compounds when applied twice.
    void applyPerspective(float cx, float cy, float d);

    /// Per component of (world x, y, z, projected x, y, z); zero for a pool without points.
    void getBounds(CornerPair& min, CornerPair& max) const;
    void getWorldBounds(Vector3D& min, Vector3D& max) const;
    void getProjectedBounds(Vector3D& min, Vector3D& max) const;

    int32_t pointCount() const noexcept;
    int32_t blockCount() const noexcept { return static_cast<int32_t>(blocks_.size()); }
    int32_t blockCapacity(int32_t block) const { return blocks_.at(static_cast<size_t>(block)).capacity; }
    const Matrix3D* projection() const noexcept { return projection_.get(); }

  private:
    friend class PointIterator;
    struct Block {
        explicit Block(int32_t capacity);
        std::unique_ptr<Point3D[]> points;
        int32_t capacity;
        int32_t count = 0;
    };
    Point3D* reserveFrom(size_t firstBlock, int32_t n);
    void prepareNew(Point3D& point) const;
    template <typename Visit>
    void forEachPoint(Visit visit) const;

    std::vector<Block> blocks_;
    /// Blocks before this one are full.
    size_t firstOpenBlock_ = 0;
    std::unique_ptr<Matrix3D> projection_;
    float perspectiveX_ = 0.0f;
    float perspectiveY_ = 0.0f;
    float eyeDistance_ = 0.0f;
    bool perspectiveApplied_ = false;
};

/// Walks the points of a pool block by block; next() gives null after the last point.
class PointIterator {
  public:
    explicit PointIterator(PointPool& pool) noexcept : pool_(pool) {}
    Point3D* next() noexcept;

  private:
    PointPool& pool_;
    size_t block_ = 0;
    int32_t index_ = 0;
};

}  // namespace kes
