// The window procedure of the full-screen popup: it paints the page, ends the view on a key or a
// button, and hands every other message to the engine kept in the popup.

#include "display/vector_display_controller.h"
#include "display/vector_display_engine.h"
#include "figeng/entry.h"
#include "win32/win32.h"

namespace {

using kes::VectorDisplayEngine;

VectorDisplayEngine* engineOf(HWND window) {
    return reinterpret_cast<VectorDisplayEngine*>(GetWindowLongPtrA(window, 0));
}

}  // namespace

extern "C" FIGENG_EXPORT int64_t KSXFullScreenWndProc(void* windowHandle, uint32_t message, uint64_t wParam,
                                                      int64_t lParam) {
    auto* window = static_cast<HWND>(windowHandle);
    const auto w = WPARAM(wParam);
    const auto l = LPARAM(lParam);
    if (message == WM_NCCREATE) {
        const LRESULT result = DefWindowProcA(window, message, w, l);
        if (result != 0 && lParam != 0)
            SetWindowLongPtrA(window, 0, LONG_PTR(reinterpret_cast<const CREATESTRUCTA*>(l)->lpCreateParams));
        return result;
    }
    VectorDisplayEngine* engine = engineOf(window);
    if (!engine || message > 0xFFFF) return DefWindowProcA(window, message, w, l);
    switch (message) {
        case WM_PAINT:
            if (kes::VectorDisplayController* controller = engine->vectorController();
                controller && controller->paintFullScreen())
                return 0;
            return DefWindowProcA(window, message, w, l);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            engine->leaveFullScreen();
            return 0;
        default:
            return engine->handleMessage(uint16_t(message), wParam, lParam, window);
    }
}
