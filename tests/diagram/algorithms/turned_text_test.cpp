// Turned nodes and shapes: a node turned by its presentation stays where it was laid out, and the
// text turns with its node and with its shape, about their centre and inside the shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "algorithm_fixture.h"
#include "diagram/algorithms/text_algorithm.h"
#include "diagram/data/data_model.h"
#include "diagram/definition/layout_tree.h"
#include "foundation/values/rect.h"
#include "shapes/base/smart_art_shape.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "vector/detail_level.h"

namespace smartarttovect::testing {
namespace {

using figeng::testing::FixedFrameTextRecorder;
using figeng::testing::VectRecorder;

/// The diagram lies at (100, 200) on the output.
constexpr int32_t kOrigin[4] = {100, 200, 2100, 1200};
/// The node under test is laid out at 1000, 500 to 1400, 700: its centre is (1300, 800) on the output.
constexpr int32_t kCentreX = 1300;
constexpr int32_t kCentreY = 800;

using Box = RECT;

Box boundsOf(const POINT* points, size_t n) { return kes::Rect::bounding({points, n}); }

void expectBox(const Box& got, const Box& want) {
    EXPECT_NEAR(got.left, want.left, 1);
    EXPECT_NEAR(got.top, want.top, 1);
    EXPECT_NEAR(got.right, want.right, 1);
    EXPECT_NEAR(got.bottom, want.bottom, 1);
}

/// The direction of the edge from a to b, in radians on the y-down page.
float directionOf(const POINT& a, const POINT& b) {
    return std::atan2(static_cast<float>(b.y - a.y), static_cast<float>(b.x - a.x));
}

/// The same direction, whatever whole turns lie between them.
void expectSameDirection(float a, float b) {
    EXPECT_NEAR(std::cos(a), std::cos(b), 0.01f);
    EXPECT_NEAR(std::sin(a), std::sin(b), 0.01f);
}

/// A diagram with one node of a rectangle and one text, 200 x 20 as laid out.
class TurnedNode {
  public:
    TurnedNode() : node(addNode(diagram.root())) {
        setRect(diagram.root(), 0, 0, 2000, 1000);
        // The builder makes the node as large as its parent, and only the layout gives its place.
        setRect(node, 0, 0, 2000, 1000);
        point.setBeginItemId(10);
        point.setEndItemId(20);
        node.presentedNodes.push_back(&point);
    }

    /// Lays the node out at its place and draws the diagram.
    void drawAtPlace() {
        if (node.shape() == nullptr) node.createShape(777);
        setRect(node, 1000, 500, 1400, 700);
        node.setAlgorithm(std::make_unique<TextAlgorithm>(definition, node));
        node.shape()->layout(nullptr, nullptr);
        node.algorithm()->layout(1.0f, true);
        node.algorithm()->fitRatio(&vect, &text);
        diagram.draw(0, 0, &vect, &text);
    }

    /// The rectangle as drawn: its corners from the top left on, clockwise.
    const POINT* shapeCorners() const { return vect.pointLists.at(0).points().data(); }
    Box shapeBounds() const { return boundsOf(shapeCorners(), 4); }
    const kes::VRect& textBox() const { return text.displayedBoxes.at(0); }

