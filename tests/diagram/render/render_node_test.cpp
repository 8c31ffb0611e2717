// Render nodes: their slots, children and drawing order, lookups, navigation, presentation
// overrides and the passes of a tree without algorithms.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "diagram/data/data_model.h"
#include "diagram/render/render_node.h"
#include "diagram/render/render_node_fixture.h"
#include "foundation/error/exception.h"
#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {
namespace {

using testing::addNode;
using testing::expectCode;
using testing::setRect;

/// A child that records the passes it is given.
class Probe final : public GenericNode {
  public:
    // The log is kept by reference, so it has to outlive the probe. Tests declare it ahead of the
    // tree that comes to own the probe.
    explicit Probe(std::vector<std::string>& log, std::string tag = "probe")
        : GenericNode(0, nullptr), log_(log), tag_(std::move(tag)) {}
    void prepare() override { log_.push_back(tag_ + " prepare"); }
    void layout(kes::KSVect*, kes::KSText*) override { log_.push_back(tag_ + " layout"); }
    // The position written down is the one passed in, not the probe's own rectangle, so the log
    // shows which origin the parent hands on.
    void draw(int32_t x, int32_t y, kes::KSVect*, kes::KSText*) override {
        log_.push_back(tag_ + " draw " + std::to_string(x) + "," + std::to_string(y));
    }
    void finish(kes::KSVect*, kes::KSText*) override { log_.push_back(tag_ + " finish"); }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// Left, top, right, bottom: a frame 400 wide and 300 high whose corner at 100, 200 is added to
// drawing positions.
const int32_t kOrigin[4] = {100, 200, 500, 500};

TEST(RenderNode, TheRectangleLivesInTheConstraintSlots) {
    RenderNode node;
    EXPECT_EQ(node.dimension(ConstraintType::PrimaryFontSize).get(), 1300);
    EXPECT_EQ(node.dimension(ConstraintType::SecondaryFontSize).get(), 1300);
    // Only the width is set and the start is still 0, so the right edge reads 400 and the centre
    // 200. These slots and the rectangle are views of the same values.
    node.dimension(ConstraintType::Width).set(400);
    EXPECT_EQ(node.width(), 400);
    EXPECT_EQ(node.rect().x.endValue(), 400);
    EXPECT_EQ(node.dimension(ConstraintType::Right).get(), 400);
    EXPECT_EQ(node.dimension(ConstraintType::CentreX).get(), 200);
    node.rect().y.start.set(30);
    EXPECT_EQ(node.dimension(ConstraintType::Top).get(), 30);
    // A bound on a slot holds for the rectangle too.
    node.dimension(ConstraintType::Height).addBound(nullptr, 6, 50);
    // The bound caps the size at 50, however large the value set. The end below is therefore the
    // start 30 plus 50, and matches the 80 set here only by coincidence of numbers.
    node.rect().y.size.set(80);
    EXPECT_EQ(node.height(), 50);
    EXPECT_EQ(node.rect().y.endValue(), 80);
    // A slot number outside the range throws at either end instead of reading a neighbouring slot.
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { node.dimension(64); });
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { node.dimension(-1); });
}

TEST(RenderNode, AChildHasOneParent) {
    std::vector<std::string> log;
    RenderNode a;
    RenderNode b;
    auto probe = std::make_unique<Probe>(log);
    // The parent is set directly, without a.addChild, so what b.addChild refuses is a child whose
    // parent is already set. The refusal must leave both of b's lists as they were, or the drawing
    // order would point at a child that b does not own.
    probe->setParent(&a);
    expectCode(
        kes::ERROR_INVALID_STATE, [&] { b.addChild(std::move(probe)); },
        "RenderNode::addChild: Object is already a child of another GenericNode");
    EXPECT_TRUE(b.children().empty());
    EXPECT_TRUE(b.drawOrder().empty());
}

TEST(RenderNode, TheShapeComesFirstInChildOrderButIsAddedLastToTheDrawingOrder) {
    std::vector<std::string> log;
    RenderNode node;
    // The rectangle is set before the shape is made: the shape starts with the size the node has
    // at that moment, 400 by 300.
    setRect(node, 0, 0, 400, 300);
    RenderNode& first = addNode(node);
    addNode(node);
    SmartArtShape* shape = node.createShape(777);
    ASSERT_NE(shape, nullptr);
    EXPECT_NE(std::string(typeid(*shape).name()).find("RectShape"), std::string::npos);
    // The two lists disagree on purpose: the shape goes in front of the two existing children, but
    // behind them in the drawing order.
    EXPECT_EQ(node.children()[0].get(), shape);
    EXPECT_EQ(node.drawOrder().back(), shape);
    EXPECT_EQ(shape->rect().x.startValue(), 0);
    EXPECT_EQ(shape->width(), 400);
    EXPECT_EQ(shape->height(), 300);
    // No call is made on the shape here. Its size follows the node's width slot, so it goes from
    // 400 to 500 by itself.
    node.dimension(ConstraintType::Width).set(500);
    EXPECT_EQ(shape->width(), 500);
    EXPECT_EQ(shape->rect().x.endValue(), 500);
    // Navigation skips the shape.
    EXPECT_EQ(node.childCount(), 2);
    // The first added node now sits at children()[1], yet its index is 0. Positions in children()
    // and navigation indexes must not be mixed once a node has a shape.
    EXPECT_EQ(node.indexOfChild(&first), 0);
    EXPECT_EQ(node.child(0), &first);
    // A node takes one shape. The second request throws and the first shape stays in place.
    expectCode(kes::ERROR_CONNECTION, [&] { node.createShape(777); });
    EXPECT_EQ(node.shape(), shape);
}

