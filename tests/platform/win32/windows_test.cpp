// Windows as surfaces: classes, creation, the message queue, invalidation and painting,
// capture and the cursor.

#include <gtest/gtest.h>

#include <vector>

#include "win32/win32.h"

namespace figeng_test {
namespace {

// One list shared by all tests in this file. The window procedure appends to it, SetUp empties it,
// and a test empties it again when only the messages from then on matter.
std::vector<UINT>& seen() {
    static std::vector<UINT> messages;
    return messages;
}

RECT& lastPaint() {
    static RECT r;
    return r;
}

/// What the window paints its update area with.
HGDIOBJ& paintBrush() {
    // The fixture does not reset this brush, so a test that picks another one has to put white
    // back before it ends.
    static HGDIOBJ brush = GetStockObject(WHITE_BRUSH);
    return brush;
}

// Each message is recorded before it is handled, so one sent from inside the handling is listed
// after the message that caused it. Everything but WM_PAINT goes on to the default procedure,
// including WM_CREATE, whose zero result there lets creation continue.
LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    seen().push_back(message);
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint also empties the update area. Without it the same WM_PAINT would be produced
        // again and again, and a loop that peeks until nothing is left would not end.
        HDC dc = BeginPaint(window, &ps);
        lastPaint() = ps.rcPaint;
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(paintBrush()));
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registers the class afresh for each test and takes it away afterwards, so no test depends on
// another's class or window. It tracks a single window, which is why a test calls create() at most
// once.
class Windows : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = recordingProcedure;
        // Room for the one LONG_PTR that the procedure stores at offset 0 on WM_CREATE.
        wc.cbWndExtra = 8;
        wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "FigengTestWindow";
        ASSERT_NE(RegisterClassA(&wc), 0);
        seen().clear();
    }
    void TearDown() override {
        // The window goes first: a class cannot be unregistered while a window of it exists, and a
        // paint still pending for the window would keep the loop below from ending.
        if (window_) DestroyWindow(window_);
        EXPECT_TRUE(UnregisterClassA("FigengTestWindow", nullptr));
        MSG msg;
        // Takes out what is left in the thread's queue, which would otherwise turn up in the next
        // test.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // The window starts hidden, as WS_VISIBLE is not given. A plain popup has no border, so its
    // client area is the full 120 by 80 with its corner at (40, 30) on the screen. The value
    // reaches the procedure as lpCreateParams.
    HWND create(int value = 0) {
        window_ = CreateWindowExA(0, "FigengTestWindow", nullptr, WS_POPUP, 40, 30, 120, 80, nullptr, nullptr,
                                  nullptr, reinterpret_cast<LPVOID>(intptr_t(value)));
        return window_;
    }
    HWND window_ = nullptr;
};

TEST_F(Windows, ClassIsRegisteredOnceAndCreationParametersReachTheWindow) {
    // Without an instance only the system's own classes are looked up.
    WNDCLASSA info{};
    EXPECT_FALSE(GetClassInfoA(nullptr, "FigengTestWindow", &info));
    WNDCLASSA again{};
    again.lpfnWndProc = recordingProcedure;
    again.lpszClassName = "FigengTestWindow";
    EXPECT_EQ(RegisterClassA(&again), 0);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);

    HWND w = create(1234);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(w, 0), 1234);
    EXPECT_NE(std::find(seen().begin(), seen().end(), WM_CREATE), seen().end());
    RECT client{}, outer{};
    GetClientRect(w, &client);
    GetWindowRect(w, &outer);
    EXPECT_EQ(client.right - client.left, outer.right - outer.left);
    EXPECT_EQ(outer.left, 40);
    // Less the window's corner at (40, 30), the screen point (50, 35) is (10, 5) in the client
    // area.
    POINT p{50, 35};
    ScreenToClient(w, &p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 5);
    EXPECT_TRUE(DestroyWindow(w));
    // Keeps TearDown from destroying the same window a second time.
    window_ = nullptr;
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 0);
}

TEST_F(Windows, PostedMessagesComeBackInOrderAndQuitEndsTheLoop) {
    HWND w = create();
    PostMessageA(w, WM_USER + 1, 7, 8);
    PostMessageA(w, WM_USER + 2, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    std::vector<UINT> order;
    // GetMessage returns 0 for WM_QUIT, and the quit waits until both posted messages have been
    // taken out.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message >= WM_USER) order.push_back(msg.message);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], WM_USER + 1);
    EXPECT_EQ(order[1], WM_USER + 2);
    // A sent message goes straight to the procedure without the queue, so it is already recorded
    // when the call returns.
    EXPECT_EQ(SendMessageA(w, WM_USER + 3, 0, 0), 0);
    EXPECT_EQ(seen().back(), WM_USER + 3);
}

TEST_F(Windows, QuitComesBeforeAPendingPaint) {
    HWND w = create();
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    InvalidateRect(w, nullptr, FALSE);
    PostQuitMessage(5);
    MSG msg;
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    // The quit was used up by GetMessage, which leaves the paint. It is not dispatched here, so
    // the area stays invalid until the window is destroyed.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_PAINT));
    EXPECT_EQ(msg.hwnd, w);
}

TEST_F(Windows, InvalidatedAreaIsPaintedOnceThroughBeginPaint) {
    HWND w = create();
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    const RECT dirty{10, 20, 30, 25};
    // The first paint was white, so black pixels can only come from the second one.
    paintBrush() = GetStockObject(BLACK_BRUSH);
    InvalidateRect(w, &dirty, TRUE);
    RECT pending{};
    EXPECT_TRUE(GetUpdateRect(w, &pending, FALSE));
    EXPECT_TRUE(EqualRect(&pending, &dirty));
    seen().clear();
    MSG msg;
    int paints = 0;
    while (PeekMessageA(&msg, w, 0, 0, PM_REMOVE)) {
        paints += msg.message == WM_PAINT;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(EqualRect(&lastPaint(), &dirty));
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    HDC dc = GetDC(w);
    // Right and bottom edges are exclusive: (10, 20)-(30, 25) ends at pixel (29, 24), and (30, 24)
    // keeps its earlier white.
    EXPECT_EQ(GetPixel(dc, 10, 20), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 29, 24), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 30, 24), RGB(255, 255, 255));
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    paintBrush() = GetStockObject(WHITE_BRUSH);
}

