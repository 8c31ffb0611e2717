#pragma once
// Walks a diagram's layout definition over its data model and makes the render tree: a render node
// each time a layout node meets a data point, with the algorithm, shape, constraints and rules of
// the elements met on the way, then the presentation overrides, shapes, drawing order and styles.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vector/detail_level.h"

namespace kes {
class BasicStyle;
}

namespace smartarttovect {

class DataDiagram;
class GenericNode;
class LayoutDiagram;
class LayoutNode;
class RenderColorStyle;
class RenderDiagram;
class RenderNode;

/// Lives for one diagram's drawing; both models are lent and outlive it.
class RenderTreeBuilder {
  public:
    RenderTreeBuilder(DataDiagram* data, LayoutDiagram* layout);
    ~RenderTreeBuilder();
    RenderTreeBuilder(const RenderTreeBuilder&) = delete;
    RenderTreeBuilder& operator=(const RenderTreeBuilder&) = delete;

    /// The render tree of the resolved data model, owned by the caller. A layout definition with a
    /// root node over a model without a document root is ERROR_INDEX_OUT_OF_RANGE; whatever fails, the
    /// tree made so far is deleted before the exception passes on.
    std::unique_ptr<RenderDiagram> build(const kes::DetailLevel* detail);

    /// The first style label with that id, or null.
    const kes::BasicStyle* findStyleLabel(uint32_t id) const;
    /// Files node under the layout node it was made from, in creation order.
    void addRenderNode(const LayoutNode* layoutNode, RenderNode* node);
    /// Each layout node's render nodes take the colours of its colour style, as one group.
    void applyColorStyles();

    class BuildNode;

  private:
    struct NodeList {
        const LayoutNode* layoutNode;
        std::vector<GenericNode*> nodes;
    };

    DataDiagram* data_;
    LayoutDiagram* layout_;
    std::unique_ptr<BuildNode> root_;
    std::vector<NodeList> nodeLists_;
    std::unordered_map<const LayoutNode*, size_t> listIndex_;
    std::vector<std::unique_ptr<RenderColorStyle>> colorStyles_;
};

}  // namespace smartarttovect
