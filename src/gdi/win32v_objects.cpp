/*
 * Turns pens, fonts and brushes into objects of the output device and fills shapes with the
 * brushes. An object either refers to a stock handle, which it leaves alone, or owns its handle
 * and deletes it. A brush is built according to its kind and the mask mode, where colours give way
 * to grey levels. Every fill first runs selectInto, which sets colours and modes on the layer's
 * handle and has the layer select the brush, and then draws on that handle. The layer remembers
 * the brush displaced and puts it back when the shape is done, so the fills restore nothing
 * themselves.
 */
#include "gdi/win32v_objects.h"

#include <algorithm>
#include <array>

#include "foundation/error/exception.h"
#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "gdi/gdi_layer.h"
#include "gdi/mapping_mode.h"
#include "gdi/shape_geometry.h"
#include "gdi/win32v_layer.h"
#include "vector/shape/varc.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/pen.h"
#include "vmkut/vmkut.h"

namespace kes {
namespace {

// Clears the top byte, which has to be zero in a COLORREF that gives an explicit RGB colour.
constexpr uint32_t lowRgb(uint32_t color) { return color & 0xFFFFFF; }
// Repeats the level in all three channels: 0x80 becomes 0x808080.
constexpr uint32_t grey(uint8_t level) { return level | (uint32_t{level} << 8) | (uint32_t{level} << 16); }

/// Pen styles that reach the device as they are; any other becomes the null style.
bool isDevicePenStyle(uint32_t style) {
    switch (static_cast<PenStyle>(style)) {
        case PenStyle::Solid:
        case PenStyle::Dash:
        case PenStyle::Dot:
        case PenStyle::DashDot:
        case PenStyle::DashDotDot:
        case PenStyle::InsideFrame:
            return true;
        case PenStyle::Null:
            break;
    }
    return false;
}

/// The system's hatch indices; any other style draws vertical lines.
int deviceHatch(uint32_t hatchStyle) {
    switch (hatchStyle) {
        case HS_HORIZONTAL:
        case HS_FDIAGONAL:
        case HS_BDIAGONAL:
        case HS_CROSS:
        case HS_DIAGCROSS:
            return static_cast<int>(hatchStyle);
        default:
            return HS_VERTICAL;
    }
}

/// The bitmap of a pattern record, or nothing when its sizes do not describe its bits.
std::optional<BITMAP> patternBitmap(std::span<const std::byte> record) {
    constexpr size_t kBitsOffset = 24;
    const RecordReader reader(record);
    // The header must be complete before any field is read, and this also keeps the size
    // subtraction below from wrapping.
    if (!reader.has(0, kBitsOffset)) return std::nullopt;
    const uint32_t width = reader.u32(4);
    const uint32_t height = reader.u32(8);
    const uint32_t bytesPerRow = reader.u32(12);
    const uint16_t planes = reader.u16(16);
    const uint16_t bitsPerPixel = reader.u16(20);
    if (width == 0 || height == 0 || planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32)
        return std::nullopt;
    // The fields of BITMAP are signed, so larger values would turn negative in the casts.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || bytesPerRow > 0x7FFFFFFF) return std::nullopt;
    // Device rows are whole 16-bit words.
    const uint64_t rowBytes = (uint64_t{width} * bitsPerPixel + 15) / 16 * 2;
    // A row may be longer than needed but not shorter. Ten pixels of 1 bit need (10 + 15) / 16 * 2
    // = 2 bytes, and five pixels of 24 bits need 16.
    if (bytesPerRow < rowBytes) return std::nullopt;
    if (uint64_t{bytesPerRow} * height > record.size() - kBitsOffset) return std::nullopt;
    BITMAP bitmap{};
    bitmap.bmType = 0;
    bitmap.bmWidth = static_cast<LONG>(width);
    bitmap.bmHeight = static_cast<LONG>(height);
    bitmap.bmWidthBytes = static_cast<LONG>(bytesPerRow);
    bitmap.bmPlanes = planes;
    bitmap.bmBitsPixel = bitsPerPixel;
    // The bits are not copied: the result points into the record and is valid only as long as the
    // record is. The cast is there because the field is not const.
    bitmap.bmBits = const_cast<std::byte*>(record.data() + kBitsOffset);
    return bitmap;
}

// Builds the brush by way of a temporary device bitmap. Null comes back when the record does not
// hold together or the device refuses either object.
std::unique_ptr<Win32VBrush> makePatternBrush(RXDEVICE device, const Brush& brush) {
    const std::optional<BITMAP> bitmap = patternBitmap(brush.getPatternBits());
    if (!bitmap) return nullptr;
    HBITMAP bits = RXCallOutput<RXOutput::CreateBitmap>(device, &*bitmap);
    if (!bits) return nullptr;
    HBRUSH pattern = RXCallOutput<RXOutput::CreatePatternBrush>(device, bits);
    // The brush keeps its own copy of the pattern in GDI, so the bitmap is deleted at once,
    // whether or not the brush was made.
    RXCallOutput<RXOutput::DeleteObject>(device, static_cast<void*>(bits));
    if (!pattern) return nullptr;
    COLORREF foreground = UTSO2GDIColor(brush.getPatternForeColor());
    RXCallOutput<RXOutput::Escape>(device, static_cast<int32_t>(RXEscape::PatternForeground), intptr_t{0},
                                   static_cast<void*>(&foreground), static_cast<void*>(pattern));
    // Both colours go along because GDI draws a monochrome pattern in the text and background
    // colours of the context; selectInto sets them there before each fill.
    return std::make_unique<Win32VBrush>(device, pattern, brush.getPatternForeColor(),
                                         brush.getPatternBackColor(), brush.fillMode(), false);
}

std::unique_ptr<Win32VBrush> makeSolidBrush(RXDEVICE device, uint32_t color, uint32_t fillMode,
                                            bool maskMode) {
    // No text or background colour is stored with a solid brush, so selecting it leaves those
    // colours alone and makes the background mode transparent.
    HBRUSH solid = RXCallOutput<RXOutput::CreateSolidBrush>(device, COLORREF{lowRgb(color)});
    if (!solid) return nullptr;
    return std::make_unique<Win32VBrush>(device, solid, fillMode, maskMode);
}

}  // namespace

// Style objects.

Win32VStyleObject::Win32VStyleObject(RXDEVICE device, uint32_t stockIndex)
    : device_(device),
      stockIndex_(stockIndex),
      handle_(RXCallOutput<RXOutput::GetStockObject>(device, static_cast<int>(stockIndex))) {}

// Takes ownership of the handle. A null handle is allowed and means that there is nothing to
// delete, or that adoptHandle will supply one later.
Win32VStyleObject::Win32VStyleObject(RXDEVICE device, HGDIOBJ handle)
    : device_(device), stockIndex_(OWNED_OBJECT_INDEX), handle_(handle) {}

Win32VStyleObject::~Win32VStyleObject() {
    // Stock handles belong to the device and are left alone. An owned handle is deleted through
    // device_, which therefore has to outlive this object.
    if (stockIndex_ == OWNED_OBJECT_INDEX && handle_) {
        RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(handle_));
    }
}

