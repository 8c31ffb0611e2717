#include "support/recorders/text_recorder.h"

#include <algorithm>
#include <string>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "vector/shape/vrect.h"

namespace figeng::testing {

struct TextRecorder::Handle {
    TextHandle record{};
    std::u16string text;
};

struct TextRecorder::Frame {
    TextFrameRecord record{};
    std::u16string text;
};

TextRecorder::TextRecorder() : log(own_) {}
TextRecorder::TextRecorder(CallLog& shared) : log(shared) {}
TextRecorder::~TextRecorder() = default;

void TextRecorder::setMetrics(int32_t charWidth, int32_t lineHeight) {
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
}

void TextRecorder::setSectionUnits(uint32_t unitsX, uint32_t unitsY) {
    sectionUnitsX_ = unitsX;
    sectionUnitsY_ = unitsY;
}

TextRecorder::Extent TextRecorder::measure(std::u16string& text, int32_t wrapWidth, float scaleX,
                                           float scaleY) const {
    const auto widthOf = [&](size_t characters) {
        return kes::truncToInt32(static_cast<double>(characters) * charWidth_ * scaleX);
    };
    Extent extent;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const size_t start = i;
        int32_t lineWidth = 0;
        if (wrapWidth <= 0) {
            const size_t end = std::min(text.find(u'\n', start), n);
            lineWidth = widthOf(end - start);
            i = end + 1;
        } else {
            size_t next = start;
            size_t lastFit = std::u16string::npos;
            int32_t lastFitWidth = 0;
            while (true) {
                const size_t wordEnd = std::min(text.find_first_of(u" \n", next), n);
                const int32_t width = widthOf(wordEnd - start);
                if (width > wrapWidth) {
                    if (lastFit != std::u16string::npos) {
                        text[lastFit] = u'\n';
                        lineWidth = lastFitWidth;
                        i = lastFit + 1;
                    } else {
                        if (wordEnd < n) text[wordEnd] = u'\n';
                        lineWidth = width;
                        i = wordEnd + 1;
                    }
                    break;
                }
                if (wordEnd == n || text[wordEnd] == u'\n') {
                    lineWidth = width;
                    i = wordEnd + 1;
                    break;
                }
                lastFit = wordEnd;
                lastFitWidth = width;
                next = wordEnd + 1;
                while (next < n && text[next] == u' ') ++next;
            }
        }
        extent.width = std::max(extent.width, lineWidth);
        ++extent.lines;
    }
    extent.height = kes::truncToInt32(static_cast<double>(extent.lines) * lineHeight_ * scaleY);
    return extent;
}

TextRecorder::Handle& TextRecorder::handleOf(TextHandle* text) {
    for (const auto& handle : handles_) {
        if (&handle->record == text && text->marker == kTextHandleMarker) return *handle;
    }
    throwError(ERROR_INVALID_STATE);
}

TextRecorder::Frame& TextRecorder::frameOf(TextFrameRecord* frame) {
    for (const auto& kept : frames_) {
        if (&kept->record == frame && frame->marker == kTextFrameMarker) return *kept;
    }
    throwError(ERROR_INVALID_STATE);
}

TextHandle* TextRecorder::createText(uint32_t wrapWidth, std::u16string_view text, VRect* box,
                                     const CharStyle* style, uint32_t extra) {
    log.add("createText", wrapWidth, CallLog::text(text), CallLog::present(box), CallLog::present(style),
            extra);
    wrapWidths.push_back(wrapWidth);
    auto handle = std::make_unique<Handle>();
    for (const char16_t unit : text) {
        if (unit != u'\r') handle->text += unit;
    }
    const Extent extent = measure(handle->text, static_cast<int32_t>(wrapWidth));
    if (box != nullptr) box->setSize(extent.width, extent.height);
    TextHandle& fields = handle->record;
    fields.marker = kTextHandleMarker;
    fields.text = handle->text.data();
    fields.length = static_cast<uint32_t>(handle->text.size());
    fields.unitsX = sectionUnitsX_;
    fields.unitsY = sectionUnitsY_;
    fields.lineHeight = static_cast<uint32_t>(lineHeight_);
    fields.extra = extra;
    fields.width = extent.width;
    fields.height = extent.height;
    ++liveHandles_;
    return &handles_.emplace_back(std::move(handle))->record;
}

