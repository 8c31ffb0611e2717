#pragma once
// The codes of a chart's type, subtype and form, and the drawing types that group its series.
// Forms and subtypes read differently by chart type; each name says which kind it serves.

#include <cstdint>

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

/// Series types, as the series list and the drawables compare them.
namespace SeriesType {
/// Bars whose values run along X, and along Y.
inline constexpr uint32_t Bar = 1;
inline constexpr uint32_t Column = 2;
inline constexpr uint32_t Line = 4;
inline constexpr uint32_t Area = 5;
inline constexpr uint32_t Radar = 12;
inline constexpr uint32_t Contour = 14;
/// A line kind whose values run along X.
inline constexpr uint32_t Line15 = 15;
inline constexpr uint32_t Scatter = 16;
inline constexpr uint32_t Bubble = 17;
/// The second scatter kind, which a stock chart's extra series takes when drawn as scatter.
inline constexpr uint32_t Scatter22 = 22;
/// A pie's slices; the explosion of each slice in percent of the radius; the style of each
/// slice's fill; a pie series that is held and drawn by nothing.
inline constexpr uint32_t Pie = 256;
inline constexpr uint32_t PieExplosions = 257;
inline constexpr uint32_t PieStyles = 258;
inline constexpr uint32_t PieHeld = 259;
/// The roles of a stock chart's series.
inline constexpr uint32_t StockHigh = 260;
inline constexpr uint32_t StockLow = 261;
inline constexpr uint32_t StockOpen = 262;
inline constexpr uint32_t StockClose = 263;
/// A stock chart's extra series, drawn as lines, scatter or bars by the candlestick flags.
inline constexpr uint32_t StockExtra = 264;
/// The colour bands of a contour chart.
inline constexpr uint32_t ContourColours = 266;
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
