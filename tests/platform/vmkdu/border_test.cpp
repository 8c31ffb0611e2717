// Frame borders drawn as bands inside their rectangle.

#include <string>
#include <string_view>

#include "text_fixture.h"

namespace figeng_test {
namespace {

using Border = TextDisplay;

TEST_F(Border, EachSideIsABandOfItsWidthInsideTheRectangle) {
    // 1440 units are 96 pixels: the rectangle covers pixels 96 to 191 both ways.
    const DUBorderSide sides[4] = {
        {150, 0x000000FF, 0, 0, 0}, {75, 0x00FF0000, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    DUBorderRequest r{};
    r.record = record.get();
    r.rect = RECT{1440, 1440, 2880, 2880};
    for (const uint32_t flags : {0xFFu, 0x1FFu}) {
        SCOPED_TRACE(flags);
        PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
        r.flags = flags;
        ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
        const bool upwards = flags & DU_BORDER_Y_UP;
        // Top side: 10 pixels along the top edge, or along the bottom edge when the page runs up.
        EXPECT_EQ(canvas.at(150, upwards ? 186 : 100), RGB(255, 0, 0));
        EXPECT_EQ(canvas.at(150, upwards ? 100 : 186), RGB(255, 255, 255));
        EXPECT_EQ(canvas.at(150, upwards ? 181 : 106), RGB(255, 255, 255));
        // Left side: 5 pixels.
        EXPECT_EQ(canvas.at(100, 150), RGB(0, 0, 255));
        EXPECT_EQ(canvas.at(101, 150), RGB(255, 255, 255));
        EXPECT_EQ(canvas.at(95, 150), RGB(255, 255, 255));
        EXPECT_EQ(canvas.at(190, 150), RGB(255, 255, 255));
    }
}

/// A frame of 1440 units square at (1440, 1440): pixels 96 to 191 both ways, 15 units a pixel.
DUBorderRequest squareFrame(DisplayRecord* record, uint32_t sidesDrawn = 0xF) {
    DUBorderRequest r{};
    r.flags = sidesDrawn;
    r.record = record;
    r.rect = RECT{1440, 1440, 2880, 2880};
    return r;
}

/// One pixel for each character, '#' black and '.' white, down a column or along a row.
std::string column(const figeng_test::Canvas& canvas, int x, int top, int count) {
    std::string out;
    for (int y = top; y < top + count; ++y) out += figeng_test::Canvas::symbol(canvas.at(x, y));
    return out;
}

std::string row(const figeng_test::Canvas& canvas, int y, int left, int count) {
    std::string out;
    for (int x = left; x < left + count; ++x) out += figeng_test::Canvas::symbol(canvas.at(x, y));
    return out;
}

TEST_F(Border, EachCodeSplitsTheBandIntoItsLinesAndGaps) {
    struct Case {
        uint32_t flags;
        uint32_t width;         // units, 15 to the pixel
        std::string_view rows;  // down the band from its outer edge, one past it
    };
    static constexpr Case kCases[] = {
        {0x0, 60, "####."},                // solid
        {0x8, 60, "####."},                // single
        {0x48, 60, "####."},               // single; 0x40 is no part of the code
        {0x10, 60, "####."},               // inside frame
        {0x2, 180, "####....####."},       // double: thirds
        {0x4, 120, "#........"},           // hairline: one pixel, whatever the width
        {0x400, 120, "####..##."},         // thick-thin: 2, 1, 1 quarters
        {0x800, 120, "##..####."},         // thin-thick
        {0x1000, 180, "##..####..##."},    // thin-thick-thin: 1, 1, 2, 1, 1 sixths
        {0x2000, 210, "####..##..####."},  // thick-thin-thick: 2, 1, 1, 1, 2 sevenths
        {0x4000, 150, "####..####."},      // thick-thick: 2, 1, 2 fifths
        {0x1, 60, "....."},                // none
        {0x3, 60, "....."},                // no such code: none
    };
    DUBorderRequest r = squareFrame(record.get(), 0x1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags);
        PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
        const DUBorderSide sides[4] = {{c.width, 0, c.flags, 0, 0}, {}, {}, {}};
        ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
        EXPECT_EQ(column(canvas, 150, 96, int(c.rows.size())), c.rows);
        EXPECT_EQ(column(canvas, 150, 95, 1), ".");
    }
}

TEST_F(Border, HairlinesOfEverySideLieOnTheFramesOwnEdgePixels) {
    // The frame covers pixels 96 to 191 both ways: each hairline takes the outermost of them.
    DUBorderRequest r = squareFrame(record.get());
    PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
    // A hairline is one unit wide whatever width its side is given, none included.
    const DUBorderSide hairline{120, 0, 0x4, 0, 0}, widthless{0, 0, 0x4, 0, 0};
    const DUBorderSide sides[4] = {hairline, widthless, hairline, hairline};
    ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
    EXPECT_EQ(column(canvas, 150, 95, 3), ".#.");
    EXPECT_EQ(column(canvas, 150, 190, 3), ".#.");
    EXPECT_EQ(row(canvas, 150, 95, 3), ".#.");
    EXPECT_EQ(row(canvas, 150, 190, 3), ".#.");
}

/// Copies of a piece of pattern, then one more piece.
std::string repeated(std::string_view piece, int times, std::string_view last) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out += last;
}

TEST_F(Border, BrokenLinesRepeatTheirDashesAndGapsInLineThicknessesAndEndWithADash) {
    struct Case {
        uint32_t flags;
        int length;  // pixels along the side: whole periods and one more dash
        std::string along;
    };
    // Three pixels thick: dots of 3 on 3, dashes of 9 on 3.
    const std::string kDash = "#########";
    const Case cases[] = {
        {0x20, 99, repeated("###...", 16, "###")},
        {0x80, 93, repeated(kDash + "...", 7, kDash)},
        {0x100, 99, repeated(kDash + "...###...", 5, kDash)},
        {0x200, 105, repeated(kDash + "...###...###...", 4, kDash)},
    };
    DUBorderRequest r = squareFrame(record.get(), 0x1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags);
        PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
        r.rect.right = r.rect.left + 15 * c.length;
        const DUBorderSide sides[4] = {{45, 0, c.flags, 0, 0}, {}, {}, {}};
        ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
        EXPECT_EQ(row(canvas, 97, 96, c.length + 1), c.along + ".");
    }

