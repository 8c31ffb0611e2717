#include "recording_blend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "win32/bitmap_info.h"

namespace rxcore {

namespace {

/// Shapes whose pixels pass this many are recorded without blending.
constexpr int64_t kLargestShapeImage = int64_t{1} << 24;
/// Pixels beyond a pen's width that its joins and ends may reach.
constexpr int kPenSlack = 2;

/// How wide the context's pen draws, in device pixels.
int penPixels(HDC dc) {
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    if (!pen) return 0;
    int width = 0;
    if (GetObjectType(pen) == OBJ_EXTPEN) {
        EXTLOGPEN ext{};
        if (GetObjectA(pen, int{sizeof ext}, &ext)) width = int(std::min<DWORD>(ext.elpWidth, 0x10000));
    } else {
        LOGPEN logical{};
        if (GetObjectA(pen, int{sizeof logical}, &logical))
            width = int(std::min<LONG>(std::abs(logical.lopnWidth.x), 0x10000));
    }
    POINT ends[2] = {{0, 0}, {width, width}};
    LPtoDP(dc, ends, 2);
    return int(
        std::max(std::llabs(int64_t{ends[1].x} - ends[0].x), std::llabs(int64_t{ends[1].y} - ends[0].y)));
}

/// A 32-bit top-down image of part of a recording's device, drawn on as the recording would be:
/// same mapping (moved to the part's corner), objects and modes.
class ShapeImage {
  public:
    ShapeImage(HDC recording, const RECT& part, uint8_t fill) {
        const int width = int(part.right - part.left);
        const int height = int(part.bottom - part.top);
        dc_ = CreateCompatibleDC(nullptr);
        if (!dc_) return;
        const BITMAPINFO info = figeng_win32::bitmapInfo(width, -height, 32);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (!bitmap_ || !bits_) return;
        size_ = size_t(width) * size_t(height) * 4;
        std::memset(bits_, fill, size_);
        previousBitmap_ = SelectObject(dc_, bitmap_);
        copyState(recording, part);
    }
    ~ShapeImage() {
        if (dc_) {
            if (previousPen_) SelectObject(dc_, previousPen_);
            if (previousBrush_) SelectObject(dc_, previousBrush_);
            if (previousBitmap_) SelectObject(dc_, previousBitmap_);
            DeleteDC(dc_);
        }
        if (bitmap_) DeleteObject(bitmap_);
    }
    ShapeImage(const ShapeImage&) = delete;
    ShapeImage& operator=(const ShapeImage&) = delete;

    [[nodiscard]] bool ready() const { return previousBitmap_ != nullptr; }
    [[nodiscard]] HDC dc() const { return dc_; }
    [[nodiscard]] uint8_t* bits() const { return static_cast<uint8_t*>(bits_); }
    [[nodiscard]] size_t size() const { return size_; }
    /// Back to one logical unit per pixel from (0, 0), for reading the image out.
    void unmap() {
        SetMapMode(dc_, MM_TEXT);
        SetWindowOrgEx(dc_, 0, 0, nullptr);
        SetViewportOrgEx(dc_, 0, 0, nullptr);
    }

