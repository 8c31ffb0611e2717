// Blits that choose per pixel: a mask that picks one of two raster operations, a source turned onto
// a parallelogram, and a bitmap set straight onto the device. Each is recorded as one record and
// drawn through the plain blits, whose own records are held back meanwhile.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_recorder.h"
#include "win32/bitmap_info.h"

using namespace headless;

namespace {

/// Takes an enhanced recorder away from its context for the life of the guard, so that the calls
/// that draw one recorded call are not recorded again. A Windows metafile, which has no record
/// for the call, keeps the plain calls it is drawn with.
class Unrecorded {
  public:
    explicit Unrecorded(HDC hdc) : hdc_(hdc) {
        if (auto* m = meta::recorderOf(hdc); m && m->enhanced()) recorder_ = meta::release(hdc);
    }
    ~Unrecorded() {
        if (recorder_) meta::adopt(hdc_, std::move(recorder_));
    }
    Unrecorded(const Unrecorded&) = delete;
    Unrecorded& operator=(const Unrecorded&) = delete;

  private:
    HDC hdc_;
    std::unique_ptr<meta::Recorder> recorder_;
};

/// Draws with the context's clip narrowed to some of its device pixels.
template <typename Draw>
void drawWithin(HDC hdc, const std::vector<pixman_box32_t>& boxes, Draw draw) {
    auto part = std::make_shared<Region>();
    part->pixels = PixelSet::fromBoxes(boxes);
    const HRGN region = static_cast<HRGN>(addObject(std::move(part)));
    const int saved = SaveDC(hdc);
    ExtSelectClipRgn(hdc, region, RGN_AND);
    draw();
    RestoreDC(hdc, saved);
    DeleteObject(region);
}

/// A logical rectangle's device pixels, whichever way its corners lie.
pixman_box32_t deviceBox(HDC hdc, POINT a, POINT b) {
    POINT corners[] = {a, b};
    LPtoDP(hdc, corners, 2);
    return pixman_box32_t{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                          std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

}  // namespace

extern "C" {

BOOL WINAPI MaskBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                    HBITMAP mask, int xMask, int yMask, DWORD rop) {
    if (!findDc(dest)) return FALSE;
    // The foreground operation where the mask is set, the background one where it is clear.
    const DWORD fore = rop & 0xFFFFFF, back = ((rop >> 8) & 0xFF0000) | (fore & 0xFFFF);
    auto bitmap = find<Bitmap>(mask);
    if (mask && (!bitmap || !bitmap->surface)) return FALSE;
    if (auto* m = meta::recorderOf(dest)) {
        const POINT corners[3] = {{x, y}, {x + width, y}, {x, y + height}};
        m->maskedBlit(meta::Emr::MaskBlt, corners, source,
                      RECT{xSource, ySource, xSource + width, ySource + height}, mask, POINT{xMask, yMask},
                      rop);
    }
    const Unrecorded quiet(dest);
    if (!bitmap) return BitBlt(dest, x, y, width, height, source, xSource, ySource, fore);
    Surface& bits = *bitmap->surface;
    // The mask must cover the whole area, as the system asks.
    if (width < 0 || height < 0 || xMask < 0 || yMask < 0 || int64_t{xMask} + width > bits.width() ||
        int64_t{yMask} + height > bits.height())
        return FALSE;
    for (const bool set : {true, false}) {
        std::vector<pixman_box32_t> boxes;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width;) {
                const auto isSet = [&](int c) {
                    const int mx = xMask + c, my = yMask + row;
                    return bits.colour(mx, my) != RGB(0, 0, 0);
                };
                if (isSet(column) != set) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < width && isSet(end) == set) ++end;
                const pixman_box32_t run =
                    deviceBox(dest, POINT{x + column, y + row}, POINT{x + end, y + row + 1});
                if (run.x2 > run.x1 && run.y2 > run.y1) boxes.push_back(run);
                column = end;
            }
        drawWithin(dest, boxes,
                   [&] { BitBlt(dest, x, y, width, height, source, xSource, ySource, set ? fore : back); });
    }
    return TRUE;
}

