#pragma once
// What the algorithms that arrange children (linear, snake, cycle) share: the rectangles as they
// were at the first layout, a working copy to arrange in, and the layout of a node scaled for its
// children and put back afterwards.

#include <memory>

#include "diagram/render/algorithm.h"
#include "diagram/render/node_position.h"

namespace smartarttovect {

class ArrangingAlgorithm : public Algorithm {
  public:
    using Algorithm::Algorithm;

  protected:
    /// At the first call captures the node and its children, and returns true; later calls return
    /// false and change nothing.
    bool captureOnce();
    /// The base layout at scale 1. At any other scale the node's width and height are first set to
    /// the captured ones times scaleX and scaleY (a factor of 1 leaves that size alone), and after
    /// the base layout the node gets its rectangle back, so that only its children were sized for
    /// the scaled node.
    void layoutScaled(float scale, bool recurse, float scaleX, float scaleY);

    /// Captured at the first layout; null before.
    std::unique_ptr<ParentNodePosition> captured;
    /// Made anew at every layout; null before the first.
    std::unique_ptr<ParentNodePosition> working;
};

}  // namespace smartarttovect
