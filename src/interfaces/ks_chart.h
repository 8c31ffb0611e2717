#pragma once
// The chart message protocol: one chart at a time, as nested scopes of messages.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kes {

class BasicStyle;
class Brush;
class Pen;
class RectBorderStyle;

/// A rectangle of the section's logical units, as chart messages carry it.
struct GDIRECTtag {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(GDIRECTtag) == 16);

/// The axis an attribute or a series refers to. An axis that is missing falls back to its
/// partner: X1 and X2, Y1 and Y2, Z1 and Z2.
enum class KSAxisTypetag : uint32_t {
    X1 = 0,
    X2 = 1,
    Y1 = 2,
    Y2 = 3,
    /// The depth axes.
    Z1 = 4,
    Z2 = 5,
    /// A radar chart's value axis, made from Y1 or Y2.
    RadarValue = 0x10000001,
    /// A radar chart's category axis, made from X1 or X2.
    RadarCategory = 0x10000002,
};

/// Where an axis stands.
enum class KSAxisPositiontag : uint32_t {
    /// The axis type's default side applies.
    Unset = 0,
    /// At the crossing value on the crossing axis.
    AtCrossing = 1,
    Left = 2,
    Right = 4,
    Top = 8,
    Bottom = 16,
    /// A horizontal axis in the middle of the plot.
    HorizontalMiddle = 32,
    /// A vertical axis through the middle of the plot.
    VerticalMiddle = 64,
    /// Draws only the title and display-unit label in 2-D, nothing in 3-D; the only position of
    /// pie charts.
    None = 128,
    RadarCategory = 0x10000000,
    RadarValue = 0x20000000,
};

/// The kind of axis that endAxis makes; any other value is refused.
enum class KSAxisClasstag : uint32_t {
    Value = 0,
    Category = 1,
    /// The depth axis of series.
    Series = 2,
    /// A numeric X axis (scatter and bubble charts).
    NumericX = 4,
    /// A category axis that keeps this class.
    CategoryAlternate = 8,
};

/// Tick-mark kind of a tick style; any value above Inside marks outside.
enum class KSChartTicktag : uint32_t {
    None = 0,
    /// Inside the plot.
    Inside = 1,
};

/// The series type a chart message gives. The chart turns stacked series into drawing types of
/// its own (0x10001 to 0x10007).
enum class KSSeriesTypetag : uint32_t {
    /// The chart type supplies it.
    NotGiven = 0,
    /// Bars whose values run along X.
    Bar = 1,
    /// Bars whose values run along Y.
    Column = 2,
    Line = 4,
    Area = 5,
    Radar = 12,
    Contour = 14,
    /// Drawn as a line series whose categories run down the side, as bars do; it has no other
    /// name.
    Line15 = 15,
    Scatter = 16,
    Bubble = 17,
    /// The second scatter kind.
    Scatter22 = 22,
    /// A pie's slices; the explosion of each slice in percent of the radius; the style of each
    /// slice's fill; a pie series that is held and drawn by nothing.
    Pie = 256,
    PieExplosions = 257,
    PieStyles = 258,
    PieHeld = 259,
    /// The roles of a stock chart's series.
    StockHigh = 260,
    StockLow = 261,
    StockOpen = 262,
    StockClose = 263,
    /// A stock chart's extra series, drawn as lines, scatter or bars by the candlestick flags.
    StockExtra = 264,
    /// A series that no drawing takes.
    Undrawn = 265,
    /// The colour bands of a contour chart.
    ContourColours = 266,
};

/// What a title belongs to: the chart, the axis of type kind - 2 (AxisX1 to AxisZ2), or any other
/// value a free title.
enum class KSChartTitleTypetag : uint32_t {
    Chart = 1,
    AxisX1 = 2,
    AxisX2 = 3,
    AxisY1 = 4,
    AxisY2 = 5,
    AxisZ1 = 6,
    AxisZ2 = 7,
};

/// A title's requested alignments: kept with the title as given, not used for placing it.
enum class KSHorizAligntag : uint32_t {
    Left = 1,
};
enum class KSVertAligntag : uint32_t {
    Top = 0x10000,
};

/// Bits of a legend placement and of a title's alignment.
namespace LegendPlacement {
inline constexpr uint32_t Left = 2;
inline constexpr uint32_t Right = 4;
inline constexpr uint32_t Top = 8;
inline constexpr uint32_t Bottom = 16;
inline constexpr uint32_t CentredVertically = 32;
inline constexpr uint32_t CentredHorizontally = 64;
inline constexpr uint32_t Default = Right | CentredVertically;
}  // namespace LegendPlacement

