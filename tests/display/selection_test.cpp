// Mouse selection, select all, activation and the zoom clicks, through the entry.

#include <gtest/gtest.h>

#include <stdexcept>

#include "display/support/test_display.h"
#include "vmkdu/vmkdu.h"

namespace figeng::testing {
namespace {

constexpr uint16_t kMouseMove = 512;
constexpr uint16_t kButtonDown = 513;
constexpr uint16_t kButtonUp = 514;
constexpr uint16_t kShift = 0x4;
constexpr uint16_t kControl = 0x8;
constexpr uint16_t kSelectionChanged = uint16_t(NotifyCode::SelectionChanged);

constexpr int64_t at(int16_t x, int16_t y) {
    return int64_t(uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16));
}

/// The page of one inch by three quarters, lying at (52, 39) to (147, 110).
class Selection : public ::testing::Test {
  protected:
    void SetUp() override {
        blankPage(display.doc, 99, 74, 100);
        display.create();
        display.update();
        display.finish(2);
        display.notifications.clear();
    }

    void drag(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t keys = 0) {
        display.send(kButtonDown, keys, at(x1, y1));
        display.send(kMouseMove, keys | 1, at(x2, y2));
        display.send(kButtonUp, keys, at(x2, y2));
    }

    bool over(int16_t x, int16_t y) { return display.send(HostMessage::IsOverSelection, 0, at(x, y)) != 0; }

    std::vector<uint32_t> selectionNotices() const {
        std::vector<uint32_t> out;
        for (const Notification& n : display.notificationsOf(kSelectionChanged)) out.push_back(n.argument);
        return out;
    }

    TestDisplay display;
};

/// Black pixels of the window in rows top to bottom, columns left to right, ends included.
int blackPixels(const TestDisplay& display, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) count += display.pixel(x, y) == 0;
    return count;
}

TEST_F(Selection, ADragSelectsAndAPressOutsideClearsIt) {
    EXPECT_EQ(blackPixels(display, 62, 49, 98, 51), 0);
    drag(60, 50, 100, 90);
    EXPECT_EQ(selectionNotices(), (std::vector<uint32_t>{1}));
    // The frame's stripes show on the window along the selection's edges, and not inside it.
    EXPECT_GT(blackPixels(display, 62, 49, 98, 51), 10);
    EXPECT_GT(blackPixels(display, 59, 52, 61, 88), 10);
    EXPECT_EQ(blackPixels(display, 65, 55, 95, 85), 0);
    EXPECT_TRUE(over(80, 70));
    EXPECT_FALSE(over(120, 100));
    // Pressing inside the selection keeps it.
    display.send(kButtonDown, 0, at(70, 60));
    EXPECT_EQ(selectionNotices(), (std::vector<uint32_t>{1}));
    display.send(kButtonUp, 0, at(70, 60));
    // Pressing outside clears it, and a click without moving makes none.
    drag(130, 100, 130, 100);
    EXPECT_EQ(selectionNotices(), (std::vector<uint32_t>{1, 0, 0}));
    EXPECT_FALSE(over(80, 70));
    // The next paint takes the frame away.
    display.update();
    EXPECT_EQ(blackPixels(display, 62, 49, 98, 51), 0);
}

TEST_F(Selection, ADragPastThePageStopsAtItsEdge) {
    drag(60, 50, 190, 140);
    EXPECT_TRUE(over(140, 100));
    EXPECT_FALSE(over(160, 120));
}

TEST_F(Selection, SelectAllCoversThePage) {
    display.send(HostMessage::SelectAll);
    EXPECT_EQ(selectionNotices(), (std::vector<uint32_t>{1}));
    // The frame runs along the page's edges, (52, 39) to (147, 110).
    EXPECT_GT(blackPixels(display, 60, 38, 140, 40), 10);
    EXPECT_GT(blackPixels(display, 60, 109, 140, 111), 10);
    EXPECT_EQ(blackPixels(display, 60, 45, 140, 100), 0);
    EXPECT_TRUE(over(53, 40));
    EXPECT_TRUE(over(146, 109));
    EXPECT_FALSE(over(40, 40));
    // Changing the view mode clears it.
    display.changeOption(OptionId::ViewMode);
    EXPECT_EQ(selectionNotices(), (std::vector<uint32_t>{1, 0}));
}

#if !defined(FIGENG_WIN32_NATIVE)
// The headless screen lets the test place the cursor.
TEST_F(Selection, TheCursorShowsWhetherItIsOverTheSelection) {
    ASSERT_NE(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)), LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    display.send(HostMessage::SelectAll);
    SetCursorPos(display.origin.x + 100, display.origin.y + 80);
    EXPECT_EQ(display.send(32, 0, 0), 1);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));
    SetCursorPos(display.origin.x + 10, display.origin.y + 10);
    EXPECT_EQ(display.send(32, 0, 0), 1);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}
#endif

TEST_F(Selection, ControlClickZoomsInAndShiftClickReturnsToTheViewMode) {
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::ActualSize));
    DUScrollBar bar{};
    display.send(kButtonDown, kControl, at(60, 50));
    display.send(kButtonUp, kControl, at(60, 50));
    DUGetScrollBar(&display.record, 1, &bar);
    EXPECT_TRUE(bar.enabled);  // at 200 % the page no longer fits
    display.send(kButtonDown, kShift, at(60, 50));
    display.send(kButtonUp, kShift, at(60, 50));
    DUGetScrollBar(&display.record, 1, &bar);
    EXPECT_FALSE(bar.enabled);
    EXPECT_TRUE(selectionNotices().empty());
}

TEST_F(Selection, AHostErrorInsideAPaintStillEndsTheDrawing) {
    display.send(HostMessage::SelectAll);
    display.onNotify = [](const Notification&) { throw std::runtime_error("host fails"); };
    const uint64_t controlWheel = (uint64_t(uint16_t(int16_t(120))) << 16) | kControl;
    EXPECT_THROW(display.send(522, controlWheel, 0), std::runtime_error);
    EXPECT_EQ(display.beginDrawings, display.endDrawings);
    display.onNotify = nullptr;
    display.update();
    EXPECT_EQ(display.beginDrawings, display.endDrawings);
}

}  // namespace
}  // namespace figeng::testing
