#pragma once
// What compositions and multi glyphs share: an owned list of child entries, the optional border
// that gives their content box, and the way they clamp a requested size.

#include <cstdint>
#include <memory>

#include "foundation/containers/dynamic_array.h"
#include "layout/glyph_pos.h"

namespace kes {

class Glyph;
class RectBorderStyle;

/// Raises size to the minimum; lowers it to the maximum only when the maximum is above the
/// minimum, so that -1, or a maximum at or below the minimum, leaves it.
int32_t clampToRange(int32_t size, int32_t minimum, int32_t maximum) noexcept;

/// The insets of an optional border: 0 without one.
int32_t leftInset(const RectBorderStyle* border) noexcept;
int32_t topInset(const RectBorderStyle* border) noexcept;
int32_t rightInset(const RectBorderStyle* border) noexcept;
int32_t bottomInset(const RectBorderStyle* border) noexcept;
/// size less the border's horizontal (or vertical) insets, or size without a border.
int32_t withoutInsets(const RectBorderStyle* border, int32_t size, bool horizontal);

/// Entries in drawing order; index errors raise ERROR_INDEX_OUT_OF_RANGE. The glyphs are lent.
class GlyphEntries {
  public:
    int32_t count() const noexcept { return entries_.count(); }
    GlyphPos& at(int32_t index) { return *entries_.get(index); }
    const GlyphPos& at(int32_t index) const { return *entries_.get(index); }
    GlyphPos* append(Glyph* glyph, int32_t x, int32_t y);
    /// index 0 to count.
    GlyphPos* insert(int32_t index, Glyph* glyph, int32_t x, int32_t y);
    /// Deletes the entry and hands its glyph back.
    Glyph* removeAt(int32_t index);
    int32_t indexOf(const Glyph* glyph) const noexcept;
    int32_t indexOfEntry(const GlyphPos* entry) const noexcept;
    /// Each glyph at (x, y) plus its entry's position, with the entry's anchor.
    void draw(int32_t x, int32_t y) const;

  private:
    DynamicArray<std::unique_ptr<GlyphPos>> entries_;
};

}  // namespace kes
