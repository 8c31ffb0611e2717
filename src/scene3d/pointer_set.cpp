#include "scene3d/pointer_set.h"

namespace kes {

int32_t PointerSet::toArray(const void** out, int32_t max) const {
    int32_t written = 0;
    for (const void* key : keys_) {
        if (written >= max) break;
        out[written++] = key;
    }
    return written;
}

}  // namespace kes
