#pragma once
// The render tree of one diagram: a node per layout node laid over a data point, each owning its
// shape, its layout algorithm, its children and the 64 constraint slots that set its geometry.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/data/smart_art_node.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/render/algorithm.h"
#include "shapes/node/dynamic_geometry.h"
#include "shapes/node/generic_node.h"

namespace smartarttovect {

class ConnectorShape;
class DataObject;
class LayoutNode;
class LayoutRule;
class LayoutShape;
class PresentationNode;
class RenderDiagram;
class SmartArtShape;

/// A render node has one Dimension for each constraint type below this.
inline constexpr int32_t kConstraintTypeCount = 64;
/// The font sizes a new node starts with, in twips (65 points).
inline constexpr int32_t kDefaultFontSizeTwips = 1300;

/// One render node. Its rectangle has no storage of its own: each of its eight values follows a
/// constraint slot, so that setting an edge goes through the slot and its bounds. As a navigation
/// node it shows only its render-node children, and the diagram's root node is not part of the
/// navigable tree.
class RenderNode : public GenericNode, public SmartArtNode {
  public:
    /// The diagram's root node, named "DiagramNode".
    RenderNode();
    /// Presents presented through layoutNode; both are lent and outlive the tree.
    RenderNode(const LayoutNode* layoutNode, DataObject* presented);
    ~RenderNode() override;

    // Passes.
    void prepare() override;
    /// The scale search of this node, then the layout of every child in child order.
    void layout(kes::KSVect* out, kes::KSText* text) override;
    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) override;
    /// The algorithm's finish, after which it is deleted, then every child's finish.
    void finish(kes::KSVect* out, kes::KSText* text) override;
    /// Lays the node out once at scale s and returns the algorithm's fit ratio (1 without one).
    float layoutAt(float s, kes::KSVect* out, kes::KSText* text);

    // Tree building.
    /// A child that has a parent already is ERROR_INVALID_STATE.
    void addChild(std::unique_ptr<GenericNode> child);
    /// Inserts into the child order at index (0 when negative, appended at or past the end); the
    /// child is always drawn last.
    void addChild(int32_t index, std::unique_ptr<GenericNode> child);
    /// The node's shape from the shape factory, as child 0 sized with the node; null for a code
    /// without a class. A node that has a shape is ERROR_CONNECTION.
    SmartArtShape* createShape(int32_t shapeType);
    /// The algorithm for the definition; null for a type without a class. A node that has an
    /// algorithm is ERROR_CONNECTION.
    Algorithm* createAlgorithm(const LayoutAlgorithm* definition);
    /// The node owns algorithm from now on; a node that has an algorithm is ERROR_CONNECTION.
    Algorithm* setAlgorithm(std::unique_ptr<Algorithm> algorithm);
    /// Made on the first call as child 0, sized with the node; every call returns it.
    ConnectorShape* createConnector();
    /// Width and height follow their slots times p's scale factors, and p's angle turns the node,
    /// its text and everything below it about the node's centre as it is laid out.
    void applyScaleAndRotation(const PresentationNode* p);
    /// Tenths of a degree, pushed as a rotation on the node's own stack when it is drawn; 0 when
    /// the node keeps its angle.
    int32_t turn() const { return turn_; }
    /// Moves child n places later (earlier when negative) in the drawing order; moving an absent
    /// child later is ERROR_INDEX_OUT_OF_RANGE.
    void moveInDrawOrder(const GenericNode* child, int32_t n);
    void moveInChildOrder(const GenericNode* child, int32_t n);

    // Lookups: the first match, or null.
    LayoutRule* findRule(int32_t type) const;
    /// No algorithm asks for a single constraint yet; kept as the twin of findRule.
    LayoutConstraint* findConstraint(int32_t type) const;
    /// Direct children, shapes included.
    GenericNode* childById(uint32_t id) const;
    GenericNode* childByName(const char16_t* name) const;
    GenericNode* childByName(const char* name) const;
    /// Depth first: the direct children first, then each render-node child's subtree.
    GenericNode* findById(uint32_t id) const;
    GenericNode* findByName(const char16_t* name) const;
    GenericNode* findNode(const char* name) const;

