#pragma once
// Shapes that a recorded drawing is made of: segments, ellipses and groups.

#include <memory>

#include "vector/shape/vshape.h"
#include "win32/win32.h"

namespace kes {

class VFactory;

/// A segment from p1 to p2.
class VLine : public VShape {
  public:
    explicit VLine(const Pen* pen = nullptr);
    VLine(const POINT& p1, const POINT& p2, const Pen* pen = nullptr);
    VLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen = nullptr);
    VLine(const VLine& other) = default;
    ~VLine() override = default;

    std::unique_ptr<VShape> clone() const override;
    void getBounds(RECT& out) const override;
    void appendToPoly(VPoly& target) const override;
    void draw(KSSimpleVect& sink) const override;

    const POINT& p1() const { return p1_; }
    const POINT& p2() const { return p2_; }

  private:
    POINT p1_{0, 0};
    POINT p2_{0, 0};
};

/// A full ellipse given by its centre and the ends of its two semi-axes: the radii are their
/// distances from the centre, the rotation the direction of the first.
class VEllipse : public VShape {
  public:
    VEllipse() = default;
    VEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry);
    VEllipse(const POINT& centre, int32_t rx, int32_t ry);
    VEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by);
    VEllipse(const POINT& centre, const POINT& a, const POINT& b);
    VEllipse(const VEllipse& other) = default;
    ~VEllipse() override = default;

    std::unique_ptr<VShape> clone() const override;
    /// The box of the flattened outline.
    void getBounds(RECT& out) const override;
    void appendToPoly(VPoly& target) const override;
    /// An unrotated ellipse as such, a rotated one as its flattened polygon.
    void draw(KSSimpleVect& sink) const override;

    const POINT& centre() const { return centre_; }

  private:
    int32_t radiusA() const;
    int32_t radiusB() const;
    float angle() const;
    void outline(VPoly& out) const;

    POINT centre_{0, 0};
    POINT axisA_{0, 0};
    POINT axisB_{0, 0};
};

/// A shape that holds child shapes, chained by their sibling links. It does not own them, and
/// since no shape can be placed under another it always stays empty.
class VGroup : public VShape {
  public:
    VGroup() = default;
    /// An empty group; copying a group with children raises ERROR_INVALID_STATE.
    VGroup(const VGroup& other);
    ~VGroup() override;

    std::unique_ptr<VShape> clone() const override;
    /// The union of the children's bounds; all 0 without children.
    void getBounds(RECT& out) const override;
    void appendToPoly(VPoly& target) const override;
    void draw(KSSimpleVect& sink) const override;
    const VShape* firstChild() const override { return firstChild_; }
    VShape* firstChild() override { return firstChild_; }
    const VShape* lastChild() const override { return lastChild_; }
    VShape* lastChild() override { return lastChild_; }

    /// Places the child last; refused (ERROR_INVALID_STATE) like every placing of a shape.
    void addChild(VShape* child);

  protected:
    void replaceFirstChild(VShape* child) override { firstChild_ = child; }
    void replaceLastChild(VShape* child) override { lastChild_ = child; }
    /// Takes a copy of the source's children, which fails as addChild does.
    void copyChildrenOf(const VGroup& other);

  private:
    VShape* firstChild_ = nullptr;
    VShape* lastChild_ = nullptr;
};

/// The root group of a recorded drawing, with the recorder that fills it.
class VDiagram : public VGroup {
  public:
    VDiagram();
    VDiagram(const VDiagram& other);
    ~VDiagram() override;

    std::unique_ptr<VShape> clone() const override;
    const VDiagram* getDiagram() const override { return this; }
    VDiagram* getDiagram() override { return this; }
    VFactory& factory() { return *factory_; }

  private:
    std::unique_ptr<VFactory> factory_;
};

}  // namespace kes
