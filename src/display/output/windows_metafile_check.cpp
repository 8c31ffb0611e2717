// The walk of a Windows metafile: its header, then every record against a table of what each
// record function holds. Parameters are 16-bit words after the record's size and function.

#include <algorithm>
#include <vector>

#include "display/output/metafile_check_fields.h"
#include "display/output/stored_metafile_check.h"
#include "display/output/windows_metafile_layout.h"

namespace kes {

namespace {

using metafile_check::bitmapFits;
using metafile_check::Fields;
using metafile_check::put32;

/// Text options that add a rectangle to a text record.
constexpr uint16_t kOpaque = 0x2;
constexpr uint16_t kClipped = 0x4;
/// The characters of a font's face name, ended by a zero when shorter.
constexpr uint64_t kFaceNameBytes = 32;
constexpr uint64_t kFontFixedBytes = 18;
/// Brush style whose bitmap is given with colours of its own, whatever the usage says.
constexpr uint16_t kPatternStyle = 3;

/// What a record does to the object table.
enum class Objects { None, Makes, Frees };

/// One record being checked: its parameters, and the size of the object table.
struct Record {
    Fields f;
    uint32_t objects;
    /// The record's size in words, as its first field gives it.
    uint32_t words;

    [[nodiscard]] uint64_t parameters() const { return (f.size() - kMetaRecordHeaderBytes) / 2; }
    [[nodiscard]] uint16_t word(uint64_t i) const { return f.u16(kMetaRecordHeaderBytes + i * 2); }
    /// Whether n more words follow the first `from` parameters.
    [[nodiscard]] bool holds(uint64_t from, uint64_t n) const {
        return from <= parameters() && n <= parameters() - from;
    }
    /// An object index at parameter i: an entry of the table.
    [[nodiscard]] bool named(uint64_t i) const { return word(i) < objects; }
    /// The bytes from parameter i to the end.
    [[nodiscard]] Fields tail(uint64_t i) const {
        const uint64_t at = kMetaRecordHeaderBytes + i * 2;
        return f.part(at, f.size() - at);
    }
    /// A bitmap with its description and bits from parameter i to the end, read up to rows rows.
    [[nodiscard]] bool packedBitmap(uint64_t i, uint32_t usage, uint64_t rows = UINT64_MAX) const {
        if (i > parameters()) return false;
        const Fields packed = tail(i);
        const std::optional<metafile_check::BitmapNeeds> needs =
            metafile_check::bitmapNeeds(packed, usage, rows);
        return needs && needs->description <= packed.size() &&
               needs->bits <= packed.size() - needs->description;
    }
    /// An old device-dependent bitmap from parameter i: kind, width, height, bytes per row,
    /// planes and bits per pixel (a byte each), then the rows.
    [[nodiscard]] bool oldBitmap(uint64_t i, uint64_t headerBytes = 10) const {
        if (!holds(i, headerBytes / 2)) return false;
        const Fields bitmap = tail(i);
        const uint64_t width = uint16_t(std::max<int16_t>(bitmap.i16(2), 0));
        const uint64_t height = uint16_t(std::abs(int32_t{bitmap.i16(4)}));
        const uint64_t rowBytes = std::max<uint64_t>(bitmap.u16(6), (width * bitmap.u8(9) + 15) / 16 * 2);
        const uint64_t planes = std::max<uint8_t>(bitmap.u8(8), 1);
        return bitmap.holds(headerBytes, rowBytes * height * planes);
    }
    /// Whether this is the form of a blit without a source bitmap.
    [[nodiscard]] bool withoutSource(uint16_t function) const {
        return words == uint32_t(function >> 8) + kMetaRecordHeaderWords;
    }
};

using Check = bool (*)(const Record&);

struct Rule {
    MetaFunction function;
    /// The parameter words every record of the function has.
    uint32_t fixedWords;
    Check fits = nullptr;
    Objects objects = Objects::None;
};

bool firstNamed(const Record& r) { return r.named(0); }
bool twoNamed(const Record& r) { return r.named(0) && r.named(1); }
/// A count at parameter 0, then that many points of two words each.
bool points(const Record& r) { return r.holds(1, uint64_t{r.word(0)} * 2); }
/// Palette entries: the first entry and their count, then the entries of two words each.
bool entries(const Record& r) { return r.holds(2, uint64_t{r.word(1)} * 2); }

bool polyPolygon(const Record& r) {
    const uint16_t polygons = r.word(0);
    if (!r.holds(1, polygons)) return false;
    uint64_t sum = 0;
    for (uint16_t i = 0; i < polygons; ++i) sum += r.word(1 + i);
    return r.holds(1 + uint64_t{polygons}, sum * 2);
}

bool textOut(const Record& r) { return r.holds(1, (uint64_t{r.word(0)} + 1) / 2 + 2); }

bool extTextOut(const Record& r) {
    const uint64_t count = r.word(2);
    const uint64_t stringAt = 4 + ((r.word(3) & (kOpaque | kClipped)) ? 4 : 0);
    const uint64_t stringWords = (count + 1) / 2;
    if (!r.holds(stringAt, stringWords)) return false;
    // The advances, a word for each character, are there or are not; a part of them is not.
    const uint64_t rest = r.parameters() - stringAt - stringWords;
    return rest == 0 || rest >= count;
}

bool font(const Record& r) {
    // A face name shorter than its full length must end inside the record.
    const Fields all = r.tail(0);
    return all.size() >= kFontFixedBytes + kFaceNameBytes || all.zeroFrom(kFontFixedBytes);
}

bool region(const Record& r) {
    // Chain, kind, object count (2 words), size, scan count, largest scan, bounds (4 words); then
    // each scan: a count of x coordinates, top, bottom, the coordinates and the count again.
    constexpr uint64_t kRegionWords = 11;
    constexpr uint64_t kScanWords = 4;
    uint64_t at = kRegionWords;
    for (uint16_t scan = 0; scan < r.word(5); ++scan) {
        if (!r.holds(at, kScanWords)) return false;
        const uint64_t scanWords = kScanWords + r.word(at);
        if (!r.holds(at, scanWords)) return false;
        at += scanWords;
    }
    return true;
}

bool patternBrush(const Record& r) {
    const uint32_t usage = r.word(0) == kPatternStyle ? 0 : r.word(1);
    return r.packedBitmap(2, usage);
}

/// A blit of a device-independent bitmap whose parameters take `fixed` words before it, or one
/// more and no bitmap.
template <MetaFunction function, uint64_t fixed>
bool dibBlit(const Record& r) {
    if (r.withoutSource(uint16_t(function))) return r.holds(0, fixed + 1);
    return r.holds(0, fixed) && r.packedBitmap(fixed, 0);
}

template <MetaFunction function, uint64_t fixed>
bool oldBlit(const Record& r) {
    if (r.withoutSource(uint16_t(function))) return r.holds(0, fixed + 1);
    return r.holds(0, fixed) && r.oldBitmap(fixed);
}

// clang-format off
constexpr Rule kRules[] = {
    {MetaFunction::SaveDc, 0},
    {MetaFunction::RealizePalette, 0},
    {MetaFunction::SetPalEntries, 2, entries},
    {MetaFunction::CreatePalette, 2, entries, Objects::Makes},
    {MetaFunction::SetBkMode, 1},
    {MetaFunction::SetMapMode, 1},
    {MetaFunction::SetRop2, 1},
    {MetaFunction::SetPolyFillMode, 1},
    {MetaFunction::SetStretchBltMode, 1},
    {MetaFunction::SetTextCharExtra, 1},
    {MetaFunction::RestoreDc, 1},
    {MetaFunction::InvertRegion, 1, firstNamed},
    {MetaFunction::PaintRegion, 1, firstNamed},
    {MetaFunction::SelectClipRegion, 1, firstNamed},
    {MetaFunction::SelectObject, 1, firstNamed},
    {MetaFunction::SetTextAlign, 1},
    {MetaFunction::ResizePalette, 1},
    // Style and colour usage, then the bitmap.
    {MetaFunction::DibCreatePatternBrush, 2, patternBrush, Objects::Makes},
    {MetaFunction::SetLayout, 2},
    {MetaFunction::DeleteObject, 1, firstNamed, Objects::Frees},
    // A 14-byte bitmap header, 18 reserved bytes, then the rows.
    {MetaFunction::CreatePatternBrush, 16, [](const Record& r) { return r.oldBitmap(0, 32); }, Objects::Makes},
    {MetaFunction::SetBkColor, 2},
    {MetaFunction::SetTextColor, 2},
    {MetaFunction::SetTextJustification, 2},
    {MetaFunction::SetWindowOrg, 2},
    {MetaFunction::SetWindowExt, 2},
    {MetaFunction::SetViewportOrg, 2},
    {MetaFunction::SetViewportExt, 2},
    {MetaFunction::OffsetWindowOrg, 2},
    {MetaFunction::OffsetViewportOrg, 2},
    {MetaFunction::LineTo, 2},
    {MetaFunction::MoveTo, 2},
    {MetaFunction::OffsetClipRgn, 2},
    {MetaFunction::FillRegion, 2, twoNamed},
    {MetaFunction::SetMapperFlags, 2},
    {MetaFunction::SelectPalette, 1, firstNamed},
    {MetaFunction::CreatePenIndirect, 5, nullptr, Objects::Makes},
    {MetaFunction::CreateFontIndirect, 9, font, Objects::Makes},
    {MetaFunction::CreateBrushIndirect, 4, nullptr, Objects::Makes},
    {MetaFunction::Polygon, 1, points},
    {MetaFunction::Polyline, 1, points},
    {MetaFunction::ScaleWindowExt, 4},
    {MetaFunction::ScaleViewportExt, 4},
    {MetaFunction::ExcludeClipRect, 4},
    {MetaFunction::IntersectClipRect, 4},
    {MetaFunction::Ellipse, 4},
    {MetaFunction::FloodFill, 4},
    {MetaFunction::Rectangle, 4},
    {MetaFunction::SetPixel, 4},
    {MetaFunction::FrameRegion, 4, twoNamed},
    {MetaFunction::AnimatePalette, 2, entries},
    {MetaFunction::TextOut, 1, textOut},
    {MetaFunction::PolyPolygon, 1, polyPolygon},
    {MetaFunction::ExtFloodFill, 5},
    {MetaFunction::RoundRect, 6},
    {MetaFunction::PatBlt, 6},
    // The escape's function and byte count, then its bytes.
    {MetaFunction::Escape, 2, [](const Record& r) { return r.holds(2, (uint64_t{r.word(1)} + 1) / 2); }},
    // The old bitmap objects are passed over by players, which keep no table entry for them.
    {MetaFunction::CreateBitmap, 4},
    {MetaFunction::CreateBitmapIndirect, 5, [](const Record& r) { return r.oldBitmap(0); }},
    {MetaFunction::CreateRegion, 11, region, Objects::Makes},
    {MetaFunction::Arc, 8},
    {MetaFunction::Pie, 8},
    {MetaFunction::Chord, 8},
    {MetaFunction::BitBlt, 8, oldBlit<MetaFunction::BitBlt, 8>},
    {MetaFunction::DibBitBlt, 8, dibBlit<MetaFunction::DibBitBlt, 8>},
    {MetaFunction::ExtTextOut, 4, extTextOut},
    {MetaFunction::StretchBlt, 10, oldBlit<MetaFunction::StretchBlt, 10>},
    {MetaFunction::DibStretchBlt, 10, dibBlit<MetaFunction::DibStretchBlt, 10>},
    // Colour usage, scan count and first scan, five more words, then the bitmap's given scans.
    {MetaFunction::SetDibToDev, 9, [](const Record& r) { return r.packedBitmap(9, r.word(0), r.word(1)); }},
    // The raster operation (two words), colour usage, eight more words, then the bitmap.
    {MetaFunction::StretchDib, 11, [](const Record& r) { return r.packedBitmap(11, r.word(2)); }},
};
// clang-format on

const Rule* ruleOf(uint16_t function) {
    for (const Rule& rule : kRules)
        if (uint16_t(rule.function) == function) return &rule;
    return nullptr;
}

/// The object table as a player fills it: each new object takes the first free entry.
class ObjectTable {
  public:
    explicit ObjectTable(uint32_t size) : taken_(size, false) {}
    [[nodiscard]] uint32_t size() const { return uint32_t(taken_.size()); }
    [[nodiscard]] bool full() const { return std::find(taken_.begin(), taken_.end(), false) == taken_.end(); }
    void make() { *std::find(taken_.begin(), taken_.end(), false) = true; }
    void free(uint32_t index) { taken_[index] = false; }

