#include "layout/text_glyph.h"

#include <cmath>

#include "foundation/math/angles.h"
#include "foundation/values/rect.h"
#include "layout/anchor.h"

namespace kes {
namespace {

constexpr float kThreeHalfPi = 4.712389f;

}  // namespace

TextGlyph::TextGlyph(KSText* out, int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX,
                     int32_t unitsY)
    : label_(out, xDirection, yDirection, lineScale, unitsX, unitsY),
      xDirection_(xDirection),
      yDirection_(yDirection) {}

TextGlyph::TextGlyph(std::u16string_view text, KSText* out, int32_t xDirection, int32_t yDirection,
                     float lineScale, int32_t unitsX, int32_t unitsY)
    : label_(text, out, xDirection, yDirection, lineScale, unitsX, unitsY),
      xDirection_(xDirection),
      yDirection_(yDirection) {}

TextGlyph::TextGlyph(uint32_t textId, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
                     int32_t unitsX, int32_t unitsY)
    : label_(textId, out, xDirection, yDirection, lineScale, unitsX, unitsY),
      xDirection_(xDirection),
      yDirection_(yDirection) {}

int32_t TextGlyph::getWidth() const { return width_.isSet() ? width_.get() : getPrefWidth(0); }

int32_t TextGlyph::getHeight() const { return height_.isSet() ? height_.get() : getPrefHeight(0); }

void TextGlyph::setWidth(int32_t width) {
    if (width == width_.get()) return;
    width_.set(width);
    textChanged();
}

void TextGlyph::setHeight(int32_t height) {
    if (height == height_.get()) return;
    height_.set(height);
    textChanged();
}

void TextGlyph::setSize(int32_t width, int32_t height) {
    if (width == width_.get() && height == height_.get()) return;
    width_.set(width);
    height_.set(height);
    textChanged();
}

int32_t TextGlyph::getPrefWidth(int32_t /*height*/) const {
    if (!prefWidthCache_.isSet()) measure();
    return prefWidthCache_.get();
}

int32_t TextGlyph::getPrefHeight(int32_t /*width*/) const {
    if (!prefHeightCache_.isSet()) measure();
    return prefHeightCache_.get();
}

void TextGlyph::textChanged() {
    prefWidthCache_ = SettableValue<int32_t>(prefWidthCache_.get());
    prefHeightCache_ = SettableValue<int32_t>(prefHeightCache_.get());
}

// The glyph's size bounds the label: along the text when it lies flat, across it when it is
// upright, not at all at any other angle. Angles are compared exactly.
void TextGlyph::prepareLabel() const {
    if (label_.rotatesToFit()) {
        label_.setAngle(0.0f);
        label_.markDirty();
        const_cast<TextGlyph*>(this)->textChanged();
    }
    float a = std::fmod(label_.angle(), kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    const auto bound = [this](const SettableValue<int32_t>& size, bool width) {
        if (width) {
            if (size.isSet()) {
                label_.setMaxWidth(size.get());
            } else {
                label_.clearMaxWidth();
            }
        } else if (size.isSet()) {
            label_.setMaxHeight(size.get());
        } else {
            label_.clearMaxHeight();
        }
    };
    if (a == 0.0f || a == kPi) {
        bound(width_, true);
        bound(height_, false);
    } else if (a == kHalfPi || a == kThreeHalfPi) {
        bound(width_, false);
        bound(height_, true);
    } else {
        label_.clearMaxWidth();
        label_.clearMaxHeight();
    }
}

void TextGlyph::measure() const {
    prepareLabel();
    label_.layout(nullptr);
    RECT r;
    label_.box().getBounds(r);
    prefWidthCache_.set(Rect(r).width());
    prefHeightCache_.set(Rect(r).height());
}

void TextGlyph::draw(int32_t x, int32_t y, uint32_t anchor) {
    prepareLabel();
    label_.layout(nullptr);
    RECT r;
    label_.box().getBounds(r);
    int32_t w = Rect(r).width();
    if (label_.isTextIdLabel() && label_.getMaxWidthValue() != 0) w = label_.getMaxWidthValue();
    const int32_t h = Rect(r).height();
    const VRect& box = label_.box();
    const int32_t baseline = box.baseline().isSet() ? box.baseline().get() : box.height();
    const int32_t cx = alignX(x, w, anchor, kCentreAnchor, 1);
    const int32_t cy = alignY(y, h, baseline, anchor, kCentreAnchor, 1);
    label_.draw(cx, cy, kCentreAnchor, nullptr);
}

}  // namespace kes
