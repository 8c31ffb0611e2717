/*
 * Receives a document as vector and text calls and draws it on a layer. The host sets the layer
 * and its display record as properties before start; beginDocument builds the text wrapper, and
 * beginSection reads the section's settings and sees to the palette. Drawing happens inside a
 * counted nest: the outermost opening takes the layer's handle and lends it to the host's display
 * block, and the outermost closing undoes both. Hotspots gather beside the drawing and last until
 * the next section begins.
 */
#include "gdi/sink/ks_simple_vect_to_gdi.h"

#include <new>

#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/sink/gen_info.h"
#include "gdi/sink/text_wrapper.h"
#include "interfaces/ks_chunker_info.h"
#include "rxcore/rxcore.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vector/shape/vshape.h"
#include "vector/style/palette.h"
#include "vmkdu/vmkdu.h"

namespace simpletogdi {

using kes::INTERFACE_VERSION;

KSSimpleVectToGdi::KSSimpleVectToGdi(kes::Log* owner, const kes::ComponentInfo* info)
    : Component(owner, info) {}

KSSimpleVectToGdi::~KSSimpleVectToGdi() {
    // Must come before genInfo_ goes, because closing the nest and deleting the palette both need
    // the host's record.
    stop();
    hotspots_.clear();
    textWrapper_.reset();
    genInfo_.reset();
}

// Component.

void KSSimpleVectToGdi::start() {
    if (layer_ == nullptr) kes::throwError(kes::ERROR_INVALID_STATE, "The sink has no layer to draw on");
}

// Closes the nest before deleting the palette, since closing may still select it. The layer, the
// host's record and the visible rectangle are kept, so the sink can be started again without
// setting them anew.
void KSSimpleVectToGdi::stop() {
    // A step that ended by an exception may have left its nest open: the host's context goes back.
    while (drawNesting_ > 0) closeDrawing();
    dropClips();
    if (ownsPalette_ && palette_ != nullptr) DUDeletePalette(record(), palette_);
    xDirection_ = 1;
    yDirection_ = 1;
    chunkerInfo_ = nullptr;
    savedHostDc_ = nullptr;
    dc_ = nullptr;
    drawingLayer_ = nullptr;
    drawNesting_ = 0;
    savedDcState_ = 0;
    palette_ = nullptr;
}

void* KSSimpleVectToGdi::getInterface(uint32_t id, uint32_t version) {
    if (void* found = kes::offerInterface<kes::KSDocument>(id, version, this)) return found;
    if (void* found = kes::offerInterface<kes::KSSimpleVect>(id, version, this)) return found;
    return kes::offerInterface<kes::KSText>(id, version, this);
}

void* KSSimpleVectToGdi::getExportedInterface(uint32_t id, uint32_t version) {
    return kes::offerInterface<kes::KSVectorHotspots>(id, version, this);
}

// Takes the properties the sink knows; other ids are ignored.
void KSSimpleVectToGdi::setProperty(uint32_t id, uint64_t value) {
    switch (id) {
        case kLayerProperty.id:
            layer_ = kLayerProperty.decode(value);
            break;
        case kes::kGenInfoProperty.id: {
            DisplayRecord* host = kes::kGenInfoProperty.decode(value);
            // The same host again keeps the present holder, whose address beginDocument passes to
            // the text wrapper.
            if (genInfo_ == nullptr || genInfo_->value() != host) {
                genInfo_.reset();
                genInfo_ = std::make_unique<kes::GenInfo>(host);
            }
            break;
        }
        case kVisibleRectProperty.id: {
            const RECT* rect = kVisibleRectProperty.decode(value);
            // A null rectangle switches the visibility tests off. Otherwise the values are copied,
            // so the caller's rectangle need not outlive the call.
            hasVisibleRect_ = rect != nullptr;
            if (rect != nullptr) visibleRect_ = *rect;
            break;
        }
        case kes::kSinkPointerProperty.id:
            drawRequest_ = kes::kSinkPointerProperty.decode(value);
            break;
        case kes::kDetailLevelProperty.id:
            detailLevel_.takeProperty(id, value);
            break;
        default:
            break;
    }
}

void KSSimpleVectToGdi::setRequiredInterface(uint32_t id, uint32_t version, void* iface) {
    kes::takeInterface(id, version, iface, chunkerInfo_);
}

void KSSimpleVectToGdi::endExecute() { closeDrawing(); }

void KSSimpleVectToGdi::beginDrawing() {
    openDrawing();
    // Closing a nest restores the saved device state, so an active clip has to be selected again
    // for each new drawing.
    if (clipActive_ && workingClip_ != nullptr && layer_ != nullptr)
        layer_->setClipRegion(*workingClip_, kes::CombineMode::Copy);
}

// Drawing nest.

DisplayRecord* KSSimpleVectToGdi::record() const {
    return genInfo_ != nullptr ? genInfo_->record() : nullptr;
}

DUContext* KSSimpleVectToGdi::displayBlock() const {
    DisplayRecord* host = record();
    return host != nullptr ? host->duContext : nullptr;
}

// Only the first level sets anything up; deeper ones just count. Two openings and two closings run
// the counter 1, 2, 1, 0, with the handle taken at the first and given back at the last. Without a
// layer the level is still counted, so that closings stay paired.
void KSSimpleVectToGdi::openDrawing() {
    ++drawNesting_;
    if (drawNesting_ != 1 || layer_ == nullptr) return;
    drawingLayer_ = layer_;
    dc_ = layer_->getHandle();
    if (DUContext* block = displayBlock()) {
        savedHostDc_ = block->outputContext;
        block->outputContext = dc_;
        ++block->outputNesting;
    }
    DUSelectPalette(record(), palette_);
    savedDcState_ = RXCall<RXDc::SaveDC>(dc_);
}

// Undoes openDrawing at the outermost level; a call with no nest open does nothing. The device
// state is restored first, while the handle is still held, and the handle is released last.
void KSSimpleVectToGdi::closeDrawing() {
    if (drawNesting_ < 1) return;
    --drawNesting_;
    // A null dc_ here means that the nest was opened without a layer, so there is nothing to put
    // back.
    if (drawNesting_ != 0 || dc_ == nullptr) return;
    RXCall<RXDc::RestoreDC>(dc_, savedDcState_);
    if (DUContext* block = displayBlock()) {
        block->outputContext = savedHostDc_;
        if (block->outputNesting != 0) --block->outputNesting;
    }
    if (savedHostDc_ != nullptr) DUSelectPalette(record(), palette_);
    // A layer that the display has taken away since may be gone: only the one still set is asked.
    if (drawingLayer_ != nullptr && drawingLayer_ == layer_) layer_->releaseHandle(dc_);
    dc_ = nullptr;
    drawingLayer_ = nullptr;
}

// KSDocument.

void KSSimpleVectToGdi::beginDocument() {
    // The wrapper is given chunkerInfo_ as it stands now, so that interface has to be set before
    // the document begins.
    textWrapper_.reset();
    textWrapper_ =
        std::make_unique<TextWrapper>(static_cast<kes::KSSimpleVect*>(this), chunkerInfo_, genInfo_.get());
}

// Without chunker information the settings of the section before stay in force, and null bounds
// likewise keep the last ones.
void KSSimpleVectToGdi::beginSection() {
    dropClips();
    if (chunkerInfo_ != nullptr) {
        if (const RECT* bounds = chunkerInfo_->getSectionBounds()) sectionBounds_ = *bounds;
        unitsPerInchX_ = chunkerInfo_->getUnitsPerInchX();
        unitsPerInchY_ = chunkerInfo_->getUnitsPerInchY();
        sectionFlags_ = chunkerInfo_->getSectionFlags();
        sectionBrush_ = kes::Brush(chunkerInfo_->getSectionBrush());
    }
    // Each direction is a sign, -1 when the section is flipped along that axis and 1 otherwise.
    xDirection_ = (sectionFlags_ & kes::SectionFlag::FlippedHorizontally) != 0 ? -1 : 1;
    yDirection_ = (sectionFlags_ & kes::SectionFlag::FlippedVertically) != 0 ? -1 : 1;
    dropHotspots();
    // The palette is made once and serves later sections too, until stop or endDocument clears the
    // pointer.
    if (palette_ == nullptr) createSectionPalette();

    const DUContext* block = displayBlock();
    // When the host asks to take the palette over, it gets it through the draw request and the
    // sink must no longer delete it.
    if (drawRequest_ != nullptr && block != nullptr && block->paletteHandOver != 0) {
        drawRequest_->palette = palette_;
        ownsPalette_ = false;
    } else {
        ownsPalette_ = true;
    }
}

// Uses the document's colours only when the section asks for them and does not also ask for the
// default palette. In other cases the table stays empty, and the request carries a count of 0 and
// a null pointer.
void KSSimpleVectToGdi::createSectionPalette() {
    const bool documentPalette = (sectionFlags_ & kes::SectionFlag::DocumentPalette) != 0 &&
                                 (sectionFlags_ & kes::SectionFlag::DefaultPalette) == 0;
    const kes::Palette* colours =
        documentPalette && chunkerInfo_ != nullptr ? chunkerInfo_->getPalette() : nullptr;
    std::vector<uint32_t> table;
    if (colours != nullptr) {
        table.reserve(static_cast<size_t>(colours->count()));
        for (int32_t i = 0; i < colours->count(); ++i) table.push_back(colours->colorAt(i));
    }
    // The request points into table, which must stay unchanged until the palette is made.
    const DUPaletteRequest request{static_cast<uint32_t>(table.size()),
                                   table.empty() ? nullptr : table.data()};
    // Starts null, so if the call delivers nothing palette_ stays null and the next beginSection
    // tries again.
    DUPALETTE made = nullptr;
    DUCreatePalette(record(), &request, &made);
    palette_ = made;
}

void KSSimpleVectToGdi::endDocument() {
    // A palette handed to the host is forgotten, so the next document makes its own; one the sink
    // owns is kept for reuse until stop.
    if (!ownsPalette_) palette_ = nullptr;
}

void KSSimpleVectToGdi::dropClips() {
    workingClip_.reset();
    savedClip_.reset();
    clipActive_ = false;
}

// Pointers given out by getHotspot die here, and the counter records each such clearing.
void KSSimpleVectToGdi::dropHotspots() {
    hotspots_.clear();
    ++hotspotDrops_;
}

TextWrapper& KSSimpleVectToGdi::requireTextWrapper() const {
    if (textWrapper_ == nullptr)
        kes::throwError(kes::ERROR_INVALID_STATE, "Text output before the document began");
    return *textWrapper_;
}

// Hotspots.

void KSSimpleVectToGdi::addTooltipHotspot(std::span<const POINT> points, std::u16string_view text) {
    hotspots_.push_back(std::make_unique<kes::VectorTooltipHotspot>(text, points));
}

// Without a pen no hotspot is added, so the count may be lower than the number of calls.
void KSSimpleVectToGdi::addBorderHotspot(std::span<const POINT> points, const kes::Pen* pen) {
    if (pen == nullptr) return;
    hotspots_.push_back(std::make_unique<kes::VectorBorderHotspot>(*pen, points));
}

void KSSimpleVectToGdi::addMarkerHotspot(std::span<const POINT> points, int32_t x, int32_t y,
                                         uint32_t markerKind, uint32_t colour) {
    constexpr int32_t kHotspotMarkerSize = 8;
    hotspots_.push_back(
        std::make_unique<kes::VectorMarkerHotspot>(x, y, markerKind, kHotspotMarkerSize, colour, points));
}

void KSSimpleVectToGdi::addAnnotationHotspot(std::span<const POINT> points, const RECT* annotation,
                                             uint16_t id) {
    // A missing annotation rectangle becomes an all-zero one; the hotspot is added all the same.
    const RECT rect = annotation != nullptr ? *annotation : RECT{0, 0, 0, 0};
    hotspots_.push_back(std::make_unique<kes::VectorAnnotationHotspot>(rect, id, points));
}

void KSSimpleVectToGdi::addTextFrameHotspot(std::span<const POINT> points, const RECT* first,
                                            const RECT* last) {
    const RECT none{0, 0, 0, 0};
    hotspots_.push_back(std::make_unique<kes::VectorTextFrameHotspot>(
        first != nullptr ? *first : none, last != nullptr ? *last : none, points));
}

int32_t KSSimpleVectToGdi::getHotspotCount() const { return static_cast<int32_t>(hotspots_.size()); }

// Valid indexes run from 0 to the count less one; others throw. The sink keeps ownership of the
// hotspot.
kes::VectorHotspot* KSSimpleVectToGdi::getHotspot(int32_t index) const {
    if (index < 0 || index >= getHotspotCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return hotspots_[static_cast<size_t>(index)].get();
}

// Visibility.

bool KSSimpleVectToGdi::isPointVisible(const POINT& p) const {
    if (!hasVisibleRect_) return true;
    return visibleRect_.left <= p.x && p.x <= visibleRect_.right && visibleRect_.top <= p.y &&
           p.y <= visibleRect_.bottom;
}

bool KSSimpleVectToGdi::isRectVisible(const RECT& r) const {
    if (!hasVisibleRect_) return true;
    // Rectangles that only touch count as visible: with a right edge of 100, a left of 100 passes
    // and 101 does not.
    return !(r.right < visibleRect_.left || r.left > visibleRect_.right || r.bottom < visibleRect_.top ||
             r.top > visibleRect_.bottom);
}

bool KSSimpleVectToGdi::isShapeVisible(const kes::VShape& shape) const {
    // Checked first to spare computing the bounds when everything is visible.
    if (!hasVisibleRect_) return true;
    RECT bounds{};
    shape.getBounds(bounds);
    return isRectVisible(bounds);
}

// Description.

KSSimpleVectToGdiInfo::KSSimpleVectToGdiInfo()
    : identifier_("simpletogdi", "KSSimpleVectToGdi", "1.0", "Quorin",
                  "Sink for rendering KSSimpleVect data to a GdiLayer object", "figeng", "") {
    // These lists must agree with getInterface, getExportedInterface and setProperty. Only the
    // layer is a required property, matching the check in start.
    addImplemented(kes::KSDOCUMENT_INTERFACE_ID, INTERFACE_VERSION);
    addImplemented(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION);
    addImplemented(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    addRequired(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
    addExported(kes::KSVECTORHOTSPOTS_INTERFACE_ID, INTERFACE_VERSION);
    addRequiredProperty(kes::GDI_LAYER_PROPERTY);
    addProperty(kes::GEN_INFO_PROPERTY);
    addProperty(kes::VISIBLE_RECT_PROPERTY);
    addProperty(kes::DETAIL_LEVEL_PROPERTY);
    addProperty(kes::SINK_POINTER_PROPERTY);
}

std::unique_ptr<kes::Component> KSSimpleVectToGdiInfo::createComponent(kes::Log* owner) const {
    try {
        return std::make_unique<KSSimpleVectToGdi>(owner, this);
    } catch (const std::bad_alloc&) {
        // Running out of memory gives null, which the caller has to check; other exceptions pass
        // through.
        return nullptr;
    }
}

}  // namespace simpletogdi
