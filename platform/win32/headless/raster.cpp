#include "raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace headless {
namespace {

int clampToInt(double v) {
    if (!(v == v)) return 0;
    return int(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

Coverage Coverage::over(const RECT& area, double left, double top, double right, double bottom) {
    Coverage c;
    const int l = std::max(area.left, clampToInt(std::floor(left)));
    const int t = std::max(area.top, clampToInt(std::floor(top)));
    const int r = std::min(area.right, clampToInt(std::ceil(right)));
    const int b = std::min(area.bottom, clampToInt(std::ceil(bottom)));
    if (l >= r || t >= b) return c;
    c.box = RECT{l, t, r, b};
    c.width = r - l;
    c.height = b - t;
    c.cells.assign(size_t(c.width) * size_t(c.height), 0);
    return c;
}

void Coverage::subtract(const Coverage& other) {
    if (other.empty() || empty()) return;
    for (size_t i = 0; i < cells.size() && i < other.cells.size(); ++i)
        if (other.cells[i]) cells[i] = 0;
}

// ---- Filling -------------------------------------------------------------------------------------

namespace {

struct Edge {
    double x0, y0, x1, y1;
    int direction;  // +1 downwards, -1 upwards
    double xAt(double y) const { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }
    bool vertical() const { return x0 == x1; }
};

/// Columns [first, last) whose sample points lie in [xa, xb).
std::pair<int64_t, int64_t> columnsWithin(double xa, double xb) {
    return {int64_t(std::ceil(xa)), int64_t(std::ceil(xb))};
}

void spansAt(const std::vector<const Edge*>& active, double yc, int fillMode, const RECT& limit,
             std::vector<std::pair<double, int>>& crossings, std::vector<int>& spans) {
    crossings.clear();
    for (const Edge* e : active)
        if (e->y0 <= yc && yc < e->y1) crossings.emplace_back(e->xAt(yc), e->direction);
    // Most rows of most shapes cross two edges.
    if (crossings.size() == 2) {
        if (crossings[1] < crossings[0]) std::swap(crossings[0], crossings[1]);
    } else {
        std::sort(crossings.begin(), crossings.end());
    }
    spans.clear();
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        const bool inside = fillMode == WINDING ? winding != 0 : (i % 2) == 0;
        if (!inside) continue;
        auto [first, last] = columnsWithin(crossings[i].first, crossings[i + 1].first);
        first = std::max<int64_t>(first, limit.left);
        last = std::min<int64_t>(last, limit.right);
        if (first >= last) continue;
        if (!spans.empty() && spans.back() >= first) {
            spans.back() = std::max<int>(spans.back(), int(last));
        } else {
            spans.push_back(int(first));
            spans.push_back(int(last));
        }
    }
}

/// The edges of the rings that are not horizontal, each turned to run downwards, and the lowest
/// and highest heights they reach.
void edgesOf(const std::vector<Ring>& rings, std::vector<Edge>& edges, double& minY, double& maxY) {
    edges.clear();
    minY = HUGE_VAL;
    maxY = -HUGE_VAL;
    for (const Ring& ring : rings) {
        if (ring.size() < 3) continue;
        for (size_t i = 0; i < ring.size(); ++i) {
            const DPoint& a = ring[i];
            const DPoint& b = ring[(i + 1) % ring.size()];
            if (a.y == b.y) continue;
            if (a.y < b.y)
                edges.push_back(Edge{a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back(Edge{b.x, b.y, a.x, a.y, -1});
            minY = std::min({minY, a.y, b.y});
            maxY = std::max({maxY, a.y, b.y});
        }
    }
}

/// The heights at which an edge starts or ends, each once, in order.
void eventHeights(const std::vector<Edge>& edges, std::vector<double>& events) {
    events.clear();
    for (const Edge& e : edges) {
        events.push_back(e.y0);
        events.push_back(e.y1);
    }
    std::sort(events.begin(), events.end());
    events.erase(std::unique(events.begin(), events.end()), events.end());
}

/// What one scan works in, kept from one scan to the next so that small shapes, drawn by the
/// thousand, allocate nothing.
struct ScanStore {
    std::vector<Edge> edges;
    std::vector<double> events;
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    std::vector<int> spans;
    bool inUse = false;
};

/// The thread's store, or a fresh one should a sink start another scan.
class ScopedScanStore {
  public:
    ScopedScanStore() : store_(kept().inUse ? own_ : kept()) { store_.inUse = true; }
    ~ScopedScanStore() { store_.inUse = false; }
    ScopedScanStore(const ScopedScanStore&) = delete;
    ScopedScanStore& operator=(const ScopedScanStore&) = delete;
    ScanStore* operator->() { return &store_; }

  private:
    static ScanStore& kept() {
        thread_local ScanStore store;
        return store;
    }
    ScanStore own_;
    ScanStore& store_;
};

}  // namespace

void scanRings(const std::vector<Ring>& rings, int fillMode, const RECT& limit, const SpanSink& sink) {
    ScopedScanStore store;
    std::vector<Edge>& edges = store->edges;
    double minY = 0, maxY = 0;
    edgesOf(rings, edges, minY, maxY);
    if (edges.empty()) return;
    // Row y is sampled at y: the rows from the first at or below minY.
    const int64_t firstRow = std::max<int64_t>(limit.top, int64_t(std::ceil(minY)));
    const int64_t endRow = std::min<int64_t>(limit.bottom, int64_t(std::ceil(maxY)));
    if (firstRow >= endRow) return;

    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    // Rows between two vertex heights meet the same edges; when all of them are vertical the rows
    // share their spans and go out as one band.
    std::vector<double>& events = store->events;
    eventHeights(edges, events);

    std::vector<const Edge*>& active = store->active;
    active.clear();
    std::vector<std::pair<double, int>>& crossings = store->crossings;
    std::vector<int>& spans = store->spans;
    size_t nextEdge = 0;
    int64_t row = firstRow;
    while (row < endRow) {
        const double yc = double(row);
        // The band ends at the first row that reaches the next event height.
        auto nextEvent = std::upper_bound(events.begin(), events.end(), yc);
        int64_t bandEnd = endRow;
        if (nextEvent != events.end()) bandEnd = std::min<int64_t>(endRow, int64_t(std::ceil(*nextEvent)));
        if (bandEnd <= row) bandEnd = row + 1;
        while (nextEdge < edges.size() && edges[nextEdge].y0 <= yc) active.push_back(&edges[nextEdge++]);
        std::erase_if(active, [yc](const Edge* e) { return e->y1 <= yc; });
        const bool allVertical =
            std::all_of(active.begin(), active.end(), [](const Edge* e) { return e->vertical(); });
        if (allVertical) {
            spansAt(active, yc, fillMode, limit, crossings, spans);
            if (!spans.empty()) sink(int(row), int(bandEnd), spans);
            row = bandEnd;
            continue;
        }
        for (; row < bandEnd; ++row) {
            spansAt(active, double(row), fillMode, limit, crossings, spans);
            if (!spans.empty()) sink(int(row), int(row + 1), spans);
        }
    }
}

void fillRings(Coverage& coverage, const std::vector<Ring>& rings, int fillMode) {
    if (coverage.empty()) return;
    scanRings(rings, fillMode, coverage.box, [&](int y0, int y1, const std::vector<int>& spans) {
        for (int y = y0; y < y1; ++y)
            for (size_t i = 0; i + 1 < spans.size(); i += 2)
                std::fill(coverage.at(spans[i], y), coverage.at(spans[i + 1] - 1, y) + 1, uint8_t{1});
    });
}

// ---- Pens ----------------------------------------------------------------------------------------

namespace {

/// The on and off lengths of a one-pixel pen's style, in pixels.
std::vector<double> cosmeticDashes(DWORD style) {
    switch (style) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        case PS_ALTERNATE:
            return {1, 1};
        default:
            return {};
    }
}

/// The same for a geometric pen of width w, in device units: a dash is three widths long, a dot
/// and a gap one. Round and square ends are part of their dash, so each dash is drawn a width
/// shorter, and each gap a width longer: a dot is its ends alone.
std::vector<double> geometricDashes(DWORD style, double w, DWORD endCap) {
    std::vector<double> dashes;
    switch (style) {
        case PS_DASH:
            dashes = {3 * w, w};
            break;
        case PS_DOT:
            dashes = {w, w};
            break;
        case PS_DASHDOT:
            dashes = {3 * w, w, w, w};
            break;
        case PS_DASHDOTDOT:
            dashes = {3 * w, w, w, w, w, w};
            break;
        default:
            return {};
    }
    // A dot keeps a sliver of length, as the stroker leaves out dashes of none.
    if (endCap != PS_ENDCAP_FLAT)
        for (size_t i = 0; i < dashes.size(); ++i)
            dashes[i] = i % 2 ? dashes[i] + w : std::max(dashes[i] - w, 1e-3);
    return dashes;
}

}  // namespace

Stroke strokeOf(const Pen& pen, const Mapping& mapping) {
    Stroke s;
    const DWORD style = pen.lineStyle();
    // A pen is a whole number of pixels wide, so that one whose logical width maps to less than
    // one and a half pixels is a thin one.
    const double width = pen.width <= 0 ? 0.0 : std::floor(mapping.lengthX(pen.width) + 0.5);
    const bool wide = width > 1.0;
    s.geometric = wide && (!pen.extended || pen.geometric);
    s.width = s.geometric ? std::min(width, double(kMaxSurfaceSide) * 4) : 1.0;
    // Only extended pens have other ends and joins than round ones: a plain pen made with those
    // bits is a solid round one.
    if (s.geometric && pen.extended) {
        s.endCap = pen.style & PS_ENDCAP_MASK;
        s.join = pen.style & PS_JOIN_MASK;
    }
    if (pen.extended && pen.geometric)
        s.dashes = geometricDashes(style, s.width, s.geometric ? s.endCap : PS_ENDCAP_FLAT);
    else if (!s.geometric)
        s.dashes = cosmeticDashes(style);
    if (style == PS_USERSTYLE && !pen.userStyle.empty()) {
        // A cosmetic pen's own lengths are in style units of three pixels, as its line styles'
        // are; a geometric pen's are in device units.
        const double unit = pen.geometric ? 1 : 3;
        s.dashes.clear();
        for (DWORD d : pen.userStyle) s.dashes.push_back(unit * double(std::min<DWORD>(d, 1U << 20)));
        if (s.dashes.size() % 2) s.dashes.insert(s.dashes.end(), s.dashes.begin(), s.dashes.end());
    }
    double total = 0;
    for (double d : s.dashes) total += d;
    if (total <= 0) s.dashes.clear();
    return s;
}

double strokeReach(const Stroke& stroke) {
    if (!stroke.geometric) return 1;
    const double miter = stroke.join == PS_JOIN_MITER ? std::max(stroke.miterLimit, 1.5) : 1.5;
    return stroke.width * miter / 2 + 2;
}

namespace {

/// Where in the dash pattern a distance along the line falls: the element index and whether it
/// is an "on" element.
bool dashOn(const std::vector<double>& dashes, double total, double distance) {
    double d = std::fmod(distance, total);
    if (d < 0) d += total;
    for (size_t i = 0; i < dashes.size(); ++i) {
        if (d < dashes[i]) return (i % 2) == 0;
        d -= dashes[i];
    }
    return true;
}

}  // namespace

void linePixels(POINT from, POINT to, const RECT& box, const std::function<void(int64_t, int, int)>& emit) {
    const int64_t x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t length = std::max(std::llabs(dx), std::llabs(dy));
    if (length == 0) return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major0 = xMajor ? x0 : y0;
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minor0 = xMajor ? y0 : x0;
    const int64_t minorDelta = xMajor ? dy : dx;
    // Only the steps whose major coordinate falls inside the box are visited.
    const int64_t lo = xMajor ? box.left : box.top;
    const int64_t hi = int64_t{xMajor ? box.right : box.bottom} - 1;
    const int64_t first = std::max<int64_t>(majorStep > 0 ? lo - major0 : major0 - hi, 0);
    const int64_t last = std::min<int64_t>(majorStep > 0 ? hi - major0 : major0 - lo, length - 1);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t major = major0 + i * majorStep;
        // Nearest pixel to the true line, a tie going to the smaller coordinate. Lines across the
        // whole 32-bit plane need more than 64 bits here.
        const __int128 num = __int128{2} * i * minorDelta + length - 1;
        const __int128 den = __int128{2} * length;
        const int64_t minor = minor0 + int64_t(num >= 0 ? num / den : -((-num + den - 1) / den));
        const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) emit(i, int(x), int(y));
    }
}

void strokeCosmetic(Coverage& coverage, const std::vector<std::vector<POINT>>& lines, const Stroke& stroke) {
    if (coverage.empty()) return;
    double total = 0;
    for (double d : stroke.dashes) total += d;
    for (const auto& line : lines) {
        int64_t steps = 0;  // pixels drawn so far along this line, for the dash pattern
        for (size_t s = 0; s + 1 < line.size(); ++s) {
            linePixels(line[s], line[s + 1], coverage.box, [&](int64_t i, int x, int y) {
                uint8_t value = 1;
                if (total > 0 && !dashOn(stroke.dashes, total, double(steps + i) + 0.5)) value = 2;
                uint8_t* cell = coverage.at(x, y);
                if (*cell != 1) *cell = value;
            });
            steps += std::max(std::llabs(int64_t{line[s + 1].x} - line[s].x),
                              std::llabs(int64_t{line[s + 1].y} - line[s].y));
        }
    }
}

namespace {

/// Cuts a segment to a box (Liang and Barsky); false when nothing is left.
bool clipSegment(DPoint& a, DPoint& b, double l, double t, double r, double bt, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - l, r - a.x, a.y - t, bt - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, u);
        else
            t1 = std::min(t1, u);
        if (t0 > t1) return false;
    }
    const DPoint start{a.x + t0 * dx, a.y + t0 * dy};
    const DPoint end{a.x + t1 * dx, a.y + t1 * dy};
    a = start;
    b = end;
    return true;
}

