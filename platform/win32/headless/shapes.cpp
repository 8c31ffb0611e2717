// Lines, polygons, rectangles, ellipses, arcs, pies, chords, pixels and flood fill. Every shape
// is brought to device pixels first; a filled shape covers the pixels whose centres lie inside,
// which leaves out its right and bottom edge, and its outline runs through the centres of the
// pixels on that edge.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <array>
#include <functional>
#include <memory>

#include "curves.h"
#include "metafile_recorder.h"
#include "paths.h"
#include "raster.h"
#include "saturate.h"

using namespace headless;

namespace {

/// Emits the one-pixel outline of a curve within a box of device pixels.
using PixelSource = std::function<void(const RECT&, const std::function<void(int, int)>&)>;

/// A shape ready to draw, in pixel coordinates: areas for the brush and paths for the pen. A
/// curve also traces its own one-pixel outline, and its fill takes in those pixels.
struct Figure {
    std::vector<Ring> fill;
    std::vector<Ring> outline;
    std::vector<bool> closed;
    PixelSource curvePixels;
    /// Whether the fill takes in the traced outline, as a whole curve's does; the parts of one
    /// fill the polygon alone.
    bool fillTakesOutline = true;
    int fillMode = ALTERNATE;
};

struct Bounds {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    void add(const Ring& ring, double margin) {
        for (const DPoint& p : ring) {
            left = std::min(left, p.x - margin);
            top = std::min(top, p.y - margin);
            right = std::max(right, p.x + margin);
            bottom = std::max(bottom, p.y + margin);
        }
    }
};

bool penDraws(const Dc& dc) { return dc.state.penObject && dc.state.penObject->lineStyle() != PS_NULL; }

bool brushFills(const Dc& dc) {
    return dc.state.brushObject && dc.state.brushObject->paint.type != Paint::Type::None;
}

LONG clampedFloor(double v) {
    return LONG(std::clamp(std::floor(v), double(INT32_MIN) + 4, double(INT32_MAX) - 4));
}

LONG nearest(double v) { return LONG(std::clamp(std::floor(v + 0.5), double(INT32_MIN), double(INT32_MAX))); }

/// A path's points to the pixels nearest them, without repeats.
std::vector<POINT> pixelPath(const Ring& ring, bool closed) {
    std::vector<POINT> out;
    out.reserve(ring.size() + 1);
    for (const DPoint& p : ring) {
        const POINT q{nearest(p.x), nearest(p.y)};
        if (out.empty() || out.back().x != q.x || out.back().y != q.y) out.push_back(q);
    }
    if (closed && out.size() > 1) out.push_back(out.front());
    return out;
}

void render(Dc& dc, const Figure& figure) {
    const RECT area = dc.drawable().box();
    if (area.left >= area.right) return;
    const bool stroke = penDraws(dc) && !figure.outline.empty();
    const bool fill = brushFills(dc) && !figure.fill.empty();
    if (!stroke && !fill) return;
    // A fill without an outline needs no coverage grid when it is solid and the clip is a box.
    if (fill && !stroke && !figure.curvePixels &&
        paintRingsDirect(dc, figure.fill, figure.fillMode, dc.state.brushObject->paint, dc.state.rop2))
        return;
    Stroke pen;
    if (stroke) {
        pen = strokeOf(*dc.state.penObject, dc.state.mapping);
        pen.miterLimit = dc.miterLimit;
    }

    Bounds bounds;
    for (const Ring& r : figure.fill) bounds.add(r, 2);
    for (const Ring& r : figure.outline) bounds.add(r, (stroke ? strokeReach(pen) : 0) + 2);
    Coverage outline = Coverage::over(area, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (outline.empty()) return;
    Coverage inside = outline;
    Coverage traced = outline;
    if (figure.curvePixels)
        figure.curvePixels(traced.box, [&](int x, int y) {
            if (traced.inside(x, y)) *traced.at(x, y) = 1;
        });
    if (stroke) {
        if (pen.geometric) {
            strokeGeometric(outline, figure.outline, figure.closed, pen);
        } else if (figure.curvePixels && pen.dashes.empty()) {
            outline = traced;
        } else {
            std::vector<std::vector<POINT>> lines;
            for (size_t i = 0; i < figure.outline.size(); ++i)
                lines.push_back(pixelPath(figure.outline[i], i < figure.closed.size() && figure.closed[i]));
            // A figure of one pixel still shows it.
            for (auto& line : lines)
                if (line.size() == 1) line.push_back(POINT{line[0].x + 1, line[0].y});
            strokeCosmetic(outline, lines, pen);
        }
    }
    if (fill) {
        fillRings(inside, figure.fill, figure.fillMode);
        if (figure.curvePixels && figure.fillTakesOutline)
            for (size_t i = 0; i < inside.cells.size(); ++i) inside.cells[i] |= traced.cells[i];
        if (stroke) inside.subtract(outline);
        paintCoverage(dc, inside, dc.state.brushObject->paint, dc.state.rop2);
    }
    if (stroke) paintCoverage(dc, outline, dc.state.penObject->paint, dc.state.rop2);
}

DPoint deviceDPoint(const Dc& dc, POINT p) {
    const POINT d = dc.state.mapping.toDevice(p);
    return DPoint{double(d.x), double(d.y)};
}

Ring deviceRing(const Dc& dc, const POINT* points, int count) {
    Ring ring;
    ring.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) ring.push_back(deviceDPoint(dc, points[i]));
    return ring;
}

Figure closedFigure(Ring ring, int fillMode = ALTERNATE) {
    Figure f;
    f.fillMode = fillMode;
    f.outline.push_back(ring);
    f.fill.push_back(std::move(ring));
    f.closed.push_back(true);
    return f;
}

Figure openFigure(Ring ring) {
    Figure f;
    f.outline.push_back(std::move(ring));
    f.closed.push_back(false);
    return f;
}

constexpr double kPi = std::numbers::pi;

/// Whether the world turns or shears the plane, so that a logical box is no box on the device.
bool turned(const Dc& dc) { return !dc.state.mapping.axisAligned(); }

/// Whether an arc runs clockwise on the device. The direction is a device one: a mirroring
/// mapping or world does not turn it over, as on the system's own device.
bool arcReversed(const Dc& dc) { return dc.state.arcDirection == AD_CLOCKWISE; }

/// Part of the ellipse of a logical box, from eccentric angle `start` through `sweep`, taken
/// through the mapping to device points, with as many points as its size on the device needs.
Ring turnedEllipse(const Dc& dc, double cx, double cy, double rx, double ry, double start, double sweep) {
    const Mapping& m = dc.state.mapping;
    const double reach = std::max(m.lengthX(rx), m.lengthY(ry));
    const int full = int(std::clamp(2 * kPi * reach / 2, 16.0, 4096.0));
    const int n = std::max(2, int(std::ceil(full * std::min(std::fabs(sweep), 2 * kPi) / (2 * kPi))));
    Ring ring;
    ring.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        ring.push_back(m.toDevice(DPoint{cx + rx * std::cos(a), cy - ry * std::sin(a)}));
    }
    return ring;
}

