#pragma once
// The one display engine: it builds the device factory and the vector pipeline of its record and
// owns them with its controllers.

#include <memory>

#include "display/display_engine.h"

namespace kes {

class VectorDisplayController;
class VectorPipeline;
class Win32VFactory;

class VectorDisplayEngine final : public DisplayEngine {
  public:
    /// Builds the factory on the record's output device, asks the host for the section's start
    /// item where the document needs one, and builds the pipeline at detail level 100.
    explicit VectorDisplayEngine(DisplayRecord* record);
    ~VectorDisplayEngine() override;

    void initialize(DisplayEngine* source, bool drawToRect) override;

    void beginWork() override;
    void endWork() override;
    void backgroundStep() override;
    void onMessage1329() override {}
    void onMessage1333() override {}
    void optionChanged(uint32_t optionId) override;
    void forceRedraw() override;
    void repaint() override;

    /// Ends the full-screen view's message loop once the message being handled returns.
    void leaveFullScreen();

    /// Calls of the entry under way on this engine. The full-screen loop re-enters the entry, so
    /// a destroy that comes during a call is held back until the outermost call has returned.
    void enterCall() { ++calls_; }
    /// True when this ends the outermost call and a destroy was held back meanwhile.
    bool leaveCall() { return --calls_ == 0 && destroyPending_; }
    bool inCall() const { return calls_ > 0; }
    /// Ends the full-screen loop if it runs, and has the engine destroyed when its calls return.
    void deferDestroy();

    /// The two corners of the display's selection in page units; false when there is none.
    bool getSelection(POINT* anchor, POINT* corner) const;

    VectorPipeline& pipeline() const { return *pipeline_; }
    Win32VFactory& factory() const { return *factory_; }
    VectorDisplayController* vectorController() const;

  protected:
    std::unique_ptr<DisplayController> createDisplayController() override;
    std::unique_ptr<DrawToRectController> createDrawToRectController() override;
    std::unique_ptr<ClipboardController> createClipboardController() override;

  private:
    std::unique_ptr<Win32VFactory> factory_;
    std::unique_ptr<VectorPipeline> pipeline_;
    bool counterTracking_ = false;
    int32_t calls_ = 0;
    bool destroyPending_ = false;
};

}  // namespace kes
