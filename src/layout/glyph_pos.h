#pragma once
// The place of one child glyph inside its parent's content box.

#include <cstdint>

#include "layout/anchor.h"
#include "win32/win32.h"

namespace kes {

class Glyph;

/// A child glyph (lent) with the point at which its anchor lies, in the parent's content box.
class GlyphPos {
  public:
    GlyphPos(Glyph* glyph, int32_t x, int32_t y) : glyph(glyph), position{x, y} {}
    GlyphPos(const GlyphPos&) = delete;
    GlyphPos& operator=(const GlyphPos&) = delete;
    virtual ~GlyphPos() = default;

    /// Stores the point given for `pointAnchor` as the point of the entry's own anchor.
    void setPosition(int32_t x, int32_t y, uint32_t pointAnchor);

    Glyph* glyph;
    POINT position;
    uint32_t anchor = kTopLeftAnchor;
};

}  // namespace kes
