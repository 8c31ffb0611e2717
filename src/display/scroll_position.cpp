/*
 * Models one scroll direction as a row of equal pages, one current page and an offset into it, and
 * converts that state to and from a single fixed-point position. Reads go through getOffset, which
 * clamps again, so an offset left over from an older extent does no harm.
 */
#include "display/scroll_position.h"

#include <algorithm>

#include "foundation/math/numeric.h"

namespace kes {

int32_t ScrollPosition::maxOffset() const { return std::max(subtractSaturated(total, visible), 0); }

int32_t ScrollPosition::getOffset() const { return offset < 0 ? 0 : std::min(offset, maxOffset()); }

void ScrollPosition::setOffset(int32_t value) {
    // A page smaller than the window makes the upper bound negative; getOffset then reads the
    // stored value as 0.
    offset = value < 0 ? 0 : std::min(value, subtractSaturated(total, visible));
}

bool ScrollPosition::canScroll() const {
    if (pages < 1) return false;
    return pages > 1 || total > visible;
}

int32_t ScrollPosition::getRange() const { return saturateToInt32(int64_t(pages) * kPageUnit - 1); }

int32_t ScrollPosition::getPageSize() const {
    if (total <= visible) return kPageUnit;
    // For example, 250 visible of 1000 gives 8192, a quarter of a page.
    return mulDivSaturated(visible, kPageUnit, total);
}

int32_t ScrollPosition::getPosition() const {
    if (pages < 1 || (pages == 1 && total <= visible)) return 0;
    const int64_t start = int64_t(page) * kPageUnit;
    if (total <= visible) return saturateToInt32(start);
    // Page 2 at offset 250 of 1000 gives 65536 + 8192 = 73728.
    return saturateToInt32(start + int64_t(getOffset()) * kPageUnit / total);
}

int32_t ScrollPosition::setPosition(int32_t position) {
    int64_t p = std::max(position, 0);
    p = std::min<int64_t>(p, int64_t(pages) * kPageUnit - getPageSize());
    p = std::max<int64_t>(p, 0);
    const int32_t newPage = int32_t(std::clamp<int64_t>(p / kPageUnit, 0, std::max(pages - 1, 0)));
    const int32_t fraction = int32_t(p % kPageUnit);
    // A position on another page opens that page at its start and drops the fraction; only a move
    // within the current page uses it.
    if (newPage != page) {
        page = newPage;
        offset = 0;
    } else {
        const int64_t wanted = (int64_t(total) * fraction) >> 15;
        offset = int32_t(std::clamp<int64_t>(wanted, 0, std::max<int64_t>(int64_t(total) - visible, 0)));
    }
    return getPosition();
}

int32_t ScrollPosition::scrollBy(int32_t delta, bool crossPages) {
    const int32_t current = getOffset();
    const int32_t n = addSaturated(current, delta);
    if (crossPages) {
        if (delta < 0 && n < 0 && page > 0 && current == 0) {
            --page;
            offset = 0;
            return getOffset();
        }
        // With a largest offset of 750, moving 100 from 700 stops at 750, and only the next move
        // crosses.
        if (delta > 0 && n >= subtractSaturated(total, visible) && current == maxOffset() &&
            page < pages - 1) {
            ++page;
            offset = 0;
            return getOffset();
        }
    }
    offset = n < 0 ? 0 : std::min(n, maxOffset());
    return getOffset();
}

}  // namespace kes
