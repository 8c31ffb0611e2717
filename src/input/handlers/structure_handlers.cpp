#include <utility>
#include <vector>

#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "foundation/io/item_id.h"
#include "foundation/math/numeric.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "layout/text_label.h"
#include "vector/ks_vect.h"
#include "vector/shape/vrect.h"

namespace chunkertomixed {

namespace {

using figeng::records::PathHeader;
using kes::ChunkerReader;
using kes::RecordReader;

bool replayingClipPath(const ChunkerState& s) { return s.has(Context::ClipPathReplay); }

void onBeginPath(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const std::vector<kes::TransformRecord> transforms =
        readTransforms(record, offsetof(PathHeader, transformCount));
    kes::KSVect* vect = drawingOutput(s);
    if (replayingClipPath(s)) {
        s.pushGroupTransform(transforms);
        if (vect) vect->beginClipPath(s.clipCombineMode, s.fillMode, s.keepClip != 0, s.currentTransform());
    } else {
        s.pushPathTransform(transforms);
        if (vect) vect->beginPath();
    }
}

void onEndPath(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    kes::KSVect* vect = s.owner().vect();
    if (replayingClipPath(s)) {
        if (vect) vect->endClipPath();
        s.popGroupTransform();
    } else {
        if (vect) vect->endPath();
        s.popPathTransform();
    }
}

void onCloseFigure(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    kes::KSVect* vect = s.owner().vect();
    if (vect == nullptr) return;
    if (replayingClipPath(s))
        vect->closeFigure();
    else
        vect->closeSubpath();
}

void onEndFigure(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    kes::KSVect* vect = s.owner().vect();
    if (vect == nullptr) return;
    if (replayingClipPath(s))
        vect->endFigure();
    else
        vect->endSubpath();
}

void onDrawPath(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t flags = record.u32(0);
    const kes::Pen* pen = (flags & figeng::records::kDrawPathWithPen) != 0 ? s.getLinePen() : nullptr;
    const kes::Brush* brush = (flags & figeng::records::kDrawPathWithBrush) != 0 ? s.getFillBrush() : nullptr;
    if (kes::KSVect* vect = drawingOutput(s)) vect->drawPath(0, 0, pen, brush, nullptr);
}

void onBeginGroup(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto header = kes::readRecord<PathHeader>(record);
    const std::vector<kes::TransformRecord> transforms =
        readTransforms(record, offsetof(PathHeader, transformCount));
    s.pushGroupTransform(transforms);
    if (kes::KSVect* vect = drawingOutput(s))
        vect->beginGroup(header.box.x1, header.box.y1, header.box.x2, header.box.y2);
}

void onEndGroup(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (kes::KSVect* vect = s.owner().vect()) vect->endGroup();
    s.popGroupTransform();
}

void onBeginSymbol(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto box = kes::readRecord<figeng::records::Box>(record);
    s.flushPendingRectangle();
    s.beginSymbolTransform(box);
    if (kes::KSVect* vect = s.owner().vect())
        vect->beginSymbol(box.x1, box.y1, box.x2, box.y2, s.getLinePen(), s.getFillBrush());
}

void onEndSymbol(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (kes::KSVect* vect = s.owner().vect()) vect->endSymbol(s.getLinePen(), s.getFillBrush());
    s.endSymbolTransform();
}

/// Clears the flag that the text label's items run under, however the run ends.
class TextLabelItems {
  public:
    explicit TextLabelItems(ChunkerState& s) : state_(s) { state_.set(Context::TextLabelItems, true); }
    ~TextLabelItems() { state_.set(Context::TextLabelItems, false); }
    TextLabelItems(const TextLabelItems&) = delete;
    TextLabelItems& operator=(const TextLabelItems&) = delete;

