// Regions and the clip of a device context. Regions hold device pixels; a polygon region holds
// the pixels whose centres its polygon covers, as a filled polygon does.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "metafile_recorder.h"
#include "raster.h"
#include "saturate.h"

using namespace headless;

namespace {

/// How far polygon regions reach: far beyond any surface, near enough to scan quickly.
constexpr LONG kPolygonReach = 1 << 19;

/// The most edge crossings a polygon region may scan, counted over all its rows. A polygon of
/// many edges that each cross a large part of the reach (a star of thousands of chords) would
/// take minutes; creating such a region fails instead. An ellipse across the whole reach needs
/// two crossings a row, an eighth of this; a polygon as tall as a large window may cross each row
/// thousands of times.
constexpr int64_t kScanBudget = int64_t{1} << 24;

RECT ordered(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

HRGN addRegion(PixelSet pixels) {
    auto r = std::make_shared<Region>();
    r->pixels = std::move(pixels);
    return static_cast<HRGN>(addObject(std::move(r)));
}

/// The part of a ring on the near side of the line x = bound (or y = bound), each stretch outside
/// replaced by the line between where it leaves and comes back. A run of points along the line
/// keeps only its ends: back and forth along the line encloses nothing, so a ring that leaves and
/// comes back many times becomes a few edges, and its fill on the near side stays the same.
Ring clipRing(const Ring& ring, bool alongX, double bound, bool keepBelow) {
    const auto coord = [alongX](const DPoint& p) { return alongX ? p.x : p.y; };
    const auto inside = [&](const DPoint& p) { return keepBelow ? coord(p) <= bound : coord(p) >= bound; };
    const auto crossing = [&](const DPoint& a, const DPoint& b) {
        const double t = (bound - coord(a)) / (coord(b) - coord(a));
        return alongX ? DPoint{bound, a.y + t * (b.y - a.y)} : DPoint{a.x + t * (b.x - a.x), bound};
    };
    Ring out;
    const auto add = [&](const DPoint& p) {
        const size_t n = out.size();
        if (n >= 2 && coord(p) == bound && coord(out[n - 1]) == bound && coord(out[n - 2]) == bound) {
            out[n - 1] = p;
        } else {
            out.push_back(p);
        }
    };
    for (size_t i = 0; i < ring.size(); ++i) {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % ring.size()];
        if (inside(b)) {
            if (!inside(a)) add(crossing(a, b));
            add(b);
        } else if (inside(a)) {
            add(crossing(a, b));
        }
    }
    return out;
}

/// Rings cut to a box one pixel beyond the scanned limit, so that no edge along the box's sides
/// touches a pixel that is scanned.
std::vector<Ring> clipRings(const std::vector<Ring>& rings, const RECT& limit) {
    std::vector<Ring> clipped;
    for (Ring ring : rings) {
        ring = clipRing(ring, true, double(limit.left) - 1, false);
        ring = clipRing(ring, true, double(limit.right) + 1, true);
        ring = clipRing(ring, false, double(limit.top) - 1, false);
        ring = clipRing(ring, false, double(limit.bottom) + 1, true);
        if (ring.size() >= 3) clipped.push_back(std::move(ring));
    }
    return clipped;
}

/// The crossings of rows with the rings' edges: the work of scanning them.
int64_t crossingsOf(const std::vector<Ring>& rings) {
    int64_t crossings = 0;
    for (const Ring& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            const double a = std::ceil(ring[i].y), b = std::ceil(ring[(i + 1) % ring.size()].y);
            crossings += int64_t(std::fabs(b - a));
        }
    return crossings;
}

/// The pixels the rings cover within the reach; nothing when scanning them would take too long.
std::optional<PixelSet> scanToPixels(const std::vector<Ring>& rings, int fillMode) {
    const RECT reach{-kPolygonReach, -kPolygonReach, kPolygonReach, kPolygonReach};
    const std::vector<Ring> clipped = clipRings(rings, reach);
    if (crossingsOf(clipped) > kScanBudget) return std::nullopt;
    std::vector<pixman_box32_t> boxes;
    scanRings(clipped, fillMode, reach, [&](int y0, int y1, const std::vector<int>& spans) {
        for (size_t i = 0; i + 1 < spans.size(); i += 2)
            boxes.push_back(pixman_box32_t{spans[i], y0, spans[i + 1], y1});
    });
    return PixelSet::fromBoxes(boxes);
}

HRGN addScannedRegion(const std::vector<Ring>& rings, int fillMode) {
    std::optional<PixelSet> pixels = scanToPixels(rings, fillMode);
    if (!pixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return addRegion(std::move(*pixels));
}

Ring ringOf(const POINT* points, int count) {
    Ring ring;
    ring.reserve(size_t(count));
    for (int i = 0; i < count; ++i) ring.push_back(DPoint{double(points[i].x), double(points[i].y)});
    return ring;
}

Ring ellipseRing(double l, double t, double r, double b, double ew, double eh) {
    // A rounded rectangle; with corner sizes as large as the box it is an ellipse.
    const double rx = std::min(ew, r - l) / 2, ry = std::min(eh, b - t) / 2;
    const double perimeter = 2 * std::numbers::pi * std::max(rx, ry);
    const int quarter = int(std::clamp(perimeter / 8, 4.0, 1024.0));
    Ring ring;
    const double cx[4] = {r - rx, l + rx, l + rx, r - rx};
    const double cy[4] = {t + ry, t + ry, b - ry, b - ry};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= quarter; ++i) {
            const double a = (c + double(i) / quarter) * std::numbers::pi / 2;
            ring.push_back(DPoint{cx[c] + rx * std::cos(a), cy[c] - ry * std::sin(a)});
        }
    return ring;
}

/// The whole plane, for combining with a context that has no clip yet.
PixelSet everything() { return PixelSet(RECT{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}); }

RECT deviceRectOf(const Dc& dc, int left, int top, int right, int bottom) {
    const POINT a = dc.state.mapping.toDevice(POINT{left, top});
    const POINT b = dc.state.mapping.toDevice(POINT{right, bottom});
    return ordered(a.x, a.y, b.x, b.y);
}

int clipResult(const Dc& dc) { return dc.state.clip ? dc.state.clip->complexity() : SIMPLEREGION; }

/// Keeps the clip inside a logical rectangle, or cuts the rectangle out of it.
int clipByRect(HDC hdc, meta::Emr type, const RECT& r) {
    auto dc = findDc(hdc);
    if (!dc) return ERROR;
    if (auto* m = meta::recorderOf(hdc)) m->clipRect(type, r);
    const PixelSet rect(deviceRectOf(*dc, r.left, r.top, r.right, r.bottom));
    const PixelSet clip = dc->state.clip.value_or(everything());
    dc->state.clip =
        type == meta::Emr::IntersectClipRect ? clip.intersect(rect) : PixelSet::combine(clip, rect, RGN_DIFF);
    return clipResult(*dc);
}

/// A region in logical units brought to the context's device pixels, box by box.
PixelSet toDevice(const Dc& dc, const PixelSet& pixels) {
    const Mapping& m = dc.state.mapping;
    if (m.windowOrg.x == m.viewportOrg.x && m.windowOrg.y == m.viewportOrg.y && m.scaleX() == 1 &&
        m.scaleY() == 1 && m.plainWorld())
        return pixels;
    PixelSet result;
    for (const RECT& r : pixels.rects()) {
        const RECT d = deviceRectOf(dc, r.left, r.top, r.right, r.bottom);
        result = PixelSet::combine(result, PixelSet(d), RGN_OR);
    }
    return result;
}

/// Paints pixels given in logical units through the context's drawable area.
void fillLogicalPixels(Dc& dc, const PixelSet& logical, const Paint& paint) {
    const PixelSet area = toDevice(dc, logical).intersect(dc.drawable());
    if (area.empty()) return;
    const RECT box = area.box();
    Coverage c = Coverage::over(box, box.left, box.top, box.right, box.bottom);
    for (const RECT& rect : area.rects())
        for (int y = rect.top; y < rect.bottom; ++y)
            std::fill(c.at(rect.left, y), c.at(rect.right - 1, y) + 1, uint8_t{1});
    paintCoverage(dc, c, paint, R2_COPYPEN);
}

}  // namespace

