// Windows of the headless screen: classes, creation and destruction, the message queue,
// invalidation and painting, capture, focus, the cursor, system colours and rectangles.

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "dc.h"
#include "saturate.h"
#include "win32/headless/kernel32.h"
#include "window.h"

using namespace headless;

namespace {

constexpr int kDefaultScreenWidth = 1024;
constexpr int kDefaultScreenHeight = 768;

struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    bool wide = false;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    ATOM atom = 0;
};

struct Cursor : Object {
    static constexpr Kind kKind = Kind::Cursor;
    Cursor() : Object(kKind) {}
    uintptr_t id = 0;
};

/// Everything the window manager keeps: one screen, one thread, one queue.
struct Desktop {
    std::vector<WindowClass> classes;
    ATOM nextAtom = 0xC000;
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<HWND> windows;  // in creation order
    HWND desktop = nullptr;
    HWND capture = nullptr;
    HWND focus = nullptr;
    POINT cursorPos{0, 0};
    HCURSOR cursor = nullptr;
    std::map<uintptr_t, HCURSOR> systemCursors;
    std::map<int, HBRUSH> colourBrushes;
    int screenWidth = kDefaultScreenWidth;
    int screenHeight = kDefaultScreenHeight;

    Desktop() {
        auto w = std::make_shared<Window>();
        w->className = "#32769";
        w->rect = RECT{0, 0, screenWidth, screenHeight};
        w->visible = true;
        w->stock = true;
        desktop = static_cast<HWND>(addObject(w));
        w->handle = desktop;
    }
};

Desktop& desk() {
    static Desktop instance;
    return instance;
}

bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

/// A class name given as a string or as an atom in the low word of the pointer.
std::u16string className(const void* name, bool wide) {
    const auto value = reinterpret_cast<uintptr_t>(name);
    if (value <= 0xFFFF) return u"#" + toUtf16(std::to_string(value).c_str());
    if (wide) return std::u16string(static_cast<const char16_t*>(name));
    return toUtf16(static_cast<const char*>(name));
}

WindowClass* findClass(const void* name, bool wide) {
    const auto value = reinterpret_cast<uintptr_t>(name);
    for (auto& c : desk().classes) {
        if (value <= 0xFFFF ? c.atom == value : sameName(c.name, className(name, wide))) return &c;
    }
    return nullptr;
}

/// Gives the window a surface the size of its client area, keeping what overlaps.
void resizeSurface(Window& w) {
    const int width = std::clamp(w.clientWidth(), 0, int(kMaxSurfaceSide));
    const int height = std::clamp(w.clientHeight(), 0, int(kMaxSurfacePixels / std::max(width, 1)));
    auto fresh = Surface::make(width, std::min(height, int(kMaxSurfaceSide)), 32, false);
    if (fresh && w.surface) {
        const int cw = std::min(fresh->width(), w.surface->width()),
                  ch = std::min(fresh->height(), w.surface->height());
        for (int y = 0; y < ch; ++y) std::memcpy(fresh->row(y), w.surface->row(y), size_t(cw) * 4);
    }
    w.surface = fresh;
}

RECT clientRect(const Window& w) { return RECT{0, 0, w.clientWidth(), w.clientHeight()}; }

void invalidate(Window& w, const RECT* rect, bool erase) {
    const RECT whole = clientRect(w);
    RECT r = whole;
    if (rect) IntersectRect(&r, rect, &whole);
    w.update = PixelSet::combine(w.update, PixelSet(r), RGN_OR);
    if (erase) w.eraseNeeded = true;
}

LRESULT callProcedure(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!w.procedure) return 0;
    // The window may die inside its own procedure; keep it alive for the call.
    auto keep = findWindow(w.handle);
    return w.procedure(w.handle, message, wParam, lParam);
}

LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return 0;
    return callProcedure(*w, message, wParam, lParam);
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
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    auto w = std::make_shared<Window>();
    w->procedure = c->procedure;
    w->wideProcedure = c->wide;
    w->className = toUtf8(c->name.data(), c->name.size());
    w->background = c->background;
    w->cursor = c->cursor;
    w->style = style;
    w->exStyle = exStyle;
    w->parent = parent;
    POINT origin{0, 0};
    if (parent && (style & WS_CHILD)) ClientToScreen(parent, &origin);
    const int64_t left = int64_t{origin.x} + x, top = int64_t{origin.y} + y;
    w->rect = RECT{saturate(left), saturate(top), saturate(left + width), saturate(top + height)};
    w->extraBytes.assign(size_t(std::clamp(c->windowExtra, 0, 40)), 0);
    resizeSurface(*w);
    HWND handle = static_cast<HWND>(addObject(w));
    if (!handle) return nullptr;
    w->handle = handle;
    desk().windows.push_back(handle);
    CREATESTRUCTA create{param, instance, menu,        parent,  height,  width,
                         y,     x,        LONG(style), nullptr, nullptr, exStyle};
    if (!send(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        send(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

/// The next message for a window and range, or false; paints come when nothing else waits.
bool nextMessage(MSG& msg, HWND hwnd, UINT first, UINT last, bool remove) {
    auto& d = desk();
    auto matches = [&](const MSG& m) {
        if (hwnd && m.hwnd != hwnd) return false;
        if (first == 0 && last == 0) return true;
        return m.message >= first && m.message <= last;
    };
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
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    auto& d = desk();
    if (d.queue.size() >= 10000) return FALSE;  // the system's queue limit
    d.queue.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), d.cursorPos, 0});
    return TRUE;
}

BOOL getMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    if (!msg || (hwnd && !IsWindow(hwnd))) return -1;
    // Nothing arrives on a headless screen while we wait (no input, no timers): an empty queue
    // is reported as an error rather than waited on for ever.
    if (!nextMessage(*msg, hwnd, first, last, true)) return -1;
    return msg->message != WM_QUIT;
}

LRESULT dispatch(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    return send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    auto w = findWindow(hwnd);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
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
    static const uintptr_t known[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                      32644, 32645, 32646, 32648, 32649, 32650, 32651};
    if (std::find(std::begin(known), std::end(known), id) == std::end(known)) return nullptr;
    auto& d = desk();
    auto& slot = d.systemCursors[id];
    if (!slot) {
        auto c = std::make_shared<Cursor>();
        c->id = id;
        c->stock = true;
        slot = static_cast<HCURSOR>(addObject(c));
    }
    return slot;
}

LONG_PTR* windowLong(Window& w, int index) {
    switch (index) {
        case GWLP_USERDATA:
            return &w.userData;
        default:
            return nullptr;
    }
}

