#pragma once
// Draws the section into a rectangle of a host device context, for printing or a preview: the
// whole page, or the selection of the display that asked for it.

#include <cstdint>
#include <memory>

#include "display/output_controllers.h"
#include "win32/win32.h"

namespace kes {

class VectorDisplayEngine;
class VectorPipeline;
class Win32NativeRender;
struct PageFacts;

class VectorDrawToRectController final : public DrawToRectController {
  public:
    explicit VectorDrawToRectController(VectorDisplayEngine& engine);
    ~VectorDrawToRectController() override;

    /// Runs the first step into the host's output context; true when it succeeded and the page
    /// is not empty.
    bool begin(DrawRequest* request) override;
    /// Fills in the drawing rectangle and moves the output area by the host's page setup. False
    /// when natural-size drawing is off or the page cannot be sized.
    bool getPageInfo(DrawRequest* request) override;
    /// Draws into the host's output context, through the layer's view rectangle from the
    /// request's drawing rectangle. Always false: steps that fail only end the drawing early.
    bool draw(DrawRequest* request) override;
    void end(DrawRequest* request) override;

    /// Equal corners mean no selection.
    void setSelection(const POINT& anchor, const POINT& corner);

  private:
    // An object and its size, as the host's option callback takes them.
    uint32_t readOption(uint32_t id, void* value, uint32_t size) const;
    bool readPage(PageFacts& page) const;

    VectorDisplayEngine& engine_;
    VectorPipeline& pipeline_;
    POINT anchor_{1, 1};
    POINT corner_{1, 1};
    bool hasSelection_ = false;
    /// Plays the document's stored metafile in place of the pipeline.
    std::unique_ptr<Win32NativeRender> player_;
};

}  // namespace kes
