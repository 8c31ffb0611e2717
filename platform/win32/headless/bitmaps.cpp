// Bitmaps and blits: device bitmaps, DIB sections whose bytes the caller reads and writes in
// place, reading bitmaps out as DIBs, and copying pixels between contexts through their own
// mappings with a ternary raster operation.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_recorder.h"
#include "raster.h"

using namespace headless;

namespace {

HBITMAP addBitmap(std::shared_ptr<Surface> surface, bool dib = false,
                  const BITMAPINFOHEADER* header = nullptr) {
    if (!surface) return nullptr;
    auto b = std::make_shared<Bitmap>();
    b->surface = std::move(surface);
    b->dibSection = dib;
    if (header) b->dibHeader = *header;
    return static_cast<HBITMAP>(addObject(std::move(b)));
}

/// Whether a ternary raster operation reads the source or the pattern.
bool usesSource(DWORD rop) {
    const uint32_t i = (rop >> 16) & 0xFF;
    return ((i >> 2) & 0x33) != (i & 0x33);
}

/// The source of a blit: some surface with the colours its context gives a monochrome image.
struct BlitSource {
    Surface* surface = nullptr;
    RECT rect{};  // source pixels, top-down, may be given in either order
    COLORREF bkColour = RGB(255, 255, 255);
};

int64_t clampRow(int64_t v) { return std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); }

/// The source pixels of one destination row or column: the one at its centre, and the run
/// [first, end) that it covers, which is longer than one pixel only when the blit shrinks.
struct Span {
    int64_t centre = 0;
    int64_t first = 0;
    int64_t end = 1;
};

/// For destination offset i of a destination extent d over the source extent s from s0 (either
/// extent may be negative, which mirrors).
Span spanOf(int64_t i, int64_t d, int64_t s0, int64_t s, int mode) {
    const int64_t n = std::llabs(d), m = std::llabs(s);
    const bool flip = (d < 0) != (s < 0);
    const int64_t j = flip ? n - 1 - i : i;
    const int64_t base = std::min(s0, s0 + s);
    Span span;
    // The centre of the destination pixel, carried back into the source rectangle.
    const double t = (double(i) + 0.5) / double(n);
    span.centre = base + int64_t(std::floor((flip ? 1 - t : t) * double(m)));
    span.first = span.end = span.centre;
    ++span.end;
    if (m > n && mode != COLORONCOLOR) {
        span.first = base + j * m / n;
        span.end = std::max(base + (j + 1) * m / n, span.first + 1);
    }
    return span;
}

/// The source value for a destination pixel that covers the given runs of the source: the pixel
/// at the centre, or when shrinking, the covered pixels and-ed (black on white), or-ed (white on
/// black) or averaged (halftone). Runs are cut to the surface.
uint32_t shrunk(Surface& source, const Span& columns, const Span& rows, int mode) {
    const int64_t x0 = std::max<int64_t>(columns.first, 0),
                  x1 = std::min<int64_t>(columns.end, source.width());
    const int64_t y0 = std::max<int64_t>(rows.first, 0), y1 = std::min<int64_t>(rows.end, source.height());
    if (x1 - x0 <= 1 && y1 - y0 <= 1) return source.raw(int(columns.centre), int(rows.centre));
    if (mode == HALFTONE) {
        uint64_t red = 0, green = 0, blue = 0, count = 0;
        for (int64_t y = y0; y < y1; ++y)
            for (int64_t x = x0; x < x1; ++x) {
                const COLORREF c = source.colourOf(source.raw(int(x), int(y)));
                red += GetRValue(c);
                green += GetGValue(c);
                blue += GetBValue(c);
                ++count;
            }
        return source.rawFor(RGB(red / count, green / count, blue / count));
    }
    const bool keepBlack = mode != WHITEONBLACK;
    uint32_t value = keepBlack ? ~0U : 0U;
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x) {
            const uint32_t raw = source.raw(int(x), int(y));
            value = keepBlack ? value & raw : value | raw;
        }
    return value;
}

