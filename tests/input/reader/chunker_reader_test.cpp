/*
 * Puts ChunkerReader on documents built in memory and checks which items it reaches, which errors
 * it raises and which store locks it leaves open. Most tests fill a store through DocumentBuilder,
 * place the reader with setIdCurChange and then step, peek or skip from there; the search for a
 * tagged range needs no such placing. Item ids count from 0 and run on across runs and sections,
 * so the expected ids follow from the order in which items were added. The reader keeps items
 * locked while it stands on them, which is why several tests end by counting open locks.
 */
#include "input/reader/chunker_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document_builder.h"
#include "foundation/error/exception.h"
#include "foundation/text/wstring.h"

namespace {

using figeng::host::DocumentBuilder;
using kes::ChunkerReader;

constexpr uint32_t NoId = ChunkerReader::NoId;

// Counts the locks now held on the store, by whichever reader holds them.
uint32_t openLocks(CHSTORE store) {
    uint32_t count = 0;
    EXPECT_EQ(CHGetOpenLockCount(store, &count), CH_OK);
    return count;
}

// Starts with the item the reader already stands on, then steps until there is none. Afterwards
// the reader stands nowhere, so a second walk needs a new setIdCurChange.
std::vector<uint32_t> walk(ChunkerReader& reader) {
    std::vector<uint32_t> types;
    for (uint32_t id = reader.currentId(); id != NoId; id = reader.nextItem())
        types.push_back(reader.currentItem()->type);
    return types;
}

/// The error a call raises, as code and message.
template <class Call>
std::pair<kes::ErrorCode, std::string> failure(Call&& call) {
    try {
        call();
    } catch (const kes::Exception& e) {
        // The message is copied into the result, since the exception is gone once the handler is
        // left.
        return {e.getCode(), e.getMessage().c_str()};
    }
    // A call that raises nothing gives a pair that the comparisons reject, so the test fails with
    // a readable message.
    return {kes::ErrorCode{}, "no exception"};
}

TEST(ChunkerReader, WalksEveryRunOfASectionThenStandsNowhere) {
    DocumentBuilder doc;
    doc.beginSection();
    // Five items in runs of two make three runs, 800-801, 802-803 and 804, so the walk crosses two
    // run borders. Item 900 lies in the next section and must not be reached.
    doc.setRunLength(2);
    for (uint32_t type = 800; type < 805; ++type) doc.item(type);
    doc.endSection();
    doc.beginSection();
    doc.item(900);
    doc.endSection();

    ChunkerReader reader(doc.store());
    reader.setIdCurChange(0);
    EXPECT_EQ(openLocks(doc.store()), 1u);  // the change items: the run has no other lists
    EXPECT_EQ(walk(reader), (std::vector<uint32_t>{800, 801, 802, 803, 804}));
    EXPECT_EQ(reader.currentItem(), nullptr);
    EXPECT_EQ(reader.nextItem(), NoId);
    EXPECT_EQ(openLocks(doc.store()), 0u);

    // Id 5 is item 900, the first item of the second section.
    reader.setIdCurChange(5);
    EXPECT_EQ(reader.section(), 1u);
    EXPECT_EQ(reader.nextChangeItemId(5), NoId);
    // Items 1 and 2 lie in different runs, so the next id is found across a run border.
    EXPECT_EQ(reader.nextChangeItemId(1), 2u);
    // Placing the reader on NoId takes it off its item and releases the lock.
    reader.setIdCurChange(NoId);
    EXPECT_EQ(reader.nextItem(), NoId);
    EXPECT_EQ(openLocks(doc.store()), 0u);
}

TEST(ChunkerReader, AnIncompleteSectionIsReadAheadAtTheEndOfItsLastVisibleRun) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.setRunLength(1);
    doc.item(1);
    doc.item(2);
    doc.item(3);
    // Holds back the last two of the three runs, so that just item 1 is visible at first.
    doc.endSection(2);

    ChunkerReader reader(doc.store());
    reader.setIdCurChange(0);
    // The section's limits are unknown while runs are held back. Once the walk has read them in,
    // the same call succeeds and gives items 0 to 2.
    EXPECT_FALSE(reader.getSectionInfo(0, nullptr, nullptr));
    EXPECT_EQ(walk(reader), (std::vector<uint32_t>{1, 2, 3}));
    uint32_t first = 0, last = 0;
    EXPECT_TRUE(reader.getSectionInfo(0, &first, &last));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 2u);
}

TEST(ChunkerReader, SectionStartIsTheFirstIdOfItsRun) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.item(1);
    doc.item(2);
    doc.endSection();
    ChunkerReader reader(doc.store());
    // Placed on the second item on purpose: the start must be that of the run, 0, and not the id
    // asked for.
    reader.setIdCurChange(1);
    EXPECT_EQ(reader.sectionInfo().startItemId, 0u);
    EXPECT_EQ(reader.sectionInfo().lastItemId, 1u);
    EXPECT_EQ(reader.peekNextItem(), nullptr);
    reader.setIdCurChange(0);
    ASSERT_NE(reader.peekNextItem(), nullptr);
    // Peeking a second time gives the same item, so peeking does not move the reader.
    EXPECT_EQ(reader.peekNextItem()->type, 2u);
}

