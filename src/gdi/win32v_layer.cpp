#include "gdi/win32v_layer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/error/exception.h"
#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_brush.h"
#include "gdi/generic_brush.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_factory.h"
#include "gdi/win32v_objects.h"
#include "vector/shape/varc.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"
#include "vmkut/vmkut.h"

namespace kes {
namespace {

constexpr uint8_t kInvisible = 255;
constexpr int kRasterCapsIndex = 2;
/// What the raster capability of a device that takes shape transparency itself reads.
constexpr int kDeviceBlendsItself = 74;
constexpr DWORD kSourceCopy = 0xCC0020;
constexpr int kTransparentBackground = 1;

/// How far a pen's stroke reaches beyond the line through its points, in logical units: half its
/// width for round and flat caps and round and bevel joins, half as far again for square caps
/// (whose corners lie half the width times the square root of two out), and for mitre joins the
/// half width times the device's mitre limit of 10. A pen one unit wide stays on its line.
int32_t penReach(const Pen& pen) {
    constexpr int64_t kMitreLimit = 10;
    const int64_t w = std::max(std::abs(int64_t{pen.widthX()}), std::abs(int64_t{pen.widthY()}));
    const int64_t half = w / 2;
    if (pen.join() == static_cast<uint32_t>(PenJoin::Mitre)) return saturateToInt32(half * kMitreLimit);
    if (pen.cap() == static_cast<uint32_t>(PenCap::Square)) return saturateToInt32(half + (half + 1) / 2);
    return saturateToInt32(half);
}

/// The box of a shape together with what its outline covers outside it.
RECT strokedBox(const RECT& box, const Pen& pen) { return Rect(box).normalised().inflated(penReach(pen)); }

/// The last logical value whose device pixel lies inside the view on that axis, as the device
/// rounds: limit = org + ((((edge - org) * vext + wext / 2) / wext - 1) * wext + vext / 2) / vext.
int32_t lastInsideView(int32_t edge, int32_t origin, int32_t windowExt, int32_t viewportExt) {
    const int64_t wext = windowExt == 0 ? 1 : windowExt;
    const int64_t vext = viewportExt == 0 ? 1 : viewportExt;
    const int64_t device = ((int64_t{edge} - origin) * vext + (wext >> 1)) / wext;
    return saturateToInt32(origin + ((device - 1) * wext + (vext >> 1)) / vext);
}

/// Cuts text at code 10 and calls visit(index, line) for each line, empty ones included; a final
/// code 10 starts no line.
template <class Visit>
void forEachLine(std::u16string_view text, Visit visit) {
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
    if (!font->sysData()) font->adoptSysData(std::make_unique<Win32VFont>(device, *font));
    const auto* object = dynamic_cast<const Win32VStyleObject*>(font->sysData());
    return object ? object->handle() : nullptr;
}

/// Selects an object for the time of a call and puts the previous one back.
class ScopedSelection {
  public:
    ScopedSelection(RXHANDLE handle, HGDIOBJ object)
        : handle_(handle), previous_(object ? RXCall<RXDc::SelectObject>(handle, object) : nullptr) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() {
        if (previous_) RXCall<RXDc::SelectObject>(handle_, previous_);
    }

  private:
    RXHANDLE handle_;
    HGDIOBJ previous_;
};

int32_t lineHeight(RXHANDLE handle) {
    TEXTMETRICW metrics{};
    RXCall<RXDc::TextMetrics>(handle, &metrics);
    return metrics.tmHeight;
}

enum class TextAlignFlag : UINT { Left = 0, Right = 2, Centre = 6, Top = 0, Bottom = 8, Baseline = 24 };

UINT textAlignFlags(TextHAlign hAlign, TextVAlign vAlign) {
    UINT flags = 0;
    switch (hAlign) {
        case TextHAlign::Right:
            flags = static_cast<UINT>(TextAlignFlag::Right);
            break;
        case TextHAlign::Centre:
            flags = static_cast<UINT>(TextAlignFlag::Centre);
            break;
        case TextHAlign::Left:
            break;
    }
    switch (vAlign) {
        case TextVAlign::Bottom:
            flags |= static_cast<UINT>(TextAlignFlag::Bottom);
            break;
        case TextVAlign::Baseline:
            flags |= static_cast<UINT>(TextAlignFlag::Baseline);
            break;
        case TextVAlign::Top:
        case TextVAlign::Middle:
            break;
    }
    return flags;
}

}  // namespace

/// Brackets one drawing operation: the objects displaced by its selections go back to the
/// handles they came from on every way out.
class Win32VLayer::ShapeScope {
  public:
    explicit ShapeScope(Win32VLayer& layer) : layer_(layer) {}
    ShapeScope(const ShapeScope&) = delete;
    ShapeScope& operator=(const ShapeScope&) = delete;
    ~ShapeScope() { layer_.restoreSelection(); }

