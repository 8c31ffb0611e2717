/*
 * Checks the conversion between logical and device coordinates, where a value is shifted by one
 * origin, scaled by the ratio of two extents and shifted by the other origin. Expected numbers
 * follow one rule: multiply, add half the divisor, divide with truncation. Going to device the
 * window extent is the divisor, and going back it is the viewport extent. Single values, point
 * arrays and rectangles are all held to this arithmetic, including its limits and a zero extent.
 */
#include "gdi/mapping_mode.h"

#include <gtest/gtest.h>

#include <span>

#include <cstdint>
#include <limits>

namespace kes {
namespace {

// Gives both axes the same extents, so one expected number serves for x and y.
MappingMode scaled(int32_t windowExt, int32_t viewportExt) {
    MappingMode mapping(8);
    mapping.setWindowExt(windowExt, windowExt);
    mapping.setViewportExt(viewportExt, viewportExt);
    return mapping;
}

TEST(MappingMode, InitialMappingIsTheIdentityEverywhere) {
    const MappingMode mapping(1);
    int32_t x = -7;
    int32_t y = 123456;
    mapping.logicalToDevice(x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 123456);
    // The bottom lies above the top on purpose: converting must not reorder the edges.
    RECT rect{-3, 4, 50, -60};
    mapping.deviceToLogical(rect);
    EXPECT_EQ(rect.left, -3);
    EXPECT_EQ(rect.top, 4);
    EXPECT_EQ(rect.right, 50);
    EXPECT_EQ(rect.bottom, -60);
}

struct Case {
    int32_t windowExt;
    int32_t viewportExt;
    bool toDevice;
    int32_t input;
    int32_t expected;
};

TEST(MappingMode, ConversionsRoundPositiveQuotientsAndTruncateNegativeOnes) {
    // Half the divisor is added whatever the sign of the value, so results are not symmetric: 5 /
    // 2 becomes 3 but -5 / 2 becomes -2.
    const Case cases[] = {
        {1, 2, true, 3, 6},     // doubling
        {1, 2, false, 5, 3},    // (5 * 1 + 1) / 2
        {1, 2, false, -5, -2},  // (-5 + 1) / 2 truncates toward zero
        {3, 1, true, 4, 1},     // (4 + 1) / 3
        {3, 1, true, 5, 2},     // (5 + 1) / 3
        {3, 1, true, -5, -1},   // (-5 + 1) / 3
        {-3, 1, true, 7, -1},   // (7 + (-3 >> 1)) / -3 = 5 / -3
    };
    for (const Case& c : cases) {
        const MappingMode mapping = scaled(c.windowExt, c.viewportExt);
        int32_t x = c.input;
        int32_t y = c.input;
        if (c.toDevice) {
            mapping.logicalToDevice(x, y);
        } else {
            mapping.deviceToLogical(x, y);
        }
        EXPECT_EQ(x, c.expected) << c.windowExt << ":" << c.viewportExt << " of " << c.input;
        EXPECT_EQ(y, c.expected) << c.windowExt << ":" << c.viewportExt << " of " << c.input;
    }
}

TEST(MappingMode, OriginsShiftEachAxisOnItsOwn) {
    MappingMode mapping(1);
    mapping.setWindowOrg(10, 20);
    mapping.setViewportOrg(100, 200);
    mapping.setWindowExt(1, 2);
    mapping.setViewportExt(3, 1);
    int32_t x = 12;
    int32_t y = 27;
    mapping.logicalToDevice(x, y);
    EXPECT_EQ(x, 106);  // (2 * 3 + 0) / 1 + 100
    EXPECT_EQ(y, 204);  // (7 * 1 + 1) / 2 + 200
    // The way back is not exact: y was 27, but 3.5 had been rounded up to 4 on the way out, and 4
    // * 2 + 20 is 28.
    mapping.deviceToLogical(x, y);
    EXPECT_EQ(x, 12);  // (6 * 1 + 1) / 3 + 10
    EXPECT_EQ(y, 28);  // (4 * 2 + 0) / 1 + 20
}

TEST(MappingMode, PointArraysConvertInPlaceOrIntoAnotherAndSkipEmptyCounts) {
    const MappingMode mapping = scaled(1, 4);
    POINT points[2] = {{1, 2}, {-3, 5}};
    // A count of zero with valid memory and a span without any memory must both leave the points
    // alone.
    mapping.logicalToDevicePoints(std::span(points).first(0));
    mapping.logicalToDevicePoints(std::span<POINT>{});
    EXPECT_EQ(points[0].x, 1);

    POINT copy[2] = {};
    mapping.logicalToDevicePoints(points, copy);
    EXPECT_EQ(points[1].x, -3);
    EXPECT_EQ(copy[0].x, 4);
    EXPECT_EQ(copy[0].y, 8);
    EXPECT_EQ(copy[1].x, -12);
    EXPECT_EQ(copy[1].y, 20);

    // In place this time. The x of -3 became -12 and returns as (-12 + 2) / 4 = -2, since
    // truncation favours zero.
    mapping.deviceToLogicalPoints(copy);  // (v + 2) / 4
    EXPECT_EQ(copy[0].x, 1);
    EXPECT_EQ(copy[1].x, -2);
    EXPECT_EQ(copy[1].y, 5);
}

TEST(MappingMode, RectanglesConvertCornerByCorner) {
    MappingMode mapping = scaled(2, 1);
    mapping.setViewportOrg(5, 5);
    const RECT source{1, 2, 9, -9};
    RECT target{};
    // Top and left meet at 6, as 3 / 2 is cut to 1. The bottom is (-9 + 1) / 2 + 5 = 1 and stays
    // above the top.
    mapping.logicalToDevice(source, target);  // (v + 1) / 2 + 5
    EXPECT_EQ(target.left, 6);
    EXPECT_EQ(target.top, 6);
    EXPECT_EQ(target.right, 10);
    EXPECT_EQ(target.bottom, 1);
}

TEST(MappingMode, LargeProductsSaturateInsteadOfWrapping) {
    const MappingMode mapping = scaled(1, 100000);
    int32_t x = 100000;
    int32_t y = -100000;
    mapping.logicalToDevice(x, y);
    // The product is 10,000,000,000, far beyond 32 bits, and is held at the nearest limit with its
    // sign kept.
    EXPECT_EQ(x, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(y, std::numeric_limits<int32_t>::min());

    // Only the final result is limited: the product here is too large for 32 bits but must survive
    // whole until the division.
    const MappingMode shrinking = scaled(100000, 3);
    x = 1000000000;  // 3e14 / 1e5 fits again
    y = 0;
    shrinking.logicalToDevice(x, y);
    EXPECT_EQ(x, 30000);
}

TEST(MappingMode, ZeroExtentConvertsAsOne) {
    MappingMode mapping(1);
    // Zero is replaced by one only where it divides. As a multiplier it stays zero, so y becomes 7
    // * 0 / 1 = 0.
    mapping.setWindowExt(0, 0);
    mapping.setViewportExt(3, 0);
    int32_t x = 7;
    int32_t y = 7;
    mapping.logicalToDevice(x, y);
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 0);
    mapping.deviceToLogical(x, y);  // x: (21 * 0 + 1) / 3; y: divisor 1
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(MappingMode, EqualityTakesModeAndBothAxesOfEveryValue) {
    const MappingMode base(1);
    EXPECT_TRUE(base == MappingMode(1));
    EXPECT_FALSE(base == MappingMode(8));

    MappingMode copy = base;
    copy.setWindowOrg(0, 1);
    EXPECT_FALSE(base == copy);
    // Resetting the copy each time leaves a single value different, and that on one axis only, so
    // a comparison that skipped it would be noticed.
    copy = base;
    copy.setWindowExt(1, 2);
    EXPECT_FALSE(base == copy);
    copy = base;
    copy.setViewportOrg(0, -1);
    EXPECT_FALSE(base == copy);
    copy = base;
    copy.setViewportExt(1, 5);
    EXPECT_FALSE(base == copy);
    // Setting the initial extent again restores equality: the values count, not the calls that
    // were made.
    copy.setViewportExt(1, 1);
    EXPECT_TRUE(base == copy);
}

}  // namespace
}  // namespace kes
