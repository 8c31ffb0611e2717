#include "metafile_format.h"

#include <algorithm>
#include <cstring>

#include "bitmap_formats.h"

namespace headless::meta {

namespace {

/// The parts of a bitmap description, read without looking past `info`.
std::optional<DibExtent> extentOf(std::span<const uint8_t> info) {
    if (info.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    const uint32_t headerSize = Reader(info).u32(0);
    if (headerSize < sizeof(BITMAPINFOHEADER) || headerSize > 1024) return std::nullopt;
    // The description is read from a copy with room for the largest colour table, so that a
    // table running past the record is found by its size rather than read.
    std::vector<uint8_t> copy(size_t(headerSize) + 256 * 4 + 12, 0);
    std::copy_n(info.begin(), std::min(info.size(), copy.size()), copy.begin());
    DibLayout layout;
    if (!readDibLayout(reinterpret_cast<const BITMAPINFO*>(copy.data()), DIB_RGB_COLORS, layout))
        return std::nullopt;
    if (layout.headerBytes > info.size()) return std::nullopt;
    return DibExtent{layout.headerBytes, layout.imageBytes};
}

}  // namespace

std::optional<DibExtent> checkedDib(std::span<const uint8_t> info, size_t bitsSize) {
    auto dib = extentOf(info);
    if (!dib || dib->imageBytes > bitsSize) return std::nullopt;
    return dib;
}

HPALETTE createPalette(std::span<const uint8_t> entries) {
    const size_t count = entries.size() / sizeof(PALETTEENTRY);
    std::vector<uint8_t> log(4 + count * sizeof(PALETTEENTRY));
    const uint16_t header[2] = {kPaletteVersion, uint16_t(count)};
    std::memcpy(log.data(), header, 4);
    std::memcpy(log.data() + 4, entries.data(), count * sizeof(PALETTEENTRY));
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(log.data()));
}

std::optional<DibExtent> checkedPackedDib(std::span<const uint8_t> packed) {
    auto dib = extentOf(packed);
    if (!dib || dib->imageBytes > packed.size() - dib->headerBytes) return std::nullopt;
    return dib;
}

}  // namespace headless::meta
