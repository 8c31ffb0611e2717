// The message queue of the headless screen, the default procedure, and the state of input:
// capture, focus and the cursor.

#include <algorithm>

#include "desktop.h"
#include "win32/headless/kernel32.h"

using namespace headless;

namespace {

/// The cursors that the system lends by number.
enum class SystemCursor : uintptr_t {
    Arrow = 32512,
    IBeam = 32513,
    Wait = 32514,
    Cross = 32515,
    UpArrow = 32516,
    SizeNorthWestSouthEast = 32642,
    SizeNorthEastSouthWest = 32643,
    SizeWestEast = 32644,
    SizeNorthSouth = 32645,
    SizeAll = 32646,
    No = 32648,
    Hand = 32649,
    AppStarting = 32650,
    Help = 32651,
};
// loadCursor accepts only the ids listed here, so a new enumerator must be added to this table
// too. An id that is missing gives a null handle: 32647, for example, lies between two known
// cursors but is in neither list.
constexpr SystemCursor kSystemCursors[] = {
    SystemCursor::Arrow,
    SystemCursor::IBeam,
    SystemCursor::Wait,
    SystemCursor::Cross,
    SystemCursor::UpArrow,
    SystemCursor::SizeNorthWestSouthEast,
    SystemCursor::SizeNorthEastSouthWest,
    SystemCursor::SizeWestEast,
    SystemCursor::SizeNorthSouth,
    SystemCursor::SizeAll,
    SystemCursor::No,
    SystemCursor::Hand,
    SystemCursor::AppStarting,
    SystemCursor::Help,
};

/// The next message for a window and range, or false; paints come when nothing else waits.
bool nextMessage(MSG& msg, HWND hwnd, UINT first, UINT last, bool remove) {
    auto& d = desk();
    // A range of 0 to 0 means no filter on the number. A window filter is an exact match, so it
    // also passes over messages posted with a null window.
    auto matches = [&](const MSG& m) {
        if (hwnd && m.hwnd != hwnd) return false;
        if (first == 0 && last == 0) return true;
        return m.message >= first && m.message <= last;
    };
    // The oldest match wins, and a match further back may overtake messages that the filter skips.
    // Erasing invalidates the iterator, so the loop must return straight after it.
    for (auto it = d.queue.begin(); it != d.queue.end(); ++it) {
        if (!matches(*it)) continue;
        msg = *it;
        if (remove) d.queue.erase(it);
        return true;
    }
    // A posted quit comes before the paint of any window that still has an update area.
    if (d.quitPosted && (first == 0 && last == 0 ? true : WM_QUIT >= first && WM_QUIT <= last)) {
        msg = MSG{nullptr, WM_QUIT, WPARAM(d.quitCode), 0, GetTickCount(), d.cursorPos, 0};
        if (remove) d.quitPosted = false;
        return true;
    }
    // Paints are never queued; they are made up from each window's update area. Removal therefore
    // has no effect here: the same WM_PAINT comes back until BeginPaint or ValidateRect empties
    // the area.
    for (HWND h : d.windows) {
        auto w = findWindow(h);
        if (!w || w->destroyed || !w->visible || w->update.empty()) continue;
        MSG paint{h, WM_PAINT, 0, 0, GetTickCount(), d.cursorPos, 0};
        if (!matches(paint)) continue;
        msg = paint;
        return true;
    }
    return false;
}

BOOL post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed. Such a message can be fetched without a window filter, but
    // dispatch ignores it.
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    auto& d = desk();
    if (d.queue.size() >= 10000) return FALSE;  // the system's queue limit
    d.queue.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), d.cursorPos, 0});
    return TRUE;
}

BOOL getMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    // The result has three values: -1 for bad arguments or nothing to fetch, 0 for WM_QUIT, 1 for
    // anything else. A message loop has to test for greater than 0, since -1 counts as true.
    if (!msg || (hwnd && !IsWindow(hwnd))) return -1;
    // Nothing arrives on a headless screen while we wait (no input, no timers): an empty queue
    // is reported as an error rather than waited on for ever.
    if (!nextMessage(*msg, hwnd, first, last, true)) return -1;
    // The message is filled in for WM_QUIT as well, so the caller finds the exit code in wParam.
    return msg->message != WM_QUIT;
}

LRESULT dispatch(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    // The handle is looked up again on delivery, so a window destroyed after its message was
    // fetched simply yields 0.
    return deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    auto w = findWindow(hwnd);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            // createWindow destroys the new window if this answer is zero, so procedures that fall
            // through to the default depend on TRUE.
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Even with nothing to draw, BeginPaint has to run: it empties the update area,
            // without which nextMessage would produce this paint for ever.
            if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            // Zero reports that nothing was erased, and BeginPaint passes that on to the painter
            // as fErase = TRUE.
            if (!w->background) return 0;
            RECT r = clientRect(*w);
            FillRect(reinterpret_cast<HDC>(wParam), &r, w->background);
            return 1;
        }
        default:
            return 0;
    }
}

