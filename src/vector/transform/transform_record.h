#pragma once
// The chunk store's object transform, as the source hands it to a transform stack.

#include <cstdint>

namespace kes {

/// Bits of TransformRecord::flags.
enum class TransformFlag : uint32_t {
    Rotation = 0x2,
    OffsetX = 0x4,
    OffsetY = 0x8,
    ScaleX = 0x10,
    ScaleY = 0x20,
    ShearXY = 0x40,
    ShearYX = 0x80,
    MovingCentre = 0x20000000,
    /// Read on the first record of a pushed list only: the group just translates to where the
    /// enclosing chain takes the origin.
    PositionOnly = 0x40000000,
    /// No later transform of the chain applies after this one.
    Stop = 0x80000000,
};

/// 40 bytes, little-endian, in this field order. The scale and shear fields are ratios: a signed
/// 16-bit numerator in the high half over an unsigned 16-bit denominator in the low half.
struct TransformRecord {
    uint32_t flags = 0;
    int32_t originX = 0;  ///< centre of rotation, scaling and shearing
    int32_t originY = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    uint32_t xScale = 0;
    uint32_t yScale = 0;
    uint32_t shearXY = 0;
    uint32_t shearYX = 0;
    int32_t rotation = 0;  ///< tenths of a degree

    constexpr bool has(TransformFlag flag) const noexcept {
        return (flags & static_cast<uint32_t>(flag)) != 0;
    }
};
static_assert(sizeof(TransformRecord) == 40);

/// A record ratio as a float: 0xFFFF0001 is -1, 0x00010001 is 1. False when the denominator is 0,
/// for which the ratio has no value.
constexpr bool ratioValue(uint32_t ratio, float& out) noexcept {
    const auto denominator = static_cast<uint16_t>(ratio & 0xFFFFu);
    if (denominator == 0) return false;
    out = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(ratio >> 16))) /
          static_cast<float>(denominator);
    return true;
}

}  // namespace kes
