// The full-screen view of the display controller: a popup over the viewer's screen with a message
// loop of its own, which re-enters the entry for the host's windows while it runs.

#include "display/output/output_context.h"
#include "display/vector_display_controller.h"
#include "display/vector_display_engine.h"
#include "figeng/entry.h"
#include "foundation/values/rect.h"
#include "rxcore/rxcore.h"

namespace kes {

namespace {

constexpr char kClassName[] = "KSXFullScreen";
constexpr UINT kClassStyle = 0x4000;
/// The engine pointer lives in the popup's extra window memory at index 0.
constexpr int kExtraBytes = 8;
constexpr WORD kArrowCursor = 32512;
constexpr int kDarkGreyBrush = 3;
constexpr int kShowMaximised = 3;

LRESULT CALLBACK fullScreenProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return LRESULT(KSXFullScreenWndProc(window, message, uint64_t(wParam), int64_t(lParam)));
}

/// Registers the popup's class unless it exists, and unregisters it at the end.
class FullScreenClass {
  public:
    FullScreenClass() {
        WNDCLASSA existing{};
        if (GetClassInfoA(nullptr, kClassName, &existing)) return;
        WNDCLASSA wc{};
        wc.style = kClassStyle;
        wc.cbWndExtra = kExtraBytes;
        wc.lpfnWndProc = fullScreenProcedure;
        wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(kArrowCursor));
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(kDarkGreyBrush));
        wc.lpszClassName = kClassName;
        RegisterClassA(&wc);
    }
    ~FullScreenClass() { UnregisterClassA(kClassName, nullptr); }
    FullScreenClass(const FullScreenClass&) = delete;
    FullScreenClass& operator=(const FullScreenClass&) = delete;
};

/// The popup and its host handle, both destroyed at the end.
class Popup {
  public:
    Popup(HWND window, RXDEVICE device)
        : window_(window), handle_(RXCallOutput<RXOutput::WrapWindow>(device, window)) {}
    ~Popup() {
        if (handle_) RXCall<RXWindow::Destroy>(handle_);
        if (window_) DestroyWindow(window_);
    }
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    [[nodiscard]] RXHANDLE handle() const { return handle_; }

  private:
    HWND window_;
    RXHANDLE handle_;
};

}  // namespace

void VectorDisplayController::enterFullScreen() {
    const FullScreenClass windowClass;
    auto* viewer = static_cast<HWND>(
        Win32VGetHandleUserData(record_.viewerWindow, uint32_t(RXUserData::WindowOrBitmap)));
    RECT windowRect{};
    GetWindowRect(viewer, &windowRect);
    const kes::Rect area(windowRect);
    HWND window =
        CreateWindowExA(0, kClassName, nullptr, WS_POPUP, area.left, area.top, area.inclusiveWidth(),
                        area.inclusiveHeight(), viewer, nullptr, nullptr, &engine_);
    if (!window) return;
    const Popup popup(window, record_.duContext ? record_.duContext->outputDevice : nullptr);
    if (!popup.handle()) return;
    // Closed in this order: the output context, the popup's context, then the view goes back to
    // the viewer window before the popup is destroyed.
    // Fitting the page into the popup rewrites the zoom, which the viewer window keeps.
    struct BackToViewer {
        VectorDisplayController& controller;
        float zoomX;
        float zoomY;
        ~BackToViewer() {
            controller.fullScreenLoop_ = false;
            controller.fullScreenWindow_ = nullptr;
            controller.view_.mapping().zoomX = zoomX;
            controller.view_.mapping().zoomY = zoomY;
            try {
                controller.view_.setWindow(controller.record_.viewerWindow, false);
            } catch (...) {
                // Without a viewer window there is nothing to go back to.
            }
        }
    } back{*this, view_.mapping().zoomX, view_.mapping().zoomY};
    const ScopedWindowContext context(popup.handle());
    const ScopedOutputContext output(record_.duContext, context.get());
    fullScreenWindow_ = popup.handle();
    view_.setWindow(popup.handle(), true);
    ShowWindow(window, kShowMaximised);
    // Maximising may have given the popup another size than the viewer window's.
    view_.windowChanged();
    SetFocus(window);
    fullScreenLoop_ = true;
    UpdateWindow(window);
    runFullScreenLoop();
}

void VectorDisplayController::runFullScreenLoop() {
    MSG message{};
    while (fullScreenLoop_) {
        // A quit message ends the loop and is not posted again.
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) return;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool VectorDisplayController::paintFullScreen() {
    RXHANDLE popup = fullScreenWindow_;
    if (!popup) return false;
    PAINTSTRUCT paint{};
    RXHANDLE dc = RXCall<RXWindow::BeginPaint>(popup, &paint);
    struct EndPaint {
        RXHANDLE popup;
        PAINTSTRUCT& paint;
        ~EndPaint() { RXCall<RXWindow::EndPaint>(popup, static_cast<const PAINTSTRUCT*>(&paint)); }
    } end{popup, paint};
    const ScopedOutputContext output(record_.duContext, dc);
    RECT client{};
    RXCall<RXWindow::GetClientRect>(popup, &client);
    updateRect(&client);
    return true;
}

}  // namespace kes