// Replaces the handle and becomes the owner of the new one, even if the object held a stock handle
// before. The new handle must differ from one already owned, since the old one is deleted first.
void Win32VStyleObject::adoptHandle(HGDIOBJ handle) {
    if (stockIndex_ == OWNED_OBJECT_INDEX && handle_) {
        RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(handle_));
    }
    stockIndex_ = OWNED_OBJECT_INDEX;
    handle_ = handle;
}

Win32VPen::Win32VPen(RXDEVICE device, uint32_t stockIndex, bool maskMode)
    : Win32VStyleObject(device, stockIndex), maskMode_(maskMode) {}

// createSystemPen runs before the base is constructed, so it works from its arguments alone and
// must not use members.
Win32VPen::Win32VPen(RXDEVICE device, const Pen& pen, bool maskMode)
    : Win32VStyleObject(device, static_cast<HGDIOBJ>(createSystemPen(device, pen, maskMode))),
      maskMode_(maskMode) {}

HPEN Win32VPen::createSystemPen(RXDEVICE device, const Pen& pen, bool maskMode) {
    const LOGPEN logPen = logPenFor(pen, maskMode);
    return RXCallOutput<RXOutput::CreatePen>(device, &logPen);
}

// Packs line style, cap and join into the one style word of the device pen.
LOGPEN Win32VPen::logPenFor(const Pen& pen, bool maskMode) {
    uint32_t style = isDevicePenStyle(pen.style()) ? pen.style() : static_cast<uint32_t>(PenStyle::Null);
    // The records know a third non-round cap, 0x300, which the device is handed as it is.
    constexpr std::array<uint32_t, 3> kDeviceCaps{static_cast<uint32_t>(PenCap::Square),
                                                  static_cast<uint32_t>(PenCap::Flat), 0x300};
    constexpr std::array<uint32_t, 2> kDeviceJoins{static_cast<uint32_t>(PenJoin::Bevel),
                                                   static_cast<uint32_t>(PenJoin::Mitre)};
    // A cap or join outside these lists adds no bits, which leaves the device's default, round.
    if (std::find(kDeviceCaps.begin(), kDeviceCaps.end(), pen.cap()) != kDeviceCaps.end()) style |= pen.cap();
    if (std::find(kDeviceJoins.begin(), kDeviceJoins.end(), pen.join()) != kDeviceJoins.end())
        style |= pen.join();
    LOGPEN logPen{};
    logPen.lopnStyle = style;
    // A zero width is raised to 1 on each axis separately: 0 by 5 becomes 1 by 5.
    logPen.lopnWidth = {pen.widthX() == 0 ? 1 : pen.widthX(), pen.widthY() == 0 ? 1 : pen.widthY()};
    // In mask mode the paint's flag becomes a grey level, so a flag of 255 draws in 0xFFFFFF.
    logPen.lopnColor = maskMode ? grey(pen.paint().colorFlag()) : lowRgb(pen.paint().getColor());
    return logPen;
}

