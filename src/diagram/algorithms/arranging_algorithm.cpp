/*
 * Remembers a node's first arrangement and lets the base layout size the children against a scaled
 * node whose own rectangle is then restored.
 */
#include "diagram/algorithms/arranging_algorithm.h"

#include <array>
#include <cstdint>

#include "diagram/render/render_node.h"

namespace smartarttovect {

bool ArrangingAlgorithm::captureOnce() {
    if (captured) return false;
    captured = std::make_unique<ParentNodePosition>(&node());
    captured->capture();
    return true;
}

void ArrangingAlgorithm::layoutScaled(float scale, bool recurse, float scaleX, float scaleY) {
    if (scale == 1.0f) {
        Algorithm::layout(scale, recurse);
        return;
    }
    const int32_t* current = node().rect().toRect();
    // The four edges are copied because resize changes the rectangle that the pointer was taken
    // from.
    const std::array<int32_t, 4> remembered{current[0], current[1], current[2], current[3]};
    // Needs an earlier captureOnce, as captured is null before it.
    captured->resize(scaleX, scaleY);
    Algorithm::layout(scale, recurse);
    node().rect().setRect(remembered.data());
}

}  // namespace smartarttovect
