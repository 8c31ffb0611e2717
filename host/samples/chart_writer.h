#pragma once
// Charts written as the chart items an import filter leaves in the store: the chart's kind, its
// axes, categories, series with their pens and fills, a title and a legend.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "figeng/records/chart.h"
#include "figeng/records/drawing.h"
#include "samples/sketch.h"

namespace figeng::host::samples {

/// The house colours, one for each series or slice in turn.
inline constexpr uint32_t kSeriesColours[] = {rgb(46, 104, 160), rgb(222, 125, 44), rgb(90, 160, 80),
                                              rgb(196, 64, 64),  rgb(130, 96, 170), rgb(140, 110, 80),
                                              rgb(210, 170, 40), rgb(70, 170, 180)};

inline uint32_t colourOf(size_t index) { return kSeriesColours[index % std::size(kSeriesColours)]; }

/// Chart kinds, the graph type of a chart.
namespace ChartKind {
inline constexpr uint32_t Bar = 1;
inline constexpr uint32_t Column = 2;
inline constexpr uint32_t Line = 4;
inline constexpr uint32_t Pie = 7;
inline constexpr uint32_t Radar = 12;
inline constexpr uint32_t Contour = 14;
inline constexpr uint32_t Bubble = 17;
inline constexpr uint32_t XYScatter = 22;
inline constexpr uint32_t Stock = 23;
}  // namespace ChartKind

/// Chart subtypes: the low bits choose flat (0x1) or three-dimensional (0x2), the next the
/// grouping of the series.
inline constexpr uint32_t kPlain = 0x11;
inline constexpr uint32_t kPlain3D = 0x12;
inline constexpr uint32_t kClustered = 0x21;
inline constexpr uint32_t kClustered3D = 0x22;
inline constexpr uint32_t kStacked = 0x41;
inline constexpr uint32_t kPercentStacked = 0x81;
/// A pie whose small slices are gathered into one and shown again beside it.
inline constexpr uint32_t kSplitPie = 0x1001;
/// Scatter points at their own x values, and the same joined by a smoothed line.
inline constexpr uint32_t kScatter = 0x4001;
inline constexpr uint32_t kSmoothScatter = 0x2004001;

/// Chart forms. The kind's own form stands where none is given.
inline constexpr uint32_t kDefaultForm = 0;
inline constexpr uint32_t kDoughnut = 0x800016;
/// The forms of a split pie: the gathered slices as a second pie, or as a stacked bar.
inline constexpr uint32_t kPieOfPie = 0x2400018;
inline constexpr uint32_t kBarOfPie = 0x2500019;
/// A contour drawn as the outlines of its bands, unfilled.
inline constexpr uint32_t kContourOutlines = 0x28;

namespace AxisType {
inline constexpr uint32_t X1 = 0;
inline constexpr uint32_t X2 = 1;
inline constexpr uint32_t Y1 = 2;
inline constexpr uint32_t Y2 = 3;
inline constexpr uint32_t Z1 = 4;
}  // namespace AxisType

namespace AxisClass {
inline constexpr uint32_t Value = 0;
inline constexpr uint32_t Category = 1;
inline constexpr uint32_t Series = 2;
inline constexpr uint32_t NumericX = 4;
}  // namespace AxisClass

/// Axis flags; with any of them, the minimum, maximum and major interval that are given are
/// marked valid.
inline constexpr uint32_t kLogarithmic = 0x1;
inline constexpr uint32_t kPercent = 0x2;
inline constexpr uint32_t kReversed = 0x400;

/// What a series draws as. Series of the pie and stock kinds each play one role in the chart.
namespace SeriesType {
/// The chart's kind decides.
inline constexpr uint32_t OfChart = 0;
inline constexpr uint32_t Column = 2;
inline constexpr uint32_t Line = 4;
inline constexpr uint32_t Area = 5;
inline constexpr uint32_t Radar = 12;
inline constexpr uint32_t Contour = 14;
inline constexpr uint32_t Bubble = 17;
inline constexpr uint32_t Scatter = 22;
inline constexpr uint32_t Pie = 256;
/// Each point moves its slice out of the pie, in percent of the radius.
inline constexpr uint32_t Explosions = 257;
/// Each point's fill is its slice's.
inline constexpr uint32_t SliceFills = 258;
inline constexpr uint32_t High = 260;
inline constexpr uint32_t Low = 261;
inline constexpr uint32_t Open = 262;
inline constexpr uint32_t Close = 263;
/// The shares traded each day beside a stock chart's prices.
inline constexpr uint32_t Volume = 264;
}  // namespace SeriesType

namespace MarkerKind {
inline constexpr uint32_t Square = 2;
inline constexpr uint32_t Circle = 5;
/// With a shape, a square or a circle drawn round it, and the shape filled.
inline constexpr uint32_t SquareFrame = 0x2000;
inline constexpr uint32_t Filled = 0x4000;
inline constexpr uint32_t CircleFrame = 0x10000;
}  // namespace MarkerKind

/// Tick marks of an axis: none, inside the plot, or outside it.
namespace TickKind {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t Inside = 1;
inline constexpr uint32_t Outside = 2;
}  // namespace TickKind

/// Border codes of a frame side.
namespace BorderKind {
inline constexpr uint32_t Solid = 0x0;
inline constexpr uint32_t None = 0x1;
inline constexpr uint32_t Double = 0x2;
inline constexpr uint32_t Dashed = 0x80;
}  // namespace BorderKind

/// What a data label shows.
namespace LabelContents {
inline constexpr uint32_t Value = 0x1;
inline constexpr uint32_t Percentage = 0x2;
inline constexpr uint32_t CategoryName = 0x4;
inline constexpr uint32_t PointText = 0x8;
}  // namespace LabelContents

/// Placements of the legend: one horizontal and one vertical flag.
namespace Placement {
inline constexpr uint32_t Left = 2;
inline constexpr uint32_t Right = 4;
inline constexpr uint32_t Top = 8;
inline constexpr uint32_t Bottom = 16;
inline constexpr uint32_t CentredVertically = 32;
inline constexpr uint32_t CentredHorizontally = 64;
}  // namespace Placement
inline constexpr uint32_t kLegendRight = Placement::Right | Placement::CentredVertically;
inline constexpr uint32_t kLegendBottom = Placement::Bottom | Placement::CentredHorizontally;
inline constexpr uint32_t kLegendLeft = Placement::Left | Placement::CentredVertically;
inline constexpr uint32_t kLegendTop = Placement::Top | Placement::CentredHorizontally;

/// The walls of a 3-D chart: the back wall, the side wall and the floor.
inline constexpr uint32_t kStandardWalls = 64;
/// Bubble format flag: a bubble's size gives its area rather than its diameter.
inline constexpr uint32_t kBubbleSizeIsArea = 0x1;

struct Scale {
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> major;
    /// Axis flags (kLogarithmic, kPercent, kReversed).
    uint32_t flags = 0;
    /// The kind of the major tick marks, drawn in a thin grey: 1 inside the plot, 2 outside; none
    /// when not given. Kept beside AxisLook::ticks: these go after the scale and in grey, those
    /// before it in the axis colour, and the samples' stores hold each order as written.
    std::optional<uint32_t> majorTicks = std::nullopt;
};

/// How an axis shows its scale beside the scale itself; each setter gives a changed copy.
struct AxisLook {
    std::optional<double> minor;
    /// Tick mark kinds (TickKind), drawn in the axis colour.
    uint32_t majorTick = TickKind::None;
    uint32_t minorTick = TickKind::None;
    /// The labels' angle in whole degrees, -90 to 90.
    std::optional<int32_t> labelAngle;
    /// The labels show the values divided by this, with the divisor's name beside the axis.
    std::optional<double> displayUnits;