    // The recorders outlive the diagram, whose text algorithm gives its frames back.
    VectRecorder vect;
    FixedFrameTextRecorder text{200, 20};
    kes::DetailLevel detail{100};
    RenderDiagram diagram{kOrigin, &detail};
    RenderNode& node;
    ParentTransition point{1};
    LayoutAlgorithm definition = definitionOf(AlgorithmType::Text);
};

TEST(TurnedNode, TurnsAboutItsCentreAsLaidOutWithItsText) {
    struct Case {
        int32_t angle;
        bool upright;  // a half turn keeps the node's box
    };
    for (const Case c : {Case{900, false}, Case{1800, true}, Case{2700, false}, Case{-900, false}}) {
        SCOPED_TRACE(c.angle);
        TurnedNode t;
        PresentationNode p(2);
        p.customAngle = c.angle;
        t.node.applyScaleAndRotation(&p);
        t.drawAtPlace();
        // 400 x 200 about (1300, 800).
        const Box want = c.upright ? Box{1100, 700, 1500, 900} : Box{1200, 600, 1400, 1000};
        expectBox(t.shapeBounds(), want);
        // The text, left in the middle of the level node, turns with it inside the same box.
        const kes::VRect& box = t.textBox();
        const Box text = boundsOf(box.corners(), 4);
        EXPECT_GE(text.left, want.left - 1);
        EXPECT_GE(text.top, want.top - 1);
        EXPECT_LE(text.right, want.right + 1);
        EXPECT_LE(text.bottom, want.bottom + 1);
        expectSameDirection(directionOf(box.corner(0), box.corner(1)),
                            directionOf(t.shapeCorners()[0], t.shapeCorners()[1]));
    }
}

TEST(TurnedNode, AShapeTurnedAlongAPathCarriesItsTextAboutItsCentre) {
    for (const int32_t rotation : {-900, -1800, -2700, 450}) {
        SCOPED_TRACE(rotation);
        TurnedNode t;
        t.node.createShape(777)->setRotation(rotation);
        t.drawAtPlace();
        const kes::VRect& box = t.textBox();
        const POINT* shape = t.shapeCorners();
        expectSameDirection(directionOf(box.corner(0), box.corner(1)), directionOf(shape[0], shape[1]));
        expectSameDirection(directionOf(box.corner(0), box.corner(3)), directionOf(shape[0], shape[3]));
        // The level text began 200 left of the centre, in the middle of the node's height: the
        // middle of its left end stays 200 from the centre, back along the turned top edge.
        const POINT mid{(box.corner(0).x + box.corner(3).x) / 2, (box.corner(0).y + box.corner(3).y) / 2};
        EXPECT_NEAR(std::hypot(mid.x - kCentreX, mid.y - kCentreY), 200.0, 2.0);
        const float along = directionOf(shape[0], shape[1]);
        EXPECT_NEAR(mid.x, kCentreX - 200.0f * std::cos(along), 2.0f);
        EXPECT_NEAR(mid.y, kCentreY - 200.0f * std::sin(along), 2.0f);
    }
}

TEST(TurnedNode, AShapeTurnedToFitTurnsItsTextInsideItsScaledTextArea) {
    TurnedNode t;
    LayoutShape element(777);
    element.rotation = 90.0f;
    t.node.setLayoutShape(&element);
    t.node.createShape(777)->setFitRotation(900);
    t.drawAtPlace();
    // Turned a quarter, the 400 x 200 rectangle is scaled to 200 x 400 about its centre so that it
    // fills the node again; its text area is that scaled rectangle, 200 wide and 400 high.
    const auto& algorithm = static_cast<const TextAlgorithm&>(*t.node.algorithm());
    const EdgeRect area = algorithm.textArea();
    const EdgeRect want{100, -100, 300, 300};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(area[i], want[i], 1) << i;
    expectBox(t.shapeBounds(), Box{1100, 700, 1500, 900});
    const kes::VRect& box = t.textBox();
    const POINT* shape = t.shapeCorners();
    expectSameDirection(directionOf(box.corner(0), box.corner(1)), directionOf(shape[0], shape[1]));
    // The text 200 long fills the area's width: turned, it runs across the node's whole height.
    const Box text = boundsOf(box.corners(), 4);
    EXPECT_NEAR(text.top, 700, 2);
    EXPECT_NEAR(text.bottom, 900, 2);
    EXPECT_NEAR((text.left + text.right) / 2, kCentreX, 2);
}

TEST(TurnedNode, AShapeFromAPresentationLeavesTheElementsTurnAndSoDoesItsText) {
    // The builder does not turn a shape that a presentation puts in place of the element's.
    TurnedNode t;
    LayoutShape element(777);
    element.rotation = 90.0f;
    t.node.setLayoutShape(&element);
    t.node.createShape(845);
    t.drawAtPlace();
    const kes::VRect& box = t.textBox();
    EXPECT_EQ(box.corner(0).y, box.corner(1).y);
    EXPECT_LT(box.corner(0).x, box.corner(1).x);
}

}  // namespace
}  // namespace smartarttovect::testing
