// Paths: between BeginPath and EndPath the drawing calls add their figures to the context's path,
// in device units as the world transform and mapping of each call place them. The finished path
// is then filled with the brush in the polygon fill mode, stroked with the pen, made the clip or a
// region, flattened into lines or widened into the outline of its stroke, or read back.

#include "paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "curves.h"
#include "metafile_player.h"
#include "metafile_recorder.h"
#include "raster.h"
#include "saturate.h"

using namespace headless;

namespace {

constexpr double kPi = std::numbers::pi;
/// The most points a path holds; beyond it further figures are refused, as memory would run out.
constexpr size_t kMostPathPoints = size_t(1) << 22;

PathState& pathOf(Dc& dc) { return dc.state.path; }

POINT toDevice(const Dc& dc, DPoint logical) { return meta::rounded(dc.state.mapping.toDevice(logical)); }
POINT toDevice(const Dc& dc, POINT logical) {
    return toDevice(dc, DPoint{double(logical.x), double(logical.y)});
}

void add(PathState& path, POINT p, BYTE kind) {
    if (path.points.size() >= kMostPathPoints) return;
    path.points.push_back(p);
    path.kinds.push_back(kind);
}

/// Starts a figure at the current position unless the last one goes on from there.
void startFigure(Dc& dc) {
    PathState& path = pathOf(dc);
    const POINT at = path.at;
    if (!path.newFigure && !path.points.empty() && !(path.kinds.back() & PT_CLOSEFIGURE) &&
        path.points.back().x == at.x && path.points.back().y == at.y)
        return;
    path.newFigure = false;
    add(path, at, PT_MOVETO);
}

void closeFigure(PathState& path) {
    if (!path.kinds.empty()) path.kinds.back() |= PT_CLOSEFIGURE;
    path.newFigure = true;
}

/// A logical box in order: compatible mode leaves out its right and bottom edges, though the
/// directions to an arc's ends are taken from the whole box.
struct Box {
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    double rx() const { return (right - left) / 2; }
    double ry() const { return (bottom - top) / 2; }
};

Box wholeBox(int left, int top, int right, int bottom) {
    return Box{double(std::min(left, right)), double(std::min(top, bottom)), double(std::max(left, right)),
               double(std::max(top, bottom))};
}

std::optional<Box> pathBox(const Dc& dc, int left, int top, int right, int bottom) {
    Box b = wholeBox(left, top, right, bottom);
    if (dc.state.graphicsMode == GM_COMPATIBLE) {
        b.right -= 1;
        b.bottom -= 1;
    }
    if (b.left >= b.right || b.top >= b.bottom) return std::nullopt;
    return b;
}

/// Whether the logical plane reaches the device turned over, so that a device direction of
/// turning is the other one in logical units.
bool mirroredMapping(const Dc& dc) {
    const XFORM x = dc.state.mapping.toDeviceTransform();
    return double(x.eM11) * x.eM22 - double(x.eM12) * x.eM21 < 0;
}

/// Whether arcs run clockwise in logical units, where y grows downwards as on the screen.
bool clockwiseInLogical(const Dc& dc) {
    return (dc.state.arcDirection == AD_CLOCKWISE) != mirroredMapping(dc);
}

/// Adds the Bezier curve of an elliptic arc from eccentric angle a0 to a1 (at most a quarter turn).
void addArcPart(Dc& dc, double cx, double cy, double rx, double ry, double a0, double a1) {
    const double half = (a1 - a0) / 2;
    const double k = std::fabs(half) > 1e-8 ? 4.0 / 3 * (1 - std::cos(half)) / std::sin(half) : 0;
    const DPoint c1{std::cos(a0) - k * std::sin(a0), std::sin(a0) + k * std::cos(a0)};
    const DPoint c2{std::cos(a1) + k * std::sin(a1), std::sin(a1) - k * std::cos(a1)};
    const DPoint e{std::cos(a1), std::sin(a1)};
    for (const DPoint& p : {c1, c2, e})
        add(pathOf(dc), toDevice(dc, DPoint{cx + rx * p.x, cy + ry * p.y}), PT_BEZIERTO);
}

/// Adds an arc from eccentric angle `start` to `end` as one curve for each quarter of the
/// ellipse it passes through, the first point as `firstKind`. An arc that ends on a quarter's
/// edge takes one more curve of no length there, as the system's own paths have it.
void addArc(Dc& dc, double cx, double cy, double rx, double ry, double start, double end, BYTE firstKind) {
    const DPoint first{cx + rx * std::cos(start), cy + ry * std::sin(start)};
    add(pathOf(dc), toDevice(dc, first), firstKind);
    const bool up = end > start;
    const double quarter = kPi / 2;
    double from = start;
    double to = up ? (std::floor(start / quarter) + 1) * quarter : (std::ceil(start / quarter) - 1) * quarter;
    // However far a sweep reaches, the curves it takes stay few.
    for (int part = 0; part < 64; ++part) {
        const bool last = up ? end < to : end > to;
        const double stop = last ? end : to;
        addArcPart(dc, cx, cy, rx, ry, from, stop);
        if (last) break;
        from = to;
        to += up ? quarter : -quarter;
    }
}

/// A point in sixteenths of a device pixel, the steps in which curves are halved.
struct Sixteenths {
    int64_t x;
    int64_t y;
};

Sixteenths inSixteenths(DPoint p) {
    return {int64_t(std::llround(p.x * 16)), int64_t(std::llround(p.y * 16))};
}

/// Halfway between two points, rounded up to a sixteenth.
Sixteenths halfway(Sixteenths a, Sixteenths b) { return {(a.x + b.x + 1) >> 1, (a.y + b.y + 1) >> 1}; }

/// Adds the points of a cubic curve after p0, halving it until each piece's control points lie
/// within a pixel of its chord. Each piece's end is taken to the nearest whole pixel, halves
/// rounded up, as the system's own flattening gives them.
void flattenCurve(Ring& out, Sixteenths p0, Sixteenths p1, Sixteenths p2, Sixteenths p3, int depth) {
    constexpr double kPixel = 16;
    const double dx = double(p3.x - p0.x), dy = double(p3.y - p0.y), length = std::hypot(dx, dy);
    auto away = [&](Sixteenths p) {
        const double px = double(p.x - p0.x), py = double(p.y - p0.y);
        return length > 0 ? std::fabs(px * dy - py * dx) / length : std::hypot(px, py);
    };
    if (depth >= 8 || std::max(away(p1), away(p2)) <= kPixel) {
        out.push_back(DPoint{double((p3.x + 8) >> 4), double((p3.y + 8) >> 4)});
        return;
    }
    const Sixteenths a = halfway(p0, p1), b = halfway(p1, p2), c = halfway(p2, p3), ab = halfway(a, b),
                     bc = halfway(b, c), centre = halfway(ab, bc);
    flattenCurve(out, p0, a, ab, centre, depth + 1);
    flattenCurve(out, centre, bc, c, p3, depth + 1);
}

/// Device points of a path with its curves flattened, figure by figure, each with whether it
/// is closed.
struct Flat {
    std::vector<Ring> figures;
    std::vector<bool> closed;
};

Flat flattened(const PathState& path) {
    Flat flat;
    // However many curves a path holds, its lines stay within the path's own limit: past it,
    // curves are taken as the line to their end.
    size_t total = 0;
    for (size_t i = 0; i < path.points.size(); ++i) {
        const BYTE kind = path.kinds[i] & ~PT_CLOSEFIGURE;
        const DPoint p{double(path.points[i].x), double(path.points[i].y)};
        if (kind == PT_MOVETO || flat.figures.empty()) {
            flat.figures.push_back(Ring{p});
            flat.closed.push_back(false);
        } else if (kind == PT_BEZIERTO && i + 2 < path.points.size()) {
            auto at = [&](size_t k) { return DPoint{double(path.points[k].x), double(path.points[k].y)}; };
            Ring& figure = flat.figures.back();
            const size_t before = figure.size();
            flattenCurve(figure, inSixteenths(figure.back()), inSixteenths(p), inSixteenths(at(i + 1)),
                         inSixteenths(at(i + 2)), total < kMostPathPoints ? 0 : 8);
            total += figure.size() - before;
            i += 2;
        } else {
            flat.figures.back().push_back(p);
        }
        if (path.kinds[i] & PT_CLOSEFIGURE) flat.closed.back() = true;
    }
    return flat;
}

/// The path's figures as rounded device polygons for a region.
void polygonsOf(const Flat& flat, std::vector<POINT>& points, std::vector<INT>& counts) {
    for (const Ring& figure : flat.figures) {
        if (figure.size() < 2) continue;
        for (const DPoint& p : figure) points.push_back(meta::rounded(p));
        counts.push_back(INT(figure.size()));
    }
}

/// The context's finished path, or null when it has none.
PathState* readyPath(Dc& dc) {
    PathState& path = pathOf(dc);
    return path.phase == PathState::Phase::Ready ? &path : nullptr;
}

void discard(PathState& path) { path = PathState{}; }

/// The recorder of a context that records an enhanced metafile, or null.
meta::Recorder* enhancedRecorder(HDC hdc) {
    auto* m = meta::recorderOf(hdc);
    return m && m->enhanced() ? m : nullptr;
}

/// Writes a path record that holds only its type, or its bounds when `bounds` is set.
void recordPath(HDC hdc, const Dc& dc, meta::Emr type, const PathState* bounds = nullptr) {
    auto* m = enhancedRecorder(hdc);
    if (!m) return;
    std::vector<POINT> logical;
    if (bounds)
        for (const POINT& p : bounds->points) logical.push_back(dc.state.mapping.toLogical(p));
    if (bounds && logical.empty()) logical.push_back(dc.state.position);
    m->whole(type, {}, logical, bounds != nullptr);
}

/// A Windows metafile keeps no path: its recording context is given the path as the polygons and
/// lines that it stands for, in logical units.
bool recordPathAsShapes(HDC hdc, const Dc& dc, const Flat& flat, bool fill, bool stroke) {
    auto* m = meta::recorderOf(hdc);
    if (!m || m->enhanced()) return false;
    auto logical = [&](const Ring& figure) {
        std::vector<POINT> out;
        for (const DPoint& p : figure) out.push_back(dc.state.mapping.toLogical(meta::rounded(p)));
        return out;
    };
    if (fill) {
        std::vector<POINT> points;
        std::vector<INT> counts;
        for (const Ring& figure : flat.figures) {
            if (figure.size() < 2) continue;
            const auto l = logical(figure);
            points.insert(points.end(), l.begin(), l.end());
            counts.push_back(INT(l.size()));
        }
        if (counts.empty()) return true;
        const HGDIOBJ pen = stroke ? nullptr : SelectObject(hdc, GetStockObject(NULL_PEN));
        PolyPolygon(hdc, points.data(), counts.data(), int(counts.size()));
        if (pen) SelectObject(hdc, pen);
        return true;
    }
    for (size_t i = 0; i < flat.figures.size(); ++i) {
        auto l = logical(flat.figures[i]);
        if (flat.closed[i] && !l.empty()) l.push_back(l.front());
        if (l.size() >= 2) Polyline(hdc, l.data(), int(l.size()));
    }
    return true;
}

BOOL usePath(HDC hdc, meta::Emr type, bool fill, bool stroke) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    PathState* path = readyPath(*dc);
    if (!path) return FALSE;
    recordPath(hdc, *dc, type, path);
    Flat flat = flattened(*path);
    discard(*path);
    if (recordPathAsShapes(hdc, *dc, flat, fill, stroke)) return TRUE;
    // Filling closes every figure; a stroke after it outlines them closed too.
    if (fill) flat.closed.assign(flat.closed.size(), true);
    paintDevicePaths(*dc, fill ? flat.figures : std::vector<Ring>{}, dc->state.polyFillMode,
                     stroke ? flat.figures : std::vector<Ring>{}, flat.closed);
    return TRUE;
}

