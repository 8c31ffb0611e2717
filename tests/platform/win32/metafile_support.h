#pragma once
// Helpers of the metafile tests: recording a scene, walking the records of a stream, comparing
// two pictures pixel by pixel or within a pixel, and saving what was played for looking at.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "win32/png.h"

namespace figeng_test {

/// The frame (0.01 mm) of a picture of w by h pixels of the screen.
inline RECT frameOfPixels(int w, int h) {
    HDC screen = GetDC(nullptr);
    const double mmX = GetDeviceCaps(screen, HORZSIZE), mmY = GetDeviceCaps(screen, VERTSIZE);
    const double pxX = GetDeviceCaps(screen, HORZRES), pxY = GetDeviceCaps(screen, VERTRES);
    ReleaseDC(nullptr, screen);
    return RECT{0, 0, LONG(w * mmX * 100 / pxX + 0.5), LONG(h * mmY * 100 / pxY + 0.5)};
}

/// Records what `draw` does on a metafile context with the given frame (or none).
inline HENHMETAFILE record(const std::function<void(HDC)>& draw, const RECT* frame) {
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, frame, nullptr);
    if (!dc) return nullptr;
    draw(dc);
    return CloseEnhMetaFile(dc);
}

/// Plays a picture over the whole of a canvas.
inline BOOL playOver(const Canvas& c, HENHMETAFILE metafile) {
    const RECT whole{0, 0, c.width(), c.height()};
    return PlayEnhMetaFile(c.dc(), metafile, &whole);
}

/// An enhanced metafile converted to a Windows one in the scalable mapping, against the screen;
/// null when either step fails.
inline HMETAFILE windowsMetafileOf(HENHMETAFILE enhanced) {
    HDC screen = GetDC(nullptr);
    std::vector<uint8_t> bits(GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, screen));
    const bool made = bits.size() > 18 && GetWinMetaFileBits(enhanced, UINT(bits.size()), bits.data(),
                                                             MM_ANISOTROPIC, screen) == bits.size();
    ReleaseDC(nullptr, screen);
    return made ? SetMetaFileBitsEx(UINT(bits.size()), bits.data()) : nullptr;
}

inline std::vector<uint8_t> bitsOf(HENHMETAFILE metafile) {
    std::vector<uint8_t> bits(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, UINT(bits.size()), bits.data());
    return bits;
}

inline uint32_t u32At(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t v = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

struct RecordAt {
    uint32_t type;
    uint32_t size;
    size_t offset;
};

/// The records of an enhanced-metafile stream, in order.
inline std::vector<RecordAt> recordsOf(const std::vector<uint8_t>& bits) {
    std::vector<RecordAt> out;
    for (size_t at = 0; at + 8 <= bits.size();) {
        const uint32_t size = u32At(bits, at + 4);
        out.push_back(RecordAt{u32At(bits, at), size, at});
        if (size < 8) break;
        at += size;
    }
    return out;
}

inline int countOf(const std::vector<RecordAt>& records, uint32_t type) {
    int n = 0;
    for (const RecordAt& r : records) n += r.type == type;
    return n;
}

/// Pixels of `a` with no pixel of the same colour in `b` at most `reach` away, and the other
/// way round.
inline int misplaced(const Canvas& a, const Canvas& b, int reach) {
    auto missing = [&](const Canvas& from, const Canvas& in) {
        int n = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                bool found = false;
                for (int dy = -reach; dy <= reach && !found; ++dy)
                    for (int dx = -reach; dx <= reach && !found; ++dx) {
                        const int px = x + dx, py = y + dy;
                        found = px >= 0 && py >= 0 && px < in.width() && py < in.height() &&
                                in.at(px, py) == from.at(x, y);
                    }
                n += !found;
            }
        return n;
    };
    return missing(a, b) + missing(b, a);
}

inline int differing(const Canvas& a, const Canvas& b) { return misplaced(a, b, 0); }

inline std::filesystem::path pictureFolder() {
    const std::filesystem::path folder = std::filesystem::path(FIGENG_BINARY_DIR) / "pictures" / "metafile";
    std::filesystem::create_directories(folder);
    return folder;
}

/// Saves a canvas under the build folder's pictures, for looking at.
inline void savePicture(const Canvas& c, const std::string& name) {
    const std::string path = (pictureFolder() / (name + ".png")).string();
    EXPECT_TRUE(figeng_png::saveRect(c.dc(), RECT{0, 0, c.width(), c.height()}, path.c_str()));
}

}  // namespace figeng_test
