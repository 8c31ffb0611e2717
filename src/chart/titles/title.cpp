/*
 * Wraps one text glyph in a border and keeps the position, size and alignment requested for it.
 * The setters only record values; a recorded size then replaces the measured one in the
 * preferred-size queries.
 */
#include "chart/titles/title.h"

#include "chart/chart.h"
#include "interfaces/ks_chart.h"

namespace charttovect {

namespace {

namespace Place = kes::LegendPlacement;

constexpr uint32_t kHorizontalBits = Place::Left | Place::Right | Place::CentredHorizontally;
constexpr uint32_t kVerticalBits = Place::Top | Place::Bottom | Place::CentredVertically;

}  // namespace

Title::Title(Chart* chart)
    : BorderGlyph(chart->getXDirection(), chart->getYDirection()),
      chart_(chart),
      text_(chart->text(), chart->getXDirection(), chart->getYDirection(), 1.0f, 0, 0) {
    label().setWrap();
    text_.textChanged();
    label().clearRotateToFit();
    text_.textChanged();
    setChild(&text_);
    setBorderRenderer(chart->borderRenderer());
}

// text_ is a member, destroyed before the BorderGlyph base, so it is detached first and the base
// never holds a dead child.
Title::~Title() { takeChild(); }

void Title::setPosition(int32_t x, int32_t y) {
    positionSet_ = true;
    x_ = x;
    y_ = y;
}

void Title::setOwnSize(int32_t width, int32_t height) {
    sizeSet_ = true;
    width_ = width;
    height_ = height;
}

void Title::setAlignment(uint32_t flags) {
    uint32_t stored = flags;
    if ((stored & kHorizontalBits) == 0)
        stored |= (flags & (Place::Top | Place::Bottom)) != 0 ? Place::CentredHorizontally : Place::Right;
    // Tests stored, not flags, so the horizontal default just added counts: flags of 0 become
    // Right, then Right with CentredVertically. Bottom is added only when CentredHorizontally came
    // alone.
    if ((stored & kVerticalBits) == 0)
        stored |= (stored & (Place::Left | Place::Right)) != 0 ? Place::CentredVertically : Place::Bottom;
    alignment_ = stored;
}

uint32_t Title::getAlignment() const noexcept {
    return alignment_ != 0 ? alignment_ : (Place::Top | Place::CentredHorizontally);
}

void Title::setTextId(uint32_t textId) { label().setTextId(textId); }

void Title::setText(std::u16string_view text) {
    label().setText(text);
    text_.textChanged();
}

int32_t Title::getPrefWidth(int32_t height) const {
    // The flag decides, not the value, so an own width of 0 is returned as 0.
    return sizeSet_ ? width_ : BorderGlyph::getPrefWidth(height);
}

int32_t Title::getPrefHeight(int32_t width) const {
    return sizeSet_ ? height_ : BorderGlyph::getPrefHeight(width);
}

}  // namespace charttovect
