#include "scene3d/scene3d.h"

#include <algorithm>

#include "scene3d/factory3d.h"
#include "scene3d/object3d.h"

namespace kes {
namespace {

uint32_t channel(int32_t level) noexcept { return static_cast<uint32_t>(std::clamp(level, 0, 255)); }

}  // namespace

Scene3D::Scene3D()
    : defaultPen(0x000000, 0),
      factory_(std::make_unique<Factory3D>(this)),
      root_(std::make_unique<Group3D>(this)) {
    defaultPen.setWidthX(0);
    defaultPen.setWidthY(0);
}

// The factory goes first: objects refer to its points and styles, and free nothing of them.
Scene3D::~Scene3D() {
    factory_.reset();
    root_.reset();
}

void Scene3D::setAmbientGrey(int32_t level) noexcept {
    const uint32_t grey = channel(level);
    ambient = grey | grey << 8 | grey << 16;
}

void Scene3D::setAmbientColor(int32_t red, int32_t green, int32_t blue) noexcept {
    ambient = channel(red) | channel(green) << 8 | channel(blue) << 16;
}

}  // namespace kes
