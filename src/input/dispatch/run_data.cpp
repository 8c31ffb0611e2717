#include "input/dispatch/run_data.h"

#include "foundation/error/exception.h"
#include "foundation/text/string.h"

namespace kes {

std::span<const std::byte> runListData(ChunkerReader& reader, ChunkerReader::Slot slot, const char* kind,
                                       uint32_t id, uint32_t count, uint32_t entrySize) {
    if (count == 0) return {};
    const ChunkerReader::ListSlot& list = reader.slot(slot);
    const uint64_t last = uint64_t{id} + count - 1;
    if (list.entries == nullptr || list.firstId == ChunkerReader::NoId || id < list.firstId ||
        last > list.lastId) {
        reader.throwDataOutOfRange(kind, id, count, list.firstId, list.lastId);
    }
    const auto* base = static_cast<const std::byte*>(list.entries);
    return {base + uint64_t{id - list.firstId} * entrySize, uint64_t{count} * entrySize};
}

void requireListRange(CHSTORE store, uint32_t list, uint32_t first, uint32_t count, const char* listName) {
    uint32_t entries = 0;
    uint32_t firstId = 0;
    uint32_t result = CHGetItemCount(store, list, &entries);
    if (result == CH_OK && entries > 0) result = CHGetItemId(store, list, 0, &firstId);
    const bool inside =
        result == CH_OK && first >= firstId && uint64_t{first} + count <= uint64_t{firstId} + entries;
    if (inside) return;
    String text("CHGetItems( ");
    text.append(listName).append(", 0x").appendHex(first, 0).append(", ").appendUnsigned(count, 0).append(
        ") failed");
    throwError(storeFailure(result != CH_OK ? result : uint32_t{CH_ERROR_BAD_ARGUMENT}), text);
}

}  // namespace kes