TEST(ChunkerReader, TaggedRangesAreFoundAndSkippedWithNesting) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.item(1);
    const uint32_t outer = doc.beginTag(10, 1);
    doc.item(2);
    doc.beginTag(10, 2);  // nested range of the same tag
    doc.item(3);
    doc.endTag(10, NoId);  // closes the nested one, and is where the outer scan resumes
    doc.item(4);
    doc.endTag(10, 1);
    doc.item(5);
    doc.endSection();

    ChunkerReader reader(doc.store());
    EXPECT_EQ(reader.getTagChangeId(10, 1), outer);
    // The ids run 0 for item 1, 1 for the outer begin, 2 for item 2 and 3 for the nested begin,
    // hence outer + 2.
    EXPECT_EQ(reader.getTagChangeId(10, 2), outer + 2);
    EXPECT_EQ(reader.getTagChangeId(10, 3), NoId);
    EXPECT_EQ(openLocks(doc.store()), 0u);

    // The nested end item has value "any": after the nested range the scan resumes on it, and it
    // ends the outer range as well.
    reader.setIdCurChange(outer);
    ASSERT_TRUE(reader.skipToEndTag(10, 1));
    // The skip leaves the reader on the item before the end item, so that the next step arrives at
    // the end item itself.
    EXPECT_EQ(reader.currentItem()->type, 3u);

    reader.setIdCurChange(0);
    ASSERT_TRUE(reader.skipToChangeItem(5));
    // skipToChangeItem takes an item type and likewise stops one item short of the match, so one
    // step leads to the item of type 5, the last one stored.
    EXPECT_EQ(reader.nextItem(), doc.nextItemId() - 1);
    EXPECT_EQ(reader.currentItem()->type, 5u);
    reader.setIdCurChange(0);
    EXPECT_FALSE(reader.skipToChangeItem(3));  // inside a skipped range
}

TEST(ChunkerReader, ARangeBegunTwiceIsFoundWhereTheOutwardSearchFromTheLastHitMeetsItFirst) {
    DocumentBuilder doc;
    doc.beginSection();
    // Tag track positions: 0 (8,0), 1 (5,1), 2 (9,0), 3 (6,0), 4 (7,0), 5 (5,1).
    std::vector<uint32_t> ids;
    for (const auto& [tag, value] :
         std::vector<std::pair<uint32_t, uint32_t>>{{8, 0}, {5, 1}, {9, 0}, {6, 0}, {7, 0}, {5, 1}}) {
        ids.push_back(doc.beginTag(tag, value));
        doc.endTag(tag, value);
    }
    doc.endSection();

    ChunkerReader reader(doc.store());
    // From position 2 the entry before (1) comes one step before the entry three after (5).
    EXPECT_EQ(reader.getTagChangeId(9, 0), ids[2]);
    EXPECT_EQ(reader.getTagChangeId(5, 1), ids[1]);
    // From position 4 the entry after (5) is tested before the entry three before (1).
    EXPECT_EQ(reader.getTagChangeId(7, 0), ids[4]);
    EXPECT_EQ(reader.getTagChangeId(5, 1), ids[5]);
    // From position 3 both lie two away, but the forward cursor starts one ahead.
    EXPECT_EQ(reader.getTagChangeId(6, 0), ids[3]);
    EXPECT_EQ(reader.getTagChangeId(5, 1), ids[5]);
    // Tag and value must both match; the track has (7,0) but not yet (7,1).
    EXPECT_EQ(reader.getTagChangeId(7, 1), NoId);

    doc.beginSection();  // ranges stored after the first searches are found too
    const uint32_t later = doc.beginTag(7, 1);
    doc.endTag(7, 1);
    doc.endSection();
    // The same search failed above, so a miss must not be remembered as final.
    EXPECT_EQ(reader.getTagChangeId(7, 1), later);
    EXPECT_EQ(openLocks(doc.store()), 0u);
}

TEST(ChunkerReader, DeepNestingIsSkippedWithoutRecursion) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.item(1);
    // Deep enough that one stack frame for each level could exhaust the stack.
    constexpr uint32_t depth = 100000;
    for (uint32_t i = 0; i < depth; ++i) doc.beginTag(7, i);
    // Closes the innermost range first. The test comes before the decrement, so the body sees
    // 99999 down to 0 although the counter is unsigned.
    for (uint32_t i = depth; i-- > 0;) doc.endTag(7, i);
    doc.item(2);
    doc.endSection();
    ChunkerReader reader(doc.store());
    reader.setIdCurChange(0);
    ASSERT_TRUE(reader.skipToChangeItem(2));
    // Type 68 is an end item: the reader stands on the end of the outermost range, just before the
    // item it looked for.
    EXPECT_EQ(reader.currentItem()->type, 68u);
}

