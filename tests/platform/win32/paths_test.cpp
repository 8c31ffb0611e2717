// Paths: figures gathered between BeginPath and EndPath in device units, then filled, stroked,
// clipped to, widened, flattened or read back. Every expected point and picture here is what the
// system itself gives for the same calls, drawn on a 40 by 30 canvas: a point for point match
// where it keeps whole numbers, a few pixels either way where edges of curves and wide pens fall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "metafile_support.h"

namespace figeng_test {
namespace {

// The canvas size in pixels. The picture rows below are 40 characters long to match it and the
// comparison loops run to these limits, so changing either number means redrawing the pictures.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

/// The finished path as text: "x,y/kind" for each point, in logical units.
std::string pathText(HDC dc) {
    // A count of 0 asks GetPath for the number of points and writes none. The answer is -1 while
    // there is no finished path, and that becomes the text "none", distinct from the empty string
    // of a path without points.
    const int n = GetPath(dc, nullptr, nullptr, 0);
    if (n < 0) return "none";
    // One spare element keeps data() pointing at real storage even when the path holds no points.
    std::vector<POINT> points(size_t(n) + 1);
    std::vector<BYTE> kinds(size_t(n) + 1);
    // The points come back through the inverse of the transform in force at this call, so the
    // caller's mapping now decides the numbers, not the mapping the points were added under.
    EXPECT_EQ(GetPath(dc, points.data(), kinds.data(), n), n);
    std::string out;
    // Kinds are printed as their numeric values: 6 starts a figure, 2 is a line, 4 is a point of a
    // Bezier curve, and 1 is added on the point where the figure closes. A closing line therefore
    // reads 3 and a closing curve 5.
    for (int i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += std::to_string(points[size_t(i)].x) + ',' + std::to_string(points[size_t(i)].y) + '/' +
               std::to_string(kinds[size_t(i)]);
    }
    return out;
}

/// Rows of a picture from its first inked row to its last; the rest is white.
struct Picture {
    // The canvas row that rows[0] stands for.
    int top;
    // One past the last canvas row held. The list must have exactly bottom - top strings, because
    // differences() picks a string by y - top: a picture from 5 to 20 needs fifteen.
    int bottom;
    // Pointers are enough, as the strings are literals and last as long as the program. Each
    // string needs kWidth characters: r is red, b is blue, # is black and a dot is white.
    std::vector<const char*> rows;
    Picture(int t, int b, std::initializer_list<const char*> r) : top(t), bottom(b), rows(r) {}
};

/// How many pixels of the canvas differ from the picture.
int differences(const Canvas& c, const Picture& expected) {
    // The canvas as text, each row followed by a line break, which makes the stride kWidth + 1.
    // Pixel (3, 2) is the character at 2 * 41 + 3 = 85.
    const std::string drawn = c.art();
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Rows outside the picture are expected to be white, so stray ink above or below it
            // counts as a difference just as a missing pixel inside it does.
            const char want =
                y >= expected.top && y < expected.bottom ? expected.rows[size_t(y - expected.top)][x] : '.';
            // The comparison adds 0 or 1, so a pixel of the wrong colour weighs the same as one
            // that is missing.
            n += drawn[size_t(y * (kWidth + 1) + x)] != want;
        }
    return n;
}

/// A path of two lines in a V, for stroking and widening.
void buildV(HDC dc) {
    // The path is left finished but unused, so that a caller can stroke or widen it straight away.
    // The pen plays no part while the points are gathered; the one selected when the path is
    // stroked or widened is what matters.
    BeginPath(dc);
    MoveToEx(dc, 6, 6, nullptr);
    LineTo(dc, 20, 22);
    LineTo(dc, 34, 6);
    EndPath(dc);
}

// ---- Pictures the system drew ----------------------------------------------------------------------

// clang-format off
const Picture kTriangle{5, 20, {
    ".....rrrrrrrrrrrrrrrrrrrrrrrrr..........",
    ".......rrrrrrrrrrrrrrrrrrrrrrr..........",
    ".........rrrrrrrrrrrrrrrrrrrrr..........",
    "..........rrrrrrrrrrrrrrrrrrrr..........",
    "............rrrrrrrrrrrrrrrrrr..........",
    "..............rrrrrrrrrrrrrrrr..........",
    "...............rrrrrrrrrrrrrrr..........",
    ".................rrrrrrrrrrrrr..........",
    "...................rrrrrrrrrrr..........",
    "....................rrrrrrrrrr..........",
    "......................rrrrrrrr..........",
    "........................rrrrrr..........",
    ".........................rrrrr..........",
    "...........................rrr..........",
    ".............................r..........",
}};

// The sides of the star cross, and its middle is wound round twice. Counting crossings gives an
// even number there, so the alternate rule leaves the five-sided centre white.
const Picture kStarAlternate{3, 27, {
    "....................r...................",
    "....................r...................",
    "....................r...................",
    "...................rrr..................",
    "...................rrr..................",
    "...................rrr..................",
    "..................rrrrr.................",
    "..................rrrrr.................",
    "......rrrrrrrrrrrr.....rrrrrrrrrrr......",
    "........rrrrrrrrr.......rrrrrrrrr.......",
    ".........rrrrrrrr.......rrrrrrrr........",
    "...........rrrrrr.......rrrrrr..........",
    "............rrrr.........rrrr...........",
    ".............rrr.........rrr............",
    "...............r.........r..............",
    "...............r.........r..............",
    "...............rr......rrr..............",
    "...............rrrr...rrrr..............",
    "..............rrrrrr.rrrrrr.............",
    "..............rrrrr...rrrrr.............",
    "..............rrrr.....rrrr.............",
    ".............rrrr.......rrrr............",
    ".............rr...........rr............",
    ".............r.............r............",
}};

// The same star under the winding rule: the centre has a winding number that is not zero and is
// filled. The points of the star match the alternate picture, so the two differ in the middle
// alone.
const Picture kStarWinding{3, 27, {
    "....................r...................",
    "....................r...................",
    "....................r...................",
    "...................rrr..................",
    "...................rrr..................",
    "...................rrr..................",
    "..................rrrrr.................",
    "..................rrrrr.................",
    "......rrrrrrrrrrrrrrrrrrrrrrrrrrrr......",
    "........rrrrrrrrrrrrrrrrrrrrrrrrr.......",
    ".........rrrrrrrrrrrrrrrrrrrrrrr........",
    "...........rrrrrrrrrrrrrrrrrrr..........",
    "............rrrrrrrrrrrrrrrrr...........",
    ".............rrrrrrrrrrrrrrr............",
    "...............rrrrrrrrrrr..............",
    "...............rrrrrrrrrrr..............",
    "...............rrrrrrrrrrr..............",
    "...............rrrrrrrrrrr..............",
    "..............rrrrrrrrrrrrr.............",
    "..............rrrrr...rrrrr.............",
    "..............rrrr.....rrrr.............",
    ".............rrrr.......rrrr............",
    ".............rr...........rr............",
    ".............r.............r............",
}};

// Four figures of one path, with the black pen on their edges and the red brush inside. The
// rectangle given as (2, 2) to (12, 10) takes columns 2 to 11 and rows 2 to 9, since compatible
// mode leaves out the right and bottom edges.
const Picture kShapes{2, 28, {
    "..##########.....################.......",
    "..#rrrrrrrr#...##rrrrrrrrrrrrrrrr##.....",
    "..#rrrrrrrr#..#rrrrrrrrrrrrrrrrrrr#.....",
    "..#rrrrrrrr#..#rrrrrrrrrrrrrrrrrrrr#....",
    "..#rrrrrrrr#..#rrrrrrrrrrrrrrrrrrrr#....",
    "..#rrrrrrrr#..#rrrrrrrrrrrrrrrrrrrr#....",
    "..#rrrrrrrr#..#rrrrrrrrrrrrrrrrrrrr#....",
    "..##########..#rrrrrrrrrrrrrrrrrrrr#....",
    "..............#rrrrrrrrrrrrrrrrrrrr#....",
    "..............#rrrrrrrrrrrrrrrrrrr#.....",
    "...............##rrrrrrrrrrrrrrrr##.....",
    ".................################.......",
    "..........###...............###.........",
    ".......###rrr###........####rrr###......",
    ".....##rrrrrrrrr##....##rrrrrrrrrr##....",
    "....#rrrrrrrrrrrr#.....##rrrrrrrr##.....",
    "...#rrrrrrrrrrrrrr#......#rrrrr##.......",
    "...#rrrrrrrrrrrrrr#.......##r##.........",
    "..#rrrrrrrrrrrrrrrr#........#...........",
    "..#rrrrrrrrrrrrrrrr#....................",
    "..#rrrrrrrrrrrrrrr#.....................",
    "...#rrrrrrrrrrrrrr#.....................",
    "....#rrrrrrrrrrrr#......................",
    ".....##rrrrrrrrr##......................",
    ".......###rrr###........................",
    "..........###...........................",
}};

// The path of the rectangle runs from (8, 8) to (31, 21), and a pen five wide reaches two pixels
// to each side of it, which gives columns 6 to 33 and rows 6 to 23. Each corner lacks one pixel
// because a plain wide pen has round joins.
const Picture kWideRectangle{6, 24, {
    ".......bbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbb..................bbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    "......bbbbbbbbbbbbbbbbbbbbbbbbbbbb......",
    ".......bbbbbbbbbbbbbbbbbbbbbbbbbb.......",
}};

// The corners (10, 10), (50, 90) and (90, 10) land on the device at (4, 27), (20, 3) and (36, 27):
// x is scaled by 40/100, and y by -30/100 and then moved down by 30. The pen of 10 units comes out
// four pixels thick.
const Picture kMappedTriangle{1, 29, {
    "...................##...................",
    "..................#####.................",
    "..................######................",
    ".................#######................",
    "................#########...............",
    "................##########..............",
    "...............###########..............",
    "..............######r######.............",
    "..............######rr######............",
    ".............######rrr######............",
    "............######rrrrr######...........",
    "............######rrrrrr######..........",
    "...........######rrrrrrr######..........",
    "..........######rrrrrrrrr######.........",
    "..........######rrrrrrrrrr######........",
    ".........######rrrrrrrrrrr######........",
    "........######rrrrrrrrrrrrr######.......",
    "........######rrrrrrrrrrrrrr######......",
    ".......######rrrrrrrrrrrrrrr######......",
    "......######rrrrrrrrrrrrrrrrr######.....",
    "......######rrrrrrrrrrrrrrrrrr######....",
    ".....######rrrrrrrrrrrrrrrrrrr######....",
    "....######rrrrrrrrrrrrrrrrrrrrr######...",
    "....######rrrrrrrrrrrrrrrrrrrrrr######..",
    "...###################################..",
    "..####################################..",
    "..####################################..",
    "...##################################...",
}};

// Flat ends are cut square across the line at its end point, so the ink starts at row 5. The mitre
// carries the outer edges on until they meet, which takes the tip at the bottom down to row 26
// although the lines meet at row 22.
const Picture kStrokeFlatMitre{5, 27, {
    "........bb......................bb......",
    ".......bbbb....................bbbb.....",
    "......bbbbbb..................bbbbbb....",
    "....bbbbbbbbb................bbbbbbbb...",
    ".....bbbbbbbbb..............bbbbbbbbb...",
    "......bbbbbbbbb............bbbbbbbbb....",
    ".......bbbbbbbbb..........bbbbbbbbb.....",
    "........bbbbbbbb.........bbbbbbbbb......",
    ".........bbbbbbbb........bbbbbbbb.......",
    "..........bbbbbbbb......bbbbbbbb........",
    "...........bbbbbbbb....bbbbbbbb.........",
    "...........bbbbbbbbb..bbbbbbbb..........",
    "............bbbbbbbbbbbbbbbbbb..........",
    ".............bbbbbbbbbbbbbbbb...........",
    "..............bbbbbbbbbbbbbb............",
    "...............bbbbbbbbbbbb.............",
    "................bbbbbbbbbb..............",
    ".................bbbbbbbb...............",
    "..................bbbbbb................",
    "..................bbbbb.................",
    "...................bbbb.................",
    "....................bb..................",
}};

// Square ends go on for half the pen's width past the end points, so the ink starts at row 3, two
// rows above the flat ends. The bevel cuts the join off, so the tip stops at row 23 instead of 26.
const Picture kStrokeSquareBevel{3, 24, {
    "......bb..........................bb....",
    ".....bbbb........................bbbb...",
    "....bbbbbb......................bbbbbb..",
    "..bbbbbbbbb....................bbbbbbbb.",
    "...bbbbbbbbb..................bbbbbbbbb.",
    "....bbbbbbbbb................bbbbbbbbb..",
    ".....bbbbbbbbb..............bbbbbbbbb...",
    "......bbbbbbbbb............bbbbbbbbb....",
    ".......bbbbbbbb...........bbbbbbbbb.....",
    "........bbbbbbbb..........bbbbbbbb......",
    ".........bbbbbbbb........bbbbbbbb.......",
    "..........bbbbbbbb......bbbbbbbb........",
    "..........bbbbbbbbb....bbbbbbbb.........",
    "...........bbbbbbbbb..bbbbbbbbb.........",
    "............bbbbbbbbbbbbbbbbbb..........",
    ".............bbbbbbbbbbbbbbbb...........",
    "..............bbbbbbbbbbbbbb............",
    "...............bbbbbbbbbbbb.............",
    "................bbbbbbbbbb..............",
    ".................bbbbbbbb...............",
    "..................bbbbbb................",
}};

// Round ends also start at row 3, but with their corners taken off. The round join stops at row
// 24, between the bevel and the mitre.
const Picture kStrokeRound{3, 25, {
    ".....bb..........................bb.....",
    "....bbbb........................bbbb....",
    "...bbbbbbb.....................bbbbbb...",
    "...bbbbbbbb....................bbbbbb...",
    "....bbbbbbbb..................bbbbbb....",
    "....bbbbbbbbb................bbbbbbbb...",
    ".....bbbbbbbbb..............bbbbbbbbb...",
    "......bbbbbbbbb............bbbbbbbbb....",
    ".......bbbbbbbbb..........bbbbbbbbb.....",
    "........bbbbbbbb.........bbbbbbbbb......",
    ".........bbbbbbbb........bbbbbbbb.......",
    "..........bbbbbbbb......bbbbbbbb........",
    "...........bbbbbbbb....bbbbbbbb.........",
    "...........bbbbbbbbb..bbbbbbbb..........",
    "............bbbbbbbbbbbbbbbbbb..........",
    ".............bbbbbbbbbbbbbbbb...........",
    "..............bbbbbbbbbbbbbb............",
    "...............bbbbbbbbbbbb.............",
    "................bbbbbbbbbb..............",
    ".................bbbbbbbb...............",
    "..................bbbbbb................",
    "...................bb...................",
}};

// The part of the ellipse inside the earlier clip: nothing is painted from column 20 on.
const Picture kClipAnd{5, 25, {
    "..................bb....................",
    "...............bbbbb....................",
    "............bbbbbbbb....................",
    "............bbbbbbbb....................",
    "...........bbbbbbbbb....................",
    "..........bbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    "........bbbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    ".........bbbbbbbbbbb....................",
    "..........bbbbbbbbbb....................",
    "...........bbbbbbbbb....................",
    "............bbbbbbbb....................",
    "..............bbbbbb....................",
    "................bbbb....................",
}};

// The left half in full, joined by the part of the ellipse that lies beyond column 19. The rows
// above and below the ellipse show the earlier clip alone.
const Picture kClipOr{0, 30, {
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbbbbbbb...............",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbb.............",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbb...........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.......",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbb...........",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbb.............",
    "bbbbbbbbbbbbbbbbbbbbbbbbb...............",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
}};

// The two areas without what they share: the left half loses the ellipse, and the ellipse keeps
// its part from column 20 on.
const Picture kClipXor{0, 30, {
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbb..bbbbb...............",
    "bbbbbbbbbbbbbbb.....bbbbbbb.............",
    "bbbbbbbbbbbb........bbbbbbbbb...........",
    "bbbbbbbbbbbb........bbbbbbbbbb..........",
    "bbbbbbbbbbb.........bbbbbbbbbbb.........",
    "bbbbbbbbbb..........bbbbbbbbbbbb........",
    "bbbbbbbbb...........bbbbbbbbbbbb........",
    "bbbbbbbbb...........bbbbbbbbbbbbb.......",
    "bbbbbbbbb...........bbbbbbbbbbbbb.......",
    "bbbbbbbbb...........bbbbbbbbbbbbb.......",
    "bbbbbbbb............bbbbbbbbbbbbb.......",
    "bbbbbbbbb...........bbbbbbbbbbbbb.......",
    "bbbbbbbbb...........bbbbbbbbbbbbb.......",
    "bbbbbbbbb...........bbbbbbbbbbbb........",
    "bbbbbbbbb...........bbbbbbbbbbbb........",
    "bbbbbbbbbb..........bbbbbbbbbbb.........",
    "bbbbbbbbbbb.........bbbbbbbbbb..........",
    "bbbbbbbbbbbb........bbbbbbbbb...........",
    "bbbbbbbbbbbbbb......bbbbbbb.............",
    "bbbbbbbbbbbbbbbb....bbbbb...............",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
}};

// The earlier clip with the ellipse taken out of it. Put together with the picture for RGN_AND it
// gives back the whole left half: in row 5 this one ends at column 17 and the other holds columns
// 18 and 19.
const Picture kClipDiff{0, 30, {
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbb......................",
    "bbbbbbbbbbbbbbb.........................",
    "bbbbbbbbbbbb............................",
    "bbbbbbbbbbbb............................",
    "bbbbbbbbbbb.............................",
    "bbbbbbbbbb..............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbb................................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbb...............................",
    "bbbbbbbbbb..............................",
    "bbbbbbbbbbb.............................",
    "bbbbbbbbbbbb............................",
    "bbbbbbbbbbbbbb..........................",
    "bbbbbbbbbbbbbbbb........................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
    "bbbbbbbbbbbbbbbbbbbb....................",
}};

// The ellipse on its own. RGN_COPY replaces the earlier clip, so the ink crosses column 20 freely.
const Picture kClipCopy{5, 25, {
    "..................bbbbbbb...............",
    "...............bbbbbbbbbbbb.............",
    "............bbbbbbbbbbbbbbbbb...........",
    "............bbbbbbbbbbbbbbbbbb..........",
    "...........bbbbbbbbbbbbbbbbbbbb.........",
    "..........bbbbbbbbbbbbbbbbbbbbbb........",
    ".........bbbbbbbbbbbbbbbbbbbbbbb........",
    ".........bbbbbbbbbbbbbbbbbbbbbbbb.......",
    ".........bbbbbbbbbbbbbbbbbbbbbbbb.......",
    ".........bbbbbbbbbbbbbbbbbbbbbbbb.......",
    "........bbbbbbbbbbbbbbbbbbbbbbbbb.......",
    ".........bbbbbbbbbbbbbbbbbbbbbbbb.......",
    ".........bbbbbbbbbbbbbbbbbbbbbbbb.......",
    ".........bbbbbbbbbbbbbbbbbbbbbbb........",
    ".........bbbbbbbbbbbbbbbbbbbbbbb........",
    "..........bbbbbbbbbbbbbbbbbbbbb.........",
    "...........bbbbbbbbbbbbbbbbbbb..........",
    "............bbbbbbbbbbbbbbbbb...........",
    "..............bbbbbbbbbbbbb.............",
    "................bbbbbbbbb...............",
}};

// clang-format on

TEST(Paths, EachDrawingCallAddsTheFiguresTheSystemRecords) {
    // One row for each kind of call: what to draw between BeginPath and EndPath, and the text
    // pathText() must give for it afterwards. The drawing is a std::function because some of the
    // lambdas capture the arrays below.
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        const char* expected;
    };
    const POINT three[] = {{7, 7}, {9, 7}, {9, 9}};
    // A start point and three more. PolyBezier takes all four, while PolyBezierTo is given the
    // last three and starts from the current position.
    const POINT curve[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Case cases[] = {
        // Compatible mode leaves out the right and bottom edges; the figure runs counter-clockwise
        // from the top right, or clockwise in that arc direction.
        {"rectangle", [](HDC dc) { Rectangle(dc, 10, 10, 20, 20); }, "19,10/6 10,10/2 10,19/2 19,19/3"},
        {"rectangle clockwise",
         [](HDC dc) {
             // In this direction the figure starts at the bottom right and goes left, then up, so
             // the same four corners come out in another order with another first point.
             SetArcDirection(dc, AD_CLOCKWISE);
             Rectangle(dc, 10, 10, 20, 20);
         },
         "19,19/6 10,19/2 10,10/2 19,10/3"},
        {"rectangle in advanced mode",
         [](HDC dc) {
             // Advanced mode keeps the right and bottom edges, so the far corner is at 20 and not
             // at 19.
             SetGraphicsMode(dc, GM_ADVANCED);
             Rectangle(dc, 10, 10, 20, 20);
         },
         "20,10/6 10,10/2 10,20/2 20,20/3"},
        {"ellipse as four curves", [](HDC dc) { Ellipse(dc, 0, 0, 21, 11); },
         "20,5/6 20,2/4 16,0/4 10,0/4 4,0/4 0,2/4 0,5/4 0,8/4 4,10/4 10,10/4 16,10/4 20,8/4 20,5/5"},
        // An arc that ends on a quarter's edge takes a curve of no length there.
        {"arc", [](HDC dc) { Arc(dc, 0, 0, 20, 20, 20, 10, 10, 0); },
         "19,10/6 19,4/4 15,0/4 10,0/4 10,0/4 10,0/4 10,0/4"},
        {"arc clockwise",
         [](HDC dc) {
             // The two radial points are the same as in the case before, but going the other way
             // round the arc covers the remaining three quarters: three full curves and then one
             // of no length, which makes thirteen points in place of seven.
             SetArcDirection(dc, AD_CLOCKWISE);
             Arc(dc, 0, 0, 20, 20, 20, 10, 10, 0);
         },
         "19,10/6 19,15/4 15,19/4 10,19/4 4,19/4 0,15/4 0,10/4 0,4/4 4,0/4 9,0/4 9,0/4 9,0/4 9,0/4"},
        {"pie", [](HDC dc) { Pie(dc, 0, 0, 20, 20, 20, 10, 10, 0); },
         "19,10/6 19,4/4 15,0/4 10,0/4 10,0/4 10,0/4 10,0/4 9,9/3"},
        {"chord", [](HDC dc) { Chord(dc, 0, 0, 20, 20, 20, 10, 0, 10); },
         "19,10/6 19,4/4 15,0/4 10,0/4 4,0/4 0,4/4 0,9/4 0,9/4 0,9/4 0,9/5"},
        {"rounded rectangle", [](HDC dc) { RoundRect(dc, 0, 0, 20, 20, 6, 6); },
         "19,3/6 19,1/4 18,0/4 16,0/4 3,0/2 1,0/4 0,1/4 0,3/4 0,16/2 0,18/4 1,19/4 3,19/4 16,19/2 18,19/4 "
         "19,18/4 19,16/5"},
        // A move always starts a figure; a line goes on from the last point only while the current
        // position is still there; polylines, polygons and curves that do not start from it stand
        // alone, and a closed figure is never continued.
        {"lines and curves",
         [&](HDC dc) {
             MoveToEx(dc, 1, 1, nullptr);
             LineTo(dc, 5, 1);
             // This move goes to where the line already ended, yet the expected text shows a
             // second 5,1 of kind 6: a figure is started even without a change of place.
             MoveToEx(dc, 5, 1, nullptr);
             LineTo(dc, 5, 5);
             Polyline(dc, three, 3);
             // Polyline leaves the current position at (5, 5), but the last point of the path is
             // now (9, 9). The two differ, so this line opens a figure of its own at 5,5/6.
             LineTo(dc, 2, 9);
             // Goes on from (2, 9) in the same figure and moves the current position to (9, 7),
             // where the PolyBezierTo below starts after the polygon and the curve that stand
             // alone.
             PolylineTo(dc, three, 2);
             Polygon(dc, three, 3);
             PolyBezier(dc, curve, 4);
             PolyBezierTo(dc, curve + 1, 3);
             // Adds no point. It marks the last one, so the final 4 of the curve becomes 5.
             CloseFigure(dc);
             // The current position is still (0, 10), the end of the closed curve, so the line
             // starts a new figure there instead of carrying on with the closed one.
             LineTo(dc, 3, 3);
         },
         "1,1/6 5,1/2 5,1/6 5,5/2 7,7/6 9,7/2 9,9/2 5,5/6 2,9/2 7,7/2 9,7/2 7,7/6 9,7/2 9,9/3 0,0/6 10,0/4 "
         "10,10/4 0,10/4 9,7/6 10,0/4 10,10/4 0,10/5 0,10/6 3,3/2"},
        // AngleArc draws on the circle's box as ArcTo does, which leaves out its right and bottom.
        {"angle arc and arc to",
         [](HDC dc) {
             // Both arcs are joined to the current position by a line, so all of this is one
             // figure with a single starting point. The circle's box goes from 5 to 15, and with
             // its right edge left out the arc begins at (14, 10).
             MoveToEx(dc, 0, 0, nullptr);
             AngleArc(dc, 10, 10, 5, 0, 90);
             ArcTo(dc, 0, 0, 20, 20, 0, 10, 10, 20);
         },
         "0,0/6 14,10/2 14,7/4 12,5/4 10,5/4 10,5/4 10,5/4 10,5/4 0,10/2 0,15/4 4,19/4 10,19/4 10,19/4 "
         "10,19/4 10,19/4"},
        {"poly-draw",
         [](HDC dc) {
             const POINT p[] = {{1, 1}, {4, 1}, {4, 4}, {6, 6}, {8, 6}, {8, 8}, {2, 8}};
             // The kinds go with the points one by one. The three Bezier points must follow each
             // other, as they are the two controls and the end of one curve, and the close flag
             // ends the triangle before the next move.
             const BYTE k[] = {PT_MOVETO,   PT_LINETO,  PT_LINETO | PT_CLOSEFIGURE, PT_MOVETO, PT_BEZIERTO,
                               PT_BEZIERTO, PT_BEZIERTO};
             PolyDraw(dc, p, k, 7);
         },
         "1,1/6 4,1/2 4,4/3 6,6/6 8,6/4 8,8/4 2,8/4"},
        {"poly-polygon and poly-polyline",
         [](HDC dc) {
             const POINT p[] = {{0, 0}, {4, 0}, {4, 4}, {10, 10}, {14, 10}, {12, 14}};
             const INT counts[] = {3, 3};
             // PolyPolyline takes its counts as DWORD where PolyPolygon takes INT, hence a second
             // array with the same numbers. The points are shared: they come out closed (3) from
             // the polygons and open (2) from the polylines.
             const DWORD lines[] = {3, 3};
             PolyPolygon(dc, p, counts, 2);
             PolyPolyline(dc, p, lines, 2);
         },
         "0,0/6 4,0/2 4,4/3 10,10/6 14,10/2 12,14/3 0,0/6 4,0/2 4,4/2 10,10/6 14,10/2 12,14/2"},
        // Each point is placed by the transform of its own call, and a line goes on from where the
        // last one ended on the device.
        {"lines across a change of transform",
         [](HDC dc) {
             // A world transform can be set in advanced mode alone, so the mode has to come first.
             SetGraphicsMode(dc, GM_ADVANCED);
             const XFORM x{2, 0, 0, 3, 5, 7}, identity{1, 0, 0, 1, 0, 0};
             SetWorldTransform(dc, &x);
             // With the scale 2 by 3 and the shift (5, 7), the point (1, 1) becomes (7, 10) and
             // (4, 2) becomes (13, 13).
             MoveToEx(dc, 1, 1, nullptr);
             LineTo(dc, 4, 2);
             // Back to the identity before the last line. The same arguments (4, 2) now mean the
             // device point (4, 2), and the path is read back in device pixels too.
             SetWorldTransform(dc, &identity);
             LineTo(dc, 4, 2);
         },
         "7,10/6 13,13/2 4,2/2"},
    };
    for (const Case& k : cases) {
        // Each case gets its own canvas, so an arc direction, graphics mode or transform set by
        // one does not reach the next.
        Canvas c(kWidth, kHeight);
        ASSERT_TRUE(BeginPath(c.dc()));
        k.draw(c.dc());
        // The path must be ended before it can be read: GetPath fails on one that is still open.
        ASSERT_TRUE(EndPath(c.dc()));
        EXPECT_EQ(pathText(c.dc()), k.expected) << k.name;
        // Nothing is drawn while the path is built.
        EXPECT_EQ(c.count(RGB(255, 255, 255)), kWidth * kHeight) << k.name;
    }
}

// The path is built with no transform and read under one, so GetPath applies the inverse. (7, 10)
// gives ((7 - 5) / 2, (10 - 7) / 3) = (1, 1) and (13, 13) gives (4, 2). The point (4, 2) gives
// (-0.5, -1.67), which is rounded to (0, -2).
TEST(Paths, PointsAreReadBackThroughTheTransformOfTheMoment) {
    Canvas c(kWidth, kHeight);
    BeginPath(c.dc());
    MoveToEx(c.dc(), 7, 10, nullptr);
    LineTo(c.dc(), 13, 13);
    LineTo(c.dc(), 4, 2);
    EndPath(c.dc());
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM x{2, 0, 0, 3, 5, 7};
    SetWorldTransform(c.dc(), &x);
    EXPECT_EQ(pathText(c.dc()), "1,1/6 4,2/2 0,-2/2");
}

// Walks one context through the states of a path: none, being built, finished, saved and restored,
// used up. The steps depend on each other, since each block starts from the state the one before
// it left.
TEST(Paths, CallsOutOfTurnFailAndUsingAPathEndsIt) {
    Canvas c(kWidth, kHeight);
    const HDC dc = c.dc();
    EXPECT_FALSE(EndPath(dc));
    EXPECT_FALSE(CloseFigure(dc));
    EXPECT_FALSE(FillPath(dc));
    EXPECT_FALSE(StrokePath(dc));
    EXPECT_FALSE(StrokeAndFillPath(dc));
    EXPECT_FALSE(FlattenPath(dc));
    EXPECT_FALSE(WidenPath(dc));
    EXPECT_FALSE(SelectClipPath(dc, RGN_COPY));
    EXPECT_EQ(PathToRegion(dc), nullptr);
    // Dropping a path succeeds even when there is none, unlike the calls above.
    EXPECT_TRUE(AbortPath(dc));

    // A path still being built can be neither used nor read; beginning again goes on with it.
    BeginPath(dc);
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 5, 5);
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(FillPath(dc));
    // Allowed while the path is open. It turns the kind of the last point from 2 into 3, which the
    // text below shows.
    EXPECT_TRUE(CloseFigure(dc));
    // Does not start afresh: the two points gathered so far are still there once the path is
    // ended.
    EXPECT_TRUE(BeginPath(dc));
    EXPECT_TRUE(EndPath(dc));
    EXPECT_EQ(pathText(dc), "1,1/6 5,5/3");
    POINT one[1];
    BYTE kind[1];
    // A buffer for one point is too small for a path of two, and the call then fails as a whole
    // and does not give a part. The path itself stays, as the steps below rely on it.
    EXPECT_EQ(GetPath(dc, one, kind, 1), -1);

