#pragma once
// The common base of everything in a diagram's render tree: render nodes and shapes.

#include <cstdint>
#include <memory>
#include <string>

#include "shapes/node/dynamic_geometry.h"
#include "vector/detail_level.h"
#include "vector/style/style.h"
#include "vector/style/styled_object.h"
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

/// A node with an id, a name, a parent, a rectangle in its parent's coordinates, a style that
/// inherits attribute by attribute from the parent's, a transform stack chained to the parent's
/// and the detail level that shapes flatten with. The tree runs four passes over it.
class GenericNode : public kes::StyledObject {
  public:
    GenericNode(uint32_t id, const kes::DetailLevel* detail);
    GenericNode(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t id);
    /// rect is left, top, right, bottom.
    GenericNode(const int32_t rect[4], uint32_t id);
    ~GenericNode() override;
    GenericNode(const GenericNode&) = delete;
    GenericNode& operator=(const GenericNode&) = delete;

    /// The own style, else the parent's; a node with neither is ERROR_CONNECTION.
    const kes::Style* style() const override;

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
    /// The own detail, else the root's; none reachable is ERROR_CONNECTION.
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

    /// The own style, made empty on first use with the parent node as its parent: what is set on
    /// it overrides, everything else is read from the parent's style.
    kes::InheritingStyle* ownStyle();

    /// For looking at a layout: a tooltip over the node's rectangle moved by (dx, dy), naming the
    /// node's class, its id and name, and its depth.
    void describe(int32_t dx, int32_t dy, kes::KSVect* out);
    /// For looking at a layout: the node's rectangle moved by (dx, dy), outlined 2 units wide in the
    /// given colour and pen style.
    void addBorderHotspot(uint32_t colour, uint32_t penStyle, int32_t dx, int32_t dy, kes::KSVect* out);

  private:
    /// The text of describe.
    std::u16string description() const;

    uint32_t id_;
    std::u16string name_;
    GenericNode* parent_ = nullptr;
    NodeRoot* root_ = nullptr;
    kes::DynamicRect rect_;
    std::unique_ptr<kes::InheritingStyle> style_;
    std::unique_ptr<kes::TransformStack> transforms_;
    const kes::DetailLevel* detail_ = nullptr;
};

}  // namespace smartarttovect
