/*
 * Builds a memory context around its own bitmap, fills it on request and releases both at the end.
 */
#include "viewer/dib_surface.h"

#include <stdexcept>

#include "win32/bitmap_info.h"

namespace figeng::host {

DibSurface::DibSurface(int width, int height) : width_(width), height_(height) {
    const BITMAPINFO info = figeng_win32::bitmapInfo(width, -height, 32);
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    if (dc_) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The destructor does not run when a constructor throws, so whatever was made is released
    // here.
    if (!bitmap_ || !bits) {
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
        throw std::runtime_error("a 32-bit memory surface could not be made");
    }
    bits_ = static_cast<const uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

DibSurface::~DibSurface() {
    // A bitmap cannot be deleted while selected, so the displaced one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

void DibSurface::clear(COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width_, height_};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
}

}  // namespace figeng::host
