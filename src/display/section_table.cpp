/*
 * Keeps an array of section entries that grows on demand in the display record. Writers go through
 * sectionEntry, which enlarges the block and raises the count, while the lookups only read and
 * treat whatever lies past the count as absent. Entries skipped over by a high index stay zero but
 * count as present.
 */
#include "display/section_table.h"

#include <cstring>

#include "foundation/error/exception.h"
#include "win32/win32.h"

namespace kes {

namespace {

constexpr uint32_t kInitialEntries = 32;

// Growing may move the block, so both pointers and the capacity change together.
void setTable(DisplayRecord& record, SectionEntry* table, uint32_t capacity) {
    record.sectionTable = table;
    record.sectionTableCopy = table;
    record.sectionTableCapacity = capacity;
}

void growToFit(DisplayRecord& record, uint32_t index) {
    if (!record.sectionTable) {
        auto* table = static_cast<SectionEntry*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kInitialEntries * sizeof(SectionEntry)));
        if (!table) throwError(ERROR_OUT_OF_MEMORY);
        setTable(record, table, kInitialEntries);
        record.sectionTableCount = 0;
    }
    // Index 70 with capacity 32 goes through 64 to 128.
    uint64_t capacity = record.sectionTableCapacity ? record.sectionTableCapacity : kInitialEntries;
    while (index >= capacity) capacity *= 2;
    if (capacity == record.sectionTableCapacity) return;
    if (capacity * sizeof(SectionEntry) > UINT32_MAX) throwError(ERROR_OUT_OF_MEMORY);
    auto* grown = static_cast<SectionEntry*>(HeapReAlloc(
        GetProcessHeap(), HEAP_ZERO_MEMORY, record.sectionTable, size_t(capacity) * sizeof(SectionEntry)));
    // The record is still unchanged here, so a failed growth leaves the old table in use.
    if (!grown) throwError(ERROR_OUT_OF_MEMORY);
    // The heap zeroes what a reallocation adds; the explicit clear keeps that true on every heap.
    const uint32_t old = record.sectionTableCapacity;
    std::memset(grown + old, 0, size_t(capacity - old) * sizeof(SectionEntry));
    setTable(record, grown, uint32_t(capacity));
}

}  // namespace

// The reference is good only until the next call that grows the table, since growth may move the
// entries.
SectionEntry& sectionEntry(DisplayRecord& record, uint32_t index) {
    growToFit(record, index);
    if (index >= record.sectionTableCount) record.sectionTableCount = index + 1;
    return record.sectionTable[index];
}

const SectionEntry* findSectionEntry(const DisplayRecord& record, uint32_t index) {
    if (!record.sectionTable || index >= record.sectionTableCount || index >= record.sectionTableCapacity)
        return nullptr;
    return &record.sectionTable[index];
}

int32_t sectionIndexOf(const DisplayRecord& record, uint16_t section) {
    // The first match wins, and a search for section 0 also matches a skipped, zeroed entry.
    for (uint32_t i = 0; const SectionEntry* entry = findSectionEntry(record, i); ++i)
        if (uint16_t(entry->section) == section) return int32_t(i);
    return -1;
}

uint32_t sectionNumberAt(const DisplayRecord& record, uint32_t index) {
    const SectionEntry* entry = findSectionEntry(record, index);
    return entry ? entry->section : index;
}

}  // namespace kes
