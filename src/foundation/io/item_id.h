#pragma once
// The engine's one name for "no item" among the chunk store's item ids.

#include <cstdint>

namespace kes {

/// Item ids are the store's plain 32-bit numbers, as the store and the host write them.
namespace ItemId {

/// No item: the id after the last item, an end item's value that closes the most recent range of
/// its tag, a start item with nothing to show, and the unused parts of a text position.
inline constexpr uint32_t none = 0xFFFFFFFF;

}  // namespace ItemId

}  // namespace kes
