// Runs of lines and curves: Bezier curves, several polylines at once, PolyDraw's mixed points, and
// the arcs that start with a line from the current position. Curves are flattened in device
// pixels, so that a scaled mapping keeps them smooth.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "curves.h"
#include "metafile_player.h"
#include "metafile_recorder.h"
#include "paths.h"
#include "saturate.h"

using namespace headless;
using headless::meta::rounded;

namespace {

/// The most points a call may pass: beyond it the call fails, as a short buffer would.
constexpr DWORD kMostPoints = 1U << 24;

DPoint devicePoint(const Dc& dc, POINT p) { return deviceDPointOf(dc, DPoint{double(p.x), double(p.y)}); }

/// A cubic run of device points from `from` through groups of three points.
Ring bezierRun(const Dc& dc, POINT from, const POINT* points, DWORD count) {
    Ring control{devicePoint(dc, from)};
    for (DWORD i = 0; i < count; ++i) control.push_back(devicePoint(dc, points[i]));
    return meta::flattenBeziers(control);
}

/// Records a run as the records of a Windows metafile take it: as the polyline drawn.
void recordAsPolyline(HDC hdc, const Dc& dc, const Ring& device) {
    auto* m = meta::recorderOf(hdc);
    if (!m || m->enhanced() || device.size() < 2) return;
    std::vector<POINT> logical;
    for (const DPoint& p : device) logical.push_back(dc.state.mapping.toLogical(rounded(p)));
    m->poly(meta::Emr::Polyline, logical.data(), int(logical.size()));
}

/// Records a run in an enhanced metafile: its parameters, after the bounds of the points when
/// the record holds them.
void recordEnhanced(HDC hdc, meta::Emr type, std::span<const POINT> points, meta::Writer& params,
                    bool boundsInRecord = true) {
    auto* m = meta::recorderOf(hdc);
    if (m && m->enhanced()) m->whole(type, params.data(), points, boundsInRecord);
}

/// Strokes a run of figures and moves the current position to its end, which a Windows
/// metafile records as a move of its own.
BOOL strokeRun(HDC hdc, Dc& dc, const std::vector<Ring>& figures, const std::vector<bool>& closed,
               POINT end) {
    if (auto* m = meta::recorderOf(hdc); m && !m->enhanced()) m->point(meta::Emr::MoveToEx, end);
    strokeDevicePaths(dc, figures, closed);
    dc.state.position = end;
    return TRUE;
}

/// The points of an elliptic arc in device pixels, from the angle of one point to another
/// counter-clockwise on the screen: the arc of ArcTo.
Ring arcRun(const Dc& dc, const RECT& box, POINT from, POINT to) {
    const DPoint a = devicePoint(dc, POINT{box.left, box.top}),
                 b = devicePoint(dc, POINT{box.right, box.bottom});
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const double rx = std::fabs(b.x - a.x) / 2, ry = std::fabs(b.y - a.y) / 2;
    if (rx == 0 || ry == 0) return {};
    const DPoint s = devicePoint(dc, from), e = devicePoint(dc, to);
    const double start = std::atan2((s.y - cy) / ry, (s.x - cx) / rx);
    const double end = std::atan2((e.y - cy) / ry, (e.x - cx) / rx);
    // Counter-clockwise on the screen is towards smaller angles when y grows downwards.
    double sweep = start - end;
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
    const int steps = std::clamp(int(sweep * std::max(rx, ry) / 2) + 2, 4, 4096);
    Ring out;
    for (int i = 0; i <= steps; ++i) {
        const double t = start - sweep * i / steps;
        out.push_back(DPoint{cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return out;
}

}  // namespace

extern "C" {

BOOL WINAPI PolyBezier(HDC hdc, const POINT* points, DWORD count) {
    auto dc = findDc(hdc);
    if (!dc || !points || count < 4 || count % 3 != 1 || count > kMostPoints) return FALSE;
    if (auto* m = meta::recorderOf(hdc); m && m->enhanced())
        m->poly(meta::Emr::PolyBezier, points, int(count));
    if (buildingPath(*dc)) return pathFigure(*dc, points, int(count), PT_BEZIERTO, false), TRUE;
    const Ring run = bezierRun(*dc, points[0], points + 1, count - 1);
    recordAsPolyline(hdc, *dc, run);
    strokeDevicePaths(*dc, {run}, {false});
    return TRUE;
}

BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* points, DWORD count) {
    auto dc = findDc(hdc);
    if (!dc || !points || count == 0 || count % 3 != 0 || count > kMostPoints) return FALSE;
    if (auto* m = meta::recorderOf(hdc); m && m->enhanced())
        m->poly(meta::Emr::PolyBezierTo, points, int(count));
    if (buildingPath(*dc)) return pathFrom(*dc, points, int(count), PT_BEZIERTO), TRUE;
    const Ring run = bezierRun(*dc, dc->state.position, points, count);
    recordAsPolyline(hdc, *dc, run);
    return strokeRun(hdc, *dc, {run}, {false}, points[count - 1]);
}

BOOL WINAPI PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD lines) {
    auto dc = findDc(hdc);
    if (!dc || !points || !counts || lines == 0 || lines > kMostPoints) return FALSE;
    uint64_t total = 0;
    for (DWORD i = 0; i < lines; ++i) {
        if (counts[i] < 2) return FALSE;
        total += counts[i];
    }
    if (total > kMostPoints) return FALSE;
    meta::Writer params;
    params.u32(lines);
    params.u32(uint32_t(total));
    for (DWORD i = 0; i < lines; ++i) params.u32(counts[i]);
    for (uint64_t i = 0; i < total; ++i) params.point(points[i]);
    recordEnhanced(hdc, meta::Emr::PolyPolyline, std::span<const POINT>(points, size_t(total)), params);
    const POINT* p = points;
    if (buildingPath(*dc)) {
        for (DWORD i = 0; i < lines; p += counts[i], ++i)
            pathFigure(*dc, p, int(counts[i]), PT_LINETO, false);
        return TRUE;
    }
    std::vector<Ring> figures;
    for (DWORD i = 0; i < lines; ++i) {
        Ring line;
        for (DWORD k = 0; k < counts[i]; ++k) line.push_back(devicePoint(*dc, p[k]));
        recordAsPolyline(hdc, *dc, line);
        figures.push_back(std::move(line));
        p += counts[i];
    }
    strokeDevicePaths(*dc, figures, std::vector<bool>(figures.size(), false));
    return TRUE;
}

BOOL WINAPI PolyDraw(HDC hdc, const POINT* points, const BYTE* kinds, int count) {
    auto dc = findDc(hdc);
    if (!dc || !points || !kinds || count <= 0 || DWORD(count) > kMostPoints) return FALSE;
    // The whole call is refused when a curve lacks its points or a kind is unknown.
    for (int i = 0; i < count; ++i) {
        const BYTE kind = kinds[i] & ~PT_CLOSEFIGURE;
        if (kind == PT_BEZIERTO) {
            if (i + 2 >= count || (kinds[i + 1] & ~PT_CLOSEFIGURE) != PT_BEZIERTO ||
                (kinds[i + 2] & ~PT_CLOSEFIGURE) != PT_BEZIERTO)
                return FALSE;
            i += 2;
        } else if (kind != PT_MOVETO && kind != PT_LINETO) {
            return FALSE;
        }
    }
    meta::Writer params;
    params.u32(uint32_t(count));
    for (int i = 0; i < count; ++i) params.point(points[i]);
    params.bytes(kinds, size_t(count));
    std::vector<POINT> reach(points, points + count);
    reach.push_back(dc->state.position);
    recordEnhanced(hdc, meta::Emr::PolyDraw, reach, params);
    if (buildingPath(*dc)) {
        for (int i = 0; i < count; ++i) {
            const BYTE kind = kinds[i] & ~PT_CLOSEFIGURE;
            if (kind == PT_MOVETO) {
                dc->state.position = points[i];
                pathMoved(*dc, points[i]);
            } else {
                const int n = kind == PT_BEZIERTO ? 3 : 1;
                pathFrom(*dc, points + i, n, kind);
                i += n - 1;
            }
            if (kinds[i] & PT_CLOSEFIGURE) pathClose(*dc);
        }
        return TRUE;
    }
    std::vector<Ring> figures{Ring{devicePoint(*dc, dc->state.position)}};
    std::vector<bool> closed{false};
    POINT start = dc->state.position, last = start;
    for (int i = 0; i < count; ++i) {
        const BYTE kind = kinds[i] & ~PT_CLOSEFIGURE;
        if (kind == PT_MOVETO) {
            figures.push_back(Ring{devicePoint(*dc, points[i])});
            closed.push_back(false);
            start = last = points[i];
        } else if (kind == PT_LINETO) {
            figures.back().push_back(devicePoint(*dc, points[i]));
            last = points[i];
        } else {
            const Ring curve = bezierRun(*dc, last, points + i, 3);
            figures.back().insert(figures.back().end(), curve.begin() + 1, curve.end());
            i += 2;
            last = points[i];
        }
        if (kinds[i] & PT_CLOSEFIGURE) {
            closed.back() = true;
            last = start;
            figures.push_back(Ring{devicePoint(*dc, start)});
            closed.push_back(false);
        }
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        Ring drawn = figures[i];
        if (closed[i] && !drawn.empty()) drawn.push_back(drawn.front());
        recordAsPolyline(hdc, *dc, drawn);
    }
    return strokeRun(hdc, *dc, figures, closed, last);
}

BOOL WINAPI AngleArc(HDC hdc, int x, int y, DWORD radius, FLOAT start, FLOAT sweep) {
    auto dc = findDc(hdc);
    if (!dc || radius > DWORD(INT32_MAX) || !std::isfinite(start) || !std::isfinite(sweep)) return FALSE;
    meta::Writer params;
    params.point(POINT{x, y});
    params.u32(radius);
    params.f32(start);
    params.f32(sweep);
    const LONG r = LONG(radius);
    const POINT reach[] = {{saturate(int64_t{x} - r), saturate(int64_t{y} - r)},
                           {saturate(int64_t{x} + r), saturate(int64_t{y} + r)},
                           dc->state.position};
    recordEnhanced(hdc, meta::Emr::AngleArc, reach, params, false);
    if (buildingPath(*dc)) return pathAngleArc(*dc, x, y, double(r), start, sweep), TRUE;
    // Degrees counter-clockwise on the screen, in logical units.
    const int steps = std::clamp(int(std::fabs(sweep) / 3) + 2, 2, 720);
    Ring run{devicePoint(*dc, dc->state.position)};
    DPoint end{};
    for (int i = 0; i <= steps; ++i) {
        const double a = (double(start) + double(sweep) * i / steps) * std::numbers::pi / 180;
        end = DPoint{x + r * std::cos(a), y - r * std::sin(a)};
        run.push_back(deviceDPointOf(*dc, end));
    }
    recordAsPolyline(hdc, *dc, run);
    return strokeRun(hdc, *dc, {run}, {false}, rounded(end));
}

BOOL WINAPI ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (auto* m = meta::recorderOf(hdc); m && m->enhanced())
        m->arc(meta::Emr::ArcTo, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
    if (buildingPath(*dc)) {
        pathArc(*dc, left, top, right, bottom, DPoint{double(xStart), double(yStart)},
                DPoint{double(xEnd), double(yEnd)}, PathArc::FromPosition);
        return TRUE;
    }
    // A clockwise arc is the counter-clockwise one from its end, walked backwards.
    const bool clockwise = dc->state.arcDirection == AD_CLOCKWISE;
    const POINT from{xStart, yStart}, to{xEnd, yEnd};
    Ring run = arcRun(*dc, RECT{left, top, right, bottom}, clockwise ? to : from, clockwise ? from : to);
    if (run.empty()) return FALSE;
    if (clockwise) std::reverse(run.begin(), run.end());
    const POINT end = dc->state.mapping.toLogical(rounded(run.back()));
    run.insert(run.begin(), devicePoint(*dc, dc->state.position));
    recordAsPolyline(hdc, *dc, run);
    return strokeRun(hdc, *dc, {run}, {false}, end);
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

}  // extern "C"