/// Chart messages (interface id KSCHART_INTERFACE_ID, version INTERFACE_VERSION), sent by the
/// chunk source to the chart stage.
///
/// Messages open and close scopes: a chart (beginChart to endChart) holds at most one open legend,
/// axis definition, series, category, pie split and multi-value point at a time. A message whose
/// scope is not open raises ERROR_INVALID_STATE without text and changes nothing, except where its
/// comment says otherwise. Pens, brushes, border styles and styles are lent and may be null; of a
/// style only the character attributes are read. A text is UTF-16 characters and a length in
/// 16-bit units. Coordinates are logical units of the section.
///
/// Point messages address the current point: the point at the current row of the open series'
/// data, else the open category's, else the open axis definition's labels, else the open
/// legend's; outside a multi-value point each moves the row on by one.
class KSChart {
  public:
    virtual ~KSChart() = default;

    // Chart scope.

    /// False, keeping the chart, when the held chart has already been laid out (the caller then
    /// skips to endChart); otherwise starts a new chart and answers true. Never throws.
    virtual bool beginChart() = 0;
    virtual void chartType(uint32_t type) = 0;
    virtual void chartSubtype(uint32_t subtype) = 0;
    virtual void chartForm(uint32_t form) = 0;
    /// Where endChart draws the chart.
    virtual void chartOrigin(int32_t x, int32_t y) = 0;
    /// Width or height below 1 is refused with ERROR_INVALID_STATE.
    virtual void chartSize(int32_t width, int32_t height) = 0;
    virtual void chartBorder(const RectBorderStyle* border) = 0;
    /// Builds and lays out the chart the first time; draws it every time.
    virtual void endChart() = 0;
    virtual void plotOrigin(int32_t x, int32_t y) = 0;
    virtual void plotSize(int32_t width, int32_t height) = 0;
    virtual void plotAreaBorder(const RectBorderStyle* border) = 0;

    // Legend scope.

    /// Refused with ERROR_INVALID_STATE when the chart has a legend already.
    virtual void beginLegend() = 0;
    virtual void legendOrigin(int32_t x, int32_t y) = 0;
    virtual void legendSize(int32_t width, int32_t height) = 0;
    virtual void legendBorder(const RectBorderStyle* border) = 0;
    virtual void legendLayout(uint32_t layout) = 0;
    /// The most entries the legend shows.
    virtual void legendEntryCount(uint32_t count) = 0;
    /// LegendPlacement bits.
    virtual void legendPlacement(uint32_t flags) = 0;
    virtual void endLegend() = 0;

    // Axis scope: the messages collect into one axis definition until endAxis.

    virtual void beginAxis(KSAxisTypetag type) = 0;
    virtual void axisFlags(uint32_t flags) = 0;
    virtual void axisMinimum(double minimum) = 0;
    virtual void axisMaximum(double maximum) = 0;
    virtual void axisMajorCount(uint32_t count) = 0;
    virtual void axisMinorCount(uint32_t count) = 0;
    virtual void axisMajorInterval(double interval) = 0;
    virtual void axisMinorInterval(double interval) = 0;
    virtual void axisMajorOption(uint32_t option) = 0;
    virtual void axisMinorOption(uint32_t option) = 0;
    virtual void axisLinePen(const Pen* pen) = 0;
    virtual void axisPosition(KSAxisPositiontag position) = 0;
    virtual void axisMajorTick(KSChartTicktag tick) = 0;
    virtual void axisMinorTick(KSChartTicktag tick) = 0;
    /// endAxis requires it.
    virtual void axisClass(KSAxisClasstag axisClass) = 0;
    virtual void axisMajorPen(const Pen* pen) = 0;
    virtual void axisMinorPen(const Pen* pen) = 0;
    virtual void axisTextStyle(const BasicStyle* style) = 0;
    /// The number format id of the tick labels.
    virtual void axisNumberFormat(uint32_t formatId) = 0;
    /// The label angle in whole degrees.
    virtual void axisTextAngle(int32_t degrees) = 0;
    /// automatic: automatic units and the divisor is not kept; else the divisor. The units label
    /// shows when showLabel is not 0. The border, the three switches and the value are not used.
    virtual void axisDisplayUnits(double divisor, bool automatic, int32_t showLabel,
                                  const RectBorderStyle* border, bool switch1, bool switch2, bool switch3,
                                  uint32_t value, const BasicStyle* labelStyle) = 0;
    /// Creates the chart's axis from the definition; refused with ERROR_INVALID_STATE without a class.
    virtual void endAxis() = 0;
    /// The gridline pen of the open axis definition of this type, else of the chart's first axis
    /// of this type; with neither, ERROR_INVALID_STATE. Needs only a chart.
    virtual void axisMajorGridlines(KSAxisTypetag type, const Pen* pen) = 0;
    virtual void axisMinorGridlines(KSAxisTypetag type, const Pen* pen) = 0;

    /// Appends a title whose text is that of change item textId. Its position is rect's top-left
    /// when hasOrigin, its size rect's when hasSize.
    virtual void chartTitle(uint32_t textId, KSChartTitleTypetag kind, const GDIRECTtag* rect, bool hasOrigin,
                            bool hasSize, const RectBorderStyle* border, KSHorizAligntag horizontal,
                            KSVertAligntag vertical, const BasicStyle* style) = 0;

    // Series scope.

