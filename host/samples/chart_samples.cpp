// The chart group: business charts of every kind, each written as the chart items an import filter
// leaves in the store: the chart's kind, its axes, categories, series with their pens and fills,
// a title and a legend.

#include <initializer_list>
#include <string_view>

#include "samples/chart_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

constexpr std::initializer_list<std::u16string_view> kQuarters = {u"Q1", u"Q2", u"Q3", u"Q4"};

/// Three regions' sales over four quarters, in thousands.
void regionalSales(ChartWriter& c, uint32_t seriesType) {
    // The largest value is 61, and the quarters add up to 97, 115, 124 and 135; the axes of the
    // charts that use these series are chosen to hold one or the other.
    c.series(seriesType, u"North", {42, 48, 55, 61}, colourOf(0));
    c.series(seriesType, u"South", {35, 39, 36, 44}, colourOf(1));
    c.series(seriesType, u"West", {20, 28, 33, 30}, colourOf(2));
}

void barChart(DocumentBuilder& doc, uint32_t type, uint32_t subtype, std::u16string_view title, Scale scale) {
    // The lambda captures by reference, so it has to run before chartPage returns; this holds for
    // every page below. SeriesType::OfChart lets the same series serve columns and bars.
    chartPage(doc, type, subtype, kDefaultForm, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, scale);
        c.categories(kQuarters);
        regionalSales(c, SeriesType::OfChart);
    });
}

}  // namespace

void chartColumns(DocumentBuilder& doc) {
    // A scale gives the lowest value, the highest value and the step: 61 fits below 70, in seven
    // steps.
    barChart(doc, ChartKind::Column, kClustered, u"Sales by region", {0, 70, 10});
}

void chartStackedBars(DocumentBuilder& doc) {
    // Stacked bars reach the quarters' totals, so the axis has to pass 135; 150 in steps of 25
    // does.
    barChart(doc, ChartKind::Bar, kStacked, u"Sales by quarter, stacked", {0, 150, 25});
}

// The empty braces leave the lowest value, highest value and step unset. In Q1 North has 42 of 97,
// about 43 percent, South 36 and West 21.
void chartPercentColumns(DocumentBuilder& doc) {
    // The value axis scales itself from the shares of each quarter's total.
    barChart(doc, ChartKind::Column, kPercentStacked, u"Share of sales by quarter", {{}, {}, {}, kPercent});
}

void chart3DColumns(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered3D, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Sales by region in depth");
        c.legend(kLegendRight);
        c.walls(20, 30, kStandardWalls);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 70, 10});
        c.categories(kQuarters);
        regionalSales(c, SeriesType::OfChart);
    });
}

// A series pairs its values with the categories by position, so each list needs six entries for
// the six months. The highest value, 1100, stays under the axis end of 1200.
void chartLines(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Visitors per month");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 1200, 200});
        c.categories({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"});
        c.markedSeries(SeriesType::Line, u"Museum", {420, 510, 640, 800, 950, 1100}, colourOf(0),
                       MarkerKind::Circle, 100);
        c.markedSeries(SeriesType::Line, u"Gallery", {300, 280, 390, 450, 430, 620}, colourOf(1),
                       MarkerKind::Square, 100);
    });
}

// The chart is of the line kind, and its series make it an area chart. The values stack, so the
// axis is set for the sums, which rise from 66 in 2019 to 84 in 2023, and not for the largest
// value, 40.
void chartStackedAreas(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kStacked, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Energy by source, stacked");
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 100, 20});
        c.categories({u"2019", u"2020", u"2021", u"2022", u"2023"});
        c.series(SeriesType::Area, u"Wind", {18, 22, 27, 30, 34}, colourOf(0));
        c.series(SeriesType::Area, u"Solar", {8, 11, 15, 19, 24}, colourOf(6));
        c.series(SeriesType::Area, u"Gas", {40, 36, 33, 30, 26}, colourOf(3));
    });
}

void chartPie(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Household budget");
        c.legend(kLegendRight);
        c.categories({u"Housing", u"Food", u"Transport", u"Leisure", u"Savings"});
        // The series is opened by hand because the labels are set between its beginning and its
        // data. The values add up to 100, so each percentage label equals its value.
        c.beginSeries(SeriesType::Pie, u"Budget", colourOf(0));
        c.labels(LabelContents::Percentage);
        c.data({38, 22, 14, 12, 14});
        c.endSeries();
        c.sliceFills(5);
    });
}

void chartExplodedPie(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Market share, the leader pulled out");
        c.legend(kLegendRight);
        c.categories({u"Arbor", u"Brill", u"Cato", u"Others"});
        c.series(SeriesType::Pie, u"Share", {46, 27, 17, 10}, colourOf(0));
        // One entry for each slice in category order; only Arbor, the first and largest at 46 of
        // 100, moves out.
        c.explosions({20, 0, 0, 0});
        c.sliceFills(4);
    });
}

