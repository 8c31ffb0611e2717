/*
 * Stacks the children edge to edge along one axis, aligns them and reports whether the line stays
 * inside the node. A layout makes a fresh working copy of the first arrangement and sizes the
 * children; the fit then moves them and captures the result to measure it. The vertical and
 * reversed flags, set once from the direction parameter, decide which axis and which end are used.
 */
#include "diagram/algorithms/linear_algorithm.h"

#include <array>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"

namespace smartarttovect {

namespace {

enum Direction : int32_t { FromLeft = 0, FromRight = 1, FromTop = 2, FromBottom = 3 };

// FromLeft has no entry because it is the fallback for an absent or unknown direction.
constexpr std::array<ParamKeyword, 3> kDirections{
    {{"fromB", FromBottom}, {"fromR", FromRight}, {"fromT", FromTop}}};
constexpr std::array<ParamKeyword, 2> kVerticalAligns{
    {keyword("b", Alignment::Bottom), keyword("t", Alignment::Top)}};
constexpr std::array<ParamKeyword, 2> kHorizontalAligns{
    {keyword("l", Alignment::Left), keyword("r", Alignment::Right)}};

constexpr auto kMiddle = static_cast<int32_t>(Alignment::Middle);
constexpr auto kCentre = static_cast<int32_t>(Alignment::Centre);

/// The axis along the line, and the one across it.
kes::DynamicDimension& along(RenderNode& node, bool vertical) {
    return vertical ? node.rect().y : node.rect().x;
}
kes::DynamicDimension& across(RenderNode& node, bool vertical) {
    return vertical ? node.rect().x : node.rect().y;
}

}  // namespace

LinearAlgorithm::LinearAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : ArrangingAlgorithm(definition, node),
      childVerticalAlign(
          keywordParam(definition, AlgorithmParam::ChildVerticalAlign, kVerticalAligns, kMiddle)),
      groupVerticalAlign(keywordParam(definition, AlgorithmParam::VerticalAlign, kVerticalAligns, kMiddle)),
      childHorizontalAlign(
          keywordParam(definition, AlgorithmParam::ChildHorizontalAlign, kHorizontalAligns, kCentre)),
      groupHorizontalAlign(
          keywordParam(definition, AlgorithmParam::HorizontalAlign, kHorizontalAligns, kCentre)) {
    const int32_t direction =
        keywordParam(definition, AlgorithmParam::LinearDirection, kDirections, FromLeft);
    vertical = direction == FromTop || direction == FromBottom;
    reversed = direction == FromRight || direction == FromBottom;
}

void LinearAlgorithm::layout(float scale, bool recurse) {
    captureOnce();
    working = std::make_unique<ParentNodePosition>(*captured);
    // Only the size along the line is scaled; the factor of 1 leaves the other one alone, so a row
    // keeps its full height however far it is shrunk.
    layoutScaled(scale, recurse, vertical ? 1.0f : scale, vertical ? scale : 1.0f);
}

float LinearAlgorithm::fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) {
    const EdgeRect& box = working->box();
    // A line that overflows is aligned too: the fit search accepts a line that overflows by up to
    // a hundredth, and such a line is drawn where it ends up here.
    stack(box[2] - box[0], box[3] - box[1]);
    align();
    // The children have moved since the working copy was made, so they are captured again before
    // the overflow is measured.
    working->capture();
    // A line that fits answers exactly 1.0 even when room is left, so this fit never asks for a
    // larger scale.
    if (!working->isOverflowing()) return 1.0f;
    const float ratio = working->fitRatio();
    // Not below 1 (nor a number): the line sticks out of the node although it is no larger.
    return ratio < 1.0f ? ratio : 0.9f;
}

void LinearAlgorithm::stack(int32_t width, int32_t height) {
    const int32_t length = vertical ? height : width;
    // From the far end of a length of 300, children of 100 and 80 take 200 to 300 and 120 to 200.
    // Space children are not skipped, so they use up length like the others.
    int32_t position = reversed ? length : 0;
    for (int32_t i = 0; i < working->childCount(); ++i) {
        RenderNode& child = *working->child(i)->node;
        // Gives the children a common edge across the line; align moves them from there.
        across(child, vertical).start.set(0);
        kes::DynamicDimension& axis = along(child, vertical);
        if (reversed) {
            axis.end.set(position);
            position = axis.startValue();
        } else {
            axis.start.set(position);
            position = axis.endValue();
        }
    }
}

// The children are first aligned with one another across the line, and then the line is moved as a
// whole in both directions. Aligning the whole first would let the later step shift single
// children out of the placed line.
void LinearAlgorithm::align() {
    if (vertical) {
        working->alignEachChildHorizontally(childHorizontalAlign);
    } else {
        working->alignEachChildVertically(childVerticalAlign);
    }
    working->alignChildrenHorizontally(groupHorizontalAlign);
    working->alignChildrenVertically(groupVerticalAlign);
}

}  // namespace smartarttovect
