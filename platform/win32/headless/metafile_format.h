#pragma once
// The byte layouts of enhanced and Windows metafiles: record codes, a bounds-checked reader of
// little-endian fields at any alignment, and a writer that builds records.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "win32/win32.h"

namespace headless::meta {

/// Enhanced-metafile record types.
enum class Emr : uint32_t {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    SetBrushOrgEx = 13,
    Eof = 14,
    SetPixelV = 15,
    SetMapperFlags = 16,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetRop2 = 20,
    SetStretchBltMode = 21,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    OffsetClipRgn = 26,
    MoveToEx = 27,
    SetMetaRgn = 28,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    SelectPalette = 48,
    CreatePalette = 49,
    SetPaletteEntries = 50,
    ResizePalette = 51,
    RealizePalette = 52,
    ExtFloodFill = 53,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    SetArcDirection = 57,
    SetMiterLimit = 58,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    FlattenPath = 65,
    WidenPath = 66,
    SelectClipPath = 67,
    AbortPath = 68,
    FillRgn = 71,
    FrameRgn = 72,
    InvertRgn = 73,
    PaintRgn = 74,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchBlt = 77,
    MaskBlt = 78,
    PlgBlt = 79,
    SetDiBitsToDevice = 80,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
    PolyTextOutA = 96,
    PolyTextOutW = 97,
    SetIcmMode = 98,
    SmallTextOut = 108,
    AlphaBlend = 114,
    SetLayout = 115,
    TransparentBlt = 116,
    GradientFill = 118,
    SetTextJustification = 120,
};

/// Windows-metafile record functions.
enum class Meta : uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    SetPalEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    ResizePalette = 0x0139,
    SetLayout = 0x0149,
    RestoreDc = 0x0127,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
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
    AnimatePalette = 0x0436,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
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

/// The value of EMR_SETARCDIRECTION that turns arcs clockwise.
constexpr uint32_t kClockwise = 2;

/// The version that an enhanced-metafile header gives, 1.0.
constexpr uint32_t kEnhVersion = 0x10000;
/// The size of an enhanced-metafile header without and with its later fields.
constexpr uint32_t kEnhHeaderMinimum = 88;
constexpr uint32_t kEnhHeaderSize = 108;
/// A Windows-metafile header, in bytes and in 16-bit words.
constexpr uint32_t kMetaHeaderSize = 18;
constexpr uint32_t kMetaHeaderWords = 9;
/// Stock objects are named in enhanced records by this bit and their index.
constexpr uint32_t kStockObjectFlag = 0x80000000;
/// Where a Windows metafile says it is kept, in its header's first word.
enum class MetaKind : uint16_t { Memory = 1, Disk = 2 };
/// The versions of the Windows-metafile format that we play; we write the later one.
constexpr uint16_t kMetaVersion1 = 0x100;
constexpr uint16_t kMetaVersion3 = 0x300;
/// The version word that begins every logical palette.
constexpr uint16_t kPaletteVersion = 0x300;

/// The brush style that a recorded pen or brush of this style is drawn with: hatches and
/// hollow brushes as they are, anything else solid.
constexpr UINT playableBrushStyle(UINT style) {
    return style == BS_HATCHED || style == BS_NULL ? style : UINT(BS_SOLID);
}
/// A palette of the 4-byte entries given, as a metafile keeps them.
HPALETTE createPalette(std::span<const uint8_t> entries);

/// Reads fields of a byte range; a read that does not fit answers nothing and leaves the
/// reader failed, so that a record is either read whole or known to be short.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t size() const { return bytes_.size(); }
    std::span<const uint8_t> bytes() const { return bytes_; }
    bool ok() const { return ok_; }
    bool fits(size_t offset, size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }

    template <typename T>
    T at(size_t offset) {
        T value{};
        if (!fits(offset, sizeof(T))) {
            ok_ = false;
            return value;
        }
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }
    uint32_t u32(size_t offset) { return at<uint32_t>(offset); }
    int32_t i32(size_t offset) { return at<int32_t>(offset); }
    uint16_t u16(size_t offset) { return at<uint16_t>(offset); }
    int16_t i16(size_t offset) { return at<int16_t>(offset); }
    float f32(size_t offset) { return at<float>(offset); }
    POINT point(size_t offset) { return POINT{i32(offset), i32(offset + 4)}; }
    RECT rect(size_t offset) { return RECT{i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)}; }

    /// A sub-range, or nothing when it does not fit.
    std::optional<std::span<const uint8_t>> slice(size_t offset, size_t count) const {
        if (!fits(offset, count)) return std::nullopt;
        return bytes_.subspan(offset, count);
    }

  private:
    std::span<const uint8_t> bytes_;
    bool ok_ = true;
};

/// Builds one record or a whole stream of them.
class Writer {
  public:
    void u32(uint32_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i16(int16_t v) { put(v); }
    void f32(float v) { put(v); }
    void point(POINT p) {
        i32(p.x);
        i32(p.y);
    }
    void rect(const RECT& r) {
        i32(r.left);
        i32(r.top);
        i32(r.right);
        i32(r.bottom);
    }
    void bytes(const void* data, size_t count) {
        const auto* p = static_cast<const uint8_t*>(data);
        if (count) out_.insert(out_.end(), p, p + count);
    }
    void padTo4() { out_.resize((out_.size() + 3) & ~size_t{3}, 0); }
    void patch32(size_t offset, uint32_t v) { std::memcpy(out_.data() + offset, &v, sizeof v); }
    size_t size() const { return out_.size(); }
    std::vector<uint8_t>& data() { return out_; }

  private:
    template <typename T>
    void put(T v) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof v);
        out_.insert(out_.end(), raw, raw + sizeof(T));
    }
    std::vector<uint8_t> out_;
};

/// Where a device-independent bitmap lying in a record keeps its parts.
struct DibExtent {
    /// The header and colour table, where the bits of a packed bitmap start.
    size_t headerBytes = 0;
    size_t imageBytes = 0;
};

/// Checks a bitmap description of `info` bytes followed by `bitsSize` bytes of bits: a header we
/// draw, its colour table within the description, and bits enough for every row.
std::optional<DibExtent> checkedDib(std::span<const uint8_t> info, size_t bitsSize);
/// The same for a packed bitmap, whose bits follow its description.
std::optional<DibExtent> checkedPackedDib(std::span<const uint8_t> packed);

}  // namespace headless::meta
