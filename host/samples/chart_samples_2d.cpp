// Flat charts beyond one of each kind: areas and shares, ticks and gridlines, legends on every
// side, data labels, axis titles and turned labels, markers, stock with volume, a doughnut of
// several rings, a filled radar and framed charts. Each page holds related variants as sections.

#include <initializer_list>
#include <string_view>

#include "samples/chart_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

/// The area form of line charts: each series filled down to the category axis.
constexpr uint32_t kAreaForm = 0x4000B;
/// A radar whose series are filled.
constexpr uint32_t kFilledRadar = 0x4000B;
constexpr uint32_t kDoughnutHole = 35;
constexpr uint32_t kGridColour = rgb(200, 204, 212);

constexpr std::initializer_list<std::u16string_view> kQuarters = {u"Q1", u"Q2", u"Q3", u"Q4"};
constexpr std::initializer_list<std::u16string_view> kMonths = {u"Jan", u"Feb", u"Mar",
                                                                u"Apr", u"May", u"Jun"};

/// Three crops' yields over five years, in tonnes a hectare.
void cropYields(ChartWriter& c, uint32_t seriesType) {
    c.series(seriesType, u"Wheat", {7.8, 8.4, 7.1, 8.9, 9.2}, colourOf(6));
    c.series(seriesType, u"Barley", {5.9, 6.2, 6.8, 6.1, 6.6}, colourOf(1));
    c.series(seriesType, u"Oats", {3.1, 4.0, 3.6, 4.4, 5.0}, colourOf(2));
}

constexpr std::initializer_list<std::u16string_view> kYears = {u"2019", u"2020", u"2021", u"2022", u"2023"};

/// Three regions' sales over four quarters, in thousands.
void regionalSales(ChartWriter& c) {
    c.series(SeriesType::Column, u"North", {42, 48, 55, 61}, colourOf(0));
    c.series(SeriesType::Column, u"South", {35, 39, 36, 44}, colourOf(1));
    c.series(SeriesType::Column, u"West", {20, 28, 33, 30}, colourOf(2));
}

void salesColumns(DocumentBuilder& doc, uint32_t legendPlacement, std::u16string_view title) {
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(title);
        c.legend(legendPlacement);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 70, 10});
        c.categories(kQuarters);
        regionalSales(c);
    });
}

}  // namespace

void chartAreasAndShares(DocumentBuilder& doc) {
    // Areas one behind the other: the largest first, so that each smaller one stands in front.
    chartPage(doc, ChartKind::Line, kPlain, kAreaForm, [&](ChartWriter& c) {
        c.title(u"Crop yields, tonnes a hectare");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 10, 2});
        c.categories(kYears);
        cropYields(c, SeriesType::Area);
    });
    chartPage(doc, ChartKind::Line, kPercentStacked, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Share of the harvest, stacked to 100 %");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {{}, {}, {}, kPercent});
        c.categories(kYears);
        cropYields(c, SeriesType::Area);
    });
    chartPage(doc, ChartKind::Line, kPercentStacked, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Share of the harvest, lines to 100 %");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {{}, {}, {}, kPercent});
        c.categories(kYears);
        c.markedSeries(SeriesType::Line, u"Wheat", {7.8, 8.4, 7.1, 8.9, 9.2}, colourOf(6), MarkerKind::Circle,
                       100);
        c.markedSeries(SeriesType::Line, u"Barley", {5.9, 6.2, 6.8, 6.1, 6.6}, colourOf(1),
                       MarkerKind::Square, 100);
        c.markedSeries(SeriesType::Line, u"Oats", {3.1, 4.0, 3.6, 4.4, 5.0}, colourOf(2), MarkerKind::Circle,
                       100);
    });
}

void chartTicksAndGridlines(DocumentBuilder& doc) {
    // Major and minor gridlines across the values, tick marks outside on the value axis and
    // inside on the categories.
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Sales by region, on a grid");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 70, 10},
               AxisLook{}.minorEvery(2).ticks(TickKind::Outside, TickKind::Outside));
        c.categories(kQuarters, AxisType::X1, AxisLook{}.ticks(TickKind::Inside));
        c.gridlines(AxisType::Y1, true, true, kGridColour);
        regionalSales(c);
    });
    // Values in millions, shown as millions beside the axis, with gridlines both ways.
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Passengers a month");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 6000000, 1000000},
               AxisLook{}.minorEvery(500000).ticks(TickKind::Outside, TickKind::Inside).inUnitsOf(1000000));
        c.categories(kMonths, AxisType::X1, AxisLook{}.ticks(TickKind::Outside));
        c.gridlines(AxisType::Y1, true, false, kGridColour);
        c.gridlines(AxisType::X1, true, false, kGridColour);
        c.markedSeries(SeriesType::Line, u"Airport", {3200000, 3050000, 3900000, 4400000, 5100000, 5600000},
                       colourOf(0), MarkerKind::Circle, 100);
        c.markedSeries(SeriesType::Line, u"Rail", {2100000, 2250000, 2400000, 2300000, 2600000, 2900000},
                       colourOf(3), MarkerKind::Square, 100);
    });
}

