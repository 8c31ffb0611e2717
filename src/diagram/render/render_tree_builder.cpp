/*
 * Builds a render tree from a data diagram and a layout definition. One recursive walk creates a
 * render node for each layout node it meets and collects the algorithm, constraints and rules that
 * apply to it. Passes over the finished tree of build records then add saved presentation
 * settings, shapes and algorithms, drawing order and styles, in an order that lets each pass rely
 * on the ones before it. Layout nodes met in the walk are also listed with their render nodes, so
 * that colour styles can be applied to a whole list at once. These lists are filled and not
 * emptied, so a builder serves one build.
 */
#include "diagram/render/render_tree_builder.h"

#include <cmath>
#include <utility>

#include "diagram/data/data_model.h"
#include "diagram/data/node_set.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_color_style.h"
#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {

namespace {

constexpr int32_t kSpaceAlgorithm = static_cast<int32_t>(AlgorithmType::Space);

/// Gives node the rectangle (0, 0, w, h) without recomputing its axes from one another.
void sizeAt(GenericNode& node, int32_t w, int32_t h) {
    const int32_t rect[4] = {0, 0, w, h};
    node.rect().setRect(rect);
}

/// Degrees to tenths, rounded half away from zero.
int32_t tenthsOf(float degrees) {
    const float tenths = degrees * 10.0f;
    // Truncation drops the fraction, so the half has to carry the sign of the value: 45.26 gives
    // 453.1 and then 453, and -45.26 gives -453. Zero becomes -0.5 and truncates to 0.
    return kes::truncToInt32(tenths > 0.0f ? tenths + 0.5f : tenths - 0.5f);
}

SmartArtNodeSetImpl selectFrom(SmartArtNode* start, const SelectionLists& lists) {
    return {start, lists.axes, lists.pointTypes, lists.starts, lists.steps, lists.counts, nullptr};
}

}  // namespace

/// The builder's record of one render node: the layout node and data point it was made from and
/// the algorithm and presOf elements the walk met for it. The render tree owns the render node.
class RenderTreeBuilder::BuildNode {
  public:
    // dataNode_ is null when the data object is of another kind; the passes that read
    // presentations or a style of the data point then skip that part.
    BuildNode(RenderTreeBuilder& builder, const LayoutNode& layoutNode, DataObject& dataObject)
        : builder_(builder),
          layoutNode_(layoutNode),
          dataObject_(dataObject),
          dataNode_(dynamic_cast<DataNode*>(&dataObject)) {}

    void createRenderNode(RenderNode& renderParent);
    void applyPresentationPoints();
    void createNodeShape();
    void applyZOrder();
    void applyStyleLabels();
    void applyOwnStyles();

  private:
    void walkLayoutNode(const LayoutNode& layoutNode, DataObject& dataObject);
    void walkComplexObject(const LayoutComplexObject& element, DataObject& dataObject);
    void walkChildren(const LayoutObject& element, DataObject& dataObject);
    void walkForEach(const LayoutForEach& forEach, DataObject& dataObject);
    void collectElements(const LayoutComplexObject& element);
    void makeShape();
    void collectPresentedNodes();
    // Runs one pass on each child. The passes call it as their last step, so a parent is always
    // done before its children.
    template <typename Pass>
    void forEachChild(Pass pass) {
        for (const auto& child : children_) ((*child).*pass)();
    }

    RenderTreeBuilder& builder_;
    const LayoutNode& layoutNode_;
    DataObject& dataObject_;
    DataNode* dataNode_;
    // Lent by the render tree and null until createRenderNode has run, so no pass may come before
    // that.
    RenderNode* renderNode_ = nullptr;
    std::vector<std::unique_ptr<BuildNode>> children_;
    // The element met last replaces earlier ones, here and in presOf_.
    const LayoutAlgorithm* algorithm_ = nullptr;
    const LayoutPresOf* presOf_ = nullptr;
};

// The walk.

void RenderTreeBuilder::BuildNode::createRenderNode(RenderNode& renderParent) {
    auto made = std::make_unique<RenderNode>(&layoutNode_, &dataObject_);
    // The pointer is kept because ownership moves to the parent on the next line.
    renderNode_ = made.get();
    renderParent.addChild(std::move(made));
    // Nodes are registered before the walk goes deeper, so each list holds them in the order of
    // creation, parents first.
    builder_.addRenderNode(&layoutNode_, renderNode_);
    // The node starts out as large as its parent, which already has its size because the tree is
    // built from the top.
    sizeAt(*renderNode_, renderParent.width(), renderParent.height());
    // Comes last because the walk writes into renderNode_ and hangs nested nodes under it.
    walkComplexObject(layoutNode_, dataObject_);
}

