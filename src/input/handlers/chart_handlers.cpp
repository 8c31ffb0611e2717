// The chart items: the chart, legend, axis and title scopes, the chart-wide records, the codes
// the store gives a chart and the procedure that closes the scopes inside a chart. Series and
// categories are beside it.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "figeng/items.h"
#include "foundation/io/item_id.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "input/dispatch/run_data.h"
#include "input/handlers/chart_item_passing.h"
#include "input/handlers/chart_support.h"
#include "input/handlers/handlers.h"
#include "input/reader/chunker_reader.h"
#include "interfaces/chart_codes.h"
#include "interfaces/ks_chart.h"
#include "vmkfmt/vmkfmt.h"

namespace chunkertomixed {

using kes::ChunkerReader;
using kes::KSChart;
using kes::RecordReader;
namespace records = figeng::records;

kes::RectBorderStyle frameBorder(ChunkerState& s, const RecordReader& record, size_t offset) {
    const kes::FrameRecord frame =
        kes::FrameRecord::read(record.bytesAt(offset, sizeof(records::FrameRecord)));
    return kes::RectBorderStyle(frame, s.getPalette(), s.storeAccess(), s.displayRecord());
}

kes::Pen penAt(const ChunkerState& s, const RecordReader& record, size_t offset) {
    kes::Pen pen;
    pen.setFromRecord(kes::PenRecord::read(record.bytesAt(offset, kes::PenRecord::kSize), false),
                      s.getPalette());
    return pen;
}

kes::Brush brushAt(ChunkerState& s, const RecordReader& record, size_t offset, bool fill) {
    const size_t size = fill ? kes::FillRecord::kSize : kes::FillRecord::kColorRecordSize;
    const kes::FillRecord colour = kes::FillRecord::read(record.bytesAt(offset, size), !fill);
    kes::Brush brush;
    const auto mode = static_cast<int32_t>(s.backgroundMode);
    if (fill)
        brush.setFromRecord(colour, mode, s.backgroundColour, s.getPalette(), s.storeAccess(),
                            s.displayRecord());
    else
        brush.setFromColorRecord(colour, mode, s.backgroundColour, s.getPalette(), s.storeAccess(),
                                 s.displayRecord());
    return brush;
}

namespace {

struct GraphType {
    kes::ChartType type;
    kes::ChartSubtype subtype;
    kes::ChartForm form;
};

/// The chart type, subtype and form that each graph type selects.
constexpr auto kGraphTypes = [] {
    using enum kes::ChartType;
    using kes::ChartForm;
    using kes::ChartSubtype;
    constexpr ChartSubtype plain = ChartSubtype::Plain;
    constexpr ChartForm none = ChartForm::NotGiven;
    return std::array<GraphType, 24>{{
        {NotGiven, ChartSubtype::NotGiven, none},
        {Bar, ChartSubtype::Clustered, none},
        {Column, ChartSubtype::Clustered, none},
        {Column, ChartSubtype::Clustered3D, none},
        {Line, plain, none},
        {Line, plain, ChartForm::Area},
        {Scatter22, ChartSubtype::Scatter1004001, none},
        {Pie, plain, none},
        {Pie, ChartSubtype::PieGrid, ChartForm::Pie},
        {Pie, plain, ChartForm::Doughnut},
        {Stock, plain, none},
        {Kind11, plain, none},
        {Radar, plain, none},
        {Contour, plain, ChartForm::FilledContour},
        {Contour, plain, none},
        {HorizontalLine, plain, none},
        {Scatter, ChartSubtype::PlainScatter, none},
        {Bubble, plain, none},
        {Kind18, plain, none},
        {Kind19, plain, none},
        {Kind20, plain, none},
        {Kind21, plain, none},
        {Scatter22, ChartSubtype::PlainScatter, none},
        {Stock, plain, none},
    }};
}();

// The accepted subtypes and forms stay the store's numbers: most of them have no meaning that
// the chart reads, and they are passed on unchanged.
constexpr std::array<uint32_t, 33> kSubtypes{
    0,         0x11,      0x12,      0x21,      0x22,      0x41,     0x42,     0x81,     0x82,
    0x101,     0x201,     0x401,     0x801,     0x802,     0x1001,   0x2001,   0x2002,   0x4001,
    0x8001,    0x10002,   0x20002,   0x300011,  0x300021,  0x300022, 0x300041, 0x900001, 0xC00001,
    0x1004001, 0x1008001, 0x1010002, 0x2004001, 0x4004001, 0x8004001};

constexpr std::array<uint32_t, 37> kForms{
    0,          1,          2,          3,          4,         5,         6,         7,
    0x27,       0x28,       0x29,       0x2A,       0x10008,   0x20009,   0x3000A,   0x4000B,
    0x8000C,    0xC000D,    0x12000E,   0x20000F,   0x200011,  0x200012,  0x200013,  0x300010,
    0x400014,   0x800016,   0x1400015,  0x1800017,  0x2400018, 0x2500019, 0x2900020, 0x30000021,
    0x38000022, 0x70000023, 0x74000025, 0x78000024, 0x7C000026};

template <size_t N>
bool accepted(const std::array<uint32_t, N>& values, uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int32_t absoluteDifference(int32_t a, int32_t b) { return kes::saturateToInt32(std::llabs(int64_t{a} - b)); }

/// The frame's top-left, mirrored against the section's right and bottom edges on a flipped page.
POINT flippedOrigin(const ChunkerState& s, const records::Box& rect) {
    POINT p{rect.x1, rect.y1};
    const RECT& section = *s.getSectionBounds();
    if (s.isFlippedX()) p.x = kes::subtractSaturated(section.right, p.x);
    if (s.isFlippedY()) p.y = kes::subtractSaturated(section.bottom, p.y);
    return p;
}

/// The graph flags: the low three bits a level of depth or stacking; bars keep their type with
/// the turned bit, lines change theirs; pies, contours and Kind11 take depth from the 3-D bit,
/// radars their stacking from the two stacking bits.
constexpr uint32_t kGraphLevelBits = 0x7;
constexpr uint32_t kGraph3D = 0x1;
constexpr uint32_t kGraphStacked = 0x2;
constexpr uint32_t kGraphPercent = 0x4;
constexpr uint32_t kGraphTurned = 0x8;

void adjustGraphSubtype(ChartContext& c) {
    using kes::ChartSubtype;
    using kes::ChartType;
    const uint32_t f = c.graphFlags;
    const uint32_t level = f & kGraphLevelBits;
    const auto setSubtype = [&](ChartSubtype subtype) { c.subtype = kes::code(subtype); };
    const auto byLevel = [&](ChartSubtype first) {
        using enum ChartSubtype;
        static constexpr std::array<ChartSubtype, 8> subtypes{
            NotGiven,       NotGiven,         Stacked,        Stacked3D,
            PercentStacked, PercentStacked3D, PercentStacked, PercentStacked3D};
        if (level == 1) setSubtype(first);
        if (level >= 2) setSubtype(subtypes[level]);
    };
    // The chart type stays the store's number; unnamed ones fall to the default below.
    const ChartType type{c.chartType};
    switch (type) {
        case ChartType::Bar:
        case ChartType::Column:
            if ((f & kGraphTurned) == 0)
                c.chartType = kes::code(type == ChartType::Bar ? ChartType::Column : ChartType::Bar);
            byLevel(ChartSubtype::Clustered3D);
            break;
        case ChartType::Line:
        case ChartType::HorizontalLine:
            if ((f & kGraphTurned) != 0)
                c.chartType =
                    kes::code(type == ChartType::Line ? ChartType::HorizontalLine : ChartType::Line);
            byLevel(ChartSubtype::Plain3D);
            break;
        case ChartType::Pie:
        case ChartType::Kind11:
        case ChartType::Contour:
            if ((f & kGraph3D) != 0) setSubtype(ChartSubtype::Plain3D);
            break;
        case ChartType::Radar:
            if ((f & kGraphPercent) != 0)
                setSubtype(ChartSubtype::PercentStacked);
            else if ((f & kGraphStacked) != 0)
                setSubtype(ChartSubtype::Stacked);
            break;
        default:
            break;
    }
}

void endLegendItem(ChunkerState& s) {
    ChartContext& c = s.chart;
    const records::Box& r = c.legendFrame.rect;
    if (KSChart* chart = chartOutput(s)) {
        if ((c.legendFlags & records::kFrameOriginGiven) != 0) chart->legendOrigin(r.x1, r.y1);
        if ((c.legendFlags & records::kFrameSizeGiven) != 0)
            chart->legendSize(kes::subtractSaturated(r.x2, r.x1), kes::subtractSaturated(r.y2, r.y1));
        const kes::RectBorderStyle border =
            frameBorder(s, RecordReader(std::as_bytes(std::span(&c.legendFrame, 1))), 0);
        chart->legendBorder(&border);
        chart->endLegend();
    }
    s.endLegend();
}

}  // namespace

[[noreturn]] void refuseValue(const char* text, uint32_t value, bool hex) {
    kes::String message(text);
    if (hex)
        message.appendHex(value, 0);
    else
        message.appendUnsigned(value, 0);
    kes::throwError(kes::ERROR_INVALID_STATE, message);
}

kes::KSAxisTypetag toAxisType(uint32_t value) {
    return static_cast<kes::KSAxisTypetag>(value >= 1 && value <= 5 ? value : 0);
}

void endSeriesScope(ChunkerState& s) {
    ChartContext& c = s.chart;
    if ((c.seriesFlags & 0x8) != 0) {
        std::swap(c.plotAxis, c.categoryAxis);
        std::swap(c.plotAxisSet, c.categoryAxisSet);
    }
    if (KSChart* chart = chartOutput(s)) {
        if (c.seriesType != 0) chart->seriesType(static_cast<kes::KSSeriesTypetag>(c.seriesType));
        if (c.seriesFlags != 0) chart->seriesFlags(c.seriesFlags);
        if (c.plotAxisSet) chart->seriesPlotAxis(toAxisType(c.plotAxis));
        if (c.categoryAxisSet) chart->seriesCategoryAxis(toAxisType(c.categoryAxis));
        chart->endSeries();
    }
    s.endSeries();
}

void closeOpenChartContext(ChunkerReader& reader, ChunkerState& s) {
    if (!s.has(Context::Chart)) kes::throwError(kes::ERROR_CONNECTION);
    const auto close = [&](Context bit, const char* text, auto&& action) {
        if (!s.has(bit)) return;
        s.error(text);
        action();
    };
    close(Context::ChartTitle, "Already in a chart title", [&] { s.endChartTitle(); });
    close(Context::SeriesData, "Already in series data",
          [&] { endInner<&KSChart::endSeriesData>(s, Context::SeriesData); });
    close(Context::CategoryData, "Already in category data",
          [&] { endInner<&KSChart::endCategoryData>(s, Context::CategoryData); });
    close(Context::CategoryNames, "Already in category names",
          [&] { endInner<&KSChart::endCategoryNames>(s, Context::CategoryNames); });
    close(Context::Label, "Already in a label", [&] { endLabel(reader, s); });
    close(Context::Legend, "Already in a legend", [&] { endLegendItem(s); });
    close(Context::Axis, "Already in an axis", [&] {
        if (KSChart* chart = chartOutput(s)) chart->endAxis();
        s.endAxis();
    });
    close(Context::BubbleSizes, "Already in series bubble size",
          [&] { endInner<&KSChart::endBubbleSizes>(s, Context::BubbleSizes); });
    close(Context::SeriesLabels, "Already in series labels",
          [&] { endInner<&KSChart::endSeriesLabels>(s, Context::SeriesLabels); });
    close(Context::Series, "Already in a series", [&] { endSeriesScope(s); });
    close(Context::Category, "Already in a category", [&] {
        if (KSChart* chart = chartOutput(s)) chart->endCategory();
        s.endCategory();
    });
    close(Context::SeriesName, "Already in a series name", [&] { s.set(Context::SeriesName, false); });
}

namespace {

void onBeginChart(ChunkerReader& reader, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    // The chart is drawn when it ends, and over what was held back before it.
    s.flushPendingRectangle();
    KSChart* chart = chartOutput(s);
    if (chart == nullptr || chart->beginChart())
        s.beginChart();
    else
        reader.skipToChangeItem(itemCode(ItemType::EndChart));
}

void onEndChart(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    KSChart* chart = chartOutput(s);
    if (s.has(Context::Chart)) {
        ChartContext& c = s.chart;
        if (!c.subtypeGiven && !c.formGiven) adjustGraphSubtype(c);
        if (chart) {
            chart->chartType(c.chartType);
            chart->chartSubtype(c.subtype);
            chart->chartForm(c.form);
            const records::Box& r = c.plotFrame.rect;
            if ((c.plotFlags & records::kFrameOriginGiven) != 0) {
                const POINT origin = flippedOrigin(s, r);
                chart->plotOrigin(origin.x, origin.y);
            }
            if ((c.plotFlags & records::kFrameSizeGiven) != 0)
                chart->plotSize(absoluteDifference(r.x2, r.x1), absoluteDifference(r.y2, r.y1));
            const kes::RectBorderStyle border =
                frameBorder(s, RecordReader(std::as_bytes(std::span(&c.plotFrame, 1))), 0);
            chart->plotAreaBorder(&border);
        }
        s.endChart();
    }
    if (chart) chart->endChart();
}

void onPlotAreaFrame(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.plotFrame = kes::readRecord<records::FrameRecord>(record);
}

void onPlotAreaFlags(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.plotFlags = record.u32(0);
}

void onGraphType(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const uint32_t value = record.u32(0);
    if (value >= kGraphTypes.size()) refuseValue("Invalid graph type: 0x", value, true);
    ChartContext& c = stateOf(state).chart;
    c.chartType = kes::code(kGraphTypes[value].type);
    c.subtype = kes::code(kGraphTypes[value].subtype);
    c.form = kes::code(kGraphTypes[value].form);
}

void onGraphFlags(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.graphFlags = record.u32(0);
}

void onChartFrame(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto frame = kes::readRecord<records::FrameRecord>(record);
    KSChart* chart = chartOutput(s);
    if (chart == nullptr) return;
    const records::Box& r = frame.rect;
    if (r.x1 != 0 || r.x2 != 0) {
        const POINT origin = flippedOrigin(s, r);
        chart->chartOrigin(origin.x, origin.y);
        chart->chartSize(absoluteDifference(r.x2, r.x1), absoluteDifference(r.y2, r.y1));
    }
    const kes::RectBorderStyle border = frameBorder(s, record, 0);
    chart->chartBorder(&border);
}

void onGraphSubtype(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const uint32_t value = record.u32(0);
    if (!accepted(kSubtypes, value)) refuseValue("Invalid graph subtype: 0x", value, true);
    ChartContext& c = stateOf(state).chart;
    c.subtype = value;
    c.subtypeGiven = true;
}

void onGraphForm(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const uint32_t value = record.u32(0);
    if (!accepted(kForms, value)) refuseValue("Invalid graph form: 0x", value, true);
    ChartContext& c = stateOf(state).chart;
    c.form = value;
    c.formGiven = true;
}

void onBeginLegend(ChunkerReader& reader, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    closeOpenChartContext(reader, s);
    s.beginLegend();
    if (KSChart* chart = chartOutput(s)) chart->beginLegend();
}

void onEndLegend(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    endLegendItem(stateOf(state));
}

void onLegendFrame(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.legendFrame = kes::readRecord<records::FrameRecord>(record);
}

void onLegendFlags(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    stateOf(state).chart.legendFlags = record.u32(0);
}

void onBeginAxis(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const uint32_t type = record.u32(0);
    closeOpenChartContext(reader, s);
    s.beginAxis();
    if (KSChart* chart = chartOutput(s)) chart->beginAxis(toAxisType(type));
}

void onEndAxis(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    if (KSChart* chart = chartOutput(s)) chart->endAxis();
    s.endAxis();
}

/// A handler that passes the number that a data-value reference names to a chart message.
template <void (KSChart::*Message)(double)>
void passDataValue(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const double value = s.readDataValue(kes::readRecord<records::DataValueReference>(record));
    if (KSChart* chart = chartOutput(s)) (chart->*Message)(value);
}

void onAxisDisplayUnits(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto units = kes::readRecord<records::DisplayUnitsRecord>(record);
    double divisor = 1.0;
    FMTDataValFromUnion(&units.divisor, 0, units.divisor.valueType, &divisor);
    const kes::RectBorderStyle border = frameBorder(s, record, offsetof(records::DisplayUnitsRecord, frame));
    const kes::BasicStyle* labelStyle =
        units.labelStyle == kes::ItemId::none ? nullptr : s.getNamedStyle(units.labelStyle);
    if (KSChart* chart = chartOutput(s))
        chart->axisDisplayUnits(divisor, (units.unitsFlags & 1) == 0, units.showLabel, &border,
                                (units.switches & 1) != 0, (units.switches & 2) != 0, units.value140 == 1,
                                units.value148, labelStyle);
}

void onBeginPieSplit(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto split = kes::readRecord<records::PieSplitRecord>(record);
    const double value = ChunkerState::dataValueToDouble(split.value);
    if (KSChart* chart = chartOutput(s)) chart->beginPieSplit(split.splitType, value, split.a, split.b);
}

void onAxisTextAngle(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const int32_t degrees = record.i32(0);
    if (degrees < -90 || degrees > 90) kes::throwError(kes::ERROR_INVALID_STATE);
    if (KSChart* chart = chartOutput(stateOf(state))) chart->axisTextAngle(degrees);
}

void onGridlines(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto gridlines = kes::readRecord<records::GridlineRecord>(record);
    const kes::Pen pen = penAt(s, record, offsetof(records::GridlineRecord, pen));
    KSChart* chart = chartOutput(s);
    if (chart == nullptr) return;
    const kes::KSAxisTypetag axis = toAxisType(gridlines.axisType);
    if ((gridlines.flags & records::kMajorGridlines) != 0) chart->axisMajorGridlines(axis, &pen);
    if ((gridlines.flags & records::kMinorGridlines) != 0) chart->axisMinorGridlines(axis, &pen);
}

void onBeginChartTitle(ChunkerReader& reader, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    auto title = kes::readRecord<records::ChartTitleRecord>(record);
    closeOpenChartContext(reader, s);
    records::Box& r = title.frame.rect;
    const RECT& section = *s.getSectionBounds();
    if (s.isFlippedX()) {
        const int32_t width = absoluteDifference(section.right, section.left);
        r.x1 = kes::subtractSaturated(width, r.x1);
        r.x2 = kes::subtractSaturated(width, r.x2);
    }
    if (s.isFlippedY()) {
        const int32_t height = absoluteDifference(section.bottom, section.top);
        r.y1 = kes::subtractSaturated(height, r.y1);
        r.y2 = kes::subtractSaturated(height, r.y2);
    }
    s.beginChartTitle(title);
}

void onEndChartTitle(ChunkerReader&, uint32_t, const RecordReader&, ChunkerState* state) {
    stateOf(state).endChartTitle();
}

void onPieFormat(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto pie = kes::readRecord<records::PieRecord>(record);
    kes::Brush fill(0xBFBFBF, 0);
    if ((pie.flags & records::kPieOwnFill) != 0)
        fill = brushAt(s, record, offsetof(records::PieRecord, fill));
    const int32_t centre[2] = {pie.centreX, pie.centreY};
    if (KSChart* chart = chartOutput(s))
        chart->pieFormat(centre, pie.radius, pie.angle, pie.flags | records::kPieOwnFill, pie.b, pie.c, pie.d,
                         &fill);
}

void onCandlestickFormat(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto candlestick = kes::readRecord<records::CandlestickRecord>(record);
    const kes::Pen pen = penAt(s, record, 0);
    if (KSChart* chart = chartOutput(s)) chart->candlestickFormat(&pen, candlestick.flags);
}

/// Tenths of a degree from whole degrees, which may be negative.
uint32_t timesTen(uint32_t value) {
    return static_cast<uint32_t>(kes::multiplySaturated(static_cast<int32_t>(value), 10));
}

void onPlotWalls(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    ChunkerState& s = stateOf(state);
    const auto w = kes::readRecord<records::WallRecord>(record);
    std::array<kes::Pen, 3> pens;
    std::array<kes::Brush, 3> fills;
    for (size_t i = 0; i < 3; ++i) {
        pens[i] = penAt(s, record, offsetof(records::WallRecord, pens) + i * sizeof(records::PenItemRecord));
        fills[i] =
            brushAt(s, record, offsetof(records::WallRecord, fills) + i * sizeof(records::ColourRecord));
    }
    if (KSChart* chart = chartOutput(s))
        chart->plotWallFormat(w.value0, w.perspective, timesTen(w.elevation), timesTen(w.rotation), w.value4,
                              w.value5, w.wallFlags, &pens[0], &pens[1], &pens[2], &fills[0], &fills[1],
                              &fills[2]);
}

void onChartView(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const auto view = kes::readRecord<records::ChartViewRecord>(record);
    if (KSChart* chart = chartOutput(stateOf(state))) chart->chartView(view.values);
}

void onBubbleFormat(ChunkerReader&, uint32_t, const RecordReader& record, ChunkerState* state) {
    const auto bubble = kes::readRecord<records::BubbleRecord>(record);
    if (KSChart* chart = chartOutput(stateOf(state))) chart->bubbleFormat(bubble.values);
}

/// The chart items and what each of them does.
const std::pair<ItemType, kes::RecordItemHandler> kChartHandlers[] = {
    {ItemType::BeginChart, onBeginChart},
    {ItemType::EndChart, onEndChart},
    {ItemType::PlotAreaFrame, onPlotAreaFrame},
    {ItemType::PlotAreaFlags, onPlotAreaFlags},
    {ItemType::GraphType, onGraphType},
    {ItemType::GraphFlags, onGraphFlags},
    {ItemType::ChartFrame, onChartFrame},
    {ItemType::GraphSubtype, onGraphSubtype},
    {ItemType::GraphForm, onGraphForm},
    {ItemType::BeginLegend, onBeginLegend},
    {ItemType::EndLegend, onEndLegend},
    {ItemType::LegendFrame, onLegendFrame},
    {ItemType::LegendFlags, onLegendFlags},
    {ItemType::LegendLayout, passValue<uint32_t, &KSChart::legendLayout>},
    {ItemType::LegendEntryCount, passValue<uint32_t, &KSChart::legendEntryCount>},
    {ItemType::LegendPlacement, passValue<uint32_t, &KSChart::legendPlacement>},
    {ItemType::EmptyPoint, passEmpty<&KSChart::emptyPoint>},
    {ItemType::BeginAxis, onBeginAxis},
    {ItemType::EndAxis, onEndAxis},
    {ItemType::AxisFlags, passValue<uint32_t, &KSChart::axisFlags>},
    {ItemType::AxisMinimum, passDataValue<&KSChart::axisMinimum>},
    {ItemType::AxisMaximum, passDataValue<&KSChart::axisMaximum>},
    {ItemType::AxisMajorInterval, passDataValue<&KSChart::axisMajorInterval>},
    {ItemType::AxisMinorInterval, passDataValue<&KSChart::axisMinorInterval>},
    {ItemType::AxisDisplayUnits, onAxisDisplayUnits},
    {ItemType::BeginPieSplit, onBeginPieSplit},
    {ItemType::AxisMajorCount, passValue<uint32_t, &KSChart::axisMajorCount>},
    {ItemType::AxisMinorCount, passValue<uint32_t, &KSChart::axisMinorCount>},
    {ItemType::AxisMajorOption, passValue<uint32_t, &KSChart::axisMajorOption>},
    {ItemType::AxisMinorOption, passValue<uint32_t, &KSChart::axisMinorOption>},
    {ItemType::AxisLinePen, passPen<&KSChart::axisLinePen>},
    {ItemType::AxisPosition, passValue<kes::KSAxisPositiontag, &KSChart::axisPosition>},
    {ItemType::AxisMajorTick, passValue<kes::KSChartTicktag, &KSChart::axisMajorTick>},
    {ItemType::AxisMinorTick, passValue<kes::KSChartTicktag, &KSChart::axisMinorTick>},
    {ItemType::AxisClass, passValue<kes::KSAxisClasstag, &KSChart::axisClass>},
    {ItemType::AxisMajorPen, passPen<&KSChart::axisMajorPen>},
    {ItemType::AxisMinorPen, passPen<&KSChart::axisMinorPen>},
    {ItemType::AxisTextStyle, passStyleByTag<&KSChart::axisTextStyle>},
    {ItemType::AxisNumberFormat, passFormatByTag<&KSChart::axisNumberFormat>},
    {ItemType::AxisTextAngle, onAxisTextAngle},
    {ItemType::Ignored1103, ignore},
    {ItemType::Gridlines, onGridlines},
    {ItemType::BeginChartTitle, onBeginChartTitle},
    {ItemType::EndChartTitle, onEndChartTitle},
    {ItemType::PieFormat, onPieFormat},
    {ItemType::CandlestickFormat, onCandlestickFormat},
    {ItemType::PlotWalls, onPlotWalls},
    {ItemType::ChartView, onChartView},
    {ItemType::BubbleFormat, onBubbleFormat},
    {ItemType::EndPieSplit, passEmpty<&KSChart::endPieSplit>},
    {ItemType::PieSplitPoint, passValue<uint32_t, &KSChart::pieSplitPoint>},
};

}  // namespace

void registerChartHandlers(kes::ItemTypeTable& table) {
    for (const auto& [type, handler] : kChartHandlers) table.setRecordHandler(itemCode(type), handler);
    registerChartSeriesHandlers(table);
}

}  // namespace chunkertomixed
