#pragma once
// Places a line end at the first or last point of a polyline: plays the line-end program into a
// polygon buffer scaled to the pen, optionally shortens the polyline so that it stops inside the
// decoration, and moves and turns the decoration onto the line's end.

#include <cstdint>

#include "vector/style/vector_shape.h"
#include "win32/win32.h"

namespace kes {

class LineEndStyle;
class Pen;
class TransformStack;
class VPoly;

class LineEndToPoly final : public VectorShapeRenderer {
  public:
    /// The line end is lent and must outlive the player.
    explicit LineEndToPoly(const LineEndStyle* lineEnd) noexcept : lineEnd_(lineEnd) {}
    LineEndToPoly(const LineEndToPoly& other) noexcept
        : VectorShapeRenderer(other), lineEnd_(other.lineEnd_) {}
    LineEndToPoly& operator=(const LineEndToPoly&) = delete;

    /// Emits the line end for the source's first point into target, shortening the source when
    /// the line end cuts its line. The pen is the one the decoration will be drawn with: its
    /// style becomes solid and the program sets its cap and join. Nothing without a program or
    /// for fewer than two source points.
    void addStartLineEnd(VPoly& source, VPoly& target, Pen& pen);
    /// The same at the source's last point.
    void addEndLineEnd(VPoly& source, VPoly& target, Pen& pen);

    /// Scales from program units to drawing units for a pen of this width.
    void computeScales(int32_t penWidth, float& xScale, float& yScale) const;
    /// Moves the decoration's tip to (tipX, tipY) and turns it by angle (radians).
    void pushPlacement(TransformStack& stack, int32_t tipX, int32_t tipY, int32_t height, float angle) const;

    void finish() override {}
    void setStrokeDisabled(int32_t) override {}
    void setLineCap(int32_t cap) override;
    void setLineJoin(int32_t join) override;
    void setFillDisabled(int32_t) override {}
    void beginPath() override {}
    void endPath() override;
    void moveTo(int32_t x, int32_t y) override;
    void lineTo(int32_t x, int32_t y) override;
    void ellipse(int32_t rx, int32_t ry) override;
    void ellipseTo(int32_t x, int32_t y) override;

  private:
    void addLineEnd(VPoly& source, VPoly& target, Pen& pen, bool atEnd);
    POINT scaled(int32_t x, int32_t y) const;

    const LineEndStyle* lineEnd_;
    VPoly* target_ = nullptr;  // during one placement
    Pen* pen_ = nullptr;       // during one placement
    float xScale_ = 0.0f;
    float yScale_ = 0.0f;
    POINT current_{0, 0};
    bool pendingMove_ = false;
};

}  // namespace kes