    // SaveDC keeps the path, and filling takes it away.
    const int saved = SaveDC(dc);
    // Drops the path of the current state alone. The copy made by SaveDC comes back with RestoreDC
    // and has its two points again.
    EXPECT_TRUE(AbortPath(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    RestoreDC(dc, saved);
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 2);
    EXPECT_TRUE(FillPath(dc));
    // The first fill used the path up, so the second has nothing to work on.
    EXPECT_FALSE(FillPath(dc));

    BeginPath(dc);
    Rectangle(dc, 0, 0, 10, 10);
    EndPath(dc);
    // Uses the path up as filling does, and hands over a region that the caller must delete.
    const HRGN region = PathToRegion(dc);
    ASSERT_NE(region, nullptr);
    RECT box{};
    // A single upright rectangle is a simple region. In compatible mode the path's corners run
    // from 0 to 9, and a region's right and bottom bounds lie one past its last pixel, so it
    // covers columns and rows 0 to 8.
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 9);
    EXPECT_EQ(box.bottom, 9);
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    DeleteObject(region);
}

TEST(Paths, FlatteningLeavesLinesOnTheCurve) {
    Canvas c(kWidth, kHeight);
    BeginPath(c.dc());
    Ellipse(c.dc(), 0, 0, 20, 20);
    EndPath(c.dc());
    ASSERT_TRUE(FlattenPath(c.dc()));
    const int n = GetPath(c.dc(), nullptr, nullptr, 0);
    // The system's lines for this circle: 16 points, every one within a pixel of the curve.
    ASSERT_GE(n, 12);
    // A range and not the exact 16, so that a somewhat finer or coarser division still passes; the
    // distance check below is what ties the points to the circle.
    ASSERT_LE(n, 24);
    std::vector<POINT> points(static_cast<size_t>(n));
    std::vector<BYTE> kinds(static_cast<size_t>(n));
    GetPath(c.dc(), points.data(), kinds.data(), n);
    EXPECT_EQ(kinds.front(), PT_MOVETO);
    // The ellipse was a closed figure, and the close flag has to survive the flattening on its
    // last point.
    EXPECT_EQ(kinds.back(), PT_LINETO | PT_CLOSEFIGURE);
    for (int i = 0; i < n; ++i) {
        // The first and last kinds are checked above; the points between them must all be plain
        // lines, with no Bezier point left over.
        if (i > 0 && i < n - 1) {
            EXPECT_EQ(kinds[size_t(i)], PT_LINETO);
        }
        // The box from 0 to 20 loses its right and bottom edges, so the circle spans 0 to 19 and
        // has its centre and its radius at 9.5. The allowance of one pixel takes in the rounding
        // of the points to whole numbers.
        const double r = std::hypot(points[size_t(i)].x - 9.5, points[size_t(i)].y - 9.5);
        EXPECT_NEAR(r, 9.5, 1.0) << i;
    }
}

