#pragma once
// Anchor codes: which point of a box stands at a given position. The high half is the vertical
// position, the low half the horizontal one.

#include <cstdint>

namespace kes {

enum class Anchor : uint32_t {
    TopLeft = 0x10001,
    TopRight = 0x10002,
    TopCentre = 0x10003,
    BottomLeft = 0x20001,
    BottomRight = 0x20002,
    BottomCentre = 0x20003,
    MiddleLeft = 0x30001,
    MiddleRight = 0x30002,
    Centre = 0x30003,
    BaselineLeft = 0x50001,
    BaselineRight = 0x50002,
    BaselineCentre = 0x50003,
};

constexpr uint32_t anchorCode(Anchor anchor) { return static_cast<uint32_t>(anchor); }

/// The horizontal half of an anchor code.
enum class HorizontalAnchor : uint32_t { Left = 1, Right = 2, Centre = 3 };
/// The vertical half of an anchor code.
enum class VerticalAnchor : uint32_t {
    Top = 0x10000,
    Bottom = 0x20000,
    Middle = 0x30000,
    Baseline = 0x50000
};

constexpr HorizontalAnchor horizontalHalf(uint32_t code) noexcept {
    return static_cast<HorizontalAnchor>(code & 0xFFFF);
}
constexpr VerticalAnchor verticalHalf(uint32_t code) noexcept {
    return static_cast<VerticalAnchor>(code & 0xFFFF0000);
}

/// Whether the code names one of the nine points on a box's edges and at its centre: a baseline
/// code or any other half does not.
constexpr bool isBoxPoint(uint32_t code) noexcept {
    const uint32_t column = code & 0xFFFF;
    const uint32_t row = code >> 16;
    return column >= 1 && column <= 3 && row >= 1 && row <= 3;
}

}  // namespace kes