/// A logical box in order, as a turned shape uses it.
struct LogicalBox {
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    double rx() const { return (right - left) / 2; }
    double ry() const { return (bottom - top) / 2; }
};

LogicalBox logicalBox(int left, int top, int right, int bottom) {
    return LogicalBox{double(std::min(left, right)), double(std::min(top, bottom)),
                      double(std::max(left, right)), double(std::max(top, bottom))};
}

/// Rectangles, rounded rectangles and ellipses under a turning world: their logical outline as a
/// polygon on the device.
void drawTurnedBox(Dc& dc, const LogicalBox& b, double cornerWidth, double cornerHeight, bool ellipse) {
    const Mapping& m = dc.state.mapping;
    Ring ring;
    if (ellipse) {
        ring = turnedEllipse(dc, b.cx(), b.cy(), b.rx(), b.ry(), 0, 2 * kPi);
        ring.pop_back();
    } else if (cornerWidth <= 0 || cornerHeight <= 0) {
        for (const DPoint& corner : {DPoint{b.left, b.top}, DPoint{b.right, b.top}, DPoint{b.right, b.bottom},
                                     DPoint{b.left, b.bottom}})
            ring.push_back(m.toDevice(corner));
    } else {
        const double rx = std::min(cornerWidth, b.right - b.left) / 2;
        const double ry = std::min(cornerHeight, b.bottom - b.top) / 2;
        const DPoint centres[] = {{b.right - rx, b.top + ry},
                                  {b.left + rx, b.top + ry},
                                  {b.left + rx, b.bottom - ry},
                                  {b.right - rx, b.bottom - ry}};
        for (int i = 0; i < 4; ++i) {
            const Ring arc = turnedEllipse(dc, centres[i].x, centres[i].y, rx, ry, i * kPi / 2, kPi / 2);
            ring.insert(ring.end(), arc.begin(), arc.end());
        }
    }
    for (DPoint& p : ring) p = DPoint{double(roundToLong(p.x)), double(roundToLong(p.y))};
    render(dc, closedFigure(std::move(ring)));
}

