#pragma once
// Anchor codes of layout boxes, and the arithmetic that places a box by one of its anchor points.

#include <cstdint>

#include "vector/shape/anchor_code.h"
#include "win32/win32.h"

namespace kes {

// Boxes read only bits 0 to 1 (horizontal) and 16 to 18 (vertical) of a code; a horizontal part
// of 0 behaves as left, and an unknown vertical one as top.
inline constexpr uint32_t kHorizontalAnchorMask = 0x3;
inline constexpr uint32_t kVerticalAnchorMask = 0x70000;
inline constexpr uint32_t kTopLeftAnchor = anchorCode(Anchor::TopLeft);
inline constexpr uint32_t kTopRightAnchor = anchorCode(Anchor::TopRight);
inline constexpr uint32_t kCentreAnchor = anchorCode(Anchor::Centre);

constexpr HorizontalAnchor horizontalPart(uint32_t anchor) noexcept {
    return static_cast<HorizontalAnchor>(anchor & kHorizontalAnchorMask);
}
constexpr VerticalAnchor verticalPart(uint32_t anchor) noexcept {
    return static_cast<VerticalAnchor>(anchor & kVerticalAnchorMask);
}

/// The box of size w x h whose anchor point is (x, y). dx and dy are the axis directions (+1 or
/// -1); a mirrored axis gives left > right or top > bottom, and the rectangle is not reordered.
RECT anchorRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t anchor, int32_t dx, int32_t dy) noexcept;

/// The x of the same box of width w for anchor `to`, given its x for anchor `from`.
int32_t alignX(int32_t x, int32_t w, uint32_t from, uint32_t to, int32_t dx) noexcept;

/// The y of the same box of height h for anchor `to`, given its y for anchor `from`. baseline is
/// the baseline's offset from the top; 0 or less puts the baseline at the bottom.
int32_t alignY(int32_t y, int32_t h, int32_t baseline, uint32_t from, uint32_t to, int32_t dy) noexcept;

}  // namespace kes