void TextRecorder::drawText(TextHandle* text, const VRect* box, const CharStyle* style) {
    log.add("drawText", CallLog::present(text), CallLog::present(box), CallLog::present(style));
    handleOf(text);
    if (box != nullptr) drawnBoxes.push_back(*box);
}

void TextRecorder::releaseText(TextHandle* text) {
    log.add("releaseText", CallLog::present(text));
    handleOf(text).record.marker = 0;
    --liveHandles_;
}

TextFrameRecord* TextRecorder::createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                           uint32_t unitsX, uint32_t unitsY, float lineScale,
                                           const VRect* box, VRect* result, const CharStyle* style) {
    log.add("createFrame", textId, frameFlags, scaleX, scaleY, unitsX, unitsY, lineScale,
            CallLog::present(box), CallLog::present(result), CallLog::present(style));
    frameRequests.push_back({textId, frameFlags, scaleX, scaleY, box != nullptr ? box->width() : 0,
                             box != nullptr ? box->rotation() : 0.0f, box != nullptr ? box->anchor() : 0u});
    if (unitsX == 0) unitsX = sectionUnitsX_;
    if (unitsY == 0) unitsY = sectionUnitsY_;
    if (scaleX < 0.0f || scaleY < 0.0f || unitsX < 1 || unitsY < 1) throwError(ERROR_INVALID_STATE);
    if (box != nullptr && result != nullptr && result != box) *result = *box;
    if (std::find(refused_.begin(), refused_.end(), textId) != refused_.end()) return nullptr;
    auto frame = std::make_unique<Frame>();
    const auto it = frameTexts_.find(textId);
    if (it != frameTexts_.end()) frame->text = it->second;
    const int32_t wrapWidth =
        (frameFlags & kes::TextFrameFlag::NoWrap) == 0 && box != nullptr ? box->width() : 0;
    // A scale of 0 or 1 keeps the size.
    const float sx = scaleX == 0.0f ? 1.0f : scaleX;
    const float sy = scaleY == 0.0f ? 1.0f : scaleY;
    const Extent extent = frameMetric && box != nullptr ? metricExtent(*box, wrapWidth, sx, sy)
                                                        : measure(frame->text, wrapWidth, sx, sy);
    if (result != nullptr) result->setSize(extent.width, extent.height);
    frame->record.marker = kTextFrameMarker;
    frame->record.textId = textId;
    frame->record.effectiveUnitsX = unitsX;
    frame->record.effectiveUnitsY = unitsY;
    ++liveFrames_;
    return &frames_.emplace_back(std::move(frame))->record;
}

TextRecorder::Extent TextRecorder::metricExtent(const VRect& box, int32_t wrapWidth, float scaleX,
                                                float scaleY) const {
    const Extent natural = frameMetric(box);
    Extent extent;
    extent.width = kes::truncToInt32(static_cast<float>(natural.width) * scaleX);
    extent.height = kes::truncToInt32(static_cast<float>(natural.height) * scaleY);
    extent.lines = 1;
    if (wrapWidth > 0 && extent.width > wrapWidth) {
        extent.lines = (extent.width + wrapWidth - 1) / wrapWidth;
        extent.height *= extent.lines;
        extent.width = wrapWidth;
    }
    return extent;
}

void TextRecorder::displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle* style) {
    log.add("displayFrame", CallLog::present(frame), CallLog::present(box), CallLog::present(style));
    frameOf(frame);
    if (box != nullptr) displayedBoxes.push_back(*box);
    if (box != nullptr) drawnBoxes.push_back(*box);
}

void TextRecorder::destroyFrame(TextFrameRecord* frame) {
    log.add("destroyFrame", CallLog::present(frame));
    frameOf(frame).record.marker = 0;
    --liveFrames_;
}

}  // namespace figeng::testing
