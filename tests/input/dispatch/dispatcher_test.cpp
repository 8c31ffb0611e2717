/*
 * Checks how a dispatcher walks the change items of a document and hands them to handlers looked
 * up by item type. A test writes items into the builder, calls start() to open a dispatcher at
 * change 0, and then drives it through the run loops, item by item, or through its tag stack
 * directly. The test handlers append what they receive to one shared list, which the assertions
 * compare with the expected calls. Failures are checked through the exception's code, message and
 * detail, and through where the reader and the open lock count end up.
 */
#include "input/dispatch/chunker_dispatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "foundation/error/exception.h"

namespace {

using figeng::host::DocumentBuilder;
using kes::ChunkerDispatcher;
using kes::ChunkerReader;
using kes::ItemTypeTable;

// Passed to endTag it means that the end item names no id of its own; findTagId returns it when
// the tag is not on the stack.
constexpr uint32_t NoId = kes::ItemId::none;

/// What the test handlers saw, one entry per call.
struct Call {
    uint32_t type;
    uint32_t a;
    uint32_t b;
    uint32_t c;
    // Stays empty for value handlers, while record handlers leave a, b and c at zero, so an entry
    // shows which kind of handler ran.
    std::vector<std::byte> record;
    bool operator==(const Call&) const = default;
};

// Handlers are free functions and cannot reach the fixture, so they write here. The list outlives
// a test, which is why the fixture constructor clears it.
std::vector<Call> calls;
// Set by start() for recursiveHandler. It does not own the dispatcher and is valid only while the
// fixture that started it lives.
ChunkerDispatcher* running = nullptr;

// A value handler is not told the item type, so the type is baked in as a template argument.
// Record handlers receive it as a parameter, and one function can serve several types.
template <uint32_t Type>
void valueHandler(ChunkerReader&, uint32_t a, uint32_t b, uint32_t c, chunkertomixed::ChunkerState*) {
    calls.push_back({Type, a, b, c, {}});
}

void recordHandler(ChunkerReader&, uint32_t type, const kes::RecordReader& record,
                   chunkertomixed::ChunkerState*) {
    // The bytes are copied, so the entry can be compared after the dispatcher has moved on from
    // the record.
    calls.push_back({type, 0, 0, 0, {record.bytes().begin(), record.bytes().end()}});
}

void failingHandler(ChunkerReader&, uint32_t, const kes::RecordReader&, chunkertomixed::ChunkerState*) {
    kes::throwError(kes::ERROR_CONNECTION);
}

/// Replays itself: every call runs the items after it up to the next item of its type.
void recursiveHandler(ChunkerReader&, uint32_t, const kes::RecordReader&, chunkertomixed::ChunkerState*) {
    running->runUntilItemType(1100, true, false, false);
}

class Dispatcher : public ::testing::Test {
  protected:
    Dispatcher() {
        calls.clear();
        table.setValueHandler(7, valueHandler<7>);
        table.setValueHandler(67, valueHandler<67>);
        table.setValueHandler(68, valueHandler<68>);
        table.setRecordHandler(300, recordHandler);
        table.setRecordHandler(800, recordHandler);
        table.setRecordHandler(773, failingHandler);
        table.setRecordHandler(1100, recursiveHandler);
        table.setPresetShapeHandler(recordHandler);
    }

    // Call it after the document is written. It refreshes the running pointer together with the
    // dispatcher, and passes no chunker state, so handlers used here must not touch theirs.
    ChunkerDispatcher& start() {
        dispatcher = std::make_unique<ChunkerDispatcher>(doc.store(), table, nullptr);
        running = dispatcher.get();
        dispatcher->reader().setIdCurChange(0);
        return *dispatcher;
    }

    uint32_t openLocks() {
        uint32_t count = 0;
        CHGetOpenLockCount(doc.store(), &count);
        return count;
    }

    DocumentBuilder doc;
    ItemTypeTable table;
    // Declared last so that it is destroyed first, while the store and the table it was built from
    // still exist.
    std::unique_ptr<ChunkerDispatcher> dispatcher;
};

std::vector<std::byte> bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (int v : values) out.push_back(std::byte(v));
    return out;
}

TEST_F(Dispatcher, HandsValuesRecordsAndPresetShapesToTheirHandlersAndIgnoresTypesWithoutSlots) {
    doc.beginSection();
    doc.item(7, 1, 2, 3);
    // The temporary vector lives until the end of this statement, so the span is valid for the
    // whole record() call.
    doc.record(300, std::span<const std::byte>(bytes({1, 2, 3})));
    doc.item(800);                                                 // no record: an empty one
    doc.record(900 + 50, std::span<const std::byte>(bytes({9})));  // preset shape range
    for (uint32_t ignored : {250u, 500u, 1200u, 8u}) doc.item(ignored, 5, 5, 5);
    doc.endOfDocument();
    doc.endSection();

    EXPECT_EQ(start().runToEndOfRun(false), kes::RESULT_DOCUMENT_FINISHED);
    const std::vector<Call> expected{
        {7, 1, 2, 3, {}}, {300, 0, 0, 0, bytes({1, 2, 3})}, {800, 0, 0, 0, {}}, {950, 0, 0, 0, bytes({9})}};
    EXPECT_EQ(calls, expected);
}

