// Whole diagrams streamed to the stage: what endDiagram draws, and that every diagram, whole or
// broken, leaves the stage ready for the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "diagram/ks_smart_art_to_ks_vect.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "interfaces/ks_smart_art.h"
#include "support/recorders/vect_recorder.h"
#include "vector/style/palette.h"
#include "vector/style/style.h"

namespace smartarttovect {
namespace {

using figeng::testing::VectRecorder;

constexpr int32_t kFrame[4] = {100, 200, 500, 400};
constexpr uint32_t kUnset = kes::kLayoutValueNotSet;
constexpr kes::LayoutNodeRecord kUnsetNode{kUnset, kUnset, 0, kUnset, kUnset, kUnset, kUnset};
/// An id of the supported set, whose definition is drawn as it came.
constexpr int32_t kSupportedLayout = 7;
constexpr int32_t kRectangle = 777;

struct Stage {
    KSSmartArtToKSVectInfo info;
    VectRecorder vect;
    std::unique_ptr<kes::Component> component = info.createComponent(nullptr);
    kes::KSSmartArt& d = *static_cast<kes::KSSmartArt*>(
        component->getInterface(kes::KSSMARTART_INTERFACE_ID, kes::INTERFACE_VERSION));
    KSSmartArtToKSVect& stage = static_cast<KSSmartArtToKSVect&>(*component);

    Stage() { component->setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION, &vect); }

    void point(uint32_t id, kes::DataPointKind kind, uint32_t parent = 0, uint32_t order = 0) {
        const kes::DataPointRecord record{static_cast<uint32_t>(kind), parent, order, id + 1000, id + 2000};
        d.beginDataPoint(static_cast<int32_t>(id), &record);
        d.endDataPoint(&kes::defaultStyle());
        if (kind != kes::DataPointKind::Node) return;
        for (const auto& [transition, kindOf] :
             {std::pair{id + 1000, kes::DataPointKind::ParentTransition},
              std::pair{id + 2000, kes::DataPointKind::SiblingTransition}}) {
            const kes::DataPointRecord t{static_cast<uint32_t>(kindOf), 0, 0, 0, 0};
            d.beginDataPoint(static_cast<int32_t>(transition), &t);
            d.endDataPoint(nullptr);
        }
    }
    /// A document root (1) with nodes 11 to 10 + n under it.
    void data(int32_t n) {
        point(1, kes::DataPointKind::DocumentRoot);
        for (int32_t i = 0; i < n; ++i) point(11 + i, kes::DataPointKind::Node, 1, static_cast<uint32_t>(i));
    }
    void shape(int32_t code) {
        kes::ShapeRecord record{};
        record.size = sizeof record;
        d.beginShape();
        d.shape(code, &record, nullptr, nullptr);
        d.endShape();
    }
    /// A root without shape and, for each child node of the document root, a rectangle.
    void rectanglePerChild(int32_t layoutId, uint32_t colourStyle = kUnset) {
        d.beginLayoutDef(1, layoutId, 0, 0, nullptr);
        d.beginLayoutNode(&kUnsetNode);
        d.beginForEach();
        d.addAxis(3);
        d.addPointType(5);
        kes::LayoutNodeRecord item = kUnsetNode;
        item.colourStyleId = colourStyle;
        d.beginLayoutNode(&item);
        shape(kRectangle);
        d.endLayoutNode();
        d.endForEach();
        d.endLayoutNode();
        d.endLayoutDef();
    }
    int32_t polygons() const {
        return static_cast<int32_t>(
            std::count_if(vect.log.lines.begin(), vect.log.lines.end(),
                          [](const std::string& line) { return line.starts_with("polygon("); }));
    }
};

int32_t codeOf(const auto& call) {
    try {
        call();
    } catch (const kes::Exception& e) {
        return static_cast<int32_t>(e.getCode());
    }
    return 0;
}

TEST(DiagramDrawing, EndDiagramDrawsEachNodesShapeInTheFrame) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout);
    s.data(2);
    s.d.endDiagram();
    // Without algorithms every node covers its parent: two rectangles over the whole frame.
    const char* frame = "[(100 200) (500 200) (500 400) (100 400) (100 200)]";
    ASSERT_EQ(s.polygons(), 2);
    EXPECT_EQ(s.vect.log.lines.at(0), std::string("polygon(") + frame + ", no pen, brush 0 #ffffff, -)");
    EXPECT_EQ(s.stage.dataDiagram(), nullptr);
    EXPECT_EQ(s.stage.layoutDiagram(), nullptr);
}

TEST(DiagramDrawing, AnUnsupportedLayoutIsDrawnAsTheBlockList) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(9999);
    s.data(5);
    s.d.endDiagram();
    EXPECT_EQ(s.polygons(), 5);  // one block per node
}

TEST(DiagramDrawing, ABlockListOfManyNodesDrawsEachOnce) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(9999);
    s.data(400);
    s.d.endDiagram();
    EXPECT_EQ(s.polygons(), 400);
}

TEST(DiagramDrawing, NodesOnACircleOfParentsStayUndrawnAndTheRestDraws) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout);
    s.data(1);
    s.point(21, kes::DataPointKind::Node, 22, 0);
    s.point(22, kes::DataPointKind::Node, 21, 0);
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), 0);
    EXPECT_EQ(s.polygons(), 1);
}

TEST(DiagramDrawing, AFailingStepDropsTheDiagramAndTheNextOneDraws) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout, 5);
    // A span over a given but empty list fails once a node falls between two entries.
    s.d.beginColorStyle(5);
    const kes::Palette empty;
    s.d.setFillColorList(3, &empty);
    s.d.endColorStyle();
    s.data(3);
    EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), 15);
    EXPECT_EQ(s.stage.dataDiagram(), nullptr);
    EXPECT_EQ(s.stage.layoutDiagram(), nullptr);

    s.vect.log.clear();
    s.d.beginDiagram(2, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout);
    s.data(2);
    s.d.endDiagram();
    EXPECT_EQ(s.polygons(), 2);
}

TEST(DiagramDrawing, ADiagramCutOffHalfWayIsDroppedByTheNextRendering) {
    Stage s;
    s.d.beginDiagram(1, kFrame, &kes::defaultStyle());
    s.d.beginLayoutDef(1, kSupportedLayout, 0, 0, nullptr);
    s.d.beginLayoutNode(&kUnsetNode);
    s.d.beginForEach();
    s.component->beginExecute(true);
    s.d.beginDiagram(2, kFrame, &kes::defaultStyle());
    s.rectanglePerChild(kSupportedLayout);
    s.data(1);
    s.d.endDiagram();
    EXPECT_EQ(s.polygons(), 1);
}

TEST(DiagramDrawing, AnEmptyFrameDrawsWithoutFailing) {
    // Without algorithms, and as the block list, whose snake and text find no room at any scale.
    for (const int32_t layout : {kSupportedLayout, 9999}) {
        Stage s;
        const int32_t nothing[4] = {50, 50, 50, 50};
        s.d.beginDiagram(1, nothing, &kes::defaultStyle());
        s.rectanglePerChild(layout);
        s.data(3);
        EXPECT_EQ(codeOf([&] { s.d.endDiagram(); }), 0) << layout;
        EXPECT_EQ(s.stage.dataDiagram(), nullptr) << layout;
    }
}

}  // namespace
}  // namespace smartarttovect
