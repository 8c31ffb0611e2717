// Windows metafiles: handles, the record scan, playing one record straight into a context, and
// turning a Windows metafile into an enhanced one by playing it on a recording context.
// Parameters of a record are 16-bit words, most of them in reverse order of the call's
// arguments (y before x, bottom before top).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_recorder.h"
#include "metafile_wmf_recorder.h"
#include "win32/headless/metafile.h"

using namespace headless;
using namespace headless::meta;

namespace {

/// Whether bytes begin with a Windows-metafile header that we play.
bool validHeader(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    if (bytes.size() < kMetaHeaderSize) return false;
    const uint16_t type = r.u16(0), words = r.u16(2), version = r.u16(4);
    const bool kept = type == uint16_t(MetaKind::Memory) || type == uint16_t(MetaKind::Disk);
    return kept && words == kMetaHeaderWords && (version == kMetaVersion1 || version == kMetaVersion3);
}

/// Calls `visit` with each whole record after the header until the end record, a record below
/// its minimum size or one past the end; false when the scan stopped on a bad record.
bool scanRecords(std::span<const uint8_t> bytes, const std::function<bool(const uint8_t*, size_t)>& visit) {
    Reader r(bytes);
    size_t offset = kMetaHeaderSize;
    while (offset + 6 <= bytes.size()) {
        const uint32_t words = r.u32(offset);
        if (words < 3 || words > (bytes.size() - offset) / 2) return false;
        if (r.u16(offset + 4) == uint16_t(Meta::Eof)) return true;
        if (!visit(bytes.data() + offset, size_t(words) * 2)) return true;
        offset += size_t(words) * 2;
    }
    return true;
}

/// How many objects a metafile may make: its header's count, but never more than it has records.
size_t handleCount(std::span<const uint8_t> bytes) {
    return std::min<size_t>(Reader(bytes).u16(10), bytes.size() / 6);
}

/// One record's parameters, read by word index; a read past the record reads as 0.
class Params {
  public:
    Params(const uint8_t* record, size_t bytes)
        : r_(std::span<const uint8_t>(record, bytes)), count_((bytes - 6) / 2) {}
    size_t count() const { return count_; }
    /// Whether the record has at least this many parameters.
    bool has(size_t words) const { return count_ >= words; }
    int16_t operator[](size_t i) { return i < count_ ? r_.i16(6 + i * 2) : 0; }
    uint16_t word(size_t i) { return uint16_t((*this)[i]); }
    uint32_t dword(size_t i) { return uint32_t(word(i)) | (uint32_t(word(i + 1)) << 16); }
    /// The bytes from word `i` to the end of the record.
    std::span<const uint8_t> tail(size_t i) {
        if (i > count_) return {};
        return r_.slice(6 + i * 2, count_ * 2 - i * 2).value_or(std::span<const uint8_t>());
    }
    /// Points stored as x, y word pairs from word `i`; nothing when they do not fit.
    std::optional<std::vector<POINT>> points(size_t i, size_t n) {
        if (i > count_ || n > (count_ - i) / 2) return std::nullopt;
        std::vector<POINT> out;
        out.reserve(n);
        for (size_t k = 0; k < n; ++k) out.push_back(POINT{(*this)[i + 2 * k], (*this)[i + 2 * k + 1]});
        return out;
    }

