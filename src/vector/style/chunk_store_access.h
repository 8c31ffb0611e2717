#pragma once
// The reads of the chunk store that pattern, gradient and picture brushes make. The engine reaches
// the store through the chunk-store library; tests put a store of their own in its place.

#include <cstddef>
#include <cstdint>
#include <span>

struct DisplayRecord;

namespace kes {

/// A change item: the type selects its meaning, a, b and c address its data in other lists.
struct ChangeItem {
    uint32_t type = 0;
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
};

/// The numbered lists of a run that brushes read.
enum class ChunkList : uint32_t {
    ChangeItems = 0,
    Binary = 3,            ///< bytes
    Vector = 7,            ///< bytes
    FrameAttributes = 13,  ///< 184-byte picture records
    TagTrack = 16,         ///< {u32 item id, u32 tag, u32 value}
};

/// The id after the last item of the document.
constexpr uint32_t kNoItemId = 0xFFFFFFFF;

/// Every call answers the store's own result: 0 on success, anything else a failure.
class ChunkStoreAccess {
  public:
    virtual ~ChunkStoreAccess() = default;
    /// The change item of this id; next (when given) receives the id after it, kNoItemId after the last.
    virtual uint32_t getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) = 0;
    /// The id of the list's entry at this index; index 0 is the first.
    virtual uint32_t getItemId(ChunkList list, uint32_t index, uint32_t& id) = 0;
    /// Copies one entry into out, which must hold the list's entry size; next as for change items.
    virtual uint32_t getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) = 0;
    /// Locks count entries from the first id; entries receives their bytes, valid until unlocked.
    virtual uint32_t lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                                   std::span<const std::byte>& entries) = 0;
    virtual uint32_t unlockItemRange(ChunkList list, uint32_t first, uint32_t count) = 0;
};

}  // namespace kes
