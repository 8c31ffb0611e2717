#pragma once
// The codes that the tests write into the integer fields of layout elements, constraints and node
// sets, by the engine's own names.

#include <cstdint>

#include "diagram/data/node_set.h"
#include "diagram/data/smart_art_node.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/algorithm.h"

namespace smartarttovect::testing {

template <typename Code>
constexpr int32_t code(Code c) {
    return static_cast<int32_t>(c);
}

inline constexpr int32_t kChildren = code(NodeAxis::Children);
inline constexpr int32_t kSelf = code(NodeAxis::Self);

inline constexpr int32_t kAllPoints = code(PointType::All);
inline constexpr int32_t kNodePoints = code(PointType::Node);

inline constexpr int32_t kWidth = code(ConstraintType::Width);
inline constexpr int32_t kHeight = code(ConstraintType::Height);
inline constexpr int32_t kLeft = code(ConstraintType::Left);
inline constexpr int32_t kRight = code(ConstraintType::Right);
inline constexpr int32_t kLeftMargin = code(ConstraintType::LeftMargin);
inline constexpr int32_t kPrimaryFontSize = code(ConstraintType::PrimaryFontSize);

inline constexpr int32_t kEqual = code(CompareOp::Equal);

}  // namespace smartarttovect::testing
