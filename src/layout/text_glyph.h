#pragma once
// A leaf glyph that shows one text label and reports the label's laid-out size.

#include <cstdint>
#include <string_view>

#include "foundation/values/settable_value.h"
#include "layout/glyph.h"
#include "layout/text_label.h"

namespace kes {

/// Its preferred size is the label's measured size, measured again after any size change. A
/// width or height given to it bounds the label (across the text for an upright label) and is
/// not clamped.
class TextGlyph : public Glyph {
  public:
    TextGlyph(KSText* out, int32_t xDirection, int32_t yDirection, float lineScale, int32_t unitsX,
              int32_t unitsY);
    TextGlyph(std::u16string_view text, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
              int32_t unitsX, int32_t unitsY);
    TextGlyph(uint32_t textId, KSText* out, int32_t xDirection, int32_t yDirection, float lineScale,
              int32_t unitsX, int32_t unitsY);

    int32_t getWidth() const override;
    void setWidth(int32_t width) override;
    int32_t getMinWidth() const override { return 0; }
    int32_t getMaxWidth() const override { return -1; }
    int32_t getPrefWidth(int32_t height) const override;
    bool widthDependsOnHeight() const override { return false; }
    int32_t getHeight() const override;
    void setHeight(int32_t height) override;
    int32_t getMinHeight() const override { return 0; }
    int32_t getMaxHeight() const override { return -1; }
    int32_t getPrefHeight(int32_t width) const override;
    bool heightDependsOnWidth() const override { return true; }
    void setSize(int32_t width, int32_t height) override;
    int32_t getXDirection() const override { return xDirection_; }
    int32_t getYDirection() const override { return yDirection_; }
    /// Centres the label on the point of the glyph's box that corresponds to its centre.
    void draw(int32_t x, int32_t y, uint32_t anchor) override;

    /// Forgets the measured size.
    virtual void textChanged();

    TextLabel& label() noexcept { return label_; }
    const TextLabel& label() const noexcept { return label_; }

  private:
    void prepareLabel() const;
    void measure() const;

    // Measuring lays the label out, which a size query may ask for.
    mutable TextLabel label_;
    int32_t xDirection_;
    int32_t yDirection_;
    SettableValue<int32_t> width_;
    SettableValue<int32_t> height_;
    mutable SettableValue<int32_t> prefWidthCache_;
    mutable SettableValue<int32_t> prefHeightCache_;
};

}  // namespace kes
