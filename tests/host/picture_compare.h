#pragma once
// Comparing a drawn page with its reference picture pixel by pixel, forgiving what rasterisers
// do differently (an edge or a glyph stroke one pixel over, a shade of anti-aliasing) but not a
// missing label or shape.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "../platform/vmkdu/picture.h"

namespace figeng_test {

/// Two colours match when no channel differs by more than this.
inline constexpr int kChannelTolerance = 48;

struct Comparison {
    /// Pixels of either picture with no matching colour within one pixel in the other; -1 when
    /// the sizes differ.
    int differingPixels = -1;
    /// The actual picture, faded, with the differing pixels in red.
    Picture difference;
};

inline Comparison comparePictures(const Picture& expected, const Picture& actual) {
    Comparison out;
    if (expected.width != actual.width || expected.height != actual.height) return out;
    const auto close = [](const uint8_t* a, const uint8_t* b) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(a[k]) - int(b[k])) > kChannelTolerance) return false;
        return true;
    };
    const auto matchedIn = [&](const Picture& in, const uint8_t* colour, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx >= 0 && yy >= 0 && xx < in.width && yy < in.height && close(colour, in.at(xx, yy)))
                    return true;
            }
        return false;
    };
    out.difference = actual;
    for (uint8_t& v : out.difference.rgb) v = uint8_t(255 - (255 - v) / 3);
    out.differingPixels = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            if (matchedIn(actual, expected.at(x, y), x, y) && matchedIn(expected, actual.at(x, y), x, y))
                continue;
            ++out.differingPixels;
            uint8_t* px = &out.difference.rgb[(size_t(y) * size_t(actual.width) + size_t(x)) * 3];
            px[0] = 255;
            px[1] = px[2] = 0;
        }
    return out;
}

}  // namespace figeng_test
