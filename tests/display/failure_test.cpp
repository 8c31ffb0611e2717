// A document whose store fails part way through a page, through the entry.

#include <gtest/gtest.h>

#include "display/support/test_display.h"
#include "vmkch/vmkch.h"

namespace figeng::testing {
namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr uint16_t kSelectionChanged = uint16_t(NotifyCode::SelectionChanged);

/// One inch by three quarters at (52, 39) in the window: a red left half in the first run and a
/// blue right half in a run of its own.
void twoRunPage(host::DocumentBuilder& doc) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(99, 74, 100));
    filledRectangle(doc, 0, 0, 49, 74, kRed);
    doc.cutRun();
    filledRectangle(doc, 50, 0, 99, 74, kBlue);
    doc.endOfDocument();
    doc.endSection();
}

TEST(DocumentFailure, APageThatFailsHalfWayKeepsWhatWasDrawnAndTheDisplayGoesOnAnswering) {
    // The store fails at each call in turn until a failure falls between the two halves.
    bool halfWay = false;
    for (uint32_t call = 1; call < 400 && !halfWay; ++call) {
        TestDisplay display;
        twoRunPage(display.doc);
        display.create();
        CHFailCall(display.doc.store(), call, 99);
        display.update();
        display.finish(5);
        if (display.pixel(70, 70) != kRed || display.pixel(125, 70) == kBlue) continue;
        halfWay = true;
        SCOPED_TRACE(call);
        EXPECT_EQ(display.pixel(125, 70), kWhite);
        // What was drawn stays through a repaint, and the display still answers.
        display.clearPicture();
        display.update();
        EXPECT_EQ(display.pixel(70, 70), kRed);
        display.notifications.clear();
        display.send(HostMessage::SelectAll);
        const std::vector<Notification> selected = display.notificationsOf(kSelectionChanged);
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0].argument, 1u);
        int32_t size[2] = {};
        display.send(HostMessage::GetPageSize, 0, reinterpret_cast<intptr_t>(size));
        EXPECT_EQ(size[0], 100);
        display.destroy();
        uint32_t locks = 1;
        CHGetOpenLockCount(display.doc.store(), &locks);
        EXPECT_EQ(locks, 0u);
    }
    EXPECT_TRUE(halfWay) << "no failing call left the first half drawn and the second not";
}

}  // namespace
}  // namespace figeng::testing
