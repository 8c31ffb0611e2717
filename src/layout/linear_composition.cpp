#include "layout/linear_composition.h"

#include <algorithm>

#include "foundation/math/numeric.h"

namespace kes {

LinearComposition::LinearComposition(int32_t xDirection, int32_t yDirection, int32_t direction,
                                     int32_t hAlign, uint32_t vAlign)
    : Composition(xDirection, yDirection), direction_(direction), hAlign_(hAlign), vAlign_(vAlign) {}

LayoutAxis LinearComposition::lineAxis() const noexcept {
    return axisOf(static_cast<LineDirection>(direction_));
}

// Along the line the children's sizes add up, across it the largest counts; a maximum of -1
// anywhere makes the whole unbounded.
int32_t LinearComposition::measure(LayoutAxis axis, Measure kind) const {
    const bool along = axis == lineAxis();
    int64_t total = 0;
    for (int32_t i = 0; i < getChildCount(); ++i) {
        const Glyph& child = *getChild(i);
        const int32_t size = kind == Measure::Min   ? minAlong(child, axis)
                             : kind == Measure::Max ? maxAlong(child, axis)
                                                    : prefAlong(child, axis);
        if (kind == Measure::Max && size == -1) return -1;
        total = along ? total + size : std::max<int64_t>(total, size);
    }
    const int32_t inner = saturateToInt32(total);
    if (kind == Measure::Max && inner == -1) return -1;
    return axis == LayoutAxis::Horizontal ? withHorizontalInsets(inner) : withVerticalInsets(inner);
}

int32_t LinearComposition::getMinWidth() const { return measure(LayoutAxis::Horizontal, Measure::Min); }
int32_t LinearComposition::getMaxWidth() const { return measure(LayoutAxis::Horizontal, Measure::Max); }
int32_t LinearComposition::getPrefWidth(int32_t /*height*/) const {
    return measure(LayoutAxis::Horizontal, Measure::Pref);
}
int32_t LinearComposition::getMinHeight() const { return measure(LayoutAxis::Vertical, Measure::Min); }
int32_t LinearComposition::getMaxHeight() const { return measure(LayoutAxis::Vertical, Measure::Max); }
int32_t LinearComposition::getPrefHeight(int32_t /*width*/) const {
    return measure(LayoutAxis::Vertical, Measure::Pref);
}

void LinearComposition::layout() { layoutLine(lineAxis()); }

void LinearComposition::layoutLine(LayoutAxis axis) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    const int32_t length = horizontal ? getContentWidth() : getContentHeight();
    const int32_t breadth = horizontal ? getContentHeight() : getContentWidth();
    const int64_t sum = shrinkToFit(axis, length, breadth);
    const LineAlign align = horizontal ? lineAlignOf(hAlign_) : lineAlignOf(vAlign_);
    placeAlongLine(axis, length, breadth, spacingOf(align, saturateToInt32(length - sum), getChildCount()));
}

// Sizes every child at a percentage of its preferred length, from 100 % down in steps of 10
// until the line fits or stops changing, and gives the children's total length.
int64_t LinearComposition::shrinkToFit(LayoutAxis axis, int32_t length, int32_t breadth) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    int64_t sum = 0;
    int64_t previous = 0;
    int32_t largestAcross = 0;  // kept over all passes
    for (int32_t percent = 100; percent > 0; percent -= 10) {
        sum = 0;
        for (int32_t i = 0; i < getChildCount(); ++i) {
            Glyph& child = *getChild(i);
            if (horizontal) {
                child.setSize(mulDivSaturated(child.getPrefWidth(0), percent, 100), breadth);
            } else {
                child.setWidth(breadth);
                child.setHeight(mulDivSaturated(child.getPrefHeight(0), percent, 100));
            }
            sum += sizeAlong(child, axis);
            largestAcross = std::max(largestAcross, sizeAlong(child, otherAxis(axis)));
        }
        if ((sum <= length && largestAcross <= breadth) || sum == previous) break;
        previous = sum;
    }
    return sum;
}

// Where the first child starts and what lies between two children, from the room left over.
LinearComposition::LineSpacing LinearComposition::spacingOf(LineAlign align, int32_t spare, int32_t count) {
    switch (align) {
        case LineAlign::End:
            return {spare, 0};
        case LineAlign::Centre:
            return {spare / 2, 0};
        case LineAlign::Spread:
            if (count == 1) return {spare / 2, 0};
            if (count > 1 && spare >= 0) return {0, spare / (count - 1)};
            return {0, 0};
        case LineAlign::Start:
            break;
    }
    return {0, 0};
}

void LinearComposition::placeAlongLine(LayoutAxis axis, int32_t length, int32_t breadth,
                                       LineSpacing spacing) {
    const bool reversed = isReversed(static_cast<LineDirection>(direction_));
    const LineAlign acrossAlign =
        axis == LayoutAxis::Horizontal ? lineAlignOf(vAlign_) : lineAlignOf(hAlign_);
    int64_t position = reversed ? int64_t{length} - spacing.offset : spacing.offset;
    for (int32_t i = 0; i < getChildCount(); ++i) {
        GlyphPos& slot = entry(i);
        const int32_t childLength = sizeAlong(*slot.glyph, axis);
        const int32_t childBreadth = sizeAlong(*slot.glyph, otherAxis(axis));
        int32_t across = 0;
        if (acrossAlign == LineAlign::End) across = subtractSaturated(breadth, childBreadth);
        if (acrossAlign == LineAlign::Centre) across = subtractSaturated(breadth, childBreadth) / 2;
        int64_t along = position;
        if (reversed) {
            along = position - childLength;
            position -= int64_t{childLength} + spacing.gap;
        } else {
            position += int64_t{childLength} + spacing.gap;
        }
        slot.position = pointOf(axis, saturateToInt32(along), across);
    }
}

}  // namespace kes
