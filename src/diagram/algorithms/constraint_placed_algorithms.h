#pragma once
// The algorithms that add nothing to the base layout: their children are sized to the node and
// placed by the constraints alone, and their fit search accepts its first try.

#include "diagram/render/algorithm.h"

namespace smartarttovect {

/// Ignores every parameter.
class ConstraintPlacedAlgorithm : public Algorithm {
  public:
    using Algorithm::Algorithm;
    float fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) final { return 1.0f; }
};

class HierChildAlgorithm final : public ConstraintPlacedAlgorithm {
  public:
    using ConstraintPlacedAlgorithm::ConstraintPlacedAlgorithm;
};

class HierRootAlgorithm final : public ConstraintPlacedAlgorithm {
  public:
    using ConstraintPlacedAlgorithm::ConstraintPlacedAlgorithm;
};

class PyramidAlgorithm final : public ConstraintPlacedAlgorithm {
  public:
    using ConstraintPlacedAlgorithm::ConstraintPlacedAlgorithm;
};

/// The algorithm of space nodes, which keep their place among their siblings but are not measured.
class SpaceAlgorithm final : public ConstraintPlacedAlgorithm {
  public:
    using ConstraintPlacedAlgorithm::ConstraintPlacedAlgorithm;
};

}  // namespace smartarttovect