LONG_PTR getLong(HWND hwnd, int index) {
    auto w = findWindow(hwnd);
    if (!w) return 0;
    if (index >= 0) {
        if (size_t(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
        LONG_PTR v;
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
    const LONG_PTR previous = getLong(hwnd, index);
    if (index >= 0) {
        if (size_t(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
        std::memcpy(w->extraBytes.data() + index, &value, sizeof value);
        return previous;
    }
    switch (index) {
        case GWLP_WNDPROC:
            w->procedure = reinterpret_cast<WNDPROC>(value);
            break;
        case GWL_STYLE:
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

HDC windowDc(HWND hwnd) {
    auto& d = desk();
    auto w = findWindow(hwnd ? hwnd : d.desktop);
    if (!w || w->destroyed) return nullptr;
    if (!w->surface && w->handle == d.desktop) resizeSurface(*w);
    auto dc = std::make_shared<Dc>();
    dc->memory = false;
    dc->window = w;
    return addDc(std::move(dc));
}

}  // namespace

namespace headless {

std::shared_ptr<Window> findWindow(HWND window) { return find<Window>(window); }

}  // namespace headless

namespace {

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
        if (w && !w->destroyed && sameName(toUtf16(w->className.c_str()), n)) return FALSE;  // still in use
    }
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
    out->lpszClassName = static_cast<decltype(out->lpszClassName)>(name);
    return TRUE;
}
}  // namespace

extern "C" {

// ---- Classes and windows -------------------------------------------------------------------------

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName) return 0;
    if (findClass(wc->lpszClassName, false)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass c;
    c.name = className(wc->lpszClassName, false);
    c.style = wc->style;
    c.procedure = wc->lpfnWndProc;
    c.classExtra = wc->cbClsExtra;
    c.windowExtra = wc->cbWndExtra;
    c.instance = wc->hInstance;
    c.icon = wc->hIcon;
    c.cursor = wc->hCursor;
    c.background = wc->hbrBackground;
    c.atom = desk().nextAtom++;
    desk().classes.push_back(c);
    return c.atom;
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName) return 0;
    if (findClass(wc->lpszClassName, true)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WNDCLASSA narrow{wc->style, wc->lpfnWndProc, wc->cbClsExtra,    wc->cbWndExtra, wc->hInstance,
                     wc->hIcon, wc->hCursor,     wc->hbrBackground, nullptr,        "?"};
    const ATOM atom = RegisterClassA(&narrow);
    if (atom) {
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
    if (!w || w->destroyed || hwnd == d.desktop) return FALSE;
    // Children go first, then the window itself.
    for (HWND h : std::vector<HWND>(d.windows)) {
        auto child = findWindow(h);
        if (child && child->parent == hwnd && (child->style & WS_CHILD)) DestroyWindow(h);
    }
    send(hwnd, WM_DESTROY, 0, 0);
    send(hwnd, WM_NCDESTROY, 0, 0);
    w->destroyed = true;
    if (d.capture == hwnd) d.capture = nullptr;
    if (d.focus == hwnd) d.focus = nullptr;
    std::erase_if(d.queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase(d.windows, hwnd);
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
    if (command == SW_HIDE) {
        w->visible = false;
        return wasVisible;
    }
    if (command == SW_SHOWMAXIMIZED) {
        const auto& d = desk();
        MoveWindow(hwnd, 0, 0, d.screenWidth, d.screenHeight, TRUE);
    }
    if (!wasVisible) {
        w->visible = true;
        send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        invalidate(*w, nullptr, true);
    }
    return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    if (w->visible && !w->update.empty()) send(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed || hwnd == desk().desktop) return FALSE;
    POINT origin{0, 0};
    if (w->parent && (w->style & WS_CHILD)) ClientToScreen(w->parent, &origin);
    const int64_t left = int64_t{origin.x} + x, top = int64_t{origin.y} + y;
    const RECT old = w->rect;
    w->rect = RECT{saturate(left), saturate(top), saturate(left + std::max(width, 0)),
                   saturate(top + std::max(height, 0))};
    const bool resized =
        old.right - old.left != w->clientWidth() || old.bottom - old.top != w->clientHeight();
    if (resized) resizeSurface(*w);
    if (old.left != w->rect.left || old.top != w->rect.top) send(hwnd, WM_MOVE, 0, 0);
    if (resized)
        send(hwnd, WM_SIZE, 0,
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
    point->x = saturate(int64_t{point->x} - w->rect.left);
    point->y = saturate(int64_t{point->y} - w->rect.top);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    auto w = findWindow(hwnd);
    if (!w || !point) return FALSE;
    point->x = saturate(int64_t{point->x} + w->rect.left);
    point->y = saturate(int64_t{point->y} + w->rect.top);
    return TRUE;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) { return getLong(hwnd, index); }
LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return setLong(hwnd, index, value);
}
LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) { return getLong(hwnd, index); }
LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    return setLong(hwnd, index, value);
}

// ---- Messages ------------------------------------------------------------------------------------

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcedure(hwnd, message, wParam, lParam);
}
LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcedure(hwnd, message, wParam, lParam);
}
LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}
LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return send(hwnd, message, wParam, lParam);
}
LRESULT WINAPI SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return send(hwnd, message, wParam, lParam);
}
BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(hwnd, message, wParam, lParam);
}
BOOL WINAPI PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(hwnd, message, wParam, lParam);
}