TEST(ChunkerReader, EmptyTagTrackLocksNothing) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.item(1);
    doc.endSection();
    ChunkerReader reader(doc.store());
    uint32_t before = 0, after = 0;
    CHGetCallCount(doc.store(), &before);
    EXPECT_EQ(reader.getTagChangeId(1, 1), NoId);
    CHGetCallCount(doc.store(), &after);
    // So few calls leave no room for a search through the items.
    EXPECT_LE(after - before, 2u);
    EXPECT_EQ(openLocks(doc.store()), 0u);
}

TEST(ChunkerReader, EndItemAtTheStartOfARunIsError18) {
    CHSTORE store = CHCreateStore();
    const CHChangeItem first[2] = {{67, 5, 1, 0}, {2, 0, 0, 0}};
    // The end item is alone in the second run as item 2. A skip has to stop on the item before the
    // end item, and within this run there is none.
    const CHChangeItem second = {68, 5, 1, 0};
    CHBeginSection(store);
    CHAppendItems(store, CH_LIST_CHANGE, first, 2, nullptr);
    CHBeginRun(store);
    CHAppendItems(store, CH_LIST_CHANGE, &second, 1, nullptr);
    CHEndSection(store, 0);
    {
        // The inner block destroys the reader before the locks are counted and the store is
        // destroyed.
        ChunkerReader reader(store);
        reader.setIdCurChange(0);
        const auto [code, message] = failure([&] { reader.skipToEndTag(5, 1); });
        EXPECT_EQ(code, kes::ERROR_CONNECTION);
        EXPECT_EQ(message,
                  "[0x12] Error in ChunkerReader::skipToEndTag: Selected change item 0000-0002 falls at the "
                  "beginning "
                  "of a run");
    }
    EXPECT_EQ(openLocks(store), 0u);
    CHDestroyStore(store);
}

TEST(ChunkerReader, StoreFailuresCarryTheStoreResultAndMessage) {
    DocumentBuilder doc;
    doc.beginSection();
    doc.item(1);
    doc.endSection();
    ChunkerReader reader(doc.store());
    // The message prints an id as two halves of 16 bits, so 0x10002 reads 0001-0002.
    const auto [code, message] = failure([&] { reader.setIdCurChange(0x10002); });
    EXPECT_EQ(code, kes::storeFailure(CH_NO_ITEM));
    EXPECT_EQ(message,
              "[0x25] Error in ChunkerReader::setIdCurChange when calling CHGetRunFromItemId for item id "
              "0001-0002 ");

    CHFailCall(doc.store(), 3, 999);  // the run lookup, the run info, then the lock of the change items
    const auto locked = failure([&] { reader.setIdCurChange(0); });
    EXPECT_EQ(locked.first, kes::storeFailure(999));
    EXPECT_EQ(locked.second, "[0x3E7] CHLockItemRange( 0, 0, 1 )");

    uint16_t units[2];
    // The document holds no property text, so there is nothing to read at 0x1F.
    const auto text = failure([&] { reader.readPropertyText(0x1F, 2, units); });
    EXPECT_EQ(text.second, "[0x57] CHGetItems( LIST_PROPERTYTEXT, 0x1F, 2) failed");
    // The data would end at 0x10 + 8 = 0x18, beyond the chunk's end at 0x13.
    const auto range = failure([&] { reader.throwDataOutOfRange("vector", 0x10, 8, 0, 0x13); });
    EXPECT_EQ(range.first, kes::ERROR_INVALID_STATE);
    EXPECT_EQ(range.second,
              "[0xF] Requested vector data (id=0x10, size=8, end=0x18) is out of range of current chunk "
              "(0x0..0x13)");
    EXPECT_EQ(failure([] { ChunkerReader none(nullptr); }).first, kes::ERROR_INVALID_STATE);
}

TEST(ChunkerReader, ChangeItemTextIsAppended) {
    DocumentBuilder doc;
    doc.beginSection();
    const uint32_t named = doc.add(91, [](DocumentBuilder::ItemData& data) {
        const auto span = data.propertyText(u"Title");
        return CHChangeItem{0, span.first, 0, span.count};
    });
    const uint32_t empty = doc.item(91, 0, 0, 0);
    doc.endSection();
    ChunkerReader reader(doc.store());
    // The text starts non-empty so that overwriting it would show.
    kes::WString text(u">");
    EXPECT_TRUE(reader.readChangeItemText(named, text));
    // An item without text gives false and leaves the earlier text as it was.
    EXPECT_FALSE(reader.readChangeItemText(empty, text));
    EXPECT_EQ(text, kes::WString(u">Title"));
    EXPECT_EQ(openLocks(doc.store()), 0u);
}

}  // namespace
