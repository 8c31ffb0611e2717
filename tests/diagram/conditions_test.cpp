/*
 * Checks how a choose picks a branch by evaluating conditions against a small data diagram, and
 * what the built-in block list layout and its helpers produce. The condition tests share one
 * fixture: a data object is the starting point, the branch's axes lead from it to a set, and a
 * function of that set is compared with the branch's value. The fallback tests build definition
 * trees and read them back by child position, so the order in which children are added matters
 * throughout.
 */
#include <gtest/gtest.h>

#include "diagram/data/data_model.h"
#include "diagram/definition/fallback_layout.h"
#include "diagram/definition/layout_tree.h"
#include "foundation/error/exception.h"
#include "support/stage_fixture.h"
#include "vector/style/palette.h"

using namespace smartarttovect;

namespace {

using figeng::testing::codeOf;

/// A document root with three nodes, each with its transitions.
struct ThreeNodes {
    static constexpr int32_t kFrame[4] = {0, 0, 100, 100};
    DataDiagram diagram{1, kFrame, nullptr};
    // Point i is a node, and 100 + i and 200 + i are its two transitions. Once resolved, the
    // root's children come in groups of three with the node in the middle, so node() finds nodes
    // 1, 2 and 3 at indices 1, 4 and 7.
    ThreeNodes() {
        add(0, {static_cast<uint32_t>(kes::DataPointKind::DocumentRoot), 0, 0, 0, 0});
        for (uint32_t i = 1; i <= 3; ++i) {
            add(i, {static_cast<uint32_t>(kes::DataPointKind::Node), 0, i, 100 + i, 200 + i});
            add(100 + i, {static_cast<uint32_t>(kes::DataPointKind::ParentTransition), 0, 0, 0, 0});
            add(200 + i, {static_cast<uint32_t>(kes::DataPointKind::SiblingTransition), 0, 0, 0, 0});
        }
        // Each node's record names transitions that are added only after it, so the links are
        // resolved once all the points are in.
        diagram.resolve();
    }
    void add(uint32_t id, const kes::DataPointRecord& record) {
        diagram.beginPoint(id, record, 0);
        diagram.endPoint(nullptr, 1);
    }
    /// Node i (1 to 3) among the root's children.
    const DataObject& node(int32_t i) const { return *diagram.root()->childObject(3 * (i - 1) + 1); }
};

/// An if over the nodes among the data object's parent's children: the object and its siblings.
LayoutIf& conditionOn(LayoutChoose& choose, int32_t function, int32_t op, DataFunctionValue value) {
    LayoutIf& branch = choose.addIf(nullptr);
    branch.function = function;
    branch.op = op;
    branch.value = value;
    branch.lists.axes = {8, 3};  // the parent, then its children
    // The point types keep the transitions out of the set: from any of the nodes the count is 3,
    // though the root has more children than that.
    branch.lists.pointTypes = {2, 5};
    return branch;
}

}  // namespace

TEST(Conditions, TheFirstBranchThatHoldsElseTheLastOtherBranch) {
    ThreeNodes data;
    LayoutNode root(nullptr);
    LayoutChoose& choose = root.addChoose(nullptr);
    // The else is child 0 here, which makes the two ifs children 1 and 2.
    LayoutElse& otherwise = choose.addElse(nullptr);  // an else before the ifs still serves
    LayoutIf& countIsThree = conditionOn(choose, 1, 1, {DataFunctionValue::Integer, 3});
    conditionOn(choose, 1, 4, {DataFunctionValue::Integer, 1});
    EXPECT_EQ(choose.select(&data.node(1)), &countIsThree);  // both hold: the first wins
    countIsThree.value = {DataFunctionValue::Integer, 4};
    EXPECT_EQ(choose.select(&data.node(1)), &choose.child(2));
    // The count is 3 throughout: operator 4 holds against 1 but not against 9, so now neither if
    // holds and the else is chosen.
    static_cast<LayoutIf&>(choose.child(2)).value = {DataFunctionValue::Integer, 9};
    EXPECT_EQ(choose.select(&data.node(1)), &otherwise);

    // With no else to fall back on, select returns null, which callers have to expect.
    LayoutChoose& noElse = root.addChoose(nullptr);
    conditionOn(noElse, 1, 1, {DataFunctionValue::Integer, 7});
    EXPECT_EQ(noElse.select(&data.node(1)), nullptr);
}

