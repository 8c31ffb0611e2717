// Windows of the headless screen: classes, creation and destruction, placement and the values
// kept with each window.

#include <algorithm>
#include <cstring>

#include "desktop.h"
#include "saturate.h"
#include "win32/headless/kernel32.h"

using namespace headless;

namespace {

LRESULT callProcedure(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window without a procedure answers every message with 0, which createWindow takes as a
    // refusal of WM_NCCREATE.
    if (!w.procedure) return 0;
    // The window may die inside its own procedure; keep it alive for the call.
    auto keep = findWindow(w.handle);
    return w.procedure(w.handle, message, wParam, lParam);
}

}  // namespace

namespace headless {

Desktop& desk() {
    // The one desktop is built on first use, so its start does not depend on the order in which
    // static objects are initialised.
    static Desktop instance;
    return instance;
}

void resizeSurface(Window& w) {
    // Width is limited first, then height gets what the pixel budget leaves for that width; the
    // inner maximum avoids division by zero. The window's rectangle is not changed, so the surface
    // may be smaller than the client area.
    const int width = std::clamp(w.clientWidth(), 0, int(kMaxSurfaceSide));
    const int height = std::clamp(w.clientHeight(), 0, int(kMaxSurfacePixels / std::max(width, 1)));
    auto fresh = Surface::make(width, std::min(height, int(kMaxSurfaceSide)), 32, false);
    if (fresh && w.surface) {
        // Only the overlap is kept. Going from 100 by 50 to 80 by 70 copies 80 pixels of each of
        // 50 rows, at 4 bytes a pixel. Rows are copied singly because the two strides can differ.
        const int cw = std::min(fresh->width(), w.surface->width()),
                  ch = std::min(fresh->height(), w.surface->height());
        for (int y = 0; y < ch; ++y) std::memcpy(fresh->row(y), w.surface->row(y), size_t(cw) * 4);
    }
    // This is assigned even when no surface could be made, so users of the surface must allow for
    // null.
    w.surface = fresh;
}

RECT clientRect(const Window& w) { return RECT{0, 0, w.clientWidth(), w.clientHeight()}; }

void invalidate(Window& w, const RECT* rect, bool erase) {
    const RECT whole = clientRect(w);
    RECT r = whole;
    // The part outside the client area is cut off: in a 100 by 100 window, (80, 80, 150, 150) adds
    // only (80, 80, 100, 100).
    if (rect) IntersectRect(&r, rect, &whole);
    w.update = PixelSet::combine(w.update, PixelSet(r), RGN_OR);
    // The flag is only ever raised here, so a later call without erase does not cancel an erase
    // that is already pending.
    if (erase) w.eraseNeeded = true;
}

LRESULT deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto w = findWindow(hwnd);
    // A window that is gone answers 0, so callers can send to stored handles without checking them
    // first.
    if (!w || w->destroyed) return 0;
    return callProcedure(*w, message, wParam, lParam);
}

std::shared_ptr<Window> findWindow(HWND window) { return find<Window>(window); }

}  // namespace headless