/// Copies the 32-bit pixels of `source` unscaled into the visible part of `dest`, the source
/// pixel (x - dx, y - dy) to (x, y): row by row, as the general path would pixel by pixel (the
/// colour bytes as they are, the fourth byte 0).
void copyPixels(Surface& dest, Surface& source, const PixelSet& visible, int64_t dx, int64_t dy) {
    for (const RECT& r : visible.rects()) {
        const int64_t left = std::max<int64_t>(r.left, dx);
        const int64_t right = std::min<int64_t>(r.right, dx + source.width());
        if (left >= right) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            const int64_t sy = y - dy;
            if (sy < 0 || sy >= source.height()) continue;
            copyColourPixels32(dest.row(y) + 4 * left, source.row(int(sy)) + 4 * (left - dx),
                               size_t(right - left));
        }
    }
}

/// Whether a ternary raster operation gives the same whatever the destination holds.
bool ignoresDestination(DWORD rop) {
    const uint32_t i = (rop >> 16) & 0xFF;
    return ((i >> 1) & 0x55) == (i & 0x55);
}

/// A blit that reads no source, when its pattern is one colour at every pixel: a solid brush, or
/// none (black). Where the operation ignores the destination, a 32-bit surface is filled row by
/// row. False, painting nothing, for a hatched or bitmap pattern.
bool paintPatternDirect(Dc& dc, Surface& dest, const PixelSet& visible, DWORD rop) {
    const Paint* pattern = dc.state.brushObject ? &dc.state.brushObject->paint : nullptr;
    if (pattern && pattern->type != Paint::Type::Solid && pattern->type != Paint::Type::None) return false;
    COLORREF colour = 0;
    if (pattern) paintColourAt(dc, *pattern, 0, 0, colour);
    const uint32_t raw = dest.rawFor(colour);
    const uint32_t mask = dest.rawMask();
    const bool fill = ignoresDestination(rop) && dest.bitsPerPixel() == 32;
    for (const RECT& r : visible.rects())
        for (int y = r.top; y < r.bottom; ++y) {
            if (fill) {
                fillPixels32(dest, y, r.left, r.right, applyRop3(rop, raw, 0, 0) & mask);
                continue;
            }
            for (int x = r.left; x < r.right; ++x)
                dest.setRaw(x, y, applyRop3(rop, raw, 0, dest.raw(x, y)) & mask);
        }
    return true;
}

/// A source pixel's stored value as the destination stores it. Monochrome meets colour through
/// the contexts' colours: 0 is the text colour and 1 the background; a source pixel of its
/// context's background colour becomes 1.
uint32_t destinationValue(const Dc& dc, const Surface& dest, const Surface& source, uint32_t raw,
                          COLORREF sourceBkColour, bool sameFormat) {
    const bool sourceMono = source.bitsPerPixel() == 1, destMono = dest.bitsPerPixel() == 1;
    if (sourceMono && !destMono)
        return dest.rawFor(deviceColour(dc, raw ? dc.state.bkColour : dc.state.textColour));
    if (!sourceMono && destMono) return source.colourOf(raw) == (sourceBkColour & kColourMask) ? 1U : 0U;
    if (sameFormat || (sourceMono && destMono)) return raw;
    return dest.rawFor(source.colourOf(raw));
}