    // Navigation.
    SmartArtNode* parent() const override;
    int32_t childCount() const override { return static_cast<int32_t>(renderChildren_.size()); }
    /// Render-node children only; an index past them is ERROR_CONNECTION.
    SmartArtNode* child(int32_t index) const override;
    int32_t indexOfChild(const SmartArtNode* node) const override;
    const char16_t* name() const override { return GenericNode::name().c_str(); }
    /// The presented object's; the root node presents nothing and passes only the filter for
    /// every node.
    int32_t type() const override;
    bool isOfType(int32_t pointType) const override;

    /// The render node that holds this one, or null; unlike parent(), the root node counts.
    RenderNode* parentNode() const;
    /// As child, typed.
    RenderNode* renderChild(int32_t index) const;
    /// Render nodes, shape and connector, in child order and in drawing order.
    const std::vector<std::unique_ptr<GenericNode>>& children() const { return children_; }
    const std::vector<GenericNode*>& drawOrder() const { return drawOrder_; }

    // The slots and what the builder and the algorithms set.
    /// A type outside 0 to 63 is ERROR_INDEX_OUT_OF_RANGE.
    Dimension& dimension(int32_t type);
    const Dimension& dimension(int32_t type) const;
    Dimension& dimension(ConstraintType type) { return dimension(static_cast<int32_t>(type)); }

    DataObject* presentedObject() const { return presented_; }
    const LayoutNode* layoutNode() const { return layoutNode_; }
    const PresentationNode* presentation() const { return presentation_; }
    const LayoutShape* layoutShape() const { return layoutShape_; }
    void setLayoutShape(const LayoutShape* shape) { layoutShape_ = shape; }
    SmartArtShape* shape() const { return shape_; }
    ConnectorShape* connector() const { return connector_; }
    Algorithm* algorithm() const { return algorithm_.get(); }

    /// The data points the node presents, lent; the text algorithm reads their texts.
    std::vector<DataObject*> presentedNodes;
    /// Lent by the layout definition, in the order the walk met them.
    std::vector<LayoutConstraint*> constraints;
    std::vector<LayoutRule*> rules;
    /// The height follows a font size: such children of one node share one scale.
    bool fontBoundHeight = false;
    /// The upper end of this node's scale search.
    float scale = 1.0f;
    /// The node's algorithm is the space algorithm: it keeps its place but is not measured.
    bool isSpace = false;

  private:
    void bindRectToDimensions();
    /// Puts the node's turn, if any, on its own stack about its centre on the output, its origin
    /// lying at (ox, oy).
    void turnAboutCentre(int32_t ox, int32_t oy);
    /// The shared scale search of the render-node children whose height follows a font size.
    void fitFontBoundChildren(float s0, kes::KSVect* out, kes::KSText* text);
    /// Binds a new child shape's size to the node's and puts it at the node's origin.
    void attachSized(std::unique_ptr<GenericNode> child);
    void refreshRenderChildren();
    void requireNoParent(const GenericNode& child) const;

    DataObject* presented_ = nullptr;
    const LayoutNode* layoutNode_ = nullptr;
    const PresentationNode* presentation_ = nullptr;
    const LayoutShape* layoutShape_ = nullptr;
    SmartArtShape* shape_ = nullptr;
    ConnectorShape* connector_ = nullptr;
    std::array<Dimension, kConstraintTypeCount> dimensions_;
    std::unique_ptr<Algorithm> algorithm_;
    std::vector<std::unique_ptr<GenericNode>> children_;
    std::vector<GenericNode*> drawOrder_;
    /// The render nodes among children_, in child order; each knows its place here.
    std::vector<RenderNode*> renderChildren_;
    int32_t indexInParent_ = -1;
    int32_t turn_ = 0;
};

/// A diagram's render tree: the root node, the diagram's rectangle on the output and the detail
/// level that nodes without one of their own flatten curves with.
class RenderDiagram final : public NodeRoot {
  public:
    /// origin is left, top, right, bottom; detail is lent. The root node's own style starts with the
    /// style defaults, from which every node inherits.
    RenderDiagram(const int32_t origin[4], const kes::DetailLevel* detail);
    ~RenderDiagram() override;

    const kes::DetailLevel* detailLevel() const override { return detail_; }
    RECT originRect() const override { return origin_; }

    RenderNode& root() { return root_; }
    void layout(kes::KSVect* out, kes::KSText* text);
    /// Draws with the origin's left and top added to (x, y).
    void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text);
    void finish(kes::KSVect* out, kes::KSText* text);

  private:
    RenderNode root_;
    RECT origin_;
    const kes::DetailLevel* detail_;
};

}  // namespace smartarttovect