TEST(Paths, FlatteningTakesThePointsTheSystemTakes) {
    // Each curve is halved until its control points lie within a pixel of the chord; the ends
    // of the pieces land on whole pixels, halves rounded up.
    const POINT wave[] = {{30, 60}, {60, -20}, {90, 40}};
    const POINT small[] = {{3, 5}, {6, -2}, {9, 4}};
    // The controls lie on opposite sides, so the curve goes right, nearly stands still in x around
    // the middle and goes right again. The expected points are closer together where it turns.
    const POINT swerve[] = {{100, 0}, {0, 100}, {100, 100}};
    // The controls lie on the line between the ends, so there is nothing to halve and a single
    // line is left.
    const POINT straight[] = {{10, 10}, {50, 10}, {50, 10}};
    const struct {
        const char* name;
        std::function<void(HDC)> draw;
        const char* points;
    } cases[] = {
        {"curve of a wave", [&](HDC dc) { MoveToEx(dc, 0, 0, nullptr), PolyBezierTo(dc, wave, 3); },
         "0,0/6 6,10/2 11,17/2 17,21/2 23,23/2 34,23/2 45,20/2 56,17/2 68,17/2 73,19/2 79,24/2 84,30/2 "
         "90,40/2"},
        {"curve of a few pixels", [&](HDC dc) { MoveToEx(dc, 0, 0, nullptr), PolyBezierTo(dc, small, 3); },
         "0,0/6 2,2/2 5,2/2 7,2/2 9,4/2"},
        {"curve doubling back", [&](HDC dc) { MoveToEx(dc, 0, 0, nullptr), PolyBezierTo(dc, swerve, 3); },
         "0,0/6 17,1/2 29,4/2 38,9/2 44,16/2 47,23/2 49,32/2 50,50/2 51,68/2 53,77/2 56,84/2 62,91/2 "
         "71,96/2 84,99/2 100,100/2"},
        {"straight curve", [&](HDC dc) { MoveToEx(dc, 10, 10, nullptr), PolyBezierTo(dc, straight, 3); },
         "10,10/6 50,10/2"},
        {"small ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 7, 5); },
         "6,2/6 5,1/2 3,0/2 1,1/2 0,2/2 1,3/2 3,4/2 5,3/2 6,2/3"},
        {"rounded rectangle", [](HDC dc) { RoundRect(dc, 0, 0, 60, 40, 20, 20); },
         "59,10/6 58,6/2 56,3/2 53,1/2 49,0/2 10,0/2 6,1/2 3,3/2 1,6/2 0,10/2 0,29/2 1,33/2 3,36/2 "
         "6,38/2 10,39/2 49,39/2 53,38/2 56,36/2 58,33/2 59,29/3"},
        {"quarter arc", [](HDC dc) { Arc(dc, 0, 0, 50, 50, 50, 25, 25, 0); },
         "49,25/6 47,15/2 42,7/2 34,2/2 25,0/2 25,0/2"},
        {"pie", [](HDC dc) { Pie(dc, 0, 0, 40, 30, 40, 0, 0, 0); },
         "33,4/6 27,1/2 20,0/2 12,1/2 6,4/2 19,14/3"},
        // The halving is done in device pixels, whatever the mapping: a sixteenth of the wave
        // above takes the same pieces.
        {"curve of a wave at a sixteenth",
         [&](HDC dc) {
             // The mode must be set first, as the extents are ignored in the modes with a fixed
             // scale. 1600 units on 100 pixels makes 16 units to the pixel.
             SetMapMode(dc, MM_ANISOTROPIC);
             SetWindowExtEx(dc, 1600, 1600, nullptr);
             SetViewportExtEx(dc, 100, 100, nullptr);
             // The wave's points times 16: (30, 60) becomes (480, 960). The expected text is the
             // wave's times 16 as well, so 6,10 reads 96,160, because GetPath takes the device
             // points back through the mapping.
             const POINT big[] = {{480, 960}, {960, -320}, {1440, 640}};
             MoveToEx(dc, 0, 0, nullptr);
             PolyBezierTo(dc, big, 3);
         },
         "0,0/6 96,160/2 176,272/2 272,336/2 368,368/2 544,368/2 720,320/2 896,272/2 1088,272/2 "
         "1168,304/2 1264,384/2 1344,480/2 1440,640/2"},
    };
    for (const auto& c : cases) {
        // Some of these curves reach far outside the canvas, to x = 100 for instance. That does
        // not matter, since a path keeps its points unclipped and nothing is painted here.
        Canvas canvas(kWidth, kHeight);
        BeginPath(canvas.dc());
        c.draw(canvas.dc());
        EndPath(canvas.dc());
        // Flattening replaces the finished path and leaves it finished, so it can be read at once.
        ASSERT_TRUE(FlattenPath(canvas.dc())) << c.name;
        EXPECT_EQ(pathText(canvas.dc()), c.points) << c.name;
    }
}

