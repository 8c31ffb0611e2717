/*
 * Exercises a colour table through lookup, growth, replacement, copying and hashing. A shared
 * helper fills small tables with flag 0 for each colour, and the cases then change them and read
 * them back. The HSL entry objects are derived from the table, so a change to the table brings
 * fresh ones, and a bad index is reported by an exception.
 */
#include "vector/style/palette.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/error/exception.h"

namespace kes {
namespace {

Palette paletteOf(std::initializer_list<uint32_t> colors) {
    Palette palette;
    for (const uint32_t c : colors) palette.addColor(c, 0);
    return palette;
}

TEST(Palette, ResolvesColourValuesByTag) {
    // The third entry looks like a tagged index itself, which shows that a looked-up colour is
    // returned as stored and not resolved a second time.
    const Palette three = paletteOf({0x111111, 0x222222, 0x01000000});
    const Palette two = paletteOf({0x111111, 0x222222});
    struct Case {
        const Palette& palette;
        uint32_t value;
        uint32_t expected;
    };
    // High byte 1 selects an entry by index, and an index past the end gives 0, as 0x01000002 does
    // with two colours. High byte 2 is stripped to leave the colour. Values with high byte 0 or 5
    // pass through unchanged.
    for (const Case& c : {Case{three, 0x01000001, 0x222222}, Case{two, 0x01000002, 0},
                          Case{three, 0x01000002, 0x01000000}, Case{three, 0x02123456, 0x123456},
                          Case{three, 0x00123456, 0x00123456}, Case{three, 0x05123456, 0x05123456}}) {
        EXPECT_EQ(c.palette.resolve(c.value), c.expected) << std::hex << c.value;
    }
}

TEST(Palette, GrowsTo32ThenDoubles) {
    Palette palette;
    palette.addColor(1, 0);
    EXPECT_EQ(palette.capacity(), 32);
    // One colour is already in, so these 31 fill the table to exactly 32 and the next one has to
    // grow it.
    for (int i = 1; i < 32; ++i) palette.addColor(static_cast<uint32_t>(i), 0);
    EXPECT_EQ(palette.capacity(), 32);
    palette.addColor(99, 7);
    EXPECT_EQ(palette.capacity(), 64);
    EXPECT_EQ(palette.count(), 33);
    EXPECT_EQ(palette.colorAt(32), 99U);
    EXPECT_EQ(palette.flagAt(32), 7);
}

TEST(Palette, SetColorsReplacesTheTableAndNoColoursLeaveItEmpty) {
    Palette palette = paletteOf({5, 6, 7});
    const std::array<uint32_t, 2> colors{0xAA, 0xBB};
    palette.setColors(colors);
    EXPECT_EQ(palette.count(), 2);
    EXPECT_EQ(palette.capacity(), 2);
    EXPECT_EQ(palette.colorAt(1), 0xBBU);
    palette.addColors({});
    EXPECT_EQ(palette.count(), 2);
    palette.setColors({});
    EXPECT_EQ(palette.count(), 0);
}

TEST(Palette, EntryObjectsAreMadeAgainAfterAChange) {
    Palette palette = paletteOf({0x0000FF});
    palette.setFlag(0, 4);
    HSLColor* entry = palette.getEntryObject(0);
    EXPECT_FLOAT_EQ(entry->saturation(), 1.0f);
    EXPECT_EQ(entry->colorFlag(), 4);
    const Palette& shared = palette;
    EXPECT_EQ(shared.getEntryObject(0), entry) << "a const palette answers the same object";
    // The edit lives in the entry object alone: after addColor the object is built again from the
    // stored 0x0000FF and its saturation is back at 1. The old pointer is not used past that call.
    entry->setSaturation(0.25f);
    palette.addColor(0x00FF00, 0);
    EXPECT_FLOAT_EQ(palette.getEntryObject(0)->saturation(), 1.0f);
    EXPECT_FLOAT_EQ(palette.getEntryObject(1)->hue(), 120.0f);
}

TEST(Palette, BadIndicesRaiseInvalidState) {
    Palette palette = paletteOf({1, 2});
    // With two colours the valid indices are 0 and 1, so these are the nearest bad ones on either
    // side.
    for (const int32_t index : {-1, 2}) {
        try {
            palette.setFlag(index, 1);
            ADD_FAILURE() << "setFlag " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
        }
        try {
            palette.getEntryObject(index);
            ADD_FAILURE() << "getEntryObject " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
        }
    }
}

TEST(Palette, CopiesCompareAndHashByColoursAndFlags) {
    Palette palette = paletteOf({0x10, 0x20});
    palette.setFlag(1, 2);
    Palette copy(palette);
    EXPECT_TRUE(copy == palette);
    // count ^ 0x10 ^ (2 << 24) ^ 0x20
    EXPECT_EQ(palette.hash(), 2U ^ 0x10U ^ 0x02000000U ^ 0x20U);
    EXPECT_EQ(copy.hash(), palette.hash());
    copy.setFlag(1, 0);
    EXPECT_FALSE(copy == palette);
    // Going through a reference makes this a self-assignment, which must leave the count and
    // colours intact.
    const Palette& same = copy;
    copy = same;
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.colorAt(1), 0x20U);
}

}  // namespace
}  // namespace kes
