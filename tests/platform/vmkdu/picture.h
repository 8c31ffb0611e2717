/*
 * Writes and reads a narrow form of PNG and compares two pictures by where their ink lies. Writing
 * puts a filter byte before each row, wraps the rows in stored deflate blocks inside a zlib
 * stream, and frames that as chunks with checksums; reading undoes the same steps and refuses
 * block types and row filters that the writer does not use. The comparison reduces both pictures
 * to a grid of inked cells and counts the cells that have no counterpart nearby. The functions
 * share no state except a checksum table built on first use.
 */
#pragma once
// Pictures for the text tests: 24-bit RGB images read from and written to PNG files (written
// uncompressed, and read back only in that form), and a comparison that forgives the small
// differences between glyph rasterisers but not a missing, moved or turned word.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace figeng_test {

struct Picture {
    int width = 0;
    int height = 0;
    /// Rows from the top, 3 bytes (red, green, blue) per pixel.
    std::vector<uint8_t> rgb;

    // The coordinates are not checked, so x and y must lie inside the picture. In a picture 10
    // pixels wide, (2, 3) gives byte (3 * 10 + 2) * 3 = 96.
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

namespace png {

// The CRC that PNG chunks carry, taken a byte at a time through a table built on the first call.
// The value is inverted on entry and on exit, so an earlier result can be passed as crc to
// continue over more data.
inline uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 0x01020304 is appended as 1, 2, 3, 4.
inline void putBig(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

inline uint32_t getBig(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Appends length, type, data and CRC. The CRC covers the type and the data but not the length, so
// start is taken after the length is written. The type must have at least four characters.
inline void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig(out, crc32(&out[start], out.size() - start));
}

constexpr uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace png

inline bool writePng(const std::string& path, const Picture& picture) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < picture.height; ++y) {
        // Each PNG row begins with its filter type; 0 means that the bytes follow unchanged.
        raw.push_back(0);
        const uint8_t* row = picture.at(0, y);
        raw.insert(raw.end(), row, row + size_t(picture.width) * 3);
    }
    // The two zlib header bytes: deflate with a 32 KB window, the second byte chosen so that
    // 0x7801 is a multiple of 31, as zlib requires.
    std::vector<uint8_t> z{0x78, 0x01};
    // The two sums of Adler-32, kept modulo 65521. The checksum covers the raw rows, not the
    // blocks they are packed into, and closes the stream with b in the upper half.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so 150000 bytes become blocks of 65535, 65535 and 18930.
    // The test for done == 0 lets empty data through once, because the stream still needs a final
    // block; the break then ends the loop.
    for (size_t done = 0; done < raw.size() || done == 0;) {
        const size_t n = std::min<size_t>(raw.size() - done, 65535);
        // Bit 0 marks the last block and the zero type bits mark it as stored. The length and its
        // complement follow, low byte first, unlike the numbers of PNG itself.
        z.push_back(done + n == raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + ptrdiff_t(done), raw.begin() + ptrdiff_t(done + n));
        done += n;
        if (n == 0) break;
    }
    png::putBig(z, b << 16 | a);
    std::vector<uint8_t> header;
    png::putBig(header, uint32_t(picture.width));
    png::putBig(header, uint32_t(picture.height));
    // 8 bits per channel, colour type 2 (RGB), then the standard compression and filter methods
    // and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<uint8_t> file(std::begin(png::kSignature), std::end(png::kSignature));
    png::chunk(file, "IHDR", header);
    png::chunk(file, "IDAT", z);
    png::chunk(file, "IEND", {});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered bytes may fail only when they are flushed.
    return std::fclose(f) == 0 && written;
}

inline std::optional<Picture> readPng(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> file;
    uint8_t buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        file.insert(file.end(), buffer, buffer + n);
    std::fclose(f);
    if (file.size() < 8 || !std::equal(std::begin(png::kSignature), std::end(png::kSignature), file.begin()))
        return std::nullopt;
    Picture picture;
    std::vector<uint8_t> z;
    // Chunks start after the 8-byte signature, and each adds 12 bytes to its data for length, type
    // and CRC. The 13-byte IHDR therefore moves at from 8 to 33.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = png::getBig(&file[at]);
        if (at + 12 + length > file.size()) return std::nullopt;
        const std::string type(file.begin() + ptrdiff_t(at + 4), file.begin() + ptrdiff_t(at + 8));
        const uint8_t* data = &file[at + 8];
        if (type == "IHDR" && length >= 13) {
            picture.width = int(png::getBig(data));
            picture.height = int(png::getBig(data + 4));
            if (data[8] != 8 || data[9] != 2 || picture.width <= 0 || picture.height <= 0)
                return std::nullopt;
        } else if (type == "IDAT") {
            // The data of all IDAT chunks forms one zlib stream, so the pieces are joined before
            // any block is decoded.
            z.insert(z.end(), data, data + length);
        }
        at += 12 + length;
    }
    // Only uncompressed blocks, as writePng makes them.
    std::vector<uint8_t> raw;
    // Starts past the two zlib header bytes; each block needs 5 bytes for its flags, length and
    // complement before its data.
    for (size_t at = 2; at + 5 <= z.size();) {
        const bool last = z[at] & 1;
        if ((z[at] >> 1) != 0) return std::nullopt;
        const size_t n = size_t(z[at + 1]) | size_t(z[at + 2]) << 8;
        if (at + 5 + n > z.size()) return std::nullopt;
        raw.insert(raw.end(), z.begin() + ptrdiff_t(at + 5), z.begin() + ptrdiff_t(at + 5 + n));
        at += 5 + n;
        if (last) break;
    }
    const size_t rowBytes = size_t(picture.width) * 3;
    // Every row must be present with its filter byte: a picture 2 pixels wide and 3 high needs (6
    // + 1) * 3 = 21 bytes.
    if (raw.size() != (rowBytes + 1) * size_t(picture.height)) return std::nullopt;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = &raw[size_t(y) * (rowBytes + 1)];
        if (row[0] != 0) return std::nullopt;
        picture.rgb.insert(picture.rgb.end(), row + 1, row + 1 + rowBytes);
    }
    return picture;
}