  private:
    void copyState(HDC recording, const RECT& part) {
        SIZE windowExt{}, viewportExt{};
        POINT windowOrg{}, viewportOrg{}, position{};
        GetWindowExtEx(recording, &windowExt);
        GetViewportExtEx(recording, &viewportExt);
        GetWindowOrgEx(recording, &windowOrg);
        GetViewportOrgEx(recording, &viewportOrg);
        SetMapMode(dc_, GetMapMode(recording));
        SetWindowExtEx(dc_, int(windowExt.cx), int(windowExt.cy), nullptr);
        SetViewportExtEx(dc_, int(viewportExt.cx), int(viewportExt.cy), nullptr);
        SetWindowOrgEx(dc_, int(windowOrg.x), int(windowOrg.y), nullptr);
        SetViewportOrgEx(dc_, int(viewportOrg.x - part.left), int(viewportOrg.y - part.top), nullptr);
        if (HGDIOBJ pen = GetCurrentObject(recording, OBJ_PEN)) previousPen_ = SelectObject(dc_, pen);
        if (HGDIOBJ brush = GetCurrentObject(recording, OBJ_BRUSH)) previousBrush_ = SelectObject(dc_, brush);
        SetPolyFillMode(dc_, GetPolyFillMode(recording));
        SetBkMode(dc_, GetBkMode(recording));
        SetBkColor(dc_, GetBkColor(recording));
        SetTextColor(dc_, GetTextColor(recording));
        GetCurrentPositionEx(recording, &position);
        MoveToEx(dc_, int(position.x), int(position.y), nullptr);
    }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
    size_t size_ = 0;
    HGDIOBJ previousBitmap_ = nullptr;
    HGDIOBJ previousPen_ = nullptr;
    HGDIOBJ previousBrush_ = nullptr;
};

/// The device pixels a shape may touch: its points' box widened by its pen.
RECT devicePart(HDC recording, const RECT& bounds) {
    POINT corners[2] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
    LPtoDP(recording, corners, 2);
    const int64_t reach = int64_t{penPixels(recording)} + kPenSlack;
    auto clamp = [](int64_t v) {
        return LONG(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30));
    };
    return RECT{clamp(std::min(corners[0].x, corners[1].x) - reach),
                clamp(std::min(corners[0].y, corners[1].y) - reach),
                clamp(std::max(corners[0].x, corners[1].x) + reach + 1),
                clamp(std::max(corners[0].y, corners[1].y) + reach + 1)};
}

/// Turns the image drawn on black into premultiplied pixels of the given opacity where the image
/// drawn on white agrees with it (the shape covers them), and clear ones elsewhere. False when the
/// shape covers nothing.
bool keepCovered(ShapeImage& onBlack, const ShapeImage& onWhite, uint32_t opacity) {
    uint8_t* out = onBlack.bits();
    const uint8_t* other = onWhite.bits();
    bool covered = false;
    for (size_t i = 0; i < onBlack.size(); i += 4) {
        if (out[i] == other[i] && out[i + 1] == other[i + 1] && out[i + 2] == other[i + 2]) {
            for (size_t c = 0; c < 3; ++c) out[i + c] = uint8_t(out[i + c] * opacity / 255);
            out[i + 3] = uint8_t(opacity);
            covered = true;
        } else {
            std::memset(out + i, 0, 4);
        }
    }
    return covered;
}

}  // namespace

bool isRecording(HDC dc) {
    const DWORD kind = dc ? GetObjectType(dc) : 0;
    return kind == OBJ_ENHMETADC || kind == OBJ_METADC;
}

BOOL drawOnRecording(HDC recording, uint8_t transparency, const RECT& bounds,
                     const std::function<BOOL(HDC)>& draw) {
    // Only a plain copy can be learnt from two drawings; other raster operations go straight in.
    if (GetObjectType(recording) != OBJ_ENHMETADC || GetROP2(recording) != R2_COPYPEN) return draw(recording);
    const RECT part = devicePart(recording, bounds);
    const int64_t width = int64_t{part.right} - part.left, height = int64_t{part.bottom} - part.top;
    if (width <= 0 || height <= 0 || width * height > kLargestShapeImage) return draw(recording);
    ShapeImage onBlack(recording, part, 0x00);
    ShapeImage onWhite(recording, part, 0xFF);
    if (!onBlack.ready() || !onWhite.ready()) return draw(recording);
    const BOOL drawn = draw(onBlack.dc());
    draw(onWhite.dc());
    GdiFlush();
    POINT position{};
    GetCurrentPositionEx(onBlack.dc(), &position);
    MoveToEx(recording, int(position.x), int(position.y), nullptr);
    if (!keepCovered(onBlack, onWhite, 255U - transparency)) return drawn;
    onBlack.unmap();
    const int saved = SaveDC(recording);
    SetMapMode(recording, MM_TEXT);
    SetWindowOrgEx(recording, 0, 0, nullptr);
    SetViewportOrgEx(recording, 0, 0, nullptr);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(recording, int(part.left), int(part.top), int(width), int(height), onBlack.dc(), 0, 0,
                  int(width), int(height), blend);
    if (saved) RestoreDC(recording, saved);
    return drawn;
}

}  // namespace rxcore