void chartDoughnut(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Pie, kPlain, kDoughnut, [&](ChartWriter& c) {
        c.title(u"Time spent, two years");
        c.legend(kLegendRight);
        c.categories({u"Work", u"Sleep", u"Family", u"Other"});
        // Each series makes a ring of its own. Both add up to 24, so slices compare directly
        // between the rings: 9 of 24 takes 135 degrees, 8 takes 120.
        c.series(SeriesType::Pie, u"2022", {9, 7, 5, 3}, colourOf(0));
        c.series(SeriesType::Pie, u"2023", {8, 8, 6, 2}, colourOf(1));
        c.sliceFills(4);
    });
}

// Both split pies draw the same data and differ in form and title alone. The values add up to 100,
// and the last three, 7, 5 and 3, are the small items of the titles, 15 together.
void chartPieOfPie(DocumentBuilder& doc, uint32_t form, std::u16string_view title) {
    chartPage(doc, ChartKind::Pie, kSplitPie, form, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.categories({u"Rent", u"Food", u"Travel", u"Books", u"Music", u"Games"});
        c.pieFormat(0, 0, 0);
        c.series(SeriesType::Pie, u"Spending", {45, 25, 15, 7, 5, 3}, colourOf(0));
        c.sliceFills(6);
        c.pieSplit(3, 75, 60);
    });
}

// This one-argument overload calls the three-argument one above, so it does not recurse.
void chartPieOfPie(DocumentBuilder& doc) { chartPieOfPie(doc, kPieOfPie, u"Spending, small items apart"); }

void chartBarOfPie(DocumentBuilder& doc) { chartPieOfPie(doc, kBarOfPie, u"Spending, small items in a bar"); }

void chart3DPie(DocumentBuilder& doc) {
    // Seen from 50 degrees above the pie's plane.
    chartPage(doc, ChartKind::Pie, kPlain3D, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Fleet by fuel");
        c.legend(kLegendRight);
        c.walls(50, 0, 0);
        c.categories({u"Diesel", u"Petrol", u"Hybrid", u"Electric"});
        c.series(SeriesType::Pie, u"Fleet", {40, 30, 18, 12}, colourOf(0));
        // The count follows the number of categories, as on the other pie pages, and has to change
        // with it.
        c.sliceFills(4);
    });
}

void chartRadar(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Radar, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Two cars compared");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 10, 2});
        c.categories({u"Speed", u"Comfort", u"Economy", u"Space", u"Safety", u"Price"});
        // One score from 0 to 10 for each of the six spokes, in category order. The markers tell
        // the cars apart without colour.
        c.markedSeries(SeriesType::Radar, u"Coupe", {9, 5, 4, 3, 7, 4}, colourOf(0), MarkerKind::Circle, 80);
        c.markedSeries(SeriesType::Radar, u"Estate", {6, 8, 7, 9, 8, 6}, colourOf(1), MarkerKind::Square, 80);
    });
}

/// The second scatter kind, whose x values run along X as they are given.
void chartScatter(DocumentBuilder& doc, uint32_t subtype, std::u16string_view title) {
    chartPage(doc, ChartKind::XYScatter, subtype, kDefaultForm, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendBottom);
        // The x axis is numeric, so points stand at their values and not at even distances: 2 to
        // 3.5 is one and a half times as far as 1 to 2.
        c.axis(AxisType::X1, AxisClass::NumericX, {0, 10, 2});
        c.axis(AxisType::Y1, AxisClass::Value, {0, 50, 10});
        // Both series share these seven x values, matched by position: the third point of Growth
        // is at 3.5, 15.
        c.categoryValues({1, 2, 3.5, 5, 6.5, 8, 9.5});
        c.markedSeries(SeriesType::Scatter, u"Growth", {4, 9, 15, 24, 30, 38, 45}, colourOf(0),
                       MarkerKind::Circle, 100);
        c.markedSeries(SeriesType::Scatter, u"Control", {5, 7, 9, 12, 14, 15, 17}, colourOf(1),
                       MarkerKind::Square, 100);
    });
}

void chartScatter(DocumentBuilder& doc) { chartScatter(doc, kScatter, u"Plant height by week"); }

void chartSmoothScatter(DocumentBuilder& doc) {
    chartScatter(doc, kSmoothScatter, u"Plant height by week, smoothed");
}

void chartBubble(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Bubble, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Cities: age, income and size");
        c.legend(kLegendBottom);
        c.bubbleFormat(kBubbleSizeIsArea);
        c.axis(AxisType::X1, AxisClass::NumericX, {20, 60, 10});
        c.axis(AxisType::Y1, AxisClass::Value, {0, 80, 20});
        c.categoryValues({28, 35, 41, 47, 53});
        // Each bubble takes one entry from each of three lists of five: the first has x 28, y 30
        // and size 1.2. The sizes go in before endSeries, so the series is opened and closed by
        // hand.
        c.beginSeries(SeriesType::Bubble, u"Cities", colourOf(4));
        c.data({30, 52, 45, 61, 38});
        c.bubbleSizes({1.2, 4.0, 2.5, 0.8, 3.1});
        c.endSeries();
    });
}

