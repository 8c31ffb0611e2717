#pragma once
// RecordReader: the one way in which the bytes of a document record are read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace kes {

/// Reads little-endian values and fixed-size runs at byte offsets of a record, whatever its
/// alignment. Every read is bounds-checked: the named reads throw kes::Exception
/// ERROR_INVALID_STATE (15) when the record is too short, tryRead gives no value instead.
/// The reader lends the bytes; they must outlive it.
class RecordReader {
  public:
    constexpr RecordReader() noexcept = default;
    constexpr explicit RecordReader(std::span<const std::byte> bytes) noexcept : bytes_(bytes) {}

    constexpr size_t size() const noexcept { return bytes_.size(); }
    constexpr std::span<const std::byte> bytes() const noexcept { return bytes_; }

    /// Whether count bytes from offset lie inside the record; never overflows.
    constexpr bool has(size_t offset, size_t count) const noexcept {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }

    /// Throws ERROR_INVALID_STATE unless count bytes from offset lie inside the record.
    void require(size_t offset, size_t count) const;

    uint8_t u8(size_t offset) const { return read<uint8_t>(offset); }
    uint16_t u16(size_t offset) const { return read<uint16_t>(offset); }
    uint32_t u32(size_t offset) const { return read<uint32_t>(offset); }
    int16_t i16(size_t offset) const { return read<int16_t>(offset); }
    int32_t i32(size_t offset) const { return read<int32_t>(offset); }
    float f32(size_t offset) const { return read<float>(offset); }
    double f64(size_t offset) const { return read<double>(offset); }

    /// The value at offset: one of uint8_t, uint16_t, uint32_t, int16_t, int32_t, float, double.
    template <typename T>
    T read(size_t offset) const {
        require(offset, sizeof(T));
        return decode<T>(offset);
    }

    /// As read, with no value when the record is too short.
    template <typename T>
    std::optional<T> tryRead(size_t offset) const noexcept {
        if (!has(offset, sizeof(T))) return std::nullopt;
        return decode<T>(offset);
    }

    /// count bytes from offset.
    std::span<const std::byte> bytesAt(size_t offset, size_t count) const;
    /// count UTF-16 units from offset, each little-endian; zero units are kept.
    std::u16string chars16(size_t offset, size_t count) const;
    /// A reader over count bytes from offset, for a record nested in this one.
    RecordReader sub(size_t offset, size_t count) const;

  private:
    template <typename T>
    T decode(size_t offset) const noexcept {
        static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8);
        uint64_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            bits |= uint64_t{std::to_integer<uint8_t>(bytes_[offset + i])} << (8 * i);
        }
        if constexpr (sizeof(T) == 1) {
            return std::bit_cast<T>(static_cast<uint8_t>(bits));
        } else if constexpr (sizeof(T) == 2) {
            return std::bit_cast<T>(static_cast<uint16_t>(bits));
        } else if constexpr (sizeof(T) == 4) {
            return std::bit_cast<T>(static_cast<uint32_t>(bits));
        } else {
            return std::bit_cast<T>(bits);
        }
    }

    std::span<const std::byte> bytes_;
};

}  // namespace kes
