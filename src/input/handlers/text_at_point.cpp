/*
 * Turns a text item and the items up to its end into a vector text label or into chart text. The
 * start handler picks the destination from the context flags: a pending position gives a vector
 * label, otherwise legend, axis and chart title are tried in that order. The label's items then
 * run, or are skipped where they are not needed. endLabel sends what the items have collected to
 * the chart and closes both the data point and the label state. Both halves share the label's pen,
 * brush, text and item id in ChunkerState, so each start needs its end.
 */
#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/handlers/chart_support.h"
#include "input/handlers/handlers.h"
#include "input/reader/chunker_reader.h"
#include "vector/ks_vect.h"
#include "vector/shape/anchor_code.h"

namespace chunkertomixed {

using kes::ChunkerReader;
using kes::KSChart;
using kes::RecordReader;

namespace {

/// The text-alignment bits of a text item: two fields, each read as a whole.
namespace TextAlignment {
// Horizontal is bits 1 and 2, vertical bits 3 and 4. Centre and Baseline set both bits of their
// field, so a test of the Right bit alone would also accept Centre; the whole field has to be
// compared.
inline constexpr uint32_t HorizontalField = 6, Right = 2, Centre = 6;
inline constexpr uint32_t VerticalField = 0x18, Top = 0, Baseline = 0x18;
}  // namespace TextAlignment

/// The anchor code of the text-alignment bits; a vertical field that is neither top nor
/// baseline anchors the bottom.
uint32_t anchorOf(uint32_t alignment) {
    namespace A = TextAlignment;
    using kes::HorizontalAnchor;
    using kes::VerticalAnchor;
    // An alignment of 0x1E gives 6 and 0x18, centred on the baseline. An alignment of 0x08 gives 0
    // and 0x08, which is left and, matching neither top nor baseline, bottom.
    const uint32_t across = alignment & A::HorizontalField;
    const uint32_t down = alignment & A::VerticalField;
    const HorizontalAnchor horizontal = across == A::Right    ? HorizontalAnchor::Right
                                        : across == A::Centre ? HorizontalAnchor::Centre
                                                              : HorizontalAnchor::Left;
    const VerticalAnchor vertical = down == A::Top        ? VerticalAnchor::Top
                                    : down == A::Baseline ? VerticalAnchor::Baseline
                                                          : VerticalAnchor::Bottom;
    return static_cast<uint32_t>(vertical) + static_cast<uint32_t>(horizontal);
}

/// The label style: the current style's text attributes.
const kes::BasicStyle* labelStyle(const ChunkerState& s) { return &s.currentStyle(); }

template <typename Coordinate>
void emitTextLabel(ChunkerReader& reader, Coordinate x, Coordinate y, bool relative, uint32_t alignment,
                   ChunkerState& s) {
    // Comes before the test for an output, so the pending rectangle is flushed even when no label
    // can be drawn, and otherwise goes out ahead of the text.
    s.flushPendingRectangle();
    kes::KSVect* vect = s.owner().vect();
    if (vect == nullptr) return;
    const auto upiX = static_cast<int32_t>(s.getUnitsPerInchX());
    const auto upiY = static_cast<int32_t>(s.getUnitsPerInchY());
    // Only double coordinates take the floating-point call; any other type goes to the integer
    // one.
    if constexpr (std::is_same_v<Coordinate, double>)
        vect->textLabelF(x, y, relative, anchorOf(alignment), reader.currentId(), upiX, upiY,
                         &s.currentStyle(), s.currentTransform());
    else
        vect->textLabel(x, y, relative, anchorOf(alignment), reader.currentId(), upiX, upiY,
                        &s.currentStyle(), s.currentTransform());
}

void runLabelItems(ChunkerState& s) {
    if (kes::ChunkerDispatcher* dispatcher = s.owner().dispatcher())
        dispatcher->runUntilItemType(itemCode(ItemType::EndTextAtPoint), true, false, false);
}

void sendChartTitle(ChunkerReader& reader, ChunkerState& s) {
    KSChart* chart = chartOutput(s);
    if (chart == nullptr) return;
    const figeng::records::ChartTitleRecord& title = s.chart.title;
    const figeng::records::Box& r = title.frame.rect;
    const kes::GDIRECTtag rect{r.x1, r.y1, r.x2, r.y2};
    // The frame is viewed as raw bytes because frameBorder reads its fields through a
    // RecordReader, here from offset 0.
    const kes::RectBorderStyle border =
        frameBorder(s, RecordReader(std::as_bytes(std::span(&title.frame, 1))), 0);
    chart->chartTitle(reader.currentId(), static_cast<kes::KSChartTitleTypetag>(title.kind), &rect,
                      (title.flags & figeng::records::kFrameOriginGiven) != 0,
                      (title.flags & figeng::records::kFrameSizeGiven) != 0, &border,
                      kes::KSHorizAligntag::Left, kes::KSVertAligntag::Top, labelStyle(s));
}

void onTextAtPoint(ChunkerReader& reader, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // The label state is opened, and the pen and brush are reset, before any item of the label
    // runs. Whatever endLabel finds in them was therefore set by this label and not by an earlier
    // one.
    s.beginLabel();
    s.labelPen = kes::Pen();
    s.labelBrush = kes::Brush();
    KSChart* chart = chartOutput(s);
    // Paired with the endDataPoint call in endLabel, which is made under the same condition.
    if (s.has(Context::Chart) && chart) chart->beginDataPoint();
    // A pending position wins over the chart contexts below. Taking it uses it up, so that the
    // next text item does not inherit it.
    if (s.has(Context::PendingTextAtPoint)) {
        const figeng::records::TextPosition p = s.takePendingTextAtPoint();
        emitTextLabel(reader, p.x, p.y, s.relative, p.alignment, s);
        runLabelItems(s);
    } else if (s.has(Context::PendingTextAtFloatPoint)) {
        const figeng::records::TextFloatPosition p = s.takePendingTextAtFloatPoint();
        emitTextLabel(reader, p.x, p.y, s.relative, p.alignment, s);
        runLabelItems(s);
    } else if (s.has(Context::PendingTextAtCurrentPoint)) {
        const figeng::records::TextAtCurrentPosition p = s.takePendingTextAtCurrentPoint();
        POINT position{0, 0};
        // Without a vector output the position stays at 0,0, which does no harm because
        // emitTextLabel then draws nothing.
        if (kes::KSVect* vect = s.owner().vect()) vect->getPosition(position);
        // The position is already absolute: adding it to itself again would move the label.
        emitTextLabel(reader, position.x, position.y, false, p.alignment, s);
        runLabelItems(s);
    } else if (s.has(Context::Legend)) {
        // The peek does not move the reader. It gives null at the last item of a run, and that
        // case is sent as a text id.
        const CHChangeItem* next = reader.peekNextItem();
        if (chart) {
            if (next != nullptr && next->type == itemCode(ItemType::EmptyPoint))
                chart->emptyPoint();
            else
                chart->pointTextId(s.labelItemId, labelStyle(s));
        }
        // Leaves the reader just before the end item, so onEndTextAtPoint still runs and closes
        // the label.
        reader.skipToChangeItem(itemCode(ItemType::EndTextAtPoint));
    } else if (s.has(Context::Axis)) {
        // Nothing is sent at this point; endLabel passes on the axis text once the items have run.
        runLabelItems(s);
    } else if (s.has(Context::ChartTitle)) {
        sendChartTitle(reader, s);
        reader.skipToChangeItem(itemCode(ItemType::EndTextAtPoint));
    }
}

void onEndTextAtPoint(ChunkerReader& reader, uint32_t, const RecordReader&, ChunkerState* state) {
    endLabel(reader, stateOf(state));
}

}  // namespace

// Sends the collected result and closes the label. The chart calls depend on the contexts and
// label fields, so s.endLabel() has to stay last.
void endLabel(ChunkerReader&, ChunkerState& s) {
    // Drops a position that no start handler has taken, so that it cannot place a later label.
    if (s.has(Context::PendingTextAtPoint)) s.takePendingTextAtPoint();
    KSChart* chart = chartOutput(s);
    const bool hasText = s.has(Context::LabelHasText);
    if (s.hasAny(kTextCollectingContexts)) {
        if (hasText) {
            const kes::WString& text = s.collectedText;
            // A label marked as having text but with an empty string sends nothing; it does not
            // fall back to the item id.
            if (text.length() > 0 && chart) {
                if (s.has(Context::SeriesName))
                    chart->seriesName(text.view());
                else
                    chart->pointText(text.view(), labelStyle(s));
            }
        } else if (chart) {
            // A null pointer tells the chart that the label has set no pen or no fill. When both
            // are missing, the label is sent by its item id instead of as a style.
            const kes::Pen* pen = s.labelPen.isNull() ? nullptr : &s.labelPen;
            const kes::Brush* fill = s.labelBrush.isNone() ? nullptr : &s.labelBrush;
            if (pen == nullptr && fill == nullptr)
                chart->pointTextId(s.labelItemId, labelStyle(s));
            else
                chart->pointStyle(pen, fill);
        }
    } else if (s.has(Context::Axis) && chart) {
        // The style goes ahead of the id, and only when no text was collected.
        if (!hasText) chart->axisTextStyle(labelStyle(s));
        chart->pointTextId(s.labelItemId, labelStyle(s));
    }
    if (s.has(Context::Chart) && chart) chart->endDataPoint();
    s.endLabel();
}

void registerTextAtPointHandlers(kes::ItemTypeTable& table) {
    table.setRecordHandler(itemCode(ItemType::TextAtPoint), onTextAtPoint);
    table.setRecordHandler(itemCode(ItemType::EndTextAtPoint), onEndTextAtPoint);
}

}  // namespace chunkertomixed