    /// Refused with ERROR_INVALID_STATE while a series is open.
    virtual void beginSeries(uint32_t seriesNumber) = 0;
    virtual void seriesName(std::u16string_view text) = 0;
    virtual void seriesType(KSSeriesTypetag type) = 0;
    /// 0x2 stacked, 0x4 stacked to 100 percent.
    virtual void seriesFlags(uint32_t flags) = 0;
    virtual void seriesMarker(uint32_t kind, uint32_t size, const Pen* pen, const Brush* fill) = 0;
    /// The axis that carries the values.
    virtual void seriesPlotAxis(KSAxisTypetag type) = 0;
    /// The axis that carries the categories.
    virtual void seriesCategoryAxis(KSAxisTypetag type) = 0;
    /// Data-label contents: 0x1 value, 0x2 percentage, 0x4 category name, 0x8 point text.
    virtual void seriesLabelContents(uint32_t contents) = 0;
    /// Kept; nothing draws it.
    virtual void seriesFrame(const GDIRECTtag* rect, const RectBorderStyle* border) = 0;
    /// Kept; nothing reads them.
    virtual void seriesLabelFlags(bool first, bool second) = 0;
    /// Kept; nothing reads it.
    virtual void seriesLabelOption(uint32_t option) = 0;
    virtual void seriesLabelStyle(const BasicStyle* style) = 0;
    /// Outside a series only logs a warning.
    virtual void seriesLabelFormat(uint32_t formatId) = 0;
    virtual void seriesPen(const Pen* pen) = 0;
    virtual void seriesBrush(const Brush* brush) = 0;
    /// The data, labels and bubble-size scopes address the rows of the series' one data set, each
    /// from row 0.
    virtual void beginSeriesData() = 0;
    virtual void endSeriesData() = 0;
    virtual void beginSeriesLabels() = 0;
    virtual void endSeriesLabels() = 0;
    virtual void beginBubbleSizes() = 0;
    virtual void endBubbleSizes() = 0;
    virtual void endSeries() = 0;

    // Pie-split scope.

    virtual void beginPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) = 0;
    /// Appends a point index to the split.
    virtual void pieSplitPoint(uint32_t index) = 0;
    virtual void endPieSplit() = 0;

    // Category scope.

    virtual void beginCategory() = 0;
    virtual void beginCategoryData() = 0;
    /// Needs only the category.
    virtual void endCategoryData() = 0;
    virtual void beginCategoryNames() = 0;
    /// Needs only the category.
    virtual void endCategoryNames() = 0;
    /// Outside a category only logs a warning.
    virtual void categoryLabelStyle(const BasicStyle* style) = 0;
    virtual void endCategory() = 0;

    // Chart-wide records.

    /// Nine values: bar gap and overlap in percent, view flags, the 16-byte pen record of the
    /// series lines, one further value, 3-D depth in percent.
    virtual void chartView(const uint32_t values[9]) = 0;
    /// First-slice angle in tenths of a degree.
    virtual void pieFormat(const int32_t centre[2], uint32_t radius, int32_t angle, uint32_t flags,
                           uint32_t b, uint32_t c, uint32_t d, const Brush* fill) = 0;
    /// flags 0x4 draws series of type StockExtra as lines, 0x8 as scatter, else as bars.
    virtual void candlestickFormat(const Pen* pen, uint32_t flags) = 0;
    /// Seven values (1 perspective, 2 elevation and 3 rotation in tenths of a degree, 6 wall
    /// flags), then the pens and fills of the walls in x-y, x-z and y-z planes.
    virtual void plotWallFormat(uint32_t value0, uint32_t perspective, uint32_t elevation, uint32_t rotation,
                                uint32_t value4, uint32_t value5, uint32_t wallFlags, const Pen* xyPen,
                                const Pen* xzPen, const Pen* yzPen, const Brush* xyFill, const Brush* xzFill,
                                const Brush* yzFill) = 0;
    /// Flags (0x1 the bubble size is an area, 0x8 3-D shading) and a second value.
    virtual void bubbleFormat(const uint32_t values[2]) = 0;

    // Point messages.

    /// Refused with ERROR_INVALID_STATE inside a multi-value point.
    virtual void beginDataPoint() = 0;
    /// The current point's text is that of change item textId. Not in the bubble-size scope.
    virtual void pointTextId(uint32_t textId, const BasicStyle* style) = 0;
    virtual void pointText(std::u16string_view text, const BasicStyle* style) = 0;
    /// In the bubble-size scope the value is the point's bubble size and nothing else is kept;
    /// otherwise the value (not in the labels scope), the text when it is not empty, the style.
    virtual void pointValue(double value, std::u16string_view text, const BasicStyle* style) = 0;
    /// Not in the bubble-size scope.
    virtual void pointStyle(const Pen* pen, const Brush* fill) = 0;
    virtual void emptyPoint() = 0;
    /// Closes a multi-value point and moves to the next row; nothing when none is open.
    virtual void endDataPoint() = 0;
};

}  // namespace kes
