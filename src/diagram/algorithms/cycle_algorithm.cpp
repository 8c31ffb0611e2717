/*
 * Spreads the children's centres over an arc and judges the fit by the gap between neighbours. A
 * layout restores the first arrangement, takes a new working copy and sizes the children for the
 * scaled node; the fit then reads those sizes, derives one radius for the whole ring and places
 * the children. A layout must therefore come before a fit. Space children keep their slot on the
 * ring but count neither for the largest size nor for the gap.
 */
#include "diagram/algorithms/cycle_algorithm.h"

#include <algorithm>
#include <cmath>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "shapes/base/smart_art_shape.h"

namespace smartarttovect {

namespace {

/// Half the diagonal: how far a child reaches from its centre.
int32_t reachOf(const RenderNode& child) {
    // Squaring in floating point avoids the overflow that large sides would cause in 32-bit
    // integers. A child of 30 by 40 has a diagonal of 50 and so a reach of 25.
    const auto width = static_cast<float>(child.width());
    const auto height = static_cast<float>(child.height());
    return kes::truncToInt32(std::sqrt(height * height + width * width)) / 2;
}

int32_t distanceBetweenCentres(const RenderNode& a, int32_t x, int32_t y) {
    return kes::pointDistance(a.rect().x.centreValue(), a.rect().y.centreValue(), x, y);
}

void centreAt(RenderNode& child, int32_t x, int32_t y) {
    child.rect().x.centre.set(x);
    child.rect().y.centre.set(y);
}

}  // namespace

// The quarter turn added to the start angle makes a parameter of 0 mean the top of the circle; the
// sum saturates because the parameter can be any 32-bit number.
CycleAlgorithm::CycleAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : ArrangingAlgorithm(definition, node),
      startAngle(kes::addSaturated(wholeNumberParam(definition, AlgorithmParam::StartAngle, 0), 90)),
      spanAngle(wholeNumberParam(definition, AlgorithmParam::SpanAngle, 360)),
      centreFirst(flagParam(definition, AlgorithmParam::CentreFirst, "fNode")),
      rotateAlongPath(flagParam(definition, AlgorithmParam::RotatePath, "alongPath")) {}

void CycleAlgorithm::layout(float scale, bool recurse) {
    // Every layout starts from the arrangement of the first.
    if (!captureOnce()) captured->apply();
    // Made after the restore above, so that it starts from the first arrangement and not from the
    // last fit's.
    working = std::make_unique<ParentNodePosition>(&node());
    layoutScaled(scale, recurse, scale, scale);
}

float CycleAlgorithm::fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) {
    const int32_t count = working->childCount();
    const int32_t first = centreFirst ? 1 : 0;
    // Child 0 is used as the centre below, so it has to exist.
    if (centreFirst && count == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    int32_t counted = 0;
    int32_t maxSize = 0;
    for (int32_t i = first; i < count; ++i) {
        const RenderNode& child = *working->child(i)->node;
        if (child.isSpace) continue;
        ++counted;
        maxSize = std::max({maxSize, child.width(), child.height()});
    }
    const int32_t half = maxSize / 2;
    const EdgeRect& box = working->box();
    const int32_t width = box[2] - box[0];
    const int32_t height = box[3] - box[1];
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    // Taking off half the largest side keeps that child within the shorter side of the box: 400 by
    // 300 with a largest side of 100 gives a radius of 150 - 50 = 100.
    const int32_t radius = kes::subtractSaturated(std::min(width, height) / 2, half);
    if (centreFirst) centreAt(*working->child(0)->node, cx, cy);
    for (int32_t i = first; i < count; ++i) {
        RenderNode& child = *working->child(i)->node;
        const int32_t k = i - first;
        // Dividing by the number of slots, not by one less, keeps the last child of a full circle
        // off the first: four children over 360 degrees get 0, 90, 180 and 270. The product is
        // formed in 64 bits because the span may be any 32-bit number.
        const int32_t a = kes::saturateToInt32(int64_t{spanAngle} * k / (count - first));
        const float angle = static_cast<float>(kes::addSaturated(startAngle, a)) * 3.1415927f / 180.0f;
        const int32_t x =
            kes::addSaturated(kes::truncToInt32(std::cos(angle) * static_cast<float>(radius)), cx);
        // The sine is subtracted because y grows downwards: at 90 degrees the child lands at cy -
        // radius, the top.
        const int32_t y =
            kes::subtractSaturated(cy, kes::truncToInt32(std::sin(angle) * static_cast<float>(radius)));
        centreAt(child, x, y);
        // Whole degrees times -10 need no rounding.
        if (rotateAlongPath && child.shape() != nullptr)
            child.shape()->setRotation(kes::multiplySaturated(a, -10));
    }
    // The gap needs two ring children that are not spaces, so this test must come before the call.
    if (counted < 2) return 1.0f;
    const int32_t g = gap(first, half, cx, cy);
    if (g < 0) return 0.5f;
    return g > 0 ? 1.5f : 1.0f;
}

// Relies on the caller having found at least two ring children that count; otherwise the pointers
// collected here would stay null.
int32_t CycleAlgorithm::gap(int32_t first, int32_t half, int32_t cx, int32_t cy) const {
    const RenderNode* ring[2] = {nullptr, nullptr};
    int32_t found = 0;
    for (int32_t i = first; i < working->childCount() && found < 2; ++i) {
        const RenderNode* child = working->child(i)->node;
        if (!child->isSpace) ring[found++] = child;
    }
    const RenderNode& c1 = *ring[0];
    const RenderNode& c2 = *ring[1];
    // Centres 100 apart with reaches of 25 and 25 leave a gap of 50; a negative result means
    // overlap.
    const int64_t between =
        int64_t{distanceBetweenCentres(c1, c2.rect().x.centreValue(), c2.rect().y.centreValue())} -
        reachOf(c2) - reachOf(c1);
    int64_t result = between;
    if (centreFirst) {
        const RenderNode& centre = *working->child(0)->node;
        // Towards the centre, half the larger side is used instead of the half diagonal, and half
        // is that of the largest ring child, not of c1 itself.
        const int64_t toCentre = int64_t{distanceBetweenCentres(c1, cx, cy)} -
                                 std::max(centre.width(), centre.height()) / 2 - half;
        result = std::min(result, toCentre);
    }
    return kes::saturateToInt32(result);
}

}  // namespace smartarttovect