  private:
    Win32VLayer& layer_;
};

/// Draws the part of a shape made with the present transparency into the blend buffers and
/// blends it into the output when it ends; without a transparency it does nothing.
class Win32VLayer::BlendScope {
  public:
    BlendScope(Win32VLayer& layer, const RECT& box)
        : layer_(layer), box_(box), active_(layer.transparency_ != 0) {
        if (active_) layer_.beginBlend(box_);
    }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;
    ~BlendScope() {
        if (active_) layer_.endBlend(box_);
    }

  private:
    Win32VLayer& layer_;
    RECT box_;
    bool active_;
};

// Construction.

Win32VLayer::Win32VLayer(Win32VFactory& factory, RXHANDLE handle)
    : factory_(&factory), outputHandle_(handle), drawHandle_(handle) {
    fetchNullObjects();
    syncMappingMode();
}

Win32VLayer::Win32VLayer(Win32VBitmap& image) : factory_(nullptr) {
    if (image.imageLayer()) throwError(ERROR_INVALID_STATE, "the image already has a layer");
    factory_ = &image.factory();
    viewRect_ = {0, 0, image.getWidth(), image.getHeight()};
    if (image.compatibleContext()) imageDC_ = RXCall<RXDc::CreateCompatibleDC>(image.compatibleContext());
    if (!imageDC_) throwError(ERROR_CONNECTION, "no memory device context for the image");
    image_ = &image;
    image.setImageLayer(this);
    outputHandle_ = drawHandle_ = imageDC_;
    previousImageObject_ = RXCall<RXDc::SelectObject>(imageDC_, static_cast<HGDIOBJ>(image.bitmap()));
    fetchNullObjects();
    syncMappingMode();
}

Win32VLayer::~Win32VLayer() {
    deleteBlendBuffers();
    if (image_) image_->setImageLayer(nullptr);
    if (imageDC_) {
        if (previousImageObject_) RXCall<RXDc::SelectObject>(imageDC_, previousImageObject_);
        RXCall<RXDc::DeleteDC>(imageDC_);
    }
}

void Win32VLayer::fetchNullObjects() {
    nullPen_ = RXCallOutput<RXOutput::GetStockObject>(device(), int{NULL_PEN});
    nullBrush_ = RXCallOutput<RXOutput::GetStockObject>(device(), int{NULL_BRUSH});
}

RXDEVICE Win32VLayer::device() const { return factory_->device(); }
GdiFactory* Win32VLayer::getFactory() const { return factory_; }
RXHANDLE Win32VLayer::getHandle() { return drawHandle_; }
void Win32VLayer::releaseHandle(RXHANDLE /*handle*/) {}
void Win32VLayer::setOption(bool maskMode) { maskMode_ = maskMode; }
void Win32VLayer::setViewRect(const RECT& rect) { viewRect_ = rect; }

// Mapping.

void Win32VLayer::syncMappingMode() {
    if (!outputHandle_) return;
    MappingMode mapping(RXCall<RXDc::GetMapMode>(outputHandle_));
    if (mapping.mode() != 0) {
        POINT origin{};
        SIZE extent{};
        RXCall<RXDc::GetWindowOrgEx>(outputHandle_, &origin);
        mapping.setWindowOrg(origin.x, origin.y);
        RXCall<RXDc::GetWindowExtEx>(outputHandle_, &extent);
        mapping.setWindowExt(extent.cx, extent.cy);
        RXCall<RXDc::GetViewportOrgEx>(outputHandle_, &origin);
        mapping.setViewportOrg(origin.x, origin.y);
        RXCall<RXDc::GetViewportExtEx>(outputHandle_, &extent);
        mapping.setViewportExt(extent.cx, extent.cy);
    } else {
        mapping.setMode(MappingMode::kTextMode);
    }
    mappingMode_ = mapping;
}

MappingMode& Win32VLayer::getMappingMode() { return mappingMode_; }

void Win32VLayer::setMappingMode(const MappingMode& mapping) {
    mappingMode_ = mapping;
    applyMapping(outputHandle_);
    if (blendDC_) applyMapping(blendDC_);
    if (backgroundDC_) applyMapping(backgroundDC_);
}

void Win32VLayer::applyMapping(RXHANDLE handle) const {
    if (!handle) return;
    const MappingMode& m = mappingMode_;
    RXCall<RXDc::SetMapMode>(handle, int{m.mode()});
    RXCall<RXDc::SetWindowOrgEx>(handle, int{m.windowOrg().x}, int{m.windowOrg().y},
                                 static_cast<POINT*>(nullptr));
    RXCall<RXDc::SetWindowExtEx>(handle, int{m.windowExt().x}, int{m.windowExt().y},
                                 static_cast<SIZE*>(nullptr));
    RXCall<RXDc::SetViewportOrgEx>(handle, int{m.viewportOrg().x}, int{m.viewportOrg().y},
                                   static_cast<POINT*>(nullptr));
    RXCall<RXDc::SetViewportExtEx>(handle, int{m.viewportExt().x}, int{m.viewportExt().y},
                                   static_cast<SIZE*>(nullptr));
}

// Selecting pens and brushes.

void Win32VLayer::selectObject(HGDIOBJ object, bool isPen) {
    const HGDIOBJ previous = RXCall<RXDc::SelectObject>(drawHandle_, object);
    Displaced* slot = nullptr;
    for (Displaced& entry : displaced_) {
        if (entry.handle == drawHandle_ || (!slot && !entry.handle)) slot = &entry;
        if (entry.handle == drawHandle_) break;
    }
    if (!slot) return;
    slot->handle = drawHandle_;
    HGDIOBJ& saved = isPen ? slot->pen : slot->brush;
    if (!saved) saved = previous;
}

void Win32VLayer::selectPenHandle(HGDIOBJ pen) { selectObject(pen, true); }
void Win32VLayer::selectBrushHandle(HGDIOBJ brush) { selectObject(brush, false); }
void Win32VLayer::selectNullPen() { selectPenHandle(nullPen_); }
void Win32VLayer::selectNullBrush() { selectBrushHandle(nullBrush_); }

void Win32VLayer::restoreSelection() {
    for (Displaced& entry : displaced_) {
        if (!entry.handle) continue;
        if (entry.pen) RXCall<RXDc::SelectObject>(entry.handle, entry.pen);
        if (entry.brush) RXCall<RXDc::SelectObject>(entry.handle, entry.brush);
        entry = {};
    }
}

void Win32VLayer::setDrawMode(uint32_t mode) {
    // Set every time: whoever else draws on the handle may have changed it since.
    constexpr uint32_t kFirstRasterOperation = 1;
    constexpr uint32_t kLastRasterOperation = 16;
    drawMode_ = mode;
    if (mode >= kFirstRasterOperation && mode <= kLastRasterOperation) {
        RXCall<RXDc::SetROP2>(drawHandle_, static_cast<int>(mode));
    }
}

Win32VLayer::PreparedPen Win32VLayer::preparePen(const Pen* pen) {
    if (!pen || pen->isNull()) return {};
    const auto* object = dynamic_cast<const Win32VPen*>(pen->sysData());
    if (pen->sysData() && (!object || object->isMaskMode() != maskMode_)) {
        pen->invalidate();
        object = nullptr;
    }
    if (!object) {
        auto made = std::make_unique<Win32VPen>(device(), *pen, maskMode_);
        object = made.get();
        pen->adoptSysData(std::move(made));
    }
    if (!object->handle()) return {};
    PreparedPen prepared{object->handle(), pen->drawMode(), true, true};
    if (!maskMode_) {
        transparency_ = pen->paint().colorFlag();
        if (transparency_ == kInvisible) prepared.visible = false;
    }
    return prepared;
}

bool Win32VLayer::selectPen(const PreparedPen& pen) {
    if (!pen.valid) return false;
    if (!pen.visible) {
        selectNullPen();
        setDrawMode(pen.drawMode);
        return false;
    }
    selectPenHandle(pen.handle);
    RXCall<RXDc::SetBkMode>(drawHandle_, kTransparentBackground);
    setDrawMode(pen.drawMode);
    return true;
}

GdiBrush* Win32VLayer::realiseBrush(const Brush& brush) {
    auto* object = dynamic_cast<GdiBrush*>(brush.sysData());
    if (brush.sysData() && (!object || object->isMaskMode() != maskMode_)) {
        brush.invalidate();
        object = nullptr;
    }
    if (object) return object;
    switch (brush.kind()) {
        case BrushKind::Solid:
        case BrushKind::Hatch:
        case BrushKind::Pattern: {
            std::unique_ptr<Win32VBrush> made = Win32VBrush::createSystemBrush(device(), brush, maskMode_);
            object = made.get();
            if (made) brush.adoptSysData(std::move(made));
            return object;
        }
        case BrushKind::Gradient:
        case BrushKind::Picture: {
            if (maskMode_) {
                HBRUSH solid = RXCallOutput<RXOutput::CreateSolidBrush>(
                    device(), COLORREF{brush.colorFlag() * 0x010101U});
                if (!solid) return nullptr;
                auto made = std::make_unique<Win32VBrush>(device(), solid, brush.fillMode(), true);
                object = made.get();
                brush.adoptSysData(std::move(made));
                return object;
            }
            std::unique_ptr<GenericBrush> made = createGenericBrush(device(), brush, false);
            object = made.get();
            if (made) brush.adoptSysData(std::move(made));
            return object;
        }
        case BrushKind::None:
            break;
    }
    throwError(ERROR_INVALID_STATE, "a brush of this kind cannot fill");
}

Win32VLayer::PreparedBrush Win32VLayer::prepareBrush(const Brush* brush) {
    if (!brush || brush->isNone()) return {};
    PreparedBrush prepared{realiseBrush(*brush), brush->drawMode(), true};
    if (!maskMode_) {
        transparency_ = brush->colorFlag();
        if (transparency_ == kInvisible) prepared.fill = nullptr;
    }
    return prepared;
}

// Drawing shapes.

template <class Fill, class Outline>
void Win32VLayer::drawShape(const Pen* pen, const Brush* brush, const RECT& box, Fill fill, Outline outline) {
    const ShapeScope scope(*this);
    const PreparedBrush prepared = prepareBrush(brush);
    if (prepared.fill) {
        const BlendScope blend(*this, box);
        setDrawMode(prepared.drawMode);
        selectNullPen();
        fill(*prepared.fill);
    } else {
        if (prepared.setsDrawMode) setDrawMode(prepared.drawMode);
        selectNullBrush();
    }
    strokeShape(pen, box, outline);
}

template <class Outline>
void Win32VLayer::strokeShape(const Pen* pen, const RECT& box, Outline outline) {
    const PreparedPen prepared = preparePen(pen);
    if (!prepared.valid) return;
    if (!prepared.visible) {
        selectPen(prepared);
        return;
    }
    // A wide pen reaches outside the shape's box, and all it covers is blended.
    const BlendScope blend(*this, strokedBox(box, *pen));
    selectPen(prepared);
    selectNullBrush();
    outline(drawHandle_);
}

void Win32VLayer::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen) {
    const ShapeScope scope(*this);
    strokeShape(pen, RECT{x1, y1, x2, y2}, [&](RXHANDLE dc) {
        RXCall<RXDc::MoveToEx>(dc, int{x1}, int{y1}, static_cast<POINT*>(nullptr));
        RXCall<RXDc::LineTo>(dc, int{x2}, int{y2});
    });
}

