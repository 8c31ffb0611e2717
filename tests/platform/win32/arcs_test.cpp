// Arcs, pies and chords against the ideal figure: the ellipse inscribed in the rectangle, cut by
// the two radials from its centre, counterclockwise from the first. A drawn outline stays within
// one pixel of the ideal curve and edges, covers the ideal curve to within one pixel, and may
// stop short of each radial by up to two pixels but never runs past one by more than one pixel.
// A filled part covers what lies well inside the ideal region and nothing more than a pixel
// outside it. The same table holds on every device these tests run on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Part { Arc, Pie, Chord };

struct ArcCase {
    const char* name;
    Part part;
    RECT box;
    POINT start;
    POINT end;
};

struct Spot {
    double x, y;
};

/// The ideal figure in pixel coordinates, where a pixel's centre has whole coordinates and a
/// rectangle's outline runs through the centres of its first and last columns and rows.
struct IdealPart {
    double cx, cy, rx, ry;
    double from, sweep;  // directions of the radials, counterclockwise on the screen

    explicit IdealPart(const ArcCase& c) {
        const double left = std::min(c.box.left, c.box.right), right = std::max(c.box.left, c.box.right);
        const double top = std::min(c.box.top, c.box.bottom), bottom = std::max(c.box.top, c.box.bottom);
        cx = (left + right - 1) / 2;
        cy = (top + bottom - 1) / 2;
        rx = (right - left - 1) / 2;
        ry = (bottom - top - 1) / 2;
        from = direction(c.start);
        sweep = std::fmod(direction(c.end) - from + 4 * kPi, 2 * kPi);
        if (sweep == 0) sweep = 2 * kPi;
    }
    double direction(POINT p) const { return std::atan2(cy - p.y, p.x - cx); }
    /// Where the radial in a direction meets the curve.
    Spot onCurve(double a) const {
        const double dx = std::cos(a), dy = -std::sin(a);
        const double t = 1 / std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
        return Spot{cx + t * dx, cy + t * dy};
    }
    Spot startSpot() const { return onCurve(from); }
    Spot endSpot() const { return onCurve(from + sweep); }
    /// Points along the ideal curve, and how far each is along it from the start.
    std::vector<Spot> curve() const {
        std::vector<Spot> out;
        const int n = 4000;
        for (int i = 0; i <= n; ++i) out.push_back(onCurve(from + sweep * i / n));
        return out;
    }
};

double distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// How far apart on the raster: the larger of the two offsets, so that the eight neighbours of a
/// pixel are one pixel from it.
double rasterDistance(Spot a, Spot b) { return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)); }

