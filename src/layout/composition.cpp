#include "layout/composition.h"

#include <algorithm>

#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "vector/style/border_renderer.h"
#include "vector/style/border_style.h"

namespace kes {
namespace {

int32_t clampToComposition(int32_t value, int32_t minimum, int32_t maximum) noexcept {
    if (value < minimum) return minimum;
    if (maximum > minimum) return std::min(value, maximum);
    return value;
}

}  // namespace

Composition::Composition(int32_t xDirection, int32_t yDirection)
    : xDirection_(xDirection), yDirection_(yDirection) {}

Composition::~Composition() = default;

int32_t Composition::getWidth() const { return width_.isSet() ? width_.get() : getPrefWidth(0); }

int32_t Composition::getHeight() const { return height_.isSet() ? height_.get() : getPrefHeight(0); }

int32_t Composition::clampWidth(int32_t width) const {
    return clampToComposition(width, getMinWidth(), getMaxWidth());
}

int32_t Composition::clampHeight(int32_t height) const {
    return clampToComposition(height, getMinHeight(), getMaxHeight());
}

void Composition::setWidth(int32_t width) {
    const int32_t clamped = clampWidth(width);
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

Glyph* Composition::getChild(int32_t index) const { return children_.get(index)->glyph; }

const POINT* Composition::getChildPosition(int32_t index) const { return &children_.get(index)->position; }

uint32_t Composition::getChildAnchor(int32_t index) const { return children_.get(index)->anchor; }

int32_t Composition::getContentLeft() const { return borderStyle_ ? borderStyle_->left.totalInset() : 0; }

int32_t Composition::getContentTop() const { return borderStyle_ ? borderStyle_->top.totalInset() : 0; }

int32_t Composition::getContentRight() const {
    return borderStyle_ ? subtractSaturated(getWidth(), borderStyle_->right.totalInset()) : getWidth();
}

int32_t Composition::getContentBottom() const {
    return borderStyle_ ? subtractSaturated(getHeight(), borderStyle_->bottom.totalInset()) : getHeight();
}

int32_t Composition::getContentWidth() const {
    return borderStyle_ ? borderStyle_->removeHorizontalInsets(getWidth()) : getWidth();
}

int32_t Composition::getContentHeight() const {
    return borderStyle_ ? borderStyle_->removeVerticalInsets(getHeight()) : getHeight();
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

void Composition::drawChildren(int32_t x, int32_t y) {
    for (const std::unique_ptr<GlyphPos>& entry : children_) {
        entry->glyph->draw(addSaturated(x, entry->position.x), addSaturated(y, entry->position.y),
                           entry->anchor);
    }
}

void Composition::drawForeground(const RECT& /*rect*/) {}

RectBorderStyle* Composition::getBorderStyle() {
    if (borderStyle_ == nullptr) borderStyle_ = std::make_unique<RectBorderStyle>();
    return borderStyle_.get();
}

void Composition::endUpdate() {
    if (!updateSuspended_) return;
    updateSuspended_ = false;
    layout();
}

GlyphPos* Composition::add(Glyph* glyph) {
    children_.append(makeEntry(glyph));
    GlyphPos* added = children_.get(children_.count() - 1).get();
    childrenChanged();
    return added;
}

GlyphPos* Composition::insert(int32_t index, Glyph* glyph) {
    children_.insert(index, makeEntry(glyph));
    GlyphPos* added = children_.get(index).get();
    childrenChanged();
    return added;
}

Glyph* Composition::removeAt(int32_t index) {
    Glyph* glyph = children_.get(index)->glyph;
    children_.removeAt(index);
    childrenChanged();
    return glyph;
}

bool Composition::remove(Glyph* glyph) {
    for (int32_t i = 0; i < children_.count(); ++i) {
        if (children_.get(i)->glyph == glyph) {
            children_.removeAt(i);
            childrenChanged();
            return true;
        }
    }
    return false;
}

std::unique_ptr<GlyphPos> Composition::makeEntry(Glyph* glyph) {
    return std::make_unique<GlyphPos>(glyph, 0, 0);
}

}  // namespace kes
