/*
 * Turns drawing calls and state changes into 16-bit Windows-metafile records, appended to one
 * growing buffer that finish() closes with an end record and puts behind a header. Everything
 * passes through record(), which clamps the parameters to words and remembers the longest record.
 * The object table in entries_ mirrors the one a player builds while reading: entryFor() writes a
 * creation record and takes a slot on first use, later records name that slot, and objectDeleted()
 * frees it. Regions take a slot only for the record that uses them. Scalar parameters go out last
 * argument first, so y comes before x, while point lists stay x then y.
 */
#include "metafile_wmf_recorder.h"

#include <algorithm>

#include "bitmap_formats.h"
#include "dc.h"
#include "win32/headless/metafile.h"

namespace headless::meta {
namespace {

// Saturates instead of wrapping: 40000 is stored as 32767, not as the bit pattern of -25536, so a
// far coordinate stays on its own side.
uint16_t word(int64_t v) { return uint16_t(int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX))); }
// The halves of a 32-bit value are words already: given as signed, word() keeps them as they are.
int16_t low(uint32_t v) { return int16_t(uint16_t(v & 0xFFFF)); }
// For the colour 0x00FF8040 the low half is -32704, which word() stores as 0x8040; passed as the
// unsigned 32832 it would be clamped to 0x7FFF and the colour would change.
int16_t high(uint32_t v) { return int16_t(uint16_t(v >> 16)); }

/// The enhanced-record state setters and the Windows-metafile functions that play their part.
struct StateFunction {
    Emr type;
    Meta function;
    // True when the value needs all 32 bits and goes out as two words, low half first. Mapper
    // flags and layout use this too, so it is not limited to colours.
    bool colour;
};
// Holds just the pairing of record types. The order and number of parameters come from the method
// that looks the entry up, and a type with no entry here is left out of the metafile by those
// methods.
constexpr StateFunction kStateFunctions[] = {
    {Emr::SetBkMode, Meta::SetBkMode, false},
    {Emr::SetPolyFillMode, Meta::SetPolyFillMode, false},
    {Emr::SetRop2, Meta::SetRop2, false},
    {Emr::SetStretchBltMode, Meta::SetStretchBltMode, false},
    {Emr::SetTextAlign, Meta::SetTextAlign, false},
    {Emr::SetMapMode, Meta::SetMapMode, false},
    {Emr::SetTextColor, Meta::SetTextColor, true},
    {Emr::SetBkColor, Meta::SetBkColor, true},
    {Emr::SetWindowOrgEx, Meta::SetWindowOrg, false},
    {Emr::SetWindowExtEx, Meta::SetWindowExt, false},
    {Emr::SetViewportOrgEx, Meta::SetViewportOrg, false},
    {Emr::SetViewportExtEx, Meta::SetViewportExt, false},
    {Emr::OffsetClipRgn, Meta::OffsetClipRgn, false},
    {Emr::SetMapperFlags, Meta::SetMapperFlags, true},
    {Emr::SetLayout, Meta::SetLayout, true},
    {Emr::MoveToEx, Meta::MoveTo, false},
    {Emr::IntersectClipRect, Meta::IntersectClipRect, false},
    {Emr::ExcludeClipRect, Meta::ExcludeClipRect, false},
    {Emr::Rectangle, Meta::Rectangle, false},
    {Emr::Ellipse, Meta::Ellipse, false},
    {Emr::Arc, Meta::Arc, false},
    {Emr::Chord, Meta::Chord, false},
    {Emr::Pie, Meta::Pie, false},
    {Emr::Polygon, Meta::Polygon, false},
    {Emr::Polyline, Meta::Polyline, false},
};

const StateFunction* functionOf(Emr type) {
    for (const StateFunction& f : kStateFunctions)
        if (f.type == type) return &f;
    return nullptr;
}

/// Rectangle records keep bottom, right, top, left.
std::vector<int64_t> reversed(const RECT& r) { return {r.bottom, r.right, r.top, r.left}; }

}  // namespace

// The size field counts words and includes itself: two words of size, one of function, the
// parameters, then the tail rounded up. A font with 5 parameters and a 40-byte tail makes 3 + 5 +
// 20 = 28 words.
void WinRecorder::record(Meta function, const std::vector<int64_t>& params, const void* tail,
                         size_t tailBytes) {
    const size_t words = 3 + params.size() + (tailBytes + 1) / 2;
    // Tested before the first write, so an oversized record is dropped whole and the buffer still
    // ends on a record boundary.
    if (words > 0x7FFFFFFF) return;
    records_.u32(uint32_t(words));
    records_.u16(uint16_t(function));
    for (int64_t p : params) records_.u16(word(p));
    records_.bytes(tail, tailBytes);
    // An odd tail gets a zero byte, because the size was rounded up to words and the next record
    // must start where that size says.
    if (tailBytes % 2) {
        const uint8_t pad = 0;
        records_.bytes(&pad, 1);
    }
    // Counted in words, the unit of the header field that finish() fills from it.
    longest_ = std::max(longest_, uint32_t(words));
}

