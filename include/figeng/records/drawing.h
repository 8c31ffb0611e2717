#pragma once
// The records of drawing items (types 768 to 1023). Angles are tenths of a degree.

#include <cstddef>
#include <cstdint>

#include "figeng/records/geometry.h"

namespace figeng::records {

/// Arc, chord and pie by a box and two points on the radial lines (768, 769, 774, 799).
struct BoxWithPoints {
    Box box;
    Point start;
    Point end;
};
static_assert(offsetof(BoxWithPoints, start) == 16);
static_assert(sizeof(BoxWithPoints) == 32);

/// Arc, chord and pie by a box and two angles (788, 789, 790, 800).
struct BoxWithAngles {
    Box box;
    int32_t startAngle;
    int32_t endAngle;
};
static_assert(sizeof(BoxWithAngles) == 24);

/// Arc, chord and pie through three points (808 to 810).
struct ThreePoints {
    Point start;
    Point through;
    Point end;
};
static_assert(sizeof(ThreePoints) == 24);

/// Arc, chord and pie by centre, the ends of both axes and the end points (812 to 814).
struct FivePoints {
    Point centre;
    Point firstAxisEnd;
    Point secondAxisEnd;
    Point start;
    Point end;
};
static_assert(offsetof(FivePoints, start) == 24);
static_assert(sizeof(FivePoints) == 40);

struct RoundedBox {
    Box box;
    int32_t cornerWidth;
    int32_t cornerHeight;
};
static_assert(sizeof(RoundedBox) == 24);

/// Flood fill and pixel (772, 785).
struct PointWithColour {
    int32_t x;
    int32_t y;
    uint32_t colour;
};
static_assert(sizeof(PointWithColour) == 12);

/// The arc about a centre from the current position (797).
struct CentredArc {
    int32_t cx;
    int32_t cy;
    int32_t sweep;
};
static_assert(sizeof(CentredArc) == 12);

struct RotatedEllipse {
    int32_t cx;
    int32_t cy;
    int32_t ax;
    int32_t ay;
    int32_t bx;
    int32_t by;
};
static_assert(sizeof(RotatedEllipse) == 24);

/// How the points of a poly element are drawn (775).
enum class PolyKind : uint32_t {
    None = 0,
    Polyline = 1,
    Polygon = 2,
    Bezier = 3,
    BezierPolygon = 4,
    BezierFromSpline = 5,
    BezierPolygonFromSpline = 6,
    PolylineTo = 7,
    PolygonTo = 8,
    BezierTo = 9,
    /// The first point holds the radii, the second the start and end angle.
    ArcByAngles = 10,
    ArcByAnglesClockwise = 11,
};

/// The fixed part of a bitmap (1021): the bits follow, then the palette entries, which start at
/// the first multiple of 4 bytes after the bits.
struct BitmapHeader {
    Box box;
    uint8_t imageHeader[52];
    uint32_t bitsSize;
    uint32_t paletteCount;
};
static_assert(offsetof(BitmapHeader, imageHeader) == 16);
static_assert(offsetof(BitmapHeader, bitsSize) == 68);
static_assert(offsetof(BitmapHeader, paletteCount) == 72);
static_assert(sizeof(BitmapHeader) == 76);

/// Bit of RectangleWithColour::colour: the rectangle is hatched, not filled.
inline constexpr uint32_t kHatchedRectangle = 0x10000000;

/// A filled rectangle that may be merged with the next one of the same colour (1023).
struct RectangleWithColour {
    Box box;
    uint32_t colour;
};
static_assert(sizeof(RectangleWithColour) == 20);

/// The fixed part of begin path (778) and begin group (782); count transforms follow.
struct PathHeader {
    uint32_t reserved0;
    Box box;
    uint32_t transformCount;
};
static_assert(offsetof(PathHeader, box) == 4);
static_assert(offsetof(PathHeader, transformCount) == 20);
static_assert(sizeof(PathHeader) == 24);

/// Bits of DrawPathRecord::flags (781).
inline constexpr uint32_t kDrawPathWithPen = 0x1;
inline constexpr uint32_t kDrawPathWithBrush = 0x2;

/// Bits of TextLabelRecord::flags.
namespace TextLabelFlag {
inline constexpr uint32_t WidthOnly = 0x2;
inline constexpr uint32_t NoWrap = 0x4;
inline constexpr uint32_t FixedBox = 0x8;
inline constexpr uint32_t AnchorBottom = 0x20;
inline constexpr uint32_t AnchorMiddle = 0x40;
/// The text lies in the range of tag RangeTag::TextLabelText and the record's text key.
inline constexpr uint32_t TextInRange = 0x2000;
inline constexpr uint32_t CentredHorizontally = 0x4000;
}  // namespace TextLabelFlag

/// A text label (804): the text of the items up to the next end text label, in the box.
struct TextLabelRecord {
    Box box;
    uint32_t flags;
    uint32_t reserved20;
    /// Tenths of a degree about the centre.
    int32_t rotation;
    int32_t cx;
    int32_t cy;
    uint32_t textKey;
};
static_assert(offsetof(TextLabelRecord, flags) == 16);
static_assert(offsetof(TextLabelRecord, rotation) == 24);
static_assert(offsetof(TextLabelRecord, textKey) == 36);
static_assert(sizeof(TextLabelRecord) == 40);

/// Where the next text at point is anchored (786). alignment holds the text-alignment bits:
/// right 2, centre 6, bottom 8, baseline 24.
struct TextPosition {
    int32_t x;
    int32_t y;
    uint32_t alignment;
    uint32_t reserved12;
};
static_assert(sizeof(TextPosition) == 16);

/// The same at a point given in doubles (1022).
struct TextFloatPosition {
    double x;
    double y;
    uint32_t alignment;
    uint32_t reserved20;
};
static_assert(offsetof(TextFloatPosition, alignment) == 16);
static_assert(sizeof(TextFloatPosition) == 24);

/// The next text at point is anchored at the current position (794).
struct TextAtCurrentPosition {
    uint32_t alignment;
    uint32_t reserved4;
};
static_assert(sizeof(TextAtCurrentPosition) == 8);

}  // namespace figeng::records
