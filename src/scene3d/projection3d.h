#pragma once
// From world to projected coordinates: mirror, view and perspective, with back-face culling and
// lighting of the faces that remain.

#include <cstdint>

#include "scene3d/matrix3d.h"

namespace kes {

class FigureSet3D;
class Scene3D;

/// A face is visible when its projected normal points along this direction, strictly.
const Vector3D& viewingDirection() noexcept;

class Projection3D {
  public:
    Projection3D() = default;
    Projection3D(const Projection3D&) = default;
    Projection3D& operator=(const Projection3D&) = default;
    virtual ~Projection3D() = default;

    // Each view setter starts again from the identity. Angles of setTiltX are radians, the others
    // tenths of a degree or whole degrees as named.
    void setTiltX(float radians) noexcept;
    void setSideView() noexcept;
    void setTopView() noexcept;
    /// Views 1 to 8 turn about y by ±45 or 135 / 225 degrees and about x by ±30; others none.
    void setPresetView(int32_t preset) noexcept;
    /// a and b in tenths of a degree.
    void setOblique(int32_t a, int32_t b) noexcept;
    void setCabinet() noexcept;
    /// No chart asks for it; kept beside the cabinet projection that they do use.
    void setCavalier() noexcept;
    /// angle in degrees, clamped to 0..100 (0 is a parallel projection); rotations in tenths of a
    /// degree.
    void setPerspective(int32_t angle, int32_t rotationX, int32_t rotationY) noexcept;

    /// Null without mirroring; otherwise the mirror about the scene's corners.
    const Matrix3D* getMirrorMatrix(const Scene3D& scene);
    /// Projects every point of the scene, culls the faces of the set that turn away and lights
    /// the rest (under perspective, every face is lit before the division and culling).
    void project(FigureSet3D& set);
    void computeLighting(FigureSet3D& set) const;

    bool mirrorX = false;
    bool mirrorY = false;
    Matrix3D mirror;
    Matrix3D view;
    int32_t perspective = 0;
    int32_t rotationX = 0;
    int32_t rotationY = 0;
};

}  // namespace kes