/// Ink cells: the picture cut into square cells, each marked when enough of its pixels are dark.
inline std::vector<bool> inkCells(const Picture& p, int cell, int columns, int rows) {
    std::vector<bool> ink(size_t(columns) * size_t(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int dark = 0;
            for (int y = r * cell; y < std::min(p.height, (r + 1) * cell); ++y)
                for (int x = c * cell; x < std::min(p.width, (c + 1) * cell); ++x) {
                    const uint8_t* px = p.at(x, y);
                    // The darkest channel decides, so saturated red or blue text counts as ink
                    // although its other channels may be bright.
                    dark += std::min({px[0], px[1], px[2]}) < 160;
                }
            ink[size_t(r) * size_t(columns) + size_t(c)] = dark >= 3;
        }
    return ink;
}

/// Cells inked in one picture with no ink in the other within one cell around them. The
/// difference picture shows them red (ink only in the expected picture) or blue (only in the
/// actual one) over a faint copy of the actual picture.
inline int unmatchedInk(const Picture& expected, const Picture& actual, Picture* difference, int cell = 6) {
    if (expected.width != actual.width || expected.height != actual.height) return -1;
    // Rounds up so that the edges get cells of their own: a width of 100 with cells of 6 gives 17
    // columns, the last one 4 pixels wide.
    const int columns = (actual.width + cell - 1) / cell, rows = (actual.height + cell - 1) / cell;
    const std::vector<bool> a = inkCells(expected, cell, columns, rows),
                            b = inkCells(actual, cell, columns, rows);
    // Looks at the cell itself and its eight neighbours, leaving out those beyond the grid. Ink
    // that moved into an adjoining cell is thus still matched.
    auto near = [&](const std::vector<bool>& ink, int c, int r) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = c + dc, rr = r + dr;
                if (cc >= 0 && rr >= 0 && cc < columns && rr < rows &&
                    ink[size_t(rr) * size_t(columns) + size_t(cc)])
                    return true;
            }
        return false;
    };
    if (difference) {
        *difference = actual;
        // Keeps a quarter of each channel's distance from white: 0 becomes 192 and 255 stays 255,
        // so the marks stand out.
        for (uint8_t& v : difference->rgb) v = uint8_t(255 - (255 - v) / 4);
    }
    int unmatched = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(r) * size_t(columns) + size_t(c);
            // Both cannot hold at once: missing requires that the other picture has no ink even in
            // this very cell, and extra requires that it has. One colour choice below is therefore
            // enough.
            const bool missing = a[i] && !near(b, c, r), extra = b[i] && !near(a, c, r);
            if (!missing && !extra) continue;
            ++unmatched;
            if (!difference) continue;
            for (int y = r * cell; y < std::min(actual.height, (r + 1) * cell); ++y)
                for (int x = c * cell; x < std::min(actual.width, (c + 1) * cell); ++x) {
                    uint8_t* px = &difference->rgb[(size_t(y) * size_t(actual.width) + size_t(x)) * 3];
                    px[0] = missing ? 255 : 0;
                    px[1] = 0;
                    px[2] = missing ? 0 : 255;
                }
        }
    return unmatched;
}

}  // namespace figeng_test
