// Text output of the sink: measured texts, laid-out frames and the hotspots of their annotations.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "foundation/error/exception.h"
#include "foundation/io/item_id.h"
#include "foundation/math/numeric.h"
#include "gdi/angles.h"
#include "gdi/gdi_layer.h"
#include "gdi/sink/ks_simple_vect_to_gdi.h"
#include "gdi/sink/text_wrapper.h"
#include "interfaces/ks_chunker_info.h"
#include "rxcore/rxcore.h"
#include "vector/shape/vrect.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"
#include "vmkdu/vmkdu.h"

namespace simpletogdi {

using kes::TextFrameRecord;
using kes::TextHandle;

namespace {

// One frame line spacing is packed into 32 bits, numerator in the upper half and denominator in
// the lower, so 0x10001 reads as 1/1.
constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kLineFeed = 10;
constexpr uint32_t kScaleOne = 0x10001;
constexpr int32_t kRatioDenominator = 10000;
constexpr int32_t kRatioLimit = 32767;
constexpr uint32_t kMarkFrameFlag = 0x800;

/// A font of the library for the length of a scope.
class ScopedFont {
  public:
    // The record is kept because the destructor hands it back to the library with the font. A
    // throw later in the scope therefore still frees the font.
    ScopedFont(DisplayRecord* record, const DUFontRequest& request) : record_(record) {
        DUCreateFont(record, DU_FONT_FOR_OUTPUT, &request, &font_);
    }
    ~ScopedFont() { DUDestroyFont(record_, &font_); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

    const DUFont& get() const { return font_; }

  private:
    DisplayRecord* record_;
    DUFont font_{};
};

// Writes the same pair into both sets of fields. A null block is accepted because displayBlock()
// can yield none.
void setUnits(DUContext* block, uint32_t x, uint32_t y) {
    if (block == nullptr) return;
    block->unitsPerInchX = x;
    block->unitsPerInchY = y;
    block->unitsPerInchX2 = x;
    block->unitsPerInchY2 = y;
}

/// A length in logical units as the device measures it, rounded as the mapping rounds.
int32_t deviceLength(int32_t length, int32_t viewportExtent, int32_t windowExtent) {
    // A window extent of 0 is taken as 1 to keep the division defined. Adding half the window
    // rounds to the nearest pixel: with viewport 1 and window 20, a length of 10 gives 20/20 = 1
    // and a length of 9 gives 19/20 = 0. The product is formed in 64 bits so that it cannot
    // overflow.
    const int64_t window = windowExtent != 0 ? windowExtent : 1;
    return kes::saturateToInt32((int64_t{length} * viewportExtent + (window >> 1)) / window);
}

// The library's frame data lives inside the record itself, so the reference is good only as long
// as the record is.
DUFrameData& frameData(TextFrameRecord& frame) { return *reinterpret_cast<DUFrameData*>(frame.frameData); }

// Null is refused with the same error as a wrong marker, so callers that tolerate null must test
// for it before calling this.
void checkMarker(const TextHandle* text) {
    if (text == nullptr || text->marker != kes::kTextHandleMarker)
        kes::throwError(kes::ERROR_INVALID_STATE, "Not a text handle");
}

void checkMarker(const TextFrameRecord* frame) {
    if (frame == nullptr || frame->marker != kes::kTextFrameMarker)
        kes::throwError(kes::ERROR_INVALID_STATE, "Not a text frame");
}

/// Units per inch after a scale: a scale of 0 or 1 keeps them, another divides them, at least 1.
uint32_t scaledUnits(uint32_t units, float scale) {
    if (scale == 0.0f || scale == 1.0f) return units;
    // A large scale can truncate to 0 units, for example 1 unit at scale 3, which the clamp lifts
    // to 1. Otherwise 1440 units at scale 2 become 720.
    const int64_t scaled = std::abs(kes::truncToInt64(static_cast<float>(units) / scale));
    return static_cast<uint32_t>(std::clamp<int64_t>(scaled, 1, UINT32_MAX));
}

/// The line spacing of a frame as a ratio: a signed 16-bit numerator above a 16-bit denominator.
uint32_t lineScaleRatio(float lineScale) {
    if (lineScale == 1.0f) return kScaleOne;
    // The spacing is expressed in ten-thousandths: 1.5 becomes 15000 over 10000.
    int64_t numerator = kes::truncToInt64(std::floor(lineScale * static_cast<float>(kRatioDenominator)));
    int32_t denominator = kRatioDenominator;
    // Halving both parts keeps the ratio while bringing the numerator into 16 bits. A spacing of 5
    // starts as 50000 over 10000 and ends as 25000 over 5000.
    while (numerator < -kRatioLimit || numerator > kRatioLimit) {
        numerator /= 2;
        denominator /= 2;
    }
    // Fourteen halvings bring 10000 down to 0, so an extreme spacing ends as numerator 0 over
    // denominator 1 instead of carrying a zero denominator.
    if (denominator == 0) return 1;
    // A negative numerator is stored as its 16-bit two's complement: -5000 becomes 0xEC78 in the
    // upper half.
    return static_cast<uint32_t>(static_cast<uint16_t>(numerator)) << 16 | static_cast<uint32_t>(denominator);
}

struct LineExtent {
    int32_t left;
    int32_t right;
};

// Finds the span covered by the lines of the frame together. Lines at left 0 with width 100 and at
// left 20 with width 150 give 0 to 170. A frame without lines gives an empty span at 0.
LineExtent lineExtent(TextFrameRecord& frame) {
    checkMarker(&frame);
    DUFrameData& data = frameData(frame);
    const DULineInfo* lines = data.lineCount > 0 ? DUGetLineInfoHnd(&data) : nullptr;
    if (lines == nullptr) return {0, 0};
    // The span starts inverted so that the first line sets both ends.
    LineExtent extent{INT32_MAX, INT32_MIN};
    for (uint32_t i = 0; i < data.lineCount; ++i) {
        extent.left = std::min(extent.left, lines[i].left);
        extent.right = std::max(extent.right, kes::addSaturated(lines[i].left, lines[i].width));
    }
    return extent;
}

/// Gives a refused or unfinished frame back to the library.
struct FrameRelease {
    // createFrame holds its record through this deleter until the final release(), so a failed
    // DUCreateFrame, a rethrown callback error and a throw while measuring all end here. The
    // library's part must go first, since its data lies within the record being deleted.
    void operator()(TextFrameRecord* frame) const {
        DUDestroyFrame(&frameData(*frame));
        std::default_delete<TextFrameRecord>()(frame);
    }
};

}  // namespace

// The library calls this while it lays out or draws a frame. The context is the sink that
// createFrame passed to DUCreateFrame, and the question goes on to the text wrapper in force at
// that moment, not to the one that was there when the frame was made.
int32_t KSSimpleVectToGdi::objectCallback(DUFrameState*, uint32_t request, const uint32_t* in, uint32_t* out,
                                          void* context) {
    auto* sink = static_cast<KSSimpleVectToGdi*>(context);
    if (sink == nullptr || sink->textWrapper_ == nullptr || in == nullptr || out == nullptr) return -1;
    // The library is not built to pass exceptions through; one waits until the library returns.
    try {
        return sink->textWrapper_->answerObject(request, in, out);
    } catch (...) {
        // The first exception is kept and later ones from the same library call are dropped, so
        // the caller sees the original cause.
        if (!sink->pendingTextError_) sink->pendingTextError_ = std::current_exception();
        return -1;
    }
}

// Must follow each library call that can run objectCallback, as in createFrame and displayFrame.
// The stored error is cleared before it is thrown, so it cannot surface again after a later,
// unrelated call.
void KSSimpleVectToGdi::rethrowTextError() {
    if (pendingTextError_) std::rethrow_exception(std::exchange(pendingTextError_, nullptr));
}

// Measured texts.

TextHandle* KSSimpleVectToGdi::createText(uint32_t wrapWidth, std::u16string_view text, kes::VRect* box,
                                          const kes::CharStyle* style, uint32_t extra) {
    // Prepares a text once so that drawText can repeat it without measuring: the handle records
    // the units, the line height and the characters with their wraps already written in. The
    // caller gives the handle back through releaseText.
    TextWrapper& wrapper = requireTextWrapper();
    const ScopedDrawing drawing(*this);
    // Measured without rotation; drawText applies the angle of its own box.
    wrapper.setTextColors(style, 0);

    auto handle = std::make_unique<TextHandle>();
    handle->marker = kes::kTextHandleMarker;
    handle->unitsX = unitsPerInchX_;
    handle->unitsY = unitsPerInchY_;
    handle->extra = extra;
    setUnits(displayBlock(), unitsPerInchX_, unitsPerInchY_);

    const ScopedFont font(record(), wrapper.fontRequest());
    handle->lineHeight = static_cast<uint32_t>(font.get().lineHeight);

    // A private copy is needed because measureWidth writes line feeds into it. The extra unit
    // holds the terminator.
    auto copy = std::make_unique<char16_t[]>(text.size() + 1);
    uint32_t kept = 0;
    for (const char16_t unit : text) {
        // Carriage returns are dropped so that a line feed alone ends a line: "a", CR, LF, "b" is
        // kept as three units.
        if (unit != kCarriageReturn) copy[kept++] = unit;
    }
    copy[kept] = u'\0';
    handle->length = kept;

    // The breaks chosen here stay in the copy, and drawText later splits at those line feeds only.
    const TextWrapper::Extent extent =
        wrapper.measureWidth(wrapWidth, {copy.get(), kept}, font.get(), font.get().lineHeight);
    handle->width = extent.width;
    handle->height = extent.height;
    if (box != nullptr) {
        box->setWidth(extent.width);
        box->setHeight(extent.height);
    }
    // The handle holds a plain pointer, so the characters are handed over last, when nothing that
    // follows can throw and leak them.
    handle->text = copy.release();
    return handle.release();
}

// Draws the lines of a handle from the box's top-left corner. The handle is checked even when
// there is no box, in which case nothing is drawn.
void KSSimpleVectToGdi::drawText(TextHandle* text, const kes::VRect* box, const kes::CharStyle* style) {
    checkMarker(text);
    TextWrapper& wrapper = requireTextWrapper();
    if (box == nullptr) return;
    const ScopedDrawing drawing(*this);
    const int32_t escapement = kes::tenthsOfRadians(box->rotation());
    wrapper.setTextColors(style, escapement);
    DUContext* block = displayBlock();
    // The positions computed below are the top-left corners of the lines, so the device has to
    // align text that way.
    RXCall<RXDc::SetTextAlign>(block != nullptr ? block->outputContext : nullptr, UINT{TA_LEFT | TA_TOP});

    const ScopedFont font(record(), wrapper.fontRequest());
    // Uses the units the text was measured with, not the sink's present ones, so that the drawn
    // size agrees with the size createText reported.
    setUnits(block, text->unitsX, text->unitsY);

    // Each line starts one line height further along the box's turned down direction.
    const float angle = kes::radiansOfTenths(escapement);
    const float lineHeight = static_cast<float>(text->lineHeight);
    // With a line height of 20, an unturned box steps by (0, 20), and one turned by 90 degrees
    // steps by (20, 0), because the text then runs upwards and the next line lies to its right.
    const int32_t stepX = kes::truncToInt32(lineHeight * std::sin(angle));
    const int32_t stepY = kes::truncToInt32(lineHeight * std::cos(angle));
    POINT at = box->corner(0);
    // Each pass handles the characters up to the next line feed. An empty text passes once, draws
    // nothing and leaves at the break.
    for (uint32_t start = 0; start <= text->length;) {
        uint32_t end = start;
        while (end < text->length && text->text[end] != kLineFeed) ++end;
        // An empty line draws nothing but still moves the position on below.
        if (end > start) {
            // The library takes a 16-bit count, so at most 65535 units of one line are drawn.
            const auto count = static_cast<uint16_t>(std::min<uint32_t>(end - start, UINT16_MAX));
            DUTextOut(record(), &font.get(), at.x, at.y, text->text + start, count, 0, 0, 0);
        }
        if (end >= text->length) break;
        at.x = kes::addSaturated(at.x, stepX);
        at.y = kes::addSaturated(at.y, stepY);
        start = end + 1;
    }
}

// Unlike destroyFrame, this throws on null. The characters are adopted as an array, matching their
// allocation in createText, and the marker is cleared before the memory goes.
void KSSimpleVectToGdi::releaseText(TextHandle* text) {
    checkMarker(text);
    std::unique_ptr<TextHandle> handle(text);
    std::unique_ptr<char16_t[]> characters(std::exchange(handle->text, nullptr));
    handle->marker = 0;
}

// Frames.

TextFrameRecord* KSSimpleVectToGdi::createFrame(uint32_t textId, uint32_t frameFlags, float scaleX,
                                                float scaleY, uint32_t unitsX, uint32_t unitsY,
                                                float lineScale, const kes::VRect* box, kes::VRect* result,
                                                const kes::CharStyle* style) {
    // Lays out a text of the document and returns the frame, which the caller owns until
    // destroyFrame. A null return means that the library refused the frame; a missing box, a
    // negative scale or an exception from the object callback throws instead.
    TextWrapper& wrapper = requireTextWrapper();
    if (box == nullptr) kes::throwError(kes::ERROR_INVALID_STATE, "A text frame needs a box");
    const ScopedDrawing drawing(*this);
    if (unitsX == 0) unitsX = unitsPerInchX_;
    if (unitsY == 0) unitsY = unitsPerInchY_;
    // The result begins as a copy of the box, so a refused frame leaves the caller the box itself.
    // Only width, height and baseline are replaced later.
    if (result != nullptr) *result = *box;
    wrapper.setTextColors(style, kes::tenthsOfRadians(box->rotation()));
    if (scaleX < 0.0f || scaleY < 0.0f || unitsX < 1 || unitsY < 1)
        kes::throwError(kes::ERROR_INVALID_STATE, "A text frame needs a scale of at least 0 and units");

    std::unique_ptr<TextFrameRecord, FrameRelease> frame(std::make_unique<TextFrameRecord>().release());
    frame->marker = kes::kTextFrameMarker;
    // Two sets of units are in play. The scaled ones go into the frame request and decide the
    // layout, the plain ones go into the display context: at 1440 units and scale 2, the frame is
    // laid out at 720. They must be set before prepareFrameRequest, which reads them from the
    // record.
    frame->effectiveUnitsX = scaledUnits(unitsX, scaleX);
    frame->effectiveUnitsY = scaledUnits(unitsY, scaleY);
    frame->textId = textId;

    prepareFrameRequest(wrapper.frameRequest(), *frame, textId, frameFlags, *box);
    DUContext* block = displayBlock();
    prepareFrameState(wrapper, block, *box, style);
    // The plain units are kept as two x, y pairs; displayFrame takes the first pair to draw under
    // the same units.
    frame->units[0] = frame->units[2] = unitsX;
    frame->units[1] = frame->units[3] = unitsY;
    frame->scaleRatio = lineScaleRatio(lineScale);
    setUnits(block, unitsX, unitsY);
    if (block != nullptr) block->frameScaleRatio = frame->scaleRatio;

    // The frame data keeps the callback's context for drawing later: it is the sink, which
    // outlives every document's text state.
    const int32_t made =
        DUCreateFrame(&frameData(*frame), &wrapper.frameRequest(), &wrapper.frameState(), nullptr, this);
    // Comes before the status test, because a failed callback would otherwise be reported as a
    // mere null frame and its exception would linger.
    rethrowTextError();
    if (made != DU_OK) return nullptr;

    if (result != nullptr) measureFrame(*frame, unitsX, unitsY, *result);
    return frame.release();
}

// Fills the request that the wrapper keeps and reuses for each frame, so optional values are
// written as 0 when there is no chunker info, lest those of an earlier frame remain.
void KSSimpleVectToGdi::prepareFrameRequest(DUFrameRequest& request, const TextFrameRecord& frame,
                                            uint32_t textId, uint32_t frameFlags, const kes::VRect& box) {
    request.record = record();
    request.textId = textId;
    request.lastId = kes::ItemId::none;
    request.frameFlags =
        frameFlags | ((sectionFlags_ & kes::SectionFlag::MarkTextFrames) != 0 ? kMarkFrameFlag : 0);
    request.drawingFlags = chunkerInfo_ != nullptr ? chunkerInfo_->getDrawingFlags() : 0;
    request.boxWidth = box.width();
    request.boxHeight = box.height();
    request.unitsX = frame.effectiveUnitsX;
    request.unitsY = frame.effectiveUnitsY;
    request.callback = &KSSimpleVectToGdi::objectCallback;
    request.numberFormat1 = chunkerInfo_ != nullptr ? chunkerInfo_->getNumberFormatParam1() : 0;
    request.numberFormat2 = chunkerInfo_ != nullptr ? chunkerInfo_->getNumberFormatParam2() : 0;
    request.reserved56 = 0;
}

// Relies on setTextColors having run for this style, since frameFont copies the font request. The
// transforms are cleared so that objects in this frame are not measured with one loaded for an
// earlier frame.
void KSSimpleVectToGdi::prepareFrameState(TextWrapper& wrapper, const DUContext* block, const kes::VRect& box,
                                          const kes::CharStyle* style) {
    DUFrameState& state = wrapper.frameState();
    state.reserved4 = 0;
    state.reserved8 = 0;
    state.hostValue = block != nullptr ? block->frameStateValue : 0;
    state.anchor = box.anchor();
    state.font = wrapper.frameFont(style);
    wrapper.transforms().clear();
}

void KSSimpleVectToGdi::measureFrame(TextFrameRecord& frame, uint32_t unitsX, uint32_t unitsY,
                                     kes::VRect& result) {
    DUFrameData& data = frameData(frame);
    const auto toUnits = [](int32_t size, uint32_t units, uint32_t own) {
        // Converts from the units of the layout to those of the caller: a width of 500 at 720
        // units is 1000 at 1440. Own units of 0 leave the size as it is, which avoids a division
        // by zero.
        return own == 0 ? size : kes::saturateToInt32(int64_t{size} * units / own);
    };
    result.setWidth(toUnits(data.width, unitsX, data.unitsX));
    result.setHeight(toUnits(data.height, unitsY, data.unitsY));
    const DULineInfo* lines = data.lineCount > 0 ? DUGetLineInfoHnd(&data) : nullptr;
    // A frame of several lines reports the baseline of its last line, and one without lines
    // reports 0.
    result.setBaseline(lines != nullptr ? lines[data.lineCount - 1].baseline : 0);
}

// Replaces text too small to read by a stroke. True means the frame is dealt with, even if nothing
// was drawn; false tells displayFrame to have the library draw it.
bool KSSimpleVectToGdi::drawFrameAsLine(TextFrameRecord& frame, const kes::VRect& box,
                                        const kes::CharStyle* style) {
    const kes::MappingMode& mapping = layer_->getMappingMode();
    // The limit is two device pixels after rounding. With viewport 1 and window 20, a height of 29
    // gives 39/20 = 1 and becomes a line, while 30 gives 2 and is drawn as text.
    if (deviceLength(box.height(), mapping.viewportExt().y, mapping.windowExt().y) >= 2) return false;
    const kes::Brush* textBrush = style != nullptr ? style->getTextBrush() : nullptr;
    // A pen needs a single colour, so text without a solid brush takes the normal path.
    if (textBrush == nullptr || textBrush->kind() != kes::BrushKind::Solid) return false;

    const LineExtent extent = lineExtent(frame);
    const int32_t length = kes::subtractSaturated(extent.right, extent.left);
    // Text narrower than a pixel leaves no stroke but still counts as drawn.
    if (deviceLength(length, mapping.viewportExt().x, mapping.windowExt().x) > 0) {
        const kes::Pen pen(textBrush->getColor(), textBrush->colorFlag());
        const POINT& top = box.corner(0);
        const POINT& bottom = box.corner(3);
        // The stroke starts midway between corners 0 and 3, the two ends of the box's left edge.
        // Adding in 64 bits keeps large coordinates from overflowing.
        const int32_t mx = static_cast<int32_t>((int64_t{top.x} + bottom.x) / 2);
        const int32_t my = static_cast<int32_t>((int64_t{top.y} + bottom.y) / 2);
        // Along the text: a turned box runs from its top-left corner to (x + w cos a, y - w sin a).
        const float angle = box.rotation();
        const float reach = static_cast<float>(length);
        layer_->drawLine(mx, my, kes::addSaturated(mx, kes::truncToInt32(std::cos(angle) * reach)),
                         kes::subtractSaturated(my, kes::truncToInt32(std::sin(angle) * reach)), &pen);
    }
    return true;
}

// Draws a frame made by createFrame and then records its hotspots. A null frame, a missing or flat
// box and a missing layer are passed over without error, but a wrong marker throws.
void KSSimpleVectToGdi::displayFrame(TextFrameRecord* frame, const kes::VRect* box,
                                     const kes::CharStyle* style) {
    if (frame == nullptr) return;
    checkMarker(frame);
    TextWrapper& wrapper = requireTextWrapper();
    if (box == nullptr || box->height() < 1 || layer_ == nullptr) return;

    if (!drawFrameAsLine(*frame, *box, style)) {
        const ScopedDrawing drawing(*this);
        DUContext* block = displayBlock();
        // Frames are drawn in the plain copy mode.
        RXCall<RXDc::SetROP2>(block != nullptr ? block->outputContext : nullptr, int{R2_COPYPEN});
        const int32_t escapement = kes::tenthsOfRadians(box->rotation());
        wrapper.setTextColors(style, escapement);

        // Objects inside the frame are drawn by callbacks during DUDisplayFrame. They start
        // without a transform and are placed relative to the current box, so both must be set
        // before that call.
        wrapper.transforms().clear();
        wrapper.setCurrentBox(*box);
        setUnits(block, frame->units[0], frame->units[1]);
        // Puts the ratio back to 0 on leaving the block, also when rethrowTextError throws, so
        // that this frame's line spacing does not reach later output.
        struct RatioScope {
            DUContext* block;
            ~RatioScope() {
                if (block != nullptr) block->frameScaleRatio = 0;
            }
        } ratio{block};
        if (block != nullptr) block->frameScaleRatio = frame->scaleRatio;
        const POINT& topLeft = box->corner(0);
        DUDisplayFrame(&frameData(*frame), topLeft.x, topLeft.y, escapement, 0);
        // An error from the callback leaves here, before any hotspot is recorded for the frame.
        rethrowTextError();
    }
    // Reached by both paths, so a frame reduced to a stroke keeps its hotspots.
    addFrameHotspots(*frame, *box);
}

// Records one hotspot for the whole frame, then one for each run of neighbouring characters in a
// line that share an annotation. An annotation that continues on the next line gets a separate
// hotspot there.
void KSSimpleVectToGdi::addFrameHotspots(TextFrameRecord& frame, const kes::VRect& box) {
    DUFrameData& data = frameData(frame);
    addTextFrameHotspot(std::span(box.corners(), 4), &data.first, &data.last);
    if (data.lineCount == 0) return;
    const DULineInfo* lines = DUGetLineInfoHnd(&data);
    if (lines == nullptr) kes::throwError(kes::ERROR_CONNECTION, "A text frame without its lines");

    const POINT origin = box.corner(0);
    const float angle = box.rotation();
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Turns an offset from the box's top-left corner by the box's angle, with y growing downwards.
    // At 90 degrees an offset of (100, 0) leads to the point 100 above the corner.
    const auto turned = [&](int32_t dx, int32_t dy) {
        const float fx = static_cast<float>(dx);
        const float fy = static_cast<float>(dy);
        return POINT{kes::addSaturated(origin.x, kes::addSaturated(kes::truncToInt32(fx * cosine),
                                                                   kes::truncToInt32(fy * sine))),
                     kes::addSaturated(origin.y, kes::subtractSaturated(kes::truncToInt32(fy * cosine),
                                                                        kes::truncToInt32(fx * sine)))};
    };

    for (uint32_t line = 0; line < data.lineCount && line <= UINT16_MAX; ++line) {
        DUCharInfo chars{};
        if (DUGetCharInfo(&chars, static_cast<uint16_t>(line), &data) != DU_OK)
            kes::throwError(kes::ERROR_CONNECTION, "A text frame line without its characters");
        const DULineInfo& info = lines[line];
        // Annotations 5, 5, none, 7 give two hotspots: one over the first two characters and one
        // over the fourth.
        for (uint32_t first = 0; first < chars.count;) {
            const uint16_t id = chars.annotations[first];
            uint32_t past = first + 1;
            while (past < chars.count && chars.annotations[past] == id) ++past;
            if (id != DU_NO_ANNOTATION) {
                const int32_t left = kes::addSaturated(info.left, chars.positions[first]);
                // The right edge is the position of the character after the run. For a run that
                // ends the line this index equals chars.count, so positions must hold one entry
                // more than there are characters.
                const int32_t right = kes::addSaturated(info.left, chars.positions[past]);
                const int32_t bottom = kes::addSaturated(info.top, info.height);
                const POINT cell[4] = {turned(left, info.top), turned(right, info.top), turned(right, bottom),
                                       turned(left, bottom)};
                addAnnotationHotspot(cell, &chars.rects[first], id);
            }
            // Since past is at least first + 1, each pass moves forward.
            first = past;
        }
    }
}

// Accepts null, unlike releaseText. The library's part is destroyed while the record still exists.
void KSSimpleVectToGdi::destroyFrame(TextFrameRecord* frame) {
    if (frame == nullptr) return;
    checkMarker(frame);
    // Needs neither a layer nor the document's text state: frames may outlive both.
    DUDestroyFrame(&frameData(*frame));
    frame->marker = 0;
    // A plain owner, not FrameRelease, because the library's data has already been destroyed above
    // and must not be destroyed twice.
    const std::unique_ptr<TextFrameRecord> owned(frame);
}

}  // namespace simpletogdi
