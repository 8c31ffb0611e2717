// Drawing records of an enhanced metafile: points, boxes, bitmaps and text, each mapped from
// the metafile's units into the target's.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_player.h"
#include "saturate.h"

namespace headless::meta {
namespace {

/// An origin and a size, as bitmap records keep them.
struct Extent {
    LONG x;
    LONG y;
    LONG w;
    LONG h;
};

/// Which point-record family a type belongs to, and whether its points are 16-bit.
struct PolyKind {
    // The 32-bit type of the family, so that callers choose what to draw from this alone, whatever
    // the width of the points.
    Emr base;
    bool small;
};
// A type that is not one of the 16-bit forms comes back as its own base with 32-bit points, so
// 32-bit records need no cases here.
PolyKind polyKind(Emr type) {
    switch (type) {
        case Emr::PolyBezier16:
            return {Emr::PolyBezier, true};
        case Emr::Polygon16:
            return {Emr::Polygon, true};
        case Emr::Polyline16:
            return {Emr::Polyline, true};
        case Emr::PolyBezierTo16:
            return {Emr::PolyBezierTo, true};
        case Emr::PolylineTo16:
            return {Emr::PolylineTo, true};
        case Emr::PolyPolyline16:
            return {Emr::PolyPolyline, true};
        case Emr::PolyPolygon16:
            return {Emr::PolyPolygon, true};
        default:
            return {type, false};
    }
}

// Makes no range check of its own: the caller must first have held count against the record's
// size, which also bounds the memory reserved here.
std::vector<POINT> readPoints(Reader& r, size_t offset, uint32_t count, bool small) {
    std::vector<POINT> points;
    points.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (small)
            points.push_back(POINT{r.i16(offset + i * 4), r.i16(offset + i * 4 + 2)});
        else
            points.push_back(r.point(offset + size_t(i) * 8));
    }
    return points;
}
}  // namespace

// Shared among the curves of one call to flattenBeziers as a budget of points.
constexpr size_t kMostFlattenedPoints = size_t{1} << 20;

