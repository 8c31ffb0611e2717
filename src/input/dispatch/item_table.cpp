#include "input/dispatch/item_table.h"

#include "foundation/error/exception.h"

namespace kes {

// Record types take the slots after the value types: 256 to 369 from slot 246, and 768 to 1175 from
// slot 360, where the slots of the preset shapes (819 to 1006) stay empty: they share one handler.
uint32_t ItemTypeTable::recordSlot(uint32_t type) {
    if (type >= 256 && type <= 369) return type - 10;
    if ((type >= 768 && type <= 818) || (type >= 1007 && type <= 1175)) return type - 408;
    return kSlots;
}

void ItemTypeTable::setValueHandler(uint32_t type, ValueItemHandler handler) {
    if (type >= kValueTypes) throwError(ERROR_INVALID_STATE);
    slots_[type].value = handler;
}

void ItemTypeTable::setRecordHandler(uint32_t type, RecordItemHandler handler) {
    const uint32_t slot = recordSlot(type);
    if (slot >= kSlots) throwError(ERROR_INVALID_STATE);
    slots_[slot].record = handler;
}

RecordItemHandler ItemTypeTable::recordHandler(uint32_t type) const {
    if (isPresetShape(type)) return presetShape_;
    const uint32_t slot = recordSlot(type);
    return slot < kSlots ? slots_[slot].record : nullptr;
}

}  // namespace kes
