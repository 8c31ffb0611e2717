#pragma once
// What the chart handlers and the text-at-point handlers share: the chart output and the style
// objects built from chart records.

#include "figeng/records/attributes.h"
#include "figeng/records/chart.h"
#include "foundation/io/record_reader.h"
#include "input/dispatch/item_table.h"
#include "input/handlers/handler_support.h"
#include "input/reader/chunker_reader.h"
#include "interfaces/ks_chart.h"
#include "vector/style/border_style.h"

namespace chunkertomixed {

/// The chart output, or null when the next stage takes no charts.
inline kes::KSChart* chartOutput(const ChunkerState& s) { return s.owner().chart(); }

/// The frame of a 116-byte frame record at offset, with the state's palette and the chunk context.
kes::RectBorderStyle frameBorder(ChunkerState& s, const kes::RecordReader& record, size_t offset);
kes::Pen penAt(const ChunkerState& s, const kes::RecordReader& record, size_t offset);
/// A 12-byte colour record, or with fill a 16-byte fill record, at offset.
kes::Brush brushAt(ChunkerState& s, const kes::RecordReader& record, size_t offset, bool fill = false);

/// Ends an open label as its end item does.
void endLabel(kes::ChunkerReader& reader, ChunkerState& s);

/// Closes every scope that is open inside the chart, logging one error for each.
void closeOpenChartContext(kes::ChunkerReader& reader, ChunkerState& s);
/// Sends the pending series settings and the end of the series, then closes its scope.
void endSeriesScope(ChunkerState& s);

/// Refuses a record's value with the text and the value, in hexadecimal or in decimal.
[[noreturn]] void refuseValue(const char* text, uint32_t value, bool hex);
/// A record's axis type: 1 to 5 pass, every other value is X1.
kes::KSAxisTypetag toAxisType(uint32_t value);

/// The handlers of the series and category items.
void registerChartSeriesHandlers(kes::ItemTypeTable& table);

}  // namespace chunkertomixed