void Win32VLayer::drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, const Pen* pen,
                                const Brush* brush) {
    if (pen && !pen->isNull()) {
        const MappingMode& m = mappingMode_;
        const int32_t limitX =
            lastInsideView(viewRect_.right, m.windowOrg().x, m.windowExt().x, m.viewportExt().x);
        const int32_t limitY =
            lastInsideView(viewRect_.bottom, m.windowOrg().y, m.windowExt().y, m.viewportExt().y);
        if (limitX < right && right <= viewRect_.right) right = limitX;
        if (limitY < bottom && bottom <= viewRect_.bottom) bottom = limitY;
    }
    const std::array<POINT, 4> corners{POINT{left, top}, POINT{right, top}, POINT{right, bottom},
                                       POINT{left, bottom}};
    drawPolygon(corners, pen, brush);
}

void Win32VLayer::drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW,
                                int32_t cornerH, const Pen* pen, const Brush* brush) {
    drawShape(
        pen, brush, RECT{left, top, right, bottom},
        [&](GdiBrush& fill) { fill.fillRoundRect(*this, left, top, right, bottom, cornerW, cornerH); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::RoundRect>(dc, int{left}, int{top}, int{right}, int{bottom},
                                    int{multiplySaturated(cornerW, 2)}, int{multiplySaturated(cornerH, 2)});
        });
}

