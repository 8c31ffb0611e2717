// Scrolling through the entry: scroll bars, keys, wheel and thumb, and moving across sections.

#include <gtest/gtest.h>

#include <string>

#include "display/support/test_display.h"
#include "display/vector_display_view.h"
#include "vmkdu/vmkdu.h"

namespace figeng::testing {
namespace {

constexpr uint16_t kKeyDown = 256;
constexpr uint16_t kVerticalScroll = 277;
constexpr uint16_t kHorizontalScroll = 276;
constexpr uint16_t kMouseWheel = 522;
constexpr uint16_t kNotifyStep = uint16_t(NotifyCode::StepSection);
constexpr uint16_t kNotifyGoto = uint16_t(NotifyCode::GotoSection);
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

/// Whether the pictures differ where the page-track mark stands: at the right edge, 20 pixels
/// down.
bool pageTrackMarkShown(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after) {
    // One differing pixel in rows 18 to 49, from column 120 to the right edge, is enough; both
    // pictures must be kWidth pixels wide.
    for (int y = 18; y < 50; ++y)
        for (int x = 120; x < TestDisplay::kWidth; ++x)
            if (after[size_t(y) * TestDisplay::kWidth + x] != before[size_t(y) * TestDisplay::kWidth + x])
                return true;
    return false;
}

/// A page of 5 by 10 inches at 100 units per inch, with a red band from page y 100 to 199.
/// At 100 % it is 480 by 960 pixels from (15, 15): the vertical scroll extent is 30 + 959.
class Scrolling : public ::testing::Test {
  protected:
    void SetUp() override {
        display.doc.beginSection();
        display.doc.sectionHeader(pageHeader(499, 999, 100));
        filledRectangle(display.doc, 0, 100, 499, 199, kRed);
        display.doc.endOfDocument();
        display.doc.endSection();
    }

    // The section fields go into the record before the engine is created, and the first paint is
    // finished so that tests begin from a settled picture.
    void start(uint16_t sections = 1, uint16_t section = 0) {
        display.record.sectionCount = sections;
        display.record.section = section;
        display.create();
        paint();
    }

    void paint() {
        display.update();
        display.finish(3);
    }

    DUScrollBar bar(uint32_t which) {
        // The result starts zeroed, so a bar that was never filled in reads as disabled at
        // position 0.
        DUScrollBar out{};
        DUGetScrollBar(&display.record, which, &out);
        return out;
    }

    void key(uint32_t code) { display.send(kKeyDown, code, 1); }
    void vertical(uint16_t code, uint32_t position = 0) { display.send(kVerticalScroll, code, position); }