    AxisLook minorEvery(double interval) const {
        AxisLook look = *this;
        look.minor = interval;
        return look;
    }
    AxisLook ticks(uint32_t major, uint32_t minorKind = TickKind::None) const {
        AxisLook look = *this;
        look.majorTick = major;
        look.minorTick = minorKind;
        return look;
    }
    AxisLook turned(int32_t degrees) const {
        AxisLook look = *this;
        look.labelAngle = degrees;
        return look;
    }
    AxisLook inUnitsOf(double divisor) const {
        AxisLook look = *this;
        look.displayUnits = divisor;
        return look;
    }
};

/// A frame's border: every side alike, width in units (0 draws no border).
struct ChartBorder {
    uint32_t kind = BorderKind::None;
    uint32_t width = 0;
    uint32_t colour = 0;
};

/// Writes one chart's items in the order an import filter leaves them. end() closes the chart.
class ChartWriter {
  public:
    ChartWriter(DocumentBuilder& doc, uint32_t type, uint32_t subtype, uint32_t form, r::Box frame,
                const ChartBorder& chartBorder = {}, const ChartBorder& plotBorder = {},
                uint32_t plotFill = kNoFill)
        : doc_(doc) {
        item(ItemType::BeginChart);
        // The store's graph types of these kinds have the kind's own number; the subtype and form
        // given after it replace those of its table.
        doc_.value(code(ItemType::GraphType), type);
        doc_.value(code(ItemType::GraphSubtype), subtype);
        doc_.value(code(ItemType::GraphForm), form);
        doc_.record(code(ItemType::ChartFrame),
                    frameOf(frame, r::ColourRecord{0, rgb(255, 255, 255), 0}, chartBorder));
        // The plot area, the legend and the titles stand in frames of their own, unfilled unless
        // the plot is given a fill.
        doc_.record(code(ItemType::PlotAreaFrame),
                    frameOf({}, plotFill == kNoFill ? kHollow : r::ColourRecord{0, plotFill, 0}, plotBorder));
    }

