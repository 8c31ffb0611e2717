#pragma once
// What the data model and the render tree share so that layout definitions can walk either: a
// node with a parent, ordered children, a name and a point type, and a set of such nodes.

#include <cstdint>

namespace smartarttovect {

/// The types that a node reports.
enum class PointType : int32_t {
    Diagram = 1,
    /// Passes the filter for every node.
    All = 2,
    DocumentRoot = 4,
    Node = 5,
    ParentTransition = 9,
    Presentation = 10,
    SiblingTransition = 11,
};

/// True when a node of type nodeType passes the filter pointType: 2 passes every node, 3, 4, 5,
/// 9, 10 and 11 a node of that type, any other value none.
constexpr bool passesPointType(int32_t nodeType, int32_t pointType) {
    switch (pointType) {
        case 2:
            return true;
        case 3:
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
            return nodeType == pointType;
        default:
            return false;
    }
}

class SmartArtNode {
  public:
    SmartArtNode() = default;
    SmartArtNode(const SmartArtNode&) = delete;
    SmartArtNode& operator=(const SmartArtNode&) = delete;
    virtual ~SmartArtNode() = default;

    /// Null at the top.
    virtual SmartArtNode* parent() const = 0;
    virtual int32_t childCount() const = 0;
    /// An index out of range is refused by the implementation.
    virtual SmartArtNode* child(int32_t index) const = 0;
    /// -1 when node is none of the children.
    virtual int32_t indexOfChild(const SmartArtNode* node) const = 0;
    /// UTF-16, terminated; null when the node has no name.
    virtual const char16_t* name() const = 0;
    virtual int32_t type() const = 0;
    virtual bool isOfType(int32_t pointType) const = 0;
};

class SmartArtNodeSet {
  public:
    SmartArtNodeSet() = default;
    SmartArtNodeSet(const SmartArtNodeSet&) = delete;
    SmartArtNodeSet& operator=(const SmartArtNodeSet&) = delete;
    virtual ~SmartArtNodeSet() = default;

    virtual int32_t size() const = 0;
    virtual SmartArtNode* at(int32_t index) const = 0;
    /// -1 when absent.
    virtual int32_t indexOf(const SmartArtNode* node) const = 0;
};

}  // namespace smartarttovect

namespace smartarttovect {

/// Data and layout trees nest at most this deep; a deeper document is ERROR_INVALID_STATE.
inline constexpr int32_t kMaxTreeDepth = 256;

}  // namespace smartarttovect
