/*
 * Checks the chunk store's C interface by building small stores item by item and reading them back
 * through ids, runs, sections and locked ranges. The fixture fills one store per test through its
 * append helpers, and the tests compare results with the ids that this order of appends produces.
 * Ids count up separately for each list, so the change items and the text units both start at 0.
 * The read-ahead test builds its own store, because it needs a section whose later runs are held
 * back.
 */
#include "vmkch/vmkch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

/// A store of two sections: the first of two runs (3 and 2 change items), the second of one run
/// (1 item); text units go into every run.
class ChunkStore : public ::testing::Test {
  protected:
    void SetUp() override {
        store = CHCreateStore();
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(CHBeginSection(store), CH_OK);
        addItems(3);
        addText(u"ab");
        ASSERT_EQ(CHBeginRun(store), CH_OK);
        addItems(2);
        ASSERT_EQ(CHEndSection(store, 0), CH_OK);
        ASSERT_EQ(CHBeginSection(store), CH_OK);
        addItems(1);
        addText(u"xyz");
        ASSERT_EQ(CHEndSection(store, 0), CH_OK);
    }
    void TearDown() override { CHDestroyStore(store); }

    void addItems(uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            // nextType carries on between calls, so an item's type is 100 plus its id: the item
            // with id 5 has type 105.
            const CHChangeItem item{100 + nextType++, 1, 2, 3};
            ASSERT_EQ(CHAppendItems(store, CH_LIST_CHANGE, &item, 1, nullptr), CH_OK);
        }
    }
    // Each UTF-16 unit is an item with its own id: "ab" takes text ids 0 and 1, and "xyz" takes 2
    // to 4.
    void addText(const std::u16string& text) {
        ASSERT_EQ(CHAppendItems(store, CH_LIST_TEXT, text.data(), uint32_t(text.size()), nullptr), CH_OK);
    }
    uint32_t openLocks() const {
        // Starts at a value no test expects, so a call that leaves it unwritten cannot pass for a
        // count of 0.
        uint32_t count = 99;
        EXPECT_EQ(CHGetOpenLockCount(store, &count), CH_OK);
        return count;
    }

    CHSTORE store = nullptr;
    uint32_t nextType = 0;
};

TEST_F(ChunkStore, SectionsAndRunsCoverAscendingIds) {
    CHSectionInfo info{};
    ASSERT_EQ(CHGetSectionInfo(store, 0, &info), CH_OK);
    EXPECT_EQ(info.flags, CH_SECTION_COMPLETE);
    EXPECT_EQ(info.startItemId, 0u);
    EXPECT_EQ(info.lastItemId, 4u);
    ASSERT_EQ(CHGetSectionInfo(store, 1, &info), CH_OK);
    EXPECT_EQ(info.startItemId, 5u);
    EXPECT_EQ(info.lastItemId, 5u);
    EXPECT_NE(CHGetSectionInfo(store, 2, &info), CH_OK);

    uint32_t run = 0;
    // Run numbers go on across sections: item 4 ends run 1, and item 5 opens run 2 in the second
    // section.
    ASSERT_EQ(CHGetRunFromItemId(store, 4, &run), CH_OK);
    EXPECT_EQ(run, 1u);
    ASSERT_EQ(CHGetRunFromItemId(store, 5, &run), CH_OK);
    EXPECT_EQ(run, 2u);
    EXPECT_NE(CHGetRunFromItemId(store, 6, &run), CH_OK);

    CHRunInfo runInfo{};
    ASSERT_EQ(CHGetRunInfo(store, 1, CH_LIST_CHANGE, &runInfo), CH_OK);
    EXPECT_EQ(runInfo.firstId, 3u);
    EXPECT_EQ(runInfo.lastId, 4u);
    // Run 1 was given change items but no text, which is reported as CH_NO_ITEM.
    EXPECT_EQ(CHGetRunInfo(store, 1, CH_LIST_TEXT, &runInfo), CH_NO_ITEM);
    ASSERT_EQ(CHGetRunInfo(store, 2, CH_LIST_TEXT, &runInfo), CH_OK);
    EXPECT_EQ(runInfo.firstId, 2u);
    EXPECT_EQ(runInfo.lastId, 4u);
}

