#pragma once
// What the row and column layouts share: an axis to measure along, and alignment codes reduced
// to where the spare room goes.

#include <cstdint>

#include "layout/glyph.h"
#include "win32/win32.h"

namespace kes {

enum class LayoutAxis { Horizontal, Vertical };

constexpr LayoutAxis otherAxis(LayoutAxis axis) noexcept {
    return axis == LayoutAxis::Horizontal ? LayoutAxis::Vertical : LayoutAxis::Horizontal;
}

/// Directions of the line and flow layouts.
enum class LineDirection : int32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

/// Rows run horizontally, columns vertically.
constexpr LayoutAxis axisOf(LineDirection direction) noexcept {
    return direction == LineDirection::TopToBottom || direction == LineDirection::BottomToTop
               ? LayoutAxis::Vertical
               : LayoutAxis::Horizontal;
}
/// Whether the direction runs towards smaller coordinates.
constexpr bool isReversed(LineDirection direction) noexcept {
    return direction == LineDirection::RightToLeft || direction == LineDirection::BottomToTop;
}

/// Horizontal alignment codes of the compositions.
enum class HorizontalAlign : int32_t { Left = 1, Right = 2, Centre = 3, Spread = 4 };
/// Vertical alignment codes of the compositions.
enum class VerticalAlign : uint32_t { Top = 0x10000, Bottom = 0x20000, Middle = 0x30000, Spread = 0x40000 };

/// Where the room left over on one axis goes; unknown codes put it at the end (left, top).
enum class LineAlign { Start, End, Centre, Spread };

constexpr LineAlign lineAlignOf(int32_t hAlign) noexcept {
    switch (static_cast<HorizontalAlign>(hAlign)) {
        case HorizontalAlign::Right:
            return LineAlign::End;
        case HorizontalAlign::Centre:
            return LineAlign::Centre;
        case HorizontalAlign::Spread:
            return LineAlign::Spread;
        default:
            return LineAlign::Start;
    }
}

constexpr LineAlign lineAlignOf(uint32_t vAlign) noexcept {
    switch (static_cast<VerticalAlign>(vAlign)) {
        case VerticalAlign::Bottom:
            return LineAlign::End;
        case VerticalAlign::Middle:
            return LineAlign::Centre;
        case VerticalAlign::Spread:
            return LineAlign::Spread;
        default:
            return LineAlign::Start;
    }
}

inline int32_t sizeAlong(const Glyph& glyph, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? glyph.getWidth() : glyph.getHeight();
}
inline int32_t prefAlong(const Glyph& glyph, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? glyph.getPrefWidth(0) : glyph.getPrefHeight(0);
}
inline int32_t minAlong(const Glyph& glyph, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? glyph.getMinWidth() : glyph.getMinHeight();
}
inline int32_t maxAlong(const Glyph& glyph, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? glyph.getMaxWidth() : glyph.getMaxHeight();
}
inline void setSizeAlong(Glyph& glyph, LayoutAxis axis, int32_t size) {
    if (axis == LayoutAxis::Horizontal) {
        glyph.setWidth(size);
    } else {
        glyph.setHeight(size);
    }
}
/// Whether the glyph's size along axis follows its size across it.
inline bool dependsOnOther(const Glyph& glyph, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? glyph.widthDependsOnHeight() : glyph.heightDependsOnWidth();
}
inline POINT pointOf(LayoutAxis axis, int32_t along, int32_t across) noexcept {
    return axis == LayoutAxis::Horizontal ? POINT{along, across} : POINT{across, along};
}

}  // namespace kes
