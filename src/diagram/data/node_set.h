#pragma once
// Node sets selected from a start node by chains of axis steps, as presOf, forEach and if elements
// and the layout algorithms select the points they present, repeat over or count.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "diagram/data/smart_art_node.h"

namespace smartarttovect {

/// Axis of one step.
enum class NodeAxis : int32_t {
    Ancestors = 1,
    SelfAndAncestors = 2,
    Children = 3,
    Descendants = 4,
    SelfAndDescendants = 5,
    FollowingWithDescendants = 6,
    FollowingSiblings = 7,
    Parent = 8,
    PrecedingWithDescendants = 9,
    PrecedingSiblings = 10,
    Top = 11,
    Self = 12,
};

/// An ordered selection of nodes, neither of which it owns; the nodes outlive it.
class SmartArtNodeSetImpl final : public SmartArtNodeSet {
  public:
    /// Each entry j of axes is one step, with point type j (else 2), first j (else 1), step j
    /// (else 1) and count j (else no limit) from the lists; every step starts from the nodes the
    /// steps before it selected. No axes give the start node alone. name, when not empty, keeps only
    /// nodes of exactly that name.
    SmartArtNodeSetImpl(SmartArtNode* start, std::span<const int32_t> axes,
                        std::span<const int32_t> pointTypes, std::span<const int32_t> starts,
                        std::span<const int32_t> steps, std::span<const int32_t> counts,
                        const char16_t* name);
    /// One step with first 1, step 1 and no count limit.
    SmartArtNodeSetImpl(SmartArtNode* start, int32_t axis, int32_t pointType, const char16_t* name);

    int32_t size() const override { return static_cast<int32_t>(nodes_.size()); }
    /// An index outside the set is ERROR_INVALID_STATE.
    SmartArtNode* at(int32_t index) const override;
    int32_t indexOf(const SmartArtNode* node) const override;

    SmartArtNode* start() const { return start_; }

  private:
    struct Step {
        int32_t axis;
        int32_t pointType;
        int32_t first;
        int32_t step;
        int32_t count;
    };

    /// Appends what the step selects from node.
    void stepFrom(SmartArtNode& node, const Step& step, const char16_t* name);

    SmartArtNode* start_;
    std::vector<SmartArtNode*> nodes_;
    /// First position of each node, filled by the first indexOf.
    mutable std::unordered_map<const SmartArtNode*, int32_t> positions_;
};

}  // namespace smartarttovect
