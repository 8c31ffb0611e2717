// The cycle algorithm: centres on a circle in single precision, the centre child, rotation along
// the path, space children and the overlap answer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "algorithm_fixture.h"
#include "diagram/algorithms/cycle_algorithm.h"
#include "shapes/base/smart_art_shape.h"

namespace smartarttovect::testing {
namespace {

using Points = std::vector<std::array<int32_t, 2>>;

// Centres come back in the order of the children, so a comparison checks which child stands where
// and not just which places are taken.
Points centresOf(const AlgorithmTree& tree) {
    Points centres;
    for (RenderNode* child : tree.children)
        centres.push_back({child->rect().x.centreValue(), child->rect().y.centreValue()});
    return centres;
}

// One row of the table: the children all have the same size, centres lists them in child order,
// and result is the answer expected from fitRatio.
struct CircleCase {
    const char* label;
    Params params;
    int32_t children;
    Points centres;
    float result;
};

// A node 1000 x 1000 whose children are 200 x 200: half 100, radius 400.
TEST(CycleAlgorithm, PlacesTheCentresOnTheCircleCounterClockwise) {
    // The step is the span divided by the number of children, so a partial span is not filled to
    // its end: 180 / 3 = 60 puts the third child 120 degrees on, not 180. As y grows downwards,
    // the default start of 90 degrees is the top, (500, 500 - 400).
    const CircleCase cases[] = {
        // Reach 141 each, 565 apart: a gap of 283.
        {"defaults", {}, 4, {{500, 100}, {100, 500}, {500, 900}, {900, 500}}, 1.5f},
        {"starting 90 degrees on",
         {{AlgorithmParam::StartAngle, "90"}},
         4,
         {{100, 500}, {500, 900}, {900, 500}, {500, 100}},
         1.5f},
        // 0, 60 and 120 degrees on: sinf of 150 degrees gives 199 of 400.
        {"half a circle for three",
         {{AlgorithmParam::SpanAngle, "180"}},
         3,
         {{500, 100}, {154, 301}, {154, 700}},
         1.5f},
        {"a single ring child", {}, 1, {{500, 100}}, 1.0f},
        {"the first in the centre",
         {{AlgorithmParam::CentreFirst, "fNode"}},
         5,
         {{500, 500}, {500, 100}, {100, 500}, {500, 900}, {900, 500}},
         1.5f},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.label);
        AlgorithmTree tree(1000, 1000);
        // The 10 x 10 is only a starting size; the factors make each child 0.2 * 1000 = 200 wide
        // and high once layout has run.
        tree.addChildren(c.children, 10, 10);
        tree.sizeChildrenFromNode(0.2f, 0.2f);
        const LayoutAlgorithm definition = definitionOf(AlgorithmType::Cycle, c.params);
        CycleAlgorithm algorithm(definition, tree.node);
        algorithm.layout(1.0f, true);
        // The answers in the table are exact in binary floating point, so they can be compared
        // without a tolerance.
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), c.result);
        EXPECT_EQ(centresOf(tree), c.centres);
    }
}

TEST(CycleAlgorithm, NeighboursThatOverlapAskForLessRoom) {
    // Eight children 400 x 400 at radius 300: the first two lie 229 apart and reach 282 each.
    AlgorithmTree tree(1000, 1000);
    tree.addChildren(8, 10, 10);
    // Each child is 400 wide, so the radius is 500 - 200 = 300. A step of 360 / 8 = 45 degrees is
    // then too short for two reaches of 282.
    tree.sizeChildrenFromNode(0.4f, 0.4f);
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle), tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 0.5f);
}

TEST(CycleAlgorithm, ARingChildOverlappingTheCentreChildAsksForLessRoom) {
    // The ring children leave gaps, but the first lies 400 from the centre, within 350 + 100.
    AlgorithmTree tree(1000, 1000);
    // The radius still follows from the ring children, 500 - 100 = 400; half of this child's 700
    // would leave only 150.
    keepOwnSize(tree.addChild(700, 700));
    for (int i = 0; i < 4; ++i) keepOwnSize(tree.addChild(200, 200));
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle, {{AlgorithmParam::CentreFirst, "fNode"}}),
                             tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 0.5f);
}

TEST(CycleAlgorithm, SpaceChildrenTakeTheirShareOfTheCircleButAreNotMeasured) {
    AlgorithmTree tree(1000, 1000);
    keepOwnSize(tree.addChild(200, 200));
    // Were this child measured, its half of 450 would shrink the radius to 50. It still counts in
    // the step of 360 / 4 and gets its own place at (100, 500).
    keepOwnSize(tree.addChild(900, 900)).isSpace = true;
    keepOwnSize(tree.addChild(200, 200));
    keepOwnSize(tree.addChild(200, 200));
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle), tree.node);
    algorithm.layout(1.0f, true);
    // The first and the third are compared: 800 apart, 518 beyond their reach.
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.5f);
    EXPECT_EQ(centresOf(tree), (Points{{500, 100}, {100, 500}, {500, 900}, {900, 500}}));
}