  private:
    ChunkerState& state_;
};

int32_t half(int64_t sum) { return kes::saturateToInt32(sum / 2); }

POINT midpointOf(const POINT& a, const POINT& b) {
    return {half(int64_t{a.x} + b.x), half(int64_t{a.y} + b.y)};
}

/// Where the label is anchored on its box, and with which anchor code.
std::pair<POINT, uint32_t> labelAnchor(const kes::VRect& box, uint32_t flags) {
    namespace Flag = figeng::records::TextLabelFlag;
    const POINT* c = box.corners();  // top-left, top-right, bottom-right, bottom-left
    const bool bottom = (flags & Flag::AnchorBottom) != 0;
    const bool centred = (flags & Flag::CentredHorizontally) != 0;
    if (bottom && centred) return {midpointOf(c[2], c[3]), kes::anchorCode(kes::Anchor::BottomCentre)};
    if (bottom) return {c[3], kes::anchorCode(kes::Anchor::BottomLeft)};
    if ((flags & Flag::AnchorMiddle) != 0)
        return {midpointOf(c[0], c[2]), kes::anchorCode(kes::Anchor::Centre)};
    if (centred) return {midpointOf(c[0], c[1]), kes::anchorCode(kes::Anchor::TopCentre)};
    return {c[0], kes::anchorCode(kes::Anchor::TopLeft)};
}

void onTextLabel(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    namespace Flag = figeng::records::TextLabelFlag;
    ChunkerState& s = stateOf(state);
    const auto label = kes::readRecord<figeng::records::TextLabelRecord>(record);
    s.labelTextId = s.getCurrentItemId();
    if ((label.flags & Flag::TextInRange) != 0)
        s.labelTextId = reader.getTagChangeId(RangeTag::TextLabelText, label.textKey);
    if (s.labelTextId == kes::ItemId::none) return;
    s.flushPendingRectangle();

    const int32_t directions = s.getXDirection() * s.getYDirection();
    kes::TransformStack transform;
    transform.setParent(s.currentTransform());
    const POINT centre{label.cx, label.cy};
    if (label.rotation != 0)
        transform.pushRotation(centre, kes::saturateToInt32(-(int64_t{directions} * label.rotation)));
    const kes::Font* font = s.currentStyle().getFont();
    const int64_t escapement = int64_t{directions} * (font != nullptr ? font->escapement() : 0);
    if (const auto turn = static_cast<int32_t>(escapement % 3600); turn != 0)
        transform.pushRotation(centre, turn);

    kes::VRect box;
    box.setRect(label.box.x1, label.box.y1, label.box.x2, label.box.y2);
    box.transform(transform);
    kes::BasicStyle style(false);
    style.copyFrom(s.currentStyle(), true);

    if (kes::ChunkerDispatcher* dispatcher = s.owner().dispatcher()) {
        const TextLabelItems items(s);
        dispatcher->runUntilItemType(itemCode(ItemType::EndTextLabel), true, false, false);
    }
    kes::KSText* text = s.owner().text();
    if (text == nullptr) return;
    kes::TextLabel drawn(s.labelTextId, text, s.getXDirection(), s.getYDirection(), 1.0f, 0, 0);
    drawn.setFrameFlags(64);
    if ((label.flags & Flag::NoWrap) != 0)
        drawn.clearWrap();
    else
        drawn.setWrap();
    drawn.markDirty();
    drawn.style().copyFrom(style, true);
    if ((label.flags & Flag::FixedBox) != 0) {
        drawn.setMaxSize(box.width(), box.height());
        drawn.setFixedBox();
    } else if ((label.flags & Flag::WidthOnly) != 0) {
        drawn.setMaxWidth(box.width());
    } else {
        drawn.setMaxSize(box.width(), box.height());
    }
    drawn.setAngle(static_cast<float>(-s.getYDirection()) *
                   (static_cast<float>(s.getXDirection()) * box.rotation()));
    drawn.markDirty();
    drawn.clearRotateToFit();
    const auto [at, anchor] = labelAnchor(box, label.flags);
    drawn.setLayoutAnchor(anchor);
    drawn.layout(nullptr);
    drawn.draw(at.x, at.y, anchor, &transform);
}

void onEndTextLabel(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    stateOf(state).set(Context::TextLabelItems, false);
}

}  // namespace

void registerStructureHandlers(kes::ItemTypeTable& table) {
    const auto set = [&table](ItemType type, kes::RecordItemHandler handler) {
        table.setRecordHandler(itemCode(type), handler);
    };
    set(ItemType::BeginPath, onBeginPath);
    set(ItemType::EndPath, onEndPath);
    set(ItemType::CloseFigure, onCloseFigure);
    set(ItemType::DrawPath, onDrawPath);
    set(ItemType::BeginGroup, onBeginGroup);
    set(ItemType::EndGroup, onEndGroup);
    set(ItemType::BeginSymbol, onBeginSymbol);
    set(ItemType::EndSymbol, onEndSymbol);
    set(ItemType::TextLabel, onTextLabel);
    set(ItemType::EndTextLabel, onEndTextLabel);
    set(ItemType::EndFigure, onEndFigure);
}

}  // namespace chunkertomixed
