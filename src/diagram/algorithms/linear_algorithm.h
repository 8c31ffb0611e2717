#pragma once
// Lines a node's children up edge to edge in one row or column and aligns the line in the node.

#include <cstdint>

#include "diagram/algorithms/arranging_algorithm.h"

namespace smartarttovect {

/// The algorithm of lists and processes. During the fit search it sizes the children for the node
/// scaled along the line, stacks them from one end, aligns them across the line and the line as a
/// whole, also when it overflows, and answers how far the line overflows.
class LinearAlgorithm final : public ArrangingAlgorithm {
  public:
    LinearAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

    void layout(float scale, bool recurse) override;
    /// 1.0 when the line lies inside the node; otherwise the scale at which it would fit, or 0.9
    /// when it sticks out although it is no larger than the node.
    float fitRatio(kes::KSVect* out, kes::KSText* text) override;

    /// A column instead of a row.
    bool vertical = false;
    /// A column from the bottom, a row from the right.
    bool reversed = false;
    /// Alignment codes: across a row, of the whole line vertically, across a column, of the whole
    /// line horizontally.
    int32_t childVerticalAlign;
    int32_t groupVerticalAlign;
    int32_t childHorizontalAlign;
    int32_t groupHorizontalAlign;

  private:
    /// Puts the children one after the other from the start of the line.
    void stack(int32_t width, int32_t height);
    void align();
};

}  // namespace smartarttovect