/// Copies `src` into the device rectangle (x0, y0)-(x1, y1) of `dc` (corners in any order, which
/// mirrors), scaling to fit, through the context's clip.
BOOL blit(Dc& dc, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const BlitSource* src, DWORD rop) {
    Surface* dest = dc.surface();
    if (!dest) return FALSE;
    const RECT area{LONG(clampRow(std::min(x0, x1))), LONG(clampRow(std::min(y0, y1))),
                    LONG(clampRow(std::max(x0, x1))), LONG(clampRow(std::max(y0, y1)))};
    const PixelSet visible = dc.drawable().intersect(PixelSet(area));
    if (visible.empty()) return TRUE;
    if (!src && paintPatternDirect(dc, *dest, visible, rop)) return TRUE;
    const int64_t dw = x1 - x0, dh = y1 - y0;
    std::shared_ptr<Surface> snapshot;
    Surface* source = nullptr;
    int64_t sx0 = 0, sy0 = 0, sw = 0, sh = 0;
    if (src) {
        source = src->surface;
        sx0 = src->rect.left;
        sy0 = src->rect.top;
        sw = int64_t{src->rect.right} - src->rect.left;
        sh = int64_t{src->rect.bottom} - src->rect.top;
        if (sw == 0 || sh == 0) return TRUE;
        // A blit within one surface reads the pixels as they were before it.
        if (source == dest) {
            snapshot = copySurface(*source);
            if (!snapshot) return FALSE;
            source = snapshot.get();
        }
    }
    // The common copy of a 32-bit picture at its own size needs no scaling or raster operation.
    if (source && rop == SRCCOPY && source->bitsPerPixel() == 32 && dest->bitsPerPixel() == 32 && dw == sw &&
        dh == sh && dw > 0 && dh > 0) {
        copyPixels(*dest, *source, visible, x0 - sx0, y0 - sy0);
        return TRUE;
    }
    const uint32_t mask = dest->rawMask();
    const bool sameFormat = source && source->sameFormat(*dest);
    const Paint* pattern = dc.state.brushObject ? &dc.state.brushObject->paint : nullptr;
    const int shrinkMode = dc.state.stretchMode;
    for (const RECT& r : visible.rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            Span rows;
            if (source) {
                rows = spanOf(y - std::min(y0, y1), dh, sy0, sh, shrinkMode);
                if (rows.centre < 0 || rows.centre >= source->height()) continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                uint32_t s = 0;
                if (source) {
                    const Span columns = spanOf(x - std::min(x0, x1), dw, sx0, sw, shrinkMode);
                    if (columns.centre < 0 || columns.centre >= source->width()) continue;
                    s = destinationValue(dc, *dest, *source, shrunk(*source, columns, rows, shrinkMode),
                                         src->bkColour, sameFormat);
                }
                COLORREF p = 0;
                if (pattern) paintColourAt(dc, *pattern, x, y, p);
                dest->setRaw(x, y, applyRop3(rop, dest->rawFor(p), s, dest->raw(x, y)) & mask);
            }
        }
    }
    return TRUE;
}

BOOL stretch(HDC dest, int x, int y, int width, int height, HDC source, int xs, int ys, int ws, int hs,
             DWORD rop) {
    auto d = findDc(dest);
    if (!d) return FALSE;
    int64_t x0, y0, x1, y1;
    deviceCorners(*d, x, y, width, height, x0, y0, x1, y1);
    if (!usesSource(rop)) return blit(*d, x0, y0, x1, y1, nullptr, rop);
    auto s = findDc(source);
    if (!s || !s->surface()) return FALSE;
    int64_t sx0, sy0, sx1, sy1;
    deviceCorners(*s, xs, ys, ws, hs, sx0, sy0, sx1, sy1);
    BlitSource src;
    src.surface = s->surface();
    src.rect = RECT{LONG(clampRow(sx0)), LONG(clampRow(sy0)), LONG(clampRow(sx1)), LONG(clampRow(sy1))};
    src.bkColour = deviceColour(*s, s->state.bkColour);
    return blit(*d, x0, y0, x1, y1, &src, rop);
}

