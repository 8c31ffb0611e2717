// The render tree that the walk of a layout definition over a data model makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/data/data_model.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/diagram_codes.h"
#include "diagram/render/render_node.h"
#include "diagram/render/render_tree_builder.h"
#include "foundation/error/exception.h"
#include "shapes/base/smart_art_shape.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"
#include "vector/style/pen.h"

namespace smartarttovect {
namespace {

// Left, top, right, bottom, so the frame is 1000 wide and 600 high. The width and height tests
// below rest on these differences.
constexpr int32_t kFrame[4] = {10, 20, 1010, 620};
using testing::kChildren;
using testing::kNodePoints;

// Gives a record with the kind alone; the four other fields are zero, so the point names no other
// points.
kes::DataPointRecord kindOnly(kes::DataPointKind kind) { return {static_cast<uint32_t>(kind), 0, 0, 0, 0}; }

/// A document root (id 1) with n child nodes (ids 11, 12, ...), resolved, and an empty layout
/// definition to build over it.
struct Fixture {
    // Both models live in the fixture, and the tests declare it ahead of the diagram they build.
    // The render nodes point at data points, so the fixture has to be destroyed last.
    DataDiagram data{1, kFrame, nullptr};
    LayoutDiagram layout{0, 7, kNoId, kNoId, nullptr};
    uint32_t item = 100;

