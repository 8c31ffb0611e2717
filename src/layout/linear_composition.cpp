#include "layout/linear_composition.h"

#include <algorithm>

#include "foundation/math/numeric.h"

namespace kes {

LinearComposition::LinearComposition(int32_t xDirection, int32_t yDirection, int32_t direction,
                                     int32_t hAlign, uint32_t vAlign)
    : Composition(xDirection, yDirection), direction_(direction), hAlign_(hAlign), vAlign_(vAlign) {}

LayoutAxis LinearComposition::lineAxis() const noexcept {
    const auto direction = static_cast<LineDirection>(direction_);
    return direction == LineDirection::TopToBottom || direction == LineDirection::BottomToTop
               ? LayoutAxis::Vertical
               : LayoutAxis::Horizontal;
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

// Sizes every child at a percentage of its preferred length, from 100 % down in steps of 10
// until the line fits or stops changing, then places the children along the line.
void LinearComposition::layoutLine(LayoutAxis axis) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    const int32_t cw = getContentWidth();
    const int32_t ch = getContentHeight();
    const int32_t length = horizontal ? cw : ch;
    const int32_t breadth = horizontal ? ch : cw;
    const int32_t count = getChildCount();

    int64_t sum = 0;
    int64_t previous = 0;
    int32_t largestAcross = 0;  // kept over all passes
    for (int32_t percent = 100; percent > 0; percent -= 10) {
        sum = 0;
        for (int32_t i = 0; i < count; ++i) {
            Glyph& child = *getChild(i);
            if (horizontal) {
                child.setSize(mulDivSaturated(child.getPrefWidth(0), percent, 100), ch);
            } else {
                child.setWidth(cw);
                child.setHeight(mulDivSaturated(child.getPrefHeight(0), percent, 100));
            }
            sum += sizeAlong(child, axis);
            largestAcross = std::max(largestAcross, sizeAlong(child, otherAxis(axis)));
        }
        if ((sum <= length && largestAcross <= breadth) || sum == previous) break;
        previous = sum;
    }

    const int32_t spare = saturateToInt32(length - sum);
    int32_t offset = 0;
    int32_t gap = 0;
    switch (horizontal ? lineAlignOf(hAlign_) : lineAlignOf(vAlign_)) {
        case LineAlign::End:
            offset = spare;
            break;
        case LineAlign::Centre:
            offset = spare / 2;
            break;
        case LineAlign::Spread:
            if (count == 1) {
                offset = spare / 2;
            } else if (count > 1 && spare >= 0) {
                gap = spare / (count - 1);
            }
            break;
        case LineAlign::Start:
            break;
    }

    const auto direction = static_cast<LineDirection>(direction_);
    const bool reversed = direction == LineDirection::RightToLeft || direction == LineDirection::BottomToTop;
    const LineAlign acrossAlign = horizontal ? lineAlignOf(vAlign_) : lineAlignOf(hAlign_);
    int64_t position = reversed ? int64_t{length} - offset : offset;
    for (int32_t i = 0; i < count; ++i) {
        GlyphPos& slot = entry(i);
        const int32_t childLength = sizeAlong(*slot.glyph, axis);
        const int32_t childBreadth = sizeAlong(*slot.glyph, otherAxis(axis));
        int32_t across = 0;
        if (acrossAlign == LineAlign::End) across = subtractSaturated(breadth, childBreadth);
        if (acrossAlign == LineAlign::Centre) across = subtractSaturated(breadth, childBreadth) / 2;
        int64_t along = position;
        if (reversed) {
            along = position - childLength;
            position -= int64_t{childLength} + gap;
        } else {
            position += int64_t{childLength} + gap;
        }
        slot.position = pointOf(axis, saturateToInt32(along), across);
    }
}

}  // namespace kes