TEST(Paths, FilledStrokedAndClippedPathsCoverWhatTheSystemDraws) {
    // The corners are listed two steps apart round the star, so that the sides cross and the two
    // fill rules give different results.
    const POINT star[] = {{20, 2}, {28, 27}, {6, 11}, {34, 11}, {12, 27}};
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        // A reference to a picture at namespace scope, which outlives the table.
        const Picture& expected;
        // How many of the 1200 pixels may differ. It is 0 for the plain fills and the upright wide
        // stroke, and larger where curves, slanted wide lines or joins leave some room at the
        // edges.
        int tolerance;
    };
    // A V of two lines stroked with a geometric pen six units wide.
    auto strokeWith = [](DWORD style) {
        // The style is captured by value, because the returned function runs after strokeWith()
        // has ended.
        return [style](HDC dc) {
            const LOGBRUSH blue{BS_SOLID, RGB(0, 0, 255), 0};
            // SelectObject returns the pen that was selected, here the stock black one, for which
            // DeleteObject does nothing. The new pen stays selected, and the loop at the end of
            // the test removes it.
            DeleteObject(
                SelectObject(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | style, 6, &blue, 0, nullptr)));
            buildV(dc);
            StrokePath(dc);
        };
    };
    auto clipTo = [](int mode) {
        return [mode](HDC dc) {
            // Set before the path is selected, as the mode combines the path with the clip in
            // force at that moment. With no earlier clip the five modes could not be told apart in
            // this way.
            IntersectClipRect(dc, 0, 0, 20, 30);
            BeginPath(dc);
            Ellipse(dc, 8, 4, 34, 26);
            EndPath(dc);
            EXPECT_TRUE(SelectClipPath(dc, mode));
            // Painting the whole canvas makes the ink show the resulting clip region itself.
            const RECT all{0, 0, kWidth, kHeight};
            const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
            FillRect(dc, &all, blue);
            // FillRect is handed the brush without selecting it, so the brush can be deleted as
            // soon as the call returns.
            DeleteObject(blue);
        };
    };
    const Case cases[] = {
        {"closed by CloseFigure and filled",
         [](HDC dc) {
             BeginPath(dc);
             MoveToEx(dc, 5, 5, nullptr);
             LineTo(dc, 30, 5);
             LineTo(dc, 30, 20);
             // Adds the side from (30, 20) back to (5, 5). The fill leaves out the polygon's right
             // and bottom limits, so the ink ends at column 29 and row 19.
             CloseFigure(dc);
             EndPath(dc);
             EXPECT_TRUE(FillPath(dc));
         },
         kTriangle, 0},
        {"alternate fill",
         [&](HDC dc) {
             // No fill mode is set here, as ALTERNATE is what a new context starts with.
             BeginPath(dc);
             Polygon(dc, star, 5);
             EndPath(dc);
             FillPath(dc);
         },
         kStarAlternate, 0},
        {"winding fill",
         [&](HDC dc) {
             // The one difference from the case before. The rule is read when the path is filled,
             // not while the polygon is added.
             SetPolyFillMode(dc, WINDING);
             BeginPath(dc);
             Polygon(dc, star, 5);
             EndPath(dc);
             FillPath(dc);
         },
         kStarWinding, 0},
        {"shapes stroked and filled",
         [](HDC dc) {
             BeginPath(dc);
             Rectangle(dc, 2, 2, 12, 10);
             RoundRect(dc, 14, 2, 36, 14, 8, 6);
             Ellipse(dc, 2, 14, 20, 28);
             // The radial points are the two top corners of the box. Going counter-clockwise from
             // right to left, the pie is the wedge over the top, with its tip at the centre.
             Pie(dc, 20, 14, 38, 28, 38, 14, 20, 14);
             EndPath(dc);
             StrokeAndFillPath(dc);
         },
         kShapes, 24},
        {"wide plain pen",
         [](HDC dc) {
             // The pen replaced is the stock black one, and the loop deletes this one after the
             // comparison.
             DeleteObject(SelectObject(dc, CreatePen(PS_SOLID, 5, RGB(0, 0, 255))));
             BeginPath(dc);
             Rectangle(dc, 8, 8, 32, 22);
             EndPath(dc);
             StrokePath(dc);
         },
         kWideRectangle, 0},
        // The pen's width goes through the mapping of the moment, as the points did.
        {"mapped points and pen",
         [](HDC dc) {
             // The extents take effect in this mode alone, so it comes first. The negative height
             // with the origin at 30 turns the y axis upwards, which is why the corner at y = 90
             // is the top of the triangle.
             SetMapMode(dc, MM_ANISOTROPIC);
             SetWindowExtEx(dc, 100, 100, nullptr);
             SetViewportExtEx(dc, 40, -30, nullptr);
             SetViewportOrgEx(dc, 0, 30, nullptr);
             DeleteObject(SelectObject(dc, CreatePen(PS_SOLID, 10, RGB(0, 0, 0))));
             BeginPath(dc);
             MoveToEx(dc, 10, 10, nullptr);
             LineTo(dc, 50, 90);
             LineTo(dc, 90, 10);
             CloseFigure(dc);
             EndPath(dc);
             StrokeAndFillPath(dc);
         },
         kMappedTriangle, 60},
        {"flat ends and mitre join", strokeWith(PS_ENDCAP_FLAT | PS_JOIN_MITER), kStrokeFlatMitre, 40},
        {"square ends and bevel join", strokeWith(PS_ENDCAP_SQUARE | PS_JOIN_BEVEL), kStrokeSquareBevel, 45},
        {"round ends and join", strokeWith(PS_ENDCAP_ROUND | PS_JOIN_ROUND), kStrokeRound, 45},
        // Clipping to an ellipse's path in each mode, over a clip of the left half.
        {"clip and", clipTo(RGN_AND), kClipAnd, 6},
        {"clip or", clipTo(RGN_OR), kClipOr, 6},
        {"clip xor", clipTo(RGN_XOR), kClipXor, 6},
        {"clip diff", clipTo(RGN_DIFF), kClipDiff, 6},
        {"clip copy", clipTo(RGN_COPY), kClipCopy, 6},
    };
    for (const Case& k : cases) {
        Canvas c(kWidth, kHeight);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // The former brush and pen are kept so that they can be put back: an object must not be
        // deleted while a context still has it selected.
        const HGDIOBJ brush = SelectObject(c.dc(), red);
        const HGDIOBJ pen = SelectObject(c.dc(), GetStockObject(BLACK_PEN));
        k.draw(c.dc());
        // A failure prints the canvas as text, which can be set beside the expected picture, and
        // the remaining cases still run.
        EXPECT_LE(differences(c, k.expected), k.tolerance) << k.name << '\n' << c.art();
        // Putting the former pen back returns whichever pen the case left selected. A pen made by
        // the case is deleted this way, and the stock one is left as it is.
        DeleteObject(SelectObject(c.dc(), pen));
        DeleteObject(SelectObject(c.dc(), brush));
    }
}

