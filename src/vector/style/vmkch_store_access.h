/*
 * Forwards chunk-store reads to the C library through one stored handle and hands back the
 * library's result code, 0 meaning success. Lists travel as the number of their enum value. The
 * handle is stored but not closed here, so it must stay open for as long as this object is in use.
 */
#pragma once
// The chunk-store reads of brushes over the chunk-store library. Header-only, so that only the
// stages that link the library compile it.

#include "vector/style/chunk_store_access.h"
#include "vmkch/vmkch.h"

namespace kes {

class VmkchStoreAccess final : public ChunkStoreAccess {
  public:
    explicit VmkchStoreAccess(CHSTORE store) noexcept : store_(store) {}

    uint32_t getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) override {
        CHChangeItem item{};
        const uint32_t result = CHGetChangeItem(store_, id, &item, next);
        // Written on success only, so a failed read leaves the caller's item as it was.
        if (result == 0) out = ChangeItem{item.type, item.a, item.b, item.c};
        return result;
    }

    uint32_t getItemId(ChunkList list, uint32_t index, uint32_t& id) override {
        return CHGetItemId(store_, static_cast<uint32_t>(list), index, &id);
    }

    uint32_t getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) override {
        // The library call below gets a bare pointer without a size, so a short buffer has to be
        // refused here.
        if (out.size() < CHGetEntrySize(static_cast<uint32_t>(list))) return CH_ERROR_BAD_ARGUMENT;
        return CHGetItem(store_, static_cast<uint32_t>(list), id, out.data(), next);
    }

    uint32_t lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                           std::span<const std::byte>& entries) override {
        void* data = nullptr;
        const uint32_t result = CHLockItemRange(store_, static_cast<uint32_t>(list), first, count, &data);
        if (result != 0) return result;
        // Widened before multiplying: 0x10000000 entries of 16 bytes would wrap to 0 in 32 bits.
        const uint64_t size = uint64_t{count} * CHGetEntrySize(static_cast<uint32_t>(list));
        entries = std::span(static_cast<const std::byte*>(data), static_cast<size_t>(size));
        return 0;
    }

    uint32_t unlockItemRange(ChunkList list, uint32_t first, uint32_t count) override {
        return CHUnlockItemRange(store_, static_cast<uint32_t>(list), first, count);
    }

  private:
    CHSTORE store_;
};

}  // namespace kes
