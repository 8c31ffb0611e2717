// The chart group: business charts of every kind, each written as the chart items an import filter
// leaves in the store: the chart's kind, its axes, categories, series with their pens and fills,
// a title and a legend.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "figeng/records/chart.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

constexpr uint32_t kInk = rgb(40, 40, 48);

/// The house colours, one for each series or slice in turn.
constexpr uint32_t kColours[] = {rgb(46, 104, 160), rgb(222, 125, 44), rgb(90, 160, 80),  rgb(196, 64, 64),
                                 rgb(130, 96, 170), rgb(140, 110, 80), rgb(210, 170, 40), rgb(70, 170, 180)};

uint32_t colourOf(size_t index) { return kColours[index % std::size(kColours)]; }

namespace ChartKind {
constexpr uint32_t Bar = 1;
constexpr uint32_t Column = 2;
constexpr uint32_t Line = 4;
constexpr uint32_t Pie = 7;
constexpr uint32_t Radar = 12;
constexpr uint32_t Contour = 14;
constexpr uint32_t Bubble = 17;
constexpr uint32_t XYScatter = 22;
constexpr uint32_t Stock = 23;
}  // namespace ChartKind

namespace Axis {
constexpr uint32_t X1 = 0;
constexpr uint32_t Y1 = 2;
constexpr uint32_t Y2 = 3;
constexpr uint32_t Z1 = 4;
constexpr uint32_t Value = 0;
constexpr uint32_t Category = 1;
constexpr uint32_t Series = 2;
constexpr uint32_t NumericX = 4;
}  // namespace Axis

/// Legend placements.
constexpr uint32_t kLegendRight = 4 | 32;
constexpr uint32_t kLegendBottom = 16 | 64;

struct Scale {
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> major;
    /// Axis flags: 0x1 logarithmic, 0x2 percent, 0x400 reversed; with any of them, the minimum,
    /// maximum and major interval that are given are marked valid.
    uint32_t flags = 0;
};

constexpr uint32_t kLogarithmic = 0x1;
constexpr uint32_t kPercent = 0x2;
constexpr uint32_t kReversed = 0x400;
constexpr uint32_t kMinimumGiven = 0x4;
constexpr uint32_t kMaximumGiven = 0x8;
constexpr uint32_t kMajorGiven = 0x40;

/// Chart subtypes: the low bits choose flat (0x1) or three-dimensional (0x2), the next the
/// grouping of the series.
constexpr uint32_t kPlain = 0x11;
constexpr uint32_t kPlain3D = 0x12;
constexpr uint32_t kClustered = 0x21;
constexpr uint32_t kClustered3D = 0x22;
constexpr uint32_t kStacked = 0x41;
constexpr uint32_t kPercentStacked = 0x81;

/// Writes one chart's items in the order an import filter leaves them.
class ChartWriter {
  public:
    ChartWriter(DocumentBuilder& doc, uint32_t type, uint32_t subtype, uint32_t form, r::Box frame)
        : doc_(doc) {
        item(ItemType::BeginChart);
        // The store's graph types of these kinds have the kind's own number; the subtype and form
        // given after it replace those of its table.
        doc_.value(code(ItemType::GraphType), type);
        doc_.value(code(ItemType::GraphSubtype), subtype);
        doc_.value(code(ItemType::GraphForm), form);
        doc_.record(code(ItemType::ChartFrame), frameOf(frame, r::ColourRecord{0, rgb(255, 255, 255), 0}));
        // The plot area, the legend and the titles stand in frames of their own, left unfilled.
        doc_.record(code(ItemType::PlotAreaFrame), frameOf({}, kHollow));
    }