void chartLegends(DocumentBuilder& doc) {
    salesColumns(doc, kLegendLeft, u"Sales, the legend at the left");
    salesColumns(doc, kLegendTop, u"Sales, the legend at the top");
    salesColumns(doc, kLegendRight, u"Sales, the legend at the right");
    salesColumns(doc, kLegendBottom, u"Sales, the legend at the bottom");
    // Sixteen slices: the bottom legend takes as many rows as its entries need.
    chartPage(doc, ChartKind::Pie, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Visitors by country");
        c.legend(kLegendBottom);
        c.categories({u"Germany", u"France", u"Italy", u"Spain", u"Poland", u"Sweden", u"Norway", u"Denmark",
                      u"Austria", u"Belgium", u"Ireland", u"Portugal", u"Greece", u"Finland", u"Hungary",
                      u"Czechia"});
        c.series(SeriesType::Pie, u"Visitors", {18, 14, 11, 9, 8, 7, 6, 5, 5, 4, 4, 3, 2, 2, 1, 1},
                 colourOf(0));
        c.sliceFills(16);
    });
}

void chartDataLabels(DocumentBuilder& doc) {
    // Columns labelled with their values, their shares of the series and their categories.
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Sales labelled: value, share, quarter");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 70, 10});
        c.categories(kQuarters);
        c.beginSeries(SeriesType::Column, u"North", colourOf(0));
        c.labels(LabelContents::Value);
        c.data({42, 48, 55, 61});
        c.endSeries();
        c.beginSeries(SeriesType::Column, u"South", colourOf(1));
        c.labels(LabelContents::Percentage);
        c.data({35, 39, 36, 44});
        c.endSeries();
        c.beginSeries(SeriesType::Column, u"West", colourOf(2));
        c.labels(LabelContents::CategoryName);
        c.data({20, 28, 33, 30});
        c.endSeries();
    });
    // Lines labelled with their values, and with the month and value of each point.
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Visitors labelled");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 1200, 200});
        c.categories(kMonths);
        c.beginSeries(SeriesType::Line, u"Museum", colourOf(0));
        c.marker(MarkerKind::Circle | MarkerKind::Filled, 100, colourOf(0));
        c.labels(LabelContents::Value);
        c.data({420, 510, 640, 800, 950, 1100});
        c.endSeries();
        c.beginSeries(SeriesType::Line, u"Gallery", colourOf(1));
        c.marker(MarkerKind::Square | MarkerKind::Filled, 100, colourOf(1));
        c.labels(LabelContents::CategoryName | LabelContents::Value);
        c.data({200, 180, 290, 350, 330, 520});
        c.endSeries();
    });
    // Slices labelled with their names and shares.
    chartPage(doc, ChartKind::Pie, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Household budget labelled");
        c.legend(kLegendRight);
        c.categories({u"Housing", u"Food", u"Transport", u"Leisure", u"Savings"});
        c.beginSeries(SeriesType::Pie, u"Budget", colourOf(0));
        c.labels(LabelContents::CategoryName | LabelContents::Percentage);
        c.data({38, 22, 14, 12, 14});
        c.endSeries();
        c.sliceFills(5);
    });
    // Scatter points labelled with their values and with texts of their own.
    chartPage(doc, ChartKind::XYScatter, kScatter, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Plant height by week labelled");
        c.legend(kLegendBottom);
        c.axis(AxisType::X1, AxisClass::NumericX, {0, 10, 2});
        c.axis(AxisType::Y1, AxisClass::Value, {0, 50, 10});
        c.categoryValues({1, 3, 5, 7, 9});
        c.beginSeries(SeriesType::Scatter, u"Growth", colourOf(0));
        c.marker(MarkerKind::Circle | MarkerKind::Filled, 100, colourOf(0));
        c.labels(LabelContents::Value);
        c.data({6, 15, 24, 35, 44});
        c.endSeries();
        c.beginSeries(SeriesType::Scatter, u"Control", colourOf(1));
        c.marker(MarkerKind::Square | MarkerKind::Filled, 100, colourOf(1));
        c.labels(LabelContents::PointText);
        c.data({4, 7, 10, 12, 13});
        c.pointTexts({u"sown", u"shoots", u"leaves", u"buds", u"flowers"});
        c.endSeries();
    });
}