HRGN regionOf(const Dc& dc, const Flat& flat) {
    std::vector<POINT> points;
    std::vector<INT> counts;
    polygonsOf(flat, points, counts);
    if (counts.empty()) return CreateRectRgn(0, 0, 0, 0);
    return CreatePolyPolygonRgn(points.data(), counts.data(), int(counts.size()), dc.state.polyFillMode);
}

// ---- Widening ------------------------------------------------------------------------------------

DPoint operator+(DPoint a, DPoint b) { return DPoint{a.x + b.x, a.y + b.y}; }
DPoint operator-(DPoint a, DPoint b) { return DPoint{a.x - b.x, a.y - b.y}; }
DPoint operator*(DPoint a, double k) { return DPoint{a.x * k, a.y * k}; }
double cross(DPoint a, DPoint b) { return a.x * b.y - a.y * b.x; }
double dot(DPoint a, DPoint b) { return a.x * b.x + a.y * b.y; }

DPoint unit(DPoint d) {
    const double l = std::hypot(d.x, d.y);
    return l > 0 ? d * (1 / l) : DPoint{1, 0};
}

/// The side offset of a direction: a quarter turn, scaled to half the pen's width.
DPoint normal(DPoint d, double half) { return DPoint{-d.y * half, d.x * half}; }

