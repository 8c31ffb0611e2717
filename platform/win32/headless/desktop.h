#pragma once
// The window manager of the headless screen, shared by the files that keep its windows, its
// message queue, painting and input: one screen, one thread, one queue.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "window.h"

namespace headless {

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

Desktop& desk();

/// Calls a window's procedure at once; 0 for a window that is gone.
LRESULT deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
RECT clientRect(const Window& w);
/// Adds a rectangle of the client area, or all of it, to the window's update area.
void invalidate(Window& w, const RECT* rect, bool erase);
/// Gives the window a surface the size of its client area, keeping what overlaps.
void resizeSurface(Window& w);

}  // namespace headless
