#pragma once
// A text label standing at a point of a scene.

#include <cstdint>

#include "scene3d/figure3d.h"

namespace kes {

class TextLabel;

/// The label is lent by its owner (the chart); the face only places it. A second point, one
/// label height above the anchor in the label's direction, tells how tall the label comes out
/// after projection. It is always drawn and never lit.
class Label3D : public Figure3D {
  public:
    /// anchorCode is a glyph anchor: the high half vertical, the low half horizontal.
    Label3D(Scene3D* scene, Point3D* anchor, uint32_t anchorCode, TextLabel* label);

    const BoundingBox3D& getBounds(bool recompute) override;
    const BoundingBox3D& getProjectedBounds(bool recompute) override;
    /// The anchor alone moves with the scene.
    void collectPoints(PointerSet& out) override { out.insert(anchor_); }
    int32_t getVertexCount() const override { return 2; }
    /// 0 the anchor, 1 the upper point; other indices raise ERROR_INVALID_STATE.
    Point3D* getVertex(int32_t index) override;
    const Point3D* getVertex(int32_t index) const override;
    int32_t classify() const override { return static_cast<int32_t>(PlaneSide::Above); }
    void draw(const TransformStack* stack, KSVect* out, const TransformStack* xf) override;

    /// The distance of the two points after projection, in x and y.
    float projectedLength() const noexcept;

    uint32_t anchorCode;
    TextLabel* label;
    /// Added to the drawing position.
    int32_t dx = 0;
    int32_t dy = 0;

  private:
    void boxAt(const Vector3D& at, BoundingBox3D& box) const;

    Point3D* anchor_;
    Point3D* upPoint_;
    BoundingBox3D bounds_;
    BoundingBox3D projectedBounds_;
};

}  // namespace kes