    /// The plot is left unfilled.
    static constexpr uint32_t kNoFill = 0xFFFFFFFF;

    void title(std::u16string_view text) { titleOf(kChartTitle, text); }

    /// The title of the axis of that type, beside it.
    void axisTitle(uint32_t axisType, std::u16string_view text) { titleOf(axisType + kFirstAxisTitle, text); }

    void titleOf(uint32_t kind, std::u16string_view text) {
        r::ChartTitleRecord record{};
        record.kind = kind;
        record.frame = frameOf({}, kHollow);
        doc_.record(code(ItemType::BeginChartTitle), record);
        doc_.textAtPoint(text);
        item(ItemType::EndChartTitle);
    }

    void legend(uint32_t placement) {
        item(ItemType::BeginLegend);
        doc_.record(code(ItemType::LegendFrame), frameOf({}, kHollow));
        doc_.value(code(ItemType::LegendPlacement), placement);
        item(ItemType::EndLegend);
    }

    void axis(uint32_t type, uint32_t axisClass, const Scale& scale = {}, const AxisLook& look = {}) {
        doc_.value(code(ItemType::BeginAxis), type);
        doc_.value(code(ItemType::AxisClass), axisClass);
        lookOf(look);
        if (scale.flags != 0) {
            const uint32_t given = (scale.minimum ? kMinimumGiven : 0) | (scale.maximum ? kMaximumGiven : 0) |
                                   (scale.major ? kMajorGiven : 0);
            doc_.value(code(ItemType::AxisFlags), scale.flags | given);
        }
        number(ItemType::AxisMinimum, scale.minimum);
        number(ItemType::AxisMaximum, scale.maximum);
        number(ItemType::AxisMajorInterval, scale.major);
        if (scale.majorTicks) {
            doc_.value(code(ItemType::AxisMajorTick), *scale.majorTicks);
            doc_.record(code(ItemType::AxisMajorPen), r::PenItemRecord{0, 10, 10, rgb(120, 120, 130)});
        }
        item(ItemType::EndAxis);
    }

    /// Major and minor gridlines of the axis of that type, in colour; sent after the axis.
    void gridlines(uint32_t axisType, bool major, bool minor, uint32_t colour) {
        const uint32_t flags = (major ? r::kMajorGridlines : 0) | (minor ? r::kMinorGridlines : 0);
        doc_.record(code(ItemType::Gridlines),
                    r::GridlineRecord{axisType, flags, r::PenItemRecord{0, 0, 0, colour}});
    }