Win32VFont::Win32VFont(RXDEVICE device, uint32_t stockIndex, bool /*maskMode*/)
    : Win32VStyleObject(device, stockIndex) {}

// The font's attributes are not used: the object holds a null handle, and its destructor has
// nothing to delete.
Win32VFont::Win32VFont(RXDEVICE device, const Font& /*font*/) : Win32VStyleObject(device, HGDIOBJ{nullptr}) {}

// Brushes.

Win32VBrush::Win32VBrush(RXDEVICE device, uint32_t stockIndex, uint32_t fillMode, bool maskMode)
    : Win32VStyleObject(device, stockIndex), fillMode_(fillMode), maskMode_(maskMode) {}

Win32VBrush::Win32VBrush(RXDEVICE device, HGDIOBJ handle, uint32_t fillMode, bool maskMode)
    : Win32VStyleObject(device, handle), fillMode_(fillMode), maskMode_(maskMode) {}

// For a brush whose handle exists already but which also needs colours set on the context, as a
// pattern brush does.
Win32VBrush::Win32VBrush(RXDEVICE device, HGDIOBJ handle, uint32_t textColor, uint32_t backColor,
                         uint32_t fillMode, bool maskMode)
    : Win32VStyleObject(device, handle),
      textColor_(textColor),
      backColor_(backColor),
      fillMode_(fillMode),
      maskMode_(maskMode) {}

// For a brush whose handle is made later. An absent colour is not set on the context, and an
// absent background colour also makes the background mode transparent.
Win32VBrush::Win32VBrush(RXDEVICE device, std::optional<uint32_t> textColor,
                         std::optional<uint32_t> backColor, uint32_t fillMode, bool maskMode)
    : Win32VStyleObject(device, HGDIOBJ{nullptr}),
      textColor_(textColor),
      backColor_(backColor),
      fillMode_(fillMode),
      maskMode_(maskMode) {}

