/*
 * Copies the set's addresses into a caller's span, stopping quietly when the span is full.
 */
#include "scene3d/pointer_set.h"

namespace kes {

int32_t PointerSet::toArray(std::span<const void*> out) const {
    size_t written = 0;
    for (const void* key : keys_) {
        if (written >= out.size()) break;
        out[written++] = key;
    }
    return static_cast<int32_t>(written);
}

}  // namespace kes
