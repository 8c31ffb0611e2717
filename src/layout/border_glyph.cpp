/*
 * Wraps one child glyph in border insets and passes sizes through in both directions: queries add
 * the insets to the child's answer, and setters clamp the outer size, remove the insets and hand
 * the rest to the child. The glyph stores no size of its own, so its width and height follow from
 * the child and the insets. Drawing runs from the border through the background and the child to
 * the foreground. A new child goes through childChanged, which sizes it to the content area.
 */
#include "layout/border_glyph.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "vector/style/border_renderer.h"

namespace kes {
namespace {

// Shared by all instances: getChildPosition hands out a pointer to it, which therefore stays valid
// after the glyph is gone.
constexpr POINT kOrigin{0, 0};

// Clamps to the minimum, and to the maximum unless it is unbounded.
int32_t clampToRange(int32_t value, int32_t minimum, int32_t maximum) noexcept {
    if (value < minimum) return minimum;
    // -1 stands for no maximum, not for a size; without the test it would pull a width of 500 down
    // to -1.
    if (maximum != -1 && value > maximum) return maximum;
    return value;
}

}  // namespace

BorderGlyph::BorderGlyph(int32_t xDirection, int32_t yDirection)
    : BorderGlyph(xDirection, yDirection, nullptr) {}

BorderGlyph::BorderGlyph(int32_t xDirection, int32_t yDirection, Glyph* child)
    : xDirection_(xDirection), yDirection_(yDirection), child_(child) {}

int32_t BorderGlyph::getWidth() const {
    return borderStyle_.addHorizontalInsets(child_ != nullptr ? child_->getWidth() : 0);
}

int32_t BorderGlyph::getHeight() const {
    return borderStyle_.addVerticalInsets(child_ != nullptr ? child_->getHeight() : 0);
}

int32_t BorderGlyph::getMinWidth() const {
    return borderStyle_.addHorizontalInsets(child_ != nullptr ? child_->getMinWidth() : 0);
}

int32_t BorderGlyph::getMinHeight() const {
    return borderStyle_.addVerticalInsets(child_ != nullptr ? child_->getMinHeight() : 0);
}

int32_t BorderGlyph::getMaxWidth() const {
    // Without a child the inner maximum is 0, which makes minimum and maximum both equal to the
    // insets, so clampWidth then has one possible result.
    const int32_t inner = child_ != nullptr ? child_->getMaxWidth() : 0;
    // The unbounded marker must pass through unchanged: insets of 10 added to -1 would give a real
    // maximum of 9.
    return inner == -1 ? -1 : borderStyle_.addHorizontalInsets(inner);
}

int32_t BorderGlyph::getMaxHeight() const {
    const int32_t inner = child_ != nullptr ? child_->getMaxHeight() : 0;
    return inner == -1 ? -1 : borderStyle_.addVerticalInsets(inner);
}

int32_t BorderGlyph::getPrefWidth(int32_t /*height*/) const {
    return borderStyle_.addHorizontalInsets(child_ != nullptr ? child_->getPrefWidth(0) : 0);
}

int32_t BorderGlyph::getPrefHeight(int32_t /*width*/) const {
    return borderStyle_.addVerticalInsets(child_ != nullptr ? child_->getPrefHeight(0) : 0);
}

bool BorderGlyph::widthDependsOnHeight() const { return child_ != nullptr && child_->widthDependsOnHeight(); }

bool BorderGlyph::heightDependsOnWidth() const { return child_ != nullptr && child_->heightDependsOnWidth(); }

int32_t BorderGlyph::clampWidth(int32_t width) const {
    return clampToRange(width, getMinWidth(), getMaxWidth());
}

int32_t BorderGlyph::clampHeight(int32_t height) const {
    return clampToRange(height, getMinHeight(), getMaxHeight());
}

void BorderGlyph::setWidth(int32_t width) {
    // The limits apply to the outer size, so clamping comes before the insets are removed. With no
    // child there is nothing to hold the width, and the call ends without sizeChanged.
    const int32_t clamped = clampWidth(width);
    if (child_ == nullptr) return;
    child_->setWidth(borderStyle_.removeHorizontalInsets(clamped));
    sizeChanged();
}

void BorderGlyph::setHeight(int32_t height) {
    const int32_t clamped = clampHeight(height);
    if (child_ == nullptr) return;
    child_->setHeight(borderStyle_.removeVerticalInsets(clamped));
    sizeChanged();
}

void BorderGlyph::setSize(int32_t width, int32_t height) {
    // Both sizes are clamped before the child changes, because getMinHeight and getMaxHeight ask
    // the child and could answer differently once its width is set. sizeChanged runs here even
    // without a child.
    const int32_t w = clampWidth(width);
    const int32_t h = clampHeight(height);
    if (child_ != nullptr) {
        child_->setSize(borderStyle_.removeHorizontalInsets(w), borderStyle_.removeVerticalInsets(h));
    }
    sizeChanged();
}

void BorderGlyph::draw(int32_t x, int32_t y, uint32_t anchor) {
    const RECT rect = anchorRect(x, y, getWidth(), getHeight(), anchor, xDirection_, yDirection_);
    if (borderRenderer_ != nullptr) {
        borderRenderer_->drawRectBorder(borderStyle_, rect.left, rect.top, rect.right, rect.bottom);
    }
    drawBackground(rect);
    if (child_ != nullptr) {
        drawChild(child_, addSaturated(rect.left, getContentLeft()), addSaturated(rect.top, getContentTop()));
    }
    drawForeground(rect);
}

void BorderGlyph::checkIndex(int32_t index) const {
    if (child_ == nullptr || index >= 1) throwError(ERROR_INVALID_STATE);
}

Glyph* BorderGlyph::getChild(int32_t index) const {
    checkIndex(index);
    return child_;
}

const POINT* BorderGlyph::getChildPosition(int32_t index) const {
    checkIndex(index);
    return &kOrigin;
}

uint32_t BorderGlyph::getChildAnchor(int32_t /*index*/) const { return kTopLeftAnchor; }

int32_t BorderGlyph::getContentLeft() const { return borderStyle_.left.totalInset(); }

int32_t BorderGlyph::getContentTop() const { return borderStyle_.top.totalInset(); }

int32_t BorderGlyph::getContentRight() const {
    return subtractSaturated(getWidth(), borderStyle_.right.totalInset());
}

int32_t BorderGlyph::getContentBottom() const {
    return subtractSaturated(getHeight(), borderStyle_.bottom.totalInset());
}

int32_t BorderGlyph::getContentWidth() const { return borderStyle_.removeHorizontalInsets(getWidth()); }

int32_t BorderGlyph::getContentHeight() const { return borderStyle_.removeVerticalInsets(getHeight()); }

uint32_t BorderGlyph::getAnchor() const { return kTopLeftAnchor; }

void BorderGlyph::childChanged() {
    if (child_ != nullptr) child_->setSize(getContentWidth(), getContentHeight());
}

void BorderGlyph::drawBackground(const RECT& /*rect*/) {}

void BorderGlyph::drawChild(Glyph* child, int32_t x, int32_t y) { child->draw(x, y, kTopLeftAnchor); }

void BorderGlyph::drawForeground(const RECT& /*rect*/) {}

void BorderGlyph::setChild(Glyph* child) {
    // The previous child is dropped without being deleted, since it is only lent; call takeChild
    // first to get it back.
    child_ = child;
    childChanged();
}

Glyph* BorderGlyph::takeChild() {
    Glyph* taken = child_;
    if (taken != nullptr) {
        // child_ is cleared first, so childChanged leaves the returned glyph's size alone and an
        // override finds this glyph already empty.
        child_ = nullptr;
        childChanged();
    }
    return taken;
}

}  // namespace kes