void addSegment(std::vector<Spot>& out, Spot a, Spot b) {
    const int n = std::max(2, int(distance(a, b) * 20));
    for (int i = 0; i <= n; ++i) out.push_back(Spot{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
}

double nearest(const std::vector<Spot>& spots, Spot p) {
    double best = HUGE_VAL;
    for (const Spot& s : spots) best = std::min(best, rasterDistance(s, p));
    return best;
}

/// The worst of a check over many points, and where it was.
struct Worst {
    double value = 0;
    Spot at{0, 0};
    void take(double v, Spot p) {
        if (v > value) {
            value = v;
            at = p;
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Worst& w) {
    return out << "at " << w.at.x << "," << w.at.y;
}

std::vector<Spot> pixelsOf(const Canvas& c, COLORREF colour) {
    std::vector<Spot> out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == colour) out.push_back(Spot{double(x), double(y)});
    return out;
}

BOOL drawPart(HDC dc, const ArcCase& c) {
    const RECT& b = c.box;
    switch (c.part) {
        case Part::Arc:
            return Arc(dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
        case Part::Pie:
            return Pie(dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
        case Part::Chord:
            return Chord(dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
    }
    return FALSE;
}

// Boxes even and odd, round, flat and tall; radials on the axes, on, inside and outside the
// curve, sweeps short and long; one box given right to left and bottom to top.
const ArcCase kCases[] = {
    {"quarter east to north", Part::Arc, {4, 4, 34, 34}, {40, 19}, {19, -10}},
    {"quarter north to west", Part::Arc, {4, 4, 34, 34}, {19, 0}, {0, 19}},
    {"half west round the bottom", Part::Arc, {4, 4, 34, 34}, {0, 19}, {40, 19}},
    {"odd circle, three quarters", Part::Arc, {5, 5, 34, 34}, {19, 5}, {33, 19}},
    {"flat, points on the curve", Part::Arc, {3, 14, 37, 25}, {33, 15}, {6, 22}},
    {"tall, points inside", Part::Arc, {14, 2, 25, 38}, {21, 12}, {17, 30}},
    {"points outside, long sweep", Part::Arc, {6, 9, 33, 31}, {38, 2}, {36, 12}},
    {"box given backwards", Part::Arc, {34, 34, 4, 4}, {40, 19}, {19, -10}},
    {"pie quarter", Part::Pie, {4, 4, 34, 34}, {40, 19}, {19, -10}},
    {"pie wedge, points on the curve", Part::Pie, {5, 8, 36, 31}, {33, 12}, {12, 10}},
    {"pie, most of a flat ellipse", Part::Pie, {3, 12, 37, 27}, {2, 16}, {9, 13}},
    {"pie, tall and odd", Part::Pie, {13, 3, 26, 36}, {20, 40}, {30, 3}},
    {"chord across the top", Part::Chord, {4, 4, 34, 34}, {40, 10}, {0, 10}},
    {"chord, flat, points on the curve", Part::Chord, {2, 12, 38, 26}, {30, 13}, {6, 23}},
    {"chord, tall, short sweep", Part::Chord, {12, 2, 27, 37}, {26, 15}, {20, 2}},
};

std::string describe(const ArcCase& c) {
    std::ostringstream s;
    s << c.name << " (" << c.box.left << "," << c.box.top << ")-(" << c.box.right << "," << c.box.bottom
      << ") from (" << c.start.x << "," << c.start.y << ") to (" << c.end.x << "," << c.end.y << ")";
    return s.str();
}

/// The points of the curve within two and a half pixels of where a radial meets it: an edge
/// may end at any of them, since the outline may stop that far short of the radial.
std::vector<Spot> endRegion(const std::vector<Spot>& curve, Spot at) {
    std::vector<Spot> out;
    for (const Spot& s : curve)
        if (distance(s, at) <= 2.5) out.push_back(s);
    return out;
}

/// The straight edges of a pie or a chord, ending anywhere near where the radials meet the curve.
std::vector<Spot> idealEdges(const ArcCase& c, const IdealPart& ideal, const std::vector<Spot>& curve) {
    std::vector<Spot> out;
    const std::vector<Spot> a = endRegion(curve, ideal.startSpot()), b = endRegion(curve, ideal.endSpot());
    const size_t step = std::max<size_t>(1, a.size() / 8), stepB = std::max<size_t>(1, b.size() / 8);
    const Spot centre{ideal.cx, ideal.cy};
    if (c.part == Part::Pie) {
        for (size_t i = 0; i < a.size(); i += step) addSegment(out, centre, a[i]);
        for (size_t i = 0; i < b.size(); i += stepB) addSegment(out, centre, b[i]);
    } else if (c.part == Part::Chord) {
        for (size_t i = 0; i < a.size(); i += step)
            for (size_t j = 0; j < b.size(); j += stepB) addSegment(out, b[j], a[i]);
    }
    return out;
}

/// Whether the white pixels 4-connected to a point stay off the canvas border.
bool enclosed(const Canvas& c, int x, int y) {
    std::vector<bool> seen(size_t(c.width() * c.height()));
    std::vector<POINT> todo{POINT{x, y}};
    while (!todo.empty()) {
        const POINT p = todo.back();
        todo.pop_back();
        if (p.x < 0 || p.y < 0 || p.x >= c.width() || p.y >= c.height()) return false;
        const size_t i = size_t(p.y * c.width() + p.x);
        if (seen[i] || c.at(p.x, p.y) != RGB(255, 255, 255)) continue;
        seen[i] = true;
        for (POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}})
            todo.push_back(POINT{p.x + d.x, p.y + d.y});
    }
    return true;
}

TEST(Arcs, OutlinesFollowTheIdealCurveAndStopShortOfTheRadials) {
    for (const ArcCase& c : kCases) {
        SCOPED_TRACE(describe(c));
        Canvas canvas(40, 40);
        SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
        ASSERT_TRUE(drawPart(canvas.dc(), c));
        const IdealPart ideal(c);
        const std::vector<Spot> curve = ideal.curve(), edges = idealEdges(c, ideal, curve);
        const std::vector<Spot> drawn = pixelsOf(canvas, RGB(0, 0, 0));
        ASSERT_FALSE(drawn.empty());
        // Nothing strays: a pixel lies within a pixel of the curve, or of an edge.
        Worst stray;
        for (const Spot& p : drawn)
            stray.take(std::min(nearest(curve, p), edges.empty() ? HUGE_VAL : nearest(edges, p)), p);
        EXPECT_LE(stray.value, 1.0) << "stray pixel " << stray;
        // Nothing is missing: the curve is covered except for the last two pixels before each
        // radial. Where the outline steps diagonally the curve may pass a quarter pixel further
        // from it.
        const Spot first = ideal.startSpot(), last = ideal.endSpot();
        Worst gap;
        for (const Spot& s : curve)
            if (distance(s, first) > 2.5 && distance(s, last) > 2.5) gap.take(nearest(drawn, s), s);
        EXPECT_LE(gap.value, 1.25) << "curve uncovered " << gap;
        // A pie or a chord is closed: the inside does not leak out.
        if (c.part != Part::Arc) {
            const Spot mid = ideal.onCurve(ideal.from + ideal.sweep / 2);
            const Spot base = c.part == Part::Pie ? Spot{ideal.cx, ideal.cy}
                                                  : Spot{(first.x + last.x) / 2, (first.y + last.y) / 2};
            EXPECT_TRUE(enclosed(canvas, int(std::lround((mid.x + base.x) / 2)),
                                 int(std::lround((mid.y + base.y) / 2))));
        }
    }
}

TEST(Arcs, FilledPartsCoverTheIdealRegion) {
    for (const ArcCase& c : kCases) {
        if (c.part == Part::Arc) continue;
        SCOPED_TRACE(describe(c));
        Canvas canvas(40, 40);
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        Selected red(canvas.dc(), CreateSolidBrush(RGB(255, 0, 0)));
        ASSERT_TRUE(drawPart(canvas.dc(), c));
        const IdealPart ideal(c);
        // The ideal region: inside the ellipse, and on the arc's side of the straight edges.
        const Spot a = ideal.startSpot(), b = ideal.endSpot();
        auto side = [](Spot p, Spot q, Spot r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        std::vector<Spot> boundary = ideal.curve();
        const std::vector<Spot> edges = idealEdges(c, ideal, boundary);
        boundary.insert(boundary.end(), edges.begin(), edges.end());
        auto inside = [&](Spot p) {
            const double u = (p.x - ideal.cx) / ideal.rx, v = (p.y - ideal.cy) / ideal.ry;
            if (u * u + v * v > 1) return false;
            const double turn =
                std::fmod(std::atan2(ideal.cy - p.y, p.x - ideal.cx) - ideal.from + 4 * kPi, 2 * kPi);
            if (c.part == Part::Pie) return turn <= ideal.sweep;
            // Screen coordinates turn the sense: the arc's side of a chord is to its left.
            const Spot m = ideal.onCurve(ideal.from + ideal.sweep / 2);
            return (side(b, a, p) > 0) == (side(b, a, m) > 0);
        };
        Worst stray, unfilled;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const Spot p{double(x), double(y)};
                const bool filled = canvas.at(x, y) == RGB(255, 0, 0);
                if (filled != inside(p)) (filled ? stray : unfilled).take(nearest(boundary, p), p);
            }
        EXPECT_LE(stray.value, 1.0) << "filled outside " << stray;
        EXPECT_LE(unfilled.value, 1.0) << "unfilled inside " << unfilled;
    }
}

TEST(Arcs, RadialsInOneDirectionDrawTheWholeCurve) {
    // Equal radial points: the whole ellipse, as far as within a pixel of where they point.
    const RECT box{6, 9, 33, 31};
    for (POINT p : {POINT{19, 0}, POINT{40, 20}, POINT{2, 30}}) {
        Canvas arc(40, 40), ellipse(40, 40);
        SelectObject(arc.dc(), GetStockObject(NULL_BRUSH));
        SelectObject(ellipse.dc(), GetStockObject(NULL_BRUSH));
        ASSERT_TRUE(Arc(arc.dc(), box.left, box.top, box.right, box.bottom, p.x, p.y, p.x, p.y));
        Ellipse(ellipse.dc(), box.left, box.top, box.right, box.bottom);
        const IdealPart ideal(ArcCase{"", Part::Arc, box, p, p});
        const Spot at = ideal.startSpot();
        for (const Spot& q : pixelsOf(ellipse, RGB(0, 0, 0)))
            if (distance(q, at) > 1.5) {
                EXPECT_EQ(arc.at(int(q.x), int(q.y)), RGB(0, 0, 0))
                    << p.x << "," << p.y << ": " << q.x << "," << q.y;
            }
        EXPECT_LE(arc.count(RGB(0, 0, 0)), ellipse.count(RGB(0, 0, 0)));
    }
}

TEST(Arcs, ASweepWithinOnePixelLeavesNoCurve) {
    // Radials a few degrees apart meet the curve in neighbouring pixels: an arc or a chord then
    // draws nothing, and a pie its two edges alone, from the centre out to the curve.
    const RECT box{7, 4, 25, 16};  // centre (16, 10), the curve 6 pixels below it
    const POINT start{19, 16}, end{35, 34};
    Canvas arc(40, 40), chord(40, 40), pie(40, 40);
    for (Canvas* c : {&arc, &chord, &pie}) SelectObject(c->dc(), GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Arc(arc.dc(), box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y));
    ASSERT_TRUE(Chord(chord.dc(), box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y));
    ASSERT_TRUE(Pie(pie.dc(), box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y));
    EXPECT_EQ(arc.count(RGB(0, 0, 0)), 0);
    EXPECT_EQ(chord.count(RGB(0, 0, 0)), 0);
    const IdealPart ideal(ArcCase{"", Part::Pie, box, start, end});
    std::vector<Spot> edge;
    addSegment(edge, Spot{ideal.cx, ideal.cy}, ideal.startSpot());
    const std::vector<Spot> drawn = pixelsOf(pie, RGB(0, 0, 0));
    EXPECT_GE(drawn.size(), 5U);
    for (const Spot& p : drawn) EXPECT_LE(nearest(edge, p), 1.5) << p.x << "," << p.y;
}

}  // namespace
}  // namespace figeng_test
