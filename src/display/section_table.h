#pragma once
// The display's section table: where each section of the document lies in the continuous
// vertical layout. It lives in the host's record, so that it survives the engine that is
// replaced at every section change; it is a block on the process heap.

#include <cstdint>

#include "figeng/display_record.h"

namespace kes {

/// The entry at index, made when missing. The table starts with 32 entries and doubles until the
/// index fits; entries it grows over are zero. Raising the count to index + 1 is part of asking.
/// A failed allocation raises ERROR_OUT_OF_MEMORY.
SectionEntry& sectionEntry(DisplayRecord& record, uint32_t index);

/// The entry at index when the table already holds it, else null.
const SectionEntry* findSectionEntry(const DisplayRecord& record, uint32_t index);

/// The index of the entry whose section number (low 16 bits) is `section`, or -1.
int32_t sectionIndexOf(const DisplayRecord& record, uint16_t section);

/// The section number stored at index, or the index itself when it lies beyond the table.
uint32_t sectionNumberAt(const DisplayRecord& record, uint32_t index);

}  // namespace kes