struct CairoMask {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CairoMask(int w, int h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    }
    ~CairoMask() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    CairoMask(const CairoMask&) = delete;
    CairoMask& operator=(const CairoMask&) = delete;
};

/// A piece of a path that lies within the guard box, with the distance along the whole path at
/// which it starts.
struct Piece {
    std::vector<DPoint> points;
    double startDistance = 0;
    bool closed = false;
};

std::vector<Piece> cutToGuard(const Ring& path, bool closed, double l, double t, double r, double b) {
    std::vector<Piece> pieces;
    const size_t n = path.size();
    if (n == 0) return pieces;
    const bool inside = std::all_of(path.begin(), path.end(), [&](const DPoint& p) {
        return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
    });
    if (inside) {
        pieces.push_back(Piece{path, 0, closed});
        return pieces;
    }
    const size_t segments = closed ? n : n - 1;
    double distance = 0;
    Piece current;
    bool open = false;
    for (size_t i = 0; i < segments; ++i) {
        DPoint a = path[i], e = path[(i + 1) % n];
        const double length = std::hypot(e.x - a.x, e.y - a.y);
        double t0, t1;
        if (clipSegment(a, e, l, t, r, b, t0, t1)) {
            if (!open || t0 > 0) {
                if (open) pieces.push_back(std::move(current));
                current = Piece{{a}, distance + t0 * length, false};
                open = true;
            }
            current.points.push_back(e);
            if (t1 < 1) {
                pieces.push_back(std::move(current));
                current = Piece{};
                open = false;
            }
        } else if (open) {
            pieces.push_back(std::move(current));
            current = Piece{};
            open = false;
        }
        distance += length;
    }
    if (open) pieces.push_back(std::move(current));
    return pieces;
}

}  // namespace

