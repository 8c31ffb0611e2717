#pragma once
// One 3-D drawing: its objects, points, styles, light colour and reference corners.

#include <cstdint>
#include <memory>

#include "scene3d/point_pool.h"
#include "vector/style/pen.h"

namespace kes {

class Factory3D;
class Group3D;

/// Owns the factory (and with it the point pool and the style table) and the root group of all
/// objects.
class Scene3D {
  public:
    Scene3D();
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;
    ~Scene3D();

    /// Each level clamped to 0..255.
    void setAmbientGrey(int32_t level) noexcept;
    void setAmbientColor(int32_t red, int32_t green, int32_t blue) noexcept;
    // Two no-ops that belong to the scene's set of operations; nothing in the engine calls them.
    void emptyHook1() noexcept {}
    void emptyHook2() noexcept {}

    Factory3D& factory() noexcept { return *factory_; }
    Group3D& root() noexcept { return *root_; }

    /// When set, every lit outline is the default pen and triangles draw every edge.
    bool outlineOverride = false;
    /// Black, one pixel wide.
    Pen defaultPen;
    /// Projected with the scene; the mirrors turn about them.
    Point3D corner1;
    Point3D corner2;
    /// 0x00BBGGRR; red alone until the builder sets it.
    uint32_t ambient = 255;

  private:
    std::unique_ptr<Factory3D> factory_;
    std::unique_ptr<Group3D> root_;
};

}  // namespace kes