/// Points round a centre from one offset to another, the shorter way.
void addRound(Ring& out, DPoint centre, DPoint from, DPoint to, double half) {
    const double a0 = std::atan2(from.y, from.x);
    double sweep = std::atan2(to.y, to.x) - a0;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep < -kPi) sweep += 2 * kPi;
    const int steps = std::clamp(int(std::fabs(sweep) * half / 2) + 1, 1, 256);
    for (int s = 0; s <= steps; ++s) {
        const double a = a0 + sweep * s / steps;
        out.push_back(DPoint{centre.x + half * std::cos(a), centre.y + half * std::sin(a)});
    }
}

/// The offset points on one side of a vertex where the directions d1 and d2 meet; `side` is 1 or
/// -1 for the two sides.
void addJoin(Ring& out, DPoint p, DPoint d1, DPoint d2, double half, const Stroke& pen, double side) {
    const DPoint n1 = normal(d1, half * side), n2 = normal(d2, half * side);
    const double turn = cross(d1, d2) * side;
    if (std::fabs(cross(d1, d2)) < 1e-9 && dot(d1, d2) > 0) {
        out.push_back(p + n1);
        return;
    }
    const DPoint a = p + n1, b = p + n2;
    if (turn > 0) {
        // The inner side: where the two offset edges cross, or through the vertex when they cross
        // too far away.
        const double denominator = cross(d1, d2);
        const double t = cross(b - a, d2) / denominator;
        if (std::fabs(t) <= half * 4) {
            out.push_back(a + d1 * t);
        } else {
            out.push_back(a);
            out.push_back(p);
            out.push_back(b);
        }
        return;
    }
    if (pen.join == PS_JOIN_ROUND) {
        addRound(out, p, n1, n2, half);
        return;
    }
    if (pen.join == PS_JOIN_MITER) {
        const double cosine = std::clamp(dot(d1, d2), -1.0, 1.0);
        const double reach = 1 / std::sqrt(std::max((1 + cosine) / 2, 1e-12));  // 1 / sin of half the angle
        if (reach <= pen.miterLimit) {
            const double t = cross(b - a, d2) / cross(d1, d2);
            out.push_back(a + d1 * t);
            return;
        }
    }
    out.push_back(a);
    out.push_back(b);
}

