/*
 * Places a laid-out text label in a scene and checks its anchor point, bounding box, drawing and
 * box edges. The label has to be laid out first, since its measured size feeds the box and the
 * second vertex. Drawing goes through a figure set after projection, and the text must reach the
 * label's own recorder rather than the shape recorder.
 */
#include "scene3d/label3d.h"

#include <gtest/gtest.h>

#include "layout/text_label.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"
#include "support/error_code.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using figeng::testing::TextRecorder;
using TextOut = figeng::testing::FixedFrameTextRecorder;

// The label keeps the address of the text recorder, so the recorder is declared first: it is then
// built before the label and destroyed after it.
struct LabelTest : ::testing::Test {
    Scene3D scene;
    Factory3D& factory = scene.factory();
    TextOut text;
    TextLabel label{u"Hello", &text, 1, 1, 1.0f, 0, 0};  // 50 x 20

    LabelTest() { label.layout(nullptr); }
};

TEST_F(LabelTest, StandsAtItsPointWithTheLabelsBoxAroundIt) {
    Label3D* placed = factory.createLabel({100, 50, 3}, 0x30003, &label);
    EXPECT_EQ(placed->visibility, 1);
    EXPECT_EQ(placed->classify(), 1);
    EXPECT_NEAR(placed->getVertex(1)->world.y, 70.0f, 1e-4f);  // one label height up
    EXPECT_NEAR(placed->getVertex(1)->world.x, 100.0f, 1e-4f);
    // A placed label has just two vertices, the anchor and the point above it, so index 2 is
    // refused.
    EXPECT_EQ(codeOf([&] { placed->getVertex(2); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { placed->extrude({0, 0, 1}, false); }), ERROR_CONNECTION);

    // This anchor code centres the 50 x 20 label on its point: x is 100 - 25 to 100 + 25, y is 50
    // - 10 to 50 + 10.
    const BoundingBox3D& box = placed->getBounds(true);
    EXPECT_EQ(box.min, (Vector3D{75, 40, 3}));
    EXPECT_EQ(box.max, (Vector3D{125, 60, 3}));

    placed->translate(10, 0, 0);  // the anchor alone moves
    EXPECT_EQ(placed->getVertex(0)->world.x, 110.0f);
    EXPECT_NEAR(placed->getVertex(1)->world.x, 100.0f, 1e-4f);
}

TEST_F(LabelTest, DrawsThroughItsOwnTextOutputAtTheMappedPoint) {
    Label3D* placed = factory.createLabel({10, 20, 0}, 0x10001, &label);
    placed->dx = 3;
    placed->dy = -4;
    // The hidden rectangle must not enter the figure set, which leaves the label as its one
    // figure.
    factory.createRectangleXY({0, 0, 0}, 100, 100, 1, nullptr)->visibility = -1;
    FigureSet3D set(&scene);
    Projection3D projection;
    projection.project(set);
    ASSERT_EQ(set.count(), 1);
    // Without any scaling the projected distance between the label's two vertices is its height,
    // 20.
    EXPECT_FLOAT_EQ(placed->projectedLength(), 20.0f);

    figeng::testing::VectRecorder shapes;
    const RECT rect{0, 0, 50, 20};  // the label's own box: no scale
    set.draw(&rect, &shapes, nullptr);
    EXPECT_TRUE(shapes.pointLists.empty());
    ASSERT_EQ(text.drawnBoxes.size(), 1u);
    EXPECT_EQ(text.drawnBoxes[0].origin().x, 3);  // (10 - 10) + 3
    EXPECT_EQ(text.drawnBoxes[0].origin().y, -4);
    EXPECT_EQ(text.drawnBoxes[0].anchor(), 0x10001u);
}

TEST_F(LabelTest, EdgesOfTheLabelsBoxByAnchor) {
    TextLabel wide(u"abcd", &text, 1, 1, 1.0f, 0, 0);  // 40 x 20
    wide.layout(nullptr);
    struct Case {
        uint32_t anchor;
        float left, right, top, bottom;
    };
    // The low half of the code sets the horizontal place and the high half the vertical one. With
    // the point at 100 and a width of 40, low 1 gives 100 to 140, low 2 gives 60 to 100 and low 3
    // gives 80 to 120. A high half out of range collapses the horizontal edges too, although the
    // low half is valid.
    const Case cases[] = {
        {0x10003, 80, 120, 80, 100},
        {0x20002, 60, 100, 100, 120},
        {0x30001, 100, 140, 90, 110},
        {0x50001, 100, 100, 100, 100},  // a baseline code is outside 1 to 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Factory3D::labelLeft(wide, 100, c.anchor), c.left) << std::hex << c.anchor;
        EXPECT_EQ(Factory3D::labelRight(wide, 100, c.anchor), c.right) << std::hex << c.anchor;
        EXPECT_EQ(Factory3D::labelTop(wide, 100, c.anchor), c.top) << std::hex << c.anchor;
        EXPECT_EQ(Factory3D::labelBottom(wide, 100, c.anchor), c.bottom) << std::hex << c.anchor;
    }
}

}  // namespace
}  // namespace kes
