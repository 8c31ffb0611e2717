/*
 * Shows one sample in the viewer's window and runs a message loop until the user closes it.
 * showSample builds the document, hands its store to a Viewer and puts showProc in place of the
 * window's procedure, with the viewer's address in the window's user data for viewerOf to find.
 * showProc keeps a few messages and keys for itself, passes the rest to the engine and copies the
 * engine's scroll state to the system's bars. Without Windows, showSample only answers with a
 * problem.
 */
#include "show_window.h"

#include <algorithm>

#include "figeng/messages.h"
#include "figeng/requests.h"
#include "samples/sample_document.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"
#include "vmkdu/vmkdu.h"
#include "win32/win32.h"

namespace figview {

// Defined outside the platform condition because the help of the command line uses it on every
// platform.
const char* const kShowKeys =
    "In the window: drag to select, + and - zoom, 0 fits the page, Ctrl+A selects the page, Ctrl+C "
    "copies the selection, F11 shows the page full screen (any key or click ends it), Esc closes.";

#if defined(_WIN32)

namespace {

using figeng::host::Viewer;

constexpr UINT_PTR kStepTimer = 1;
/// Background steps, each drawing a little more of a page still being drawn, in milliseconds.
constexpr UINT kStepInterval = 15;

// Null before showSample stores the address and after it clears it; showProc then leaves the
// message to the system.
Viewer* viewerOf(HWND window) { return reinterpret_cast<Viewer*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

/// Puts the engine's copy on the clipboard: a metafile of the whole page, else a bitmap of the
/// selection. False when the engine made neither.
bool copyToClipboard(Viewer& viewer, HWND window) {
    struct Format {
        ClipboardFormat engine;
        UINT clipboard;
    };
    // The order is the preference: the bitmap is asked for only when the engine makes no metafile.
    // Once a handle exists the loop ends in this pass, so a metafile that the clipboard refuses
    // gives false and not a bitmap.
    for (const Format format : {Format{ClipboardFormat::EnhancedMetafile, CF_ENHMETAFILE},
                                Format{ClipboardFormat::Bitmap, CF_BITMAP}}) {
        ClipboardRequest request{};
        request.format = uint32_t(format.engine);
        if (viewer.send(HostMessage::Copy, 0, reinterpret_cast<intptr_t>(&request)) == 0 || !request.result)
            continue;
        if (OpenClipboard(window)) {
            EmptyClipboard();
            const bool placed =
                SetClipboardData(format.clipboard, static_cast<HANDLE>(request.result)) != nullptr;
            CloseClipboard();
            // From here the system owns the handle, so it must not be deleted; the lines below run
            // only when the clipboard could not be opened or refused it.
            if (placed) return true;
        }
        if (format.engine == ClipboardFormat::EnhancedMetafile)
            DeleteEnhMetaFile(static_cast<HENHMETAFILE>(request.result));
        else
            DeleteObject(static_cast<HGDIOBJ>(request.result));
        return false;
    }
    return false;
}

/// Shows the scroll bars as the engine last set them.
void showScrollBars(Viewer& viewer, HWND window) {
    for (const int bar : {SB_HORZ, SB_VERT}) {
        DUScrollBar state{};
        if (DUGetScrollBar(&viewer.record(), bar == SB_HORZ ? 0 : 1, &state) != DU_OK) continue;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // A disabled bar gets the empty range 0 to 0, and SIF_DISABLENOSCROLL then greys it
        // instead of removing it, so the client area keeps its size.
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        info.nMax = state.enabled ? state.rangeMax : 0;
        info.nPage = UINT(state.enabled ? std::max(state.page, 0) : 0);
        info.nPos = state.enabled ? state.position : 0;
        SetScrollInfo(window, bar, &info, TRUE);
    }
}

/// Hands a scroll-bar message on to the engine, which takes the scroll code alone in wParam and the
/// bar's whole position in lParam: the engine's positions pass the 16 bits that the system's
/// message carries, so a thumb's comes from the bar itself.
void forwardScroll(Viewer& viewer, HWND window, UINT message, WPARAM wParam) {
    const bool vertical = message == WM_VSCROLL;
    const auto code = uint16_t(LOWORD(wParam));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(window, vertical ? SB_VERT : SB_HORZ, &info);
    // Position 70000 would arrive in the message as 70000 - 65536 = 4464, while nTrackPos holds
    // all 32 bits of it during a drag. The other codes send the resting position, and a negative
    // one is raised to 0 before it becomes unsigned.
    const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    viewer.scroll(vertical, code, uint32_t(std::max(thumb ? info.nTrackPos : info.nPos, 0)));
}

/// The keys of the window's own; false for those that go on to the engine.
bool handleKey(Viewer& viewer, HWND window, WPARAM key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Letters and digits have their capital's or digit's character as key code, so 'A' matches
    // with or without Shift. The zoom keys leave the scroll bars to the next timer step.
    switch (key) {
        case VK_ESCAPE:
            PostMessageA(window, WM_CLOSE, 0, 0);
            return true;
        case VK_ADD:
        case VK_OEM_PLUS:
            viewer.sendViewCommand(ViewCommand::ZoomIn);
            return true;
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
            viewer.sendViewCommand(ViewCommand::ZoomOut);
            return true;
        case '0':
        case VK_NUMPAD0:
            viewer.setViewMode(uint32_t(ViewMode::FitPage));
            return true;
        case VK_F11:
            viewer.showFullScreen();
            showScrollBars(viewer, window);
            return true;
        case 'A':
            if (!control) return false;
            viewer.send(HostMessage::SelectAll);
            return true;
        case 'C':
            if (!control) return false;
            if (!copyToClipboard(viewer, window)) MessageBeep(MB_ICONWARNING);
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK showProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer* viewer = viewerOf(window);
    if (!viewer) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            // Windows keeps sending WM_PAINT while any part is marked invalid, so a paint that the
            // viewer did not do has to be validated here.
            if (!viewer->paintInvalidated()) ValidateRect(window, nullptr);
            return 0;
        case WM_ERASEBKGND:
            // Nonzero says that the background is done, so the system does not fill it before the
            // page is drawn.
            return 1;
        case WM_TIMER:
            if (wParam != kStepTimer || !viewer->hasEngine()) return 0;
            viewer->backgroundStep();
            showScrollBars(*viewer, window);
            return 0;
        case WM_CLOSE:
            // Only ends the loop in showSample. The default processing would destroy the window
            // while the viewer still uses it.
            PostQuitMessage(0);
            return 0;
        case WM_KEYDOWN:
            if (handleKey(*viewer, window, wParam)) return 0;
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (!viewer->hasEngine()) return 0;
            forwardScroll(*viewer, window, message, wParam);
            if (viewer->hasEngine()) showScrollBars(*viewer, window);
            return 0;
        default:
            break;
    }
    if (!viewer->hasEngine()) return DefWindowProcA(window, message, wParam, lParam);
    // Everything else is the engine's: mouse, wheel, keys, scroll bars, size and the rest; what
    // it does not handle gets the window's default processing from it.
    const LRESULT result = LRESULT(viewer->sendWindowMessage(message, wParam, lParam));
    if (viewer->hasEngine()) showScrollBars(*viewer, window);
    return result;
}

/// Makes the viewer's window one that a user moves, sizes and closes, with the sample's title.
void makeUserWindow(HWND window, const std::string& title, int width, int height) {
    SetWindowLongPtrA(window, GWL_STYLE,
                      LONG_PTR(WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_VISIBLE));
    SetWindowLongPtrA(window, GWL_EXSTYLE, 0);
    RECT frame{0, 0, width, height};
    // Grows the client rectangle by the frame, so left and top turn negative: with borders of 8, a
    // width of 880 runs from -8 to 888 and gives 896.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, FALSE, 0);
    SetWindowPos(window, HWND_NOTOPMOST, 40, 40, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    SetWindowTextA(window, title.c_str());
    SetForegroundWindow(window);
    SetFocus(window);
}

}  // namespace

figeng::host::RenderAnswer showSample(const figeng::host::Sample& sample,
                                      const figeng::host::RenderOptions& options) {
    // Static, so that it is made once and outlives the document and viewer that use its entry.
    static const figeng::host::EngineLibrary library;
    if (!library.entry()) return figeng::host::RenderAnswer::of(library.error());
    const figeng::host::ViewSettings settings = figeng::host::viewSettingsOf(options);
    try {
        figeng::host::SampleDocument document(sample, library.entry());
        if (std::string problem = figeng::host::unusableSection(sample, document, options.section);
            !problem.empty())
            return figeng::host::RenderAnswer::of(problem, document.made());
        // Declared after the document whose store it uses, so it is destroyed first.
        Viewer viewer(library.entry(), document.store(), options.width, options.height, settings);
        const HWND window = viewer.window();
        // The address goes in before the procedure, so showProc finds the viewer from its first
        // message on.
        SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(&viewer));
        const auto previous = SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(&showProc));
        makeUserWindow(window, "figview - " + sample.id() + " - " + std::string(sample.title), options.width,
                       options.height);
        // The cast loses nothing for the command line's sections: 1 to 65535 arrive here as 0 to
        // 65534.
        document.openIn(viewer, uint16_t(options.section));
        InvalidateRect(window, nullptr, FALSE);
        SetTimer(window, kStepTimer, kStepInterval, nullptr);
        MSG msg{};
        // GetMessageA gives 0 for WM_QUIT and -1 on an error; both end the loop.
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        KillTimer(window, kStepTimer);
        // Closed while showProc is still in place, whose hasEngine checks cover messages that come
        // without an engine. The old procedure returns before the user data is cleared.
        viewer.close();
        SetWindowLongPtrA(window, GWLP_WNDPROC, previous);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return {};
    } catch (const std::exception& error) {
        return figeng::host::RenderAnswer::of("the engine failed while showing " + sample.id() + " (" +
                                              error.what() + ")");
    } catch (...) {
        return figeng::host::RenderAnswer::of("the engine failed while showing " + sample.id());
    }
}

#else

figeng::host::RenderAnswer showSample(const figeng::host::Sample& sample,
                                      const figeng::host::RenderOptions& /*options*/) {
    return figeng::host::RenderAnswer::of("figview show needs Windows to show " + sample.id() +
                                          " in a window; figview render draws it here");
}

#endif

}  // namespace figview
