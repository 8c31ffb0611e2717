#pragma once
// A drawing vocabulary over the document builder, for writing sample documents the way an import
// filter would: pages, pens, fills, shapes, paths, groups, text and pictures, each one or a few
// change items with their records.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "figeng/records/attributes.h"
#include "figeng/records/document.h"
#include "figeng/records/drawing.h"
#include "figeng/records/geometry.h"
#include "viewer/host_content.h"

namespace figeng::host::samples {

namespace r = figeng::records;

/// Colours as documents hold them: 0x00BBGGRR.
constexpr uint32_t rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

/// Line styles of a pen.
enum class Line : uint32_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    None = 5,
    InsideFrame = 6
};
/// End caps and joins, to be or-ed with a line style.
namespace Cap {
inline constexpr uint32_t Round = 0, Square = 0x100, Flat = 0x200;
}
namespace Join {
inline constexpr uint32_t Round = 0, Bevel = 0x1000, Mitre = 0x2000;
}

/// Hatch styles of a hatched fill.
enum class Hatch : uint32_t {
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,
    BackwardDiagonal = 3,
    Cross = 4,
    DiagonalCross = 5
};

/// Kinds of gradient.
enum class Gradient : uint32_t { Linear = 0, Radial = 1, Rectangular = 2 };

/// Decorations at the ends of a line.
enum class LineEnd : uint32_t {
    None = 0,
    Arrow = 1,
    OpenArrow = 2,
    NotchedArrow = 3,
    Diamond = 4,
    Circle = 5,
    Square = 6,
    Wedge = 7,
    BarArrow = 8,
    BarNotchedArrow = 9,
    BarOpenArrow = 10,
    Bar = 11,
    Slash = 12,
    DoubleArrow = 13,
    DoubleOpenArrow = 14
};

/// Whether hatches and text paint their background.
enum class Background : uint32_t { Transparent = 1, Opaque = 2 };

/// How a polygon that crosses itself is filled.
enum class FillRule : uint32_t { Alternate = 1, Winding = 2 };

/// Modes of combining a clip with the clip in force.
enum class Clip : uint32_t { Intersect = 1, Union = 2, Xor = 3, Subtract = 4, Replace = 5 };

struct Stop {
    /// Percent along the gradient, 0 to 100.
    uint32_t position;
    uint32_t colour;
    /// 0 opaque, 255 invisible.
    uint8_t transparency = 0;
};

/// Tile flags of a picture fill.
namespace Tile {
/// The tile has the picture's own size.
inline constexpr uint32_t OwnSize = 0x3;
/// The picture is stretched over the whole fill.
inline constexpr uint32_t Stretch = 0x30;
}  // namespace Tile

/// The text of a text frame, written item by item: runs, attribute switches, sizes, colours, line
/// breaks and annotations.
class FrameText {
  public:
    explicit FrameText(DocumentBuilder& doc) : doc_(doc) {}
    FrameText& text(std::u16string_view units);
    FrameText& bold(bool on);
    FrameText& italic(bool on);
    FrameText& underline(bool on);
    /// Twentieths of a point.
    FrameText& size(uint32_t twentieths);
    FrameText& colour(uint32_t colour);
    FrameText& lineBreak();
    /// Text that the display reports as annotation id when clicked.
    FrameText& annotation(uint16_t id, std::u16string_view units);

  private:
    DocumentBuilder& doc_;
};

/// Border codes of a text frame's side: how its band is split into lines.
namespace Border {
inline constexpr uint32_t Solid = 0x0, None = 0x1, Double = 0x2, Hairline = 0x4, Single = 0x8,
                          InsideFrame = 0x10, Dotted = 0x20, Dashed = 0x80, DashDot = 0x100,
                          DashDotDot = 0x200, ThickThin = 0x400, ThinThick = 0x800, ThinThickThin = 0x1000,
                          ThickThinThick = 0x2000, ThickThick = 0x4000;
}

/// One side of a text frame's border; width in page units, 0 for none.
struct FrameSide {
    uint32_t width = 0;
    uint32_t colour = 0;
    /// A Border code.
    uint32_t code = Border::Solid;
};

