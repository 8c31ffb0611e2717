// Diagram geometry that must stay sound whatever order values are set and destroyed in.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "shapes/node/dynamic_geometry.h"

namespace smartarttovect {
namespace {

// Checks that dimensions and dynamic values stay sound when a reference changes, is destroyed
// before or after its user, is scaled by zero, or lies near the 32-bit limits. Inner scopes fix
// the order of destruction. The made-up address is only passed along and never read here.
const auto* const kConstraint = reinterpret_cast<const LayoutConstraint*>(0x10);

TEST(Dimension, ABoundWhoseReferenceIsDestroyedKeepsItsLastLimit) {
    Dimension d;
    {
        auto limit = std::make_unique<kes::DynamicLong>(30);
        d.addBound(kConstraint, 6, 0.5f, limit.get());
        limit->set(40);
    }
    // The last limit was 40 x 0.5 = 20, so 100 is cut to 20 while 10 passes.
    d.set(100);
    EXPECT_EQ(d.get(), 20);
    d.set(10);
    EXPECT_EQ(d.get(), 10);
}

TEST(Dimension, ADimensionWithBoundsMayGoBeforeItsReference) {
    kes::DynamicLong limit(30);
    {
        Dimension d;
        d.addBound(kConstraint, 4, 1.0f, &limit);
    }
    EXPECT_EQ(limit.listeners().count(), 0);
    limit.set(50);
}

TEST(DynamicValue, ASetThroughAFactorOfZeroLeavesTheReference) {
    kes::DynamicLong reference(7);
    kes::DynamicLong follower;
    follower.setReference(&reference, 0.0f, false, false);
    follower.set(5);
    EXPECT_EQ(reference.get(), 7);
    EXPECT_EQ(follower.get(), 0);
}

TEST(DynamicDimension, EdgesNearTheIntegerLimitsSaturate) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    kes::DynamicDimension axis(0, 100);
    axis.start.set(kMax - 5);
    EXPECT_EQ(axis.endValue(), kMax);
    EXPECT_GT(axis.centreValue(), 0);
    // The extent, 2^32 - 1, is held at kMax; the centre is -1 / 2, which gives 0.
    kes::DynamicDimension wide(std::numeric_limits<int32_t>::min(), kMax);
    EXPECT_EQ(wide.sizeValue(), kMax);
    EXPECT_EQ(wide.centreValue(), 0);
}

}  // namespace
}  // namespace smartarttovect
