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
    Emr base;
    bool small;
};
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

constexpr size_t kMostFlattenedPoints = size_t{1} << 20;

Ring flattenBeziers(const Ring& points) {
    Ring out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    // However many curves a record holds, the line that follows them stays of bounded length.
    const size_t curves = std::max<size_t>((points.size() - 1) / 3, 1);
    const int most = int(std::clamp<size_t>(kMostFlattenedPoints / curves, 1, 256));
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
        const DPoint p0 = points[i - 1], p1 = points[i], p2 = points[i + 1], p3 = points[i + 2];
        const double reach = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                             std::hypot(p3.x - p2.x, p3.y - p2.y);
        const int steps = std::clamp(int(std::min(reach / 2, 256.0)), std::min(4, most), most);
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
    if (size < 28 || count > (size - 28) / each) return Step::Stop;
    const std::vector<POINT> source = readPoints(r, 28, count, kind.small);
    Ring points;
    for (const POINT& p : source) points.push_back(map(p));
    const bool to = kind.base == Emr::PolylineTo || kind.base == Emr::PolyBezierTo;
    if (kind.base == Emr::PolyBezier || kind.base == Emr::PolyBezierTo) {
        if (to) points.insert(points.begin(), map(position_));
        points = flattenBeziers(points);
        if (to) points.erase(points.begin());
    }
    const POINT from = mapRounded(position_);
    if (inPath_) {
        if (to)
            extendFigure(points);
        else
            addFigure(points, kind.base == Emr::Polygon);
    }
    if (to && !source.empty()) position_ = source.back();
    if (inPath_) return Step::Next;
    if (to) MoveToEx(hdc_, from.x, from.y, nullptr);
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
    const size_t pointsAt = 32 + size_t(polygons) * 4;
    if (total > (size - pointsAt) / each) return Step::Stop;
    std::vector<INT> counts;
    uint64_t sum = 0;
    for (uint32_t i = 0; i < polygons; ++i) {
        const uint32_t n = r.u32(32 + size_t(i) * 4);
        sum += n;
        if (sum > total) return Step::Stop;
        counts.push_back(INT(n));
    }
    const std::vector<POINT> source = readPoints(r, pointsAt, uint32_t(sum), kind.small);
    std::vector<POINT> device;
    Ring all;
    for (const POINT& p : source) {
        all.push_back(map(p));
        device.push_back(rounded(all.back()));
    }
    const bool polygon = kind.base == Emr::PolyPolygon;
    size_t first = 0;
    for (INT n : counts) {
        if (inPath_) {
            addFigure(Ring(all.begin() + long(first), all.begin() + long(first + size_t(n))), polygon);
        } else if (!polygon) {
            drawPolyline(
                std::vector<POINT>(device.begin() + long(first), device.begin() + long(first + size_t(n))));
        }
        first += size_t(n);
    }
    if (polygon && !inPath_ && !counts.empty())
        PolyPolygon(hdc_, device.data(), counts.data(), int(counts.size()));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playBox(Emr type, Reader& r) {
    // The box holds its right and bottom edge; drawing calls leave them out.
    RECT source = r.rect(8);
    source.right = LONG(std::min<int64_t>(int64_t{source.right} + 1, INT32_MAX));
    source.bottom = LONG(std::min<int64_t>(int64_t{source.bottom} + 1, INT32_MAX));
    const RECT box = mapRect(source);
    if (inPath_ && (type == Emr::Rectangle || type == Emr::Ellipse)) {
        const DPoint a = map(POINT{source.left, source.top}), b = map(POINT{source.right, source.bottom});
        if (type == Emr::Rectangle) {
            addFigure(Ring{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}, true);
        } else {
            Ring ring;
            const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, rx = std::fabs(b.x - a.x) / 2,
                         ry = std::fabs(b.y - a.y) / 2;
            for (int i = 0; i < 64; ++i) {
                const double t = i * 2 * 3.14159265358979323846 / 64;
                ring.push_back(DPoint{cx + rx * std::cos(t), cy - ry * std::sin(t)});
            }
            addFigure(std::move(ring), true);
        }
        return Step::Next;
    }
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
        default: {
            POINT start = mapRounded(r.point(24)), finish = mapRounded(r.point(32));
            if (mirrored()) std::swap(start, finish);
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
    BITMAPINFO plain{};
    plain.bmiHeader = info->bmiHeader;
    plain.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    if (layout.compression == BI_BITFIELDS) {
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
        std::memcpy(pixels, bits.data(), std::min(size, bits.size()));
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        const BLENDFUNCTION blend{BYTE(packed), BYTE(packed >> 8), BYTE(packed >> 16), BYTE(packed >> 24)};
        GdiAlphaBlend(hdc, target.left, target.top, target.right - target.left, target.bottom - target.top,
                      memory, source.x, source.y, source.w, source.h, blend);
        SelectObject(memory, previous);
    }
    if (memory) DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace

EnhPlayer::Step EnhPlayer::playBitmap(Emr type, Reader& r, uint32_t size) {
    const bool sized = type == Emr::StretchBlt || type == Emr::AlphaBlend;
    const bool blit = type == Emr::BitBlt || sized;
    const uint32_t fixed = type == Emr::BitBlt ? 100 : sized ? 108 : type == Emr::StretchDiBits ? 80 : 76;
    if (size < fixed) return Step::Stop;
    // Origins and sizes: the destination in the metafile's logical units, the source in pixels.
    Extent dest{}, source{};
    uint32_t infoAt = 0, infoSize = 0, bitsAt = 0, bitsSize = 0, usage = DIB_RGB_COLORS;
    DWORD rop = SRCCOPY;
    if (blit) {
        dest = Extent{r.i32(24), r.i32(28), r.i32(32), r.i32(36)};
        rop = r.u32(40);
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
            dest = Extent{r.i32(24), r.i32(28), source.w, source.h};
        }
    }
    const RECT target =
        mapRect(RECT{dest.x, dest.y, saturate(int64_t{dest.x} + dest.w), saturate(int64_t{dest.y} + dest.h)});
    const LONG width = saturate(int64_t{target.right} - target.left);
    const LONG height = saturate(int64_t{target.bottom} - target.top);
    if (blit && infoSize == 0) {
        PatBlt(hdc_, target.left, target.top, width, height, rop);
        return Step::Next;
    }
    const auto info = r.slice(infoAt, infoSize);
    const auto bits = r.slice(bitsAt, bitsSize);
    if (!info || !bits) return Step::Stop;
    if (usage != DIB_RGB_COLORS || !checkedDib(*info, bits->size())) return Step::Next;
    // The header is copied out so that it is read at its own alignment.
    std::vector<uint8_t> header(info->begin(), info->end());
    if (type == Emr::AlphaBlend) {
        blendBitmap(hdc_, target, source, reinterpret_cast<const BITMAPINFO*>(header.data()), *bits, rop);
        return Step::Next;
    }
    StretchDIBits(hdc_, target.left, target.top, width, height, source.x, source.y, source.w, source.h,
                  bits->data(), reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS, rop);
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playText(Emr type, Reader& r, uint32_t size) {
    if (size < 76) return Step::Stop;
    const POINT at = r.point(36);
    const uint32_t count = r.u32(44), textAt = r.u32(48), options = r.u32(52), dxAt = r.u32(72);
    const size_t unit = type == Emr::ExtTextOutW ? 2 : 1;
    const auto text = r.slice(textAt, size_t(count) * unit);
    if (!text) return Step::Stop;
    std::u16string chars(count, u'\0');
    for (uint32_t i = 0; i < count; ++i)
        chars[i] = unit == 2 ? r.u16(textAt + i * 2) : char16_t(r.at<uint8_t>(textAt + i));
    std::vector<INT> dx;
    // Advances are placed from their running sums, so that rounding never drifts along a line.
    if (dxAt && r.slice(dxAt, size_t(count) * 4)) {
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
    const RECT clip = mapRect(r.rect(56));
    const POINT p = mapRounded(at);
    const bool withRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    ExtTextOutW(hdc_, p.x, p.y, options & (ETO_OPAQUE | ETO_CLIPPED), withRect ? &clip : nullptr,
                reinterpret_cast<LPCWSTR>(chars.data()), count, dx.empty() ? nullptr : dx.data());
    return Step::Next;
}
}  // namespace headless::meta
