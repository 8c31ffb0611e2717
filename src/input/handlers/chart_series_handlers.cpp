// The series and category items: their scopes, the pending series settings and the store's
// series types, and the data, label and bubble-size scopes inside them.
#include <cstddef>
#include <utility>

#include "figeng/items.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/chart_item_passing.h"
#include "input/handlers/chart_support.h"
#include "input/handlers/handlers.h"
#include "input/reader/chunker_reader.h"
#include "interfaces/ks_chart.h"

namespace chunkertomixed {

using kes::ChunkerReader;
using kes::KSChart;
using kes::RecordReader;
namespace records = figeng::records;

namespace {

constexpr uint32_t seriesCode(kes::KSSeriesTypetag type) { return static_cast<uint32_t>(type); }

/// The series type that a store value stands for; refused when it stands for none. The store's
/// values from 256 on are the series types themselves.
uint32_t seriesTypeOf(uint32_t value) {
    using Type = kes::KSSeriesTypetag;
    if (value <= 1 || value == 4 || value == 5 || value == 12 || (value >= 15 && value <= 22)) return value;
    if (value == 2 || value == 3) return seriesCode(Type::Column);
    if (value == 6) return seriesCode(Type::Scatter22);
    if (value == 7 || value == 9 || value == seriesCode(Type::Pie)) return seriesCode(Type::Pie);
    if (value == 13 || value == 14) return seriesCode(Type::Contour);
    if (value > seriesCode(Type::Pie) && value <= seriesCode(Type::ContourColours)) return value;
    refuseValue("Invalid series type: ", value, false);
}

void onSeriesNameBit(ChunkerReader&, uint32_t type, const RecordReader&, ChunkerState* state) {
    stateOf(state).set(Context::SeriesName, type == itemCode(ItemType::BeginSeriesName));
}

void onBeginSeries(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t number = record.u32(0);
    closeOpenChartContext(reader, s);
    s.beginSeries();
    if (KSChart* chart = chartOutput(s)) chart->beginSeries(number);
}

void onEndSeries(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    endSeriesScope(stateOf(state));
}

void onSeriesType(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const uint32_t type = seriesTypeOf(record.u32(0));
    stateOf(state).chart.seriesType = type;
}

void onSeriesFlags(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.seriesFlags = record.u32(0);
}

void onSeriesMarker(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto marker = kes::readRecord<records::MarkerRecord>(record);
    const kes::Pen pen = penAt(s, record, offsetof(records::MarkerRecord, pen));
    const kes::Brush fill = brushAt(s, record, offsetof(records::MarkerRecord, fill));
    if (KSChart* chart = chartOutput(s)) chart->seriesMarker(marker.kind, marker.size, &pen, &fill);
}

void onSeriesAxis(ChunkerReader&, uint32_t type, const RecordReader& record, ChunkerState* state) {
    ChartContext& c = stateOf(state).chart;
    const auto axis = static_cast<uint32_t>(toAxisType(record.u32(0)));
    if (type == itemCode(ItemType::SeriesPlotAxis)) {
        c.plotAxis = axis;
        c.plotAxisSet = true;
    } else {
        c.categoryAxis = axis;
        c.categoryAxisSet = true;
    }
}

void onSeriesFrame(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto frame = kes::readRecord<records::FrameRecord>(record);
    const kes::RectBorderStyle border = frameBorder(s, record, 0);
    const kes::GDIRECTtag rect{frame.rect.x1, frame.rect.y1, frame.rect.x2, frame.rect.y2};
    if (KSChart* chart = chartOutput(s)) chart->seriesFrame(&rect, &border);
}

void onSeriesLabelFlags(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const uint32_t flags = record.u32(0);
    if (KSChart* chart = chartOutput(stateOf(state)))
        chart->seriesLabelFlags((flags & 1) != 0, (flags & 2) != 0);
}

void onSeriesBrush(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (record.size() != kes::FillRecord::kColorRecordSize && record.size() != kes::FillRecord::kSize) return;
    const kes::Brush brush = brushAt(s, record, 0, record.size() == kes::FillRecord::kSize);
    if (KSChart* chart = chartOutput(s)) chart->seriesBrush(&brush);
}

/// An inner scope that sets its bit, then sends its begin message.
template <Context Bit, void (KSChart::*Begin)()>
void beginInner(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    s.set(Bit, true);
    if (KSChart* chart = chartOutput(s)) (chart->*Begin)();
}

template <Context Bit, void (KSChart::*End)()>
void endInnerItem(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    endInner<End>(stateOf(state), Bit);
}

void onBeginCategory(ChunkerReader& reader, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    closeOpenChartContext(reader, s);
    s.beginCategory();
    if (KSChart* chart = chartOutput(s)) chart->beginCategory();
}

void onEndCategory(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (KSChart* chart = chartOutput(s)) chart->endCategory();
    s.endCategory();
}

/// The series and category items and what each of them does.
const std::pair<ItemType, kes::RecordItemHandler> kSeriesHandlers[] = {
    {ItemType::BeginSeriesName, onSeriesNameBit},
    {ItemType::EndSeriesName, onSeriesNameBit},
    {ItemType::BeginSeries, onBeginSeries},
    {ItemType::EndSeries, onEndSeries},
    {ItemType::SeriesType, onSeriesType},
    {ItemType::SeriesFlags, onSeriesFlags},
    {ItemType::Unsupported1140, refuse},
    {ItemType::SeriesMarker, onSeriesMarker},
    {ItemType::SeriesPlotAxis, onSeriesAxis},
    {ItemType::SeriesLabelContents, passValue<uint32_t, &KSChart::seriesLabelContents>},
    {ItemType::SeriesFrame, onSeriesFrame},
    {ItemType::SeriesLabelFlags, onSeriesLabelFlags},
    {ItemType::SeriesPen, passPen<&KSChart::seriesPen>},
    {ItemType::SeriesBrush, onSeriesBrush},
    {ItemType::BeginSeriesData, beginInner<Context::SeriesData, &KSChart::beginSeriesData>},
    {ItemType::EndSeriesData, endInnerItem<Context::SeriesData, &KSChart::endSeriesData>},
    {ItemType::BeginSeriesLabels, beginInner<Context::SeriesLabels, &KSChart::beginSeriesLabels>},
    {ItemType::EndSeriesLabels, endInnerItem<Context::SeriesLabels, &KSChart::endSeriesLabels>},
    {ItemType::SeriesCategoryAxis, onSeriesAxis},
    {ItemType::BeginCategory, onBeginCategory},
    {ItemType::EndCategory, onEndCategory},
    {ItemType::BeginCategoryData, beginInner<Context::CategoryData, &KSChart::beginCategoryData>},
    {ItemType::EndCategoryData, endInnerItem<Context::CategoryData, &KSChart::endCategoryData>},
    {ItemType::BeginCategoryNames, beginInner<Context::CategoryNames, &KSChart::beginCategoryNames>},
    {ItemType::EndCategoryNames, endInnerItem<Context::CategoryNames, &KSChart::endCategoryNames>},
    {ItemType::Ignored1159, ignore},
    {ItemType::Ignored1160, ignore},
    {ItemType::SeriesLabelOption, passValue<uint32_t, &KSChart::seriesLabelOption>},
    {ItemType::SeriesLabelStyle, passStyleByTag<&KSChart::seriesLabelStyle>},
    {ItemType::CategoryLabelStyle, passStyleByTag<&KSChart::categoryLabelStyle>},
    {ItemType::SeriesLabelFormat, passFormatByTag<&KSChart::seriesLabelFormat>},
    {ItemType::BeginBubbleSizes, beginInner<Context::BubbleSizes, &KSChart::beginBubbleSizes>},
    {ItemType::EndBubbleSizes, endInnerItem<Context::BubbleSizes, &KSChart::endBubbleSizes>},
};

}  // namespace

void registerChartSeriesHandlers(kes::ItemTypeTable& table) {
    for (const auto& [type, handler] : kSeriesHandlers) table.setRecordHandler(itemCode(type), handler);
}

}  // namespace chunkertomixed
