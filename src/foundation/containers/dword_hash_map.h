#pragma once
// A map from 32-bit keys to non-null pointers: named styles, property strings, cached symbols.

#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "foundation/error/exception.h"

namespace kes {

/// Maps a 32-bit key to a non-null pointer. The map does not own what its values point at:
/// an owner that does visits them with forEachValue before letting the map go.
/// Keys come from documents, so they are scattered by a full-avalanche mix before bucketing:
/// keys chosen to share buckets cost no more than any others, and insertion takes time in
/// proportion to the number of keys.
template <typename T>
class DwordHashMap {
    static_assert(std::is_pointer_v<T>, "the values of a DwordHashMap are pointers");

  public:
    /// sizeHint: the number of keys expected at first; every map of the engine passes 128.
    explicit DwordHashMap(uint32_t sizeHint) { keys_.reserve(initialRoom(sizeHint)); }

    /// Stores value under key and returns the value it replaced, or null for a new key.
    /// A null value would read back as "no key": it is refused with ERROR_INVALID_STATE.
    T put(uint32_t key, T value) {
        if (value == nullptr) throwError(ERROR_INVALID_STATE);
        auto [slot, added] = keys_.try_emplace(key, value);
        if (added) return nullptr;
        T replaced = slot->second;
        slot->second = value;
        return replaced;
    }

    /// The value under key, or null.
    T get(uint32_t key) const {
        const auto slot = keys_.find(key);
        return slot == keys_.end() ? nullptr : slot->second;
    }

    uint32_t count() const noexcept { return static_cast<uint32_t>(keys_.size()); }

    /// Calls visit (value) once for every stored value, in no particular order.
    template <typename Visit>
    void forEachValue(Visit&& visit) const {
        for (const auto& [key, value] : keys_) visit(value);
    }

    /// Forgets every key; the values are left to their owners.
    void clear() noexcept { keys_.clear(); }

  private:
    struct KeyMix {
        /// A bijective mix in which every key bit changes about half of the result bits.
        size_t operator()(uint32_t key) const noexcept {
            key ^= key >> 16;
            key *= 0x85EBCA6Bu;
            key ^= key >> 13;
            key *= 0xC2B2AE35u;
            key ^= key >> 16;
            return key;
        }
    };

    /// A power of two clamped to 32..65536, halved for the load limit of one key in two buckets.
    static size_t initialRoom(uint32_t sizeHint) {
        uint32_t buckets = 32;
        while (buckets < sizeHint && buckets < 65536) buckets *= 2;
        return buckets / 2;
    }

    std::unordered_map<uint32_t, T, KeyMix> keys_;
};

}  // namespace kes