/// The pixel box of a bounded shape: its device rectangle put in order, without its right column
/// and bottom row, so that the outline stays inside the rectangle; a wide inside-frame pen moves
/// it further in.
struct ShapeBox {
    double left, top, right, bottom;
    EllipseShape ellipse() const {
        return EllipseShape{(left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2};
    }
};

ShapeBox shapeBox(const Dc& dc, int left, int top, int right, int bottom) {
    const DPoint a = deviceDPoint(dc, POINT{left, top});
    const DPoint b = deviceDPoint(dc, POINT{right, bottom});
    ShapeBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1};
    box.right = std::max(box.right, box.left);
    box.bottom = std::max(box.bottom, box.top);
    if (penDraws(dc) && dc.state.penObject->lineStyle() == PS_INSIDEFRAME) {
        const Stroke s = strokeOf(*dc.state.penObject, dc.state.mapping);
        if (s.geometric) {
            const double inset =
                std::min({(s.width - 1) / 2, (box.right - box.left) / 2, (box.bottom - box.top) / 2});
            box = ShapeBox{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
        }
    }
    return box;
}

/// Paints whole pixels of a device rectangle, right column and bottom row left out.
void paintDeviceRect(Dc& dc, const RECT& r, const Paint& paint, int rop2) {
    Coverage c = Coverage::over(dc.drawable().box(), r.left, r.top, r.right, r.bottom);
    if (c.empty()) return;
    std::fill(c.cells.begin(), c.cells.end(), uint8_t{1});
    paintCoverage(dc, c, paint, rop2);
}

/// Paints whole pixels with the brush, as the rectangle fills do: the raster operation plays no
/// part.
void fillDeviceRect(Dc& dc, const RECT& r, const Paint& paint) { paintDeviceRect(dc, r, paint, R2_COPYPEN); }

RECT deviceRect(const Dc& dc, const RECT& r) {
    const POINT a = dc.state.mapping.toDevice(POINT{r.left, r.top});
    const POINT b = dc.state.mapping.toDevice(POINT{r.right, r.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Whether a shape's box leaves nothing to draw: a box with no width or no height, or a box of one
/// pixel round which a one-pixel pen would run.
bool drawsNothing(const Dc& dc, int left, int top, int right, int bottom) {
    const RECT r = deviceRect(dc, RECT{left, top, right, bottom});
    if (r.left == r.right || r.top == r.bottom) return true;
    const bool onePixel = int64_t{r.right} - r.left == 1 && int64_t{r.bottom} - r.top == 1;
    return onePixel && penDraws(dc) && !strokeOf(*dc.state.penObject, dc.state.mapping).geometric;
}

/// Whether an ellipse or a rounded rectangle draws nothing: as any shape, save that in advanced
/// mode a box of one pixel, which then holds its right and bottom edges, is drawn.
bool roundShapeDrawsNothing(const Dc& dc, int left, int top, int right, int bottom) {
    if (dc.state.graphicsMode != GM_ADVANCED) return drawsNothing(dc, left, top, right, bottom);
    const RECT r = deviceRect(dc, RECT{left, top, right, bottom});
    return r.left == r.right || r.top == r.bottom;
}

/// An ellipse or a rounded rectangle in a box two pixels or less across has no room for a curve.
/// With a one-pixel pen the whole box is outline; without a pen the brush covers the box less its
/// right column and bottom row, as the fill of a wider one leaves out the outline's right and
/// bottom pixels. In advanced mode such a box holds its right and bottom edges, as a rectangle
/// does there (a wider one keeps its shape). Returns whether the box was that narrow.
bool drawNarrowBox(Dc& dc, int left, int top, int right, int bottom) {
    RECT r = deviceRect(dc, RECT{left, top, right, bottom});
    if (int64_t{r.right} - r.left > 2 && int64_t{r.bottom} - r.top > 2) return false;
    if (dc.state.graphicsMode == GM_ADVANCED) {
        ++r.right;
        ++r.bottom;
    }
    if (penDraws(dc)) {
        if (strokeOf(*dc.state.penObject, dc.state.mapping).geometric) return false;
        paintDeviceRect(dc, r, dc.state.penObject->paint, dc.state.rop2);
    } else if (brushFills(dc)) {
        paintDeviceRect(dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, dc.state.brushObject->paint,
                        dc.state.rop2);
    }
    return true;
}

/// A rounded rectangle: four quarter ellipses joined by the straight sides.
Figure roundRectFigure(const ShapeBox& b, double cornerWidth, double cornerHeight) {
    const double rx = std::max(0.0, std::min(cornerWidth, b.right - b.left + 1) - 1) / 2;
    const double ry = std::max(0.0, std::min(cornerHeight, b.bottom - b.top + 1) - 1) / 2;
    const std::array<EllipseShape, 4> corners{
        EllipseShape{b.right - rx, b.top + ry, rx, ry}, EllipseShape{b.left + rx, b.top + ry, rx, ry},
        EllipseShape{b.left + rx, b.bottom - ry, rx, ry}, EllipseShape{b.right - rx, b.bottom - ry, rx, ry}};
    Ring ring;
    for (size_t i = 0; i < corners.size(); ++i) {
        Ring arc = ellipsePath(corners[i], double(i) * kPi / 2, kPi / 2);
        ring.insert(ring.end(), arc.begin(), arc.end());
    }
    Figure f = closedFigure(ring);
    f.curvePixels = [b, corners, rx, ry](const RECT& box, const std::function<void(int, int)>& emit) {
        for (size_t i = 0; i < corners.size(); ++i)
            ellipsePixels(corners[i], AngleRange{double(i) * kPi / 2, kPi / 2}, box, emit);
        auto row = [&](double y, double from, double to) {
            for (double x = std::max(std::floor(from), double(box.left) - 1);
                 x <= std::min(std::ceil(to), double(box.right)); ++x)
                emit(int(x), int(y));
        };
        auto column = [&](double x, double from, double to) {
            for (double y = std::max(std::floor(from), double(box.top) - 1);
                 y <= std::min(std::ceil(to), double(box.bottom)); ++y)
                emit(int(x), int(y));
        };
        row(b.top, b.left + rx, b.right - rx);
        row(b.bottom, b.left + rx, b.right - rx);
        column(b.left, b.top + ry, b.bottom - ry);
        column(b.right, b.top + ry, b.bottom - ry);
    };
    return f;
}

enum class ArcKind { Open, Pie, Chord };

/// The area a pie or a chord fills: the polygon through the centres of its outline pixels in
/// order along the arc, on to the pixel that holds the end radial and, for a pie, the centre.
/// Filled as any polygon, it takes in the pixels on its top and left sides and leaves out those on
/// its right and bottom. An ellipse too large to trace whole keeps the smooth `fallback`.
Ring fillRing(const ArcPixels& pixels, const EllipseShape& e, bool pie, DPoint centre, const Ring& fallback) {
    constexpr double kLargestTraced = 8192;
    if (!(e.rx + e.ry <= kLargestTraced)) return fallback;
    const RECT around{clampedFloor(e.cx - e.rx) - 2, clampedFloor(e.cy - e.ry) - 2,
                      clampedFloor(e.cx + e.rx) + 3, clampedFloor(e.cy + e.ry) + 3};
    Ring ring;
    for (const POINT& p : pixels.ordered(around)) ring.push_back(DPoint{double(p.x), double(p.y)});
    ring.push_back(DPoint{double(pixels.end().x), double(pixels.end().y)});
    if (pie) ring.push_back(centre);
    return ring;
}

/// An arc, pie or chord under a turning world, laid out in logical space and drawn as a polygon.
void drawTurnedArc(Dc& dc, const LogicalBox& b, DPoint start, DPoint end, ArcKind kind) {
    auto angleOf = [&](DPoint p) {
        return std::atan2((b.cy() - p.y) / std::max(b.ry(), 1e-9), (p.x - b.cx()) / std::max(b.rx(), 1e-9));
    };
    const double from = angleOf(start);
    double sweep = std::fmod(angleOf(end) - from, 2 * kPi);
    if (sweep <= 0) sweep += 2 * kPi;
    // Laid out in logical space, where a mirroring mapping reverses the device's sense of turning.
    if (arcReversed(dc) != dc.state.mapping.mirrored()) sweep = sweep == 2 * kPi ? -sweep : sweep - 2 * kPi;
    Ring ring = turnedEllipse(dc, b.cx(), b.cy(), b.rx(), b.ry(), from, sweep);
    for (DPoint& p : ring) p = DPoint{double(roundToLong(p.x)), double(roundToLong(p.y))};
    if (kind == ArcKind::Open) {
        render(dc, openFigure(std::move(ring)));
        return;
    }
    if (kind == ArcKind::Pie) {
        const POINT centre = dc.state.mapping.toDevice(POINT{roundToLong(b.cx()), roundToLong(b.cy())});
        ring.push_back(DPoint{double(centre.x), double(centre.y)});
    }
    render(dc, closedFigure(std::move(ring)));
}

BOOL arcShape(HDC hdc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
              ArcKind kind) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (buildingPath(*dc)) {
        const PathArc lines = kind == ArcKind::Pie     ? PathArc::Pie
                              : kind == ArcKind::Chord ? PathArc::Chord
                                                       : PathArc::Open;
        pathArc(*dc, left, top, right, bottom, DPoint{double(xs), double(ys)}, DPoint{double(xe), double(ye)},
                lines);
        return TRUE;
    }
    if (turned(*dc)) {
        drawTurnedArc(*dc, logicalBox(left, top, right, bottom), DPoint{double(xs), double(ys)},
                      DPoint{double(xe), double(ye)}, kind);
        return TRUE;
    }
    if (arcReversed(*dc)) {
        std::swap(xs, xe);
        std::swap(ys, ye);
    }
    if (drawsNothing(*dc, left, top, right, bottom)) return TRUE;
    const EllipseShape e = shapeBox(*dc, left, top, right, bottom).ellipse();
    const DPoint s = deviceDPoint(*dc, POINT{xs, ys}), t = deviceDPoint(*dc, POINT{xe, ye});
    // The straight edges meet at the rectangle's own centre, halves rounded down, and the radial
    // points give directions from there.
    const DPoint a = deviceDPoint(*dc, POINT{left, top}), b = deviceDPoint(*dc, POINT{right, bottom});
    const DPoint centre{std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
    const auto pixels = std::make_shared<const ArcPixels>(e, centre, s, t);
    const POINT first = pixels->first(), last = pixels->end();
    const POINT pixelCentre{LONG(std::clamp(centre.x, double(INT32_MIN), double(INT32_MAX))),
                            LONG(std::clamp(centre.y, double(INT32_MIN), double(INT32_MAX)))};
    // Fills and wide pens follow the curve from the arc's first pixel round to the end pixel.
    auto eccentric = [&](POINT p) {
        return std::atan2((e.cy - p.y) / std::max(e.ry, 1e-9), (p.x - e.cx) / std::max(e.rx, 1e-9));
    };
    const double start = eccentric(first);
    double sweep = std::fmod(eccentric(last) - start, 2 * kPi);
    if (sweep < 0) sweep += 2 * kPi;
    Ring arc = ellipsePath(e, start, sweep);
    arc.front() = DPoint{double(first.x), double(first.y)};
    arc.back() = DPoint{double(last.x), double(last.y)};
    Figure f;
    // An arc whose radials fall to neighbouring pixels has no curve to draw, whatever the pen;
    // an inside-frame pen's curve is drawn all the same, as the box it was cut from is larger.
    if (kind == ArcKind::Open) {
        if (!pixels->empty() || (penDraws(*dc) && dc->state.penObject->lineStyle() == PS_INSIDEFRAME))
            f = openFigure(arc);
    } else if (kind == ArcKind::Pie || !pixels->empty()) {
        Ring ring = arc;
        if (kind == ArcKind::Pie) ring.push_back(centre);
        f = closedFigure(ring);
        f.fill = {fillRing(*pixels, e, kind == ArcKind::Pie, centre, ring)};
    }
    f.curvePixels = [=](const RECT& box, const std::function<void(int, int)>& emit) {
        pixels->trace(box, emit);
        auto line = [&](POINT from, POINT to) {
            linePixels(from, to, box, [&](int64_t, int x, int y) { emit(x, y); });
            emit(int(to.x), int(to.y));
        };
        if (kind == ArcKind::Pie) {
            line(last, pixelCentre);
            line(pixelCentre, first);
        } else if (kind == ArcKind::Chord) {
            line(last, first);
        }
    };
    f.fillTakesOutline = false;
    render(*dc, f);
    return TRUE;
}

}  // namespace

namespace headless {

void strokeDevicePaths(Dc& dc, const std::vector<Ring>& paths, const std::vector<bool>& closed) {
    Figure f;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].size() < 2) continue;
        f.outline.push_back(paths[i]);
        f.closed.push_back(closed[i]);
    }
    render(dc, f);
}

void paintDevicePaths(Dc& dc, const std::vector<Ring>& fill, int fillMode, const std::vector<Ring>& outline,
                      const std::vector<bool>& closed) {
    Figure f;
    f.fill = fill;
    f.fillMode = fillMode;
    f.outline = outline;
    f.closed = closed;
    render(dc, f);
}

DPoint deviceDPointOf(const Dc& dc, DPoint logical) { return dc.state.mapping.toDevice(logical); }

}  // namespace headless

