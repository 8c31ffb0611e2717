// The linear algorithm: stacking from either end, alignment across and along the line, the
// overflow answer and the node scaled along the line.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "algorithm_fixture.h"
#include "diagram/algorithms/linear_algorithm.h"

namespace smartarttovect::testing {
namespace {

using Rects = std::vector<std::array<int32_t, 4>>;

struct LineCase {
    const char* label;
    Params params;
    int32_t children;
    Rects rects;
    float result;
};

// A node 400 x 200 whose children are a quarter of it: 100 x 50.
TEST(LinearAlgorithm, StacksAlignsAndMeasuresTheLine) {
    const LineCase cases[] = {
        {"row, centred and middle",
         {},
         3,
         {{50, 75, 150, 125}, {150, 75, 250, 125}, {250, 75, 350, 125}},
         1.0f},
        {"row, line left",
         {{AlgorithmParam::HorizontalAlign, "l"}},
         3,
         {{0, 75, 100, 125}, {100, 75, 200, 125}, {200, 75, 300, 125}},
         1.0f},
        {"row, line right",
         {{AlgorithmParam::HorizontalAlign, "r"}},
         3,
         {{100, 75, 200, 125}, {200, 75, 300, 125}, {300, 75, 400, 125}},
         1.0f},
        {"row, children on top, line at the bottom",
         {{AlgorithmParam::ChildVerticalAlign, "t"}, {AlgorithmParam::VerticalAlign, "b"}},
         2,
         {{100, 150, 200, 200}, {200, 150, 300, 200}},
         1.0f},
        {"row from the right",
         {{AlgorithmParam::LinearDirection, "fromR"}},
         3,
         {{250, 75, 350, 125}, {150, 75, 250, 125}, {50, 75, 150, 125}},
         1.0f},
        // The stack ends at 500: it is centred all the same, and 400 / 500 is the answer.
        {"row too long",
         {},
         5,
         {{-50, 75, 50, 125},
          {50, 75, 150, 125},
          {150, 75, 250, 125},
          {250, 75, 350, 125},
          {350, 75, 450, 125}},
         0.8f},
        {"column from the bottom, line at the bottom",
         {{AlgorithmParam::LinearDirection, "fromB"}, {AlgorithmParam::VerticalAlign, "b"}},
         2,
         {{150, 150, 250, 200}, {150, 100, 250, 150}},
         1.0f},
        {"column from the top, children right",
         {{AlgorithmParam::LinearDirection, "fromT"},
          {AlgorithmParam::ChildHorizontalAlign, "r"},
          {AlgorithmParam::HorizontalAlign, "r"}},
         2,
         {{300, 50, 400, 100}, {300, 100, 400, 150}},
         1.0f},
        // The stack ends at 250 of 200: centred too; 200 / 250 is the answer.
        {"column too long",
         {{AlgorithmParam::LinearDirection, "fromT"}},
         5,
         {{150, -25, 250, 25},
          {150, 25, 250, 75},
          {150, 75, 250, 125},
          {150, 125, 250, 175},
          {150, 175, 250, 225}},
         0.8f},
        {"no children", {}, 0, {}, 1.0f},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        AlgorithmTree tree(400, 200);
        tree.addChildren(c.children, 10, 10);
        tree.sizeChildrenFromNode(0.25f, 0.25f);
        const LayoutAlgorithm definition = definitionOf(AlgorithmType::Linear, c.params);
        LinearAlgorithm algorithm(definition, tree.node);
        algorithm.layout(1.0f, true);
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), c.result);
        EXPECT_EQ(tree.childRects(), c.rects);
    }
}

