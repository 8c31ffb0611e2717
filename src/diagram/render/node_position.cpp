/*
 * Measures and moves the children of one render node, as a block, in groups or one by one.
 * Alignments, moves and resizes act directly on the render nodes' rectangles, while the stored
 * positions are a snapshot that capture takes and apply writes back. A move made after a capture
 * therefore stays out of the snapshot, and apply undoes it. The fit queries, resize and apply need
 * a capture first and throw without one. Groups store child indexes and resolve them through their
 * owner, so a copied parent can reuse them with its own children.
 */
#include "diagram/render/node_position.h"

#include <algorithm>
#include <cmath>

#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace smartarttovect {

namespace {

enum class Axis { Horizontal, Vertical };

// The edges are copied out by value, so a caller can go on using them after it has moved the node.
EdgeRect rectOf(RenderNode& node) {
    const int32_t* r = node.rect().toRect();
    return {r[0], r[1], r[2], r[3]};
}

void widen(EdgeRect& into, const EdgeRect& r) {
    into[0] = std::min(into[0], r[0]);
    into[1] = std::min(into[1], r[1]);
    into[2] = std::max(into[2], r[2]);
    into[3] = std::max(into[3], r[3]);
}

// The signed distance from the first edge to the second. GroupPosition::align uses it as a shift
// as well, so extent(10, 4) is -6, a move back by 6.
int32_t extent(int32_t from, int32_t to) { return kes::subtractSaturated(to, from); }

/// Sums and halves wide, so that edges near the 32-bit limits cannot wrap.
int32_t halfOf(int64_t v) { return kes::saturateToInt32(v / 2); }

/// a / b in single precision, a quotient over no extent counting as infinite.
float quotient(int32_t a, int32_t b) {
    // This holds for a zero numerator too. Children without width thus never limit the fit,
    // because capture takes the smaller quotient of the two axes.
    if (b == 0) return INFINITY;
    return static_cast<float>(a) / static_cast<float>(b);
}

void moveNode(RenderNode& node, Axis axis, int32_t d) {
    (axis == Axis::Horizontal ? node.rect().x : node.rect().y).moveBy(d);
}

/// The edges of r on the axis: start, end.
int32_t low(const EdgeRect& r, Axis axis) { return axis == Axis::Horizontal ? r[0] : r[1]; }
int32_t high(const EdgeRect& r, Axis axis) { return axis == Axis::Horizontal ? r[2] : r[3]; }

/// What an alignment brings into line: nothing (a value that is no alignment mode), the start, the
/// end or the centre.
enum class AlignTo { Nothing, Start, End, Centre };

/// The axis a mode aligns on, and what it aligns.
struct ModeOnAxis {
    Axis axis;
    AlignTo kind;
};

// The mode is a raw parameter, so the cast can yield a value that is no enumerator. The switch has
// no default, and such a value reaches the last return.
ModeOnAxis modeOnAxis(int32_t mode) {
    switch (static_cast<Alignment>(mode)) {
        case Alignment::Left:
            return {Axis::Horizontal, AlignTo::Start};
        case Alignment::Right:
            return {Axis::Horizontal, AlignTo::End};
        case Alignment::Centre:
            return {Axis::Horizontal, AlignTo::Centre};
        case Alignment::Top:
            return {Axis::Vertical, AlignTo::Start};
        case Alignment::Bottom:
            return {Axis::Vertical, AlignTo::End};
        case Alignment::Middle:
            return {Axis::Vertical, AlignTo::Centre};
    }
    // The axis is only a placeholder here. An unknown mode passes the horizontal filters, and it
    // is Nothing that stops it in the aligning methods.
    return {Axis::Horizontal, AlignTo::Nothing};
}

/// How far a block with edges [a, b] moves to align in [0, length].
int32_t blockShift(AlignTo kind, int32_t a, int32_t b, int32_t length) {
    switch (kind) {
        case AlignTo::Start:
            return kes::negateSaturated(a);
        case AlignTo::End:
            return kes::subtractSaturated(length, b);
        case AlignTo::Centre:
            // Half of the space left over: a block from 10 to 30 in a length of 100 moves by (100
            // - 30 - 10) / 2 = 30 and lands on 40 to 60. An odd remainder is cut toward zero.
            return halfOf(int64_t{length} - b - a);
        case AlignTo::Nothing:
            break;
    }
    return 0;
}

}  // namespace

// ChildNodePosition.

void ChildNodePosition::capture() {
    const EdgeRect r = rectOf(*node);
    left = r[0];
    top = r[1];
    right = r[2];
    bottom = r[3];
    isSet = true;
}