/// Calls `visit` for each pixel of the destination rectangle that the context lets through,
/// with the source pixel nearest to it (a source and destination of one surface read a copy).
/// Rectangles are in each context's logical units.
template <typename Visit>
BOOL eachSampledPixel(Dc& d, const RECT& destRect, Dc& s, const RECT& sourceRect, Visit visit) {
    Surface* target = d.surface();
    const int width = destRect.right - destRect.left, height = destRect.bottom - destRect.top;
    const int widthSource = sourceRect.right - sourceRect.left;
    const int heightSource = sourceRect.bottom - sourceRect.top;
    if (!target || width == 0 || height == 0 || widthSource == 0 || heightSource == 0) return TRUE;
    int64_t x0, y0, x1, y1, sx0, sy0, sx1, sy1;
    deviceCorners(d, destRect.left, destRect.top, width, height, x0, y0, x1, y1);
    deviceCorners(s, sourceRect.left, sourceRect.top, widthSource, heightSource, sx0, sy0, sx1, sy1);
    Surface* from = s.surface();
    std::shared_ptr<Surface> snapshot;
    if (from == target) {
        snapshot = copySurface(*from);
        if (!snapshot) return FALSE;
        from = snapshot.get();
    }
    const RECT area{LONG(clampRow(std::min(x0, x1))), LONG(clampRow(std::min(y0, y1))),
                    LONG(clampRow(std::max(x0, x1))), LONG(clampRow(std::max(y0, y1)))};
    for (const RECT& r : d.drawable().intersect(PixelSet(area)).rects()) {
        for (int py = r.top; py < r.bottom; ++py) {
            const Span rows = spanOf(py - area.top, y1 - y0, sy0, sy1 - sy0, COLORONCOLOR);
            if (rows.centre < 0 || rows.centre >= from->height()) continue;
            for (int px = r.left; px < r.right; ++px) {
                const Span columns = spanOf(px - area.left, x1 - x0, sx0, sx1 - sx0, COLORONCOLOR);
                if (columns.centre < 0 || columns.centre >= from->width()) continue;
                visit(*target, px, py, *from, int(columns.centre), int(rows.centre));
            }
        }
    }
    return TRUE;
}

}  // namespace

namespace headless {

namespace {

/// Gives each pixel of an image that a run-length stream passed over the colour `fill` names
/// for it, if any; the image's top-left pixel is column `left` and row `top` of the picture
/// from its top.
template <typename Fill>
void fillSkippedPixels(Surface& image, const RunLengthImage& expanded, int left, int top, Fill fill) {
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const size_t at = size_t(top + row) * size_t(expanded.layout.width) + size_t(left + column);
            if (expanded.written[at]) continue;
            if (const std::optional<COLORREF> c = fill(column, row))
                image.setRaw(column, row, image.rawFor(*c));
        }
}

/// Draws a run-length picture out into an image of columns [cl, cr) and rows [ct, cb) (from the
/// top), the pixels its stream passes over as `skipped` and the drawing say: `keep` when the
/// picture is copied at its own size, the image's top-left pixel landing on device pixel (x, y).
std::shared_ptr<Surface> runLengthImage(const DibLayout& layout, const void* bits, int cl, int ct, int cr,
                                        int cb, SkippedPixels skipped, bool keep, Dc& dc, int64_t x,
                                        int64_t y) {
    const RunLengthImage expanded =
        expandRunLength(layout, std::span(static_cast<const uint8_t*>(bits), layout.imageBytes));
    auto image = surfaceFromDib(expanded.layout, expanded.indices.data(), cl, ct, cr - cl, cb - ct);
    if (!image) return nullptr;
    if (skipped == SkippedPixels::Black) {
        fillSkippedPixels(*image, expanded, cl, ct, [](int, int) { return std::optional(RGB(0, 0, 0)); });
    } else if (Surface* target = dc.surface(); keep && target) {
        fillSkippedPixels(*image, expanded, cl, ct, [&](int column, int row) -> std::optional<COLORREF> {
            const int64_t px = x + column, py = y + row;
            if (px < 0 || py < 0 || px >= target->width() || py >= target->height()) return std::nullopt;
            return target->colour(int(px), int(py));
        });
    }
    return image;
}

}  // namespace