TEST(LinearAlgorithm, ALineIsAlignedByTheChildrenThatCountEvenWhenSpacePushesItPastTheNode) {
    // A space child 500 wide pushes the stack past the node; the one child that counts, at 500 to
    // 600, is centred in the node all the same, and so the line fits.
    AlgorithmTree tree(400, 200);
    keepOwnSize(tree.addChild(500, 50)).isSpace = true;
    keepOwnSize(tree.addChild(100, 50));
    LinearAlgorithm algorithm(definitionOf(AlgorithmType::Linear), tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
    EXPECT_EQ(rectOf(*tree.children[1]), (std::array<int32_t, 4>{150, 75, 250, 125}));
}

TEST(LinearAlgorithm, ALineThatTheSearchAcceptsOverflowingByUnderAHundredthIsCentred) {
    // Twenty children 21 wide in a row 416 wide end at 420: the fit ratio 416 / 420 lies in the
    // band the scale search accepts, and the row, as drawn, sticks out by 2 at either end.
    for (const char* direction : {"fromL", "fromR"}) {
        SCOPED_TRACE(direction);
        AlgorithmTree tree(416, 200);
        for (int32_t i = 0; i < 20; ++i) keepOwnSize(tree.addChild(21, 50));
        const LayoutAlgorithm definition =
            definitionOf(AlgorithmType::Linear, {{AlgorithmParam::LinearDirection, direction}});
        auto& algorithm = *tree.node.setAlgorithm(std::make_unique<LinearAlgorithm>(definition, tree.node));
        EXPECT_EQ(tree.node.layoutAt(1.0f, nullptr, nullptr), 416.0f / 420.0f);
        // The search stops at once, and what it accepted is what is drawn.
        tree.node.layout(nullptr, nullptr);
        EXPECT_EQ(algorithm.scale(), 1.0f);
        const bool fromLeft = direction[4] == 'L';
        EXPECT_EQ(rectOf(*tree.children[fromLeft ? 0 : 19]), (std::array<int32_t, 4>{-2, 75, 19, 125}));
        EXPECT_EQ(rectOf(*tree.children[fromLeft ? 19 : 0]), (std::array<int32_t, 4>{397, 75, 418, 125}));
    }
}

TEST(LinearAlgorithm, SpaceChildrenAloneFit) {
    AlgorithmTree tree(400, 200);
    keepOwnSize(tree.addChild(900, 50)).isSpace = true;
    LinearAlgorithm algorithm(definitionOf(AlgorithmType::Linear), tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
}

TEST(LinearAlgorithm, ScalesTheNodeAlongTheLineWhileTheChildrenAreSized) {
    for (const char* direction : {"fromL", "fromT"}) {
        SCOPED_TRACE(direction);
        AlgorithmTree tree(400, 200);
        tree.addChildren(2, 10, 10);
        tree.sizeChildrenFromNode(0.25f, 0.25f);
        const LayoutAlgorithm definition =
            definitionOf(AlgorithmType::Linear, {{AlgorithmParam::LinearDirection, direction}});
        LinearAlgorithm algorithm(definition, tree.node);
        algorithm.layout(1.0f, true);
        algorithm.layout(0.5f, true);
        const bool row = direction[4] == 'L';
        EXPECT_EQ(tree.children[0]->width(), row ? 50 : 100);
        EXPECT_EQ(tree.children[0]->height(), row ? 50 : 25);
        EXPECT_EQ(rectOf(tree.node), (std::array<int32_t, 4>{0, 0, 400, 200}));
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
    }
}

TEST(LinearAlgorithm, TheFitSearchShrinksAnOverflowingRowUntilItFits) {
    // Five children a quarter of the node wide: at scale 1 the row is 500 of 400 (ratio 0.8); at
    // 0.8 the node is 320 wide while they are sized, so each is 80 and the row fills the node.
    AlgorithmTree tree(400, 200);
    tree.addChildren(5, 10, 10);
    tree.sizeChildrenFromNode(0.25f, 0.25f);
    const LayoutAlgorithm definition = definitionOf(AlgorithmType::Linear);
    ASSERT_NE(tree.node.createAlgorithm(&definition), nullptr);
    tree.node.layout(nullptr, nullptr);
    EXPECT_EQ(tree.childRects(), (Rects{{0, 75, 80, 125},
                                        {80, 75, 160, 125},
                                        {160, 75, 240, 125},
                                        {240, 75, 320, 125},
                                        {320, 75, 400, 125}}));
    EXPECT_EQ(rectOf(tree.node), (std::array<int32_t, 4>{0, 0, 400, 200}));
}

}  // namespace
}  // namespace smartarttovect::testing