    TestDisplay display;
};

TEST_F(Scrolling, TheBarsDescribeThePageAndTheNavigationFlagsTheSections) {
    start(3, 0);
    const DUScrollBar v = bar(1);
    EXPECT_TRUE(v.enabled);
    // Each section takes 32768 units of the vertical bar, whatever its height, so three sections
    // end at 98303.
    EXPECT_EQ(v.rangeMax, 3 * 32768 - 1);
    // The window shows 151 of the 989 pixels of extent, which makes 5003 units after truncation.
    EXPECT_EQ(v.page, 151 * 32768 / 989);
    EXPECT_EQ(v.position, 0);
    const DUScrollBar h = bar(0);
    EXPECT_TRUE(h.enabled);
    // The horizontal bar covers the current page alone, so its range stays one page's worth with
    // three sections.
    EXPECT_EQ(h.rangeMax, 32767);
    const auto& messages = TestDisplay::windowMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (std::pair<UINT, LPARAM>{UINT(ViewerMessage::Navigation), 4 | 1}));
}

TEST_F(Scrolling, KeysWheelAndThumbMoveThePageWithinItsSection) {
    start();
    EXPECT_EQ(display.pixel(50, 30), kWhite);
    // A line is a tenth of the extent: 98 pixels, 102 page units.
    key(40);
    // The bar reports the offset as a truncated share of the extent: 98 of 989 pixels gives 3246.
    EXPECT_EQ(bar(1).position, 98 * 32768 / 989);
    paint();
    // Window row 30 now shows row 128 of the extent, 113 pixels below the page's top edge, or
    // about page y 118, which is inside the red band.
    EXPECT_EQ(display.pixel(50, 30), kRed);
    // The turn travels in the high word and the keys in the low one. Going through uint16_t keeps
    // the sign bits of a negative turn out of the higher bits.
    display.send(kMouseWheel, uint64_t(uint16_t(int16_t(120))) << 16, 0);
    EXPECT_EQ(bar(1).position, 0);
    display.send(kMouseWheel, uint64_t(uint16_t(int16_t(-120))) << 16, 0);
    EXPECT_EQ(bar(1).position, 98 * 32768 / 989);
    // A wheel turn with a button held does nothing.
    display.send(kMouseWheel, (uint64_t(uint16_t(int16_t(-120))) << 16) | 1, 0);
    EXPECT_EQ(bar(1).position, 98 * 32768 / 989);
    // Half a section is 494.5 pixels, cut to 494, so the bar reads back 16367 and not the 16384
    // that was sent.
    vertical(4, 16384);
    EXPECT_EQ(bar(1).position, 494 * 32768 / 989);
    // Home goes to the top-left, End to the bottom-right, neither across sections.
    key(35);
    EXPECT_EQ(bar(1).position, (989 - 151) * 32768 / 989);
    EXPECT_EQ(bar(0).position, (509 - 201) * 32768 / 509);
    key(36);
    EXPECT_EQ(bar(1).position, 0);
    EXPECT_EQ(bar(0).position, 0);
    // A horizontal line is likewise a tenth of its extent: 509 / 10 gives 50 pixels.
    display.send(kHorizontalScroll, 1, 0);
    EXPECT_EQ(bar(0).position, 50 * 32768 / 509);
    EXPECT_TRUE(display.notificationsOf(kNotifyStep).empty());
}

TEST_F(Scrolling, PassingTheStartOfASectionOrJumpingAcrossSectionsAsksTheHost) {
    display.record.pageTrackOption = 1;
    start(3, 1);
    // The section opens at its top, so a line up has nowhere to go within it and becomes a request
    // to the host for the previous section.
    key(38);
    EXPECT_EQ(display.notificationsOf(kNotifyStep),
              (std::vector<Notification>{{kNotifyStep, uint32_t(SectionStep::Previous), 0}}));
    EXPECT_EQ(display.record.pageTrackPending, 1u);

    // The thumb two sections on names the section.
    vertical(4, 2 * 32768);
    EXPECT_EQ(display.notificationsOf(kNotifyGoto), (std::vector<Notification>{{kNotifyGoto, 0, 2}}));
    EXPECT_EQ(display.record.pageTrackPending, 0u);

    // A line with a step override set never leaves the section.
    key(35);
    key(36);
    // The count is still the one step from the line up: End and Home stop at the section's edges
    // without asking the host.
    EXPECT_EQ(display.notificationsOf(kNotifyStep).size(), 1u);
}

TEST_F(Scrolling, TheHostMayReplaceTheEngineWhileItHandlesASectionStep) {
    start(3, 0);
    // The engine is destroyed inside its own notification, so after the host returns the key
    // handling must not touch the engine again.
    display.onNotify = [this](const Notification& n) {
        if (n.code == kNotifyStep) display.destroy();
    };
    // This is 27765 units, which converts to offset 838, exactly the end of the section (989 -
    // 151). One unit less would truncate to 837, and the line down would then only reach the end
    // instead of asking for the next section.
    vertical(4, 32768 - 151 * 32768 / 989);
    key(40);
    EXPECT_EQ(display.record.engine, nullptr);
    EXPECT_EQ(display.notificationsOf(kNotifyStep).size(), 1u);
}

TEST_F(Scrolling, RecordedSectionsFollowEachOtherInTheContinuousLayout) {
    start(2, 0);
    display.record.newSectionNumber = 5;
    vertical(11);
    // The count is asserted, not just expected, because the next line reads entry 1.
    ASSERT_EQ(display.record.sectionTableCount, 2u);
    EXPECT_EQ(display.record.sectionTable[1].section, 5u);
    display.record.sectionTable[0].section = 0;
    vertical(11);
    EXPECT_EQ(display.record.sectionTable[0].start, 0u);
    // Heights are kept in page units: the page runs from 0 to 999, so it is 1000 high, not the 960
    // pixels it takes on the window.
    EXPECT_EQ(display.record.sectionTable[0].height, 1000u);
}

TEST_F(Scrolling, AThumbDragAcrossSectionsShowsThePageTrackMarkAtItsFirstPosition) {
    display.record.pageTrackOption = 1;
    start(3, 0);
    // The picture is copied before the drag, since the mark is found by comparing against it.
    const std::vector<COLORREF> before = display.pixels();
    vertical(5, 1000);
    EXPECT_EQ(display.record.thumbTrackStart, 1000u);
    EXPECT_EQ(display.record.pageTrackPending, 1u);
    // A further track message of the same drag must leave the recorded start at 1000.
    vertical(5, 2000);
    EXPECT_EQ(display.record.thumbTrackStart, 1000u);
    EXPECT_TRUE(pageTrackMarkShown(before, display.pixels()));
    vertical(8);
    // Ending the scroll resets the start to all ones, the value that stands for no drag, so the
    // next drag records its own.
    EXPECT_EQ(display.record.thumbTrackStart, 0xFFFFFFFFu);
}

TEST_F(Scrolling, ANewEngineAfterATrackedSectionChangeShowsTheMarkAfterItsFirstPaint) {
    TestDisplay plain;
    blankPage(plain.doc, 499, 999, 100);
    plain.record.sectionCount = 3;
    plain.create();
    plain.update();
    // The flag is set before the engine exists, as if an earlier engine had left it in the record
    // during a section change.
    display.record.pageTrackPending = 1;
    start(3, 0);
    display.update();
    // The red band lies below the mark's place, so only the mark can tell the pictures apart.
    EXPECT_TRUE(pageTrackMarkShown(plain.pixels(), display.pixels()));
}

TEST_F(Scrolling, DraggingPastTheWindowScrollsAtOnceAndAtEachBackgroundMessage) {
    start();
    key(35);
    const int32_t end = 509 - 201;
    EXPECT_EQ(bar(0).position, end * 32768 / 509);
    auto at = [](int16_t x, int16_t y) {
        // Each coordinate is narrowed to 16 bits before packing; without that, a negative x such
        // as -30 would spill ones into the half that holds y.
        return int64_t(uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16));
    };
    display.send(513, 0, at(100, 75));
    // The pointer is 30 pixels left of the window, and the view moves by that same distance at
    // once, from 308 to 278.
    display.send(512, 1, at(-30, 75));
    EXPECT_EQ(bar(0).position, (end - 30) * 32768 / 509);
    display.send(HostMessage::BackgroundStep);
    // With the pointer still outside, a background message repeats the 30 pixels without another
    // mouse move, reaching 248.
    EXPECT_EQ(bar(0).position, (end - 60) * 32768 / 509);
    display.send(514, 0, at(-30, 75));
    display.send(HostMessage::BackgroundStep);
    // Releasing the button ends the repetition, so a later background message leaves the bar
    // alone.
    EXPECT_EQ(bar(0).position, (end - 60) * 32768 / 509);
}