    explicit Fixture(int32_t n) {
        point(1, kindOnly(kes::DataPointKind::DocumentRoot));
        for (int32_t i = 0; i < n; ++i) {
            const auto id = static_cast<uint32_t>(11 + i);
            // The last two fields name the child's transition points: child 11 refers to 1011 and
            // 2011, and the next two calls make points with exactly these ids.
            point(id, {static_cast<uint32_t>(kes::DataPointKind::Node), 1, id, id + 1000, id + 2000});
            point(id + 1000, kindOnly(kes::DataPointKind::ParentTransition));
            point(id + 2000, kindOnly(kes::DataPointKind::SiblingTransition));
        }
    }
    // Begins and ends the point in one go, taking a fresh item number for each step, so the first
    // point uses 100 and 101. It ends without a style; tests that need one set it on the point
    // afterwards.
    void point(uint32_t id, const kes::DataPointRecord& record) {
        data.beginPoint(id, record, item++);
        data.endPoint(nullptr, item++);
    }
    std::unique_ptr<RenderDiagram> build() {
        // Resolving waits until the build, not the constructor, so that points a test adds to the
        // fixture in between are linked as well.
        data.resolve();
        RenderTreeBuilder builder(&data, &layout);
        return builder.build(nullptr);
    }
};

// The loop selects along the child axis and lets only node points through. It returns the loop,
// owned by the element, so that a test can add the repeated content to it.
LayoutForEach& forEachChild(LayoutComplexObject& element) {
    LayoutForEach& each = element.addForEach(nullptr);
    each.lists.axes = {kChildren};
    each.lists.pointTypes = {kNodePoints};
    return each;
}

// The node made for the root layout node. The result of renderChild is dereferenced untested, so
// this is for builds whose layout has a root layout node.
RenderNode& top(RenderDiagram& diagram) { return *diagram.root().renderChild(0); }

TEST(RenderTreeBuilder, WithoutARootLayoutNodeOnlyTheDiagramsRootIsMade) {
    // Three data nodes are present, but without a root layout node there is nothing to walk, so no
    // node is made for them. The origin still comes from the frame.
    Fixture f(3);
    const auto diagram = f.build();
    EXPECT_EQ(diagram->root().childCount(), 0);
    EXPECT_EQ(diagram->originRect().left, 10);
}

TEST(RenderTreeBuilder, AForEachRepeatsItsContentAndItsConstraintsPerNode) {
    Fixture f(3);
    LayoutNode& root = f.layout.createRootNode(u"root");
    LayoutForEach& each = forEachChild(root);
    // The constraint sits in the loop, not in the item. It goes to the node around the loop once
    // per pass, so three passes leave three constraints on the root's node and none on the items.
    each.addConstraint().type = 35;
    each.addLayoutNode(u"item");
    const auto diagram = f.build();
    RenderNode& node = top(*diagram);
    EXPECT_EQ(std::u16string(node.name()), u"root");
    EXPECT_EQ(node.id(), 1u);
    EXPECT_EQ(node.constraints.size(), 3u);
    ASSERT_EQ(node.childCount(), 3);
    // Each node starts with its parent's size; the diagram's root is the frame's size at 0, 0.
    EXPECT_EQ(diagram->root().width(), 1000);
    EXPECT_EQ(diagram->root().height(), 600);
    for (int32_t i = 0; i < 3; ++i) {
        RenderNode& item = *node.renderChild(i);
        EXPECT_EQ(item.id(), static_cast<uint32_t>(11 + i));
        EXPECT_EQ(std::u16string(item.name()), u"item");
        EXPECT_EQ(item.width(), 1000);
        EXPECT_EQ(item.rect().y.startValue(), 0);
        EXPECT_TRUE(item.constraints.empty());
        // Without a presOf a node presents its own point.
        ASSERT_EQ(item.presentedNodes.size(), 1u);
        // The entry is the same object as the node's own point, not merely one with an equal id.
        EXPECT_EQ(item.presentedNodes[0], item.presentedObject());
    }
}

TEST(RenderTreeBuilder, AChooseContributesOnlyTheBranchItTakes) {
    Fixture f(2);
    LayoutNode& root = f.layout.createRootNode(nullptr);
    // The node's own algorithm. The else branch below brings 9, and isSpace tells which of the two
    // is in force after the build.
    root.createAlgorithm(6);
    LayoutChoose& choose = root.addChoose(nullptr);
    LayoutIf& never = choose.addIf(nullptr);  // no condition: never holds
    // The branch holds both a node and a constraint, so the empty children and the empty
    // constraint list below show that neither kind of content leaks out of a branch not taken.
    never.addLayoutNode(u"never");
    never.addConstraint();
    LayoutElse& otherwise = choose.addElse(nullptr);
    otherwise.createAlgorithm(9);
    otherwise.addRule().type = 22;
    const auto diagram = f.build();
    RenderNode& node = top(*diagram);
    EXPECT_EQ(node.childCount(), 0);
    EXPECT_TRUE(node.constraints.empty());
    ASSERT_EQ(node.rules.size(), 1u);
    EXPECT_EQ(node.findRule(22), node.rules[0]);
    // The branch's algorithm element replaces the node's own.
    EXPECT_TRUE(node.isSpace);
}

TEST(RenderTreeBuilder, ANodeWithoutAlgorithmOrShapeStillPresentsItsSelection) {
    Fixture f(2);
    LayoutNode& root = f.layout.createRootNode(nullptr);
    // The selection replaces the default of presenting the own point: instead of the document
    // root, the node presents its two children, 11 and 12, in that order.
    root.createPresOf().lists.axes = {kChildren};
    root.presOf()->lists.pointTypes = {kNodePoints};
    const auto diagram = f.build();
    RenderNode& node = top(*diagram);
    EXPECT_EQ(node.shape(), nullptr);
    EXPECT_EQ(node.algorithm(), nullptr);
    ASSERT_EQ(node.presentedNodes.size(), 2u);
    EXPECT_EQ(node.presentedNodes[1]->modelId(), 12u);
}

TEST(RenderTreeBuilder, LayoutShapesTurnInRoundedTenthsUnlessTheyHideTheirGeometry) {
    struct Case {
        float degrees;
        int32_t tenths;
    };
    // 0.25 degrees is 2.5 tenths, a tie that rounds away from zero: to 3, and for the negative
    // angle to -3. Both are exact in a float, so the tie is a real one; 22.5 needs no rounding.
    for (const Case c : {Case{0.25f, 3}, Case{-0.25f, -3}, Case{22.5f, 225}}) {
        // The document root alone is enough, because the root layout node presents it and no loop
        // runs.
        Fixture f(0);
        LayoutNode& root = f.layout.createRootNode(nullptr);
        LayoutShape& shape = root.createShape(777);
        shape.rotation = c.degrees;
        const auto diagram = f.build();
        ASSERT_NE(top(*diagram).shape(), nullptr);
        EXPECT_EQ(top(*diagram).shape()->fitRotation(), c.tenths) << c.degrees;
    }
    Fixture f(0);
    LayoutNode& root = f.layout.createRootNode(nullptr);
    LayoutShape& hidden = root.createShape(777);
    // A shape with hidden geometry is not made at all, so the rotation and the adjust value set
    // next have no target. The build must pass over them and not reach for a null shape.
    hidden.hideGeometry = true;
    hidden.rotation = 45.0f;
    hidden.setAdjust(0, 5000.0f);
    const auto diagram = f.build();
    EXPECT_EQ(top(*diagram).shape(), nullptr);
    EXPECT_TRUE(top(*diagram).children().empty());
}

TEST(RenderTreeBuilder, APresentationPointGoesToTheNodeOfItsName) {
    Fixture f(1);
    f.point(50, kindOnly(kes::DataPointKind::Presentation));
    PresentationNode& named = *f.data.presentationPoints().back();
    // Both layout nodes stand on the document root, since no loop lies between them. The presented
    // id therefore fits either node, and the name decides.
    named.presentedId = 1;
    named.nodeName = u"inner";
    named.customAngle = 900;
    LayoutNode& root = f.layout.createRootNode(u"outer");
    root.addLayoutNode(u"inner");
    const auto diagram = f.build();
    RenderNode& outer = top(*diagram);
    EXPECT_EQ(outer.presentation(), nullptr);
    EXPECT_EQ(outer.renderChild(0)->presentation(), &named);
    // The turn waits for the node to be laid out and drawn.
    EXPECT_EQ(outer.renderChild(0)->turn(), 2700);
}

TEST(RenderTreeBuilder, ColourStylesSpreadOverTheNodesOfEachLayoutNode) {
    Fixture f(3);
    LayoutColorStyle& colours = f.layout.addColorStyle(5);
    kes::Palette palette;
    palette.addColor(0x0000FF, 0);
    palette.addColor(0x00FF00, 0);
    // Three nodes share two colours. With repeat the third starts over at the first colour, as the
    // expected list shows.
    colours.setFillColors(2, palette);  // repeat
    LayoutNode& root = f.layout.createRootNode(nullptr);
    LayoutNode& item = forEachChild(root).addLayoutNode(u"item");
    item.colourStyleId = 5;
    const auto diagram = f.build();
    RenderNode& node = top(*diagram);
    const uint32_t expected[] = {0x0000FF, 0x00FF00, 0x0000FF};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(node.renderChild(i)->style()->getBrush()->getColor(), expected[i]) << i;
    }
}

/// A style that sets only a brush of that colour.
std::unique_ptr<kes::BasicStyle> filled(uint32_t colour) {
    auto style = std::make_unique<kes::BasicStyle>(false);
    style->setBrush(kes::Brush(colour, 0));
    return style;
}

// Both helpers dereference what the style returns, so they fit only nodes whose resolved style has
// a fill, and for lineOf a pen.
uint32_t fillOf(const GenericNode& node) { return node.style()->getBrush()->getColor(); }
uint32_t lineOf(const GenericNode& node) { return node.style()->getPen()->paint().getColor(); }

TEST(RenderTreeBuilder, OwnStylesStackDataOverPresentationOverColourOverStyleLabel) {
    Fixture f(3);
    // Each layer has a colour of its own, so a wrong result tells which layer won: 1 for data, 2
    // for the default label, 3 for the presentation point's label, 4 for the layout node's label,
    // 5 for the colour style and 6 for the presentation point.
    f.layout.defaultStyleLabelId = 2;
    kes::BasicStyle& defaultLabel = f.layout.addStyleLabel(2);
    defaultLabel.setBrush(kes::Brush(0x222222, 0));
    defaultLabel.setPen(kes::Pen(0x222222, 0));
    // Label 3 has only a pen and label 4 only a brush. The missing half of each has to come from
    // another layer, which shows that styles are merged part by part and not replaced whole.
    f.layout.addStyleLabel(3).setPen(kes::Pen(0x333333, 0));
    f.layout.addStyleLabel(4).setBrush(kes::Brush(0x444444, 0));
    kes::Palette one;
    one.addColor(0x555555, 0);
    f.layout.addColorStyle(5).setFillColors(2, one);
    LayoutNode& root = f.layout.createRootNode(nullptr);
    root.styleLabelId = 4;
    forEachChild(root).addLayoutNode(u"item").colourStyleId = 5;

    // Only the first child, 11, gets a style of its own. It must be set before build, where the
    // styles are stacked.
    f.data.nodes()[0]->ownStyle() = filled(0x111111);
    for (const uint32_t presented : {11u, 12u, 13u}) {
        f.point(presented + 40, kindOnly(kes::DataPointKind::Presentation));
        PresentationNode& p = *f.data.presentationPoints().back();
        p.presentedId = presented;
        // Points 11 and 12 get a fill, 13 does not. So 11 has every fill layer, 12 lacks the data
        // layer, and 13 falls through to the colour style while its label supplies the line.
        if (presented != 13) p.style = filled(0x666666);
        if (presented == 13) p.styleLabelId = 3;  // in place of the default label
    }
    const auto diagram = f.build();

    EXPECT_EQ(fillOf(diagram->root()), 0x222222u);  // the default label on the diagram's root
    RenderNode& node = top(*diagram);
    EXPECT_EQ(fillOf(node), 0x444444u);                  // its layout node's label
    EXPECT_EQ(lineOf(node), 0x222222u);                  // inherited where that label is silent
    EXPECT_EQ(fillOf(*node.renderChild(0)), 0x111111u);  // data over presentation
    EXPECT_EQ(fillOf(*node.renderChild(1)), 0x666666u);  // presentation over colour
    EXPECT_EQ(fillOf(*node.renderChild(2)), 0x555555u);  // colour over label
    EXPECT_EQ(lineOf(*node.renderChild(1)), 0x222222u);
    EXPECT_EQ(lineOf(*node.renderChild(2)), 0x333333u);  // the presentation point's label
}

TEST(RenderTreeBuilder, AShapesZOrderOffsetMovesItsNodeInItsParentsDrawingOrder) {
    Fixture f(3);
    LayoutNode& root = f.layout.createRootNode(nullptr);
    forEachChild(root).addLayoutNode(u"item").createShape(777).zOrderOffset = -1;
    const auto diagram = f.build();
    // Node by node in creation order, each one place earlier: the first cannot move, the second
    // goes before it, the third before the first.
    RenderNode& node = top(*diagram);
    // Traced by child index, the order grows from 0 to 1, 0 and then to 1, 2, 0. renderChild keeps
    // counting in creation order, so the indexes here are not affected by the moves.
    const std::vector<GenericNode*> expected{node.renderChild(1), node.renderChild(2), node.renderChild(0)};
    EXPECT_EQ(node.drawOrder(), expected);
}

TEST(RenderTreeBuilder, AModelWithoutADocumentRootIsRefused) {
    DataDiagram data(1, kFrame, nullptr);
    LayoutDiagram layout(0, 7, kNoId, kNoId, nullptr);
    // The layout does have a root node, so the walk needs a data point to start from and there is
    // none. The exception comes from build; the builder's constructor, outside the try, accepts
    // the empty model.
    layout.createRootNode(nullptr);
    RenderTreeBuilder builder(&data, &layout);
    try {
        builder.build(nullptr);
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INDEX_OUT_OF_RANGE);
    }
}

}  // namespace
}  // namespace smartarttovect
