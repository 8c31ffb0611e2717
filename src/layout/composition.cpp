/*
 * Keeps a list of child entries, an optional explicit size and an optional border, and calls the
 * subclass's layout when children or size change. Until a size is set, the preferred size stands
 * in for it. Between beginUpdate and endUpdate changes are stored but not laid out, and endUpdate
 * catches up with a single layout. Drawing offsets the children by the border's insets, since
 * their positions count from the content area's corner.
 */
#include "layout/composition.h"

#include <algorithm>

#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "vector/style/border_renderer.h"
#include "vector/style/border_style.h"

namespace kes {

Composition::Composition(int32_t xDirection, int32_t yDirection)
    : xDirection_(xDirection), yDirection_(yDirection) {}

// Defined here because the header only declares RectBorderStyle, and unique_ptr needs the complete
// type to delete it.
Composition::~Composition() = default;

int32_t Composition::getWidth() const { return width_.isSet() ? width_.get() : getPrefWidth(0); }

int32_t Composition::getHeight() const { return height_.isSet() ? height_.get() : getPrefHeight(0); }

int32_t Composition::clampWidth(int32_t width) const {
    return clampToRange(width, getMinWidth(), getMaxWidth());
}

int32_t Composition::clampHeight(int32_t height) const {
    return clampToRange(height, getMinHeight(), getMaxHeight());
}

void Composition::setWidth(int32_t width) {
    const int32_t clamped = clampWidth(width);
    // Besides saving a layout, this stops a layout that sets the same width again from calling
    // itself without end.
    if (clamped == width_.get()) return;
    width_.set(clamped);
    sizeChanged();
}

void Composition::setHeight(int32_t height) {
    const int32_t clamped = clampHeight(height);
    if (clamped == height_.get()) return;
    height_.set(clamped);
    sizeChanged();
}

void Composition::setSize(int32_t width, int32_t height) {
    const int32_t w = clampWidth(width);
    const int32_t h = clampHeight(height);
    if (w == width_.get() && h == height_.get()) return;
    // Both values are stored before sizeChanged, so one layout sees the final pair; setWidth
    // followed by setHeight could lay out twice, first with the old height.
    width_.set(w);
    height_.set(h);
    sizeChanged();
}

void Composition::draw(int32_t x, int32_t y, uint32_t anchor) {
    const RECT rect = anchorRect(x, y, getWidth(), getHeight(), anchor, xDirection_, yDirection_);
    if (borderStyle_ != nullptr && borderRenderer_ != nullptr) {
        borderRenderer_->drawRectBorder(*borderStyle_, rect.left, rect.top, rect.right, rect.bottom);
    }
    drawBackground(rect);
    drawChildren(addSaturated(rect.left, getContentLeft()), addSaturated(rect.top, getContentTop()));
    drawForeground(rect);
}

Glyph* Composition::getChild(int32_t index) const { return children_.at(index).glyph; }

const POINT* Composition::getChildPosition(int32_t index) const { return &children_.at(index).position; }

uint32_t Composition::getChildAnchor(int32_t index) const { return children_.at(index).anchor; }

int32_t Composition::getContentLeft() const { return leftInset(borderStyle_.get()); }

int32_t Composition::getContentTop() const { return topInset(borderStyle_.get()); }

int32_t Composition::getContentRight() const {
    // Counted from the glyph's own left edge: a width of 200 with a right inset of 10 gives 190.
    return subtractSaturated(getWidth(), rightInset(borderStyle_.get()));
}

int32_t Composition::getContentBottom() const {
    return subtractSaturated(getHeight(), bottomInset(borderStyle_.get()));
}

int32_t Composition::getContentWidth() const { return withoutInsets(borderStyle_.get(), getWidth(), true); }

int32_t Composition::getContentHeight() const {
    return withoutInsets(borderStyle_.get(), getHeight(), false);
}

int32_t Composition::withHorizontalInsets(int32_t size) const {
    return borderStyle_ ? borderStyle_->addHorizontalInsets(size) : size;
}

int32_t Composition::withVerticalInsets(int32_t size) const {
    return borderStyle_ ? borderStyle_->addVerticalInsets(size) : size;
}

void Composition::childrenChanged() {
    if (!updateSuspended_) layout();
}

void Composition::sizeChanged() {
    if (!updateSuspended_) layout();
}

void Composition::drawBackground(const RECT& /*rect*/) {}

void Composition::drawChildren(int32_t x, int32_t y) { children_.draw(x, y); }

void Composition::drawForeground(const RECT& /*rect*/) {}

RectBorderStyle* Composition::getBorderStyle() {
    // Merely asking for the style creates it, so callers that only want to know whether there is a
    // border use hasBorderStyle. Changing the returned style starts no layout.
    if (borderStyle_ == nullptr) borderStyle_ = std::make_unique<RectBorderStyle>();
    return borderStyle_.get();
}

void Composition::endUpdate() {
    // Suspension is a flag, not a count: after two beginUpdate calls the first endUpdate already
    // lays out, and the second does nothing.
    if (!updateSuspended_) return;
    updateSuspended_ = false;
    layout();
}

GlyphPos* Composition::add(Glyph* glyph) {
    GlyphPos* added = children_.append(glyph, 0, 0);
    // The layout may already have placed the new entry when it is returned; while updates are
    // suspended it is still at (0, 0).
    childrenChanged();
    return added;
}

GlyphPos* Composition::insert(int32_t index, Glyph* glyph) {
    GlyphPos* added = children_.insert(index, glyph, 0, 0);
    childrenChanged();
    return added;
}

Glyph* Composition::removeAt(int32_t index) {
    Glyph* glyph = children_.removeAt(index);
    childrenChanged();
    return glyph;
}

bool Composition::remove(Glyph* glyph) {
    const int32_t index = children_.indexOf(glyph);
    if (index < 0) return false;
    children_.removeAt(index);
    childrenChanged();
    return true;
}

std::unique_ptr<GlyphPos> Composition::makeEntry(Glyph* glyph) {
    return std::make_unique<GlyphPos>(glyph, 0, 0);
}

}  // namespace kes
