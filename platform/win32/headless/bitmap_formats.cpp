/*
 * Turns device-independent bitmaps into surfaces. readDibLayout checks a header and reduces it to
 * a DibLayout, which the other functions then rely on without checking it again. Rows are decoded
 * pixel by pixel through dibPixel, which surfaceFromDib calls for each pixel of the rectangle it
 * is given. A run-length stream has no rows to index, so expandRunLength must first draw it out
 * into 8-bit rows with a layout to match.
 */
#include "bitmap_formats.h"

#include <bit>
#include <cstring>

namespace headless {
namespace {

/// Reads an unaligned little-endian value.
template <typename T>
T load(const uint8_t* p) {
    // Copied rather than read through a cast pointer, since masks and pixels may lie at addresses
    // not aligned for T.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Scales the field under a mask to 0..255. Narrow fields are scaled with rounding: under 0x7C00 a
// field of 16 out of 31 gives (16 * 255 + 15) / 31 = 132. Fields of 8 bits or more keep their top
// 8. An empty mask gives 0 before the shift, which would otherwise be by 32.
uint8_t channel(uint32_t value, uint32_t mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t bits = mask >> shift;
    const uint32_t v = (value & mask) >> shift;
    return uint8_t(bits >= 255 ? (v >> (std::bit_width(bits) - 8)) : (v * 255 + bits / 2) / bits);
}

}  // namespace

// The layout is filled in as the checks proceed, so it is meaningful only after a true result.
// Pass a fresh one: masks and colours are set only for the depths that use them.
bool readDibLayout(const BITMAPINFO* info, UINT usage, DibLayout& layout) {
    if (!info || usage != DIB_RGB_COLORS) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return false;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > kMaxSurfaceSide) return false;
    // Widened before negating, as the lowest 32-bit height has no positive counterpart; it becomes
    // 2147483648 and fails the size limit.
    const int64_t rows = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
    if (rows > kMaxSurfaceSide || int64_t{h.biWidth} * rows > kMaxSurfacePixels) return false;
    layout.width = h.biWidth;
    layout.height = int(rows);
    layout.bottomUp = h.biHeight > 0;
    layout.bitsPerPixel = h.biBitCount;
    layout.compression = h.biCompression;
    switch (h.biBitCount) {
        case 4:
        case 8:
            if (h.biCompression == (h.biBitCount == 8 ? BI_RLE8 : BI_RLE4)) {
                // The stream's length can come only from biSizeImage, so a zero there leaves
                // nothing to read by.
                if (!layout.bottomUp || h.biSizeImage == 0) return false;
                break;
            }
            if (h.biCompression != BI_RGB) return false;
            break;
        case 1:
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
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which gives 16 bytes.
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
        // The table gets its full size whatever the header lists, so no index read from the pixels
        // can fall outside it. With 4 bits and biClrUsed of 3, the other 13 entries are black.
        layout.colours.resize(most, RGB(0, 0, 0));
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* q = base + offset + 4 * i;
            // Entries are stored blue first.
            layout.colours[i] = RGB(q[2], q[1], q[0]);
        }
        offset += 4 * size_t(count);
    }
    layout.headerBytes = offset;
    layout.imageBytes =
        runLength(layout) ? size_t{h.biSizeImage} : size_t(layout.stride) * size_t(layout.height);
    return true;
}

namespace {

/// The escapes that follow a zero count in a run-length stream.
enum class RunEscape : uint8_t { EndOfLine = 0, EndOfBitmap = 1, Delta = 2 };

/// Walks a run-length stream, putting its pixels into an image of one byte a pixel.
class RunLengthReader {
  public:
    // Keeps references to the layout and the image, whose vectors must already have their final
    // size.
    RunLengthReader(const DibLayout& layout, std::span<const uint8_t> stream, RunLengthImage& out)
        : layout_(layout), stream_(stream), out_(out), nibbles_(layout.compression == BI_RLE4) {}