void WINAPI PostQuitMessage(int exitCode) {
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
    if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_TAB ||
        key == VK_BACK || key == VK_ESCAPE)
        ch = key;
    else if (key >= 'A' && key <= 'Z')
        ch = key + 32;
    if (ch) post(msg->hwnd, WM_CHAR, ch, msg->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) { return dispatch(msg); }
LRESULT WINAPI DispatchMessageW(const MSG* msg) { return dispatch(msg); }

// ---- Painting ------------------------------------------------------------------------------------

HDC WINAPI GetDC(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    return windowDc(hwnd);
}

HDC WINAPI GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

DWORD WINAPI GetGuiResources(HANDLE, DWORD flags) {
    if (flags == GR_USEROBJECTS) return DWORD(liveHandleCount({Kind::Window, Kind::Cursor}));
    if (flags != GR_GDIOBJECTS) return 0;
    return DWORD(liveHandleCount({Kind::Pen, Kind::ExtPen, Kind::Brush, Kind::Font, Kind::Bitmap,
                                  Kind::Region, Kind::Palette, Kind::Dc, Kind::EnhMetafile, Kind::Metafile}));
}

int WINAPI ReleaseDC(HWND, HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc || dc->memory) return 0;
    return removeObject(hdc) ? 1 : 0;
}

HWND WINAPI WindowFromDC(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc || dc->memory) return nullptr;
    auto w = dc->window.lock();
    return w ? w->handle : nullptr;
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed || !ps) return nullptr;
    HDC hdc = windowDc(hwnd);
    auto dc = findDc(hdc);
    if (!dc) return nullptr;
    const PixelSet area = w->update;
    dc->paintArea = area;
    std::memset(ps, 0, sizeof *ps);
    ps->hdc = hdc;
    ps->rcPaint = area.box();
    const bool erase = w->eraseNeeded;
    w->update = PixelSet();
    w->eraseNeeded = false;
    w->painting = true;
    ps->fErase = erase ? !send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) : FALSE;
    return hdc;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    auto w = findWindow(hwnd);
    if (!w || !ps) return FALSE;
    w->painting = false;
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        for (HWND h : desk().windows) InvalidateRect(h, nullptr, erase);
        return TRUE;
    }
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    invalidate(*w, rect, erase);
    return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    auto r = find<Region>(region);
    if (!r) return InvalidateRect(hwnd, nullptr, erase);
    w->update = PixelSet::combine(w->update, r->pixels.intersect(PixelSet(clientRect(*w))), RGN_OR);
    if (erase) w->eraseNeeded = true;
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    if (!rect)
        w->update = PixelSet();
    else
        w->update = PixelSet::combine(w->update, PixelSet(*rect), RGN_DIFF);
    if (w->update.empty()) w->eraseNeeded = false;
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    auto w = findWindow(hwnd);
    if (!w || w->destroyed) return FALSE;
    if (rect) *rect = w->update.box();
    return !w->update.empty();
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN region, BOOL) {
    auto w = findWindow(hwnd);
    auto r = find<Region>(region);
    if (!w || !r) return ERROR;
    r->pixels = w->update;
    return r->pixels.complexity();
}

BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    if (flags & RDW_INVALIDATE) {
        if (region)
            InvalidateRgn(hwnd, region, (flags & RDW_ERASE) != 0);
        else
            InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
    }
    if ((flags & RDW_UPDATENOW) && hwnd) UpdateWindow(hwnd);
    return TRUE;
}

// ---- Input state ---------------------------------------------------------------------------------

HWND WINAPI SetCapture(HWND hwnd) {
    auto& d = desk();
    const HWND previous = d.capture;
    if (IsWindow(hwnd)) d.capture = hwnd;
    return previous;
}

