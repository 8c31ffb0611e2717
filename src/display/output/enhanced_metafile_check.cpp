// The walk of an enhanced metafile: its header, then every record against a table of what each
// record type holds.

#include <algorithm>
#include <array>

#include "display/output/metafile_check_fields.h"
#include "display/output/stored_metafile_check.h"
#include "win32/metafile_records.h"

namespace kes {

namespace {

using metafile_check::bitmapFits;
using metafile_check::Fields;
using metafile_check::put32;
using metafile_check::regionDataFits;

using Emr = figeng_win32::Emr;

// Header fields.
constexpr uint32_t kHeaderMinimum = 88;
constexpr size_t kHeaderSizeAt = 4;
constexpr size_t kSignatureAt = 40;
constexpr uint32_t kSignature = 0x464D4520;
constexpr size_t kBytesAt = 48;
constexpr size_t kRecordsAt = 52;
constexpr size_t kHandlesAt = 56;
constexpr size_t kDescriptionAt = 60;
constexpr size_t kPaletteEntriesAt = 68;
/// Headers of at least this size carry a pixel format's size and offset.
constexpr uint32_t kHeaderWithPixelFormat = 100;
constexpr size_t kPixelFormatAt = 88;

/// Every record starts with its type and size.
constexpr uint32_t kRecordHeader = 8;
/// The end record: palette count and offset, then the record's size again as its last field.
constexpr uint32_t kEofSize = 20;
/// Stock objects are named by this bit and their index, and live outside the handle table.
constexpr uint32_t kStockObject = 0x80000000;
/// Text options that change where a text record's parts lie.
constexpr uint32_t kNoRectangle = 0x100;
constexpr uint32_t kSmallChars = 0x200;
constexpr uint32_t kVerticalAdvances = 0x2000;
/// A text's placement inside text records: reference point, count, string offset, options,
/// rectangle, advances offset.
constexpr uint64_t kTextBytes = 40;
/// Brush styles of a pen drawn with a bitmap, whose colour field then is its colour usage.
constexpr uint32_t kDibPattern = 5;
constexpr uint32_t kDibPatternPt = 6;
/// A font record long enough for a design vector, and the vector's signature and axis limit.
constexpr uint64_t kDesignVectorAt = 360;
constexpr uint32_t kDesignVectorSignature = 0x08007664;
constexpr uint32_t kMostAxes = 16;
/// Gradient modes: rectangles along x or y (two vertex indices each), or triangles (three).
constexpr uint32_t kGradientTriangles = 2;

/// One record being checked, with the size of the handle table that its indices address.
struct Record {
    Fields f;
    uint32_t handles;

