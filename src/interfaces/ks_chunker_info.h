#pragma once
// What the chunk source tells every later stage about the section and the item being read.

#include <cstddef>
#include <cstdint>

#include "win32/win32.h"

namespace kes {

class Brush;
class Palette;

/// The 48-byte record of a section header item, as the chunk store keeps it in list 6. The source
/// normalises it before it publishes it: left <= right, top <= bottom, units per inch not 0, and
/// the colours resolved through the current palette.
struct SectionHeader {
    uint32_t reserved0;
    /// Left, top, right, bottom in the section's logical units.
    RECT bounds;
    uint32_t unitsPerInchX;
    uint32_t unitsPerInchY;
    /// SectionFlag bits.
    uint32_t flags;
    /// Colour value of a solid background.
    uint32_t backgroundColour;
    /// The colour record of the background when SectionFlag::BackgroundFromRecord is set.
    struct ColourRecord {
        uint32_t kind;
        uint32_t colour;
        uint32_t parameter;
    } backgroundRecord;
};
static_assert(offsetof(SectionHeader, bounds) == 4);
static_assert(offsetof(SectionHeader, unitsPerInchX) == 20);
static_assert(offsetof(SectionHeader, unitsPerInchY) == 24);
static_assert(offsetof(SectionHeader, flags) == 28);
static_assert(offsetof(SectionHeader, backgroundColour) == 32);
static_assert(offsetof(SectionHeader, backgroundRecord) == 36);
static_assert(offsetof(SectionHeader, backgroundRecord.colour) == 40);
static_assert(sizeof(SectionHeader) == 48);

/// Bits of SectionHeader::flags and KSChunkerInfo::getSectionFlags.
namespace SectionFlag {
/// DocumentPalette without DefaultPalette: the sink builds the palette from getPalette; otherwise
/// it takes the default one.
inline constexpr uint32_t DefaultPalette = 0x1;
inline constexpr uint32_t DocumentPalette = 0x2;
inline constexpr uint32_t FlippedVertically = 0x4;
inline constexpr uint32_t FlippedHorizontally = 0x8;
/// Gives the section's text frames their frame flag 0x800.
inline constexpr uint32_t MarkTextFrames = 0x40;
inline constexpr uint32_t Rotated90 = 0x80;
inline constexpr uint32_t Rotated180 = 0x100;
inline constexpr uint32_t Rotated270 = 0x200;
inline constexpr uint32_t BackgroundFromRecord = 0x10000000;
}  // namespace SectionFlag

/// The facts of the section being read and of the current item (interface id
/// KSCHUNKERINFO_INTERFACE_ID, version INTERFACE_VERSION), provided by the chunk source.
///
/// The section facts, from getSectionBounds to getSectionBrush, raise ERROR_CONNECTION until a
/// section header has been read since the source last started a rendering.
class KSChunkerInfo {
  public:
    virtual ~KSChunkerInfo() = default;

    /// The change item being handled.
    virtual uint32_t getCurrentItemId() const = 0;
    /// The drawing flags item's value (0 before one); bit 0x8000 turns on the sink's hairline rule.
    virtual uint32_t getDrawingFlags() const = 0;
    /// The two number-format parameters, handed to text frames and the number formatter.
    virtual uint32_t getNumberFormatParam1() const = 0;
    virtual uint32_t getNumberFormatParam2() const = 0;
    /// Left, top, right, bottom of the section; width and height exchanged for a page turned by 90
    /// or 270 degrees.
    virtual const RECT* getSectionBounds() const = 0;
    virtual uint32_t getUnitsPerInchX() const = 0;
    virtual uint32_t getUnitsPerInchY() const = 0;
    /// -1 when the section is flipped horizontally (vertically), else 1.
    virtual int32_t getXDirection() const = 0;
    virtual int32_t getYDirection() const = 0;
    virtual bool isFlippedX() const = 0;
    virtual bool isFlippedY() const = 0;
    /// SectionFlag bits.
    virtual uint32_t getSectionFlags() const = 0;
    /// The section's background.
    virtual const Brush* getSectionBrush() const = 0;
    /// The current style's palette, or null.
    virtual Palette* getPalette() const = 0;
    /// Writes value in number format id format into buffer (bufferSize UTF-16 units) and returns
    /// the length written. colour and charAttribute may be null; given, they go in and may come
    /// back changed by the format (a colour resolved through getPalette). The buffer and its size
    /// stay two arguments because the formatting library fills the caller's buffer as given.
    virtual uint32_t formatNumber(double value, uint32_t format, char16_t* buffer, uint32_t bufferSize,
                                  uint32_t* colour, uint32_t* charAttribute) = 0;
};

}  // namespace kes
