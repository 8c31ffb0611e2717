#pragma once
// The display controller of the vector engine: painting in bounded steps, background rendering,
// scrolling, zooming, mouse selection, hotspots and positions.

#include <cstdint>
#include <exception>

#include "display/display_controller.h"
#include "display/scroll_position.h"
#include "display/vector_display_view.h"
#include "foundation/text/wstring.h"

namespace kes {

class VectorDisplayEngine;

class VectorDisplayController final : public DisplayController {
  public:
    /// Steps per update and per background message, and the time budget of a run of steps.
    static constexpr int kUpdateSteps = 5;
    static constexpr int kBackgroundSteps = 20;
    static constexpr uint32_t kStepBudgetMs = 500;

    explicit VectorDisplayController(VectorDisplayEngine& engine);
    ~VectorDisplayController() override;

    void updateRect(const RECT* rect) override;
    void sizeChanged() override;
    void getPageSize(int32_t size[2]) override;
    void getPageOrigin(int32_t origin[2]) override;
    void activate(uint32_t active) override;
    bool isOverSelection(uint16_t keys, int16_t x, int16_t y) override;
    bool reservedQuery(void*) override { return false; }
    void reservedCommand(uint16_t, int64_t) override {}
    void verticalScroll(uint16_t code, uint32_t position) override;
    void horizontalScroll(uint16_t code, uint32_t position) override;
    void mouseMove(uint16_t keys, int16_t x, int16_t y) override;
    void mouseWheel(int16_t delta, uint16_t keys, int16_t x, int16_t y) override;
    void leftButtonDown(uint16_t keys, int16_t x, int16_t y) override;
    void leftButtonDoubleClick(uint16_t, int16_t, int16_t) override { doubleClickPending_ = true; }
    void leftButtonUp(uint16_t keys, int16_t x, int16_t y) override;
    void rightButtonDown(uint16_t, int16_t, int16_t) override {}
    void rightButtonDoubleClick(uint16_t, int16_t, int16_t) override {}
    void rightButtonUp(uint16_t, int16_t, int16_t) override {}
    void keyDown(uint32_t virtualKey, uint16_t repeat) override;
    void selectAll() override;
    uint32_t getPositionInfo(PositionRequest* request) override;
    uint32_t gotoPosition(PositionRequest* request) override;
    void paletteChanged() override {}
    bool queryNewPalette() override { return false; }
    void eraseBackground() override {}
    void setCursor() override;

    void backgroundStep();
    void optionChanged(uint32_t id);
    void forceRedraw() { view_.invalidateWindow(true); }
    void repaint() { view_.invalidateWindow(true); }

    /// After the pipeline has been run to its end for another output: a page that was still
    /// being drawn is drawn anew from its start at the next update.
    void restartUnfinishedPage();

    /// Shows the section in a popup over the viewer's screen and runs its message loop until a
    /// key or a mouse button ends it; the view returns to the viewer window afterwards.
    void enterFullScreen();
    /// Ends the full-screen loop after the message being dispatched.
    void leaveFullScreen() { fullScreenLoop_ = false; }
    /// Whether the full-screen loop runs.
    bool isFullScreen() const { return fullScreenLoop_; }
    /// Paints the full-screen popup (its WM_PAINT); false when no popup is showing.
    bool paintFullScreen();

    void setBusy(bool busy) { busy_ = busy; }
    /// The corners in page units; false without a selection.
    bool getSelection(POINT* anchor, POINT* corner) const;
    VectorDisplayView& view() { return view_; }
    const ScrollPosition& horizontal() const { return horizontal_; }
    const ScrollPosition& vertical() const { return vertical_; }

    // Scroll bars and the page-track mark.
    void setScrollBars();
    void scrollToPosition();
    void showPageTrack();
    void hidePageTrack();
    /// The name of a section for the page-track mark; empty when it has none.
    WString getSectionName(uint16_t section) const;

  private:
    /// Hides the selection frame and the page-track mark while the page is drawn or scrolled, and
    /// shows them again on every way out. A failure while showing them reaches the caller, unless
    /// another one is already on its way out.
    class SuspendedOverlays {
      public:
        explicit SuspendedOverlays(VectorDisplayController& controller)
            : controller_(controller), failuresBefore_(std::uncaught_exceptions()) {
            controller_.suspendOverlays();
        }
        ~SuspendedOverlays() noexcept(false) {
            if (std::uncaught_exceptions() == failuresBefore_) {
                controller_.resumeOverlays();
                return;
            }
            try {
                controller_.resumeOverlays();
            } catch (...) {  // the failure already leaving is the one the caller hears of
            }
        }
        SuspendedOverlays(const SuspendedOverlays&) = delete;
        SuspendedOverlays& operator=(const SuspendedOverlays&) = delete;

      private:
        VectorDisplayController& controller_;
        int failuresBefore_;
    };

    /// Runs view steps until the page is complete, the count is reached or the budget is spent.
    void runSteps(int count);
    void suspendOverlays();
    void resumeOverlays();
    void hideFrameAndPageTrack();
    void showSelectionFrame();
    void hideSelectionFrame();
    bool frameMayShow() const;
    void clearSelection();
    void notifySelection(bool exists);
    void returnToViewModeOption();
    void applyZoomOption();
    void runViewCommand(ViewCommand command);
    /// Shows the section full screen when the one-shot option asks for it, and resets the option.
    void applyFullScreenOption();
    void releaseFontHandles();
    void flushFontCache();
    void zoomOneStepAt(const POINT& point);
    void readDraftOption();
    void runFullScreenLoop();
    uint32_t readOption(uint32_t id);
    void computeScrollRanges();
    int32_t deviceOffsetX() const;
    int32_t deviceOffsetY() const;
    /// Scrolls by an override or a line; the override leaves sections alone.
    void autoScroll();
    void scrollVerticallyBy(uint16_t code, uint32_t position, bool& couldCross);
    uint32_t walkToPageItem(uint32_t kind, uint32_t& item) const;
    void scrollIntoView(const RECT& target, uint32_t align);
    void renderUntilFound(const uint32_t position[2], RECT& found, bool& ok);

    VectorDisplayEngine& engine_;
    DisplayRecord& record_;
    VectorDisplayView view_;
    bool firstPaintPending_ = true;
    bool busy_ = false;
    bool active_ = true;
    bool doubleClickPending_ = false;
    bool fullScreenLoop_ = false;
    /// The host handle of the full-screen popup while it shows.
    RXHANDLE fullScreenWindow_ = nullptr;
    bool renderingInProgress_ = false;
    uint32_t runStart_ = 0;
    bool dragging_ = false;
    bool hasSelection_ = false;
    bool frameDrawn_ = false;
    bool scrollBarsDirty_ = true;
    ScrollPosition horizontal_;
    int32_t horizontalOverride_ = 0;
    ScrollPosition vertical_;
    int32_t verticalOverride_ = 0;
    bool pageTrackShown_ = false;
    int32_t pageTrackNumber_ = 0;
    int32_t pageTrackY_ = 0;
    bool overlaysSuspended_ = false;
    bool frameWasDrawn_ = false;
    bool pageTrackWasShown_ = false;
};

}  // namespace kes
