#pragma once
// A possibly rotated rectangle placed by one of its anchor points.

#include <cstdint>
#include <memory>

#include "foundation/values/settable_value.h"
#include "vector/shape/anchor_code.h"
#include "vector/shape/vshape.h"
#include "win32/win32.h"

namespace kes {

class RectBorderStyle;
class TransformStack;

/// Keeps its four corners up to date whenever the anchor point (`origin`), the anchor code, the
/// size, the baseline or the rotation changes. The edges follow the rotation in single precision,
/// truncated: a positive rotation turns the width edge towards smaller y. The baseline is the
/// distance from the top edge; until it is set, the height serves. An anchor code outside the
/// table raises ERROR_INVALID_STATE wherever the corners are computed.
class VRect : public VShape {
  public:
    explicit VRect(const Pen* pen = nullptr, const Brush* brush = nullptr);
    explicit VRect(const RectBorderStyle& border);
    VRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t anchor, const Pen* pen = nullptr,
          const Brush* brush = nullptr);
    VRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t anchor,
          const RectBorderStyle& border);
    /// The corners of r; the origin is the anchor point of that rectangle.
    VRect(const RECT& r, uint32_t anchor, const Pen* pen = nullptr, const Brush* brush = nullptr);
    VRect(const RECT& r, uint32_t anchor, const RectBorderStyle& border);
    /// A rectangle without style, then assigned.
    VRect(const VRect& other);
    /// The geometry and the border; the shape part stays.
    VRect& operator=(const VRect& other);
    ~VRect() override;

    std::unique_ptr<VShape> clone() const override;
    void getBounds(RECT& out) const override;
    /// The four corners, closed.
    void appendToPoly(VPoly& target) const override;
    /// The corners as a closed polygon with the style's pen and brush; the border is not drawn.
    void draw(KSSimpleVect& sink) const override;

    /// The point at anchor `to` of the rectangle whose anchor point `from` is p, with this
    /// rectangle's size, baseline, rotation and directions.
    void convertAnchor(uint32_t from, const POINT& p, uint32_t to, POINT& out) const;

    // Each setter recomputes the corners only when the value changes. A new anchor keeps the
    // origin, so the rectangle moves to put its new anchor point there.
    void setOrigin(int32_t x, int32_t y);
    void setAnchor(uint32_t code);
    void setWidth(int32_t width);
    void setHeight(int32_t height);
    void setSize(int32_t width, int32_t height);
    void setRotation(float radians);
    /// Moves the corners only for the baseline anchors.
    void setBaseline(int32_t value);
    void setRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void setRect(const RECT& r);
    void setCorners(const POINT& topLeft, const POINT& topRight, const POINT& bottomRight,
                    const POINT& bottomLeft);
    void transform(const TransformStack& xf);
    /// -1 flips an axis of the edge vectors; set directly, corners recomputed at the next change.
    void setDirections(int32_t xDirection, int32_t yDirection);

    /// Not rotated, with these top-left and bottom-right corners.
    bool equalsRect(const RECT& r) const;
    bool operator==(const VRect& other) const;
    bool containsPoint(const POINT& p) const;

    const POINT& origin() const { return origin_; }
    uint32_t anchor() const { return anchor_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    float rotation() const { return rotation_; }
    const SettableValue<int32_t>& baseline() const { return baseline_; }
    /// Top-left, top-right, bottom-right, bottom-left.
    const POINT* corners() const { return corners_; }
    const POINT& corner(int32_t index) const { return corners_[index]; }
    const RectBorderStyle* border() const { return border_.get(); }

  private:
    struct Edges {
        POINT u;  ///< along the width
        POINT v;  ///< along the height
        POINT b;  ///< from the top edge to the baseline
    };
    Edges edges() const;
    POINT offsetOf(uint32_t code, const Edges& edges) const;
    void updateCorners();
    void setCornersFromRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void placeOriginFromTopLeft();

    POINT origin_{0, 0};
    uint32_t anchor_ = anchorCode(Anchor::TopLeft);
    std::unique_ptr<RectBorderStyle> border_;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    POINT corners_[4] = {};
    int32_t width_ = 0;
    int32_t height_ = 0;
    SettableValue<int32_t> baseline_;
    float rotation_ = 0.0f;
};

}  // namespace kes
