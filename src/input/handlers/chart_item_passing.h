#pragma once
// The chart item handlers that only pass a record on to a chart message, and the handlers that
// refuse or ignore an item; the chart, series and category handlers share them.

#include <cstdint>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "foundation/io/item_id.h"
#include "input/handlers/chart_support.h"

namespace chunkertomixed {

/// A handler that passes the record's first word to a chart message.
template <typename T, void (kes::KSChart::*Message)(T)>
void passValue(kes::ChunkerReader&, uint32_t, const kes::RecordReader& record, ChunkerState* state) {
    const uint32_t value = record.u32(0);
    if (kes::KSChart* chart = chartOutput(stateOf(state))) (chart->*Message)(static_cast<T>(value));
}

template <void (kes::KSChart::*Message)()>
void passEmpty(kes::ChunkerReader&, uint32_t, const kes::RecordReader&, ChunkerState* state) {
    if (kes::KSChart* chart = chartOutput(stateOf(state))) (chart->*Message)();
}

template <void (kes::KSChart::*Message)(const kes::Pen*)>
void passPen(kes::ChunkerReader&, uint32_t, const kes::RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const kes::Pen pen = penAt(s, record, 0);
    if (kes::KSChart* chart = chartOutput(s)) (chart->*Message)(&pen);
}

template <void (kes::KSChart::*Message)(const kes::BasicStyle*)>
void passStyleByTag(kes::ChunkerReader&, uint32_t, const kes::RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t tag = record.u32(0);
    const kes::BasicStyle* style = s.getNamedStyle(tag);
    if (style == nullptr) return;
    if (kes::KSChart* chart = chartOutput(s)) (chart->*Message)(style);
}

template <void (kes::KSChart::*Message)(uint32_t)>
void passFormatByTag(kes::ChunkerReader& reader, uint32_t, const kes::RecordReader& record,
                     ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t format = reader.getTagChangeId(RangeTag::NumberFormat, record.u32(0));
    if (format == kes::ItemId::none) return;
    if (kes::KSChart* chart = chartOutput(s)) (chart->*Message)(format);
}

/// Sends an inner scope's end message, then clears its bit.
template <void (kes::KSChart::*End)()>
void endInner(ChunkerState& s, Context bit) {
    if (kes::KSChart* chart = chartOutput(s)) (chart->*End)();
    s.set(bit, false);
}

inline void refuse(kes::ChunkerReader&, uint32_t, const kes::RecordReader&, ChunkerState*) {
    kes::throwError(kes::ERROR_CONNECTION);
}

inline void ignore(kes::ChunkerReader&, uint32_t, const kes::RecordReader&, ChunkerState*) {}

}  // namespace chunkertomixed
