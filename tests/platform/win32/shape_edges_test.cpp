// Where fills and outlines end: fills leave out the right and bottom edge, outlines of
// rectangles stay inside them, and lines leave out their last pixel.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

// Draws small shapes with GDI calls onto canvases a few pixels wide and checks exactly which
// pixels end up set. Where the whole picture matters, the canvas is turned into text, a '#' for a
// black pixel and a '.' for a white one, and compared row by row; the ellipse and the degenerate
// figures are probed by pixel instead. A null pen leaves a fill alone and a null brush leaves an
// outline alone, so each can be measured apart. The pens and brushes selected here are stock
// objects, so no test has to delete them.
TEST(ShapeEdges, FillsLeaveOutTheRightAndBottomEdge) {
    Canvas c(7, 5);
    // Right 4 and bottom 3 are exclusive, so columns 1 to 3 and rows 1 to 2 turn black: three
    // pixels by two.
    const RECT r{1, 1, 4, 3};
    FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.art(),
              ".......\n"
              ".###...\n"
              ".###...\n"
              ".......\n"
              ".......\n");
}

TEST(ShapeEdges, RectangleWithoutPenIsOnePixelSmallerThanWithPen) {
    Canvas filled(7, 6), framed(7, 6);
    SelectObject(filled.dc(), GetStockObject(NULL_PEN));
    SelectObject(filled.dc(), GetStockObject(BLACK_BRUSH));
    // Without a pen the fill gives up one more column and row than the exclusive edges alone
    // would: columns 1 to 3 and rows 1 to 2.
    Rectangle(filled.dc(), 1, 1, 5, 4);
    EXPECT_EQ(filled.art(),
              ".......\n"
              ".###...\n"
              ".###...\n"
              ".......\n"
              ".......\n"
              ".......\n");
    SelectObject(framed.dc(), GetStockObject(BLACK_PEN));
    SelectObject(framed.dc(), GetStockObject(NULL_BRUSH));
    // With the same coordinates the pen reaches column 4 and row 3, still one short of right 5 and
    // bottom 4.
    Rectangle(framed.dc(), 1, 1, 5, 4);
    EXPECT_EQ(framed.art(),
              ".......\n"
              ".####..\n"
              ".#..#..\n"
              ".####..\n"
              ".......\n"
              ".......\n");
}

TEST(ShapeEdges, PolygonFillStopsShortOfItsOutline) {
    const POINT square[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
    Canvas filled(7, 5), outlined(7, 5);
    SelectObject(filled.dc(), GetStockObject(NULL_PEN));
    SelectObject(filled.dc(), GetStockObject(BLACK_BRUSH));
    Polygon(filled.dc(), square, 4);
    EXPECT_EQ(filled.art(),
              ".......\n"
              ".###...\n"
              ".###...\n"
              ".......\n"
              ".......\n");
    // No pen is selected here, so the outline is drawn with the one the context already holds. It
    // runs through the vertices themselves, so column 4 and row 3 are set, which the fill above
    // leaves white.
    SelectObject(outlined.dc(), GetStockObject(NULL_BRUSH));
    Polygon(outlined.dc(), square, 4);
    EXPECT_EQ(outlined.art(),
              ".......\n"
              ".####..\n"
              ".#..#..\n"
              ".####..\n"
              ".......\n");
}

TEST(ShapeEdges, LinesLeaveOutTheirLastPixel) {
    Canvas c(6, 4);
    MoveToEx(c.dc(), 1, 1, nullptr);
    LineTo(c.dc(), 4, 1);
    // The first line stops at column 3; pixel (4, 1) is set only because this second line starts
    // there. Its own end, (4, 3), stays white.
    LineTo(c.dc(), 4, 3);
    const POINT open[] = {{0, 3}, {2, 3}};
    Polyline(c.dc(), open, 2);
    EXPECT_EQ(c.art(),
              "......\n"
              ".####.\n"
              "....#.\n"
              "##....\n");
    POINT at{};
    // The position is the end that was asked for, not the last pixel drawn, and Polyline neither
    // uses nor moves it.
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at.x, 4);
    EXPECT_EQ(at.y, 3);
}