void chartStock(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Stock, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Share price, one week");
        c.candlesticks(rgb(30, 30, 30));
        c.axis(AxisType::Y1, AxisClass::Value, {90, 130, 10});
        c.categories({u"Mon", u"Tue", u"Wed", u"Thu", u"Fri"});
        // Each day's candle is read across the four series, so at every position the low must not
        // exceed the open or close, nor these the high. Monday spans 101 to 112, opens at 104 and
        // closes at 110, a rise; Wednesday opens at 119 and closes at 111, a fall.
        c.series(SeriesType::High, u"High", {112, 118, 121, 117, 126}, colourOf(0));
        c.series(SeriesType::Low, u"Low", {101, 105, 109, 104, 110}, colourOf(0));
        c.series(SeriesType::Open, u"Open", {104, 110, 119, 115, 112}, colourOf(0));
        c.series(SeriesType::Close, u"Close", {110, 116, 111, 106, 124}, colourOf(0));
    });
}

void chartContour(DocumentBuilder& doc, uint32_t form, std::u16string_view title) {
    chartPage(doc, ChartKind::Contour, kPlain3D, form, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 40, 10});
        // One name for each series below, in the same order, since the series lie one behind the
        // other along the depth.
        c.depthAxis({u"North", u"Middle", u"South"});
        c.categories({u"1", u"2", u"3", u"4", u"5"});
        c.series(SeriesType::Contour, u"North", {5, 10, 14, 10, 6}, colourOf(0));
        c.series(SeriesType::Contour, u"Middle", {9, 20, 32, 22, 11}, colourOf(1));
        c.series(SeriesType::Contour, u"South", {6, 14, 24, 15, 8}, colourOf(2));
    });
}

void chartContour(DocumentBuilder& doc) { chartContour(doc, kDefaultForm, u"Ground height, filled bands"); }

// The same grid of three rows by five heights as the filled chart, peaking at 32 in its middle;
// only form and title differ.
void chartWireContour(DocumentBuilder& doc) {
    chartContour(doc, kContourOutlines, u"Ground height, band outlines");
}

void chartSecondaryAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Rainfall and temperature");
        c.legend(kLegendBottom);
        c.axis(AxisType::Y1, AxisClass::Value, {0, 120, 20});
        // Both axes have six steps, 120 by 20 and 30 by 5, so their marks can line up.
        c.axis(AxisType::Y2, AxisClass::Value, {0, 30, 5});
        c.categories({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"});
        c.series(SeriesType::Column, u"Rain (mm)", {80, 62, 55, 40, 35, 28}, colourOf(0));
        // Measured on Y2, June's 19 stands at 19 / 30, about 63 percent of the height; on the rain
        // axis it would reach only 16 percent.
        c.markedSeries(SeriesType::Line, u"Mean (C)", {4, 5, 8, 11, 15, 19}, colourOf(3), MarkerKind::Circle,
                       100, AxisType::Y2);
    });
}

void chartLogarithmicAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kPlain, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Users, on a logarithmic scale");
        c.legend(kLegendBottom);
        // A logarithmic axis cannot start at 0, so it starts at 1 and spans five powers of ten.
        // The value 12 stands at 1.08 / 5, about 22 percent of the length, and 72000 at 4.86 / 5,
        // about 97 percent; on a linear axis 12 would vanish at the bottom.
        c.axis(AxisType::Y1, AxisClass::Value, {1, 100000, 10, kLogarithmic});
        c.categories({u"2016", u"2017", u"2018", u"2019", u"2020", u"2021", u"2022"});
        c.markedSeries(SeriesType::Line, u"Users", {12, 90, 640, 2100, 9800, 31000, 72000}, colourOf(0),
                       MarkerKind::Circle, 100);
    });
}

void chartReversedAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Bar, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Depth of dives, reversed");
        c.legend(kLegendBottom);
        // The bounds are still given from low to high; the flag alone turns the direction round.
        c.axis(AxisType::Y1, AxisClass::Value, {0, 40, 10, kReversed});
        c.categories({u"Reef", u"Wall", u"Wreck", u"Cave"});
        c.series(SeriesType::OfChart, u"Metres", {12, 33, 27, 18}, colourOf(7));
    });
}

void chartCrowdedAxis(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Column, kClustered, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Daily orders in March");
        c.axis(AxisType::Y1, AxisClass::Value, {0, 60, 10});
        // The 31 names have to match the 31 values below. The highest value, 57 on day 27, fits
        // under the axis end of 60.
        c.categories({u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"10", u"11",
                      u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20", u"21", u"22",
                      u"23", u"24", u"25", u"26", u"27", u"28", u"29", u"30", u"31"});
        c.series(SeriesType::OfChart, u"Orders",
                 {22, 25, 31, 28, 40, 52, 47, 21, 24, 30, 33, 38, 55, 49, 23, 26,
                  29, 35, 37, 54, 50, 20, 27, 32, 36, 41, 57, 51, 25, 30, 34},
                 colourOf(0));
    });
}

}  // namespace figeng::host::samples
