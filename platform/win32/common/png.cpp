#include "win32/png.h"

#include <cstdio>
#include <vector>

#include "win32/bitmap_info.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace figeng_png {
namespace {

/// Writes the encoded bytes to path, checking every write and the close: a full disk or a
/// device that takes nothing fails here rather than leaving a short file behind in silence.
bool writeFile(const char* path, int width, int height, const std::vector<unsigned char>& rgb) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    struct Sink {
        std::FILE* file;
        bool ok;
    } sink{file, true};
    const auto put = [](void* context, void* data, int size) {
        auto* out = static_cast<Sink*>(context);
        if (out->ok && size > 0) out->ok = std::fwrite(data, 1, size_t(size), out->file) == size_t(size);
    };
    const bool encoded = stbi_write_png_to_func(put, &sink, width, height, 3, rgb.data(), width * 3) != 0;
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return encoded && sink.ok && flushed && closed;
}

/// Reads a bitmap as top-down 32-bit rows and writes them as RGB.
bool writeBitmap(HDC dc, HBITMAP bitmap, const char* path) {
    BITMAP bm{};
    if (!path || GetObjectA(bitmap, sizeof bm, &bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
    BITMAPINFO info = figeng_win32::bitmapInfo(bm.bmWidth, -bm.bmHeight, 32);
    const size_t pixels = size_t(bm.bmWidth) * size_t(bm.bmHeight);
    std::vector<unsigned char> bgra(pixels * 4);
    if (GetDIBits(dc, bitmap, 0, UINT(bm.bmHeight), bgra.data(), &info, DIB_RGB_COLORS) != bm.bmHeight)
        return false;
    std::vector<unsigned char> rgb(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
        rgb[3 * i] = bgra[4 * i + 2];
        rgb[3 * i + 1] = bgra[4 * i + 1];
        rgb[3 * i + 2] = bgra[4 * i];
    }
    return writeFile(path, bm.bmWidth, bm.bmHeight, rgb);
}

}  // namespace

bool saveBitmap(HBITMAP bitmap, const char* path) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return false;
    const bool ok = writeBitmap(dc, bitmap, path);
    DeleteDC(dc);
    return ok;
}

bool saveRect(HDC source, const RECT& rect, const char* path) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (!source || width <= 0 || height <= 0) return false;
    // The copy goes through a bitmap compatible with the screen, so any source depth will do.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    bool ok = false;
    if (memory && copy) {
        HGDIOBJ old = SelectObject(memory, copy);
        // The source is read in device units, whatever its mapping.
        const int saved = SaveDC(source);
        SetMapMode(source, MM_TEXT);
        SetWindowOrgEx(source, 0, 0, nullptr);
        SetViewportOrgEx(source, 0, 0, nullptr);
        ok = BitBlt(memory, 0, 0, width, height, source, rect.left, rect.top, SRCCOPY) != FALSE;
        RestoreDC(source, saved);
        SelectObject(memory, old);
        ok = ok && writeBitmap(memory, copy, path);
    }
    if (copy) DeleteObject(copy);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

bool saveWindow(HWND window, const char* path) {
    RECT client{};
    if (!GetClientRect(window, &client)) return false;
    HDC dc = GetDC(window);
    const bool ok = saveRect(dc, client, path);
    ReleaseDC(window, dc);
    return ok;
}

}  // namespace figeng_png