TEST_F(Scrolling, APageThatFitsTheWindowHasNoBars) {
    start();
    EXPECT_TRUE(bar(1).enabled);
    // Storing the option and announcing its change are separate steps; the bars are checked after
    // both.
    display.setOption(OptionId::ViewMode, uint32_t(ViewMode::FitPage));
    display.changeOption(OptionId::ViewMode);
    EXPECT_FALSE(bar(1).enabled);
    EXPECT_FALSE(bar(0).enabled);
}

TEST(PageTrackLabel, TheHostWordIsPlainTextAndANameThatRepeatsTheLabelIsLeftOut) {
    struct Case {
        const char16_t* word;
        int32_t number;
        const char16_t* name;
        std::u16string label;
    };
    const Case cases[] = {
        {u"Section", 2, u"Appendix", u"Section 2\nAppendix"},
        {u"Section", 2, u"", u"Section 2"},
        {u"Section", 12, u"SECTION 12", u"Section 12"},
        // Conversion marks in the word are text, not a format.
        {u"100% %s %d", 3, u"", u"100% %s %d 3"},
        // A word of the host's longest still has its number.
        {u"Abcdefghijklmnopqrstuvwxyzabcdef", 32767, u"", u"Abcdefghijklmnopqrstuvwxyzabcdef 32767"},
    };
    for (const Case& c : cases) {
        // The name is compared with the finished label without regard to case, so "SECTION 12"
        // adds no second line to "Section 12". The longest case must hold 38 characters: a word of
        // 32, a space and five digits.
        const kes::WString label = kes::pageTrackLabel(c.word, c.number, c.name);
        EXPECT_EQ(std::u16string(label.data(), size_t(label.length())), c.label);
    }
}

}  // namespace
}  // namespace figeng::testing
