// Whole diagrams streamed to the stage: what endDiagram draws, and that every diagram, whole or
// broken, leaves the stage ready for the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram_stage.h"
#include "vector/style/palette.h"
#include "vector/style/style.h"

namespace smartarttovect::testing {
namespace {

// Streams small diagrams through the stage's own calls and checks what reaches the vector
// recorder. A diagram runs from beginDiagram through a layout definition and data points to
// endDiagram, where the drawing happens, and where most broken streams are first refused. The
// tests then look at three things: the error code, the number of shapes in the log, and whether
// the stage still holds a data or layout diagram. Several go on to draw a second diagram on the
// same stage, since an error must not leak into the next one. The frame is left, top, right,
// bottom, so shapes span 100 to 500 by 200 to 400.
constexpr int32_t kFrame[4] = {100, 200, 500, 400};

/// Streams diagram id into the frame, a rectangle for each of its nodes, and ends it.
void drawRectangles(Stage& s, int32_t id, int32_t layout, int32_t nodes) {
    s.d.beginDiagram(id, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(layout);
    // The definition goes before the data, and endDiagram needs both: without a definition it is
    // refused with ERROR_INVALID_STATE.
    s.data(nodes);
    s.d.endDiagram();
}

TEST(DiagramDrawing, EndDiagramDrawsEachNodesShapeInTheFrame) {
    Stage s;
    drawRectangles(s, 1, kSupportedLayout, 2);
    // Without algorithms every node covers its parent: two rectangles over the whole frame.
    const char* frame = "[(100 200) (500 200) (500 400) (100 400) (100 200)]";
    // ASSERT rather than EXPECT, because the next check reads the first log line and makes no
    // sense without it.
    ASSERT_EQ(s.polygons(), 2);
    EXPECT_EQ(s.vect.log.lines.at(0), std::string("polygon(") + frame + ", no pen, brush 0 #ffffff, -)");
    // Both trees must be gone after a normal end; the broken streams below are held to the same
    // rule.
    EXPECT_EQ(s.stage.dataDiagram(), nullptr);
    EXPECT_EQ(s.stage.layoutDiagram(), nullptr);
}

TEST(DiagramDrawing, AnUnsupportedLayoutIsDrawnAsTheBlockList) {
    Stage s;
    // The same definition is streamed as for a supported id, so the layout id alone selects the
    // built-in list.
    drawRectangles(s, 1, kUnsupportedLayout, 5);
    EXPECT_EQ(s.polygons(), 5);  // one block per node
}

TEST(DiagramDrawing, ABlockListOfManyNodesDrawsEachOnce) {
    Stage s;
    drawRectangles(s, 1, kUnsupportedLayout, 400);
    EXPECT_EQ(s.polygons(), 400);
}

TEST(DiagramDrawing, NodesOnACircleOfParentsStayUndrawnAndTheRestDraws) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout);
    s.data(1);
    // 21 names a parent that is only streamed on the next line, which is allowed: parents are
    // looked up at the end. Since 21 and 22 name each other, neither can be reached from the
    // document root, and only node 11 from data(1) is drawn.
    s.point(21, kes::DataPointKind::Node, 22, 0);
    s.point(22, kes::DataPointKind::Node, 21, 0);
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), kes::ErrorCode{});
    EXPECT_EQ(s.polygons(), 1);
}

TEST(DiagramDrawing, AFailingStepDropsTheDiagramAndTheNextOneDraws) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    // The 5 ties each rectangle to the colour style with id 5 defined below, so the bad list is
    // met only when colours are worked out for the nodes.
    s.rectanglePerChild(kSupportedLayout, 5);
    // A span over a given but empty list fails once a node falls between two entries.
    s.d.beginColorStyle(5);
    const kes::Palette empty;
    s.d.setFillColorList(3, &empty);
    s.d.endColorStyle();
    s.data(3);
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(s.stage.dataDiagram(), nullptr);
    EXPECT_EQ(s.stage.layoutDiagram(), nullptr);

    // Whatever the failed diagram sent before it stopped is removed, so that the count covers the
    // second diagram alone.
    s.vect.log.clear();
    drawRectangles(s, 2, kSupportedLayout, 2);
    EXPECT_EQ(s.polygons(), 2);
}