/// The look of a piece of text: face, size in twentieths of a point, colour, weight, slant and
/// escapement in tenths of a degree.
struct Type {
    std::string_view face;
    uint32_t size;
    uint32_t colour = 0;
    bool bold = false;
    bool italic = false;
    int32_t escapement = 0;
};

class Sketch {
  public:
    explicit Sketch(DocumentBuilder& doc) : doc_(doc) {}

    DocumentBuilder& doc() { return doc_; }

    /// Starts a section: a page of width by height units, unitsPerInch to the inch.
    void beginPage(int32_t width, int32_t height, uint32_t background = rgb(255, 255, 255),
                   uint32_t unitsPerInch = 100);
    /// Ends the page's items and its section.
    void endPage();

    // Pens. A width of 0 draws the thinnest line the device has.
    void pen(uint32_t colour, int32_t width = 1, Line style = Line::Solid, uint32_t capAndJoin = 0);
    /// A pen that lets the page show through: transparency 0 opaque, 255 invisible.
    void clearPen(uint32_t colour, int32_t width, uint8_t transparency);
    void noPen() { pen(0, 0, Line::None); }
    /// Line ends of the pen, in percent of their own size (73 units across the line and the pen's
    /// width), in their own proportions.
    void lineEnds(LineEnd start, LineEnd end, uint16_t percent = 20);

    // Fills.
    void fill(uint32_t colour, uint8_t transparency = 0);
    void noFill();
    void hatch(uint32_t colour, Hatch style);
    /// An 8 by 8 monochrome pattern: set bits take the colour, clear ones the background colour.
    void pattern(uint32_t colour, uint32_t background, const uint8_t (&rows)[8]);
    void gradient(Gradient kind, std::initializer_list<Stop> stops, uint32_t a = 100, uint32_t b = 0,
                  uint32_t angle = 0);
    /// A gradient of the fill colour and the background colour.
    void twoColourGradient(uint32_t colour, uint32_t background, Gradient kind, uint32_t a, uint32_t b,
                           uint32_t angle);
    /// Defines a picture that fills may use, by its number.
    void definePicture(uint32_t id, PictureKind kind, uint32_t colour, uint32_t colour2, uint32_t width,
                       uint32_t height, uint32_t tileFlags, uint32_t tileWidth = 0, uint32_t tileHeight = 0);
    void pictureFill(uint32_t id, uint8_t transparency = 0);
    void backgroundColour(uint32_t colour);
    void backgroundMode(Background mode);
    void fillMode(FillRule rule);

