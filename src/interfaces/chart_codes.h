#pragma once
// The codes of a chart's type, subtype and form. The store hands them over as numbers; the
// chart source passes them on and the chart reads them through these names. An enumeration
// holds any value of its underlying type, so a code the names miss still reaches the chart and
// behaves as any other unnamed code does. Forms and subtypes read differently by chart type;
// each name says which kind it serves.

#include <cstdint>

namespace kes {

enum class ChartType : uint32_t {
    /// No type given: the chart becomes a bar chart.
    NotGiven = 0,
    /// Bars whose values run along X.
    Bar = 1,
    /// Bars whose values run along Y.
    Column = 2,
    Line = 4,
    Pie = 7,
    /// Becomes a column chart unless its form is given; its name carries only its number.
    Kind11 = 11,
    Radar = 12,
    Contour = 14,
    /// Lines whose values run along X, as a bar chart's do.
    HorizontalLine = 15,
    Scatter = 16,
    Bubble = 17,
    /// Types that differ from a plain chart only by their defaults; their names carry only their
    /// number.
    Kind18 = 18,
    Kind19 = 19,
    Kind20 = 20,
    Kind21 = 21,
    /// The second scatter kind.
    Scatter22 = 22,
    Stock = 23,
};

enum class ChartSubtype : uint32_t {
    NotGiven = 0,
    Plain = 0x11,
    Plain3D = 0x12,
    Clustered = 0x21,
    Clustered3D = 0x22,
    Stacked = 0x41,
    Stacked3D = 0x42,
    PercentStacked = 0x81,
    PercentStacked3D = 0x82,
    /// A pie whose small slices are gathered into one and shown again beside it.
    SplitPie = 0x1001,
    /// One pie for each series, in rows and columns.
    PieGrid = 0x2001,
    PieGrid3D = 0x2002,
    /// A scatter's points joined by straight lines.
    PlainScatter = 0x4001,
    /// 3-D bars whose series stand one behind the other along the depth axis.
    SeriesInDepth = 0x10002,
    /// 3-D lines that stand one behind the other along the depth axis.
    LinesInDepth = 0x20002,
    /// The subtype a chart of type Kind11 takes when it has none.
    Kind11Default = 0x300021,
    /// The subtype of graph type 6; its name carries only its number.
    Scatter1004001 = 0x1004001,
    /// Scatter points joined by a smoothed line, or by none.
    SmoothScatter = 0x2004001,
    MarkersOnlyScatter = 0x4004001,
    MarkersOnlyScatter2 = 0x8004001,
};

/// The subtype bit of a three-dimensional chart, and of the percent-stacked ones.
inline constexpr uint32_t kSubtype3DBit = 0x2;
inline constexpr uint32_t kSubtypePercentBit = 0x80;

constexpr uint32_t code(ChartType type) { return static_cast<uint32_t>(type); }
constexpr uint32_t code(ChartSubtype subtype) { return static_cast<uint32_t>(subtype); }
constexpr bool is3D(ChartSubtype subtype) { return (code(subtype) & kSubtype3DBit) != 0; }
constexpr bool isPercent(ChartSubtype subtype) { return (code(subtype) & kSubtypePercentBit) != 0; }

enum class ChartForm : uint32_t {
    NotGiven = 0,
    /// Solid bars: boxes, cylinders, cones, pyramids, eight-sided, and cones and pyramids whose
    /// apex all bars share. Forms 5 and 6 are solid forms without a shape (form 5 in 3-D draws
    /// no bars); their names carry only their number.
    Boxes = 1,
    Cylinders = 2,
    Cones = 3,
    Pyramids = 4,
    Solid5 = 5,
    Solid6 = 6,
    EightSidedBars = 7,
    /// A contour's filled bands, and a radar whose series draw without markers.
    FilledContour = 0x27,
    RadarWithoutMarkers = 0x27,
    /// A contour drawn as the outlines of its bands, unfilled.
    ContourOutlines = 0x28,
    SharedCones = 0x29,
    SharedPyramids = 0x2A,
    /// A scatter of markers alone.
    ScatterMarkers = 0x10008,
    /// A scatter joined by lines without markers.
    ScatterLines = 0x20009,
    /// Lines with markers: a line chart's markers on stacked series, a radar's outline, a
    /// scatter's line.
    LinesWithMarkers = 0x3000A,
    /// Lines drawn as filled areas, straight or stepped.
    Area = 0x4000B,
    SteppedArea = 0xC000D,
    /// Forms lit as the solid bars are; their names carry only their number.
    LitForm11 = 0x200011,
    LitForm12 = 0x200012,
    LitForm13 = 0x200013,
    Pie = 0x400014,
    Doughnut = 0x800016,
    /// The forms of a split pie: the gathered slices as a second pie, as a stacked bar, or the
    /// whole as doughnut rings.
    PieOfPie = 0x2400018,
    BarOfPie = 0x2500019,
    SplitRings = 0x2900020,
    /// The forms of a stock chart, by the roles its series take.
    StockHighLow = 0x30000021,
    StockHighLowClose = 0x38000022,
    StockOpenHighLow = 0x70000023,
    StockOpenHighLowCloseExtra = 0x7C000026,
    StockOpenHighLowClose = 0x78000024,
    StockOpenHighLowExtra = 0x74000025,
};

constexpr uint32_t code(ChartForm form) { return static_cast<uint32_t>(form); }

}  // namespace kes
