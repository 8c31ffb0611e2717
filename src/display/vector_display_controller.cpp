/*
 * Drives the drawing of one section in bounded slices and answers the host's option, zoom and
 * position requests. updateRect starts a page and runs a few steps; backgroundStep continues it on
 * later calls until the view reports the end, with renderingInProgress_ carrying that state
 * between them. Drawing and scrolling happen inside a SuspendedOverlays scope, so the selection
 * frame and page-track mark are not on screen meanwhile. Changes of zoom or view mode clear the
 * selection first and then refresh the scroll bars. A goto request may draw synchronously until
 * its target has been placed.
 */
#include "display/vector_display_controller.h"

#include <algorithm>

#include "display/vector_display_engine.h"
#include "display/vector_pipeline.h"
#include "figeng/messages.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "vmkch/vmkch.h"
#include "vmkdu/vmkdu.h"

namespace kes {

namespace {

/// What a position query answers when it cannot tell.
constexpr uint32_t kNoPosition = 25;
// Device units kept between a goto target and the edge of the client area.
constexpr int32_t kGotoMargin = 5;
/// A change item whose first field is this ends a page of items.
constexpr uint32_t kPageEndItem = 1;

/// PositionRequest::kind of a position query. What the host means by a kind is not told; each
/// name says what the engine answers for it.
enum class PositionKind : uint32_t {
    StartItem = 1,
    /// The item before the first item that ends a page.
    ItemBeforePageEnd = 2,
    /// The start item, but no position when the start item is 0.
    NonZeroStartItem = 3,
    /// The first item that ends a page.
    PageEndItem = 4,
    /// Kinds 5 to 8 answer as StartItem; nothing tells them apart.
    FirstOtherStartItem = 5,
    LastOtherStartItem = 8,
};

// The range test also accepts 6 and 7, which have no enumerator of their own.
bool answersStartItem(PositionKind kind) {
    return kind == PositionKind::StartItem ||
           (kind >= PositionKind::FirstOtherStartItem && kind <= PositionKind::LastOtherStartItem);
}

}  // namespace

VectorDisplayController::VectorDisplayController(VectorDisplayEngine& engine)
    : engine_(engine), record_(*engine.record()), view_(engine) {
    view_.setViewModeOnly(ViewMode(readOption(uint32_t(OptionId::ViewMode))));
    readDraftOption();
    // The flags start as if a mark had just been hidden, so the first end of a SuspendedOverlays
    // scope has one to bring back.
    if (record_.pageTrackPending != 0) {
        overlaysSuspended_ = true;
        pageTrackWasShown_ = true;
    }
}

VectorDisplayController::~VectorDisplayController() = default;

// An option reads as 0 when the host supplies no callback or the callback writes nothing, so 0 has
// to be an acceptable value for each caller.
uint32_t VectorDisplayController::readOption(uint32_t id) {
    uint32_t value = 0;
    if (record_.getOption) record_.getOption(&record_, id, sizeof value, &value);
    return value;
}

void VectorDisplayController::readDraftOption() {
    engine_.pipeline().setDetailLevel(readOption(uint32_t(OptionId::Draft)) != 0 ? kDraftDetail
                                                                                 : kFullDetail);
}

bool VectorDisplayController::getSelection(POINT* anchor, POINT* corner) const {
    if (!hasSelection_) return false;
    if (anchor) *anchor = view_.selectionAnchor();
    if (corner) *corner = view_.selectionCorner();
    return true;
}

// The caller sets runStart_ first. Time is checked after each step, so at least one step runs and
// a long one can overshoot the budget. Only a finished page clears renderingInProgress_; stopping
// on count or time leaves it set for backgroundStep to go on.
void VectorDisplayController::runSteps(int count) {
    for (int i = 0; i < count; ++i) {
        if (view_.step() == RESULT_DOCUMENT_FINISHED) {
            renderingInProgress_ = false;
            return;
        }
        // The tick count may wrap: the budget is only tested while it runs forward.
        const uint32_t now = GetTickCount();
        if (now > runStart_ && now - runStart_ > kStepBudgetMs) return;
    }
}

void VectorDisplayController::updateRect(const RECT* rect) {
    if (busy_ || engine_.pipeline().startItem() == ItemId::none) return;
    // The paint scope outlives the inner block, so the overlays come back while painting is still
    // open.
    PaintScope paint(view_);
    {
        const SuspendedOverlays hidden(*this);
        view_.renderRect(rect);
        renderingInProgress_ = true;
        runStart_ = GetTickCount();
        runSteps(kUpdateSteps);
        view_.copyToWindow(rect ? *rect : view_.mapping().client);
        // A page-track mark carried over from the engine before shows the section of this one.
        if (scrollBarsDirty_ && !view_.geometryPending()) computeScrollRanges();
    }
    firstPaintPending_ = false;
}

// One call does one kind of work: an active scroll override goes before rendering, and the scroll
// bars wait until no rendering is due or the controller is busy. The selection animation runs in
// addition to either.
void VectorDisplayController::backgroundStep() {
    if (engine_.pipeline().startItem() == ItemId::none) return;
    if (active_ && (hasSelection_ || dragging_)) view_.animateSelection();
    if (horizontalOverride_ != 0 || verticalOverride_ != 0) {
        const SuspendedOverlays hidden(*this);
        autoScroll();
        return;
    }
    if (!renderingInProgress_ || busy_) {
        // The scroll bars need the page geometry, so they stay dirty until the view has it.
        if (scrollBarsDirty_ && !view_.geometryPending()) {
            setScrollBars();
            scrollBarsDirty_ = false;
        }
        return;
    }
    const SuspendedOverlays hidden(*this);
    runStart_ = GetTickCount();
    runSteps(kBackgroundSteps);
    view_.copyToWindow(view_.mapping().client);
}

// With a window, the redraw comes from invalidating it; without one, the view is only marked so
// that the next update draws.
void VectorDisplayController::restartUnfinishedPage() {
    if (!renderingInProgress_ && !view_.mustRender()) return;
    renderingInProgress_ = false;
    if (view_.window())
        view_.invalidateWindow(true);
    else
        view_.setMustRender();
}

void VectorDisplayController::sizeChanged() {
    view_.windowChanged();
    setScrollBars();
}

void VectorDisplayController::getPageSize(int32_t size[2]) {
    if (!size) return;
    const Rect page(view_.mapping().pageBounds);
    size[0] = page.inclusiveWidth();
    size[1] = page.inclusiveHeight();
}

void VectorDisplayController::getPageOrigin(int32_t origin[2]) {
    if (!origin) return;
    origin[0] = view_.mapping().pageBounds.left;
    origin[1] = view_.mapping().pageBounds.top;
}

void VectorDisplayController::releaseFontHandles() {
    if (!record_.duContext) return;
    DUFreeFontOSHandles(record_.duContext, 2);
    DUFreeFontOSHandles(record_.duContext, 1);
}

void VectorDisplayController::flushFontCache() {
    FontCache* cache = record_.duContext ? record_.duContext->fontCache : nullptr;
    if (!cache) return;
    // The pointer and the count are cleared after the release so that the cache does not keep
    // referring to freed tables.
    if (cache->glyphTables) DUFreeFontCache(cache, cache->glyphTables);
    cache->glyphTables = nullptr;
    cache->glyphCount = 0;
}

// Actual size is set as an explicit 100 percent zoom on both axes; the other modes are handed to
// the view as modes.
void VectorDisplayController::returnToViewModeOption() {
    const auto mode = ViewMode(readOption(uint32_t(OptionId::ViewMode)));
    if (mode == ViewMode::ActualSize)
        view_.setZoom(100.0f, 100.0f);
    else
        view_.setViewMode(mode);
}

// The option's new value is not passed in; where it matters it is read back from the host.
// Identifiers without a case are ignored.
void VectorDisplayController::optionChanged(uint32_t id) {
    switch (OptionId(id)) {
        case OptionId::ViewMode:
            clearSelection();
            view_.setViewMode(ViewMode(readOption(id)));
            releaseFontHandles();
            setScrollBars();
            return;
        case OptionId::Zoom:
            applyZoomOption();
            return;
        case OptionId::ViewCommand:
            // The command is in the option's low word.
            runViewCommand(ViewCommand(lowWord(readOption(id))));
            releaseFontHandles();
            return;
        case OptionId::FullScreen:
            applyFullScreenOption();
            return;
        case OptionId::Draft:
            readDraftOption();
            return;
        case OptionId::FontOption1:
        case OptionId::FontOption2:
        case OptionId::FontOption3:
        case OptionId::FontOption4:
            // Cached glyphs go before the redraw is requested, so that the page is not drawn again
            // from the old ones.
            flushFontCache();
            view_.invalidateWindow(false);
            view_.setMustRender();
            return;
        case OptionId::RedrawOption1:
        case OptionId::RedrawOption2:
        case OptionId::RedrawOption3:
            view_.invalidateWindow(false);
            view_.setMustRender();
            return;
        default:
            return;
    }
}

// The option holds two fractions, horizontal then vertical: 3, 2, 1, 1 means 150 percent across
// and 100 percent down. A zero in any place rejects the whole request before the selection is
// touched, which also covers a host without a callback.
void VectorDisplayController::applyZoomOption() {
    uint32_t zoom[4] = {};
    if (record_.getOption) record_.getOption(&record_, uint32_t(OptionId::Zoom), sizeof zoom, zoom);
    if (zoom[0] == 0 || zoom[1] == 0 || zoom[2] == 0 || zoom[3] == 0) return;
    clearSelection();
    view_.setZoom(float(zoom[0]) * 100.0f / float(zoom[1]), float(zoom[2]) * 100.0f / float(zoom[3]));
    releaseFontHandles();
    setScrollBars();
}

void VectorDisplayController::runViewCommand(ViewCommand command) {
    switch (command) {
        case ViewCommand::RestoreViewMode:
            clearSelection();
            returnToViewModeOption();
            setScrollBars();
            break;
        case ViewCommand::ZoomIn:
            clearSelection();
            view_.zoomIn();
            setScrollBars();
            break;
        case ViewCommand::ZoomOut:
            clearSelection();
            view_.zoomOut();
            setScrollBars();
            break;
        case ViewCommand::ZoomToSelection:
            if (hasSelection_) {
                // The corners are copied before the selection is cleared. They may come in any
                // order: anchor (200, 50) and corner (100, 80) give left 100, top 50, right 200,
                // bottom 80.
                const POINT a = view_.selectionAnchor();
                const POINT b = view_.selectionCorner();
                const RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
                clearSelection();
                view_.zoomToRect(r);
                setScrollBars();
            }
            break;
        default:
            break;
    }
}

void VectorDisplayController::applyFullScreenOption() {
    // Returning on 0 comes before the reset object exists, so a change notice caused by the reset
    // itself would end here.
    if (readOption(uint32_t(OptionId::FullScreen)) == 0) return;
    // The one-shot option is reset however full screen ends, even when it cannot start.
    struct Reset {
        DisplayRecord& record;
        ~Reset() {
            if (record.setOption) record.setOption(&record, uint32_t(OptionId::FullScreen), 0, nullptr);
        }
    } reset{record_};
    enterFullScreen();
}

// Follows the chain of change items from the start item to the first one that ends a page. With 4,
// 7, 9 and 9 ending the page, the answer is 9 for pageEnd and 7 otherwise. If the start item
// itself ends the page, both answers are that item. On failure `item` is left untouched.
uint32_t VectorDisplayController::walkToPageItem(bool pageEnd, uint32_t& item) const {
    uint32_t id = engine_.pipeline().startItem();
    uint32_t before = id;
    for (;;) {
        CHChangeItem change{};
        uint32_t next = CH_NO_ID;
        if (CHGetChangeItem(record_.chunkStore, id, &change, &next) != CH_OK) return kNoPosition;
        if (change.type == kPageEndItem) {
            item = pageEnd ? id : before;
            return 0;
        }
        // The chain ends without a page end, or an item names itself as its successor, which would
        // loop forever.
        if (next == CH_NO_ID || next == id) return kNoPosition;
        before = id;
        id = next;
    }
}

// Returns 0 when the position is known and kNoPosition otherwise. Only the first position slot
// carries an item; the other three are set to none.
uint32_t VectorDisplayController::getPositionInfo(PositionRequest* request) {
    if (!request) return kNoPosition;
    const uint32_t start = engine_.pipeline().startItem();
    auto write = [&](uint32_t item) {
        request->position[0] = item;
        request->position[1] = request->position[2] = request->position[3] = ItemId::none;
    };
    const auto kind = PositionKind(request->kind);
    switch (kind) {
        case PositionKind::NonZeroStartItem:
            // The slots are filled even when the start item is 0 and the result says there is no
            // position.
            write(start);
            return start == 0 ? kNoPosition : 0;
        case PositionKind::ItemBeforePageEnd:
        case PositionKind::PageEndItem: {
            uint32_t item = 0;
            const uint32_t result = walkToPageItem(kind == PositionKind::PageEndItem, item);
            // A failed walk leaves the request's position as the caller passed it.
            if (result == 0) write(item);
            return result;
        }
        default:
            if (!answersStartItem(kind)) return kNoPosition;
            write(start);
            return 0;
    }
}

// Draws without a step count or time budget, looking for the position after each step, and stops
// as soon as it is found or the page ends. `ok` is expected to be false on entry.
void VectorDisplayController::renderUntilFound(const uint32_t position[2], RECT& found, bool& ok) {
    const SuspendedOverlays hidden(*this);
    PaintScope paint(view_);
    // Nothing has been drawn yet, so the page is started here, and the next update no longer
    // counts as the first paint.
    if (firstPaintPending_) {
        view_.renderRect(nullptr);
        renderingInProgress_ = true;
        firstPaintPending_ = false;
        ok = view_.findPosition(position, &found);
    }
    while (!ok && view_.step() != RESULT_DOCUMENT_FINISHED) ok = view_.findPosition(position, &found);
    // The step that finishes the page ends the loop before another look, so what that step placed
    // is looked up here.
    if (!ok) ok = view_.findPosition(position, &found);
    renderingInProgress_ = view_.mustRender();
}

// Turns the target's place in the client area into changes of the two scroll offsets. Vertically
// the flags are tested in the order top, bottom, centre; without one of them, and always
// horizontally, the view moves only as far as needed.
void VectorDisplayController::scrollIntoView(const RECT& target, uint32_t align) {
    const RECT& client = view_.mapping().client;
    const int32_t top = client.top + kGotoMargin;
    const int32_t bottom = client.bottom - kGotoMargin;
    // The start edge is tested first, so it wins when both edges stick out. With limits 5 and 595,
    // a target from 580 to 620 moves the view by 25, and one already inside gives 0.
    auto asNeeded = [](int32_t from, int32_t to, int32_t low, int32_t high) {
        if (from < low) return from - low;
        if (to > high) return to - high;
        return 0;
    };
    int32_t dy = 0;
    if (align & GotoAlign::Top)
        dy = target.top - top;
    else if (align & GotoAlign::Bottom)
        dy = target.bottom - bottom;
    else if (align & GotoAlign::Centre)
        dy = (target.top + target.bottom) / 2 - (client.top + client.bottom) / 2;
    else
        dy = asNeeded(target.top, target.bottom, top, bottom);
    const int32_t dx =
        asNeeded(target.left, target.right, client.left + kGotoMargin, client.right - kGotoMargin);
    // setOffset limits the sum to the page, so a target near its edge may end up short of the
    // requested alignment.
    horizontal_.setOffset(addSaturated(horizontal_.getOffset(), dx));
    vertical_.setOffset(addSaturated(vertical_.getOffset(), dy));
    scrollToPosition();
}

// Here the request's kind holds alignment flags, not a position kind. The result is 0 in every
// case, so the caller cannot tell from it whether the target was found.
uint32_t VectorDisplayController::gotoPosition(PositionRequest* request) {
    if (!request) return 0;
    RECT found{};
    // A target that is already placed needs no drawing; only a miss pays for rendering further.
    bool ok = view_.findPosition(request->target, &found);
    if (!ok) {
        renderUntilFound(request->target, found, ok);
        setScrollBars();
        view_.invalidateWindow(false);
        if (!ok) return 0;
    }
    // The ranges come first because scrollIntoView clamps the new offsets against them.
    computeScrollRanges();
    scrollIntoView(found, request->kind);
    return 0;
}

}  // namespace kes
