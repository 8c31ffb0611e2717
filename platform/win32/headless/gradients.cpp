// Gradient fills: rectangles shaded across or down, and triangles shaded between their corners.
// Colours are 16 bits a channel and interpolated in whole numbers; the high byte is drawn.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dc.h"
#include "metafile_recorder.h"
#include "saturate.h"

using namespace headless;

namespace {

// The coordinates and channels are 64 bits wide so that the products below, such as a channel
// difference of up to 65535 times a pixel distance, are not worked out in 32 bits.
struct DeviceVertex {
    int64_t x;
    int64_t y;
    int64_t channel[3];
};

DeviceVertex deviceVertex(const Dc& dc, const TRIVERTEX& v) {
    const POINT p = dc.state.mapping.toDevice(POINT{v.x, v.y});
    return DeviceVertex{p.x, p.y, {v.Red, v.Green, v.Blue}};
}

// Each channel is clamped to 16 bits before its low byte is dropped, so 0x80FF becomes 0x80 and a
// value out of range cannot wrap round.
COLORREF colourOf(const int64_t channel[3]) {
    auto byte = [](int64_t v) { return BYTE(std::clamp<int64_t>(v, 0, 0xFFFF) >> 8); };
    return RGB(byte(channel[0]), byte(channel[1]), byte(channel[2]));
}

// The right and bottom edges are left out, so the end colour itself is not reached. With a channel
// running from 0 to 0xFF00 over x from 0 to 4, the pixel at x = 3 gets 0xFF00 * 3 / 4 = 0xBF40 and
// is drawn as 0xBF.
void fillRectGradient(Surface& s, const PixelSet& drawable, DeviceVertex a, DeviceVertex b, bool across) {
    // The colours run from the corner nearer the start of the shading.
    if (across ? a.x > b.x : a.y > b.y) std::swap(a, b);
    const RECT box{saturate(std::min(a.x, b.x)), saturate(std::min(a.y, b.y)), saturate(std::max(a.x, b.x)),
                   saturate(std::max(a.y, b.y))};
    // After the swap, a box that is not empty also means a positive length, so this return keeps
    // the division below from dividing by zero.
    if (box.left >= box.right || box.top >= box.bottom) return;
    const int64_t from = across ? a.x : a.y, length = across ? b.x - a.x : b.y - a.y;
    // Clipping only chooses which pixels are visited. The step is still measured from the vertex,
    // so a partly hidden rectangle keeps the colours it would have when drawn whole.
    for (const RECT& r : drawable.intersect(PixelSet(box)).rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const int64_t step = (across ? x : y) - from;
                int64_t channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = a.channel[k] + (b.channel[k] - a.channel[k]) * step / length;
                s.setRaw(x, y, s.rawFor(colourOf(channel)));
            }
}

void fillTriangleGradient(Surface& s, const PixelSet& drawable, const DeviceVertex& a, const DeviceVertex& b,
                          const DeviceVertex& c) {
    // Twice the signed area; each pixel's weights are the areas of the triangles it makes with
    // two of the corners.
    const int64_t area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Corners on one line enclose nothing, and their weights would add up to zero as the divisor.
    if (area == 0) return;
    // The box leaves out its right and bottom edges, so one is added to take in pixels lying on
    // the furthest corners. The addition is done in 64 bits, before saturating.
    const RECT box{saturate(std::min({a.x, b.x, c.x})), saturate(std::min({a.y, b.y, c.y})),
                   saturate(std::max({a.x, b.x, c.x}) + 1), saturate(std::max({a.y, b.y, c.y}) + 1)};
    // The result is zero on the line through p and q, and its sign tells the side on which the
    // point lies.
    auto edge = [](const DeviceVertex& p, const DeviceVertex& q, int64_t x, int64_t y) {
        return (q.x - p.x) * (y - p.y) - (x - p.x) * (q.y - p.y);
    };
    for (const RECT& r : drawable.intersect(PixelSet(box)).rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                int64_t wa = edge(b, c, x, y), wb = edge(c, a, x, y), wc = edge(a, b, x, y);
                // Corners given in the other turning direction make the weights of inside pixels
                // negative; flipping all three lets one test serve both directions.
                if (area < 0) wa = -wa, wb = -wb, wc = -wc;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                // The sum equals the absolute value of area, so it is not zero. For corners (0,0),
                // (4,0), (0,4) and pixel (1,1) the weights are 8, 4 and 4 out of 16.
                const int64_t total = wa + wb + wc;
                int64_t channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = (a.channel[k] * wa + b.channel[k] * wb + c.channel[k] * wc) / total;
                s.setRaw(x, y, s.rawFor(colourOf(channel)));
            }
}

}  // namespace

extern "C" {

BOOL WINAPI GdiGradientFill(HDC hdc, PTRIVERTEX vertices, ULONG vertexCount, LPVOID meshes, ULONG meshCount,
                            ULONG kind) {
    auto dc = findDc(hdc);
    if (!dc || !vertices || !meshes || kind > GRADIENT_FILL_TRIANGLE) return FALSE;
    const size_t corners = kind == GRADIENT_FILL_TRIANGLE ? 3 : 2;
    const auto* indices = static_cast<const ULONG*>(meshes);
    // Every index is checked before anything is recorded or drawn, so a bad mesh leaves no partial
    // result.
    for (size_t i = 0; i < size_t(meshCount) * corners; ++i)
        if (indices[i] >= vertexCount) return FALSE;
    // The record takes the vertices in logical coordinates, before the mapping to the device, and
    // is made before the surface is looked up.
    if (auto* m = meta::recorderOf(hdc)) {
        meta::Writer w;
        w.u32(vertexCount);
        w.u32(meshCount);
        w.u32(kind);
        std::vector<POINT> points;
        for (ULONG i = 0; i < vertexCount; ++i) {
            w.bytes(&vertices[i], sizeof(TRIVERTEX));
            points.push_back(POINT{vertices[i].x, vertices[i].y});
        }
        w.bytes(indices, size_t(meshCount) * corners * sizeof(ULONG));
        m->whole(meta::Emr::GradientFill, w.data(), points);
    }
    Surface* s = dc->surface();
    if (!s) return FALSE;
    const PixelSet drawable = dc->drawable();
    for (ULONG i = 0; i < meshCount; ++i) {
        const ULONG* mesh = indices + size_t(i) * corners;
        const DeviceVertex a = deviceVertex(*dc, vertices[mesh[0]]), b = deviceVertex(*dc, vertices[mesh[1]]);
        if (kind == GRADIENT_FILL_TRIANGLE)
            fillTriangleGradient(*s, drawable, a, b, deviceVertex(*dc, vertices[mesh[2]]));
        else
            fillRectGradient(*s, drawable, a, b, kind == GRADIENT_FILL_RECT_H);
    }
    return TRUE;
}

}  // extern "C"