void Win32VLayer::drawArc(const VArc& arc, const Pen* pen) {
    const ShapeScope scope(*this);
    const RECT bounds = arcBounds(arc);
    const auto points = radialPoints(arc, ZeroSweep::StartFirst);
    strokeShape(pen, bounds, [&](RXHANDLE dc) {
        RXCall<RXDc::Arc>(dc, int{bounds.left}, int{bounds.top}, int{bounds.right}, int{bounds.bottom},
                          int{points[0].x}, int{points[0].y}, int{points[1].x}, int{points[1].y});
    });
}

template <RXDc Entry, class FillArc>
void Win32VLayer::drawArcShape(const VArc& arc, const Pen* pen, const Brush* brush, FillArc fillArc) {
    const RECT bounds = arcBounds(arc);
    const auto points = radialPoints(arc, ZeroSweep::StartFirst);
    drawShape(
        pen, brush, bounds, [&](GdiBrush& fill) { fillArc(fill); },
        [&](RXHANDLE dc) {
            RXCall<Entry>(dc, int{bounds.left}, int{bounds.top}, int{bounds.right}, int{bounds.bottom},
                          int{points[0].x}, int{points[0].y}, int{points[1].x}, int{points[1].y});
        });
}

void Win32VLayer::drawPie(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawArcShape<RXDc::Pie>(arc, pen, brush, [&](GdiBrush& fill) { fill.fillPie(*this, arc); });
}