// The end record has to be written first, since the total size and the longest record in the
// header are taken from the buffer afterwards. Each call appends another end record, so this is
// the last step of a recording.
std::vector<uint8_t> WinRecorder::finish() {
    record(Meta::Eof, {});
    Writer out;
    out.u16(uint16_t(MetaKind::Memory));
    out.u16(uint16_t(kMetaHeaderWords));
    out.u16(kMetaVersion3);
    out.u32(uint32_t((kMetaHeaderSize + records_.size()) / 2));
    // The table grows only when no entry is free and never shrinks, so its length is the largest
    // number of objects alive at once, which is the table size a player needs.
    out.u16(uint16_t(std::min<size_t>(entries_.size(), 0xFFFF)));
    out.u32(longest_);
    out.u16(0);
    out.bytes(records_.data().data(), records_.size());
    return std::move(out.data());
}

// ---- State ---------------------------------------------------------------------------------------

void WinRecorder::value(Emr type, uint32_t v) {
    // The level is signed: -1 arrives as 0xFFFFFFFF and without the cast to int32_t would be
    // clamped to 0x7FFF.
    if (type == Emr::RestoreDc) {
        record(Meta::RestoreDc, {int32_t(v)});
        return;
    }
    const StateFunction* f = functionOf(type);
    if (!f) return;
    if (f->colour)
        record(f->function, {low(v), high(v)});
    else
        record(f->function, {int64_t(v)});
}

void WinRecorder::point(Emr type, POINT p) {
    if (const StateFunction* f = functionOf(type)) record(f->function, {p.y, p.x});
}

void WinRecorder::size(Emr type, SIZE s) {
    if (const StateFunction* f = functionOf(type)) record(f->function, {s.cy, s.cx});
}

void WinRecorder::saveDc() { record(Meta::SaveDc, {}); }

void WinRecorder::restoreDc(int saved) {
    // A relative level of zero writes no record.
    if (const int relative = relativeLevel(saved)) record(Meta::RestoreDc, {relative});
}

// Objects are written lazily: the first use emits the creation record and later uses answer the
// cached index. Every -1 is returned before a slot is taken or a record written, so a failure
// leaves the table in step with the player's.
int WinRecorder::entryFor(HGDIOBJ object) {
    if (auto found = indices_.find(object); found != indices_.end()) return found->second;
    auto o = findObject(object);
    if (!o) return -1;
    std::vector<int64_t> params;
    std::vector<uint8_t> tail;
    Meta function{};
    switch (o->kind) {
        case Kind::Pen:
        case Kind::ExtPen: {
            const auto& pen = static_cast<Pen&>(*o);
            function = Meta::CreatePenIndirect;
            // The parameters are style, width as an x and y pair with y unused, and the colour.
            // The masks remove the pen-type bits of an extended pen: PS_GEOMETRIC is 0x10000 and
            // would clamp the whole style word to 0x7FFF.
            params = {int64_t(pen.style & (PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK)), pen.width, 0,
                      low(pen.colour), high(pen.colour)};
            break;
        }
        case Kind::Brush: {
            const auto& brush = static_cast<Brush&>(*o);
            if (brush.paint.type == Paint::Type::Pattern && brush.paint.pattern) {
                // A two-colour pattern keeps the context's colours as a plain pattern does.
                const PatternDib dib = patternDib(brush.paint);
                function = Meta::DibCreatePatternBrush;
                params = {dib.mono ? BS_PATTERN : BS_DIBPATTERN, DIB_RGB_COLORS};
                tail = dib.packed;
                break;
            }
            const UINT style = brush.paint.type == Paint::Type::None    ? BS_NULL
                               : brush.paint.type == Paint::Type::Hatch ? BS_HATCHED
                                                                        : BS_SOLID;
            function = Meta::CreateBrushIndirect;
            params = {style, low(brush.log.lbColor), high(brush.log.lbColor),
                      style == BS_HATCHED ? int64_t(brush.log.lbHatch) : 0};
            break;
        }
        case Kind::Font: {
            const LOGFONTW& f = static_cast<Font&>(*o).log;
            function = Meta::CreateFontIndirect;
            params = {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight};
            // Eight single-byte fields in LOGFONT order, followed by the face name at its full
            // fixed length.
            tail = {f.lfItalic,       f.lfUnderline,     f.lfStrikeOut, f.lfCharSet,
                    f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,   f.lfPitchAndFamily};
            for (int i = 0; i < LF_FACESIZE; ++i)
                tail.push_back(f.lfFaceName[i] < 256 ? uint8_t(f.lfFaceName[i]) : '?');
            // Ends a face name that fills all LF_FACESIZE places.
            tail.back() = 0;
            break;
        }
        default:
            return -1;
    }
    // A player numbers objects by the order of their creation records, so taking a slot and
    // writing the record must stay paired, with no other creation between them.
    const int index = takeEntry(object);
    indices_[object] = index;
    record(function, params, tail.data(), tail.size());
    return index;
}