TEST(Paths, WideningMakesAnOutlineOfLines) {
    // The outline of a stroke is lines alone, with a cosmetic pen too (one pixel wide).
    const LOGBRUSH black{BS_SOLID, 0, 0};
    // Both pens are made before the loop; each is used for one canvas and deleted at the end of
    // its turn. A cosmetic pen must have the width 1.
    const HPEN pens[] = {
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 6, &black, 0, nullptr),
        ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &black, 0, nullptr)};
    for (HPEN pen : pens) {
        Canvas c(kWidth, kHeight);
        const HGDIOBJ previous = SelectObject(c.dc(), pen);
        buildV(c.dc());
        // Replaces the V by the outline of the area a stroke with the selected pen would cover, so
        // the pen has to be selected by now. The path stays finished and can be read.
        ASSERT_TRUE(WidenPath(c.dc()));
        const int n = GetPath(c.dc(), nullptr, nullptr, 0);
        ASSERT_GE(n, 6);
        std::vector<POINT> points(static_cast<size_t>(n));
        std::vector<BYTE> kinds(static_cast<size_t>(n));
        GetPath(c.dc(), points.data(), kinds.data(), n);
        EXPECT_EQ(kinds.front(), PT_MOVETO);
        // The close flag is masked off first, so that a Bezier point is caught whether its kind is
        // 4 or 5.
        for (BYTE kind : kinds) EXPECT_NE(kind & ~PT_CLOSEFIGURE, PT_BEZIERTO);
        // The outline reaches half the pen's width beyond the lines.
        RECT box{99, 99, -99, -99};
        // The box starts inside out, with its left beyond its right, so the first point sets all
        // four sides.
        for (const POINT& p : points) {
            box.left = std::min(box.left, p.x);
            box.top = std::min(box.top, p.y);
            box.right = std::max(box.right, p.x);
            box.bottom = std::max(box.bottom, p.y);
        }
        // The bounds are the ends and the foot of the V itself, (6, 6), (34, 6) and (20, 22). They
        // suit both pens, as the outline of the one-pixel pen need not go further.
        EXPECT_LE(box.left, 6);
        EXPECT_GE(box.right, 34);
        EXPECT_GE(box.bottom, 22);
        // The pen has to leave the context before it is deleted on the next line.
        SelectObject(c.dc(), previous);
        DeleteObject(pen);
    }
}

