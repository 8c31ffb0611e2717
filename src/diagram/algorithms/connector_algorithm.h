#pragma once
// Hands the node's connector shape the routing and arrowheads its algorithm element asks for.

#include <cstdint>

#include "diagram/render/algorithm.h"

namespace smartarttovect {

/// Places nothing: a connector node's rectangle comes from the constraints. Its fit gives the
/// node's connector shape (made on first use) the five settings read from the parameters.
class ConnectorAlgorithm final : public Algorithm {
  public:
    ConnectorAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

    float fitRatio(kes::KSVect* out, kes::KSText* text) override;

    /// The connector shape's settings: 0 straight, 1 bend, 2 curve, 3 long curve.
    int32_t kind;
    /// 0, 1 at the beginning, 2 at the end.
    int32_t bendPoint;
    /// 0, 1 a line, 2 custom.
    int32_t dimension;
    /// 0, 1 an arrowhead, 2 none.
    int32_t startArrow;
    int32_t endArrow;
};

}  // namespace smartarttovect