TEST(Conditions, PositionsCountFromZeroAndOutsideTheSetIsMinusOne) {
    ThreeNodes data;
    LayoutNode root(nullptr);
    LayoutChoose& choose = root.addChoose(nullptr);
    // Function 4 gives the object's position in the set: node 1 is at 0 and node 2 at 1, so only
    // node 2 equals 1.
    const LayoutIf& second = conditionOn(choose, 4, 1, {DataFunctionValue::Integer, 1});
    EXPECT_FALSE(second.evaluate(&data.node(1)));
    EXPECT_TRUE(second.evaluate(&data.node(2)));

    // The value is given as unsigned, so -1 is written as 4294967295 and still has to match the
    // position reported for an object outside the set.
    LayoutIf& outside = conditionOn(choose, 4, 1, {DataFunctionValue::Integer, static_cast<uint32_t>(-1)});
    outside.lists.axes = {3};  // the node's own children: it is not among them
    EXPECT_TRUE(outside.evaluate(&data.node(1)));

    const LayoutIf& even = conditionOn(choose, 5, 1, {DataFunctionValue::Boolean, 1});
    const LayoutIf& odd = conditionOn(choose, 6, 1, {DataFunctionValue::Boolean, 1});
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(even.evaluate(&data.node(i)), i % 2 == 1) << i;  // positions 0 and 2
        EXPECT_EQ(odd.evaluate(&data.node(i)), i == 2) << i;
    }
    // The position is -1, an odd number by arithmetic, yet the function must yield 0 here, so
    // comparing with 0 holds.
    LayoutIf& oddOutside = conditionOn(choose, 6, 1, {DataFunctionValue::Boolean, 0});
    oddOutside.lists.axes = {3};
    EXPECT_TRUE(oddOutside.evaluate(&data.node(2)));  // outside the set: not odd
}

TEST(Conditions, CountsVariablesAndMissingValues) {
    ThreeNodes data;
    LayoutNode root(nullptr);
    // The variable is set on the layout node that encloses the choose, which is where a condition
    // on a variable looks it up.
    root.variables.bulletEnabled.set(true);
    LayoutChoose& choose = root.addChoose(nullptr);
    // A node without children gives an empty set, whose count is a real 0 and can be compared,
    // unlike a missing value.
    LayoutIf& noChildren = conditionOn(choose, 1, 1, {DataFunctionValue::Integer, 0});
    noChildren.lists.axes = {3};
    EXPECT_TRUE(noChildren.evaluate(&data.node(1)));

    LayoutIf& bullets = choose.addIf(nullptr);
    // Function 8 reads the variable that the argument selects; 3 reaches the bullet setting made
    // above, while the same comparison with argument 9 does not hold.
    bullets.function = 8;
    bullets.argument = 3;
    bullets.op = 1;
    bullets.value = {DataFunctionValue::Integer, 1};  // kinds are not compared
    EXPECT_TRUE(bullets.evaluate(&data.node(1)));
    bullets.argument = 9;
    EXPECT_FALSE(bullets.evaluate(&data.node(1)));

    // The value is never assigned, and a missing value must fail under every operator from 1 to 6
    // rather than count as 0.
    LayoutIf& unset = choose.addIf(nullptr);
    unset.function = 1;
    for (int32_t op = 1; op <= 6; ++op) {
        unset.op = op;
        EXPECT_FALSE(unset.evaluate(&data.node(1))) << op;
    }
    LayoutIf& depth = conditionOn(choose, 2, 2, {DataFunctionValue::Integer, 99});
    EXPECT_FALSE(depth.evaluate(&data.node(1)));  // functions without a value never hold
    // The count does equal 3, so it is the operator outside 1 to 6 that makes the condition false.
    LayoutIf& badOperator = conditionOn(choose, 1, 7, {DataFunctionValue::Integer, 3});
    EXPECT_FALSE(badOperator.evaluate(&data.node(1)));

    // Without an enclosing layout node there is no variable to read, and the result does not
    // default to 0: even a comparison with 0 fails.
    LayoutChoose lonely(nullptr);  // an if with no enclosing layout node
    LayoutIf& variable = lonely.addIf(nullptr);
    variable.function = 8;
    variable.argument = 4;
    variable.op = 1;
    variable.value = {DataFunctionValue::Integer, 0};
    EXPECT_FALSE(variable.evaluate(&data.node(1)));
}

TEST(FallbackLayout, SupportedIds) {
    for (int32_t id : {7, 16, 19, 20, 21, 23, 26, 27, 31, 38, 56, 74, 76, 78, 84})
        EXPECT_TRUE(isSupportedLayout(id)) << id;
    // The ids are not a range: 8 is refused though it lies between the accepted 7 and 16, and 85
    // follows the accepted 84.
    for (int32_t id : {0, -7, 8, 85, 1000}) EXPECT_FALSE(isSupportedLayout(id)) << id;
}

