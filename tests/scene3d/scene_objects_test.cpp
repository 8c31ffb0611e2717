/*
 * Checks the tree of scene objects, the faces in it and the solids swept from them. The factory
 * puts a new object under the root, and adding it elsewhere moves it, so the container tests
 * follow parent, sibling and child links through such moves. Coordinates live in points from the
 * pool that several figures may share, so tests move or project points and then question the faces
 * that use them. Misuse is checked through the error code of the exception thrown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/solid_checks.h"
#include "support/error_code.h"
#include "support/recorders/vect_recorder.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

// The references lead into scene, so it must be declared before them. GoogleTest makes a new
// fixture for each test, so no objects carry over from one test to the next.
struct SceneFixture : ::testing::Test {
    Scene3D scene;
    Factory3D& factory = scene.factory();
    Group3D& root = scene.root();
    PointPool& pool = factory.pool();
};

using ContainerTest = SceneFixture;

TEST_F(ContainerTest, AddingMovesAnObjectOutOfTheRoot) {
    Element3D* element = factory.createElement();
    Line3D* line = factory.createLineAt({0, 0, 0}, {1, 1, 1}, nullptr);
    ASSERT_EQ(root.childCount(), 2);
    element->add(*line);
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(element->last(), line);
    EXPECT_EQ(line->parent(), element);
    EXPECT_EQ(root.first(), element);
    // The line was the root's last child, so taking it out must also move the root's end link back
    // to element.
    EXPECT_EQ(root.last(), element);
}

TEST_F(ContainerTest, InsertPutsChildrenAtAnIndexOrAtTheEnd) {
    Group3D* group = factory.createGroup();
    Element3D* a = factory.createElement();
    Element3D* b = factory.createElement();
    group->add(*a);
    group->add(*b);
    Element3D* c = factory.createElement();
    group->insert(0, *c);
    EXPECT_EQ(group->first(), c);
    Element3D* d = factory.createElement();
    // The group has three children, so index 5 is past the end and means append, not an error.
    group->insert(5, *d);
    EXPECT_EQ(group->last(), d);
    // The children are now c, d, a, b. As d was the last child, the end link has to go back to b,
    // and the count must stay at 4 because d is unlinked before it is linked again.
    group->insert(1, *d);  // moving within the same container
    EXPECT_EQ(c->next(), d);
    EXPECT_EQ(d->next(), a);
    EXPECT_EQ(group->childCount(), 4);
    EXPECT_EQ(group->last(), b);
    group->insertAfter(*d, *d);  // after itself: nothing
    EXPECT_EQ(d->next(), a);
    EXPECT_EQ(c->next(), d);
    // The second argument is moved behind the first. c goes from the front to the back, so both
    // end links change at once.
    group->insertAfter(*b, *c);
    EXPECT_EQ(group->last(), c);
    EXPECT_EQ(group->first(), d);
}

TEST_F(ContainerTest, AContainerCannotGoIntoItselfOrBelowItself) {
    Group3D* outer = factory.createGroup();
    Group3D* inner = factory.createGroup();
    outer->add(*inner);
    EXPECT_EQ(codeOf([&] { outer->add(*outer); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { inner->add(*outer); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { inner->insert(0, *outer); }), ERROR_INVALID_STATE);
    // The refused calls must leave all links as they were. A container below itself would form a
    // loop cut off from the root.
    EXPECT_EQ(inner->parent(), outer);
    EXPECT_EQ(outer->parent(), &root);
    EXPECT_EQ(root.childCount(), 1);

    Element3D* stranger = factory.createElement();
    // The first argument has to be a child of the container that is called; stranger still sits
    // under the root. The same rule holds for remove.
    EXPECT_EQ(codeOf([&] { outer->insertAfter(*stranger, *inner); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { outer->remove(*stranger); }), ERROR_INVALID_STATE);
    // remove hands ownership to the caller: the object has no parent any more and is deleted with
    // this pointer.
    const std::unique_ptr<Object3D> removed = outer->remove(*inner);
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(outer->childCount(), 0);
}

TEST_F(ContainerTest, ALongListIsDeletedWithoutDeepRecursion) {
    // A scene of its own, hiding the fixture's, so that the deletion happens inside the test body.
    auto scene = std::make_unique<Scene3D>();
    Point3D* p = scene->factory().pool().newPoint(0, 0, 0);
    // The lines form one sibling list 300000 long. Deleting it by one nested call per sibling
    // could exhaust the stack, so reset returning normally is the actual check.
    for (int i = 0; i < 300000; ++i) scene->factory().createLine(p, p, nullptr);
    EXPECT_EQ(scene->root().childCount(), 300000);
    scene.reset();
}

TEST_F(ContainerTest, BoundsAreCachedUntilRecomputed) {
    Element3D* box = factory.createBox({0, 0, 0}, 2, 3, 4, nullptr);
    // false accepts a box computed earlier, and moving an object does not discard it. Code that
    // has moved points must pass true to see the change, here 2 + 10 = 12.
    EXPECT_EQ(root.getBounds(false).max, (Vector3D{2, 3, 4}));
    box->translate(10, 0, 0);
    EXPECT_EQ(root.getBounds(false).max, (Vector3D{2, 3, 4}));
    EXPECT_EQ(root.getBounds(true).max, (Vector3D{12, 3, 4}));
    EXPECT_EQ(root.getBounds(true).min, (Vector3D{10, 0, 0}));
}

TEST_F(ContainerTest, TransformMovesEachSharedPointOnce) {
    Point3D* shared = pool.newPoint(1, 0, 0);
    Element3D* element = factory.createElement();
    element->add(*factory.createLine(shared, pool.newPoint(0, 1, 0), nullptr));
    element->add(*factory.createLine(shared, pool.newPoint(0, 0, 1), nullptr));
    // The point belongs to two lines. Moving it once per line would put it at x = 11 instead of 6.
    element->translate(5, 0, 0);
    EXPECT_EQ(shared->world, (Vector3D{6, 0, 0}));
}

TEST_F(ContainerTest, LightsAreCollectedFromGroupsOnly) {
    Lightsource3D* light = factory.createLightsource();
    EXPECT_EQ(light->color, 0xFFFFFFu);
    EXPECT_EQ(light->direction(), (Vector3D{0, 0, 1}));
    EXPECT_TRUE(light->setDirection(0, 3, 4));
    // The direction is stored with length 1: (0, 3, 4) has length 5, so y is 3 / 5. A zero vector
    // cannot be scaled that way and is refused with false.
    EXPECT_FLOAT_EQ(light->direction().y, 0.6f);
    EXPECT_FALSE(light->setDirection(0, 0, 0));
    Element3D* element = factory.createElement();
    element->add(*factory.createLightsource());
    LightList lights;
    root.collectLights(lights);
    ASSERT_EQ(lights.count(), 1);
    EXPECT_EQ(lights.get(0), light);
    // A light has no extent; its box is marked invalid, so it must not be read as a box at the
    // origin.
    EXPECT_FALSE(light->getBounds(true).valid);
}

using FaceTest = SceneFixture;

TEST_F(FaceTest, APolygonTakesItsPlaneFromTheFirstTripleThatSpansOne) {
    Polygon3D* polygon = factory.createPolygon(nullptr);
    for (const Vector3D& p : {Vector3D{0, 0, 0}, Vector3D{1, 0, 0}, Vector3D{2, 0, 0}}) {
        polygon->addVertex(pool.newPoint(p));
    }
    // Three points on one line span no plane. The polygon accepts them and waits for more, and
    // until then it counts as visible because there is no normal to test.
    EXPECT_EQ(polygon->plane(), nullptr);
    EXPECT_TRUE(polygon->isVisible({0, 0, 1}));
    EXPECT_EQ(codeOf([&] { polygon->extrude({0, 0, 1}, false); }), ERROR_CONNECTION);
    try {
        // Thrown again to read the text, which codeOf does not give. The message lists the
        // vertices that failed to span a plane.
        polygon->extrude({0, 0, 1}, false);
    } catch (const Exception& e) {
        EXPECT_STREQ(e.getMessage().c_str(),
                     "[0x12] Polygon has no normal vector(0.000000,0.000000,0.000000), "
                     "(1.000000,0.000000,0.000000), (2.000000,0.000000,0.000000)");
    }
    // This vertex lies off the line. Adding it makes the polygon look again and find a plane,
    // although its first three points still have none.
    polygon->addVertex(pool.newPoint(2, 1, 0));
    ASSERT_NE(polygon->plane(), nullptr);
    EXPECT_EQ(polygon->plane()->p1, polygon->getVertex(2));
    EXPECT_EQ(codeOf([&] { polygon->getVertex(4); }), ERROR_INDEX_OUT_OF_RANGE);
    // These three corners do span a plane, so the refusal is not about geometry; the polygon
    // already holds a plane at this point.
    EXPECT_EQ(codeOf([&] {
                  polygon->setPlane(polygon->getVertex(0), polygon->getVertex(1), polygon->getVertex(3));
              }),
              ERROR_INVALID_STATE);
}

TEST_F(FaceTest, FixedFacesCheckTheirPlaneAndIndices) {
    Point3D* a = pool.newPoint(0, 0, 0);
    Point3D* b = pool.newPoint(1, 0, 0);
    Point3D* c = pool.newPoint(2, 0, 0);
    // A triangle can gain no further corners, so points on one line are refused at creation, where
    // a polygon would wait.
    EXPECT_EQ(codeOf([&] { factory.createTriangle(a, b, c, nullptr, 0); }), ERROR_INVALID_STATE);
    Triangle3D* triangle = factory.createTriangle(a, b, pool.newPoint(0, 1, 0), nullptr, 0);
    // A bad index gives ERROR_INVALID_STATE for triangles and lines but ERROR_INDEX_OUT_OF_RANGE
    // for polygons, so code that handles the error must know which figure it has.
    EXPECT_EQ(codeOf([&] { triangle->getVertex(3); }), ERROR_INVALID_STATE);
    Line3D* line = factory.createLine(a, b, nullptr);
    EXPECT_EQ(codeOf([&] { line->getVertex(-1); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { line->extrude({0, 0, 1}, false); }), ERROR_CONNECTION);
}

TEST_F(FaceTest, VisibilityOverridesTheOrientation) {
    Quadrangle3D* away = factory.createRectangleXY({0, 0, 0}, 1, 1, -1, nullptr);
    Matrix3D identity;
    pool.project(identity);
    // Projected bounds are built from projected coordinates, so the pool has to be projected
    // before they are recomputed.
    root.getProjectedBounds(true);
    EXPECT_FALSE(away->isVisible({0, 0, 1}));
    away->visibility = 1;
    EXPECT_TRUE(away->isVisible({0, 0, 1}));
    // Seen along -z this face would show, as its normal is -z too, so false can come only from the
    // flag.
    away->visibility = -1;
    EXPECT_FALSE(away->isVisible({0, 0, -1}));
}

TEST_F(FaceTest, TrianglesDrawHiddenEdgesAsAFillAlone) {
    Pen pen(0x00FF00, 0);
    Brush brush(0x0000FF, 0);
    Style3D* style = factory.styles().add(&pen, &brush);
    Triangle3D* triangle = factory.createTriangleAt({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, style, 0);
    Matrix3D identity;
    pool.project(identity);

    struct Case {
        // A bit set of edges not to draw: 7 hides all three, 5 is 1 + 4 and leaves the edge of bit
        // 2, from the second corner to the third, and 1 leaves two edges.
        uint32_t edgeHide;
        bool outlineOverride;
        std::vector<std::string> expected;
        // True when the polygon call draws the outline itself. That works just for a complete
        // outline; with hidden edges the fill gets no pen and the visible edges follow as lines.
        // The override ignores the mask and restores the full outline.
        bool fillHasPen;
    };
    const Case cases[] = {
        {0, false, {"polygon"}, true},          {7, false, {"polygon"}, false},
        {5, false, {"polygon", "line"}, false}, {1, false, {"polygon", "line", "line"}, false},
        {5, true, {"polygon"}, true},
    };
    for (const Case& c : cases) {
        // The one triangle is changed from case to case, so both settings are written each time,
        // and a new recorder keeps the shapes of different cases apart.
        triangle->edgeHide = c.edgeHide;
        scene.outlineOverride = c.outlineOverride;
        VectRecorder out;
        triangle->draw(nullptr, &out, nullptr);
        std::vector<std::string> kinds;
        for (const PointListCall& shape : out.pointLists) kinds.push_back(shape.operation);
        EXPECT_EQ(kinds, c.expected) << "edges " << c.edgeHide;
        EXPECT_EQ(out.pointLists[0].hasPen, c.fillHasPen) << "edges " << c.edgeHide;
        EXPECT_TRUE(out.pointLists[0].brush.has_value());
        if (c.edgeHide == 5 && !c.outlineOverride) {
            EXPECT_EQ(out.pointLists[1].points()[0].x, 10);  // only p1-p2
        }
    }
    scene.outlineOverride = true;
    VectRecorder out;
    triangle->draw(nullptr, &out, nullptr);
    EXPECT_EQ(out.pointLists[0].pen->paint().getColor(), 0x000000u);  // the scene's default pen
}

TEST_F(FaceTest, LinesDrawWithTheirOwnPenOrNotAtAll) {
    Line3D* hidden = factory.createLineAt({0, 0, 0}, {3, 4, 0}, nullptr);
    Pen pen(0x123456, 0);
    Line3D* shown = factory.createLineAt({1.9f, -2.9f, 0}, {3, 4, 0}, factory.styles().add(&pen, nullptr));
    Matrix3D identity;
    pool.project(identity);
    VectRecorder out;
    hidden->draw(nullptr, &out, nullptr);
    EXPECT_TRUE(out.pointLists.empty());
    shown->draw(nullptr, &out, nullptr);
    ASSERT_EQ(out.pointLists.size(), 1u);
    EXPECT_EQ(out.pointLists[0].points()[0].x, 1);  // truncated toward zero
    EXPECT_EQ(out.pointLists[0].points()[0].y, -2);
    EXPECT_EQ(out.pointLists[0].pen->paint().getColor(), 0x123456u);
    EXPECT_FALSE(out.pointLists[0].hasTransform);
}

using ExtrusionTest = SceneFixture;

TEST_F(ExtrusionTest, ThePolygonBaseTurnsToFaceAwayFromTheSweep) {
    // The corners run counterclockwise seen from +z, so the normal is +z. Sweeping both ways
    // covers the case that needs a turn and the case that does not.
    for (const float dz : {10.0f, -10.0f}) {
        Polygon3D* base = factory.createPolygon(nullptr);
        for (const Vector3D& p :
             {Vector3D{0, 0, 0}, Vector3D{4, 0, 0}, Vector3D{4, 3, 0}, Vector3D{0, 3, 0}}) {
            base->addVertex(pool.newPoint(p));
        }
        Point3D* second = base->getVertex(1);
        Element3D* solid = base->extrude({0, 0, dz}, false);
        ASSERT_EQ(solid->childCount(), 6);
        EXPECT_EQ(solid->first(), base);
        // For dz = 10 the normal would point into the solid, so the corner order is reversed and
        // index 1 holds another point. For dz = -10 the base already faces outward and is left as
        // it is.
        EXPECT_EQ(base->getVertex(1) == second, dz < 0) << "reversed only against the normal";
        EXPECT_LT(base->plane()->normal.z * dz, 0.0f);
        testing::expectClosedAndOutward(*solid);
    }
}

TEST_F(ExtrusionTest, EdgesOfLengthZeroGetNoSide) {
    Polygon3D* area = factory.createPolygon(nullptr);
    // The second and third corners coincide, so one of the five edges has no length. A side built
    // on it would have no normal, and skipping it leaves 4 sides + base + top = 6.
    for (const Vector3D& p :
         {Vector3D{0, 0, 0}, Vector3D{5, 0, 0}, Vector3D{5, 0, 0}, Vector3D{5, 4, 0}, Vector3D{0, 4, 0}}) {
        area->addVertex(pool.newPoint(p));
    }
    Element3D* solid = area->extrude({0, 0, -2}, true);
    EXPECT_EQ(solid->childCount(), 6);  // base, four sides, top
    testing::expectClosedAndOutward(*solid);
}

TEST_F(ExtrusionTest, SidesWithoutOutlineUseACopyOfTheStyle) {
    Pen pen(0x00FF00, 0);
    Style3D* style = factory.styles().add(&pen, nullptr);
    Quadrangle3D* base = factory.createRectangleXZ({0, 0, 0}, 2, 2, -1, style);
    // true asks for sides without an outline. The solid lists its base first, then the top, then
    // the sides, and the indices below rely on that order.
    Element3D* solid = base->extrude({0, 3, 0}, true);
    const std::vector<Figure3D*> faces = testing::facesOf(*solid);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(faces[0], base);
    EXPECT_EQ(faces[1]->style, style);  // the top
    EXPECT_NE(faces[2]->style, style);
    // The pen is removed in a copy because base and top share the original style, which must keep
    // its pen.
    EXPECT_TRUE(faces[2]->style->pen.isNull());
    EXPECT_FALSE(style->pen.isNull());
    testing::expectClosedAndOutward(*solid);

    // This corner order gives a normal of -z, already against the sweep along +z. It also shows
    // that a face without a style can be swept.
    Triangle3D* triangle = factory.createTriangleAt({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, nullptr, 0);
    testing::expectClosedAndOutward(*triangle->extrude({0, 0, 1}, false));

    // Made without the factory, so it belongs to no container, and it has no corners either. The
    // error differs from the ERROR_CONNECTION of a polygon in the tree that lacks a normal.
    auto loose = std::make_unique<Polygon3D>(&scene, nullptr);
    EXPECT_EQ(codeOf([&] { loose->extrude({0, 0, 1}, false); }), ERROR_INVALID_STATE);
}

}  // namespace
}  // namespace kes
