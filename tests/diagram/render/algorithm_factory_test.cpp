// Algorithm elements make the algorithm of their type code, once per node.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "diagram/definition/layout_tree.h"
#include "diagram/render/algorithm_factory.h"
#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"

namespace smartarttovect {
namespace {

TEST(AlgorithmFactory, EachTypeCodeMakesItsClass) {
    // The order is the mapping under test: code 1 is the first name and code 10 the last, looked
    // up as classes[type - 1].
    const char* classes[] = {"CompositeAlgorithm", "ConnectorAlgorithm", "CycleAlgorithm",
                             "HierChildAlgorithm", "HierRootAlgorithm",  "LinearAlgorithm",
                             "PyramidAlgorithm",   "SnakeAlgorithm",     "SpaceAlgorithm",
                             "TextAlgorithm"};
    for (int32_t type = 1; type <= 10; ++type) {
        // A new node is needed for each code, since a node accepts only one algorithm.
        RenderNode node;
        const LayoutAlgorithm definition(type);
        Algorithm* made = node.createAlgorithm(&definition);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(node.algorithm(), made);
        EXPECT_EQ(&made->node(), &node);
        EXPECT_EQ(&made->definition(), &definition);
        // What typeid returns as a name depends on the compiler and may carry extra characters
        // around the class name, so the test searches for it instead of comparing.
        EXPECT_NE(std::string(typeid(*made).name()).find(classes[type - 1]), std::string::npos) << type;
    }
}

TEST(AlgorithmFactory, OtherCodesMakeNoneAndANodeKeepsItsFirst) {
    // 0 and 11 lie just outside the valid codes 1 to 10. They give a null pointer, not an
    // exception.
    for (const int32_t type : {0, 11, -1}) {
        RenderNode node;
        const LayoutAlgorithm definition(type);
        EXPECT_EQ(node.createAlgorithm(&definition), nullptr) << type;
        EXPECT_EQ(node.algorithm(), nullptr) << type;
    }
    RenderNode node;
    const LayoutAlgorithm linear(6);
    const LayoutAlgorithm cycle(3);
    Algorithm* first = node.createAlgorithm(&linear);
    try {
        node.createAlgorithm(&cycle);
        // Reached only if the second call does not throw; FAIL then ends the test.
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
    EXPECT_EQ(node.algorithm(), first);
}

}  // namespace
}  // namespace smartarttovect
