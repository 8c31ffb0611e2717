/*
 * Renders the page step by step into an offscreen bitmap and copies parts of it to the window.
 * renderRect() starts a rendering, reads the page geometry and paints the background; step() then
 * draws the contents until mustRender_ goes false, and copyToWindow() shows the result. Device
 * contexts exist only between beginPaint() and endPaint(), which nest, whereas the bitmap lives on
 * from one paint to the next. Scrolling, zooming and resizing change the shared mapping, rebuild
 * the regions derived from it and ask for a new rendering. If a stored metafile can be loaded, it
 * is played in place of the pipeline.
 */
#include "display/vector_display_view.h"

#include <algorithm>

#include "display/output/output_context.h"
#include "display/output/win32_native_render.h"
#include "display/vector_display_engine.h"
#include "display/vector_display_hotspots.h"
#include "display/vector_pipeline.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_image.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/scoped_state.h"
#include "gdi/selection_rect.h"
#include "gdi/tool_tip.h"
#include "gdi/win32v_factory.h"
#include "interfaces/ks_chunker_info.h"
#include "rxcore/rxcore.h"
#include "vector/style/brush.h"
#include "vmkut/vmkut.h"
#include "win32/win32.h"

namespace kes {

namespace {

/// Client areas at least this large keep the bitmap they have.
constexpr int32_t kLargestRemadeBitmap = 10000;
constexpr COLORREF kSurroundColour = 0x404040;
constexpr COLORREF kPlainPageColour = 0xFFFFFF;
/// The host's word for the label of the page-track mark.
constexpr unsigned kPageTrackWord = 75741;
constexpr int kPageTrackWordLength = 32;

/// The resolution assumed when the device gives none, dots per inch.
constexpr float kDefaultDpi = 96.0f;

}  // namespace

// The name gets a second line unless it merely repeats the first one, ignoring case. With the word
// "Page" and number 3, the name "Intro" gives "Page 3" and "Intro" on two lines, while "page 3"
// adds nothing.
WString pageTrackLabel(const WString& word, int32_t number, const WString& name) {
    WString label = word;
    label.append(u" ");
    label.appendInt(number);
    if (name.length() > 0 && !name.equalsIgnoreCase(label)) {
        label.append(u"\n");
        label.append(name);
    }
    return label;
}

VectorDisplayView::VectorDisplayView(VectorDisplayEngine& engine)
    : engine_(engine), record_(*engine.record()), window_(record_.viewerWindow) {
    RXDEVICE device = record_.duContext ? record_.duContext->outputDevice : nullptr;
    selection_ = std::make_unique<SelectionRect>(device, true);
    pageTrackTip_ = std::make_unique<ToolTip>(engine_.factory());
    // One element more than the length passed on, zeroed, so the word stays terminated.
    char16_t word[kPageTrackWordLength + 1] = {};
    UTGetWordString(kPageTrackWord, word, kPageTrackWordLength, 0);
    pageTrackLabel_ = WString(word);
    if (window_) readClientRect(mapping_.client);
    // From here on, a non-null player_ is what selects the metafile over the pipeline in the other
    // methods.
    if (VectorPipeline::isNativeMetafile(&record_)) player_ = std::make_unique<Win32NativeRender>(&record_);
}

VectorDisplayView::~VectorDisplayView() { shutdown(); }

void VectorDisplayView::requireWindow() const {
    if (!window_) throwError(ERROR_INVALID_STATE);
}

void VectorDisplayView::readClientRect(RECT& out) const {
    out = RECT{};
    RXCall<RXWindow::GetClientRect>(window_, &out);
}

// These four convert distances, not points: only the extents take part and the origins are left
// out. With a viewport extent of 200 and a window extent of 100, a logical 10 becomes 20 device
// units.
int32_t VectorDisplayView::toDeviceX(int32_t d) const {
    return scaleRounded(d, mapping_.viewportExt().x, mapping_.windowExt().x);
}
int32_t VectorDisplayView::toDeviceY(int32_t d) const {
    return scaleRounded(d, mapping_.viewportExt().y, mapping_.windowExt().y);
}
int32_t VectorDisplayView::toLogicalX(int32_t d) const {
    return scaleRounded(d, mapping_.windowExt().x, mapping_.viewportExt().x);
}
int32_t VectorDisplayView::toLogicalY(int32_t d) const {
    return scaleRounded(d, mapping_.windowExt().y, mapping_.viewportExt().y);
}

// Only the outermost call sets anything up; nested ones just count. The depth is raised before the
// work starts, so that if a step throws, endPaint() in the handler brings it back to 0 and
// releases whatever had been obtained by then.
void VectorDisplayView::beginPaint() {
    if (++depth_ > 1) return;
    try {
        if (record_.beginDrawing) record_.beginDrawing(&record_);
        // A context supplied by the host is used first. Only without one is the window's own
        // borrowed, and contextFromWindow_ records that endPaint() has to give it back.
        outputContext_ = record_.duContext ? record_.duContext->outputContext : nullptr;
        contextFromWindow_ = false;
        if (!outputContext_) {
            requireWindow();
            outputContext_ = RXCall<RXWindow::GetDC>(window_);
            contextFromWindow_ = outputContext_ != nullptr;
        }
        mapping_.dpiY = float(RXCall<RXDc::GetDeviceCaps>(outputContext_, LOGPIXELSY));
        mapping_.dpiX = float(RXCall<RXDc::GetDeviceCaps>(outputContext_, LOGPIXELSX));
        if (mapping_.dpiX <= 0.0f) mapping_.dpiX = kDefaultDpi;
        if (mapping_.dpiY <= 0.0f) mapping_.dpiY = kDefaultDpi;
        bitsPerPixel_ = uint32_t(RXCall<RXDc::GetDeviceCaps>(outputContext_, BITSPIXEL));
        // Saved before any layer touches the context, so endPaint() can hand it back in the state
        // in which it came.
        savedState_ = RXCall<RXDc::SaveDC>(outputContext_);
        windowLayer_ = engine_.factory().createLayer(outputContext_);
        windowLayer_->setViewRect(mapping_.client);
        current_ = windowLayer_.get();
        makeOffscreen();
    } catch (...) {
        endPaint();
        throw;
    }
}

// Makes sure that bitmap, layer, regions and overlay exist, creating just those that are missing,
// and directs drawing to the bitmap. It runs at each outermost beginPaint(), so contents already
// rendered have to survive it whenever the bitmap is large enough.
void VectorDisplayView::makeOffscreen() {
    const int32_t w = Rect(mapping_.client).width();
    const int32_t h = Rect(mapping_.client).height();
    // A smaller client area keeps the larger bitmap. With one made for 800 by 600, a client of 700
    // by 500 reuses it, while 900 by 500 exceeds the width and has it remade as 901 by 501. The
    // overlay is deleted too, so that both keep the same size.
    if (offscreen_ && w < kLargestRemadeBitmap && h < kLargestRemadeBitmap &&
        (w > bitmapWidth_ || h > bitmapHeight_))
        deleteOffscreen();
    if (!offscreen_) {
        offscreen_ = engine_.factory().createBitmap(*windowLayer_, addSaturated(w, 1), addSaturated(h, 1));
        bitmapWidth_ = w;
        bitmapHeight_ = h;
    }
    if (!offscreenLayer_) {
        offscreenLayer_ = engine_.factory().createImageLayer(*offscreen_);
        offscreenLayer_->setViewRect(mapping_.client);
    }
    current_ = offscreenLayer_.get();
    makeRegions(*current_);
    if (displayHotspots() && !overlay_) {
        overlay_ = engine_.factory().createBitmap(*windowLayer_, addSaturated(bitmapWidth_, 1),
                                                  addSaturated(bitmapHeight_, 1));
        overlayLayer_ = engine_.factory().createImageLayer(*overlay_);
    }
}

// Undoes beginPaint() at the outermost level; an extra call at depth 0 does nothing. The state is
// restored before the context is released, since the context may not be used afterwards. The
// offscreen bitmap is kept for the next paint, but current_ becomes null, which tells
// refreshMapping() that no layer is at hand.
void VectorDisplayView::endPaint() {
    if (depth_ == 0) return;
    if (--depth_ > 0) return;
    if (outputContext_ && savedState_) RXCall<RXDc::RestoreDC>(outputContext_, savedState_);
    savedState_ = 0;
    windowLayer_.reset();
    current_ = nullptr;
    if (contextFromWindow_) RXCall<RXWindow::ReleaseDC>(window_, outputContext_);
    contextFromWindow_ = false;
    outputContext_ = nullptr;
    if (record_.endDrawing) record_.endDrawing(&record_);
}

void VectorDisplayView::deleteOffscreen() {
    // Each layer draws on its bitmap, so it goes first.
    overlayLayer_.reset();
    overlay_.reset();
    offscreenLayer_.reset();
    offscreen_.reset();
    bitmapWidth_ = bitmapHeight_ = 0;
}

void VectorDisplayView::deleteRegions() {
    pageRegion_.reset();
    backgroundRegion_.reset();
    clientRegion_.reset();
}

// Fills in only the regions that are missing. After a change of the mapping the old ones must
// therefore be deleted first, or they would go on describing the previous page position.
void VectorDisplayView::makeRegions(GdiLayer& layer) {
    GdiFactory& factory = engine_.factory();
    if (!pageRegion_) {
        pageRegion_ = factory.createRegion(layer);
        const RECT& p = mapping_.pageDevice;
        pageRegion_->setRect(layer, p.left, p.top, p.right, p.bottom, CombineMode::Copy, true);
    }
    if (!clientRegion_) {
        clientRegion_ = factory.createRegion(layer);
        const RECT& c = mapping_.client;
        clientRegion_->setRect(layer, c.left, c.top, c.right, c.bottom, CombineMode::Copy, true);
    }
    if (!backgroundRegion_) {
        backgroundRegion_ = factory.createRegion(layer);
        backgroundRegion_->combine(*clientRegion_, CombineMode::Copy);
        // Leaves the part of the client area around the page: with a client from 0 to 800 and a
        // page from 100 to 700, the strips 0 to 100 and 700 to 800 remain. Page parts outside the
        // client would be included too, but drawBackground() fills no more than the client
        // rectangle.
        backgroundRegion_->combine(*pageRegion_, CombineMode::Xor);
    }
}

// To be called after each change of zoom, origin, view mode or client area, since the regions
// depend on them. Outside a paint bracket they stay deleted until the next beginPaint() makes them
// again.
void VectorDisplayView::refreshMapping() {
    mapping_.compute(kPageMargin, fullScreen_);
    deleteRegions();
    if (current_) makeRegions(*current_);
}

// True when a metafile is loaded and will be played. A failed load also drops the player, so the
// choice of the pipeline is lasting and later calls do not try again; an exception does the same
// before it is passed on.
bool VectorDisplayView::loadStoredMetafile() {
    if (!player_ || player_->isLoaded()) return player_ != nullptr;
    bool loaded = false;
    try {
        loaded = player_->loadMetafile();
    } catch (...) {
        player_.reset();
        throw;
    }
    // A stream that cannot be read leaves the page to the pipeline.
    if (!loaded) player_.reset();
    return loaded;
}

// Plays the whole metafile in one call, hence the finished status after a single step. The scopes
// end in reverse order: the saved state is restored while the layer's handle is still held.
StepStatus VectorDisplayView::playStoredMetafile(GdiLayer& layer) {
    const ScopedLayerHandle handle(layer);
    const ScopedOutputContext output(record_.duContext, handle.get());
    const ScopedSavedState state(handle.get());
    if (record_.duContext) record_.duContext->outputKind = uint16_t(OutputKind::Metafile);
    player_->playIntoRect(handle.get());
    return RESULT_DOCUMENT_FINISHED;
}

// Takes page bounds and resolution from the player or, without one, from the section header. On
// false nothing has been changed and geometryPending_ stays set, so a later renderRect() tries
// again.
bool VectorDisplayView::readPageGeometry() {
    RECT bounds{};
    uint32_t unitsX = 0;
    uint32_t unitsY = 0;
    KSChunkerInfo* info = engine_.pipeline().chunkerInfo();
    if (player_) {
        bounds = player_->pageBounds();
        // Negative values become 0 first; converted directly to unsigned they would turn into huge
        // resolutions.
        unitsX = uint32_t(std::max(player_->unitsPerInchX(), 0));
        unitsY = uint32_t(std::max(player_->unitsPerInchY(), 0));
    } else if (!info) {
        return false;
    } else {
        try {
            const RECT* b = info->getSectionBounds();
            if (!b) return false;
            bounds = *b;
            unitsX = info->getUnitsPerInchX();
            unitsY = info->getUnitsPerInchY();
        } catch (const Exception&) {
            // No section header has been read yet: the geometry stays pending.
            return false;
        }
    }
    mapping_.pageBounds = bounds;
    mapping_.unitsPerInchX = saturateToInt32(unitsX);
    mapping_.unitsPerInchY = saturateToInt32(unitsY);
    // Puts the page's top left corner at the origin of the view. renderRect() calls this method
    // only while the geometry is pending, so a later scroll position is not overwritten.
    mapping_.setWindowOrg(bounds.left, bounds.top);
    if (DUContext* du = record_.duContext) {
        du->unitsPerInchX = du->unitsPerInchX2 = unitsX;
        du->unitsPerInchY = du->unitsPerInchY2 = unitsY;
    }
    geometryPending_ = false;
    return true;
}

// Begins a rendering if one is due; otherwise it returns finished at once and the bitmap can be
// copied as it is. The order matters: the pipeline's first call may read the section header, which
// gives the geometry, which the mapping needs, and the background is painted with that mapping.
StepStatus VectorDisplayView::renderRect(const RECT* update) {
    if (!mustRender_) return RESULT_DOCUMENT_FINISHED;
    // The new rendering collects its own hotspots, so nothing hovered on the old one may be kept.
    if (hotspots_) hotspots_->reset();
    PaintScope paint(*this);
    stepFailed_ = false;
    // A stored metafile is played by the steps; the pipeline has nothing to read.
    const StepStatus status =
        loadStoredMetafile() ? RESULT_MORE_TO_DO : engine_.pipeline().render(current_, nullptr);
    // Without a stored clip, the first step starts from the page region again.
    stepClip_.reset();
    if (status == RESULT_DOCUMENT_FINISHED)
        mustRender_ = false;
    else if (status != RESULT_MORE_TO_DO)
        stepFailed_ = true;
    if (geometryPending_) readPageGeometry();
    refreshMapping();
    // The update rectangle is in device units and can be converted only once the page geometry is
    // known; until then the pipeline gets none.
    if (update && !geometryPending_) {
        RECT visible{};
        mapping_.deviceToLogical(*update, visible);
        engine_.pipeline().setRect(&visible);
    } else {
        engine_.pipeline().setRect(nullptr);
    }
    drawBackground();
    return status;
}

// Paints in device units: first the surround, then the page. While the geometry is pending or the
// output is plain, only the surround is painted. The page takes the section's brush if the
// pipeline has one, and white otherwise, as it also does for a metafile.
void VectorDisplayView::drawBackground() {
    GdiLayer& layer = *current_;
    const ScopedMapping deviceUnits(layer, deviceMapping_, deviceMapping_);
    Brush surround(kSurroundColour, 0);
    const ScopedClip savedClip(layer);
    layer.setClipRegion(*backgroundRegion_, CombineMode::Copy);
    const RECT& c = mapping_.client;
    layer.drawRectangle(c.left, c.top, c.right, c.bottom, nullptr, &surround);
    const bool plain = record_.duContext && record_.duContext->plainOutput != 0;
    if (geometryPending_ || plain) return;
    // The clip set above covers the surround, so it has to be lifted or the page rectangle would
    // not show.
    layer.clearClipRegion();
    const Brush white(kPlainPageColour, 0);
    KSChunkerInfo* info = player_ ? nullptr : engine_.pipeline().chunkerInfo();
    const Brush* pageBrush = info ? info->getSectionBrush() : nullptr;
    const RECT& p = mapping_.pageDevice;
    layer.drawRectangle(p.left, p.top, p.right, p.bottom, nullptr, pageBrush ? pageBrush : &white);
}

// Draws one more portion of the page and reports whether there is more. Finished clears
// mustRender_; a status other than finished or more to do sets stepFailed_, after which further
// calls return finished at once until renderRect() starts over.
StepStatus VectorDisplayView::step() {
    if (!mustRender_ || stepFailed_) return RESULT_DOCUMENT_FINISHED;
    PaintScope paint(*this);
    GdiLayer& layer = *current_;
    StepStatus status = RESULT_MORE_TO_DO;
    {
        const ScopedMapping pageUnits(layer, mapping_, deviceMapping_);
        // The clip carries over from step to step: the first uses the page region, and each later
        // one continues with the clip that the step before left on the layer, which is read back
        // below.
        layer.setClipRegion(stepClip_ ? *stepClip_ : *pageRegion_, CombineMode::Copy);
        status = player_ ? playStoredMetafile(layer) : engine_.pipeline().nextStep(&layer);
        if (!stepClip_) stepClip_ = engine_.factory().createRegion(layer);
        layer.getClipRegion(*stepClip_);
    }
    if (status == RESULT_DOCUMENT_FINISHED)
        mustRender_ = false;
    else if (status != RESULT_MORE_TO_DO)
        stepFailed_ = true;
    return status;
}

// Copies with both edges included, so a rectangle of zero width still copies one column. Reversed
// rectangles and single points are ignored.
void VectorDisplayView::copyToWindow(const RECT& rect) {
    if (rect.left > rect.right || rect.top > rect.bottom ||
        (rect.left == rect.right && rect.top == rect.bottom))
        return;
    PaintScope paint(*this);
    const int32_t w = Rect(rect).inclusiveWidth();
    const int32_t h = Rect(rect).inclusiveHeight();
    GdiImage* source = offscreen_.get();
    VectorDisplayHotspots* spots = displayHotspots();
    // Highlights are drawn on the overlay, over a copy of the page, and not on the page bitmap
    // itself. They can thus be removed by copying from the page bitmap again, without rendering
    // the page anew.
    if (spots && spots->isShowing() && overlayLayer_) {
        overlayLayer_->setViewRect(mapping_.client);
        overlayLayer_->setClipRegion(*clientRegion_, CombineMode::Copy);
        overlayLayer_->drawImage(*offscreen_, rect.left, rect.top, rect.left, rect.top, w, h);
        spots->drawHighlights(overlayLayer_.get());
        source = overlay_.get();
    }
    windowLayer_->drawImage(*source, rect.left, rect.top, rect.left, rect.top, w, h);
}

// Only asks for a paint. Without force, mustRender_ is left alone, so a page that is already
// rendered need not be rendered again.
void VectorDisplayView::invalidateWindow(bool force) {
    requireWindow();
    if (force) mustRender_ = true;
    RXCall<RXWindow::InvalidateRect>(window_, static_cast<const RECT*>(nullptr), FALSE);
}

void VectorDisplayView::scrollTo(int32_t x, int32_t y) {
    const POINT origin = mapping_.windowOrg();
    const int32_t dx = toDeviceX(subtractSaturated(x, origin.x));
    const int32_t dy = toDeviceY(subtractSaturated(y, origin.y));
    // Moves that round to no device unit are dropped and leave the origin as it is. At 1 device
    // unit per 10 logical ones, a target 4 away does nothing, but a following target 8 away is
    // measured from the same origin and scrolls by one.
    if (dx == 0 && dy == 0) return;
    // Checked before the mapping changes, so a missing window leaves the old position intact.
    requireWindow();
    mapping_.setWindowOrg(x, y);
    refreshMapping();
    mustRender_ = true;
    invalidateWindow(false);
}

void VectorDisplayView::zoomIn() { zoomToStep(zoomStepIn(mapping_.zoomX)); }

void VectorDisplayView::zoomOut() { zoomToStep(zoomStepOut(mapping_.zoomX)); }

// Both axes get the same zoom, although the step is worked out from the horizontal one. The call
// is skipped only if the mode and both axes already match, so unequal zooms are evened out.
void VectorDisplayView::zoomToStep(float zoom) {
    if (mapping_.viewMode == ViewMode::ActualSize && zoom == mapping_.zoomX && zoom == mapping_.zoomY) return;
    setZoom(zoom, zoom);
}

void VectorDisplayView::zoomToRect(const RECT& r) {
    const float zoom =
        zoomToFit(r, Rect(mapping_.client).width(), Rect(mapping_.client).height(), mapping_.dpiX,
                  mapping_.dpiY, mapping_.unitsPerInchX, mapping_.unitsPerInchY);
    // Set before setZoom(), whose single refresh then covers the new origin and the new zoom
    // together.
    mapping_.setWindowOrg(r.left, r.top);
    setZoom(zoom, zoom);
}

void VectorDisplayView::setZoom(float x, float y) {
    mapping_.viewMode = ViewMode::ActualSize;
    mapping_.zoomX = x;
    mapping_.zoomY = y;
    refreshMapping();
    mustRender_ = true;
    invalidateWindow(false);
}

void VectorDisplayView::setViewMode(ViewMode mode) {
    if (mode == mapping_.viewMode) return;
    // Switching to actual size starts at 100; every other mode begins with the present horizontal
    // zoom for both axes, from which refreshMapping() goes on.
    const float zoom = mode == ViewMode::ActualSize ? 100.0f : mapping_.zoomX;
    mapping_.viewMode = mode;
    mapping_.zoomX = mapping_.zoomY = zoom;
    refreshMapping();
    mustRender_ = true;
    invalidateWindow(false);
}

// Moves the view to another window, or to none. It is refused inside a paint bracket, because the
// open context may belong to the old window. Bitmaps, regions and step clip are dropped in either
// case; with a null window the mapping keeps its last client area.
void VectorDisplayView::setWindow(RXHANDLE window, bool fullScreen) {
    if (depth_ > 0) throwError(ERROR_INVALID_STATE);
    deleteOffscreen();
    deleteRegions();
    stepClip_.reset();
    window_ = window;
    fullScreen_ = fullScreen;
    mustRender_ = true;
    if (!window_) return;
    readClientRect(mapping_.client);
    refreshMapping();
    invalidateWindow(false);
}

void VectorDisplayView::windowChanged() {
    requireWindow();
    RECT client{};
    readClientRect(client);
    // An unchanged client area needs no new rendering. After a change the bitmap is left alone
    // here; the next beginPaint() decides whether it is still large enough.
    if (EqualRect(&client, &mapping_.client)) return;
    mapping_.client = client;
    refreshMapping();
    mustRender_ = true;
    invalidateWindow(false);
}

bool VectorDisplayView::limitToPage(POINT& p) const {
    // Page bounds may come with their edges reversed, and clamp needs the lower limit first. With
    // bounds from 0 to 6000, an x of 7000 becomes 6000. The result is true in every case.
    const Rect b = Rect(mapping_.pageBounds).normalised();
    p.x = std::clamp<int32_t>(p.x, b.left, b.right);
    p.y = std::clamp<int32_t>(p.y, b.top, b.bottom);
    return true;
}

POINT VectorDisplayView::pagePoint(int16_t x, int16_t y) const {
    int32_t px = x;
    int32_t py = y;
    mapping_.deviceToLogical(px, py);
    POINT p{px, py};
    limitToPage(p);
    return p;
}

// Starts a selection with both corners at one point, which drawSelection() treats as nothing to
// draw. moveSelectionCorner() then moves the second corner and keeps the anchor, so the corner may
// end up to the left of the anchor or above it.
void VectorDisplayView::setSelectionCorners(int32_t x, int32_t y) {
    POINT p{x, y};
    limitToPage(p);
    anchor_ = corner_ = p;
    selection_->setRect(RECT{anchor_.x, anchor_.y, corner_.x, corner_.y});
}

void VectorDisplayView::moveSelectionCorner(int32_t x, int32_t y) {
    POINT p{x, y};
    limitToPage(p);
    corner_ = p;
    selection_->setRect(RECT{anchor_.x, anchor_.y, corner_.x, corner_.y});
}

bool VectorDisplayView::selectionContains(int32_t x, int32_t y) const { return selection_->contains(x, y); }

void VectorDisplayView::drawSelection() {
    if (anchor_.x == corner_.x && anchor_.y == corner_.y) return;
    PaintScope paint(*this);
    const ScopedLayerHandle handle(*windowLayer_);
    selection_->draw(handle.get(), mapping_);
}

// If show() returns true there is nothing left to do; otherwise the page below the frame is copied
// back from the bitmap. The inner block ends the hold on the window layer's handle before
// copyToWindow() draws through that same layer.
void VectorDisplayView::eraseSelection() {
    PaintScope paint(*this);
    {
        const ScopedLayerHandle handle(*windowLayer_);
        if (selection_->show(handle.get(), mapping_)) return;
    }
    RECT frame{};
    mapping_.logicalToDevice(RECT{anchor_.x, anchor_.y, corner_.x, corner_.y}, frame);
    // The frame's far edges are drawn, so the copy reaches one unit past them.
    const Rect normal = Rect(frame).normalised();
    copyToWindow(
        Rect{normal.left, normal.top, addSaturated(normal.right, 1), addSaturated(normal.bottom, 1)});
}

void VectorDisplayView::animateSelection() {
    PaintScope paint(*this);
    const ScopedLayerHandle handle(*windowLayer_);
    selection_->step(handle.get(), mapping_);
}

// Draws straight on the window, 4 units in from the right edge, so the page bitmap is not touched.
// The area used is kept in pageTrackRect_, which erasePageTrack() needs to have it repainted.
void VectorDisplayView::drawPageTrack(int32_t y, int32_t number, const WString& name) {
    PaintScope paint(*this);
    const WString label = pageTrackLabel(pageTrackLabel_, number, name);
    GdiLayer& layer = *windowLayer_;
    const ScopedClip savedClip(layer);
    layer.setClipRegion(*clientRegion_, CombineMode::Copy);
    pageTrackTip_->setText(label.data());
    pageTrackTip_->draw(layer, subtractSaturated(mapping_.client.right, 4), y, TextHAlign::Right,
                        TextVAlign::Top, &pageTrackRect_);
}

void VectorDisplayView::erasePageTrack() {
    if (!window_) return;
    RXCall<RXWindow::InvalidateRect>(window_, &pageTrackRect_, TRUE);
}

// Tried again on each call for as long as the pipeline has no sink. The object refers to the sink,
// the mapping and the factory, so it has to be released before any of them; shutdown() sees to
// that.
VectorDisplayHotspots* VectorDisplayView::displayHotspots() {
    if (!hotspots_) {
        KSVectorHotspots* sink = engine_.pipeline().hotspots();
        if (!sink) return nullptr;
        hotspots_ = std::make_unique<VectorDisplayHotspots>(*sink, mapping_, record_, engine_.factory());
    }
    return hotspots_.get();
}

// Needs the paint bracket because the overlay layer, on which the tooltip is measured, is made
// there. Nothing is drawn here: the changed area is invalidated, and the highlights appear with
// the next copyToWindow().
void VectorDisplayView::hover(int16_t x, int16_t y) {
    PaintScope paint(*this);
    VectorDisplayHotspots* spots = displayHotspots();
    RECT changed{};
    if (spots && spots->hover(x, y, overlayLayer_.get(), &changed))
        RXCall<RXWindow::InvalidateRect>(window_, &changed, TRUE);
}

void VectorDisplayView::click(uint32_t kind, int16_t x, int16_t y) {
    PaintScope paint(*this);
    if (VectorDisplayHotspots* spots = displayHotspots()) spots->click(kind, x, y);
}

bool VectorDisplayView::isOverHotspot(int16_t x, int16_t y) {
    VectorDisplayHotspots* spots = displayHotspots();
    return spots && spots->hitTestAnnotation(x, y);
}

bool VectorDisplayView::findPosition(const uint32_t position[2], RECT* out) {
    VectorDisplayHotspots* spots = displayHotspots();
    return spots && spots->findPosition(position, out);
}

// Called by the engine before the pipeline goes and again by the destructor; a second call finds
// nothing left to release. Open paint brackets are closed first, while window_ is still set,
// because endPaint() needs it to give back a borrowed context.
void VectorDisplayView::shutdown() {
    while (depth_ > 0) endPaint();
    player_.reset();
    stepClip_.reset();
    hotspots_.reset();
    deleteOffscreen();
    deleteRegions();
    window_ = nullptr;
    mustRender_ = true;
    if (pageTrackTip_) pageTrackTip_->releaseSysData();
}

}  // namespace kes
