/*
 * Checks point storage, the single point and the pointer set by comparing addresses, counts and
 * coordinates. The pool tests grow a pool by single points and by reserved runs, then read it back
 * through its bounds and an iterator, so they depend on the layout of blocks as well as on values.
 * The pool also carries projection state: a view and a perspective applied to it reach points made
 * later. Each test builds its own pool or set, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene3d/plane3d.h"
#include "scene3d/point_pool.h"
#include "scene3d/pointer_set.h"

namespace kes {
namespace {

TEST(PointPool, PointsFillBlocksOf256AndLargeRunsGetTheirOwnBlock) {
    PointPool pool;
    std::vector<Point3D*> points;
    for (int i = 0; i < 257; ++i) points.push_back(pool.newPoint(static_cast<float>(i), 0, 0));
    ASSERT_EQ(pool.blockCount(), 2);
    EXPECT_EQ(pool.blockCapacity(1), 256);
    EXPECT_NE(points[255] + 1, points[256]);       // the 257th starts the second block
    EXPECT_NE(points[0], pool.newPoint(0, 0, 0));  // never an existing point

    PointPool fresh;
    for (int i = 0; i < 10; ++i) fresh.newPoint(0, 0, 0);
    Point3D* run = fresh.reserve(300);
    ASSERT_EQ(fresh.blockCount(), 2);
    EXPECT_EQ(fresh.blockCapacity(1), 300);
    Point3D* single = fresh.newPoint(1, 2, 3);
    // The run may not be handed out a second time, so the new point has to lie outside [run, run +
    // 300). The total below is 10 + 300 + 1 = 311.
    EXPECT_TRUE(single < run || single >= run + 300);  // the first block still has room
    EXPECT_EQ(fresh.blockCount(), 2);
    EXPECT_EQ(fresh.pointCount(), 311);
}

TEST(PointPool, PointsMadeAfterProjectionAreProjectedAlike) {
    PointPool pool;
    Point3D* early = pool.newPoint(4, 6, 10);
    Matrix3D view;
    view.rotateY(0.5f);
    view.translate(1, 2, 3);
    pool.project(view);
    // Perspective works on the coordinates that project has written, so the two calls cannot
    // change places.
    pool.applyPerspective(1.0f, 2.0f, 50.0f);
    Point3D* late = pool.newPoint(4, 6, 10);
    EXPECT_EQ(late->projected, early->projected);
    Vector3D expected;
    view.transformPoint({4, 6, 10}, expected);
    // The eye distance is 50. x and y are taken relative to the centre (1, 2) and scaled by 50 /
    // (50 + z); z keeps its transformed value.
    const float f = 50.0f / (50.0f + expected.z);
    EXPECT_FLOAT_EQ(early->projected.x, (expected.x - 1.0f) * f);
    EXPECT_FLOAT_EQ(early->projected.y, (expected.y - 2.0f) * f);
    EXPECT_FLOAT_EQ(early->projected.z, expected.z);
}

TEST(PointPool, APointAtTheEyeKeepsItsCoordinates) {
    Point3D p(0, 0, 0);
    p.projected = {7, 9, -20};
    // The factor 20 / (20 - 20) would divide by zero, so no scaling takes place. The centre is
    // still subtracted: 7 - 1 = 6 and 9 - 1 = 8.
    p.applyPerspective(1, 1, 20);  // d + z = 0
    EXPECT_EQ(p.projected, (Vector3D{6, 8, -20}));
}

TEST(PointPool, BoundsCoverEveryBlock) {
    PointPool empty;
    // Starting from ones shows that an empty pool writes zeros instead of leaving the arguments
    // alone.
    Vector3D min{1, 1, 1}, max{1, 1, 1};
    empty.getWorldBounds(min, max);
    EXPECT_EQ(min, Vector3D{});
    EXPECT_EQ(max, Vector3D{});

    PointPool pool;
    Point3D* run = pool.reserve(300);  // a later block, while the first stays empty
    run[0].world = {-5, 2, 1};
    run[299].world = {3, 8, -4};
    pool.getWorldBounds(min, max);
    // Reserved points that nobody has written count as (0, 0, 0), which is why the lowest y is 0
    // although the two written points have 2 and 8.
    EXPECT_EQ(min, (Vector3D{-5, 0, -4}));
    EXPECT_EQ(max, (Vector3D{3, 8, 1}));
    run[1].projected = {0, -7, 0};
    CornerPair low{}, high{};
    pool.getBounds(low, high);
    // The first three numbers are the world box, the last three the projected one.
    EXPECT_EQ(low, (CornerPair{-5, 0, -4, 0, -7, 0}));
    EXPECT_EQ(high, (CornerPair{3, 8, 1, 0, 0, 0}));
    pool.getProjectedBounds(min, max);
    EXPECT_EQ(min, (Vector3D{0, -7, 0}));
}

TEST(PointPool, IteratorSkipsEmptyBlocksAndEnds) {
    PointPool pool;
    pool.reserve(300);
    pool.newPoint(1, 1, 1);
    PointIterator points(pool);
    int seen = 0;
    while (points.next() != nullptr) ++seen;
    EXPECT_EQ(seen, 301);
    // Asking again after the end must stay harmless and give null once more.
    EXPECT_EQ(points.next(), nullptr);

    PointPool none;
    EXPECT_EQ(PointIterator(none).next(), nullptr);
}

TEST(Point3D, ClassifiesAgainstAPlaneWithTolerance) {
    Point3D a(0, 0, 1), b(1, 0, 1), c(0, 1, 1);
    // The corners span z = 1 with the normal along +z. A distance of 0.01 counts as above or
    // below, while 0.0005 still counts as on the plane and gives 10.
    const Plane3D plane(&a, &b, &c);
    Point3D above(0, 0, 1.01f), on(5, 5, 1.0005f), below(0, 0, 0.99f);
    EXPECT_EQ(above.classify(plane), 1);
    EXPECT_EQ(on.classify(plane), 10);
    EXPECT_EQ(below.classify(plane), -1);
    EXPECT_EQ(below.mark, -1);
    const Point3D copy(below);
    EXPECT_EQ(copy.mark, 0);  // copies take the coordinates only
}

TEST(PointerSet, KeepsDistinctPointersInAscendingOrder) {
    PointerSet empty;
    const void* out[4];
    EXPECT_EQ(empty.toArray(out), 0);
    EXPECT_FALSE(empty.contains(&empty));

    int values[5];
    PointerSet set;
    // The second 1 is a duplicate and is dropped, so five inserts leave four pointers.
    for (int i : {3, 1, 4, 1, 0}) set.insert(&values[i]);
    EXPECT_EQ(set.count(), 4);
    EXPECT_TRUE(set.contains(&values[4]));
    EXPECT_FALSE(set.contains(&values[2]));
    EXPECT_EQ(set.toArray(out), 4);
    EXPECT_EQ(out[0], &values[0]);
    EXPECT_EQ(out[3], &values[4]);
    // A span shorter than the set limits the copy, and the result is the number written, not the
    // size of the set.
    EXPECT_EQ(set.toArray(std::span(out).first(2)), 2);
    set.clear(true);
    EXPECT_EQ(set.count(), 0);
}

// Pool addresses arrive ascending; a set of many of them stays quick to fill and to walk.
TEST(PointerSet, AscendingInsertsOfManyPoints) {
    PointPool pool;
    Point3D* run = pool.reserve(200000);
    PointerSet set;
    for (int i = 0; i < 200000; ++i) set.insert(run + i);
    EXPECT_EQ(set.count(), 200000);
    std::vector<const void*> out(200000);
    EXPECT_EQ(set.toArray(out), 200000);
    EXPECT_EQ(out.back(), run + 199999);
}

}  // namespace
}  // namespace kes
