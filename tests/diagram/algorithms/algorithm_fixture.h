#pragma once
// A small render tree for exercising algorithms: the diagram's root node holding the node under
// test, whose children the algorithm arranges.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/diagram_codes.h"
#include "diagram/render/render_node.h"
#include "diagram/render/render_node_fixture.h"

namespace smartarttovect::testing {

/// The base layout leaves the child's size alone from now on.
inline RenderNode& keepOwnSize(RenderNode& child) {
    child.dimension(ConstraintType::Width).constrained = true;
    child.dimension(ConstraintType::Height).constrained = true;
    return child;
}

/// The root, the node under test at (0, 0, width, height), and its children, each given the
/// rectangle (0, 0, childWidth, childHeight).
class AlgorithmTree {
  public:
    AlgorithmTree(int32_t width, int32_t height) : node(addNode(root)) {
        setRect(root, 0, 0, width, height);
        setRect(node, 0, 0, width, height);
    }

    RenderNode& addChild(int32_t width, int32_t height) {
        RenderNode& child = addNode(node);
        setRect(child, 0, 0, width, height);
        children.push_back(&child);
        return child;
    }

    void addChildren(int32_t count, int32_t width, int32_t height) {
        for (int32_t i = 0; i < count; ++i) addChild(width, height);
    }

    /// A constraint owned by the tree and applied by the node under test.
    LayoutConstraint& addConstraint(int32_t type) {
        constraints.push_back(std::make_unique<LayoutConstraint>(nullptr));
        LayoutConstraint& constraint = *constraints.back();
        constraint.type = type;
        node.constraints.push_back(&constraint);
        return constraint;
    }

    /// An own value in millimetres (points for the font sizes) with its factor.
    LayoutConstraint& addValueConstraint(int32_t type, int32_t op, float value, float factor = 1.0f) {
        LayoutConstraint& constraint = addConstraint(type);
        constraint.op = op;
        constraint.value = value;
        constraint.hasValue = true;
        constraint.factor = factor;
        constraint.updateValue();
        return constraint;
    }

    /// At every layout each child's width and height become the node's times these factors.
    void sizeChildrenFromNode(float widthFactor, float heightFactor) {
        for (const auto& [type, factor] :
             {std::pair{kWidth, widthFactor}, std::pair{kHeight, heightFactor}}) {
            LayoutConstraint& size = addConstraint(type);
            size.forAxis = kChildren;
            size.factor = factor;
        }
    }

    std::vector<std::array<int32_t, 4>> childRects() const {
        std::vector<std::array<int32_t, 4>> rects;
        for (RenderNode* child : children) rects.push_back(rectOf(*child));
        return rects;
    }

    RenderNode root;
    RenderNode& node;
    std::vector<RenderNode*> children;
    std::vector<std::unique_ptr<LayoutConstraint>> constraints;
};

using Params = std::initializer_list<std::pair<AlgorithmParam, const char*>>;

/// The algorithm element of a type code with the given parameters.
inline LayoutAlgorithm definitionOf(int32_t type, Params params = {}) {
    LayoutAlgorithm definition(type);
    for (const auto& [id, text] : params) definition.setParam(static_cast<uint32_t>(id), text);
    return definition;
}

inline LayoutAlgorithm definitionOf(AlgorithmType type, Params params = {}) {
    return definitionOf(code(type), params);
}

}  // namespace smartarttovect::testing
