/*
 * Owns a cache of up to 20 number formats; if it cannot be created, handle_ stays null and the
 * other methods do nothing.
 */
#include "input/state/number_format_cache.h"

#include "vmkut/vmkut.h"

namespace chunkertomixed {

namespace {

constexpr WORD kCachedFormats = 20;
constexpr WORD kKeySize = 4;

}  // namespace

// Entries must come from the process heap, since the cache releases them through this callback.
void C2MFreeNumFormats(void** entry) {
    if (entry == nullptr || *entry == nullptr) return;
    HeapFree(GetProcessHeap(), 0, *entry);
    *entry = nullptr;
}

NumberFormatCache::NumberFormatCache() {
    if (UTCacheInit(kCachedFormats, kKeySize, UT_CACHE_DROP_OLDEST, C2MFreeNumFormats, nullptr, &handle_) !=
        UT_CACHE_OK)
        handle_ = nullptr;
}

NumberFormatCache::~NumberFormatCache() {
    if (handle_ != nullptr) UTCacheDestroy(handle_);
}

void NumberFormatCache::empty() {
    if (handle_ != nullptr) UTCacheEmpty(handle_);
}

}  // namespace chunkertomixed