TEST_F(Windows, GlobalClassIsFoundWithoutAnInstance) {
    WNDCLASSA wc{};
    // This style is what lets a lookup with a null instance find the class, unlike the fixture's
    // own.
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbWndExtra = 8;
    wc.lpszClassName = "FigengGlobalWindow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "FigengGlobalWindow", &info));
    EXPECT_EQ(info.cbWndExtra, 8);
    EXPECT_EQ(info.lpfnWndProc, DefWindowProcA);
    EXPECT_TRUE(UnregisterClassA("FigengGlobalWindow", nullptr));
    EXPECT_FALSE(GetClassInfoA(nullptr, "FigengGlobalWindow", &info));
}

TEST_F(Windows, ValidatingPartOfTheUpdateLeavesTheRest) {
    HWND w = create();
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    const RECT left{0, 0, 50, 80}, right{50, 0, 120, 80};
    InvalidateRect(w, nullptr, FALSE);
    // Taking x from 0 to 50 out of the 120 wide area leaves exactly one rectangle, hence
    // SIMPLEREGION below.
    ValidateRect(w, &left);
    RECT pending{};
    EXPECT_TRUE(GetUpdateRect(w, &pending, FALSE));
    EXPECT_TRUE(EqualRect(&pending, &right));
    // GetUpdateRgn fills a region that already exists, so an empty one is made to receive the
    // result.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(w, update, FALSE), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(update, 60, 10));
    EXPECT_FALSE(PtInRegion(update, 10, 10));
    DeleteObject(update);
    ValidateRect(w, nullptr);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
}

TEST_F(Windows, MovingAWindowResizesItsSurface) {
    HWND w = create();
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    seen().clear();
    EXPECT_TRUE(MoveWindow(w, 5, 6, 60, 40, FALSE));
    EXPECT_NE(std::find(seen().begin(), seen().end(), WM_SIZE), seen().end());
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 60);
    EXPECT_EQ(client.bottom, 40);
    HDC dc = GetDC(w);
    // (59, 39) is the last pixel of the new 60 by 40 surface. SetPixel gives CLR_INVALID for a
    // point outside the clip.
    EXPECT_NE(SetPixel(dc, 59, 39, RGB(0, 0, 255)), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 59, 39), RGB(0, 0, 255));
    ReleaseDC(w, dc);
}

TEST_F(Windows, CaptureAndCursorPosition) {
    HWND w = create();
    // SetCapture returns the window that held the capture before, here none.
    EXPECT_EQ(SetCapture(w), nullptr);
    EXPECT_EQ(GetCapture(), w);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
}

#if !defined(_WIN32)
TEST_F(Windows, AHiddenWindowKeepsWhatIsDrawnIntoItForWhenItIsShown) {
    HWND w = create();
    ASSERT_FALSE(IsWindowVisible(w));
    HDC dc = GetDC(w);
    const RECT all{0, 0, 120, 80}, band{10, 10, 40, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 40, 10), RGB(255, 255, 255));
    ReleaseDC(w, dc);
    ShowWindow(w, SW_SHOW);
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
    ASSERT_TRUE(HeadlessGetWindowPixels(w, &pixels, &width, &height, &stride));
    // The stride is in bytes, so it is divided by 4 to step in 32-bit pixels: with 480 bytes a
    // row, row 15 and column 39 give index 1839. That is the band's last column, and the mask
    // leaves the top byte out of the comparison.
    EXPECT_EQ(pixels[size_t(15) * size_t(stride) / 4 + 39] & 0xFFFFFF, 0u);
    ShowWindow(w, SW_HIDE);
    dc = GetDC(w);
    EXPECT_EQ(GetPixel(dc, 39, 19), RGB(0, 0, 0));
    ReleaseDC(w, dc);
}

TEST(HeadlessClock, TickCountCanBeFixedAndReleased) {
    HeadlessSetTickCount(1000, FALSE);
    EXPECT_EQ(GetTickCount(), 1000u);
    // Starts 16 ticks short of the 32-bit wrap with the clock running on. Unsigned subtraction
    // still gives the time passed: a count of 5 after the wrap is 21 ticks on.
    HeadlessSetTickCount(0xFFFFFFF0u, TRUE);
    EXPECT_GE(GetTickCount() - 0xFFFFFFF0u, 0u);
    EXPECT_LT(GetTickCount() - 0xFFFFFFF0u, 1000u);
}

TEST(HeadlessCursor, CursorPositionIsKeptOnTheScreen) {
    // Each coordinate is held to the screen by itself: -5 becomes 0, and 100000 becomes the last
    // row.
    SetCursorPos(-5, 100000);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, GetSystemMetrics(SM_CYSCREEN) - 1);
    SetCursorPos(12, 34);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
}
#endif

}  // namespace
}  // namespace figeng_test
