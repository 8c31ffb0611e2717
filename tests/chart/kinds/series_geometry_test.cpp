/*
 * Checks where radar points land and how large bubbles become, using direct calls with small
 * numbers. Coordinates grow downwards, so a spoke pointing up has the smaller y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/series/series_geometry.h"
#include "foundation/math/angles.h"

using namespace charttovect;

TEST(RadarPoints, FourSpokesPointUpRightDownAndLeft) {
    const float step = kes::kTwoPi / 4.0f;
    const POINT expected[] = {{500, 300}, {600, 400}, {500, 500}, {400, 400}};
    for (int32_t i = 0; i < 4; ++i) {
        const POINT p = radarPoint(i, step, 100, 500, 400);
        EXPECT_EQ(p.x, expected[i].x) << i;
        EXPECT_EQ(p.y, expected[i].y) << i;
    }
}

// The centre is returned whatever the spoke's angle.
TEST(RadarPoints, PointWithoutPositionLiesAtTheCentre) {
    const POINT p = radarPoint(1, 1.0f, kNoPosition, 500, 400);
    EXPECT_EQ(p.x, 500);
    EXPECT_EQ(p.y, 400);
}

TEST(BubbleRadius, SizesAsAreasOrWidthsScaleTheLargestRadius) {
    // A plot of 400 x 300 gives the largest radius 300 / 8 = 37; sizes 1 and 4.
    EXPECT_EQ(bubbleRadius(1.0, 4.0, 37, true), 18);
    // As areas, size 1 of 4 gives 37 * sqrt(1/4) = 18.5, cut to 18; as widths it gives 37 / 4, cut
    // to 9.
    EXPECT_EQ(bubbleRadius(4.0, 4.0, 37, true), 37);
    EXPECT_EQ(bubbleRadius(1.0, 4.0, 37, false), 9);
    EXPECT_EQ(bubbleRadius(4.0, 4.0, 37, false), 37);
    // A missing size takes the largest radius, while a size of zero is a valid radius of 0.
    EXPECT_EQ(bubbleRadius(std::nullopt, 4.0, 37, false), 37);
    EXPECT_EQ(bubbleRadius(0.0, 1.0, 37, true), 0);
}

TEST(BubbleRadius, NegativeOrUnusableSizesDrawNoBubble) {
    EXPECT_EQ(bubbleRadius(-1.0, 4.0, 37, true), std::nullopt);
    EXPECT_EQ(bubbleRadius(-1.0, 4.0, 37, false), std::nullopt);
    EXPECT_EQ(bubbleRadius(std::nan(""), 4.0, 37, false), std::nullopt);
    // A negative largest size also yields no radius, even for a positive bubble.
    EXPECT_EQ(bubbleRadius(1.0, -4.0, 37, false), std::nullopt);
}
