/*
 * Checks how a glyph wraps a text label: the glyph's given size becomes the label's bounds, the
 * label's measured size becomes the glyph's preferred size, and drawing places the label by its
 * centre. Measuring happens when a size is asked for, and the recorder's list of wrap widths shows
 * how often it took place.
 */
#include "layout/text_glyph.h"

#include <gtest/gtest.h>

#include "support/recorders/text_recorder.h"

namespace kes {
namespace {

using figeng::testing::TextRecorder;
using TextOut = figeng::testing::FixedFrameTextRecorder;

TEST(TextGlyph, ReportsTheLabelsMeasuredSize) {
    TextOut out;
    TextGlyph glyph(u"Hello", &out, 1, 1, 1.0f, 0, 0);
    EXPECT_EQ(glyph.getPrefWidth(0), 50);
    EXPECT_EQ(glyph.getHeight(), 20);
    // Width and height come from one measurement; asking for the second must not measure again.
    EXPECT_EQ(out.wrapWidths.size(), 1u);
    EXPECT_EQ(glyph.getMaxWidth(), -1);
    EXPECT_TRUE(glyph.heightDependsOnWidth());
}

TEST(TextGlyph, AGivenSizeBoundsTheLabelAlongOrAcrossTheText) {
    struct Case {
        float angle;
        bool bounded;
        int32_t maxWidth;
        int32_t maxHeight;
    };
    // At 0 or pi the text runs along the width, so 100 x 20 passes straight through. At a quarter
    // turn either way the two bounds swap to 20 x 100, and at a slanted angle such as 0.3 no bound
    // is set.
    const Case cases[] = {
        {0.0f, true, 100, 20},        {3.1415927f, true, 100, 20}, {1.5707964f, true, 20, 100},
        {-1.5707964f, true, 20, 100}, {0.3f, false, 0, 0},
    };
    for (const Case& c : cases) {
        TextOut out;
        TextGlyph glyph(0x2A, &out, 1, 1, 1.0f, 0, 0);
        glyph.label().setAngle(c.angle);
        glyph.setSize(100, 20);
        glyph.getPrefWidth(0);
        EXPECT_EQ(glyph.label().maxWidth().isSet(), c.bounded) << c.angle;
        EXPECT_EQ(glyph.label().maxHeight().isSet(), c.bounded) << c.angle;
        if (c.bounded) {
            EXPECT_EQ(glyph.label().maxWidth().get(), c.maxWidth) << c.angle;
            EXPECT_EQ(glyph.label().maxHeight().get(), c.maxHeight) << c.angle;
        }
    }
}

TEST(TextGlyph, TheSameSizeTwiceKeepsTheMeasurement) {
    TextOut out;
    TextGlyph glyph(u"Hello world", &out, 1, 1, 1.0f, 0, 0);
    glyph.label().setWrap();
    glyph.setWidth(60);
    EXPECT_EQ(glyph.getPrefHeight(0), 40);
    // Setting an unchanged width must not discard the measurement. At 10 units a character the 11
    // characters need 110, which takes two lines of 20 at width 60 and one at 200.
    glyph.setWidth(60);
    EXPECT_EQ(glyph.getPrefHeight(0), 40);
    EXPECT_EQ(out.wrapWidths.size(), 1u);
    glyph.setWidth(200);
    EXPECT_EQ(glyph.getPrefHeight(0), 20);
    EXPECT_EQ(out.wrapWidths.size(), 2u);
}

TEST(TextGlyph, DrawsTheLabelCentredOnTheGlyphsBox) {
    TextOut out;
    TextGlyph glyph(u"Hello", &out, -1, 1, 1.0f, 0, 0);
    glyph.draw(100, 100, 0x10001);  // top-left of a 50 x 20 box, always with direction +1
    ASSERT_EQ(out.drawnBoxes.size(), 1u);
    EXPECT_EQ(out.drawnBoxes[0].origin().x, 125);
    EXPECT_EQ(out.drawnBoxes[0].origin().y, 110);
    EXPECT_EQ(out.drawnBoxes[0].anchor(), 0x30003u);

    TextGlyph frame(0x2A, &out, 1, 1, 1.0f, 0, 0);
    frame.setWidth(300);  // a frame is as wide as its bound
    // Anchor 0x20002 puts the bottom-right corner of the 300 x 20 box at the origin, so its centre
    // lies at (-150, -10).
    frame.draw(0, 0, 0x20002);
    EXPECT_EQ(out.drawnBoxes.back().origin().x, -150);
    EXPECT_EQ(out.drawnBoxes.back().origin().y, -10);
    EXPECT_EQ(out.drawnBoxes.back().width(), 300);
}

TEST(TextGlyph, RotateToFitStartsEveryMeasurementFlat) {
    TextOut out;
    TextGlyph glyph(0x2A, &out, 1, 1, 1.0f, 0, 0);
    glyph.label().setRotateToFit();
    glyph.label().setAngle(1.0f);
    glyph.setSize(300, 40);
    // Measuring resets the angle from 1.0 to 0 first, and the bound then follows the flat text:
    // the width of 300 becomes the label's maximum width.
    glyph.getPrefWidth(0);
    EXPECT_EQ(glyph.label().angle(), 0.0f);
    EXPECT_EQ(glyph.label().maxWidth().get(), 300);
}

}  // namespace
}  // namespace kes
