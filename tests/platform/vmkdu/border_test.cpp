// Frame borders drawn as bands inside their rectangle.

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

TEST_F(Border, SidesWiderThanTheRectangleStayInsideItAndBadRequestsFail) {
    const DUBorderSide sides[4] = {
        {0xFFFFFFFF, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    DUBorderRequest r{};
    r.flags = 0xFF;
    r.record = record.get();
    r.rect = RECT{2880, 2880, 1440, 1440};
    ASSERT_EQ(DUDrawBorder(&r, sides, nullptr), DU_OK);
    EXPECT_EQ(canvas.count(RGB(0, 0, 0)), 96 * 96);
    EXPECT_EQ(DUDrawBorder(nullptr, sides, nullptr), DU_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(DUDrawBorder(&r, nullptr, nullptr), DU_ERROR_BAD_ARGUMENT);
    r.record = nullptr;
    EXPECT_EQ(DUDrawBorder(&r, sides, nullptr), DU_ERROR_BAD_ARGUMENT);
}

}  // namespace
}  // namespace figeng_test
