#pragma once
// The chunk store as the chunk-store library holds it.

#include "foundation/io/chunk_store_access.h"
#include "vmkch/vmkch.h"

namespace kes {

/// Lends the store's handle; the store outlives it.
class VmkchStoreAccess final : public ChunkStoreAccess {
  public:
    explicit VmkchStoreAccess(CHSTORE store) noexcept : store_(store) {}

    uint32_t getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) override;
    uint32_t getItemId(ChunkList list, uint32_t index, uint32_t& id) override;
    uint32_t getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) override;
    uint32_t lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                           std::span<const std::byte>& entries) override;
    uint32_t unlockItemRange(ChunkList list, uint32_t first, uint32_t count) override;

  private:
    CHSTORE store_;
};

}  // namespace kes
