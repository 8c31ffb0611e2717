// The layer's blending: a shape with a transparency is drawn into a buffer beside a copy of the
// output under it, and the two are mixed back into the output when the shape is done.

#include <algorithm>
#include <utility>

#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_factory.h"
#include "gdi/win32v_layer.h"

namespace kes {
namespace {

/// What the technology capability of a device that takes shape transparency itself reads: a value
/// of the core library's own, which the system does not name.
constexpr int kDeviceBlendsItself = 74;

}  // namespace

// Makes a memory context that matches the output, with a 24-bit bitmap of the view's size selected
// into it. The bitmap is created against bitmapFor when one is given, otherwise against the new
// context. Null comes back only when the context fails; a failed bitmap still gives a context, so
// users of the pixels test the bitmap as well.
RXHANDLE Win32VLayer::makeBlendContext(RXHANDLE bitmapFor, HBITMAP& bitmap) {
    RXHANDLE context = RXCall<RXDc::CreateCompatibleDC>(outputHandle_);
    if (!context) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = subtractSaturated(viewRect_.right, viewRect_.left);
    // A positive height makes the rows bottom-up, which the row arithmetic in blendPixels depends
    // on.
    info.bmiHeader.biHeight = subtractSaturated(viewRect_.bottom, viewRect_.top);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = RXCall<RXDc::CreateDIBSection>(bitmapFor ? bitmapFor : context, &info, UINT{DIB_RGB_COLORS},
                                            &bits, HANDLE{nullptr}, DWORD{0});
    if (bitmap) RXCall<RXDc::SelectObject>(context, static_cast<HGDIOBJ>(bitmap));
    // With the layer's mapping on the buffer, shapes and copies use the same logical coordinates
    // there as on the output.
    applyMapping(context);
    return context;
}

// Tells the device the transparency, then redirects drawing into the blend buffer. Each call is
// paired with an endBlend for the same box, which BlendScope ensures.
void Win32VLayer::beginBlend(RECT box) {
    savedDeviceTransparency_ = static_cast<uint8_t>(
        RXCallOutput<RXOutput::Escape>(device(), static_cast<int32_t>(RXEscape::ShapeTransparency),
                                       intptr_t{transparency_}, static_cast<void*>(outputHandle_), nullptr) &
        0xFF);
    // Such a device gets the shape directly: blending_ stays false and drawHandle_ stays on the
    // output, so endBlend has only the device's value to put back.
    if (RXCall<RXDc::GetDeviceCaps>(outputHandle_, TECHNOLOGY) == kDeviceBlendsItself) return;
    // The buffers are kept from shape to shape and made only when missing. The shape buffer comes
    // first because the background bitmap is created against its context.
    if (!blendDC_) blendDC_ = makeBlendContext(nullptr, blendBitmap_);
    if (!blendDC_) return;
    copyClipToBlend();
    if (!backgroundDC_) backgroundDC_ = makeBlendContext(blendDC_, backgroundBitmap_);
    drawHandle_ = blendDC_;
    blending_ = true;
    box = Rect(box).normalised();
    const int w = Rect(box).inclusiveWidth();
    const int h = Rect(box).inclusiveHeight();
    // The shape buffer starts as a copy of the output, so pixels the shape leaves alone are mixed
    // with their own background and not with remains of an earlier shape.
    RXCall<RXDc::BitBlt>(blendDC_, int{box.left}, int{box.top}, w, h, outputHandle_, int{box.left},
                         int{box.top}, SRCCOPY);
    if (backgroundDC_) {
        RXCall<RXDc::BitBlt>(backgroundDC_, int{box.left}, int{box.top}, w, h, outputHandle_, int{box.left},
                             int{box.top}, SRCCOPY);
    }
}

// Gives the blend buffer the clip of the output. The result 1 means that a clip region exists; for
// any other result the buffer's clip is removed, since the buffer is reused and could still carry
// one from an earlier shape.
void Win32VLayer::copyClipToBlend() {
    RXHANDLE scratch = makeScratchRegion();
    if (RXCall<RXDc::GetClipRgn>(outputHandle_, scratch) == 1) {
        RXCall<RXDc::SelectClipRgn>(blendDC_, scratch);
    } else {
        RXCall<RXDc::SelectClipRgn>(blendDC_, static_cast<RXHANDLE>(nullptr));
    }
    deleteObject(scratch);
}

void Win32VLayer::endBlend(RECT box) {
    if (transparency_ != 0) {
        RXCallOutput<RXOutput::Escape>(device(), static_cast<int32_t>(RXEscape::ShapeTransparency),
                                       intptr_t{savedDeviceTransparency_}, static_cast<void*>(outputHandle_),
                                       nullptr);
    }
    if (!blending_) return;
    // Objects selected into the blend context go back before drawing leaves it.
    restoreSelection();
    // Drawing returns to the output before the mixed pixels are copied there.
    blending_ = false;
    drawHandle_ = outputHandle_;
    box = Rect(box).normalised();
    blendPixels(box);
    if (!backgroundDC_) return;
    RXCall<RXDc::BitBlt>(outputHandle_, int{box.left}, int{box.top}, int{Rect(box).inclusiveWidth()},
                         int{Rect(box).inclusiveHeight()}, backgroundDC_, int{box.left}, int{box.top},
                         SRCCOPY);
}

// Mixes the shape buffer into the background buffer in place, and endBlend then copies that to the
// output. An early return leaves the background as it was copied. The row arithmetic takes both
// buffers to have the same size and format.
void Win32VLayer::blendPixels(const RECT& box) {
    RECT device{};
    mappingMode_.logicalToDevice(box, device);
    BITMAP shape{};
    BITMAP background{};
    constexpr int kBitmapInfoSize = sizeof(BITMAP);
    if (!backgroundBitmap_ ||
        !RXCallOutput<RXOutput::GetObjectInfo>(this->device(), static_cast<HGDIOBJ>(blendBitmap_),
                                               kBitmapInfoSize, static_cast<void*>(&shape)) ||
        !RXCallOutput<RXOutput::GetObjectInfo>(this->device(), static_cast<HGDIOBJ>(backgroundBitmap_),
                                               kBitmapInfoSize, static_cast<void*>(&background))) {
        return;
    }
    if (shape.bmBitsPixel != 24 || shape.bmPlanes != 1 || !shape.bmBits || !background.bmBits) return;
    const int32_t w = std::min(shape.bmWidth, background.bmWidth);
    const int32_t h = std::min(shape.bmHeight, background.bmHeight);
    // A mapping may flip an axis, so the edges are ordered before they are clamped to the bitmap.
    // Device edges -5 and 700 in a bitmap 640 wide become 0 and 639, both inclusive.
    const int32_t left = std::max<int32_t>(std::min(device.left, device.right), 0);
    const int32_t right = std::min<int32_t>(std::max(device.left, device.right), w - 1);
    const int32_t top = std::max<int32_t>(std::min(device.top, device.bottom), 0);
    const int32_t bottom = std::min<int32_t>(std::max(device.top, device.bottom), h - 1);
    if (left > right || top > bottom) return;
    const int alpha = transparency_;
    const auto* shapeBits = static_cast<const uint8_t*>(shape.bmBits);
    auto* backgroundBits = static_cast<uint8_t*>(background.bmBits);
    const size_t stride = static_cast<size_t>(background.bmWidthBytes);
    // Device row y is memory row h - 1 - y: the bitmaps are bottom-up.
    for (int32_t y = top; y <= bottom; ++y) {
        const size_t row = static_cast<size_t>(h - 1 - y) * stride;
        // Three bytes make a pixel and the right column is included: columns 2 to 4 cover bytes 6
        // to 14 of the row.
        for (size_t i = row + size_t(left) * 3; i < row + size_t(right) * 3 + 3; ++i) {
            // The transparency weights the background. With transparency 64, background 100 and
            // shape 200, the sum is 6400 + 38200 = 44600, which shifts down to 174.
            backgroundBits[i] =
                static_cast<uint8_t>((backgroundBits[i] * alpha + shapeBits[i] * (255 - alpha)) >> 8);
        }
    }
}

// Must not run between beginBlend and endBlend, while drawHandle_ is the blend context.
void Win32VLayer::deleteBlendBuffers() {
    for (auto [context, bitmap] :
         {std::pair{&blendDC_, &blendBitmap_}, std::pair{&backgroundDC_, &backgroundBitmap_}}) {
        // The context goes first, because GDI does not delete a bitmap that is still selected into
        // one.
        if (*context) RXCall<RXDc::DeleteDC>(*context);
        deleteObject(static_cast<void*>(*bitmap));
        *context = nullptr;
        *bitmap = nullptr;
    }
}

void Win32VLayer::releaseBlendBuffers() { deleteBlendBuffers(); }

}  // namespace kes
