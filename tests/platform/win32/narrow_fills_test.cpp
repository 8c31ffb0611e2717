// Curves without a pen, and curves in boxes too narrow to hold one.
//
// A pie or a chord drawn without a pen fills the polygon through the centres of the pixels its
// outline would take, as any polygon is filled: a pixel whose centre lies inside, or on a top or
// left side, is taken; one on a right or bottom side is not. So the pen-less fill holds everything
// inside the outline, takes in no pixel beyond it, none of the outline's last column or last row,
// and all of a flat top row but its right end. A chord whose line runs along the curve's pixels
// on its left side still fills that strip; on its right side it fills nothing.
//
// An ellipse or a rounded rectangle two pixels or less across is all outline: a one-pixel pen
// covers the whole box, but a box of one pixel draws nothing; the brush alone covers the box less
// its right column and bottom row. These hold pixel for pixel on every device the tests run on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "canvas.h"

namespace figeng_test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct PartCase {
    bool pie;
    RECT box;
    POINT start, end;
    bool fills = true;  // false for a chord whose line lies along the curve's own pixels
};

BOOL drawPart(HDC dc, const PartCase& c) {
    const RECT& b = c.box;
    return c.pie ? Pie(dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y)
                 : Chord(dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
}

std::string describe(const PartCase& c) {
    return std::string(c.pie ? "pie " : "chord ") + std::to_string(c.box.left) + "," +
           std::to_string(c.box.top) + "-" + std::to_string(c.box.right) + "," +
           std::to_string(c.box.bottom) + " from " + std::to_string(c.start.x) + "," +
           std::to_string(c.start.y) + " to " + std::to_string(c.end.x) + "," + std::to_string(c.end.y);
}

// Round, flat and tall boxes; sweeps short and long; chords whose line runs close by the curve.
const PartCase kParts[] = {
    {true, {4, 4, 30, 30}, {40, 17}, {17, -10}},         // quarter, north-east
    {true, {24, 7, 38, 14}, {40, 8}, {25, 6}},           // flat, most of the curve
    {true, {5, 8, 36, 31}, {33, 12}, {12, 10}},          // wedge over the top
    {true, {13, 3, 26, 36}, {20, 40}, {30, 3}},          // tall, three quarters
    {false, {4, 4, 30, 24}, {40, 10}, {0, 10}},          // across the top
    {false, {5, 6, 25, 36}, {7, 14}, {0, 25}},           // a strip along the left side
    {false, {5, 14, 37, 25}, {1, -1}, {3, 17}},          // a strip round the upper left
    {false, {26, 12, 32, 28}, {20, 2}, {7, 40}, false},  // along the right side
};

TEST(PenlessParts, FillThePolygonThroughTheirOutlinePixels) {
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(describe(c));
        // The outline with a pen, filled so that its inside shows; and the fill alone.
        Canvas outlined(40, 40), bare(40, 40);
        Selected redOutlined(outlined.dc(), CreateSolidBrush(kRed));
        Selected redBare(bare.dc(), CreateSolidBrush(kRed));
        SelectObject(bare.dc(), GetStockObject(NULL_PEN));
        ASSERT_TRUE(drawPart(outlined.dc(), c));
        ASSERT_TRUE(drawPart(bare.dc(), c));
        int right = -1, bottom = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const COLORREF drawn = outlined.at(x, y), filled = bare.at(x, y);
                if (drawn == kBlack) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
                if (drawn == kRed) {
                    EXPECT_EQ(filled, kRed) << "inside left unfilled at " << x << "," << y;
                }
                if (filled == kRed) {
                    EXPECT_NE(drawn, RGB(255, 255, 255)) << "filled outside at " << x << "," << y;
                }
            }
        ASSERT_GE(right, 0);
        // The outline's last column and last row lie on the polygon's right and bottom sides.
        for (int i = 0; i < 40; ++i) {
            EXPECT_NE(bare.at(right, i), kRed) << "right column filled at row " << i;
            EXPECT_NE(bare.at(i, bottom), kRed) << "bottom row filled at column " << i;
        }
        // The top row of the figure lies on the polygon's top side: where it runs flat, all of it
        // but its right end is taken.
        int top = 0;
        while (outlined.art(0, top, 40, top + 1).find('#') == std::string::npos) ++top;
        const std::string row = outlined.art(0, top, 40, top + 1);
        const size_t first = row.find('#'), last = row.rfind('#');
        for (size_t x = first; x < last && row[x] == '#' && row[x + 1] == '#'; ++x) {
            EXPECT_EQ(bare.at(int(x), top), kRed) << "flat top row " << top << " at " << x;
        }
        EXPECT_EQ(bare.count(kRed) > 0, c.fills) << "filled or not";
    }
}

