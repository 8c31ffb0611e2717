#include "bitmap_formats.h"

#include <bit>
#include <cstring>

namespace headless {
namespace {

/// Reads an unaligned little-endian value.
template <typename T>
T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint8_t channel(uint32_t value, uint32_t mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t bits = mask >> shift;
    const uint32_t v = (value & mask) >> shift;
    return uint8_t(bits >= 255 ? (v >> (std::bit_width(bits) - 8)) : (v * 255 + bits / 2) / bits);
}

}  // namespace

bool readDibLayout(const BITMAPINFO* info, UINT usage, DibLayout& layout) {
    if (!info || usage != DIB_RGB_COLORS) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return false;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > kMaxSurfaceSide) return false;
    const int64_t rows = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
    if (rows > kMaxSurfaceSide || int64_t{h.biWidth} * rows > kMaxSurfacePixels) return false;
    layout.width = h.biWidth;
    layout.height = int(rows);
    layout.bottomUp = h.biHeight > 0;
    layout.bitsPerPixel = h.biBitCount;
    layout.compression = h.biCompression;
    switch (h.biBitCount) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (h.biCompression != BI_RGB) return false;
            break;
        case 16:
        case 32:
            if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
            break;
        default:
            return false;
    }
    layout.stride = int(((int64_t{layout.width} * h.biBitCount + 31) / 32) * 4);
    const auto* base = reinterpret_cast<const uint8_t*>(info);
    size_t offset = h.biSize;
    if (h.biCompression == BI_BITFIELDS) {
        // A plain header is followed by the three masks; the larger headers hold them inside.
        const uint8_t* m = h.biSize == sizeof(BITMAPINFOHEADER) ? base + offset : base + 40;
        layout.masks = {load<uint32_t>(m), load<uint32_t>(m + 4), load<uint32_t>(m + 8)};
        if (h.biSize == sizeof(BITMAPINFOHEADER)) offset += 12;
    } else if (h.biBitCount == 16) {
        layout.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (h.biBitCount == 32) {
        layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
    if (h.biBitCount <= 8) {
        const uint32_t most = 1U << h.biBitCount;
        const uint32_t count = h.biClrUsed == 0 ? most : std::min(h.biClrUsed, most);
        layout.colours.resize(most, RGB(0, 0, 0));
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* q = base + offset + 4 * i;
            layout.colours[i] = RGB(q[2], q[1], q[0]);
        }
        offset += 4 * size_t(count);
    }
    layout.headerBytes = offset;
    return true;
}

COLORREF dibPixel(const DibLayout& layout, const uint8_t* bits, int x, int memoryRow) {
    const uint8_t* row = bits + size_t(memoryRow) * size_t(layout.stride);
    switch (layout.bitsPerPixel) {
        case 1:
            return layout.colours[(row[x >> 3] >> (7 - (x & 7))) & 1U];
        case 4:
            return layout.colours[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15U];
        case 8:
            return layout.colours[row[x]];
        case 16: {
            const uint32_t v = load<uint16_t>(row + 2 * x);
            return RGB(channel(v, layout.masks[0]), channel(v, layout.masks[1]), channel(v, layout.masks[2]));
        }
        case 24:
            return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default: {
            const uint32_t v = load<uint32_t>(row + 4 * x);
            return RGB(channel(v, layout.masks[0]), channel(v, layout.masks[1]), channel(v, layout.masks[2]));
        }
    }
}

std::shared_ptr<Surface> surfaceFromDib(const DibLayout& layout, const void* bits, int x0, int y0, int w,
                                        int h) {
    auto s = Surface::make(w, h, 32, false);
    if (!s || !bits) return nullptr;
    const auto* b = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < h; ++y) {
        const int row = y0 + y;
        const int memoryRow = layout.bottomUp ? layout.height - 1 - row : row;
        for (int x = 0; x < w; ++x) s->setRaw(x, y, dibPixel(layout, b, x0 + x, memoryRow));
    }
    return s;
}

std::shared_ptr<Surface> surfaceFromPackedDib(const void* packed) {
    DibLayout layout;
    const auto* info = static_cast<const BITMAPINFO*>(packed);
    if (!readDibLayout(info, DIB_RGB_COLORS, layout)) return nullptr;
    return surfaceFromDib(layout, static_cast<const uint8_t*>(packed) + layout.headerBytes, 0, 0,
                          layout.width, layout.height);
}

std::shared_ptr<Surface> copySurface(Surface& source) {
    auto s = Surface::make(source.width(), source.height(), source.bitsPerPixel(), source.bottomUp());
    if (!s) return nullptr;
    std::memcpy(s->bits(), source.bits(), source.byteSize());
    s->monoColours = source.monoColours;
    s->colourTable = source.colourTable;
    s->masks = source.masks;
    return s;
}

}  // namespace headless
