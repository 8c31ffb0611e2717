#pragma once
// Draws a marker's program through the vector interface, under a transform, or through the
// simple interface, with the marker's outline pen and fill brush.

#include <cstdint>

#include "vector/shape/vpoly.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/vector_shape.h"
#include "win32/win32.h"

namespace kes {

class KSSimpleVect;
class KSVect;
class Marker;
class TransformedObject;

/// Played with a marker and a position, draws the marker centred there. Marker, interface and
/// transform are lent.
class MarkerToVect final : public VectorShapeRenderer {
  public:
    MarkerToVect(const Marker* marker, KSVect* vect, const TransformedObject* transform) noexcept;
    MarkerToVect(const Marker* marker, KSSimpleVect* simple) noexcept;

    /// Pen and brush that take the place of the marker's own. Nothing in the engine sets the
    /// brush; it stays so that a step's brush follows the same rule as its pen.
    void setOverridePen(const Pen& pen);
    void setOverrideBrush(const Brush& brush);

    void finish() override { endPath(); }
    void setStrokeDisabled(int32_t disabled) override { strokeEnabled_ = disabled == 0; }
    void setLineCap(int32_t) override {}
    void setLineJoin(int32_t) override {}
    void setFillDisabled(int32_t disabled) override { fillEnabled_ = disabled == 0; }
    void beginPath() override;
    void endPath() override;
    void moveTo(int32_t x, int32_t y) override;
    void lineTo(int32_t x, int32_t y) override;
    void ellipse(int32_t rx, int32_t ry) override;
    void ellipseTo(int32_t x, int32_t y) override;

  private:
    const Pen* stepPen() const;
    const Brush* stepBrush() const;
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry);

    const Marker* marker_;
    KSVect* vect_ = nullptr;
    const TransformedObject* transform_ = nullptr;
    KSSimpleVect* simple_ = nullptr;
    Pen overridePen_;
    bool overridePenSet_ = false;
    bool strokeEnabled_ = false;
    Brush overrideBrush_;
    bool overrideBrushSet_ = false;
    bool fillEnabled_ = false;
    VPoly path_;
    bool inPath_ = false;
    POINT current_{0, 0};
};

}  // namespace kes