TEST(FallbackLayout, BuildsTheBlockList) {
    LayoutDiagram definition(1, 5, 0, 0, nullptr);
    kes::Palette colours;
    // Style 40 is added first and is the only one given fill colours; the block node is expected
    // to take it rather than 41.
    definition.addColorStyle(40).setFillColors(1, colours);
    definition.addColorStyle(41);
    BasicBlockListLayout().build(definition, 0, 0);

    LayoutNode& diagram = *definition.rootNode();
    EXPECT_EQ(diagram.name(), u"diagram");
    EXPECT_EQ(diagram.algorithm(), nullptr);
    // Asserted, not merely expected, because the lines below index up to 4 and would read past the
    // end of a shorter list.
    ASSERT_EQ(diagram.constraints().size(), 5u);
    EXPECT_EQ(diagram.constraints()[4]->get(), 1300);
    EXPECT_EQ(diagram.constraints()[1]->get(), 0);
    EXPECT_EQ(diagram.constraints()[1]->factor, 0.6f);
    // This name ties the constraint to the spacing node of the same name checked further down.
    EXPECT_EQ(diagram.constraints()[2]->forName, u"sibTrans");
    EXPECT_EQ(diagram.constraints()[3]->type, 30);

    // The static casts check nothing, so if the build order changes, these child indices have to
    // change with it.
    const auto& choose = static_cast<const LayoutChoose&>(diagram.child(0));
    EXPECT_EQ(choose.name(), u"Name0");
    const auto& first = static_cast<const LayoutIf&>(choose.child(0));
    EXPECT_STREQ(first.algorithm()->param(297), "tL");
    EXPECT_STREQ(static_cast<const LayoutElse&>(choose.child(1)).algorithm()->param(297), "tR");
    ThreeNodes data;
    EXPECT_EQ(choose.select(data.diagram.root()), &first);  // dir reads 0: always the first branch

    // The outer for-each holds the block node and then a nested for-each, limited to a count of 1,
    // that holds the space.
    const auto& each = static_cast<const LayoutForEach&>(diagram.child(1));
    EXPECT_EQ(each.lists.axes, (std::vector<int32_t>{3}));
    const auto& node = static_cast<const LayoutNode&>(each.child(0));
    EXPECT_EQ(node.name(), u"node");
    EXPECT_EQ(node.colourStyleId, 40u);
    EXPECT_EQ(node.styleLabelId, kNoId);
    EXPECT_TRUE(node.bulletEnabled());
    EXPECT_EQ(node.algorithm()->type, 10);
    EXPECT_EQ(node.shape()->shapeType, 777);
    EXPECT_EQ(node.presOf()->lists.axes, (std::vector<int32_t>{5}));
    ASSERT_EQ(node.constraints().size(), 4u);
    EXPECT_EQ(node.constraints()[0]->type, 20);
    EXPECT_EQ(node.constraints()[3]->type, 6);
    EXPECT_EQ(node.rules().at(0)->valueTwips, 100);
    const auto& next = static_cast<const LayoutForEach&>(each.child(1));
    EXPECT_EQ(next.lists.counts, (std::vector<int32_t>{1}));
    const auto& space = static_cast<const LayoutNode&>(next.child(0));
    EXPECT_EQ(space.name(), u"sibTrans");
    EXPECT_EQ(space.algorithm()->type, 9);
    EXPECT_EQ(space.colourStyleId, kNoId);

    // The definition already has its root from the first build, so building into it again is
    // refused.
    EXPECT_EQ(codeOf([&] { BasicBlockListLayout().build(definition, 0, 0); }), kes::ERROR_INVALID_STATE);
}

// A node counts only if it has both ids and its presOf has an axis other than 0. The first node
// lacks a style label and the second has only axis 0; the nested one has axes 0 and 4 and both
// ids, giving 5 and 6.
TEST(FallbackLayout, StyleIdsComeFromTheFirstPresentingNodeThatHasBoth) {
    LayoutDiagram definition(1, 5, 0, 0, nullptr);
    LayoutNode& root = definition.createRootNode(nullptr);
    LayoutNode& onlyColour = root.addLayoutNode(nullptr);
    onlyColour.colourStyleId = 3;
    onlyColour.createPresOf().lists.axes = {3};
    LayoutNode& notPresenting = root.addLayoutNode(nullptr);
    notPresenting.colourStyleId = 8;
    notPresenting.styleLabelId = 8;
    notPresenting.createPresOf().lists.axes = {0};
    LayoutNode& both = onlyColour.addLayoutNode(nullptr);  // visited before notPresenting
    both.colourStyleId = 5;
    both.styleLabelId = 6;
    both.createPresOf().lists.axes = {0, 4};
    const FallbackStyleIds ids = findFallbackStyleIds(definition);
    EXPECT_EQ(ids.colourStyleId, 5u);
    EXPECT_EQ(ids.styleLabelId, 6u);

    // A tree in which no node qualifies yields the id 0 instead of an error.
    LayoutDiagram none(1, 5, 0, 0, nullptr);
    none.createRootNode(nullptr);
    EXPECT_EQ(findFallbackStyleIds(none).colourStyleId, 0u);
}