extern "C" {

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->lineTo(POINT{x, y});
    if (buildingPath(*dc)) return pathLineTo(*dc, POINT{x, y}), TRUE;
    render(*dc, openFigure(Ring{deviceDPoint(*dc, dc->state.position), deviceDPoint(*dc, POINT{x, y})}));
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count) {
    auto dc = findDc(hdc);
    if (!dc || count < 2 || !points) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->poly(meta::Emr::Polyline, points, count);
    if (buildingPath(*dc)) return pathFigure(*dc, points, count, PT_LINETO, false), TRUE;
    render(*dc, openFigure(deviceRing(*dc, points, count)));
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    auto dc = findDc(hdc);
    if (!dc || count == 0 || !points || count > (1U << 28)) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->poly(meta::Emr::PolylineTo, points, int(count));
    if (buildingPath(*dc)) return pathFrom(*dc, points, int(count), PT_LINETO), TRUE;
    Ring ring{deviceDPoint(*dc, dc->state.position)};
    Ring rest = deviceRing(*dc, points, int(count));
    ring.insert(ring.end(), rest.begin(), rest.end());
    render(*dc, openFigure(ring));
    dc->state.position = points[count - 1];
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    auto dc = findDc(hdc);
    if (!dc || count < 2 || !points) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->poly(meta::Emr::Polygon, points, count);
    if (buildingPath(*dc)) return pathFigure(*dc, points, count, PT_LINETO, true), TRUE;
    render(*dc, closedFigure(deviceRing(*dc, points, count), dc->state.polyFillMode));
    return TRUE;
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
    auto dc = findDc(hdc);
    if (!dc || polygons < 0) return FALSE;
    if (polygons == 0) return TRUE;
    if (!points || !counts) return FALSE;
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 0) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->polyPolygon(points, counts, polygons);
    if (buildingPath(*dc)) {
        const POINT* at = points;
        for (int i = 0; i < polygons; ++i) {
            if (counts[i] >= 2) pathFigure(*dc, at, counts[i], PT_LINETO, true);
            at += counts[i];
        }
        return TRUE;
    }
    Figure f;
    f.fillMode = dc->state.polyFillMode;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0) return FALSE;
        if (counts[i] >= 2) {
            f.fill.push_back(deviceRing(*dc, p, counts[i]));
            f.outline.push_back(f.fill.back());
            f.closed.push_back(true);
        }
        p += counts[i];
    }
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    if (auto* m = meta::recorderOf(hdc)) m->box(meta::Emr::Rectangle, RECT{left, top, right, bottom});
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (buildingPath(*dc)) return pathRectangle(*dc, left, top, right, bottom), TRUE;
    if (turned(*dc)) return drawTurnedBox(*dc, logicalBox(left, top, right, bottom), 0, 0, false), TRUE;
    if (drawsNothing(*dc, left, top, right, bottom)) return TRUE;
    ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    // In advanced mode a rectangle holds its right and bottom edges.
    if (dc->state.graphicsMode == GM_ADVANCED) {
        ++b.right;
        ++b.bottom;
    }
    render(*dc,
           closedFigure(Ring{{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}));
    return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    if (auto* m = meta::recorderOf(hdc)) m->roundRect(RECT{left, top, right, bottom}, SIZE{width, height});
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (buildingPath(*dc)) return pathRoundRect(*dc, left, top, right, bottom, width, height), TRUE;
    if (turned(*dc))
        return drawTurnedBox(*dc, logicalBox(left, top, right, bottom), width, height, false), TRUE;
    if (roundShapeDrawsNothing(*dc, left, top, right, bottom) || drawNarrowBox(*dc, left, top, right, bottom))
        return TRUE;
    const ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    render(*dc, roundRectFigure(b, dc->state.mapping.lengthX(width), dc->state.mapping.lengthY(height)));
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    if (auto* m = meta::recorderOf(hdc)) m->box(meta::Emr::Ellipse, RECT{left, top, right, bottom});
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (buildingPath(*dc))
        return pathArc(*dc, left, top, right, bottom, DPoint{}, DPoint{}, PathArc::Whole), TRUE;
    if (turned(*dc)) return drawTurnedBox(*dc, logicalBox(left, top, right, bottom), 0, 0, true), TRUE;
    if (roundShapeDrawsNothing(*dc, left, top, right, bottom) || drawNarrowBox(*dc, left, top, right, bottom))
        return TRUE;
    const EllipseShape e = shapeBox(*dc, left, top, right, bottom).ellipse();
    Ring ring = ellipsePath(e, 0, 2 * kPi);
    ring.pop_back();
    Figure f = closedFigure(std::move(ring));
    f.curvePixels = [e](const RECT& box, const std::function<void(int, int)>& emit) {
        ellipsePixels(e, AngleRange{}, box, emit);
    };
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
    if (auto* m = meta::recorderOf(hdc))
        m->arc(meta::Emr::Arc, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Open);
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
    if (auto* m = meta::recorderOf(hdc))
        m->arc(meta::Emr::Pie, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Pie);
}

