// Spreadsheet sections: finding a cell, the text of a cell's value, and the section's number-format
// parameters.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "figeng/items.h"
#include "vmkch/vmkch.h"
#include "vmkdu/internal.h"

namespace vmkdu {
namespace {

/// Bound on the items one look-up reads.
constexpr uint32_t kMaxItems = 1u << 22;

/// Calls visit(id, item) for each item of a section until it answers true. False when the section
/// cannot be read.
template <class Visit>
bool forEachItem(CHSTORE store, uint32_t section, Visit&& visit) {
    CHSectionInfo info{};
    if (CHGetSectionInfo(store, section, &info) != CH_OK) return false;
    uint32_t id = info.startItemId;
    for (uint32_t step = 0; step < kMaxItems; ++step) {
        CHChangeItem item{};
        uint32_t next = CH_NO_ID;
        if (CHGetChangeItem(store, id, &item, &next) != CH_OK) return step > 0;
        if (visit(id, item) || id == info.lastItemId || next == CH_NO_ID || next <= id) return true;
        id = next;
    }
    return true;
}

CHSTORE storeOf(const DisplayRecord* record) { return record ? record->chunkStore : nullptr; }

/// The cells of the section looked up last, by row and column, so that reading a whole sheet walks
/// it once. It is checked against the store at every use: a section that changed is walked again.
class CellIndex {
  public:
    /// The item of the cell, CH_NO_ID when the section has none there; false when the section
    /// cannot be read.
    bool find(CHSTORE store, uint32_t section, uint32_t row, uint32_t column, uint32_t& id,
              CHChangeItem& cell) {
        const std::lock_guard lock(mutex_);
        CHSectionInfo info{};
        if (CHGetSectionInfo(store, section, &info) != CH_OK) return false;
        const bool fresh = store_ != store || section_ != section || start_ != info.startItemId ||
                           last_ != info.lastItemId || !built_;
        if (fresh && !build(store, section, info)) return false;
        if (lookUp(store, row, column, id, cell)) return true;
        // A miss, or an entry that no longer matches its item: the store may have been replaced
        // under the same handle, so the answer comes from a walk of its own.
        if (!fresh && !build(store, section, info)) return false;
        if (lookUp(store, row, column, id, cell)) return true;
        id = CH_NO_ID;
        return true;
    }

  private:
    static uint64_t keyOf(uint32_t row, uint32_t column) { return uint64_t(row) << 32 | column; }

    bool build(CHSTORE store, uint32_t section, const CHSectionInfo& info) {
        cells_.clear();
        built_ = false;
        const bool read = forEachItem(store, section, [&](uint32_t id, const CHChangeItem& item) {
            if (item.type == DU_CELL_ITEM) cells_.try_emplace(keyOf(item.a, item.b), id);
            return false;
        });
        if (!read) return false;
        store_ = store;
        section_ = section;
        start_ = info.startItemId;
        last_ = info.lastItemId;
        built_ = true;
        return true;
    }

    bool lookUp(CHSTORE store, uint32_t row, uint32_t column, uint32_t& id, CHChangeItem& cell) const {
        const auto it = cells_.find(keyOf(row, column));
        if (it == cells_.end()) return false;
        CHChangeItem item{};
        if (CHGetChangeItem(store, it->second, &item, nullptr) != CH_OK || item.type != DU_CELL_ITEM ||
            item.a != row || item.b != column)
            return false;
        id = it->second;
        cell = item;
        return true;
    }

    std::mutex mutex_;
    CHSTORE store_ = nullptr;
    uint32_t section_ = 0;
    uint32_t start_ = 0;
    uint32_t last_ = 0;
    bool built_ = false;
    std::unordered_map<uint64_t, uint32_t> cells_;
};

CellIndex& cellIndex() {
    static CellIndex index;
    return index;
}

}  // namespace
}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUGetSSCell(DisplayRecord* record, uint32_t section, uint32_t row, uint32_t column,
                    uint32_t* cellItemId, DUCellRecord* cell) {
    CHSTORE store = storeOf(record);
    if (!store || !cellItemId || !cell) return DU_ERROR_BAD_ARGUMENT;
    *cellItemId = CH_NO_ID;
    std::memset(cell, 0, sizeof *cell);
    CHChangeItem found{};
    if (!cellIndex().find(store, section, row, column, *cellItemId, found)) return DU_ERROR_STORE;
    if (*cellItemId == CH_NO_ID) return DU_ERROR_NO_CELL;
    if (found.c == CH_NO_ID) {
        cell->kind = DU_CELL_EMPTY;
        return DU_OK;
    }
    if (CHGetItems(store, CH_LIST_BINARY, found.c, sizeof *cell, cell) != CH_OK) {
        std::memset(cell, 0, sizeof *cell);
        return DU_ERROR_STORE;
    }
    return DU_OK;
}

int32_t DUFormatText(DisplayRecord* record, char16_t* buffer, uint32_t size, uint32_t, uint32_t valueItemId,
                     uint32_t) {
    CHSTORE store = storeOf(record);
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    CHChangeItem item{};
    if (!store || CHGetChangeItem(store, valueItemId, &item, nullptr) != CH_OK ||
        item.type != itemCode(ItemType::TextRun))
        return 0;
    const uint32_t n = std::min(item.b, size - 1);
    if (n > 0 && CHGetItems(store, CH_LIST_TEXT, item.a, n, buffer) != CH_OK) return 0;
    buffer[n] = 0;
    return int32_t(n);
}

int32_t DUGetSSSectionParams(DisplayRecord* record, int32_t section, DUSectionParams* params) {
    CHSTORE store = storeOf(record);
    if (!store || !params || section < 0) return DU_ERROR_BAD_ARGUMENT;
    std::memset(params, 0, sizeof *params);
    params->section = uint32_t(section);
    bool formatSeen = false;
    const bool read = forEachItem(store, uint32_t(section), [&](uint32_t, const CHChangeItem& item) {
        if (item.type == itemCode(ItemType::NumberFormatParams) && !formatSeen) {
            params->numberFormat1 = item.a;
            params->numberFormat2 = item.b;
            formatSeen = true;
        }
        params->cellCount += item.type == DU_CELL_ITEM;
        return false;
    });
    return read ? DU_OK : DU_ERROR_STORE;
}

}  // extern "C"