TEST(ShapeEdges, BothFillRulesOnASelfOverlappingFigure) {
    // Two squares overlapping in the middle, drawn as one figure that goes round the same way
    // twice: the alternate rule leaves the doubly covered part empty, winding fills it.
    const POINT twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
    // The squares share columns and rows 2 and 3. A ray from there crosses two edges, an even
    // number, so the overlap counts as outside. The step from (0, 0) to (2, 2) is walked back by
    // the closing edge and adds nothing.
    const char* alternate =
        "####....\n"
        "####....\n"
        "##..##..\n"
        "##..##..\n"
        "..####..\n"
        "..####..\n"
        "........\n";
    // Both loops turn the same way, so the overlap has a winding number of 2 and is filled. Loops
    // of opposite direction would cancel to 0 there.
    const char* winding =
        "####....\n"
        "####....\n"
        "######..\n"
        "######..\n"
        "..####..\n"
        "..####..\n"
        "........\n";
    for (const auto& [mode, expected] : {std::pair{ALTERNATE, alternate}, std::pair{WINDING, winding}}) {
        Canvas c(8, 7);
        SelectObject(c.dc(), GetStockObject(NULL_PEN));
        SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(c.dc(), mode);
        Polygon(c.dc(), twice, 10);
        EXPECT_EQ(c.art(), expected) << "fill mode " << mode;
    }
}

TEST(ShapeEdges, PolyPolygonFillsEachFigure) {
    Canvas c(8, 4);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    const POINT points[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 1}, {7, 1}, {7, 3}, {4, 3}};
    // The counts cut the array into points 0 to 3 and 4 to 7; each figure closes on itself, with
    // no edge from (0, 2) to (4, 1).
    const INT counts[] = {4, 4};
    EXPECT_TRUE(PolyPolygon(c.dc(), points, counts, 2));
    EXPECT_EQ(c.art(),
              "##......\n"
              "##..###.\n"
              "....###.\n"
              "........\n");
}

TEST(ShapeEdges, DegenerateFiguresAreHarmless) {
    Canvas c(8, 4);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    const POINT points[] = {{1, 1}, {5, 1}, {5, 3}};
    const INT counts[] = {1, 2};
    // Figures of one and two points, then no figures at all. The results are not checked, only
    // that the calls return.
    PolyPolygon(c.dc(), points, counts, 2);
    PolyPolygon(c.dc(), points, counts, 0);
    EXPECT_FALSE(Polygon(c.dc(), points, 0));
    EXPECT_FALSE(Polyline(c.dc(), points, 0));
    Polygon(c.dc(), points, 1);
    // A two-point figure has no inside: at most its outline shows.
    Polygon(c.dc(), points, 2);
    // The figures drawn above can leave ink only along row 1 and column 5, so (3, 2) shows whether
    // anything was filled between them.
    EXPECT_EQ(c.at(3, 2), RGB(255, 255, 255));
}

TEST(ShapeEdges, EllipseStaysInsideItsRectangle) {
    Canvas c(24, 16);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Ellipse(c.dc(), 2, 3, 20, 13);
    // The outline touches each side of the rectangle once and never passes it.
    auto rowInk = [&](int y) {
        int n = 0;
        for (int x = 0; x < c.width(); ++x) n += c.at(x, y) != RGB(255, 255, 255);
        return n;
    };
    auto columnInk = [&](int x) {
        int n = 0;
        for (int y = 0; y < c.height(); ++y) n += c.at(x, y) != RGB(255, 255, 255);
        return n;
    };
    // The box spans columns 2 to 19 and rows 3 to 12. Each side is checked in a pair, the
    // outermost line that must have ink and its neighbour outside that must have none.
    EXPECT_EQ(rowInk(2), 0);
    EXPECT_GT(rowInk(3), 0);
    EXPECT_GT(rowInk(12), 0);
    EXPECT_EQ(rowInk(13), 0);
    EXPECT_EQ(columnInk(1), 0);
    EXPECT_GT(columnInk(2), 0);
    EXPECT_GT(columnInk(19), 0);
    EXPECT_EQ(columnInk(20), 0);
    // Filled through the middle, not antialiased: only black and white.
    EXPECT_EQ(c.count(RGB(0, 0, 0)) + c.count(RGB(255, 255, 255)), 24 * 16);
    // The centre falls between pixels, at (10.5, 7.5), and this is one of the four around it.
    EXPECT_EQ(c.at(11, 8), RGB(0, 0, 0));
}

}  // namespace
}  // namespace figeng_test
