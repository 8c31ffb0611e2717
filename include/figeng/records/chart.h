#pragma once
// The records of chart items (types 1040 to 1175).

#include <cstddef>
#include <cstdint>

#include "figeng/records/attributes.h"

namespace figeng::records {

/// One side of a frame.
struct BorderSideRecord {
    uint32_t lineWidth;
    uint32_t colour;
    /// Border code bits, and 0x40 for the side's flag.
    uint32_t flags;
    uint32_t insetA;
    uint32_t insetB;
};
static_assert(sizeof(BorderSideRecord) == 20);

/// A rectangle with its four border sides, fill and background: the chart frame, the plot area,
/// the legend, a series frame and the frames inside titles and display units.
struct FrameRecord {
    Box rect;
    BorderSideRecord top;
    BorderSideRecord left;
    BorderSideRecord bottom;
    BorderSideRecord right;
    ColourRecord fill;
    uint32_t backgroundColour;
    int32_t backgroundMode;
};
static_assert(offsetof(FrameRecord, top) == 16);
static_assert(offsetof(FrameRecord, right) == 76);
static_assert(offsetof(FrameRecord, fill) == 96);
static_assert(offsetof(FrameRecord, backgroundColour) == 108);
static_assert(offsetof(FrameRecord, backgroundMode) == 112);
static_assert(sizeof(FrameRecord) == 116);

/// Bits of the plot-area, legend and title flags: the frame's origin or size is given.
inline constexpr uint32_t kFrameOriginGiven = 0x1;
inline constexpr uint32_t kFrameSizeGiven = 0x2;

/// The begin of a chart title (1120).
struct ChartTitleRecord {
    uint32_t kind;
    FrameRecord frame;
    uint32_t flags;
};
static_assert(offsetof(ChartTitleRecord, frame) == 4);
static_assert(offsetof(ChartTitleRecord, flags) == 120);
static_assert(sizeof(ChartTitleRecord) == 124);

/// A reference to an entry of the number list (axis minimum, maximum and intervals).
struct DataValueReference {
    uint32_t numberId;
    uint32_t valueType;
};
static_assert(sizeof(DataValueReference) == 8);

/// A value held in the record itself.
struct InlineDataValue {
    uint8_t value[12];
    uint32_t valueType;
};
static_assert(sizeof(InlineDataValue) == 16);

/// A series marker (1141).
struct MarkerRecord {
    uint32_t kind;
    uint32_t size;
    PenItemRecord pen;
    ColourRecord fill;
};
static_assert(offsetof(MarkerRecord, fill) == 24);
static_assert(sizeof(MarkerRecord) == 36);

/// The display units of an axis (1102).
struct DisplayUnitsRecord {
    InlineDataValue divisor;
    int32_t showLabel;
    FrameRecord frame;
    uint32_t switches;
    uint32_t value140;
    /// Bit 0 clear: automatic units.
    uint32_t unitsFlags;
    uint32_t value148;
    /// Named-style tag id of the label, 0xFFFFFFFF for none.
    uint32_t labelStyle;
};
static_assert(offsetof(DisplayUnitsRecord, frame) == 20);
static_assert(offsetof(DisplayUnitsRecord, switches) == 136);
static_assert(offsetof(DisplayUnitsRecord, labelStyle) == 152);
static_assert(sizeof(DisplayUnitsRecord) == 156);

/// Bits of GridlineRecord::flags.
inline constexpr uint32_t kMajorGridlines = 0x1;
inline constexpr uint32_t kMinorGridlines = 0x2;

/// The gridlines of an axis (1104).
struct GridlineRecord {
    uint32_t axisType;
    uint32_t flags;
    PenItemRecord pen;
};
static_assert(sizeof(GridlineRecord) == 24);

/// Bit of PieRecord::flags: the fill is the record's colour.
inline constexpr uint32_t kPieOwnFill = 0x20;

/// The pie format (1168).
struct PieRecord {
    int32_t centreX;
    int32_t centreY;
    uint32_t radius;
    /// Tenths of a degree.
    int32_t angle;
    uint32_t flags;
    uint32_t b;
    uint32_t c;
    uint32_t d;
    uint32_t reserved32;
    ColourRecord fill;
};
static_assert(offsetof(PieRecord, fill) == 36);
static_assert(sizeof(PieRecord) == 48);

/// The 3-D plot walls (1170).
struct WallRecord {
    uint32_t value0;
    uint32_t perspective;
    uint32_t elevation;
    uint32_t rotation;
    uint32_t value4;
    uint32_t value5;
    uint32_t wallFlags;
    PenItemRecord pens[3];
    ColourRecord fills[3];
};
static_assert(offsetof(WallRecord, pens) == 28);
static_assert(offsetof(WallRecord, fills) == 76);
static_assert(sizeof(WallRecord) == 112);

/// The candlestick format (1169).
struct CandlestickRecord {
    PenItemRecord pen;
    uint32_t flags;
};
static_assert(sizeof(CandlestickRecord) == 20);

/// The chart view (1171).
struct ChartViewRecord {
    uint32_t values[9];
};
static_assert(sizeof(ChartViewRecord) == 36);

/// The bubble format (1172).
struct BubbleRecord {
    uint32_t values[2];
};
static_assert(sizeof(BubbleRecord) == 8);

/// The begin of a pie split (1173).
struct PieSplitRecord {
    uint32_t splitType;
    InlineDataValue value;
    uint32_t a;
    uint32_t b;
};
static_assert(offsetof(PieSplitRecord, value) == 4);
static_assert(offsetof(PieSplitRecord, a) == 20);
static_assert(sizeof(PieSplitRecord) == 28);

}  // namespace figeng::records
