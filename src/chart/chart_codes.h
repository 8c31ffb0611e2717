#pragma once
// The codes of a chart's type, subtype and form, and the drawing types that group its series.
// Forms and subtypes read differently by chart type; each name says which kind it serves.

#include <cstdint>

#include "interfaces/ks_chart.h"

namespace charttovect {

/// Chart types that the chart treats specially.
namespace ChartType {
inline constexpr uint32_t Bar = 1;
inline constexpr uint32_t Column = 2;
inline constexpr uint32_t Line = 4;
inline constexpr uint32_t Pie = 7;
inline constexpr uint32_t Radar = 12;
inline constexpr uint32_t Contour = 14;
inline constexpr uint32_t Scatter = 16;
inline constexpr uint32_t Bubble = 17;
inline constexpr uint32_t Stock = 23;
}  // namespace ChartType

/// Subtype bit of a three-dimensional chart.
inline constexpr uint32_t kSubtype3D = 0x2;

namespace ChartSubtype {
inline constexpr uint32_t Plain = 0x11;
inline constexpr uint32_t Plain3D = 0x12;
inline constexpr uint32_t Clustered = 0x21;
inline constexpr uint32_t Clustered3D = 0x22;
inline constexpr uint32_t Stacked = 0x41;
inline constexpr uint32_t Stacked3D = 0x42;
inline constexpr uint32_t PercentStacked = 0x81;
inline constexpr uint32_t PercentStacked3D = 0x82;
/// 3-D bars whose series stand one behind the other along the depth axis.
inline constexpr uint32_t SeriesInDepth = 0x10002;
/// A pie whose small slices are gathered into one and shown again beside it.
inline constexpr uint32_t SplitPie = 0x1001;
/// One pie for each series, in rows and columns.
inline constexpr uint32_t PieGrid = 0x2001;
inline constexpr uint32_t PieGrid3D = 0x2002;
/// Scatter points joined by a smoothed line, or by none.
inline constexpr uint32_t SmoothScatter = 0x2004001;
inline constexpr uint32_t MarkersOnlyScatter = 0x4004001;
inline constexpr uint32_t MarkersOnlyScatter2 = 0x8004001;
}  // namespace ChartSubtype

namespace ChartForm {
/// Solid bars: boxes, cylinders, cones, pyramids, eight-sided, and cones and pyramids whose apex
/// all bars share.
inline constexpr uint32_t Boxes = 1;
inline constexpr uint32_t Cylinders = 2;
inline constexpr uint32_t Cones = 3;
inline constexpr uint32_t Pyramids = 4;
inline constexpr uint32_t EightSidedBars = 7;
inline constexpr uint32_t SharedCones = 41;
inline constexpr uint32_t SharedPyramids = 42;
/// A radar whose series draw without markers.
inline constexpr uint32_t RadarWithoutMarkers = 0x27;
/// A contour drawn as the outlines of its bands, unfilled.
inline constexpr uint32_t ContourOutlines = 0x28;
/// Lines with markers: a line chart's markers on stacked series, a radar's outline, a scatter's line.
inline constexpr uint32_t LinesWithMarkers = 0x3000A;
/// A scatter joined by lines without markers.
inline constexpr uint32_t ScatterLines = 0x20009;
/// Lines drawn as filled areas, straight or stepped.
inline constexpr uint32_t Area = 0x4000B;
inline constexpr uint32_t SteppedArea = 0xC000D;
inline constexpr uint32_t Doughnut = 0x800016;
/// The forms of a split pie: the gathered slices as a second pie, as a stacked bar, or the whole
/// as doughnut rings.
inline constexpr uint32_t PieOfPie = 0x2400018;
inline constexpr uint32_t BarOfPie = 0x2500019;
inline constexpr uint32_t SplitRings = 0x2900020;
}  // namespace ChartForm

/// Series types, as the series list and the drawables compare them (their meanings stand beside
/// the interface's series types).
namespace SeriesType {
constexpr uint32_t code(kes::KSSeriesTypetag type) { return static_cast<uint32_t>(type); }
inline constexpr uint32_t Bar = code(kes::KSSeriesTypetag::Bar);
inline constexpr uint32_t Column = code(kes::KSSeriesTypetag::Column);
inline constexpr uint32_t Line = code(kes::KSSeriesTypetag::Line);
inline constexpr uint32_t Area = code(kes::KSSeriesTypetag::Area);
inline constexpr uint32_t Radar = code(kes::KSSeriesTypetag::Radar);
inline constexpr uint32_t Contour = code(kes::KSSeriesTypetag::Contour);
inline constexpr uint32_t Line15 = code(kes::KSSeriesTypetag::Line15);
inline constexpr uint32_t Scatter = code(kes::KSSeriesTypetag::Scatter);
inline constexpr uint32_t Bubble = code(kes::KSSeriesTypetag::Bubble);
inline constexpr uint32_t Scatter22 = code(kes::KSSeriesTypetag::Scatter22);
inline constexpr uint32_t Pie = code(kes::KSSeriesTypetag::Pie);
inline constexpr uint32_t PieExplosions = code(kes::KSSeriesTypetag::PieExplosions);
inline constexpr uint32_t PieStyles = code(kes::KSSeriesTypetag::PieStyles);
inline constexpr uint32_t PieHeld = code(kes::KSSeriesTypetag::PieHeld);
inline constexpr uint32_t StockHigh = code(kes::KSSeriesTypetag::StockHigh);
inline constexpr uint32_t StockLow = code(kes::KSSeriesTypetag::StockLow);
inline constexpr uint32_t StockOpen = code(kes::KSSeriesTypetag::StockOpen);
inline constexpr uint32_t StockClose = code(kes::KSSeriesTypetag::StockClose);
inline constexpr uint32_t StockExtra = code(kes::KSSeriesTypetag::StockExtra);
inline constexpr uint32_t ContourColours = code(kes::KSSeriesTypetag::ContourColours);
}  // namespace SeriesType

/// Drawing types that the series list adds to the series types for stacked kinds, pie and
/// candlestick.
namespace DrawingType {
inline constexpr uint32_t StackedBar = 0x10001;
inline constexpr uint32_t StackedColumn = 0x10002;
inline constexpr uint32_t StackedLine = 0x10003;
inline constexpr uint32_t StackedRadar = 0x10004;
inline constexpr uint32_t Candlestick = 0x10005;
inline constexpr uint32_t Pie = 0x10006;
inline constexpr uint32_t StackedArea = 0x10007;
}  // namespace DrawingType

}  // namespace charttovect
