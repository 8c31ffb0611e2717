#pragma once
// The checks that the chart stage's messages share: a message whose scope is not open is
// refused, and text lengths are clamped to what the strings take.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/error/exception.h"

namespace charttovect::scopechecks {

/// A message whose scope is not open.
[[noreturn]] inline void refuse() { kes::throwError(kes::ERROR_INVALID_STATE); }

inline void need(bool condition) {
    if (!condition) refuse();
}

/// A text length as the strings take it.
inline int lengthOf(size_t length) { return int(std::min<size_t>(length, size_t{INT32_MAX})); }

}  // namespace charttovect::scopechecks