BOOL WINAPI Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd) {
    if (auto* m = meta::recorderOf(hdc))
        m->arc(meta::Emr::Chord, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Chord);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto dc = findDc(hdc);
    if (!dc) return CLR_INVALID;
    if (auto* m = meta::recorderOf(hdc)) m->pixel(POINT{x, y}, color & kColourMask);
    const POINT d = dc->state.mapping.toDevice(POINT{x, y});
    Surface* s = dc->surface();
    if (!s || !dc->drawable().contains(d.x, d.y)) return CLR_INVALID;
    const uint32_t raw = s->rawFor(deviceColour(*dc, color));
    s->setRaw(d.x, d.y, raw);
    return s->colourOf(raw);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    auto dc = findDc(hdc);
    if (!dc) return CLR_INVALID;
    const POINT d = dc->state.mapping.toDevice(POINT{x, y});
    Surface* s = dc->surface();
    if (!s || !dc->drawable().contains(d.x, d.y)) return CLR_INVALID;
    return s->colour(d.x, d.y);
}

BOOL WINAPI FloodFill(HDC hdc, int x, int y, COLORREF border) {
    return ExtFloodFill(hdc, x, y, border, FLOODFILLBORDER);
}

BOOL WINAPI ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT kind) {
    auto dc = findDc(hdc);
    if (!dc || !brushFills(*dc) || kind > FLOODFILLSURFACE) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->floodFill(POINT{x, y}, color, kind);
    const bool surface = kind == FLOODFILLSURFACE;
    const POINT start = dc->state.mapping.toDevice(POINT{x, y});
    Surface* s = dc->surface();
    const PixelSet visible = dc->drawable();
    if (!s || !visible.contains(start.x, start.y)) return FALSE;
    // Up to a border of one colour, or across the area of one colour.
    const uint32_t wall = s->rawFor(deviceColour(*dc, color));
    if ((s->raw(start.x, start.y) == wall) != surface) return FALSE;
    const RECT box = visible.box();
    Coverage c = Coverage::over(box, box.left, box.top, box.right, box.bottom);
    // Spans are grown left and right from a seed, and the rows above and below are seeded from
    // them; the stack holds seeds only, so the work is bounded by the area.
    auto open = [&](int px, int py) {
        return c.inside(px, py) && !*c.at(px, py) && visible.contains(px, py) &&
               (s->raw(px, py) == wall) == surface;
    };
    std::vector<POINT> seeds{start};
    while (!seeds.empty()) {
        const POINT p = seeds.back();
        seeds.pop_back();
        if (!open(p.x, p.y)) continue;
        int l = p.x, r = p.x;
        while (open(l - 1, p.y)) --l;
        while (open(r + 1, p.y)) ++r;
        for (int i = l; i <= r; ++i) *c.at(i, p.y) = 1;
        for (int dy : {-1, 1}) {
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool o = open(i, p.y + dy);
                if (o && !inRun) seeds.push_back(POINT{i, p.y + dy});
                inRun = o;
            }
        }
    }
    paintCoverage(*dc, c, dc->state.brushObject->paint, R2_COPYPEN);
    return TRUE;
}