int stretchDibits(HDC hdc, int x, int y, int width, int height, int xSource, int ySource, int widthSource,
                  int heightSource, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop,
                  SkippedPixels skipped) {
    auto dc = findDc(hdc);
    DibLayout layout;
    if (!dc || !bits || !info) return 0;
    if (!readDibLayout(info, usage, layout)) {
        // Compressed pictures are for the printers that take them.
        const DWORD compression = info->bmiHeader.biCompression;
        if (compression == BI_JPEG || compression == BI_PNG) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (widthSource == 0 || heightSource == 0) return 0;
    if (auto* m = meta::recorderOf(hdc))
        m->stretchDib(RECT{x, y, x + width, y + height},
                      RECT{xSource, ySource, xSource + widthSource, ySource + heightSource}, info, bits,
                      usage, rop);
    // The source rectangle counts rows from the bottom of a bottom-up image.
    // A negative extent runs backwards from the pixel it starts on.
    const int64_t backX = widthSource < 0 ? 1 : 0, backY = heightSource < 0 ? 1 : 0;
    const int64_t sl = std::min<int64_t>(xSource, int64_t{xSource} + widthSource) + backX;
    const int64_t sr = std::max<int64_t>(xSource, int64_t{xSource} + widthSource) + backX;
    int64_t st = std::min<int64_t>(ySource, int64_t{ySource} + heightSource) + backY;
    int64_t sb = std::max<int64_t>(ySource, int64_t{ySource} + heightSource) + backY;
    if (layout.bottomUp) {
        const int64_t t = layout.height - sb, b = layout.height - st;
        st = t;
        sb = b;
    }
    // Only the part of the source inside the image is converted.
    const int64_t cl = std::max<int64_t>(sl, 0), cr = std::min<int64_t>(sr, layout.width);
    const int64_t ct = std::max<int64_t>(st, 0), cb = std::min<int64_t>(sb, layout.height);
    if (cl >= cr || ct >= cb) return int(std::llabs(heightSource));
    int64_t x0, y0, x1, y1;
    deviceCorners(*dc, x, y, width, height, x0, y0, x1, y1);
    std::shared_ptr<Surface> image;
    if (runLength(layout)) {
        // A copy at the picture's own size leaves what the stream passes over as it was; any
        // other drawing takes those pixels in colour 0. Setting bits to the device always keeps
        // them.
        const bool whole = sl == 0 && st == 0 && sr == layout.width && sb == layout.height;
        const bool ownSize = x1 - x0 == sr - sl && y1 - y0 == sb - st && widthSource > 0 && heightSource > 0;
        const bool keep = rop == SRCCOPY && ownSize && (whole || skipped == SkippedPixels::Kept);
        image = runLengthImage(layout, bits, int(cl), int(ct), int(cr), int(cb), skipped, keep, *dc,
                               x0 + (cl - sl), y0 + (ct - st));
    } else {
        image = surfaceFromDib(layout, bits, int(cl), int(ct), int(cr - cl), int(cb - ct));
    }
    if (!image) return 0;
    BlitSource src;
    src.surface = image.get();
    // The rectangle relative to the converted part; mirroring follows the signs given.
    const bool flipX = widthSource < 0, flipY = heightSource < 0;
    src.rect = RECT{LONG(sl - cl), LONG(st - ct), LONG(sr - cl), LONG(sb - ct)};
    if (flipX) std::swap(src.rect.left, src.rect.right);
    if (flipY) std::swap(src.rect.top, src.rect.bottom);
    if (!blit(*dc, x0, y0, x1, y1, &src, rop)) return 0;
    return int(std::llabs(heightSource));
}

}  // namespace headless