    // Takes the stream two bytes at a time. A count above zero repeats the value: 3, 7 draws three
    // pixels of index 7 at 8 bits, while at 4 bits 5, 0x12 alternates the halves as 1, 2, 1, 2, 1.
    // A zero count makes the value an escape code.
    void run() {
        while (y_ < layout_.height && fits(2)) {
            const uint8_t count = stream_[at_], value = stream_[at_ + 1];
            at_ += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i) put(nibbles_ ? nibble(value, i) : value);
            } else if (!escape(value)) {
                return;
            }
        }
    }

  private:
    // The subtraction cannot wrap, because at_ advances only over bytes that this test has already
    // granted.
    bool fits(size_t n) const { return n <= stream_.size() - at_; }

    static uint8_t nibble(uint8_t pair, int i) { return uint8_t((i & 1) ? pair & 15 : pair >> 4); }

    /// Follows the code after a zero count; false where the stream ends.
    bool escape(uint8_t code) {
        // Codes of 3 and above match no case and fall through to the absolute run below.
        switch (RunEscape(code)) {
            case RunEscape::EndOfLine:
                x_ = 0;
                ++y_;
                return true;
            case RunEscape::EndOfBitmap:
                return false;
            case RunEscape::Delta:
                if (!fits(2)) return false;
                x_ += stream_[at_];
                y_ += stream_[at_ + 1];
                at_ += 2;
                return true;
        }
        // An absolute run of `code` pixels, its bytes padded to a whole word; a run that the
        // stream does not hold in full is not drawn.
        const size_t bytes = nibbles_ ? (size_t{code} + 1) / 2 : code;
        // Five 4-bit pixels take 3 bytes and are padded to 4; the padding must be skipped too, or
        // the next code would be read from it.
        const size_t padded = (bytes + 1) & ~size_t{1};
        if (!fits(padded)) return false;
        for (int i = 0; i < code; ++i)
            put(nibbles_ ? nibble(stream_[at_ + size_t(i) / 2], i) : stream_[at_ + size_t(i)]);
        at_ += padded;
        return true;
    }

    /// Puts one pixel at the pen and moves on; pixels past the row's end are lost.
    void put(uint8_t index) {
        if (x_ < layout_.width && y_ < layout_.height) {
            // The two outputs number rows differently: indices from the bottom, written from the
            // top. In a picture of 10 rows, pen row 0 is marked in row 9 of written.
            const int fromTop = layout_.height - 1 - y_;
            out_.indices[size_t(y_) * size_t(out_.layout.stride) + size_t(x_)] = index;
            out_.written[size_t(fromTop) * size_t(layout_.width) + size_t(x_)] = true;
        }
        // Moves even when the pixel was lost, so the rest of an overlong run stays off the row
        // instead of wrapping onto the next.
        ++x_;
    }

    const DibLayout& layout_;
    std::span<const uint8_t> stream_;
    RunLengthImage& out_;
    const bool nibbles_;
    size_t at_ = 0;
    // The pen, from the bottom-left pixel; deltas only move it right and up.
    int64_t x_ = 0;
    int64_t y_ = 0;
};

}  // namespace

RunLengthImage expandRunLength(const DibLayout& layout, std::span<const uint8_t> stream) {
    RunLengthImage out;
    // Copied for the size and colour table; the fields describing the rows are then replaced to
    // suit the expanded bytes.
    out.layout = layout;
    out.layout.compression = BI_RGB;
    out.layout.bitsPerPixel = 8;
    out.layout.bottomUp = true;
    out.layout.stride = (layout.width + 3) & ~3;
    out.layout.imageBytes = size_t(out.layout.stride) * size_t(layout.height);
    out.indices.assign(out.layout.imageBytes, 0);
    out.written.assign(size_t(layout.width) * size_t(layout.height), false);
    RunLengthReader(layout, stream, out).run();
    return out;
}

// Checks no bounds: x and memoryRow must lie inside the picture, and the colour table must cover
// every index the depth can hold.
COLORREF dibPixel(const DibLayout& layout, const uint8_t* bits, int x, int memoryRow) {
    const uint8_t* row = bits + size_t(memoryRow) * size_t(layout.stride);
    switch (layout.bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
            return layout.colours[(row[x >> 3] >> (7 - (x & 7))) & 1U];
        case 4:
            // Even columns sit in the high half of the byte.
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
    // The rectangle must already be cut to the picture, as stretchDibits does before calling.
    auto s = Surface::make(w, h, 32, false);
    if (!s || !bits) return nullptr;
    const auto* b = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < h; ++y) {
        const int row = y0 + y;
        // In a bottom-up picture of 10 rows, top row 0 is the last in memory, row 9.
        const int memoryRow = layout.bottomUp ? layout.height - 1 - row : row;
        for (int x = 0; x < w; ++x) s->setRaw(x, y, dibPixel(layout, b, x0 + x, memoryRow));
    }
    return s;
}

std::shared_ptr<Surface> surfaceFromPackedDib(const void* packed) {
    DibLayout layout;
    const auto* info = static_cast<const BITMAPINFO*>(packed);
    // Run-length streams make no pattern, as on Windows.
    if (!readDibLayout(info, DIB_RGB_COLORS, layout) || runLength(layout)) return nullptr;
    return surfaceFromDib(layout, static_cast<const uint8_t*>(packed) + layout.headerBytes, 0, 0,
                          layout.width, layout.height);
}

std::shared_ptr<Surface> copySurface(Surface& source) {
    auto s = Surface::make(source.width(), source.height(), source.bitsPerPixel(), source.bottomUp());
    if (!s) return nullptr;
    // Both surfaces share size, depth and row order, so the bytes can be copied as one block.
    std::memcpy(s->bits(), source.bits(), source.byteSize());
    // Raw values mean the same colours only with the same tables and masks, so these go along.
    s->monoColours = source.monoColours;
    s->colourTable = source.colourTable;
    s->masks = source.masks;
    return s;
}

}  // namespace headless
