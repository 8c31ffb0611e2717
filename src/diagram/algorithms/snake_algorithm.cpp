/*
 * Flows the children into rows or columns that wrap at the node's edge, starting from a chosen
 * corner, and estimates how much smaller or larger they could be. A layout makes a new working
 * copy and sizes the children; the fit then flows them into the node's box and, if they do not
 * fit, into ever larger areas until they do. The flow records each row or column as a group in the
 * working copy, and the final alignment works on those groups.
 */
#include "diagram/algorithms/snake_algorithm.h"

#include <array>
#include <limits>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/render/render_node.h"
#include "foundation/math/numeric.h"

namespace smartarttovect {

namespace {

using Corner = SnakeAlgorithm::Corner;

// The top left corner has no entry because it is the fallback for an absent or unknown text.
constexpr std::array<ParamKeyword, 3> kCorners{
    {keyword("tR", Corner::TopRight), keyword("bR", Corner::BottomRight), keyword("bL", Corner::BottomLeft)}};
constexpr std::array<ParamKeyword, 2> kHorizontalAligns{
    {keyword("l", Alignment::Left), keyword("r", Alignment::Right)}};
constexpr std::array<ParamKeyword, 2> kVerticalAligns{
    {keyword("t", Alignment::Top), keyword("b", Alignment::Bottom)}};

/// a / b in single precision, infinite over a zero extent.
float quotient(int32_t a, int32_t b) {
    if (b == 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(a) / static_cast<float>(b);
}

// Refuses zero and negative extents as well as those that would overflow: doubling zero would
// never enlarge the area, and the search would not end.
bool canDouble(int32_t v) { return v > 0 && v <= std::numeric_limits<int32_t>::max() / 2; }

/// One direction of the flow: the axis children follow within a row (column), its extent, and
/// whether it runs from the far end.
struct FlowAxis {
    // Selects a node's x or y dimension, so that the same flow code serves rows and columns.
    kes::DynamicDimension& (*of)(RenderNode&);
    int32_t extent;
    bool fromEnd;
};

kes::DynamicDimension& xAxis(RenderNode& node) { return node.rect().x; }
kes::DynamicDimension& yAxis(RenderNode& node) { return node.rect().y; }

/// Puts the child's near edge (far edge when fromEnd) at position; false when a counted child
/// then reaches outside 0 to extent. next receives the edge the following child starts from.
bool placeAlong(RenderNode& child, const FlowAxis& axis, bool fromEnd, int32_t position, int32_t& next) {
    // Only the edge facing away from position is checked, as the other one is put exactly there. A
    // space child may reach outside without making the flow fail.
    kes::DynamicDimension& a = axis.of(child);
    if (fromEnd) {
        a.end.set(position);
        next = a.startValue();
        return child.isSpace || next >= 0;
    }
    a.start.set(position);
    next = a.endValue();
    return child.isSpace || next <= axis.extent;
}

}  // namespace

SnakeAlgorithm::SnakeAlgorithm(const LayoutAlgorithm& definition, RenderNode& node)
    : ArrangingAlgorithm(definition, node),
      corner(static_cast<Corner>(keywordParam(definition, AlgorithmParam::StartCorner, kCorners,
                                              static_cast<int32_t>(Corner::TopLeft)))),
      horizontalAlign(keywordParam(definition, AlgorithmParam::HorizontalAlign, kHorizontalAligns,
                                   static_cast<int32_t>(Alignment::Centre))),
      verticalAlign(keywordParam(definition, AlgorithmParam::VerticalAlign, kVerticalAligns,
                                 static_cast<int32_t>(Alignment::Middle))),
      alternate(flagParam(definition, AlgorithmParam::AlternateDirection, "revDir")),
      columns(flagParam(definition, AlgorithmParam::FlowColumns, "col")) {}

void SnakeAlgorithm::layout(float scale, bool recurse) {
    captureOnce();
    working = std::make_unique<ParentNodePosition>(*captured);
    layoutScaled(scale, recurse, scale, scale);
}

float SnakeAlgorithm::fitRatio(kes::KSVect* /*out*/, kes::KSText* /*text*/) {
    const EdgeRect& box = working->box();
    int32_t width = box[2] - box[0];
    int32_t height = box[3] - box[1];
    const int32_t space = node().dimension(ConstraintType::Spacing).get();
    float ratio = 1.0f;
    // The children keep their size while the area doubles, so the ratio halves each time: children
    // that first fit into four times the width and height give 0.25.
    while (!flow(width, height, space)) {
        ratio *= 0.5f;
        // An area that cannot grow any further ends the search for one.
        if (!canDouble(width) || !canDouble(height)) return ratio;
        width *= 2;
        height *= 2;
    }
    // A flow that only succeeded in an enlarged area has placed the children outside the node's
    // real box, so measuring their bounds would say nothing about spare room.
    if (ratio != 1.0f) return ratio;
    working->capture();
    const EdgeRect& bounds = working->childBounds();
    const int32_t boundsWidth = kes::subtractSaturated(bounds[2], bounds[0]);
    const int32_t boundsHeight = kes::subtractSaturated(bounds[3], bounds[1]);
    if (boundsWidth >= width && boundsHeight >= height) return 1.0f;
    // Averages the spare room of both directions: a box of 400 by 300 around bounds of 200 by 200
    // gives (1.5 + 2.0) / 2 = 1.75. Bounds without extent make it infinite.
    const float spare = (quotient(height, boundsHeight) + quotient(width, boundsWidth)) * 0.5f;
    // The floor keeps the answer above 1.0 as long as one direction has room, even when the
    // average comes out at or below 1.
    return spare < 1.01f ? 1.01f : spare;
}

// Returns false at the first child that does not fit, leaving the later children where they were
// and nothing aligned. The next call can start over because it drops the groups and places the
// children anew.
bool SnakeAlgorithm::flow(int32_t width, int32_t height, int32_t space) {
    const bool fromRight = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool fromBottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    const FlowAxis horizontal{xAxis, width, fromRight};
    const FlowAxis vertical{yAxis, height, fromBottom};
    // Along a row (column), and from one row (column) to the next.
    const FlowAxis& along = columns ? vertical : horizontal;
    const FlowAxis& across = columns ? horizontal : vertical;

    working->deleteGroups();
    GroupPosition* group = working->addGroup();
    bool backward = along.fromEnd;
    int32_t position = backward ? along.extent : 0;
    int32_t line = across.fromEnd ? across.extent : 0;
    for (int32_t i = 0; i < working->childCount(); ++i) {
        ChildNodePosition* place = working->child(i);
        RenderNode& child = *place->node;
        if (!child.isSpace) {
            // Held in 64 bits so that the sums and differences with position below cannot
            // overflow.
            const int64_t size = along.of(child).sizeValue();
            // In a row 300 wide, children of 120 start at 0 and 120; the third would end at 360,
            // so it opens a new row. Space children never cause a wrap.
            const bool full = backward ? position - size < 0 : position + size > along.extent;
            if (full) {
                const EdgeRect b = group->bounds();
                // With alternation each new row runs against the one before it; otherwise they all
                // start from the same end.
                if (alternate) backward = !backward;
                // The next row starts beyond the full extent of the last one, so its tallest child
                // decides: a bottom edge of 80 and a spacing of 10 put it at 90. From the far end
                // the spacing is taken off the near edge instead. Spacing applies between rows
                // only, not between the children of a row.
                line = across.fromEnd ? kes::subtractSaturated(columns ? b[0] : b[1], space)
                                      : kes::addSaturated(columns ? b[2] : b[3], space);
                position = backward ? along.extent : 0;
                group = working->addGroup();
            }
        }
        // The same variable goes in by value and comes back by reference, so the old position is
        // read before the new edge is written. A child too long even for an empty row fails here,
        // straight after the wrap.
        if (!placeAlong(child, along, backward, position, position)) return false;
        // The edge across the flow is dropped because the start of the next row comes from the
        // group's bounds, not from a single child.
        int32_t ignored = 0;
        if (!placeAlong(child, across, across.fromEnd, line, ignored)) return false;
        group->add(place);
    }
    align();
    return true;
}

// Goes from the inside out: children within their row or column, then each row or column along its
// own direction, then the whole block in both directions.
void SnakeAlgorithm::align() {
    if (columns) {
        working->alignWithinGroupsHorizontally(horizontalAlign);
        working->alignGroupsVertically(verticalAlign);
        working->alignChildrenVertically(verticalAlign);
        working->alignChildrenHorizontally(horizontalAlign);
    } else {
        working->alignWithinGroupsVertically(verticalAlign);
        working->alignGroupsHorizontally(horizontalAlign);
        working->alignChildrenHorizontally(horizontalAlign);
        working->alignChildrenVertically(verticalAlign);
    }
}

}  // namespace smartarttovect