void strokeGeometric(Coverage& coverage, const std::vector<Ring>& paths, const std::vector<bool>& closed,
                     const Stroke& stroke) {
    if (coverage.empty()) return;
    const double reach = strokeReach(stroke) + 2;
    const double l = coverage.box.left - reach, t = coverage.box.top - reach;
    const double r = coverage.box.right + reach, b = coverage.box.bottom + reach;
    CairoMask mask(coverage.width, coverage.height);
    cairo_t* cr = mask.cr;
    cairo_set_line_width(cr, stroke.width);
    cairo_set_line_cap(cr, stroke.endCap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
                           : stroke.endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                               : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, stroke.join == PS_JOIN_BEVEL   ? CAIRO_LINE_JOIN_BEVEL
                            : stroke.join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                                                           : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, stroke.miterLimit);
    // Paths come in pixel coordinates; a pen of odd width is centred on the pixel centres.
    const double ox = coverage.box.left - 0.5, oy = coverage.box.top - 0.5;
    for (size_t p = 0; p < paths.size(); ++p) {
        for (const Piece& piece : cutToGuard(paths[p], p < closed.size() && closed[p], l, t, r, b)) {
            if (piece.points.empty()) continue;
            cairo_new_path(cr);
            cairo_move_to(cr, piece.points[0].x - ox, piece.points[0].y - oy);
            for (size_t i = 1; i < piece.points.size(); ++i)
                cairo_line_to(cr, piece.points[i].x - ox, piece.points[i].y - oy);
            if (piece.points.size() == 1) cairo_line_to(cr, piece.points[0].x - ox, piece.points[0].y - oy);
            if (piece.closed) cairo_close_path(cr);
            // A flat dash starts at the first pixel's edge, half a pixel before its centre; a
            // dash with round or square ends starts at the centre, its end reaching beyond.
            const double lead = stroke.endCap == PS_ENDCAP_FLAT ? 0.5 : 0;
            if (!stroke.dashes.empty())
                cairo_set_dash(cr, stroke.dashes.data(), int(stroke.dashes.size()),
                               piece.startDistance + lead);
            cairo_stroke(cr);
        }
    }
    cairo_surface_flush(mask.surface);
    const uint8_t* data = cairo_image_surface_get_data(mask.surface);
    const int stride = cairo_image_surface_get_stride(mask.surface);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            if (data[size_t(y) * size_t(stride) + size_t(x)] >= 128)
                coverage.cells[size_t(y) * size_t(coverage.width) + size_t(x)] = 1;
}