    void title(std::u16string_view text) {
        r::ChartTitleRecord record{};
        record.kind = 1;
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

    void axis(uint32_t type, uint32_t axisClass, const Scale& scale = {}) {
        doc_.value(code(ItemType::BeginAxis), type);
        doc_.value(code(ItemType::AxisClass), axisClass);
        if (scale.flags != 0) {
            const uint32_t given = (scale.minimum ? kMinimumGiven : 0) | (scale.maximum ? kMaximumGiven : 0) |
                                   (scale.major ? kMajorGiven : 0);
            doc_.value(code(ItemType::AxisFlags), scale.flags | given);
        }
        number(ItemType::AxisMinimum, scale.minimum);
        number(ItemType::AxisMaximum, scale.maximum);
        number(ItemType::AxisMajorInterval, scale.major);
        item(ItemType::EndAxis);
    }

    /// The category axis with a label for each category, and the category of those names.
    void categories(std::initializer_list<std::u16string_view> names, uint32_t axisType = Axis::X1) {
        doc_.value(code(ItemType::BeginAxis), axisType);
        doc_.value(code(ItemType::AxisClass), Axis::Category);
        for (std::u16string_view name : names) doc_.textAtPoint(name);
        item(ItemType::EndAxis);
        item(ItemType::BeginCategory);
        item(ItemType::BeginCategoryNames);
        for (std::u16string_view name : names) doc_.textAtPoint(name);
        item(ItemType::EndCategoryNames);
        item(ItemType::EndCategory);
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
                uint32_t colour, uint32_t plotAxis = Axis::Y1) {
        beginSeries(type, name, colour, plotAxis);
        data(values);
        item(ItemType::EndSeries);
    }

    void beginSeries(uint32_t type, std::u16string_view name, uint32_t colour, uint32_t plotAxis = Axis::Y1) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), type);
        if (plotAxis != Axis::Y1) doc_.value(code(ItemType::SeriesPlotAxis), plotAxis);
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

    void endSeries() { item(ItemType::EndSeries); }

    /// The series whose points give the slices their fills, one colour each.
    void sliceFills(size_t count) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), 258);
        item(ItemType::BeginSeriesData);
        for (size_t i = 0; i < count; ++i) {
            item(ItemType::TextAtPoint);
            doc_.record(code(ItemType::FillBrush), r::FillItemRecord{{0, colourOf(i), 0}, 0});
            item(ItemType::EndTextAtPoint);
        }
        item(ItemType::EndSeriesData);
        item(ItemType::EndSeries);
    }

    /// The slices moved out of the pie, in percent of the radius.
    void explosions(std::initializer_list<double> percents) {
        doc_.value(code(ItemType::BeginSeries), seriesCount_++);
        doc_.value(code(ItemType::SeriesType), 257);
        data(percents);
        item(ItemType::EndSeries);
    }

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
        doc_.record(code(ItemType::BeginPieSplit),
                    r::PieSplitRecord{1, DocumentBuilder::doubleValue(count), secondSize, gap});
        item(ItemType::EndPieSplit);
    }

    void walls(uint32_t elevation, uint32_t rotation, uint32_t flags) {
        r::WallRecord record{};
        record.perspective = 0;
        record.elevation = elevation;
        record.rotation = rotation;
        record.wallFlags = flags;
        for (auto& pen : record.pens) pen = r::PenItemRecord{0, 10, 10, rgb(150, 150, 150)};
        record.fills[0] = r::ColourRecord{0, rgb(236, 238, 242), 0};
        record.fills[1] = r::ColourRecord{0, rgb(220, 222, 228), 0};
        record.fills[2] = r::ColourRecord{0, rgb(228, 230, 236), 0};
        doc_.record(code(ItemType::PlotWalls), record);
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
    static constexpr r::ColourRecord kHollow{1, 0, 0};
    static constexpr uint32_t kNoBorder = 0x1;

    static uint32_t code(ItemType type) { return uint32_t(type); }

    /// A frame without border lines around rect.
    static r::FrameRecord frameOf(const r::Box& rect, const r::ColourRecord& fill) {
        r::FrameRecord frame{};
        frame.rect = rect;
        for (r::BorderSideRecord* side : {&frame.top, &frame.left, &frame.bottom, &frame.right})
            side->flags = kNoBorder;
        frame.fill = fill;
        frame.backgroundMode = 1;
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

/// A page of 10 by 7.5 inches at 1000 units to the inch with one chart filling it.
template <class Writer>
void chartPage(DocumentBuilder& doc, uint32_t type, uint32_t subtype, uint32_t form, Writer&& write) {
    Sketch s(doc);
    s.beginPage(10000, 7500, rgb(255, 255, 255), 1000);
    s.font("Liberation Sans", 200);
    s.textColour(kInk);
    ChartWriter chart(doc, type, subtype, form, r::Box{200, 200, 9800, 7300});
    write(chart);
    chart.end();
    s.endPage();
}

}  // namespace
}  // namespace figeng::host::samples

