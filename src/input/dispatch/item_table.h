#pragma once
// The static table that maps each change item type to its handler.

#include <array>
#include <cstdint>

#include "figeng/items.h"
#include "foundation/io/record_reader.h"

namespace chunkertomixed {
class ChunkerState;
}

namespace kes {

class ChunkerReader;

/// Handler of an item type below 246: the item's a, b and c.
using ValueItemHandler = void (*)(ChunkerReader& reader, uint32_t a, uint32_t b, uint32_t c,
                                  chunkertomixed::ChunkerState* state);
/// Handler of a record item: its type and its record (b bytes of the run's vector list from id a).
using RecordItemHandler = void (*)(ChunkerReader& reader, uint32_t type, const RecordReader& record,
                                   chunkertomixed::ChunkerState* state);

/// Types 0 to 245 take value handlers; 256 to 369 and 768 to 1175 record handlers, except 819 to
/// 1006, which all go to the one preset-shape handler. Other types have no slot and are ignored.
class ItemTypeTable {
  public:
    static constexpr uint32_t kValueTypes = 246;
    static constexpr uint32_t kSlots = 768;

    void setValueHandler(uint32_t type, ValueItemHandler handler);
    void setRecordHandler(uint32_t type, RecordItemHandler handler);
    void setPresetShapeHandler(RecordItemHandler handler) { presetShape_ = handler; }

    /// Null when the type has no handler.
    ValueItemHandler valueHandler(uint32_t type) const {
        return type < kValueTypes ? slots_[type].value : nullptr;
    }
    RecordItemHandler recordHandler(uint32_t type) const;

    static bool isPresetShape(uint32_t type) {
        return type >= uint32_t(ItemType::PresetShapeFirst) && type <= uint32_t(ItemType::PresetShapeLast);
    }
    /// The slot of a record type, or kSlots when it has none.
    static uint32_t recordSlot(uint32_t type);

  private:
    struct Slot {
        ValueItemHandler value = nullptr;
        RecordItemHandler record = nullptr;
    };
    std::array<Slot, kSlots> slots_{};
    RecordItemHandler presetShape_ = nullptr;
};

/// The table of every handler of the chunk source, built once.
const ItemTypeTable& chunkSourceItemTable();

}  // namespace kes
