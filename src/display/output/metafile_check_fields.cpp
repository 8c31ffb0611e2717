#include "display/output/metafile_check_fields.h"

#include <algorithm>
#include <cstdlib>

namespace kes::metafile_check {

namespace {

/// Bitmap header sizes: the old core header, and the first of the later ones.
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;
/// The largest colour table a bitmap of 8 bits or fewer can use.
constexpr uint32_t kMostIndexedBits = 8;

enum class Compression : uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    Jpeg = 4,
    Png = 5,
    AlphaBitFields = 6,
};

/// The bytes of a colour table entry for a usage; an unknown usage is taken at the most.
uint64_t entryBytes(uint32_t usage, bool core) {
    switch (ColourUsage(usage)) {
        case ColourUsage::PaletteColours:
            return 2;
        case ColourUsage::PaletteIndices:
            return 0;
        case ColourUsage::Rgb:
            return core ? 3 : 4;
    }
    return 4;
}

/// The bytes that a header and its colour masks take before the colour table. A 40-byte header
/// is followed by its masks; a longer one is read for them from byte 40 on, and must hold them.
uint64_t headerAndMasks(Compression compression, uint32_t headerSize) {
    const uint64_t masks = compression == Compression::BitFields        ? 12
                           : compression == Compression::AlphaBitFields ? 16
                                                                        : 0;
    if (masks == 0 || headerSize < kInfoHeader) return headerSize;
    return headerSize == kInfoHeader ? headerSize + masks
                                     : std::max<uint64_t>(headerSize, kInfoHeader + masks);
}

}  // namespace

Fields Fields::part(uint64_t offset, uint64_t count) const {
    return Fields(reader_.sub(size_t(offset), size_t(count)));
}

bool Fields::zeroFrom(uint64_t offset) const {
    if (offset >= size()) return false;
    const auto rest = reader_.bytes().subspan(size_t(offset));
    return std::find(rest.begin(), rest.end(), std::byte{0}) != rest.end();
}

std::optional<BitmapNeeds> bitmapNeeds(const Fields& info, uint32_t usage, uint64_t rows) {
    const uint32_t headerSize = info.u32(0);
    const bool core = headerSize == kCoreHeader;
    if ((!core && headerSize < kInfoHeader) || !info.holds(0, headerSize)) return std::nullopt;
    const int64_t width = core ? int64_t{info.u16(4)} : int64_t{info.i32(4)};
    const int64_t height = core ? int64_t{info.u16(6)} : int64_t{info.i32(8)};
    const uint32_t bitCount = core ? info.u16(10) : info.u16(14);
    const auto compression = core ? Compression::Rgb : Compression(info.u32(16));
    const uint32_t imageSize = core ? 0 : info.u32(20);
    const uint32_t used = core ? 0 : info.u32(32);
    if (width < 0) return std::nullopt;

    uint64_t colours = used;
    if (colours == 0 && bitCount >= 1 && bitCount <= kMostIndexedBits) colours = uint64_t{1} << bitCount;
    BitmapNeeds needs;
    // At most 2^32 entries of 4 bytes after a header of at most 2^32 bytes: no wrap in 64 bits.
    needs.description = headerAndMasks(compression, headerSize) + colours * entryBytes(usage, core);

    switch (compression) {
        case Compression::Rgb:
        case Compression::BitFields:
        case Compression::AlphaBitFields: {
            // Rows are padded to 4 bytes; width below 2^31 and 16-bit bit counts fit in 64 bits.
            const uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
            const uint64_t drawn = std::min<uint64_t>(uint64_t(std::llabs(height)), rows);
            if (drawn != 0 && stride > UINT64_MAX / drawn) return std::nullopt;
            needs.bits = stride * drawn;
            return needs;
        }
        case Compression::Rle8:
        case Compression::Rle4:
        case Compression::Jpeg:
        case Compression::Png:
            // Compressed bits are only as long as the header says; a decoder is held to that.
            if (imageSize == 0) return std::nullopt;
            needs.bits = imageSize;
            return needs;
    }
    return std::nullopt;
}

bool bitmapFits(const Fields& info, uint64_t bitsSize, uint32_t usage, uint64_t rows) {
    const std::optional<BitmapNeeds> needs = bitmapNeeds(info, usage, rows);
    return needs && needs->description <= info.size() && needs->bits <= bitsSize;
}

bool regionDataFits(const Fields& data) {
    // The header: its own size, the kind, the rectangle count, the buffer size and the bounds.
    constexpr uint32_t kRegionHeader = 32;
    constexpr uint32_t kRectangleBytes = 16;
    const uint32_t headerSize = data.u32(0);
    return headerSize >= kRegionHeader && data.holds(headerSize, data.u32(8), kRectangleBytes);
}

}  // namespace kes::metafile_check