namespace figeng::host::samples {
namespace {

constexpr std::initializer_list<std::u16string_view> kQuarters = {u"Q1", u"Q2", u"Q3", u"Q4"};

/// Three regions' sales over four quarters, in thousands.
void regionalSales(ChartWriter& c, uint32_t seriesType) {
    c.series(seriesType, u"North", {42, 48, 55, 61}, colourOf(0));
    c.series(seriesType, u"South", {35, 39, 36, 44}, colourOf(1));
    c.series(seriesType, u"West", {20, 28, 33, 30}, colourOf(2));
}

void barChart(DocumentBuilder& doc, uint32_t type, uint32_t subtype, std::u16string_view title, Scale scale) {
    chartPage(doc, type, subtype, 0, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.axis(Axis::Y1, Axis::Value, scale);
        c.categories(kQuarters);
        regionalSales(c, 0);
    });
}

}  // namespace

void chartColumns(DocumentBuilder& doc) {
    barChart(doc, ChartKind::Column, kClustered, u"Sales by region", {0, 70, 10});
}

void chartStackedBars(DocumentBuilder& doc) {
    barChart(doc, ChartKind::Bar, kStacked, u"Sales by quarter, stacked", {0, 150, 25});
}

void chartPercentColumns(DocumentBuilder& doc) {
    // The value axis scales itself from the shares of each quarter's total.
    barChart(doc, ChartKind::Column, kPercentStacked, u"Share of sales by quarter", {{}, {}, {}, kPercent});
}

void chart3DColumns(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered3D, 0, [&](ChartWriter& c) {
        c.title(u"Sales by region in depth");
        c.legend(kLegendRight);
        c.walls(20, 30, 64);
        c.axis(Axis::Y1, Axis::Value, {0, 70, 10});
        c.categories(kQuarters);
        regionalSales(c, 0);
    });
}

void chartLines(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Visitors per month");
        c.legend(kLegendBottom);
        c.axis(Axis::Y1, Axis::Value, {0, 1200, 200});
        c.categories({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"});
        c.beginSeries(4, u"Museum", colourOf(0));
        c.marker(5, 100, colourOf(0));
        c.data({420, 510, 640, 800, 950, 1100});
        c.endSeries();
        c.beginSeries(4, u"Gallery", colourOf(1));
        c.marker(2, 100, colourOf(1));
        c.data({300, 280, 390, 450, 430, 620});
        c.endSeries();
    });
}

void chartStackedAreas(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kStacked, 0, [&](ChartWriter& c) {
        c.title(u"Energy by source, stacked");
        c.legend(kLegendRight);
        c.axis(Axis::Y1, Axis::Value, {0, 100, 20});
        c.categories({u"2019", u"2020", u"2021", u"2022", u"2023"});
        c.series(5, u"Wind", {18, 22, 27, 30, 34}, colourOf(0));
        c.series(5, u"Solar", {8, 11, 15, 19, 24}, colourOf(6));
        c.series(5, u"Gas", {40, 36, 33, 30, 26}, colourOf(3));
    });
}

void chartPie(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Household budget");
        c.legend(kLegendRight);
        c.categories({u"Housing", u"Food", u"Transport", u"Leisure", u"Savings"});
        c.beginSeries(256, u"Budget", colourOf(0));
        c.labels(0x2);
        c.data({38, 22, 14, 12, 14});
        c.endSeries();
        c.sliceFills(5);
    });
}

void chartExplodedPie(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Market share, the leader pulled out");
        c.legend(kLegendRight);
        c.categories({u"Arbor", u"Brill", u"Cato", u"Others"});
        c.series(256, u"Share", {46, 27, 17, 10}, colourOf(0));
        c.explosions({20, 0, 0, 0});
        c.sliceFills(4);
    });
}

