/*
 * Serves reads from a byte buffer at a moving position and remembers the largest count asked for.
 */
#include "viewer/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace figeng::host {

uint32_t MemoryStream::read(void* buffer, uint32_t count, uint32_t* countRead) {
    largestRead_ = std::max(largestRead_, count);
    const size_t available = bytes_.size() - std::min(position_, bytes_.size());
    const size_t n = std::min<size_t>(count, available);
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    if (countRead) *countRead = uint32_t(n);
    return 0;
}

uint32_t MemoryStream::seek(uint32_t origin, uint32_t offset) {
    // Only offsets from the start are accepted. The size itself is allowed, and a read there
    // succeeds with zero bytes.
    if (origin != 0 || offset > bytes_.size()) return 1;
    position_ = offset;
    return 0;
}

}  // namespace figeng::host
