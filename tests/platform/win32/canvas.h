#pragma once
// A small drawing surface for the device tests: a bottom-up 24-bit DIB section in a memory
// context, white at first, whose pixels are read straight from its bytes.

#include <algorithm>
#include <string>

#include "win32/bitmap_info.h"
#include "win32/win32.h"

namespace figeng_test {

/// A bitmap header with room for a full colour table (or the three masks of BI_BITFIELDS).
struct DibInfo {
    BITMAPINFOHEADER header{};
    RGBQUAD colours[256]{};
    DibInfo(int width, int height, int bits, DWORD compression = BI_RGB)
        : header(figeng_win32::bitmapInfo(width, height, WORD(bits)).bmiHeader) {
        header.biCompression = compression;
    }
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
    COLORREF colour(size_t i) const {
        return RGB(colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue);
    }
};

/// A DIB section selected into a memory context of its own; both go with it.
class MemorySection {
  public:
    explicit MemorySection(const BITMAPINFO& info) : dc_(CreateCompatibleDC(nullptr)) {
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~MemorySection() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemorySection(const MemorySection&) = delete;
    MemorySection& operator=(const MemorySection&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    unsigned char* bytes() const { return static_cast<unsigned char*>(bits_); }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

class Canvas : public MemorySection {
  public:
    Canvas(int width, int height)
        : MemorySection(figeng_win32::bitmapInfo(width, height, 24)), width_(width), height_(height) {
        PatBlt(dc(), 0, 0, width, height, WHITENESS);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return ((width_ * 24 + 31) / 32) * 4; }

    /// The colour at a pixel, read from the section's own bytes (the bottom row comes first).
    COLORREF at(int x, int y) const {
        const unsigned char* p = bytes() + size_t(height_ - 1 - y) * size_t(stride()) + size_t(3 * x);
        return RGB(p[2], p[1], p[0]);
    }

    /// The pixels of a rectangle as text, one line per row: '.' white, '#' black, 'r', 'g', 'b'
    /// the pure primaries, '?' anything else.
    std::string art(int left, int top, int right, int bottom) const {
        std::string out;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) out += symbol(at(x, y));
            out += '\n';
        }
        return out;
    }
    std::string art() const { return art(0, 0, width_, height_); }

    /// The box of every pixel that is not white; empty (left past right) when all are.
    RECT inkBox() const {
        RECT r{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (at(x, y) != RGB(255, 255, 255)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }

    /// How many pixels of the whole canvas have a colour.
    int count(COLORREF colour) const {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) n += at(x, y) == colour;
        return n;
    }

    static char symbol(COLORREF c) {
        switch (c) {
            case RGB(255, 255, 255):
                return '.';
            case RGB(0, 0, 0):
                return '#';
            case RGB(255, 0, 0):
                return 'r';
            case RGB(0, 255, 0):
                return 'g';
            case RGB(0, 0, 255):
                return 'b';
            default:
                return '?';
        }
    }

  private:
    int width_;
    int height_;
};

/// UTF-16 text as the wide interface takes it (wchar_t on Windows, char16_t elsewhere).
inline LPCWSTR wide(const char16_t* text) { return reinterpret_cast<LPCWSTR>(text); }

/// Selects an object for the life of the guard and deletes it afterwards.
class Selected {
  public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

  private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
};

}  // namespace figeng_test
