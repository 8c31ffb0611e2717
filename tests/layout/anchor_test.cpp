#include "layout/anchor.h"

#include <gtest/gtest.h>

#include <limits>

namespace kes {
namespace {

struct RectCase {
    int32_t x, y, w, h;
    uint32_t anchor;
    int32_t dx, dy;
    RECT expected;
};

TEST(Anchor, RectPlacesTheBoxByEachAnchorAndDirection) {
    const RectCase cases[] = {
        {10, 10, 20, 6, 0x30003, 1, 1, {0, 7, 20, 13}},
        {10, 10, 20, 6, 0x10001, 1, 1, {10, 10, 30, 16}},
        {10, 10, 20, 6, 0x00000, 1, 1, {10, 10, 30, 16}},  // zero parts behave as top-left
        {10, 10, 20, 6, 0x20002, 1, 1, {-10, 4, 10, 10}},
        {10, 10, 20, 6, 0x50001, 1, 1, {10, 4, 30, 10}},   // baseline: top moves up, bottom follows
        {10, 10, 20, 6, 0x40001, 1, 1, {10, 10, 30, 16}},  // an unknown vertical part is top
        {10, 10, 20, 6, 0x10001, -1, -1, {10, 10, -10, 4}},
        {10, 10, 20, 6, 0x20002, -1, -1, {30, 16, 10, 10}},
        {10, 10, 21, 7, 0x30003, -1, 1, {20, 7, -1, 14}},
    };
    for (const RectCase& c : cases) {
        const RECT r = anchorRect(c.x, c.y, c.w, c.h, c.anchor, c.dx, c.dy);
        EXPECT_EQ(r.left, c.expected.left) << std::hex << c.anchor << " dx " << c.dx;
        EXPECT_EQ(r.top, c.expected.top) << std::hex << c.anchor;
        EXPECT_EQ(r.right, c.expected.right) << std::hex << c.anchor;
        EXPECT_EQ(r.bottom, c.expected.bottom) << std::hex << c.anchor;
    }
}

TEST(Anchor, RectSaturatesInsteadOfWrapping) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const RECT r = anchorRect(big, 0, big, 10, 0x10001, 1, 1);
    EXPECT_EQ(r.right, big);
    const RECT mirrored = anchorRect(-big, 0, big, 10, 0x10001, -1, 1);
    EXPECT_EQ(mirrored.right, std::numeric_limits<int32_t>::min());
}

TEST(Anchor, AlignXMovesBetweenHorizontalAnchors) {
    EXPECT_EQ(alignX(5, 10, 1, 2, 1), 15);
    EXPECT_EQ(alignX(15, 10, 2, 3, 1), 10);
    EXPECT_EQ(alignX(15, 10, 0x10002, 0x30002, 1), 15);  // same horizontal part
    EXPECT_EQ(alignX(5, 10, 1, 2, -1), -5);
    EXPECT_EQ(alignX(10, 11, 3, 1, 1), 5);
}

TEST(Anchor, AlignYUsesTheBaselineOrTheFullHeight) {
    EXPECT_EQ(alignY(0, 20, 0, 0x10000, 0x50000, 1), 20);  // no baseline: the full height
    EXPECT_EQ(alignY(0, 20, 15, 0x10000, 0x50000, 1), 15);
    EXPECT_EQ(alignY(15, 20, 15, 0x50000, 0x20000, 1), 20);
    EXPECT_EQ(alignY(20, 20, 0, 0x50000, 0x30000, 1), 10);
    EXPECT_EQ(alignY(20, 20, 0, 0x20000, 0x10000, -1), 40);
    EXPECT_EQ(alignY(7, 20, 0, 0x30001, 0x30003, 1), 7);
}

}  // namespace
}  // namespace kes
