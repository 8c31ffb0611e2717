#pragma once
// What the checks of both metafile kinds share: reading a record's fields, testing that what they
// count lies inside it, and the bitmaps and regions that records of either kind carry.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/io/record_reader.h"

namespace kes::metafile_check {

/// Reads the fields of one record and tests ranges against its size. A field outside the record
/// reads as 0; the checks that use it fail on the range test that follows.
class Fields {
  public:
    explicit Fields(std::span<const uint8_t> bytes) : reader_(std::as_bytes(bytes)) {}

    [[nodiscard]] uint64_t size() const { return reader_.size(); }
    [[nodiscard]] uint32_t u32(uint64_t at) const { return read<uint32_t>(at); }
    [[nodiscard]] int32_t i32(uint64_t at) const { return read<int32_t>(at); }
    [[nodiscard]] uint16_t u16(uint64_t at) const { return read<uint16_t>(at); }
    [[nodiscard]] int16_t i16(uint64_t at) const { return read<int16_t>(at); }
    [[nodiscard]] uint8_t u8(uint64_t at) const { return read<uint8_t>(at); }

    /// Whether count items of itemSize bytes from offset lie inside the record; never wraps.
    [[nodiscard]] bool holds(uint64_t offset, uint64_t count, uint64_t itemSize = 1) const {
        if (offset > size()) return false;
        return itemSize == 0 || count <= (size() - offset) / itemSize;
    }
    /// The fields of count bytes from offset, which must lie inside.
    [[nodiscard]] Fields part(uint64_t offset, uint64_t count) const;
    /// Whether the bytes from offset to the end hold a zero.
    [[nodiscard]] bool zeroFrom(uint64_t offset) const;

  private:
    template <typename T>
    T read(uint64_t at) const {
        return at < reader_.size() ? reader_.tryRead<T>(size_t(at)).value_or(T{}) : T{};
    }
    explicit Fields(RecordReader reader) : reader_(reader) {}

    RecordReader reader_;
};

/// How a bitmap's colour table is given: its usage field.
enum class ColourUsage : uint32_t { Rgb = 0, PaletteColours = 1, PaletteIndices = 2 };

/// The bytes that a device-independent bitmap needs, taken from its description.
struct BitmapNeeds {
    /// The header, its colour masks and its colour table.
    uint64_t description = 0;
    uint64_t bits = 0;
};

/// What the bitmap described from the start of info needs, reading at most rows rows; nothing
/// when the description itself does not hold together (a header that is neither the 12-byte
/// core one nor one of 40 bytes or more, a negative width, an unknown compression) or the size
/// of its bits cannot be told.
std::optional<BitmapNeeds> bitmapNeeds(const Fields& info, uint32_t usage, uint64_t rows = UINT64_MAX);

/// Whether a bitmap description of the info bytes and bits of bitsSize bytes hold together.
bool bitmapFits(const Fields& info, uint64_t bitsSize, uint32_t usage, uint64_t rows = UINT64_MAX);

/// Writes a little-endian 32-bit value over the four bytes at at.
inline void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

/// Whether the region data of an enhanced record (a 32-byte header, then its rectangles) fits.
bool regionDataFits(const Fields& data);

}  // namespace kes::metafile_check
