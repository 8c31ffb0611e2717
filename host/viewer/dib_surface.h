#pragma once
// A surface to draw on and read back: a memory device context holding a 32-bit top-down DIB section
// of its own, selected into it for the surface's lifetime.

#include <cstdint>

#include "win32/win32.h"

namespace figeng::host {

class DibSurface {
  public:
    /// Throws std::runtime_error when the context or the bitmap cannot be made. The pixels start
    /// black (all zero).
    DibSurface(int width, int height);
    ~DibSurface();
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Rows from the top, one 0x00RRGGBB value a pixel; call GdiFlush before reading drawn pixels.
    const uint32_t* bits() const { return bits_; }

    /// Paints the whole surface in one colour.
    void clear(COLORREF colour);

  private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const uint32_t* bits_ = nullptr;
};

}  // namespace figeng::host