void chartAxisTitles(DocumentBuilder& doc) {
    // A title on each of the three axes: quarters along the bottom, rain at the left and
    // temperature at the right.
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Rainfall and temperature");
        c.legend(kLegendBottom);
        c.axisTitle(AxisType::X1, u"Month");
        c.axisTitle(AxisType::Y1, u"Rain in mm");
        c.axisTitle(AxisType::Y2, u"Mean in C");
        c.axis(AxisType::Y1, AxisClass::Value, {0, 120, 20});
        c.axis(AxisType::Y2, AxisClass::Value, {0, 30, 5});
        c.categories(kMonths);
        c.series(SeriesType::Column, u"Rain", {80, 62, 55, 40, 35, 28}, colourOf(0));
        c.markedSeries(SeriesType::Line, u"Mean", {4, 5, 8, 11, 15, 19}, colourOf(3), MarkerKind::Circle, 100,
                       AxisType::Y2);
    });
    // Long category names turned by 45 degrees, under titled axes of horizontal bars.
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Books lent by branch, names turned");
        c.legend(kLegendRight);
        c.axisTitle(AxisType::X1, u"Branch");
        c.axisTitle(AxisType::Y1, u"Books lent");
        c.axis(AxisType::Y1, AxisClass::Value, {0, 900, 100});
        c.categories({u"Central Library", u"Harbour Road", u"Northfield", u"Old Town Square", u"Riverside",
                      u"University Park"},
                     AxisType::X1, AxisLook{}.turned(45));
        c.series(SeriesType::Column, u"2023", {820, 410, 300, 640, 380, 560}, colourOf(4));
        c.series(SeriesType::Column, u"2024", {860, 450, 290, 700, 420, 610}, colourOf(7));
    });
    // Bars lie along the value axis: its title stands under the plot, the categories' beside it.
    chartPage(doc, ChartKind::Bar, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Depth of dives");
        c.legend(kLegendBottom);
        c.axisTitle(AxisType::X1, u"Site");
        c.axisTitle(AxisType::Y1, u"Metres below the surface");
        c.axis(AxisType::Y1, AxisClass::Value, {0, 40, 10}, AxisLook{}.turned(-30));
        c.categories({u"Reef", u"Wall", u"Wreck", u"Cave"});
        c.series(SeriesType::OfChart, u"Deepest", {18, 36, 31, 24}, colourOf(7));
        c.series(SeriesType::OfChart, u"Usual", {12, 22, 27, 15}, colourOf(0));
    });
}

namespace {

struct MarkerSample {
    std::u16string_view name;
    uint32_t kind;
};

/// One line of six points for each marker kind, a step apart.
void markerLines(DocumentBuilder& doc, std::u16string_view title, std::initializer_list<MarkerSample> kinds) {
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 9, 1});
        c.categories({u"1", u"2", u"3", u"4", u"5", u"6"});
        double level = static_cast<double>(kinds.size());
        size_t index = 0;
        for (const MarkerSample& sample : kinds) {
            c.markedSeries(SeriesType::Line, sample.name,
                           {level, level + 0.4, level, level + 0.4, level, level + 0.4}, colourOf(index++),
                           sample.kind, 220);
            level -= 1;
        }
    });
}

}  // namespace

void chartMarkers(DocumentBuilder& doc) {
    constexpr uint32_t F = MarkerKind::Filled;
    markerLines(doc, u"Markers 2 to 9, filled",
                {{u"2 square", 2 | F},
                 {u"3 diamond", 3 | F},
                 {u"4 plus in square", 4 | F},
                 {u"5 circle", 5 | F},
                 {u"6 cross in square", 6 | F},
                 {u"7 triangle", 7 | F},
                 {u"8 star in square", 8 | F},
                 {u"9 asterisk in square", 9 | F}});
    markerLines(doc, u"Markers 10 to 17",
                {{u"10 spokes in square", 10 | F},
                 {u"11 upright bar", 11},
                 {u"12 level bar", 12},
                 {u"13 upper half bar", 13},
                 {u"14 lower half bar", 14},
                 {u"15 left half bar", 15},
                 {u"16 right half bar", 16},
                 {u"17 dot", 17}});
    markerLines(doc, u"Markers framed, outlined and filled",
                {{u"square, circle frame", MarkerKind::CircleFrame | 2},
                 {u"circle, square frame", MarkerKind::SquareFrame | 5},
                 {u"square, circle frame, filled", MarkerKind::CircleFrame | 2 | F},
                 {u"circle, square frame, filled", MarkerKind::SquareFrame | 5 | F},
                 {u"diamond, square frame", MarkerKind::SquareFrame | 3 | F},
                 {u"triangle, circle frame", MarkerKind::CircleFrame | 7 | F},
                 {u"square outline", 2},
                 {u"circle outline", 5}});
}

