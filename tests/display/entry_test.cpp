// Creating and destroying engines through the entry, the capability query, and what an engine
// tells its host when it starts.

#include <gtest/gtest.h>

#include <stdexcept>

#include "display/entry/module_streams.h"
#include "display/support/test_display.h"
#include "vmkch/vmkch.h"

namespace figeng::testing {
namespace {

// Drives the display entry through an engine's life, from messages sent before one exists to what
// remains once it is gone. Capability queries call DEProc directly with no display, while the
// other tests go through a TestDisplay, whose record.engine is null while there is no engine.
// Values the engine reads as it starts have to be in the record or host block before create(). The
// results are read from the record, the recorded notifications and window messages, and the handle
// and lock counts.
int64_t query(uint64_t number, uint16_t subject) {
    // The fourth argument stands for the subject value here.
    return DEProc(uint16_t(HostMessage::QueryCapability), number, 0,
                  reinterpret_cast<DisplayRecord*>(&subject));
}

TEST(Entry, CapabilityQueriesAreAnsweredWithoutAnEngine) {
    struct Case {
        uint64_t number;
        uint16_t subject;
        int64_t answer;
    };
    // Numbers 0 and 11 lie just outside the answered range and give 0. For some numbers the
    // subject decides: 4 gives 0x10006 for subject 0, 0x10008 for 2 and 0 for 3.
    const Case cases[] = {{0, 0, 0},       {11, 0, 0},      {1, 0, 128},     {2, 0, 1016},
                          {3, 0, 1024},    {4, 0, 0x10006}, {4, 2, 0x10008}, {4, 3, 0},
                          {5, 0, 0},       {6, 1, 15},      {6, 3, 0},       {7, 2, 11},
                          {8, 2, 0x10007}, {8, 5, 0},       {9, 0, 3},       {10, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(query(c.number, c.subject), c.answer) << c.number << "/" << c.subject;
}

TEST(Entry, MessagesBeforeAnEngineExistsAreHarmless) {
    TestDisplay display;
    EXPECT_EQ(display.send(1339), 0);
    EXPECT_EQ(display.send(1340), 0);
    EXPECT_EQ(display.send(HostMessage::Update), 0);
    display.destroy();
    EXPECT_EQ(display.record.engine, nullptr);
    // A draw-to-rectangle that cannot begin leaves no engine behind.
    DrawRequest request{};
    EXPECT_EQ(display.send(HostMessage::BeginDrawToRect, 0, reinterpret_cast<intptr_t>(&request)), 0);
    EXPECT_EQ(display.record.engine, nullptr);
    // End is sent although Begin answered 0, so it has to cope with a record that holds no engine.
    EXPECT_EQ(display.send(HostMessage::EndDrawToRect, 0, reinterpret_cast<intptr_t>(&request)), 0);
}

TEST(Entry, DestroyFreesTheModuleStreamsWithOrWithoutAnEngine) {
    TestDisplay display;
    // Called only for its side effect: the stream exists afterwards, which gives destroy()
    // something to free.
    kes::modulePrintStream();
    ASSERT_TRUE(kes::moduleStreamsExist());
    display.destroy();
    EXPECT_FALSE(kes::moduleStreamsExist()) << "no engine was there to delete";
    display.create();
    // The first destroy() freed the streams, so they are made again; otherwise the last check
    // would hold without the engine's destruction doing anything.
    kes::modulePrintStream();
    display.destroy();
    EXPECT_FALSE(kes::moduleStreamsExist());
}

TEST(Entry, AnEngineStartsByTellingItsHostAndResettingTheViewCommand) {
    TestDisplay display;
    display.hostBlock.value = 0x5150;
    display.record.documentType = uint16_t(DocumentType::AsksStartItem);
    display.startItem = 77;
    display.create();
    ASSERT_NE(display.record.engine, nullptr);
    EXPECT_EQ(display.record.engineInitialised, 1u);
    EXPECT_EQ(display.record.hostValue, 0x5150u);
    EXPECT_EQ(display.notificationsOf(uint16_t(NotifyCode::StartItem)).size(), 1u);
    // Exactly one notification, with both arguments 0: a new engine reports that nothing is
    // selected.
    EXPECT_EQ(display.notificationsOf(uint16_t(NotifyCode::SelectionChanged)),
              (std::vector<Notification>{{uint16_t(NotifyCode::SelectionChanged), 0, 0}}));
    EXPECT_EQ(display.optionResets,
              (std::vector<std::pair<uint32_t, uint32_t>>{{uint32_t(OptionId::ViewCommand), 0}}));
    // Has to stop the test on failure, because front() of an empty container is undefined.
    ASSERT_FALSE(TestDisplay::windowMessages().empty());
    EXPECT_EQ(TestDisplay::windowMessages().front().first, UINT(ViewerMessage::Initialised));
}

TEST(Entry, AnEngineOfTheFirstSectionOfAPlainDocumentAsksForNoStartItem) {
    TestDisplay display;
    display.record.skipInitialisedMessage = 1;
    display.create();
    EXPECT_TRUE(display.notificationsOf(uint16_t(NotifyCode::StartItem)).empty());
    EXPECT_TRUE(TestDisplay::windowMessages().empty());
}

TEST(Entry, AnEngineThatFailsToInitialiseIsNotLeftInTheRecord) {
    TestDisplay display;
    const uint32_t handles = RXGetLiveHandleCount();
    // SelectionChanged is sent while the engine starts, so throwing from it breaks off create()
    // part way, and the exception reaches the caller.
    display.onNotify = [](const Notification& n) {
        if (n.code == uint16_t(NotifyCode::SelectionChanged)) throw std::runtime_error("host refuses");
    };
    EXPECT_THROW(display.create(), std::runtime_error);
    EXPECT_EQ(display.record.engine, nullptr);
    EXPECT_EQ(RXGetLiveHandleCount(), handles);
}

TEST(Entry, DestroyingAPaintedEngineLeavesNoHandleOrLock) {
    TestDisplay display;
    display.doc.beginSection();
    display.doc.sectionHeader(pageHeader(99, 74, 100));
    filledRectangle(display.doc, 0, 0, 49, 37, 0x0000FF);
    display.doc.endOfDocument();
    display.doc.endSection();
    // Counted after the display and its document are built, so only handles taken from create()
    // onwards can make a difference.
    const uint32_t handles = RXGetLiveHandleCount();
    display.create();
    display.update();
    display.finish();
    display.destroy();
    EXPECT_EQ(display.record.engine, nullptr);
    EXPECT_EQ(RXGetLiveHandleCount(), handles);
    // Starts at 1 so that a call that leaves it unwritten fails the check for 0.
    uint32_t locks = 1;
    CHGetOpenLockCount(display.doc.store(), &locks);
    EXPECT_EQ(locks, 0u);
}

}  // namespace
}  // namespace figeng::testing
