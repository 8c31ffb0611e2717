// The base layout and the constraint pass: children sized to the node, own values acting once,
// references acting at every layout, bounds, bindings and the refusals.

#include <gtest/gtest.h>

#include <cstdint>

#include "algorithm_fixture.h"
#include "diagram/algorithms/composite_algorithm.h"
#include "diagram/algorithms/constraint_placed_algorithms.h"

namespace smartarttovect::testing {
namespace {

// Has no parameters and is shared as a constant, so nothing one test does can carry over to the
// next.
const LayoutAlgorithm kPyramid = definitionOf(AlgorithmType::Pyramid);

// The children start at 10 x 20, so 400 x 300 can only come from the layout. The scale of 0.5 is
// stored but does not shrink them.
TEST(ConstraintPass, WithoutConstraintsEveryChildTakesTheNodeSize) {
    AlgorithmTree tree(400, 300);
    tree.addChildren(2, 10, 20);
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    algorithm.layout(0.5f, true);
    EXPECT_EQ(algorithm.scale(), 0.5f);
    for (RenderNode* child : tree.children) {
        EXPECT_EQ(child->width(), 400);
        EXPECT_EQ(child->height(), 300);
    }
}

TEST(ConstraintPass, AnOwnValueActsInTheFirstLayoutOnlyAndCountsItsFactorOnce) {
    AlgorithmTree tree(400, 300);
    tree.addChildren(2, 10, 20);
    // 10 mm at factor 0.5: 10 * 1440 / 25.4 * 0.5 + 0.5 = 283.96, so 283 twips.
    LayoutConstraint& width = tree.addValueConstraint(kWidth, 0, 10.0f, 0.5f);
    // Aims the node's constraint at its children. Left out, it would act on the node itself.
    width.forAxis = kChildren;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_TRUE(width.applied);
    EXPECT_EQ(tree.children[0]->width(), 283);
    EXPECT_EQ(tree.children[1]->width(), 283);
    // Later layouts skip it, and the base layout gives the node's width back.
    algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.children[0]->width(), 400);
}

// The mark that a value has been used sits on the constraint, not on the node.
TEST(ConstraintPass, AnOwnValueSharedByTwoNodesActsForTheFirstOnly) {
    AlgorithmTree first(400, 300);
    first.addChildren(1, 10, 20);
    AlgorithmTree second(400, 300);
    second.addChildren(1, 10, 20);
    LayoutConstraint& width = first.addValueConstraint(kWidth, 0, 10.0f);
    width.forAxis = kChildren;
    // Copies pointers, so both nodes refer to the same constraint object. The first layout uses it
    // up at 10 mm, or 567 twips, and the second child is left with its node's width of 400.
    second.node.constraints = first.node.constraints;
    PyramidAlgorithm(kPyramid, first.node).layout(1.0f, true);
    PyramidAlgorithm(kPyramid, second.node).layout(1.0f, true);
    EXPECT_EQ(first.children[0]->width(), 567);
    EXPECT_EQ(second.children[0]->width(), 400);
}

// Converted like other values, 1 mm would give 57 twips. Instead the child keeps the 400 of the
// base layout, although the constraint still counts as applied.
TEST(ConstraintPass, AWidthOfExactlyOneIsIgnored) {
    AlgorithmTree tree(400, 300);
    tree.addChildren(1, 10, 20);
    LayoutConstraint& width = tree.addValueConstraint(kWidth, 0, 1.0f);
    width.forAxis = kChildren;
    PyramidAlgorithm(kPyramid, tree.node).layout(1.0f, true);
    EXPECT_TRUE(width.applied);
    EXPECT_EQ(tree.children[0]->width(), 400);
}

// Unlike a plain own value, a bound has to survive the second layout: the base layout offers the
// node's 1000 each time, and 567 must cap it each time.
TEST(ConstraintPass, AnOwnValueBoundStaysInForce) {
    AlgorithmTree tree(1000, 300);
    tree.addChildren(1, 10, 20);
    // At most 10 mm: 567 twips.
    tree.addValueConstraint(kWidth, 6, 10.0f).forAxis = kChildren;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.children[0]->width(), 567);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.children[0]->width(), 567);
}