/// The device pixels that a blit over a logical rectangle covers, ordered.
RECT blitRect(const Dc& dc, int x, int y, int width, int height) {
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    deviceCorners(dc, x, y, width, height, x0, y0, x1, y1);
    auto clamp = [](int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return RECT{clamp(std::min(x0, x1)), clamp(std::min(y0, y1)), clamp(std::max(x0, x1)),
                clamp(std::max(y0, y1))};
}

// Filling a rectangle is a pattern blit over it.
int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto dc = findDc(hdc);
    auto b = find<Brush>(brush);
    if (!dc || !rect || !b) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->fillRect(*rect, brush);
    fillDeviceRect(*dc,
                   blitRect(*dc, rect->left, rect->top, LONG(int64_t{rect->right} - rect->left),
                            LONG(int64_t{rect->bottom} - rect->top)),
                   b->paint);
    return TRUE;
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto dc = findDc(hdc);
    auto b = find<Brush>(brush);
    if (!dc || !rect || !b) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) {
        const RECT& f = *rect;
        for (const RECT& edge :
             {RECT{f.left, f.top, f.right, f.top + 1}, RECT{f.left, f.bottom - 1, f.right, f.bottom},
              RECT{f.left, f.top, f.left + 1, f.bottom}, RECT{f.right - 1, f.top, f.right, f.bottom}})
            m->fillRect(edge, brush);
    }
    const RECT r = deviceRect(*dc, *rect);
    if (r.left >= r.right || r.top >= r.bottom) return TRUE;
    fillDeviceRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, b->paint);
    fillDeviceRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, b->paint);
    fillDeviceRect(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, b->paint);
    fillDeviceRect(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, b->paint);
    return TRUE;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (auto* m = meta::recorderOf(hdc))
        m->patBlt(RECT{x, y, LONG(std::clamp<int64_t>(int64_t{x} + width, INT32_MIN, INT32_MAX)),
                       LONG(std::clamp<int64_t>(int64_t{y} + height, INT32_MIN, INT32_MAX))},
                  rop);
    Surface* s = dc->surface();
    if (!s) return FALSE;
    const RECT r = blitRect(*dc, x, y, width, height);
    const PixelSet visible = dc->drawable().intersect(PixelSet(r));
    const Paint* paint = dc->state.brushObject ? &dc->state.brushObject->paint : nullptr;
    const uint32_t mask = s->rawMask();
    for (const RECT& v : visible.rects())
        for (int py = v.top; py < v.bottom; ++py)
            for (int px = v.left; px < v.right; ++px) {
                COLORREF c = 0;
                if (paint && !paintColourAt(*dc, *paint, px, py, c)) continue;
                s->setRaw(px, py, applyRop3(rop, s->rawFor(c), 0, s->raw(px, py)) & mask);
            }
    return TRUE;
}

}  // extern "C"
