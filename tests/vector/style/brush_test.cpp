/*
 * Tests the brush value itself, without a store: setters, colour changes, equality, hashing,
 * copying and scaling. A brush holds one kind at a time, and reading a property of another kind
 * raises an error. patternBlock and pictureBrush build the two inputs that take more than plain
 * colours. Since setters may be handed data owned by the same brush, some tests pass a brush its
 * own block or parameters.
 */
#include "vector/style/brush.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/error/exception.h"
#include "support/error_code.h"
#include "sys_data_probe.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

using figeng::testing::codeOf;

/// A monochrome pattern block: header (type, width, height, bytes per row, planes, bits) and rows.
std::vector<std::byte> patternBlock(uint32_t width, uint32_t height, uint32_t bytesPerRow, uint8_t fill,
                                    size_t rowBytes) {
    // The header is 24 bytes, low byte first. rowBytes is separate from height and bytesPerRow, so
    // a test can make a block that is shorter than its header claims.
    std::vector<std::byte> block;
    for (const uint32_t word : {0U, width, height, bytesPerRow, 1U, 1U}) {
        for (int i = 0; i < 4; ++i) block.push_back(std::byte{static_cast<uint8_t>(word >> (8 * i))});
    }
    block.insert(block.end(), rowBytes, std::byte{fill});
    return block;
}

Brush pictureBrush(uint32_t itemId, const Brush::Tile& tile = {0, 100, 50, 7, 9}) {
    Brush brush;
    Brush::PictureRecord record{};
    // One marked byte is enough to tell whether the record travels along with copies and
    // transforms.
    record[3] = std::byte{42};
    brush.setPicture(nullptr, record, tile, itemId, 1);
    return brush;
}

TEST(Brush, PatternBitsBecomeSolidOnlyForABlankEightByEightBlock) {
    Brush brush;
    // With no bit set in an 8 by 8 block there is nothing to tell apart, so the brush becomes
    // solid in the first colour and keeps the flag.
    brush.setPatternFromBits(0x112233, 0x445566, patternBlock(8, 8, 2, 0, 16), 5);
    EXPECT_EQ(brush.kind(), BrushKind::Solid);
    EXPECT_EQ(brush.getColor(), 0x112233U);
    EXPECT_EQ(brush.colorFlag(), 5);

    const std::vector<std::byte> striped = patternBlock(8, 8, 2, 0x55, 16);
    brush.setPatternFromBits(0x112233, 0x445566, striped, 5);
    ASSERT_EQ(brush.kind(), BrushKind::Pattern);
    EXPECT_EQ(brush.getPatternForeColor(), 0x112233U);
    EXPECT_EQ(brush.getPatternBackColor(), 0x445566U);
    EXPECT_FALSE(brush.isPatternBackgroundTransparent());
    EXPECT_TRUE(std::ranges::equal(brush.getPatternBits(), striped));

    // Without a background colour the pattern is transparent, and the background set by the call
    // before must not linger.
    brush.setPattern(0x777777, striped, 0);
    EXPECT_TRUE(brush.isPatternBackgroundTransparent());
    EXPECT_EQ(brush.getPatternBackColor(), 0U);
}

TEST(Brush, APatternBlockShorterThanItsHeaderAndRowsGivesNoBrush) {
    // The first block has 15 row bytes where 8 * 2 = 16 are needed, and the second is shorter than
    // the 24 byte header. In the third, height times row size would wrap to 1 in 32 bits and the
    // 16 row bytes would seem enough, so the product needs a wider type.
    for (const auto& block : {patternBlock(8, 8, 2, 0x55, 15), std::vector<std::byte>(20, std::byte{0}),
                              patternBlock(8, 0xFFFFFFFF, 0xFFFFFFFF, 0x55, 16)}) {
        Brush brush(0x10, 0);
        brush.setPatternFromBits(1, 2, block, 0);
        EXPECT_TRUE(brush.isNone()) << block.size();
        // Back to solid, so that the second setter is tested from a brush that is not already
        // none.
        brush.setSolid(0x10, 0);
        brush.setPattern(1, block, 0);
        EXPECT_TRUE(brush.isNone()) << block.size();
    }
}

TEST(Brush, TintScalesAndOffsetsEveryChannel) {
    struct Case {
        uint32_t color, multiplier, addend, expected;
    };
    // Each channel is scaled by its multiplier out of 255, then the addend is added. In the last
    // case 0x80 scaled by 0x80 gives 0x40 and by 0x40 gives 0x20. In the third, 0xFF + 1 stays at
    // 0xFF instead of carrying into the next channel, and the top byte is dropped.
    for (const Case& c :
         {Case{0x804020, 0xFFFFFF, 0, 0x804020}, Case{0x804020, 0, 0x000010, 0x000010},
          Case{0x01FFFFFF, 0xFFFFFF, 0x010101, 0xFFFFFF}, Case{0x808080, 0x80FF40, 0, 0x408020}}) {
        Brush brush(c.color, 0);
        brush.tint(c.multiplier, c.addend);
        EXPECT_EQ(brush.getColor(), c.expected) << std::hex << c.color;
    }
    Brush hatch;
    hatch.setHatchOpaque(0x808080, 0xFFFFFF, 3, 0);
    // A multiplier of 0 wipes both hatch colours, which leaves the addend in each.
    hatch.tint(0x000000, 0x010203);
    EXPECT_EQ(hatch.getHatchForeColor(), 0x010203U);
    EXPECT_EQ(hatch.getHatchBackColor(), 0x010203U);
}

