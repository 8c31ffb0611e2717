#pragma once
// The per-record display engine and the router of the host's messages.

#include <cstdint>
#include <memory>
#include <optional>

#include "display/display_controller.h"
#include "display/output_controllers.h"
#include "figeng/display_record.h"
#include "win32/win32.h"

namespace kes {

/// Owns the display controller and, where they exist, the draw-to-rectangle and clipboard
/// controllers, and routes each host or window message to one of them or to a hook of the
/// concrete engine. Messages it does not handle go to DefWindowProcA of the viewer window.
class DisplayEngine {
  public:
    explicit DisplayEngine(DisplayRecord* record) : record_(record) {}
    virtual ~DisplayEngine();
    DisplayEngine(const DisplayEngine&) = delete;
    DisplayEngine& operator=(const DisplayEngine&) = delete;

    /// Creates the controllers in the order display, draw-to-rectangle, clipboard. A missing
    /// display controller raises ERROR_CONNECTION and nothing after it is created; the two output
    /// controllers are optional, and their messages fail while they are missing.
    virtual void initialize(DisplayEngine* source, bool drawToRect);

    /// The busy bracket of a clipboard copy or a draw-to-rectangle.
    virtual void beginWork() = 0;
    virtual void endWork() = 0;
    virtual void backgroundStep() = 0;
    virtual void onMessage1329() = 0;
    virtual void onMessage1333() = 0;
    virtual void optionChanged(uint32_t optionId) = 0;
    virtual void forceRedraw() = 0;
    virtual void repaint() = 0;

    int64_t handleMessage(uint16_t message, uint64_t wParam, int64_t lParam);
    /// As handleMessage, but what the router does not handle goes to DefWindowProcA of window.
    int64_t handleMessage(uint16_t message, uint64_t wParam, int64_t lParam, HWND window);

    DisplayRecord* record() const { return record_; }
    DisplayController* displayController() const { return display_.get(); }
    DrawToRectController* drawToRectController() const { return drawToRect_.get(); }

  protected:
    virtual std::unique_ptr<DisplayController> createDisplayController() = 0;
    virtual std::unique_ptr<DrawToRectController> createDrawToRectController() { return nullptr; }
    virtual std::unique_ptr<ClipboardController> createClipboardController() { return nullptr; }

    /// Deletes the three controllers in the order display, draw-to-rectangle, clipboard.
    void deleteControllers();

  private:
    HWND viewerWindow() const;
    /// The answer to a window message, or nothing when it is not one that the display handles.
    std::optional<int64_t> windowMessage(DisplayController& dc, uint16_t message, uint64_t wParam,
                                         int64_t lParam);
    /// The answer to a host message, or nothing when it is not one that the engine handles.
    std::optional<int64_t> hostMessage(DisplayController& dc, uint16_t message, uint64_t wParam,
                                       int64_t lParam);
    /// Host messages that go to the engine's own hooks and output controllers.
    std::optional<int64_t> engineMessage(uint16_t message, int64_t lParam);
    /// Host messages that go to the display controller.
    std::optional<int64_t> controllerMessage(DisplayController& dc, uint16_t message, uint64_t wParam,
                                             int64_t lParam);
    int64_t copy(int64_t lParam);
    int64_t beginDrawToRect(int64_t lParam);
    int64_t endDrawToRect(int64_t lParam);

    DisplayRecord* record_;
    std::unique_ptr<DisplayController> display_;
    std::unique_ptr<DrawToRectController> drawToRect_;
    std::unique_ptr<ClipboardController> clipboard_;
};

/// Low and high 16 bits of a message argument, as the window messages pack them.
constexpr uint16_t lowWord(uint64_t v) { return uint16_t(v & 0xFFFF); }
constexpr uint16_t highWord(uint64_t v) { return uint16_t((v >> 16) & 0xFFFF); }

}  // namespace kes