void addCap(Ring& out, DPoint p, DPoint d, double half, const Stroke& pen) {
    // From the left offset of the end round to the right one, with `d` pointing out of the line.
    const DPoint n = normal(d, half);
    if (pen.endCap == PS_ENDCAP_ROUND) {
        const double a0 = std::atan2(n.y, n.x);
        const int steps = std::clamp(int(kPi * half / 2) + 1, 2, 256);
        for (int s = 0; s <= steps; ++s) {
            const double a = a0 - kPi * s / steps;
            out.push_back(DPoint{p.x + half * std::cos(a), p.y + half * std::sin(a)});
        }
    } else if (pen.endCap == PS_ENDCAP_SQUARE) {
        out.push_back(p + n + d * half);
        out.push_back(p - n + d * half);
    } else {
        out.push_back(p + n);
        out.push_back(p - n);
    }
}

Ring withoutRepeats(const Ring& in) {
    Ring out;
    for (const DPoint& p : in)
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-9) out.push_back(p);
    return out;
}

/// The outline of a stroke along one figure, as one or two closed rings.
std::vector<Ring> widened(Ring figure, bool closed, const Stroke& pen) {
    figure = withoutRepeats(figure);
    if (closed && figure.size() > 2 &&
        std::hypot(figure.front().x - figure.back().x, figure.front().y - figure.back().y) < 1e-9)
        figure.pop_back();
    const double half = pen.width / 2;
    if (figure.size() == 1) {
        Ring dot;
        addCap(dot, figure[0], DPoint{-1, 0}, half, pen);
        addCap(dot, figure[0], DPoint{1, 0}, half, pen);
        return {dot};
    }
    const size_t n = figure.size();
    if (!closed || n < 3) {
        std::vector<DPoint> d;
        for (size_t i = 0; i + 1 < n; ++i) d.push_back(unit(figure[i + 1] - figure[i]));
        Ring out;
        out.push_back(figure[0] + normal(d[0], half));
        for (size_t i = 1; i + 1 < n && out.size() < kMostPathPoints; ++i)
            addJoin(out, figure[i], d[i - 1], d[i], half, pen, 1);
        addCap(out, figure[n - 1], d.back(), half, pen);
        for (size_t i = n - 2; i >= 1 && out.size() < 2 * kMostPathPoints; --i)
            addJoin(out, figure[i], d[i] * -1, d[i - 1] * -1, half, pen, 1);
        addCap(out, figure[0], d[0] * -1, half, pen);
        return {out};
    }
    std::vector<DPoint> d;
    for (size_t i = 0; i < n; ++i) d.push_back(unit(figure[(i + 1) % n] - figure[i]));
    Ring left, right;
    for (size_t i = 0; i < n && left.size() + right.size() < kMostPathPoints; ++i) {
        const DPoint in = d[(i + n - 1) % n], out = d[i];
        addJoin(left, figure[i], in, out, half, pen, 1);
        addJoin(right, figure[i], in, out, half, pen, -1);
    }
    std::reverse(right.begin(), right.end());
    return {left, right};
}

}  // namespace