extern "C" {

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return addRegion(PixelSet(ordered(left, top, right, bottom)));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom) {
    const RECT r = ordered(left, top, right, bottom);
    const double w = double(r.right) - r.left, h = double(r.bottom) - r.top;
    return addScannedRegion({ellipseRing(r.left, r.top, r.right, r.bottom, w, h)}, ALTERNATE);
}

HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
    const RECT r = ordered(left, top, right, bottom);
    return addScannedRegion(
        {ellipseRing(r.left, r.top, r.right, r.bottom, std::abs(double(width)), std::abs(double(height)))},
        ALTERNATE);
}

HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (count < 0 || (count > 0 && !points) || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    if (count < 3) return addRegion(PixelSet());
    return addScannedRegion({ringOf(points, count)}, fillMode);
}

HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
    if (polygons <= 0 || !points || !counts || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    std::vector<Ring> rings;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0) return nullptr;
        if (counts[i] >= 3) rings.push_back(ringOf(p, counts[i]));
        p += counts[i];
    }
    return addScannedRegion(rings, fillMode);
}

int WINAPI CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
    auto d = find<Region>(dest);
    auto a = find<Region>(source1);
    if (!d || !a || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (mode == RGN_COPY) {
        d->pixels = a->pixels;
    } else {
        auto b = find<Region>(source2);
        if (!b) return ERROR;
        d->pixels = PixelSet::combine(a->pixels, b->pixels, mode);
    }
    return d->pixels.complexity();
}