  private:
    Reader r_;
    size_t count_;
};

/// A packed bitmap from word `i` to the end of the record, checked; nothing when it does not fit.
struct PackedDib {
    const BITMAPINFO* info;
    const void* bits;
};
std::optional<PackedDib> packedDib(std::span<const uint8_t> bytes, std::vector<uint8_t>& copy) {
    const auto dib = checkedPackedDib(bytes);
    if (!dib) return std::nullopt;
    // Read from a copy, at the alignment the header asks.
    copy.assign(bytes.begin(), bytes.begin() + long(dib->headerBytes + dib->imageBytes));
    return PackedDib{reinterpret_cast<const BITMAPINFO*>(copy.data()), copy.data() + dib->headerBytes};
}

/// Puts a new object in the first free entry; without one it is let go.
void keepObject(HANDLETABLE* table, UINT objects, HGDIOBJ object) {
    if (!object) return;
    for (UINT i = 0; table && i < objects; ++i) {
        if (!table->objectHandle[i]) {
            table->objectHandle[i] = object;
            return;
        }
    }
    DeleteObject(object);
}

HGDIOBJ tableEntry(HANDLETABLE* table, UINT objects, uint16_t index) {
    return table && index < objects ? table->objectHandle[index] : nullptr;
}

HFONT fontOf(Params& p) {
    LOGFONTW font{};
    font.lfHeight = p[0];
    font.lfWidth = p[1];
    font.lfEscapement = p[2];
    font.lfOrientation = p[3];
    font.lfWeight = p[4];
    const std::span<const uint8_t> rest = p.tail(5);
    auto byteAt = [&](size_t i) { return i < rest.size() ? rest[i] : uint8_t{0}; };
    font.lfItalic = byteAt(0);
    font.lfUnderline = byteAt(1);
    font.lfStrikeOut = byteAt(2);
    font.lfCharSet = byteAt(3);
    font.lfOutPrecision = byteAt(4);
    font.lfClipPrecision = byteAt(5);
    font.lfQuality = byteAt(6);
    font.lfPitchAndFamily = byteAt(7);
    for (size_t i = 0; i + 1 < size_t(LF_FACESIZE) && byteAt(8 + i); ++i) font.lfFaceName[i] = byteAt(8 + i);
    return CreateFontIndirectW(&font);
}

void textOut(HDC hdc, int x, int y, UINT options, const RECT* clip, std::span<const uint8_t> text,
             const INT* dx) {
    std::u16string wide(text.begin(), text.end());
    ExtTextOutW(hdc, x, y, options, clip, reinterpret_cast<LPCWSTR>(wide.data()), UINT(wide.size()), dx);
}

/// The bitmap records: source and destination by word index, the bitmap from `dibAt`.
/// Draws a packed bitmap; the rectangles hold origins and extents.
void playDib(HDC hdc, Params& p, DWORD rop, RECT dest, RECT source, size_t dibAt,
             SkippedPixels skipped = SkippedPixels::ByDrawing) {
    std::vector<uint8_t> copy;
    const auto dib = packedDib(p.tail(dibAt), copy);
    if (!dib) return;
    stretchDibits(hdc, dest.left, dest.top, dest.right, dest.bottom, source.left, source.top, source.right,
                  source.bottom, dib->bits, dib->info, DIB_RGB_COLORS, rop, skipped);
}

BOOL playTextOut(HDC hdc, Params& p) {
    if (!p.has(1) || p[0] < 0) return FALSE;
    const size_t count = size_t(p[0]), words = (count + 1) / 2;
    if (!p.has(1 + words + 2)) return FALSE;
    textOut(hdc, p[1 + words + 1], p[1 + words], 0, nullptr, p.tail(1).first(count), nullptr);
    return TRUE;
}

BOOL playExtTextOut(HDC hdc, Params& p) {
    if (!p.has(4) || p[2] < 0) return FALSE;
    const UINT options = p.word(3);
    const size_t count = size_t(p[2]);
    const bool withRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    const size_t textAt = withRect ? 8 : 4, words = (count + 1) / 2;
    if (!p.has(textAt + words)) return FALSE;
    const RECT clip{p[4], p[5], p[6], p[7]};
    std::vector<INT> dx;
    if (p.has(textAt + words + count))
        for (size_t i = 0; i < count; ++i) dx.push_back(p[textAt + words + i]);
    textOut(hdc, p[1], p[0], options & (ETO_OPAQUE | ETO_CLIPPED), withRect ? &clip : nullptr,
            p.tail(textAt).first(count), dx.empty() ? nullptr : dx.data());
    return TRUE;
}

BOOL playPoly(HDC hdc, Meta function, Params& p) {
    if (!p.has(1) || p[0] < 0) return FALSE;
    const auto points = p.points(1, size_t(p[0]));
    if (!points) return FALSE;
    const int count = int(points->size());
    return function == Meta::Polygon ? Polygon(hdc, points->data(), count)
                                     : Polyline(hdc, points->data(), count);
}

BOOL playPolyPolygon(HDC hdc, Params& p) {
    if (!p.has(1) || p[0] < 0) return FALSE;
    const size_t polygons = size_t(p[0]);
    if (!p.has(1 + polygons)) return FALSE;
    std::vector<INT> counts;
    size_t total = 0;
    for (size_t i = 0; i < polygons; ++i) {
        if (p[1 + i] < 0) return FALSE;
        counts.push_back(p[1 + i]);
        total += size_t(p[1 + i]);
    }
    const auto points = p.points(1 + polygons, total);
    return points && PolyPolygon(hdc, points->data(), counts.data(), int(counts.size()));
}

BOOL selectEntry(HDC hdc, bool palette, HANDLETABLE* table, UINT objects, Params& p) {
    if (!p.has(1)) return FALSE;
    HGDIOBJ object = tableEntry(table, objects, p.word(0));
    if (!object) return FALSE;
    if (palette) return SelectPalette(hdc, static_cast<HPALETTE>(object), TRUE) != nullptr;
    return SelectObject(hdc, object) != nullptr;
}

BOOL deleteEntry(HANDLETABLE* table, UINT objects, Params& p) {
    if (!p.has(1) || !table || p.word(0) >= objects) return FALSE;
    HGDIOBJ& entry = table->objectHandle[p.word(0)];
    if (!entry) return FALSE;
    DeleteObject(entry);
    entry = nullptr;
    return TRUE;
}

/// One record being played: the context, the record's parameters and the handle table.
struct Record {
    HDC dc;
    Meta function;
    Params& p;
    HANDLETABLE* table;
    UINT objects;

