/*
 * Fakes the text output so that layout code can be tested without fonts. Create calls store their
 * arguments, work out a size by simple arithmetic and return a record tagged with a marker; draw
 * and release calls check that marker before they log or count. The recorder owns its records
 * until it is destroyed, so it has to outlive the code that holds their pointers.
 */
#pragma once
// A text output with fixed metrics that records what is asked of it. Strings measure 10 units a
// character and 20 a line; frames measure what the test's metric gives (200 x 20 unless set),
// scaled, and wrap at the box width unless told not to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "interfaces/ks_text.h"
#include "vector/shape/vrect.h"

namespace kes::testing {

// Holds what the caller asked for, before any wrapping: the width and rotation are those of the
// box passed in, and a scale of 0 is kept as 0.
struct FrameRequest {
    uint32_t textId;
    uint32_t flags;
    float scaleX;
    float scaleY;
    int32_t boxWidth;
    float rotation;
};

// Copies the values out of the box, so a record stays true when the caller changes the box later.
struct DrawnBox {
    POINT origin;
    uint32_t anchor;
    int32_t width;
    int32_t height;
    float rotation;
};

class TextRecorder : public KSText {
  public:
    struct Size {
        int32_t width;
        int32_t height;
    };
    /// The unscaled size of a frame for the box it is laid out in.
    std::function<Size(const VRect& box)> frameMetric = [](const VRect&) { return Size{200, 20}; };

    // Measures line by line, where a wrap width of 0 means no wrapping. A run of 11 characters at
    // wrap width 60 is 110 wide, counts as (110 + 59) / 60 = 2 lines and reports a width of 60.
    TextHandle* createText(uint32_t wrapWidth, const char16_t* text, uint32_t length, VRect* box,
                           const CharStyle*, uint32_t) override {
        wrapWidths.push_back(wrapWidth);
        int32_t widest = 0;
        int32_t lines = 0;
        int32_t run = 0;
        const auto endLine = [&] {
            int32_t width = run * 10;
            if (wrapWidth > 0 && width > static_cast<int32_t>(wrapWidth)) {
                lines += (width + static_cast<int32_t>(wrapWidth) - 1) / static_cast<int32_t>(wrapWidth);
                width = static_cast<int32_t>(wrapWidth);
            } else {
                ++lines;
            }
            widest = std::max(widest, width);
            run = 0;
        };
        for (uint32_t i = 0; i < length; ++i) {
            if (text[i] == u'\n') {
                endLine();
            } else {
                ++run;
            }
        }
        // Closes the last line, which has no newline after it. Empty text therefore still measures
        // one line, 0 wide and 20 high.
        endLine();
        box->setSize(widest, lines * 20);
        // The vector holds pointers, so handles already given out stay valid when it grows.
        texts.push_back(std::make_unique<TextHandle>());
        texts.back()->marker = kTextHandleMarker;
        return texts.back().get();
    }
    void drawText(TextHandle* text, const VRect* box, const CharStyle*) override {
        EXPECT_EQ(text->marker, kTextHandleMarker);
        drawn.push_back(describe(*box));
    }
    void releaseText(TextHandle* text) override {
        EXPECT_EQ(text->marker, kTextHandleMarker);
        // Clearing the marker instead of freeing the record lets a second release or a late draw
        // fail the check without touching freed memory.
        text->marker = 0;
        ++textsReleased;
    }
    TextFrameRecord* createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY, uint32_t,
                                 uint32_t, float, const VRect* box, VRect* result,
                                 const CharStyle*) override {
        frames.push_back({textId, frameFlags, scaleX, scaleY, box->width(), box->rotation()});
        const Size natural = frameMetric(*box);
        // A scale of 0 counts as 1, so an unset scale gives the natural size.
        int32_t width = static_cast<int32_t>(static_cast<float>(natural.width) * (scaleX == 0 ? 1 : scaleX));
        int32_t height =
            static_cast<int32_t>(static_cast<float>(natural.height) * (scaleY == 0 ? 1 : scaleY));
        const bool wraps = (frameFlags & 2) == 0;
        if (wraps && box->width() > 0 && width > box->width()) {
            // The height must be worked out while the width is still the full one. A 200 x 20
            // frame in a box of 80 takes (200 + 79) / 80 = 3 lines, which gives 80 x 60.
            height *= (width + box->width() - 1) / box->width();
            width = box->width();
        }
        result->setSize(width, height);
        records.push_back(std::make_unique<TextFrameRecord>());
        records.back()->marker = kTextFrameMarker;
        return records.back().get();
    }
    void displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle*) override {
        EXPECT_EQ(frame->marker, kTextFrameMarker);
        // Frames and strings share one list, which keeps the order of draws across both kinds.
        drawn.push_back(describe(*box));
    }
    void destroyFrame(TextFrameRecord* frame) override {
        EXPECT_EQ(frame->marker, kTextFrameMarker);
        frame->marker = 0;
        ++framesDestroyed;
    }

    std::vector<uint32_t> wrapWidths;
    std::vector<FrameRequest> frames;
    std::vector<DrawnBox> drawn;
    int textsReleased = 0;
    int framesDestroyed = 0;

  private:
    static DrawnBox describe(const VRect& box) {
        return {box.origin(), box.anchor(), box.width(), box.height(), box.rotation()};
    }
    std::vector<std::unique_ptr<TextHandle>> texts;
    std::vector<std::unique_ptr<TextFrameRecord>> records;
};

}  // namespace kes::testing
