#pragma once
// A frame around exactly one child glyph.

#include <cstdint>

#include "layout/glyph.h"
#include "vector/style/border_style.h"

namespace kes {

class BorderRenderer;

/// Frames one child with a border style; the child and the renderer are lent. Without a child
/// the glyph is as large as its insets. Sizes are clamped to the minimum and to any maximum
/// other than -1.
class BorderGlyph : public CompoundGlyph {
  public:
    BorderGlyph(int32_t xDirection, int32_t yDirection);
    BorderGlyph(int32_t xDirection, int32_t yDirection, Glyph* child);

    int32_t getWidth() const override;
    void setWidth(int32_t width) override;
    int32_t getMinWidth() const override;
    int32_t getMaxWidth() const override;
    int32_t getPrefWidth(int32_t height) const override;
    bool widthDependsOnHeight() const override;
    int32_t getHeight() const override;
    void setHeight(int32_t height) override;
    int32_t getMinHeight() const override;
    int32_t getMaxHeight() const override;
    int32_t getPrefHeight(int32_t width) const override;
    bool heightDependsOnWidth() const override;
    void setSize(int32_t width, int32_t height) override;
    int32_t getXDirection() const override { return xDirection_; }
    int32_t getYDirection() const override { return yDirection_; }
    void draw(int32_t x, int32_t y, uint32_t anchor) override;

    int32_t getChildCount() const override { return child_ != nullptr ? 1 : 0; }
    /// Index errors (no child, or an index other than 0) raise ERROR_INVALID_STATE.
    Glyph* getChild(int32_t index) const override;
    const POINT* getChildPosition(int32_t index) const override;
    uint32_t getChildAnchor(int32_t index) const override;
    int32_t getContentLeft() const override;
    int32_t getContentTop() const override;
    int32_t getContentRight() const override;
    int32_t getContentBottom() const override;
    int32_t getContentWidth() const override;
    int32_t getContentHeight() const override;

    virtual uint32_t getAnchor() const;
    virtual void sizeChanged() {}
    /// Gives the child the content size.
    virtual void childChanged();
    virtual void drawBackground(const RECT& rect);
    virtual void drawChild(Glyph* child, int32_t x, int32_t y);
    virtual void drawForeground(const RECT& rect);

    void setChild(Glyph* child);
    /// Hands the child back (null when there is none) and leaves the glyph empty.
    Glyph* takeChild();
    Glyph* child() const noexcept { return child_; }

    RectBorderStyle& borderStyle() noexcept { return borderStyle_; }
    void setBorderRenderer(BorderRenderer* renderer) noexcept { borderRenderer_ = renderer; }

  private:
    int32_t clampWidth(int32_t width) const;
    int32_t clampHeight(int32_t height) const;
    void checkIndex(int32_t index) const;

    int32_t xDirection_;
    int32_t yDirection_;
    Glyph* child_ = nullptr;
    RectBorderStyle borderStyle_;
    BorderRenderer* borderRenderer_ = nullptr;
};

}  // namespace kes