void RenderTreeBuilder::BuildNode::walkLayoutNode(const LayoutNode& layoutNode, DataObject& dataObject) {
    children_.push_back(std::make_unique<BuildNode>(builder_, layoutNode, dataObject));
    // The child walks its own contents and fills its own children_, so back() still means the
    // record pushed above.
    children_.back()->createRenderNode(*renderNode_);
}

void RenderTreeBuilder::BuildNode::walkComplexObject(const LayoutComplexObject& element,
                                                     DataObject& dataObject) {
    collectElements(element);
    walkChildren(element, dataObject);
}

// Only a layout node opens a new render node. The contents of a choose or for-each element are
// walked as if they stood directly in this node, and other kinds of child are passed over.
void RenderTreeBuilder::BuildNode::walkChildren(const LayoutObject& element, DataObject& dataObject) {
    for (int32_t i = 0; i < element.childCount(); ++i) {
        const LayoutObject& child = element.child(i);
        if (const auto* choose = dynamic_cast<const LayoutChoose*>(&child)) {
            // select may yield nothing that can be walked; the cast then gives null and the
            // element adds nothing.
            if (const auto* branch = dynamic_cast<const LayoutComplexObject*>(choose->select(&dataObject))) {
                walkComplexObject(*branch, dataObject);
            }
        } else if (const auto* forEach = dynamic_cast<const LayoutForEach*>(&child)) {
            walkForEach(*forEach, dataObject);
        } else if (const auto* node = dynamic_cast<const LayoutNode*>(&child)) {
            walkLayoutNode(*node, dataObject);
        }
    }
}

void RenderTreeBuilder::BuildNode::walkForEach(const LayoutForEach& forEach, DataObject& dataObject) {
    // Each selected point becomes the data object for the layout nodes inside the loop, while the
    // surrounding render node keeps its own. Three points and one inner layout node give three
    // sibling render nodes.
    const SmartArtNodeSetImpl set = selectFrom(&dataObject, forEach.lists);
    for (int32_t i = 0; i < set.size(); ++i) {
        auto* point = dynamic_cast<DataObject*>(set.at(i));
        if (point == nullptr) continue;
        // Collected once per point, so with three points each constraint is listed three times,
        // and with no point the loop's elements do not reach the node at all.
        collectElements(forEach);
        walkChildren(forEach, *point);
    }
}

void RenderTreeBuilder::BuildNode::collectElements(const LayoutComplexObject& element) {
    if (element.algorithm() != nullptr) algorithm_ = element.algorithm();
    // The shape is kept on the render node because makeShape and applyZOrder read it from there.
    if (element.shape() != nullptr) renderNode_->setLayoutShape(element.shape());
    if (element.presOf() != nullptr) presOf_ = element.presOf();
    // Constraints and rules add up, unlike the single elements above. The pointers are borrowed,
    // so the layout definition has to outlive the render tree.
    for (const auto& constraint : element.constraints()) renderNode_->constraints.push_back(constraint.get());
    for (const auto& rule : element.rules()) renderNode_->rules.push_back(rule.get());
}

// The passes, each on a node before its children.

void RenderTreeBuilder::BuildNode::applyPresentationPoints() {
    if (dataNode_ != nullptr) {
        for (const PresentationNode* p : dataNode_->presentations()) {
            RenderNode* target = nullptr;
            // A presentation without a name, or with this node's name, is meant for the node
            // itself; any other name is looked for below it. This is why the whole tree must exist
            // before the pass starts.
            if (p->nodeName.empty() || p->nodeName == renderNode_->GenericNode::name()) {
                target = renderNode_;
            } else {
                target = dynamic_cast<RenderNode*>(renderNode_->findByName(p->nodeName.c_str()));
            }
            // A later presentation for the same target replaces the earlier one. As parents go
            // first, one that a node's own data point supplies wins over one aimed at it from
            // above.
            if (target != nullptr) target->applyScaleAndRotation(p);
        }
    }
    forEachChild(&BuildNode::applyPresentationPoints);
}

