#include "layout/text_label.h"

#include <algorithm>
#include <cmath>

#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_text.h"
#include "vector/style/font.h"
#include "vector/transform/transform_stack.h"

namespace kes {
namespace {

constexpr int kMaxFitPasses = 10;
/// 3 pi / 2: the turn that lays a text along its box's height.
constexpr float kUpright = 4.712389f;

// How far a box's aspect v is from the wanted aspect t, 1 when it is the same.
float mismatch(float v, float t) noexcept { return v > t ? v / t : t / v; }

/// A text's length as the strings take it.
int unitCount(std::u16string_view text) noexcept {
    return static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
}

}  // namespace

TextLabel::TextLabel(KSText* out, int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX,
                     int32_t unitsY)
    : out_(out),
      unitsX_(unitsX),
      unitsY_(unitsY),
      lineScale_(lineScale),
      xDirection_(xDirection),
      yDirection_(yDirection) {}

TextLabel::TextLabel(std::u16string_view text, KSText* out, int32_t xDirection, int32_t yDirection,
                     float lineScale, int32_t unitsX, int32_t unitsY)
    : TextLabel(out, xDirection, yDirection, lineScale, unitsX, unitsY) {
    if (!text.empty()) text_.assign(text.data(), 0, unitCount(text));
}

TextLabel::TextLabel(uint32_t textId, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
                     int32_t unitsX, int32_t unitsY)
    : TextLabel(out, xDirection, yDirection, lineScale, unitsX, unitsY) {
    textId_ = textId;
}

TextLabel::~TextLabel() { releaseHandle(); }

// The handle goes back first, while the text id still tells which kind it is.
void TextLabel::init(int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX,
                     int32_t unitsY) {
    releaseHandle();
    xDirection_ = xDirection;
    yDirection_ = yDirection;
    lineScale_ = lineScale;
    unitsX_ = unitsX;
    unitsY_ = unitsY;
    textId_ = ItemId::none;
    frameFlags_ = 0;
    rotateToFit_ = shrinkToFit_ = wrap_ = fixedBox_ = false;
    angle_ = 0.0f;
    count_ = 1;
    code_ = kUnsetCode;
    dirty_ = true;
    visible_ = true;
}

void TextLabel::setText(std::u16string_view text) {
    releaseHandle();
    if (!text.empty()) {
        text_.assign(text.data(), 0, unitCount(text));
    } else {
        text_.setLength(0);
    }
    textId_ = ItemId::none;
    dirty_ = true;
}

void TextLabel::setTextId(uint32_t id) {
    if (id == textId_) return;
    releaseHandle();
    textId_ = id;
    text_.setLength(0);
    dirty_ = true;
}

void TextLabel::setMaxWidth(int32_t width) {
    if (maxWidth_.isSet() && maxWidth_.get() == width) return;
    maxWidth_.set(width);
    dirty_ = true;
}

void TextLabel::setMaxHeight(int32_t height) {
    if (maxHeight_.isSet() && maxHeight_.get() == height) return;
    maxHeight_.set(height);
    dirty_ = true;
}

void TextLabel::clearMaxWidth() {
    if (!maxWidth_.isSet()) return;
    maxWidth_ = SettableValue<int32_t>(maxWidth_.get());
    dirty_ = true;
}

void TextLabel::clearMaxHeight() {
    if (!maxHeight_.isSet()) return;
    maxHeight_ = SettableValue<int32_t>(maxHeight_.get());
    dirty_ = true;
}

// Numbers sent again after a clear set the limits again.
void TextLabel::setMaxSize(int32_t width, int32_t height) {
    const bool bothSet = maxWidth_.isSet() && maxHeight_.isSet();
    if (bothSet && maxWidth_.get() == width && maxHeight_.get() == height) return;
    if (!maxWidth_.isSet() && !maxHeight_.isSet() && width == 0 && height == 0) return;
    maxWidth_.set(width);
    maxHeight_.set(height);
    dirty_ = true;
}

void TextLabel::setFlag(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    dirty_ = true;
}

void TextLabel::setStyle(const Style* parent) {
    style_.resetAll();
    style_.setParent(parent);
    dirty_ = true;
}

void TextLabel::bindScaleX(DynamicValue<float>& shared) {
    if (!(shared.get() > 0.0f)) throwError(ERROR_INVALID_STATE);
    scaleX_.setReference(&shared, 1.0f, false, false);
    dirty_ = true;
}

void TextLabel::bindScaleY(DynamicValue<float>& shared) {
    if (!(shared.get() > 0.0f)) throwError(ERROR_INVALID_STATE);
    scaleY_.setReference(&shared, 1.0f, false, false);
    dirty_ = true;
}

void TextLabel::setAngle(float radians) {
    if (radians == angle_) return;
    angle_ = radians;
    dirty_ = true;
}

void TextLabel::setFrameFlags(uint32_t flags) {
    if (flags == frameFlags_) return;
    frameFlags_ = flags;
    dirty_ = true;
}

void TextLabel::setLayoutAnchor(uint32_t anchor) {
    if (anchor == box_.anchor()) return;
    box_.setAnchor(anchor);
    dirty_ = true;
}

void TextLabel::releaseHandle() {
    if (frameHandle_ != nullptr) {
        TextFrameRecord* frame = frameHandle_;
        frameHandle_ = nullptr;
        out_->destroyFrame(frame);
    }
    if (textHandle_ != nullptr) {
        TextHandle* text = textHandle_;
        textHandle_ = nullptr;
        out_->releaseText(text);
    }
}

void TextLabel::measure(VRect& box) {
    releaseHandle();
    if (!isTextIdLabel()) {
        if (text_.isEmpty()) {
            box.setSize(0, 0);
            return;
        }
        textHandle_ = out_->createText(wrap_ ? static_cast<uint32_t>(getMaxWidthValue()) : 0, text_.view(),
                                       &box, &style_, 1);
        return;
    }
    uint32_t flags = frameFlags_;
    if (!wrap_) flags |= TextFrameFlag::NoWrap;
    if (fixedBox_) flags |= TextFrameFlag::FixedBox;
    frameHandle_ = out_->createFrame(textId_, flags, getScaleX(), getScaleY(), static_cast<uint32_t>(unitsX_),
                                     static_cast<uint32_t>(unitsY_), lineScale_, &box, &box, &style_);
}

// Measures at most ten times, shrinking both scales by the overflow (at most to 95 %, at least
// to 10 % of the last pass) until the text fits, stops changing, or nearly fits.
void TextLabel::fitText(int32_t maxW, int32_t maxH, VRect& box) {
    int32_t previousWidth = 0;
    int32_t previousHeight = 0;
    for (int pass = 0; pass < kMaxFitPasses; ++pass) {
        bool restoreWrap = false;
        box.setOrigin(0, 0);
        float a = angle_;
        if (const Font* font = style_.getFont()) a += static_cast<float>(font->escapement()) * kPi / 1800.0f;
        box.setRotation(static_cast<float>(xDirection_) * a * static_cast<float>(-yDirection_));
        int32_t width = maxW > 0 ? maxW : 0;
        if (maxW <= 0 && wrap_) {
            wrap_ = false;
            dirty_ = true;
            restoreWrap = true;
        }
        box.setSize(width, maxH > 0 ? maxH : 0);
        measure(box);
        if (restoreWrap && !wrap_) {
            wrap_ = true;
            dirty_ = true;
        }

        width = box.width();
        const int32_t height = box.height();
        if ((maxW <= 0 || width <= maxW) && (maxH <= 0 || height <= maxH)) return;
        if (width == previousWidth && height == previousHeight) return;
        if (!shrinkToFit_) return;
        previousWidth = width;
        previousHeight = height;

        float ratio = maxW > 0 && width > maxW ? static_cast<float>(maxW) / static_cast<float>(width)
                                               : static_cast<float>(maxH) / static_cast<float>(height);
        if (!(ratio < 0.99f)) return;
        ratio = std::clamp(ratio, 0.1f, 0.95f);
        // Both products come from the scales before the pass: when the two follow one shared
        // value, the second set writes the same value again instead of shrinking it twice.
        const float scaleX = getScaleX() * ratio;
        const float scaleY = getScaleY() * ratio;
        scaleX_.set(scaleX);
        scaleY_.set(scaleY);
    }
}

void TextLabel::layout(const TransformStack* xf) {
    if (!dirty_) return;
    if (!rotateToFit_ || !maxWidth_.isSet() || !maxHeight_.isSet()) {
        fitText(getMaxWidthValue(), maxHeight_.isSet() ? maxHeight_.get() : 0, box_);
    } else {
        const int32_t maxW = maxWidth_.get();
        const int32_t maxH = maxHeight_.get();
        VRect turned;
        angle_ = kUpright;
        fitText(maxH, maxW, turned);
        angle_ = 0.0f;
        fitText(maxW, maxH, box_);
        // Turned upright when that comes nearer the box's aspect; boxes without area compare as
        // infinitely far.
        const float wanted = static_cast<float>(maxW) / static_cast<float>(maxH);
        const float flat = static_cast<float>(box_.width()) / static_cast<float>(box_.height());
        const float upright = static_cast<float>(turned.height()) / static_cast<float>(turned.width());
        const auto distance = [wanted](float v) {
            return std::isfinite(v) && v > 0.0f && std::isfinite(wanted) && wanted > 0.0f
                       ? mismatch(v, wanted)
                       : INFINITY;
        };
        if (distance(flat) > distance(upright)) {
            angle_ = kUpright;
            fitText(maxH, maxW, box_);
        }
    }
    if (xf != nullptr) box_.transform(*xf);
    dirty_ = false;
}

void TextLabel::draw(int32_t x, int32_t y, uint32_t anchor, const TransformStack* xf) {
    if (!visible_) return;
    layout(xf);
    box_.setAnchor(anchor);
    box_.setOrigin(x, y);
    if (textHandle_ != nullptr && !isTextIdLabel()) {
        out_->drawText(textHandle_, &box_, &style_);
        return;
    }
    if (frameHandle_ == nullptr || !isTextIdLabel()) return;
    VRect copy(box_);
    copy.setDirections(1, 1);
    if (getMaxWidthValue() != 0) {
        const bool upright = rotateToFit_ && angle_ == kUpright;
        copy.setWidth(upright ? (maxHeight_.isSet() ? maxHeight_.get() : 0) : maxWidth_.get());
    }
    out_->displayFrame(frameHandle_, &copy, &style_);
}

void TextLabel::getBoundsAt(int32_t x, int32_t y, uint32_t anchor, RECT* out) const {
    VRect placed(box_);
    placed.setAnchor(anchor);
    placed.setOrigin(x, y);
    placed.getBounds(*out);
}

int32_t TextLabel::getRotatedWidth() const {
    const POINT* c = box_.corners();
    const auto [low, high] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    return subtractSaturated(high, low);
}

int32_t TextLabel::getRotatedHeight() const {
    const POINT* c = box_.corners();
    const auto [low, high] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return subtractSaturated(high, low);
}

bool TextLabel::getDescription(WString& out) const {
    if (isTextIdLabel()) {
        out.append("Change Item 0x");
        out.appendHex(textId_);
        return true;
    }
    out.append(text_);
    return !text_.isEmpty();
}

}  // namespace kes
