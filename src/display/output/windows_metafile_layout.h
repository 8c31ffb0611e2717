#pragma once
// The layout of a Windows metafile as the loader, the player and the check read it: its header
// and the functions of its records.

#include <cstddef>
#include <cstdint>

namespace kes {

/// Windows-metafile record functions.
enum class MetaFunction : uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    SetPalEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDc = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    SetLayout = 0x0149,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateBitmap = 0x06DF,
    CreateBitmapIndirect = 0x06FE,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};

/// The 18-byte header: where the metafile is kept, the header's own size in words, the version,
/// the whole metafile's size in words, the object table's size and the largest record in words.
constexpr uint32_t kMetaHeaderBytes = 18;
constexpr uint16_t kMetaHeaderWords = 9;
constexpr size_t kMetaHeaderWordsAt = 2;
constexpr size_t kMetaVersionAt = 4;
constexpr size_t kMetaSizeAt = 6;
constexpr size_t kMetaObjectsAt = 10;
constexpr size_t kMetaLargestRecordAt = 12;
enum class MetafileLocation : uint16_t { Memory = 1, Disk = 2 };
enum class MetafileVersion : uint16_t { First = 0x100, Third = 0x300 };

/// A record's size (in words) and function come before its parameters.
constexpr uint32_t kMetaRecordHeaderBytes = 6;
constexpr uint32_t kMetaRecordHeaderWords = 3;

/// Whether an 18-byte header says where the metafile is kept and a version that is played.
constexpr bool playableMetaHeader(uint16_t location, uint16_t version) {
    return (MetafileLocation(location) == MetafileLocation::Memory ||
            MetafileLocation(location) == MetafileLocation::Disk) &&
           (MetafileVersion(version) == MetafileVersion::First ||
            MetafileVersion(version) == MetafileVersion::Third);
}

}  // namespace kes
