#pragma once
// Windows of the headless screen: each is an in-memory surface the size of its client area, with
// its class, styles, extra bytes and update region.

#include <memory>
#include <string>
#include <vector>

#include "objects.h"
#include "win32/headless/user32.h"

namespace headless {

struct Window : Object {
    static constexpr Kind kKind = Kind::Window;
    Window() : Object(kKind) {}

    HWND handle = nullptr;
    WNDPROC procedure = nullptr;
    bool wideProcedure = false;
    std::string className;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    /// Outer rectangle in screen coordinates; the client area is the same rectangle.
    RECT rect{};
    std::vector<uint8_t> extraBytes;
    LONG_PTR userData = 0;
    bool visible = false;
    bool destroyed = false;
    PixelSet update;
    bool eraseNeeded = false;
    bool painting = false;
    std::shared_ptr<Surface> surface;

    int clientWidth() const { return rect.right - rect.left; }
    int clientHeight() const { return rect.bottom - rect.top; }
};

std::shared_ptr<Window> findWindow(HWND window);

}  // namespace headless