void Win32VLayer::drawChord(const VArc& arc, const Pen* pen, const Brush* brush) {
    drawArcShape<RXDc::Chord>(arc, pen, brush, [&](GdiBrush& fill) { fill.fillChord(*this, arc); });
}

void Win32VLayer::drawCircle(int32_t cx, int32_t cy, int32_t r, const Pen* pen, const Brush* brush) {
    drawEllipse(cx, cy, r, r, pen, brush);
}

void Win32VLayer::drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Pen* pen,
                              const Brush* brush) {
    const RECT box{subtractSaturated(cx, rx), subtractSaturated(cy, ry), addSaturated(cx, rx),
                   addSaturated(cy, ry)};
    drawShape(
        pen, brush, box, [&](GdiBrush& fill) { fill.fillEllipse(*this, cx, cy, rx, ry); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::Ellipse>(dc, int{box.left}, int{box.top}, int{box.right}, int{box.bottom});
        });
}

void Win32VLayer::drawPolyline(std::span<const POINT> points, const Pen* pen) {
    if (points.empty()) return;
    const ShapeScope scope(*this);
    strokeShape(pen, pointsBox(points), [&](RXHANDLE dc) {
        RXCall<RXDc::Polyline>(dc, points.data(), static_cast<int>(points.size()));
    });
}

