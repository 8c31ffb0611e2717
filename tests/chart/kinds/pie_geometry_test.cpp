/*
 * Checks the pure arithmetic behind pie charts, with no drawing stage: plain numbers go in and the
 * expected coordinates, angles and orders were worked out by hand. Divisions drop their remainder,
 * so most coordinates are compared exactly, while angles are floats and get a tolerance. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/series/pie_geometry.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"

using namespace charttovect;

namespace {

// POINT has no equality operator, so the centres become pairs, which a vector comparison can
// compare and print.
std::vector<std::pair<int32_t, int32_t>> centresOf(const PieGrid& grid) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const POINT& p : grid.centres) out.emplace_back(p.x, p.y);
    return out;
}

}  // namespace

TEST(PieGrid, SevenPiesMakeTwoRowsOfFourAndThreeWithTheShortRowCentred) {
    // r = min(100000 / 890, 80000 / 430) = 112, step 257; rows 996 and 739 wide, grid 481 high.
    const PieGrid grid = layoutPieGrid(7, 500, 400, 1000, 800);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.columns, 4);
    EXPECT_EQ(grid.lastRowCount, 3);
    EXPECT_EQ(grid.radius, 112);
    // Each row is centred on x 500 by itself: the full one starts at 500 - 996 / 2 + 112 = 114,
    // the short one at 500 - 739 / 2 + 112 = 243.
    const std::vector<std::pair<int32_t, int32_t>> expected{{114, 272}, {371, 272}, {628, 272}, {885, 272},
                                                            {243, 529}, {500, 529}, {757, 529}};
    EXPECT_EQ(centresOf(grid), expected);
}

TEST(PieGrid, NinePiesMakeThreeFullRowsStartingAtOneX) {
    const PieGrid grid = layoutPieGrid(9, 500, 500, 900, 900);
    ASSERT_EQ(grid.centres.size(), 9u);
    EXPECT_EQ(grid.rows, 3);
    // Nine divides by three without remainder, yet a full last row must count 3, not 0.
    EXPECT_EQ(grid.lastRowCount, 3);
    EXPECT_EQ(grid.centres[0].x, grid.centres[3].x);
    EXPECT_EQ(grid.centres[0].x, grid.centres[6].x);
    EXPECT_LT(grid.centres[0].y, grid.centres[3].y);
}

TEST(PieGrid, NoSeriesGiveNoPies) {
    EXPECT_TRUE(layoutPieGrid(0, 0, 0, 100, 100).centres.empty());
    // A negative count must end as an empty grid too, not reach a container as a huge size.
    EXPECT_TRUE(layoutPieGrid(-3, 0, 0, 100, 100).centres.empty());
}

TEST(PieSplit, SecondPlotStandsRightOfTheFirstPieAcrossTheGap) {
    // d = 100000 / 225 = 444, d2 = 333, T = 222 + 333 + 444 = 999.
    PieDisc first, second;
    layoutPieSplit(1000, 600, 500, 300, 300, false, 75, 100, first, second);
    EXPECT_EQ(first.radius, 222);
    EXPECT_EQ(first.cx, 223);
    EXPECT_EQ(first.cy, 300);
    EXPECT_EQ(second.radius, 166);
    // The pair is centred on x 500, so its left edge is 500 - 999 / 2 = 1; the second centre
    // follows at 1 + 444 + 222 (gap) + 166 = 833.
    EXPECT_EQ(second.cx, 833);
    EXPECT_EQ(second.cy, 300);
}

TEST(PieSplit, SecondPlotTallerThanThePlotShrinksBoth) {
    // d = min(666, 300) = 300, d2 = 600 > 300: d2 = 300, d = 150, T = 450.
    PieDisc first, second;
    layoutPieSplit(2000, 300, 1000, 150, 0, false, 200, 0, first, second);
    EXPECT_EQ(first.radius, 75);
    EXPECT_EQ(first.cx, 850);
    EXPECT_EQ(second.radius, 150);
    EXPECT_EQ(second.cx, 1075);
}

TEST(PieSlices, SharesOfTheMagnitudesDivideTheTurnFromTheStart) {
    const float top = 4.712389f;
    // The -2 counts as 2, giving a total of 4 and shares of 1/4, 1/2 and 1/4; a signed sum would
    // be 0.
    const std::vector<double> values{1, -2, 1};
    const std::vector<PieSlice> slices = layoutPieSlices(values, top, 1);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_DOUBLE_EQ(slices[1].share, 0.5);
    EXPECT_FLOAT_EQ(slices[0].sweep, kes::kHalfPi);
    EXPECT_FLOAT_EQ(slices[1].sweep, kes::kPi);
    EXPECT_FLOAT_EQ(slices[1].start, slices[0].end);
    EXPECT_FLOAT_EQ(slices[0].mid, top + kes::kHalfPi / 2);
    EXPECT_NEAR(slices[2].end, top + kes::kTwoPi, 1e-5);

    const std::vector<PieSlice> back = layoutPieSlices(values, top, -1);
    EXPECT_FLOAT_EQ(back[0].end, top - kes::kHalfPi);
}

// Dividing 0 by 0 would give NaN, which equals nothing, so these comparisons also catch a missing
// zero check.
TEST(PieSlices, ZeroTotalSharesNothingOut) {
    const std::vector<double> values{0, 0};
    for (const PieSlice& slice : layoutPieSlices(values, 0.0f, 1)) {
        EXPECT_EQ(slice.share, 0.0);
        EXPECT_EQ(slice.sweep, 0.0f);
    }
}

TEST(PieSlices, ExplosionShrinksTheRadiusAndAWholeOneLeavesNone) {
    EXPECT_EQ(explodedRadius(200, 25), 150);
    EXPECT_EQ(explodedRadius(200, 0), 200);
    // A negative explosion leaves the radius whole instead of enlarging it.
    EXPECT_EQ(explodedRadius(200, -5), 200);
    EXPECT_EQ(explodedRadius(200, 100), 0);
    EXPECT_LT(explodedRadius(200, 150), 0);
    // The result is far below the int32_t range and must saturate, as converting such a double
    // directly is undefined.
    EXPECT_EQ(explodedRadius(200, 1e308), INT32_MIN);
}

TEST(PieLabels, AnchorFacesTheSliceFromEachEighthOfTheTurn) {
    struct Case {
        float mid;
        uint32_t anchor;
    };
    const float q = kes::kPi / 4;
    // The sectors are centred on multiples of q. The last four cases pin the edges: pi/8 already
    // belongs to the next sector, 15 pi/8 to the one around 0, and angles outside one turn wrap.
    const Case cases[] = {
        {0.0f, 0x30001},  {q, 0x10001},          {2 * q, 0x10003},      {3 * q, 0x10002},
        {4 * q, 0x30002}, {5 * q, 0x20002},      {6 * q, 0x20003},      {7 * q, 0x20001},
        {-q, 0x20001},    {0.3926991f, 0x10001}, {5.8904862f, 0x30001}, {kes::kTwoPi + q, 0x10001},
    };
    for (const Case& c : cases) EXPECT_EQ(anchorCode(pieLabelAnchor(c.mid)), c.anchor) << c.mid;
}

// The front is at pi/2. Angles 0 and pi are equally far from it, so index 0 stays before index 2.
TEST(PieSolids, NearestTheFrontGoFirstAndTiesKeepSliceOrder) {
    const std::vector<float> mids{0.0f, 1.7f, kes::kPi, 4.9f, 1.2f};
    const std::vector<int32_t> expected{1, 4, 0, 2, 3};
    EXPECT_EQ(orderPieSolids(mids), expected);
    EXPECT_FLOAT_EQ(angleDistance(4.9f, kes::kHalfPi), kes::kTwoPi + kes::kHalfPi - 4.9f);
}

// NaN compares false with everything, which would break the ordering a sort relies on, so the call
// has to throw.
TEST(PieSolids, AnAngleThatCannotBeComparedIsRefused) {
    const std::vector<float> mids{1.0f, std::nanf("")};
    try {
        orderPieSolids(mids);
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
}

TEST(PieSolids, OrderingManySlicesIsNotQuadratic) {
    std::vector<float> mids(400000);
    for (size_t i = 0; i < mids.size(); ++i) mids[i] = static_cast<float>(i % 6283) / 1000.0f;
    const std::vector<int32_t> order = orderPieSolids(mids);
    ASSERT_EQ(order.size(), mids.size());
    // The angle 1.571 is closest to pi/2 and recurs every 6283 entries; the tie rule puts its
    // lowest index first.
    EXPECT_EQ(order.front(), 1571);
}