#if !defined(FIGENG_WIN32_NATIVE)
TEST(Paths, AWidenedPathFilledCoversTheStrokeOfThePen) {
    // Wine's own widening leaves a notch where the outline turns inward at a join, which filled
    // shows as a hole there; the outline here follows the stroke, so its fill is held against the
    // stroke that Wine draws. Under Wine this would judge Wine's widening, so it runs here only.
    struct Case {
        // The end cap and join flags, added to a solid geometric pen six units wide, as in the
        // pictures of the strokes.
        DWORD style;
        const Picture& stroke;
    };
    const Case cases[] = {{PS_ENDCAP_FLAT | PS_JOIN_MITER, kStrokeFlatMitre},
                          {PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, kStrokeSquareBevel},
                          {PS_ENDCAP_ROUND | PS_JOIN_ROUND, kStrokeRound}};
    for (const Case& k : cases) {
        Canvas c(kWidth, kHeight);
        const LOGBRUSH colour{BS_SOLID, RGB(0, 0, 255), 0};
        const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | k.style, 6, &colour, 0, nullptr);
        const HGDIOBJ previousPen = SelectObject(c.dc(), pen);
        // The pen gives the outline its shape, but the fill takes its colour from the brush. It is
        // blue so that the result can be compared with pictures of a blue stroke.
        const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        const HGDIOBJ previousBrush = SelectObject(c.dc(), blue);
        buildV(c.dc());
        ASSERT_TRUE(WidenPath(c.dc()));
        // The outline is made of lines alone, closed.
        const int n = GetPath(c.dc(), nullptr, nullptr, 0);
        std::vector<POINT> points(static_cast<size_t>(n));
        std::vector<BYTE> kinds(static_cast<size_t>(n));
        GetPath(c.dc(), points.data(), kinds.data(), n);
        for (BYTE kind : kinds) EXPECT_NE(kind & ~PT_CLOSEFIGURE, PT_BEZIERTO);
        // Fills the widened path left by WidenPath and uses it up, so the kinds have to be read
        // before this.
        ASSERT_TRUE(FillPath(c.dc()));
        // The limit is a little wider than the 40 to 45 pixels given to the strokes themselves.
        EXPECT_LE(differences(c, k.stroke), 50) << k.style << '\n' << c.art();
        SelectObject(c.dc(), previousPen);
        SelectObject(c.dc(), previousBrush);
        DeleteObject(pen);
        DeleteObject(blue);
    }
}