void chartDoughnut(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, 0x800016, [&](ChartWriter& c) {
        c.title(u"Time spent, two years");
        c.legend(kLegendRight);
        c.categories({u"Work", u"Sleep", u"Family", u"Other"});
        c.series(256, u"2022", {9, 7, 5, 3}, colourOf(0));
        c.series(256, u"2023", {8, 8, 6, 2}, colourOf(1));
        c.sliceFills(4);
    });
}

void chartPieOfPie(DocumentBuilder& doc, uint32_t form, std::u16string_view title) {
    chartPage(doc, ChartKind::Pie, 0x1001, form, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.categories({u"Rent", u"Food", u"Travel", u"Books", u"Music", u"Games"});
        c.pieFormat(0, 0, 0);
        c.series(256, u"Spending", {45, 25, 15, 7, 5, 3}, colourOf(0));
        c.sliceFills(6);
        c.pieSplit(3, 75, 60);
    });
}

void chartPieOfPie(DocumentBuilder& doc) { chartPieOfPie(doc, 0x2400018, u"Spending, small items apart"); }

void chartBarOfPie(DocumentBuilder& doc) { chartPieOfPie(doc, 0x2500019, u"Spending, small items in a bar"); }

void chart3DPie(DocumentBuilder& doc) {
    // Seen from 50 degrees above the pie's plane.
    chartPage(doc, ChartKind::Pie, kPlain3D, 0, [&](ChartWriter& c) {
        c.title(u"Fleet by fuel");
        c.legend(kLegendRight);
        c.walls(50, 0, 0);
        c.categories({u"Diesel", u"Petrol", u"Hybrid", u"Electric"});
        c.series(256, u"Fleet", {40, 30, 18, 12}, colourOf(0));
        c.sliceFills(4);
    });
}

void chartRadar(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Radar, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Two cars compared");
        c.legend(kLegendBottom);
        c.axis(Axis::Y1, Axis::Value, {0, 10, 2});
        c.categories({u"Speed", u"Comfort", u"Economy", u"Space", u"Safety", u"Price"});
        c.beginSeries(12, u"Coupe", colourOf(0));
        c.marker(5, 80, colourOf(0));
        c.data({9, 5, 4, 3, 7, 4});
        c.endSeries();
        c.beginSeries(12, u"Estate", colourOf(1));
        c.marker(2, 80, colourOf(1));
        c.data({6, 8, 7, 9, 8, 6});
        c.endSeries();
    });
}

/// The second scatter kind, whose x values run along X as they are given.
void chartScatter(DocumentBuilder& doc, uint32_t subtype, std::u16string_view title) {
    chartPage(doc, ChartKind::XYScatter, subtype, 0, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendBottom);
        c.axis(Axis::X1, Axis::NumericX, {0, 10, 2});
        c.axis(Axis::Y1, Axis::Value, {0, 50, 10});
        c.categoryValues({1, 2, 3.5, 5, 6.5, 8, 9.5});
        c.beginSeries(22, u"Growth", colourOf(0));
        c.marker(5, 100, colourOf(0));
        c.data({4, 9, 15, 24, 30, 38, 45});
        c.endSeries();
        c.beginSeries(22, u"Control", colourOf(1));
        c.marker(2, 100, colourOf(1));
        c.data({5, 7, 9, 12, 14, 15, 17});
        c.endSeries();
    });
}

void chartScatter(DocumentBuilder& doc) { chartScatter(doc, 0x4001, u"Plant height by week"); }

void chartSmoothScatter(DocumentBuilder& doc) {
    chartScatter(doc, 0x2004001, u"Plant height by week, smoothed");
}

void chartBubble(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Bubble, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Cities: age, income and size");
        c.legend(kLegendBottom);
        c.bubbleFormat(0x1);
        c.axis(Axis::X1, Axis::NumericX, {20, 60, 10});
        c.axis(Axis::Y1, Axis::Value, {0, 80, 20});
        c.categoryValues({28, 35, 41, 47, 53});
        c.beginSeries(17, u"Cities", colourOf(4));
        c.data({30, 52, 45, 61, 38});
        c.bubbleSizes({1.2, 4.0, 2.5, 0.8, 3.1});
        c.endSeries();
    });
}