namespace headless {

void pathMoved(Dc& dc, POINT to) {
    pathOf(dc).newFigure = true;
    pathOf(dc).at = toDevice(dc, to);
}

void pathClose(Dc& dc) { closeFigure(pathOf(dc)); }

void pathLineTo(Dc& dc, POINT to) {
    startFigure(dc);
    add(pathOf(dc), toDevice(dc, to), PT_LINETO);
    pathOf(dc).at = pathOf(dc).points.back();
    dc.state.position = to;
}

void pathFigure(Dc& dc, const POINT* points, int count, BYTE kind, bool closed) {
    PathState& path = pathOf(dc);
    for (int i = 0; i < count; ++i) add(path, toDevice(dc, points[i]), i == 0 ? PT_MOVETO : kind);
    if (closed) closeFigure(path);
}

void pathFrom(Dc& dc, const POINT* points, int count, BYTE kind) {
    if (count <= 0) return;
    startFigure(dc);
    for (int i = 0; i < count; ++i) add(pathOf(dc), toDevice(dc, points[i]), kind);
    pathOf(dc).at = pathOf(dc).points.back();
    dc.state.position = points[count - 1];
}

void pathArc(Dc& dc, int left, int top, int right, int bottom, DPoint start, DPoint end, PathArc kind) {
    const auto b = pathBox(dc, left, top, right, bottom);
    if (!b) return;
    const double cx = b->cx(), cy = b->cy(), rx = b->rx(), ry = b->ry();
    const bool clockwise = clockwiseInLogical(dc);
    if (kind == PathArc::Whole) {
        // Four quarters from the right-hand end of the box, each a curve through the points a
        // circle's quarter takes.
        const double k = 4.0 / 3 * (std::sqrt(2.0) - 1);
        const double turn = clockwise ? 1 : -1;
        const DPoint unitPoints[] = {{1, 0},   {1, k},   {k, 1},  {0, 1},  {-k, 1}, {-1, k}, {-1, 0},
                                     {-1, -k}, {-k, -1}, {0, -1}, {k, -1}, {1, -k}, {1, 0}};
        for (size_t i = 0; i < std::size(unitPoints); ++i)
            add(pathOf(dc), toDevice(dc, DPoint{cx + rx * unitPoints[i].x, cy + turn * ry * unitPoints[i].y}),
                i == 0 ? PT_MOVETO : PT_BEZIERTO);
        closeFigure(pathOf(dc));
        return;
    }
    const Box whole = wholeBox(left, top, right, bottom);
    double a0 = std::atan2((start.y - whole.cy()) / whole.ry(), (start.x - whole.cx()) / whole.rx());
    double a1 = std::atan2((end.y - whole.cy()) / whole.ry(), (end.x - whole.cx()) / whole.rx());
    // With y growing downwards, clockwise on the screen is towards larger angles.
    if (clockwise) {
        if (a1 <= a0) a1 += 2 * kPi;
    } else if (a1 >= a0) {
        a1 -= 2 * kPi;
    }
    if (kind == PathArc::FromPosition) {
        startFigure(dc);
        addArc(dc, cx, cy, rx, ry, a0, a1, PT_LINETO);
        pathOf(dc).at = pathOf(dc).points.back();
        dc.state.position = dc.state.mapping.toLogical(pathOf(dc).at);
        return;
    }
    addArc(dc, cx, cy, rx, ry, a0, a1, PT_MOVETO);
    // A pie's straight edges meet at the box's centre, halves rounded down.
    if (kind == PathArc::Pie)
        add(pathOf(dc), toDevice(dc, DPoint{std::floor(cx), std::floor(cy)}), PT_LINETO);
    if (kind != PathArc::Open) closeFigure(pathOf(dc));
}

void pathAngleArc(Dc& dc, int x, int y, double radius, double start, double sweep) {
    // The arc of the circle's box from the point at the start angle to the one at the end,
    // turning the way the sweep does; angles in degrees counter-clockwise on the screen. A sweep
    // of more than a whole turn goes round once, as the system's own paths have it.
    const double a0 = start * kPi / 180, a1 = (start + sweep) * kPi / 180;
    const DPoint from{x + radius * std::cos(a0), y - radius * std::sin(a0)};
    const DPoint to{x + radius * std::cos(a1), y - radius * std::sin(a1)};
    const int direction = dc.state.arcDirection;
    dc.state.arcDirection = sweep >= 0 ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE;
    const LONG r = LONG(std::min(radius, double(INT32_MAX)));
    pathArc(dc, saturate(int64_t{x} - r), saturate(int64_t{y} - r), saturate(int64_t{x} + r),
            saturate(int64_t{y} + r), DPoint{std::floor(from.x + 0.5), std::floor(from.y + 0.5)},
            DPoint{std::floor(to.x + 0.5), std::floor(to.y + 0.5)}, PathArc::FromPosition);
    dc.state.arcDirection = direction;
}

void pathRectangle(Dc& dc, int left, int top, int right, int bottom) {
    const auto b = pathBox(dc, left, top, right, bottom);
    if (!b) return;
    POINT corners[4] = {toDevice(dc, DPoint{b->right, b->top}), toDevice(dc, DPoint{b->left, b->top}),
                        toDevice(dc, DPoint{b->left, b->bottom}), toDevice(dc, DPoint{b->right, b->bottom})};
    if (clockwiseInLogical(dc)) std::reverse(std::begin(corners), std::end(corners));
    PathState& path = pathOf(dc);
    for (int i = 0; i < 4; ++i) add(path, corners[i], i == 0 ? PT_MOVETO : PT_LINETO);
    closeFigure(path);
}

void pathRoundRect(Dc& dc, int left, int top, int right, int bottom, int width, int height) {
    const auto b = pathBox(dc, left, top, right, bottom);
    if (!b) return;
    const double rx = std::min((b->right - b->left) / 2, std::fabs(double(width)) / 2);
    const double ry = std::min((b->bottom - b->top) / 2, std::fabs(double(height)) / 2);
    if (rx <= 0 || ry <= 0) return pathRectangle(dc, left, top, right, bottom);
    const bool clockwise = clockwiseInLogical(dc);
    // Corner centres, counter-clockwise on the screen from the top right.
    const DPoint centres[4] = {{b->right - rx, b->top + ry},
                               {b->left + rx, b->top + ry},
                               {b->left + rx, b->bottom - ry},
                               {b->right - rx, b->bottom - ry}};
    const double h = kPi / 2;
    for (int k = 0; k < 4; ++k) {
        const int i = clockwise ? (4 - k) % 4 : k;
        // Each corner's quarter, in the direction of travel.
        const double from = clockwise ? -h * (i + 1) : -h * i, to = clockwise ? -h * i : -h * (i + 1);
        const DPoint first{centres[i].x + rx * std::cos(from), centres[i].y + ry * std::sin(from)};
        add(pathOf(dc), toDevice(dc, first), k == 0 ? PT_MOVETO : PT_LINETO);
        addArcPart(dc, centres[i].x, centres[i].y, rx, ry, from, to);
    }
    closeFigure(pathOf(dc));
}

void pathDevicePoints(Dc& dc, const std::vector<DPoint>& points, const std::vector<BYTE>& kinds) {
    PathState& path = pathOf(dc);
    for (size_t i = 0; i < points.size() && i < kinds.size(); ++i) {
        add(path, meta::rounded(points[i]), BYTE(kinds[i] & ~PT_CLOSEFIGURE));
        if (kinds[i] & PT_CLOSEFIGURE) closeFigure(path);
    }
}

}  // namespace headless