    /// The category axis with a label for each category, and the category of those names.
    void categories(std::initializer_list<std::u16string_view> names, uint32_t axisType = AxisType::X1,
                    const AxisLook& look = {}) {
        writeCategories(names, axisType, look);
    }
    void categories(std::span<const std::u16string> names, uint32_t axisType = AxisType::X1,
                    const AxisLook& look = {}) {
        writeCategories(names, axisType, look);
    }

    void categoryValues(std::initializer_list<double> values) {
        item(ItemType::BeginCategory);
        item(ItemType::BeginCategoryData);
        for (double v : values) value(v);
        item(ItemType::EndCategoryData);
        item(ItemType::EndCategory);
    }

    /// A series of type with a name, one value for each point, and a pen and fill of colour.
    void series(uint32_t type, std::u16string_view name, std::initializer_list<double> values,
                uint32_t colour, uint32_t plotAxis = AxisType::Y1) {
        series(type, name, std::span<const double>(values.begin(), values.size()), colour, plotAxis);
    }
    void series(uint32_t type, std::u16string_view name, std::span<const double> values, uint32_t colour,
                uint32_t plotAxis = AxisType::Y1) {
        beginSeries(type, name, colour, plotAxis);
        data(values);
        endSeries();
    }

    /// The same with a marker of kind at each point, size units across, in the series' colour.
    void markedSeries(uint32_t type, std::u16string_view name, std::initializer_list<double> values,
                      uint32_t colour, uint32_t markerKind, uint32_t markerSize,
                      uint32_t plotAxis = AxisType::Y1) {
        beginSeries(type, name, colour, plotAxis);
        marker(markerKind, markerSize, colour);
        data(std::span<const double>(values.begin(), values.size()));
        endSeries();
    }

