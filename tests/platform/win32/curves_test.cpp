// Ellipses, rounded rectangles, arcs, pies and chords: outlines inside their rectangles, fills
// inside their outlines, and parts on the side the radial points choose.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

/// Whether any pixel of a colour lies in a rectangle of the canvas.
bool anyIn(const Canvas& c, COLORREF colour, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (c.at(x, y) == colour) return true;
    return false;
}

TEST(Curves, EllipseOutlineIsSymmetricAndClosed) {
    Canvas c(12, 10);
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Ellipse(c.dc(), 1, 1, 11, 8);
    // Rows 1 to 7 and columns 1 to 10, mirrored both ways.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 1 && x <= 10 && y >= 1 && y <= 7;
            if (!inside) {
                EXPECT_EQ(c.at(x, y), RGB(255, 255, 255)) << x << "," << y;
            } else {
                EXPECT_EQ(c.at(x, y), c.at(11 - x, y)) << x << "," << y;
                EXPECT_EQ(c.at(x, y), c.at(x, 8 - y)) << x << "," << y;
            }
        }
    EXPECT_EQ(c.art(0, 1, 12, 4), "....####....\n..##....##..\n.#........#.\n");
}

TEST(Curves, FilledCurvesCoverTheirOutlinePixelsWithoutAPen) {
    // Without a pen a curve is filled out to where its outline would be.
    Canvas outlined(14, 12), filled(14, 12);
    SelectObject(outlined.dc(), GetStockObject(NULL_BRUSH));
    SelectObject(filled.dc(), GetStockObject(NULL_PEN));
    SelectObject(filled.dc(), GetStockObject(BLACK_BRUSH));
    for (Canvas* c : {&outlined, &filled}) {
        Ellipse(c->dc(), 1, 1, 13, 6);
        RoundRect(c->dc(), 1, 6, 13, 12, 6, 4);
    }
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x)
            if (outlined.at(x, y) == RGB(0, 0, 0)) {
                EXPECT_EQ(filled.at(x, y), RGB(0, 0, 0)) << x << "," << y;
            }
    EXPECT_EQ(filled.at(7, 3), RGB(0, 0, 0));
    EXPECT_EQ(filled.at(1, 6), RGB(255, 255, 255));  // the rounded corner is cut off
}

TEST(Curves, PartsFollowTheRadialPointsCounterclockwise) {
    // Box (1, 1)-(13, 11), centre about (6.5, 5.5). East to north is the upper right quarter;
    // west to east goes round underneath.
    Canvas pie(14, 12), chord(14, 12), arc(14, 12);
    Selected red(pie.dc(), CreateSolidBrush(RGB(255, 0, 0)));
    Pie(pie.dc(), 1, 1, 13, 11, 13, 6, 7, 0);
    EXPECT_FALSE(anyIn(pie, RGB(0, 0, 0), 0, 8, 14, 12));
    EXPECT_FALSE(anyIn(pie, RGB(0, 0, 0), 0, 0, 6, 12));
    EXPECT_EQ(pie.at(9, 3), RGB(255, 0, 0));
    EXPECT_EQ(pie.at(12, 1), RGB(255, 255, 255));

    Selected blue(chord.dc(), CreateSolidBrush(RGB(0, 0, 255)));
    Chord(chord.dc(), 1, 1, 13, 11, 13, 6, 1, 6);
    EXPECT_FALSE(anyIn(chord, RGB(0, 0, 255), 0, 7, 14, 12));
    EXPECT_EQ(chord.at(6, 3), RGB(0, 0, 255));

    Arc(arc.dc(), 1, 1, 13, 11, 1, 6, 13, 6);
    EXPECT_FALSE(anyIn(arc, RGB(0, 0, 0), 0, 0, 14, 5));
    EXPECT_TRUE(anyIn(arc, RGB(0, 0, 0), 5, 9, 9, 11));
}

TEST(Curves, PieEdgesMeetAtTheRectangleCentreAndEndOnTheArc) {
    // The edges meet at ((left + right) / 2, (top + bottom) / 2), halves rounded down: (5, 4).
    // The arc runs from the east direction, which takes the outline pixel (w - 1, 4), up to the
    // north one, which leaves out the pixel straight above the centre: the north edge goes to
    // (6, 0) and steps over one column half way.
    const struct {
        int width;
        const char* art;
    } cases[] = {
        {10,
         "......#.....\n"
         "......##....\n"
         ".....#..#...\n"
         ".....#...#..\n"
         ".....#####..\n"},
        {11,
         "......##....\n"
         "......#.#...\n"
         ".....#...#..\n"
         ".....#....#.\n"
         ".....######.\n"},
    };
    for (const auto& k : cases) {
        Canvas c(12, 9);
        SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
        Pie(c.dc(), 0, 0, k.width, 9, 60, 4, 5, -50);
        EXPECT_EQ(c.art(0, 0, 12, 5), k.art) << k.width;
        EXPECT_FALSE(anyIn(c, RGB(0, 0, 0), 0, 5, 12, 9));
        EXPECT_FALSE(anyIn(c, RGB(0, 0, 0), 0, 0, 5, 5));
    }
}

TEST(Curves, DegenerateBoxesDrawALineOrNothing) {
    Canvas c(10, 10);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Ellipse(c.dc(), 3, 3, 3, 3);
    RoundRect(c.dc(), 5, 1, 5, 9, 4, 4);
    Pie(c.dc(), 2, 2, 2, 8, 0, 0, 0, 0);
    Chord(c.dc(), 8, 8, 8, 8, 1, 1, 1, 1);
    // Nothing beyond a column or a dot at each place.
    EXPECT_FALSE(anyIn(c, RGB(0, 0, 0), 6, 0, 8, 10));
}

}  // namespace
}  // namespace figeng_test