TEST(Paths, ATurnedFigureKeepsItsShapeOnTheDevice) {
    // A rectangle under a turn of 30 degrees is a turned rectangle on the device, its corners
    // (right and bottom edges kept, in advanced mode) where the transform puts them, rounded; the system's
    // own paths here keep only the box of two corners, an upright rectangle, which no caller turning a figure
    // could want.
    Canvas c(kWidth, kHeight);
    // Needed for the world transform, and also the reason why the rectangle keeps its right and
    // bottom edges at 20 and 12.
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    // The cosine and sine of 30 degrees, with a shift of (20, 2): x becomes 0.866x - 0.5y + 20 and
    // y becomes 0.5x + 0.866y + 2. The corner (20, 0) goes to (37.32, 12) and (20, 12) to (31.32,
    // 22.39), which round to (37, 12) and (31, 22).
    const XFORM turn{0.8660254F, 0.5F, -0.5F, 0.8660254F, 20, 2};
    SetWorldTransform(c.dc(), &turn);
    BeginPath(c.dc());
    Rectangle(c.dc(), 0, 0, 20, 12);
    EndPath(c.dc());
    // Without this reset GetPath would turn the points back and the text would show the upright
    // rectangle. MWT_IDENTITY ignores the matrix, so it may be null.
    ModifyWorldTransform(c.dc(), nullptr, MWT_IDENTITY);
    EXPECT_EQ(pathText(c.dc()), "37,12/6 20,2/2 14,12/2 31,22/3");
}

