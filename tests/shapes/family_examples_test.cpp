// Worked examples of the families, computed by hand from their rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "curve_detail.h"
#include "shapes/shape_factory.h"
#include "support/recorders/vect_recorder.h"

namespace smartarttovect {
namespace {

using figeng::testing::PointListCall;
using figeng::testing::VectRecorder;

// Shapes receive this by address, so it has to outlive each of them.
const kes::DetailLevel kDetail = kes::DetailLevel(100);

// What one drawing produced: the recorded calls in the order sent, and the text rectangle as left,
// top, right, bottom.
struct Drawn {
    std::vector<PointListCall> calls;
    std::vector<int32_t> text;
};

// Builds, lays out and draws one preset shape at the origin. An unknown code records a failure and
// returns an empty Drawn, on which figure() throws instead of reading past the end.
Drawn drawShape(int32_t code, int32_t w, int32_t h,
                std::initializer_list<std::pair<int32_t, float>> adjust = {}) {
    auto shape = createPresetShape(code, &kDetail);
    EXPECT_NE(shape, nullptr) << code;
    Drawn d;
    if (!shape) return d;
    const int32_t rect[4] = {0, 0, w, h};
    shape->rect().setRect(rect);
    shape->ownStyle()->editBrush().setSolid(0x00808080, 0);
    shape->ownStyle()->editPen().set(0, 0, 1, 1, 0, 0, 0);
    // Adjust values are index and value pairs, set before layout and draw so that both run with
    // them in place.
    for (const auto& [index, value] : adjust) shape->setAdjustValue(index, value);
    shape->layout(nullptr, nullptr);
    VectRecorder out;
    shape->draw(0, 0, &out, nullptr);
    d.calls = out.pointLists;
    const int32_t* t = shape->textRect();
    // The four numbers are copied because the shape behind the pointer is destroyed on return.
    d.text.assign(t, t + 4);
    return d;
}

// at() throws on a missing call or figure, which gtest reports as a failure of that test alone.
std::vector<POINT> figure(const Drawn& d, size_t call, size_t index = 0) {
    return d.calls.at(call).figures.at(index);
}

::testing::AssertionResult samePoints(const std::vector<POINT>& actual,
                                      std::initializer_list<POINT> expected) {
    std::vector<POINT> e(expected);
    // The size test comes first and the loop stops once same is false, so actual[i] stays in
    // range.
    bool same = actual.size() == e.size();
    for (size_t i = 0; same && i < e.size(); ++i) same = actual[i].x == e[i].x && actual[i].y == e[i].y;
    if (same) return ::testing::AssertionSuccess();
    // A mismatch lists the points that were drawn, which shows more than a bare false.
    auto failure = ::testing::AssertionFailure() << "drawn";
    for (const POINT& p : actual) failure << " (" << p.x << "," << p.y << ")";
    return failure;
}

TEST(BlockArrows, RightArrowAndStripedRightArrowWorkedExamples) {
    const Drawn right = drawShape(833, 200, 100);
    EXPECT_TRUE(
        samePoints(figure(right, 0),
                   {{0, 25}, {150, 25}, {150, 0}, {200, 50}, {150, 100}, {150, 75}, {0, 75}, {0, 25}}));
    // The text runs into the head up to where its slope meets the shaft's edge: from (150, 0) to
    // (200, 50) the slope passes y 25 at x 175.
    EXPECT_EQ(right.text, (std::vector<int32_t>{0, 25, 175, 75}));

    const Drawn striped = drawShape(843, 200, 100);
    const auto& fill = striped.calls.at(0).figures;
    // Two stripes and the arrow body are three figures of one call. Their edges fit 1/32, 1/16,
    // 1/8 and 5/32 of the short side 100: 3.125, 6.25, 12.5 and 15.625 round to 3, 6, 13 and 16.
    ASSERT_EQ(fill.size(), 3u);
    EXPECT_TRUE(samePoints(fill[0], {{0, 25}, {3, 25}, {3, 75}, {0, 75}, {0, 25}}));
    EXPECT_TRUE(samePoints(fill[1], {{6, 25}, {13, 25}, {13, 75}, {6, 75}, {6, 25}}));
    EXPECT_EQ(fill[2][0].x, 16);
    EXPECT_EQ(striped.text, (std::vector<int32_t>{16, 25, 175, 75}));
}

TEST(BlockArrows, UpArrowFromTheCorrectedGuides) {
    // ss 100, a2 50000: dy2 = y2 = 50; dx1 = 25, x1 = 25, x2 = 75; dy1 = 25 * 50 / 50, y1 = 25.
    const Drawn up = drawShape(835, 100, 200);
    EXPECT_TRUE(samePoints(figure(up, 0),
                           {{0, 50}, {25, 50}, {25, 200}, {75, 200}, {75, 50}, {100, 50}, {50, 0}, {0, 50}}));
    // The text's top is 25, because the head's edge from (50, 0) to (100, 50) is at the shaft's x
    // 75 there.
    EXPECT_EQ(up.text, (std::vector<int32_t>{25, 25, 75, 200}));
}

// The four-point star's inner corners sit at 45 degrees on an ellipse a quarter the size of the
// outer one. With radii 125 and 87.5 the offsets are 88.39 and 61.87, so 500 - 88.39 rounds to 412
// and 350 - 61.87 to 288.
TEST(Stars, WorkedExamples) {
    EXPECT_TRUE(samePoints(figure(drawShape(853, 1000, 700), 0), {{0, 350},
                                                                  {412, 288},
                                                                  {500, 0},
                                                                  {588, 288},
                                                                  {1000, 350},
                                                                  {588, 412},
                                                                  {500, 700},
                                                                  {412, 412},
                                                                  {0, 350}}));
    // The odd size: built-ins truncate to 50 while the guides use 50.5.
    EXPECT_TRUE(samePoints(
        figure(drawShape(853, 101, 101), 0),
        {{0, 50}, {42, 42}, {50, 0}, {59, 42}, {101, 50}, {59, 59}, {50, 101}, {42, 59}, {0, 50}}));
    const Drawn star5 = drawShape(854, 1000, 700);
    EXPECT_TRUE(samePoints(figure(star5, 0), {{0, 267},
                                              {382, 267},
                                              {500, 0},
                                              {618, 267},
                                              {1000, 267},
                                              {691, 433},
                                              {809, 700},
                                              {500, 535},
                                              {191, 700},
                                              {309, 433},
                                              {0, 267}}));
    // The text rectangle is bounded by inner corners of the outline: x 309 and 691, the shoulder
    // height 267 and the bottom notch at 535.
    EXPECT_EQ(star5.text, (std::vector<int32_t>{309, 267, 691, 535}));
    for (const int32_t code : {860, 861, 862}) {
        const Drawn star = drawShape(code, 1000, 700);
        // The three stars share one text rectangle, which fits inner radii of 375 and 262.5 at 45
        // degrees: 500 - 265.17 rounds to 235 and 350 - 185.62 to 164.
        EXPECT_EQ(star.text, (std::vector<int32_t>{235, 164, 765, 536})) << code;
        EXPECT_EQ(figure(star, 0).front().x, 0);
        // An outer and an inner corner per point plus the repeated start: 16 points give 2 * 16 +
        // 1 = 33, 24 give 49 and 32 give 65.
        EXPECT_EQ(figure(star, 0).size(), static_cast<size_t>(code == 860 ? 33 : code == 861 ? 49 : 65));
    }
}

TEST(Pies, PieAndWedgeWorkedExamples) {
    // The arc starts at (200, 50), runs three quarters clockwise on radii 100 and 50, and the line
    // returns to the centre; the top-right quarter is left out.
    const Drawn pie = drawShape(948, 200, 100);
    const std::vector<POINT> outline = figure(pie, 0);
    EXPECT_EQ(outline.front().x, 200);
    EXPECT_EQ(outline.front().y, 50);
    // The last point repeats the start to close the outline, so the centre is the one before it.
    EXPECT_EQ(outline[outline.size() - 2].x, 100);
    EXPECT_EQ(outline[outline.size() - 2].y, 50);
    // y grows downward, so the quarter left out has large x and small y. The margin of one unit
    // around (100, 50) keeps rounded points on the two straight edges from failing.
    for (const POINT& p : outline) EXPECT_FALSE(p.x > 101 && p.y < 49) << p.x << "," << p.y;
    // The corners lie on the ellipse at 45 degrees: 100 - 70.71 rounds to 29 and 50 - 35.36 to 15.
    EXPECT_EQ(pie.text, (std::vector<int32_t>{29, 15, 171, 85}));

    const Drawn wedge = drawShape(1006, 100, 100);
    EXPECT_EQ(figure(wedge, 0).front().x, 0);
    EXPECT_EQ(figure(wedge, 0).front().y, 100);
    // 29 is 100 - 70.71 rounded, where a quarter circle of radius 100 about (100, 100) crosses the
    // diagonal; the other two sides reach the box's corner.
    EXPECT_EQ(wedge.text, (std::vector<int32_t>{29, 29, 100, 100}));
}

TEST(Flowchart, TheAlternateProcessCornersUseTheRoundedSixthOfTheShortSide) {
    // ss / 6 = 16.67 rounds to 17: the outline starts at (0, 17) and its bottom edge ends at (17, 100).
    const Drawn process = drawShape(960, 100, 100);
    const std::vector<POINT> outline = figure(process, 0);
    EXPECT_TRUE(samePoints({outline.front()}, {{0, 17}}));
    const auto has = [&](POINT q) {
        return std::any_of(outline.begin(), outline.end(), [&](POINT p) { return p.x == q.x && p.y == q.y; });
    };
    EXPECT_TRUE(has({17, 100}));
    // A truncated 16.67 would put the corner at 16, so this check tells rounding from truncation.
    EXPECT_FALSE(has({16, 100}));
}

// Between 4194304 and 8388608 a float still holds halves, so the .5 in the product survives and
// the sum comes out whole.
TEST(CircularArrows, TextRectangleScalesTheRadiiByTheFloatCosineOfFortyFiveDegrees) {
    // At 16000000 square with the default thicknesses rw1 = 8000000 + 1000000 - 2000000 = 7000000;
    // idx = 7000000 * 0.70710677 is 4949747.5 in float, and hc - idx + 0.5 = 3050253 exactly.
    for (const int32_t code : {919, 997, 998}) {
        const Drawn arrow = drawShape(code, 16000000, 16000000);
        EXPECT_EQ(arrow.text.at(0), 3050253) << code;
        EXPECT_EQ(arrow.text.at(1), 3050253) << code;
    }
}

// Adding 0.5 and then truncating explains the negative results: -83.33 + 0.5 = -82.83 gives -82,
// where rounding to nearest would give -83.
TEST(LineCallouts, TheLeaderLeavesTheBoxAndNegativeGuidesRoundTowardZero) {
    // x1 = -83.33 and x2 = -383.33 become -82 and -382.
    const Drawn plain = drawShape(887, 1000, 400);
    ASSERT_EQ(plain.calls.size(), 2u);
    // The box is filled without a pen, so the leader in the second call is the one stroked part.
    EXPECT_FALSE(plain.calls[0].hasPen);
    EXPECT_TRUE(samePoints(figure(plain, 1), {{-82, 75}, {-382, 450}}));
    EXPECT_EQ(plain.text, (std::vector<int32_t>{0, 0, 1000, 400}));

    const Drawn accentBorder = drawShape(890, 1000, 400);
    // The four calls are the box filled, the box outlined, the accent bar at x -82 over the full
    // height, and the leader.
    ASSERT_EQ(accentBorder.calls.size(), 4u);
    EXPECT_EQ(accentBorder.calls[0].operation, "polygon");
    EXPECT_TRUE(samePoints(figure(accentBorder, 1), {{0, 0}, {1000, 0}, {1000, 400}, {0, 400}, {0, 0}}));
    EXPECT_TRUE(samePoints(figure(accentBorder, 2), {{-82, 0}, {-82, 400}}));
    EXPECT_TRUE(samePoints(figure(accentBorder, 3), {{-82, 75}, {-382, 450}}));

    // With these values at 0 the leader ends on the box's left edge, x 0. Its middle points follow
    // the same rounding: -166.67 + 0.5 = -166.17 gives -166.
    const Drawn three = drawShape(895, 1000, 400, {{8, 0}, {7, 0}});
    EXPECT_TRUE(samePoints(figure(three, 1), {{-82, 75}, {-166, 75}, {-166, 400}, {0, 452}}));
}

TEST(Lines, ALineIsFilledAsTwoPointsThenStrokedAndReportsItsFrame) {
    const Drawn line = drawShape(773, 30, 20);
    ASSERT_EQ(line.calls.size(), 2u);
    EXPECT_EQ(line.calls[0].operation, "polygon");
    EXPECT_TRUE(samePoints(figure(line, 0), {{0, 0}, {30, 20}}));
    EXPECT_TRUE(samePoints(figure(line, 1), {{0, 0}, {30, 20}}));
    // This code takes the other diagonal, from bottom left to top right.
    EXPECT_TRUE(samePoints(figure(drawShape(1000, 30, 20), 1), {{0, 20}, {30, 0}}));
    // Of no size, the one point left is still sent, filled and stroked.
    const Drawn dot = drawShape(773, 0, 0);
    ASSERT_EQ(dot.calls.size(), 2u);
    EXPECT_TRUE(samePoints(figure(dot, 1), {{0, 0}}));

    // No layout or draw runs on this shape: the text rectangle follows the frame as soon as it is
    // set, offset included.
    auto moved = createPresetShape(773, &kDetail);
    const int32_t rect[4] = {10, 5, 40, 25};
    moved->rect().setRect(rect);
    const int32_t* text = moved->textRect();
    EXPECT_EQ(std::vector<int32_t>(text, text + 4), (std::vector<int32_t>{10, 5, 40, 25}));
}

TEST(ConnectorLines, StrokedOnlyAndOpen) {
    const Drawn bent = drawShape(876, 100, 40);
    // A single polyline call means no fill is sent first, unlike the plain line above. The bend
    // lies at half the width, x 50.
    ASSERT_EQ(bent.calls.size(), 1u);
    EXPECT_EQ(bent.calls[0].operation, "polyline");
    EXPECT_TRUE(samePoints(figure(bent, 0), {{0, 0}, {50, 0}, {50, 40}, {100, 40}}));
    // A height of 0 still leaves two distinct points, so the connector is drawn as a straight
    // line.
    const Drawn flat = drawShape(942, 100, 0);
    ASSERT_EQ(flat.calls.size(), 1u);
    EXPECT_TRUE(samePoints(figure(flat, 0), {{0, 0}, {100, 0}}));
}

TEST(DiagramOnlyShapes, BevelledDiamondFaceAndFacets) {
    const Drawn diamond = drawShape(922, 100, 100);
    // The face in one call with pen and brush, then each facet plainly and shaded.
    ASSERT_EQ(diamond.calls.size(), 9u);
    EXPECT_TRUE(diamond.calls[0].hasPen);
    EXPECT_TRUE(samePoints(figure(diamond, 0), {{50, 12}, {88, 50}, {50, 88}, {12, 50}, {50, 12}}));
    // Calls 1 and 2 are the first facet's pair: the plain one keeps the fill colour and has no
    // pen, the shaded one has a pen and a changed colour.
    EXPECT_FALSE(diamond.calls[1].hasPen);
    EXPECT_EQ(diamond.calls[1].brush->getColor(), 0x00808080u);
    EXPECT_TRUE(diamond.calls[2].hasPen);
    EXPECT_EQ(diamond.calls[2].brush->getColor(), 0x00B2B2B2u);  // lightened
    EXPECT_EQ(diamond.text, (std::vector<int32_t>{0, 0, 100, 100}));
}

TEST(DiagramOnlyShapes, BevelledOctagonTakesItsProportionsFromTheLongerSide) {
    // Wide: d 12, a = (38 / 0.924) * 0.382 = 15, b = 100 - 15 - 12 = 73.
    const Drawn wide = drawShape(923, 200, 100);
    // The first point lies b right of the centre, 100 + 73 = 173, and the second lies a above it,
    // 50 - 15 = 35.
    EXPECT_EQ(figure(wide, 0)[0].x, 173);
    EXPECT_EQ(figure(wide, 0)[1].y, 35);
    // Square: b = 15, a = 50 - 15 - 12 = 23.
    const Drawn square = drawShape(923, 100, 100);
    const std::vector<POINT> face = figure(square, 0);
    // The same rule on the square gives 50 + 15 = 65 and 50 - 23 = 27.
    EXPECT_TRUE(samePoints(std::vector<POINT>(face.begin(), face.begin() + 2), {{65, 12}, {88, 27}}));
}

TEST(DiagramOnlyShapes, TheWaxingMoonRunsUpTheOuterEllipseAndBackDownTheInnerOne) {
    // 100 by 100 at 50000 (k = 50): both ellipses are centred on (0, 50) with a vertical radius of
    // 50; the outer box runs from x = -100 to 100, the inner one k inside it, from -50 to 50.
    const Drawn moon = drawShape(927, 100, 100, {{0, 50000}});
    ASSERT_EQ(moon.calls.size(), 1u);
    const std::vector<POINT> crescent = figure(moon, 0);
    EXPECT_TRUE(samePoints({crescent.front()}, {{0, 100}}));  // from the bottom, closed there
    EXPECT_TRUE(samePoints({crescent.back()}, {{0, 100}}));
    // The topmost point splits the outline into the outer leg before it and the inner leg after
    // it.
    size_t top = 0;
    for (size_t i = 0; i < crescent.size(); ++i) {
        if (crescent[i].y < crescent[top].y) top = i;
    }
    // One unit of slack, since rounded points of a flattened arc need not hit the tip exactly.
    EXPECT_LE(crescent[top].y, 1);
    // Up the outer ellipse to the top, back down the inner one: at mid-height 100, then 50.
    const auto xAtMidHeight = [&](size_t from, size_t to) {
        int32_t x = -1;
        for (size_t i = from; i < to; ++i) {
            if (std::abs(crescent[i].y - 50) <= 2) x = std::max<int32_t>(x, crescent[i].x);
        }
        return x;
    };
    EXPECT_NEAR(xAtMidHeight(0, top), 100, 1);
    EXPECT_NEAR(xAtMidHeight(top, crescent.size()), 50, 1);
}

TEST(DiagramOnlyShapes, AdjustValuesAreBoundedWhenSet) {
    // The doorplate at 0 is its box; below 0 counts as 0.
    const Drawn doorplate = drawShape(926, 100, 60, {{0, -5}});
    EXPECT_TRUE(samePoints(figure(doorplate, 0), {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}));
    // Above 50000 counts as 50000: corners of 30 reach the middle of the short side.
    const Drawn deep = drawShape(926, 100, 60, {{0, 90000}});
    // 60 * 50000 / 100000 = 30, so the outline starts halfway down the side; an unbounded 90000
    // would give 54.
    EXPECT_EQ(figure(deep, 0)[0].y, 30);
    // The arrow ignores a fourth value; the callout arrow takes it.
    const Drawn arrow = drawShape(924, 100, 100, {{3, 0}});
    // Only the number of points is compared with the arrow drawn without the extra value.
    EXPECT_EQ(figure(arrow, 0).size(), drawShape(924, 100, 100).calls[0].figures[0].size());
    const Drawn moon = drawShape(927, 100, 100, {{0, 87500}});
    // Starts far below the points expected here, so the first one replaces it.
    int32_t rightmost = -1000;
    for (const POINT& p : figure(moon, 0)) rightmost = std::max<int32_t>(rightmost, p.x);
    EXPECT_GE(rightmost, 99);  // the outer arc reaches the right edge, less its flattening
    EXPECT_LE(rightmost, 100);
}

}  // namespace
}  // namespace smartarttovect