HCURSOR loadCursor(HINSTANCE instance, const void* name) {
    const auto id = reinterpret_cast<uintptr_t>(name);
    if (instance || id > 0xFFFF) return nullptr;  // only the system's cursors are here
    if (std::find(std::begin(kSystemCursors), std::end(kSystemCursors), SystemCursor(id)) ==
        std::end(kSystemCursors))
        return nullptr;
    auto& d = desk();
    // The slot is filled on the first request and reused afterwards, so loading the same cursor
    // twice gives the same handle. If addObject gives null, the slot stays empty and the next call
    // tries again.
    auto& slot = d.systemCursors[id];
    if (!slot) {
        auto c = std::make_shared<Cursor>();
        c->id = id;
        c->stock = true;
        slot = static_cast<HCURSOR>(addObject(c));
    }
    return slot;
}

}  // namespace

extern "C" {

// ---- Messages ------------------------------------------------------------------------------------

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcedure(hwnd, message, wParam, lParam);
}
LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcedure(hwnd, message, wParam, lParam);
}
LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The procedure is called directly, without the window lookup that deliver makes. This lets a
    // replacement procedure pass messages on to the one it replaced.
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}
LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Sending bypasses the queue: the procedure runs before this returns, ahead of anything
    // already posted.
    return deliver(hwnd, message, wParam, lParam);
}
LRESULT WINAPI SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return deliver(hwnd, message, wParam, lParam);
}
BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(hwnd, message, wParam, lParam);
}
BOOL WINAPI PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(hwnd, message, wParam, lParam);
}

void WINAPI PostQuitMessage(int exitCode) {
    // A second call before the quit is fetched only replaces the exit code; one WM_QUIT comes out.
    desk().quitPosted = true;
    desk().quitCode = exitCode;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    return getMessage(msg, hwnd, first, last);
}
BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    return getMessage(msg, hwnd, first, last);
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    // Without PM_REMOVE a queued message or a quit stays for the next call. An empty queue is
    // plain FALSE here, not the error that getMessage reports.
    return msg && nextMessage(*msg, hwnd, first, last, (remove & PM_REMOVE) != 0);
}
BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    return PeekMessageA(msg, hwnd, first, last, remove);
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    const WPARAM key = msg->wParam;
    // Keys that type a character: digits, letters (lower case, as no shift state is kept),
    // space, return, tab, backspace and escape.
    WPARAM ch = 0;
    // These keys have codes equal to their characters, such as 13 for return and 9 for tab, so the
    // key is used unchanged. Letter keys carry capital codes: 'A' is 65, and 65 + 32 = 97 is 'a'.
    if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_TAB ||
        key == VK_BACK || key == VK_ESCAPE)
        ch = key;
    else if (key >= 'A' && key <= 'Z')
        ch = key + 32;
    // The character goes to the back of the queue, behind messages already waiting. A key without
    // a character posts nothing, yet the result is still TRUE.
    if (ch) post(msg->hwnd, WM_CHAR, ch, msg->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) { return dispatch(msg); }
LRESULT WINAPI DispatchMessageW(const MSG* msg) { return dispatch(msg); }

// ---- Input state ---------------------------------------------------------------------------------

HWND WINAPI SetCapture(HWND hwnd) {
    auto& d = desk();
    const HWND previous = d.capture;
    // A handle that is not a live window, null included, leaves the capture as it was.
    if (IsWindow(hwnd)) d.capture = hwnd;
    return previous;
}

BOOL WINAPI ReleaseCapture() {
    auto& d = desk();
    const HWND previous = d.capture;
    // The capture is cleared before the message goes out, so a handler sees no capture and a
    // nested call sends nothing more.
    d.capture = nullptr;
    if (previous) deliver(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND WINAPI GetCapture() { return desk().capture; }

HWND WINAPI SetFocus(HWND hwnd) {
    auto& d = desk();
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    const HWND previous = d.focus;
    // Setting the same focus again sends no messages.
    if (previous == hwnd) return previous;
    // The new focus is stored before either message, so GetFocus inside the WM_KILLFOCUS handler
    // already names the new window. A null window just clears the focus.
    d.focus = hwnd;
    if (previous) deliver(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd) deliver(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND WINAPI GetFocus() { return desk().focus; }

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = desk().cursorPos;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
    auto& d = desk();
    // The position stays on the screen: with a width of 800, x = 900 becomes 799 and x = -5
    // becomes 0. The clamp needs screen sides of at least 1.
    d.cursorPos = POINT{std::clamp(x, 0, d.screenWidth - 1), std::clamp(y, 0, d.screenHeight - 1)};
    return TRUE;
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) { return loadCursor(instance, name); }
HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) { return loadCursor(instance, name); }

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    auto& d = desk();
    const HCURSOR previous = d.cursor;
    // Anything that is not a live cursor object is stored as null, so GetCursor does not return an
    // unknown handle set here.
    d.cursor = cursor && find<Cursor>(cursor) ? cursor : nullptr;
    return previous;
}

HCURSOR WINAPI GetCursor() { return desk().cursor; }

// Every key reads as up, in keeping with TranslateMessage, which yields lower case only.
SHORT WINAPI GetKeyState(int) { return 0; }

}  // extern "C"
