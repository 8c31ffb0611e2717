#pragma once
// Saving pictures as PNG files, for tests and tools. Written against the system calls alone, so
// it works the same on the headless device and on Windows.

#include "win32/win32.h"

namespace figeng_png {

/// Writes a bitmap that is not selected into a context (any GetDIBits can read) as an opaque
/// RGB picture; false when the bitmap cannot be read or the file not written.
bool saveBitmap(HBITMAP bitmap, const char* path);

/// Writes what a window's client area shows now.
bool saveWindow(HWND window, const char* path);

/// Writes the pixels of a rectangle of a device context, in device units.
bool saveRect(HDC dc, const RECT& rect, const char* path);

}  // namespace figeng_png