void Win32VLayer::drawPolygon(std::span<const POINT> points, const Pen* pen, const Brush* brush) {
    if (points.empty()) return;
    drawShape(
        pen, brush, pointsBox(points), [&](GdiBrush& fill) { fill.fillPolygon(*this, points); },
        [&](RXHANDLE dc) { RXCall<RXDc::Polygon>(dc, points.data(), static_cast<int>(points.size())); });
}

void Win32VLayer::drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                  const Pen* pen, const Brush* brush) {
    const std::span<const POINT> used = countedPoints(points, counts);
    if (used.empty()) return;
    drawShape(
        pen, brush, pointsBox(used), [&](GdiBrush& fill) { fill.fillPolyPolygon(*this, used, counts); },
        [&](RXHANDLE dc) {
            RXCall<RXDc::PolyPolygon>(dc, used.data(), reinterpret_cast<const INT*>(counts.data()),
                                      static_cast<int>(counts.size()));
        });
}

BOOL Win32VLayer::floodFill(int32_t x, int32_t y, uint32_t color) {
    return RXCall<RXDc::FloodFill>(drawHandle_, int{x}, int{y}, UTSO2GDIColor(color));
}

COLORREF Win32VLayer::setPixel(int32_t x, int32_t y, uint32_t color) {
    return RXCall<RXDc::SetPixel>(drawHandle_, int{x}, int{y}, UTSO2GDIColor(color));
}

void Win32VLayer::drawDib(int32_t left, int32_t top, int32_t right, int32_t bottom,
                          std::span<const std::byte> header, const void* bits, uint32_t sizeImage,
                          std::span<const uint8_t> palette) {
    constexpr size_t kHeaderSize = 40;
    constexpr size_t kEntrySize = 4;
    const RecordReader reader(header);
    if (!bits || !reader.has(0, 30)) return;
    const int32_t imageWidth = reader.i32(8);
    const int32_t imageHeight = reader.i32(12);
    const uint16_t bitCount = reader.u16(24);
    const uint16_t planes = reader.u16(28);
    constexpr std::array<uint16_t, 6> kDepths{1, 4, 8, 16, 24, 32};
    if (imageWidth <= 0 || imageHeight == 0 || imageHeight == INT32_MIN || planes != 1 ||
        std::find(kDepths.begin(), kDepths.end(), bitCount) == kDepths.end()) {
        return;
    }
    const uint64_t rowBytes = (uint64_t(imageWidth) * bitCount + 31) / 32 * 4;
    const uint64_t rows = uint64_t(imageHeight < 0 ? -int64_t{imageHeight} : imageHeight);
    if (rowBytes * rows > sizeImage) return;

    // A colour table shorter than the depth needs is padded with black.
    const uint32_t given = static_cast<uint32_t>(palette.size() / kEntrySize);
    const uint32_t needed = bitCount <= 8 ? (1U << bitCount) : 0;
    const uint32_t entries = std::max(given, needed);
    std::vector<uint32_t> block((kHeaderSize + kEntrySize * (size_t{entries} + 1)) / sizeof(uint32_t), 0);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = kHeaderSize;
    info->bmiHeader.biWidth = imageWidth;
    info->bmiHeader.biHeight = imageHeight;
    info->bmiHeader.biPlanes = planes;
    info->bmiHeader.biBitCount = bitCount;
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biSizeImage = sizeImage;
    info->bmiHeader.biClrUsed = entries;
    info->bmiHeader.biClrImportant = entries;
    auto* table = reinterpret_cast<std::byte*>(block.data()) + kHeaderSize;
    for (uint32_t i = 0; i < given; ++i) {
        const uint8_t* entry = palette.data() + size_t{i} * kEntrySize;
        const std::array<uint8_t, 4> quad{entry[2], entry[1], entry[0], 0};
        std::memcpy(table + size_t{i} * kEntrySize, quad.data(), quad.size());
    }
    const Rect area{left, top, right, bottom};
    RXCall<RXDc::StretchDIBits>(drawHandle_, int{left}, int{top}, int{area.inclusiveWidth()},
                                int{area.inclusiveHeight()}, 0, 0, int{imageWidth}, int{imageHeight}, bits,
                                static_cast<const BITMAPINFO*>(info), UINT{DIB_RGB_COLORS}, kSourceCopy);
}

// Clipping.

