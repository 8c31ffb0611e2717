#pragma once
// The text calls of a stage, measured with fixed metrics so that layouts can be worked out by
// hand.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/ks_text.h"
#include "support/recorders/call_log.h"
#include "vector/shape/vrect.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

/// Every character is charWidth units wide and every line lineHeight high (10 and 20 unless
/// set); frames scale both by their text scales. Lines end at LF (CR is dropped); with a wrap
/// width, lines break at the last space that still fits, or after a first word that is too wide
/// on its own, as the real text output does. A frame's text is what setFrameText gave for its
/// text id (empty otherwise); it wraps at the box width unless frame flag 2 asks for one line
/// per paragraph. Handles and frames belong to the recorder and live as long as it does; a
/// released one, or one it did not make, raises ERROR_INVALID_STATE.
class TextRecorder : public KSText {
  public:
    TextRecorder();
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit TextRecorder(CallLog& shared);
    ~TextRecorder() override;
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    CallLog& log;

    void setMetrics(int32_t charWidth, int32_t lineHeight);
    void setFrameText(uint32_t textId, std::u16string text) { frameTexts_[textId] = std::move(text); }
    /// The section's units per inch, which frames given 0 take (1440 unless set).
    void setSectionUnits(uint32_t unitsX, uint32_t unitsY);
    /// createFrame answers null for this text id, as the library does for a frame it refuses.
    void refuseFrame(uint32_t textId) { refused_.push_back(textId); }
    /// The boxes that displayFrame received, in order.
    std::vector<VRect> displayedBoxes;
    /// The boxes that drawText and displayFrame received, in order.
    std::vector<VRect> drawnBoxes;
    /// The wrap width of every createText, in order.
    std::vector<uint32_t> wrapWidths;
    /// What every createFrame asked for, in order.
    struct FrameRequest {
        uint32_t textId;
        uint32_t flags;
        float scaleX;
        float scaleY;
        int32_t boxWidth;  ///< 0 without a box
        float rotation;    ///< of the box; 0 without one
        uint32_t anchor;   ///< of the box, which the frame's lines are aligned by; 0 without one
    };
    std::vector<FrameRequest> frameRequests;
    /// Handles and frames made and not yet given back.
    int32_t liveHandles() const { return liveHandles_; }
    int32_t liveFrames() const { return liveFrames_; }

    struct Extent {
        int32_t width = 0;
        int32_t height = 0;
        int32_t lines = 0;
    };
    /// When set, frames are not measured by their text: a frame's size is what this gives for its
    /// box, times the frame's scales (0 counting as 1) and truncated; a frame that may wrap and is
    /// wider than a box of positive width takes the box's width and as many times its height as it
    /// needs lines of that width.
    std::function<Extent(const VRect& box)> frameMetric;

    /// The size of text under these metrics, wrapped at wrapWidth (0: at line feeds only); a wrap
    /// turns the breaking space into LF.
    Extent measure(std::u16string& text, int32_t wrapWidth, float scaleX = 1.0f, float scaleY = 1.0f) const;

    TextHandle* createText(uint32_t wrapWidth, std::u16string_view text, VRect* box, const CharStyle* style,
                           uint32_t extra) override;
    void drawText(TextHandle* text, const VRect* box, const CharStyle* style) override;
    void releaseText(TextHandle* text) override;
    TextFrameRecord* createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                 uint32_t unitsX, uint32_t unitsY, float lineScale, const VRect* box,
                                 VRect* result, const CharStyle* style) override;
    void displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle* style) override;
    void destroyFrame(TextFrameRecord* frame) override;

  private:
    struct Handle;
    struct Frame;
    Handle& handleOf(TextHandle* text);
    Extent metricExtent(const VRect& box, int32_t wrapWidth, float scaleX, float scaleY) const;
    Frame& frameOf(TextFrameRecord* frame);

    CallLog own_;
    int32_t charWidth_ = 10;
    int32_t lineHeight_ = 20;
    uint32_t sectionUnitsX_ = 1440;
    uint32_t sectionUnitsY_ = 1440;
    std::map<uint32_t, std::u16string> frameTexts_;
    std::vector<uint32_t> refused_;
    std::vector<std::unique_ptr<Handle>> handles_;
    std::vector<std::unique_ptr<Frame>> frames_;
    int32_t liveHandles_ = 0;
    int32_t liveFrames_ = 0;
};

/// Text whose frames all measure width by height before scaling and wrapping, whatever their text.
class FixedFrameTextRecorder : public TextRecorder {
  public:
    explicit FixedFrameTextRecorder(int32_t width = 200, int32_t height = 20) {
        frameMetric = [width, height](const VRect&) { return Extent{width, height, 1}; };
    }
};

}  // namespace figeng::testing