TEST(DiagramDrawing, ADiagramCutOffHalfWayIsDroppedByTheNextRendering) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.d.beginLayoutDef(1, kSupportedLayout, 0, 0, nullptr);
    s.d.beginLayoutNode(&kUnsetNode);
    // Diagram, definition, layout node and for-each are all open at this point, and none gets its
    // end call.
    s.d.beginForEach();
    // Starting a rendering on the same component is what drops the open diagram; the one polygon
    // counted afterwards belongs to diagram 2.
    s.component->beginExecute(true);
    drawRectangles(s, 2, kSupportedLayout, 1);
    EXPECT_EQ(s.polygons(), 1);
}

TEST(DiagramDrawing, AnEmptyFrameDrawsWithoutFailing) {
    // Without algorithms, and as the block list, whose snake and text find no room at any scale.
    for (const int32_t layout : {kSupportedLayout, kUnsupportedLayout}) {
        Stage s;
        // Left equals right and top equals bottom, so width and height are both 0 and any ratio
        // against the frame has to cope with that.
        const int32_t nothing[4] = {50, 50, 50, 50};
        s.d.beginDiagram(1, nothing, &kes::defaultStyle());
        s.rectanglePerChild(layout);
        s.data(3);
        EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), kes::ErrorCode{}) << layout;
        EXPECT_EQ(s.stage.dataDiagram(), nullptr) << layout;
    }
}

/// A composite root whose children's heights follow their own widths and whose widths follow
/// their own heights, over a rectangle for each child node.
void ringOfConstraints(Stage& s) {
    // Writes the definition only: the caller must have begun the diagram, and streams the data and
    // the end afterwards.
    DefinitionWriter w(s.d);
    s.d.beginLayoutDef(1, kSupportedLayout, 0, 0, nullptr);
    w.beginNode(u"diagram");
    w.algorithm(code(AlgorithmType::Composite));
    // Together with the next constraint this closes the ring: height waits for width and width for
    // height, and neither has a value of its own to start from. The layout still has to come to an
    // end.
    w.constraint(
        {.type = kHeight, .forAxis = kChildren, .refType = kWidth, .refFor = kChildren, .op = kEqual});
    w.constraint(
        {.type = kWidth, .forAxis = kChildren, .refType = kHeight, .refFor = kChildren, .op = kEqual});
    w.beginForEach(kChildren, kNodePoints);
    w.beginNode(u"node");
    s.shape(kRectangle);
    w.endNode();
    w.endForEach();
    w.endNode();
    s.d.endLayoutDef();
}

