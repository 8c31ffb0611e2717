#pragma once
// The distinct objects of a subtree, so that an operation touches each shared point once.

#include <cstdint>
#include <set>
#include <span>

namespace kes {

/// A sorted set of object addresses, walked in ascending order.
class PointerSet {
  public:
    void insert(const void* p) { keys_.insert(p); }
    bool contains(const void* p) const { return keys_.count(p) != 0; }
    int32_t count() const noexcept { return static_cast<int32_t>(keys_.size()); }
    /// Writes as many pointers as out holds in ascending order and returns how many it wrote.
    int32_t toArray(std::span<const void*> out) const;
    /// Empties the set; the memory is given back either way.
    void clear(bool /*freeMemory*/) noexcept { keys_.clear(); }
    void release() noexcept { keys_.clear(); }

    auto begin() const noexcept { return keys_.begin(); }
    auto end() const noexcept { return keys_.end(); }

  private:
    std::set<const void*> keys_;
};

}  // namespace kes
