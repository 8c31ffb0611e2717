/*
 * Replaces the C allocation functions with ones that forward to glibc's own and keep two atomic
 * totals, the bytes in use and their peak. Blocks are counted by usable size, which can be read
 * again when they are freed, so no size need be stored with them.
 */
#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void added(void* block) {
    if (!block) return;
    const size_t now = inUse.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once this thread has stored its total or
    // another has stored one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void removed(void* block) {
    if (block) inUse.fetch_sub(malloc_usable_size(block));
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    added(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    added(block);
    return block;
}

void* realloc(void* block, size_t size) {
    // The size must be read before the call, which may free the block.
    removed(block);
    void* moved = __libc_realloc(block, size);
    // A failed realloc leaves the old block where it was.
    added(moved ? moved : (size ? block : nullptr));
    return moved;
}

void free(void* block) {
    removed(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    added(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

}  // extern "C"

namespace figeng::bench {

size_t heapInUse() { return inUse.load(); }
size_t heapPeak() { return peak.load(); }
void resetHeapPeak() { peak.store(inUse.load()); }

}  // namespace figeng::bench
