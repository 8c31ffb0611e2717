/*
 * Checks the vector, matrix, plane and bounding box arithmetic beneath the scene, mostly at its
 * edge cases: zero vectors, collinear points, rounding, overflow and outputs that alias inputs.
 * Rounded results are compared within a tolerance. Where a matrix has to stay untouched or match
 * exactly, its bytes are compared instead. Several cases pin what happens to an output argument
 * when there is no result, because callers may read it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "foundation/math/angles.h"
#include "scene3d/bounding_box3d.h"
#include "scene3d/matrix3d.h"
#include "scene3d/plane3d.h"
#include "support/error_code.h"

namespace kes {
namespace {

using figeng::testing::codeOf;

void expectNear(const Vector3D& actual, const Vector3D& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3D, AnglesNeverComeOutNotANumber) {
    const Vector3D a{1.0f, 1.0f, 1.0f};
    // A cosine even slightly above 1 would make acos return NaN, so it has to be clamped before
    // the call.
    EXPECT_EQ(a.angleTo(a * 3.0f), 0.0f);  // the cosine rounds past 1
    EXPECT_NEAR(a.angleTo(a * -1.0f), kPi, 1e-6f);
    EXPECT_EQ(a.angleTo(Vector3D{}), 0.0f);
    EXPECT_EQ(Vector3D{}.elevation(), 0.0f);
    // Elevation is measured from the XZ plane towards +y, so (1, -1, 0) comes out at -45 degrees.
    EXPECT_NEAR((Vector3D{0.0f, 5.0f, 0.0f}).elevation(), kHalfPi, 1e-6f);
    EXPECT_NEAR((Vector3D{1.0f, -1.0f, 0.0f}).elevation(), -kPi / 4, 1e-6f);
}

TEST(Vector3D, NormalizeLeavesTheZeroVector) {
    Vector3D zero;
    // The return value tells whether there was a direction to keep. A zero vector is left as it
    // was instead of being divided by its zero length.
    EXPECT_FALSE(zero.normalize());
    EXPECT_EQ(zero, Vector3D{});
    Vector3D v{3.0f, 0.0f, 4.0f};
    EXPECT_TRUE(v.normalize());
    expectNear(v, {0.6f, 0.0f, 0.8f});
}

TEST(Vector3D, InsideTriangleIsStrictAndAFlatTriangleContainsNothing) {
    const Vector3D a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    EXPECT_TRUE(Vector3D::insideTriangle({1, 1, 0}, a, b, c));
    EXPECT_FALSE(Vector3D::insideTriangle({2, 0, 0}, a, b, c));  // on an edge
    EXPECT_FALSE(Vector3D::insideTriangle({5, 5, 0}, a, b, c));
    // The corners at x = 0, 4 and 8 lie on one line, so even a point on that line is not inside.
    EXPECT_FALSE(Vector3D::insideTriangle({1, 0, 0}, a, b, {8, 0, 0}));
    EXPECT_FALSE(Vector3D::insideTriangle({1, 1, 0}, a, a, a));
}

TEST(Vector3D, SegmentMeetsPlaneWithSnappedEnds) {
    const Vector3D p0{0, 0, 5}, p1{1, 0, 5}, p2{0, 1, 5};
    Vector3D out{9, 9, 9};
    EXPECT_EQ(Vector3D::intersectSegmentPlane({0, 0, 0}, {0, 0, 1}, p0, p1, {2, 0, 5}, out),
              SegmentPlaneHit::Parallel);  // no normal
    EXPECT_EQ(Vector3D::intersectSegmentPlane({0, 0, 0}, {1, 0, 0}, p0, p1, p2, out),
              SegmentPlaneHit::Parallel);
    // Both parallel results leave the output alone, so it still holds the value set before the
    // calls.
    EXPECT_EQ(out, (Vector3D{9, 9, 9}));
    EXPECT_EQ(Vector3D::intersectSegmentPlane({0, 0, 0}, {0, 0, 10}, p0, p1, p2, out),
              SegmentPlaneHit::Inside);
    expectNear(out, {0, 0, 5});
    // A segment that stops short reports its nearer end.
    EXPECT_EQ(Vector3D::intersectSegmentPlane({0, 0, 0}, {0, 0, 2}, p0, p1, p2, out), SegmentPlaneHit::AtEnd);
    EXPECT_EQ(Vector3D::intersectSegmentPlane({0, 0, 6}, {0, 0, 8}, p0, p1, p2, out),
              SegmentPlaneHit::AtStart);
}

TEST(Vector3D, SegmentsIntersectOnlyAtOneExactPoint) {
    Vector3D out;
    EXPECT_TRUE(Vector3D::intersectSegments({0, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 0, 0}, out));
    EXPECT_EQ(out, (Vector3D{2, 2, 0}));
    EXPECT_FALSE(Vector3D::intersectSegments({0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}, out));
    // A miss clears the output to zero, so the (2, 2, 0) of the hit before does not survive. This
    // differs from the segment and plane test, which leaves its output untouched when parallel.
    EXPECT_EQ(out, Vector3D{});
    EXPECT_FALSE(Vector3D::intersectSegments({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, out));  // parallel
    EXPECT_FALSE(Vector3D::intersectSegments({0, 0, 0}, {4, 0, 0}, {0, 1, 1}, {4, 1, 1}, out));
}

TEST(Vector3D, SignedAngleIsNegativeCounterClockwise) {
    // Turning from +x to +y is counter-clockwise seen from +z, yet the result is negative;
    // swapping the two points swaps the sign.
    EXPECT_NEAR(Vector3D::signedAngle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), -kHalfPi, 1e-6f);
    EXPECT_NEAR(Vector3D::signedAngle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), kHalfPi, 1e-6f);
    EXPECT_NEAR(Vector3D::distanceToPlaneOf({0, 0, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 3.0f, 1e-6f);
}

TEST(Matrix3D, TransformsActInTheOrderOfTheCalls) {
    Matrix3D m;
    m.translate(1, 0, 0);
    m.rotateZ(kHalfPi);
    Vector3D p{1, 0, 0};
    p.transform(m);  // moved to (2, 0, 0), then turned to (0, 2, 0)
    expectNear(p, {0, 2, 0});

    Matrix3D x;
    x.rotateX(kHalfPi);
    Vector3D q{0, 1, 0};
    // The same vector is source and target, so all three coordinates have to be read before the
    // first is written.
    x.transformPoint(q, q);
    expectNear(q, {0, 0, 1});
    Matrix3D y;
    y.rotateY(kHalfPi);
    Vector3D r{0, 0, 1};
    y.transformPoint(r, r);
    expectNear(r, {1, 0, 0});
}

TEST(Matrix3D, ZeroRotationLeavesTheMatrixAndAnyOtherMultiplies) {
    Matrix3D m;
    m.scale(2, 3, 4);
    m.m[0][3] = 0.5f;
    const Matrix3D before = m;
    // The bytes must match exactly, so a zero angle has to skip the multiplication altogether.
    m.rotateX(0.0f);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
    // The float nearest to a full turn is not exactly 2 pi: its sine is about 1.7e-7, so the
    // product differs in its last bits. Only an angle of exactly 0 may take the shortcut.
    m.rotateX(6.2831855f);
    EXPECT_NE(std::memcmp(&m, &before, sizeof m), 0);
}

TEST(Matrix3D, MultiplyMayWriteIntoAnOperand) {
    Matrix3D a;
    a.rotateY(0.3f);
    a.translate(1, 2, 3);
    Matrix3D b;
    b.scale(2, 1, 0.5f);
    b.rotateZ(1.1f);
    Matrix3D separate;
    Matrix3D::multiply(a, b, separate);
    // The target is also the left operand, so the product has to be completed elsewhere before it
    // is stored; otherwise later entries would be computed from overwritten ones.
    Matrix3D::multiply(a, b, a);
    EXPECT_EQ(std::memcmp(&a, &separate, sizeof a), 0);
}

TEST(Matrix3D, ArrayFormsMapAsManyPointsAsBothListsHold) {
    Matrix3D m;
    m.translate(1, 2, 3);
    const Vector3D in[] = {{0, 0, 0}, {10, 20, 30}, {-5, 0.5f, 0}};
    // One element more than the input, so that the 7s left in the last one prove that nothing was
    // written past the shorter list.
    Vector3D out[] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
    m.transformPoints(in, out);
    expectNear(out[0], {1, 2, 3});
    expectNear(out[1], {11, 22, 33});
    expectNear(out[2], {-4, 2.5f, 3});
    expectNear(out[3], {7, 7, 7});
    POINT points[2] = {};
    // Here the output is the shorter list: three inputs, but only two points to fill.
    m.transformPointsToPoints(in, points);
    EXPECT_EQ(points[1].x, 11);
    EXPECT_EQ(points[1].y, 22);
    m.transformPoints(std::span(out).first(1), std::span(out).subspan(1, 1));
    expectNear(out[1], {2, 4, 6});
}

TEST(Matrix3D, IntegerResultsTruncateAndSaturate) {
    Matrix3D m;
    m.scale(0.5f, 1e12f, -1.0f);
    int32_t x = 7, y = 3, z = 5;
    // 7 * 0.5 = 3.5 is cut to 3, while 3 * 1e12 exceeds the range of int32_t and stops at its
    // maximum. Converting such a float directly would be undefined behaviour in C++, so the range
    // check has to come first.
    m.transformIntPoint(x, y, z);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(z, -5);
    POINT p;
    // -3 * 0.5 = -1.5 becomes -1, as truncation goes towards zero and not down to -2.
    m.transformToPoint({-3.0f, 1e30f, 0}, p);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, std::numeric_limits<int32_t>::max());  // infinite
    m.transformToPoint({std::nanf(""), 0, 0}, p);
    EXPECT_EQ(p.x, 0);
}

TEST(Plane3D, NeedsThreePointsThatSpanAPlane) {
    Point3D a(0, 0, 0), b(1, 1, 1), c(2, 2, 2);
    EXPECT_EQ(codeOf([&] { Plane3D plane(&a, &b, &c); }), ERROR_INVALID_STATE);

    // (p1 - p0) x (p2 - p0) cancels to zero in single precision; the rotated order does not.
    Point3D p0(1e8f, 1e8f, 0), p1(0, 0, 0), p2(1, 2, 0);
    Vector3D direct;
    // Floats near 1e8 are 8 apart, so p1 - p0 and p2 - p0 both round to (-1e8, -1e8, 0) and their
    // cross product vanishes. Starting from p1 the edges are (1, 2, 0) and (1e8, 1e8, 0), which
    // give a z of -1e8.
    ASSERT_FALSE(Vector3D::planeNormal(p0.world, p1.world, p2.world, direct));
    const Plane3D plane(&p0, &p1, &p2);
    // Whichever order produced the normal, p0 stays the first point that was passed in.
    EXPECT_EQ(plane.p0, &p0);
    EXPECT_NEAR(std::fabs(plane.normal.z), 1.0f, 1e-6f);
    EXPECT_NEAR(plane.d, 0.0f, 1e-3f);
}

TEST(Plane3D, FacesAlongTheNormalAndGivesItsEquation) {
    Point3D a(0, 0, 2), b(1, 0, 2), c(0, 1, 2);
    Plane3D plane(&a, &b, &c);
    expectNear(plane.normal, {0, 0, 1});
    EXPECT_FLOAT_EQ(plane.d, 2.0f);
    EXPECT_TRUE(plane.faces({0, 0, 1}, false));
    EXPECT_FALSE(plane.faces({1, 0, 0}, false));  // edge-on
    EXPECT_FALSE(plane.faces({0, 0, 1}, true));   // not projected yet
    float ea, eb, ec, ed;
    // The plane's own d is the dot product of the normal with a point on it, here 2. The equation
    // a*x + b*y + c*z + d = 0 needs the opposite sign: 1 * 2 - 2 = 0.
    plane.getEquation(ea, eb, ec, ed, false);
    EXPECT_FLOAT_EQ(ea, 0);
    EXPECT_FLOAT_EQ(eb, 0);
    EXPECT_FLOAT_EQ(ec, 1);
    EXPECT_FLOAT_EQ(ed, -2);
}

TEST(BoundingBox3D, ExtendLowersOrRaisesEachAxisOnce) {
    BoundingBox3D box;
    EXPECT_FALSE(box.valid);
    // The first point becomes both corners. Taking minima against a zero-filled box would wrongly
    // keep the origin inside.
    box.extend({5, 5, 5});
    EXPECT_TRUE(box.valid);
    EXPECT_EQ(box.min, (Vector3D{5, 5, 5}));
    box.extend({1, 9, 5});
    EXPECT_EQ(box.min, (Vector3D{1, 5, 5}));
    EXPECT_EQ(box.max, (Vector3D{5, 9, 5}));

    BoundingBox3D other;
    // An invalid box adds nothing, while uniting into an invalid one takes over the other's
    // corners.
    box.unite(other);
    EXPECT_EQ(box.max, (Vector3D{5, 9, 5}));
    other.unite(box);
    EXPECT_TRUE(other.valid);
    EXPECT_EQ(other.min, box.min);
    other.reset();
    EXPECT_FALSE(other.valid);
    EXPECT_EQ(other.max, Vector3D{});
}

}  // namespace
}  // namespace kes
