// The snake algorithm: rows and columns from each corner, alternating directions, the spacing,
// alignment of rows and of the whole, and the answers of a flow that fits or needs more room.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "algorithm_fixture.h"
#include "diagram/algorithms/snake_algorithm.h"

namespace smartarttovect::testing {
namespace {

using Rects = std::vector<std::array<int32_t, 4>>;

struct FlowCase {
    const char* label;
    Params params;
    int32_t children;
    float widthFactor, heightFactor;
    Rects rects;
    float result;
};

// A node 1000 x 800 with spacing 50.
TEST(SnakeAlgorithm, FlowsAndAlignsRowsAndColumns) {
    // Rows of 300 x 200: three fit in the first, two in the second at 250; each row is centred
    // on its own and the whole moved down by (800 - 450) / 2.
    const float rowsFit = (800.0f / 450.0f + 1000.0f / 900.0f) * 0.5f;
    const FlowCase cases[] = {
        {"rows from the top left",
         {},
         5,
         0.3f,
         0.25f,
         {{50, 175, 350, 375},
          {350, 175, 650, 375},
          {650, 175, 950, 375},
          {200, 425, 500, 625},
          {500, 425, 800, 625}},
         rowsFit},
        {"the second row runs back",
         {{AlgorithmParam::AlternateDirection, "revDir"}},
         5,
         0.3f,
         0.25f,
         {{50, 175, 350, 375},
          {350, 175, 650, 375},
          {650, 175, 950, 375},
          {500, 425, 800, 625},
          {200, 425, 500, 625}},
         rowsFit},
        {"rows from the bottom left",
         {{AlgorithmParam::StartCorner, "bL"}},
         5,
         0.3f,
         0.25f,
         {{50, 425, 350, 625},
          {350, 425, 650, 625},
          {650, 425, 950, 625},
          {200, 175, 500, 375},
          {500, 175, 800, 375}},
         rowsFit},
        {"rows from the top right, all at the left and top",
         {{AlgorithmParam::StartCorner, "tR"},
          {AlgorithmParam::HorizontalAlign, "l"},
          {AlgorithmParam::VerticalAlign, "t"}},
         4,
         0.3f,
         0.25f,
         {{600, 0, 900, 200}, {300, 0, 600, 200}, {0, 0, 300, 200}, {0, 250, 300, 450}},
         rowsFit},
        // Columns of 300 x 300, two each; the second starts at 300 + 50.
        {"columns",
         {{AlgorithmParam::FlowColumns, "col"}},
         3,
         0.3f,
         0.375f,
         {{175, 100, 475, 400}, {175, 400, 475, 700}, {525, 250, 825, 550}},
         (800.0f / 600.0f + 1000.0f / 650.0f) * 0.5f},
        {"children that fill the node", {}, 2, 0.5f, 1.0f, {{0, 0, 500, 800}, {500, 0, 1000, 800}}, 1.0f},
        // Room to spare, but less than 1 % on average.
        {"a little room is enough", {}, 2, 0.495f, 1.0f, {{5, 0, 500, 800}, {500, 0, 995, 800}}, 1.01f},
        {"no children", {}, 0, 1.0f, 1.0f, {}, 1.0f},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.label);
        AlgorithmTree tree(1000, 800);
        tree.node.dimension(ConstraintType::Spacing).set(50);
        tree.addChildren(c.children, 10, 10);
        tree.sizeChildrenFromNode(c.widthFactor, c.heightFactor);
        const LayoutAlgorithm definition = definitionOf(AlgorithmType::Snake, c.params);
        SnakeAlgorithm algorithm(definition, tree.node);
        algorithm.layout(1.0f, true);
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), c.result);
        EXPECT_EQ(tree.childRects(), c.rects);
    }
}

TEST(SnakeAlgorithm, ASpaceChildIsPlacedButNeverStartsARow) {
    AlgorithmTree tree(1000, 800);
    keepOwnSize(tree.addChild(600, 200));
    keepOwnSize(tree.addChild(600, 200)).isSpace = true;
    keepOwnSize(tree.addChild(300, 200));
    SnakeAlgorithm algorithm(definitionOf(AlgorithmType::Snake, {{AlgorithmParam::HorizontalAlign, "l"},
                                                                 {AlgorithmParam::VerticalAlign, "t"}}),
                             tree.node);
    algorithm.layout(1.0f, true);
    algorithm.fitRatio(nullptr, nullptr);
    // The space child runs past the edge in the first row; the third child starts the second.
    EXPECT_EQ(tree.childRects(), (Rects{{0, 0, 600, 200}, {600, 0, 1200, 200}, {0, 200, 300, 400}}));
}

TEST(SnakeAlgorithm, AFlowThatNeedsMoreRoomHalvesTheScaleForEachDoubling) {
    struct Case {
        int32_t nodeWidth, nodeHeight, childWidth, childHeight;
        float result;
    };
    const Case cases[] = {
        {1000, 800, 1200, 200, 0.5f},
        {1000, 800, 3000, 200, 0.25f},
        // An area that cannot grow ends the search instead of doubling for ever.
        {0, 0, 100, 100, 0.5f},
        {1000, -50, 100, 100, 0.5f},
        {1500000000, 800, 2000000000, 100, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nodeWidth << " x " << c.nodeHeight);
        AlgorithmTree tree(c.nodeWidth, c.nodeHeight);
        keepOwnSize(tree.addChild(c.childWidth, c.childHeight));
        SnakeAlgorithm algorithm(definitionOf(AlgorithmType::Snake), tree.node);
        algorithm.layout(1.0f, true);
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), c.result);
    }
}

TEST(SnakeAlgorithm, SpareRoomOverAZeroExtentIsInfinite) {
    // Bounds 0 wide in a node 0 wide and 800 high: the width's quotient is 0 over 0.
    for (int32_t width : {0, 1000}) {
        AlgorithmTree tree(width, 800);
        keepOwnSize(tree.addChild(0, 400));
        SnakeAlgorithm algorithm(definitionOf(AlgorithmType::Snake), tree.node);
        algorithm.layout(1.0f, true);
        const float result = algorithm.fitRatio(nullptr, nullptr);
        EXPECT_TRUE(std::isinf(result)) << width << ": " << result;
    }
}

TEST(SnakeAlgorithm, AScaledLayoutScalesBothSizesForTheChildren) {
    AlgorithmTree tree(1000, 800);
    tree.addChildren(1, 10, 10);
    tree.sizeChildrenFromNode(0.5f, 0.5f);
    SnakeAlgorithm algorithm(definitionOf(AlgorithmType::Snake), tree.node);
    algorithm.layout(1.0f, true);
    algorithm.layout(0.5f, true);
    EXPECT_EQ(tree.children[0]->width(), 250);
    EXPECT_EQ(tree.children[0]->height(), 200);
    EXPECT_EQ(rectOf(tree.node), (std::array<int32_t, 4>{0, 0, 1000, 800}));
}

}  // namespace
}  // namespace smartarttovect::testing
