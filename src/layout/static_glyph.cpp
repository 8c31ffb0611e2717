#include "layout/static_glyph.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "vector/style/border_renderer.h"
#include "vector/style/border_style.h"

namespace kes {

StaticGlyph::StaticGlyph(int32_t xDirection, int32_t yDirection)
    : xDirection_(xDirection), yDirection_(yDirection) {}

StaticGlyph::~StaticGlyph() = default;

int32_t StaticGlyph::getWidth() const { return width_.isSet() ? width_.get() : getPrefWidth(0); }

int32_t StaticGlyph::getHeight() const { return height_.isSet() ? height_.get() : getPrefHeight(0); }

void StaticGlyph::setWidth(int32_t width) {
    const int32_t clamped = clampToRange(width, getMinWidth(), getMaxWidth());
    if (clamped == width_.get()) return;
    width_.set(clamped);
    sizeChanged();
}

void StaticGlyph::setHeight(int32_t height) {
    const int32_t clamped = clampToRange(height, getMinHeight(), getMaxHeight());
    if (clamped == height_.get()) return;
    height_.set(clamped);
    sizeChanged();
}

void StaticGlyph::setSize(int32_t width, int32_t height) {
    const int32_t w = clampToRange(width, getMinWidth(), getMaxWidth());
    const int32_t h = clampToRange(height, getMinHeight(), getMaxHeight());
    if (w == width_.get() && h == height_.get()) return;
    width_.set(w);
    height_.set(h);
    sizeChanged();
}

void StaticGlyph::draw(int32_t x, int32_t y, uint32_t anchor) {
    const RECT rect = anchorRect(x, y, getWidth(), getHeight(), anchor, xDirection_, yDirection_);
    if (borderStyle_ != nullptr) drawBorder(rect, borderStyle_.get());
    drawBackground(rect);
    drawChildren(addSaturated(rect.left, getContentLeft()), addSaturated(rect.top, getContentTop()));
    drawForeground(rect);
}

Glyph* StaticGlyph::getChild(int32_t /*index*/) const { throwError(ERROR_INVALID_STATE); }

const POINT* StaticGlyph::getChildPosition(int32_t /*index*/) const { throwError(ERROR_INVALID_STATE); }

uint32_t StaticGlyph::getChildAnchor(int32_t /*index*/) const { throwError(ERROR_INVALID_STATE); }

int32_t StaticGlyph::getContentLeft() const { return leftInset(borderStyle_.get()); }

int32_t StaticGlyph::getContentTop() const { return topInset(borderStyle_.get()); }

int32_t StaticGlyph::getContentRight() const {
    return subtractSaturated(getWidth(), rightInset(borderStyle_.get()));
}

int32_t StaticGlyph::getContentBottom() const {
    return subtractSaturated(getHeight(), bottomInset(borderStyle_.get()));
}

int32_t StaticGlyph::getContentWidth() const { return withoutInsets(borderStyle_.get(), getWidth(), true); }

int32_t StaticGlyph::getContentHeight() const {
    return withoutInsets(borderStyle_.get(), getHeight(), false);
}

void StaticGlyph::childrenChanged() {
    if (updateCount_ == 0) layout();
}

void StaticGlyph::sizeChanged() {
    if (updateCount_ == 0) layout();
}

void StaticGlyph::drawBorder(const RECT& rect, const RectBorderStyle* style) {
    if (borderRenderer_ != nullptr)
        borderRenderer_->drawRectBorder(*style, rect.left, rect.top, rect.right, rect.bottom);
}

RectBorderStyle* StaticGlyph::getBorderStyle() {
    if (borderStyle_ == nullptr) borderStyle_ = std::make_unique<RectBorderStyle>();
    return borderStyle_.get();
}

void StaticGlyph::endUpdate() {
    if (updateCount_ <= 0) return;
    if (--updateCount_ == 0) layout();
}

void StaticGlyph::setMinWidth(int32_t width) {
    minWidth_ = width;
    if (getWidth() < width) setWidth(width);
}

void StaticGlyph::setMinHeight(int32_t height) {
    minHeight_ = height;
    if (getHeight() < height) setHeight(height);
}

void StaticGlyph::setMinSize(int32_t width, int32_t height) {
    minWidth_ = width;
    minHeight_ = height;
    if (getWidth() >= width) {
        if (getHeight() < height) setHeight(height);
    } else if (getHeight() >= height) {
        setWidth(width);
    } else {
        setSize(width, height);
    }
}

void StaticGlyph::setMaxWidth(int32_t width) {
    maxWidth_ = width;
    if (width > 0 && getWidth() > width) setWidth(width);
}

void StaticGlyph::setMaxHeight(int32_t height) {
    maxHeight_ = height;
    if (height > 0 && getHeight() > height) setHeight(height);
}

void StaticGlyph::setMaxSize(int32_t width, int32_t height) {
    maxWidth_ = width;
    maxHeight_ = height;
    const bool tooTall = height > 0 && getHeight() > height;
    if (width > 0 && getWidth() > width) {
        if (tooTall) {
            setSize(width, height);
        } else {
            setWidth(width);
        }
    } else if (tooTall) {
        setHeight(height);
    }
}

GlyphPos* MultiGlyph::add(Glyph* glyph, int32_t x, int32_t y) {
    GlyphPos* entry = children_.append(glyph, x, y);
    childrenChanged();
    return entry;
}

GlyphPos* MultiGlyph::insert(int32_t index, Glyph* glyph, int32_t x, int32_t y) {
    GlyphPos* entry = children_.insert(index, glyph, x, y);
    childrenChanged();
    return entry;
}

Glyph* MultiGlyph::removeAt(int32_t index) {
    Glyph* glyph = children_.removeAt(index);
    childrenChanged();
    return glyph;
}

void MultiGlyph::setChildPosition(int32_t index, int32_t x, int32_t y) {
    children_.at(index).position = {x, y};
}

}  // namespace kes
