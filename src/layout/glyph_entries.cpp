/*
 * Holds a parent's child entries and does the border and size arithmetic that goes with them. Each
 * entry is a separate heap object, so a pointer returned by append or insert survives changes to
 * other entries and dies when its own entry is removed. Glyphs are only pointed to and are not
 * deleted with their entries.
 */
#include "layout/glyph_entries.h"

#include <algorithm>

#include "foundation/math/numeric.h"
#include "layout/glyph.h"
#include "vector/style/border_style.h"

namespace kes {

int32_t clampToRange(int32_t size, int32_t minimum, int32_t maximum) noexcept {
    // The minimum is tested first and wins over a smaller maximum. For a minimum of 10, size 5
    // gives 10 even with maximum 8, size 50 with maximum 30 gives 30, and size 50 with maximum -1
    // stays 50.
    if (size < minimum) return minimum;
    if (maximum > minimum) return std::min(size, maximum);
    return size;
}

int32_t leftInset(const RectBorderStyle* border) noexcept { return border ? border->left.totalInset() : 0; }
int32_t topInset(const RectBorderStyle* border) noexcept { return border ? border->top.totalInset() : 0; }
int32_t rightInset(const RectBorderStyle* border) noexcept { return border ? border->right.totalInset() : 0; }
int32_t bottomInset(const RectBorderStyle* border) noexcept {
    return border ? border->bottom.totalInset() : 0;
}

int32_t withoutInsets(const RectBorderStyle* border, int32_t size, bool horizontal) {
    if (border == nullptr) return size;
    return horizontal ? border->removeHorizontalInsets(size) : border->removeVerticalInsets(size);
}

GlyphPos* GlyphEntries::append(Glyph* glyph, int32_t x, int32_t y) {
    entries_.append(std::make_unique<GlyphPos>(glyph, x, y));
    return entries_.get(entries_.count() - 1).get();
}

GlyphPos* GlyphEntries::insert(int32_t index, Glyph* glyph, int32_t x, int32_t y) {
    entries_.insert(index, std::make_unique<GlyphPos>(glyph, x, y));
    return entries_.get(index).get();
}

Glyph* GlyphEntries::removeAt(int32_t index) {
    // Read before removeAt, which destroys the entry holding the pointer.
    Glyph* glyph = entries_.get(index)->glyph;
    entries_.removeAt(index);
    return glyph;
}

// A glyph entered more than once is found at its lowest index; -1 means it is absent.
int32_t GlyphEntries::indexOf(const Glyph* glyph) const noexcept {
    for (int32_t i = 0; i < entries_.count(); ++i) {
        if (entries_.items()[static_cast<size_t>(i)]->glyph == glyph) return i;
    }
    return -1;
}

// Compares entry identity, so it tells apart two entries for the same glyph.
int32_t GlyphEntries::indexOfEntry(const GlyphPos* entry) const noexcept {
    for (int32_t i = 0; i < entries_.count(); ++i) {
        if (entries_.items()[static_cast<size_t>(i)].get() == entry) return i;
    }
    return -1;
}

void GlyphEntries::draw(int32_t x, int32_t y) const {
    for (const std::unique_ptr<GlyphPos>& entry : entries_) {
        entry->glyph->draw(addSaturated(x, entry->position.x), addSaturated(y, entry->position.y),
                           entry->anchor);
    }
}

}  // namespace kes
