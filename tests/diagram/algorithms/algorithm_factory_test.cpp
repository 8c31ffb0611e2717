// Every algorithm type code makes its class, once per node, and other codes make none.

#include <gtest/gtest.h>

#include <typeinfo>

#include "algorithm_fixture.h"
#include "diagram/algorithms/composite_algorithm.h"
#include "diagram/algorithms/connector_algorithm.h"
#include "diagram/algorithms/constraint_placed_algorithms.h"
#include "diagram/algorithms/cycle_algorithm.h"
#include "diagram/algorithms/linear_algorithm.h"
#include "diagram/algorithms/snake_algorithm.h"
#include "diagram/algorithms/text_algorithm.h"

namespace smartarttovect::testing {
namespace {

// The codes are written as plain numbers, so a renumbered enumeration fails here instead of
// changing the expectations along with it.
TEST(AlgorithmFactory, MakesTheClassOfEachTypeCode) {
    const struct {
        int32_t type;
        const std::type_info& made;
    } cases[] = {
        {1, typeid(CompositeAlgorithm)}, {2, typeid(ConnectorAlgorithm)}, {3, typeid(CycleAlgorithm)},
        {4, typeid(HierChildAlgorithm)}, {5, typeid(HierRootAlgorithm)},  {6, typeid(LinearAlgorithm)},
        {7, typeid(PyramidAlgorithm)},   {8, typeid(SnakeAlgorithm)},     {9, typeid(SpaceAlgorithm)},
        {10, typeid(TextAlgorithm)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A node accepts one algorithm only, so each code needs a tree of its own.
        AlgorithmTree tree(100, 100);
        const LayoutAlgorithm definition = definitionOf(c.type);
        Algorithm* made = tree.node.createAlgorithm(&definition);
        ASSERT_NE(made, nullptr);
        // Compares the dynamic type, so a class derived from the expected one would fail too.
        EXPECT_EQ(typeid(*made), c.made);
        EXPECT_EQ(tree.node.algorithm(), made);
        // The node already holds the algorithm made above, and a second request is refused with an
        // error, not answered with a replacement.
        expectCode(kes::ERROR_CONNECTION, [&] { tree.node.createAlgorithm(&definition); });
    }
    // 0 and 11 are the direct neighbours of the valid range 1 to 10. An unknown code gives null
    // without an error and leaves the node empty.
    for (int32_t type : {0, 11, -1}) {
        AlgorithmTree tree(100, 100);
        const LayoutAlgorithm definition = definitionOf(type);
        EXPECT_EQ(tree.node.createAlgorithm(&definition), nullptr);
        EXPECT_EQ(tree.node.algorithm(), nullptr);
    }
}

// Only the top node is laid out here, so the grandchild's width shows that the child's own
// algorithm ran as part of it.
TEST(AlgorithmFactory, ChildrenAlgorithmsApplyTheirConstraintsInTheParentsLayout) {
    AlgorithmTree tree(400, 300);
    RenderNode& child = tree.addChild(10, 10);
    RenderNode& grandchild = addNode(child);
    const LayoutAlgorithm pyramid = definitionOf(7);
    child.createAlgorithm(&pyramid);
    // The child's own constraint: its children are 100 wide.
    LayoutConstraint width(nullptr);
    width.type = 35;
    width.forAxis = 3;
    width.hasValue = true;
    // 100 twips expressed in millimetres, about 1.764, which the conversion turns back into 100.
    width.value = 100.0f * 25.4f / 1440.0f;
    width.updateValue();
    // The node keeps a plain pointer, so the constraint has to live until the layout is done.
    child.constraints.push_back(&width);
    PyramidAlgorithm(pyramid, tree.node).layout(1.0f, true);
    EXPECT_EQ(grandchild.width(), 100);
    EXPECT_EQ(child.width(), 400);
}

}  // namespace
}  // namespace smartarttovect::testing