int WinRecorder::takeEntry(HGDIOBJ object) {
    // The lowest free entry, as players fill them.
    auto free = std::find(entries_.begin(), entries_.end(), nullptr);
    // With entries A, null, C the next object gets index 1; with A, B, C it gets 3 and the table
    // grows.
    const int index = int(free - entries_.begin());
    if (free == entries_.end())
        entries_.push_back(object);
    else
        *free = object;
    return index;
}

int WinRecorder::writeRegion(const PixelSet& pixels) {
    // The boxes in bands of equal rows: each band is a scan of its column pairs, within the
    // 16-bit range that the format holds.
    const PixelSet whole(RECT{-32767, -32767, 32767, 32767});
    // Cut to the range beforehand, because clamping edge by edge in word() could turn a box beyond
    // the range into one of no width.
    const PixelSet inside = pixels.intersect(whole);
    std::vector<int64_t> scans;
    size_t count = 0, widest = 0;
    const std::vector<RECT> rects = inside.rects();
    // Relies on rects() giving the boxes of a band next to each other, so a run of equal top and
    // bottom is one whole band.
    for (size_t i = 0; i < rects.size();) {
        size_t j = i;
        while (j < rects.size() && rects[j].top == rects[i].top && rects[j].bottom == rects[i].bottom) ++j;
        // A band from 0 to 10 with columns 0-5 and 8-12 becomes 4, 0, 10, 0, 5, 8, 12, 4: the edge
        // count, top, bottom, the column pairs, and the count again.
        const auto edges = int64_t(2 * (j - i));
        scans.insert(scans.end(), {edges, rects[i].top, rects[i].bottom});
        for (size_t k = i; k < j; ++k) scans.insert(scans.end(), {rects[k].left, rects[k].right});
        scans.push_back(edges);
        widest = std::max(widest, j - i);
        ++count;
        i = j;
    }
    const RECT box = inside.box();
    // The size counts the bytes from the function word on; the object count is not read.
    std::vector<int64_t> params = {0,
                                   6,
                                   0x2F6,
                                   0,
                                   int64_t(24 + 2 * scans.size()),
                                   int64_t(count),
                                   int64_t(widest),
                                   box.left,
                                   box.top,
                                   box.right,
                                   box.bottom};
    // The 24 in the byte count above is the function word and these eleven fixed parameters at two
    // bytes each; the scans add two bytes per value.
    params.insert(params.end(), scans.begin(), scans.end());
    // The entry is the region's until the caller deletes it.
    const int index = takeEntry(this);
    // The slot was taken with `this` merely as a non-null marker. It is not entered in indices_,
    // so objectDeleted() cannot find it and deleteRegion() has to free it.
    record(Meta::CreateRegion, params);
    return index;
}

void WinRecorder::deleteRegion(int index) {
    record(Meta::DeleteObject, {index});
    entries_[size_t(index)] = nullptr;
}

// Records the resulting clip rather than the combining mode. The combination starts from
// dc->state.clip, which must therefore still hold the clip from before this call.
void WinRecorder::clipRegion(HRGN region, int mode) {
    auto dc = findDc(hdc_);
    auto r = find<Region>(region);
    // A null region is accepted only with RGN_COPY, where it removes the clip.
    if (!dc || (region && !r) || (!region && mode != RGN_COPY)) return;
    // No clip is a region as large as the format holds.
    const PixelSet whole(RECT{-32767, -32767, 32767, 32767});
    const PixelSet clip = !r ? whole
                          : mode == RGN_COPY
                              ? r->pixels
                              : PixelSet::combine(dc->state.clip.value_or(whole), r->pixels, mode);
    // Selected as an object, as the system writes it: some players take a clip region of entry 0
    // for none.
    const int index = writeRegion(clip);
    // Selecting a region as the clip takes a copy of it, so the object can be deleted straight
    // away.
    record(Meta::SelectObject, {index});
    deleteRegion(index);
}

