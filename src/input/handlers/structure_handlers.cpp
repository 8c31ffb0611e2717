#include <vector>

#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/handler_support.h"
#include "input/handlers/handlers.h"
#include "vector/ks_vect.h"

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
    set(ItemType::EndTextLabel, onEndTextLabel);
    set(ItemType::EndFigure, onEndFigure);
}

}  // namespace chunkertomixed
