#include "chart/series/bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"

using charttovect::BarShape;
using charttovect::BarSolid;
using charttovect::ClusterWidths;

namespace {

struct WidthCase {
    int32_t series;
    int32_t gapPercent;
    int32_t overlapPercent;
    float unit;
    int32_t barWidth;
    int32_t gapWidth;
    int32_t overlapWidth;
};

ClusterWidths widthsOf(const WidthCase& c) {
    return charttovect::clusterWidths(c.series, charttovect::gapShare(c.gapPercent),
                                      charttovect::overlapShare(c.overlapPercent), c.unit);
}

}  // namespace

// cluster = n - (n - 1) v, G = cluster g / (1 - g), w = unit / (cluster + G).
TEST(BarGeometry, ClusterWidthsFollowGapAndOverlap) {
    const WidthCase cases[] = {
        // cluster 1, G 1, w 50.
        {1, 50, 0, 100, 50, 50, 0},
        // cluster 1.5, G 0, w 60: the second series starts 30 to the right of the first.
        {2, 0, 50, 90, 60, 0, 30},
        // cluster 3, G 3, w 100 / 6.
        {3, 50, 0, 100, 16, 50, 0},
        // A negative gap widens the bars beyond their share: G = -1/3, w = 150.
        {1, -50, 0, 100, 150, -50, 0},
        // A negative overlap leaves room between the bars: cluster 2.5, w 36.
        {2, 0, -50, 90, 36, 0, -18},
    };
    for (const WidthCase& c : cases) {
        const ClusterWidths w = widthsOf(c);
        EXPECT_EQ(w.barWidth, c.barWidth) << c.series << " series, gap " << c.gapPercent;
        EXPECT_EQ(w.gapWidth, c.gapWidth) << c.series << " series, gap " << c.gapPercent;
        EXPECT_EQ(w.overlapWidth, c.overlapWidth) << c.series << " series, overlap " << c.overlapPercent;
    }
}

TEST(BarGeometry, GapsOfAHundredOrMoreCountAsNinetyNine) {
    for (const int32_t gap : {100, 250, 1000000}) {
        const ClusterWidths wide = widthsOf({2, gap, 0, 200, 0, 0, 0});
        const ClusterWidths limit = widthsOf({2, 99, 0, 200, 0, 0, 0});
        EXPECT_TRUE(std::isfinite(wide.bar)) << gap;
        EXPECT_GE(wide.barWidth, 0) << gap;
        EXPECT_EQ(wide.barWidth, limit.barWidth) << gap;
        EXPECT_EQ(wide.gapWidth, limit.gapWidth) << gap;
    }
    // 99 % gap: G = 2 * 99, w = 200 / 200 = 1: a sliver of a bar is left.
    EXPECT_NEAR(widthsOf({2, 99, 0, 200, 0, 0, 0}).bar, 1.0F, 1e-3F);
}

TEST(BarGeometry, OverlapsBeyondAWholeBarCountAsAWholeBar) {
    // Three series overlapping by 150 % would make the cluster 3 - 2 * 1.5 = 0 wide.
    const ClusterWidths w = widthsOf({3, 0, 150, 90, 0, 0, 0});
    ASSERT_TRUE(std::isfinite(w.bar));
    // Fully overlapped: the cluster is one bar wide and the series stand on one another.
    EXPECT_EQ(w.barWidth, 90);
    EXPECT_EQ(w.overlapWidth, 90);
}

namespace {

int32_t rootObjects(kes::Scene3D& scene) { return scene.root().childCount(); }

BarSolid column(float width, float height) {
    BarSolid solid;
    solid.axis = kes::SolidAxis::Y;
    solid.corner = kes::Vector3D(0, 0, 0);
    solid.extents = kes::Vector3D(width, height, width);
    solid.centre = kes::Vector3D(width / 2, 0, width / 2);
    solid.across = width / 2;
    solid.deep = width / 2;
    solid.length = height;
    solid.cutStart = 0;
    solid.cutEnd = height;
    solid.apex = height;
    solid.segments = 8;
    return solid;
}

}  // namespace

TEST(BarGeometry, SolidsWithoutSizeAreLeftOutAndFlatBoxesStay) {
    struct Case {
        const char* what;
        BarShape shape;
        BarSolid solid;
        bool built;
    };
    BarSolid apexAtBase = column(10, 20);
    apexAtBase.apex = 0;
    BarSolid noDepth = column(10, 20);
    noDepth.deep = 0;
    BarSolid flatBox = column(10, 20);
    flatBox.extents.z = 0;
    const Case cases[] = {
        {"cylinder of height 0", BarShape::Cylinder, column(10, 0), false},
        {"cone of height 0", BarShape::Cone, column(10, 0), false},
        {"cone with its apex at the base", BarShape::Cone, apexAtBase, false},
        {"pyramid without depth", BarShape::Pyramid, noDepth, false},
        {"box of neither width nor height", BarShape::Box, column(0, 0), false},
        {"flat box", BarShape::Box, flatBox, true},
        {"cylinder", BarShape::Cylinder, column(10, 20), true},
        {"cone", BarShape::Cone, column(10, 20), true},
        {"pyramid", BarShape::Pyramid, column(10, 20), true},
        {"nothing", BarShape::Nothing, column(10, 20), false},
    };
    for (const Case& c : cases) {
        kes::Scene3D scene;
        const int32_t before = rootObjects(scene);
        kes::Element3D* element = nullptr;
        EXPECT_NO_THROW(element = charttovect::addBarSolid(scene.factory(), c.shape, c.solid, nullptr))
            << c.what;
        EXPECT_EQ(element != nullptr, c.built) << c.what;
        EXPECT_EQ(rootObjects(scene) > before, c.built) << c.what;
    }
}