extern "C" {

BOOL WINAPI BeginPath(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    recordPath(hdc, *dc, meta::Emr::BeginPath);
    // A finished path is let go; one still being built goes on.
    if (buildingPath(*dc)) return TRUE;
    discard(pathOf(*dc));
    pathOf(*dc).phase = PathState::Phase::Building;
    pathOf(*dc).at = toDevice(*dc, dc->state.position);
    return TRUE;
}

BOOL WINAPI EndPath(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc || !buildingPath(*dc)) return FALSE;
    pathOf(*dc).phase = PathState::Phase::Ready;
    recordPath(hdc, *dc, meta::Emr::EndPath);
    return TRUE;
}

BOOL WINAPI AbortPath(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    recordPath(hdc, *dc, meta::Emr::AbortPath);
    discard(pathOf(*dc));
    return TRUE;
}

BOOL WINAPI CloseFigure(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc || !buildingPath(*dc)) return FALSE;
    recordPath(hdc, *dc, meta::Emr::CloseFigure);
    closeFigure(pathOf(*dc));
    return TRUE;
}

BOOL WINAPI FillPath(HDC hdc) { return usePath(hdc, meta::Emr::FillPath, true, false); }
BOOL WINAPI StrokePath(HDC hdc) { return usePath(hdc, meta::Emr::StrokePath, false, true); }
BOOL WINAPI StrokeAndFillPath(HDC hdc) { return usePath(hdc, meta::Emr::StrokeAndFillPath, true, true); }

