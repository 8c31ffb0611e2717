#pragma once
// Packed colour values, as documents, records and the device share them.

#include <cstdint>

namespace kes {

/// A 32-bit colour value 0xTTBBGGRR. The tag byte says how the low 24 bits read.
enum class ColorTag : uint8_t { Rgb = 0x00, PaletteIndex = 0x01, PaletteRelative = 0x02 };

constexpr uint8_t redOf(uint32_t color) noexcept { return static_cast<uint8_t>(color); }
constexpr uint8_t greenOf(uint32_t color) noexcept { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t blueOf(uint32_t color) noexcept { return static_cast<uint8_t>(color >> 16); }
constexpr uint8_t tagOf(uint32_t color) noexcept { return static_cast<uint8_t>(color >> 24); }
constexpr uint32_t makeRgb(uint8_t red, uint8_t green, uint8_t blue) noexcept {
    return static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 | red;
}

}  // namespace kes