// ---- Painting ------------------------------------------------------------------------------------

namespace {

bool hatchBit(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL:
            return y == 3;
        case HS_VERTICAL:
            return x == 4;
        case HS_FDIAGONAL:
            return x == y;
        case HS_BDIAGONAL:
            return x + y == 7;
        case HS_CROSS:
            return x == 4 || y == 3;
        case HS_DIAGCROSS:
            return x == y || x + y == 7;
        default:
            return false;
    }
}

int wrap(int64_t v, int size) {
    const int64_t m = v % size;
    return int(m < 0 ? m + size : m);
}

}  // namespace

bool paintColourAt(const Dc& dc, const Paint& paint, int x, int y, COLORREF& colour) {
    switch (paint.type) {
        case Paint::Type::Solid:
            colour = deviceColour(dc, paint.colour);
            return true;
        case Paint::Type::Hatch:
            if (hatchBit(paint.hatch, wrap(int64_t{x} - dc.state.brushOrg.x, 8),
                         wrap(int64_t{y} - dc.state.brushOrg.y, 8))) {
                colour = deviceColour(dc, paint.colour);
                return true;
            }
            if (dc.state.bkMode != OPAQUE) return false;
            colour = deviceColour(dc, dc.state.bkColour);
            return true;
        case Paint::Type::Pattern: {
            Surface& p = *paint.pattern;
            const int px = wrap(int64_t{x} - dc.state.brushOrg.x, p.width());
            const int py = wrap(int64_t{y} - dc.state.brushOrg.y, p.height());
            if (paint.patternUsesDcColours && p.bitsPerPixel() == 1)
                colour = deviceColour(dc, p.raw(px, py) ? dc.state.bkColour : dc.state.textColour);
            else if (paint.patternIndices.size() == 2)
                // The pattern holds white where its bits are set.
                colour = deviceColour(
                    dc, PALETTEINDEX(paint.patternIndices[p.colour(px, py) == RGB(255, 255, 255)]));
            else
                colour = p.colour(px, py);
            return true;
        }
        case Paint::Type::None:
            return false;
    }
    return false;
}

