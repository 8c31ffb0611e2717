// The layer's images and text: bitmaps copied from other layers, and lines of text measured and
// drawn with a font and a solid brush.

#include <algorithm>
#include <memory>
#include <string_view>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "gdi/scoped_state.h"
#include "gdi/win32v_factory.h"
#include "gdi/win32v_layer.h"
#include "gdi/win32v_objects.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"

namespace kes {
namespace {

/// Cuts text at code 10 and calls visit(index, line) for each line, empty ones included; a final
/// code 10 starts no line.
template <class Visit>
void forEachLine(std::u16string_view text, Visit visit) {
    // The text "a", 10, 10, "b" gives (0, "a"), (1, ""), (2, "b"), while "a", 10 gives only (0,
    // "a"). Empty text still gives one visit, (0, "").
    size_t start = 0;
    int32_t index = 0;
    while (true) {
        const size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) {
            visit(index, text.substr(start));
            return;
        }
        visit(index, text.substr(start, end - start));
        start = end + 1;
        if (start >= text.size()) return;
        ++index;
    }
}

/// The device font of a font: a font without a device object gets one without a handle, so only
/// fonts carrying a stock font reach the device with one.
HGDIOBJ fontHandle(RXDEVICE device, const Font* font) {
    if (!font) return nullptr;
    // The device object is made at the first use and handed to the font, so later calls find it
    // there.
    if (!font->sysData()) font->adoptSysData(std::make_unique<Win32VFont>(device, *font));
    // Device data of another type yields a null handle.
    const auto* object = dynamic_cast<const Win32VStyleObject*>(font->sysData());
    return object ? object->handle() : nullptr;
}

int32_t lineHeight(RXHANDLE handle) {
    // Zeroed first, so a call that fills nothing in gives a height of 0.
    TEXTMETRICW metrics{};
    RXCall<RXDc::TextMetrics>(handle, &metrics);
    return metrics.tmHeight;
}

UINT textAlignFlags(TextHAlign hAlign, TextVAlign vAlign) {
    // Both starting flags are zero in GDI, so the cases can add theirs with a plain or. Middle
    // adds nothing and is placed like Top.
    UINT flags = TA_LEFT | TA_TOP;
    switch (hAlign) {
        case TextHAlign::Right:
            flags |= TA_RIGHT;
            break;
        case TextHAlign::Centre:
            flags |= TA_CENTER;
            break;
        case TextHAlign::Left:
            break;
    }
    switch (vAlign) {
        case TextVAlign::Bottom:
            flags |= TA_BOTTOM;
            break;
        case TextVAlign::Baseline:
            flags |= TA_BASELINE;
            break;
        case TextVAlign::Top:
        case TextVAlign::Middle:
            break;
    }
    return flags;
}

}  // namespace

// Copies a block without scaling. An image that has no layer gets one for the length of this call.
void Win32VLayer::drawImage(GdiImage& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width,
                            int32_t height) {
    auto* bitmap = dynamic_cast<Win32VBitmap*>(&image);
    if (!bitmap) throwError(ERROR_INVALID_STATE, "the image is not a device bitmap");
    // Declared before the two scoped handles so that it is destroyed after them; the source handle
    // must not outlive its layer.
    std::unique_ptr<GdiLayer> temporary;
    GdiLayer* source = bitmap->imageLayer();
    if (!source) {
        temporary = factory_->createImageLayer(image);
        source = temporary.get();
    }
    const ScopedLayerHandle target(*this);
    const ScopedLayerHandle from(*source);
    RXCall<RXDc::BitBlt>(target.get(), int{x}, int{y}, int{width}, int{height}, from.get(), int{srcX},
                         int{srcY}, SRCCOPY);
}

// The width is that of the widest line and the height counts empty lines too: at a line height of
// 16, three lines with an empty one between them measure 48, and empty text measures 16.
SIZE Win32VLayer::measureText(std::u16string_view text, const Font* font) {
    const ScopedLayerHandle handle(*this);
    const ScopedSelectedObject selection(handle.get(), fontHandle(device(), font));
    const int32_t height = lineHeight(handle.get());
    SIZE size{0, height};
    forEachLine(text, [&](int32_t index, std::u16string_view line) {
        if (index > 0) size.cy = addSaturated(size.cy, height);
        if (line.empty()) return;
        const int lineWidth =
            RXCall<RXDc::TextWidth>(handle.get(), line.data(), static_cast<int>(line.size()));
        size.cx = std::max<LONG>(size.cx, lineWidth);
    });
    return size;
}

void Win32VLayer::drawText(int32_t x, int32_t y, std::u16string_view text, TextHAlign hAlign,
                           TextVAlign vAlign, const Font* font, const Brush* brush) {
    // Checked before anything else, so a null brush raises even for empty text.
    if (!brush) throwError(ERROR_CONNECTION, "text needs a solid brush");
    const uint32_t color = brush->getColor() & 0xFFFFFF;
    const ScopedLayerHandle handle(*this);
    const auto deviceFont = static_cast<HFONT>(fontHandle(device(), font));
    const ScopedSelectedObject selection(handle.get(), deviceFont);
    RXCall<RXDc::SetTextColor>(handle.get(), COLORREF{color});
    RXCall<RXDc::SetBkMode>(handle.get(), TRANSPARENT);
    RXCall<RXDc::SetTextAlign>(handle.get(), textAlignFlags(hAlign, vAlign));
    int32_t height = 0;
    forEachLine(text, [&](int32_t index, std::u16string_view line) {
        if (index == 1) height = lineHeight(handle.get());
        if (line.empty()) return;
        // Computed in 64 bits and clamped, so a far line cannot wrap round to the top.
        const int32_t lineY = saturateToInt32(int64_t{y} + int64_t{index} * height);
        // The call takes a 16-bit count; a longer line is cut at 65535 units instead of having its
        // length wrapped.
        const auto count = static_cast<uint16_t>(std::min<size_t>(line.size(), UINT16_MAX));
        RXCall<RXDc::TextOut>(handle.get(), deviceFont, int{x}, int{lineY}, line.data(), count, 0, 0);
    });
}

}  // namespace kes
