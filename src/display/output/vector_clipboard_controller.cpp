#include "display/output/vector_clipboard_controller.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "display/output/output_context.h"
#include "display/output/page_facts.h"
#include "display/output/win32_native_render.h"
#include "display/vector_display_controller.h"
#include "display/vector_display_engine.h"
#include "display/vector_pipeline.h"
#include "figeng/messages.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_layer.h"
#include "gdi/win32v_factory.h"
#include "rxcore/rxcore.h"
#include "vector/style/brush.h"

namespace kes {

namespace {

constexpr COLORREF kPlainPageColour = 0xFFFFFF;
constexpr uint32_t kDibHeaderSize = 40;

/// An enhanced-metafile recording: closed at the end, and what it recorded deleted unless kept.
class MetafileRecording {
  public:
    explicit MetafileRecording(HDC dc) : dc_(dc) {}
    ~MetafileRecording() {
        if (!dc_) return;
        if (HENHMETAFILE metafile = CloseEnhMetaFile(dc_)) DeleteEnhMetaFile(metafile);
    }
    MetafileRecording(const MetafileRecording&) = delete;
    MetafileRecording& operator=(const MetafileRecording&) = delete;
    [[nodiscard]] HDC dc() const { return dc_; }
    /// Ends the recording and hands its metafile over.
    HENHMETAFILE keep() { return CloseEnhMetaFile(std::exchange(dc_, nullptr)); }

  private:
    HDC dc_;
};

/// A handle of the core library for a raw context, destroyed at the end.
class WrappedContext {
  public:
    WrappedContext(RXDEVICE device, HDC dc)
        : handle_(RXCallOutput<RXOutput::WrapDeviceContext>(device, dc)) {}
    ~WrappedContext() {
        if (handle_) SPDestroyHandle(handle_);
    }
    WrappedContext(const WrappedContext&) = delete;
    WrappedContext& operator=(const WrappedContext&) = delete;
    [[nodiscard]] RXHANDLE get() const { return handle_; }

  private:
    RXHANDLE handle_;
};

/// A memory context made compatible with another, deleted at the end.
class MemoryContext {
  public:
    explicit MemoryContext(RXHANDLE like) : dc_(like ? RXCall<RXDc::CreateCompatibleDC>(like) : nullptr) {}
    ~MemoryContext() {
        if (dc_) RXCall<RXDc::DeleteDC>(dc_);
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;
    [[nodiscard]] RXHANDLE get() const { return dc_; }

  private:
    RXHANDLE dc_;
};

/// A device bitmap deleted through the device's output table at the end unless handed over.
class OwnedBitmap {
  public:
    OwnedBitmap(RXDEVICE device, HBITMAP bitmap) : device_(device), bitmap_(bitmap) {}
    ~OwnedBitmap() {
        if (bitmap_) RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(bitmap_));
    }
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    [[nodiscard]] HBITMAP get() const { return bitmap_; }
    HBITMAP handOver() { return std::exchange(bitmap_, nullptr); }