RXHANDLE Win32VLayer::makeScratchRegion() const {
    return RXCallOutput<RXOutput::CreateRectRegion>(device(), 0, 0, 1, 1);
}

void Win32VLayer::deleteObject(void* object) const {
    if (object) RXCallOutput<RXOutput::DeleteObject>(device(), object);
}

void Win32VLayer::getClipRegion(GdiRegion& region) {
    RXHANDLE scratch = makeScratchRegion();
    const int result = RXCall<RXDc::GetClipRgn>(drawHandle_, scratch);
    region.clear();
    if (result == 1) region.combineHandle(scratch, CombineMode::Copy);
    deleteObject(scratch);
}

void Win32VLayer::setClipRegion(GdiRegion& region, CombineMode mode) {
    if (mode == CombineMode::Copy) {
        RXCall<RXDc::SelectClipRgn>(drawHandle_, region.getHandle());
        return;
    }
    RXHANDLE scratch = makeScratchRegion();
    if (RXCall<RXDc::GetClipRgn>(drawHandle_, scratch) == 1) {
        RXCall<RXRegion::CombineRgn>(scratch, region.getHandle(), scratch, static_cast<int>(mode));
        RXCall<RXDc::SelectClipRgn>(drawHandle_, scratch);
    } else {
        RXCall<RXDc::SelectClipRgn>(drawHandle_, region.getHandle());
    }
    deleteObject(scratch);
}

void Win32VLayer::clearClipRegion() {
    RXCall<RXDc::SelectClipRgn>(drawHandle_, static_cast<RXHANDLE>(nullptr));
}

// Images and text.

void Win32VLayer::drawImage(GdiImage& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width,
                            int32_t height) {
    auto* bitmap = dynamic_cast<Win32VBitmap*>(&image);
    if (!bitmap) throwError(ERROR_INVALID_STATE, "the image is not a device bitmap");
    std::unique_ptr<GdiLayer> temporary;
    GdiLayer* source = bitmap->imageLayer();
    if (!source) {
        temporary = factory_->createImageLayer(image);
        source = temporary.get();
    }
    const ScopedLayerHandle target(*this);
    const ScopedLayerHandle from(*source);
    RXCall<RXDc::BitBlt>(target.get(), int{x}, int{y}, int{width}, int{height}, from.get(), int{srcX},
                         int{srcY}, kSourceCopy);
}

SIZE Win32VLayer::measureText(std::u16string_view text, const Font* font) {
    const ScopedLayerHandle handle(*this);
    const ScopedSelection selection(handle.get(), fontHandle(device(), font));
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
    if (!brush) throwError(ERROR_CONNECTION, "text needs a solid brush");
    const uint32_t color = brush->getColor() & 0xFFFFFF;
    const ScopedLayerHandle handle(*this);
    const auto deviceFont = static_cast<HFONT>(fontHandle(device(), font));
    const ScopedSelection selection(handle.get(), deviceFont);
    RXCall<RXDc::SetTextColor>(handle.get(), COLORREF{color});
    RXCall<RXDc::SetBkMode>(handle.get(), kTransparentBackground);
    RXCall<RXDc::SetTextAlign>(handle.get(), textAlignFlags(hAlign, vAlign));
    int32_t height = 0;
    forEachLine(text, [&](int32_t index, std::u16string_view line) {
        if (index == 1) height = lineHeight(handle.get());
        if (line.empty()) return;
        const int32_t lineY = saturateToInt32(int64_t{y} + int64_t{index} * height);
        const auto count = static_cast<uint16_t>(std::min<size_t>(line.size(), UINT16_MAX));
        RXCall<RXDc::TextOut>(handle.get(), deviceFont, int{x}, int{lineY}, line.data(), count, 0, 0);
    });
}

// Blending.

RXHANDLE Win32VLayer::makeBlendContext(RXHANDLE bitmapFor, HBITMAP& bitmap) {
    RXHANDLE context = RXCall<RXDc::CreateCompatibleDC>(outputHandle_);
    if (!context) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Rect(viewRect_).width();
    info.bmiHeader.biHeight = Rect(viewRect_).height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = RXCall<RXDc::CreateDIBSection>(bitmapFor ? bitmapFor : context, &info, UINT{DIB_RGB_COLORS},
                                            &bits, HANDLE{nullptr}, DWORD{0});
    if (bitmap) RXCall<RXDc::SelectObject>(context, static_cast<HGDIOBJ>(bitmap));
    applyMapping(context);
    return context;
}

