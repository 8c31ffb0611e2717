#pragma once
// Draws marker and line-end shape programs straight onto a layer.

#include <cstdint>

#include "vector/shape/vpoly.h"
#include "vector/style/vector_shape.h"
#include "win32/win32.h"

namespace kes {

class Brush;
class GdiLayer;
class Pen;

/// Played with a position, draws the program there on the layer with the pen for outlines and the
/// brush for fills; both start switched off until the program turns them on. Layer, pen and brush
/// are lent.
class MarkerToGdi final : public VectorShapeRenderer {
  public:
    MarkerToGdi(GdiLayer& layer, const Pen* pen, const Brush* brush) noexcept;

    void finish() override { endPath(); }
    void setStrokeDisabled(int32_t disabled) override { strokeEnabled_ = disabled == 0; }
    void setLineCap(int32_t /*cap*/) override {}
    void setLineJoin(int32_t /*join*/) override {}
    void setFillDisabled(int32_t disabled) override { fillEnabled_ = disabled == 0; }
    void beginPath() override;
    /// Draws the figures collected since beginPath, when they hold two points or more.
    void endPath() override;
    void moveTo(int32_t x, int32_t y) override;
    void lineTo(int32_t x, int32_t y) override;
    /// An ellipse of the radii around the current point, which stays.
    void ellipse(int32_t rx, int32_t ry) override;
    /// The ellipse inscribed in the box from the current point to (x, y), which becomes current.
    void ellipseTo(int32_t x, int32_t y) override;

  private:
    [[nodiscard]] const Pen* outlinePen() const { return strokeEnabled_ ? pen_ : nullptr; }
    [[nodiscard]] const Brush* fillBrush() const { return fillEnabled_ ? brush_ : nullptr; }
    void addEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry);

    GdiLayer& layer_;
    const Pen* pen_;
    const Brush* brush_;
    bool strokeEnabled_ = false;
    bool fillEnabled_ = false;
    VPoly pathPoly_;
    bool inPath_ = false;
    POINT currentPoint_{0, 0};
};

}  // namespace kes
