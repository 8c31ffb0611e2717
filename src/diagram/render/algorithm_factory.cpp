/*
 * Turns an algorithm definition into an algorithm object for a render node. A constant table pairs
 * the type codes with maker functions stamped out from one template, and a linear search over it
 * picks the class to construct. The node's own createAlgorithm runs that search and hands the
 * result to setAlgorithm.
 */
#include "diagram/render/algorithm_factory.h"

#include <array>

#include "diagram/algorithms/composite_algorithm.h"
#include "diagram/algorithms/connector_algorithm.h"
#include "diagram/algorithms/constraint_placed_algorithms.h"
#include "diagram/algorithms/cycle_algorithm.h"
#include "diagram/algorithms/linear_algorithm.h"
#include "diagram/algorithms/snake_algorithm.h"
#include "diagram/algorithms/text_algorithm.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

using Maker = std::unique_ptr<Algorithm> (*)(const LayoutAlgorithm&, RenderNode&);

// A constructor has no address to store, so this wraps it in a plain function whose signature is
// the same for all classes in the table.
template <typename T>
std::unique_ptr<Algorithm> make(const LayoutAlgorithm& definition, RenderNode& node) {
    return std::make_unique<T>(definition, node);
}

struct Row {
    AlgorithmType type;
    Maker maker;
};

/// The classes by type code.
constexpr std::array kClasses = {
    Row{AlgorithmType::Composite, &make<CompositeAlgorithm>},
    Row{AlgorithmType::Connector, &make<ConnectorAlgorithm>},
    Row{AlgorithmType::Cycle, &make<CycleAlgorithm>},
    Row{AlgorithmType::HierarchyChild, &make<HierChildAlgorithm>},
    Row{AlgorithmType::HierarchyRoot, &make<HierRootAlgorithm>},
    Row{AlgorithmType::Linear, &make<LinearAlgorithm>},
    Row{AlgorithmType::Pyramid, &make<PyramidAlgorithm>},
    Row{AlgorithmType::Snake, &make<SnakeAlgorithm>},
    Row{AlgorithmType::Space, &make<SpaceAlgorithm>},
    Row{AlgorithmType::Text, &make<TextAlgorithm>},
};

}  // namespace

std::unique_ptr<Algorithm> createAlgorithm(const LayoutAlgorithm& definition, RenderNode& node) {
    for (const Row& row : kClasses) {
        // Compared as integers, so a type outside the enumeration simply matches no row.
        if (static_cast<int32_t>(row.type) == definition.type) return row.maker(definition, node);
    }
    return nullptr;
}

Algorithm* RenderNode::createAlgorithm(const LayoutAlgorithm* definition) {
    // Checked before definition, so a node that already has an algorithm raises this even for a
    // null definition.
    if (algorithm_) kes::throwError(kes::ERROR_CONNECTION);
    if (definition == nullptr) return nullptr;
    // The qualification is needed: unqualified, the name would find this member and hide the free
    // function.
    return setAlgorithm(smartarttovect::createAlgorithm(*definition, *this));
}

}  // namespace smartarttovect