// Each case runs on a new stage: stream it, compare code, shape count and open state, then draw
// two rectangles to show that the stage has recovered.
TEST(DiagramDrawing, BrokenStreamsAreRefusedOrDrawnAsFarAsTheyGoAndTheNextDiagramDraws) {
    using Kind = kes::DataPointKind;
    struct Case {
        const char* what;
        /// Streams the case; the code of the call that was refused, 0 when none was.
        std::function<kes::ErrorCode(Stage&)> stream;
        kes::ErrorCode code;
        /// Filled paths sent; a shape without extent sends one without figures.
        int32_t shapes;
        /// Left open as it stands until the next rendering starts.
        bool leftOpen;
    };
    // Only endDiagram runs inside codeOf. An error thrown while the points are streamed would
    // escape and fail the test, so these cases also pin down that such faults surface at the end
    // and not at the point.
    const auto whole = [](Stage& s, int32_t layoutId, const std::function<void()>& points,
                          const int32_t frame[4] = kFrame) {
        s.d.beginDiagram(1, frame, &kes::defaultStyle());
        s.rectanglePerChild(layoutId);
        points();
        return codeOf([&] { s.d.endDiagram(); });
    };
    // The case lambdas hold this and whole by reference, so both must be declared before the table
    // and outlive it.
    const int32_t nothing[4] = {50, 50, 50, 50};
    const Case cases[] = {
        {"end without a diagram", [](Stage& s) { return codeOf([&] { s.d.endDiagram(); }); },
         kes::ERROR_INVALID_STATE, 0, false},
        {"a point outside a diagram", [](Stage& s) { return codeOf([&] { s.point(11, Kind::Node, 1); }); },
         kes::ERROR_INVALID_STATE, 0, false},
        {"an end before any definition",
         [](Stage& s) {
             // With no definition the end is refused but the diagram stays open, unlike the cases
             // below whose failure drops it; hence leftOpen is true.
             s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
             s.data(2);
             return codeOf([&] { s.d.endDiagram(); });
         },
         kes::ERROR_INVALID_STATE, 0, true},
        {"a parent that is not there",
         [&](Stage& s) {
             return whole(s, kSupportedLayout, [&] {
                 s.data(1);
                 s.point(21, Kind::Node, 99);
             });
         },
         kes::ERROR_INVALID_STATE, 0, false},
        {"no document root",
         [&](Stage& s) { return whole(s, kSupportedLayout, [&] { s.point(11, Kind::Node, 1); }); },
         kes::ERROR_CONNECTION, 0, false},
        {"a transition that is not there",
         [&](Stage& s) {
             return whole(s, kSupportedLayout, [&] {
                 s.point(1, Kind::DocumentRoot);
                 // Written by hand because Stage::point would stream the transitions as well. Here
                 // 5000 and 6000 are named as parent and sibling transition and never follow.
                 const kes::DataPointRecord node{static_cast<uint32_t>(Kind::Node), 1, 0, 5000, 6000};
                 s.d.beginDataPoint(11, &node);
                 s.d.endDataPoint(&kes::defaultStyle());
             });
         },
         kes::ERROR_CONNECTION, 0, false},
        {"parents deeper than allowed",
         [&](Stage& s) {
             return whole(s, kSupportedLayout, [&] {
                 s.point(1, Kind::DocumentRoot);
                 // A single chain: 11 hangs under the root, 12 under 11, and so on to 310 under
                 // 309. The ids stay below 1011, where the transitions that point adds begin.
                 for (uint32_t i = 0; i < 300; ++i) s.point(11 + i, Kind::Node, i == 0 ? 1 : 10 + i);
             });
         },
         kes::ERROR_INVALID_STATE, 0, false},
        {"two nodes that are each other's parent",
         [&](Stage& s) {
             return whole(s, kSupportedLayout, [&] {
                 // Nodes 11 and 12 give the two shapes; 21 and 22 both exist, so this is no
                 // missing parent, but they are never reached.
                 s.data(2);
                 s.point(21, Kind::Node, 22);
                 s.point(22, Kind::Node, 21);
             });
         },
         kes::ErrorCode{}, 2, false},
        {"a ring of constraints",
         [](Stage& s) {
             s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
             ringOfConstraints(s);
             s.data(3);
             return codeOf([&] { s.d.endDiagram(); });
         },
         kes::ErrorCode{}, 3, false},
        {"a frame without extent",
         [&](Stage& s) {
             return whole(
                 s, kSupportedLayout, [&] { s.data(3); }, nothing);
         },
         kes::ErrorCode{}, 3, false},
        {"a diagram cut off half way",
         [](Stage& s) {
             s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
             s.d.beginLayoutDef(1, kSupportedLayout, 0, 0, nullptr);
             s.d.beginLayoutNode(&kUnsetNode);
             s.d.beginForEach();
             s.point(1, Kind::DocumentRoot);
             // No call was refused and endDiagram never came, so the code is 0 and nothing is
             // drawn.
             return kes::ErrorCode{};
         },
         kes::ErrorCode{}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        EXPECT_EQ(c.stream(s), c.code);
        EXPECT_EQ(s.filledPaths(), c.shapes);
        EXPECT_EQ(s.stage.dataDiagram() != nullptr, c.leftOpen);
        // Only a diagram left open needs a new rendering to clear it. The other cases must accept
        // the next diagram within the same rendering.
        if (c.leftOpen) s.component->beginExecute(true);
        // Cases such as the ring have already sent shapes, which would add to the two expected
        // here.
        s.vect.log.clear();
        drawRectangles(s, 2, kSupportedLayout, 2);
        EXPECT_EQ(s.polygons(), 2);
    }
}

}  // namespace
}  // namespace smartarttovect::testing
