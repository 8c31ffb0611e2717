/*
 * Tests conversion between packed colours, which hold red in the low byte, and hue, saturation and
 * lightness, and comparison across the two classes.
 */
#include "vector/style/color.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

TEST(HSLColor, ConvertsFromColourValues) {
    struct Case {
        uint32_t rgb;
        float hue, saturation, lightness;
    };
    // Hue is in degrees, with red at 0, green at 120 and blue at 240. White and black have no hue,
    // and both it and the saturation read as 0.
    for (const Case& c : {Case{0x0000FF, 0.0f, 1.0f, 0.5f}, Case{0xFF0000, 240.0f, 1.0f, 0.5f},
                          Case{0xFFFFFF, 0.0f, 0.0f, 1.0f}, Case{0x00FF00, 120.0f, 1.0f, 0.5f},
                          Case{0x000000, 0.0f, 0.0f, 0.0f}}) {
        const HSLColor hsl(c.rgb, 0);
        EXPECT_FLOAT_EQ(hsl.hue(), c.hue) << std::hex << c.rgb;
        EXPECT_FLOAT_EQ(hsl.saturation(), c.saturation) << std::hex << c.rgb;
        EXPECT_FLOAT_EQ(hsl.lightness(), c.lightness) << std::hex << c.rgb;
    }
}

TEST(HSLColor, RoundTripTruncatesChannels) {
    // The low channel comes back as 0x3F instead of 0x40 because the result is cut, not rounded.
    EXPECT_EQ(HSLColor(0xFF8040, 0).getRGB(), 0xFF803FU);
    EXPECT_EQ(HSLColor(0x0000FF, 0).getRGB(), 0x0000FFU);
    EXPECT_EQ(HSLColor(120.0f, 1.0f, 0.5f, 0).getRGB(), 0x00FF00U);
}

TEST(Color, EqualityComparesValueAndFlagAcrossForms) {
    const RGBColor red(0xFF, 0x00, 0x00, 3);
    EXPECT_EQ(red.getRGB(), 0x0000FFU);
    // The two forms are equal when packed value and flag both match, so flag 2 against 3 is enough
    // to differ.
    EXPECT_TRUE(red == HSLColor(0x0000FF, 3));
    EXPECT_FALSE(red == HSLColor(0x0000FF, 2));
    RGBColor copy;
    copy = HSLColor(0x0000FF, 3);
    EXPECT_TRUE(copy == red);
    EXPECT_EQ(RGBColor(HSLColor(0x00FF00, 1)).colorFlag(), 1);
}

}  // namespace
}  // namespace kes
