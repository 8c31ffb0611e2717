#pragma once
// Mutations that know the shape of a chunk store: they change change items field by field, move,
// copy and drop them, move run boundaries, cut sections short and change the bytes of data lists,
// so that mutated documents still reach the handlers, charts and diagrams behind the first item.

#include <cstddef>
#include <cstdint>

namespace figeng::fuzz {

/// Mutates the encoded store in data (size bytes, room for maxSize) in place; returns the new
/// size. Falls back to byte-level mutation when data is not an encoded store or would not fit.
size_t mutateStore(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace figeng::fuzz
