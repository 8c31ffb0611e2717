#pragma once
// The records of attribute items (types 256 to 277) and of the style records they share with
// charts: pens, colours, fills and line ends.

#include <cstddef>
#include <cstdint>

#include "figeng/records/geometry.h"

namespace figeng::records {

/// Where the face name of a font record begins: a zero-terminated 8-bit text up to the record's end.
inline constexpr size_t kFontFaceNameOffset = 52;

/// The fixed part of a font (256).
struct FontRecord {
    uint32_t size;
    uint32_t reserved4;
    int32_t escapement;
    int32_t orientation;
    uint32_t weight;
    uint32_t italic;
    uint32_t underline;
    uint32_t strikeout;
    uint32_t characterSet;
    uint8_t reserved36[16];
};
static_assert(offsetof(FontRecord, weight) == 16);
static_assert(offsetof(FontRecord, characterSet) == 32);
static_assert(sizeof(FontRecord) == kFontFaceNameOffset);

/// A pen (257; also inside chart records). flags holds the style (low 4 bits), cap and join bits.
struct PenItemRecord {
    uint32_t flags;
    int32_t widthX;
    int32_t widthY;
    uint32_t colour;
};
static_assert(sizeof(PenItemRecord) == 16);

/// A pen with a colour flag (274): the flag is the low byte of the last word.
struct FlaggedPenRecord {
    PenItemRecord pen;
    uint32_t colourFlag;
};
static_assert(sizeof(FlaggedPenRecord) == 20);

/// A colour (258; also inside chart records).
struct ColourRecord {
    uint32_t kind;
    uint32_t colour;
    uint32_t parameter;
};
static_assert(sizeof(ColourRecord) == 12);

/// A fill (275): a colour record and a flag word whose low byte is the colour flag.
struct FillItemRecord {
    ColourRecord colour;
    uint32_t flagWord;
};
static_assert(sizeof(FillItemRecord) == 16);

/// The fixed part of an object transform (265); count transforms follow.
struct ObjectTransformHeader {
    uint32_t transformCount;
};
static_assert(sizeof(ObjectTransformHeader) == 4);

/// The tile of a picture brush (271).
struct PictureTileRecord {
    uint32_t values[5];
};
static_assert(sizeof(PictureTileRecord) == 20);

/// A clip path (272): the key of its defining range and the clip mode.
struct ClipPathRecord {
    uint32_t key;
    uint32_t clipMode;
};
static_assert(sizeof(ClipPathRecord) == 8);

/// A line end (276, 277); kind 0 removes it.
struct LineEndItemRecord {
    uint32_t reserved0;
    uint32_t kind;
    uint16_t widthDenominator;
    uint16_t widthNumerator;
    uint16_t lengthDenominator;
    uint16_t lengthNumerator;
    uint32_t flags;
};
static_assert(offsetof(LineEndItemRecord, kind) == 4);
static_assert(offsetof(LineEndItemRecord, flags) == 16);
static_assert(sizeof(LineEndItemRecord) == 20);

/// The one-value attribute items: fill mode, draw mode, text colour, background mode and colour,
/// clip operation, relative and pen into path.
struct ValueRecord {
    uint32_t value;
};
static_assert(sizeof(ValueRecord) == 4);

}  // namespace figeng::records