    // Shapes.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                        int32_t cornerHeight);
    void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by);
    /// Arc, chord and pie by their box and two angles in tenths of a degree, counterclockwise.
    void arc(const r::Box& box, int32_t startAngle, int32_t endAngle);
    void chord(const r::Box& box, int32_t startAngle, int32_t endAngle);
    void pie(const r::Box& box, int32_t startAngle, int32_t endAngle);
    /// Arc, chord and pie by their box and points on the radial lines.
    void arcByPoints(ItemType type, const r::Box& box, r::Point start, r::Point end);
    /// Arc, chord and pie through three points.
    void arcThrough(ItemType type, r::Point start, r::Point through, r::Point end);
    void poly(r::PolyKind kind, std::initializer_list<r::Point> points);
    void poly(r::PolyKind kind, std::span<const r::Point> points);
    void filledRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
    void pixel(int32_t x, int32_t y, uint32_t colour);
    void floodFill(int32_t x, int32_t y, uint32_t colour);
    void moveTo(int32_t x, int32_t y);
    void lineTo(int32_t x, int32_t y);
    /// A preset shape (819 to 1006) of the code in the box, with the adjust values given by index (0
    /// to 7) in the shape's own units; the others keep their defaults. It takes the pen and fill in
    /// force.
    void presetShape(uint32_t code, const r::Box& box,
                     std::initializer_list<std::pair<int32_t, int32_t>> adjusts = {});
    /// A bitmap of 1, 4, 8 or 24 bits per pixel in the box; rows from the bottom, each padded to 4
    /// bytes, as device-independent bitmaps keep them.
    void bitmap(const r::Box& box, int32_t width, int32_t height, uint16_t bitsPerPixel,
                std::span<const uint8_t> bits, std::span<const uint32_t> palette);

    // Structure.
    void beginPath(const r::Box& box = {}, std::initializer_list<r::Transform> transforms = {});
    void closeFigure();
    void endPath();
    /// Draws the path just ended with the pen, the fill, or both.
    void drawPath(bool withPen, bool withFill);
    void beginGroup(const r::Box& box, std::initializer_list<r::Transform> transforms);
    void endGroup();
    void beginSymbol(const r::Box& box);
    void endSymbol();
    /// Defines a clip path, by key, out of the path items that the writer adds.
    template <class Writer>
    void defineClipPath(uint32_t key, Writer&& writePath) {
        doc_.beginTag(RangeTag::ClipPathDefinition, key);
        writePath();
        doc_.endTag(RangeTag::ClipPathDefinition, key);
    }
    /// Clips to a defined clip path, combined with the clip in force by mode.
    void clipTo(uint32_t key, Clip mode, bool keepClip = false);
    /// Removes every clip.
    void resetClip();
    /// Transforms every later item (until the next one).
    void objectTransform(std::initializer_list<r::Transform> transforms);

    // Text.
    /// Font of later text: size in twentieths of a point; escapement in tenths of a degree.
    void font(std::string_view face, uint32_t size, bool bold = false, bool italic = false,
              int32_t escapement = 0, bool underline = false, bool strikeOut = false);
    void textColour(uint32_t colour);
    /// Text at a point with the alignment bits of a text position (TextAlign).
    void text(int32_t x, int32_t y, uint32_t alignment, std::u16string_view text);
    /// Text at a point in a type of its own; the type stays for later text.
    void write(const Type& type, int32_t x, int32_t y, uint32_t alignment, std::u16string_view text);
    /// A text label: the text wrapped in the box (or on one line), turned by rotation tenths of a
    /// degree about the box's centre.
    void label(const r::Box& box, std::u16string_view text, uint32_t flags = 0, int32_t rotation = 0);

    /// A text frame in the box, with borders top, left, bottom and right, and the text that the
    /// writer adds to the FrameText it is given.
    template <class Writer>
    void textFrame(const r::Box& box, std::initializer_list<FrameSide> sides, Writer&& writeText) {
        const uint32_t value = ++frames_;
        doc_.beginTag(RangeTag::TextFrame, value);
        frameAttributes();
        FrameText text(doc_);
        writeText(text);
        doc_.endTag(RangeTag::TextFrame, value);
        frameItem(value, box, sides);
    }

  private:
    void fillRecord(uint32_t kind, uint32_t colour, uint32_t parameter, uint8_t transparency = 0);
    template <class Record>
    uint32_t put(ItemType type, const Record& record) {
        return doc_.record(itemCode(type), record);
    }
    uint32_t binaryItem(uint32_t type, std::span<const std::byte> bytes, bool inA);
    void frameAttributes();
    void frameItem(uint32_t value, const r::Box& box, std::initializer_list<FrameSide> sides);

    DocumentBuilder& doc_;
    int32_t pageWidth_ = 0;
    int32_t pageHeight_ = 0;
    uint32_t frames_ = 0;
};

/// Text-alignment bits of text at a point.
namespace TextAlign {
inline constexpr uint32_t Left = 0, Right = 2, Centre = 6, Top = 0, Bottom = 8, Baseline = 24;
}

/// A transform: offset, then scale (ratios), shear and rotation (tenths of a degree) about the
/// origin.
r::Transform translate(int32_t dx, int32_t dy);
r::Transform rotate(int32_t cx, int32_t cy, int32_t tenths);
/// Scales by numerator / denominator on each axis about (cx, cy).
r::Transform scale(int32_t cx, int32_t cy, int16_t xNum, uint16_t xDen, int16_t yNum, uint16_t yDen);
r::Transform shear(int32_t cx, int32_t cy, int16_t num, uint16_t den);

}  // namespace figeng::host::samples