namespace {

bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only the letters A to Z are folded; all other characters must match exactly.
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

/// A class name given as a string or as an atom in the low word of the pointer.
std::u16string className(const void* name, bool wide) {
    const auto value = reinterpret_cast<uintptr_t>(name);
    // A pointer value up to 0xFFFF is a number, not an address, and must not be read as a string.
    // The value 500 becomes the name "#500".
    if (value <= 0xFFFF) return u"#" + toUtf16(std::to_string(value).c_str());
    if (wide) return std::u16string(static_cast<const char16_t*>(name));
    return toUtf16(static_cast<const char*>(name));
}

WindowClass* findClass(const void* name, bool wide) {
    const auto value = reinterpret_cast<uintptr_t>(name);
    for (auto& c : desk().classes) {
        // Atoms are compared by number, strings by name without regard to case. The returned
        // pointer goes into the class vector, so registering or removing a class invalidates it.
        if (value <= 0xFFFF ? c.atom == value : sameName(c.name, className(name, wide))) return &c;
    }
    return nullptr;
}

HWND createWindow(DWORD exStyle, const void* name, bool wide, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    WindowClass* c = findClass(name, wide);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    if (parent && !findWindow(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // A default x also discards the y that was given.
    if (x == CW_USEDEFAULT) x = y = 0;
    // This test has to come before the limit to zero below: CW_USEDEFAULT is a negative int and
    // would otherwise turn into a width of 0.
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    auto w = std::make_shared<Window>();
    // What the window needs is copied out of the class. The procedure may register classes during
    // the messages below, which can move the vector, so c must not be used after the first of
    // them.
    w->procedure = c->procedure;
    w->wideProcedure = c->wide;
    w->className = toUtf8(c->name.data(), c->name.size());
    w->background = c->background;
    w->cursor = c->cursor;
    w->style = style;
    w->exStyle = exStyle;
    w->parent = parent;
    POINT origin{0, 0};
    // A child's position is relative to its parent: with the parent at (100, 50), a child at (10,
    // 20) lands on (110, 70). A window without WS_CHILD keeps screen coordinates even if it has a
    // parent.
    if (parent && (style & WS_CHILD)) ClientToScreen(parent, &origin);
    // The sums are made in 64 bits and then saturated, so extreme positions stop at the limits of
    // LONG and do not wrap round.
    const int64_t left = int64_t{origin.x} + x, top = int64_t{origin.y} + y;
    w->rect = RECT{saturate(left), saturate(top), saturate(left + width), saturate(top + height)};
    // The extra bytes start at zero and are held to between 0 and 40, whatever the class asked
    // for.
    w->extraBytes.assign(size_t(std::clamp(c->windowExtra, 0, 40)), 0);
    resizeSurface(*w);
    HWND handle = static_cast<HWND>(addObject(w));
    if (!handle) return nullptr;
    // Handle and list entry must be in place before the first message, since deliver finds the
    // window by handle and the procedure may call back with it.
    w->handle = handle;
    desk().windows.push_back(handle);
    // The procedure sees the final position and size, with defaults already replaced. Title and
    // class are null, so this narrow structure can serve wide windows too.
    CREATESTRUCTA create{param, instance, menu,        parent,  height,  width,
                         y,     x,        LONG(style), nullptr, nullptr, exStyle};
    // If WM_NCCREATE is refused, WM_CREATE is not sent. Either refusal goes through DestroyWindow,
    // so the procedure still gets its WM_DESTROY and WM_NCDESTROY.
    if (!deliver(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        deliver(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // The visible flag is not taken from the style: ShowWindow sets it, sends WM_SHOWWINDOW and
    // marks the whole window for painting.
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

LONG_PTR* windowLong(Window& w, int index) {
    switch (index) {
        case GWLP_USERDATA:
            return &w.userData;
        default:
            // Null tells getLong and setLong that the index is unknown, and both then return 0.
            return nullptr;
    }
}

LONG_PTR getLong(HWND hwnd, int index) {
    auto w = findWindow(hwnd);
    if (!w) return 0;
    if (index >= 0) {
        // Indexes from 0 up are byte offsets, and the whole value must fit: with 16 extra bytes
        // and an 8-byte LONG_PTR, offset 8 is the last that works.
        if (size_t(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
        LONG_PTR v;
        // The offset need not be aligned for a LONG_PTR, hence the byte copy.
        std::memcpy(&v, w->extraBytes.data() + index, sizeof v);
        return v;
    }
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->procedure);
        case GWL_STYLE:
            return LONG_PTR(w->style);
        case GWL_EXSTYLE:
            return LONG_PTR(w->exStyle);
        default: {
            LONG_PTR* field = windowLong(*w, index);
            return field ? *field : 0;
        }
    }
}

LONG_PTR setLong(HWND hwnd, int index, LONG_PTR value) {
    auto w = findWindow(hwnd);
    if (!w) return 0;
    // The old value is read before anything is overwritten. A result of 0 is ambiguous: the old
    // value was 0, or the call failed.
    const LONG_PTR previous = getLong(hwnd, index);
    if (index >= 0) {
        if (size_t(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
        std::memcpy(w->extraBytes.data() + index, &value, sizeof value);
        return previous;
    }
    switch (index) {
        case GWLP_WNDPROC:
            // The next message delivered uses the new procedure. The old one is returned so that
            // the new one can call it through CallWindowProcA.
            w->procedure = reinterpret_cast<WNDPROC>(value);
            break;
        case GWL_STYLE:
            // Only the stored bits change. Visibility has its own field and does not follow
            // WS_VISIBLE, while WS_CHILD is read again by MoveWindow and DestroyWindow.
            w->style = DWORD(value);
            break;
        case GWL_EXSTYLE:
            w->exStyle = DWORD(value);
            break;
        default: {
            LONG_PTR* field = windowLong(*w, index);
            if (!field) return 0;
            *field = value;
        }
    }
    return previous;
}

BOOL unregisterClass(const void* name, bool wide) {
    auto& classes = desk().classes;
    WindowClass* c = findClass(name, wide);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    const std::u16string n = c->name;
    for (HWND h : desk().windows) {
        auto w = findWindow(h);
        // Windows keep the class name in UTF-8 and not a link to the class, so it is converted
        // back for the comparison.
        if (w && !w->destroyed && sameName(toUtf16(w->className.c_str()), n)) return FALSE;  // still in use
    }
    // The pointer from findClass is turned into an index, which relies on the classes being stored
    // contiguously.
    classes.erase(classes.begin() + (c - classes.data()));
    return TRUE;
}

template <typename Info>
BOOL classInfo(HINSTANCE instance, const void* name, bool wide, Info* out) {
    WindowClass* c = findClass(name, wide);
    // A global class answers for every instance; any other only for the one it was registered
    // with, and a null instance asks for the system's own classes, of which there are none here.
    if (!c || !out) return FALSE;
    if (!(c->style & CS_GLOBALCLASS) && (!instance || c->instance != instance)) return FALSE;
    out->style = c->style;
    out->lpfnWndProc = c->procedure;
    out->cbClsExtra = c->classExtra;
    out->cbWndExtra = c->windowExtra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = nullptr;
    // The caller gets back its own pointer or atom, not the registered spelling, so the string
    // lives only as long as the caller keeps it.
    out->lpszClassName = static_cast<decltype(out->lpszClassName)>(name);
    return TRUE;
}
}  // namespace

extern "C" {
ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName) return 0;
    // Names differing only in the case of A to Z count as the same class.
    if (findClass(wc->lpszClassName, false)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass c;
    // The name is copied, so the caller's string need not outlive the call.
    c.name = className(wc->lpszClassName, false);
    c.style = wc->style;
    c.procedure = wc->lpfnWndProc;
    c.classExtra = wc->cbClsExtra;
    c.windowExtra = wc->cbWndExtra;
    c.instance = wc->hInstance;
    c.icon = wc->hIcon;
    c.cursor = wc->hCursor;
    c.background = wc->hbrBackground;
    // Each registration takes the next number; removing a class does not give its number back.
    c.atom = desk().nextAtom++;
    desk().classes.push_back(c);
    return c.atom;
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName) return 0;
    // The real name has to be checked here, because RegisterClassA is given only a temporary one.
    if (findClass(wc->lpszClassName, true)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // The "?" fills the name until the class is stored, and the lines below replace it at once.
    WNDCLASSA narrow{wc->style, wc->lpfnWndProc, wc->cbClsExtra,    wc->cbWndExtra, wc->hInstance,
                     wc->hIcon, wc->hCursor,     wc->hbrBackground, nullptr,        "?"};
    const ATOM atom = RegisterClassA(&narrow);
    if (atom) {
        // The class just added is the last one, so this must directly follow the registration.
        desk().classes.back().name = className(wc->lpszClassName, true);
        desk().classes.back().wide = true;
    }
    return atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) { return unregisterClass(name, false); }
BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE) { return unregisterClass(name, true); }
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA* out) {
    return classInfo(instance, name, false, out);
}
BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR name, WNDCLASSW* out) {
    return classInfo(instance, name, true, out);
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR name, LPCSTR, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return createWindow(exStyle, name, false, style, x, y, width, height, parent, menu, instance, param);
}

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR name, LPCWSTR, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return createWindow(exStyle, name, true, style, x, y, width, height, parent, menu, instance, param);
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
    auto& d = desk();
    auto w = findWindow(hwnd);
    // The desktop cannot be destroyed, and a second call for the same window returns FALSE.
    if (!w || w->destroyed || hwnd == d.desktop) return FALSE;
    // Children go first, then the window itself.
    for (HWND h : std::vector<HWND>(d.windows)) {
        auto child = findWindow(h);
        // Only windows with WS_CHILD go with their parent; others that merely name it as parent
        // stay.
        if (child && child->parent == hwnd && (child->style & WS_CHILD)) DestroyWindow(h);
    }
    // Both messages go out while the handle still works, so the handlers can use the window one
    // last time.
    deliver(hwnd, WM_DESTROY, 0, 0);
    deliver(hwnd, WM_NCDESTROY, 0, 0);
    // The flag is set only now, because deliver refuses destroyed windows and would have swallowed
    // the two messages above.
    w->destroyed = true;
    if (d.capture == hwnd) d.capture = nullptr;
    if (d.focus == hwnd) d.focus = nullptr;
    // Messages still queued for the window are dropped, so a loop does not fetch them for a dead
    // handle.
    std::erase_if(d.queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase(d.windows, hwnd);
    // The handle goes last. The local pointer keeps the window itself alive until this returns.
    removeObject(hwnd);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hwnd) {
    auto w = findWindow(hwnd);
    return w && !w->destroyed;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    auto w = findWindow(hwnd);
    return w && !w->destroyed && w->visible;
}

HWND WINAPI GetParent(HWND hwnd) {
    auto w = findWindow(hwnd);
    return w ? w->parent : nullptr;
}

HWND WINAPI GetDesktopWindow() { return desk().desktop; }

BOOL WINAPI ShowWindow(HWND hwnd, int command) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    const BOOL wasVisible = w->visible;
    // Hiding keeps the surface and any pending update area, so the paint can still come once the
    // window is shown again.
    if (command == SW_HIDE) {
        w->visible = false;
        return wasVisible;
    }
    if (command == SW_SHOWMAXIMIZED) {
        const auto& d = desk();
        // The window is placed while still hidden if it was so before, so WM_MOVE and WM_SIZE come
        // ahead of WM_SHOWWINDOW.
        MoveWindow(hwnd, 0, 0, d.screenWidth, d.screenHeight, TRUE);
    }
    // Showing a window that is already visible sends no message and adds no repaint.
    if (!wasVisible) {
        w->visible = true;
        deliver(hwnd, WM_SHOWWINDOW, TRUE, 0);
        invalidate(*w, nullptr, true);
    }
    return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    // The paint goes straight to the procedure, ahead of queued messages. With nothing to update,
    // no WM_PAINT is sent.
    if (w->visible && !w->update.empty()) deliver(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed || hwnd == desk().desktop) return FALSE;
    POINT origin{0, 0};
    // The position is read as in createWindow: relative to the parent for a child, on the screen
    // for others.
    if (w->parent && (w->style & WS_CHILD)) ClientToScreen(w->parent, &origin);
    const int64_t left = int64_t{origin.x} + x, top = int64_t{origin.y} + y;
    const RECT old = w->rect;
    w->rect = RECT{saturate(left), saturate(top), saturate(left + std::max(width, 0)),
                   saturate(top + std::max(height, 0))};
    const bool resized =
        old.right - old.left != w->clientWidth() || old.bottom - old.top != w->clientHeight();
    // The surface is replaced before WM_SIZE, so a handler that draws at once draws on the new
    // size.
    if (resized) resizeSurface(*w);
    // Each message is sent only for a real change: a plain move gives no WM_SIZE, and a plain
    // resize no WM_MOVE.
    if (old.left != w->rect.left || old.top != w->rect.top) deliver(hwnd, WM_MOVE, 0, 0);
    // The size is packed with the width in the low 16 bits and the height above it: 640 by 480
    // gives 0x01E00280.
    if (resized)
        deliver(hwnd, WM_SIZE, 0,
                LPARAM((uint32_t(w->clientHeight() & 0xFFFF) << 16) | uint32_t(w->clientWidth() & 0xFFFF)));
    if (repaint) invalidate(*w, nullptr, true);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    auto w = findWindow(hwnd);
    if (!w || !rect) return FALSE;
    *rect = clientRect(*w);
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    auto w = findWindow(hwnd);
    if (!w || !rect) return FALSE;
    *rect = w->rect;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    auto w = findWindow(hwnd);
    if (!w || !point) return FALSE;
    // This undoes ClientToScreen: in a window at (100, 50), the screen point (110, 70) becomes
    // (10, 20). Where a result had to be saturated, the round trip is no longer exact.
    point->x = saturate(int64_t{point->x} - w->rect.left);
    point->y = saturate(int64_t{point->y} - w->rect.top);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    auto w = findWindow(hwnd);
    if (!w || !point) return FALSE;
    // createWindow and MoveWindow call this with (0, 0) to get a parent's origin; on failure the
    // point keeps its value.
    point->x = saturate(int64_t{point->x} + w->rect.left);
    point->y = saturate(int64_t{point->y} + w->rect.top);
    return TRUE;
}

// The values have no text in them, so the A and W forms share the same code.
LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) { return getLong(hwnd, index); }
LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return setLong(hwnd, index, value);
}
LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) { return getLong(hwnd, index); }
LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    return setLong(hwnd, index, value);
}

}  // extern "C"
