#pragma once
// Counts the bytes that the process holds on the heap, and the most it has held since the last
// reset. The counting malloc of this program stands in for the C library's for every module it
// loads, so the engine's and the platform's allocations are counted too.

#include <cstddef>

namespace figeng::bench {

/// Bytes held now.
size_t heapInUse();
/// The most held since resetHeapPeak.
size_t heapPeak();
/// The peak starts again from what is held now.
void resetHeapPeak();

}  // namespace figeng::bench
