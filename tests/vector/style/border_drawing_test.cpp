/*
 * Checks how rectangular borders turn into drawing calls by comparing the text a recorder keeps
 * with expected lines. side builds one side, frameOf joins four, and drawn runs the frame through
 * drawRectBorderSimple on a fresh recorder. Output order matters, since several tests index into
 * it: the fill comes first, then the top, bottom, left and right sides. The last two tests cover
 * the renderer object and the vector interface, whose recorder writes its own text format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recorders/simple_vect_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "vector/style/border_renderer.h"
#include "vector/style/border_style.h"
#include "vector/style/pen.h"

namespace kes {
namespace {

using figeng::testing::SimpleVectRecorder;
using Calls = std::vector<std::string>;

// Colour values hold red in the lowest byte, so the expected pen text shows this one as
// 0x000000FF.
constexpr uint32_t kRed = 0x0000FF;

// Leaves the remaining numbers at 0 and the flag off, so that colour, width and kind alone decide
// what is drawn.
BorderStyle side(BorderCode code, int32_t lineWidth, uint32_t color = kRed) {
    BorderStyle style;
    style.set(color, 0, lineWidth, 0, 0, static_cast<uint32_t>(code), false);
    return style;
}

// Takes the sides as left, top, right, bottom, which is not the order they are drawn in. Check
// this order first when an expected list seems shuffled.
RectBorderStyle frameOf(const BorderStyle& left, const BorderStyle& top, const BorderStyle& right,
                        const BorderStyle& bottom) {
    RectBorderStyle frame;
    frame.left = left;
    frame.top = top;
    frame.right = right;
    frame.bottom = bottom;
    return frame;
}

// The recorder lives for one call, so lines from an earlier frame cannot slip into a comparison.
// Tests that need more than the text, such as the pen cap, keep their own recorder.
Calls drawn(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    SimpleVectRecorder out;
    drawRectBorderSimple(frame, x1, y1, x2, y2, &out);
    return out.lines();
}

TEST(BorderDrawing, EqualSingleSidesAreOneRectangleToTheInnerRightAndBottom) {
    const BorderStyle single = side(BorderCode::Single, 4);
    const RectBorderStyle frame = frameOf(single, single, single, single);
    // The far corner is pulled in by the line width, 100 - 4 = 96 and 50 - 4 = 46, so the recorded
    // position is the upper left edge of the line and not its middle.
    EXPECT_EQ(drawn(frame, 0, 0, 100, 50), Calls{"drawRectangle 0 0 96 46 pen(0 4x4 solid 0x000000FF) -"});
    EXPECT_EQ(drawn(frame, 100, 50, 0, 0), drawn(frame, 0, 0, 100, 50)) << "corners in any order";

    SimpleVectRecorder out;
    // At a width of one the dashes are left to the pen, whose style is 1 here instead of 0, and
    // the four sides remain one rectangle ending at 10 - 1 = 9.
    drawBorderSimple(side(BorderCode::Dashed, 1), 0, 0, 10, 10, &out);
    EXPECT_EQ(out.lines(), Calls{"drawRectangle 0 0 9 9 pen(1 1x1 solid 0x000000FF) -"});
}

TEST(BorderDrawing, WideBrokenSidesArePiecesOfTheirPatternInLineWidths) {
    // A device pen wider than a pixel draws a dashed style solid, so the side is cut up here:
    // dashes of three widths and gaps of one, dots of one width and gaps of one. The band's pen
    // ends flat, so each piece covers its own length.
    const BorderStyle none;
    // With a width of 2 a dash is 6 long and a gap 2, so pieces start at 0, 8 and 16. The last
    // would end at 22 and is cut off at the side's end, 20.
    EXPECT_EQ(drawn(frameOf(none, side(BorderCode::Dashed, 2), none, none), 0, 0, 20, 10),
              (Calls{"drawLine 0 0 6 0 pen(0 2x2 solid 0x000000FF)",
                     "drawLine 8 0 14 0 pen(0 2x2 solid 0x000000FF)",
                     "drawLine 16 0 20 0 pen(0 2x2 solid 0x000000FF)"}));
    // With a width of 3 a dot and its gap take 6, so dots start at 0 and 6. The next would start
    // at 12, past the height of 10, and is not drawn.
    EXPECT_EQ(drawn(frameOf(side(BorderCode::Dotted, 3), none, none, none), 0, 0, 20, 10),
              (Calls{"drawLine 0 0 0 3 pen(0 3x3 solid 0x000000FF)",
                     "drawLine 0 6 0 9 pen(0 3x3 solid 0x000000FF)"}));

    // Four dashed sides alike are no longer one rectangle: each side is cut up along its length.
    SimpleVectRecorder out;
    // The horizontal sides run the full width and take the corners. The vertical sides are left
    // with 2 to 8, which is exactly one dash of 6.
    drawBorderSimple(side(BorderCode::Dashed, 2), 0, 0, 10, 10, &out);
    EXPECT_EQ(
        out.lines(),
        (Calls{
            "drawLine 0 0 6 0 pen(0 2x2 solid 0x000000FF)", "drawLine 8 0 10 0 pen(0 2x2 solid 0x000000FF)",
            "drawLine 0 8 6 8 pen(0 2x2 solid 0x000000FF)", "drawLine 8 8 10 8 pen(0 2x2 solid 0x000000FF)",
            "drawLine 0 2 0 8 pen(0 2x2 solid 0x000000FF)", "drawLine 8 2 8 8 pen(0 2x2 solid 0x000000FF)"}));
}

// Sides of different widths cannot share one rectangle. The left and right bands run the full
// height, 0 to 50, and the top and bottom bands fit between them, from 2 to 98. The far bands
// start their own width before the edge: 50 - 4 = 46 and 100 - 2 = 98.
TEST(BorderDrawing, UnequalSidesAreBandsWithTheVerticalSidesOwningSingleCorners) {
    const RectBorderStyle frame = frameOf(side(BorderCode::Single, 2), side(BorderCode::Single, 4),
                                          side(BorderCode::Single, 2), side(BorderCode::Single, 4));
    const Calls expected{
        "drawLine 2 0 98 0 pen(0 4x4 solid 0x000000FF)", "drawLine 2 46 98 46 pen(0 4x4 solid 0x000000FF)",
        "drawLine 0 0 0 50 pen(0 2x2 solid 0x000000FF)", "drawLine 98 0 98 50 pen(0 2x2 solid 0x000000FF)"};
    SimpleVectRecorder out;
    drawRectBorderSimple(frame, 0, 0, 100, 50, &out);
    EXPECT_EQ(out.lines(), expected);
    // A flat cap keeps a band from reaching past its end points. The text form does not show the
    // cap, so it is read from the recorded call.
    EXPECT_EQ(out.calls().back().penCap, static_cast<uint32_t>(PenCap::Flat));
}

TEST(BorderDrawing, SidesOfOneWidthButAnotherColourAreDrawnInTheirOwnColour) {
    const BorderStyle single = side(BorderCode::Single, 2);
    // The widths match and only the left colour differs, which is enough to rule out the single
    // rectangle.
    const RectBorderStyle frame = frameOf(side(BorderCode::Single, 2, 0x00FF00), single, single, single);
    const Calls calls = drawn(frame, 0, 0, 100, 50);
    ASSERT_EQ(calls.size(), 4U);
    // Index 2 is the left side, after the top and the bottom.
    EXPECT_EQ(calls[2], "drawLine 0 0 0 50 pen(0 2x2 solid 0x0000FF00)");
}

TEST(BorderDrawing, MultiLineSidesSplitIntoLinesAndGaps) {
    const BorderStyle none;
    // A double side has three equal parts, line, gap and line. A width of 9 gives parts of 3, so
    // the lines lie at 20 and 20 + 6 = 26. With no side at left or right, both run the full width.
    EXPECT_EQ(drawn(frameOf(none, side(BorderCode::Double, 9), none, none), 10, 20, 110, 80),
              (Calls{"drawLine 10 20 110 20 pen(0 3x3 solid 0x000000FF)",
                     "drawLine 10 26 110 26 pen(0 3x3 solid 0x000000FF)"}));

    // Where two thick-thin sides meet neither covers the corner.
    const BorderStyle thickThin = side(BorderCode::ThickThin, 8);
    // A width of 8 splits into a line of 4, a gap of 2 and a line of 2, so the second line starts
    // at 6. Two lines on each of four sides make 8 calls, and index 4 is the first line of the
    // left side.
    const Calls calls = drawn(frameOf(thickThin, thickThin, thickThin, thickThin), 0, 0, 100, 100);
    ASSERT_EQ(calls.size(), 8U);
    EXPECT_EQ(calls[0], "drawLine 8 0 92 0 pen(0 4x4 solid 0x000000FF)");
    EXPECT_EQ(calls[1], "drawLine 8 6 92 6 pen(0 2x2 solid 0x000000FF)");
    EXPECT_EQ(calls[4], "drawLine 0 8 0 92 pen(0 4x4 solid 0x000000FF)");
}

TEST(BorderDrawing, ADottedTopCoversTheCornerItSharesWithASolidSide) {
    const RectBorderStyle frame = frameOf(side(BorderCode::Solid, 2), side(BorderCode::Dotted, 2),
                                          side(BorderCode::Solid, 2), side(BorderCode::Solid, 2));
    // The dotted top is 25 dots of two units from the very corner.
    const Calls calls = drawn(frame, 0, 0, 100, 50);
    // A dot and its gap take 4 units, so 100 units hold 25 dots, the last from 96 to 98. The three
    // solid sides add one call apiece, 28 in all, and the left side lands at index 26. It starts
    // at 2, below the dotted top.
    ASSERT_EQ(calls.size(), 28U);
    EXPECT_EQ(calls[0], "drawLine 0 0 2 0 pen(0 2x2 solid 0x000000FF)");
    EXPECT_EQ(calls[24], "drawLine 96 0 98 0 pen(0 2x2 solid 0x000000FF)");
    EXPECT_EQ(calls[26], "drawLine 0 2 0 48 pen(0 2x2 solid 0x000000FF)");
}

TEST(BorderDrawing, ATopSideOfKindNoneStillOwnsItsCorners) {
    const BorderStyle hiddenTop = side(BorderCode::None, 4);
    const BorderStyle none;
    // The hidden top yields no call of its own, yet its width of 4 still pushes the start of the
    // left side down from 0 to 4.
    EXPECT_EQ(drawn(frameOf(side(BorderCode::Single, 2), hiddenTop, none, none), 0, 0, 100, 50),
              Calls{"drawLine 0 4 0 50 pen(0 2x2 solid 0x000000FF)"});
}

TEST(BorderDrawing, FillComesFirstAndAFrameOfNothingDrawsNothing) {
    RectBorderStyle frame;
    EXPECT_TRUE(drawn(frame, 0, 0, 10, 10).empty());
    frame.fill.setSolid(0x00FF00, 0);
    // The fill covers the whole frame, 0 to 10, without being shortened by a line width, and is
    // drawn without a pen.
    EXPECT_EQ(drawn(frame, 0, 0, 10, 10), Calls{"drawRectangle 0 0 10 10 - brush(solid 0x0000FF00)"});
    frame.top = side(BorderCode::Double, 3);
    const Calls calls = drawn(frame, 0, 0, 10, 10);
    // One call for the fill and two for the lines of the double top.
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0], "drawRectangle 0 0 10 10 - brush(solid 0x0000FF00)");

    SimpleVectRecorder out;
    drawBorderSimple(BorderStyle(), 0, 0, 10, 10, &out);
    EXPECT_TRUE(out.calls().empty());
}

TEST(BorderDrawing, ANegativeWidthDrawsAZeroWidthLineWithoutAdvancing) {
    const BorderStyle none;
    // Both lines land at 9, one above the frame's top of 10, with the pen width held at 0 rather
    // than going negative.
    EXPECT_EQ(drawn(frameOf(none, side(BorderCode::Double, -3), none, none), 0, 10, 100, 50),
              (Calls{"drawLine 0 9 100 9 pen(0 0x0 solid 0x000000FF)",
                     "drawLine 0 9 100 9 pen(0 0x0 solid 0x000000FF)"}));
}

TEST(BorderDrawing, TheRendererDrawsOnTheInterfaceItHolds) {
    const BorderStyle single = side(BorderCode::Single, 1);
    SimpleVectRecorder out;
    VectorBorderRenderer renderer(&out);
    renderer.drawRectBorder(frameOf(single, single, single, single), 0, 0, 5, 5);
    renderer.drawBorder(single, 0, 0, 5, 5);
    // Both entry points must give the same rectangle when the four sides are alike, and the
    // recorder collects the two calls in order.
    EXPECT_EQ(out.lines(), (Calls{"drawRectangle 0 0 4 4 pen(0 1x1 solid 0x000000FF) -",
                                  "drawRectangle 0 0 4 4 pen(0 1x1 solid 0x000000FF) -"}));
}

TEST(BorderDrawing, OnTheVectorInterfaceFramesAreDrawnUntransformed) {
    const BorderStyle single = side(BorderCode::Single, 4);
    figeng::testing::VectRecorder out;
    drawRectBorderVect(frameOf(single, single, single, single), 0, 0, 100, 50, &out);
    // Double sides meet with neither covering the corner.
    drawBorderVect(side(BorderCode::Double, 3), 0, 0, 10, 10, &out);
    // One rectangle for the single frame, then two lines for each of the four double sides: 1 + 4
    // * 2 = 9.
    ASSERT_EQ(out.log.lines.size(), 9U);
    EXPECT_EQ(out.log.lines[0], "rectangle(0, 0, 96, 46, pen 0 4x4 #ff, no brush, -)");
    // A double side of 3 has lines of 1 at 0 and 2. Each stops 3 short of both corners and so runs
    // from 3 to 7.
    EXPECT_EQ(out.log.lines[1], "line(3, 0, 7, 0, pen 0 1x1 #ff, -)");
    EXPECT_EQ(out.log.lines[2], "line(3, 2, 7, 2, pen 0 1x1 #ff, -)");
}

}  // namespace
}  // namespace kes
