#pragma once
// The reads of the chunk store that the stages make: the chunk source, the brushes and pictures of
// the styles and the sink's text. The engine reaches the store through the chunk-store library
// (VmkchStoreAccess); tests put a store of their own in its place.

#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/io/item_id.h"

namespace kes {

/// A change item: the type selects its meaning, a, b and c address its data in other lists.
struct ChangeItem {
    uint32_t type = 0;
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
};

/// The numbered lists of a run that the stages read by name.
enum class ChunkList : uint32_t {
    ChangeItems = 0,
    Binary = 3,            ///< bytes
    Vector = 7,            ///< bytes
    PropertyText = 9,      ///< UTF-16 units
    FrameAttributes = 13,  ///< 184-byte picture records
    TagTrack = 16,         ///< {u32 item id, u32 tag, u32 value}
};

/// Every call answers the store's own result: 0 on success, anything else a failure.
class ChunkStoreAccess {
  public:
    virtual ~ChunkStoreAccess() = default;
    /// The change item of this id; next (when given) receives the id after it, ItemId::none after the last.
    virtual uint32_t getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) = 0;
    /// The id of the list's entry at this index; index 0 is the first.
    virtual uint32_t getItemId(ChunkList list, uint32_t index, uint32_t& id) = 0;
    /// Copies one entry into out, which must hold the list's entry size; next as for change items.
    virtual uint32_t getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) = 0;
    /// Locks count entries from the first id; entries receives their bytes, valid until unlocked,
    /// and is left alone on failure.
    virtual uint32_t lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                                   std::span<const std::byte>& entries) = 0;
    virtual uint32_t unlockItemRange(ChunkList list, uint32_t first, uint32_t count) = 0;
};

/// A range of a store list locked for reading, unlocked with the arguments it was locked with on
/// every way out. Only a lock that succeeded is given back.
class LockedRange {
  public:
    LockedRange(ChunkStoreAccess& store, ChunkList list, uint32_t first, uint32_t count)
        : store_(store),
          list_(list),
          first_(first),
          count_(count),
          result_(store.lockItemRange(list, first, count, bytes_)) {}
    ~LockedRange() {
        if (locked()) store_.unlockItemRange(list_, first_, count_);
    }
    LockedRange(const LockedRange&) = delete;
    LockedRange& operator=(const LockedRange&) = delete;

    /// What the store answered to the lock; the bytes are readable only when it is 0.
    uint32_t result() const noexcept { return result_; }
    bool locked() const noexcept { return result_ == 0; }
    /// count entries of the list's entry size; empty when the lock failed.
    std::span<const std::byte> bytes() const noexcept { return bytes_; }

  private:
    ChunkStoreAccess& store_;
    ChunkList list_;
    uint32_t first_;
    uint32_t count_;
    std::span<const std::byte> bytes_;
    uint32_t result_;
};

}  // namespace kes