    // A side that holds no whole number of periods stretches them: it still starts and ends with a dot.
    PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
    r.rect.right = r.rect.left + 15 * 96;
    const DUBorderSide dotted[4] = {{45, 0, 0x20, 0, 0}, {}, {}, {}};
    ASSERT_EQ(DUDrawBorder(&r, dotted, nullptr), DU_OK);
    EXPECT_EQ(row(canvas, 97, 96, 2), "##");
    EXPECT_EQ(row(canvas, 97, 190, 3), "##.");

    // Dotted with the hairline bit: one unit wide, under a pixel, and still drawn as dots of a pixel.
    PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
    r.rect.right = r.rect.left + 15 * 95;
    const DUBorderSide fine[4] = {{45, 0, 0x24, 0, 0}, {}, {}, {}};
    ASSERT_EQ(DUDrawBorder(&r, fine, nullptr), DU_OK);
    EXPECT_EQ(row(canvas, 96, 96, 96), repeated("#.", 47, "#."));
    EXPECT_EQ(row(canvas, 97, 96, 12), "............");
}

TEST_F(Border, FourLikeSidesCloseAsNestedRings) {
    // Double, 12 pixels: an outer ring of 4 pixels, a gap of 4 and an inner ring of 4.
    const DUBorderSide side{180, 0, 0x2, 0, 0};
    const DUBorderSide sides[4] = {side, side, side, side};
    DUBorderRequest r = squareFrame(record.get());
    ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
    // Across the left side at mid height, and across the top-left corner on its diagonal.
    EXPECT_EQ(row(canvas, 150, 94, 16), "..####....####..");
    std::string diagonal;
    for (int i = -2; i < 14; ++i) diagonal += figeng_test::Canvas::symbol(canvas.at(96 + i, 96 + i));
    EXPECT_EQ(diagonal, "..####....####..");
    // The inner ring's corner is closed, and no outer line runs on through the gap.
    EXPECT_EQ(row(canvas, 105, 96, 12), "####....####");
    EXPECT_EQ(row(canvas, 101, 96, 12), "####........");
    EXPECT_EQ(row(canvas, 182, 176, 16), "########....####");
}

TEST_F(Border, SidesWiderThanTheRectangleStayInsideItAndBadRequestsFail) {
    const DUBorderSide sides[4] = {
        {0xFFFFFFFF, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    DUBorderRequest r{};
    r.flags = 0xFF;
    r.record = record.get();
    r.rect = RECT{2880, 2880, 1440, 1440};
    ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
    EXPECT_EQ(canvas.count(RGB(0, 0, 0)), 96 * 96);

    // A dotted side eight million pixels long, with more dots than any device shows, is drawn in
    // a bounded time, as a line across the canvas.
    PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
    const DUBorderSide dotted[4] = {{15, 0, 0x20, 0, 0}, {}, {}, {}};
    DUBorderRequest wide = r;
    wide.rect = RECT{-60000000, 1440, 60000000, 2880};
    ASSERT_EQ(DUDrawBorder(&wide, dotted, nullptr), DU_OK);
    EXPECT_EQ(canvas.count(RGB(0, 0, 0)), 480);

    EXPECT_EQ(DUDrawBorder(nullptr, sides, nullptr), DU_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(DUDrawBorder(&r, nullptr, nullptr), DU_ERROR_BAD_ARGUMENT);
    r.record = nullptr;
    EXPECT_EQ(DUDrawBorder(&r, sides, nullptr), DU_ERROR_BAD_ARGUMENT);
}

}  // namespace
}  // namespace figeng_test
