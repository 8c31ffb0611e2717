#pragma once
// Lays the children out in the largest box of a given aspect ratio inside the node.

#include "diagram/render/algorithm.h"

namespace smartarttovect {

/// Sizes the children as the base layout does, but for a node narrowed or flattened to its aspect
/// ratio while they are sized; the node keeps its own size. It places nothing itself.
class CompositeAlgorithm final : public Algorithm {
  public:
    CompositeAlgorithm(const LayoutAlgorithm& definition, RenderNode& node);

    void layout(float scale, bool recurse) override;
    float fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) override { return 1.0f; }

    /// Width over height; 0 when none was given.
    double aspectRatio() const { return aspectRatio_; }

  private:
    double aspectRatio_;
};

}  // namespace smartarttovect