struct NarrowCase {
    const char* name;
    bool ellipse;  // or a rounded rectangle
    bool pen;      // a one-pixel black pen and a red brush, or the brush alone
    RECT box;
    const char* art;  // columns 0 to 5, rows 0 to 4
};

const NarrowCase kNarrow[] = {
    {"one pixel", true, true, {2, 1, 3, 2}, "......\n......\n......\n......\n......\n"},
    {"one pixel, brush alone", true, false, {2, 1, 3, 2}, "......\n......\n......\n......\n......\n"},
    {"one row", true, true, {1, 2, 5, 3}, "......\n......\n.####.\n......\n......\n"},
    {"one row, brush alone", true, false, {1, 2, 5, 3}, "......\n......\n......\n......\n......\n"},
    {"one column", true, true, {2, 0, 3, 4}, "..#...\n..#...\n..#...\n..#...\n......\n"},
    {"one column, brush alone", false, false, {2, 0, 3, 4}, "......\n......\n......\n......\n......\n"},
    {"two by two", true, true, {1, 1, 3, 3}, "......\n.##...\n.##...\n......\n......\n"},
    {"two by two, brush alone", true, false, {1, 1, 3, 3}, "......\n.r....\n......\n......\n......\n"},
    {"two columns", true, true, {2, 0, 4, 5}, "..##..\n..##..\n..##..\n..##..\n..##..\n"},
    {"two columns, brush alone", false, false, {2, 0, 4, 5}, "..r...\n..r...\n..r...\n..r...\n......\n"},
    {"two rows", false, true, {0, 1, 5, 3}, "......\n#####.\n#####.\n......\n......\n"},
    {"two rows, brush alone", true, false, {0, 1, 5, 3}, "......\nrrrr..\n......\n......\n......\n"},
    {"no width", true, true, {3, 0, 3, 5}, "......\n......\n......\n......\n......\n"},
    {"no height", false, true, {0, 2, 5, 2}, "......\n......\n......\n......\n......\n"},
};

TEST(NarrowCurves, AreAllOutlineOrTheirBoxLessItsRightAndBottom) {
    for (const NarrowCase& c : kNarrow) {
        SCOPED_TRACE(c.name);
        Canvas canvas(6, 5);
        Selected red(canvas.dc(), CreateSolidBrush(kRed));
        if (!c.pen) SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        const RECT& b = c.box;
        ASSERT_TRUE(c.ellipse ? Ellipse(canvas.dc(), b.left, b.top, b.right, b.bottom)
                              : RoundRect(canvas.dc(), b.left, b.top, b.right, b.bottom, 4, 4));
        EXPECT_EQ(canvas.art(), c.art);
    }
}

TEST(NarrowCurves, BoxesWithoutAreaDrawNothingNorDoesAOnePixelPenRoundOnePixel) {
    const struct {
        RECT box;
        int penWidth;
    } cases[] = {
        {{3, 1, 3, 5}, 1}, {{1, 2, 5, 2}, 1}, {{3, 1, 3, 5}, 3}, {{1, 2, 5, 2}, 3}, {{2, 2, 3, 3}, 1},
    };
    for (const auto& k : cases)
        for (int shape = 0; shape < 6; ++shape) {
            SCOPED_TRACE(std::to_string(shape) + " in " + std::to_string(k.box.left) + "," +
                         std::to_string(k.box.top) + "-" + std::to_string(k.box.right) + "," +
                         std::to_string(k.box.bottom) + ", pen " + std::to_string(k.penWidth));
            Canvas canvas(6, 6);
            Selected pen(canvas.dc(), CreatePen(PS_SOLID, k.penWidth, kBlack));
            Selected red(canvas.dc(), CreateSolidBrush(kRed));
            const RECT& b = k.box;
            const HDC dc = canvas.dc();
            switch (shape) {
                case 0:
                    Rectangle(dc, b.left, b.top, b.right, b.bottom);
                    break;
                case 1:
                    Ellipse(dc, b.left, b.top, b.right, b.bottom);
                    break;
                case 2:
                    RoundRect(dc, b.left, b.top, b.right, b.bottom, 2, 2);
                    break;
                case 3:
                    Arc(dc, b.left, b.top, b.right, b.bottom, 0, 0, 6, 6);
                    break;
                case 4:
                    Pie(dc, b.left, b.top, b.right, b.bottom, 0, 0, 6, 6);
                    break;
                default:
                    Chord(dc, b.left, b.top, b.right, b.bottom, 0, 0, 6, 6);
                    break;
            }
            EXPECT_EQ(canvas.count(RGB(255, 255, 255)), 36);
        }
}

}  // namespace
}  // namespace figeng_test
