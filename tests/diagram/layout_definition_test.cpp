/*
 * Checks how a layout definition is built, first by calling the tree classes directly and then
 * through the KSSmartArt stream interface of a component. On the direct side it covers unit
 * conversion, inherited variables, moving and owning children, and the depth limit. On the stream
 * side, begin and end calls open and close brackets, and a setter acts on whichever open element
 * can take it. A begin or end call in the wrong state raises ERROR_INVALID_STATE, while a property
 * setter with no target raises ERROR_CONNECTION. The results are read back from the stage's
 * definition.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/ks_smart_art_to_ks_vect.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "support/stage_fixture.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"

using namespace smartarttovect;

namespace {

using figeng::testing::codeOf;

// Read as a signed number, 0xFFFFFFFF is -1, the value an unset layout variable holds.
constexpr kes::LayoutNodeRecord kUnsetNode{0xFFFFFFFF, 0xFFFFFFFF, 0,         0xFFFFFFFF,
                                           0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};

// The member order matters: the component is made from info, and d refers into the component, so
// each has to be initialised after the one above it. The component alone owns the stage; d is only
// another view of it.
struct Stage {
    KSSmartArtToKSVectInfo info;
    std::unique_ptr<kes::Component> component = info.createComponent(nullptr);
    kes::KSSmartArt& d = *static_cast<kes::KSSmartArt*>(
        component->getInterface(kes::KSSMARTART_INTERFACE_ID, kes::INTERFACE_VERSION));
    const KSSmartArtToKSVect& stage() const { return static_cast<const KSSmartArtToKSVect&>(*component); }
    // Valid only while a layout definition exists. Once endDiagram or beginExecute has dropped the
    // models, layoutDiagram() is null and must be tested through stage() instead.
    const LayoutDiagram& definition() const { return *stage().layoutDiagram(); }
    LayoutNode& root() const { return *definition().rootNode(); }

    // Leaves both the definition and the root node open, so that the test can add elements to the
    // root.
    void openRoot() {
        d.beginLayoutDef(1, 2, 3, 4, nullptr);
        d.beginLayoutNode(&kUnsetNode);
    }
};

}  // namespace

TEST(LayoutConstraint, ConvertsToTwipsInSinglePrecision) {
    EXPECT_EQ(constraintTwips(35, 10.0f, 1.0f), 567);  // 10 mm
    // Half of 10 mm is 283.46 twips; adding 0.5 and cutting off the fraction gives 283.
    EXPECT_EQ(constraintTwips(35, 10.0f, 0.5f), 283);
    EXPECT_EQ(constraintTwips(22, 65.0f, 1.0f), 1300);  // 65 pt
    // -1.3 mm is -73.70 twips. Adding 0.5 gives -73.20, which truncates towards zero to -73, where
    // rounding to nearest would give -74.
    EXPECT_EQ(constraintTwips(16, -1.3f, 1.0f), -73);   // the half is added before truncating
    EXPECT_EQ(constraintTwips(16, kInfiniteConstraintValue, 1.0f), INT_MIN);
    EXPECT_EQ(ruleTwips(22, 5.0f), 100);
    EXPECT_EQ(ruleTwips(35, 10.0f), 566);  // no half: 566.9 truncates
    EXPECT_EQ(ruleTwips(35, kInfiniteConstraintValue), INT_MIN);

    // The converted value is stored, and get() returns it as it stands. After changing value or
    // type, updateValue() has to run again: 10 is 567 twips as millimetres and 200 as points.
    LayoutConstraint c(nullptr);
    c.value = 10.0f;
    c.updateValue();  // before its type: millimetres
    EXPECT_EQ(c.get(), 567);
    c.type = 22;
    EXPECT_EQ(c.get(), 567);  // a type alone converts nothing
    c.updateValue();
    EXPECT_EQ(c.get(), 200);
}

TEST(LayoutTree, VariablesAreInheritedFromTheNearestLayoutNodeThatSetsThem) {
    LayoutDiagram def(1, 2, 3, 4, nullptr);
    LayoutNode& root = def.createRootNode(u"root");
    root.variables.childMax.set(4);
    root.variables.direction.set(1);
    LayoutForEach& each = root.addForEach(nullptr);
    LayoutNode& inner = each.addLayoutNode(u"inner");
    inner.variables.childMax.set(2);
    LayoutChoose& choose = inner.addChoose(nullptr);
    LayoutNode& deepest = choose.addIf(nullptr).addLayoutNode(nullptr);

    EXPECT_EQ(inner.childMax(), 2);
    // The lookup climbs the parents and stops at the first layout node that has the variable set.
    // The 2 on inner therefore hides the 4 on root, while direction, unset on inner, is found on
    // root.
    EXPECT_EQ(deepest.childMax(), 2);
    EXPECT_EQ(deepest.direction(), 1);       // through the if, the choose, inner and the forEach
    EXPECT_EQ(deepest.childPreferred(), 0);  // not the -1 an unset variable holds
    EXPECT_FALSE(deepest.bulletEnabled());
    EXPECT_EQ(deepest.nearestLayoutNode(), &inner);
    EXPECT_EQ(&deepest.root(), &def);
    EXPECT_EQ(root.findDescendant(u"inner"), &inner);
    EXPECT_EQ(def.indexOfChildContaining(&deepest), 0);
    EXPECT_EQ(codeOf([&] { def.createRootNode(nullptr); }), kes::ERROR_INVALID_STATE);
}

TEST(LayoutTree, ChildrenMoveAndAreCounted) {
    LayoutDiagram def(1, 2, 3, 4, nullptr);
    LayoutNode& root = def.createRootNode(nullptr);
    LayoutNode& a = root.addLayoutNode(u"a");
    LayoutNode& b = root.addLayoutNode(u"b");
    LayoutNode& c = a.addLayoutNode(u"c");
    // Adding an element that already has a parent moves it: c leaves a in the same call and is not
    // duplicated. insertChild below does the same within one parent, taking b from index 1 to 0.
    b.addChild(c);
    EXPECT_EQ(a.childCount(), 0);
    EXPECT_EQ(&b.child(0), &c);
    EXPECT_EQ(c.parent(), &b);
    root.insertChild(0, b);
    EXPECT_EQ(&root.child(0), &b);
    EXPECT_EQ(&root.child(1), &a);
    EXPECT_EQ(codeOf([&] { root.insertChild(3, a); }), kes::ERROR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { c.addChild(root); }), kes::ERROR_INVALID_STATE);  // not into its own subtree
    // Ownership passes to the caller, so a lives on only as long as this pointer does. One child
    // is left in root, which puts index 1 out of range for the next call.
    std::unique_ptr<LayoutObject> taken = root.removeChildAt(1);
    EXPECT_EQ(taken.get(), &a);
    EXPECT_EQ(codeOf([&] { root.removeChildAt(1); }), kes::ERROR_INDEX_OUT_OF_RANGE);

    LayoutObject* deep = &root;
    // Starts at 1 for the root and grows after each successful addition. When the addition throws,
    // it holds the number of levels in the chain, which equals kMaxTreeDepth.
    int32_t made = 1;
    const kes::ErrorCode code = codeOf([&] {
        for (; made < 400; ++made) deep = &deep->addLayoutNode(nullptr);
    });
    EXPECT_EQ(code, kes::ERROR_INVALID_STATE);
    EXPECT_EQ(made, kMaxTreeDepth);
}

TEST(LayoutTree, AlgorithmParametersAndShapes) {
    LayoutAlgorithm algorithm(8);
    algorithm.setParam(297, "tL");
    algorithm.setParam(296, "");
    algorithm.setParam(297, "tR");
    EXPECT_STREQ(algorithm.param(297), "tR");
    EXPECT_STREQ(algorithm.param(296), "");
    EXPECT_EQ(algorithm.param(289), nullptr);
    EXPECT_EQ(algorithm.params.front().first, 297u);  // replaced in its place

    LayoutShape shape(819);
    // Index 7 is the last adjust slot; 8 is refused.
    shape.setAdjust(7, 2.5f);
    EXPECT_TRUE(shape.adjust[7].present);
    EXPECT_EQ(codeOf([&] { shape.setAdjust(8, 1.0f); }), kes::ERROR_INVALID_STATE);

    LayoutNode node(nullptr);
    node.createAlgorithm(6);
    EXPECT_EQ(codeOf([&] { node.createAlgorithm(3); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(node.algorithm()->type, 6);
}

TEST(LayoutStream, BracketsAndTheirStateChecks) {
    Stage s;
    EXPECT_EQ(codeOf([&] { s.d.beginLayoutNode(&kUnsetNode); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { s.d.endLayoutDef(); }), kes::ERROR_INVALID_STATE);
    s.openRoot();
    EXPECT_EQ(codeOf([&] { s.d.beginLayoutDef(1, 2, 3, 4, nullptr); }), kes::ERROR_INVALID_STATE);
    s.d.setName(u"rootNode");
    s.d.beginChoose();
    EXPECT_EQ(codeOf([&] { s.d.beginAlgorithm(6); }), kes::ERROR_INVALID_STATE);  // a choose carries none
    s.d.beginIf();
    s.d.setIfArgument(3);
    s.d.setIfFunction(1);
    s.d.setOperator(4);
    s.d.addAxis(3);
    // A start of 0 and a step of -5 are both stored as 1, the smallest value that makes sense for
    // a list counted from 1. A node set given such numbers directly would throw.
    s.d.addStart(0);
    s.d.addStep(-5);
    s.d.setIfValueInt(2);
    s.d.endIf();
    s.d.beginElse();
    // The refused endIf leaves the else bracket open, so endElse still finds it.
    EXPECT_EQ(codeOf([&] { s.d.endIf(); }), kes::ERROR_INVALID_STATE);
    s.d.endElse();
    s.d.endChoose();
    s.d.endLayoutNode();
    EXPECT_EQ(codeOf([&] { s.d.beginChoose(); }),
              kes::ERROR_INVALID_STATE);  // the root is closed: nothing is open
    EXPECT_EQ(codeOf([&] { s.d.setName(u"x"); }), kes::ERROR_CONNECTION);

    const LayoutNode& root = s.root();
    EXPECT_EQ(root.name(), u"rootNode");
    // The first child of the root is the choose, whose children are the if and then the else, in
    // stream order. The cast is unchecked and relies on that order.
    const auto& branch = static_cast<const LayoutIf&>(root.child(0).child(0));
    EXPECT_EQ(branch.argument, 3);
    EXPECT_EQ(branch.function, 1);
    EXPECT_EQ(branch.op, 4);
    EXPECT_EQ(branch.lists.axes, (std::vector<int32_t>{3}));
    EXPECT_EQ(branch.lists.starts, (std::vector<int32_t>{1}));
    EXPECT_EQ(branch.lists.steps, (std::vector<int32_t>{1}));
    EXPECT_TRUE(branch.value.isSet);
    EXPECT_EQ(branch.value.asInteger(), 2);
    EXPECT_STREQ(root.child(0).child(1).tagName(), "else");
}

TEST(LayoutStream, ConstraintsRulesAndListsFindTheirTargets) {
    Stage s;
    s.openRoot();
    s.d.beginPresOf();
    s.d.beginConstraint();
    s.d.addPointType(5);  // the constraint's, not the presOf's
    s.d.setType(35);
    s.d.setValue(10.0f);
    s.d.setFactor(0.5f);
    s.d.setRefFor(3);
    s.d.setRefType(16);
    s.d.setOperator(6);
    s.d.beginRule();
    // Both a constraint and a rule are open, and the constraint wins: its value goes from 10 to 2,
    // and the rule stays untouched. The constraint is then closed before the rule, so these two
    // brackets need not nest.
    s.d.setValue(2.0f);  // the constraint's while one is open
    s.d.endConstraint();
    s.d.setType(22);
    s.d.setValue(5.0f);
    s.d.setMax(7.0f);
    s.d.setFor(3);
    s.d.endRule();
    s.d.addAxis(3);
    s.d.addPointType(5);  // now the presOf's
    s.d.endPresOf();
    EXPECT_EQ(codeOf([&] { s.d.setValue(1.0f); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { s.d.setRefFor(3); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { s.d.addAxis(3); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { s.d.setIfFunction(1); }), kes::ERROR_CONNECTION);

    const LayoutNode& root = s.root();
    const LayoutConstraint& c = *root.constraints().at(0);
    EXPECT_EQ(c.pointType, 5);
    EXPECT_EQ(c.type, 35);
    EXPECT_EQ(c.value, 2.0f);
    EXPECT_TRUE(c.hasValue);
    EXPECT_EQ(c.get(), 57);  // 2 mm at factor 0.5
    EXPECT_EQ(c.refForAxis, 3);
    EXPECT_EQ(c.refType, 16);
    EXPECT_EQ(c.op, 6);
    // The constraint was opened inside the presOf, yet it belongs to the layout node around it.
    EXPECT_EQ(c.owner, &root);
    const LayoutRule& r = *root.rules().at(0);
    // The rule keeps its limits in twips: 5 pt * 20 = 100 and 7 pt * 20 = 140.
    EXPECT_EQ(r.valueTwips, 100);
    EXPECT_EQ(r.maxTwips, 140);
    EXPECT_EQ(r.forAxis, 3);
    EXPECT_EQ(root.presOf()->lists.axes, (std::vector<int32_t>{3}));
    EXPECT_EQ(root.presOf()->lists.pointTypes, (std::vector<int32_t>{5}));
    EXPECT_EQ(codeOf([&] { s.d.beginPresOf(); }), kes::ERROR_INVALID_STATE);  // one per element
}

TEST(LayoutStream, ShapeBracketsAndTheirPendingAttributes) {
    Stage s;
    const int32_t frame[4] = {0, 0, 100, 100};
    kes::ShapeRecord record{};
    record.size = sizeof(record);
    record.right = 50;
    record.bottom = 50;
    record.adjust[1] = {1, 25000};
    s.d.setShapeRotation(450);  // accepted before any bracket, then cleared by the next one
    s.d.beginDiagram(1, frame, nullptr);
    s.openRoot();
    EXPECT_EQ(codeOf([&] { s.d.shape(819, &record, nullptr, nullptr); }),
              kes::ERROR_INVALID_STATE);  // outside a bracket
    s.d.beginShape();
    EXPECT_EQ(codeOf([&] { s.d.beginShape(); }), kes::ERROR_INVALID_STATE);
    // The attribute is set before the shape element exists. It waits in the bracket until shape()
    // makes the element, which can happen once per bracket.
    s.d.setShapeZOrderOffset(2);
    s.d.shape(819, &record, nullptr, nullptr);
    EXPECT_EQ(codeOf([&] { s.d.shape(819, &record, nullptr, nullptr); }), kes::ERROR_INVALID_STATE);
    s.d.endShape();
    s.d.setShapeHideGeometry(true);  // still reaches the element just made
    EXPECT_EQ(codeOf([&] { s.d.endShape(); }), kes::ERROR_INVALID_STATE);

    const LayoutShape& shape = *s.root().shape();
    EXPECT_EQ(shape.shapeType, 819);
    EXPECT_EQ(shape.rotation, 0.0f);
    EXPECT_EQ(shape.zOrderOffset, 2);
    EXPECT_TRUE(shape.hideGeometry);
    EXPECT_TRUE(shape.adjust[1].present);
    EXPECT_EQ(shape.adjust[1].value, 25000.0f);
    EXPECT_FALSE(shape.adjust[0].present);

    s.d.beginAlgorithm(10);
    s.d.setAlgorithmParam(300, u"");
    // The view covers two characters of a longer string and has no terminator at its end, so its
    // length has to be respected when the parameter is stored: the result is "tL", not "tLx".
    s.d.setAlgorithmParam(301, std::u16string_view(u"tLx", 2));
    EXPECT_STREQ(s.root().algorithm()->param(300), "");
    EXPECT_STREQ(s.root().algorithm()->param(301), "tL");
}

TEST(LayoutStream, ColourStylesAndStyleLabels) {
    Stage s;
    EXPECT_EQ(codeOf([&] { s.d.beginColorStyle(1); }), kes::ERROR_INVALID_STATE);
    s.d.beginLayoutDef(1, 2, 3, 4, nullptr);
    s.d.beginColorStyle(7);
    // Colour styles do not nest. They need an open layout definition but no layout node, as none
    // has been begun here.
    EXPECT_EQ(codeOf([&] { s.d.beginColorStyle(8); }), kes::ERROR_INVALID_STATE);
    kes::Palette colours;
    const uint32_t two[2] = {0x0000FF, 0x00FF00};
    colours.setColors(two);
    s.d.setFillColorList(2, &colours);
    s.d.setLineColorList(1, nullptr);  // a list without colours stays not given
    s.d.endColorStyle();
    EXPECT_EQ(codeOf([&] { s.d.setFillColorList(1, &colours); }), kes::ERROR_INVALID_STATE);
    kes::BasicStyle style;
    style.setBrush(kes::Brush(0x123456, 0));
    s.d.addStyleLabel(9, &style);

    const LayoutColorStyle& cs = *s.definition().colorStyles().at(0);
    EXPECT_EQ(cs.styleLabelId, 7u);
    EXPECT_TRUE(cs.fill.set);
    EXPECT_EQ(cs.fill.method, 2);
    EXPECT_FALSE(cs.line.set);
    const kes::BasicStyle& label = *s.definition().styleLabels().at(0);
    // The id comes from the addStyleLabel call, not from the style passed in.
    EXPECT_EQ(label.getId(), 9u);
    ASSERT_NE(label.getBrush(), nullptr);
}

TEST(LayoutStream, EndDiagramAndANewRenderingLeaveTheStageIdle) {
    Stage s;
    const int32_t frame[4] = {0, 0, 100, 100};
    s.d.beginDiagram(1, frame, nullptr);
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), kes::ERROR_INVALID_STATE);  // no layout definition
    // The refused endDiagram keeps the data model, so a layout definition can still be added and
    // the diagram ended.
    ASSERT_NE(s.stage().dataDiagram(), nullptr);
    s.openRoot();
    // Without a document root the data model does not resolve: the error passes, and both models go.
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(s.stage().dataDiagram(), nullptr);
    EXPECT_EQ(s.stage().layoutDiagram(), nullptr);
    // A new diagram can begin after the failure above, and beginExecute then discards its two
    // models without an endDiagram.
    s.d.beginDiagram(2, frame, nullptr);
    s.openRoot();
    s.component->beginExecute(true);
    EXPECT_EQ(s.stage().dataDiagram(), nullptr);
    EXPECT_EQ(s.stage().layoutDiagram(), nullptr);
    EXPECT_EQ(codeOf([&] { s.d.setName(u"x"); }), kes::ERROR_CONNECTION);
}
