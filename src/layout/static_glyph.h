#pragma once
// Glyphs whose sizes their owner sets, with an optional border; the multi glyph adds children at
// explicit positions.

#include <cstdint>
#include <memory>

#include "foundation/values/settable_value.h"
#include "layout/glyph.h"
#include "layout/glyph_entries.h"

namespace kes {

class BorderRenderer;
class RectBorderStyle;

/// Fixed minimum, maximum and preferred sizes, an explicit size once set, and an update counter
/// that defers layout while above 0. A requested size is clamped as a composition clamps it.
class StaticGlyph : public CompoundGlyph {
  public:
    StaticGlyph(int32_t xDirection, int32_t yDirection);
    ~StaticGlyph() override;

    int32_t getWidth() const override;
    void setWidth(int32_t width) override;
    int32_t getMinWidth() const override { return minWidth_; }
    int32_t getMaxWidth() const override { return maxWidth_; }
    int32_t getPrefWidth(int32_t /*height*/) const override { return prefWidth_; }
    bool widthDependsOnHeight() const override { return false; }
    int32_t getHeight() const override;
    void setHeight(int32_t height) override;
    int32_t getMinHeight() const override { return minHeight_; }
    int32_t getMaxHeight() const override { return maxHeight_; }
    int32_t getPrefHeight(int32_t /*width*/) const override { return prefHeight_; }
    bool heightDependsOnWidth() const override { return false; }
    void setSize(int32_t width, int32_t height) override;
    int32_t getXDirection() const override { return xDirection_; }
    int32_t getYDirection() const override { return yDirection_; }
    void draw(int32_t x, int32_t y, uint32_t anchor) override;

    int32_t getChildCount() const override { return 0; }
    /// It has no children: ERROR_INVALID_STATE.
    Glyph* getChild(int32_t index) const override;
    const POINT* getChildPosition(int32_t index) const override;
    uint32_t getChildAnchor(int32_t index) const override;
    int32_t getContentLeft() const override;
    int32_t getContentTop() const override;
    int32_t getContentRight() const override;
    int32_t getContentBottom() const override;
    int32_t getContentWidth() const override;
    int32_t getContentHeight() const override;

    virtual void layout() {}
    virtual void childrenChanged();
    virtual void sizeChanged();
    /// The renderer, when one is set, draws the border in rect.
    virtual void drawBorder(const RECT& rect, const RectBorderStyle* style);
    virtual void drawBackground(const RECT& /*rect*/) {}
    virtual void drawChildren(int32_t /*x*/, int32_t /*y*/) {}
    virtual void drawForeground(const RECT& /*rect*/) {}

    /// Created with every side of kind none on first use; owned.
    RectBorderStyle* getBorderStyle();
    /// The border style, or none when it was never made.
    const RectBorderStyle* borderStyle() const noexcept { return borderStyle_.get(); }
    void setBorderRenderer(BorderRenderer* renderer) noexcept { borderRenderer_ = renderer; }
    void beginUpdate() noexcept { ++updateCount_; }
    /// Lays out when the counter comes back to 0.
    void endUpdate();
    int32_t updateCount() const noexcept { return updateCount_; }

    /// Stores the minimum and grows the glyph to it.
    void setMinWidth(int32_t width);
    void setMinHeight(int32_t height);
    void setMinSize(int32_t width, int32_t height);
    /// Stores the maximum and shrinks the glyph to it; 0 or below shrinks nothing.
    void setMaxWidth(int32_t width);
    void setMaxHeight(int32_t height);
    void setMaxSize(int32_t width, int32_t height);
    void setPrefWidth(int32_t width) noexcept { prefWidth_ = width; }
    void setPrefHeight(int32_t height) noexcept { prefHeight_ = height; }
    void setPrefSize(int32_t width, int32_t height) noexcept {
        prefWidth_ = width;
        prefHeight_ = height;
    }

  private:
    int32_t xDirection_;
    int32_t yDirection_;
    SettableValue<int32_t> width_;
    SettableValue<int32_t> height_;
    std::unique_ptr<RectBorderStyle> borderStyle_;
    BorderRenderer* borderRenderer_ = nullptr;
    int32_t minWidth_ = 0;
    int32_t minHeight_ = 0;
    int32_t maxWidth_ = -1;
    int32_t maxHeight_ = -1;
    int32_t prefWidth_ = 0;
    int32_t prefHeight_ = 0;
    int32_t updateCount_ = 0;
};

/// A static glyph with children at positions its owner gives; index errors raise ERROR_INDEX_OUT_OF_RANGE.
class MultiGlyph : public StaticGlyph {
  public:
    using StaticGlyph::StaticGlyph;

    int32_t getChildCount() const override { return children_.count(); }
    Glyph* getChild(int32_t index) const override { return children_.at(index).glyph; }
    const POINT* getChildPosition(int32_t index) const override { return &children_.at(index).position; }
    uint32_t getChildAnchor(int32_t index) const override { return children_.at(index).anchor; }
    void drawChildren(int32_t x, int32_t y) override { children_.draw(x, y); }

    GlyphPos* add(Glyph* glyph, int32_t x, int32_t y);
    GlyphPos* insert(int32_t index, Glyph* glyph, int32_t x, int32_t y);
    /// Deletes the entry, not the glyph.
    Glyph* removeAt(int32_t index);
    int32_t indexOf(const Glyph* glyph) const noexcept { return children_.indexOf(glyph); }
    int32_t indexOfEntry(const GlyphPos* entry) const noexcept { return children_.indexOfEntry(entry); }
    /// Moves the entry without telling anyone.
    void setChildPosition(int32_t index, int32_t x, int32_t y);

  private:
    GlyphEntries children_;
};

}  // namespace kes