void fillPixels32(Surface& surface, int y, int from, int to, uint32_t raw) {
    if (from >= to) return;
    // Blue, green, red and a zero byte, as the surface keeps a pixel.
    const uint32_t pixel =
        uint32_t(GetBValue(raw)) | uint32_t(GetGValue(raw)) << 8 | uint32_t(GetRValue(raw)) << 16;
    uint8_t* row = surface.row(y) + 4 * size_t(from);
    const size_t count = size_t(to - from);
    // Blocks of eight pixels, each one fixed-size copy, then the pixels left over one by one.
    constexpr size_t kBlock = 8;
    uint32_t block[kBlock];
    std::fill_n(block, kBlock, pixel);
    size_t done = 0;
    for (; done + kBlock <= count; done += kBlock) std::memcpy(row + 4 * done, block, sizeof block);
    for (; done < count; ++done) std::memcpy(row + 4 * done, &pixel, 4);
}

void copyColourPixels32(uint8_t* to, const uint8_t* from, size_t count) {
    // Eight pixels at a time, as four pairs of little-endian pixels.
    constexpr uint64_t kColourBytes = 0x00FFFFFF00FFFFFFULL;
    constexpr size_t kBlock = 8;
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        uint64_t pairs[kBlock / 2];
        std::memcpy(pairs, from + 4 * i, sizeof pairs);
        for (uint64_t& pair : pairs) pair &= kColourBytes;
        std::memcpy(to + 4 * i, pairs, sizeof pairs);
    }
    for (; i < count; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, from + 4 * i, 4);
        pixel &= uint32_t(kColourBytes);
        std::memcpy(to + 4 * i, &pixel, 4);
    }
}

