// The fit scale search, try by try.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "diagram/render/scale_search.h"

namespace smartarttovect {
namespace {

/// The scales tried for the ratios given in turn, until the search ends.
std::vector<float> tries(float start, const std::vector<float>& ratios) {
    ScaleSearch search(start);
    std::vector<float> tried{search.scale()};
    for (const float r : ratios) {
        if (!search.next(r)) break;
        tried.push_back(search.scale());
    }
    return tried;
}

TEST(ScaleSearch, ContentThatFitsOrFitsLooselyEndsTheSearchAtTheStart) {
    for (const float r : {1.0f, 0.995f, 1.01f, 1.5f, 100.0f, INFINITY, NAN}) {
        EXPECT_EQ(tries(1.0f, {r, 0.5f}), (std::vector<float>{1.0f})) << r;
    }
}

TEST(ScaleSearch, ShrinksByTheRatioAndBisectsAnOvershoot) {
    // 0.5 x 2.0 passes the upper end 0.99, so the midpoint of 0.5 x 1.01 and 0.99 comes next.
    const std::vector<float> tried = tries(1.0f, {0.5f, 2.0f, 1.0f});
    ASSERT_EQ(tried.size(), 3u);
    EXPECT_FLOAT_EQ(tried[1], 0.5f);
    EXPECT_EQ(tried[2], (0.99f + 0.5f * 1.01f) * 0.5f);
    // A ratio that stays inside the bracket is taken as it is.
    const std::vector<float> inside = tries(1.0f, {0.5f, 1.5f, 1.0f});
    EXPECT_EQ(inside.back(), 0.75f);
}

TEST(ScaleSearch, AStartAboveOneEndsAsSoonAsTheContentDoesNotFit) {
    EXPECT_EQ(tries(2.0f, {0.5f, 0.5f}), (std::vector<float>{2.0f}));
}

TEST(ScaleSearch, ContentThatNeverFitsEndsAtTheFloor) {
    ScaleSearch search(1.0f);
    int32_t n = 1;
    while (search.next(0.001f)) ++n;
    EXPECT_LT(n, kMaxScaleTries);
    EXPECT_GE(search.scale(), kMinScale);
    EXPECT_LT(search.high(), 1e-4f);
}

}  // namespace
}  // namespace smartarttovect
