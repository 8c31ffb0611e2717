// Mouse, wheel, keys, cursor and the selection of the display controller, and the overlays that
// are drawn straight on the window.

#include <algorithm>

#include "display/vector_display_controller.h"
#include "display/vector_display_engine.h"
#include "figeng/messages.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "rxcore/rxcore.h"
#include "vmkut/vmkut.h"

namespace kes {

namespace {

// Bits of the key state that comes with mouse messages.
constexpr uint16_t kButtons = 0x3;
constexpr uint16_t kShift = 0x4;
constexpr uint16_t kControl = 0x8;

// Cursor shapes of the host library.
constexpr int kSelectionCursor = 1;
constexpr int kHotspotCursor = 4;
constexpr int kDefaultCursor = 5;

enum class VirtualKey : uint32_t {
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40
};

}  // namespace

bool VectorDisplayController::frameMayShow() const {
    return active_ && !fullScreenLoop_ && (hasSelection_ || dragging_);
}

void VectorDisplayController::showSelectionFrame() {
    if (!frameMayShow() || frameDrawn_) return;
    view_.drawSelection();
    frameDrawn_ = true;
}

void VectorDisplayController::hideSelectionFrame() {
    if (!frameDrawn_) return;
    view_.eraseSelection();
    frameDrawn_ = false;
}

void VectorDisplayController::suspendOverlays() {
    if (overlaysSuspended_ || (!frameDrawn_ && pageTrackNumber_ == 0)) return;
    frameWasDrawn_ = frameDrawn_;
    pageTrackWasShown_ = pageTrackShown_;
    frameDrawn_ = false;
    pageTrackShown_ = false;
    pageTrackNumber_ = 0;
    pageTrackY_ = 0;
    overlaysSuspended_ = true;
}

void VectorDisplayController::resumeOverlays() {
    if (pageTrackWasShown_) {
        pageTrackShown_ = true;
        showPageTrack();
    }
    if (frameWasDrawn_) showSelectionFrame();
    overlaysSuspended_ = false;
    frameWasDrawn_ = false;
    pageTrackWasShown_ = false;
}

void VectorDisplayController::hideFrameAndPageTrack() {
    hideSelectionFrame();
    if (pageTrackNumber_ != 0) view_.erasePageTrack();
    pageTrackShown_ = false;
    pageTrackNumber_ = 0;
    pageTrackY_ = 0;
}

void VectorDisplayController::notifySelection(bool exists) {
    if (record_.notify)
        record_.notify(&record_, uint16_t(NotifyCode::SelectionChanged), exists ? 1 : 0, nullptr);
}

void VectorDisplayController::clearSelection() {
    if (!dragging_ && !hasSelection_) return;
    if (!fullScreenLoop_) hideSelectionFrame();
    if (dragging_) ReleaseCapture();
    dragging_ = false;
    hasSelection_ = false;
    notifySelection(false);
}

void VectorDisplayController::leftButtonDown(uint16_t keys, int16_t x, int16_t y) {
    const POINT p = view_.pagePoint(x, y);
    if ((dragging_ || hasSelection_) && view_.selectionContains(p.x, p.y)) return;
    if (dragging_ || hasSelection_) {
        hideSelectionFrame();
        ReleaseCapture();
        dragging_ = false;
        hasSelection_ = false;
        notifySelection(false);
    }
    if (keys & (kShift | kControl)) return;
    dragging_ = true;
    view_.setSelectionCorners(p.x, p.y);
    SetCapture(
        static_cast<HWND>(Win32VGetHandleUserData(view_.window(), uint32_t(RXUserData::WindowOrBitmap))));
}

void VectorDisplayController::mouseMove(uint16_t /*keys*/, int16_t x, int16_t y) {
    if (!dragging_) {
        view_.hover(x, y);
        return;
    }
    const RECT& client = view_.mapping().client;
    auto beyond = [](int32_t v, int32_t low, int32_t high) {
        return v < low ? v - low : v > high ? v - high : 0;
    };
    horizontalOverride_ = beyond(x, client.left, client.right);
    verticalOverride_ = beyond(y, client.top, client.bottom);
    autoScroll();
    hideSelectionFrame();
    const POINT p = view_.pagePoint(x, y);
    view_.moveSelectionCorner(p.x, p.y);
    showSelectionFrame();
}

void VectorDisplayController::autoScroll() {
    if (horizontalOverride_ != 0)
        horizontalScroll(uint16_t(horizontalOverride_ < 0 ? ScrollCode::LineUp : ScrollCode::LineDown), 0);
    if (verticalOverride_ != 0)
        verticalScroll(uint16_t(verticalOverride_ < 0 ? ScrollCode::LineUp : ScrollCode::LineDown), 0);
}

void VectorDisplayController::zoomOneStepAt(const POINT& point) {
    hideFrameAndPageTrack();
    view_.zoomIn();
    const PageMapping& m = view_.mapping();
    const int32_t halfWidth = view_.toLogicalX(Rect(m.client).width()) / 2;
    const int32_t halfHeight = view_.toLogicalY(Rect(m.client).height()) / 2;
    const RECT& page = m.pageBounds;
    const int32_t x = std::clamp<int32_t>(subtractSaturated(point.x, halfWidth), page.left,
                                          std::max(page.left, page.right));
    const int32_t y = std::clamp<int32_t>(subtractSaturated(point.y, halfHeight), page.top,
                                          std::max(page.top, page.bottom));
    view_.scrollTo(x, y);
    setScrollBars();
}

void VectorDisplayController::leftButtonUp(uint16_t keys, int16_t x, int16_t y) {
    bool madeSelection = false;
    if (dragging_) {
        dragging_ = false;
        horizontalOverride_ = verticalOverride_ = 0;
        ReleaseCapture();
        const POINT a = view_.selectionAnchor();
        const POINT b = view_.selectionCorner();
        if (a.x == b.x && a.y == b.y) {
            hideSelectionFrame();
            hasSelection_ = false;
            notifySelection(false);
        } else {
            hasSelection_ = true;
            madeSelection = true;
            notifySelection(true);
        }
    }
    const bool clickKind2 = doubleClickPending_;
    doubleClickPending_ = false;
    if (keys & kShift) {
        clearSelection();
        returnToViewModeOption();
        setScrollBars();
    } else if (keys & kControl) {
        zoomOneStepAt(view_.pagePoint(x, y));
    } else if (!madeSelection) {
        view_.click(clickKind2 ? 2 : 1, x, y);
    }
}

void VectorDisplayController::mouseWheel(int16_t delta, uint16_t keys, int16_t /*x*/, int16_t /*y*/) {
    if (keys & kButtons) return;
    if (keys & kControl) {
        PaintScope paint(view_);
        clearSelection();
        if (delta > 0) view_.zoomIn();
        if (delta < 0) view_.zoomOut();
        setScrollBars();
        return;
    }
    if (delta > 0)
        verticalScroll(uint16_t(ScrollCode::LineUp), 0);
    else if (delta < 0)
        verticalScroll(uint16_t(ScrollCode::LineDown), 0);
}

void VectorDisplayController::selectAll() {
    hideSelectionFrame();
    ReleaseCapture();
    dragging_ = false;
    const RECT& page = view_.mapping().pageBounds;
    view_.setSelectionCorners(page.left, page.top);
    view_.moveSelectionCorner(page.right, page.bottom);
    hasSelection_ = true;
    showSelectionFrame();
    notifySelection(true);
}

void VectorDisplayController::activate(uint32_t active) {
    active_ = active != 0;
    if (active_)
        showSelectionFrame();
    else
        hideSelectionFrame();
}

bool VectorDisplayController::isOverSelection(uint16_t /*keys*/, int16_t x, int16_t y) {
    if (!hasSelection_) return false;
    int32_t px = x;
    int32_t py = y;
    view_.mapping().deviceToLogical(px, py);
    return view_.selectionContains(px, py);
}

void VectorDisplayController::setCursor() {
    POINT p{};
    GetCursorPos(&p);
    RXCall<RXWindow::ScreenToClient>(view_.window(), &p);
    const auto x = int16_t(std::clamp<int32_t>(p.x, INT16_MIN, INT16_MAX));
    const auto y = int16_t(std::clamp<int32_t>(p.y, INT16_MIN, INT16_MAX));
    if (view_.isOverHotspot(x, y))
        UTSetCursor(kHotspotCursor);
    else if (isOverSelection(0, x, y))
        UTSetCursor(kSelectionCursor);
    else
        UTSetCursor(kDefaultCursor);
}

void VectorDisplayController::keyDown(uint32_t virtualKey, uint16_t /*repeat*/) {
    switch (VirtualKey(virtualKey)) {
        case VirtualKey::PageUp:
            verticalScroll(uint16_t(ScrollCode::PageUp), 0);
            return;
        case VirtualKey::PageDown:
            verticalScroll(uint16_t(ScrollCode::PageDown), 0);
            return;
        case VirtualKey::End:
        case VirtualKey::Home: {
            const bool end = VirtualKey(virtualKey) == VirtualKey::End;
            horizontalOverride_ = end ? horizontal_.total : -horizontal_.total;
            verticalOverride_ = end ? vertical_.total : -vertical_.total;
            const auto code = uint16_t(end ? ScrollCode::LineDown : ScrollCode::LineUp);
            horizontalScroll(code, 0);
            verticalScroll(code, 0);
            horizontalOverride_ = verticalOverride_ = 0;
            return;
        }
        case VirtualKey::Left:
            horizontalScroll(uint16_t(ScrollCode::LineUp), 0);
            return;
        case VirtualKey::Up:
            verticalScroll(uint16_t(ScrollCode::LineUp), 0);
            return;
        case VirtualKey::Right:
            horizontalScroll(uint16_t(ScrollCode::LineDown), 0);
            return;
        case VirtualKey::Down:
            verticalScroll(uint16_t(ScrollCode::LineDown), 0);
            return;
        default:
            return;
    }
}

}  // namespace kes
