/*
 * Checks hotspots, which are polygons that answer hit tests, together with the kinds that carry
 * extra data. The tests cover the least number of points, the treatment of edges, the bounding
 * rectangle, and that each object keeps its own data.
 */
#include "vector/hotspot/vector_hotspot.h"

#include <gtest/gtest.h>

#include <span>

#include "vector/shape/shape_testing.h"

namespace kes {
namespace {

const POINT kSquare[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(VectorHotspotTest, FewerThanThreePointsAreRefused) {
    // Two points enclose no area, and zero covers the empty span.
    for (const size_t count : {2, 0}) {
        testing::expectErrorCode(ERROR_INVALID_STATE, [&] {
            const VectorHotspot hotspot(HotspotKind::Tooltip, std::span(kSquare).first(count));
        });
    }
}

// Of points on an edge, the left one is outside and the right one inside. This matches counting
// the edges strictly to the left of the point: none for (0, 5), which is even, and one for (10,
// 5), which is odd.
TEST(VectorHotspotTest, HitTestUsesTheBoundsThenTheEvenOddRule) {
    const VectorHotspot hotspot(HotspotKind::Annotation, kSquare);
    EXPECT_TRUE(hotspot.hitTest(POINT{5, 5}));
    EXPECT_FALSE(hotspot.hitTest(POINT{15, 5}));
    EXPECT_FALSE(hotspot.hitTest(POINT{0, 5}));
    EXPECT_TRUE(hotspot.hitTest(POINT{10, 5}));
}

TEST(VectorHotspotTest, BoundsHoldEveryPoint) {
    const POINT points[3] = {{5, -2}, {1, 7}, {9, 3}};
    const VectorHotspot hotspot(HotspotKind::Border, points);
    testing::expectRect(hotspot.bounds(), 1, -2, 9, 7);
}

TEST(VectorHotspotTest, KindsKeepTheirOwnCopies) {
    POINT points[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const VectorTooltipHotspot tooltip(std::u16string_view(u"Revenue", 3), points);
    // Changed after construction, so a hotspot that merely referred to the caller's array would
    // now report 50.
    points[0] = POINT{50, 50};
    EXPECT_EQ(tooltip.text(), WString(u"Rev"));
    EXPECT_EQ(tooltip.kind(), HotspotKind::Tooltip);
    EXPECT_EQ(tooltip.points()[0].x, 0);

    // The view is five characters long, but the stored text ends at the embedded null.
    const VectorTooltipHotspot shortText(std::u16string_view(u"ab\0cd", 5), kSquare);
    EXPECT_EQ(shortText.text(), WString(u"ab"));

    const Pen pen(0x123456, 0);
    const VectorBorderHotspot border(pen, kSquare);
    EXPECT_TRUE(border.pen() == pen);
    EXPECT_EQ(border.kind(), HotspotKind::Border);

    // The fourth argument comes back as the size, and the colour as that of the outline pen.
    const VectorMarkerHotspot marker(3, 4, 5, 8, 0x0000FF, kSquare);
    Pen outline;
    outline.set(0x0000FF, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(marker.kind(), HotspotKind::Marker);
    EXPECT_EQ(marker.x(), 3);
    EXPECT_TRUE(marker.marker().hasOutline);
    EXPECT_TRUE(marker.marker().outlinePen == outline);
    EXPECT_EQ(marker.marker().size().get(), 8);

    const VectorAnnotationHotspot annotation(RECT{1, 2, 3, 4}, 77, kSquare);
    EXPECT_EQ(annotation.id(), 77);
    EXPECT_EQ(annotation.rect().bottom, 4);
    const VectorTextFrameHotspot frame(RECT{1, 2, 3, 4}, RECT{5, 6, 7, 8}, kSquare);
    EXPECT_EQ(frame.kind(), HotspotKind::TextFrame);
    EXPECT_EQ(frame.second().left, 5);
}

}  // namespace
}  // namespace kes
