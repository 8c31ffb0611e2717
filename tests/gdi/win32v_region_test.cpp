/*
 * Builds regions from rectangles, ellipses and polygons, combines them, and checks their area by
 * using them as the clip for a red fill of the canvas. A pixel is inside the region if it turned
 * red, so the canvas has to be cleared between two regions checked in one test. Shapes are given
 * in logical units, while the finished region is in device units.
 */
#include "gdi/win32v_region.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "canvas.h"
#include "vector/style/brush.h"

namespace kes::testing {
namespace {

/// Regions are checked by painting the whole canvas through them as the clip.
class Regions : public Canvas {
  protected:
    // Only works for a region that holds something: copying an empty one removes the clip, and the
    // whole canvas would turn red. The clip is cleared at the end so that later painting reaches
    // every pixel again.
    void paintThrough(GdiRegion& region) {
        layer->setClipRegion(region, CombineMode::Copy);
        const Brush red(kRed, 0);
        layer->drawRectangle(0, 0, kWidth, kHeight, nullptr, &red);
        layer->clearClipRegion();
    }
    bool painted(int x, int y) const { return pixel(x, y) == kRed; }
};

TEST_F(Regions, NewAreasAreTheFirstSourceOfEveryCombine) {
    struct Case {
        CombineMode mode;
        bool inBoth, inOldOnly, inNewOnly;
    };
    // Old: (0, 0)-(40, 40); new: (20, 20)-(60, 60).
    for (const Case& c :
         {Case{CombineMode::And, true, false, false}, Case{CombineMode::Or, true, true, true},
          Case{CombineMode::Xor, false, true, true}, Case{CombineMode::Diff, false, false, true},
          Case{CombineMode::Copy, true, false, true}}) {
        clear(kWhite);
        Win32VRegion region(*layer);
        region.setRect(*layer, 0, 0, 40, 40, CombineMode::And, false);
        region.setRect(*layer, 20, 20, 60, 60, c.mode, false);
        paintThrough(region);
        EXPECT_EQ(painted(30, 30), c.inBoth) << static_cast<int>(c.mode);
        EXPECT_EQ(painted(10, 10), c.inOldOnly) << static_cast<int>(c.mode);
        EXPECT_EQ(painted(50, 50), c.inNewOnly) << static_cast<int>(c.mode);
    }
}

TEST_F(Regions, AnEmptyRegionAdoptsAnAreaWhateverTheModeAndAnEmptyOtherChangesNothing) {
    Win32VRegion region(*layer);
    // Diff with nothing to combine would leave nothing; an empty region takes the area over
    // instead. The empty region and the null handle that follow are ignored, although Copy would
    // otherwise replace the area with nothing.
    region.adoptHandle(RXCallOutput<RXOutput::CreateRectRegion>(device, 0, 0, 10, 10), CombineMode::Diff);
    Win32VRegion empty(*layer);
    region.combine(empty, CombineMode::Copy);
    region.adoptHandle(nullptr, CombineMode::Copy);
    paintThrough(region);
    EXPECT_TRUE(painted(5, 5));
    EXPECT_FALSE(painted(15, 5));
    region.clear();
    EXPECT_TRUE(region.isEmpty());
}

TEST_F(Regions, LogicalShapesAreMadeInDeviceUnits) {
    MappingMode doubled(MappingMode::kTextMode);
    doubled.setViewportExt(2, 2);
    layer->setMappingMode(doubled);
    Win32VRegion region(*layer);
    region.setRect(*layer, 5, 5, 10, 10, CombineMode::And, false);
    // The last argument says that the numbers are device units already, so this square stays at 40
    // to 50 while the first becomes 10 to 20. The painting below runs in text mode, so that its
    // fill is not doubled as well.
    region.setRect(*layer, 40, 40, 50, 50, CombineMode::Or, true);
    layer->setMappingMode(MappingMode(MappingMode::kTextMode));
    paintThrough(region);
    EXPECT_TRUE(painted(10, 10));
    EXPECT_TRUE(painted(19, 19));
    EXPECT_FALSE(painted(20, 20));
    EXPECT_TRUE(painted(45, 45));
    EXPECT_FALSE(painted(80, 80));
}

TEST_F(Regions, EllipsesTakeTheirCornersInEitherOrder) {
    const auto paintedArea = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        clear(kWhite);
        std::unique_ptr<GdiRegion> region =
            factory->createEllipseRegion(*layer, left, top, right, bottom, nullptr);
        paintThrough(*region);
        std::vector<bool> area;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 70; ++x) area.push_back(painted(x, y));
        }
        return area;
    };
    const std::vector<bool> swapped = paintedArea(60, 40, 20, 10);
    // Reads the canvas as the swapped call left it. (21, 11) is in the corner of the box but
    // outside the ellipse.
    EXPECT_TRUE(painted(40, 25));
    EXPECT_FALSE(painted(21, 11));
    EXPECT_FALSE(painted(61, 25));
    EXPECT_EQ(paintedArea(20, 10, 60, 40), swapped);
}

TEST_F(Regions, PolygonRegionsWindUnlessAskedToAlternateAndReportTheirBounds) {
    // Two passes round the same square: the alternate rule leaves it empty, winding fills it.
    const std::array<POINT, 8> twice{
        {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 30}, {10, 30}}};
    RECT bounds{};
    // Only mode 1 asks for the alternate rule, so 7 winds. Inside the square the winding number is
    // 2, which is not zero and fills; the alternate rule sees an even count and leaves it empty.
    // The bounds here end one past the largest coordinate, 30 + 1 = 31.
    std::unique_ptr<GdiRegion> winding = factory->createPolygonRegion(*layer, twice, &bounds, 7);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.right, 31);
    EXPECT_EQ(bounds.bottom, 31);
    paintThrough(*winding);
    EXPECT_TRUE(painted(20, 20));
    clear(kWhite);
    std::unique_ptr<GdiRegion> alternate = factory->createPolygonRegion(*layer, twice, nullptr, 1);
    paintThrough(*alternate);
    EXPECT_FALSE(painted(20, 20));

    // Splits the eight points into two squares of four. These bounds end at 30, without the extra
    // one that the single polygon adds.
    const std::array<int32_t, 2> counts{4, 4};
    factory->createPolyPolygonRegion(*layer, twice, counts, &bounds, 1);
    EXPECT_EQ(bounds.right, 30);
}

}  // namespace
}  // namespace kes::testing