void RenderTreeBuilder::BuildNode::makeShape() {
    const PresentationNode* p = renderNode_->presentation();
    // A shape saved with the presentation takes the place of the layout's shape altogether. If the
    // factory has no class for its code, the node stays without a shape and the layout's is not
    // tried.
    if (p != nullptr && p->hasShape) {
        SmartArtShape* shape = renderNode_->createShape(p->shapeType);
        if (shape == nullptr) return;
        const kes::ShapeRecord& record = p->shapeRecord;
        const int32_t rect[4] = {record.left, record.top, record.right, record.bottom};
        shape->rect().setRect(rect);
        // The defaults go in first, so that a value not present in the record keeps its default
        // and only the present ones are overwritten.
        shape->setDefaultAdjustValues();
        for (int32_t i = 0; i < 8; ++i) {
            const kes::ShapeAdjustValue& adjust = record.adjust[i];
            if (adjust.present != 0) shape->setAdjustValue(i, static_cast<float>(adjust.value));
        }
        return;
    }
    const LayoutShape* layoutShape = renderNode_->layoutShape();
    // Hidden geometry means that no shape is made; the layout shape's drawing-order offset still
    // counts in applyZOrder.
    if (layoutShape == nullptr || layoutShape->hideGeometry) return;
    SmartArtShape* shape = renderNode_->createShape(layoutShape->shapeType);
    if (shape == nullptr) return;
    if (layoutShape->rotation != 0.0f) shape->setFitRotation(tenthsOf(layoutShape->rotation));
    for (int32_t i = 0; i < 8; ++i) {
        const LayoutShape::Adjust& adjust = layoutShape->adjust[static_cast<size_t>(i)];
        if (adjust.present) shape->setAdjustValue(i, adjust.value);
    }
}

void RenderTreeBuilder::BuildNode::collectPresentedNodes() {
    // Without a presOf element the node presents just its own data object, through the Self axis.
    // Otherwise the selection starts from that object, even if the element was met inside a
    // for-each over other points.
    const SmartArtNodeSetImpl set =
        presOf_ == nullptr ? SmartArtNodeSetImpl(&dataObject_, static_cast<int32_t>(NodeAxis::Self),
                                                 static_cast<int32_t>(PointType::All), nullptr)
                           : selectFrom(&dataObject_, presOf_->lists);
    for (int32_t i = 0; i < set.size(); ++i) {
        if (auto* point = dynamic_cast<DataObject*>(set.at(i))) renderNode_->presentedNodes.push_back(point);
    }
}

void RenderTreeBuilder::BuildNode::createNodeShape() {
    makeShape();
    collectPresentedNodes();
    renderNode_->isSpace = algorithm_ != nullptr && algorithm_->type == kSpaceAlgorithm;
    // Made last, so the shape, the presented nodes and isSpace are already in place when the
    // algorithm is created.
    if (algorithm_ != nullptr) renderNode_->createAlgorithm(algorithm_);
    forEachChild(&BuildNode::createNodeShape);
}

void RenderTreeBuilder::BuildNode::applyZOrder() {
    const LayoutShape* layoutShape = renderNode_->layoutShape();
    // parentNode is used because the topmost node hangs under the root, which parent() would hide.
    RenderNode* parent = renderNode_->parentNode();
    if (layoutShape != nullptr && layoutShape->zOrderOffset != 0 && parent != nullptr) {
        // Moves are applied one after another to the changing order. From A, B, C an offset of 1
        // on A gives B, A, C, and an offset of 1 on B then restores A, B, C.
        parent->moveInDrawOrder(renderNode_, layoutShape->zOrderOffset);
    }
    forEachChild(&BuildNode::applyZOrder);
}

void RenderTreeBuilder::BuildNode::applyStyleLabels() {
    const PresentationNode* p = renderNode_->presentation();
    uint32_t id = kNoId;
    // The first id that is set wins: the presentation's, then the layout node's, then the diagram
    // default. If no label has that id, nothing is copied and the next source is not tried.
    if (p != nullptr && p->styleLabelId != kNoId) {
        id = p->styleLabelId;
    } else if (layoutNode_.styleLabelId != kNoId) {
        id = layoutNode_.styleLabelId;
    } else if (const auto* definition =
                   dynamic_cast<const LayoutDiagram*>(&const_cast<LayoutNode&>(layoutNode_).root())) {
        id = definition->defaultStyleLabelId;
    }
    if (id != kNoId) {
        if (const kes::BasicStyle* label = builder_.findStyleLabel(id))
            renderNode_->ownStyle()->copyFrom(*label, false);
    }
    forEachChild(&BuildNode::applyStyleLabels);
}