// Expects a start point followed by groups of three: two control points and an end, which is also
// the start of the next curve. One or two points left over at the end are dropped. The start point
// comes first in the result, and callers rely on that when they cut it off again.
Ring flattenBeziers(const Ring& points) {
    Ring out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    // However many curves a record holds, the line that follows them stays of bounded length.
    const size_t curves = std::max<size_t>((points.size() - 1) / 3, 1);
    // One curve may take 256 steps; 8192 curves get 1048576 / 8192 = 128 each, and past a million
    // curves each is a single line.
    const int most = int(std::clamp<size_t>(kMostFlattenedPoints / curves, 1, 256));
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
        const DPoint p0 = points[i - 1], p1 = points[i], p2 = points[i + 1], p3 = points[i + 2];
        const double reach = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                             std::hypot(p3.x - p2.x, p3.y - p2.y);
        // About one step for two units of the control polygon's length: a reach of 100 gives 50
        // steps. The reach is capped while still a double, so a huge one never overflows the int,
        // and the lower bound gives way to most because clamp needs its bounds in order.
        const int steps = std::clamp(int(std::min(reach / 2, 256.0)), std::min(4, most), most);
        // Starts at 1 because the curve's first point is already in the result; the last step has
        // t = 1 and so lands exactly on p3.
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            out.push_back(
                DPoint{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
    }
    return out;
}

EnhPlayer::Step EnhPlayer::playPoly(Emr type, Reader& r, uint32_t size) {
    const PolyKind kind = polyKind(type);
    const uint32_t count = r.u32(24);
    const size_t each = kind.small ? 4 : 8;
    // The size test comes first so that the subtraction cannot wrap. A 16-bit record of 48 bytes
    // has room for (48 - 28) / 4 = 5 points.
    if (size < 28 || count > (size - 28) / each) return Step::Stop;
    const std::vector<POINT> source = readPoints(r, 28, count, kind.small);
    // Mapped points stay fractional until after flattening, so curves are worked out from exact
    // control points and rounded once.
    Ring points;
    for (const POINT& p : source) points.push_back(map(p));
    const bool to = kind.base == Emr::PolylineTo || kind.base == Emr::PolyBezierTo;
    if (kind.base == Emr::PolyBezier || kind.base == Emr::PolyBezierTo) {
        // The record leaves out the curve's start, which is the current position. It is added for
        // the flattening and taken off again, since PolylineTo starts from the target's own
        // position.
        if (to) points.insert(points.begin(), map(position_));
        points = flattenBeziers(points);
        if (to) points.erase(points.begin());
    }
    // Must be taken before position_ moves on to the record's last point, as the drawing starts
    // from the old position.
    const POINT from = mapRounded(position_);
    // Takes the recorded point, not the rounded device one, so later records continue from an
    // exact place in the metafile's units.
    if (to && !source.empty()) position_ = source.back();
    if (to) moveTarget(from);
    std::vector<POINT> device;
    for (const DPoint& p : points) device.push_back(rounded(p));
    switch (kind.base) {
        case Emr::Polygon:
            if (device.size() >= 2) Polygon(hdc_, device.data(), int(device.size()));
            break;
        case Emr::PolylineTo:
        case Emr::PolyBezierTo:
            if (!device.empty()) PolylineTo(hdc_, device.data(), DWORD(device.size()));
            break;
        // Plain polylines and flattened PolyBezier records both end up here; neither touches
        // position_.
        default:
            drawPolyline(device);
            break;
    }
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playPolyPoly(Emr type, Reader& r, uint32_t size) {
    const PolyKind kind = polyKind(type);
    const uint32_t polygons = r.u32(24), total = r.u32(28);
    const size_t each = kind.small ? 4 : 8;
    if (size < 32 || polygons > (size - 32) / 4) return Step::Stop;
    // The counts come first, one 32-bit number for each figure, and the points follow. The check
    // above keeps this offset within the record, so the next subtraction cannot wrap.
    const size_t pointsAt = 32 + size_t(polygons) * 4;
    if (total > (size - pointsAt) / each) return Step::Stop;
    std::vector<INT> counts;
    // Summed in 64 bits and tested at every count, so large counts cannot wrap round to a small
    // sum. Since total already fits the record, a count that passes also fits an INT.
    uint64_t sum = 0;
    for (uint32_t i = 0; i < polygons; ++i) {
        const uint32_t n = r.u32(32 + size_t(i) * 4);
        sum += n;
        if (sum > total) return Step::Stop;
        counts.push_back(INT(n));
    }
    // Reads as many points as the counts add up to, which may be fewer than total; the slices
    // taken below therefore stay inside device.
    const std::vector<POINT> source = readPoints(r, pointsAt, uint32_t(sum), kind.small);
    std::vector<POINT> device;
    Ring all;
    for (const POINT& p : source) {
        all.push_back(map(p));
        device.push_back(rounded(all.back()));
    }
    const bool polygon = kind.base == Emr::PolyPolygon;
    // Index of the current figure's first point: counts of 3 and 4 give the slices 0 to 3 and 3 to
    // 7, ends left out.
    size_t first = 0;
    for (INT n : counts) {
        if (!polygon) {
            drawPolyline(
                std::vector<POINT>(device.begin() + long(first), device.begin() + long(first + size_t(n))));
        }
        first += size_t(n);
    }
    // The polygons go out in one call because the fill mode works across all of them: drawn one by
    // one, an inner outline would no longer cut a hole.
    if (polygon && !counts.empty()) PolyPolygon(hdc_, device.data(), counts.data(), int(counts.size()));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playBox(Emr type, Reader& r) {
    // The box holds its right and bottom edge; drawing calls leave them out.
    RECT source = r.rect(8);
    // Added in 64 bits and capped, so an edge already at INT32_MAX stays there. The unit is added
    // before mapping and so is scaled too: at a scale of two, an edge of 9 becomes 10 and then 20,
    // not 19.
    source.right = LONG(std::min<int64_t>(int64_t{source.right} + 1, INT32_MAX));
    source.bottom = LONG(std::min<int64_t>(int64_t{source.bottom} + 1, INT32_MAX));
    const RECT box = mapRect(source);
    switch (type) {
        case Emr::Rectangle:
            Rectangle(hdc_, box.left, box.top, box.right, box.bottom);
            break;
        case Emr::Ellipse:
            Ellipse(hdc_, box.left, box.top, box.right, box.bottom);
            break;
        case Emr::RoundRect:
            RoundRect(hdc_, box.left, box.top, box.right, box.bottom,
                      roundToLong(r.i32(24) * lengthScale(false)),
                      roundToLong(r.i32(28) * lengthScale(true)));
            break;
        case Emr::ArcTo:
            // Gets the box and points unmapped, as playArcTo works in the metafile's units and
            // maps the finished curve.
            playArcTo(source, r.point(24), r.point(32));
            break;
        default: {
            // The ends are swapped when just one of the two holds, a mirrored mapping or a
            // clockwise selection; with both, the reversals cancel.
            POINT start = mapRounded(r.point(24)), finish = mapRounded(r.point(32));
            // Clockwise from one end is counter-clockwise from the other.
            if (mirrored() != selection_.clockwise) std::swap(start, finish);
            auto draw = type == Emr::Arc ? Arc : type == Emr::Chord ? Chord : Pie;
            draw(hdc_, box.left, box.top, box.right, box.bottom, start.x, start.y, finish.x, finish.y);
            break;
        }
    }
    return Step::Next;
}

namespace {

/// Plays a recorded alpha blend: the bitmap, as a DIB section, blended over the target.
void blendBitmap(HDC hdc, const RECT& target, const Extent& source, const BITMAPINFO* info,
                 std::span<const uint8_t> bits, DWORD packed) {
    // Recorders may describe plain 32-bit pixels by their masks; others are not blended.
    DibLayout layout;
    if (!readDibLayout(info, DIB_RGB_COLORS, layout)) return;
    // Takes over the basic header alone. A longer header has its size cut down to match, since its
    // further fields are not copied along.
    BITMAPINFO plain{};
    plain.bmiHeader = info->bmiHeader;
    plain.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    if (layout.compression == BI_BITFIELDS) {
        // With these masks a 32-bit pixel has the same byte layout as BI_RGB, so the header can be
        // relabelled and the pixels copied unchanged.
        const std::array<uint32_t, 3> standard{0x00FF0000, 0x0000FF00, 0x000000FF};
        if (layout.bitsPerPixel != 32 || layout.masks != standard) return;
        plain.bmiHeader.biCompression = BI_RGB;
    }
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &plain, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap) return;
    BITMAP facts{};
    const HDC memory = CreateCompatibleDC(nullptr);
    if (memory && pixels && GetObjectA(bitmap, int{sizeof facts}, &facts)) {
        const size_t size = size_t(facts.bmWidthBytes) * size_t(facts.bmHeight);
        // Copies no more than both sides hold, so neither a short source nor a small section is
        // overrun.
        std::memcpy(pixels, bits.data(), std::min(size, bits.size()));
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        // The four fields are packed from the low byte up: 0x01FF0000 gives operation 0, flags 0,
        // constant alpha 255 and alpha format 1.
        const BLENDFUNCTION blend{BYTE(packed), BYTE(packed >> 8), BYTE(packed >> 16), BYTE(packed >> 24)};
        GdiAlphaBlend(hdc, target.left, target.top, target.right - target.left, target.bottom - target.top,
                      memory, source.x, source.y, source.w, source.h, blend);
        // The bitmap has to leave the context before DeleteObject, which fails for a bitmap that
        // is still selected.
        SelectObject(memory, previous);
    }
    if (memory) DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace

EnhPlayer::Step EnhPlayer::playBitmap(Emr type, Reader& r, uint32_t size) {
    const bool sized = type == Emr::StretchBlt || type == Emr::AlphaBlend;
    const bool blit = type == Emr::BitBlt || sized;
    // The size up to the last fixed field read below. The stretching blits carry two more 32-bit
    // numbers than BitBlt, the source size at 100 and 104, hence 108.
    const uint32_t fixed = type == Emr::BitBlt ? 100 : sized ? 108 : type == Emr::StretchDiBits ? 80 : 76;
    if (size < fixed) return Step::Stop;
    // Origins and sizes: the destination in the metafile's logical units, the source in pixels.
    Extent dest{}, source{};
    uint32_t infoAt = 0, infoSize = 0, bitsAt = 0, bitsSize = 0, usage = DIB_RGB_COLORS;
    DWORD rop = SRCCOPY;
    if (blit) {
        dest = Extent{r.i32(24), r.i32(28), r.i32(32), r.i32(36)};
        // In an alpha blend this word is the packed blend function instead of a raster operation;
        // it travels in rop as far as blendBitmap.
        rop = r.u32(40);
        // BitBlt records no source size, so the destination's numbers serve for both.
        source = Extent{r.i32(44), r.i32(48), sized ? r.i32(100) : dest.w, sized ? r.i32(104) : dest.h};
        // The source's background colour at 76 is not needed for a colour bitmap.
        usage = r.u32(80);
        infoAt = r.u32(84);
        infoSize = r.u32(88);
        bitsAt = r.u32(92);
        bitsSize = r.u32(96);
    } else {
        source = Extent{r.i32(32), r.i32(36), r.i32(40), r.i32(44)};
        infoAt = r.u32(48);
        infoSize = r.u32(52);
        bitsAt = r.u32(56);
        bitsSize = r.u32(60);
        usage = r.u32(64);
        if (type == Emr::StretchDiBits) {
            rop = r.u32(68);
            dest = Extent{r.i32(24), r.i32(28), r.i32(72), r.i32(76)};
        } else {
            // Only a whole bitmap set at once is played.
            if (r.u32(68) != 0) return Step::Next;
            // This record has no destination size. The source's width and height are taken as
            // logical units, so the picture scales with the mapping like other shapes.
            dest = Extent{r.i32(24), r.i32(28), source.w, source.h};
        }
    }
    // The far corner is mapped, not the size, so neighbouring bitmaps that share an edge in the
    // metafile share it in the target. The sums are made in 64 bits and saturated.
    const RECT target =
        mapRect(RECT{dest.x, dest.y, saturate(int64_t{dest.x} + dest.w), saturate(int64_t{dest.y} + dest.h)});
    const LONG width = saturate(int64_t{target.right} - target.left);
    const LONG height = saturate(int64_t{target.bottom} - target.top);
    // A blit without a header brings no source pixels: what is left to combine is the selected
    // brush and the target, which is PatBlt's work. This has to come before the header is asked
    // for.
    if (blit && infoSize == 0) {
        PatBlt(hdc_, target.left, target.top, width, height, rop);
        return Step::Next;
    }
    const auto info = r.slice(infoAt, infoSize);
    const auto bits = r.slice(bitsAt, bitsSize);
    // A range the reader cannot supply stops the play, whereas a well-placed bitmap in a form not
    // handled here just skips its record.
    if (!info || !bits) return Step::Stop;
    if (usage != DIB_RGB_COLORS || !checkedDib(*info, bits->size())) return Step::Next;
    // The header is copied out so that it is read at its own alignment.
    std::vector<uint8_t> header(info->begin(), info->end());
    if (type == Emr::AlphaBlend) {
        blendBitmap(hdc_, target, source, reinterpret_cast<const BITMAPINFO*>(header.data()), *bits, rop);
        return Step::Next;
    }
    stretchDibits(hdc_, target.left, target.top, width, height, source.x, source.y, source.w, source.h,
                  bits->data(), reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS, rop,
                  type == Emr::SetDiBitsToDevice ? SkippedPixels::Kept
                  : blit                         ? SkippedPixels::Black
                                                 : SkippedPixels::ByDrawing);
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playText(Emr type, Reader& r, uint32_t size) {
    // The text description begins at 36 and its last field, the offset of the advances, ends 40
    // bytes later at 76.
    if (size < 76) return Step::Stop;
    return playTextAt(type == Emr::ExtTextOutW, r, 36);
}

EnhPlayer::Step EnhPlayer::playPolyText(Emr type, Reader& r, uint32_t size) {
    constexpr size_t kTextsAt = 40, kTextSize = 40;
    if (size < kTextsAt) return Step::Stop;
    const uint32_t strings = r.u32(36);
    // The descriptions stand in a row of 40 bytes each, so a 120-byte record can hold (120 - 40) /
    // 40 = 2. Strings drawn before a bad one remain drawn.
    if (strings > (size - kTextsAt) / kTextSize) return Step::Stop;
    for (uint32_t i = 0; i < strings; ++i)
        if (playTextAt(type == Emr::PolyTextOutW, r, kTextsAt + i * kTextSize) == Step::Stop)
            return Step::Stop;
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playSmallText(Reader& r, uint32_t size) {
    // Options of the small record alone: no clip box follows, and characters are single bytes.
    constexpr uint32_t kNoRect = 0x100, kSmallChars = 0x200;
    if (size < 36) return Step::Stop;
    const POINT at = mapRounded(r.point(8));
    const uint32_t count = r.u32(16), options = r.u32(20);
    // The clip box takes the 16 bytes from 36 to 52 when it is there; without it the characters
    // start at 36.
    const size_t textAt = (options & kNoRect) ? 36 : 52;
    const size_t unit = (options & kSmallChars) ? 1 : 2;
    // The first test keeps the subtraction from wrapping. With no box, 60 bytes hold 24
    // single-byte characters or 12 wide ones.
    if (textAt > size || count > (size - textAt) / unit) return Step::Stop;
    std::u16string chars(count, u'\0');
    for (uint32_t i = 0; i < count; ++i)
        chars[i] = unit == 2 ? r.u16(textAt + i * 2) : char16_t(r.at<uint8_t>(textAt + i));
    const RECT clip = (options & kNoRect) ? RECT{} : mapRect(r.rect(36));
    // Both options need a rectangle, so they are passed on just when the record has a box, and the
    // box just when one of them is set.
    const UINT drawn = options & (ETO_OPAQUE | ETO_CLIPPED);
    ExtTextOutW(hdc_, at.x, at.y, (options & kNoRect) ? 0 : drawn,
                (options & kNoRect) || !drawn ? nullptr : &clip, reinterpret_cast<LPCWSTR>(chars.data()),
                count, nullptr);
    return Step::Next;
}

// emrText is where the description starts, but the text and advance offsets inside it count from
// the start of the record, like the reader's own.
EnhPlayer::Step EnhPlayer::playTextAt(bool wide, Reader& r, size_t emrText) {
    const POINT at = r.point(emrText);
    const uint32_t count = r.u32(emrText + 8), textAt = r.u32(emrText + 12), options = r.u32(emrText + 16);
    const uint32_t dxAt = r.u32(emrText + 36);
    if (!r.ok()) return Step::Stop;
    const size_t unit = wide ? 2 : 1;
    // Proves that the characters exist before a string of count units is allocated, so a false
    // count cannot ask for huge memory.
    const auto text = r.slice(textAt, size_t(count) * unit);
    if (!text) return Step::Stop;
    std::u16string chars(count, u'\0');
    for (uint32_t i = 0; i < count; ++i)
        chars[i] = unit == 2 ? r.u16(textAt + i * 2) : char16_t(r.at<uint8_t>(textAt + i));
    // Stays empty when advances are absent or out of range; the text is then drawn with a null
    // array and spaced by its font.
    std::vector<INT> dx;
    // Advances are placed from their running sums, so that rounding never drifts along a line.
    if (dxAt && r.slice(dxAt, size_t(count) * 4)) {
        // Advances of 3, 3 and 3 at a scale of 0.4 have sums of 1.2, 2.4 and 3.6, placed at 1, 2
        // and 4. The advances become 1, 1 and 2, where rounding them singly would end at 3.
        const double scale = lengthScale(false);
        double sum = 0;
        LONG placed = 0;
        for (uint32_t i = 0; i < count; ++i) {
            sum += r.i32(dxAt + size_t(i) * 4) * scale;
            const LONG next = roundToLong(sum);
            dx.push_back(next - placed);
            placed = next;
        }
    }
    const RECT clip = mapRect(r.rect(emrText + 20));
    const POINT p = mapRounded(at);
    const bool withRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    // The mask also keeps ETO_PDY out: with it dx would be read as pairs, and it holds one value
    // for each character.
    ExtTextOutW(hdc_, p.x, p.y, options & (ETO_OPAQUE | ETO_CLIPPED | ETO_GLYPH_INDEX),
                withRect ? &clip : nullptr, reinterpret_cast<LPCWSTR>(chars.data()), count,
                dx.empty() ? nullptr : dx.data());
    followTextPosition();
    return Step::Next;
}
// ---- Runs of lines and curves --------------------------------------------------------------------

void EnhPlayer::strokeRun(std::vector<Ring> figures, std::vector<bool> closed, POINT end) {
    // The figures are already in the target's units, while end is in the metafile's. The two
    // vectors run in parallel, so callers must add a flag whenever they add a figure.
    if (targetBuildsPath()) {
        // Inside a path the first figure goes on from the current position, and closed figures
        // close where they began.
        for (size_t i = 0; i < figures.size(); ++i) {
            std::vector<POINT> line;
            for (const DPoint& p : figures[i]) line.push_back(rounded(p));
            if (line.empty()) continue;
            // PolylineTo does not take its starting point, so the first point is set by moving and
            // the rest are drawn. A figure of one point is just a move.
            moveTarget(line.front());
            if (line.size() > 1) PolylineTo(hdc_, line.data() + 1, DWORD(line.size() - 1));
            if (closed[i]) CloseFigure(hdc_);
        }
    } else {
        for (size_t i = 0; i < figures.size(); ++i) {
            std::vector<POINT> line;
            for (const DPoint& p : figures[i]) line.push_back(rounded(p));
            // CloseFigure works only while a path is being built, so here the outline is closed by
            // repeating its first point: four corners become five points.
            if (closed[i] && !line.empty()) line.push_back(line.front());
            drawPolyline(line);
        }
    }
    // Both positions are set together after the drawing, so the next record continues from the
    // same place in the metafile and in the target.
    position_ = end;
    moveTarget(mapRounded(end));
}

EnhPlayer::Step EnhPlayer::playPolyDraw(Emr type, Reader& r, uint32_t size) {
    const bool small = type == Emr::PolyDraw16;
    const size_t each = small ? 4 : 8;
    if (size < 28) return Step::Stop;
    const uint32_t count = r.u32(24);
    // Each point also has one byte for its kind, stored after all the points. A 16-bit record of
    // 64 bytes holds (64 - 28) / 5 = 7 points, with the kinds from 56 on.
    if (count > (size - 28) / (each + 1)) return Step::Stop;
    const std::vector<POINT> points = readPoints(r, 28, count, small);
    const size_t kindsAt = 28 + size_t(count) * each;
    // Begins with a figure at the current position, so a line or curve that comes before any move
    // has somewhere to start, and figures.back() always exists.
    std::vector<Ring> figures{Ring{map(position_)}};
    std::vector<bool> closed{false};
    // Both are in the metafile's units: start is where the open figure began and where closing
    // returns to, last is where the next curve sets out.
    POINT start = position_, last = position_;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t kind = r.at<uint8_t>(kindsAt + i);
        // The close flag is taken off first, so a line that also closes its figure is handled as a
        // line here and closed below.
        switch (kind & ~PT_CLOSEFIGURE) {
            case PT_MOVETO:
                figures.push_back(Ring{map(points[i])});
                closed.push_back(false);
                start = last = points[i];
                break;
            case PT_LINETO:
                figures.back().push_back(map(points[i]));
                last = points[i];
                break;
            case PT_BEZIERTO: {
                // Three points make a curve; a short run at the end is drawn as lines.
                if (i + 2 >= count) {
                    figures.back().push_back(map(points[i]));
                    last = points[i];
                    break;
                }
                // The curve's first point is map(last), which the figure already ends with, so the
                // copy begins one further on.
                const Ring curve =
                    flattenBeziers(Ring{map(last), map(points[i]), map(points[i + 1]), map(points[i + 2])});
                figures.back().insert(figures.back().end(), curve.begin() + 1, curve.end());
                i += 2;
                last = points[i];
                break;
            }
            default:
                // An unknown kind drops the whole record: strokeRun has not been called yet, so
                // nothing is drawn and position_ stays.
                return Step::Next;
        }
        // The kind byte is read again because a curve has moved i on to its third point, and it is
        // that point's flag that closes the figure.
        if (r.at<uint8_t>(kindsAt + i) & PT_CLOSEFIGURE) {
            closed.back() = true;
            last = start;
            // After closing, drawing goes on from the figure's start, so a new open figure is
            // begun there even if no further points come.
            figures.push_back(Ring{map(start)});
            closed.push_back(false);
        }
    }
    strokeRun(std::move(figures), std::move(closed), last);
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playAngleArc(Reader& r) {
    const POINT centre = r.point(8);
    const double radius = r.u32(16), start = r.f32(20), sweep = r.f32(24);
    if (!std::isfinite(start) || !std::isfinite(sweep)) return Step::Next;
    // Degrees counter-clockwise on a screen whose y grows downwards.
    const double degree = 3.14159265358979323846 / 180;
    // Steps of at most three degrees until the cap of 512 is reached: a quarter circle takes 90 /
    // 3 + 2 = 32.
    const int steps = std::clamp(int(std::fabs(sweep) / 3) + 2, 2, 512);
    // Starting with the current position makes the joining line to the arc's first point part of
    // the same stroke.
    Ring arc{map(position_)};
    DPoint end{};
    for (int i = 0; i <= steps; ++i) {
        const double a = (start + sweep * i / steps) * degree;
        // Worked out in the metafile's units and then mapped, so unequal scales turn the circle
        // into the right ellipse. The unmapped end is what strokeRun needs for position_.
        end = DPoint{centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
        arc.push_back(mapExact(end));
    }
    strokeRun({std::move(arc)}, {false}, rounded(end));
    return Step::Next;
}

void EnhPlayer::playArcTo(const RECT& box, POINT from, POINT to) {
    const double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    const double rx = std::fabs(double(box.right) - box.left) / 2,
                 ry = std::fabs(double(box.bottom) - box.top) / 2;
    // A flat box has no ellipse, and the radii are divisors below. The current position stays as
    // it was.
    if (rx == 0 || ry == 0) return;
    // Angles along the ellipse of the points where the radials through the two points meet it.
    const double a0 = std::atan2((from.y - cy) / ry, (from.x - cx) / rx);
    const double a1 = std::atan2((to.y - cy) / ry, (to.x - cx) / rx);
    // Counter-clockwise on the metafile's device runs towards smaller angles here, unless its
    // mapping turns y over.
    SIZE window{}, viewport{};
    GetWindowExtEx(scratch_, &window);
    GetViewportExtEx(scratch_, &viewport);
    // Each negative extent reverses one axis. One reversal makes the product negative and changes
    // the sense of turning; two cancel. The product is made in doubles, as four extents would
    // overflow a LONG.
    const bool flipped = double(window.cx) * viewport.cx * window.cy * viewport.cy < 0;
    const double turn = 2 * 3.14159265358979323846;
    const double direction = (selection_.clockwise != flipped) ? 1 : -1;
    // The distance to travel in the chosen direction, brought into the range above zero up to one
    // full turn. From 0 to 90 degrees with direction -1 it starts as -90 and becomes 270; equal
    // angles give the whole ellipse.
    double sweep = direction * (a1 - a0);
    while (sweep <= 0) sweep += turn;
    while (sweep > turn) sweep -= turn;
    const XFORM toTarget = metafileToTarget();
    // The length that one horizontal unit has in the target, so the step count follows the size of
    // the arc as drawn.
    const double scale = std::hypot(double(toTarget.eM11), double(toTarget.eM12));
    // About one step for two target units of arc: a quarter turn of radius 100 at scale 1 is 157
    // long and takes 78 + 2 = 80 steps.
    const int steps = std::clamp(int(sweep * std::max(rx, ry) * scale / 2) + 2, 4, 1024);
    Ring arc{map(position_)};
    DPoint end{};
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + direction * sweep * i / steps;
        end = DPoint{cx + rx * std::cos(a), cy + ry * std::sin(a)};
        arc.push_back(mapExact(end));
    }
    strokeRun({std::move(arc)}, {false}, rounded(end));
}

}  // namespace headless::meta
