// Wide pens against the ideal stroke: a band of the pen's width about the line or curve, with
// round ends. Every pixel whose centre lies more than a pixel inside the band is set, and none
// more than a pixel outside it; a horizontal or vertical line is exactly the pen's width across.
// The same table holds on every device these tests run on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

struct Spot {
    double x, y;
};

/// How far a point lies from a segment.
double segmentDistance(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/// How far a point lies from a polyline.
double pathDistance(Spot p, const std::vector<Spot>& path) {
    double best = HUGE_VAL;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        best = std::min(best, segmentDistance(p, path[i], path[i + 1]));
    return best;
}

/// The ellipse inscribed in a rectangle, in pixel coordinates: a pixel's centre has whole
/// coordinates, and the curve runs through the centres of the first and last columns and rows.
std::vector<Spot> idealEllipse(const RECT& box) {
    const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    const double rx = (box.right - box.left - 1) / 2.0, ry = (box.bottom - box.top - 1) / 2.0;
    std::vector<Spot> path;
    constexpr int kSteps = 720;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = 2 * std::numbers::pi * i / kSteps;
        path.push_back(Spot{cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return path;
}

/// Checks a drawn stroke against the band of half width w/2 about the ideal path, within one
/// pixel either way.
void expectBand(const Canvas& c, const std::vector<Spot>& path, int width, const char* what) {
    const double half = width / 2.0;
    int missing = 0, stray = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double d = pathDistance(Spot{double(x), double(y)}, path);
            const bool set = c.at(x, y) == RGB(0, 0, 0);
            if (!set && d < half - 1) ++missing;
            if (set && d > half + 1) ++stray;
        }
    EXPECT_EQ(missing, 0) << what << " width " << width;
    EXPECT_EQ(stray, 0) << what << " width " << width;
}

constexpr int kWidths[] = {2, 3, 4, 5, 8, 12};

TEST(WidePens, LinesInEveryDirectionKeepToTheirBand) {
    struct Line {
        const char* name;
        POINT from, to;
    };
    const Line lines[] = {
        {"horizontal", {8, 20}, {30, 20}}, {"vertical", {20, 8}, {20, 30}}, {"diagonal", {8, 8}, {30, 30}},
        {"shallow", {8, 14}, {31, 22}},    {"steep", {14, 8}, {22, 31}},    {"backwards", {30, 10}, {9, 28}},
    };
    for (const Line& line : lines)
        for (const int width : kWidths) {
            Canvas c(40, 40);
            Selected pen(c.dc(), CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
            MoveToEx(c.dc(), line.from.x, line.from.y, nullptr);
            LineTo(c.dc(), line.to.x, line.to.y);
            expectBand(
                c,
                {Spot{double(line.from.x), double(line.from.y)}, Spot{double(line.to.x), double(line.to.y)}},
                width, line.name);
        }
}

TEST(WidePens, AStraightLineIsThePensWidthAcross) {
    // Rows 20 - w/2 to 20 + (w - 1)/2 in whole pixels: an even pen lies a half pixel above the
    // line, an odd one on it.
    for (const int width : kWidths) {
        Canvas c(40, 40);
        Selected pen(c.dc(), CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
        MoveToEx(c.dc(), 8, 20, nullptr);
        LineTo(c.dc(), 30, 20);
        MoveToEx(c.dc(), 35, 2, nullptr);
        LineTo(c.dc(), 35, 12);
        for (int i = 0; i < 40; ++i) {
            const bool band = i >= 20 - width / 2 && i <= 20 + (width - 1) / 2;
            EXPECT_EQ(c.at(19, i) == RGB(0, 0, 0), band) << "width " << width << " row " << i;
            const bool column = i >= 35 - width / 2 && i <= 35 + (width - 1) / 2;
            EXPECT_EQ(c.at(i, 7) == RGB(0, 0, 0), column) << "width " << width << " column " << i;
        }
    }
}

TEST(WidePens, EllipsesOfEvenAndOddBoxesKeepToTheirBand) {
    const RECT boxes[] = {{6, 6, 34, 34}, {5, 8, 34, 31}, {10, 4, 30, 37}, {4, 12, 37, 27}};
    for (const RECT& box : boxes)
        for (const int width : kWidths) {
            Canvas c(41, 41);
            Selected pen(c.dc(), CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
            SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
            ASSERT_TRUE(Ellipse(c.dc(), box.left, box.top, box.right, box.bottom));
            expectBand(c, idealEllipse(box), width, "ellipse");
        }
}

TEST(WidePens, AnArcWithNoCurveDrawsNothing) {
    // The radials meet the curve in neighbouring pixels, so no pen draws the arc, however wide.
    const RECT box{4, 17, 32, 37};
    const POINT start{29, 34}, end{37, 35};
    LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    const HPEN pens[] = {CreatePen(PS_SOLID, 5, RGB(0, 0, 0)), CreatePen(PS_SOLID, 2, RGB(0, 0, 0)),
                         ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, &black, 0, nullptr)};
    for (const HPEN pen : pens) {
        Canvas c(40, 40);
        Selected selected(c.dc(), pen);
        ASSERT_TRUE(Arc(c.dc(), box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y));
        EXPECT_EQ(c.count(RGB(0, 0, 0)), 0);
    }
    // The other way round the same radials leave almost the whole curve.
    Canvas c(40, 40);
    Selected pen(c.dc(), CreatePen(PS_SOLID, 5, RGB(0, 0, 0)));
    ASSERT_TRUE(Arc(c.dc(), box.left, box.top, box.right, box.bottom, end.x, end.y, start.x, start.y));
    EXPECT_GT(c.count(RGB(0, 0, 0)), 300);
}

}  // namespace
}  // namespace figeng_test