TEST(Brush, BrightnessDarkensBelowOneAndDesaturatesAboveOne) {
    struct Case {
        uint32_t color;
        float factor;
        uint32_t expected;
    };
    // At 0.5 the channel 0xFF becomes 127.5 and is cut to 0x7F. At 3.0 a pure colour ends as the
    // grey 0x7F7F7F. A negative factor gives black, just as 0 does.
    for (const Case& c :
         {Case{0xFF8040, 0.5f, 0x7F4020}, Case{0xFF0000, 3.0f, 0x7F7F7F}, Case{0xFF8040, 1.0f, 0xFF8040},
          Case{0xFF8040, 0.0f, 0}, Case{0xFF8040, -2.0f, 0}}) {
        Brush brush(c.color, 0);
        brush.applyBrightness(c.factor);
        EXPECT_EQ(brush.getColor(), c.expected) << c.factor;
    }
}

TEST(Brush, GettersOfAnotherKindRaiseConnection) {
    // The wrong kind is ERROR_CONNECTION, while a stop index past the end of a real gradient is
    // ERROR_INVALID_STATE. Callers can tell the two apart.
    const Brush solid(0x10, 0);
    EXPECT_EQ(codeOf([&] { (void)solid.getHatchStyle(); }), ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { (void)solid.getStopCount(); }), ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { (void)solid.getPictureItemId(); }), ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { (void)Brush().getColor(); }), ERROR_CONNECTION);
    Brush gradient;
    const std::array<GradientStop, 2> stops{GradientStop{0, 1, 0x103}, GradientStop{100, 2, 0}};
    gradient.setGradient({}, stops);
    // The flag comes from the first stop, whose word 0x103 keeps its low byte, 3.
    EXPECT_EQ(gradient.colorFlag(), 3);
    EXPECT_EQ(gradient.getStopColor(1), 2U);
    EXPECT_EQ(codeOf([&] { (void)gradient.getStopPosition(2); }), ERROR_INVALID_STATE);
}

TEST(Brush, SecondColourRecolorsTheEndStopsOfAGradient) {
    Brush gradient;
    // The solid colour set here outlives the switch to a gradient. It becomes the colour of one
    // end when the second colour is set.
    gradient.setSolid(0xAAAAAA, 0);
    const std::array<GradientStop, 3> stops{GradientStop{0, 1, 0}, GradientStop{50, 2, 0},
                                            GradientStop{100, 3, 0}};
    gradient.setGradient({}, stops);
    gradient.setSecondColor(0xBBBBBB, nullptr);
    EXPECT_EQ(gradient.getStopColor(0), 0xAAAAAAU);
    EXPECT_EQ(gradient.getStopColor(1), 2U);
    EXPECT_EQ(gradient.getStopColor(2), 0xBBBBBBU);
    // With the top bit of the first parameter set, the ends swap, so the second colour goes to the
    // first stop. The stops are passed again, which restores the colours changed above.
    gradient.setGradient({0x80000000U, 0, 0, 0, 0}, stops);
    gradient.setSecondColor(0xCCCCCC, nullptr);
    EXPECT_EQ(gradient.getStopColor(0), 0xCCCCCCU);
    EXPECT_EQ(gradient.getStopColor(2), 0xAAAAAAU);

    Brush empty;
    empty.setGradient({}, {});
    EXPECT_EQ(empty.colorFlag(), 0);
    // With no stops there is no end to recolour, and the call must not reach for a first or last
    // stop.
    empty.setSecondColor(0x123456, nullptr);
    EXPECT_EQ(empty.getStopCount(), 0U);
}

TEST(Brush, EqualityIgnoresTheBackgroundModeButNotThePictureItem) {
    Brush transparent;
    transparent.setHatch(0x123456, 2, 0);
    Brush opaque;
    // A transparent hatch stores a background of 0, so it equals an opaque one whose background is
    // 0. With a background of 1 the two differ.
    opaque.setHatchOpaque(0x123456, 0, 2, 0);
    EXPECT_TRUE(transparent == opaque);
    opaque.setHatchOpaque(0x123456, 1, 2, 0);
    EXPECT_FALSE(transparent == opaque);

    EXPECT_TRUE(pictureBrush(100) == pictureBrush(100));
    EXPECT_FALSE(pictureBrush(100) == pictureBrush(101));
    EXPECT_FALSE(pictureBrush(100) == pictureBrush(100, {0, 100, 51, 7, 9}));

    Brush fill(0x10, 0);
    Brush other(0x10, 0);
    // Brushes of one colour still differ by fill mode, and by colour flag in the check below.
    other.setFillMode(static_cast<uint32_t>(FillMode::Winding));
    EXPECT_FALSE(fill == other);
    EXPECT_FALSE(fill == Brush(0x10, 1));
}

