// A small cache of caller-owned blocks, found by fixed-size keys, least recently used first out.

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "vmkut/vmkut.h"

namespace {

constexpr WORD kLargestKey = 64;

struct Cache {
    size_t capacity;
    size_t keySize;
    DWORD flags;
    UTCacheRelease release;
    /// Most recently used first.
    std::list<std::pair<std::string, void*>> entries;

    void drop(std::list<std::pair<std::string, void*>>::iterator entry) {
        void* block = entry->second;
        entries.erase(entry);
        if (release != nullptr) release(&block);
    }
};

/// The live caches, so that a stale or foreign handle is refused rather than followed.
std::set<Cache*>& liveCaches() {
    static std::set<Cache*> caches;
    return caches;
}

Cache* cacheOf(HANDLE handle) {
    auto* cache = static_cast<Cache*>(handle);
    return liveCaches().count(cache) != 0 ? cache : nullptr;
}

std::string keyOf(const Cache& cache, const void* key) {
    return std::string(static_cast<const char*>(key), cache.keySize);
}

}  // namespace

int UTCacheInit(WORD capacity, WORD keySize, DWORD flags, UTCacheRelease release, void* context,
                HANDLE* cache) {
    if (cache == nullptr || capacity == 0 || keySize == 0 || keySize > kLargestKey || context != nullptr)
        return UT_CACHE_BAD_ARGUMENT;
    auto created = std::make_unique<Cache>(Cache{capacity, keySize, flags, release, {}});
    liveCaches().insert(created.get());
    *cache = created.release();
    return UT_CACHE_OK;
}

int UTCacheEmpty(HANDLE handle) {
    Cache* cache = cacheOf(handle);
    if (cache == nullptr) return UT_CACHE_BAD_ARGUMENT;
    while (!cache->entries.empty()) cache->drop(cache->entries.begin());
    return UT_CACHE_OK;
}

int UTCacheDestroy(HANDLE handle) {
    if (UTCacheEmpty(handle) != UT_CACHE_OK) return UT_CACHE_BAD_ARGUMENT;
    Cache* cache = cacheOf(handle);
    liveCaches().erase(cache);
    std::unique_ptr<Cache> owned(cache);
    return UT_CACHE_OK;
}

int UTCacheFind(HANDLE handle, const void* key, void** entry) {
    Cache* cache = cacheOf(handle);
    if (cache == nullptr || key == nullptr || entry == nullptr) return UT_CACHE_BAD_ARGUMENT;
    const std::string wanted = keyOf(*cache, key);
    const auto found = std::find_if(cache->entries.begin(), cache->entries.end(),
                                    [&wanted](const auto& e) { return e.first == wanted; });
    if (found == cache->entries.end()) return UT_CACHE_MISSING;
    cache->entries.splice(cache->entries.begin(), cache->entries, found);
    *entry = found->second;
    return UT_CACHE_OK;
}

int UTCacheAdd(HANDLE handle, const void* key, void* entry) {
    Cache* cache = cacheOf(handle);
    if (cache == nullptr || key == nullptr) return UT_CACHE_BAD_ARGUMENT;
    const std::string wanted = keyOf(*cache, key);
    const auto old = std::find_if(cache->entries.begin(), cache->entries.end(),
                                  [&wanted](const auto& e) { return e.first == wanted; });
    if (old != cache->entries.end()) cache->drop(old);
    if (cache->entries.size() >= cache->capacity) {
        if ((cache->flags & UT_CACHE_DROP_OLDEST) == 0) return UT_CACHE_FULL;
        cache->drop(std::prev(cache->entries.end()));
    }
    cache->entries.emplace_front(wanted, entry);
    return UT_CACHE_OK;
}
