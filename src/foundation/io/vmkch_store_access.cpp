/*
 * Forwards each chunk store read to the chunk-store library and hands its result codes back
 * unchanged, adding typed lists, a size check and byte spans around the library's bare pointers.
 */
#include "foundation/io/vmkch_store_access.h"

namespace kes {

namespace {

// number() passes the enum values straight to the library, so a mismatch in numbering has to stop
// the build.
static_assert(static_cast<uint32_t>(ChunkList::ChangeItems) == CH_LIST_CHANGE);
static_assert(static_cast<uint32_t>(ChunkList::Binary) == CH_LIST_BINARY);
static_assert(static_cast<uint32_t>(ChunkList::Vector) == CH_LIST_VECTOR);
static_assert(static_cast<uint32_t>(ChunkList::PropertyText) == CH_LIST_PROPERTYTEXT);
static_assert(static_cast<uint32_t>(ChunkList::FrameAttributes) == CH_LIST_FRAMEATTR);
static_assert(static_cast<uint32_t>(ChunkList::TagTrack) == CH_LIST_TAGTRACK);
static_assert(ItemId::none == CH_NO_ID);

constexpr uint32_t number(ChunkList list) { return static_cast<uint32_t>(list); }

}  // namespace

uint32_t VmkchStoreAccess::getChangeItem(uint32_t id, ChangeItem& out, uint32_t* next) {
    CHChangeItem item{};
    const uint32_t result = CHGetChangeItem(store_, id, &item, next);
    // Copied on success only, so a failed read leaves out as it was.
    if (result == 0) out = ChangeItem{item.type, item.a, item.b, item.c};
    return result;
}

uint32_t VmkchStoreAccess::getItemId(ChunkList list, uint32_t index, uint32_t& id) {
    return CHGetItemId(store_, number(list), index, &id);
}

uint32_t VmkchStoreAccess::getItem(ChunkList list, uint32_t id, std::span<std::byte> out, uint32_t* next) {
    // The library receives a bare pointer and cannot see the buffer's size, so a short one is
    // refused here.
    if (out.size() < CHGetEntrySize(number(list))) return CH_ERROR_BAD_ARGUMENT;
    return CHGetItem(store_, number(list), id, out.data(), next);
}

uint32_t VmkchStoreAccess::lockItemRange(ChunkList list, uint32_t first, uint32_t count,
                                         std::span<const std::byte>& entries) {
    void* data = nullptr;
    const uint32_t result = CHLockItemRange(store_, number(list), first, count, &data);
    // Returning early keeps the promise that entries is untouched on failure.
    if (result != 0) return result;
    // Multiplied in 64 bits, since count times the entry size can exceed 32.
    const uint64_t size = uint64_t{count} * CHGetEntrySize(number(list));
    entries = std::span(static_cast<const std::byte*>(data), static_cast<size_t>(size));
    return 0;
}

uint32_t VmkchStoreAccess::unlockItemRange(ChunkList list, uint32_t first, uint32_t count) {
    return CHUnlockItemRange(store_, number(list), first, count);
}

}  // namespace kes
