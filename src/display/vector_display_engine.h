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

    /// Whether the full-screen view's loop runs.
    bool isFullScreen() const;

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
};

}  // namespace kes
