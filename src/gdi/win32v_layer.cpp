/*
 * Manages the device context that drawing goes to: one passed in by the caller, or a memory
 * context of its own with a bitmap selected. Styles pass through two steps: a prepare method finds
 * or makes the device object cached on the pen or brush, and a select method puts an object into
 * drawHandle_. selectObject notes what it displaced so that restoreSelection can put it back.
 * maskMode_ decides which cached objects can be reused, so it must be set before a style is
 * prepared.
 */
#include "gdi/win32v_layer.h"

#include <memory>

#include "foundation/error/exception.h"
#include "gdi/gdi_brush.h"
#include "gdi/generic_brush.h"
#include "gdi/win32v_factory.h"
#include "gdi/win32v_objects.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace kes {
namespace {

constexpr uint8_t kInvisible = 255;

}  // namespace

// Construction.

Win32VLayer::Win32VLayer(Win32VFactory& factory, RXHANDLE handle)
    : factory_(&factory), outputHandle_(handle), drawHandle_(handle) {
    fetchNullObjects();
    syncMappingMode();
}

Win32VLayer::Win32VLayer(Win32VBitmap& image) : factory_(nullptr) {
    if (image.imageLayer()) throwError(ERROR_INVALID_STATE, "the image already has a layer");
    // Set before fetchNullObjects runs, because device() goes through it.
    factory_ = &image.factory();
    viewRect_ = {0, 0, image.getWidth(), image.getHeight()};
    if (image.compatibleContext()) imageDC_ = RXCall<RXDc::CreateCompatibleDC>(image.compatibleContext());
    // Raised before setImageLayer, so a failed constructor leaves the image free for another
    // layer. It also covers an image that has no compatible context.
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
        // The bitmap has to leave the context before the image deletes it, since GDI does not
        // delete a bitmap that is still selected. This is why the layer must die first.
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
    // GetMapMode gives 0 on failure; the text mapping then stands in for the unknown one.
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
    // The blend contexts follow the output handle, so that the same logical coordinates mean the
    // same place in each.
    if (blendDC_) applyMapping(blendDC_);
    if (backgroundDC_) applyMapping(backgroundDC_);
}

void Win32VLayer::applyMapping(RXHANDLE handle) const {
    if (!handle) return;
    const MappingMode& m = mappingMode_;
    // The order follows GDI's rules: setting the mode can reset the extents, so it comes first,
    // and in the isotropic mode the window extent must be set before the viewport extent.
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
        // An entry already kept for this handle wins over the first free one, so the search goes
        // on past a free slot and stops only at a match.
        if (entry.handle == drawHandle_ || (!slot && !entry.handle)) slot = &entry;
        if (entry.handle == drawHandle_) break;
    }
    if (!slot) return;
    slot->handle = drawHandle_;
    HGDIOBJ& saved = isPen ? slot->pen : slot->brush;
    // Only the first displaced object is kept. If O was selected and then A and B replace it,
    // saved stays O, so restoreSelection brings back O and not A.
    if (!saved) saved = previous;
}

void Win32VLayer::selectPenHandle(HGDIOBJ pen) { selectObject(pen, true); }
void Win32VLayer::selectBrushHandle(HGDIOBJ brush) { selectObject(brush, false); }
void Win32VLayer::selectNullPen() { selectPenHandle(nullPen_); }
void Win32VLayer::selectNullBrush() { selectBrushHandle(nullBrush_); }

void Win32VLayer::restoreSelection() {
    for (Displaced& entry : displaced_) {
        if (!entry.handle) continue;
        // With the earlier objects back in place, the pens and brushes of the styles are no longer
        // selected and can be deleted.
        if (entry.pen) RXCall<RXDc::SelectObject>(entry.handle, entry.pen);
        if (entry.brush) RXCall<RXDc::SelectObject>(entry.handle, entry.brush);
        entry = {};
    }
}

void Win32VLayer::setDrawMode(uint32_t mode) {
    // Set every time: whoever else draws on the handle may have changed it since.
    drawMode_ = mode;
    // GDI's raster operations run from 1 to 16. Another value, such as 0, is recorded but leaves
    // the context's operation as it was.
    if (mode >= uint32_t{R2_BLACK} && mode <= uint32_t{R2_WHITE}) {
        RXCall<RXDc::SetROP2>(drawHandle_, static_cast<int>(mode));
    }
}