BOOL WINAPI ReleaseCapture() {
    auto& d = desk();
    const HWND previous = d.capture;
    d.capture = nullptr;
    if (previous) send(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND WINAPI GetCapture() { return desk().capture; }

HWND WINAPI SetFocus(HWND hwnd) {
    auto& d = desk();
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    const HWND previous = d.focus;
    if (previous == hwnd) return previous;
    d.focus = hwnd;
    if (previous) send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd) send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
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
    d.cursorPos = POINT{std::clamp(x, 0, d.screenWidth - 1), std::clamp(y, 0, d.screenHeight - 1)};
    return TRUE;
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) { return loadCursor(instance, name); }
HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) { return loadCursor(instance, name); }

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    auto& d = desk();
    const HCURSOR previous = d.cursor;
    d.cursor = cursor && find<Cursor>(cursor) ? cursor : nullptr;
    return previous;
}

HCURSOR WINAPI GetCursor() { return desk().cursor; }

SHORT WINAPI GetKeyState(int) { return 0; }

// ---- System values and rectangles ----------------------------------------------------------------

DWORD WINAPI GetSysColor(int index) {
    static const COLORREF colours[31] = {
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
        RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
        RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
        RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
        RGB(240, 240, 240)};
    return index >= 0 && index < 31 ? colours[index] : 0;
}

HBRUSH WINAPI GetSysColorBrush(int index) {
    if (index < 0 || index >= 31) return nullptr;
    auto& slot = desk().colourBrushes[index];
    if (!slot) {
        slot = CreateSolidBrush(GetSysColor(index));
        if (auto b = find<Brush>(slot)) b->stock = true;
    }
    return slot;
}

int WINAPI GetSystemMetrics(int index) {
    const auto& d = desk();
    switch (index) {
        case SM_CXSCREEN:
            return d.screenWidth;
        case SM_CYSCREEN:
            return d.screenHeight;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 17;
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        default:
            return 0;
    }
}

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL WINAPI IsRectEmpty(const RECT* rect) {
    return !rect || rect->left >= rect->right || rect->top >= rect->bottom;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT p) {
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}

BOOL WINAPI IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(a) || IsRectEmpty(b) || r.left >= r.right || r.top >= r.bottom) {
        *out = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *out = r;
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    if (IsRectEmpty(a)) {
        *out = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
        return !IsRectEmpty(b);
    }
    if (IsRectEmpty(b)) {
        *out = *a;
        return TRUE;
    }
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = RECT{saturate(int64_t{rect->left} + dx), saturate(int64_t{rect->top} + dy),
                 saturate(int64_t{rect->right} + dx), saturate(int64_t{rect->bottom} + dy)};
    return TRUE;
}

BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = RECT{saturate(int64_t{rect->left} - dx), saturate(int64_t{rect->top} - dy),
                 saturate(int64_t{rect->right} + dx), saturate(int64_t{rect->bottom} + dy)};
    return TRUE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL WINAPI CopyRect(LPRECT out, const RECT* source) {
    if (!out || !source) return FALSE;
    *out = *source;
    return TRUE;
}

BOOL HeadlessGetWindowPixels(HWND hwnd, const uint32_t** pixels, int* width, int* height, int* stride) {
    auto w = findWindow(hwnd ? hwnd : desk().desktop);
    if (!w || w->destroyed || !w->surface || !pixels || !width || !height || !stride) return FALSE;
    *pixels = reinterpret_cast<const uint32_t*>(w->surface->bits());
    *width = w->surface->width();
    *height = w->surface->height();
    *stride = w->surface->stride();
    return TRUE;
}

void HeadlessSetScreenSize(int width, int height) {
    auto& d = desk();
    d.screenWidth = std::clamp(width, 1, int(kMaxSurfaceSide));
    d.screenHeight = std::clamp(height, 1, int(kMaxSurfaceSide));
    if (auto w = findWindow(d.desktop)) {
        w->rect = RECT{0, 0, d.screenWidth, d.screenHeight};
        if (w->surface) resizeSurface(*w);
    }
}

}  // extern "C"
