#pragma once
// Comparing a drawn page with its reference picture, forgiving what rasterisers do differently (an
// edge or a glyph stroke one pixel over, a shade of anti-aliasing) but not a missing label or
// shape. Both pictures are cut into square cells and compared by each cell's mean colour; a cell
// of one picture matches when a cell of the other within one cell has a close mean.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/picture.h"

namespace figeng_test {

/// Two mean colours match when no channel differs by more than this.
inline constexpr int kChannelTolerance = 40;

struct Comparison {
    /// Cells of either picture with no match in the other; -1 when the sizes differ.
    int differingCells = -1;
    /// The actual picture, faded, with the differing cells in red.
    Picture difference;
};

/// cell is the side of a cell in pixels: 1 compares pixel by pixel.
inline Comparison comparePictures(const Picture& expected, const Picture& actual, int cell) {
    Comparison out;
    if (expected.width != actual.width || expected.height != actual.height || cell < 1) return out;
    const int columns = (actual.width + cell - 1) / cell, rows = (actual.height + cell - 1) / cell;
    using Mean = std::array<int, 3>;
    const auto means = [&](const Picture& p) {
        std::vector<Mean> cells(size_t(columns) * size_t(rows));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                Mean sum{};
                int n = 0;
                for (int y = r * cell; y < std::min(p.height, (r + 1) * cell); ++y)
                    for (int x = c * cell; x < std::min(p.width, (c + 1) * cell); ++x, ++n)
                        for (size_t k = 0; k < 3; ++k) sum[k] += p.at(x, y)[k];
                for (int& v : sum) v /= std::max(n, 1);
                cells[size_t(r) * size_t(columns) + size_t(c)] = sum;
            }
        return cells;
    };
    const std::vector<Mean> a = means(expected), b = means(actual);
    const auto close = [](const Mean& x, const Mean& y) {
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(x[k] - y[k]) > kChannelTolerance) return false;
        return true;
    };
    const auto matchedIn = [&](const std::vector<Mean>& in, const Mean& mean, int c, int r) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = c + dc, rr = r + dr;
                if (cc >= 0 && rr >= 0 && cc < columns && rr < rows &&
                    close(mean, in[size_t(rr) * size_t(columns) + size_t(cc)]))
                    return true;
            }
        return false;
    };
    out.difference = actual;
    for (uint8_t& v : out.difference.rgb) v = uint8_t(255 - (255 - v) / 3);
    out.differingCells = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(r) * size_t(columns) + size_t(c);
            if (matchedIn(b, a[i], c, r) && matchedIn(a, b[i], c, r)) continue;
            ++out.differingCells;
            for (int y = r * cell; y < std::min(actual.height, (r + 1) * cell); ++y)
                for (int x = c * cell; x < std::min(actual.width, (c + 1) * cell); ++x) {
                    uint8_t* px = &out.difference.rgb[(size_t(y) * size_t(actual.width) + size_t(x)) * 3];
                    px[0] = 255;
                    px[1] = px[2] = 0;
                }
        }
    return out;
}

}  // namespace figeng_test
