#pragma once
// Flows a node's children into rows or columns that wrap at the node's edge.

#include <cstdint>

#include "diagram/algorithms/arranging_algorithm.h"

namespace smartarttovect {

/// The algorithm of block lists and bending processes. Starting at one corner, each child goes
/// next to the one before until the row (column) is full; the next row begins the node's spacing
/// further on, in the same or the other direction. Space children are placed but never measured.
class SnakeAlgorithm final : public ArrangingAlgorithm {
  public:
    enum class Corner : int32_t { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

    SnakeAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

    void layout(float scale, bool recurse) override;
    /// With the children flowed at the node's size: 1.0 when they fill it, else the mean of the two
    /// spare proportions, at least 1.01. When they needed a larger area: 0.5 for each doubling.
    float fitRatio(kes::KSVect* out, kes::KSText* text) override;

    Corner corner;
    /// Alignment codes: of members, rows and the whole horizontally; of members, columns and the
    /// whole vertically.
    int32_t horizontalAlign;
    int32_t verticalAlign;
    /// Each new row (column) runs the other way.
    bool alternate;
    /// Columns instead of rows.
    bool columns;

  private:
    /// Flows the children in an area of width x height; false when one does not fit in it.
    bool flow(int32_t width, int32_t height, int32_t space);
    void align();
};

}  // namespace smartarttovect
