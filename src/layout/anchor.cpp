/*
 * Converts between a box's anchor point and its edges. anchorRect turns a point, a size and an
 * anchor code into a rectangle, while alignX and alignY restate one coordinate for another anchor
 * by going through the box's left or top edge. Sizes are multiplied by the axis direction, so the
 * same formulas serve mirrored axes.
 */
#include "layout/anchor.h"

#include "foundation/math/numeric.h"

namespace kes {
namespace {

// Offsets are formed in 64 bits: a size times a direction of -1 may not fit in 32.
int32_t offset(int32_t base, int64_t delta) noexcept { return saturateToInt32(int64_t{base} + delta); }

int64_t scaled(int32_t size, int32_t direction) noexcept { return int64_t{size} * direction; }

}  // namespace

RECT anchorRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t anchor, int32_t dx,
                int32_t dy) noexcept {
    RECT r{};
    const HorizontalAnchor horizontal = horizontalPart(anchor);
    const VerticalAnchor vertical = verticalPart(anchor);

    if (horizontal == HorizontalAnchor::Right) {
        r.left = offset(x, -scaled(w, dx));
    } else if (horizontal == HorizontalAnchor::Centre) {
        // Halving truncates, but the right edge is measured from the left one, so an odd width is
        // kept: w = 5 at x = 10 spans 8 to 13.
        r.left = offset(x, -scaled(w / 2, dx));
    } else {
        r.left = x;
    }
    // A right-anchored box takes x itself as its right edge, so saturation of the left edge cannot
    // move it. At x = 100, w = 40 and dx = -1 the left edge is 140 and the right one 100.
    r.right = horizontal == HorizontalAnchor::Right ? x : offset(r.left, scaled(w, dx));

    if (vertical == VerticalAnchor::Bottom || vertical == VerticalAnchor::Baseline) {
        r.top = offset(y, -scaled(h, dy));
    } else if (vertical == VerticalAnchor::Middle) {
        r.top = offset(y, -scaled(h / 2, dy));
    } else {
        r.top = y;
    }
    r.bottom = vertical == VerticalAnchor::Bottom ? y : offset(r.top, scaled(h, dy));
    return r;
}

int32_t alignX(int32_t x, int32_t w, uint32_t from, uint32_t to, int32_t dx) noexcept {
    const HorizontalAnchor source = horizontalPart(from);
    const HorizontalAnchor target = horizontalPart(to);
    if (source == target) return x;

    int64_t left = x;
    if (source == HorizontalAnchor::Right) left -= scaled(w, dx);
    if (source == HorizontalAnchor::Centre) left -= scaled(w / 2, dx);
    if (target == HorizontalAnchor::Right) left += scaled(w, dx);
    if (target == HorizontalAnchor::Centre) left += scaled(w / 2, dx);
    return saturateToInt32(left);
}

int32_t alignY(int32_t y, int32_t h, int32_t baseline, uint32_t from, uint32_t to, int32_t dy) noexcept {
    const VerticalAnchor source = verticalPart(from);
    const VerticalAnchor target = verticalPart(to);
    if (source == target) return y;

    int64_t top = y;
    if (source == VerticalAnchor::Bottom) top -= scaled(h, dy);
    if (source == VerticalAnchor::Middle) top -= scaled(h / 2, dy);
    // A baseline of 12 in a box 20 high with y = 100 puts the top at 88; without a positive
    // baseline the full height counts and the top is 80.
    if (source == VerticalAnchor::Baseline) top -= scaled(baseline >= 1 ? baseline : h, dy);
    if (target == VerticalAnchor::Bottom) top += scaled(h, dy);
    if (target == VerticalAnchor::Middle) top += scaled(h / 2, dy);
    if (target == VerticalAnchor::Baseline) top += scaled(baseline > 0 ? baseline : h, dy);
    return saturateToInt32(top);
}

}  // namespace kes