// The special value is not converted from millimetres. It stands for the same dimension of the
// parent, here 300 x 0.5 = 150.
TEST(ConstraintPass, TheInheritValueTakesTheParentsDimensionTimesTheFactor) {
    AlgorithmTree tree(400, 300);
    tree.addChildren(2, 10, 20);
    LayoutConstraint& height = tree.addValueConstraint(kHeight, 0, kInfiniteConstraintValue, 0.5f);
    height.forAxis = kChildren;
    PyramidAlgorithm(kPyramid, tree.node).layout(1.0f, false);
    EXPECT_EQ(tree.children[0]->height(), 150);
    EXPECT_EQ(tree.children[1]->height(), 150);
}

TEST(ConstraintPass, TheInheritValueOnANodeWithoutParentIsRefused) {
    AlgorithmTree tree(400, 300);
    tree.addValueConstraint(kHeight, 0, kInfiniteConstraintValue);
    // The root borrows the constraint, which the tree still owns. With no axis set it acts on the
    // root's own height, and there is no parent to take a height from.
    tree.root.constraints = tree.node.constraints;
    PyramidAlgorithm algorithm(kPyramid, tree.root);
    expectCode(kes::ERROR_CONNECTION, [&] { algorithm.layout(1.0f, false); });
}

// The constraint names no source type, so the child's width follows the node's width: 400 x 0.5 =
// 200, then 600 x 0.5 = 300.
TEST(ConstraintPass, AReferenceToTheParentActsAtEveryLayoutAndKeepsTheBaseLayoutOff) {
    AlgorithmTree tree(400, 300);
    tree.addChildren(2, 10, 20);
    LayoutConstraint& width = tree.addConstraint(kWidth);
    width.forAxis = kChildren;
    width.op = 1;
    width.factor = 0.5f;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    algorithm.layout(1.0f, true);
    // A reference is never used up, which is why it can act again below.
    EXPECT_FALSE(width.applied);
    EXPECT_EQ(tree.children[0]->width(), 200);
    // Only the dimension that was set is marked as constrained. The mark stops the base layout
    // from writing the node's full width over it, while the height is still free to be filled.
    EXPECT_TRUE(tree.children[0]->dimension(ConstraintType::Width).constrained);
    EXPECT_FALSE(tree.children[0]->dimension(ConstraintType::Height).constrained);
    tree.node.rect().x.size.set(600);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.children[0]->width(), 300);
    EXPECT_EQ(tree.children[1]->width(), 300);
    // The source must keep its own size; the factor works on the child alone.
    EXPECT_EQ(tree.node.width(), 600);
}

// The node spans x = 100 to 500. Its right edge less its own left edge gives 500 - 100 = 400 for
// the child.
TEST(ConstraintPass, APositionReadFromTheNodeItselfIsRelativeToItsCorner) {
    AlgorithmTree tree(400, 300);
    setRect(tree.node, 100, 50, 500, 350);
    tree.addChildren(1, 10, 20);
    LayoutConstraint& left = tree.addConstraint(kLeft);
    left.forAxis = kChildren;
    left.refType = kRight;
    PyramidAlgorithm(kPyramid, tree.node).layout(1.0f, false);
    EXPECT_EQ(tree.children[0]->rect().x.startValue(), 400);
}

TEST(ConstraintPass, FollowingItsOwnWidthTimesAFactorLeavesTheWidthAlone) {
    AlgorithmTree tree(400, 300);
    LayoutConstraint& height = tree.addConstraint(kHeight);
    height.refType = kWidth;
    height.op = 1;
    height.factor = 0.5f;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    // Several passes show that the factor does not build up: the height stays at 400 x 0.5 = 200
    // and does not go on to 100 and 50.
    for (int pass = 0; pass < 3; ++pass) algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.node.width(), 400);
    EXPECT_EQ(tree.node.height(), 200);
    // The height follows the width from now on.
    tree.node.rect().x.size.set(500);
    // No layout ran in between, so the new height of 500 x 0.5 comes from the link between the two
    // dimensions.
    EXPECT_EQ(tree.node.height(), 250);
}