    /// An index that a create record fills: inside the table, and not entry 0, the metafile's own.
    [[nodiscard]] bool made(uint64_t at) const {
        const uint32_t index = f.u32(at);
        return index != 0 && index < handles;
    }
    /// An index that a record uses: a stock object or an entry of the table.
    [[nodiscard]] bool named(uint64_t at) const {
        const uint32_t index = f.u32(at);
        return (index & kStockObject) != 0 || index < handles;
    }
    /// A count at countAt of items of itemSize bytes from dataAt.
    [[nodiscard]] bool counted(uint64_t countAt, uint64_t dataAt, uint64_t itemSize) const {
        return f.holds(dataAt, f.u32(countAt), itemSize);
    }
    /// The bytes that an offset at offsetAt and a size at sizeAt give.
    [[nodiscard]] bool located(uint64_t offsetAt, uint64_t sizeAt) const {
        return f.holds(f.u32(offsetAt), f.u32(sizeAt));
    }
    /// A bitmap given by four fields in a row (description offset and size, bits offset and
    /// size); none when its description is empty, unless the record cannot be played without it.
    [[nodiscard]] bool bitmap(uint64_t at, uint32_t usage, uint64_t rows = UINT64_MAX,
                              bool needed = false) const {
        if (!located(at, at + 4) || !located(at + 8, at + 12)) return false;
        const uint32_t descriptionSize = f.u32(at + 4);
        // A player reads the description of a pattern wherever its offset points, empty or not.
        if (descriptionSize == 0) return !needed;
        return bitmapFits(f.part(f.u32(at), descriptionSize), f.u32(at + 12), usage, rows);
    }
    /// A blit's bitmap that it may go without. An empty description's offset is not looked at:
    /// it is cleared in the copy that is played (see forgetEmptyBitmaps).
    [[nodiscard]] bool optionalBitmap(uint64_t at, uint32_t usage) const {
        return f.u32(at + 4) == 0 ? located(at + 8, at + 12) : bitmap(at, usage);
    }
    /// Region data whose size is at sizeAt and which starts at dataAt; empty when allowed.
    [[nodiscard]] bool region(uint64_t sizeAt, uint64_t dataAt, bool mayBeEmpty = false) const {
        const uint32_t size = f.u32(sizeAt);
        if (size == 0) return mayBeEmpty;
        return f.holds(dataAt, size) && regionDataFits(f.part(dataAt, size));
    }
    /// A text placed at at, of characters of charBytes bytes each, with its advances.
    [[nodiscard]] bool text(uint64_t at, uint64_t charBytes) const {
        const uint32_t count = f.u32(at + 8);
        if (count == 0) return true;
        const uint64_t advanceBytes = (f.u32(at + 16) & kVerticalAdvances) ? 8 : 4;
        return f.holds(f.u32(at + 12), count, charBytes) && f.holds(f.u32(at + 36), count, advanceBytes);
    }
    /// Several polygons: their count at countAt, then the point count, counts and points.
    [[nodiscard]] bool polygons(uint64_t countAt, uint64_t pointBytes) const {
        const uint32_t polygons = f.u32(countAt);
        const uint32_t points = f.u32(countAt + 4);
        const uint64_t countsAt = countAt + 8;
        if (!f.holds(countsAt, polygons, 4) ||
            !f.holds(countsAt + uint64_t{polygons} * 4, points, pointBytes))
            return false;
        uint64_t sum = 0;
        for (uint32_t i = 0; i < polygons; ++i) sum += f.u32(countsAt + uint64_t{i} * 4);
        return sum <= points;
    }
};

using Check = bool (*)(const Record&);

struct Rule {
    Emr type;
    /// The bytes of the record's fixed fields, its type and size included.
    uint32_t fixedBytes;
    /// What its fields count, locate and name; none when the fixed part is all.
    Check fits = nullptr;
};

bool points32(const Record& r) { return r.counted(24, 28, 8); }
bool points16(const Record& r) { return r.counted(24, 28, 4); }
bool polygons32(const Record& r) { return r.polygons(24, 8); }
bool polygons16(const Record& r) { return r.polygons(24, 4); }
bool firstNamed(const Record& r) { return r.named(8); }
bool firstMade(const Record& r) { return r.made(8); }
/// Whether a raster operation's result depends on the source: its index byte gives a result for
/// each combination of pattern, source and destination bits, the source's being bits 2, 3, 6, 7.
bool usesSource(uint32_t rop) {
    const uint32_t index = (rop >> 16) & 0xFF;
    return (((index >> 2) ^ index) & 0x33) != 0;
}

/// A blit's source: the four bitmap fields at 84 and the colour usage before them. Without a
/// source bitmap a plain or stretched blit paints the pattern by its raster operation, and one
/// whose operation needs a source draws nothing; the others have nothing to draw.
bool blit(const Record& r) {
    if (r.f.u32(88) == 0 && usesSource(r.f.u32(40))) return false;
    return r.optionalBitmap(84, r.f.u32(80));
}
bool sourcedBlit(const Record& r) { return r.bitmap(84, r.f.u32(80), UINT64_MAX, true); }
bool escape(const Record& r) { return r.counted(12, 16, 1); }
bool textA(const Record& r) { return r.text(36, 1); }
bool textW(const Record& r) { return r.text(36, 2); }

bool polyText(const Record& r, uint64_t charBytes) {
    const uint32_t texts = r.f.u32(36);
    if (!r.f.holds(40, texts, kTextBytes)) return false;
    for (uint32_t i = 0; i < texts; ++i)
        if (!r.text(40 + uint64_t{i} * kTextBytes, charBytes)) return false;
    return true;
}

bool smallText(const Record& r) {
    const uint32_t options = r.f.u32(20);
    const uint64_t at = (options & kNoRectangle) ? 36 : 52;
    return r.f.holds(at, r.f.u32(16), (options & kSmallChars) ? 1 : 2);
}

bool extPen(const Record& r) {
    const uint32_t brushStyle = r.f.u32(36);
    const bool patterned = brushStyle == kDibPattern || brushStyle == kDibPatternPt;
    return r.made(8) && r.counted(48, 52, 4) &&
           r.bitmap(12, patterned ? r.f.u32(40) : 0, UINT64_MAX, patterned);
}

bool patternBrush(const Record& r) { return r.made(8) && r.bitmap(16, r.f.u32(12), UINT64_MAX, true); }

bool font(const Record& r) {
    if (!r.made(8)) return false;
    if (!r.f.holds(kDesignVectorAt, 8) || r.f.u32(kDesignVectorAt) != kDesignVectorSignature) return true;
    const uint32_t axes = r.f.u32(kDesignVectorAt + 4);
    return axes <= kMostAxes && r.f.holds(kDesignVectorAt + 8, axes, 4);
}

bool gradient(const Record& r) {
    const uint32_t vertices = r.f.u32(24);
    const uint32_t shapes = r.f.u32(28);
    const uint64_t corners = r.f.u32(32) == kGradientTriangles ? 3 : 2;
    // Vertices are 16 bytes each; the shapes name them by 32-bit indices.
    constexpr uint32_t kModes = 3;
    if (r.f.u32(32) >= kModes || !r.f.holds(36, vertices, 16)) return false;
    const uint64_t shapesAt = 36 + uint64_t{vertices} * 16;
    if (!r.f.holds(shapesAt, shapes, corners * 4)) return false;
    for (uint64_t i = 0; i < uint64_t{shapes} * corners; ++i)
        if (r.f.u32(shapesAt + i * 4) >= vertices) return false;
    return true;
}

bool endRecord(const Record& r) {
    const uint32_t entries = r.f.u32(8);
    return r.f.u32(r.f.size() - 4) == r.f.size() && (entries == 0 || r.f.holds(r.f.u32(12), entries, 4));
}

// clang-format off
constexpr Rule kRules[] = {
    {Emr::Header, kHeaderMinimum},
    {Emr::PolyBezier, 28, points32},
    {Emr::Polygon, 28, points32},
    {Emr::Polyline, 28, points32},
    {Emr::PolyBezierTo, 28, points32},
    {Emr::PolylineTo, 28, points32},
    {Emr::PolyPolyline, 32, polygons32},
    {Emr::PolyPolygon, 32, polygons32},
    {Emr::SetWindowExtEx, 16},
    {Emr::SetWindowOrgEx, 16},
    {Emr::SetViewportExtEx, 16},
    {Emr::SetViewportOrgEx, 16},
    {Emr::SetBrushOrgEx, 16},
    {Emr::Eof, kEofSize, endRecord},
    {Emr::SetPixelV, 20},
    {Emr::SetMapperFlags, 12},
    {Emr::SetMapMode, 12},
    {Emr::SetBkMode, 12},
    {Emr::SetPolyFillMode, 12},
    {Emr::SetRop2, 12},
    {Emr::SetStretchBltMode, 12},
    {Emr::SetTextAlign, 12},
    {Emr::SetColorAdjustment, 32},
    {Emr::SetTextColor, 12},
    {Emr::SetBkColor, 12},
    {Emr::OffsetClipRgn, 16},
    {Emr::MoveToEx, 16},
    {Emr::SetMetaRgn, 8},
    {Emr::ExcludeClipRect, 24},
    {Emr::IntersectClipRect, 24},
    {Emr::ScaleViewportExtEx, 24},
    {Emr::ScaleWindowExtEx, 24},
    {Emr::SaveDc, 8},
    {Emr::RestoreDc, 12},
    {Emr::SetWorldTransform, 32},
    {Emr::ModifyWorldTransform, 36},
    {Emr::SelectObject, 12, firstNamed},
    {Emr::CreatePen, 28, firstMade},
    {Emr::CreateBrushIndirect, 24, firstMade},
    {Emr::DeleteObject, 12, firstNamed},
    {Emr::AngleArc, 28},
    {Emr::Ellipse, 24},
    {Emr::Rectangle, 24},
    {Emr::RoundRect, 32},
    {Emr::Arc, 40},
    {Emr::Chord, 40},
    {Emr::Pie, 40},
    {Emr::SelectPalette, 12, firstNamed},
    // A palette: version and entry count (16-bit each), then the entries.
    {Emr::CreatePalette, 16, [](const Record& r) { return r.made(8) && r.f.holds(16, r.f.u16(14), 4); }},
    {Emr::SetPaletteEntries, 20, [](const Record& r) { return r.named(8) && r.counted(16, 20, 4); }},
    {Emr::ResizePalette, 16, firstNamed},
    {Emr::RealizePalette, 8},
    {Emr::ExtFloodFill, 24},
    {Emr::LineTo, 16},
    {Emr::ArcTo, 40},
    // Points, then a type byte for each.
    {Emr::PolyDraw, 28, [](const Record& r) { return r.counted(24, 28, 9); }},
    {Emr::SetArcDirection, 12},
    {Emr::SetMiterLimit, 12},
    {Emr::BeginPath, 8},
    {Emr::EndPath, 8},
    {Emr::CloseFigure, 8},
    {Emr::FillPath, 24},
    {Emr::StrokeAndFillPath, 24},
    {Emr::StrokePath, 24},
    {Emr::FlattenPath, 8},
    {Emr::WidenPath, 8},
    {Emr::SelectClipPath, 12},
    {Emr::AbortPath, 8},
    {Emr::GdiComment, 12, [](const Record& r) { return r.counted(8, 12, 1); }},
    {Emr::FillRgn, 32, [](const Record& r) { return r.named(28) && r.region(24, 32); }},
    {Emr::FrameRgn, 40, [](const Record& r) { return r.named(28) && r.region(24, 40); }},
    {Emr::InvertRgn, 28, [](const Record& r) { return r.region(24, 28); }},
    {Emr::PaintRgn, 28, [](const Record& r) { return r.region(24, 28); }},
    // No region data with the copy mode puts back the clip the player started with.
    {Emr::ExtSelectClipRgn, 16, [](const Record& r) { return r.region(8, 16, true); }},
    {Emr::BitBlt, 100, blit},
    {Emr::StretchBlt, 108, blit},
    {Emr::MaskBlt, 128, [](const Record& r) { return sourcedBlit(r) && r.optionalBitmap(112, r.f.u32(108)); }},
    {Emr::PlgBlt, 140,
     [](const Record& r) { return r.bitmap(96, r.f.u32(92), UINT64_MAX, true) && r.optionalBitmap(124, r.f.u32(120)); }},
    // Only the scan lines given are read.
    {Emr::SetDiBitsToDevice, 76, [](const Record& r) { return r.bitmap(48, r.f.u32(64), r.f.u32(72), true); }},
    {Emr::StretchDiBits, 80, [](const Record& r) { return r.bitmap(48, r.f.u32(64), UINT64_MAX, true); }},
    // The index and a whole logical font of 92 bytes.
    {Emr::ExtCreateFontIndirectW, 104, font},
    {Emr::ExtTextOutA, 76, textA},
    {Emr::ExtTextOutW, 76, textW},
    {Emr::PolyBezier16, 28, points16},
    {Emr::Polygon16, 28, points16},
    {Emr::Polyline16, 28, points16},
    {Emr::PolyBezierTo16, 28, points16},
    {Emr::PolylineTo16, 28, points16},
    {Emr::PolyPolyline16, 32, polygons16},
    {Emr::PolyPolygon16, 32, polygons16},
    {Emr::PolyDraw16, 28, [](const Record& r) { return r.counted(24, 28, 5); }},
    {Emr::CreateMonoBrush, 32, patternBrush},
    {Emr::CreateDibPatternBrushPt, 32, patternBrush},
    // The pen's fixed part ends with its count of dash entries.
    {Emr::ExtCreatePen, 52, extPen},
    {Emr::PolyTextOutA, 40, [](const Record& r) { return polyText(r, 1); }},
    {Emr::PolyTextOutW, 40, [](const Record& r) { return polyText(r, 2); }},
    {Emr::SetIcmMode, 12},
    // The index and a colour space of 328 bytes with an 8-bit file name.
    {Emr::CreateColorSpace, 340, firstMade},
    {Emr::SetColorSpace, 12, firstNamed},
    {Emr::DeleteColorSpace, 12, firstNamed},
    {Emr::GlsRecord, 12, [](const Record& r) { return r.counted(8, 12, 1); }},
    {Emr::GlsBoundedRecord, 28, [](const Record& r) { return r.counted(24, 28, 1); }},
    {Emr::PixelFormat, 48},
    {Emr::DrawEscape, 16, escape},
    {Emr::ExtEscape, 16, escape},
    {Emr::SmallTextOut, 36, smallText},
    {Emr::ForceUfiMapping, 16},
    {Emr::NamedEscape, 20, [](const Record& r) { return r.f.holds(20, uint64_t{r.f.u32(12)} + r.f.u32(16)); }},
    {Emr::ColorCorrectPalette, 24, firstNamed},
    {Emr::SetIcmProfileA, 20, [](const Record& r) { return r.f.holds(20, uint64_t{r.f.u32(12)} + r.f.u32(16)); }},
    {Emr::SetIcmProfileW, 20, [](const Record& r) { return r.f.holds(20, uint64_t{r.f.u32(12)} + r.f.u32(16)); }},
    {Emr::AlphaBlend, 108, sourcedBlit},
    {Emr::SetLayout, 12},
    {Emr::TransparentBlt, 108, sourcedBlit},
    {Emr::GradientFill, 36, gradient},
    {Emr::SetLinkedUfis, 12, [](const Record& r) { return r.counted(8, 12, 8); }},
    {Emr::SetTextJustification, 16},
    {Emr::ColorMatchToTargetW, 24, [](const Record& r) { return r.f.holds(24, uint64_t{r.f.u32(16)} + r.f.u32(20)); }},
    // The index, a colour space of 588 bytes with a 16-bit file name, flags and profile data.
    {Emr::CreateColorSpaceW, 608, [](const Record& r) { return r.made(8) && r.counted(604, 608, 1); }},
};
// clang-format on

constexpr uint32_t kLastType = uint32_t(Emr::CreateColorSpaceW);

/// The rules by type; types without one are kept as they are.
constexpr std::array<const Rule*, kLastType + 1> kRuleOf = [] {
    std::array<const Rule*, kLastType + 1> table{};
    for (const Rule& rule : kRules) table[uint32_t(rule.type)] = &rule;
    return table;
}();

/// Where blit records keep the four fields of a bitmap that they may go without: the source of
/// the plain and stretched blits, the mask of the others.
struct OptionalBitmap {
    Emr type;
    uint32_t at;
};
constexpr OptionalBitmap kOptionalBitmaps[] = {
    {Emr::BitBlt, 84}, {Emr::StretchBlt, 84}, {Emr::MaskBlt, 112}, {Emr::PlgBlt, 124}};

/// Clears the description offset of each optional bitmap of a kept record whose description is
/// empty. The system's player reads a bitmap header at any non-zero offset, whatever its size
/// says, so a stray one would take it outside the record; with none it plays the record without
/// that bitmap, as ours does.
void forgetEmptyBitmaps(uint32_t type, std::vector<uint8_t>& bits, size_t recordAt) {
    const Fields record(std::span<const uint8_t>(bits).subspan(recordAt));
    for (const OptionalBitmap& optional : kOptionalBitmaps)
        if (uint32_t(optional.type) == type && record.u32(optional.at + 4) == 0)
            put32(bits, recordAt + optional.at, 0);
}

bool recordFits(uint32_t type, const Fields& fields, uint32_t handles) {
    const Rule* rule = type <= kLastType ? kRuleOf[type] : nullptr;
    if (!rule) return true;
    if (fields.size() < rule->fixedBytes) return false;
    return !rule->fits || rule->fits(Record{fields, handles});
}

/// Whether the header record holds together; its size is returned in headerSize.
bool headerFits(const Fields& file, uint32_t& headerSize) {
    headerSize = file.u32(kHeaderSizeAt);
    const uint32_t bytes = file.u32(kBytesAt);
    if (file.size() < kHeaderMinimum || file.u32(0) != uint32_t(Emr::Header) ||
        file.u32(kSignatureAt) != kSignature || headerSize < kHeaderMinimum || headerSize % 4 != 0 ||
        headerSize > bytes || bytes > file.size())
        return false;
    const Fields header = file.part(0, headerSize);
    const uint32_t descriptionChars = header.u32(kDescriptionAt);
    if (descriptionChars != 0 && !header.holds(header.u32(kDescriptionAt + 4), descriptionChars, 2))
        return false;
    if (headerSize >= kHeaderWithPixelFormat && header.u32(kPixelFormatAt) != 0 &&
        !header.holds(header.u32(kPixelFormatAt + 4), header.u32(kPixelFormatAt)))
        return false;
    return true;
}

void append32(std::vector<uint8_t>& bytes, uint32_t value) {
    bytes.resize(bytes.size() + 4);
    put32(bytes, bytes.size() - 4, value);
}

}  // namespace

CheckedMetafile checkEnhancedMetafile(std::span<const uint8_t> bytes) {
    CheckedMetafile out;
    const Fields file(bytes);
    uint32_t headerSize = 0;
    if (!headerFits(file, headerSize)) return out;
    const uint32_t handles = file.u16(kHandlesAt);
    const uint64_t end = file.u32(kBytesAt);
    out.bits.assign(bytes.begin(), bytes.begin() + headerSize);
    uint32_t records = 1;
    uint32_t paletteEntries = 0;
    bool ended = false;
    for (uint64_t offset = headerSize; !ended && end - offset >= kRecordHeader;) {
        const uint32_t type = file.u32(offset);
        const uint32_t size = file.u32(offset + 4);
        // Past a record whose size cannot be right no other record can be found.
        if (size < kRecordHeader || size > end - offset) break;
        const Fields record = file.part(offset, size);
        // Sizes are whole words; a record that is not leaves the ones after it where they belong
        // once it is left out.
        if (size % 4 == 0 && recordFits(type, record, handles)) {
            const size_t copiedAt = out.bits.size();
            out.bits.insert(out.bits.end(), bytes.begin() + ptrdiff_t(offset),
                            bytes.begin() + ptrdiff_t(offset + size));
            forgetEmptyBitmaps(type, out.bits, copiedAt);
            ++records;
            if (Emr(type) == Emr::Eof) {
                ended = true;
                paletteEntries = record.u32(8);
            }
        } else {
            ++out.leftOut;
        }
        offset += size;
    }
    if (!ended) {
        // An end record without a palette: its counts, the palette's offset, its own size.
        for (const uint32_t field : {uint32_t(Emr::Eof), kEofSize, 0u, 16u, kEofSize})
            append32(out.bits, field);
        ++records;
    }
    put32(out.bits, kBytesAt, uint32_t(out.bits.size()));
    put32(out.bits, kRecordsAt, records);
    put32(out.bits, kPaletteEntriesAt, paletteEntries);
    return out;
}

}  // namespace kes