TEST(CycleAlgorithm, TurnsEachShapeByItsAngleAlongThePath) {
    AlgorithmTree tree(1000, 1000);
    tree.addChildren(4, 10, 10);
    // The assertion stops the test before the rotations below are read through a null shape.
    for (int i = 0; i < 3; ++i) ASSERT_NE(tree.children[static_cast<size_t>(i)]->createShape(777), nullptr);
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle, {{AlgorithmParam::RotatePath, "alongPath"}}),
                             tree.node);
    algorithm.layout(1.0f, true);
    algorithm.fitRatio(nullptr, nullptr);
    // Rotation is in tenths of a degree and counts from the first child, not from the start angle:
    // the first stands at 90 degrees yet is not turned, and each step of 90 degrees
    // counter-clockwise takes off 900.
    EXPECT_EQ(tree.children[0]->shape()->rotation(), 0);
    EXPECT_EQ(tree.children[1]->shape()->rotation(), -900);
    EXPECT_EQ(tree.children[2]->shape()->rotation(), -1800);
    // The fourth has no shape to turn.
    EXPECT_EQ(tree.children[3]->shape(), nullptr);
}

TEST(CycleAlgorithm, AScaledLayoutSizesTheChildrenForTheScaledNodeButPlacesThemInTheWholeOne) {
    AlgorithmTree tree(1000, 1000);
    tree.addChildren(4, 10, 10);
    tree.sizeChildrenFromNode(0.2f, 0.2f);
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle), tree.node);
    algorithm.layout(1.0f, true);
    algorithm.fitRatio(nullptr, nullptr);
    // The second pass starts again from the whole node instead of from the sizes of the first:
    // 1000 * 0.5 * 0.2 = 100.
    algorithm.layout(0.5f, true);
    EXPECT_EQ(tree.children[0]->width(), 100);
    // The node must have its full size back by now, because the radius checked below is 500 - 50 =
    // 450, taken from the whole width.
    EXPECT_EQ(rectOf(tree.node), (std::array<int32_t, 4>{0, 0, 1000, 1000}));
    // Half 50, radius 450.
    algorithm.fitRatio(nullptr, nullptr);
    EXPECT_EQ(centresOf(tree)[0], (std::array<int32_t, 2>{500, 50}));
    EXPECT_EQ(centresOf(tree)[1], (std::array<int32_t, 2>{50, 500}));
}

TEST(CycleAlgorithm, HugeChildrenSaturateInsteadOfWrapping) {
    // Reach sqrt(8e18) saturates to 2147483647 before halving; the radius is 0.
    AlgorithmTree tree(2000000000, 2000000000);
    // The sides still fit in an int32_t, but the diagonal of about 2828427124 does not.
    keepOwnSize(tree.addChild(2000000000, 2000000000));
    keepOwnSize(tree.addChild(2000000000, 2000000000));
    // With a radius of 0 even this huge span leaves both children on the node's centre, so the
    // distance between them is 0 and they overlap.
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle, {{AlgorithmParam::SpanAngle, "2147483647"}}),
                             tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 0.5f);
    EXPECT_EQ(centresOf(tree), (Points{{1000000000, 1000000000}, {1000000000, 1000000000}}));
}

TEST(CycleAlgorithm, ACentreChildWithoutChildrenIsRefused) {
    AlgorithmTree tree(1000, 1000);
    CycleAlgorithm algorithm(definitionOf(AlgorithmType::Cycle, {{AlgorithmParam::CentreFirst, "fNode"}}),
                             tree.node);
    algorithm.layout(1.0f, true);
    // The empty node gets through layout; the error comes from fitRatio, where the first child is
    // needed for the centre.
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { algorithm.fitRatio(nullptr, nullptr); });
}

TEST(AlgorithmParams, WholeNumbersAreReadFromTheFrontOfTheText) {
    // The number read is added to 90. Leading spaces and a sign are accepted and reading stops at
    // the first other character, so "  -45deg" gives 90 - 45 = 45. Text without a number counts as
    // 0, and a value too large stays at INT32_MAX even after the addition.
    const struct {
        const char* text;
        int32_t startAngle;
    } cases[] = {
        {"  -45deg", 45}, {"+30", 120}, {"abc", 90}, {"", 90}, {"99999999999", INT32_MAX},
    };
    // The angles are set on construction, so the node needs no children and no layout is run.
    AlgorithmTree tree(10, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CycleAlgorithm(definitionOf(AlgorithmType::Cycle, {{AlgorithmParam::StartAngle, c.text}}),
                                 tree.node)
                      .startAngle,
                  c.startAngle);
    }
    // A parameter left out gives the same start as one whose text holds no number.
    EXPECT_EQ(CycleAlgorithm(definitionOf(AlgorithmType::Cycle), tree.node).startAngle, 90);
    EXPECT_EQ(CycleAlgorithm(definitionOf(AlgorithmType::Cycle), tree.node).spanAngle, 360);
}

}  // namespace
}  // namespace smartarttovect::testing
