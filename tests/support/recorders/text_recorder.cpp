#include "support/recorders/text_recorder.h"

#include <string>

namespace figeng::testing {

TextHandle* TextRecorder::createText(uint32_t wrapWidth, const char16_t* text, uint32_t length, VRect* box,
                                     const CharStyle* style, uint32_t extra) {
    log.add("createText", wrapWidth, CallLog::text(text, static_cast<uint32_t>(length)),
            CallLog::present(box), CallLog::present(style), extra);
    return nullptr;
}

void TextRecorder::drawText(TextHandle* text, const VRect* box, const CharStyle* style) {
    log.add("drawText", CallLog::present(text), CallLog::present(box), CallLog::present(style));
}

void TextRecorder::releaseText(TextHandle* text) { log.add("releaseText", CallLog::present(text)); }

TextFrameRecord* TextRecorder::createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                           uint32_t unitsX, uint32_t unitsY, float lineScale,
                                           const VRect* box, VRect* result, const CharStyle* style) {
    log.add("createFrame", textId, frameFlags, scaleX, scaleY, unitsX, unitsY, lineScale,
            CallLog::present(box), CallLog::present(result), CallLog::present(style));
    return nullptr;
}

void TextRecorder::displayFrame(TextFrameRecord* frame, const VRect* box, const CharStyle* style) {
    log.add("displayFrame", CallLog::present(frame), CallLog::present(box), CallLog::present(style));
}

void TextRecorder::destroyFrame(TextFrameRecord* frame) { log.add("destroyFrame", CallLog::present(frame)); }

}  // namespace figeng::testing