extern "C" {

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, LPCVOID bits) {
    // A negative size counts as its magnitude.
    if (width == INT_MIN || height == INT_MIN || planes != 1) return nullptr;
    width = std::abs(width);
    height = std::abs(height);
    if (width == 0 || height == 0) return defaultBitmap();
    if (bitsPerPixel != 1 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    BITMAP bm{0,
              width,
              height,
              LONG(((int64_t{width} * bitsPerPixel + 15) / 16) * 2),
              WORD(planes),
              WORD(bitsPerPixel),
              const_cast<LPVOID>(bits)};
    return CreateBitmapIndirect(&bm);
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm || bm->bmWidth < 0 || bm->bmHeight < 0 || bm->bmPlanes != 1) return nullptr;
    if (bm->bmWidth == 0 || bm->bmHeight == 0) return defaultBitmap();
    const int bpp = bm->bmBitsPixel;
    if (bpp != 1 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
    auto surface = Surface::make(bm->bmWidth, bm->bmHeight, bpp == 1 ? 1 : 32, false);
    if (!surface) return nullptr;
    if (bm->bmBits) {
        const int64_t rowBytes = (int64_t{bm->bmWidth} * bpp + 15) / 16 * 2;
        if (bm->bmWidthBytes < rowBytes) return nullptr;
        const auto* bits = static_cast<const uint8_t*>(bm->bmBits);
        DibLayout layout;
        layout.width = bm->bmWidth;
        layout.height = bm->bmHeight;
        layout.bottomUp = false;
        layout.bitsPerPixel = bpp;
        layout.stride = bm->bmWidthBytes;
        layout.masks = bpp == 16 ? std::array<uint32_t, 3>{0xF800, 0x07E0, 0x001F}
                                 : std::array<uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
        layout.colours = {RGB(0, 0, 0), RGB(255, 255, 255)};
        for (int y = 0; y < bm->bmHeight; ++y)
            for (int x = 0; x < bm->bmWidth; ++x) {
                const COLORREF c = dibPixel(layout, bits, x, y);
                surface->setRaw(x, y, surface->rawFor(c));
            }
    }
    return addBitmap(std::move(surface));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int width, int height) {
    auto dc = findDc(hdc);
    // Unlike CreateBitmap, a negative size is refused rather than taken as its magnitude.
    if (!dc || width < 0 || height < 0) return nullptr;
    if (width == 0 || height == 0) return defaultBitmap();
    Surface* s = dc->surface();
    // A context holding a DIB section gives a DIB section of the same format.
    if (const Bitmap* selected = dc->state.bitmapObject.get();
        dc->memory && s && selected && selected->dibSection) {
        auto copy = Surface::make(width, height, s->bitsPerPixel(), s->bottomUp());
        if (!copy) return nullptr;
        copy->monoColours = s->monoColours;
        copy->colourTable = s->colourTable;
        copy->masks = s->masks;
        BITMAPINFOHEADER header = selected->dibHeader;
        header.biWidth = width;
        header.biHeight = s->bottomUp() ? height : -height;
        header.biSizeImage = DWORD(copy->byteSize());
        return addBitmap(std::move(copy), true, &header);
    }
    const bool mono = dc->memory && s && s->bitsPerPixel() == 1;
    return addBitmap(Surface::make(width, height, mono ? 1 : 32, false));
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, LPVOID* bits, HANDLE section,
                                DWORD offset) {
    if (bits) *bits = nullptr;
    if (hdc && !findDc(hdc)) return nullptr;
    DibLayout layout;
    if (section || offset || !readDibLayout(info, usage, layout)) return nullptr;
    // Packed pixels by masks at 16 bits only; 32-bit sections are plain blue, green, red.
    if (layout.compression != BI_RGB && layout.bitsPerPixel != 16) return nullptr;
    auto surface = Surface::make(layout.width, layout.height, layout.bitsPerPixel, layout.bottomUp);
    if (!surface) return nullptr;
    if (layout.bitsPerPixel == 1) surface->monoColours = {layout.colours[0], layout.colours[1]};
    if (surface->indexed() && layout.bitsPerPixel > 1) surface->colourTable = layout.colours;
    if (layout.bitsPerPixel == 16) surface->masks = layout.masks;
    BITMAPINFOHEADER header = info->bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biSizeImage = DWORD(surface->byteSize());
    uint8_t* pixels = surface->bits();
    HBITMAP handle = addBitmap(std::move(surface), true, &header);
    if (handle && bits) *bits = pixels;
    return handle;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
                     UINT usage) {
    auto b = find<Bitmap>(bitmap);
    if (!findDc(hdc) || !b || !info || usage != DIB_RGB_COLORS) return 0;
    Surface& s = *b->surface;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    if (!bits && h.biBitCount == 0) {
        // Only the description is asked for.
        h.biWidth = s.width();
        h.biHeight = s.height();
        h.biPlanes = 1;
        h.biBitCount = WORD(s.bitsPerPixel());
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(((int64_t{s.width()} * s.bitsPerPixel() + 31) / 32) * 4 * s.height());
        return 1;
    }
    const int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    if (h.biCompression != BI_RGB) return 0;
    // The image as asked for, one row at a time: its values are those of a surface of that depth,
    // with the bitmap's own table when it has one of the same size, else the default one.
    auto row = Surface::make(s.width(), 1, bpp, false);
    if (!row) return 0;
    const bool ownTable = s.bitsPerPixel() == bpp && s.indexed();
    if (bpp == 1) {
        if (s.bitsPerPixel() == 1) row->monoColours = s.monoColours;
        info->bmiColors[0] = RGBQUAD{GetBValue(row->monoColours[0]), GetGValue(row->monoColours[0]),
                                     GetRValue(row->monoColours[0]), 0};
        (&info->bmiColors[0])[1] = RGBQUAD{GetBValue(row->monoColours[1]), GetGValue(row->monoColours[1]),
                                           GetRValue(row->monoColours[1]), 0};
    } else if (bpp <= 8) {
        row->colourTable = ownTable ? s.colourTable : defaultColourTable(bpp);
        for (size_t i = 0; i < row->colourTable.size(); ++i) {
            const COLORREF c = row->colourTable[i];
            (&info->bmiColors[0])[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
        }
        h.biClrUsed = 0;
    }
    const int64_t stride = row->stride();
    const bool bottomUp = h.biHeight >= 0;
    h.biWidth = s.width();
    h.biSizeImage = DWORD(stride * s.height());
    if (!bits) return int(std::min<int64_t>(lines, s.height()));
    const int64_t first = start, last = std::min<int64_t>(int64_t{start} + lines, s.height());
    if (first >= last) return 0;
    auto* out = static_cast<uint8_t*>(bits);
    const bool copyValues = s.sameFormat(*row) || (bpp == 1 && s.bitsPerPixel() == 1);
    for (int64_t scan = first; scan < last; ++scan) {
        // Scan line 0 is the bottom row of a bottom-up image and the top row of a top-down one.
        const int y = bottomUp ? int(s.height() - 1 - scan) : int(scan);
        for (int x = 0; x < s.width(); ++x)
            row->setRaw(x, 0, copyValues ? s.raw(x, y) : row->rawFor(s.colour(x, y)));
        std::memcpy(out + (scan - first) * stride, row->bits(), size_t(stride));
    }
    return int(last - first);
}

BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                   DWORD rop) {
    if (auto* m = meta::recorderOf(dest))
        m->blit(meta::Emr::BitBlt, RECT{x, y, x + width, y + height}, source,
                RECT{xSource, ySource, xSource + width, ySource + height}, rop);
    return stretch(dest, x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL WINAPI StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                       int widthSource, int heightSource, DWORD rop) {
    if (auto* m = meta::recorderOf(dest))
        m->blit(meta::Emr::StretchBlt, RECT{x, y, x + width, y + height}, source,
                RECT{xSource, ySource, xSource + widthSource, ySource + heightSource}, rop);
    return stretch(dest, x, y, width, height, source, xSource, ySource, widthSource, heightSource, rop);
}

int WINAPI StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSource, int ySource,
                         int widthSource, int heightSource, LPCVOID bits, const BITMAPINFO* info, UINT usage,
                         DWORD rop) {
    return stretchDibits(hdc, x, y, width, height, xSource, ySource, widthSource, heightSource, bits, info,
                         usage, rop, SkippedPixels::ByDrawing);
}

BOOL WINAPI GdiFlush() { return TRUE; }

BOOL WINAPI GdiAlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                          int widthSource, int heightSource, BLENDFUNCTION blend) {
    // Neither rectangle may run backwards, and over is the only operation.
    if (blend.BlendOp != AC_SRC_OVER || width < 0 || height < 0 || widthSource < 0 || heightSource < 0)
        return FALSE;
    auto d = findDc(dest);
    auto s = findDc(source);
    if (!d || !s || !s->surface()) return FALSE;
    if (auto* m = meta::recorderOf(dest)) {
        const DWORD packed = DWORD{blend.BlendOp} | DWORD{blend.BlendFlags} << 8 |
                             DWORD{blend.SourceConstantAlpha} << 16 | DWORD{blend.AlphaFormat} << 24;
        m->blit(meta::Emr::AlphaBlend, RECT{x, y, x + width, y + height}, source,
                RECT{xSource, ySource, xSource + widthSource, ySource + heightSource}, packed);
    }
    const bool ownAlpha = blend.AlphaFormat == AC_SRC_ALPHA && s->surface()->bitsPerPixel() == 32;
    const uint32_t constant = blend.SourceConstantAlpha;
    return eachSampledPixel(
        *d, RECT{x, y, x + width, y + height}, *s,
        RECT{xSource, ySource, xSource + widthSource, ySource + heightSource},
        [&](Surface& target, int px, int py, Surface& from, int cx, int cy) {
            const COLORREF c = from.colour(cx, cy);
            const uint32_t alpha = ownAlpha ? from.row(cy)[4 * size_t(cx) + 3] : 255U;
            // A source with its own alpha is premultiplied; one without is scaled here.
            const uint32_t sourceAlpha = alpha * constant / 255;
            const uint32_t colourScale = ownAlpha ? constant : sourceAlpha;
            const COLORREF under = target.colour(px, py);
            auto channel = [&](uint32_t over, uint32_t below) {
                return std::min<uint32_t>(255, over * colourScale / 255 + below * (255 - sourceAlpha) / 255);
            };
            const COLORREF mixed =
                RGB(channel(GetRValue(c), GetRValue(under)), channel(GetGValue(c), GetGValue(under)),
                    channel(GetBValue(c), GetBValue(under)));
            target.setRaw(px, py, target.rawFor(mixed));
        });
}

BOOL WINAPI GdiTransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource,
                              int ySource, int widthSource, int heightSource, UINT transparent) {
    if (width < 0 || height < 0 || widthSource < 0 || heightSource < 0) return FALSE;
    auto d = findDc(dest);
    auto s = findDc(source);
    if (!d || !s || !s->surface()) return FALSE;
    if (auto* m = meta::recorderOf(dest))
        m->blit(meta::Emr::TransparentBlt, RECT{x, y, x + width, y + height}, source,
                RECT{xSource, ySource, xSource + widthSource, ySource + heightSource}, transparent);
    const COLORREF key = deviceColour(*s, transparent) & 0xFFFFFF;
    return eachSampledPixel(*d, RECT{x, y, x + width, y + height}, *s,
                            RECT{xSource, ySource, xSource + widthSource, ySource + heightSource},
                            [&](Surface& target, int px, int py, Surface& from, int cx, int cy) {
                                const COLORREF c = from.colour(cx, cy);
                                if (c != key) target.setRaw(px, py, target.rawFor(c));
                            });
    return TRUE;
}

}  // extern "C"
