#pragma once
// Places a node's children with their centres evenly spaced on a circle inside the node.

#include <cstdint>

#include "diagram/algorithms/arranging_algorithm.h"

namespace smartarttovect {

/// The algorithm of cycles and radial diagrams. Angles are whole degrees, counter-clockwise on the
/// page from the positive x axis. The fit compares the first two ring children that count (and,
/// with a centre child, the first of them with it): overlapping asks for less room, a gap for more.
class CycleAlgorithm final : public ArrangingAlgorithm {
  public:
    CycleAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

    void layout(float scale, bool recurse) override;
    /// 0.5 when neighbours overlap, 1.5 when they leave a gap, 1.0 when they touch or fewer than
    /// two count. A centre child without any child is ERROR_INDEX_OUT_OF_RANGE.
    float fitRatio(kes::KSVect* out, kes::KSText* text) override;

    /// The angle of the first ring child; 90 is the top of the circle.
    int32_t startAngle;
    /// The angle over which the ring children are spread, divided by their number.
    int32_t spanAngle;
    /// The first child sits in the centre.
    bool centreFirst;
    /// Each child's shape is turned by its angle on the circle.
    bool rotateAlongPath;

  private:
    /// The smallest distance between the first two ring children that count (and the centre child)
    /// beyond their reach.
    int32_t gap(int32_t first, int32_t half, int32_t cx, int32_t cy) const;
};

}  // namespace smartarttovect
