/*
 * Narrows or flattens the node to its aspect ratio, runs the base layout so that the children are
 * sized for that box, and gives the node its old size back. At most one side is changed in a
 * layout.
 */
#include "diagram/algorithms/composite_algorithm.h"

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"
#include "foundation/math/numeric.h"

namespace smartarttovect {

CompositeAlgorithm::CompositeAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : Algorithm(definition, node), aspectRatio_(realParam(definition, AlgorithmParam::AspectRatio, 0.0)) {}

void CompositeAlgorithm::layout(float scale, bool recurse) {
    // Zero stands for no ratio, and leaving here also keeps it out of the division below.
    if (aspectRatio_ == 0.0) {
        Algorithm::layout(scale, recurse);
        return;
    }
    RenderNode& owner = node();
    const int32_t width = owner.width();
    const int32_t height = owner.height();
    const int32_t widthForHeight = kes::truncToInt32(height * aspectRatio_);
    const int32_t heightForWidth = kes::truncToInt32(width / aspectRatio_);
    // With a ratio of 2.0, a node of 400 by 100 gets width 200 for its children; one of 100 by 400
    // fails this test (800 is not below 100) and gets height 50 in the next branch.
    if (widthForHeight < width) {
        owner.rect().x.size.set(widthForHeight);
        Algorithm::layout(scale, recurse);
        owner.rect().x.size.set(width);
    } else if (heightForWidth < height) {
        owner.rect().y.size.set(heightForWidth);
        Algorithm::layout(scale, recurse);
        owner.rect().y.size.set(height);
    } else {
        Algorithm::layout(scale, recurse);
    }
}

}  // namespace smartarttovect