void RenderTreeBuilder::BuildNode::applyOwnStyles() {
    const PresentationNode* p = renderNode_->presentation();
    if (p != nullptr && p->style) renderNode_->ownStyle()->copyFrom(*p->style, false);
    // The data point's style is copied after the presentation's and so lies on top of it.
    if (dataNode_ != nullptr && dataNode_->style() != nullptr) {
        renderNode_->ownStyle()->copyFrom(*dataNode_->style(), false);
    }
    forEachChild(&BuildNode::applyOwnStyles);
}

// The builder.

RenderTreeBuilder::RenderTreeBuilder(DataDiagram* data, LayoutDiagram* layout)
    : data_(data), layout_(layout) {}

RenderTreeBuilder::~RenderTreeBuilder() = default;

std::unique_ptr<RenderDiagram> RenderTreeBuilder::build(const kes::DetailLevel* detail) {
    auto diagram = std::make_unique<RenderDiagram>(data_->frame(), detail);
    RenderNode& root = diagram->root();
    root.ownStyle()->copyFrom(data_->style(), true);
    for (const auto& colorStyle : layout_->colorStyles()) {
        colorStyles_.push_back(std::make_unique<RenderColorStyle>(colorStyle.get()));
    }
    // Laid over the document style copied above, on the root, from which the other nodes inherit.
    if (const kes::BasicStyle* label = findStyleLabel(layout_->defaultStyleLabelId)) {
        root.ownStyle()->copyFrom(*label, false);
    }
    const LayoutNode* rootLayoutNode = layout_->rootNode();
    // A layout without a root node gives a diagram that holds only its styled root, and the data
    // is not required to have a root either.
    if (rootLayoutNode == nullptr) return diagram;

    const int32_t* frame = data_->frame();
    // The frame is left, top, right, bottom, so 100 to 700 gives a width of 600. The root itself
    // starts at 0, 0 because the diagram adds the frame's corner when it draws.
    sizeAt(root, kes::subtractSaturated(frame[2], frame[0]), kes::subtractSaturated(frame[3], frame[1]));
    DataNode* documentRoot = data_->root();
    if (documentRoot == nullptr) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);

    root_ = std::make_unique<BuildNode>(*this, *rootLayoutNode, *documentRoot);
    root_->createRenderNode(root);
    // Has to precede the shapes, since makeShape asks for the presentation that this pass sets.
    root_->applyPresentationPoints();
    root_->createNodeShape();
    root_->applyZOrder();
    root_->applyStyleLabels();
    // Applied between the labels and the nodes' own styles, so that colours lie over the labels
    // and a node's own style lies over both.
    applyColorStyles();
    root_->applyOwnStyles();
    return diagram;
}

const kes::BasicStyle* RenderTreeBuilder::findStyleLabel(uint32_t id) const {
    for (const auto& label : layout_->styleLabels()) {
        if (label->getId() == id) return label.get();
    }
    return nullptr;
}

void RenderTreeBuilder::addRenderNode(const LayoutNode* layoutNode, RenderNode* node) {
    // try_emplace stores the next free index only for a layout node not seen before; otherwise it
    // returns the index already held. An index stays right when nodeLists_ grows, where a pointer
    // to a list would not.
    const auto [entry, isNew] = listIndex_.try_emplace(layoutNode, nodeLists_.size());
    if (isNew) nodeLists_.push_back(NodeList{layoutNode, {}});
    nodeLists_[entry->second].nodes.push_back(node);
}

void RenderTreeBuilder::applyColorStyles() {
    for (const NodeList& list : nodeLists_) {
        const uint32_t id = list.layoutNode->colourStyleId != kNoId ? list.layoutNode->colourStyleId
                                                                    : layout_->defaultColourStyleId;
        for (const auto& style : colorStyles_) {
            if (style->definition()->styleLabelId == id) {
                // The whole list is passed in one call, so the style has all nodes of one layout
                // node before it. Only the first style with the id is used, and without a match
                // the nodes are left as they are.
                style->apply(list.nodes);
                break;
            }
        }
    }
}

}  // namespace smartarttovect
