#pragma once
// The header that memory surfaces and pixel reads describe their bitmaps with. Written against
// the system's names alone, so it serves on the headless device and on Windows.

#include "win32/win32.h"

namespace figeng_win32 {

/// An uncompressed bitmap of `bits` bits a pixel and no colour table; a negative height makes
/// it top-down.
inline BITMAPINFO bitmapInfo(LONG width, LONG height, WORD bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bits;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace figeng_win32
