#pragma once
// A compound glyph whose children a layout rule of a subclass places.

#include <cstdint>
#include <memory>

#include "foundation/values/settable_value.h"
#include "layout/glyph.h"
#include "layout/glyph_entries.h"
#include "layout/glyph_pos.h"

namespace kes {

class BorderRenderer;
class RectBorderStyle;

/// Keeps its children as entries (owned; the glyphs are lent) in drawing order, an optional
/// explicit size and an optional border, and lays out again after every size or child change
/// unless updates are suspended. Index errors raise ERROR_INDEX_OUT_OF_RANGE.
///
/// A requested size is raised to the minimum, and lowered to the maximum only when the maximum
/// is above the minimum; a size equal to the stored one (0 when never set) changes nothing.
class Composition : public CompoundGlyph {
  public:
    Composition(int32_t xDirection, int32_t yDirection);
    ~Composition() override;

    int32_t getWidth() const override;
    void setWidth(int32_t width) override;
    bool widthDependsOnHeight() const override { return false; }
    int32_t getHeight() const override;
    void setHeight(int32_t height) override;
    bool heightDependsOnWidth() const override { return false; }
    void setSize(int32_t width, int32_t height) override;
    int32_t getXDirection() const override { return xDirection_; }
    int32_t getYDirection() const override { return yDirection_; }
    void draw(int32_t x, int32_t y, uint32_t anchor) override;

    int32_t getChildCount() const override { return children_.count(); }
    Glyph* getChild(int32_t index) const override;
    const POINT* getChildPosition(int32_t index) const override;
    uint32_t getChildAnchor(int32_t index) const override;
    int32_t getContentLeft() const override;
    int32_t getContentTop() const override;
    int32_t getContentRight() const override;
    int32_t getContentBottom() const override;
    int32_t getContentWidth() const override;
    int32_t getContentHeight() const override;

    virtual void layout() = 0;
    virtual void childrenChanged();
    virtual void sizeChanged();
    virtual void drawBackground(const RECT& rect);
    virtual void drawChildren(int32_t x, int32_t y);
    virtual void drawForeground(const RECT& rect);

    /// Created with every side of kind none on first use; owned.
    RectBorderStyle* getBorderStyle();
    bool hasBorderStyle() const noexcept { return borderStyle_ != nullptr; }
    void setBorderRenderer(BorderRenderer* renderer) noexcept { borderRenderer_ = renderer; }

    void beginUpdate() noexcept { updateSuspended_ = true; }
    bool isUpdateSuspended() const noexcept { return updateSuspended_; }
    /// Lays out once when updates were suspended.
    void endUpdate();

    GlyphPos* add(Glyph* glyph);
    /// index 0 to the child count.
    GlyphPos* insert(int32_t index, Glyph* glyph);
    /// Deletes the entry, not its glyph, and hands the glyph back.
    Glyph* removeAt(int32_t index);
    /// Deletes the first entry of glyph; false when none has it.
    bool remove(Glyph* glyph);
    /// A new entry at (0, 0) that is not added. Kept for subclasses that build entries before
    /// adding them, though none does yet.
    static std::unique_ptr<GlyphPos> makeEntry(Glyph* glyph);

    GlyphPos& entry(int32_t index) { return children_.at(index); }
    const GlyphPos& entry(int32_t index) const { return children_.at(index); }

  protected:
    bool isWidthSet() const noexcept { return width_.isSet(); }
    bool isHeightSet() const noexcept { return height_.isSet(); }
    /// The border style's horizontal (vertical) insets added to size, or size without a border.
    int32_t withHorizontalInsets(int32_t size) const;
    int32_t withVerticalInsets(int32_t size) const;

  private:
    int32_t clampWidth(int32_t width) const;
    int32_t clampHeight(int32_t height) const;

    int32_t xDirection_;
    int32_t yDirection_;
    SettableValue<int32_t> width_;
    SettableValue<int32_t> height_;
    GlyphEntries children_;
    bool updateSuspended_ = false;
    std::unique_ptr<RectBorderStyle> borderStyle_;
    BorderRenderer* borderRenderer_ = nullptr;
};

}  // namespace kes
