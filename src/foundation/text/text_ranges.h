#pragma once
// The range checks that String and WString share for their appending and replacing forms.

#include <algorithm>
#include <cstdint>

#include "foundation/error/exception.h"

namespace kes::text {

/// The characters of a text of the given length from index from to its end; a start beyond the
/// end throws ERROR_INDEX_OUT_OF_RANGE (137). A negative from passes through, for the range form
/// to refuse.
inline int32_t restFrom(int32_t length, int from) {
    const int64_t rest = int64_t{length} - from;
    if (rest < 0) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return static_cast<int32_t>(std::min<int64_t>(rest, INT32_MAX));
}

/// At most count characters of a text of the given length from index from; a start not below the
/// length throws ERROR_INDEX_OUT_OF_RANGE. A negative from or count passes through, for the range form to
/// refuse.
inline int32_t rangeFrom(int32_t length, int from, int count) {
    if (from >= length) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return static_cast<int32_t>(std::min<int64_t>(count, int64_t{length} - from));
}

/// As rangeFrom, for the forms that give the empty text instead of throwing: below 1 when nothing
/// of the range lies in the text.
inline int32_t clampedRange(int32_t length, int from, int count) {
    return static_cast<int32_t>(std::min<int64_t>(count, int64_t{length} - from));
}

}  // namespace kes::text
