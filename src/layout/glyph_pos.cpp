/*
 * Converts a point between anchors using the glyph's current size and directions, so set size and
 * anchor first.
 */
#include "layout/glyph_pos.h"

#include "layout/glyph.h"

namespace kes {

void GlyphPos::setPosition(int32_t x, int32_t y, uint32_t pointAnchor) {
    position.x = alignX(x, glyph->getWidth(), pointAnchor, anchor, glyph->getXDirection());
    position.y = alignY(y, glyph->getHeight(), 0, pointAnchor, anchor, glyph->getYDirection());
}

}  // namespace kes
