/*
 * Builds flat shapes and solids through a scene's factory and checks their vertex counts,
 * positions, child order and the side their faces turn to. Facing is judged mainly by unitNormal,
 * which works from the order of the vertices, so a reversed outline shows up even if a stored
 * normal looks right. Solids go through a shared closed-and-outward check, several of them with
 * negative extents too. Refused input is recognised by its error code, and for boxes and spheres
 * also by the root's child count, which must not change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math/angles.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/solid_checks.h"
#include "support/error_code.h"

namespace kes {
namespace {

using figeng::testing::codeOf;
using testing::expectClosedAndOutward;
using testing::facesOf;

// GoogleTest builds a new fixture for each test, so root child counts and pool points never carry
// over from one test to another. The factory is a reference into the scene, which therefore has to
// be declared before it.
struct FactoryTest : ::testing::Test {
    Scene3D scene;
    Factory3D& factory = scene.factory();
};

// Scaling to length 1 makes the result independent of the face's size, so one component can be
// compared with 1 or -1. A face without area keeps a zero normal and fails such a comparison.
Vector3D unitNormal(const Figure3D& face) {
    Vector3D n = testing::windingNormal(face);
    n.normalize();
    return n;
}

TEST_F(FactoryTest, RectanglesFaceTheAxisTheNormalNamesWhateverTheExtents) {
    struct Case {
        AxisPlane plane;
        float e1, e2, normal;
        Vector3D expected;
    };
    // The sign of the normal argument decides the facing, and negative extents must not flip it:
    // (-2, 3) with normal 1 still faces +z. A normal of 0 has its own rule for each plane: it acts
    // like -1 on XY and XZ, but like 1 on YZ.
    const Case cases[] = {
        {AxisPlane::XY, 2, 3, 1, {0, 0, 1}},     {AxisPlane::XY, -2, 3, 1, {0, 0, 1}},
        {AxisPlane::XY, -2, -3, -1, {0, 0, -1}}, {AxisPlane::XY, 2, 3, 0, {0, 0, -1}},
        {AxisPlane::XZ, -5, 3, 1, {0, 1, 0}},    {AxisPlane::XZ, 5, 3, -1, {0, -1, 0}},
        {AxisPlane::XZ, 5, 3, 0, {0, -1, 0}},    {AxisPlane::YZ, 2, 3, 1, {1, 0, 0}},
        {AxisPlane::YZ, 2, -3, -1, {-1, 0, 0}},  {AxisPlane::YZ, 2, 3, 0, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quadrangle3D* face = factory.createRectangle(c.plane, {1, 1, 1}, c.e1, c.e2, c.normal, nullptr);
        const Vector3D n = unitNormal(*face);
        EXPECT_NEAR(n.x, c.expected.x, 1e-6f) << static_cast<int>(c.plane) << " " << c.e1 << " " << c.normal;
        EXPECT_NEAR(n.y, c.expected.y, 1e-6f) << static_cast<int>(c.plane) << " " << c.e1 << " " << c.normal;
        EXPECT_NEAR(n.z, c.expected.z, 1e-6f) << static_cast<int>(c.plane) << " " << c.e1 << " " << c.normal;
        // The plane stored with the face has to agree with its winding, because the two could
        // drift apart if only the vertex order were reversed.
        EXPECT_NEAR(Vector3D::dot(face->plane()->normal, c.expected), 1.0f, 1e-6f);
        EXPECT_EQ(face->edgeMask, 0u);
    }
}

TEST_F(FactoryTest, OutlinesAroundACentreLieAtTheirTrueAngles) {
    // Direction -1 runs counter-clockwise seen from +z, so with four segments vertex 1 lies at 90
    // degrees, (0, 10, 0), and the face looks towards +z.
    const Polygon3D* circle = factory.createCircleXY({0, 0, 0}, 10, -1, nullptr, 4);
    ASSERT_EQ(circle->getVertexCount(), 4);
    EXPECT_NEAR(circle->getVertex(1)->world.y, 10.0f, 1e-5f);  // 0, 1, 2, 3 quarter turns
    EXPECT_NEAR(unitNormal(*circle).z, 1.0f, 1e-6f);
    EXPECT_NEAR(unitNormal(*factory.createCircleXY({0, 0, 0}, 10, 1, nullptr, 8)).z, -1.0f, 1e-6f);
    // The same direction argument gives opposite facings on the YZ plane: 1 turns a circle to -x
    // but an ellipse to +x. Code that swaps one for the other there has to flip the sign.
    EXPECT_NEAR(unitNormal(*factory.createCircleYZ({0, 0, 0}, 10, 1, nullptr, 8)).x, -1.0f, 1e-6f);
    EXPECT_NEAR(unitNormal(*factory.createEllipseYZ({0, 0, 0}, 10, 5, 1, nullptr, 8)).x, 1.0f, 1e-6f);
    EXPECT_NEAR(unitNormal(*factory.createEllipseXZ({0, 0, 0}, 10, 5, 1, nullptr, 8)).y, 1.0f, 1e-6f);

    // On an ellipse of radii 20 and 10 the point at 45 degrees has x = y.
    const Polygon3D* ellipse = factory.createEllipseXY({0, 0, 0}, 20, 10, -1, nullptr, 8);
    // With eight segments vertex 1 is at 45 degrees. The true point is x = y = 200 / sqrt(500),
    // about 8.94, whereas scaling a unit circle's point would give about (14.1, 7.1).
    EXPECT_NEAR(ellipse->getVertex(1)->world.x, ellipse->getVertex(1)->world.y, 1e-4f);
    // A zero radius is an error, and for an ellipse one zero radius out of two is enough.
    EXPECT_EQ(codeOf([&] { factory.createCircleXZ({0, 0, 0}, 0, 1, nullptr, 8); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { factory.createEllipseXY({0, 0, 0}, 1, 0, 1, nullptr, 8); }), ERROR_INVALID_STATE);
}

TEST_F(FactoryTest, SectorsTakeAtLeastTwoSegments) {
    const int32_t rootBefore = scene.root().childCount();
    // The segment count is given for a full turn, so a quarter turn gets 36 / 4 = 9 segments.
    // These need 10 rim points, and the centre makes 11 vertices.
    EXPECT_EQ(factory.createSectorXY({0, 0, 0}, 5, 5, 0, kHalfPi, -1, nullptr, 36)->getVertexCount(), 11);
    // An angle of 0.01 covers far less than one of the 36 segments, so the minimum of two applies:
    // three rim points and the centre.
    EXPECT_EQ(factory.createSectorXY({0, 0, 0}, 5, 5, 0, 0.01f, -1, nullptr, 36)->getVertexCount(), 4);
    const Polygon3D* positive = factory.createSectorXY({1, 2, 3}, 5, 5, 0, kHalfPi, 1, nullptr, 36);
    EXPECT_EQ(positive->getVertex(0)->world, (Vector3D{1, 2, 3}));
    // Vertex 0 is the centre, so the rim starts at vertex 1. Direction 1 begins at the end angle,
    // which puts that vertex at y = 2 + 5 = 7.
    EXPECT_NEAR(positive->getVertex(1)->world.y, 7.0f, 1e-5f);  // runs back from 90 degrees
    EXPECT_NEAR(unitNormal(*positive).z, -1.0f, 1e-6f);
    EXPECT_NEAR(unitNormal(*factory.createSectorXZ({0, 0, 0}, 5, 5, 0, 1, 1, nullptr, 36)).y, 1.0f, 1e-6f);
    EXPECT_NEAR(unitNormal(*factory.createSectorYZ({0, 0, 0}, 5, 5, 0, 1, 1, nullptr, 36)).x, -1.0f, 1e-6f);
    // Five sectors were built above, and each became one direct child of the root.
    EXPECT_EQ(scene.root().childCount(), rootBefore + 5);
}

TEST_F(FactoryTest, BoxesAreClosedOrFlatWithTwoFaces) {
    Element3D* box = factory.createBox({5, 5, 5}, -2, 3, 4, nullptr);
    ASSERT_EQ(box->childCount(), 6);
    // A negative extent grows the box the other way from its corner: x runs from 5 - 2 = 3 to 5.
    // The faces must still point outward, although mirroring one axis reverses a plain winding.
    EXPECT_EQ(box->getBounds(true).min, (Vector3D{3, 5, 5}));
    expectClosedAndOutward(*box);

    // One zero extent leaves a sheet. It keeps two faces with opposite normals, so that it can be
    // seen from both sides, and the dot product of their unit normals is -1.
    for (const Vector3D& extents : {Vector3D{0, 2, 3}, Vector3D{2, 0, 3}, Vector3D{2, 3, 0}}) {
        Element3D* flat = factory.createBox({0, 0, 0}, extents.x, extents.y, extents.z, nullptr);
        const std::vector<Figure3D*> faces = facesOf(*flat);
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_NEAR(Vector3D::dot(unitNormal(*faces[0]), unitNormal(*faces[1])), -1.0f, 1e-6f);
    }
    const int32_t before = scene.root().childCount();
    // With two zero extents no face has any area, so the box is refused, and no empty element may
    // be left behind in the root.
    EXPECT_EQ(codeOf([&] { factory.createBox({0, 0, 0}, 1, 0, 0, nullptr); }), ERROR_INVALID_STATE);
    EXPECT_EQ(scene.root().childCount(), before);
}

TEST_F(FactoryTest, CylindersAndSectorSolidsAreClosedAlongEachAxis) {
    for (const SolidAxis axis : {SolidAxis::X, SolidAxis::Y, SolidAxis::Z}) {
        for (const float length : {10.0f, -10.0f}) {
            SCOPED_TRACE(::testing::Message() << "axis " << static_cast<int>(axis) << " length " << length);
            Element3D* cylinder = factory.createEllipticCylinder(axis, {1, 2, 3}, 4, 2, length, nullptr, 12);
            // Twelve side faces and two end faces.
            EXPECT_EQ(cylinder->childCount(), 14);
            expectClosedAndOutward(*cylinder);
            expectClosedAndOutward(
                *factory.createSectorSolid(axis, {0, 0, 0}, 5, 3, length, 0.2f, 1.5f, nullptr, 24));
            // Reversing the sign of the second angle makes the sector run the other way round. The
            // winding has to be corrected for that as well as for a negative length, and the two
            // corrections must cancel when both apply.
            expectClosedAndOutward(
                *factory.createSectorSolid(axis, {0, 0, 0}, 5, 3, length, 0.2f, -1.5f, nullptr, 24));
        }
    }
    EXPECT_EQ(codeOf([&] {
                  factory.createEllipticCylinderZ({0, 0, 0}, 1, 1, 0, nullptr, 8);
              }),
              ERROR_INVALID_STATE);
    // Both angles are 0 here, so the sector encloses no volume and is refused like the cylinder of
    // zero length above.
    EXPECT_EQ(codeOf([&] {
                  factory.createSectorSolidY({0, 0, 0}, 1, 1, 2, 0, 0, nullptr, 8);
              }),
              ERROR_INVALID_STATE);
}

TEST_F(FactoryTest, CylinderChildrenRunBaseSidesTop) {
    Pen pen(0x00FF00, 0);
    Style3D* style = factory.styles().add(&pen, nullptr);
    Element3D* cylinder = factory.createEllipticCylinderZ({0, 0, 0}, 3, 3, 10, style, 8);
    const std::vector<Figure3D*> faces = facesOf(*cylinder);
    ASSERT_EQ(faces.size(), 10u);
    EXPECT_NE(dynamic_cast<Polygon3D*>(faces.front()), nullptr);
    EXPECT_NE(dynamic_cast<Polygon3D*>(faces.back()), nullptr);
    // Indices 1 to 8 are the sides, between the base at 0 and the top at 9. Their pen is null
    // although the style passed in has one, so the seams between side faces get no outline; the
    // top keeps the caller's style object itself.
    for (size_t i = 1; i < 9; ++i) {
        EXPECT_NE(dynamic_cast<Quadrangle3D*>(faces[i]), nullptr);
        EXPECT_TRUE(faces[i]->style->pen.isNull());
    }
    EXPECT_EQ(faces.back()->style, style);
    EXPECT_NEAR(unitNormal(*faces.front()).z, -1.0f, 1e-6f);
}

TEST_F(FactoryTest, PyramidsAndConesAreClosedWhetherCutOrNot) {
    for (const SolidAxis axis : {SolidAxis::X, SolidAxis::Y, SolidAxis::Z}) {
        for (const float height : {8.0f, -8.0f}) {
            SCOPED_TRACE(::testing::Message() << "axis " << static_cast<int>(axis) << " height " << height);
            // The three lengths after the base sizes are where the solid starts, where it ends and
            // the height of the full apex. Start 0 with end equal to height gives the whole
            // pyramid; for height 8 the next call keeps only the part from 2 to 4.
            expectClosedAndOutward(*factory.createPyramid(axis, {1, 1, 1}, 4, 6, 0, height, height, nullptr));
            expectClosedAndOutward(
                *factory.createPyramid(axis, {1, 1, 1}, 4, 6, height / 4, height / 2, height, nullptr));
            expectClosedAndOutward(
                *factory.createCone(axis, {1, 1, 1}, 4, 3, 0, height, height, nullptr, 16));
            expectClosedAndOutward(
                *factory.createCone(axis, {1, 1, 1}, 4, 3, 0, height / 2, height, nullptr, 16));
        }
    }
}

TEST_F(FactoryTest, PyramidMeetsAtItsApexOrEndsInASmallerTop) {
    const std::vector<Figure3D*> full = facesOf(*factory.createPyramidY({0, 0, 0}, 4, 2, 0, 6, 6, nullptr));
    ASSERT_EQ(full.size(), 5u);
    // A base and four triangles make five faces. Vertex 1 of each side is the apex, which sits at
    // the full height of 6 above the base centre.
    for (size_t i = 1; i < 5; ++i) {
        ASSERT_NE(dynamic_cast<Triangle3D*>(full[i]), nullptr);
        EXPECT_EQ(full[i]->getVertex(1)->world, (Vector3D{0, 6, 0}));
    }
    const std::vector<Figure3D*> cut = facesOf(*factory.createPyramidY({0, 0, 0}, 4, 2, 0, 3, 6, nullptr));
    ASSERT_EQ(cut.size(), 6u);
    // Children run base, top, then sides. Cutting at 3 of 6 halves the 4 by 2 base to 2 by 1,
    // hence x from -1 to 1 and z from -0.5 to 0.5.
    const BoundingBox3D& top = cut[1]->getBounds(true);
    EXPECT_EQ(top.min, (Vector3D{-1, 3, -0.5f}));
    EXPECT_EQ(top.max, (Vector3D{1, 3, 0.5f}));
    for (size_t i = 2; i < 6; ++i) EXPECT_NE(dynamic_cast<Quadrangle3D*>(cut[i]), nullptr);

    EXPECT_EQ(factory.createPyramidZ({0, 0, 0}, 4, 2, 7, 8, 6, nullptr)->childCount(),
              0);  // cut past the apex
    // The end at 1 lies below the start at 2, so there is neither a top nor sides.
    EXPECT_EQ(factory.createPyramidX({0, 0, 0}, 4, 2, 2, 1, 6, nullptr)->childCount(), 1);  // bottom only
}

TEST_F(FactoryTest, DegenerateFrustumsAndSpheresAreRefusedOrEmpty) {
    // A zero height yields an empty element instead of an error, so callers have to expect a
    // result without children.
    EXPECT_EQ(factory.createPyramidX({0, 0, 0}, 4, 2, 0, 5, 0, nullptr)->childCount(), 0);
    EXPECT_EQ(factory.createConeY({0, 0, 0}, 4, 2, 0, 5, 0, nullptr, 8)->childCount(), 0);
    EXPECT_EQ(codeOf([&] {
                  factory.createPyramidZ({0, 0, 0}, 0, 2, 0, 5, 5, nullptr);
              }),
              ERROR_INVALID_STATE);
    // The start lies exactly at the apex height, 5 of 5, where the cross-section has shrunk to
    // nothing. That counts as an error, like the zero base size above, while a start beyond the
    // apex gives an empty element.
    EXPECT_EQ(codeOf([&] {
                  factory.createConeX({0, 0, 0}, 2, 2, 5, 6, 5, nullptr, 8);
              }),
              ERROR_INVALID_STATE);

    const int32_t before = scene.root().childCount();
    const int32_t points = factory.pool().pointCount();
    EXPECT_EQ(codeOf([&] { factory.createSphere({0, 0, 0}, 1, nullptr, 3); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { factory.createSphere({0, 0, 0}, 0, nullptr, 8); }), ERROR_INVALID_STATE);
    EXPECT_EQ(scene.root().childCount(), before);
    // The pool's count shows that a refused sphere has not allocated vertices either, so the
    // arguments must be checked before any point is made.
    EXPECT_EQ(factory.pool().pointCount(), points);
}

TEST_F(FactoryTest, SpheresAreClosedFromFourSegmentsUp) {
    for (const int32_t n : {4, 5, 12}) {
        SCOPED_TRACE(n);
        Element3D* sphere = factory.createSphere({1, 2, 3}, 5, nullptr, n);
        // An odd count rounds down: 5 segments give 5 / 2 - 1 = 1 ring and 10 faces, and 12 give 5
        // rings and 24 + 48 = 72 faces. The 2 * n faces are those that meet the two poles.
        const int32_t rings = n / 2 - 1;
        EXPECT_EQ(sphere->childCount(), 2 * n + (rings - 1) * n);
        expectClosedAndOutward(*sphere);
    }
}

TEST_F(FactoryTest, ParallelogramsAndPolygonsFromPoints) {
    Point3D* a = factory.pool().newPoint(0, 0, 0);
    Point3D* b = factory.pool().newPoint(2, 0, 0);
    Point3D* c = factory.pool().newPoint(3, 1, 0);
    const Quadrangle3D* face = factory.createParallelogram(a, b, c, nullptr);
    // The fourth corner is a + c - b: (0 + 3 - 2, 0 + 1 - 0, 0) = (1, 1, 0).
    EXPECT_EQ(face->getVertex(3)->world, (Vector3D{1, 1, 0}));
    const float xyz[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    const Polygon3D* polygon = factory.createPolygonFromPoints(xyz, nullptr);
    EXPECT_EQ(polygon->getVertexCount(), 3);
    EXPECT_EQ(polygon->style, factory.styles().defaultStyle());
    // The span reads three points in a row starting at a, so this relies on a, b and c having been
    // taken from the pool one directly after another.
    EXPECT_EQ(factory.createPolygonFromPool({a, 3}, nullptr)->getVertex(2), c);
}

}  // namespace
}  // namespace kes
