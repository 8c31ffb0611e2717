#pragma once
// Growth of the engine's buffers by doubling, with a 32-bit size.

#include <cstdint>
#include <limits>
#include <new>

namespace kes {

/// The first capacity in the doubling sequence from `start` (below 1 counts as 1) that holds
/// `needed` elements. A capacity beyond the 32-bit range fails as an allocation failure does.
inline int32_t doubledCapacity(int32_t start, int64_t needed) {
    int64_t capacity = start < 1 ? 1 : start;
    while (capacity < needed) capacity *= 2;
    if (capacity > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    return static_cast<int32_t>(capacity);
}

}  // namespace kes
