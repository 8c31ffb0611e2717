// Lines, polygons, rectangles, ellipses, arcs, pies, chords, pixels and flood fill. Every shape
// is brought to device pixels first; a filled shape covers the pixels whose centres lie inside,
// which leaves out its right and bottom edge, and its outline runs through the centres of the
// pixels on that edge.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "raster.h"

using namespace headless;

namespace {

/// A shape ready to draw: areas for the brush in corner coordinates, paths for the pen through
/// pixel centres.
struct Figure {
    std::vector<Ring> fill;
    std::vector<Ring> outline;
    std::vector<bool> closed;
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

/// Pixel-centre points to the pixels that hold them, without repeats.
std::vector<POINT> pixelPath(const Ring& ring, bool closed) {
    std::vector<POINT> out;
    out.reserve(ring.size() + 1);
    for (const DPoint& p : ring) {
        const POINT q{LONG(std::clamp(std::floor(p.x), double(INT32_MIN), double(INT32_MAX))),
                      LONG(std::clamp(std::floor(p.y), double(INT32_MIN), double(INT32_MAX)))};
        if (out.empty() || out.back().x != q.x || out.back().y != q.y) out.push_back(q);
    }
    if (closed && out.size() > 1) out.push_back(out.front());
    // A single pixel still shows as a dot.
    if (out.size() == 1) out.push_back(POINT{out[0].x + 1, out[0].y});
    return out;
}

void render(Dc& dc, const Figure& figure) {
    const RECT area = dc.drawable().box();
    if (area.left >= area.right) return;
    const bool stroke = penDraws(dc) && !figure.outline.empty();
    const bool fill = brushFills(dc) && !figure.fill.empty();
    if (!stroke && !fill) return;
    Stroke pen;
    if (stroke) pen = strokeOf(*dc.state.penObject, dc.state.mapping);

    Bounds bounds;
    for (const Ring& r : figure.fill) bounds.add(r, 1);
    if (stroke)
        for (const Ring& r : figure.outline) bounds.add(r, strokeReach(pen) + 1);
    Coverage outline = Coverage::over(area, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (outline.empty()) return;
    Coverage inside = outline;
    if (stroke) {
        if (pen.geometric) {
            strokeGeometric(outline, figure.outline, figure.closed, pen);
        } else {
            std::vector<std::vector<POINT>> lines;
            for (size_t i = 0; i < figure.outline.size(); ++i)
                lines.push_back(pixelPath(figure.outline[i], i < figure.closed.size() && figure.closed[i]));
            strokeCosmetic(outline, lines, pen);
        }
    }
    if (fill) {
        fillRings(inside, figure.fill, figure.fillMode);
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

Ring shifted(const Ring& ring) {
    Ring out = ring;
    for (DPoint& p : out) {
        p.x += 0.5;
        p.y += 0.5;
    }
    return out;
}

/// The box of a bounded shape in corner coordinates: its device rectangle put in order, one pixel
/// narrower, so that the outline's pixels end inside the rectangle; a wide inside-frame pen moves
/// it further in.
struct ShapeBox {
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    double rx() const { return (right - left) / 2; }
    double ry() const { return (bottom - top) / 2; }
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
            const double inset = std::min({(s.width - 1) / 2, box.rx(), box.ry()});
            box = ShapeBox{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
        }
    }
    return box;
}

/// Points along an ellipse, counterclockwise on the screen from an angle (radians, measured with
/// y upwards) through a sweep.
Ring ellipseArc(double cx, double cy, double rx, double ry, double start, double sweep) {
    const double perimeter = 2 * std::numbers::pi * std::max(rx, ry);
    const int full = int(std::clamp(perimeter / 2, 16.0, 4096.0));
    const int n = std::max(2, int(std::ceil(full * std::fabs(sweep) / (2 * std::numbers::pi))));
    Ring ring;
    ring.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        ring.push_back(DPoint{cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return ring;
}

Ring wholeEllipse(const ShapeBox& b) {
    Ring r = ellipseArc(b.cx(), b.cy(), b.rx(), b.ry(), 0, 2 * std::numbers::pi);
    r.pop_back();
    return r;
}

Ring roundRectRing(const ShapeBox& b, double ew, double eh) {
    const double rx = std::min(ew, b.right - b.left) / 2, ry = std::min(eh, b.bottom - b.top) / 2;
    Ring ring;
    const double pi = std::numbers::pi;
    auto corner = [&](double cx, double cy, double start) {
        Ring arc = ellipseArc(cx, cy, rx, ry, start, pi / 2);
        ring.insert(ring.end(), arc.begin(), arc.end());
    };
    corner(b.right - rx, b.top + ry, 0);
    corner(b.left + rx, b.top + ry, pi / 2);
    corner(b.left + rx, b.bottom - ry, pi);
    corner(b.right - rx, b.bottom - ry, 3 * pi / 2);
    return ring;
}

enum class ArcKind { Open, Pie, Chord };

BOOL arcShape(HDC hdc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
              ArcKind kind) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    const DPoint s = deviceDPoint(*dc, POINT{xs, ys}), e = deviceDPoint(*dc, POINT{xe, ye});
    const double cx = b.cx(), cy = b.cy(), rx = std::max(b.rx(), 1e-9), ry = std::max(b.ry(), 1e-9);
    // The radial points give directions from the centre; on the ellipse they become eccentric
    // angles.
    auto angle = [&](const DPoint& p) {
        const double theta = std::atan2(-(p.y - cy), p.x - cx);
        return std::atan2(rx * std::sin(theta), ry * std::cos(theta));
    };
    const double a0 = angle(s);
    double sweep = angle(e) - a0;
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
    const Ring arc = ellipseArc(cx, cy, b.rx(), b.ry(), a0, sweep);
    Figure f;
    if (kind == ArcKind::Open) {
        f.outline.push_back(shifted(arc));
        f.closed.push_back(false);
    } else {
        Ring ring = arc;
        if (kind == ArcKind::Pie) ring.push_back(DPoint{cx, cy});
        f.fill.push_back(ring);
        f.outline.push_back(shifted(ring));
        f.closed.push_back(true);
    }
    render(*dc, f);
    return TRUE;
}

/// Paints whole pixels with the brush, as the rectangle fills do: the raster operation plays no
/// part.
void fillDeviceRect(Dc& dc, const RECT& r, const Paint& paint) {
    Coverage c = Coverage::over(dc.drawable().box(), r.left, r.top, r.right, r.bottom);
    if (c.empty()) return;
    std::fill(c.cells.begin(), c.cells.end(), uint8_t{1});
    paintCoverage(dc, c, paint, R2_COPYPEN);
}

RECT deviceRect(const Dc& dc, const RECT& r) {
    const POINT a = dc.state.mapping.toDevice(POINT{r.left, r.top});
    const POINT b = dc.state.mapping.toDevice(POINT{r.right, r.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

extern "C" {

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    Figure f;
    f.outline.push_back(shifted(Ring{deviceDPoint(*dc, dc->state.position), deviceDPoint(*dc, POINT{x, y})}));
    f.closed.push_back(false);
    render(*dc, f);
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count) {
    auto dc = findDc(hdc);
    if (!dc || count < 2 || !points) return FALSE;
    Figure f;
    f.outline.push_back(shifted(deviceRing(*dc, points, count)));
    f.closed.push_back(false);
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    auto dc = findDc(hdc);
    if (!dc || count == 0 || !points || count > (1U << 28)) return FALSE;
    Ring ring{deviceDPoint(*dc, dc->state.position)};
    Ring rest = deviceRing(*dc, points, int(count));
    ring.insert(ring.end(), rest.begin(), rest.end());
    Figure f;
    f.outline.push_back(shifted(ring));
    f.closed.push_back(false);
    render(*dc, f);
    dc->state.position = points[count - 1];
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    auto dc = findDc(hdc);
    if (!dc || count < 2 || !points) return FALSE;
    Figure f;
    f.fillMode = dc->state.polyFillMode;
    f.fill.push_back(deviceRing(*dc, points, count));
    f.outline.push_back(shifted(f.fill.back()));
    f.closed.push_back(true);
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
    auto dc = findDc(hdc);
    if (!dc || polygons < 0) return FALSE;
    if (polygons == 0) return TRUE;
    if (!points || !counts) return FALSE;
    Figure f;
    f.fillMode = dc->state.polyFillMode;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0) return FALSE;
        if (counts[i] >= 2) {
            f.fill.push_back(deviceRing(*dc, p, counts[i]));
            f.outline.push_back(shifted(f.fill.back()));
            f.closed.push_back(true);
        }
        p += counts[i];
    }
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    Figure f;
    f.fill.push_back(Ring{{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}});
    f.outline.push_back(shifted(f.fill.back()));
    f.closed.push_back(true);
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    Figure f;
    f.fill.push_back(roundRectRing(b, dc->state.mapping.lengthX(width), dc->state.mapping.lengthY(height)));
    f.outline.push_back(shifted(f.fill.back()));
    f.closed.push_back(true);
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const ShapeBox b = shapeBox(*dc, left, top, right, bottom);
    Figure f;
    f.fill.push_back(wholeEllipse(b));
    f.outline.push_back(shifted(f.fill.back()));
    f.closed.push_back(true);
    render(*dc, f);
    return TRUE;
}

BOOL WINAPI Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Open);
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Pie);
}

BOOL WINAPI Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd) {
    return arcShape(hdc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Chord);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto dc = findDc(hdc);
    if (!dc) return CLR_INVALID;
    const POINT d = dc->state.mapping.toDevice(POINT{x, y});
    Surface* s = dc->surface();
    if (!s || !dc->drawable().contains(d.x, d.y)) return CLR_INVALID;
    const uint32_t raw = s->rawFor(color);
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
    auto dc = findDc(hdc);
    if (!dc || !brushFills(*dc)) return FALSE;
    const POINT start = dc->state.mapping.toDevice(POINT{x, y});
    Surface* s = dc->surface();
    const PixelSet visible = dc->drawable();
    if (!s || !visible.contains(start.x, start.y)) return FALSE;
    const uint32_t wall = s->rawFor(border);
    if (s->raw(start.x, start.y) == wall) return FALSE;
    const RECT box = visible.box();
    Coverage c = Coverage::over(box, box.left, box.top, box.right, box.bottom);
    // Spans are grown left and right from a seed, and the rows above and below are seeded from
    // them; the stack holds seeds only, so the work is bounded by the area.
    auto open = [&](int px, int py) {
        return c.inside(px, py) && !*c.at(px, py) && visible.contains(px, py) && s->raw(px, py) != wall;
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

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto dc = findDc(hdc);
    auto b = find<Brush>(brush);
    if (!dc || !rect || !b) return FALSE;
    fillDeviceRect(*dc, deviceRect(*dc, *rect), b->paint);
    return TRUE;
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto dc = findDc(hdc);
    auto b = find<Brush>(brush);
    if (!dc || !rect || !b) return FALSE;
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
    Surface* s = dc->surface();
    if (!s) return FALSE;
    const int64_t x2 = int64_t{x} + width, y2 = int64_t{y} + height;
    const RECT r = deviceRect(*dc, RECT{x, y, LONG(std::clamp<int64_t>(x2, INT32_MIN, INT32_MAX)),
                                        LONG(std::clamp<int64_t>(y2, INT32_MIN, INT32_MAX))});
    const PixelSet visible = dc->drawable().intersect(PixelSet(r));
    const Paint* paint = dc->state.brushObject ? &dc->state.brushObject->paint : nullptr;
    const uint32_t mask = s->bitsPerPixel() == 1 ? 1U : kColourMask;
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
