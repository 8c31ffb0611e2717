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

    /// The connector shape's settings, as its Kind, BendPoint, Dimension and Head (0 where the
    /// parameter is absent or unknown).
    int32_t kind;
    int32_t bendPoint;
    int32_t dimension;
    int32_t startArrow;
    int32_t endArrow;
};

}  // namespace smartarttovect
