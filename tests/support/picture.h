#pragma once
// Pictures for the picture tests: 24-bit RGB images read from and written to PNG files, and a
// comparison of ink that forgives the small differences between glyph rasterisers but not a missing,
// moved or turned word.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace figeng_test {

struct Picture {
    int width = 0;
    int height = 0;
    /// Rows from the top, 3 bytes (red, green, blue) per pixel.
    std::vector<uint8_t> rgb;

    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

/// Reads a PNG of any colour type as 24-bit RGB; nothing when the file is missing or unreadable.
std::optional<Picture> readPng(const std::string& path);

/// Writes the picture as a PNG, palette-indexed when it has 256 colours or fewer; false when the
/// file cannot be written whole. Not through stb's writer: it writes RGB alone at a weaker deflate,
/// and the reference pictures are kept small.
bool writePng(const std::string& path, const Picture& picture);

/// Ink cells: the picture cut into square cells, each marked when enough of its pixels are dark.
inline std::vector<bool> inkCells(const Picture& p, int cell, int columns, int rows) {
    std::vector<bool> ink(size_t(columns) * size_t(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int dark = 0;
            for (int y = r * cell; y < std::min(p.height, (r + 1) * cell); ++y)
                for (int x = c * cell; x < std::min(p.width, (c + 1) * cell); ++x) {
                    const uint8_t* px = p.at(x, y);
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
    const int columns = (actual.width + cell - 1) / cell, rows = (actual.height + cell - 1) / cell;
    const std::vector<bool> a = inkCells(expected, cell, columns, rows),
                            b = inkCells(actual, cell, columns, rows);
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
        for (uint8_t& v : difference->rgb) v = uint8_t(255 - (255 - v) / 4);
    }
    int unmatched = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(r) * size_t(columns) + size_t(c);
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