void ChildNodePosition::apply() {
    // The edges start as zeros, so without this check an unfilled position would overwrite its
    // node's rectangle with them. Code that fills the edges by hand must set isSet too.
    if (!isSet) kes::throwError(kes::ERROR_CONNECTION);
    const int32_t r[4] = {left, top, right, bottom};
    node->rect().setRect(r);
}

EdgeRect ChildNodePosition::currentRect() const { return rectOf(*node); }

// GroupPosition.

void GroupPosition::add(const ChildNodePosition* child) {
    // A null or foreign child is not dropped: its -1 counts as a member, and resolving it later
    // through the owner throws.
    members_.push_back(owner_->indexOf(child));
    if (child != nullptr && !child->node->isSpace) allSpace_ = false;
}

void GroupPosition::remove(const ChildNodePosition* child) {
    const int32_t index = owner_->indexOf(child);
    const auto found = std::find(members_.begin(), members_.end(), index);
    if (found == members_.end()) return;
    // One entry goes per call, so a child that was added twice is still a member afterwards.
    members_.erase(found);
    // The removed member may have been the last one that was not a space node, so the flag is
    // worked out afresh; with no members left it is true.
    allSpace_ = std::all_of(members_.begin(), members_.end(),
                            [this](int32_t member) { return memberNode(member)->isSpace; });
}

