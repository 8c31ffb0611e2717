#pragma once
// The colour table against which palette-indexed colour values are resolved.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "vector/style/color.h"

namespace kes {

/// Colour values with one colour flag each. Entries are also offered as HSL objects, made on the
/// first request and dropped whenever the table changes.
class Palette {
  public:
    Palette() = default;
    Palette(const Palette& other);
    Palette& operator=(const Palette& other) { return assign(other); }
    virtual ~Palette();

    Palette& assign(const Palette& other);

    /// A palette-index value names an entry (black past the end); a palette-relative value is its
    /// low 24 bits; any other value is returned unchanged. Entries are not resolved again.
    uint32_t resolve(uint32_t color) const noexcept;

    /// Replaces the table with exactly these colours, flags 0.
    void setColors(std::span<const uint32_t> colors);
    void addColor(uint32_t color, uint8_t colorFlag);
    /// Appends the colours with flag 0.
    void addColors(std::span<const uint32_t> colors);
    /// Raises ERROR_INVALID_STATE for an index outside the table.
    void setFlag(int32_t index, uint8_t colorFlag);
    /// The entry as an HSL colour, owned by the palette until the table changes; raises ERROR_INVALID_STATE
    /// for an index outside the table. Made on first request, so const palettes answer it too.
    HSLColor* getEntryObject(int32_t index) const;
    void clearEntryObjects() noexcept;

    int32_t count() const noexcept { return static_cast<int32_t>(colors_.size()); }
    int32_t capacity() const noexcept { return capacity_; }
    /// Raises ERROR_INVALID_STATE for an index outside the table.
    uint32_t colorAt(int32_t index) const;
    uint8_t flagAt(int32_t index) const;

    uint32_t hash() const noexcept;
    friend bool operator==(const Palette& a, const Palette& b) noexcept;

  private:
    void checkIndex(int32_t index) const;

    std::vector<uint32_t> colors_;
    std::vector<uint8_t> flags_;
    /// Entries allocated; grows to 32, then doubles, as the table's own growth rule.
    int32_t capacity_ = 0;
    mutable std::vector<std::unique_ptr<HSLColor>> entries_;
};

/// The colour resolved through the palette, or unchanged without one.
inline uint32_t resolveColor(uint32_t color, const Palette* palette) noexcept {
    return palette != nullptr ? palette->resolve(color) : color;
}

}  // namespace kes