TEST_F(ChunkStore, NextIdsRunAcrossRunsAndEndWith37) {
    uint32_t next = 0;
    ASSERT_EQ(CHNextItemId(store, CH_LIST_CHANGE, 2, &next), CH_OK);
    EXPECT_EQ(next, 3u);
    // The last item has no successor, which differs from id 6, an id that does not exist.
    EXPECT_EQ(CHNextItemId(store, CH_LIST_CHANGE, 5, &next), CH_NO_ITEM);
    EXPECT_EQ(next, CH_NO_ID);
    EXPECT_NE(CHNextItemId(store, CH_LIST_CHANGE, 6, &next), CH_OK);

    CHChangeItem item{};
    // Reading the last item still succeeds; only the next id shows that the list ends there.
    ASSERT_EQ(CHGetChangeItem(store, 5, &item, &next), CH_OK);
    EXPECT_EQ(item.type, 105u);
    EXPECT_EQ(next, CH_NO_ID);
    uint32_t id = 0, count = 0;
    ASSERT_EQ(CHGetItemId(store, CH_LIST_TEXT, 0, &id), CH_OK);
    EXPECT_EQ(id, 0u);
    ASSERT_EQ(CHGetItemCount(store, CH_LIST_TEXT, &count), CH_OK);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(CHGetItemId(store, CH_LIST_TAGTRACK, 0, &id), CH_NO_ITEM);
}

TEST_F(ChunkStore, LocksAreContiguousMayOverlapAndAreCounted) {
    void* first = nullptr;
    void* second = nullptr;
    // The five units were appended to two runs in different sections, yet the lock presents them
    // as one array.
    ASSERT_EQ(CHLockItemRange(store, CH_LIST_TEXT, 0, 5, &first), CH_OK);
    ASSERT_EQ(CHLockItemRange(store, CH_LIST_TEXT, 1, 3, &second), CH_OK);
    EXPECT_EQ(std::memcmp(first, u"abxyz", 10), 0);
    EXPECT_EQ(std::memcmp(second, u"bxy", 6), 0);
    EXPECT_EQ(openLocks(), 2u);
    EXPECT_EQ(CHUnlockItemRange(store, CH_LIST_TEXT, 1, 3), CH_OK);
    // An unlock must match the start and count of an open lock. The lock on 0 to 4 still covers
    // these units but does not count as a match.
    EXPECT_EQ(CHUnlockItemRange(store, CH_LIST_TEXT, 1, 3), CH_ERROR_NOT_LOCKED);
    EXPECT_EQ(CHUnlockItemRange(store, CH_LIST_TEXT, 0, 5), CH_OK);
    EXPECT_EQ(openLocks(), 0u);
}

#if defined(FIGENG_SANITIZE)
// Under the sanitizers a range that has been unlocked is gone, so a record pointer kept past its
// unlock is reported where it is read.
TEST_F(ChunkStore, ReadingThroughAPointerKeptPastItsUnlockIsCaught) {
    void* entries = nullptr;
    ASSERT_EQ(CHLockItemRange(store, CH_LIST_TEXT, 0, 5, &entries), CH_OK);
    ASSERT_EQ(CHUnlockItemRange(store, CH_LIST_TEXT, 0, 5), CH_OK);
    // volatile keeps the compiler from dropping a read whose result is unused.
    const auto* stale = static_cast<const volatile char16_t*>(entries);
    EXPECT_DEATH((void)stale[1], "use-after-free");
}
#endif