void WinRecorder::paintRegion(Meta function, HRGN region, HBRUSH brush, SIZE stroke) {
    auto r = find<Region>(region);
    // The brush comes before the region, as it may write a creation record and take a slot of its
    // own. Without a brush the index is a placeholder that the default case below does not write.
    const int brushIndex = brush ? entryFor(brush) : 0;
    if (!r || brushIndex < 0) return;
    // The parameters run backwards: the stroke, the brush, then the region.
    const int index = writeRegion(r->pixels);
    switch (function) {
        case Meta::FillRegion:
            record(function, {brushIndex, index});
            break;
        case Meta::FrameRegion:
            record(function, {stroke.cy, stroke.cx, brushIndex, index});
            break;
        default:
            record(function, {index});
            break;
    }
    deleteRegion(index);
}

void WinRecorder::fillRegion(HRGN region, HBRUSH brush) { paintRegion(Meta::FillRegion, region, brush, {}); }

void WinRecorder::frameRegion(HRGN region, HBRUSH brush, SIZE stroke) {
    paintRegion(Meta::FrameRegion, region, brush, stroke);
}

void WinRecorder::regionOnly(Emr type, HRGN region) {
    paintRegion(type == Emr::InvertRgn ? Meta::InvertRegion : Meta::PaintRegion, region, nullptr, {});
}

void WinRecorder::selectObject(HGDIOBJ object) {
    const int index = entryFor(object);
    // Index 0 is a valid entry; only -1 means that the object could not be written.
    if (index >= 0) record(Meta::SelectObject, {index});
}

void WinRecorder::realizePalette() { record(Meta::RealizePalette, {}); }

void WinRecorder::clipRect(Emr type, const RECT& r) {
    if (const StateFunction* f = functionOf(type)) record(f->function, reversed(r));
}

void WinRecorder::objectDeleted(HGDIOBJ object) {
    auto found = indices_.find(object);
    // An object that was never written has no entry in the player's table, so its deletion leaves
    // no trace.
    if (found == indices_.end()) return;
    record(Meta::DeleteObject, {found->second});
    entries_[size_t(found->second)] = nullptr;
    indices_.erase(found);
}

// ---- Drawing -------------------------------------------------------------------------------------

void WinRecorder::lineTo(POINT p) { record(Meta::LineTo, {p.y, p.x}); }

void WinRecorder::poly(Emr type, const POINT* points, int count) {
    std::vector<POINT> all;
    if (type == Emr::PolylineTo) {
        // A line from the current position, which then moves to its end.
        POINT from{};
        GetCurrentPositionEx(hdc_, &from);
        all.push_back(from);
    }
    all.insert(all.end(), points, points + count);
    // The count is a signed word. A larger one would be clamped and no longer agree with the
    // points that follow; for PolylineTo it includes the added starting point.
    if (all.size() > 0x7FFF) return;
    std::vector<int64_t> params{int64_t(all.size())};
    for (const POINT& p : all) params.insert(params.end(), {p.x, p.y});
    record(type == Emr::Polygon ? Meta::Polygon : Meta::Polyline, params);
    // A Polyline record leaves the current position alone, so the move that PolylineTo implies is
    // written separately.
    if (type == Emr::PolylineTo) point(Emr::MoveToEx, all.back());
}

void WinRecorder::polyPolygon(const POINT* points, const INT* counts, int polygons) {
    if (polygons > 0x7FFF) return;
    std::vector<int64_t> params{polygons};
    int64_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        // Counts are checked one by one and then in total before anything is recorded, so a
        // rejected call leaves no partial record.
        if (counts[i] < 0 || counts[i] > 0x7FFF) return;
        params.push_back(counts[i]);
        total += counts[i];
    }
    if (total > 0x7FFF) return;
    for (int64_t i = 0; i < total; ++i) params.insert(params.end(), {points[i].x, points[i].y});
    record(Meta::PolyPolygon, params);
}

void WinRecorder::box(Emr type, const RECT& r) {
    if (const StateFunction* f = functionOf(type)) record(f->function, reversed(r));
}

void WinRecorder::roundRect(const RECT& r, SIZE corner) {
    record(Meta::RoundRect, {corner.cy, corner.cx, r.bottom, r.right, r.top, r.left});
}