void Win32VLayer::beginBlend(RECT box) {
    savedDeviceTransparency_ = static_cast<uint8_t>(
        RXCallOutput<RXOutput::Escape>(device(), static_cast<int32_t>(RXEscape::ShapeTransparency),
                                       intptr_t{transparency_}, static_cast<void*>(outputHandle_), nullptr) &
        0xFF);
    if (RXCall<RXDc::GetDeviceCaps>(outputHandle_, kRasterCapsIndex) == kDeviceBlendsItself) return;
    if (!blendDC_) blendDC_ = makeBlendContext(nullptr, blendBitmap_);
    if (!blendDC_) return;
    copyClipToBlend();
    if (!backgroundDC_) backgroundDC_ = makeBlendContext(blendDC_, backgroundBitmap_);
    drawHandle_ = blendDC_;
    blending_ = true;
    box = Rect(box).normalised();
    const int w = Rect(box).inclusiveWidth();
    const int h = Rect(box).inclusiveHeight();
    RXCall<RXDc::BitBlt>(blendDC_, int{box.left}, int{box.top}, w, h, outputHandle_, int{box.left},
                         int{box.top}, kSourceCopy);
    if (backgroundDC_) {
        RXCall<RXDc::BitBlt>(backgroundDC_, int{box.left}, int{box.top}, w, h, outputHandle_, int{box.left},
                             int{box.top}, kSourceCopy);
    }
}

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
    blending_ = false;
    drawHandle_ = outputHandle_;
    box = Rect(box).normalised();
    blendPixels(box);
    if (!backgroundDC_) return;
    RXCall<RXDc::BitBlt>(outputHandle_, int{box.left}, int{box.top}, int{Rect(box).inclusiveWidth()},
                         int{Rect(box).inclusiveHeight()}, backgroundDC_, int{box.left}, int{box.top},
                         kSourceCopy);
}

void Win32VLayer::blendPixels(const RECT& box) {
    RECT device{};
    mappingMode_.logicalToDevice(box, device);
    BITMAP shape{};
    BITMAP background{};
    constexpr int kBitmapInfoSize = 32;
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
    const Rect covered = Rect(device).normalised();
    const int32_t left = std::max<int32_t>(covered.left, 0);
    const int32_t right = std::min<int32_t>(covered.right, w - 1);
    const int32_t top = std::max<int32_t>(covered.top, 0);
    const int32_t bottom = std::min<int32_t>(covered.bottom, h - 1);
    if (left > right || top > bottom) return;
    const int alpha = transparency_;
    const auto* shapeBits = static_cast<const uint8_t*>(shape.bmBits);
    auto* backgroundBits = static_cast<uint8_t*>(background.bmBits);
    const size_t stride = static_cast<size_t>(background.bmWidthBytes);
    // Device row y is memory row h - 1 - y: the bitmaps are bottom-up.
    for (int32_t y = top; y <= bottom; ++y) {
        const size_t row = static_cast<size_t>(h - 1 - y) * stride;
        for (size_t i = row + size_t(left) * 3; i < row + size_t(right) * 3 + 3; ++i) {
            backgroundBits[i] =
                static_cast<uint8_t>((backgroundBits[i] * alpha + shapeBits[i] * (255 - alpha)) >> 8);
        }
    }
}

void Win32VLayer::deleteBlendBuffers() {
    for (auto [context, bitmap] :
         {std::pair{&blendDC_, &blendBitmap_}, std::pair{&backgroundDC_, &backgroundBitmap_}}) {
        if (*context) RXCall<RXDc::DeleteDC>(*context);
        deleteObject(static_cast<void*>(*bitmap));
        *context = nullptr;
        *bitmap = nullptr;
    }
}

void Win32VLayer::releaseBlendBuffers() { deleteBlendBuffers(); }

}  // namespace kes
