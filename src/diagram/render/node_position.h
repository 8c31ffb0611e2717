#pragma once
// Working copies of a parent's children that the arranging algorithms measure, align, scale and
// write back: one position per child render node, optional rows or columns of them, and what a
// capture found.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace smartarttovect {

class ParentNodePosition;
class RenderNode;

/// left, top, right, bottom.
using EdgeRect = std::array<int32_t, 4>;

/// Alignment codes, passed through from the algorithms' parameters; any other value does nothing.
enum class Alignment : int32_t {
    Left = 1,
    Right = 2,
    Centre = 3,
    Top = 0x10000,
    Bottom = 0x20000,
    Middle = 0x30000,
};

/// The planned rectangle of one child, in the parent's coordinates.
class ChildNodePosition {
  public:
    /// node is lent.
    explicit ChildNodePosition(RenderNode* node) : node(node) {}
    ChildNodePosition(const ChildNodePosition&) = default;
    ChildNodePosition& operator=(const ChildNodePosition&) = default;
    virtual ~ChildNodePosition() = default;

    /// Takes the node's current rectangle.
    virtual void capture();
    /// Gives the node the planned rectangle; one never captured nor written is ERROR_CONNECTION.
    virtual void apply();
    /// The node's rectangle as it now stands. Nothing calls it yet; kept as the reading side of
    /// apply.
    EdgeRect currentRect() const;

    RenderNode* node;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool isSet = false;

  private:
    friend class ParentNodePosition;
    /// Where the position stands in its owner's list.
    int32_t index_ = -1;
};

/// A row or column of child positions, by their indexes in the owner's list.
class GroupPosition {
  public:
    explicit GroupPosition(ParentNodePosition* owner) : owner_(owner) {}
    GroupPosition(ParentNodePosition* owner, const GroupPosition& other)
        : owner_(owner), members_(other.members_), allSpace_(other.allSpace_) {}
    GroupPosition(const GroupPosition&) = delete;
    GroupPosition& operator=(const GroupPosition&) = delete;
    virtual ~GroupPosition() = default;

    /// Appends child's index in the owner (-1 when it is not the owner's).
    void add(const ChildNodePosition* child);
    /// Removes the first member with child's index.
    void remove(const ChildNodePosition* child);
    /// Member i's position; i or its index out of range is ERROR_INDEX_OUT_OF_RANGE.
    ChildNodePosition* at(int32_t i) const;
    /// Empties the members; allSpace stays.
    void clear() { members_.clear(); }
    int32_t count() const { return static_cast<int32_t>(members_.size()); }
    const std::vector<int32_t>& members() const { return members_; }
    /// True while no member is a non-space node.
    bool allSpace() const { return allSpace_; }

    /// The union of the members that are not space nodes; with only space nodes the first
    /// member's top-left point; with none (0, 0, 0, 0).
    EdgeRect bounds() const;
    void alignHorizontally(int32_t mode);
    void alignVertically(int32_t mode);
    void moveHorizontally(int32_t d);
    void moveVertically(int32_t d);

  private:
    RenderNode* memberNode(int32_t index) const;
    void align(int32_t mode);

    ParentNodePosition* owner_;
    std::vector<int32_t> members_;
    bool allSpace_ = true;
};

/// The working copy for one parent render node. Space children never count in bounds, yet move
/// with every operation that moves all children.
class ParentNodePosition {
  public:
    /// One unset position per render-node child; node is lent.
    explicit ParentNodePosition(RenderNode* node);
    /// Deep: positions and groups are copied, and the groups belong to the copy.
    ParentNodePosition(const ParentNodePosition& other);
    ParentNodePosition& operator=(const ParentNodePosition&) = delete;
    virtual ~ParentNodePosition();

    /// Every child takes its node's rectangle; the parent's own, the children's bounds, whether they
    /// overflow the box and the scale at which they would just fit it are recorded.
    void capture();
    /// Before capture these are ERROR_CONNECTION.
    bool isOverflowing() const;
    float fitRatio() const;
    const EdgeRect& childBounds() const;
    /// The parent's width (height) becomes its captured width (height) times sx (sy), truncated,
    /// for a factor that is positive and not 1.
    void resize(float sx, float sy);
    /// The parent takes its captured rectangle back, then every child its planned one.
    void apply();

    /// Overwrites out with the union of the counted children; leaves it alone when none counts.
    void unionOfChildren(EdgeRect& out) const;

    GroupPosition* addGroup();
    /// Creates empty groups until group i exists; a negative i is ERROR_INDEX_OUT_OF_RANGE.
    GroupPosition* group(int32_t i);
    int32_t groupCount() const { return static_cast<int32_t>(groups_.size()); }
    void deleteGroups() { groups_.clear(); }
    /// Refills the groups with the children in order, at most maxPerGroup each.
    void distribute(int32_t maxPerGroup);

    /// All children moved as one block.
    void alignChildrenHorizontally(int32_t mode);
    void alignChildrenVertically(int32_t mode);
    /// Each child by itself.
    void alignEachChildHorizontally(int32_t mode);
    void alignEachChildVertically(int32_t mode);
    /// Each group moved as one block.
    void alignGroupsHorizontally(int32_t mode);
    void alignGroupsVertically(int32_t mode);
    /// Each group's members aligned to that group's bounds.
    void alignWithinGroupsHorizontally(int32_t mode);
    void alignWithinGroupsVertically(int32_t mode);

    RenderNode* node() const { return node_; }
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    /// An index out of range is ERROR_INDEX_OUT_OF_RANGE.
    ChildNodePosition* child(int32_t i) const;
    /// -1 when child is not one of these positions.
    int32_t indexOf(const ChildNodePosition* child) const;
    /// (0, 0, width, height) of the parent when the copy was made.
    const EdgeRect& box() const { return box_; }
    bool captured() const { return captured_; }
    const EdgeRect& capturedRect() const { return capturedRect_; }

  private:
    void requireCaptured() const;
    void alignBlock(int32_t mode);
    void alignEach(int32_t mode);

    RenderNode* node_;
    std::vector<std::unique_ptr<ChildNodePosition>> children_;
    std::vector<std::unique_ptr<GroupPosition>> groups_;
    EdgeRect box_{};
    bool captured_ = false;
    EdgeRect capturedRect_{};
    EdgeRect childBounds_{};
    bool overflow_ = false;
    float fitRatio_ = 1.0f;
};

}  // namespace smartarttovect
