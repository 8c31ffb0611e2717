#include "diagram/data/node_set.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

bool matches(const SmartArtNode& node, int32_t pointType, const char16_t* name) {
    if (!node.isOfType(pointType)) return false;
    if (name == nullptr || name[0] == 0) return true;
    const char16_t* own = node.name();
    return own != nullptr && std::u16string_view(own) == std::u16string_view(name);
}

/// Collects candidates that match, in the order the axis visits them. The walks of children and
/// siblings stop once they hold as many as the step can take from, so that taking the next
/// sibling costs one visit, not one for every sibling after it.
class Candidates {
  public:
    Candidates(std::vector<SmartArtNode*>& out, int32_t pointType, const char16_t* name, size_t needed)
        : out_(out), pointType_(pointType), name_(name), needed_(needed) {
        out_.clear();
    }

    void visit(SmartArtNode* node) {
        if (node != nullptr && matches(*node, pointType_, name_)) out_.push_back(node);
    }
    bool enough() const { return out_.size() >= needed_; }

    void children(SmartArtNode& node) {
        for (int32_t i = 0; i < node.childCount() && !enough(); ++i) visit(node.child(i));
    }

    /// node's descendants in pre-order: each child, then its descendants, before the next child.
    /// Walked with an explicit stack, so that a deep tree costs no call depth.
    void descendants(SmartArtNode& node) {
        struct Open {
            SmartArtNode* node;
            int32_t next;
        };
        std::vector<Open> open{{&node, 0}};
        while (!open.empty()) {
            Open& top = open.back();
            if (top.next >= top.node->childCount()) {
                open.pop_back();
                continue;
            }
            SmartArtNode* child = top.node->child(top.next++);
            visit(child);
            if (static_cast<int32_t>(open.size()) > kMaxTreeDepth) kes::throwError(kes::ERROR_INVALID_STATE);
            open.push_back({child, 0});
        }
    }

    /// n's parent, its parent and so on up to the top.
    void ancestors(SmartArtNode& node) {
        int32_t steps = 0;
        for (SmartArtNode* up = node.parent(); up != nullptr; up = up->parent()) {
            if (++steps > kMaxTreeDepth + 1) kes::throwError(kes::ERROR_INVALID_STATE);
            visit(up);
        }
    }

    /// The siblings after (following) or before n, each with its descendants when asked.
    void siblings(SmartArtNode& node, bool following, bool withDescendants) {
        SmartArtNode* parent = node.parent();
        if (parent == nullptr) return;
        const int32_t count = parent->childCount();
        const int32_t at = parent->indexOfChild(&node);
        // A parent that does not list the node: every child follows it and none precedes it.
        const int32_t from = following ? (at < 0 ? 0 : at + 1) : 0;
        const int32_t to = following ? count : (at < 0 ? 0 : at);
        for (int32_t i = from; i < to; ++i) {
            // A walk through descendants may still find a tree too deep, so only plain siblings stop.
            if (!withDescendants && enough()) return;
            SmartArtNode* sibling = parent->child(i);
            visit(sibling);
            if (withDescendants) descendants(*sibling);
        }
    }

  private:
    std::vector<SmartArtNode*>& out_;
    int32_t pointType_;
    const char16_t* name_;
    size_t needed_;
};

void collect(SmartArtNode& n, NodeAxis axis, Candidates& c) {
    switch (axis) {
        case NodeAxis::Ancestors:
            c.ancestors(n);
            break;
        case NodeAxis::SelfAndAncestors:
            c.visit(&n);
            c.ancestors(n);
            break;
        case NodeAxis::Children:
            c.children(n);
            break;
        case NodeAxis::Descendants:
            c.descendants(n);
            break;
        case NodeAxis::SelfAndDescendants:
            c.visit(&n);
            c.descendants(n);
            break;
        case NodeAxis::FollowingWithDescendants:
            c.siblings(n, true, true);
            break;
        case NodeAxis::FollowingSiblings:
            c.siblings(n, true, false);
            break;
        case NodeAxis::Parent:
            c.visit(n.parent());
            break;
        case NodeAxis::PrecedingWithDescendants:
            c.siblings(n, false, true);
            break;
        case NodeAxis::PrecedingSiblings:
            c.siblings(n, false, false);
            break;
        case NodeAxis::Top: {
            SmartArtNode* top = &n;
            int32_t steps = 0;
            while (top->parent() != nullptr) {
                if (++steps > kMaxTreeDepth + 1) kes::throwError(kes::ERROR_INVALID_STATE);
                top = top->parent();
            }
            c.visit(top);
            break;
        }
        case NodeAxis::Self:
            c.visit(&n);
            break;
    }
}