namespace {

/// Paints pixels [from, to) of row y with one raw value through the raster operation. Copying
/// onto a 32-bit surface, the common case of a solid pen or brush on the page, fills the row.
void paintRun(Surface& surface, int y, int from, int to, uint32_t source, int rop2, uint32_t mask) {
    if (rop2 == R2_COPYPEN && surface.bitsPerPixel() == 32) {
        fillPixels32(surface, y, from, to, source);
        return;
    }
    for (int x = from; x < to; ++x) surface.setRaw(x, y, applyRop2(rop2, source, surface.raw(x, y)) & mask);
}

}  // namespace

bool paintRingsDirect(Dc& dc, const std::vector<Ring>& rings, int fillMode, const Paint& paint, int rop2) {
    Surface* surface = dc.surface();
    if (!surface || paint.type != Paint::Type::Solid) return false;
    const PixelSet& drawable = dc.drawable();
    if (drawable.complexity() == NULLREGION) return false;
    const RECT clip = drawable.box();
    // The boxes of the drawable area come in bands from the top down, each band left to right.
    const std::vector<RECT> boxes = drawable.rects();
    const uint32_t source = surface->rawFor(deviceColour(dc, paint.colour));
    const uint32_t mask = surface->rawMask();
    scanRings(rings, fillMode, clip, [&](int y0, int y1, const std::vector<int>& spans) {
        auto box =
            std::partition_point(boxes.begin(), boxes.end(), [y0](const RECT& b) { return b.bottom <= y0; });
        for (; box != boxes.end() && box->top < y1; ++box)
            for (int y = std::max<int>(y0, box->top); y < std::min<int>(y1, box->bottom); ++y)
                for (size_t i = 0; i + 1 < spans.size(); i += 2) {
                    const int from = std::max<int>(spans[i], box->left);
                    const int to = std::min<int>(spans[i + 1], box->right);
                    if (from < to) paintRun(*surface, y, from, to, source, rop2, mask);
                }
    });
    return true;
}

void paintCoverage(Dc& dc, const Coverage& coverage, const Paint& paint, int rop2) {
    Surface* surface = dc.surface();
    if (!surface || coverage.empty() || paint.type == Paint::Type::None) return;
    const PixelSet visible = dc.drawable().intersect(PixelSet(coverage.box));
    const uint32_t mask = surface->rawMask();
    // What a solid paint and the gaps of a styled line put down is the same at every pixel.
    const bool solid = paint.type == Paint::Type::Solid;
    const uint32_t solidRaw = solid ? surface->rawFor(deviceColour(dc, paint.colour)) : 0;
    const bool opaqueGaps = dc.state.bkMode == OPAQUE;
    const uint32_t gapRaw = opaqueGaps ? surface->rawFor(deviceColour(dc, dc.state.bkColour)) : 0;
    for (const RECT& r : visible.rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            const uint8_t* cells = &coverage.cells[size_t(y - coverage.box.top) * size_t(coverage.width)];
            for (int x = r.left; x < r.right; ++x) {
                const uint8_t cell = cells[x - coverage.box.left];
                if (!cell) continue;
                if (cell == 1 && solid) {
                    // The whole run of painted cells at once.
                    int end = x + 1;
                    while (end < r.right && cells[end - coverage.box.left] == 1) ++end;
                    paintRun(*surface, y, x, end, solidRaw, rop2, mask);
                    x = end - 1;
                    continue;
                }
                uint32_t source;
                if (cell == 2) {
                    if (!opaqueGaps) continue;
                    source = gapRaw;
                } else if (solid) {
                    source = solidRaw;
                } else {
                    COLORREF c;
                    if (!paintColourAt(dc, paint, x, y, c)) continue;
                    source = surface->rawFor(c);
                }
                surface->setRaw(x, y, applyRop2(rop2, source, surface->raw(x, y)) & mask);
            }
        }
    }
}

}  // namespace headless