// Chooses the device brush for a brush; the caller owns the result. Null means that the kind has
// no device brush here or that the device could not make one.
std::unique_ptr<Win32VBrush> Win32VBrush::createSystemBrush(RXDEVICE device, const Brush& brush,
                                                            bool maskMode) {
    if (maskMode) {
        const uint32_t level = grey(brush.colorFlag());
        // A hatch with a transparent background keeps its lines in the mask, since the gaps
        // between them are not painted. Whatever else arrives here becomes a solid brush of the
        // grey level.
        if (brush.kind() == BrushKind::Hatch && brush.isHatchBackgroundTransparent()) {
            return std::make_unique<Win32VHatchBrush>(device, brush.getHatchStyle(), level, brush.fillMode(),
                                                      true);
        }
        return makeSolidBrush(device, level, brush.fillMode(), true);
    }
    switch (brush.kind()) {
        case BrushKind::Solid:
            return makeSolidBrush(device, brush.getColor(), brush.fillMode(), false);
        case BrushKind::Hatch:
            // The two hatch constructors differ in the background colour: without one the gaps
            // show what lies beneath, with one they are filled.
            if (brush.isHatchBackgroundTransparent()) {
                return std::make_unique<Win32VHatchBrush>(device, brush.getHatchStyle(),
                                                          brush.getHatchForeColor(), brush.fillMode(), false);
            }
            return std::make_unique<Win32VHatchBrush>(device, brush.getHatchStyle(),
                                                      brush.getHatchForeColor(), brush.getHatchBackColor(),
                                                      brush.fillMode(), false);
        case BrushKind::Pattern:
            return makePatternBrush(device, brush);
        default:
            return nullptr;
    }
}

// Puts the brush in force on the layer's handle. Colours and modes are set first and apply even
// when there is no brush handle to select.
void Win32VBrush::selectInto(GdiLayer& layer) {
    const ScopedLayerHandle handle(layer);
    if (textColor_) RXCall<RXDc::SetTextColor>(handle.get(), COLORREF{lowRgb(*textColor_)});
    if (backColor_) {
        RXCall<RXDc::SetBkColor>(handle.get(), COLORREF{lowRgb(*backColor_)});
        // The background colour shows between hatch lines only in opaque mode, so the two are set
        // together.
        RXCall<RXDc::SetBkMode>(handle.get(), OPAQUE);
    } else {
        RXCall<RXDc::SetBkMode>(handle.get(), TRANSPARENT);
    }
    RXCall<RXDc::SetPolyFillMode>(handle.get(), static_cast<int>(fillMode_));
    if (!this->handle()) return;
    if (auto* win32Layer = dynamic_cast<Win32VLayer*>(&layer)) {
        // Selected through the layer and not directly on the handle, because the layer records the
        // first brush displaced and restores it after the shape.
        win32Layer->selectBrushHandle(this->handle());
    } else {
        throwError(ERROR_INVALID_STATE, "a device brush fills on a Win32V layer only");
    }
}

void Win32VBrush::fillRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    selectInto(layer);
    const ScopedLayerHandle handle(layer);
    // Rectangle also draws a border with the pen in force, so a caller that wants the fill alone
    // selects the null pen first, as drawShape does.
    RXCall<RXDc::Rectangle>(handle.get(), int{left}, int{top}, int{right}, int{bottom});
}

void Win32VBrush::fillRoundRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                int32_t cornerW, int32_t cornerH) {
    selectInto(layer);
    // One device pixel more on the right and bottom, since the device leaves out those edges.
    const MappingMode& mapping = layer.getMappingMode();
    // The step of one pixel is made in device units, since a logical unit may be smaller or larger
    // than a pixel. At 10 units a pixel, a right edge of 1000 goes to device 100, then 101, and
    // back to 1010.
    int32_t deviceRight = right;
    int32_t deviceBottom = bottom;
    mapping.logicalToDevice(deviceRight, deviceBottom);
    int32_t outerRight = addSaturated(deviceRight, 1);
    int32_t outerBottom = addSaturated(deviceBottom, 1);
    mapping.deviceToLogical(outerRight, outerBottom);
    const ScopedLayerHandle handle(layer);
    // RoundRect takes the full width and height of the corner ellipse, so the radii are doubled,
    // with saturation.
    RXCall<RXDc::RoundRect>(handle.get(), int{left}, int{top}, int{outerRight}, int{outerBottom},
                            int{multiplySaturated(cornerW, 2)}, int{multiplySaturated(cornerH, 2)});
}