int32_t entryOr(std::span<const int32_t> list, size_t j, int32_t fallback) {
    return j < list.size() ? list[j] : fallback;
}

/// The candidates a step can take from when the set already holds selected nodes: up to the one it
/// takes last. A step takes at least one, and stops once the set holds count nodes.
size_t candidatesNeeded(int32_t first, int32_t step, int32_t count, size_t selected) {
    if (count < 0) return SIZE_MAX;
    if (first < 1) return 1;
    const int64_t picks = std::max<int64_t>(1, int64_t{count} - static_cast<int64_t>(selected));
    return static_cast<size_t>(int64_t{first} + int64_t{step} * (picks - 1));
}

}  // namespace

SmartArtNodeSetImpl::SmartArtNodeSetImpl(SmartArtNode* start, std::span<const int32_t> axes,
                                         std::span<const int32_t> pointTypes, std::span<const int32_t> starts,
                                         std::span<const int32_t> steps, std::span<const int32_t> counts,
                                         const char16_t* name)
    : start_(start) {
    if (start != nullptr) nodes_.push_back(start);
    std::vector<SmartArtNode*> current;
    for (size_t j = 0; j < axes.size(); ++j) {
        const Step step{axes[j], entryOr(pointTypes, j, 2), entryOr(starts, j, 1), entryOr(steps, j, 1),
                        entryOr(counts, j, -1)};
        current.swap(nodes_);
        nodes_.clear();
        for (SmartArtNode* node : current) {
            if (node != nullptr) stepFrom(*node, step, name);
        }
    }
}

SmartArtNodeSetImpl::SmartArtNodeSetImpl(SmartArtNode* start, int32_t axis, int32_t pointType,
                                         const char16_t* name)
    : start_(start) {
    if (start != nullptr) stepFrom(*start, Step{axis, pointType, 1, 1, -1}, name);
}

void SmartArtNodeSetImpl::stepFrom(SmartArtNode& node, const Step& step, const char16_t* name) {
    if (step.first < 0 || step.step < 1) kes::throwError(kes::ERROR_INVALID_STATE);
    std::vector<SmartArtNode*> candidates;
    Candidates visitor(candidates, step.pointType, name,
                       candidatesNeeded(step.first, step.step, step.count, nodes_.size()));
    collect(node, static_cast<NodeAxis>(step.axis), visitor);
    if (candidates.empty()) return;
    // A first of 0 names the candidate before the first one.
    if (step.first == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    // The count limit is measured on the whole set, which already holds what earlier nodes of the
    // same step selected.
    for (int64_t i = int64_t{step.first} - 1; i < static_cast<int64_t>(candidates.size()); i += step.step) {
        nodes_.push_back(candidates[static_cast<size_t>(i)]);
        if (step.count >= 0 && static_cast<int64_t>(nodes_.size()) >= step.count) return;
    }
}

SmartArtNode* SmartArtNodeSetImpl::at(int32_t index) const {
    if (index < 0 || index >= size()) kes::throwError(kes::ERROR_INVALID_STATE);
    return nodes_[static_cast<size_t>(index)];
}

int32_t SmartArtNodeSetImpl::indexOf(const SmartArtNode* node) const {
    // The set never changes once made, so the first position of each node is indexed once.
    if (positions_.empty() && !nodes_.empty()) {
        positions_.reserve(nodes_.size());
        for (size_t i = 0; i < nodes_.size(); ++i) positions_.try_emplace(nodes_[i], static_cast<int32_t>(i));
    }
    const auto found = positions_.find(node);
    return found == positions_.end() ? -1 : found->second;
}

}  // namespace smartarttovect