namespace {

/// A week of prices with the shares traded each day; volumes in thousands of shares, on the
/// prices' axis or on one of their own at the right.
void stockWithVolume(DocumentBuilder& doc, bool ownAxis) {
    chartPage(doc, ChartKind::Stock, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(ownAxis ? u"Share price and volume, two axes" : u"Share price and volume, one axis");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 140, 20});
        if (ownAxis) c.axis(AxisType::Y2, AxisClass::Value, {0, 1200, 200});
        c.categories({u"Mon", u"Tue", u"Wed", u"Thu", u"Fri"});
        // The prices' keys in the candles' ink.
        const uint32_t ink = rgb(30, 30, 30);
        c.candlesticks(ink);
        c.series(SeriesType::High, u"High", {112, 118, 121, 117, 126}, ink);
        c.series(SeriesType::Low, u"Low", {101, 105, 109, 104, 110}, ink);
        c.series(SeriesType::Open, u"Open", {104, 110, 119, 115, 112}, ink);
        c.series(SeriesType::Close, u"Close", {110, 116, 111, 106, 124}, ink);
        const double scale = ownAxis ? 10 : 1;
        c.series(SeriesType::Volume, u"Volume (thousands)",
                 {42 * scale, 58 * scale, 75 * scale, 51 * scale, 66 * scale}, colourOf(7),
                 ownAxis ? AxisType::Y2 : AxisType::Y1);
    });
}

}  // namespace

void chartStockVolume(DocumentBuilder& doc) {
    stockWithVolume(doc, false);
    stockWithVolume(doc, true);
}

void chartDoughnutRings(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, kDoughnut, [&](ChartWriter& c) {
        c.title(u"Energy mix, four years from the inside out");
        c.legend(kLegendRight);
        c.pieFormat(0, 0, kDoughnutHole);
        c.categories({u"Wind", u"Solar", u"Hydro", u"Gas", u"Coal"});
        c.series(SeriesType::Pie, u"2020", {22, 8, 12, 34, 24}, colourOf(0));
        c.series(SeriesType::Pie, u"2021", {25, 10, 12, 33, 20}, colourOf(0));
        c.series(SeriesType::Pie, u"2022", {28, 13, 11, 32, 16}, colourOf(0));
        c.series(SeriesType::Pie, u"2023", {31, 16, 12, 29, 12}, colourOf(0));
        c.sliceFills(5);
    });
}

void chartFilledRadar(DocumentBuilder& doc) {
    // The larger series first, so that the smaller one stands in front of it.
    chartPage(doc, ChartKind::Radar, kPlain, kFilledRadar, [&](ChartWriter& c) {
        c.title(u"Two players, filled");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 10, 2});
        c.categories({u"Pace", u"Shooting", u"Passing", u"Dribbling", u"Defence", u"Stamina"});
        c.series(SeriesType::Radar, u"Midfielder", {7, 6, 9, 8, 6, 9}, colourOf(2));
        c.series(SeriesType::Radar, u"Striker", {9, 8, 5, 7, 2, 6}, colourOf(1));
    });
}

void chartFramed(DocumentBuilder& doc) {
    // A solid frame round the chart, a thin dashed one round a tinted plot.
    chartPage(
        doc, ChartKind::Column, kClustered, kDefaultForm,
        [&](ChartWriter& c) {
            c.title(u"Sales, framed");
            c.legend(kLegendRight);
            c.axis(AxisType::Y1, AxisClass::Value, {0, 70, 10});
            c.categories(kQuarters);
            regionalSales(c);
        },
        {BorderKind::Solid, 40, rgb(46, 104, 160)}, {BorderKind::Dashed, 10, rgb(60, 60, 60)},
        rgb(244, 246, 250));
    // A double frame round the chart, a wide dashed one round the plot.
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm,
              [&](ChartWriter& c) {
                  c.title(u"Visitors, double frame");
                  c.legend(kLegendBottom);
                  c.axis(AxisType::Y1, AxisClass::Value, {0, 1200, 200});
                  c.categories(kMonths);
                  c.markedSeries(SeriesType::Line, u"Museum", {420, 510, 640, 800, 950, 1100}, colourOf(0),
                                 MarkerKind::Circle | MarkerKind::Filled, 100);
                  c.markedSeries(SeriesType::Line, u"Gallery", {300, 280, 390, 450, 430, 620}, colourOf(1),
                                 MarkerKind::Square | MarkerKind::Filled, 100);
              },
              {BorderKind::Double, 60, rgb(40, 40, 48)}, {BorderKind::Dashed, 30, rgb(196, 64, 64)});
}

}  // namespace figeng::host::samples
