#pragma once
// Tables of hand-made records checked pixel by pixel: a pixel and the colour that Windows gives
// it, and the play of an enhanced metafile's bytes over a canvas that checks them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "metafile_support.h"

namespace figeng_test {

/// The 16-bit point fields of the small-point records, x in the low half.
constexpr uint32_t packed(int x, int y) { return uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16); }

struct Probe {
    int x;
    int y;
    COLORREF colour;
};

/// Plays an enhanced metafile's bytes over a canvas of 60 by 40 and expects each probe's colour;
/// the probes are skipped when held is false, and the metafile played all the same.
inline void expectPlayedProbes(const std::string& name, const std::vector<uint8_t>& bytes,
                               const std::vector<Probe>& probes, bool held = true) {
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr) << name;
    Canvas canvas(60, 40);
    playOver(canvas, metafile);
    DeleteEnhMetaFile(metafile);
    if (!held) return;
    for (const Probe& p : probes)
        EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << name << " at " << p.x << "," << p.y << "\n"
                                                 << canvas.art();
}

}  // namespace figeng_test