Win32VLayer::PreparedPen Win32VLayer::preparePen(const Pen* pen) {
    if (!pen || pen->isNull()) return {};
    const auto* object = dynamic_cast<const Win32VPen*>(pen->sysData());
    // A cached object is reused only when it is a Win32VPen made for the current mask mode.
    // Otherwise it is dropped, and the local pointer is cleared with it so that a new one is made
    // below.
    if (pen->sysData() && (!object || object->isMaskMode() != maskMode_)) {
        pen->invalidate();
        object = nullptr;
    }
    if (!object) {
        auto made = std::make_unique<Win32VPen>(device(), *pen, maskMode_);
        object = made.get();
        // The pen takes ownership; the raw pointer taken before the move still refers to the same
        // object.
        pen->adoptSysData(std::move(made));
    }
    if (!object->handle()) return {};
    PreparedPen prepared{object->handle(), pen->drawMode(), true, true};
    if (!maskMode_) {
        // prepareBrush writes the same transparency_, so the later of the two calls decides its
        // value. In mask mode neither touches it, and a pen with the value 255 stays visible.
        transparency_ = pen->paint().colorFlag();
        if (transparency_ == kInvisible) prepared.visible = false;
    }
    return prepared;
}

bool Win32VLayer::selectPen(const PreparedPen& pen) {
    if (!pen.valid) return false;
    if (!pen.visible) {
        // Replaces whatever pen is selected, so that a shape drawn next gets no outline from an
        // earlier one.
        selectNullPen();
        setDrawMode(pen.drawMode);
        return false;
    }
    selectPenHandle(pen.handle);
    // Keeps GDI from filling the gaps of a dashed pen with the background colour.
    RXCall<RXDc::SetBkMode>(drawHandle_, TRANSPARENT);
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
            // When no brush can be made, nothing is cached and null goes back, so the next call
            // tries again.
            if (made) brush.adoptSysData(std::move(made));
            return object;
        }
        case BrushKind::Gradient:
        case BrushKind::Picture: {
            if (maskMode_) {
                // In mask mode a gradient or picture shrinks to one solid grey: the multiplication
                // copies the colour flag into all three channels, 0x80 becoming 0x808080.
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
    // prepareBrush returns earlier for a brush that reports isNone, so it does not get here with
    // one.
    throwError(ERROR_INVALID_STATE, "a brush of this kind cannot fill");
}

Win32VLayer::PreparedBrush Win32VLayer::prepareBrush(const Brush* brush) {
    if (!brush || brush->isNone()) return {};
    PreparedBrush prepared{realiseBrush(*brush), brush->drawMode(), true};
    if (!maskMode_) {
        transparency_ = brush->colorFlag();
        // The brush is realised before this test, so even an invisible one has its device object
        // cached; only the fill handed out is null.
        if (transparency_ == kInvisible) prepared.fill = nullptr;
    }
    return prepared;
}

// Clipping.

RXHANDLE Win32VLayer::makeScratchRegion() const {
    // GetClipRgn fills an existing region instead of making one, so the size given here does not
    // matter. The caller must hand the region to deleteObject.
    return RXCallOutput<RXOutput::CreateRectRegion>(device(), 0, 0, 1, 1);
}

void Win32VLayer::deleteObject(void* object) const {
    if (object) RXCallOutput<RXOutput::DeleteObject>(device(), object);
}

void Win32VLayer::getClipRegion(GdiRegion& region) {
    RXHANDLE scratch = makeScratchRegion();
    const int result = RXCall<RXDc::GetClipRgn>(drawHandle_, scratch);
    region.clear();
    // GetClipRgn returns 1 when a clip is set and 0 when there is none; in the second case the
    // region just stays cleared.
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
        // scratch is both a source and the target, which CombineRgn allows. The mode is passed as
        // its number, so the values of CombineMode must match the RGN_ constants.
        RXCall<RXRegion::CombineRgn>(scratch, region.getHandle(), scratch, static_cast<int>(mode));
        RXCall<RXDc::SelectClipRgn>(drawHandle_, scratch);
    } else {
        RXCall<RXDc::SelectClipRgn>(drawHandle_, region.getHandle());
    }
    // SelectClipRgn works with a copy of the region, so scratch can go at once.
    deleteObject(scratch);
}

void Win32VLayer::clearClipRegion() {
    // A null region removes the clip altogether, whereas an empty region would clip everything
    // away.
    RXCall<RXDc::SelectClipRgn>(drawHandle_, static_cast<RXHANDLE>(nullptr));
}

}  // namespace kes