BOOL WINAPI SelectClipPath(HDC hdc, int mode) {
    auto dc = findDc(hdc);
    if (!dc || mode < RGN_AND || mode > RGN_COPY) return FALSE;
    PathState* path = readyPath(*dc);
    if (!path) return FALSE;
    if (auto* m = enhancedRecorder(hdc)) m->value(meta::Emr::SelectClipPath, uint32_t(mode));
    const HRGN region = regionOf(*dc, flattened(*path));
    discard(*path);
    // The region is already in device units. An enhanced metafile has recorded the path's clip;
    // a Windows metafile, which keeps no path, records it as a clip region.
    const bool asRegion = meta::recorderOf(hdc) && !enhancedRecorder(hdc);
    const int result = asRegion ? ExtSelectClipRgn(hdc, region, mode) : combineClip(*dc, region, mode);
    DeleteObject(region);
    return result != ERROR;
}

HRGN WINAPI PathToRegion(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return nullptr;
    PathState* path = readyPath(*dc);
    if (!path) return nullptr;
    const HRGN region = regionOf(*dc, flattened(*path));
    discard(*path);
    return region;
}

BOOL WINAPI FlattenPath(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    PathState* path = readyPath(*dc);
    if (!path) return FALSE;
    recordPath(hdc, *dc, meta::Emr::FlattenPath);
    const Flat flat = flattened(*path);
    PathState lines;
    lines.phase = PathState::Phase::Ready;
    for (size_t i = 0; i < flat.figures.size(); ++i) {
        for (size_t k = 0; k < flat.figures[i].size(); ++k)
            add(lines, meta::rounded(flat.figures[i][k]), k == 0 ? PT_MOVETO : PT_LINETO);
        if (flat.closed[i]) closeFigure(lines);
    }
    *path = std::move(lines);
    return TRUE;
}