TEST(ConstraintPass, EachTargetFollowsItsOwnSource) {
    AlgorithmTree tree(1000, 300);
    // Without this the base layout would give each child the node's width of 1000, and the three
    // sources would no longer differ.
    for (const int32_t width : {100, 200, 300}) keepOwnSize(tree.addChild(width, 20));
    // Each child's height is its own width times 0.5.
    LayoutConstraint& height = tree.addConstraint(kHeight);
    // With children on both sides, targets and sources are paired by position: the first height
    // takes the first width, and so on.
    height.forAxis = kChildren;
    height.refForAxis = kChildren;
    height.refType = kWidth;
    height.op = 1;
    height.factor = 0.5f;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    for (int pass = 0; pass < 2; ++pass) algorithm.layout(1.0f, true);
    const int32_t heights[] = {50, 100, 150};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tree.children[i]->width(), 100 * static_cast<int32_t>(i + 1)) << i;
        EXPECT_EQ(tree.children[i]->height(), heights[i]) << i;
    }
    // From now on each height follows its own width alone.
    tree.children[0]->rect().x.size.set(400);
    EXPECT_EQ(tree.children[0]->height(), 200);
    // The siblings keep their heights, so a change to one source does not leak into the other
    // pairs.
    EXPECT_EQ(tree.children[1]->height(), 100);
    EXPECT_EQ(tree.children[2]->height(), 150);
}

// Font sizes are given in points, 20 twips each. The heights have no factor of their own and so
// equal the font size.
TEST(ConstraintPass, AnEqualFontSizeStaysSharedAndReachesWhatFollowsIt) {
    AlgorithmTree tree(1000, 300);
    tree.addChildren(3, 10, 20);
    // 24 points: 480 twips on every child, shared.
    tree.addValueConstraint(kPrimaryFontSize, 1, 24.0f).forAxis = kChildren;
    // Each child's height follows its own font size.
    LayoutConstraint& height = tree.addConstraint(kHeight);
    height.forAxis = kChildren;
    height.refForAxis = kChildren;
    height.refType = kPrimaryFontSize;
    height.op = 1;
    PyramidAlgorithm(kPyramid, tree.node).layout(1.0f, true);
    for (RenderNode* child : tree.children) EXPECT_EQ(child->height(), 480);
    // A size set on one child is the size of all, and their heights follow.
    tree.children[1]->dimension(kPrimaryFontSize).set(600);
    for (RenderNode* child : tree.children) {
        EXPECT_EQ(child->dimension(kPrimaryFontSize).get(), 600);
        EXPECT_EQ(child->height(), 600);
    }
}

// The height is linked to the width first. Linking the width back to the height would leave
// neither with a value of its own, so that second link is dropped and the width stays the source.
// Both end at 400, not at the height's earlier 300.
TEST(ConstraintPass, BindingsThatWouldCloseARingAreNotMade) {
    AlgorithmTree tree(400, 300);
    LayoutConstraint& height = tree.addConstraint(kHeight);
    height.refType = kWidth;
    height.op = 1;
    LayoutConstraint& width = tree.addConstraint(kWidth);
    width.refType = kHeight;
    width.op = 1;
    PyramidAlgorithm algorithm(kPyramid, tree.node);
    algorithm.layout(1.0f, true);
    algorithm.layout(1.0f, true);
    EXPECT_EQ(tree.node.width(), 400);
    EXPECT_EQ(tree.node.height(), 400);
    tree.node.rect().x.size.set(500);
    EXPECT_EQ(tree.node.height(), 500);
}

// No source type is given, so the width would follow itself. Applied even once, the factor would
// halve it to 200, and later layouts would go on shrinking it.
TEST(ConstraintPass, ADimensionReferringToItselfIsLeftAlone) {
    AlgorithmTree tree(400, 300);
    LayoutConstraint& width = tree.addConstraint(kWidth);
    width.op = 1;
    width.factor = 0.5f;
    PyramidAlgorithm(kPyramid, tree.node).layout(1.0f, true);
    EXPECT_EQ(tree.node.width(), 400);
    // No link may be left behind either, since the dimension would then look itself up.
    EXPECT_EQ(tree.node.dimension(ConstraintType::Width).reference(), nullptr);
}

