// Position queries and go-to through the entry.

#include <gtest/gtest.h>

#include "display/support/test_display.h"
#include "vmkch/vmkch.h"

namespace figeng::testing {
namespace {

// The answer to a query of an unknown kind, and also to one that finds no position or hits a store
// failure.
constexpr uint32_t kNoPosition = 25;
constexpr uint32_t kPageEnd = 1;

class Positions : public ::testing::Test {
  protected:
    // Only the document is built here; each test creates the display itself, so it can set the
    // start item and section first.
    void SetUp() override {
        display.doc.beginSection();
        display.doc.sectionHeader(pageHeader(99, 74, 100));
        display.doc.item(27, 1);
        lastBefore = display.doc.item(27, 2);
        display.doc.endOfDocument();
        pageEnd = display.doc.item(kPageEnd);
        display.doc.endSection();
    }

    uint32_t ask(uint32_t kind, PositionRequest& request) {
        // Clearing the request keeps one query's positions from passing as the next one's answer.
        request = PositionRequest{};
        request.kind = kind;
        return uint32_t(display.send(HostMessage::GetPositionInfo, 0, reinterpret_cast<intptr_t>(&request)));
    }

    TestDisplay display;
    uint32_t lastBefore = 0;
    uint32_t pageEnd = 0;
};

TEST_F(Positions, QueriesAnswerTheStartItemOrWalkToTheEndOfThePage) {
    display.startItem = 3;
    display.record.section = 1;
    display.create();
    PositionRequest request{};
    // These kinds answer the start item itself, 3, and leave slots 1 and 3 at all ones; slot 2 is
    // not checked.
    for (uint32_t kind : {1u, 3u, 5u, 6u, 7u, 8u}) {
        EXPECT_EQ(ask(kind, request), 0u) << kind;
        EXPECT_EQ(request.position[0], 3u);
        EXPECT_EQ(request.position[1], 0xFFFFFFFFu);
        EXPECT_EQ(request.position[3], 0xFFFFFFFFu);
    }
    EXPECT_EQ(ask(4, request), 0u);
    EXPECT_EQ(request.position[0], pageEnd);
    EXPECT_EQ(ask(2, request), 0u);
    EXPECT_EQ(request.position[0], pageEnd - 1);
    EXPECT_EQ(ask(9, request), kNoPosition);
}

TEST_F(Positions, AStartOfZeroIsNoPositionForKindThreeAndAStoreFailureForTheWalk) {
    display.create();
    PositionRequest request{};
    EXPECT_EQ(ask(3, request), kNoPosition);
    EXPECT_EQ(request.position[0], 0u);
    // The walk has to read the store, so the injected failure surfaces as kNoPosition, the same
    // answer as a missing position.
    CHFailCall(display.doc.store(), 1, 99);
    EXPECT_EQ(ask(4, request), kNoPosition);
}

TEST_F(Positions, GoingToAPositionThatIsNotOnThePageRendersItWholeAndAnswersZero) {
    display.create();
    PositionRequest request{};
    request.target[0] = 1234;
    EXPECT_EQ(display.send(HostMessage::GotoPosition, 0, reinterpret_cast<intptr_t>(&request)), 0);
    // The count is taken after the go-to, so an equal count after the update shows that the go-to
    // had already read all the page needs.
    uint32_t calls = 0;
    CHGetCallCount(display.doc.store(), &calls);
    display.update();
    uint32_t after = 0;
    CHGetCallCount(display.doc.store(), &after);
    EXPECT_EQ(after, calls);
}

}  // namespace
}  // namespace figeng::testing