TEST(Brush, HashFollowsKindModesAndColours) {
    // ((13 << 8 ^ 1) << 8 ^ 0) << 8 ^ kind 0, then ^ the colour.
    EXPECT_EQ(Brush(0x123456, 0).hash(), 0x0D133456U);
    EXPECT_EQ(Brush().hash(), 0x0D010001U);
    EXPECT_EQ(pictureBrush(100).hash(), pictureBrush(100).hash());
    EXPECT_NE(pictureBrush(100).hash(), pictureBrush(101).hash());
    Brush pattern;
    pattern.setPatternFromBits(1, 2, patternBlock(8, 8, 2, 0x55, 16), 0);
    const Brush copy(pattern);
    EXPECT_TRUE(copy == pattern);
    // Equal brushes must hash alike, or lookups by hash would miss a copy.
    EXPECT_EQ(copy.hash(), pattern.hash());
}

TEST(Brush, AssignmentCopiesKindDataAndSurvivesSelfAssignment) {
    Brush pattern;
    const std::vector<std::byte> block = patternBlock(8, 8, 2, 0x33, 16);
    pattern.setPatternFromBits(1, 2, block, 0);
    const Brush& same = pattern;
    // Self-assignment must not release the block before it has been copied.
    pattern = same;
    ASSERT_EQ(pattern.kind(), BrushKind::Pattern);
    EXPECT_TRUE(std::ranges::equal(pattern.getPatternBits(), block));

    // The argument points into the brush being changed, so the data has to be secured before the
    // old block is given up.
    pattern.setPatternFromBits(3, 4, pattern.getPatternBits(), 0);
    EXPECT_TRUE(std::ranges::equal(pattern.getPatternBits(), block)) << "the brush's own block";
    Brush gradient;
    gradient.setGradient({7, 8, 9, 10, 11}, {});
    gradient.setGradient(gradient.getGradient(), {});
    EXPECT_EQ(gradient.getGradient()[4], 11U) << "the brush's own parameters";

    Brush target(0x99, 0);
    // The target was solid, so the assignment must switch its kind as well as bring the pattern
    // data.
    target = pattern;
    EXPECT_TRUE(target == pattern);
    // Building a brush from a null pointer is allowed and gives one of kind none.
    const Brush* none = nullptr;
    EXPECT_TRUE(Brush(none).isNone());
}

TEST(Brush, ChangesDropTheOwnedPlatformObject) {
    int deaths = 0;
    Brush brush(0x10, 0);
    brush.adoptSysData(std::make_unique<testing::SysDataProbe>(deaths));
    // Setting a value the brush already has is no change, so the platform object stays. A new
    // colour makes it stale, and it is destroyed once.
    brush.setFillMode(brush.fillMode());
    brush.setFlag(0);
    EXPECT_EQ(deaths, 0) << "unchanged values keep it";
    brush.setSolid(0x20, 0);
    EXPECT_EQ(deaths, 1);
}

TEST(Brush, MakeTransformedResizesAPictureAndKeepsItsModes) {
    Brush picture = pictureBrush(100);
    picture.setFillMode(static_cast<uint32_t>(FillMode::Winding));
    picture.setDrawMode(7);
    TransformStack doubled;
    // The negative vertical factor checks that sizes use its magnitude: 50 becomes 100, not -100.
    // The last two tile values, 7 and 9, are not scaled.
    doubled.pushScale(POINT{0, 0}, 2.0f, -2.0f);

    Brush out;
    ASSERT_TRUE(picture.makeTransformed(&doubled, out));
    const Brush::Tile expectedTile{0, 200, 100, 7, 9};
    EXPECT_EQ(out.getPictureTile(), expectedTile);
    EXPECT_EQ(out.getPictureItemId(), 100U);
    EXPECT_EQ(out.getPictureRecord(), picture.getPictureRecord());
    EXPECT_EQ(out.colorFlag(), 1);
    EXPECT_EQ(out.fillMode(), static_cast<uint32_t>(FillMode::Winding));
    EXPECT_EQ(out.drawMode(), 7U);

    // Source and target are one object here. The tile must be scaled once, to 200 by 100, and the
    // record must survive the overwrite.
    ASSERT_TRUE(picture.makeTransformed(&doubled, picture)) << "into the same brush";
    EXPECT_EQ(picture.getPictureTile(), expectedTile);
    EXPECT_EQ(picture.getPictureRecord()[3], std::byte{42});

    const TransformStack identity;
    EXPECT_FALSE(picture.makeTransformed(&identity, out));
    EXPECT_FALSE(picture.makeTransformed(nullptr, out));
    EXPECT_FALSE(Brush(0x10, 0).makeTransformed(&doubled, out));
    TransformStack shifted;
    // A pure shift is not the identity, but it leaves the size alone, so there is nothing to
    // transform and the answer is false.
    shifted.pushTranslation(5, 5);
    EXPECT_FALSE(picture.makeTransformed(&shifted, out)) << "same size";
}

}  // namespace
}  // namespace kes
