// The connector algorithm hands its routing and arrowheads to the node's connector shape.

#include <gtest/gtest.h>

#include "algorithm_fixture.h"
#include "diagram/algorithms/connector_algorithm.h"
#include "shapes/special/connector_shape.h"

namespace smartarttovect::testing {
namespace {

TEST(ConnectorAlgorithm, GivesTheConnectorShapeItsSettingsOrZeroes) {
    struct Case {
        std::initializer_list<std::pair<uint32_t, const char*>> params;
        int32_t kind, bendPoint, dimension, startArrow, endArrow;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{{288, "longCurve"}, {283, "end"}, {291, "1D"}, {282, "noArr"}, {294, "arr"}}, 3, 2, 1, 2, 1},
        {{{288, "bend"}, {283, "beg"}, {291, "cust"}, {282, "arr"}, {294, "noArr"}}, 1, 1, 2, 1, 2},
        // Keywords match exactly.
        {{{288, "Curve"}, {283, "begin"}, {291, "1d"}, {282, ""}, {294, "arr "}}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AlgorithmTree tree(400, 300);
        const LayoutAlgorithm definition = definitionOf(2, c.params);
        ConnectorAlgorithm algorithm(definition, tree.node);
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
        const ConnectorShape* shape = tree.node.connector();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->kind, c.kind);
        EXPECT_EQ(shape->bendPoint, c.bendPoint);
        EXPECT_EQ(shape->dimension, c.dimension);
        EXPECT_EQ(shape->startArrow, c.startArrow);
        EXPECT_EQ(shape->endArrow, c.endArrow);
    }
}

}  // namespace
}  // namespace smartarttovect::testing