  private:
    std::vector<bool> taken_;
};

bool headerFits(const Fields& file) {
    return file.size() >= kMetaHeaderBytes && playableMetaHeader(file.u16(0), file.u16(kMetaVersionAt)) &&
           file.u16(kMetaHeaderWordsAt) == kMetaHeaderWords;
}

/// Whether a record passes, and what it does to the table if it is kept.
bool recordFits(const Record& record, const Rule* rule, ObjectTable& table) {
    if (!rule) return true;
    if (record.parameters() < rule->fixedWords || (rule->fits && !rule->fits(record))) return false;
    switch (rule->objects) {
        case Objects::Makes:
            // With every entry taken, a player would write the new object past the table.
            if (table.full()) return false;
            table.make();
            return true;
        case Objects::Frees:
            table.free(record.word(0));
            return true;
        case Objects::None:
            return true;
    }
    return true;
}

}  // namespace

CheckedMetafile checkWindowsMetafile(std::span<const uint8_t> bytes) {
    CheckedMetafile out;
    const Fields file(bytes);
    if (!headerFits(file)) return out;
    ObjectTable table(file.u16(kMetaObjectsAt));
    out.bits.assign(bytes.begin(), bytes.begin() + kMetaHeaderBytes);
    uint32_t largest = kMetaRecordHeaderWords;
    const uint64_t end = file.size();
    for (uint64_t offset = kMetaHeaderBytes; end - offset >= kMetaRecordHeaderBytes;) {
        const uint32_t words = file.u32(offset);
        // Past a record whose size cannot be right no other record can be found.
        if (words < kMetaRecordHeaderWords || words > (end - offset) / 2) break;
        const uint64_t size = uint64_t{words} * 2;
        const uint16_t function = file.u16(offset + 4);
        if (MetaFunction(function) == MetaFunction::Eof) break;
        const Record record{file.part(offset, size), table.size(), words};
        if (recordFits(record, ruleOf(function), table)) {
            out.bits.insert(out.bits.end(), bytes.begin() + ptrdiff_t(offset),
                            bytes.begin() + ptrdiff_t(offset + size));
            largest = std::max(largest, words);
        } else {
            ++out.leftOut;
        }
        offset += size;
    }
    // The end record: three words, function 0.
    out.bits.insert(out.bits.end(), {uint8_t(kMetaRecordHeaderWords), 0, 0, 0, 0, 0});
    put32(out.bits, kMetaSizeAt, uint32_t(out.bits.size() / 2));
    put32(out.bits, kMetaLargestRecordAt, largest);
    return out;
}

}  // namespace kes
