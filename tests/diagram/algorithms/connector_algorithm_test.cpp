// The connector algorithm hands its routing and arrowheads to the node's connector shape.

#include <gtest/gtest.h>

#include "algorithm_fixture.h"
#include "diagram/algorithms/connector_algorithm.h"
#include "shapes/special/connector_shape.h"

namespace smartarttovect::testing {
namespace {

// The settings are read from the node's shape and not from the algorithm, which shows that they
// were really handed over.
TEST(ConnectorAlgorithm, GivesTheConnectorShapeItsSettingsOrZeroes) {
    struct Case {
        Params params;
        int32_t kind, bendPoint, dimension, startArrow, endArrow;
    };
    // No parameters give five zeroes. In the second case longCurve becomes 3, end 2, 1D 1, noArr 2
    // and arr 1. The last case differs from valid keywords by letter case, extra letters or a
    // trailing blank, and an unknown word counts the same as an absent one.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{{AlgorithmParam::ConnectorRouting, "longCurve"},
          {AlgorithmParam::BendPoint, "end"},
          {AlgorithmParam::ConnectorDimension, "1D"},
          {AlgorithmParam::BeginArrow, "noArr"},
          {AlgorithmParam::EndArrow, "arr"}},
         3,
         2,
         1,
         2,
         1},
        {{{AlgorithmParam::ConnectorRouting, "bend"},
          {AlgorithmParam::BendPoint, "beg"},
          {AlgorithmParam::ConnectorDimension, "cust"},
          {AlgorithmParam::BeginArrow, "arr"},
          {AlgorithmParam::EndArrow, "noArr"}},
         1,
         1,
         2,
         1,
         2},
        // Keywords match exactly.
        {{{AlgorithmParam::ConnectorRouting, "Curve"},
          {AlgorithmParam::BendPoint, "begin"},
          {AlgorithmParam::ConnectorDimension, "1d"},
          {AlgorithmParam::BeginArrow, ""},
          {AlgorithmParam::EndArrow, "arr "}},
         0,
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        // A new tree for each case keeps the settings of the previous connector from showing
        // through where zeroes are expected.
        AlgorithmTree tree(400, 300);
        const LayoutAlgorithm definition = definitionOf(AlgorithmType::Connector, c.params);
        ConnectorAlgorithm algorithm(definition, tree.node);
        // The connector asks for no shrinking, whatever its settings.
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
        const ConnectorShape* shape = tree.node.connector();
        // Stops the test here, since the checks below read through the pointer.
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