BOOL WINAPI WidenPath(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    PathState* path = readyPath(*dc);
    if (!path || !dc->state.penObject) return FALSE;
    // A cosmetic pen widens to an outline one pixel wide.
    const Pen& pen = *dc->state.penObject;
    recordPath(hdc, *dc, meta::Emr::WidenPath);
    Stroke stroke = strokeOf(pen, dc->state.mapping);
    stroke.miterLimit = dc->miterLimit;
    if (!stroke.geometric) stroke.width = 1;
    const Flat flat = flattened(*path);
    PathState outline;
    outline.phase = PathState::Phase::Ready;
    // Round joins take many points each; an outline that would pass the path's limit is cut
    // short rather than grown without end.
    stroke.width = std::min(stroke.width, 4096.0);
    for (size_t i = 0; i < flat.figures.size() && outline.points.size() < kMostPathPoints; ++i)
        for (const Ring& ring : widened(flat.figures[i], flat.closed[i], stroke)) {
            for (size_t k = 0; k < ring.size(); ++k)
                add(outline, meta::rounded(ring[k]), k == 0 ? PT_MOVETO : PT_LINETO);
            closeFigure(outline);
        }
    *path = std::move(outline);
    return TRUE;
}

int WINAPI GetPath(HDC hdc, LPPOINT points, LPBYTE kinds, int size) {
    auto dc = findDc(hdc);
    if (!dc) return -1;
    PathState* path = readyPath(*dc);
    if (!path) return -1;
    const int count = int(path->points.size());
    if (size == 0) return count;
    if (size < count || !points || !kinds) return -1;
    for (int i = 0; i < count; ++i) {
        points[i] = dc->state.mapping.toLogical(path->points[size_t(i)]);
        kinds[i] = path->kinds[size_t(i)];
    }
    return count;
}

}  // extern "C"
