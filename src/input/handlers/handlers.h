#pragma once
// The item handlers of the chunk source, registered into its item type table by topic.

#include <cstddef>
#include <vector>

#include "input/dispatch/item_table.h"
#include "vector/transform/transform_record.h"
#include "vmkch/vmkch.h"

namespace chunkertomixed {

/// Section headers, palettes, fonts, text attributes, text runs, text frames and the small values
/// that later stages read.
void registerDocumentHandlers(kes::ItemTypeTable& table);
/// Fonts, pens, brushes, modes, object transforms, clipping and line ends of the current style.
void registerAttributeHandlers(kes::ItemTypeTable& table);
/// Primitives, arcs, poly elements, pixels, bitmaps, pending rectangles and preset shapes.
void registerDrawingHandlers(kes::ItemTypeTable& table);
/// Paths, groups, symbols and text labels.
void registerStructureHandlers(kes::ItemTypeTable& table);
/// The begin and end of tagged ranges.
void registerTagHandlers(kes::ItemTypeTable& table);
/// The attribute records of diagrams.
void registerDiagramHandlers(kes::ItemTypeTable& table);
/// Charts, their scopes and their attributes.
void registerChartHandlers(kes::ItemTypeTable& table);
/// Data cells and number values of charts.
void registerDataCellHandlers(kes::ItemTypeTable& table);
/// Texts at a point: text labels of drawings, and the labels of charts.
void registerTextAtPointHandlers(kes::ItemTypeTable& table);

/// The transforms that follow a count at countOffset; a record too short for them is refused with
/// ERROR_INVALID_STATE.
/// The id after the end item that closes (tag, value), reading the store from id and skipping the
/// nested ranges whose tag has bit 29; ItemId::none on a failing read or at the end of the items.
uint32_t findEndTagItem(CHSTORE store, uint32_t id, uint32_t tag, uint32_t value);
/// From id on, the first text run or number value, skipping tagged ranges whole.
uint32_t findValueItem(CHSTORE store, uint32_t id);
/// From id on, the begin item of the cell's format reference, or ItemId::none when a boundary item
/// comes first.
uint32_t findFormatBegin(CHSTORE store, uint32_t id);

std::vector<kes::TransformRecord> readTransforms(const kes::RecordReader& record, size_t countOffset);

}  // namespace chunkertomixed
