/*
 * Checks how faces are cut into triangles and put in drawing order. Triangulating and splitting
 * replace a face inside its container, so the tests read the result back from the container's
 * children and, where a list is passed, from that list too. Total area shows that nothing was lost
 * or doubled, and the edge flags show that cuts do not appear as outlines. The depth sort needs
 * projected points, while the BSP sort runs without projection here and may cut faces of the scene
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/solid_checks.h"

namespace kes {
namespace {

using testing::facesOf;

// The polygon helper takes new pool points for each call, so polygons built with it share no
// vertices.
struct OrderingTest : ::testing::Test {
    Scene3D scene;
    Factory3D& factory = scene.factory();

    Polygon3D* polygon(const std::vector<Vector3D>& points) {
        Polygon3D* p = factory.createPolygon(nullptr);
        for (const Vector3D& v : points) p->addVertex(factory.pool().newPoint(v));
        return p;
    }
};

// The winding normal is as long as twice the face's area, hence the division by 2.
float areaOf(const Figure3D& face) {
    return std::sqrt(Vector3D::dot(testing::windingNormal(face), testing::windingNormal(face))) / 2;
}

// Every face has to be a triangle by now, so a polygon or quadrangle that was left uncut fails
// here.
std::vector<Triangle3D*> trianglesIn(const ComplexObject3D& container) {
    std::vector<Triangle3D*> out;
    for (Figure3D* face : facesOf(container)) {
        auto* triangle = dynamic_cast<Triangle3D*>(face);
        EXPECT_NE(triangle, nullptr);
        out.push_back(triangle);
    }
    return out;
}

// Edges of the triangles that are drawn, counted once for each triangle.
int visibleEdges(const std::vector<Triangle3D*>& triangles) {
    int count = 0;
    for (const Triangle3D* t : triangles) {
        // A set bit hides its edge. An inner edge belongs to two triangles, so if both left it
        // visible it would be counted twice.
        for (uint32_t bit : {1u, 2u, 4u}) count += (t->edgeHide & bit) == 0 ? 1 : 0;
    }
    return count;
}

TEST_F(OrderingTest, QuadrangleSplitsAlongAHiddenDiagonal) {
    Element3D* element = factory.createElement();
    Quadrangle3D* quad = factory.createQuadrangleAt({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, nullptr, 0);
    quad->diffuse = 0x123456;
    element->add(*quad);
    // This second child shows where the pieces go: they must take the quadrangle's place in front
    // of the line, not be appended behind it.
    element->add(*factory.createLineAt({0, 0, 0}, {1, 1, 1}, nullptr));
    FigureList pieces;
    EXPECT_TRUE(quad->triangulate(&pieces));
    ASSERT_EQ(pieces.count(), 2);
    ASSERT_EQ(element->childCount(), 3);
    EXPECT_EQ(element->first(), pieces.get(0));
    EXPECT_EQ(element->first()->next(), pieces.get(1));
    float area = 0;
    for (Figure3D* piece : pieces) {
        // Bit 4 is the diagonal in both halves, so their other two edges still draw the original
        // outline.
        EXPECT_EQ(static_cast<Triangle3D*>(piece)->edgeHide, 4u);
        EXPECT_EQ(piece->diffuse, 0x123456u);
        // The pieces keep the winding of the quadrangle; a reversed one would face away from the
        // viewer's side.
        EXPECT_GT(testing::windingNormal(*piece).z, 0.0f);
        area += areaOf(*piece);
    }
    EXPECT_FLOAT_EQ(area, 1.0f);
}

TEST_F(OrderingTest, ConcavePolygonClipsIntoTrianglesThatOutlineOnlyItsEdges) {
    // An L of area 3.
    Element3D* element = factory.createElement();
    element->add(*polygon({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}));
    Polygon3D* l = static_cast<Polygon3D*>(element->first());
    EXPECT_TRUE(l->triangulate(nullptr));
    const std::vector<Triangle3D*> triangles = trianglesIn(*element);
    // Clipping a simple outline of n vertices yields n - 2 triangles, here 6 - 2 = 4.
    ASSERT_EQ(triangles.size(), 4u);
    float area = 0;
    for (const Triangle3D* t : triangles) {
        area += areaOf(*t);
        EXPECT_GT(testing::windingNormal(*t).z, 0.0f);
        // No triangle covers the missing corner square (1..2, 1..2).
        Vector3D centre = (t->getVertex(0)->world + t->getVertex(1)->world + t->getVertex(2)->world) / 3.0f;
        EXPECT_FALSE(centre.x > 1 && centre.y > 1);
    }
    EXPECT_FLOAT_EQ(area, 3.0f);
    // Four triangles have 12 edges. Six are the outline, and the other six are three inner cuts
    // seen from both sides, which have to be hidden.
    EXPECT_EQ(visibleEdges(triangles), 6);
}

TEST_F(OrderingTest, FlatPiecesAreLeftOutAndClippingEnds) {
    Element3D* element = factory.createElement();
    // The point (1, 0, 0) lies in the middle of an edge, so a triangle of the first three points
    // would be flat. Leaving such a piece out must not cost any of the 2 x 2 area.
    element->add(*polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}));
    static_cast<Polygon3D*>(element->first())->triangulate(nullptr);
    float area = 0;
    for (const Triangle3D* t : trianglesIn(*element)) area += areaOf(*t);
    EXPECT_FLOAT_EQ(area, 4.0f);

    Element3D* line = factory.createElement();
    line->add(*polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    // With all points on one line there is no triangle to make. The call still reports success and
    // removes the polygon, so a container can end up empty.
    EXPECT_TRUE(static_cast<Polygon3D*>(line->first())->triangulate(nullptr));
    EXPECT_EQ(line->childCount(), 0);
}

TEST_F(OrderingTest, ACrossingOutlineGetsItsCrossingAsAVertex) {
    Element3D* element = factory.createElement();
    // The edges from (0, 0) to (2, 2) and from (2, 0) to (0, 2) cross at (1, 1), which is not one
    // of the four points. Each half is a triangle with a base of 2 and a height of 1, so its area
    // is 1.
    element->add(*polygon({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}));
    static_cast<Polygon3D*>(element->first())->triangulate(nullptr);
    const std::vector<Triangle3D*> triangles = trianglesIn(*element);
    ASSERT_EQ(triangles.size(), 2u);
    for (const Triangle3D* t : triangles) {
        EXPECT_FLOAT_EQ(areaOf(*t), 1.0f);
        bool touchesCrossing = false;
        for (int i = 0; i < 3; ++i) touchesCrossing |= t->getVertex(i)->world == Vector3D{1, 1, 0};
        EXPECT_TRUE(touchesCrossing);
    }
}

TEST_F(OrderingTest, TrianglesSplitWhereAPlaneCrossesThem) {
    Point3D* a = factory.pool().newPoint(0, 0, 0);
    Point3D* b = factory.pool().newPoint(1, 0, 0);
    Point3D* c = factory.pool().newPoint(0, 1, 0);
    const Plane3D atX2(factory.pool().newPoint(2, 0, 0), factory.pool().newPoint(2, 1, 0),
                       factory.pool().newPoint(2, 0, 1));
    const Plane3D atXHalf(factory.pool().newPoint(0.5f, 0, 0), factory.pool().newPoint(0.5f, 1, 0),
                          factory.pool().newPoint(0.5f, 0, 1));
    const Plane3D diagonal(factory.pool().newPoint(0, 0, 0), factory.pool().newPoint(1, 1, 0),
                           factory.pool().newPoint(0, 0, 1));

    struct Case {
        const Plane3D* plane;
        uint32_t edgeHide;
        int pieces;
        int visible;
    };
    const Case cases[] = {
        {&atX2, 0, 0, 3},      // wholly on one side
        {&atXHalf, 0, 3, 3},   // through two edges: every original edge stays drawn
        {&diagonal, 0, 2, 3},  // through a vertex
        {&atXHalf, 1, 3, 2},   // the hidden edge a-b stays hidden in both of its parts
    };
    for (const Case& test : cases) {
        Element3D* element = factory.createElement();
        // The triangle is new in each case but its points are shared, so a split has to make new
        // points at the cuts and leave a, b and c where they are.
        Triangle3D* triangle = factory.createTriangle(a, b, c, nullptr, test.edgeHide);
        element->add(*triangle);
        FigureList pieces;
        // The return value tells whether anything was cut. With the plane at x = 2 the list stays
        // empty and the triangle remains as the element's child.
        EXPECT_EQ(triangle->split(*test.plane, &pieces), test.pieces > 0);
        ASSERT_EQ(pieces.count(), test.pieces);
        const std::vector<Triangle3D*> triangles = trianglesIn(*element);
        float area = 0;
        for (const Triangle3D* t : triangles) {
            area += areaOf(*t);
            // Pieces touch the plane along the cut, and that contact must not make them classify
            // as 0.
            EXPECT_NE(t->classifyAgainst(*test.plane), 0);
        }
        EXPECT_FLOAT_EQ(area, 0.5f);
        if (test.pieces > 0) {
            // Outlines of original edges: a-b split in two counts as two visible segments.
            const int originalSegments =
                test.edgeHide == 1 ? test.visible + 1 : test.visible + (test.pieces == 3 ? 2 : 1);
            EXPECT_EQ(visibleEdges(triangles), originalSegments) << "pieces " << test.pieces;
        }
    }
}

TEST_F(OrderingTest, AContainerSplitsEachChildOnceWhileTheyReplaceThemselves) {
    Element3D* element = factory.createElement();
    element->add(*factory.createTriangleAt({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, nullptr, 0));
    element->add(*factory.createTriangleAt({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, nullptr, 0));
    const Plane3D atXHalf(factory.pool().newPoint(0.5f, 0, 0), factory.pool().newPoint(0.5f, 1, 0),
                          factory.pool().newPoint(0.5f, 0, 1));
    FigureList pieces;
    EXPECT_TRUE(element->split(atXHalf, &pieces));
    // Each triangle gives three pieces, which replace it in the list being walked. The walk has to
    // step over them, or it would offer the new pieces to the plane again or miss the second
    // triangle.
    EXPECT_EQ(pieces.count(), 6);
    EXPECT_EQ(element->childCount(), 6);
    EXPECT_FALSE(element->split(atXHalf, nullptr));  // every piece lies on one side now
}

TEST_F(OrderingTest, DepthSortPutsFarFacesFirstAndKeepsOverlapsInOrder) {
    Quadrangle3D* near = factory.createRectangleXY({0, 0, 1}, 1, 1, 1, nullptr);
    Quadrangle3D* far = factory.createRectangleXY({0, 0, 9}, 1, 1, 1, nullptr);
    Quadrangle3D* middle = factory.createRectangleXY({0, 0, 5}, 1, 1, 1, nullptr);
    FigureSet3D stacked(&scene);
    // Projection comes before sorting, because the sort compares projected depths. Greater z is
    // farther away, so the order is 9, 5, 1.
    Projection3D().project(stacked);
    stacked.sortByDepth();
    EXPECT_EQ(stacked.at(0), far);
    EXPECT_EQ(stacked.at(1), middle);
    EXPECT_EQ(stacked.at(2), near);

    // A figure set collects the faces of its whole scene, so a separate scene keeps the three
    // squares above out of this comparison.
    Scene3D overlapping;
    Factory3D& f = overlapping.factory();
    Quadrangle3D* first = f.createRectangleXZ({0, 0, 0}, 1, 4, -1, nullptr);
    // The depths run from 0 to 4 and from 2 to 6. As the ranges overlap, neither face is clearly
    // behind the other, and the order of creation stands even though the second reaches farther.
    Quadrangle3D* second = f.createRectangleXZ({0, 1, 2}, 1, 4, -1, nullptr);
    FigureSet3D set(&overlapping);
    Matrix3D identity;
    // Projecting the pool with an identity matrix sets the projected points without moving them,
    // so depth equals z.
    f.pool().project(identity);
    set.sortByDepth();
    EXPECT_EQ(set.at(0), first);
    EXPECT_EQ(set.at(1), second);
}

TEST_F(OrderingTest, BspOfParallelFacesCutsNothing) {
    for (float z : {0.0f, 2.0f, 4.0f, 6.0f}) factory.createRectangleXY({0, 0, z}, 1, 1, 1, nullptr);
    FigureSet3D set(&scene);
    set.sortByBsp();
    EXPECT_EQ(set.count(), 4);
    EXPECT_EQ(scene.root().childCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(dynamic_cast<Quadrangle3D*>(set.at(i)), nullptr);
    // Behind the splitter first, then the splitter, then the faces in front.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(set.at(i - 1)->getBounds(true).min.z, set.at(i)->getBounds(true).min.z);
}

TEST_F(OrderingTest, BspHandsEveryPieceOfACutFaceToASide) {
    Quadrangle3D* splitter = factory.createRectangleXY({0, 0, 0}, 1, 1, 1, nullptr);
    factory.createRectangleXY({0, 0, 2}, 1, 1, 1, nullptr);
    factory.createRectangleXY({0, 0, -2}, 1, 1, 1, nullptr);
    // This face runs from z = -3 to 3 at x = 0.5. Split along its diagonal it gives two triangles
    // that both cross z = 0, and three pieces from each make the six expected below.
    factory.createRectangleYZ({0.5f, 0, -3}, 1, 6, 1, nullptr);  // straddles z = 0
    FigureSet3D set(&scene);
    set.sortByBsp();
    ASSERT_EQ(set.count(), 9);  // three squares and six pieces of the cut one
    // As many slots as figures means that the cut face has left no gap in the set.
    ASSERT_EQ(set.slots(), 9);
    int at = -1;
    float cutArea = 0;
    for (int i = 0; i < set.count(); ++i) {
        Figure3D* face = set.at(i);
        if (face == splitter) at = i;
        // The three squares remain quadrangles, so the triangles are exactly the pieces of the cut
        // face and their areas must add up to 1 * 6.
        if (dynamic_cast<Triangle3D*>(face) != nullptr) cutArea += areaOf(*face);
    }
    ASSERT_GE(at, 0);
    for (int i = 0; i < set.count(); ++i) {
        if (i == at) continue;
        const BoundingBox3D& box = set.at(i)->getBounds(true);
        // Everything before the splitter lies behind it and everything after lies in front.
        // Equality is allowed because the cut edges lie on z = 0 itself.
        if (i < at) {
            EXPECT_LE(box.max.z, 0.0f) << i;
        } else {
            EXPECT_GE(box.min.z, 0.0f) << i;
        }
    }
    EXPECT_FLOAT_EQ(cutArea, 6.0f);
    // The pieces have also replaced the cut face in the scene, so sorting changes the scene and
    // not just the set.
    EXPECT_EQ(scene.root().childCount(), 9);
}

}  // namespace
}  // namespace kes
