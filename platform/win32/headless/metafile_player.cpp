#include "metafile_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_recorder.h"
#include "saturate.h"

namespace headless::meta {
namespace {

LONG roundToLong(double v) {
    if (!(v == v)) return 0;
    return LONG(std::clamp(std::floor(v + 0.5), double(INT32_MIN), double(INT32_MAX)));
}

POINT rounded(DPoint p) { return POINT{roundToLong(p.x), roundToLong(p.y)}; }

/// An origin and a size, as bitmap records keep them.
struct Extent {
    LONG x;
    LONG y;
    LONG w;
    LONG h;
};

/// A scaled length that stays at least one unit when it was not zero.
LONG scaledLength(LONG length, double scale) {
    if (length == 0) return 0;
    const LONG scaled = roundToLong(std::fabs(double(length) * scale));
    return (length < 0 ? -1 : 1) * std::max<LONG>(scaled, 1);
}

const Mapping& mappingOf(HDC hdc) {
    static const Mapping identity;
    auto dc = findDc(hdc);
    return dc ? dc->state.mapping : identity;
}

HGDIOBJ stockOf(uint32_t index) {
    const uint32_t n = index & ~kStockObjectFlag;
    return n <= uint32_t(DEFAULT_GUI_FONT) ? stockObject(int(n)) : nullptr;
}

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

EnhPlayer::EnhPlayer(HDC hdc, std::span<const uint8_t> bits, const RECT& rect) : hdc_(hdc), file_(bits) {
    const RECT frame = file_.rect(24);
    const double pixelsX = file_.i32(72), pixelsY = file_.i32(76);
    const double millimetresX = std::max(1, file_.i32(80)), millimetresY = std::max(1, file_.i32(84));
    // The frame in the reference device's pixels, mapped onto the rectangle.
    const double left = frame.left * pixelsX / (millimetresX * 100),
                 right = frame.right * pixelsX / (millimetresX * 100);
    const double top = frame.top * pixelsY / (millimetresY * 100),
                 bottom = frame.bottom * pixelsY / (millimetresY * 100);
    sx_ = right != left ? (double(rect.right) - rect.left) / (right - left) : 1;
    sy_ = bottom != top ? (double(rect.bottom) - rect.top) / (bottom - top) : 1;
    ox_ = rect.left - left * sx_;
    oy_ = rect.top - top * sy_;
    // Every object the metafile makes takes an entry; no more can be needed than it has records.
    const size_t handles = std::min<size_t>(file_.u16(56), bits.size() / 8);
    table_.assign(std::max<size_t>(handles, 1), nullptr);
    scaled_.resize(table_.size());
    scratch_ = CreateCompatibleDC(nullptr);
    saved_ = SaveDC(hdc_);
    outerClip_ = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(hdc_, outerClip_) != 1) {
        DeleteObject(outerClip_);
        outerClip_ = nullptr;
    }
}

EnhPlayer::~EnhPlayer() {
    if (saved_) RestoreDC(hdc_, saved_);
    for (HGDIOBJ object : table_)
        if (object) DeleteObject(object);
    if (outerClip_) DeleteObject(outerClip_);
    if (scratch_) DeleteDC(scratch_);
}

bool EnhPlayer::play() {
    if (!scratch_ || !saved_) return false;
    const size_t total = std::min<size_t>(file_.u32(48), file_.size());
    size_t offset = 0;
    while (offset + 8 <= total) {
        const uint32_t type = file_.u32(offset), size = file_.u32(offset + 4);
        if (size < 8 || size % 4 != 0 || size > total - offset) return false;
        const auto bytes = file_.slice(offset, size);
        if (!bytes) return false;
        Reader record(*bytes);
        const Step step = playRecord(Emr(type), record, size);
        if (step == Step::End) return true;
        if (step == Step::Stop || !record.ok()) return false;
        offset += size;
    }
    return true;
}

// ---- Coordinates ---------------------------------------------------------------------------------

DPoint EnhPlayer::map(POINT p) const {
    const Mapping& m = mappingOf(scratch_);
    return DPoint{m.toDeviceX(p.x) * sx_ + ox_, m.toDeviceY(p.y) * sy_ + oy_};
}

POINT EnhPlayer::mapRounded(POINT p) const { return rounded(map(p)); }

RECT EnhPlayer::mapRect(const RECT& r) const {
    const POINT a = mapRounded(POINT{r.left, r.top}), b = mapRounded(POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

double EnhPlayer::scaleX() const { return std::fabs(mappingOf(scratch_).scaleX() * sx_); }
double EnhPlayer::scaleY() const { return std::fabs(mappingOf(scratch_).scaleY() * sy_); }

bool EnhPlayer::mirrored() const {
    // Turning is judged on the devices: the metafile's as recorded, the target's as drawn.
    const Mapping& target = mappingOf(hdc_);
    return (sx_ * sy_ * target.scaleX() * target.scaleY()) < 0;
}

RECT EnhPlayer::deviceToTargetDevice(const RECT& r) const {
    POINT corners[] = {rounded(DPoint{r.left * sx_ + ox_, r.top * sy_ + oy_}),
                       rounded(DPoint{r.right * sx_ + ox_, r.bottom * sy_ + oy_})};
    LPtoDP(hdc_, corners, 2);
    return RECT{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

HGDIOBJ* EnhPlayer::slot(uint32_t index) {
    if (index == 0 || index >= table_.size()) return nullptr;
    return &table_[index];
}

void EnhPlayer::keep(uint32_t index, HGDIOBJ object) {
    HGDIOBJ* entry = slot(index);
    if (!entry) {
        if (object) DeleteObject(object);
        return;
    }
    if (*entry) DeleteObject(*entry);
    *entry = object;
}

void EnhPlayer::restrictClip() {
    if (outerClip_) ExtSelectClipRgn(hdc_, outerClip_, RGN_AND);
}

// ---- Paths ---------------------------------------------------------------------------------------

void EnhPlayer::addFigure(Ring points, bool closed) { path_.push_back(Figure{std::move(points), closed}); }

void EnhPlayer::extendFigure(const Ring& points) {
    if (path_.empty() || path_.back().closed) path_.push_back(Figure{Ring{map(position_)}, false});
    path_.back().points.insert(path_.back().points.end(), points.begin(), points.end());
}

void EnhPlayer::drawPolyline(const std::vector<POINT>& points) {
    if (points.size() >= 2) Polyline(hdc_, points.data(), int(points.size()));
}

void EnhPlayer::usePath(Emr type, int mode) {
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const Figure& f : path_) {
        if (f.points.empty()) continue;
        for (const DPoint& p : f.points) points.push_back(rounded(p));
        counts.push_back(INT(f.points.size()));
    }
    const bool fill = type == Emr::FillPath || type == Emr::StrokeAndFillPath;
    const bool stroke = type == Emr::StrokePath || type == Emr::StrokeAndFillPath;
    if (fill && !counts.empty()) {
        const HGDIOBJ pen = SelectObject(hdc_, GetStockObject(NULL_PEN));
        PolyPolygon(hdc_, points.data(), counts.data(), int(counts.size()));
        SelectObject(hdc_, pen);
    }
    if (stroke) {
        for (const Figure& f : path_) {
            std::vector<POINT> line;
            for (const DPoint& p : f.points) line.push_back(rounded(p));
            if (f.closed && !line.empty()) line.push_back(line.front());
            drawPolyline(line);
        }
    }
    if (type == Emr::SelectClipPath && !counts.empty()) {
        LPtoDP(hdc_, points.data(), int(points.size()));
        const HRGN region =
            CreatePolyPolygonRgn(points.data(), counts.data(), int(counts.size()), GetPolyFillMode(hdc_));
        ExtSelectClipRgn(hdc_, region, mode);
        DeleteObject(region);
        restrictClip();
    }
    path_.clear();
    inPath_ = false;
}

// ---- Records -------------------------------------------------------------------------------------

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
            RoundRect(hdc_, box.left, box.top, box.right, box.bottom, roundToLong(r.i32(24) * scaleX()),
                      roundToLong(r.i32(28) * scaleY()));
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
    // Advances are placed from their running sums, so that rounding never drifts along a line.
    std::vector<INT> dx;
    if (dxAt && r.slice(dxAt, size_t(count) * 4)) {
        const double scale = scaleX();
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

void EnhPlayer::noteSelected(uint32_t index, HGDIOBJ object) {
    const DWORD kind = GetObjectType(object);
    const uint32_t ours = (index & kStockObjectFlag) ? 0 : index;
    if (kind == OBJ_PEN || kind == OBJ_EXTPEN) selection_.pen = ours;
    if (kind == OBJ_FONT) selection_.font = ours;
}

void EnhPlayer::refreshScaled() {
    for (uint32_t index : {selection_.pen, selection_.font}) {
        if (index == 0 || index >= scaled_.size() || scaled_[index].record.empty()) continue;
        if (scaled_[index].x == scaleX() && scaled_[index].y == scaleY()) continue;
        const Scaled made = scaled_[index];
        Reader again(made.record);
        makeObject(made.type, again, uint32_t(made.record.size()));
        if (HGDIOBJ* entry = slot(index); entry && *entry) SelectObject(hdc_, *entry);
    }
}

void EnhPlayer::rememberScale(Emr type, Reader& r, uint32_t index) {
    if (index >= scaled_.size()) return;
    const bool scales =
        type == Emr::CreatePen || type == Emr::ExtCreatePen || type == Emr::ExtCreateFontIndirectW;
    scaled_[index] =
        scales ? Scaled{type, std::vector<uint8_t>(r.bytes().begin(), r.bytes().end()), scaleX(), scaleY()}
               : Scaled{};
}

EnhPlayer::Step EnhPlayer::makeObject(Emr type, Reader& r, uint32_t size) {
    const uint32_t index = r.u32(8);
    rememberScale(type, r, index);
    switch (type) {
        case Emr::CreatePen:
            return makePen(index, r, size);
        case Emr::ExtCreatePen:
            return makeExtPen(index, r, size);
        case Emr::CreateBrushIndirect: {
            if (size < 24) return Step::Stop;
            const LOGBRUSH brush{playableBrushStyle(r.u32(12)), r.u32(16), r.u32(20)};
            keep(index, CreateBrushIndirect(&brush));
            return Step::Next;
        }
        case Emr::CreateDibPatternBrushPt:
        case Emr::CreateMonoBrush:
            return makePatternBrush(type, index, r, size);
        case Emr::ExtCreateFontIndirectW:
            return makeFont(index, r, size);
        case Emr::CreatePalette: {
            if (size < 16) return Step::Stop;
            const uint32_t count = r.u16(14);
            if (count > (size - 16) / 4 || count == 0) return count ? Step::Stop : Step::Next;
            const auto entries = r.slice(16, size_t(count) * 4);
            if (!entries) return Step::Stop;
            keep(index, createPalette(*entries));
            return Step::Next;
        }
        default:
            return Step::Next;
    }
}

EnhPlayer::Step EnhPlayer::makePen(uint32_t index, Reader& r, uint32_t size) {
    if (size < 28) return Step::Stop;
    const UINT style = r.u32(12);
    const int width = r.i32(16);
    keep(index, CreatePen(int(style), scaledLength(width, scaleX()), r.u32(24)));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::makeExtPen(uint32_t index, Reader& r, uint32_t size) {
    if (size < 52) return Step::Stop;
    const DWORD style = r.u32(28), entries = r.u32(48);
    if (entries > (size - 52) / 4) return Step::Stop;
    const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
    const double scale = geometric ? scaleX() : 1;
    // Widths and dash lengths are read without their sign bit.
    std::vector<DWORD> pattern;
    for (DWORD i = 0; i < entries; ++i)
        pattern.push_back(DWORD(scaledLength(LONG(r.u32(52 + size_t(i) * 4) & 0x7FFFFFFF), scale)));
    const LOGBRUSH brush{playableBrushStyle(r.u32(36)), r.u32(40), r.u32(44)};
    const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
    keep(index,
         ExtCreatePen(style, DWORD(scaledLength(LONG(r.u32(32) & 0x7FFFFFFF), scale)), &brush,
                      user ? DWORD(pattern.size()) : 0, user && !pattern.empty() ? pattern.data() : nullptr));
    return Step::Next;
}

namespace {

/// A two-colour pattern drawn in the context's text and background colours, from a packed
/// one-bit bitmap; null for any other depth.
std::shared_ptr<Brush> monoPatternBrush(const std::vector<uint8_t>& packed, size_t headerBytes) {
    BITMAPINFOHEADER h;
    std::memcpy(&h, packed.data(), sizeof h);
    if (h.biBitCount != 1) return nullptr;
    const int w = h.biWidth, height = std::abs(h.biHeight);
    auto surface = Surface::make(w, height, 1, false);
    if (!surface) return nullptr;
    const size_t stride = size_t((w + 31) / 32) * 4;
    const uint8_t* rows = packed.data() + headerBytes;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + size_t(h.biHeight > 0 ? height - 1 - y : y) * stride;
        for (int x = 0; x < w; ++x) surface->setRaw(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
    }
    auto brush = std::make_shared<Brush>();
    brush->log = LOGBRUSH{BS_PATTERN, 0, 0};
    brush->paint.type = Paint::Type::Pattern;
    brush->paint.pattern = std::move(surface);
    brush->paint.patternUsesDcColours = true;
    return brush;
}

}  // namespace

EnhPlayer::Step EnhPlayer::makePatternBrush(Emr type, uint32_t index, Reader& r, uint32_t size) {
    if (size < 32) return Step::Stop;
    const auto info = r.slice(r.u32(16), r.u32(20));
    const auto bits = r.slice(r.u32(24), r.u32(28));
    if (!info || !bits) return Step::Stop;
    const auto dib = checkedDib(*info, bits->size());
    if (!dib) return Step::Next;
    std::vector<uint8_t> packed(info->begin(), info->begin() + long(dib->headerBytes));
    packed.insert(packed.end(), bits->begin(), bits->begin() + long(dib->imageBytes));
    if (type == Emr::CreateMonoBrush) {
        if (auto brush = monoPatternBrush(packed, dib->headerBytes)) keep(index, addObject(std::move(brush)));
        return Step::Next;
    }
    keep(index, CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::makeFont(uint32_t index, Reader& r, uint32_t size) {
    if (size < 12 + sizeof(LOGFONTW)) return Step::Stop;
    LOGFONTW font = r.at<LOGFONTW>(12);
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    font.lfHeight = scaledLength(font.lfHeight, scaleY());
    font.lfWidth = scaledLength(font.lfWidth, scaleX());
    keep(index, CreateFontIndirectW(&font));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::selectObject(Reader& r, bool palette) {
    const uint32_t index = r.u32(8);
    HGDIOBJ object = (index & kStockObjectFlag) ? stockOf(index) : nullptr;
    if (!(index & kStockObjectFlag)) {
        HGDIOBJ* entry = slot(index);
        object = entry ? *entry : nullptr;
    }
    if (!object) return Step::Next;
    if (palette) {
        SelectPalette(hdc_, static_cast<HPALETTE>(object), TRUE);
    } else {
        SelectObject(hdc_, object);
        noteSelected(index, object);
    }
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playClipRegion(Reader& r, uint32_t size) {
    const uint32_t bytes = r.u32(8);
    const int mode = r.i32(12);
    if (bytes > size - 16) return Step::Stop;
    if (mode < RGN_AND || mode > RGN_COPY) return Step::Next;
    if (bytes == 0) {
        if (mode == RGN_COPY) SelectClipRgn(hdc_, outerClip_);
        return Step::Next;
    }
    if (bytes < 32) return Step::Stop;
    const uint32_t count = r.u32(24);
    if (count > (bytes - 32) / 16) return Step::Stop;
    std::vector<pixman_box32_t> boxes;
    for (uint32_t i = 0; i < count; ++i) {
        const RECT d = deviceToTargetDevice(r.rect(48 + size_t(i) * 16));
        if (d.right > d.left && d.bottom > d.top)
            boxes.push_back(pixman_box32_t{d.left, d.top, d.right, d.bottom});
    }
    auto region = std::make_shared<Region>();
    region->pixels = PixelSet::fromBoxes(boxes);
    const HRGN handle = static_cast<HRGN>(addObject(std::move(region)));
    ExtSelectClipRgn(hdc_, handle, mode);
    DeleteObject(handle);
    restrictClip();
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::playMapping(Emr type, Reader& r, uint32_t size) {
    if (type == Emr::ScaleViewportExtEx || type == Emr::ScaleWindowExtEx) {
        if (size < 24) return Step::Stop;
        const int xn = r.i32(8), xd = r.i32(12), yn = r.i32(16), yd = r.i32(20);
        if (type == Emr::ScaleViewportExtEx)
            ScaleViewportExtEx(scratch_, xn, xd, yn, yd, nullptr);
        else
            ScaleWindowExtEx(scratch_, xn, xd, yn, yd, nullptr);
        return Step::Next;
    }
    if (size < 16) return Step::Stop;
    const int x = r.i32(8), y = r.i32(12);
    if (type == Emr::SetWindowExtEx) SetWindowExtEx(scratch_, x, y, nullptr);
    if (type == Emr::SetWindowOrgEx) SetWindowOrgEx(scratch_, x, y, nullptr);
    if (type == Emr::SetViewportExtEx) SetViewportExtEx(scratch_, x, y, nullptr);
    if (type == Emr::SetViewportOrgEx) SetViewportOrgEx(scratch_, x, y, nullptr);
    return Step::Next;
}

void EnhPlayer::moveTo(POINT to) {
    position_ = to;
    if (inPath_) {
        addFigure(Ring{map(position_)}, false);
    } else {
        const POINT p = mapRounded(position_);
        MoveToEx(hdc_, p.x, p.y, nullptr);
    }
}

void EnhPlayer::lineTo(POINT to) {
    if (inPath_) {
        extendFigure(Ring{map(to)});
    } else {
        const POINT from = mapRounded(position_), p = mapRounded(to);
        MoveToEx(hdc_, from.x, from.y, nullptr);
        LineTo(hdc_, p.x, p.y);
    }
    position_ = to;
}

void EnhPlayer::saveDc() {
    if (!SaveDC(hdc_)) return;
    SaveDC(scratch_);
    savedSelections_.push_back(selection_);
    ++depth_;
}

void EnhPlayer::restoreDc(int relative) {
    // Only levels that this metafile saved can be restored.
    if (relative >= 0 || -relative > depth_) return;
    RestoreDC(hdc_, relative);
    RestoreDC(scratch_, relative);
    depth_ += relative;
    selection_ = savedSelections_[size_t(depth_)];
    savedSelections_.resize(size_t(depth_));
}

void EnhPlayer::deleteObject(uint32_t index) {
    HGDIOBJ* entry = slot(index);
    if (!entry || !*entry) return;
    DeleteObject(*entry);
    *entry = nullptr;
    scaled_[index] = Scaled{};
}

EnhPlayer::Step EnhPlayer::playRecord(Emr type, Reader& r, uint32_t size) {
    // Records of one value.
    auto value = [&]() { return r.u32(8); };
    if (size < 12) {
        switch (type) {
            case Emr::SaveDc:
            case Emr::RealizePalette:
            case Emr::BeginPath:
            case Emr::EndPath:
            case Emr::CloseFigure:
            case Emr::AbortPath:
                break;
            default:
                return Step::Stop;
        }
    }
    refreshScaled();
    switch (type) {
        case Emr::Header:
            return Step::Next;
        case Emr::Eof:
            return Step::End;
        case Emr::PolyBezier:
        case Emr::Polygon:
        case Emr::Polyline:
        case Emr::PolyBezierTo:
        case Emr::PolylineTo:
        case Emr::PolyBezier16:
        case Emr::Polygon16:
        case Emr::Polyline16:
        case Emr::PolyBezierTo16:
        case Emr::PolylineTo16:
            return playPoly(type, r, size);
        case Emr::PolyPolyline:
        case Emr::PolyPolygon:
        case Emr::PolyPolyline16:
        case Emr::PolyPolygon16:
            return playPolyPoly(type, r, size);
        case Emr::SetWindowExtEx:
        case Emr::SetWindowOrgEx:
        case Emr::SetViewportExtEx:
        case Emr::SetViewportOrgEx:
        case Emr::ScaleViewportExtEx:
        case Emr::ScaleWindowExtEx:
            return playMapping(type, r, size);
        case Emr::SetMapMode:
            SetMapMode(scratch_, int(value()));
            return Step::Next;
        case Emr::SetBkMode:
            SetBkMode(hdc_, int(value()));
            return Step::Next;
        case Emr::SetPolyFillMode:
            SetPolyFillMode(hdc_, int(value()));
            return Step::Next;
        case Emr::SetRop2:
            SetROP2(hdc_, int(value()));
            return Step::Next;
        case Emr::SetStretchBltMode:
            SetStretchBltMode(hdc_, int(value()));
            return Step::Next;
        case Emr::SetTextAlign:
            SetTextAlign(hdc_, value());
            return Step::Next;
        case Emr::SetTextColor:
            SetTextColor(hdc_, value());
            return Step::Next;
        case Emr::SetBkColor:
            SetBkColor(hdc_, value());
            return Step::Next;
        case Emr::MoveToEx:
            if (size < 16) return Step::Stop;
            moveTo(r.point(8));
            return Step::Next;
        case Emr::LineTo:
            if (size < 16) return Step::Stop;
            lineTo(r.point(8));
            return Step::Next;
        case Emr::SetPixelV: {
            if (size < 20) return Step::Stop;
            const POINT p = mapRounded(r.point(8));
            SetPixel(hdc_, p.x, p.y, r.u32(16));
            return Step::Next;
        }
        case Emr::ExtFloodFill: {
            if (size < 24) return Step::Stop;
            const POINT p = mapRounded(r.point(8));
            if (r.u32(20) == 0) FloodFill(hdc_, p.x, p.y, r.u32(16));
            return Step::Next;
        }
        case Emr::ExcludeClipRect:
        case Emr::IntersectClipRect: {
            if (size < 24) return Step::Stop;
            const RECT c = mapRect(r.rect(8));
            if (type == Emr::IntersectClipRect)
                IntersectClipRect(hdc_, c.left, c.top, c.right, c.bottom);
            else
                ExcludeClipRect(hdc_, c.left, c.top, c.right, c.bottom);
            return Step::Next;
        }
        case Emr::ExtSelectClipRgn:
            return playClipRegion(r, size);
        case Emr::SaveDc:
            saveDc();
            return Step::Next;
        case Emr::RestoreDc:
            restoreDc(r.i32(8));
            return Step::Next;
        case Emr::SelectObject:
            return selectObject(r, false);
        case Emr::SelectPalette:
            return selectObject(r, true);
        case Emr::RealizePalette:
            RealizePalette(hdc_);
            return Step::Next;
        case Emr::DeleteObject:
            deleteObject(value());
            return Step::Next;
        case Emr::CreatePen:
        case Emr::ExtCreatePen:
        case Emr::CreateBrushIndirect:
        case Emr::CreateDibPatternBrushPt:
        case Emr::CreateMonoBrush:
        case Emr::ExtCreateFontIndirectW:
        case Emr::CreatePalette:
            return makeObject(type, r, size);
        case Emr::Ellipse:
        case Emr::Rectangle:
            return size < 24 ? Step::Stop : playBox(type, r);
        case Emr::RoundRect:
            return size < 32 ? Step::Stop : playBox(type, r);
        case Emr::Arc:
        case Emr::Chord:
        case Emr::Pie:
            return size < 40 ? Step::Stop : playBox(type, r);
        case Emr::BeginPath:
            path_.clear();
            inPath_ = true;
            return Step::Next;
        case Emr::EndPath:
            inPath_ = false;
            return Step::Next;
        case Emr::CloseFigure:
            if (!path_.empty()) path_.back().closed = true;
            return Step::Next;
        case Emr::AbortPath:
            path_.clear();
            inPath_ = false;
            return Step::Next;
        case Emr::FillPath:
        case Emr::StrokeAndFillPath:
        case Emr::StrokePath:
            usePath(type, RGN_COPY);
            return Step::Next;
        case Emr::SelectClipPath:
            usePath(type, int(value()));
            return Step::Next;
        case Emr::BitBlt:
        case Emr::StretchBlt:
        case Emr::AlphaBlend:
        case Emr::StretchDiBits:
        case Emr::SetDiBitsToDevice:
            return playBitmap(type, r, size);
        case Emr::ExtTextOutA:
        case Emr::ExtTextOutW:
            return playText(type, r, size);
        default:
            // Records we do not draw are passed over.
            return Step::Next;
    }
}

}  // namespace headless::meta