TEST(RenderNode, ACodeWithoutAShapeClassMakesNoShape) {
    RenderNode node;
    // An unknown code gives null, not an exception, and does not count as the node's one shape,
    // which is why the call with 777 can still succeed.
    EXPECT_EQ(node.createShape(989), nullptr);
    EXPECT_TRUE(node.children().empty());
    EXPECT_NE(node.createShape(777), nullptr);
}

TEST(RenderNode, DrawingDrawsTheShapeFirstThenTheDrawingOrderAtTheNodesOrigin) {
    std::vector<std::string> log;
    RenderDiagram diagram(kOrigin, nullptr);
    RenderNode& node = addNode(diagram.root());
    // The node's corner 10, 20 is added to the diagram's 100, 200, which gives the 110, 220 that
    // each probe receives.
    setRect(node, 10, 20, 110, 120);
    node.addChild(std::make_unique<Probe>(log, "a"));
    node.addChild(std::make_unique<Probe>(log, "b"));
    node.addChild(0, std::make_unique<Probe>(log, "c"));  // first child, drawn last
    // Null outputs are enough here, because no node in this tree has a shape and the probes do not
    // touch the pointers.
    diagram.draw(0, 0, nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a draw 110,220", "b draw 110,220", "c draw 110,220"}));
    log.clear();
    // c was put at child index 0. The 5 reaches past the last of three children, so c ends up
    // last, and the passes below are expected to visit a, b, c.
    node.moveInChildOrder(node.children()[0].get(), 5);
    diagram.layout(nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a layout", "b layout", "c layout"}));
    log.clear();
    diagram.finish(nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a finish", "b finish", "c finish"}));
}

TEST(RenderNode, MovingInTheDrawingOrderStopsAtEitherEnd) {
    std::vector<std::string> log;
    RenderNode node;
    std::vector<GenericNode*> kids;
    for (const char* tag : {"0", "1", "2", "3"}) {
        auto probe = std::make_unique<Probe>(log, tag);
        // The raw pointer stays valid after the move, since only ownership passes to the node and
        // the probe itself stays where it is.
        kids.push_back(probe.get());
        node.addChild(std::move(probe));
    }
    // kids[2] stands at index 2, so -5 would lead to -3. The move stops at index 0 and the others
    // keep their order behind it.
    node.moveInDrawOrder(kids[2], -5);
    EXPECT_EQ(node.drawOrder(), (std::vector<GenericNode*>{kids[2], kids[0], kids[1], kids[3]}));
    // kids[0] is at index 1 after the first move, and +5 stops at the last index, 3.
    node.moveInDrawOrder(kids[0], 5);  // the third entry now
    EXPECT_EQ(node.drawOrder(), (std::vector<GenericNode*>{kids[2], kids[1], kids[3], kids[0]}));
    Probe stranger(log);
    // A node that is not in the list is ignored for a step of -1 or 0, but a step of +1 throws.
    node.moveInDrawOrder(&stranger, -1);
    node.moveInDrawOrder(&stranger, 0);
    expectCode(kes::ERROR_INDEX_OUT_OF_RANGE, [&] { node.moveInDrawOrder(&stranger, 1); });
    EXPECT_EQ(node.children().front().get(), kids[0]);  // child order untouched
}

TEST(RenderNode, LookupsSearchTheDirectChildrenBeforeTheirSubtrees) {
    RenderNode root;
    RenderNode& a = addNode(root, "a");
    RenderNode& deepB = addNode(a, "b");
    RenderNode& unnamed = addNode(a);
    RenderNode& b = addNode(root, "b");
    // Walking depth first would meet the "b" below a before this one. The direct child wins
    // because a whole level of children is compared before any subtree is entered.
    EXPECT_EQ(root.findNode("b"), &b);
    EXPECT_EQ(a.findNode("b"), &deepB);
    EXPECT_EQ(root.findByName(u"a"), &a);
    EXPECT_EQ(root.findNode(""), &unnamed);
    // A name that is not found gives null, so callers have to test the result before using it.
    EXPECT_EQ(root.findNode("none"), nullptr);
    EXPECT_EQ(root.childByName("b"), &b);
    EXPECT_EQ(root.childByName(""), nullptr);  // the name lookups of children skip unnamed ones
    EXPECT_EQ(root.findById(7), nullptr);
}

TEST(RenderNode, TheRootIsNotPartOfTheNavigableTree) {
    RenderDiagram diagram(kOrigin, nullptr);
    RenderNode& top = addNode(diagram.root());
    RenderNode& below = addNode(top);
    // parent() answers null for a node right below the diagram's root, while parentNode() returns
    // the root. Code that climbs with parent() therefore stops one level earlier.
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(below.parent(), &top);
    EXPECT_EQ(below.parentNode(), &top);
    EXPECT_EQ(top.parentNode(), &diagram.root());
    // Only direct children have an index; a grandchild gives -1, not an exception.
    EXPECT_EQ(diagram.root().indexOfChild(&below), -1);
    // top has one child, so index 1 is the first one past the end, and it throws where a failed
    // lookup by name gives null.
    expectCode(kes::ERROR_CONNECTION, [&] { top.child(1); });
    EXPECT_EQ(diagram.root().type(), 0);
    EXPECT_TRUE(diagram.root().isOfType(2));
    EXPECT_FALSE(diagram.root().isOfType(1));
    EXPECT_EQ(std::u16string(diagram.root().name()), u"DiagramNode");
    EXPECT_EQ(std::u16string(top.name()), u"");
    // Unlike parent(), the depth does count the step up to the root: root to top to below makes 2.
    EXPECT_EQ(below.depth(), 2u);
    // Neither node has been moved from 0, so what remains is the left edge of the diagram's
    // origin.
    EXPECT_EQ(below.absoluteX(), 100);
}

TEST(RenderNode, ANodePresentingADataPointTakesItsIdAndType) {
    const kes::DataPointRecord record{};
    // The point is declared before the node that refers to it, so it is destroyed after it. The
    // type is compared with the point's own answer, not with a fixed number.
    DataNode point(42, record);
    RenderNode node(nullptr, &point);
    EXPECT_EQ(node.id(), 42u);
    EXPECT_EQ(node.type(), point.type());
    EXPECT_TRUE(node.isOfType(point.type()));
}

TEST(RenderNode, APresentationPointScalesTheSizeAndTurnsTheOtherWay) {
    struct Case {
        int32_t angle;
        int32_t expectedTenths;  // 0: the node keeps its angle
    };
    // The result is the negated angle brought into 0 to 3599: 900 gives 3600 - 900 = 2700, -900
    // gives 900, and 4500 is first one full turn too many, so it ends at 2700 like 900. A full
    // turn leaves nothing to do.
    for (const Case c : {Case{900, 2700}, Case{-900, 900}, Case{0, 0}, Case{3600, 0}, Case{4500, 2700}}) {
        RenderNode node;
        setRect(node, 0, 0, 400, 200);
        PresentationNode p(1);
        p.customAngle = c.angle;
        node.applyScaleAndRotation(&p);
        EXPECT_EQ(node.presentation(), &p);
        EXPECT_EQ(node.turn(), c.expectedTenths) << c.angle;
        // The turn waits for the node's place: nothing transforms before it is drawn.
        EXPECT_EQ(node.transforms(), nullptr) << c.angle;
    }
    RenderNode node;
    PresentationNode p(1);
    p.widthScale = 0.5f;
    p.heightScale = 2.0f;
    node.applyScaleAndRotation(&p);
    // The sizes are set after the scales, and still come out scaled: 400 x 0.5 = 200 and 30 x 2 =
    // 60. The factors stay with the slots and work on later values, not just on the size present
    // when they were applied.
    node.dimension(ConstraintType::Width).set(400);
    node.dimension(ConstraintType::Height).set(30);
    EXPECT_EQ(node.width(), 200);
    EXPECT_EQ(node.height(), 60);
}

TEST(RenderNode, ATreeOfBoundShapesAndBoundsTearsDownInAnyOrder) {
    // Shapes follow their nodes' sizes and slots follow bounds in other nodes: each side may go
    // first.
    auto diagram = std::make_unique<RenderDiagram>(kOrigin, nullptr);
    RenderNode& a = addNode(diagram->root());
    RenderNode& b = addNode(diagram->root());
    a.createShape(777);
    b.createShape(777);
    // The two bounds run in opposite directions, a's width to b and b's height to a. Whichever
    // node is destroyed first, the other still holds a bound that refers to it.
    a.dimension(ConstraintType::Width).addBound(nullptr, 6, 1.0f, &b.dimension(ConstraintType::Width));
    b.dimension(ConstraintType::Height).addBound(nullptr, 4, 1.0f, &a.dimension(ConstraintType::Height));
    // There is no value to compare: the test passes when the destructors run through without
    // touching a slot that is already gone.
    diagram.reset();
    SUCCEED();
}

}  // namespace
}  // namespace smartarttovect
