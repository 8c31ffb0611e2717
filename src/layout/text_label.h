#pragma once
// A text laid out in a box and drawn through the text output: a string, or a text of the chunk
// store named by its id.

#include <cstdint>
#include <string_view>

#include "foundation/io/item_id.h"
#include "foundation/text/wstring.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/settable_value.h"
#include "vector/shape/vrect.h"
#include "vector/style/style.h"
#include "win32/win32.h"

namespace kes {

class KSText;
class TransformStack;
struct TextFrameRecord;
struct TextHandle;

/// A label can be bounded by a maximum width and height, wrapped, shrunk until it fits (through
/// its text scales, which labels may share), rotated, and turned by 270 degrees when that suits
/// its box better. Shrinking changes text-id labels only: the scales reach the text frames alone.
///
/// The measured handle belongs to the text output that made it; the label must not outlive that
/// output. Settings mark the label dirty; layout, which draw runs too, measures it again.
class TextLabel {
  public:
    /// An empty string label. Units of 0 mean the section's.
    TextLabel(KSText* out, int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX,
              int32_t unitsY);
    TextLabel(std::u16string_view text, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
              int32_t unitsX, int32_t unitsY);
    TextLabel(uint32_t textId, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
              int32_t unitsX, int32_t unitsY);
    TextLabel(const TextLabel&) = delete;
    TextLabel& operator=(const TextLabel&) = delete;
    ~TextLabel();

    /// The constructor's settings again, after releasing any handle: no text id, no flags, angle
    /// 0, count 1, code none, dirty and visible.
    void init(int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX, int32_t unitsY);
    void setText(std::u16string_view text);
    void setTextId(uint32_t id);
    void setMaxWidth(int32_t width);
    void setMaxHeight(int32_t height);
    void clearMaxWidth();
    void clearMaxHeight();
    /// Sets both maxima; (0, 0) while both are unset changes nothing.
    void setMaxSize(int32_t width, int32_t height);
    /// The maximum width, 0 when unset.
    int32_t getMaxWidthValue() const noexcept { return maxWidth_.isSet() ? maxWidth_.get() : 0; }
    const SettableValue<int32_t>& maxWidth() const noexcept { return maxWidth_; }
    const SettableValue<int32_t>& maxHeight() const noexcept { return maxHeight_; }

    void setWrap() { setFlag(wrap_, true); }
    void clearWrap() { setFlag(wrap_, false); }
    void setFixedBox() { setFlag(fixedBox_, true); }
    void clearFixedBox() { setFlag(fixedBox_, false); }
    void setRotateToFit() { setFlag(rotateToFit_, true); }
    void clearRotateToFit() { setFlag(rotateToFit_, false); }
    void setShrinkToFit() { setFlag(shrinkToFit_, true); }
    void clearShrinkToFit() { setFlag(shrinkToFit_, false); }
    bool wraps() const noexcept { return wrap_; }
    bool rotatesToFit() const noexcept { return rotateToFit_; }

    /// Drops the style's own attributes and inherits from parent (lent).
    void setStyle(const Style* parent);
    void setCount(int32_t n) noexcept { count_ = n < 0 ? 0 : n; }
    int32_t count() const noexcept { return count_; }
    void setCode(uint32_t code) noexcept { code_ = code; }
    uint32_t code() const noexcept { return code_; }

    /// Follows shared (whose value must be above 0, else ERROR_INVALID_STATE) with factor 1.
    void bindScaleX(DynamicValue<float>& shared);
    void bindScaleY(DynamicValue<float>& shared);
    /// Both scales, each the label's own (or passed to what it follows).
    void setScale(float scale) {
        scaleX_.set(scale);
        scaleY_.set(scale);
    }
    float getScaleX() const { return scaleX_.get(); }
    float getScaleY() const { return scaleY_.get(); }

    /// Radians.
    void setAngle(float radians);
    float angle() const noexcept { return angle_; }
    void setVisible(bool visible) noexcept { visible_ = visible; }
    bool visible() const noexcept { return visible_; }
    void setFrameFlags(uint32_t flags);
    /// The anchor the label is laid out for, before draw gives the box the one it is drawn with:
    /// the lines of a text frame are aligned by its horizontal part.
    void setLayoutAnchor(uint32_t anchor);

    const CharStyle* getCharStyle() const noexcept { return &style_; }
    InheritingStyle& style() noexcept { return style_; }
    uint32_t textId() const noexcept { return textId_; }
    bool isTextIdLabel() const noexcept { return textId_ != ItemId::none; }
    const WString& text() const noexcept { return text_; }
    bool isDirty() const noexcept { return dirty_; }
    void markDirty() noexcept { dirty_ = true; }
    /// The laid-out box.
    const VRect& box() const noexcept { return box_; }

    /// Measures the label when it is dirty, then moves the box by xf.
    void layout(const TransformStack* xf);
    /// Lays out and draws with the box's anchor point at (x, y); nothing when invisible.
    void draw(int32_t x, int32_t y, uint32_t anchor, const TransformStack* xf);
    /// The bounds of the box placed with its anchor point at (x, y).
    void getBoundsAt(int32_t x, int32_t y, uint32_t anchor, RECT* out) const;
    /// Largest minus smallest x (y) of the box's corners.
    int32_t getRotatedWidth() const;
    int32_t getRotatedHeight() const;
    /// Appends "Change Item 0x" and the id in hexadecimal, or the string; false for an empty
    /// string.
    bool getDescription(WString& out) const;
    void releaseHandle();

  private:
    /// The code is a stored setting of the caller's, not an item id; it starts with all bits set.
    static constexpr uint32_t kUnsetCode = 0xFFFFFFFF;

    void setFlag(bool& flag, bool value);
    void fitText(int32_t maxW, int32_t maxH, VRect& box);
    /// One measurement of the text in box; false when there is nothing to measure.
    void measure(VRect& box);

    KSText* out_;
    TextHandle* textHandle_ = nullptr;
    TextFrameRecord* frameHandle_ = nullptr;
    WString text_;
    /// ItemId::none for a string label.
    uint32_t textId_ = ItemId::none;
    uint32_t frameFlags_ = 0;
    int32_t unitsX_;
    int32_t unitsY_;
    float lineScale_;
    bool dirty_ = true;
    bool visible_ = true;
    SettableValue<int32_t> maxWidth_;
    SettableValue<int32_t> maxHeight_;
    DynamicValue<float> scaleX_{1.0f};
    DynamicValue<float> scaleY_{1.0f};
    float angle_ = 0.0f;
    bool rotateToFit_ = false;
    bool shrinkToFit_ = false;
    bool wrap_ = false;
    bool fixedBox_ = false;
    InheritingStyle style_;
    int32_t count_ = 1;
    uint32_t code_ = kUnsetCode;
    VRect box_;
    int32_t xDirection_;
    int32_t yDirection_;
};

}  // namespace kes