#endif

TEST(Paths, TextAddsTheOutlinesOfItsGlyphs) {
    // Filled, the outlines cover what the same text draws: the same box within a pixel or two.
    auto write = [](HDC dc) {
        const HFONT font = CreateFontW(24, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, wide(u"Arial"));
        const HGDIOBJ previous = SelectObject(dc, font);
        // Keeps the box behind the text out of the path, which should hold the outlines of the
        // glyphs alone.
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 4, 2, wide(u"HO"), 2);
        // The font can go at once, as the path already holds outlines and needs it no longer.
        DeleteObject(SelectObject(dc, previous));
    };
    Canvas direct(kWidth, kHeight), filled(kWidth, kHeight);
    write(direct.dc());
    BeginPath(filled.dc());
    write(filled.dc());
    EndPath(filled.dc());
    const int n = GetPath(filled.dc(), nullptr, nullptr, 0);
    // Two glyphs, the O of two closed contours and the H of one.
    std::vector<POINT> points(static_cast<size_t>(n));
    std::vector<BYTE> kinds(static_cast<size_t>(n));
    ASSERT_GT(n, 8);
    GetPath(filled.dc(), points.data(), kinds.data(), n);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), PT_MOVETO), 3);
    // FillPath paints with the selected brush, so black is chosen to match the default text colour
    // of the direct drawing. A stock brush is not deleted afterwards.
    const HGDIOBJ brush = SelectObject(filled.dc(), GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(FillPath(filled.dc()));
    SelectObject(filled.dc(), brush);
    // The boxes are compared and not the pixels, because drawn text and a filled polygon may
    // settle their edges differently.
    const RECT a = direct.inkBox(), b = filled.inkBox();
    EXPECT_NEAR(a.left, b.left, 2);
    EXPECT_NEAR(a.top, b.top, 2);
    EXPECT_NEAR(a.right, b.right, 2);
    EXPECT_NEAR(a.bottom, b.bottom, 2);
}

#if !defined(FIGENG_WIN32_NATIVE)
TEST(Paths, AWindowsMetafileKeepsAPathAsTheShapesItStandsFor) {
    // A Windows metafile has no path records: the conversion of an enhanced one gives the filled
    // and outlined path as a poly-polygon, and the lines that built it draw nothing of their own.
    auto scene = [](HDC dc) {
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const HGDIOBJ brush = SelectObject(dc, red);
        BeginPath(dc);
        MoveToEx(dc, 4, 4, nullptr);
        LineTo(dc, 30, 6);
        LineTo(dc, 18, 26);
        CloseFigure(dc);
        // The ellipse overlaps the triangle, and with the alternate rule the shared area, such as
        // the pixel (24, 10), stays unfilled. Played back as two separate polygons it would be
        // filled, so both figures have to stay in one record.
        Ellipse(dc, 20, 4, 38, 26);
        EndPath(dc);
        StrokeAndFillPath(dc);
        DeleteObject(SelectObject(dc, brush));
    };
    const RECT frame = frameOfPixels(kWidth, kHeight);
    const HENHMETAFILE enhanced = record(scene, &frame);
    ASSERT_NE(enhanced, nullptr);
    // With no buffer the call returns the size needed, and the second call below fills a buffer of
    // that size. Both have to name the same mapping mode.
    std::vector<uint8_t> bits(GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, nullptr));
    ASSERT_GT(bits.size(), 18U);
    GetWinMetaFileBits(enhanced, UINT(bits.size()), bits.data(), MM_ANISOTROPIC, nullptr);
    DeleteEnhMetaFile(enhanced);
    int polyPolygons = 0, lines = 0;
    // Records start after the 18-byte header of a Windows metafile. Each begins with a four-byte
    // size and a two-byte function number, so at least 6 bytes must remain.
    for (size_t at = 18; at + 6 <= bits.size();) {
        const uint32_t words = u32At(bits, at);
        // Four bytes are read and the low two kept, as the function number is 16 bits wide and the
        // parameters follow it directly.
        const uint16_t function = uint16_t(u32At(bits, at + 4) & 0xFFFF);
        polyPolygons += function == 0x0538;
        // The function numbers of a line-to and a polyline. The conversion must not write out the
        // lines that built the path as well as the finished shape.
        lines += function == 0x0213 || function == 0x0325;
        // A record is at least three words long, its size and function number. A smaller size
        // would leave the loop in place at 0 or put it out of step with the records.
        if (words < 3) break;
        // Sizes are counted in 16-bit words and the offset in bytes: a record of 3 words moves on
        // by 6.
        at += size_t(words) * 2;
    }
    EXPECT_EQ(polyPolygons, 1);
    EXPECT_EQ(lines, 0);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
    Canvas direct(kWidth, kHeight), played(kWidth, kHeight);
    scene(direct.dc());
    // The viewport sets how many pixels the picture's window fills. With the canvas size it plays
    // at the scale of the direct drawing, and the two can be compared pixel by pixel.
    SetMapMode(played.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(played.dc(), kWidth, kHeight, nullptr);
    EXPECT_TRUE(PlayMetaFile(played.dc(), metafile));
    DeleteMetaFile(metafile);
    EXPECT_LE(misplaced(direct, played, 1), 10) << played.art();
}
#endif

}  // namespace
}  // namespace figeng_test