TEST(ConstraintPass, TypesOutsideTheDimensionsAndUnknownOperatorsAreRefused) {
    struct Case {
        int32_t type;
        int32_t refType;
        bool hasValue;
        int32_t op;
        kes::ErrorCode code;
    };
    // The first four cases have a type or source type out of range, with and without an own value.
    // The last two have valid types but operators that are not known, one for an own value and one
    // for a reference.
    const Case cases[] = {
        {64, 0, true, 0, kes::ERROR_INDEX_OUT_OF_RANGE},
        {-1, 0, false, 0, kes::ERROR_INDEX_OUT_OF_RANGE},
        {kWidth, 64, false, 0, kes::ERROR_INDEX_OUT_OF_RANGE},
        {kWidth, -3, false, 0, kes::ERROR_INDEX_OUT_OF_RANGE},
        {kWidth, 0, true, 2, kes::ERROR_INVALID_STATE},
        {kHeight, kWidth, false, 5, kes::ERROR_INVALID_STATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " refType " << c.refType << " op " << c.op);
        AlgorithmTree tree(400, 300);
        tree.addChildren(1, 10, 20);
        LayoutConstraint& constraint = tree.addConstraint(c.type);
        constraint.forAxis = kChildren;
        constraint.refType = c.refType;
        constraint.hasValue = c.hasValue;
        // Kept away from 1, which a width ignores.
        constraint.value = 5.0f;
        constraint.op = c.op;
        PyramidAlgorithm algorithm(kPyramid, tree.node);
        // The constraint can be built with bad codes; the refusal comes only when a layout applies
        // it.
        expectCode(c.code, [&] { algorithm.layout(1.0f, false); });
    }
}

TEST(CompositeAlgorithm, SizesTheChildrenInTheLargestBoxOfItsAspectRatio) {
    struct Case {
        int32_t width, height;
        int32_t childWidth, childHeight;
    };
    // With a ratio of 2, a 1000 x 1000 node is limited by its width and gives 1000 x 500. A 3000 x
    // 1000 node is limited by its height and gives 2000 x 1000. The last one fits exactly.
    const Case cases[] = {{1000, 1000, 1000, 500}, {3000, 1000, 2000, 1000}, {2000, 1000, 2000, 1000}};
    const LayoutAlgorithm definition =
        definitionOf(AlgorithmType::Composite, {{AlgorithmParam::AspectRatio, "2.0"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        AlgorithmTree tree(c.width, c.height);
        tree.addChildren(2, 10, 20);
        CompositeAlgorithm algorithm(definition, tree.node);
        algorithm.layout(1.0f, true);
        EXPECT_EQ(algorithm.fitRatio(nullptr, nullptr), 1.0f);
        // The second child is checked because each child gets the whole box, not a share of it.
        EXPECT_EQ(tree.children[1]->width(), c.childWidth);
        EXPECT_EQ(tree.children[1]->height(), c.childHeight);
        // The box serves only to size the children; the node must keep its full size.
        EXPECT_EQ(tree.node.width(), c.width);
        EXPECT_EQ(tree.node.height(), c.height);
    }
}

TEST(CompositeAlgorithm, ReadsItsRatioWithoutTheLocaleAndWithoutOneUsesTheBaseLayout) {
    // The leading blank is skipped, the exponent is read and the trailing letter ends the number.
    // The tree and the definition are temporaries that last until the end of the full expression,
    // so the ratio has to be read within it.
    EXPECT_EQ(
        CompositeAlgorithm(definitionOf(AlgorithmType::Composite, {{AlgorithmParam::AspectRatio, " 1.5e0x"}}),
                           AlgorithmTree(1, 1).node)
            .aspectRatio(),
        1.5);
    // Text that does not start with a number gives 0, which is no ratio at all.
    EXPECT_EQ(
        CompositeAlgorithm(definitionOf(AlgorithmType::Composite, {{AlgorithmParam::AspectRatio, "wide"}}),
                           AlgorithmTree(1, 1).node)
            .aspectRatio(),
        0.0);
    // With the parameter absent, no box is formed and the child takes the node's full 1000 x 1000.
    AlgorithmTree tree(1000, 1000);
    tree.addChildren(1, 10, 20);
    CompositeAlgorithm(definitionOf(AlgorithmType::Composite), tree.node).layout(1.0f, true);
    EXPECT_EQ(tree.children[0]->width(), 1000);
    EXPECT_EQ(tree.children[0]->height(), 1000);
}

}  // namespace
}  // namespace smartarttovect::testing
