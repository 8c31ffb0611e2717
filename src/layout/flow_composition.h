#pragma once
// Children wrapped into several columns or rows, optionally shrunk together until they fit.

#include <cstdint>
#include <vector>

#include "foundation/values/settable_value.h"
#include "layout/composition.h"
#include "layout/layout_axis.h"

namespace kes {

/// Flows its children into lines: columns when the primary direction is vertical, rows when it is
/// horizontal; the secondary direction orders the lines. With shrinkToFit every child is sized at a
/// common scale that drops until the flow fits. After a layout its size is the laid-out size
/// unless an explicit one is set; the owner may bound it by a maximum.
class FlowComposition : public Composition {
  public:
    FlowComposition(int32_t xDirection, int32_t yDirection, int32_t flowMode, int32_t hAlign, uint32_t vAlign,
                    bool shrinkToFit);

    int32_t getWidth() const override;
    int32_t getHeight() const override;
    int32_t getMinWidth() const override;
    int32_t getMaxWidth() const override;
    int32_t getPrefWidth(int32_t height) const override;
    bool widthDependsOnHeight() const override;
    int32_t getMinHeight() const override;
    int32_t getMaxHeight() const override;
    int32_t getPrefHeight(int32_t width) const override;
    bool heightDependsOnWidth() const override;
    void layout() override;

    /// Modes 0 to 7 choose the primary and secondary direction; any other raises ERROR_INVALID_STATE.
    void setFlowMode(int32_t mode);
    int32_t flowMode() const noexcept { return flowMode_; }
    void setMaxWidth(int32_t width) { maxWidth_.set(width); }
    void setMaxHeight(int32_t height) { maxHeight_.set(height); }
    const SettableValue<int32_t>& layoutWidth() const noexcept { return layoutWidth_; }
    const SettableValue<int32_t>& layoutHeight() const noexcept { return layoutHeight_; }

  private:
    struct Line {
        std::vector<GlyphPos*> entries;
        int32_t length = 0;   ///< along the primary direction: the sum of the children
        int32_t breadth = 0;  ///< across it: the largest child
    };
    struct Extent {
        int32_t length;
        int32_t breadth;
    };

    LayoutAxis primaryAxis() const noexcept;
    bool makesColumns() const noexcept { return primaryAxis() == LayoutAxis::Vertical; }
    void flowLines(std::vector<Line>& lines, float scale, Extent room, bool allowNegativeGap);
    void addToLine(std::vector<Line>& lines, size_t& current, GlyphPos& slot, float scale, int32_t limit);
    void placeLine(const Line& line, int32_t across, int32_t along, int32_t extent);
    void setLayoutSize(int32_t width, int32_t height);

    int32_t flowMode_ = 0;
    int32_t hAlign_;
    uint32_t vAlign_;
    bool shrinkToFit_;
    LineDirection primaryDirection_ = LineDirection::LeftToRight;
    LineDirection secondaryDirection_ = LineDirection::TopToBottom;
    SettableValue<int32_t> maxWidth_;
    SettableValue<int32_t> maxHeight_;
    SettableValue<int32_t> layoutWidth_;
    SettableValue<int32_t> layoutHeight_;
};

}  // namespace kes