BOOL WINAPI PlgBlt(HDC dest, const POINT* points, HDC source, int xSource, int ySource, int width, int height,
                   HBITMAP mask, int xMask, int yMask) {
    if (!points || !findDc(dest) || !findDc(source) || width == 0 || height == 0) return FALSE;
    const POINT logical[3] = {points[0], points[1], points[2]};
    if (auto* m = meta::recorderOf(dest))
        m->maskedBlit(meta::Emr::PlgBlt, logical, source,
                      RECT{xSource, ySource, xSource + width, ySource + height}, mask, POINT{xMask, yMask},
                      SRCCOPY);
    const Unrecorded quiet(dest);
    // The source's top-left, top-right and bottom-left corners go to the three points.
    POINT corners[3] = {points[0], points[1], points[2]};
    LPtoDP(dest, corners, 3);
    const double ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y;
    const double bx = corners[2].x - corners[0].x, by = corners[2].y - corners[0].y;
    const double det = ax * by - ay * bx;
    if (det == 0) return FALSE;
    const LONG fx = corners[1].x + corners[2].x - corners[0].x,
               fy = corners[1].y + corners[2].y - corners[0].y;
    const RECT box{std::min({corners[0].x, corners[1].x, corners[2].x, fx}),
                   std::min({corners[0].y, corners[1].y, corners[2].y, fy}),
                   std::max({corners[0].x, corners[1].x, corners[2].x, fx}),
                   std::max({corners[0].y, corners[1].y, corners[2].y, fy})};
    const int bw = box.right - box.left, bh = box.bottom - box.top;
    if (bw <= 0 || bh <= 0 || int64_t{bw} * bh > (int64_t{1} << 22)) return FALSE;
    auto maskBits = find<Bitmap>(mask);
    // Each pixel whose centre falls inside takes the source pixel under it, where the mask allows.
    std::vector<uint32_t> pixels(size_t(bw) * size_t(bh), 0);
    std::vector<pixman_box32_t> inside;
    for (int py = 0; py < bh; ++py)
        for (int px = 0; px < bw; ++px) {
            const double dx = box.left + px + 0.5 - corners[0].x, dy = box.top + py + 0.5 - corners[0].y;
            const double u = (dx * by - dy * bx) / det, v = (ax * dy - ay * dx) / det;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int cx = int(std::floor(u * width)), cy = int(std::floor(v * height));
            if (maskBits && maskBits->surface) {
                Surface& s = *maskBits->surface;
                const int mx = xMask + cx, my = yMask + cy;
                if (mx < 0 || my < 0 || mx >= s.width() || my >= s.height() ||
                    s.colour(mx, my) == RGB(0, 0, 0))
                    continue;
            }
            const COLORREF c = GetPixel(source, xSource + cx, ySource + cy);
            if (c == CLR_INVALID) continue;
            pixels[size_t(py) * size_t(bw) + size_t(px)] =
                uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
            inside.push_back(
                pixman_box32_t{box.left + px, box.top + py, box.left + px + 1, box.top + py + 1});
        }
    POINT ends[] = {{box.left, box.top}, {box.right, box.bottom}};
    DPtoLP(dest, ends, 2);
    const BITMAPINFO info = figeng_win32::bitmapInfo(bw, -bh, 32);
    drawWithin(dest, inside, [&] {
        StretchDIBits(dest, ends[0].x, ends[0].y, ends[1].x - ends[0].x, ends[1].y - ends[0].y, 0, 0, bw, bh,
                      pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    });
    return TRUE;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int xSource, int ySource,
                             UINT startScan, UINT scans, LPCVOID bits, const BITMAPINFO* info, UINT usage) {
    if (!findDc(hdc) || !bits || !info || scans == 0) return 0;
    DibLayout layout;
    if (!readDibLayout(info, usage, layout)) {
        // Compressed pictures are for the printers that take them.
        const DWORD compression = info->bmiHeader.biCompression;
        if (compression == BI_JPEG || compression == BI_PNG) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The scans given are a band of the image, counted from its bottom row; the source's origin
    // is its bottom-left corner. A run-length stream holds the whole picture, whatever the
    // band says.
    BITMAPINFOHEADER band = info->bmiHeader;
    const LONG full = std::abs(band.biHeight);
    if (runLength(layout)) startScan = 0, scans = UINT(full);
    if (startScan >= UINT(full)) return 0;
    const LONG rows = std::min<LONG>(LONG(scans), full - LONG(startScan));
    band.biHeight = band.biHeight < 0 ? -rows : rows;
    std::vector<uint8_t> header(reinterpret_cast<const uint8_t*>(info),
                                reinterpret_cast<const uint8_t*>(info) + layout.headerBytes);
    std::memcpy(header.data(), &band, sizeof band);
    const auto* bandInfo = reinterpret_cast<const BITMAPINFO*>(header.data());
    if (auto* m = meta::recorderOf(hdc); m && m->enhanced()) {
        // The band as given: the header of the whole image, then its rows.
        constexpr uint32_t kFixed = 76;
        const auto infoBytes = uint32_t(layout.headerBytes);
        const auto bitsBytes =
            uint32_t(runLength(layout) ? layout.imageBytes : size_t(layout.stride) * size_t(rows));
        meta::Writer params;
        for (const int v : {x, y, xSource, ySource, int(width), int(height)}) params.i32(v);
        for (const uint32_t v :
             {kFixed, infoBytes, kFixed + infoBytes, bitsBytes, uint32_t(usage), startScan, uint32_t(rows)})
            params.u32(v);
        params.bytes(info, infoBytes);
        params.bytes(bits, bitsBytes);
        const POINT corners[] = {{x, y}, {x + int(width), y + int(height)}};
        m->whole(meta::Emr::SetDiBitsToDevice, params.data(), corners);
    }
    const Unrecorded quiet(hdc);
    const int bandY = ySource - int(startScan);
    if (!stretchDibits(hdc, x, y, int(width), int(height), xSource, bandY, int(width), int(height), bits,
                       bandInfo, usage, SRCCOPY, SkippedPixels::Kept))
        return 0;
    return int(rows);
}

}  // extern "C"