void chartStock(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Stock, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Share price, one week");
        c.candlesticks(rgb(30, 30, 30));
        c.axis(Axis::Y1, Axis::Value, {90, 130, 10});
        c.categories({u"Mon", u"Tue", u"Wed", u"Thu", u"Fri"});
        c.series(260, u"High", {112, 118, 121, 117, 126}, colourOf(0));
        c.series(261, u"Low", {101, 105, 109, 104, 110}, colourOf(0));
        c.series(262, u"Open", {104, 110, 119, 115, 112}, colourOf(0));
        c.series(263, u"Close", {110, 116, 111, 106, 124}, colourOf(0));
    });
}

void chartContour(DocumentBuilder& doc, uint32_t form, std::u16string_view title) {
    chartPage(doc, ChartKind::Contour, kPlain3D, form, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.axis(Axis::Y1, Axis::Value, {0, 40, 10});
        c.axis(Axis::Z1, Axis::Series);
        c.categories({u"1", u"2", u"3", u"4", u"5"});
        c.series(14, u"North", {5, 10, 14, 10, 6}, colourOf(0));
        c.series(14, u"Middle", {9, 20, 32, 22, 11}, colourOf(1));
        c.series(14, u"South", {6, 14, 24, 15, 8}, colourOf(2));
    });
}

void chartContour(DocumentBuilder& doc) { chartContour(doc, 0, u"Ground height, filled bands"); }

void chartWireContour(DocumentBuilder& doc) { chartContour(doc, 0x28, u"Ground height, band outlines"); }

void chartSecondaryAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered, 0, [&](ChartWriter& c) {
        c.title(u"Rainfall and temperature");
        c.legend(kLegendBottom);
        c.axis(Axis::Y1, Axis::Value, {0, 120, 20});
        c.axis(Axis::Y2, Axis::Value, {0, 30, 5});
        c.categories({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"});
        c.series(2, u"Rain (mm)", {80, 62, 55, 40, 35, 28}, colourOf(0));
        c.beginSeries(4, u"Mean (C)", colourOf(3), Axis::Y2);
        c.marker(5, 100, colourOf(3));
        c.data({4, 5, 8, 11, 15, 19});
        c.endSeries();
    });
}

void chartLogarithmicAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kPlain, 0, [&](ChartWriter& c) {
        c.title(u"Users, on a logarithmic scale");
        c.legend(kLegendBottom);
        c.axis(Axis::Y1, Axis::Value, {1, 100000, 10, kLogarithmic});
        c.categories({u"2016", u"2017", u"2018", u"2019", u"2020", u"2021", u"2022"});
        c.beginSeries(4, u"Users", colourOf(0));
        c.marker(5, 100, colourOf(0));
        c.data({12, 90, 640, 2100, 9800, 31000, 72000});
        c.endSeries();
    });
}

void chartReversedAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Bar, kClustered, 0, [&](ChartWriter& c) {
        c.title(u"Depth of dives, reversed");
        c.legend(kLegendBottom);
        c.axis(Axis::Y1, Axis::Value, {0, 40, 10, kReversed});
        c.categories({u"Reef", u"Wall", u"Wreck", u"Cave"});
        c.series(0, u"Metres", {12, 33, 27, 18}, colourOf(7));
    });
}

void chartCrowdedAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered, 0, [&](ChartWriter& c) {
        c.title(u"Daily orders in March");
        c.axis(Axis::Y1, Axis::Value, {0, 60, 10});
        c.categories({u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"10", u"11",
                      u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20", u"21", u"22",
                      u"23", u"24", u"25", u"26", u"27", u"28", u"29", u"30", u"31"});
        c.series(0, u"Orders", {22, 25, 31, 28, 40, 52, 47, 21, 24, 30, 33, 38, 55, 49, 23, 26,
                                29, 35, 37, 54, 50, 20, 27, 32, 36, 41, 57, 51, 25, 30, 34},
                 colourOf(0));
    });
}

}  // namespace figeng::host::samples
