#pragma once
// The text calls of a stage; it lays nothing out and hands out no handles.

#include "interfaces/ks_text.h"
#include "support/recorders/call_log.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

class TextRecorder : public KSText {
  public:
    TextRecorder() : log(own_) {}
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit TextRecorder(CallLog& shared) : log(shared) {}
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    CallLog& log;

    TextHandle* createText(uint32_t wrapWidth, const char16_t* text, uint32_t length, VRect* box,
                           const CharStyle* style, uint32_t extra) override;
    void drawText(TextHandle* text, const VRect* box, const CharStyle* style) override;
    void releaseText(TextHandle* text) override;
    TextFrameRecord* createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                 uint32_t unitsX, uint32_t unitsY, float lineScale, const VRect* box,
                                 VRect* result, const CharStyle* style) override;
    void displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle* style) override;
    void destroyFrame(TextFrameRecord* frame) override;

  private:
    CallLog own_;
};

}  // namespace figeng::testing
