#include "support/picture.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace figeng_test {

namespace {

constexpr int kChannels = 3;
constexpr size_t kMaxPaletteColours = 256;

// PNG colour types and row filters, as the file format numbers them.
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kColourTypeIndexed = 3;
enum Filter : uint8_t { None, Sub, Up, Average, Paeth, FilterCount };
/// Not a filter of the format: each row with the filter that suits it best.
constexpr Filter PerRow = FilterCount;

using Bytes = std::vector<uint8_t>;

/// The picture's rows as the PNG stores them before filtering: packed palette indices or RGB.
struct Scanlines {
    uint8_t colourType = kColourTypeRgb;
    uint8_t bitDepth = 8;
    /// Bytes of one pixel, at least 1: the distance at which the filters look back.
    size_t pixelBytes = kChannels;
    size_t rowBytes = 0;
    Bytes rows;
    /// Red, green, blue of each palette entry; empty for RGB.
    Bytes palette;
};

uint32_t colourAt(const uint8_t* px) { return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]; }

/// Palette indices packed at the smallest depth that holds them, when the picture has at most 256
/// colours. The palette lists the colours in the order they first appear, which keeps neighbouring
/// shades of a smooth edge near each other in the index too.
std::optional<Scanlines> indexedScanlines(const Picture& picture) {
    std::unordered_map<uint32_t, uint8_t> index;
    Scanlines out;
    out.colourType = kColourTypeIndexed;
    const size_t pixels = size_t(picture.width) * size_t(picture.height);
    Bytes indices(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t colour = colourAt(&picture.rgb[i * kChannels]);
        auto [at, added] = index.try_emplace(colour, uint8_t(index.size()));
        if (added) {
            if (index.size() > kMaxPaletteColours) return std::nullopt;
            out.palette.insert(out.palette.end(), &picture.rgb[i * kChannels],
                               &picture.rgb[i * kChannels] + 3);
        }
        indices[i] = at->second;
    }
    const size_t colours = index.size();
    out.bitDepth = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
    out.pixelBytes = 1;
    const size_t perByte = 8 / out.bitDepth;
    out.rowBytes = (size_t(picture.width) + perByte - 1) / perByte;
    out.rows.assign(out.rowBytes * size_t(picture.height), 0);
    for (size_t y = 0; y < size_t(picture.height); ++y)
        for (size_t x = 0; x < size_t(picture.width); ++x) {
            // The leftmost pixel sits in the byte's highest bits.
            const size_t shift = 8 - out.bitDepth * (x % perByte + 1);
            out.rows[y * out.rowBytes + x / perByte] |=
                uint8_t(indices[y * size_t(picture.width) + x] << shift);
        }
    return out;
}

Scanlines rgbScanlines(const Picture& picture) {
    Scanlines out;
    out.rowBytes = size_t(picture.width) * kChannels;
    out.rows = picture.rgb;
    return out;
}

uint8_t paethPredictor(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

/// One row filtered with one filter, its filter byte first; previous is null for the top row.
void filterRow(Filter filter, const uint8_t* row, const uint8_t* previous, size_t length, size_t pixelBytes,
               uint8_t* out) {
    out[0] = filter;
    for (size_t i = 0; i < length; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous ? previous[i] : 0;
        const int upLeft = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int predicted = 0;
        switch (filter) {
            case None:
                break;
            case Sub:
                predicted = left;
                break;
            case Up:
                predicted = up;
                break;
            case Average:
                predicted = (left + up) / 2;
                break;
            case Paeth:
                predicted = paethPredictor(left, up, upLeft);
                break;
            case FilterCount:
                break;
        }
        out[1 + i] = uint8_t(row[i] - predicted);
    }
}

/// The usual guess at the row filter that deflates best: the one whose bytes, read as signed,
/// add up to the least.
size_t signedSum(const uint8_t* bytes, size_t length) {
    size_t sum = 0;
    for (size_t i = 0; i < length; ++i) sum += size_t(std::abs(int(int8_t(bytes[i]))));
    return sum;
}

/// Every row with the same filter, or (PerRow) each row with the filter that guess picks.
Bytes filtered(const Scanlines& s, Filter choice) {
    const size_t stride = s.rowBytes + 1, height = s.rows.size() / s.rowBytes;
    Bytes out(stride * height);
    Bytes trial(stride);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = &s.rows[y * s.rowBytes];
        const uint8_t* previous = y ? row - s.rowBytes : nullptr;
        uint8_t* target = &out[y * stride];
        if (choice != PerRow) {
            filterRow(choice, row, previous, s.rowBytes, s.pixelBytes, target);
            continue;
        }
        size_t best = SIZE_MAX;
        for (uint8_t f = None; f < FilterCount; ++f) {
            filterRow(Filter(f), row, previous, s.rowBytes, s.pixelBytes, trial.data());
            const size_t sum = signedSum(trial.data() + 1, s.rowBytes);
            if (sum < best) {
                best = sum;
                std::memcpy(target, trial.data(), stride);
            }
        }
    }
    return out;
}

/// zlib's strongest deflate, with its widest window and most memory; nothing if zlib fails.
std::optional<Bytes> deflateStrongest(const Bytes& data) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return std::nullopt;
    Bytes out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

/// The smallest deflated stream over a few ways of filtering the rows. On the gallery's pages no
/// filter wins everywhere: flat pages pack best unfiltered, shaded ones with Up, Paeth or a filter
/// chosen row by row; Sub or Average alone never won, nor did zlib's other strategies by more than
/// a few bytes, so they are not tried.
std::optional<Bytes> smallestImageData(const Scanlines& s) {
    std::optional<Bytes> best;
    for (Filter f : {None, Up, Paeth, PerRow}) {
        std::optional<Bytes> packed = deflateStrongest(filtered(s, f));
        if (packed && (!best || packed->size() < best->size())) best = std::move(packed);
    }
    return best;
}

void putBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void putChunk(Bytes& out, const char type[5], const Bytes& data) {
    putBigEndian(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, uint32_t(crc32(0, &out[start], uInt(out.size() - start))));
}

Bytes pngFile(const Picture& picture, const Scanlines& s, const Bytes& imageData) {
    static constexpr std::array<uint8_t, 8> kSignature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    Bytes out(kSignature.begin(), kSignature.end());
    Bytes header;
    putBigEndian(header, uint32_t(picture.width));
    putBigEndian(header, uint32_t(picture.height));
    // Bit depth, colour type, then deflate, adaptive filtering and no interlace: the only choices.
    header.insert(header.end(), {s.bitDepth, s.colourType, 0, 0, 0});
    putChunk(out, "IHDR", header);
    if (s.colourType == kColourTypeIndexed) putChunk(out, "PLTE", s.palette);
    putChunk(out, "IDAT", imageData);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace

std::optional<Picture> readPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
    if (!pixels) return std::nullopt;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(pixels, pixels + size_t(width) * size_t(height) * kChannels);
    stbi_image_free(pixels);
    return picture;
}

bool writePng(const std::string& path, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != size_t(picture.width) * size_t(picture.height) * kChannels)
        return false;
    std::optional<Scanlines> indexed = indexedScanlines(picture);
    const Scanlines scanlines = indexed ? std::move(*indexed) : rgbScanlines(picture);
    const std::optional<Bytes> imageData = smallestImageData(scanlines);
    if (!imageData) return false;
    const Bytes file = pngFile(picture, scanlines, *imageData);
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!out || std::fwrite(file.data(), 1, file.size(), out.get()) != file.size()) return false;
    return std::fclose(out.release()) == 0;
}

}  // namespace figeng_test