  private:
    RXDEVICE device_;
    HBITMAP bitmap_;
};

/// Runs the pipeline to the end of the section; true when it got there.
bool runToEnd(VectorPipeline& pipeline, GdiLayer& layer) {
    StepStatus status = RESULT_MORE_TO_DO;
    do status = pipeline.nextStep(&layer);
    while (status == RESULT_MORE_TO_DO);
    return status == RESULT_DOCUMENT_FINISHED;
}

/// A bitmap extent: (selection extent + 1) pixels per inch / (units per inch x scale), clamped.
int32_t bitmapExtent(int32_t low, int32_t high, int32_t pixelsPerInch, int32_t unitsPerInch, int64_t scale) {
    const int64_t units = (int64_t{high} - low + 1) * pixelsPerInch;
    const int64_t divisor = int64_t{unitsPerInch} * scale;
    return divisor <= 0 ? 0 : saturateToInt32(units / divisor);
}

}  // namespace

VectorClipboardController::VectorClipboardController(VectorDisplayEngine& engine) : engine_(engine) {}

VectorClipboardController::~VectorClipboardController() = default;

void VectorClipboardController::preparePlayer() {
    if (player_) {
        player_->setTarget(player_->pageBounds());
        return;
    }
    DisplayRecord* record = engine_.record();
    if (!VectorPipeline::isNativeMetafile(record)) return;
    player_ = std::make_unique<Win32NativeRender>(record);
    bool loaded = false;
    try {
        loaded = player_->loadMetafile();
    } catch (const Exception&) {
        // A copy answers false for a malformed metafile, as for every other failure.
    }
    if (!loaded) player_.reset();
}

bool VectorClipboardController::startPage(GdiLayer& layer, PageFacts& page) {
    preparePlayer();
    if (player_) {
        page = pageFactsOf(*player_);
        return true;
    }
    VectorPipeline& pipeline = engine_.pipeline();
    return pipeline.render(&layer, nullptr) == RESULT_MORE_TO_DO &&
           readPageFacts(pipeline.chunkerInfo(), page);
}

bool VectorClipboardController::drawContent(GdiLayer& layer, RXHANDLE context) {
    if (!player_) return runToEnd(engine_.pipeline(), layer);
    player_->setTarget(selection_);
    player_->playIntoRect(context);
    return true;
}

bool VectorClipboardController::copy(ClipboardRequest* request) {
    if (!request) return false;
    POINT anchor{};
    POINT corner{};
    if (!engine_.getSelection(&anchor, &corner)) return false;
    selection_ = Rect::spanning(anchor, corner);
    bool copied = false;
    switch (ClipboardFormat(request->format)) {
        case ClipboardFormat::Bitmap:
        case ClipboardFormat::PackedDib:
            copied = renderToBitmap(*request);
            break;
        case ClipboardFormat::EnhancedMetafile:
            copied = renderToMetafile(*request);
            break;
        default:
            return false;
    }
    // The copy ran the display's own pipeline to its end: a page that was still being drawn in
    // the background is started again rather than left half drawn.
    if (VectorDisplayController* display = engine_.vectorController()) display->restartUnfinishedPage();
    return copied;
}

bool VectorClipboardController::renderToMetafile(ClipboardRequest& request) {
    DisplayRecord& record = *engine_.record();
    DUContext* du = record.duContext;
    const auto reference = static_cast<HDC>(
        du ? Win32VGetHandleUserData(du->referenceContext, uint32_t(RXUserData::DeviceContext)) : nullptr);
    MetafileRecording recording(CreateEnhMetaFileA(reference, nullptr, nullptr, nullptr));
    if (!recording.dc()) return false;
    const WrappedContext context(engine_.factory().device(), recording.dc());
    if (!context.get()) return false;
    bool drawn = false;
    {
        const std::unique_ptr<GdiLayer> layer = engine_.factory().createLayer(context.get());
        PageFacts page;
        if (!startPage(*layer, page)) return false;
        // Only the exact whole page is copied as a metafile.
        if (!EqualRect(&selection_, &page.bounds) || page.unitsPerInchX < 1 || page.unitsPerInchY < 1)
            return false;
        layer->setViewRect(selection_);
        layer->setMappingMode(pageToDeviceMapping(POINT{selection_.left, selection_.top}, page.unitsPerInchX,
                                                  page.unitsPerInchY, readResolution(context.get())));
        const ScopedOutputContext output(du, context.get());
        if (page.brush && !page.brush->isNone())
            layer->drawRectangle(selection_.left, selection_.top, selection_.right, selection_.bottom,
                                 nullptr, page.brush);
        drawn = drawContent(*layer, context.get());
    }
    if (!drawn) return false;
    HENHMETAFILE metafile = recording.keep();
    if (!metafile) return false;
    request.result = metafile;
    return true;
}

bool VectorClipboardController::renderToBitmap(ClipboardRequest& request) {
    DisplayRecord& record = *engine_.record();
    Win32VFactory& factory = engine_.factory();
    ScopedWindowContext windowContext(record.viewerWindow);
    const MemoryContext memory(windowContext.get());
    if (!windowContext.get() || !memory.get()) return false;
    const DeviceResolution resolution = readResolution(memory.get());
    const std::unique_ptr<GdiLayer> layer = factory.createLayer(memory.get());
    PageFacts page;
    if (!startPage(*layer, page)) return false;
    if (page.unitsPerInchX < 1 || page.unitsPerInchY < 1) return false;

    int64_t pageWidth = int64_t{page.bounds.right} - page.bounds.left;
    int64_t pageHeight = int64_t{page.bounds.bottom} - page.bounds.top;
    int64_t scale = 1;
    while (pageWidth * pageHeight > kLargestBitmapArea) {
        pageWidth /= 2;
        pageHeight /= 2;
        scale *= 2;
    }
    const int32_t width =
        bitmapExtent(selection_.left, selection_.right, resolution.x, page.unitsPerInchX, scale);
    const int32_t height =
        bitmapExtent(selection_.top, selection_.bottom, resolution.y, page.unitsPerInchY, scale);
    OwnedBitmap bitmap(factory.device(), width > 0 && height > 0
                                             ? RXCall<RXDc::CreateCompatibleBitmap>(windowContext.get(),
                                                                                    int{width}, int{height})
                                             : nullptr);
    windowContext.release();
    if (!bitmap.get()) return false;

    bool drawn = false;
    {
        const ScopedSelectedObject selected(memory.get(), static_cast<HGDIOBJ>(bitmap.get()));
        layer->setMappingMode(pageToDeviceMapping(POINT{selection_.left, selection_.top},
                                                  saturateToInt32(page.unitsPerInchX * scale),
                                                  saturateToInt32(page.unitsPerInchY * scale), resolution));
        // Transparent shapes blend through buffers that cover the whole bitmap.
        layer->setViewRect(viewOverDevice(selection_, width, height));
        const ScopedOutputContext output(record.duContext, memory.get());
        const Brush white(kPlainPageColour, 0);
        const Brush* fill = page.brush && !page.brush->isNone() ? page.brush : &white;
        layer->drawRectangle(selection_.left, selection_.top, selection_.right, selection_.bottom, nullptr,
                             fill);
        drawn = drawContent(*layer, memory.get());
    }
    if (!drawn) return false;
    if (ClipboardFormat(request.format) == ClipboardFormat::PackedDib) {
        void* packed = makePackedDib(nullptr, bitmap.get());
        if (!packed) return false;
        request.result = packed;
    } else {
        request.result = bitmap.handOver();
    }
    return true;
}

void* makePackedDib(HPALETTE palette, HBITMAP bitmap) {
    BITMAP facts{};
    if (!bitmap || GetObjectA(bitmap, int{sizeof facts}, &facts) == 0) return nullptr;
    if (facts.bmWidth <= 0 || facts.bmHeight <= 0) return nullptr;
    uint32_t bits = uint32_t{facts.bmPlanes} * facts.bmBitsPixel;
    uint32_t colours = 0;
    if (bits > 8)
        bits = 24;
    else
        colours = 1u << bits;
    const uint64_t rowBytes = ((uint64_t{bits} * uint64_t(facts.bmWidth) + 31) / 8) & ~uint64_t{3};
    const uint64_t imageSize = rowBytes * uint64_t(facts.bmHeight);
    const uint64_t total = kDibHeaderSize + 4ull * colours + imageSize;
    if (imageSize > std::numeric_limits<uint32_t>::max() || total > std::numeric_limits<uint32_t>::max())
        return nullptr;

    BITMAPINFOHEADER header{};
    header.biSize = kDibHeaderSize;
    header.biWidth = facts.bmWidth;
    header.biHeight = facts.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = WORD(bits);
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(imageSize);
    header.biClrUsed = colours;
    auto* block = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), 0, SIZE_T(total)));
    if (!block) return nullptr;
    std::memcpy(block, &header, sizeof header);
    HDC screen = GetDC(nullptr);
    HPALETTE previous = nullptr;
    if (palette && screen) {
        previous = SelectPalette(screen, palette, FALSE);
        RealizePalette(screen);
    }
    const int lines =
        screen ? GetDIBits(screen, bitmap, 0, UINT(facts.bmHeight), block + kDibHeaderSize + 4 * colours,
                           reinterpret_cast<BITMAPINFO*>(block), DIB_RGB_COLORS)
               : 0;
    if (previous) SelectPalette(screen, previous, FALSE);
    if (screen) ReleaseDC(nullptr, screen);
    if (lines == 0) {
        HeapFree(GetProcessHeap(), 0, block);
        return nullptr;
    }
    return block;
}

}  // namespace kes
