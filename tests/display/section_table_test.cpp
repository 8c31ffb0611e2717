/*
 * Checks the table of sections kept in a display record: asking for an entry grows the table and
 * its count, while the lookups by index or section number only read it.
 */
#include "display/section_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "win32/win32.h"

namespace kes {
namespace {

struct RecordWithTable {
    DisplayRecord record{};
    ~RecordWithTable() {
        // The table lives on the process heap and is freed once, through one of the record's two
        // equal pointers.
        if (record.sectionTable) HeapFree(GetProcessHeap(), 0, record.sectionTable);
    }
};

TEST(SectionTable, StartsWith32EntriesAndCountsTheHighestIndexAsked) {
    RecordWithTable r;
    sectionEntry(r.record, 3).section = 7;
    EXPECT_EQ(r.record.sectionTableCapacity, 32u);
    EXPECT_EQ(r.record.sectionTableCount, 4u);
    EXPECT_EQ(r.record.sectionTable, r.record.sectionTableCopy);
    EXPECT_EQ(sectionIndexOf(r.record, 7), 3);
    EXPECT_EQ(sectionIndexOf(r.record, 8), -1);
    EXPECT_EQ(sectionNumberAt(r.record, 3), 7u);
    // An index past the count answers itself as the section number.
    EXPECT_EQ(sectionNumberAt(r.record, 40), 40u);
    EXPECT_EQ(findSectionEntry(r.record, 4), nullptr);
}

TEST(SectionTable, AFarIndexDoublesUntilItFitsAndLeavesNewEntriesZero) {
    RecordWithTable r;
    sectionEntry(r.record, 0) = SectionEntry{1, 2, 3};
    SectionEntry& far = sectionEntry(r.record, 100);
    // Capacity doubles from 32 through 64 to 128, the first size that holds index 100.
    EXPECT_EQ(r.record.sectionTableCapacity, 128u);
    EXPECT_EQ(r.record.sectionTableCount, 101u);
    EXPECT_EQ(r.record.sectionTable, r.record.sectionTableCopy);
    EXPECT_EQ(r.record.sectionTable[0].height, 3u);
    for (uint32_t i = 1; i <= 100; ++i) {
        const SectionEntry& e = r.record.sectionTable[i];
        EXPECT_EQ(e.section | e.start | e.height, 0u) << i;
    }
    far.section = 9;
    EXPECT_EQ(sectionIndexOf(r.record, 9), 100);
}

}  // namespace
}  // namespace kes