TEST_F(Dispatcher, ARecordOutsideTheRunFailsBeforeItsHandlerAndNamesTheItem) {
    doc.beginSection();
    doc.item(7);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, which wraps to 0x10 in 32 bits. A range check on the
    // wrapped sum would take the end for a small offset inside the run.
    doc.item(300, 0xFFFFFFF0u, 0x20);  // id + size passes 32 bits
    doc.endSection();

    auto& dispatcher = start();
    // Steps over item 0 without dispatching it, so the failing item is number 1 and the call list
    // must stay empty.
    dispatcher.reader().nextItem();
    try {
        dispatcher.dispatchItem(dispatcher.reader());
        FAIL() << "no exception";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
        EXPECT_NE(std::string(e.getMessage().c_str()).find("Requested vector data"), std::string::npos);
        // rfind with position 0 matches only at the start, so the detail may continue after this
        // prefix. 0x012C is 300, the item's type.
        EXPECT_EQ(std::string(e.getDetail().c_str())
                      .rfind("During processing of change item 0000-0001 (change id=0x012C)", 0),
                  0u);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatcher, AHandlerFailureCarriesTheItemIdAndTypeInItsDetail) {
    doc.beginSection();
    doc.item(7);
    doc.item(773);
    doc.endSection();
    auto& dispatcher = start();
    try {
        dispatcher.runToEndOfRun(false);
        FAIL() << "no exception";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
        EXPECT_EQ(std::string(e.getDetail().c_str()),
                  "During processing of change item 0000-0001 (change id=0x0305)");
    }
    // The failure leaves the reader on the item that caused it, not on the one after.
    EXPECT_EQ(dispatcher.reader().currentId(), 1u);
}

TEST_F(Dispatcher, EndItemsResolveTheInnermostValueOfTheirTagAndUnmatchedSkippedTagsEndTheDocument) {
    constexpr uint32_t Skipped = 0x20000001;
    doc.beginSection();
    doc.beginTag(5, 10);
    doc.beginTag(5, 11);
    doc.endTag(5, NoId);     // closes (5, 11)
    doc.endTag(5, NoId);     // closes (5, 10)
    doc.endTag(6, 1);        // unmatched, plain tag
    doc.endTag(Skipped, 1);  // unmatched, bit 29
    doc.endSection();

    auto& dispatcher = start();
    std::vector<kes::StepStatus> results;
    // Dispatching by hand gives the status of each item; dispatchItem does not advance the reader,
    // so nextItem must follow.
    for (int i = 0; i < 6; ++i) {
        results.push_back(dispatcher.dispatchItem(dispatcher.reader()));
        dispatcher.reader().nextItem();
    }
    constexpr kes::StepStatus kMore = kes::RESULT_MORE_TO_DO;
    EXPECT_EQ(results,
              (std::vector<kes::StepStatus>{kMore, kMore, kMore, kMore, kMore, kes::RESULT_UNMATCHED_END}));
    // Begin and end items reach the handlers for 67 and 68, unmatched ends included. The handler
    // sees the resolved id, 11 and then 10, instead of NoId.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2].b, 11u);
    EXPECT_EQ(calls[3].b, 10u);
    EXPECT_EQ(dispatcher.tagCount(), 0u);
}

TEST_F(Dispatcher, AFullTagStackDropsFurtherBeginsAndAResetEmptiesIt) {
    ChunkerDispatcher& dispatcher = [&]() -> ChunkerDispatcher& {
        doc.beginSection();
        doc.item(7);
        doc.endSection();
        return start();
    }();
    // The ids equal the stack positions, so the innermost tag kept is kTagStackSize - 1 and the
    // last three pushes are lost. Popping id kTagStackSize fails because it was the first one
    // dropped.
    for (uint32_t i = 0; i < ChunkerDispatcher::kTagStackSize + 3; ++i) dispatcher.pushTag(1, i);
    EXPECT_EQ(dispatcher.tagCount(), ChunkerDispatcher::kTagStackSize);
    EXPECT_EQ(dispatcher.findTagId(1), ChunkerDispatcher::kTagStackSize - 1);
    EXPECT_FALSE(dispatcher.popTag(1, ChunkerDispatcher::kTagStackSize));
    dispatcher.resetForDocument();
    EXPECT_EQ(dispatcher.tagCount(), 0u);
    EXPECT_EQ(dispatcher.findTagId(1), NoId);
}

TEST_F(Dispatcher, EndOfDocumentInTheMiddleOfARunStillDispatchesTheRestThenMovesToTheNextRun) {
    doc.beginSection();
    doc.item(7, 1);
    doc.endOfDocument();
    doc.item(7, 2);
    doc.cutRun();
    doc.item(7, 3);
    doc.endSection();

    auto& dispatcher = start();
    bool movedOn = false;
    EXPECT_EQ(dispatcher.runToEndOfRun(false, &movedOn), kes::RESULT_DOCUMENT_FINISHED);
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(dispatcher.reader().currentId(), 3u);
    // movedOn still holds true from the first call; with no run left the loop has to write false
    // into it.
    EXPECT_EQ(dispatcher.runToEndOfRun(false, &movedOn), kes::RESULT_MORE_TO_DO);
    EXPECT_FALSE(movedOn);
    EXPECT_EQ(calls.back().a, 3u);
}

TEST_F(Dispatcher, ATaggedRangeIsReplayedAndTheReaderReturnsWhereItWas) {
    doc.beginSection();
    doc.item(7, 100);
    doc.beginTag(0x42, 1);
    doc.item(7, 1);
    doc.cutRun();
    doc.item(7, 2);
    doc.endTag(0x42, 1);
    doc.cutRun();
    doc.item(7, 200);
    doc.endSection();

    auto& dispatcher = start();
    // Item 5 is the last one, behind the range in items 1 to 4, so the replay must go back, cross
    // a run boundary and then restore this position.
    dispatcher.reader().setIdCurChange(5);
    EXPECT_TRUE(dispatcher.runTaggedRange(0x42, 1, true, true, false));
    // The begin and end items of the range leave no entry, although 67 and 68 have handlers.
    EXPECT_EQ(calls, (std::vector<Call>{{7, 1, 0, 0, {}}, {7, 2, 0, 0, {}}}));
    EXPECT_EQ(dispatcher.reader().currentId(), 5u);
    EXPECT_FALSE(dispatcher.runTaggedRange(0x43, 1, false, false, false));
    EXPECT_EQ(openLocks(), 1u);
}

TEST_F(Dispatcher, HandlersThatReenterTheRunLoopsWithoutEndAreStopped) {
    doc.beginSection();
    for (int i = 0; i < 300; ++i) doc.item(1100);
    doc.endSection();
    auto& dispatcher = start();
    try {
        dispatcher.runToEndOfRun(false);
        FAIL() << "no exception";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
    }
    // Nested run loops must give back their locks while the exception unwinds, leaving just the
    // reader's own.
    EXPECT_EQ(openLocks(), 1u);
}

TEST_F(Dispatcher, ARepeatedPropertyStringReplacesTheOneOfItsItemAndForgetsItsOldPosition) {
    doc.beginSection();
    const uint32_t first = doc.add(91, [](DocumentBuilder::ItemData& data) {
        // Puts the text into the property list first; the item then refers to it by start and
        // count.
        const auto span = data.propertyText(u"one");
        return CHChangeItem{91, span.first, 0, span.count};
    });
    doc.endSection();
    auto& dispatcher = start();
    dispatcher.dispatchItem(dispatcher.reader());
    kes::PropertyString* one = dispatcher.findPropertyStringByItem(first);
    ASSERT_NE(one, nullptr);
    // Building the string from a bare pointer reads up to a zero unit, so the stored units must be
    // terminated.
    EXPECT_EQ(std::u16string(one->units.data()), u"one");
    // Copied now because the next dispatch replaces the string that one points to.
    const uint32_t position = one->textPosition;
    EXPECT_EQ(dispatcher.getPropertyString(position, 3, 0), one);

    dispatcher.dispatchItem(dispatcher.reader());  // the same item again: a new string
    kes::PropertyString* again = dispatcher.findPropertyStringByItem(first);
    EXPECT_EQ(dispatcher.getPropertyString(position, 3, 0), again);
}

TEST_F(Dispatcher, APropertyStringLongerThanItsListFailsBeforeAnythingIsRead) {
    doc.beginSection();
    // The last value is the count, far beyond what the list holds; the item must fail without
    // leaving a string registered for item 0.
    doc.item(91, 0, 0, 0x7FFFFFFF);
    doc.endSection();
    auto& dispatcher = start();
    try {
        dispatcher.dispatchItem(dispatcher.reader());
        FAIL() << "no exception";
    } catch (const kes::Exception& e) {
        EXPECT_NE(std::string(e.getMessage().c_str()).find("LIST_PROPERTYTEXT"), std::string::npos);
    }
    EXPECT_EQ(dispatcher.findPropertyStringByItem(0), nullptr);
}

}  // namespace