    /// Whether the record has the parameters it needs before it can be played.
    bool needs(size_t words) const { return p.count() >= words; }
    void keep(HGDIOBJ object) const { keepObject(table, objects, object); }
};

BOOL playArc(Record& r) {
    if (!r.needs(8)) return FALSE;
    Params& p = r.p;
    auto draw = r.function == Meta::Arc ? Arc : r.function == Meta::Pie ? Pie : Chord;
    return draw(r.dc, p[7], p[6], p[5], p[4], p[3], p[2], p[1], p[0]);
}

BOOL selectClipRegion(Record& r) {
    if (!r.needs(1)) return FALSE;
    // Index 0 of a region-less table, or a missing region, clears the clip.
    HGDIOBJ region = tableEntry(r.table, r.objects, r.p.word(0));
    return SelectClipRgn(r.dc, GetObjectType(region) == OBJ_REGION ? static_cast<HRGN>(region) : nullptr) !=
           ERROR;
}

BOOL createBrush(Record& r) {
    if (!r.needs(4)) return FALSE;
    const LOGBRUSH brush{playableBrushStyle(r.p.word(0)), r.p.dword(1), ULONG_PTR(r.p.word(3))};
    r.keep(CreateBrushIndirect(&brush));
    return TRUE;
}

BOOL makePalette(Record& r) {
    if (!r.needs(2)) return FALSE;
    const size_t count = r.p.word(1);
    if (count == 0 || !r.needs(2 + count * 2)) return FALSE;
    r.keep(createPalette(r.p.tail(2).first(count * 4)));
    return TRUE;
}

BOOL createPatternBrush(Record& r) {
    std::vector<uint8_t> copy;
    const auto dib = r.needs(2) ? packedDib(r.p.tail(2), copy) : std::nullopt;
    // A pattern that cannot be made still takes its entry, so that later indices hold.
    HGDIOBJ brush = nullptr;
    const BITMAPINFOHEADER* header = dib ? &dib->info->bmiHeader : nullptr;
    if (header && r.p.word(0) == BS_PATTERN && header->biBitCount == 1 && header->biSize >= 40) {
        // A plain pattern of one bit takes the text and background colours of the context.
        const LONG width = header->biWidth, height = header->biHeight;
        HDC memory = CreateCompatibleDC(nullptr);
        const HBITMAP bits = CreateBitmap(width, std::abs(height), 1, 1, nullptr);
        const HGDIOBJ previous = SelectObject(memory, bits);
        StretchDIBits(memory, 0, 0, width, std::abs(height), 0, 0, width, std::abs(height), dib->bits,
                      dib->info, DIB_RGB_COLORS, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
        brush = CreatePatternBrush(bits);
        DeleteObject(bits);
    } else if (dib) {
        brush = CreateDIBPatternBrushPt(copy.data(), DIB_RGB_COLORS);
    }
    r.keep(brush ? brush : CreateSolidBrush(0));
    return brush != nullptr;
}

BOOL playStretchDib(Record& r) {
    if (!r.needs(11)) return FALSE;
    Params& p = r.p;
    playDib(r.dc, p, p.dword(0), RECT{p[10], p[9], p[8], p[7]}, RECT{p[6], p[5], p[4], p[3]}, 11);
    return TRUE;
}

BOOL playDibStretchBlt(Record& r) {
    if (!r.needs(10)) return FALSE;
    Params& p = r.p;
    // Without a bitmap a reserved word stands before the destination.
    if (p.count() <= 11) return r.needs(11) && PatBlt(r.dc, p[10], p[9], p[8], p[7], p.dword(0));
    playDib(r.dc, p, p.dword(0), RECT{p[9], p[8], p[7], p[6]}, RECT{p[5], p[4], p[3], p[2]}, 10);
    return TRUE;
}

BOOL playDibBitBlt(Record& r) {
    if (!r.needs(8)) return FALSE;
    Params& p = r.p;
    if (p.count() <= 9) return r.needs(9) && PatBlt(r.dc, p[8], p[7], p[6], p[5], p.dword(0));
    playDib(r.dc, p, p.dword(0), RECT{p[7], p[6], p[5], p[4]}, RECT{p[3], p[2], p[5], p[4]}, 8);
    return TRUE;
}

BOOL playSetDibToDevice(Record& r) {
    Params& p = r.p;
    if (!r.needs(9) || p[2] != 0) return FALSE;
    playDib(r.dc, p, SRCCOPY, RECT{p[8], p[7], p[6], p[5]}, RECT{p[4], p[3], p[6], p[5]}, 9,
            SkippedPixels::Kept);
    return TRUE;
}

/// A region record: its box and its scans, each a band of rows with pairs of column edges.
BOOL createRegion(Record& r) {
    Params& p = r.p;
    // Words 0 to 3 chain, kind and count the object; 4 is its size in bytes, 5 the scan count,
    // 6 the widest scan, 7 to 10 the box; the scans follow.
    std::vector<pixman_box32_t> boxes;
    const size_t scans = r.needs(11) ? size_t(p.word(5)) : 0;
    size_t at = 11;
    for (size_t scan = 0; scan < scans; ++scan) {
        if (!p.has(at + 3)) break;
        const size_t edges = p.word(at);
        const int top = p[at + 1], bottom = p[at + 2];
        if (!p.has(at + 3 + edges + 1)) break;
        for (size_t e = 0; e + 1 < edges; e += 2) {
            const int left = p[at + 3 + e], right = p[at + 4 + e];
            if (right > left && bottom > top) boxes.push_back(pixman_box32_t{left, top, right, bottom});
        }
        at += 3 + edges + 1;
    }
    auto region = std::make_shared<Region>();
    region->pixels = PixelSet::fromBoxes(boxes);
    // A region that cannot be read still takes its entry, so that later indices hold.
    r.keep(static_cast<HRGN>(addObject(std::move(region))));
    return TRUE;
}

/// The region and brush that a region-painting record names, when both are there.
HRGN regionEntry(Record& r, size_t i) {
    HGDIOBJ region = tableEntry(r.table, r.objects, r.p.word(i));
    return GetObjectType(region) == OBJ_REGION ? static_cast<HRGN>(region) : nullptr;
}

BOOL paintRegion(Record& r) {
    // The parameters run backwards: the stroke's height and width, then the brush, then the
    // region, whichever of them the function has.
    const bool brushed = r.function == Meta::FillRegion || r.function == Meta::FrameRegion;
    const size_t count = r.function == Meta::FrameRegion ? 4 : brushed ? 2 : 1;
    if (!r.needs(count)) return FALSE;
    const HRGN region = regionEntry(r, count - 1);
    const auto brush =
        static_cast<HBRUSH>(brushed ? tableEntry(r.table, r.objects, r.p.word(count - 2)) : nullptr);
    if (!region || (brushed && GetObjectType(brush) != OBJ_BRUSH)) return FALSE;
    switch (r.function) {
        case Meta::FillRegion:
            return FillRgn(r.dc, region, brush);
        case Meta::FrameRegion:
            return FrameRgn(r.dc, region, brush, r.p[1], r.p[0]);
        case Meta::InvertRegion:
            return InvertRgn(r.dc, region);
        default:
            return PaintRgn(r.dc, region);
    }
}

/// The blits of the first metafiles, whose source is a device-dependent bitmap: its kind, width,
/// height, bytes a row, planes and bits a pixel, then the rows from the top.
BOOL playBitmapBlit(Record& r) {
    const bool stretched = r.function == Meta::StretchBlt;
    Params& p = r.p;
    const size_t fixed = stretched ? 10 : 8;
    if (!r.needs(fixed + 5)) return FALSE;
    const RECT dest = stretched ? RECT{p[9], p[8], p[7], p[6]} : RECT{p[7], p[6], p[5], p[4]};
    const RECT source = stretched ? RECT{p[5], p[4], p[3], p[2]} : RECT{p[3], p[2], p[5], p[4]};
    // The bitmap's kind word comes first and is always 0.
    const int width = p[fixed + 1], height = p[fixed + 2], rowBytes = p[fixed + 3];
    const int planes = p.word(fixed + 4) & 0xFF, bits = p.word(fixed + 4) >> 8;
    if (width <= 0 || height <= 0 || planes != 1 || rowBytes <= 0 || (bits != 1 && bits != 24 && bits != 32))
        return FALSE;
    const std::span<const uint8_t> pixels = p.tail(fixed + 5);
    if (pixels.size() / size_t(rowBytes) < size_t(height) ||
        size_t(rowBytes) * 8 < size_t(width) * size_t(bits))
        return FALSE;
    const BITMAP bitmap{0, width, height, rowBytes, 1, WORD(bits), const_cast<uint8_t*>(pixels.data())};
    const HBITMAP image = CreateBitmapIndirect(&bitmap);
    const HDC memory = CreateCompatibleDC(r.dc);
    const HGDIOBJ previous = SelectObject(memory, image);
    StretchBlt(r.dc, dest.left, dest.top, dest.right, dest.bottom, memory, source.left, source.top,
               source.right, source.bottom, p.dword(0));
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(image);
    return TRUE;
}

/// The palette records of a Windows metafile work on the palette selected now.
BOOL paletteRecord(Record& r) {
    const auto palette = static_cast<HPALETTE>(GetCurrentObject(r.dc, OBJ_PAL));
    if (r.function == Meta::ResizePalette) return r.needs(1) && ResizePalette(palette, r.p.word(0));
    // The first entry, the count, then four bytes an entry.
    if (!r.needs(2)) return FALSE;
    const size_t count = r.p.word(1);
    if (!r.needs(2 + count * 2)) return FALSE;
    const std::span<const uint8_t> bytes = r.p.tail(2).first(count * 4);
    std::vector<PALETTEENTRY> entries(count);
    std::memcpy(entries.data(), bytes.data(), bytes.size());
    if (r.function == Meta::AnimatePalette)
        return AnimatePalette(palette, r.p.word(0), UINT(count), entries.data());
    return SetPaletteEntries(palette, r.p.word(0), UINT(count), entries.data()) != 0;
}

/// The pattern brush of the first metafiles: a device-dependent bitmap's kind, width, height,
/// bytes a row, planes and bits a pixel, a pointer and reserved bytes, then the rows.
BOOL createBitmapPatternBrush(Record& r) {
    constexpr size_t kBitsAt = 16;  // words: the bitmap's 7, then 18 reserved bytes
    HGDIOBJ brush = nullptr;
    if (r.needs(kBitsAt)) {
        const int width = r.p[1], height = r.p[2], rowBytes = r.p[3];
        const int planes = r.p.word(4) & 0xFF, bits = r.p.word(4) >> 8;
        const std::span<const uint8_t> rows = r.p.tail(kBitsAt);
        if (width > 0 && height > 0 && rowBytes > 0 && planes == 1 &&
            (bits == 1 || bits == 24 || bits == 32) && rows.size() / size_t(rowBytes) >= size_t(height) &&
            size_t(rowBytes) * 8 >= size_t(width) * size_t(bits)) {
            const BITMAP bitmap{0, width, height, rowBytes, 1, WORD(bits), const_cast<uint8_t*>(rows.data())};
            const HBITMAP image = CreateBitmapIndirect(&bitmap);
            brush = CreatePatternBrush(image);
            DeleteObject(image);
        }
    }
    // A pattern that cannot be made still takes its entry, so that later indices hold.
    r.keep(brush ? brush : CreateSolidBrush(0));
    return brush != nullptr;
}

struct RecordHandler {
    Meta function;
    BOOL (*play)(Record& r);
};

constexpr RecordHandler kRecordHandlers[] = {
    {Meta::SetBkColor,
     [](Record& r) -> BOOL { return r.needs(2) && SetBkColor(r.dc, r.p.dword(0)) != CLR_INVALID; }},
    {Meta::SetTextColor,
     [](Record& r) -> BOOL { return r.needs(2) && SetTextColor(r.dc, r.p.dword(0)) != CLR_INVALID; }},
    {Meta::SetBkMode, [](Record& r) -> BOOL { return r.needs(1) && SetBkMode(r.dc, r.p[0]); }},
    {Meta::SetMapMode, [](Record& r) -> BOOL { return r.needs(1) && SetMapMode(r.dc, r.p[0]); }},
    {Meta::SetRop2, [](Record& r) -> BOOL { return r.needs(1) && SetROP2(r.dc, r.p[0]); }},
    {Meta::SetPolyFillMode, [](Record& r) -> BOOL { return r.needs(1) && SetPolyFillMode(r.dc, r.p[0]); }},
    {Meta::SetStretchBltMode,
     [](Record& r) -> BOOL { return r.needs(1) && SetStretchBltMode(r.dc, r.p[0]); }},
    {Meta::SetTextCharExtra,
     [](Record& r) -> BOOL { return r.needs(1) && (SetTextCharacterExtra(r.dc, r.p[0]), TRUE); }},
    {Meta::SetTextAlign,
     [](Record& r) -> BOOL { return r.needs(1) && (SetTextAlign(r.dc, r.p.word(0)), TRUE); }},
    {Meta::SetWindowOrg,
     [](Record& r) -> BOOL { return r.needs(2) && SetWindowOrgEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::SetWindowExt,
     [](Record& r) -> BOOL { return r.needs(2) && SetWindowExtEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::SetViewportOrg,
     [](Record& r) -> BOOL { return r.needs(2) && SetViewportOrgEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::SetViewportExt,
     [](Record& r) -> BOOL { return r.needs(2) && SetViewportExtEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::OffsetWindowOrg,
     [](Record& r) -> BOOL { return r.needs(2) && OffsetWindowOrgEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::OffsetViewportOrg,
     [](Record& r) -> BOOL { return r.needs(2) && OffsetViewportOrgEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::ScaleWindowExt,
     [](Record& r) -> BOOL {
         return r.needs(4) && ScaleWindowExtEx(r.dc, r.p[3], r.p[2], r.p[1], r.p[0], nullptr);
     }},
    {Meta::ScaleViewportExt,
     [](Record& r) -> BOOL {
         return r.needs(4) && ScaleViewportExtEx(r.dc, r.p[3], r.p[2], r.p[1], r.p[0], nullptr);
     }},
    {Meta::LineTo, [](Record& r) -> BOOL { return r.needs(2) && LineTo(r.dc, r.p[1], r.p[0]); }},
    {Meta::MoveTo, [](Record& r) -> BOOL { return r.needs(2) && MoveToEx(r.dc, r.p[1], r.p[0], nullptr); }},
    {Meta::ExcludeClipRect,
     [](Record& r) -> BOOL {
         return r.needs(4) && ExcludeClipRect(r.dc, r.p[3], r.p[2], r.p[1], r.p[0]) != ERROR;
     }},
    {Meta::IntersectClipRect,
     [](Record& r) -> BOOL {
         return r.needs(4) && IntersectClipRect(r.dc, r.p[3], r.p[2], r.p[1], r.p[0]) != ERROR;
     }},
    {Meta::Arc, playArc},
    {Meta::Pie, playArc},
    {Meta::Chord, playArc},
    {Meta::Ellipse,
     [](Record& r) -> BOOL { return r.needs(4) && Ellipse(r.dc, r.p[3], r.p[2], r.p[1], r.p[0]); }},
    {Meta::Rectangle,
     [](Record& r) -> BOOL { return r.needs(4) && Rectangle(r.dc, r.p[3], r.p[2], r.p[1], r.p[0]); }},
    {Meta::RoundRect,
     [](Record& r) -> BOOL {
         return r.needs(6) && RoundRect(r.dc, r.p[5], r.p[4], r.p[3], r.p[2], r.p[1], r.p[0]);
     }},
    {Meta::SetPixel,
     [](Record& r) -> BOOL {
         return r.needs(4) && SetPixel(r.dc, r.p[3], r.p[2], r.p.dword(0)) != CLR_INVALID;
     }},
    {Meta::FloodFill,
     [](Record& r) -> BOOL { return r.needs(4) && FloodFill(r.dc, r.p[3], r.p[2], r.p.dword(0)); }},
    {Meta::ExtFloodFill,
     [](Record& r) -> BOOL {
         return r.needs(5) && ExtFloodFill(r.dc, r.p[4], r.p[3], r.p.dword(1), r.p.word(0));
     }},
    {Meta::PatBlt,
     [](Record& r) -> BOOL {
         return r.needs(6) && PatBlt(r.dc, r.p[5], r.p[4], r.p[3], r.p[2], r.p.dword(0));
     }},
    {Meta::SaveDc, [](Record& r) -> BOOL { return SaveDC(r.dc) != 0; }},
    {Meta::RestoreDc, [](Record& r) -> BOOL { return r.needs(1) && RestoreDC(r.dc, r.p[0]); }},
    {Meta::TextOut, [](Record& r) { return playTextOut(r.dc, r.p); }},
    {Meta::ExtTextOut, [](Record& r) { return playExtTextOut(r.dc, r.p); }},
    {Meta::Polygon, [](Record& r) { return playPoly(r.dc, r.function, r.p); }},
    {Meta::Polyline, [](Record& r) { return playPoly(r.dc, r.function, r.p); }},
    {Meta::PolyPolygon, [](Record& r) { return playPolyPolygon(r.dc, r.p); }},
    {Meta::SelectObject, [](Record& r) { return selectEntry(r.dc, false, r.table, r.objects, r.p); }},
    {Meta::SelectPalette, [](Record& r) { return selectEntry(r.dc, true, r.table, r.objects, r.p); }},
    {Meta::SelectClipRegion, selectClipRegion},
    {Meta::DeleteObject, [](Record& r) { return deleteEntry(r.table, r.objects, r.p); }},
    {Meta::RealizePalette, [](Record& r) -> BOOL { return RealizePalette(r.dc), TRUE; }},
    {Meta::CreatePenIndirect,
     [](Record& r) -> BOOL {
         return r.needs(5) && (r.keep(CreatePen(r.p.word(0), r.p[1], r.p.dword(3))), true);
     }},
    {Meta::CreateBrushIndirect, createBrush},
    {Meta::CreateFontIndirect, [](Record& r) -> BOOL { return r.needs(9) && (r.keep(fontOf(r.p)), true); }},
    {Meta::CreatePalette, makePalette},
    {Meta::DibCreatePatternBrush, createPatternBrush},
    {Meta::CreateRegion, createRegion},
    {Meta::CreatePatternBrush, createBitmapPatternBrush},
    {Meta::SetPalEntries, paletteRecord},
    {Meta::AnimatePalette, paletteRecord},
    {Meta::ResizePalette, paletteRecord},
    // Relative coordinates are not used by any drawing call, and escapes draw nothing.
    {Meta::SetRelAbs, [](Record&) -> BOOL { return TRUE; }},
    {Meta::Escape, [](Record&) -> BOOL { return TRUE; }},
    {Meta::FillRegion, paintRegion},
    {Meta::FrameRegion, paintRegion},
    {Meta::InvertRegion, paintRegion},
    {Meta::PaintRegion, paintRegion},
    {Meta::OffsetClipRgn,
     [](Record& r) -> BOOL { return r.needs(2) && OffsetClipRgn(r.dc, r.p[1], r.p[0]) != ERROR; }},
    {Meta::SetTextJustification,
     [](Record& r) -> BOOL { return r.needs(2) && SetTextJustification(r.dc, r.p[1], r.p[0]); }},
    {Meta::SetMapperFlags,
     [](Record& r) -> BOOL { return r.needs(2) && (SetMapperFlags(r.dc, r.p.dword(0)), TRUE); }},
    {Meta::SetLayout,
     [](Record& r) -> BOOL { return r.needs(2) && SetLayout(r.dc, r.p.dword(0)) != GDI_ERROR; }},
    {Meta::BitBlt, playBitmapBlit},
    {Meta::StretchBlt, playBitmapBlit},
    {Meta::StretchDib, playStretchDib},
    {Meta::DibStretchBlt, playDibStretchBlt},
    {Meta::DibBitBlt, playDibBitBlt},
    {Meta::SetDibToDev, playSetDibToDevice},
};

BOOL playRecord(HDC hdc, HANDLETABLE* table, const uint8_t* record, size_t bytes, UINT objects) {
    Params p(record, bytes);
    const auto function = Meta(Reader(std::span<const uint8_t>(record, bytes)).u16(4));
    Record r{hdc, function, p, table, objects};
    for (const RecordHandler& handler : kRecordHandlers)
        if (handler.function == function) return handler.play(r);
    // Records we do not draw are passed over, the old bitmap objects among them: like the
    // system's player, we give those no entry of the table.
    return TRUE;
}

/// A length in 0.01 mm in whole pixels of a device of that resolution and size, at least one.
int pixels(int64_t hundredths, int resolution, int millimetres) {
    const double exact = double(hundredths) * resolution / (std::max(millimetres, 1) * 100.0);
    return int(std::clamp(std::round(exact), 1.0, double(INT32_MAX)));
}

std::shared_ptr<WinMetafile> metafileOf(HMETAFILE handle) { return find<WinMetafile>(handle); }

/// Runs every record of a metafile with a handle table of its own, freed afterwards. The
/// context's objects are selected back; its mapping and colours stay as the records left them.
BOOL enumerate(HDC hdc, const std::shared_ptr<WinMetafile>& m,
               const std::function<bool(HANDLETABLE*, METARECORD*, UINT)>& visit) {
    const size_t objects = handleCount(m->bits);
    std::vector<HGDIOBJ> handles(std::max<size_t>(objects, 1), nullptr);
    auto* table = reinterpret_cast<HANDLETABLE*>(handles.data());
    const HGDIOBJ pen = GetCurrentObject(hdc, OBJ_PEN), brush = GetCurrentObject(hdc, OBJ_BRUSH);
    const HGDIOBJ font = GetCurrentObject(hdc, OBJ_FONT), palette = GetCurrentObject(hdc, OBJ_PAL);
    std::vector<uint8_t> record;
    const bool whole = scanRecords(m->bits, [&](const uint8_t* bytes, size_t size) {
        // Each record is handed out in storage of its own, aligned as the record type asks.
        record.assign(bytes, bytes + size);
        record.resize(std::max(size, sizeof(METARECORD)), 0);
        return visit(table, reinterpret_cast<METARECORD*>(record.data()), UINT(objects));
    });
    for (HGDIOBJ object : {pen, brush, font})
        if (object) SelectObject(hdc, object);
    if (palette) SelectPalette(hdc, static_cast<HPALETTE>(palette), TRUE);
    for (HGDIOBJ object : handles)
        if (object) DeleteObject(object);
    return whole ? TRUE : FALSE;
}

}  // namespace

extern "C" {

HMETAFILE WINAPI SetMetaFileBitsEx(UINT size, const BYTE* data) {
    if (!data || !validHeader(std::span<const uint8_t>(data, size))) return nullptr;
    auto metafile = std::make_shared<WinMetafile>();
    metafile->bits.assign(data, data + size);
    return static_cast<HMETAFILE>(addObject(std::move(metafile)));
}

UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID data) {
    auto m = metafileOf(metafile);
    if (!m) return 0;
    if (!data) return UINT(m->bits.size());
    const size_t n = std::min<size_t>(size, m->bits.size());
    std::memcpy(data, m->bits.data(), n);
    return UINT(n);
}

BOOL WINAPI DeleteMetaFile(HMETAFILE metafile) {
    return metafileOf(metafile) ? removeObject(metafile) : FALSE;
}

BOOL WINAPI PlayMetaFileRecord(HDC hdc, LPHANDLETABLE table, LPMETARECORD record, UINT objects) {
    if (!record || record->rdSize < 3 || !findDc(hdc)) return FALSE;
    return playRecord(hdc, table, reinterpret_cast<const uint8_t*>(record), size_t(record->rdSize) * 2,
                      objects);
}

BOOL WINAPI PlayMetaFile(HDC hdc, HMETAFILE metafile) {
    auto m = metafileOf(metafile);
    if (!m || !findDc(hdc)) return FALSE;
    return enumerate(hdc, m, [&](HANDLETABLE* table, METARECORD* record, UINT objects) {
        PlayMetaFileRecord(hdc, table, record, objects);
        return true;
    });
}

BOOL WINAPI EnumMetaFile(HDC hdc, HMETAFILE metafile, MFENUMPROC callback, LPARAM data) {
    auto m = metafileOf(metafile);
    if (!m || !callback) return FALSE;
    return enumerate(hdc, m, [&](HANDLETABLE* table, METARECORD* record, UINT objects) {
        return callback(hdc, table, record, int(objects), data) != 0;
    });
}

HENHMETAFILE WINAPI SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference,
                                       const METAFILEPICT* picture) {
    if (!data || !validHeader(std::span<const uint8_t>(data, size))) return nullptr;
    const bool sized = picture && (picture->mm == MM_ISOTROPIC || picture->mm == MM_ANISOTROPIC) &&
                       picture->xExt > 0 && picture->yExt > 0;
    const RECT frame{0, 0, sized ? picture->xExt : 0, sized ? picture->yExt : 0};
    const HDC hdc = CreateEnhMetaFileW(reference, nullptr, sized ? &frame : nullptr, nullptr);
    if (!hdc) return nullptr;
    if (picture && picture->mm >= MM_TEXT && picture->mm <= MM_ANISOTROPIC) SetMapMode(hdc, picture->mm);
    if (sized) {
        // The picture's size in the reference device's pixels.
        SetViewportExtEx(
            hdc, pixels(picture->xExt, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, HORZSIZE)),
            pixels(picture->yExt, GetDeviceCaps(hdc, VERTRES), GetDeviceCaps(hdc, VERTSIZE)), nullptr);
    }
    auto m = std::make_shared<WinMetafile>();
    m->bits.assign(data, data + size);
    enumerate(hdc, m, [&](HANDLETABLE* table, METARECORD* record, UINT objects) {
        PlayMetaFileRecord(hdc, table, record, objects);
        return true;
    });
    return CloseEnhMetaFile(hdc);
}

UINT WINAPI GetWinMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE data, INT mapMode, HDC reference) {
    ENHMETAHEADER header{};
    if (!GetEnhMetaFileHeader(metafile, sizeof header, &header) || mapMode < MM_TEXT ||
        mapMode > MM_ANISOTROPIC)
        return 0;
    if (reference && !findDc(reference)) return 0;
    const HDC hdc = CreateCompatibleDC(reference);
    if (!hdc) return 0;
    adopt(hdc, std::make_unique<WinRecorder>(hdc));
    // The picture covers its frame in the reference device's pixels. In the scalable modes the
    // window is that size and the viewport is left to whoever plays it.
    const HDC device = reference ? reference : hdc;
    const int64_t wide = std::max<int64_t>(int64_t{header.rclFrame.right} - header.rclFrame.left, 1);
    const int64_t high = std::max<int64_t>(int64_t{header.rclFrame.bottom} - header.rclFrame.top, 1);
    const int w = pixels(wide, GetDeviceCaps(device, HORZRES), GetDeviceCaps(device, HORZSIZE));
    const int h = pixels(high, GetDeviceCaps(device, VERTRES), GetDeviceCaps(device, VERTSIZE));
    SetMapMode(hdc, mapMode);
    if (mapMode == MM_ISOTROPIC || mapMode == MM_ANISOTROPIC) {
        SetWindowOrgEx(hdc, 0, 0, nullptr);
        SetWindowExtEx(hdc, w, h, nullptr);
        // Drawn here at one unit to the pixel, without a record of it.
        findDc(hdc)->state.mapping.viewportExt = SIZE{w, h};
    }
    POINT corners[] = {{0, 0}, {w, h}};
    DPtoLP(hdc, corners, 2);
    const RECT target{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    PlayEnhMetaFile(hdc, metafile, &target);
    const std::vector<uint8_t> bits = release(hdc)->finish();
    DeleteDC(hdc);
    if (!data) return UINT(bits.size());
    const size_t n = std::min<size_t>(size, bits.size());
    std::memcpy(data, bits.data(), n);
    return UINT(n);
}

}  // extern "C"