void WinRecorder::arc(Emr type, const RECT& r, POINT start, POINT end) {
    if (const StateFunction* f = functionOf(type))
        record(f->function, {end.y, end.x, start.y, start.x, r.bottom, r.right, r.top, r.left});
}

void WinRecorder::pixel(POINT p, COLORREF colour) {
    record(Meta::SetPixel, {low(colour), high(colour), p.y, p.x});
}

void WinRecorder::floodFill(POINT p, COLORREF colour, UINT kind) {
    // The plain record has no word for the kind of fill and means a border fill; any other kind is
    // written out in the extended record.
    if (kind == FLOODFILLBORDER)
        record(Meta::FloodFill, {low(colour), high(colour), p.y, p.x});
    else
        record(Meta::ExtFloodFill, {int64_t(kind), low(colour), high(colour), p.y, p.x});
}

void WinRecorder::patBlt(const RECT& r, DWORD rop) {
    record(Meta::PatBlt,
           {low(rop), high(rop), int64_t{r.bottom} - r.top, int64_t{r.right} - r.left, r.top, r.left});
}

void WinRecorder::text(int x, int y, UINT options, const RECT* clip, const WCHAR* text, UINT count,
                       const INT* dx) {
    if (count > 0x7FFF) return;
    const std::vector<INT> steps = advances(text, count, dx);
    const bool withRect = clip && (options & (ETO_OPAQUE | ETO_CLIPPED));
    // The two flags are kept only together with a rectangle, because they tell the reader that
    // four rectangle words come before the characters.
    std::vector<int64_t> params{y, x, count, withRect ? options & (ETO_OPAQUE | ETO_CLIPPED) : 0};
    if (withRect) params.insert(params.end(), {clip->left, clip->top, clip->right, clip->bottom});
    // Characters are 8-bit here; those beyond are written as a question mark.
    std::vector<uint8_t> chars;
    for (UINT i = 0; i < count; ++i) chars.push_back(text[i] < 256 ? uint8_t(text[i]) : '?');
    if (chars.size() % 2) chars.push_back(0);
    // Two characters share a word, the first in the low byte: "ABC" becomes 0x4241 and 0x0043,
    // while the count stays 3. The cast to int16_t keeps a second byte of 0x80 or more from being
    // clamped.
    for (size_t i = 0; i + 1 < chars.size(); i += 2)
        params.push_back(int16_t(chars[i] | (chars[i + 1] << 8)));
    for (INT step : steps) params.push_back(step);
    record(Meta::ExtTextOut, params);
}

void WinRecorder::dibRecord(DWORD rop, const RECT& dest, const RECT& source, const void* info,
                            size_t infoBytes, const void* bits, size_t bitsBytes) {
    // Header and pixels are joined because a packed bitmap has them back to back and record()
    // takes a single tail.
    std::vector<uint8_t> packed(static_cast<const uint8_t*>(info),
                                static_cast<const uint8_t*>(info) + infoBytes);
    packed.insert(packed.end(), static_cast<const uint8_t*>(bits),
                  static_cast<const uint8_t*>(bits) + bitsBytes);
    record(Meta::StretchDib,
           {low(rop), high(rop), DIB_RGB_COLORS, int64_t{source.bottom} - source.top,
            int64_t{source.right} - source.left, source.top, source.left, int64_t{dest.bottom} - dest.top,
            int64_t{dest.right} - dest.left, dest.top, dest.left},
           packed.data(), packed.size());
}

void WinRecorder::stretchDib(const RECT& dest, const RECT& source, const BITMAPINFO* info, const void* bits,
                             UINT usage, DWORD rop) {
    DibLayout layout;
    if (!bits || !readDibLayout(info, usage, layout)) return;
    dibRecord(rop, dest, source, info, layout.headerBytes, bits, layout.imageBytes);
}

void WinRecorder::blit(Emr type, const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop) {
    // Windows metafiles have no record that blends.
    if (type == Emr::AlphaBlend) return;
    const SourcePixels pixels = sourcePixels(source, sourceRect);
    // With no source pixels to write, the operation is recorded as a pattern fill of the
    // destination.
    if (pixels.bits.empty()) {
        patBlt(dest, rop);
        return;
    }
    Writer info;
    // The negative height marks the rows as running from the top down.
    writeInfoHeader(info, pixels.width, -pixels.height, 32, 0);
    // The bitmap holds just the fetched pixels, so its source rectangle starts at 0, 0 whatever
    // the origin of sourceRect was.
    dibRecord(rop, dest, RECT{0, 0, pixels.width, pixels.height}, info.data().data(), info.size(),
              pixels.bits.data(), pixels.bits.size());
}

}  // namespace headless::meta