void Win32VBrush::fillPie(GdiLayer& layer, const VArc& arc) {
    selectInto(layer);
    const RECT bounds = arcBounds(arc);
    // The fill asks for EndFirst, while the outline in drawArcShape asks for StartFirst; the two
    // are not interchangeable.
    const auto points = radialPoints(arc, ZeroSweep::EndFirst);
    const ScopedLayerHandle handle(layer);
    RXCall<RXDc::Pie>(handle.get(), int{bounds.left}, int{bounds.top}, int{bounds.right}, int{bounds.bottom},
                      int{points[0].x}, int{points[0].y}, int{points[1].x}, int{points[1].y});
}

void Win32VBrush::fillChord(GdiLayer& layer, const VArc& arc) {
    selectInto(layer);
    const RECT bounds = arcBounds(arc);
    // The same order of radial points as in fillPie.
    const auto points = radialPoints(arc, ZeroSweep::EndFirst);
    const ScopedLayerHandle handle(layer);
    RXCall<RXDc::Chord>(handle.get(), int{bounds.left}, int{bounds.top}, int{bounds.right},
                        int{bounds.bottom}, int{points[0].x}, int{points[0].y}, int{points[1].x},
                        int{points[1].y});
}

void Win32VBrush::fillEllipse(GdiLayer& layer, int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    selectInto(layer);
    const ScopedLayerHandle handle(layer);
    // Clamped in the same way as the box in drawEllipse, so that fill and outline share their
    // bounds even near the limits of the coordinates.
    RXCall<RXDc::Ellipse>(handle.get(), int{subtractSaturated(cx, rx)}, int{subtractSaturated(cy, ry)},
                          int{addSaturated(cx, rx)}, int{addSaturated(cy, ry)});
}

void Win32VBrush::fillPolygon(GdiLayer& layer, std::span<const POINT> points) {
    selectInto(layer);
    const ScopedLayerHandle handle(layer);
    // Where the outline crosses itself, the fill mode set by selectInto decides which parts are
    // inside.
    RXCall<RXDc::Polygon>(handle.get(), points.data(), static_cast<int>(points.size()));
}

// The device is given no total for the points, so the counts must not add up to more than the span
// holds. The layer passes the points through countedPoints first.
void Win32VBrush::fillPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                                  std::span<const int32_t> counts) {
    selectInto(layer);
    const ScopedLayerHandle handle(layer);
    RXCall<RXDc::PolyPolygon>(handle.get(), points.data(), reinterpret_cast<const INT*>(counts.data()),
                              static_cast<int>(counts.size()));
}

// Stores the line colour as the text colour, from which selectInto later makes the device brush.
Win32VHatchBrush::Win32VHatchBrush(RXDEVICE device, uint32_t hatchStyle, uint32_t hatchColor,
                                   uint32_t fillMode, bool maskMode)
    : Win32VBrush(device, hatchColor, std::nullopt, fillMode, maskMode), hatchStyle_(hatchStyle) {}

Win32VHatchBrush::Win32VHatchBrush(RXDEVICE device, uint32_t hatchStyle, uint32_t hatchColor,
                                   uint32_t backColor, uint32_t fillMode, bool maskMode)
    : Win32VBrush(device, hatchColor, backColor, fillMode, maskMode), hatchStyle_(hatchStyle) {}

// Makes the device brush at its first selection and keeps it for later ones. If creation fails the
// handle stays null, the fill goes on with the brush already in force, and the next selection
// tries again.
void Win32VHatchBrush::selectInto(GdiLayer& layer) {
    if (!handle()) {
        LOGBRUSH logBrush{};
        logBrush.lbStyle = BS_HATCHED;
        logBrush.lbColor = lowRgb(textColor().value_or(0));
        logBrush.lbHatch = static_cast<ULONG_PTR>(deviceHatch(hatchStyle_));
        adoptHandle(static_cast<HGDIOBJ>(RXCallOutput<RXOutput::CreateBrush>(device(), &logBrush)));
    }
    // Has to follow the creation, since the base selects only a handle that exists.
    Win32VBrush::selectInto(layer);
}

}  // namespace kes