ChildNodePosition* GroupPosition::at(int32_t i) const {
    if (i < 0 || i >= count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return owner_->child(members_[static_cast<size_t>(i)]);
}

RenderNode* GroupPosition::memberNode(int32_t index) const { return owner_->child(index)->node; }

EdgeRect GroupPosition::bounds() const {
    EdgeRect out{};
    if (members_.empty()) return out;
    if (allSpace_) {
        const EdgeRect r = rectOf(*memberNode(members_.front()));
        return {r[0], r[1], r[0], r[1]};
    }
    bool first = true;
    for (const int32_t member : members_) {
        RenderNode& node = *memberNode(member);
        if (node.isSpace) continue;
        const EdgeRect r = rectOf(node);
        // The first counted member replaces the zero rectangle instead of widening it. Otherwise
        // the origin would join the union, and a lone member from 20 to 50 would report 0 to 50.
        if (first) {
            out = r;
            first = false;
        } else {
            widen(out, r);
        }
    }
    return out;
}

void GroupPosition::align(int32_t mode) {
    const auto [axis, kind] = modeOnAxis(mode);
    if (kind == AlignTo::Nothing) return;
    // Taken once before anything moves, so that all members are aligned to the same edges. Space
    // members do not shape these bounds but are moved to them as well.
    const EdgeRect b = bounds();
    for (const int32_t member : members_) {
        RenderNode& node = *memberNode(member);
        const EdgeRect r = rectOf(node);
        int32_t d = 0;
        if (kind == AlignTo::Start) d = extent(low(r, axis), low(b, axis));
        if (kind == AlignTo::End) d = extent(high(r, axis), high(b, axis));
        // Compares the sums of the edges, which are twice the centres, and halves only the
        // difference, so rounding happens once. Bounds 0 to 100 and a member from 10 to 30 give
        // (100 - 40) / 2 = 30.
        if (kind == AlignTo::Centre)
            d = halfOf((int64_t{low(b, axis)} + high(b, axis)) - (int64_t{low(r, axis)} + high(r, axis)));
        if (d != 0) moveNode(node, axis, d);
    }
}

void GroupPosition::alignHorizontally(int32_t mode) {
    // A mode for the other axis is ignored, so a caller may pass one mode to both the horizontal
    // and the vertical method and only the matching one acts.
    if (modeOnAxis(mode).axis == Axis::Horizontal) align(mode);
}

void GroupPosition::alignVertically(int32_t mode) {
    if (modeOnAxis(mode).axis == Axis::Vertical) align(mode);
}

void GroupPosition::moveHorizontally(int32_t d) {
    // The shift runs once per entry, so a child that was added twice is moved twice.
    for (const int32_t member : members_) moveNode(*memberNode(member), Axis::Horizontal, d);
}

void GroupPosition::moveVertically(int32_t d) {
    for (const int32_t member : members_) moveNode(*memberNode(member), Axis::Vertical, d);
}

// ParentNodePosition.

ParentNodePosition::ParentNodePosition(RenderNode* node) : node_(node) {
    // Only a node without a parent looks for a root. Its box then takes its size from the root's
    // origin rectangle instead of the node's own width and height.
    const NodeRoot* root = node->GenericNode::parent() == nullptr ? node->root() : nullptr;
    if (root != nullptr) {
        const RECT origin = root->originRect();
        // Only the size is kept: an origin rectangle from 50 to 250 gives a box from 0 to 200. The
        // alignments rely on the box starting at 0 and use its far edge as the length.
        box_ = {0, 0, extent(origin.left, origin.right), extent(origin.top, origin.bottom)};
    } else {
        box_ = {0, 0, node->width(), node->height()};
    }
    for (int32_t i = 0; i < node->childCount(); ++i) {
        auto position = std::make_unique<ChildNodePosition>(node->renderChild(i));
        // Must equal the place in children_, because indexOf looks straight into that slot instead
        // of searching.
        position->index_ = i;
        children_.push_back(std::move(position));
    }
}

ParentNodePosition::ParentNodePosition(const ParentNodePosition& other)
    : node_(other.node_),
      box_(other.box_),
      captured_(other.captured_),
      capturedRect_(other.capturedRect_),
      childBounds_(other.childBounds_),
      overflow_(other.overflow_),
      fitRatio_(other.fitRatio_) {
    // Each copied position keeps its index_, so the indexes in the copied groups remain valid. The
    // render nodes are shared, so moving children through either copy is seen by both.
    for (const auto& child : other.children_)
        children_.push_back(std::make_unique<ChildNodePosition>(*child));
    for (const auto& group : other.groups_) groups_.push_back(std::make_unique<GroupPosition>(this, *group));
}

ParentNodePosition::~ParentNodePosition() {
    groups_.clear();
    children_.clear();
}

ChildNodePosition* ParentNodePosition::child(int32_t i) const {
    if (i < 0 || i >= childCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return children_[static_cast<size_t>(i)].get();
}

int32_t ParentNodePosition::indexOf(const ChildNodePosition* child) const {
    if (child == nullptr) return -1;
    const int32_t i = child->index_;
    // Comparing the pointer as well is necessary, since a position of another parent, or of a copy
    // of this one, can carry the same index.
    return i >= 0 && i < childCount() && children_[static_cast<size_t>(i)].get() == child ? i : -1;
}

void ParentNodePosition::requireCaptured() const {
    if (!captured_) kes::throwError(kes::ERROR_CONNECTION);
}

void ParentNodePosition::capture() {
    for (const auto& child : children_) child->capture();
    capturedRect_ = rectOf(*node_);
    captured_ = true;
    // Starting from the box gives a parent without counted children bounds equal to its box: no
    // overflow, and a ratio of 1, or infinity if the box has no extent on either axis.
    childBounds_ = box_;
    unionOfChildren(childBounds_);
    overflow_ = childBounds_[0] < box_[0] || childBounds_[1] < box_[1] || childBounds_[2] > box_[2] ||
                childBounds_[3] > box_[3];
    // The tighter axis decides: a 200 by 100 box around 100 by 200 children gives min(2, 0.5) =
    // 0.5. Only sizes enter here, whereas overflow_ compares edges, so a child from 50 to 120 in a
    // width of 100 overflows although its quotient is about 1.43.
    fitRatio_ = std::min(quotient(extent(box_[0], box_[2]), extent(childBounds_[0], childBounds_[2])),
                         quotient(extent(box_[1], box_[3]), extent(childBounds_[1], childBounds_[3])));
}

bool ParentNodePosition::isOverflowing() const {
    requireCaptured();
    return overflow_;
}

float ParentNodePosition::fitRatio() const {
    requireCaptured();
    return fitRatio_;
}

const EdgeRect& ParentNodePosition::childBounds() const {
    requireCaptured();
    return childBounds_;
}

void ParentNodePosition::resize(float sx, float sy) {
    requireCaptured();
    // Scaling starts from the captured size, so calls do not compound: a captured width of 200
    // becomes 100 for 0.5 and then 160 for 0.8. A factor of 1 leaves the current size alone; it
    // does not bring the captured one back.
    if (sx > 0.0f && sx != 1.0f) {
        const int32_t w = extent(capturedRect_[0], capturedRect_[2]);
        node_->rect().x.size.set(kes::truncToInt32(static_cast<float>(w) * sx));
    }
    if (sy > 0.0f && sy != 1.0f) {
        const int32_t h = extent(capturedRect_[1], capturedRect_[3]);
        node_->rect().y.size.set(kes::truncToInt32(static_cast<float>(h) * sy));
    }
}

void ParentNodePosition::apply() {
    requireCaptured();
    // This takes back any resize since the capture.
    node_->rect().setRect(capturedRect_.data());
    for (const auto& child : children_) child->apply();
}

void ParentNodePosition::unionOfChildren(EdgeRect& out) const {
    bool first = true;
    for (const auto& child : children_) {
        if (child->node->isSpace) continue;
        const EdgeRect r = rectOf(*child->node);
        if (first) {
            out = r;
            first = false;
        } else {
            widen(out, r);
        }
    }
}

GroupPosition* ParentNodePosition::addGroup() {
    groups_.push_back(std::make_unique<GroupPosition>(this));
    return groups_.back().get();
}

GroupPosition* ParentNodePosition::group(int32_t i) {
    if (i < 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    while (groupCount() <= i) addGroup();
    // The vector holds owning pointers, so a group's address stays valid while more groups are
    // added, until deleteGroups.
    return groups_[static_cast<size_t>(i)].get();
}

void ParentNodePosition::distribute(int32_t maxPerGroup) {
    // Groups are emptied but kept, so earlier group pointers stay valid and surplus groups remain
    // with no members.
    for (const auto& g : groups_) g->clear();
    int32_t current = 0;
    for (const auto& child : children_) {
        // A new group opens only when a child needs it: 5 children with at most 2 per group give
        // 2, 2 and 1.
        if (group(current)->count() >= maxPerGroup) ++current;
        group(current)->add(child.get());
    }
}

void ParentNodePosition::alignBlock(int32_t mode) {
    const auto [axis, kind] = modeOnAxis(mode);
    if (kind == AlignTo::Nothing) return;
    // If no child counts, b stays the box, each kind of alignment yields a shift of 0, and nothing
    // moves.
    EdgeRect b = box_;
    unionOfChildren(b);
    const int32_t d = blockShift(kind, low(b, axis), high(b, axis), high(box_, axis));
    if (d == 0) return;
    // One shift for all keeps the distances between the children: 10 to 30 and 40 to 60, centred
    // in 100, both move by 15.
    for (const auto& child : children_) moveNode(*child->node, axis, d);
}

void ParentNodePosition::alignEach(int32_t mode) {
    const auto [axis, kind] = modeOnAxis(mode);
    if (kind == AlignTo::Nothing) return;
    const int32_t length = high(box_, axis);
    // Here each child gets its own shift, so distances are not kept: with Start, children at 10
    // and 40 both end up at 0.
    for (const auto& child : children_) {
        RenderNode& node = *child->node;
        const EdgeRect r = rectOf(node);
        int32_t d = 0;
        if (kind == AlignTo::Start) d = kes::negateSaturated(low(r, axis));
        if (kind == AlignTo::End) d = kes::subtractSaturated(length, high(r, axis));
        if (kind == AlignTo::Centre) d = halfOf(int64_t{length} - extent(low(r, axis), high(r, axis)));
        if (d != 0) moveNode(node, axis, d);
    }
}

void ParentNodePosition::alignChildrenHorizontally(int32_t mode) {
    if (modeOnAxis(mode).axis == Axis::Horizontal) alignBlock(mode);
}

void ParentNodePosition::alignChildrenVertically(int32_t mode) {
    if (modeOnAxis(mode).axis == Axis::Vertical) alignBlock(mode);
}

void ParentNodePosition::alignEachChildHorizontally(int32_t mode) {
    if (modeOnAxis(mode).axis == Axis::Horizontal) alignEach(mode);
}

void ParentNodePosition::alignEachChildVertically(int32_t mode) {
    if (modeOnAxis(mode).axis == Axis::Vertical) alignEach(mode);
}

void ParentNodePosition::alignGroupsHorizontally(int32_t mode) {
    const auto [axis, kind] = modeOnAxis(mode);
    if (kind == AlignTo::Nothing || axis != Axis::Horizontal) return;
    for (const auto& g : groups_) {
        const EdgeRect b = g->bounds();
        // An empty group reports zero bounds, and whatever shift follows from them has no member
        // to move.
        const int32_t d = blockShift(kind, b[0], b[2], box_[2]);
        if (d != 0) g->moveHorizontally(d);
    }
}

void ParentNodePosition::alignGroupsVertically(int32_t mode) {
    const auto [axis, kind] = modeOnAxis(mode);
    if (kind == AlignTo::Nothing || axis != Axis::Vertical) return;
    for (const auto& g : groups_) {
        const EdgeRect b = g->bounds();
        // Each group is aligned in the whole box height by itself, so with Top, rows starting at 0
        // and 50 would both land on 0.
        const int32_t d = blockShift(kind, b[1], b[3], box_[3]);
        if (d != 0) g->moveVertically(d);
    }
}

void ParentNodePosition::alignWithinGroupsHorizontally(int32_t mode) {
    // The check of the axis is left to the group, which drops a vertical mode.
    for (const auto& g : groups_) g->alignHorizontally(mode);
}

void ParentNodePosition::alignWithinGroupsVertically(int32_t mode) {
    for (const auto& g : groups_) g->alignVertically(mode);
}

}  // namespace smartarttovect