BOOL WINAPI SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    auto r = find<Region>(region);
    if (!r) return FALSE;
    r->pixels = PixelSet(ordered(left, top, right, bottom));
    return TRUE;
}

int WINAPI OffsetRgn(HRGN region, int dx, int dy) {
    auto r = find<Region>(region);
    if (!r) return ERROR;
    r->pixels.offset(dx, dy);
    return r->pixels.complexity();
}

int WINAPI GetRgnBox(HRGN region, LPRECT box) {
    auto r = find<Region>(region);
    if (!r || !box) return ERROR;
    *box = r->pixels.box();
    return r->pixels.complexity();
}

BOOL WINAPI PtInRegion(HRGN region, int x, int y) {
    auto r = find<Region>(region);
    return r && r->pixels.contains(x, y);
}

BOOL WINAPI RectInRegion(HRGN region, const RECT* rect) {
    auto r = find<Region>(region);
    if (!r || !rect) return FALSE;
    return r->pixels.overlaps(ordered(rect->left, rect->top, rect->right, rect->bottom));
}

BOOL WINAPI EqualRgn(HRGN region1, HRGN region2) {
    auto a = find<Region>(region1);
    auto b = find<Region>(region2);
    if (!a || !b) return ERROR;
    return a->pixels.equals(b->pixels);
}

BOOL WINAPI FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    auto dc = findDc(hdc);
    auto r = find<Region>(region);
    auto b = find<Brush>(brush);
    if (!dc || !r || !b) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->fillRegion(region, brush);
    fillLogicalPixels(*dc, r->pixels, b->paint);
    return TRUE;
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height) {
    auto dc = findDc(hdc);
    auto r = find<Region>(region);
    auto b = find<Brush>(brush);
    if (!dc || !r || !b || width <= 0 || height <= 0) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->frameRegion(region, brush, SIZE{width, height});
    fillLogicalPixels(*dc, r->pixels.frame(width, height), b->paint);
    return TRUE;
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN region) {
    auto dc = findDc(hdc);
    auto r = find<Region>(region);
    if (!dc || !r) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->regionOnly(meta::Emr::InvertRgn, region);
    Surface* s = dc->surface();
    if (!s) return FALSE;
    const uint32_t mask = s->rawMask();
    for (const RECT& v : toDevice(*dc, r->pixels).intersect(dc->drawable()).rects())
        for (int y = v.top; y < v.bottom; ++y)
            for (int x = v.left; x < v.right; ++x) s->setRaw(x, y, ~s->raw(x, y) & mask);
    return TRUE;
}

