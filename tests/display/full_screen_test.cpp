// The full-screen view through the entry: it paints the page over the whole popup, ends on a key
// or a button but not on a middle button, and a destroy that comes inside its loop waits until the
// loop has unwound.

#include <gtest/gtest.h>

#include <vector>

#include "display/support/output_support.h"

namespace figeng::testing {
namespace {

/// A message to the test window that marks a place in the queue.
constexpr UINT kMarker = WM_USER + 7;

/// What the popup showed at its first paint: its size and two of its pixels, where the sample
/// page has its red block and its blue ellipse once fitted into the popup.
struct FullScreenRun {
    HWND popup = nullptr;
    int width = 0;
    int height = 0;
    COLORREF block = 0;
    COLORREF ellipse = 0;
};

/// Starts full screen on a shown display; `inside` runs once, after the popup's first paint.
FullScreenRun runFullScreen(TestDisplay& display, const std::function<void(HWND popup)>& inside) {
    FullScreenRun run;
    display.onEndDrawing = [&] {
        HWND focus = GetFocus();
        if (run.popup || !focus || focus == display.window) return;
        run.popup = focus;
        RECT client{};
        GetClientRect(focus, &client);
        run.width = client.right - client.left;
        run.height = client.bottom - client.top;
        HDC dc = GetDC(focus);
        // The page (4 by 3) fills the popup without margins.
        run.block = GetPixel(dc, run.width / 10, run.height / 10) & 0xFFFFFF;
        run.ellipse = GetPixel(dc, run.width * 78 / 100, run.height * 55 / 75) & 0xFFFFFF;
        ReleaseDC(focus, dc);
        inside(focus);
    };
    display.setOption(OptionId::FullScreen, 1);
    display.changeOption(OptionId::FullScreen);
    display.onEndDrawing = nullptr;
    return run;
}

bool markerWaits(const TestDisplay& display) {
    MSG message{};
    return PeekMessageA(&message, display.window, kMarker, kMarker, PM_REMOVE) != 0;
}

TEST(FullScreen, ThePageFillsThePopupAndAKeyOrButtonEndsTheView) {
    StillClock clock;
    for (UINT ending : {UINT(WM_KEYDOWN), UINT(WM_SYSKEYDOWN), UINT(WM_LBUTTONDOWN), UINT(WM_RBUTTONDOWN)}) {
        TestDisplay display;
        sampleOutputPage(display.doc, 1, false);
        showPage(display);
        const FullScreenRun run = runFullScreen(display, [&](HWND popup) {
            PostMessageA(popup, ending, 0, 0);
            PostMessageA(display.window, kMarker, 0, 0);
        });
        ASSERT_NE(run.popup, nullptr) << ending;
        // Larger than the viewer window, with the page fitted into it.
        EXPECT_GT(run.width, TestDisplay::kWidth) << ending;
        EXPECT_EQ(run.block, kRed) << ending;
        EXPECT_EQ(run.ellipse, kBlue) << ending;
        // The loop ended on that message: the marker after it was never dispatched.
        EXPECT_TRUE(markerWaits(display)) << ending;
        EXPECT_FALSE(IsWindow(run.popup)) << ending;
        WNDCLASSA wc{};
        EXPECT_FALSE(GetClassInfoA(nullptr, "KSXFullScreen", &wc)) << ending;
        ASSERT_FALSE(display.optionResets.empty());
        EXPECT_EQ(display.optionResets.back(),
                  (std::pair<uint32_t, uint32_t>(uint32_t(OptionId::FullScreen), 0)));
    }
}

TEST(FullScreen, AMiddleButtonDoesNotEndTheViewAndTheWindowIsPaintedAnewAtItsOwnZoomAfterwards) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc, 1, false);
    showPage(display);
    const FullScreenRun run = runFullScreen(display, [&](HWND popup) {
        PostMessageA(popup, WM_MBUTTONDOWN, 0, 0);
        PostMessageA(display.window, kMarker, 0, 0);
        PostMessageA(popup, WM_KEYDOWN, 'A', 0);
    });
    ASSERT_NE(run.popup, nullptr);
    // The loop went on past the marker and ended at the key.
    EXPECT_FALSE(markerWaits(display));
    EXPECT_FALSE(IsWindow(run.popup));
    display.clearPicture();
    display.update();
    display.finish(20);
    display.update();
    expectSamplePicture(display, [&](int x, int y) { return display.pixel(kPageLeft + x, kPageTop + y); });
}

TEST(FullScreen, AQuitMessageEndsTheLoopAndIsNotPostedAgain) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc, 1, false);
    showPage(display);
    const FullScreenRun run = runFullScreen(display, [&](HWND) { PostQuitMessage(3); });
    ASSERT_NE(run.popup, nullptr);
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_FALSE(IsWindow(run.popup));
}

TEST(FullScreen, ADestroyInsideTheLoopDeletesTheEngineOnceTheLoopHasUnwound) {
    StillClock clock;
    TestDisplay display;
    sampleOutputPage(display.doc, 1, false);
    showPage(display);
    bool engineDuringDestroy = false;
    const FullScreenRun run = runFullScreen(display, [&](HWND) {
        display.destroy();
        engineDuringDestroy = display.record.engine != nullptr;
        PostMessageA(display.window, kMarker, 0, 0);
    });
    ASSERT_NE(run.popup, nullptr);
    // The destroy ended the loop at once, the option was still reset, and the engine went last.
    EXPECT_TRUE(engineDuringDestroy);
    EXPECT_TRUE(markerWaits(display));
    EXPECT_FALSE(IsWindow(run.popup));
    EXPECT_EQ(display.record.engine, nullptr);
    ASSERT_FALSE(display.optionResets.empty());
    EXPECT_EQ(display.optionResets.back().first, uint32_t(OptionId::FullScreen));
}

}  // namespace
}  // namespace figeng::testing
