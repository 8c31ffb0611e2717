/*
 * Pins down a rectangle's arithmetic at its awkward spots: reversed corners, the two ways of
 * measuring a size, the 32-bit limits, points on the edges, and bounds over several parts. Sizes
 * come from a table that pairs one rectangle with four expected results, while the other checks
 * mostly compare whole rectangles. The cases share nothing but the two limit constants.
 */
#include "foundation/values/rect.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using kes::Point;
using kes::Rect;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Usable where the stages need constants.
static_assert(Rect{30, 40, 10, 20}.normalised() == Rect{10, 20, 30, 40});
static_assert(Rect{0, 0, 10, 4}.inclusiveWidth() == 11);

TEST(Rect, CornersComeInOrderOnlyWhenAskedFor) {
    const Rect reversed{30, 5, 10, 25};
    EXPECT_EQ(reversed.width(), -20) << "a reversed rectangle keeps its signed width";
    EXPECT_EQ(reversed.normalised(), (Rect{10, 5, 30, 25}));
    EXPECT_EQ(Rect::spanning(Point{7, -3}, Point{-2, 9}), (Rect{-2, -3, 7, 9}));

    // Goes from the system RECT to Rect and back, so both conversions are exercised as well as the
    // sorting.
    const RECT system{4, 9, 1, 2};
    const RECT back = Rect(system).normalised();
    EXPECT_EQ(back.left, 1);
    EXPECT_EQ(back.top, 2);
    EXPECT_EQ(back.right, 4);
    EXPECT_EQ(back.bottom, 9);
}

TEST(Rect, InclusiveSizesCountBothEdgesAndAllSizesSaturate) {
    struct Case {
        Rect rect;
        int32_t width;
        int32_t inclusiveWidth;
        int32_t height;
        int32_t inclusiveHeight;
    };
    // The inclusive size adds one to the signed difference, not to its magnitude, so 2 - 5 gives
    // -3 and then -2.
    const std::array<Case, 4> cases{{
        {{10, 20, 13, 20}, 3, 4, 0, 1},
        {{5, 5, 2, 1}, -3, -2, -4, -3},
        {{kMin, 0, kMax, kMin}, kMax, kMax, kMin, kMin + 1},
        // The difference is formed whole: one past the lowest value is still the lowest.
        {{kMax, 0, kMin, 0}, kMin, kMin, 0, 1},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.width(), c.width);
        EXPECT_EQ(c.rect.inclusiveWidth(), c.inclusiveWidth);
        EXPECT_EQ(c.rect.height(), c.height);
        EXPECT_EQ(c.rect.inclusiveHeight(), c.inclusiveHeight);
    }
    EXPECT_EQ((Rect{0, 0, 100000, 100000}.area()), 10000000000LL) << "areas are not clipped to 32 bits";
    // Each edge saturates by itself: kMax + 1 stays kMax, while 0 - 1 moves on to -1.
    EXPECT_EQ((Rect{kMax, 0, kMax, 0}.offset(1, -1)), (Rect{kMax, -1, kMax, -1}));
    EXPECT_EQ((Rect{kMin, 0, kMax, 10}.inflated(3)), (Rect{kMin, -3, kMax, 13}));
}

TEST(Rect, ContainsLeavesOutTheFarEdgesAndTheInclusiveFormKeepsThem) {
    const Rect r{0, 0, 10, 5};
    for (const Point p : {Point{0, 0}, Point{9, 4}}) {
        EXPECT_TRUE(r.contains(p));
        EXPECT_TRUE(r.containsInclusive(p));
    }
    for (const Point p : {Point{10, 0}, Point{0, 5}, Point{10, 5}}) {
        EXPECT_FALSE(r.contains(p));
        EXPECT_TRUE(r.containsInclusive(p));
    }
    for (const Point p : {Point{-1, 0}, Point{11, 2}, Point{3, 6}}) EXPECT_FALSE(r.containsInclusive(p));
}

TEST(Rect, UnionsAndBoundsHoldEveryPart) {
    // The smaller left and top and the larger right and bottom win: top is min(0, -5), bottom is
    // max(10, 8).
    EXPECT_EQ((Rect{0, 0, 10, 10}.united(Rect{5, -5, 20, 8})), (Rect{0, -5, 20, 10}));
    const std::array<POINT, 4> corners{POINT{5, 9}, POINT{-3, 2}, POINT{8, -4}, POINT{1, 12}};
    EXPECT_EQ(Rect::bounding(corners), (Rect{-3, -4, 8, 12}));
    // With no points there is nothing to bound, and the result is the default rectangle.
    EXPECT_EQ(Rect::bounding(std::span<const POINT>{}), Rect{});
}

}  // namespace