int WINAPI OffsetClipRgn(HDC hdc, int dx, int dy) {
    auto dc = findDc(hdc);
    if (!dc) return ERROR;
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::OffsetClipRgn, POINT{dx, dy});
    if (!dc->state.clip) return SIMPLEREGION;
    const Mapping& mapping = dc->state.mapping;
    dc->state.clip->offset(int(roundToLong(dx * mapping.scaleX())), int(roundToLong(dy * mapping.scaleY())));
    return clipResult(*dc);
}

int WINAPI SetMetaRgn(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return ERROR;
    if (auto* m = meta::recorderOf(hdc)) m->whole(meta::Emr::SetMetaRgn, {}, {});
    DcState& state = dc->state;
    if (state.clip) state.metaClip = state.metaClip ? state.metaClip->intersect(*state.clip) : *state.clip;
    state.clip.reset();
    return state.metaClip ? state.metaClip->complexity() : SIMPLEREGION;
}

int WINAPI GetMetaRgn(HDC hdc, HRGN region) {
    auto dc = findDc(hdc);
    auto r = find<Region>(region);
    if (!dc || !r) return -1;
    if (!dc->state.metaClip) return 0;
    r->pixels = *dc->state.metaClip;
    return 1;
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN region) {
    auto dc = findDc(hdc);
    auto r = find<Region>(region);
    if (!dc || !r || !dc->state.brushObject) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->regionOnly(meta::Emr::PaintRgn, region);
    fillLogicalPixels(*dc, r->pixels, dc->state.brushObject->paint);
    return TRUE;
}

int WINAPI SelectClipRgn(HDC hdc, HRGN region) { return ExtSelectClipRgn(hdc, region, RGN_COPY); }

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN region, int mode) {
    auto dc = findDc(hdc);
    if (!dc || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (auto* m = meta::recorderOf(hdc)) m->clipRegion(region, mode);
    return headless::combineClip(*dc, region, mode);
}

}  // extern "C"

namespace headless {

int combineClip(Dc& dc, HRGN region, int mode) {
    auto r = find<Region>(region);
    if (!region) {
        if (mode != RGN_COPY) return ERROR;
        dc.state.clip.reset();
        return SIMPLEREGION;
    }
    if (!r) return ERROR;
    if (mode == RGN_COPY)
        dc.state.clip = r->pixels;
    else
        dc.state.clip = PixelSet::combine(dc.state.clip.value_or(everything()), r->pixels, mode);
    return clipResult(dc);
}

}  // namespace headless

extern "C" {

int WINAPI GetClipRgn(HDC hdc, HRGN region) {
    auto dc = findDc(hdc);
    if (!dc) return -1;
    // Without a clip the region is not looked at, as the system does.
    const std::optional<PixelSet>& clip = dc->state.clip;
    if (!clip.has_value()) return 0;
    auto r = find<Region>(region);
    if (!r) return -1;
    r->pixels = *clip;
    return 1;
}

int WINAPI GetClipBox(HDC hdc, LPRECT box) {
    auto dc = findDc(hdc);
    if (!dc || !box) return ERROR;
    const PixelSet visible = dc->drawable();
    const RECT d = visible.box();
    const POINT a = dc->state.mapping.toLogical(POINT{d.left, d.top});
    const POINT b = dc->state.mapping.toLogical(POINT{d.right, d.bottom});
    *box = ordered(a.x, a.y, b.x, b.y);
    return visible.complexity();
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    return clipByRect(hdc, meta::Emr::IntersectClipRect, RECT{left, top, right, bottom});
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    return clipByRect(hdc, meta::Emr::ExcludeClipRect, RECT{left, top, right, bottom});
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const POINT d = dc->state.mapping.toDevice(POINT{x, y});
    return dc->drawable().contains(d.x, d.y);
}

}  // extern "C"