TEST_F(ChunkStore, BadHandlesIdsAndRangesFail) {
    // Starts non-null, so the null check below shows that the failed lock cleared it.
    void* entries = &entries;
    char16_t out[8];
    EXPECT_EQ(CHLockItemRange(store, CH_LIST_TEXT, 3, 3, &entries), CH_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(entries, nullptr);
    EXPECT_NE(CHLockItemRange(store, CH_LIST_TEXT, 0xFFFFFFFF, 2, &entries), CH_OK);
    EXPECT_NE(CHLockItemRange(store, CH_LIST_TEXT, 0, 0, &entries), CH_OK);
    // In 32 bits 4 + 0xFFFFFFFD wraps to 1, which would pass a plain comparison of the range's end
    // with the count of 5.
    EXPECT_NE(CHGetItems(store, CH_LIST_TEXT, 4, 0xFFFFFFFD, out), CH_OK);
    EXPECT_NE(CHGetItems(store, 99, 0, 1, out), CH_OK);
    EXPECT_EQ(openLocks(), 0u);

    uint32_t count = 0;
    EXPECT_EQ(CHGetItemCount(nullptr, CH_LIST_TEXT, &count), CH_ERROR_BAD_HANDLE);
    int notAStore = 0;
    EXPECT_EQ(CHGetItemCount(&notAStore, CH_LIST_TEXT, &count), CH_ERROR_BAD_HANDLE);
    CHSTORE stale = CHCreateStore();
    CHDestroyStore(stale);
    EXPECT_EQ(CHReadAhead(stale), CH_ERROR_BAD_HANDLE);
}

TEST_F(ChunkStore, InjectedFailureHitsExactlyTheNthCall) {
    uint32_t count = 0;
    // Counting starts after this call: the second call returns 1234 and the third succeeds again.
    ASSERT_EQ(CHFailCall(store, 2, 1234), CH_OK);
    EXPECT_EQ(CHGetItemCount(store, CH_LIST_TEXT, &count), CH_OK);
    EXPECT_EQ(CHGetItemCount(store, CH_LIST_TEXT, &count), 1234u);
    EXPECT_EQ(CHGetItemCount(store, CH_LIST_TEXT, &count), CH_OK);
}

TEST(ChunkStoreReadAhead, HeldBackRunsArriveOneAtATimeAndCompleteTheSection) {
    CHSTORE store = CHCreateStore();
    ASSERT_EQ(CHBeginSection(store), CH_OK);
    const CHChangeItem items[3] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    for (const CHChangeItem& item : items) {
        // Beginning the section already opened its first run, so only the later items begin one.
        // The address comparison relies on item being a reference into the array.
        if (&item != items) {
            ASSERT_EQ(CHBeginRun(store), CH_OK);
        }
        ASSERT_EQ(CHAppendItems(store, CH_LIST_CHANGE, &item, 1, nullptr), CH_OK);
    }
    // Holds back the last two of the three runs, so only item 0 can be seen at first.
    ASSERT_EQ(CHEndSection(store, 2), CH_OK);
    // No new section can begin while runs of this one are still held back.
    EXPECT_EQ(CHBeginSection(store), CH_ERROR_WRONG_STATE);

    CHSectionInfo info{};
    uint32_t run = 0;
    ASSERT_EQ(CHGetSectionInfo(store, 0, &info), CH_OK);
    EXPECT_EQ(info.flags, 0u);
    EXPECT_EQ(info.lastItemId, 0u);
    EXPECT_NE(CHGetRunFromItemId(store, 1, &run), CH_OK);

    EXPECT_EQ(CHReadAhead(store), CH_OK);
    ASSERT_EQ(CHGetSectionInfo(store, 0, &info), CH_OK);
    EXPECT_EQ(info.flags, 0u);
    EXPECT_EQ(info.lastItemId, 1u);
    EXPECT_EQ(CHReadAhead(store), CH_OK);
    ASSERT_EQ(CHGetSectionInfo(store, 0, &info), CH_OK);
    EXPECT_EQ(info.flags, CH_SECTION_COMPLETE);
    EXPECT_EQ(info.lastItemId, 2u);
    // Both held-back runs have arrived, so there is nothing left to read.
    EXPECT_EQ(CHReadAhead(store), CH_NO_ITEM);
    CHDestroyStore(store);
}

}  // namespace
