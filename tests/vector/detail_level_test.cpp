/*
 * Pins the table of segment and step counts and of flags that a detail level yields, including
 * levels outside 0 to 100, and the values a default-constructed object starts with.
 */
#include "vector/detail_level.h"

#include <gtest/gtest.h>

namespace {

struct LevelCase {
    int32_t value;
    int32_t level, arcSegments, bezierSegments, stepCount, fineStepCount;
    // Each flag has its own threshold: index 3 is on by level 10, indices 0 to 2 by 15, index 5 by
    // 24 and index 4 at 25.
    std::array<bool, 6> flags;
};

// Counts stay at their minima up to 25, then rise in a straight line to 100 with fractions
// dropped. At 50, a third of the way, arcSegments is 8 + 352 * 25 / 75 = 125.
TEST(DetailLevel, CountsRunFromTheMinimaAtDraftToTheMaximaAtFullQuality) {
    constexpr bool T = true, F = false;
    const LevelCase cases[] = {
        {-5, 0, 8, 3, 8, 1, {F, F, F, F, F, F}},
        {9, 9, 8, 3, 8, 1, {F, F, F, F, F, F}},
        {10, 10, 8, 3, 8, 1, {F, F, F, T, F, F}},
        {15, 15, 8, 3, 8, 1, {T, T, T, T, F, F}},
        {24, 24, 8, 3, 8, 1, {T, T, T, T, F, T}},
        {25, 25, 8, 3, 8, 1, {T, T, T, T, T, T}},
        {26, 26, 12, 3, 8, 4, {T, T, T, T, T, T}},
        {50, 50, 125, 7, 25, 86, {T, T, T, T, T, T}},
        {75, 75, 242, 11, 42, 171, {T, T, T, T, T, T}},
        {99, 99, 355, 15, 59, 252, {T, T, T, T, T, T}},
        {100, 100, 360, 16, 60, 256, {T, T, T, T, T, T}},
        {120, 100, 360, 16, 60, 256, {T, T, T, T, T, T}},
        {INT32_MIN, 0, 8, 3, 8, 1, {F, F, F, F, F, F}},
        {INT32_MAX, 100, 360, 16, 60, 256, {T, T, T, T, T, T}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts from a middle level, so the rows for both ends pass only if setLevel really
        // replaces the earlier values.
        kes::DetailLevel detail(50);
        detail.setLevel(c.value);
        EXPECT_EQ(detail.level, c.level);
        EXPECT_EQ(detail.arcSegments, c.arcSegments);
        EXPECT_EQ(detail.bezierSegments, c.bezierSegments);
        EXPECT_EQ(detail.stepCount, c.stepCount);
        EXPECT_EQ(detail.fineStepCount, c.fineStepCount);
        EXPECT_EQ(detail.flags, c.flags);
    }
}

TEST(DetailLevel, StagesStartAtFullQuality) {
    const kes::DetailLevel detail;
    EXPECT_EQ(detail.level, 100);
    EXPECT_EQ(detail.arcSegments, 360);
    EXPECT_EQ(detail.bezierSegments, 16);
}

}  // namespace
