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

/// What the popup showed at its first paint, and what the test does then.
struct FullScreenRun {
    HWND popup = nullptr;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    /// The pixel as a colour value (the window holds 0x00RRGGBB).
    COLORREF at(int x, int y) const {
        const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

/// What the window's client area shows, row by row as 0x00RRGGBB, copied through its context so
/// that the same reading serves on every platform.
std::vector<uint32_t> windowPixels(HWND window, int& width, int& height) {
    RECT client{};
    GetClientRect(window, &client);
    width = int(client.right - client.left);
    height = int(client.bottom - client.top);
    std::vector<uint32_t> pixels;
    if (width <= 0 || height <= 0) return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY)) {
            GdiFlush();
            const auto* first = static_cast<const uint32_t*>(bits);
            pixels.assign(first, first + size_t(width) * size_t(height));
        }
        SelectObject(memory, old);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

/// Starts full screen on a shown display; `inside` runs once, after the popup's first paint.
FullScreenRun runFullScreen(TestDisplay& display, const std::function<void(HWND popup)>& inside) {
    FullScreenRun run;
    display.onEndDrawing = [&] {
        HWND focus = GetFocus();
        if (run.popup || !focus || focus == display.window) return;
        run.popup = focus;
        run.pixels = windowPixels(focus, run.width, run.height);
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
        // The page (4 by 3) fills the popup without margins: red at the top left, the blue
        // ellipse around page (78, 55).
        ASSERT_GT(run.width, 100) << ending;
        ASSERT_EQ(run.pixels.size(), size_t(run.width) * size_t(run.height)) << ending;
        EXPECT_EQ(run.at(run.width / 10, run.height / 10), kRed) << ending;
        EXPECT_EQ(run.at(run.width * 78 / 100, run.height * 55 / 75), kBlue) << ending;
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
        PostMessageA(popup, WM_KEYDOWN, 0, 0);
    });
    ASSERT_NE(run.popup, nullptr);
    // The loop went on past the marker and ended only at the key after it.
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