    void beginSeries(uint32_t type, std::u16string_view name, uint32_t colour,
                     uint32_t plotAxis = AxisType::Y1) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), type);
        if (plotAxis != AxisType::Y1) doc_.value(code(ItemType::SeriesPlotAxis), plotAxis);
        doc_.record(code(ItemType::SeriesPen), r::PenItemRecord{0, 20, 20, colour});
        doc_.record(code(ItemType::SeriesBrush), r::ColourRecord{0, colour, 0});
        if (!name.empty()) {
            item(ItemType::BeginSeriesData);
            item(ItemType::BeginSeriesName);
            doc_.textAtPoint(name);
            item(ItemType::EndSeriesName);
            item(ItemType::EndSeriesData);
        }
    }

    void data(std::initializer_list<double> values) {
        data(std::span<const double>(values.begin(), values.size()));
    }
    void data(std::span<const double> values) {
        item(ItemType::BeginSeriesData);
        for (double v : values) value(v);
        item(ItemType::EndSeriesData);
    }

    void bubbleSizes(std::initializer_list<double> sizes) {
        item(ItemType::BeginBubbleSizes);
        for (double v : sizes) value(v);
        item(ItemType::EndBubbleSizes);
    }

    void marker(uint32_t kind, uint32_t size, uint32_t colour) {
        doc_.record(
            code(ItemType::SeriesMarker),
            r::MarkerRecord{kind, size, r::PenItemRecord{0, 10, 10, colour}, r::ColourRecord{0, colour, 0}});
    }

    void labels(uint32_t contents) { doc_.value(code(ItemType::SeriesLabelContents), contents); }

    /// A text of each point of the series being written, which labels with PointText show.
    void pointTexts(std::initializer_list<std::u16string_view> texts) {
        item(ItemType::BeginSeriesLabels);
        for (std::u16string_view text : texts) doc_.textAtPoint(text);
        item(ItemType::EndSeriesLabels);
    }

    void endSeries() { item(ItemType::EndSeries); }

    /// The series whose points give the slices their fills, one colour each.
    void sliceFills(size_t count) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), SeriesType::SliceFills);
        item(ItemType::BeginSeriesData);
        for (size_t i = 0; i < count; ++i) {
            item(ItemType::TextAtPoint);
            doc_.record(code(ItemType::FillBrush), r::FillItemRecord{{0, colourOf(i), 0}, 0});
            item(ItemType::EndTextAtPoint);
        }
        item(ItemType::EndSeriesData);
        endSeries();
    }

    /// The slices moved out of the pie, in percent of the radius.
    void explosions(std::initializer_list<double> percents) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), SeriesType::Explosions);
        data(percents);
        endSeries();
    }

    /// angle in tenths of a degree; hole in percent of the radius.
    void pieFormat(int32_t angle, uint32_t flags, uint32_t hole) {
        r::PieRecord record{};
        record.angle = angle;
        record.flags = flags;
        record.b = hole;
        doc_.record(code(ItemType::PieFormat), record);
    }

    /// Moves the last count points of the pie to the second plot, sized secondSize percent of the
    /// first with a gap of gap percent of its radius.
    void pieSplit(double count, uint32_t secondSize, uint32_t gap) {
        doc_.record(
            code(ItemType::BeginPieSplit),
            r::PieSplitRecord{kSplitLastPoints, DocumentBuilder::doubleValue(count), secondSize, gap});
        item(ItemType::EndPieSplit);
    }

    /// elevation and rotation in whole degrees, as the store's wall record holds them; a
    /// perspective of 0 to 100 degrees, 0 for a parallel view.
    void walls(uint32_t elevation, uint32_t rotation, uint32_t flags, uint32_t perspective = 0) {
        r::WallRecord record{};
        record.perspective = perspective;
        record.elevation = elevation;
        record.rotation = rotation;
        record.wallFlags = flags;
        for (auto& pen : record.pens) pen = r::PenItemRecord{0, 10, 10, rgb(150, 150, 150)};
        record.fills[0] = r::ColourRecord{0, rgb(236, 238, 242), 0};
        record.fills[1] = r::ColourRecord{0, rgb(220, 222, 228), 0};
        record.fills[2] = r::ColourRecord{0, rgb(228, 230, 236), 0};
        doc_.record(code(ItemType::PlotWalls), record);
    }

    /// Major gridlines across the plot from the ticks of the axis of that type, after the axis.
    void gridlines(uint32_t axisType) {
        doc_.record(
            code(ItemType::Gridlines),
            r::GridlineRecord{axisType, r::kMajorGridlines, r::PenItemRecord{0, 10, 10, rgb(170, 174, 184)}});
    }

    /// The depth axis of a chart whose series stand in rows one behind the other, labelled with
    /// the series' names in their order.
    void depthAxis(std::initializer_list<std::u16string_view> seriesNames) {
        labelledAxis(AxisType::Z1, AxisClass::Series, seriesNames);
    }

    void candlesticks(uint32_t colour) {
        doc_.record(code(ItemType::CandlestickFormat),
                    r::CandlestickRecord{r::PenItemRecord{0, 10, 10, colour}, 0});
    }

    void bubbleFormat(uint32_t flags) {
        r::BubbleRecord record{};
        record.values[0] = flags;
        record.values[1] = 100;
        doc_.record(code(ItemType::BubbleFormat), record);
    }

    void end() { item(ItemType::EndChart); }

  private:
    /// A colour record whose fill kind is none.
    static constexpr r::ColourRecord kHollow{1, 0, 0};
    /// The colour of axis lines and tick marks.
    static constexpr uint32_t kAxisInk = 0x303030;
    /// Display units whose divisor is given, not chosen from the values.
    static constexpr uint32_t kUnitsGiven = 0x1;
    static constexpr uint32_t kNoStyle = 0xFFFFFFFF;
    static constexpr uint32_t kTransparentBackground = 1;
    static constexpr uint32_t kChartTitle = 1;
    /// The title of the axis of type t has the kind t + 2.
    static constexpr uint32_t kFirstAxisTitle = 2;
    /// The pie split that takes the last points of the pie.
    static constexpr uint32_t kSplitLastPoints = 1;
    static constexpr uint32_t kMinimumGiven = 0x4;
    static constexpr uint32_t kMaximumGiven = 0x8;
    static constexpr uint32_t kMajorGiven = 0x40;

    static uint32_t code(ItemType type) { return uint32_t(type); }

    /// An axis whose label points are the names.
    template <class Names>
    void labelledAxis(uint32_t axisType, uint32_t axisClass, const Names& names, const AxisLook& look = {}) {
        doc_.value(code(ItemType::BeginAxis), axisType);
        doc_.value(code(ItemType::AxisClass), axisClass);
        lookOf(look);
        for (std::u16string_view name : names) doc_.textAtPoint(name);
        item(ItemType::EndAxis);
    }

    template <class Names>
    void writeCategories(const Names& names, uint32_t axisType, const AxisLook& look = {}) {
        labelledAxis(axisType, AxisClass::Category, names, look);
        item(ItemType::BeginCategory);
        item(ItemType::BeginCategoryNames);
        for (std::u16string_view name : names) doc_.textAtPoint(name);
        item(ItemType::EndCategoryNames);
        item(ItemType::EndCategory);
    }

    void lookOf(const AxisLook& look) {
        number(ItemType::AxisMinorInterval, look.minor);
        const r::PenItemRecord tickPen{0, 10, 10, kAxisInk};
        if (look.majorTick != TickKind::None) {
            doc_.value(code(ItemType::AxisMajorTick), look.majorTick);
            doc_.record(code(ItemType::AxisMajorPen), tickPen);
        }
        if (look.minorTick != TickKind::None) {
            doc_.value(code(ItemType::AxisMinorTick), look.minorTick);
            doc_.record(code(ItemType::AxisMinorPen), tickPen);
        }
        if (look.labelAngle)
            doc_.value(code(ItemType::AxisTextAngle), static_cast<uint32_t>(*look.labelAngle));
        if (look.displayUnits) {
            r::DisplayUnitsRecord units{};
            units.divisor = DocumentBuilder::doubleValue(*look.displayUnits);
            units.showLabel = 1;
            units.frame = frameOf({}, kHollow);
            units.unitsFlags = kUnitsGiven;
            units.labelStyle = kNoStyle;
            doc_.record(code(ItemType::AxisDisplayUnits), units);
        }
    }

    /// A frame around rect with the border on every side.
    static r::FrameRecord frameOf(const r::Box& rect, const r::ColourRecord& fill,
                                  const ChartBorder& border = {}) {
        r::FrameRecord frame{};
        frame.rect = rect;
        for (r::BorderSideRecord* side : {&frame.top, &frame.left, &frame.bottom, &frame.right})
            *side = r::BorderSideRecord{border.width, border.colour, border.kind, 0, 0};
        frame.fill = fill;
        frame.backgroundMode = kTransparentBackground;
        return frame;
    }
    void item(ItemType type) { doc_.item(code(type)); }

    void value(double v) {
        item(ItemType::TextAtPoint);
        doc_.numberValue(DocumentBuilder::doubleValue(v));
        item(ItemType::EndTextAtPoint);
    }

    void number(ItemType type, const std::optional<double>& v) {
        if (!v) return;
        const r::InlineDataValue data = DocumentBuilder::doubleValue(*v);
        const uint32_t entry = doc_.numberEntry(data);
        doc_.record(code(type), r::DataValueReference{entry, data.valueType});
    }

    DocumentBuilder& doc_;
    uint32_t seriesCount_ = 0;
};

/// The text colour of the chart pages.
inline constexpr uint32_t kChartInk = rgb(40, 40, 48);

/// A section of one page, 10 by 7.5 inches at 1000 units to the inch, with one chart filling it;
/// write gives the chart its contents.
template <class Writer>
void chartPage(DocumentBuilder& doc, uint32_t type, uint32_t subtype, uint32_t form, Writer&& write,
               const ChartBorder& chartBorder = {}, const ChartBorder& plotBorder = {},
               uint32_t plotFill = ChartWriter::kNoFill) {
    Sketch s(doc);
    s.beginPage(10000, 7500, rgb(255, 255, 255), 1000);
    s.font("Liberation Sans", 200);
    s.textColour(kChartInk);
    ChartWriter chart(doc, type, subtype, form, r::Box{200, 200, 9800, 7300}, chartBorder, plotBorder,
                      plotFill);
    write(chart);
    chart.end();
    s.endPage();
}

}  // namespace figeng::host::samples
