// The time budget of a run of steps: a run stops once 500 ms have passed since it began.

#include <gtest/gtest.h>

#include "display/support/test_display.h"
#include "samples/sketch.h"
#include "win32/test_clock.h"

namespace figeng::testing {
namespace {

#if FIGENG_SETTABLE_CLOCK

constexpr uint16_t kDrawContent = uint16_t(NotifyCode::DrawContent);

/// Twelve runs after the header, each with one text frame, whose contents the engine asks the
/// host to draw: the host's answer is where the clock moves on.
void framedPage(host::DocumentBuilder& doc) {
    host::samples::Sketch s(doc);
    s.beginPage(100, 75);
    for (int32_t i = 0; i < 12; ++i) {
        doc.cutRun();
        s.textFrame({10, i * 6, 90, i * 6 + 5}, {}, [](host::samples::FrameText& t) { t.text(u"x"); });
    }
    s.endPage();
}

class StepBudget : public ::testing::Test {
  protected:
    void SetUp() override { HeadlessSetTickCount(1000, FALSE); }
    void TearDown() override { HeadlessSetTickCount(0, TRUE); }

    /// Each frame the host draws takes it `milliseconds`.
    void create(uint32_t milliseconds) {
        framedPage(display.doc);
        display.onNotify = [this, milliseconds](const Notification& n) {
            if (n.code != kDrawContent) return;
            ticks += milliseconds;
            HeadlessSetTickCount(ticks, FALSE);
        };
        display.create();
    }

    size_t framesDrawn() const { return display.notificationsOf(kDrawContent).size(); }

    TestDisplay display;
    DWORD ticks = 1000;
};

TEST_F(StepBudget, QuickStepsRunFivePerUpdateAndTwentyPerBackgroundMessage) {
    create(0);
    display.update();
    // The first render reads up to the header; each of the five steps after it draws one frame.
    EXPECT_EQ(framesDrawn(), 5u);
    display.send(HostMessage::BackgroundStep);
    EXPECT_EQ(framesDrawn(), 12u);
}

TEST_F(StepBudget, ARunStopsOnceHalfASecondHasPassed) {
    create(600);
    display.update();
    EXPECT_EQ(framesDrawn(), 1u);
    display.send(HostMessage::BackgroundStep);
    EXPECT_EQ(framesDrawn(), 2u);
    // Steps of 200 ms: the third one passes the budget.
    display.onNotify = [this](const Notification& n) {
        if (n.code != kDrawContent) return;
        ticks += 200;
        HeadlessSetTickCount(ticks, FALSE);
    };
    display.send(HostMessage::BackgroundStep);
    EXPECT_EQ(framesDrawn(), 5u);
}

#endif

}  // namespace
}  // namespace figeng::testing
