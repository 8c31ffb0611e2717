#pragma once
// Children in one row or one column, shrunk in steps of 10 % when they do not fit.

#include <cstdint>

#include "layout/composition.h"
#include "layout/layout_axis.h"

namespace kes {

/// Lays its children out in a row (directions 0 and 1) or a column (2 and 3). Alignment along
/// the line places the spare room or spreads it between the children; a single spread child is
/// centred. Across the line each child is aligned on its own.
class LinearComposition : public Composition {
  public:
    LinearComposition(int32_t xDirection, int32_t yDirection, int32_t direction, int32_t hAlign,
                      uint32_t vAlign);

    int32_t getMinWidth() const override;
    int32_t getMaxWidth() const override;
    int32_t getPrefWidth(int32_t height) const override;
    int32_t getMinHeight() const override;
    int32_t getMaxHeight() const override;
    int32_t getPrefHeight(int32_t width) const override;
    void layout() override;

  private:
    enum class Measure { Min, Max, Pref };
    LayoutAxis lineAxis() const noexcept;
    int32_t measure(LayoutAxis axis, Measure kind) const;
    /// Where the first child starts along the line, and the room between two children.
    struct LineSpacing {
        int32_t offset;
        int32_t gap;
    };
    void layoutLine(LayoutAxis axis);
    int64_t shrinkToFit(LayoutAxis axis, int32_t length, int32_t breadth);
    static LineSpacing spacingOf(LineAlign align, int32_t spare, int32_t count);
    void placeAlongLine(LayoutAxis axis, int32_t length, int32_t breadth, LineSpacing spacing);

    int32_t direction_;
    int32_t hAlign_;
    uint32_t vAlign_;
};

}  // namespace kes
