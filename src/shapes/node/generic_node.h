#pragma once
// The common base of everything in a diagram's render tree: render nodes and shapes.

#include <cstdint>
#include <memory>
#include <string>

#include "shapes/node/dynamic_geometry.h"
#include "vector/detail_level.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"
#include "win32/win32.h"

namespace kes {
class KSText;
class KSVect;
}  // namespace kes

namespace smartarttovect {

/// What a node finds through its topmost ancestor: the diagram that owns the tree.
class NodeRoot {
  public:
    virtual ~NodeRoot() = default;
    /// Null when the diagram has none.
    virtual const kes::DetailLevel* detailLevel() const = 0;
    /// The rectangle of the diagram on the output; its left and top are the tree's origin.
    virtual RECT originRect() const = 0;
};

/// A node with an id, a name, a parent, a rectangle in its parent's coordinates, a paint (fill
/// brush and pen) that falls back to the parent's, a transform stack chained to the parent's and
/// the curve detail that shapes flatten with. The tree runs four passes over it.
class GenericNode {
  public:
    GenericNode(uint32_t id, const kes::DetailLevel* detail);
    GenericNode(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t id);
    /// rect is left, top, right, bottom.
    GenericNode(const int32_t rect[4], uint32_t id);
    virtual ~GenericNode();
    GenericNode(const GenericNode&) = delete;
    GenericNode& operator=(const GenericNode&) = delete;

    /// The own stack, else the parent's; null when the stack found transforms nothing.
    virtual kes::TransformStack* transforms() const;
    virtual void prepare() = 0;
    virtual void layout(kes::KSVect* out, kes::KSText* text) = 0;
    /// Draws with the parent's origin at (x, y).
    virtual void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) = 0;
    virtual void finish(kes::KSVect* out, kes::KSText* text) = 0;

    uint32_t id() const { return id_; }
    const std::u16string& name() const { return name_; }
    /// Each byte becomes one character.
    void setName(const char* name);
    void setName(const char16_t* name);

    GenericNode* parent() const { return parent_; }
    /// Chains an existing own transform stack to the parent's and caches the parent's root.
    void setParent(GenericNode* parent);
    /// The cached root, else the parent's (then cached); null when none is reachable.
    NodeRoot* root();
    /// Only the diagram's own root node is given its root directly.
    void setRoot(NodeRoot* root) { root_ = root; }
    /// The own detail, else the root's; none reachable is kes::Exception 18.
    const kes::DetailLevel& detailLevel();
    uint32_t depth() const;
    /// Where the node's coordinate origin (its parent's top left) lies on the output.
    int32_t absoluteX();
    int32_t absoluteY();

    kes::DynamicRect& rect() { return rect_; }
    const kes::DynamicRect& rect() const { return rect_; }
    int32_t width() const { return rect_.x.size.get(); }
    int32_t height() const { return rect_.y.size.get(); }

    /// The own transform stack, made on first use and chained to the parent's (made too).
    kes::TransformStack& transformStack();

    /// The fill that applies: the own brush, else the parent's, else a none brush.
    const kes::Brush& fillBrush() const;
    /// The own fill brush, made on first use as a copy of the inherited one.
    kes::Brush& editBrush();
    /// The pen that applies: the own pen, else the parent's, else the null pen.
    const kes::Pen& linePen() const;
    /// The own pen, made on first use as a copy of the inherited one.
    kes::Pen& editPen();
    /// Drops the own brush and pen, so that the inherited ones apply again.
    void resetPaint();

  private:
    uint32_t id_;
    std::u16string name_;
    GenericNode* parent_ = nullptr;
    NodeRoot* root_ = nullptr;
    kes::DynamicRect rect_;
    std::unique_ptr<kes::Brush> brush_;
    std::unique_ptr<kes::Pen> pen_;
    std::unique_ptr<kes::TransformStack> transforms_;
    const kes::DetailLevel* detail_ = nullptr;
};

}  // namespace smartarttovect
