/*
 * Derives boxes from the size getters on every call, so a rectangle is only current until the
 * glyph is resized.
 */
#include "layout/glyph.h"

#include "foundation/math/numeric.h"
#include "layout/anchor.h"

namespace kes {

RECT Glyph::getRect(int32_t x, int32_t y, uint32_t anchor, int32_t dx, int32_t dy) const {
    return anchorRect(x, y, getWidth(), getHeight(), anchor, dx, dy);
}

RECT CompoundGlyph::getContentRect(int32_t x, int32_t y, uint32_t anchor, int32_t dx, int32_t dy) const {
    const RECT box = getRect(x, y, anchor, dx, dy);
    // Right and bottom are also offsets from the top-left corner: box.left 100 with content right
    // 90 gives 190.
    return RECT{addSaturated(box.left, getContentLeft()), addSaturated(box.top, getContentTop()),
                addSaturated(box.left, getContentRight()), addSaturated(box.top, getContentBottom())};
}

}  // namespace kes
