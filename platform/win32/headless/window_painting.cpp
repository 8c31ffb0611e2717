// Painting windows of the headless screen: their contexts, update areas and pixels.

#include <cstring>

#include "dc.h"
#include "desktop.h"

using namespace headless;

namespace {

HDC windowDc(HWND hwnd) {
    auto& d = desk();
    // A null window stands for the desktop.
    auto w = findWindow(hwnd ? hwnd : d.desktop);
    if (!w || w->destroyed) return nullptr;
    // The desktop's surface is made on first use; createWindow makes those of the other windows.
    if (!w->surface && w->handle == d.desktop) resizeSurface(*w);
    auto dc = std::make_shared<Dc>();
    dc->memory = false;
    // The context holds its window weakly, so an unreleased context does not keep a destroyed
    // window alive. WindowFromDC has to lock it for the same reason.
    dc->window = w;
    return addDc(std::move(dc));
}

}  // namespace

extern "C" {

// ---- Painting ------------------------------------------------------------------------------------

HDC WINAPI GetDC(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    return windowDc(hwnd);
}

// The outer rectangle and the client area are the same here, so one kind of context serves both.
HDC WINAPI GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

DWORD WINAPI GetGuiResources(HANDLE, DWORD flags) {
    if (flags == GR_USEROBJECTS) return DWORD(liveHandleCount({Kind::Window, Kind::Cursor}));
    if (flags != GR_GDIOBJECTS) return 0;
    return DWORD(liveHandleCount({Kind::Pen, Kind::ExtPen, Kind::Brush, Kind::Font, Kind::Bitmap,
                                  Kind::Region, Kind::Palette, Kind::Dc, Kind::EnhMetafile, Kind::Metafile}));
}

int WINAPI ReleaseDC(HWND, HDC hdc) {
    auto dc = findDc(hdc);
    // Only window contexts are released here; a memory context is refused with 0.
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
    // If no context can be had, this leaves before the update area is touched, so the paint is
    // still pending.
    if (!dc) return nullptr;
    // The area is copied before it is cleared: the context keeps its exact shape, while rcPaint
    // gets only the box around it.
    const PixelSet area = w->update;
    dc->paintArea = area;
    std::memset(ps, 0, sizeof *ps);
    ps->hdc = hdc;
    ps->rcPaint = area.box();
    const bool erase = w->eraseNeeded;
    // Clearing comes before WM_ERASEBKGND is sent, so whatever the handler invalidates is kept for
    // the next paint and not lost.
    w->update = PixelSet();
    w->eraseNeeded = false;
    w->painting = true;
    // fErase tells the painter whether it must still erase: a handler that returns 1 gives FALSE,
    // one that returns 0 gives TRUE.
    ps->fErase = erase ? !deliver(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) : FALSE;
    return hdc;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    auto w = findWindow(hwnd);
    if (!w || !ps) return FALSE;
    // The update area is left alone, since BeginPaint has already emptied it; anything in it now
    // was invalidated during the paint.
    w->painting = false;
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        // A null window marks every listed window whole. Hidden ones collect the area too, but
        // nextMessage passes over them until they are shown.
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
    // A region handle that is null or unknown means the whole client area.
    if (!r) return InvalidateRect(hwnd, nullptr, erase);
    // The region is clipped to the client area first, so no pixels outside the window can stay
    // pending.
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
    // A pending erase is dropped only when nothing is left to paint; after a partial validation it
    // still applies to the rest.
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
        // A region takes precedence, and the rectangle is then ignored.
        if (region)
            InvalidateRgn(hwnd, region, (flags & RDW_ERASE) != 0);
        else
            InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
    }
    // UpdateWindow sends WM_PAINT before returning, so the invalidation above has to come first.
    if ((flags & RDW_UPDATENOW) && hwnd) UpdateWindow(hwnd);
    return TRUE;
}

BOOL HeadlessGetWindowPixels(HWND hwnd, const uint32_t** pixels, int* width, int* height, int* stride) {
    auto w = findWindow(hwnd ? hwnd : desk().desktop);
    // The pixels are borrowed from the live surface and must not be freed. Ask again after a
    // resize, because resizeSurface puts another surface in place. The desktop has none until
    // something, such as windowDc, makes it.
    if (!w || w->destroyed || !w->surface || !pixels || !width || !height || !stride) return FALSE;
    *pixels = reinterpret_cast<const uint32_t*>(w->surface->bits());
    *width = w->surface->width();
    *height = w->surface->height();
    *stride = w->surface->stride();
    return TRUE;
}

}  // extern "C"
