/*
 * Replays the records of an enhanced metafile on a target context, scaled so that the recorded
 * frame fills a given rectangle. The constructor works out the scale, saves the target and sets up
 * an object table and a scratch context; the destructor restores the target and frees the rest. In
 * between, play() walks the records and hands each to playRecord, which looks up a handler by
 * type. Mapping and world records change only the scratch context. metafileToTarget joins its
 * mapping with the frame and the caller's world, and the result is set as the target's world or,
 * when flatten_ is on, applied to the coordinates themselves.
 */
#include "metafile_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "bitmap_formats.h"
#include "dc.h"
#include "metafile_recorder.h"
#include "paths.h"
#include "saturate.h"

namespace headless::meta {
namespace {

// The reference points into the context's live state: it shows later changes and is good only
// while the context exists. An unknown context gets a default mapping.
const Mapping& mappingOf(HDC hdc) {
    static const Mapping identity;
    auto dc = findDc(hdc);
    return dc ? dc->state.mapping : identity;
}

/// A point through a transform.
DPoint applied(const XFORM& x, DPoint p) {
    // Points are row vectors, as in GDI: with eM11 = 2, eM21 = 0 and eDx = 5, an x of 10 lands at
    // 25.
    return DPoint{p.x * double(x.eM11) + p.y * double(x.eM21) + x.eDx,
                  p.x * double(x.eM12) + p.y * double(x.eM22) + x.eDy};
}

}  // namespace

POINT rounded(DPoint p) { return POINT{roundToLong(p.x), roundToLong(p.y)}; }

EnhPlayer::EnhPlayer(HDC hdc, std::span<const uint8_t> bits, const RECT& rect) : hdc_(hdc), file_(bits) {
    // The header keeps the frame in hundredths of a millimetre, and the reference device's size in
    // pixels at 72 and in millimetres at 80.
    const RECT frame = file_.rect(24);
    const double pixelsX = file_.i32(72), pixelsY = file_.i32(76);
    // At least 1, so that a header with a zero or negative size cannot cause a division by zero.
    // For a device of 1920 pixels and 480 mm, a frame edge at 10000 lies at 10000 * 1920 / 48000 =
    // 400 pixels.
    const double millimetresX = std::max(1, file_.i32(80)), millimetresY = std::max(1, file_.i32(84));
    // The frame in the reference device's pixels, mapped onto the rectangle.
    const double left = frame.left * pixelsX / (millimetresX * 100),
                 right = frame.right * pixelsX / (millimetresX * 100);
    const double top = frame.top * pixelsY / (millimetresY * 100),
                 bottom = frame.bottom * pixelsY / (millimetresY * 100);
    // A frame from 0 to 400 pixels on a rectangle 200 wide gives 0.5. An empty frame keeps the
    // scale 1, as there is nothing to divide by.
    sx_ = right != left ? (double(rect.right) - rect.left) / (right - left) : 1;
    sy_ = bottom != top ? (double(rect.bottom) - rect.top) / (bottom - top) : 1;
    // Chosen so that the frame's corner falls on the rectangle's: with left = 100, sx_ = 0.5 and
    // rect.left = 30 the offset is -20, and 100 * 0.5 - 20 = 30.
    ox_ = rect.left - left * sx_;
    oy_ = rect.top - top * sy_;
    // Every object the metafile makes takes an entry; no more can be needed than it has records.
    const size_t handles = std::min<size_t>(file_.u16(56), bits.size() / 8);
    // Entry 0 is there even for a count of zero, but slot() never gives it out. The cap of one
    // entry per 8 bytes rests on the least size of a record.
    table_.assign(std::max<size_t>(handles, 1), nullptr);
    // Carries the metafile's own mapping and world transform, kept apart from the target's.
    scratch_ = CreateCompatibleDC(nullptr);
    // A metafile may set a world transform whatever mode it was recorded in.
    SetGraphicsMode(scratch_, GM_ADVANCED);
    // Must come before the first change to the target, since the destructor goes back to this
    // state.
    saved_ = SaveDC(hdc_);
    // Read before applyTransform replaces it; this is the caller's world, to which each later
    // transform is added.
    GetWorldTransform(hdc_, &targetWorld_);
    // A Windows metafile holds no world transform: one recorded from this playing is given
    // coordinates and sizes already mapped.
    const Recorder* recorder = recorderOf(hdc_);
    flatten_ = recorder && !recorder->enhanced();
    applyTransform();
    outerClip_ = CreateRectRgn(0, 0, 0, 0);
    // Only an answer of 1 means that the caller had a clip. Otherwise outerClip_ is null, and
    // restrictClip then does nothing.
    if (GetClipRgn(hdc_, outerClip_) != 1) {
        DeleteObject(outerClip_);
        outerClip_ = nullptr;
    }
}

EnhPlayer::~EnhPlayer() {
    // Restoring comes first: it selects the caller's objects again, so the table's pens, brushes
    // and fonts are no longer in use when they are deleted.
    if (saved_) RestoreDC(hdc_, saved_);
    for (HGDIOBJ object : table_)
        if (object) DeleteObject(object);
    if (outerClip_) DeleteObject(outerClip_);
    if (scratch_) DeleteDC(scratch_);
}

bool EnhPlayer::play() {
    if (!scratch_ || !saved_) return false;
    // The header's claim is capped by the bytes present, so the walk stays inside them whatever
    // size is claimed.
    const size_t total = std::min<size_t>(file_.u32(48), file_.size());
    size_t offset = 0;
    while (offset + 8 <= total) {
        const uint32_t type = file_.u32(offset), size = file_.u32(offset + 4);
        // The minimum of 8 makes every step move forward. With 200 bytes in total, a record of 24
        // at offset 180 is refused, as only 20 are left.
        if (size < 8 || size % 4 != 0 || size > total - offset) return false;
        const auto bytes = file_.slice(offset, size);
        if (!bytes) return false;
        Reader record(*bytes);
        const Step step = playRecord(Emr(type), record, size);
        if (step == Step::End) return true;
        // A read past the record's end does not stop its handler; it shows here through ok(),
        // perhaps after something was drawn.
        if (step == Step::Stop || !record.ok()) return false;
        offset += size;
    }
    // Running out of records without an end record also counts as success.
    return true;
}

// ---- Coordinates ---------------------------------------------------------------------------------

DPoint EnhPlayer::map(POINT p) const { return mapExact(DPoint{double(p.x), double(p.y)}); }

// Without flattening the target's world transform does the mapping, so coordinates are passed on
// unchanged; mapping them here too would apply it twice.
POINT EnhPlayer::mapRounded(POINT p) const { return flatten_ ? rounded(map(p)) : p; }

DPoint EnhPlayer::mapExact(DPoint p) const { return flatten_ ? applied(metafileToTarget(), p) : p; }

void EnhPlayer::followTextPosition() {
    // Text drawn from the current position moves it on the target; the metafile's own position
    // follows, in its units, for the lines that start from it.
    if (!(GetTextAlign(hdc_) & TA_UPDATECP)) return;
    POINT now{};
    GetCurrentPositionEx(hdc_, &now);
    if (!flatten_) {
        // The target draws in the metafile's own units.
        position_ = now;
        return;
    }
    // A transform that squeezes the plane to a line or a point has no inverse, and position_ then
    // stays as it was.
    XFORM back{};
    if (inverted(metafileToTarget(), back))
        position_ = rounded(applied(back, DPoint{double(now.x), double(now.y)}));
}

// Each corner keeps its role, so under a mirroring transform left may come out greater than right.
// The result is not sorted.
RECT EnhPlayer::mapRect(const RECT& r) const {
    const POINT a = mapRounded(POINT{r.left, r.top}), b = mapRounded(POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

double EnhPlayer::lengthScale(bool vertical) const {
    if (!flatten_) return 1;
    const XFORM x = metafileToTarget();
    // The length of the mapped unit vector, which holds under rotation too: eM11 = 3 and eM12 = 4
    // give 5 for horizontal lengths. The offsets play no part.
    return vertical ? std::hypot(double(x.eM21), double(x.eM22)) : std::hypot(double(x.eM11), double(x.eM12));
}

XFORM EnhPlayer::metafileToTarget() const {
    const XFORM frame{float(sx_), 0, 0, float(sy_), float(ox_), float(oy_)};
    // The order matters: metafile units go to the reference device's pixels, from there through
    // the frame onto the rectangle, and last through the caller's world. It is worked out afresh
    // at each call because any mapping record may have changed the scratch context.
    return combined(combined(mappingOf(scratch_).toDeviceTransform(), frame), targetWorld_);
}

void EnhPlayer::applyTransform() {
    // In this mode the target's world stays the caller's, as the coordinates arrive already
    // mapped.
    if (flatten_) return;
    const XFORM wanted = metafileToTarget();
    XFORM now{};
    GetWorldTransform(hdc_, &now);
    const bool same = now.eM11 == wanted.eM11 && now.eM12 == wanted.eM12 && now.eM21 == wanted.eM21 &&
                      now.eM22 == wanted.eM22 && now.eDx == wanted.eDx && now.eDy == wanted.eDy;
    // An equal world is not enough: a target still in advanced mode must go on to be switched to
    // compatible mode below.
    if (same && GetGraphicsMode(hdc_) == GM_COMPATIBLE) return;
    // Records are drawn in compatible mode, as their boxes say where their edges are; the world
    // set in advanced mode stays.
    SetGraphicsMode(hdc_, GM_ADVANCED);
    // GDI takes a world transform only in advanced mode, hence the switch before and the switch
    // back after.
    SetWorldTransform(hdc_, &wanted);
    SetGraphicsMode(hdc_, GM_COMPATIBLE);
}

bool EnhPlayer::mirrored() const {
    // Arcs turn on the devices: the metafile's as recorded, the target's as drawn.
    const Mapping& target = mappingOf(hdc_);
    // One flipped axis reverses the turn and two cancel out: the factors 1, -1, 1 and -1 multiply
    // to 1, which is not mirrored.
    return (sx_ * sy_ * target.scaleX() * target.scaleY()) < 0;
}

RECT EnhPlayer::deviceToTargetDevice(const RECT& r) const {
    // Through the frame and the target's own mapping, without the metafile's transform.
    Mapping target = mappingOf(hdc_);
    // The live world may already hold the metafile's transform from applyTransform, so the
    // caller's takes its place. This is a copy of the mapping; the target itself does not change.
    target.world = targetWorld_;
    const POINT a = target.toDevice(rounded(DPoint{r.left * sx_ + ox_, r.top * sy_ + oy_}));
    const POINT b = target.toDevice(rounded(DPoint{r.right * sx_ + ox_, r.bottom * sy_ + oy_}));
    // Sorted, because a negative scale swaps the edges: with sx_ = -1 and ox_ = 100, the edges 10
    // and 30 become 90 and 70, before the target's mapping.
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

HGDIOBJ* EnhPlayer::slot(uint32_t index) {
    // Index 0 stands for the metafile itself in this format, so no object may be kept there.
    if (index == 0 || index >= table_.size()) return nullptr;
    return &table_[index];
}

// Takes ownership of the object in every case: it is stored for the destructor to delete, or
// deleted at once when the index has no entry.
void EnhPlayer::keep(uint32_t index, HGDIOBJ object) {
    HGDIOBJ* entry = slot(index);
    if (!entry) {
        if (object) DeleteObject(object);
        return;
    }
    // A record may reuse an index that was never freed; the earlier object would otherwise be lost
    // without being deleted.
    if (*entry) DeleteObject(*entry);
    *entry = object;
}

void EnhPlayer::restrictClip() {
    // Called after a record that may replace or widen the clip, so that the metafile cannot draw
    // outside the clip its caller had set.
    if (outerClip_) ExtSelectClipRgn(hdc_, outerClip_, RGN_AND);
}

// ---- Paths ---------------------------------------------------------------------------------------

void EnhPlayer::drawPolyline(const std::vector<POINT>& points) {
    if (points.size() >= 2) Polyline(hdc_, points.data(), int(points.size()));
}

bool EnhPlayer::targetBuildsPath() const {
    auto dc = findDc(hdc_);
    return dc && buildingPath(*dc);
}

void EnhPlayer::moveTarget(POINT to) {
    // Inside a path a move starts a figure of its own, so the target moves only when it must.
    POINT now{};
    GetCurrentPositionEx(hdc_, &now);
    if (now.x != to.x || now.y != to.y || !targetBuildsPath()) MoveToEx(hdc_, to.x, to.y, nullptr);
}

// The mode may replace the clip altogether, so the caller's clip is laid over the result again. A
// failed call has changed nothing that needs it.
void EnhPlayer::selectClipPath(int mode) {
    if (SelectClipPath(hdc_, mode)) restrictClip();
}

EnhPlayer::Step EnhPlayer::playClipRegion(Reader& r, uint32_t size) {
    // The region data starts at 16 with a header of 32 bytes, whose box count is at 24; the boxes
    // follow from 48, each of 16 bytes.
    const uint32_t bytes = r.u32(8);
    const int mode = r.i32(12);
    if (bytes > size - 16) return Step::Stop;
    if (mode < RGN_AND || mode > RGN_COPY) return Step::Next;
    // No region data with RGN_COPY means no clip of the metafile's own, so the caller's comes
    // back; a null outerClip_ removes clipping. With other modes the record does nothing.
    if (bytes == 0) {
        if (mode == RGN_COPY) SelectClipRgn(hdc_, outerClip_);
        return Step::Next;
    }
    if (bytes < 32) return Step::Stop;
    const uint32_t count = r.u32(24);
    // Dividing instead of multiplying keeps a huge count from overflowing: 64 bytes of data leave
    // room for (64 - 32) / 16 = 2 boxes.
    if (count > (bytes - 32) / 16) return Step::Stop;
    std::vector<pixman_box32_t> boxes;
    for (uint32_t i = 0; i < count; ++i) {
        const RECT d = deviceToTargetDevice(r.rect(48 + size_t(i) * 16));
        // Boxes that shrink to no width or height at the target's scale are left out.
        if (d.right > d.left && d.bottom > d.top)
            boxes.push_back(pixman_box32_t{d.left, d.top, d.right, d.bottom});
    }
    clipToBoxes(boxes, mode);
    restrictClip();
    return Step::Next;
}

// The handler table asks only 12 bytes of these records, so the full sizes, 24 for scaling and 16
// for the rest, are checked here. The target follows at the next applyTransform.
EnhPlayer::Step EnhPlayer::playMapping(Emr type, Reader& r, uint32_t size) {
    if (type == Emr::ScaleViewportExtEx || type == Emr::ScaleWindowExtEx) {
        if (size < 24) return Step::Stop;
        // A zero denominator, or a ratio that brings an extent to zero, is refused by the scaling
        // call and leaves the extents alone; playing goes on. For example, 100 scaled by 1/3
        // becomes 33, while 100 scaled by 1/200 would be 0.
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

// position_ stays in metafile units, so it survives later mapping changes and gathers no rounding.
// The target is moved even if it is already there, since a recorded move begins a new figure in a
// path.
void EnhPlayer::moveTo(POINT to) {
    position_ = to;
    const POINT p = mapRounded(position_);
    MoveToEx(hdc_, p.x, p.y, nullptr);
}

void EnhPlayer::lineTo(POINT to) {
    const POINT from = mapRounded(position_), p = mapRounded(to);
    // Other records may have left the target's position elsewhere, so it is brought to the
    // metafile's own before the line.
    moveTarget(from);
    LineTo(hdc_, p.x, p.y);
    position_ = to;
}

void EnhPlayer::saveDc() {
    // The target, the scratch context and selection_ are saved together or not at all, which keeps
    // one depth_ valid for all three.
    if (!SaveDC(hdc_)) return;
    SaveDC(scratch_);
    savedSelections_.push_back(selection_);
    ++depth_;
}

void EnhPlayer::restoreDc(int relative) {
    // Only levels that this metafile saved can be restored.
    if (relative >= 0 || -relative > depth_) return;
    // Both contexts go back by the same number of levels. The target's world returns as well, and
    // the next applyTransform corrects it if needed.
    RestoreDC(hdc_, relative);
    RestoreDC(scratch_, relative);
    depth_ += relative;
    // After three saves, a restore by -2 gives depth_ = 1. Entry 1 holds the selection from the
    // second save, the older of the two undone, and only entry 0 is kept.
    selection_ = savedSelections_[size_t(depth_)];
    savedSelections_.resize(size_t(depth_));
}

// ---- Dispatch ------------------------------------------------------------------------------------

struct EnhPlayer::RecordHandler {
    Emr type;
    /// The least size of the record, its type and size included.
    uint32_t least;
    // A plain function pointer, to which the captureless lambdas of handlerOf convert, so the
    // table can be constexpr. The type is passed on because one handler may serve several records.
    Step (*play)(EnhPlayer& player, Emr type, Reader& r, uint32_t size);
};

// Searches the table from the top and returns the first row of that type, or null for a type
// without one. Where a row asks for 12 bytes but its record holds more, the size is left to the
// method that plays it.
const EnhPlayer::RecordHandler* EnhPlayer::handlerOf(Emr type) {
    using P = EnhPlayer;
    // The value that follows a record's type and size.
    static constexpr auto value = [](Reader& r) { return r.u32(8); };
    constexpr auto poly = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPoly(t, r, n); };
    constexpr auto polyPoly = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPolyPoly(t, r, n); };
    constexpr auto mapping = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playMapping(t, r, n); };
    constexpr auto object = [](P& p, Emr t, Reader& r, uint32_t n) { return p.makeObject(t, r, n); };
    constexpr auto box = [](P& p, Emr t, Reader& r, uint32_t) { return p.playBox(t, r); };
    // Both calls can only shrink the clip, so restrictClip is not needed after them.
    constexpr auto clipRect = [](P& p, Emr t, Reader& r, uint32_t) {
        const RECT c = p.mapRect(r.rect(8));
        auto clip = t == Emr::IntersectClipRect ? IntersectClipRect : ExcludeClipRect;
        clip(p.hdc_, c.left, c.top, c.right, c.bottom);
        return Step::Next;
    };
    constexpr auto bitmap = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playBitmap(t, r, n); };
    constexpr auto world = [](P& p, Emr t, Reader& r, uint32_t) {
        // Six floats from 8 to 31, which is why setting needs 32 bytes; modifying has its mode at
        // 32 and needs 36.
        const XFORM x{r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28)};
        if (t == Emr::SetWorldTransform)
            SetWorldTransform(p.scratch_, &x);
        else
            ModifyWorldTransform(p.scratch_, &x, r.u32(32));
        return Step::Next;
    };
    constexpr auto text = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playText(t, r, n); };
    constexpr auto region = [](P& p, Emr t, Reader& r, uint32_t n) { return p.playRegion(t, r, n); };
    static constexpr RecordHandler handlers[] = {
        {Emr::Header, 12, [](P&, Emr, Reader&, uint32_t) { return Step::Next; }},
        {Emr::Eof, 12, [](P&, Emr, Reader&, uint32_t) { return Step::End; }},
        {Emr::PolyBezier, 12, poly},
        {Emr::Polygon, 12, poly},
        {Emr::Polyline, 12, poly},
        {Emr::PolyBezierTo, 12, poly},
        {Emr::PolylineTo, 12, poly},
        {Emr::PolyBezier16, 12, poly},
        {Emr::Polygon16, 12, poly},
        {Emr::Polyline16, 12, poly},
        {Emr::PolyBezierTo16, 12, poly},
        {Emr::PolylineTo16, 12, poly},
        {Emr::PolyPolyline, 12, polyPoly},
        {Emr::PolyPolygon, 12, polyPoly},
        {Emr::PolyPolyline16, 12, polyPoly},
        {Emr::PolyPolygon16, 12, polyPoly},
        {Emr::SetWindowExtEx, 12, mapping},
        {Emr::SetWindowOrgEx, 12, mapping},
        {Emr::SetViewportExtEx, 12, mapping},
        {Emr::SetViewportOrgEx, 12, mapping},
        {Emr::ScaleViewportExtEx, 12, mapping},
        {Emr::ScaleWindowExtEx, 12, mapping},
        {Emr::SetWorldTransform, 32, world},
        {Emr::ModifyWorldTransform, 36, world},
        {Emr::SetMapMode, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetMapMode(p.scratch_, int(value(r))), Step::Next; }},
        {Emr::SetBkMode, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetBkMode(p.hdc_, int(value(r))), Step::Next; }},
        {Emr::SetPolyFillMode, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetPolyFillMode(p.hdc_, int(value(r))), Step::Next; }},
        {Emr::SetRop2, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetROP2(p.hdc_, int(value(r))), Step::Next; }},
        {Emr::SetStretchBltMode, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetStretchBltMode(p.hdc_, int(value(r))), Step::Next; }},
        {Emr::SetTextAlign, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetTextAlign(p.hdc_, value(r)), Step::Next; }},
        {Emr::SetTextColor, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetTextColor(p.hdc_, value(r)), Step::Next; }},
        {Emr::SetBkColor, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetBkColor(p.hdc_, value(r)), Step::Next; }},
        {Emr::MoveToEx, 16, [](P& p, Emr, Reader& r, uint32_t) { return p.moveTo(r.point(8)), Step::Next; }},
        {Emr::LineTo, 16, [](P& p, Emr, Reader& r, uint32_t) { return p.lineTo(r.point(8)), Step::Next; }},
        {Emr::SetPixelV, 20,
         [](P& p, Emr, Reader& r, uint32_t) {
             const POINT at = p.mapRounded(r.point(8));
             return SetPixel(p.hdc_, at.x, at.y, r.u32(16)), Step::Next;
         }},
        {Emr::ExtFloodFill, 24,
         [](P& p, Emr, Reader& r, uint32_t) {
             const POINT at = p.mapRounded(r.point(8));
             ExtFloodFill(p.hdc_, at.x, at.y, r.u32(16), r.u32(20));
             return Step::Next;
         }},
        {Emr::ExcludeClipRect, 24, clipRect},
        {Emr::IntersectClipRect, 24, clipRect},
        {Emr::ExtSelectClipRgn, 12, [](P& p, Emr, Reader& r, uint32_t n) { return p.playClipRegion(r, n); }},
        {Emr::SaveDc, 8, [](P& p, Emr, Reader&, uint32_t) { return p.saveDc(), Step::Next; }},
        {Emr::RestoreDc, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return p.restoreDc(r.i32(8)), Step::Next; }},
        {Emr::SelectObject, 12, [](P& p, Emr, Reader& r, uint32_t) { return p.selectObject(r, false); }},
        {Emr::SelectPalette, 12, [](P& p, Emr, Reader& r, uint32_t) { return p.selectObject(r, true); }},
        {Emr::SetPaletteEntries, 20,
         [](P& p, Emr, Reader& r, uint32_t n) {
             // The table entry, the first entry to set, their count, then the colours.
             const uint32_t count = r.u32(16);
             // The row's least size of 20 keeps the subtraction from wrapping. A record of 28
             // bytes holds at most 2 colours, and a larger count stops playing before any memory
             // is taken for it.
             if (count > (n - 20) / 4) return Step::Stop;
             std::vector<PALETTEENTRY> entries(count);
             for (uint32_t i = 0; i < count; ++i) {
                 const uint32_t v = r.u32(20 + size_t(i) * 4);
                 // The lowest byte is red: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF and
                 // flags 0.
                 entries[i] = PALETTEENTRY{BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
             }
             const auto palette = static_cast<HPALETTE>(p.objectAt(r.u32(8)));
             // The index comes from the record and may name a pen, a font or nothing, so the kind
             // of object is checked before it is used as a palette.
             if (GetObjectType(palette) == OBJ_PAL && count)
                 SetPaletteEntries(palette, r.u32(12), count, entries.data());
             return Step::Next;
         }},
        {Emr::ResizePalette, 16,
         [](P& p, Emr, Reader& r, uint32_t) {
             const auto palette = static_cast<HPALETTE>(p.objectAt(r.u32(8)));
             if (GetObjectType(palette) == OBJ_PAL) ResizePalette(palette, r.u32(12));
             return Step::Next;
         }},
        {Emr::RealizePalette, 8,
         [](P& p, Emr, Reader&, uint32_t) { return RealizePalette(p.hdc_), Step::Next; }},
        {Emr::DeleteObject, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return p.deleteObject(value(r)), Step::Next; }},
        {Emr::CreatePen, 12, object},
        {Emr::ExtCreatePen, 12, object},
        {Emr::CreateBrushIndirect, 12, object},
        {Emr::CreateDibPatternBrushPt, 12, object},
        {Emr::CreateMonoBrush, 12, object},
        {Emr::ExtCreateFontIndirectW, 12, object},
        {Emr::CreatePalette, 12, object},
        {Emr::Ellipse, 24, box},
        {Emr::Rectangle, 24, box},
        {Emr::RoundRect, 32, box},
        {Emr::Arc, 40, box},
        {Emr::Chord, 40, box},
        {Emr::Pie, 40, box},
        {Emr::BeginPath, 8, [](P& p, Emr, Reader&, uint32_t) { return BeginPath(p.hdc_), Step::Next; }},
        {Emr::EndPath, 8, [](P& p, Emr, Reader&, uint32_t) { return EndPath(p.hdc_), Step::Next; }},
        {Emr::CloseFigure, 8, [](P& p, Emr, Reader&, uint32_t) { return CloseFigure(p.hdc_), Step::Next; }},
        {Emr::AbortPath, 8, [](P& p, Emr, Reader&, uint32_t) { return AbortPath(p.hdc_), Step::Next; }},
        {Emr::FillPath, 12, [](P& p, Emr, Reader&, uint32_t) { return FillPath(p.hdc_), Step::Next; }},
        {Emr::StrokeAndFillPath, 12,
         [](P& p, Emr, Reader&, uint32_t) { return StrokeAndFillPath(p.hdc_), Step::Next; }},
        {Emr::StrokePath, 12, [](P& p, Emr, Reader&, uint32_t) { return StrokePath(p.hdc_), Step::Next; }},
        {Emr::SelectClipPath, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return p.selectClipPath(int(value(r))), Step::Next; }},
        {Emr::BitBlt, 12, bitmap},
        {Emr::StretchBlt, 12, bitmap},
        {Emr::AlphaBlend, 12, bitmap},
        {Emr::StretchDiBits, 12, bitmap},
        {Emr::SetDiBitsToDevice, 12, bitmap},
        {Emr::ExtTextOutA, 12, text},
        {Emr::ExtTextOutW, 12, text},
        {Emr::PolyTextOutA, 12, [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPolyText(t, r, n); }},
        {Emr::PolyTextOutW, 12, [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPolyText(t, r, n); }},
        {Emr::SmallTextOut, 12, [](P& p, Emr, Reader& r, uint32_t n) { return p.playSmallText(r, n); }},
        {Emr::ArcTo, 40, box},
        {Emr::AngleArc, 28, [](P& p, Emr, Reader& r, uint32_t) { return p.playAngleArc(r); }},
        {Emr::PolyDraw, 12, [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPolyDraw(t, r, n); }},
        {Emr::PolyDraw16, 12, [](P& p, Emr t, Reader& r, uint32_t n) { return p.playPolyDraw(t, r, n); }},
        {Emr::FillRgn, 12, region},
        {Emr::FrameRgn, 12, region},
        {Emr::InvertRgn, 12, region},
        {Emr::PaintRgn, 12, region},
        {Emr::GradientFill, 12, [](P& p, Emr, Reader& r, uint32_t n) { return p.playGradient(r, n); }},
        {Emr::TransparentBlt, 12,
         [](P& p, Emr, Reader& r, uint32_t n) { return p.playTransparentBlt(r, n); }},
        {Emr::MaskBlt, 12, [](P& p, Emr, Reader& r, uint32_t n) { return p.playMaskBlt(r, n); }},
        {Emr::PlgBlt, 12, [](P& p, Emr, Reader& r, uint32_t n) { return p.playPlgBlt(r, n); }},
        {Emr::SetMetaRgn, 8, [](P& p, Emr, Reader&, uint32_t) { return p.setMetaRegion(), Step::Next; }},
        {Emr::OffsetClipRgn, 16,
         [](P& p, Emr, Reader& r, uint32_t) { return p.offsetClip(r.point(8)), Step::Next; }},
        {Emr::SetBrushOrgEx, 16,
         [](P& p, Emr, Reader& r, uint32_t) { return p.setBrushOrigin(r.point(8)), Step::Next; }},
        {Emr::SetArcDirection, 12,
         [](P& p, Emr, Reader& r,
            uint32_t) { return p.selection_.clockwise = value(r) == kClockwise, Step::Next; }},
        {Emr::FlattenPath, 8, [](P& p, Emr, Reader&, uint32_t) { return FlattenPath(p.hdc_), Step::Next; }},
        {Emr::WidenPath, 8, [](P& p, Emr, Reader&, uint32_t) { return WidenPath(p.hdc_), Step::Next; }},
        // The limit is kept as a float, as players read it.
        {Emr::SetMiterLimit, 12,
         [](P& p, Emr, Reader& r, uint32_t) { return SetMiterLimit(p.hdc_, r.f32(8), nullptr), Step::Next; }},
        // States that change nothing this device draws: colour matching, the font mapper's
        // preferences, and text justification, whose spacing the text records already hold in
        // their advances.
        {Emr::SetIcmMode, 12, [](P&, Emr, Reader&, uint32_t) { return Step::Next; }},
        {Emr::SetMapperFlags, 12, [](P&, Emr, Reader&, uint32_t) { return Step::Next; }},
        {Emr::SetTextJustification, 16, [](P&, Emr, Reader&, uint32_t) { return Step::Next; }},
        // Layouts are taken as left to right: right-to-left pages mirror the whole metafile,
        // which no recorder we have met writes.
        {Emr::SetLayout, 12, [](P&, Emr, Reader&, uint32_t) { return Step::Next; }},
    };
    for (const RecordHandler& handler : handlers)
        if (handler.type == type) return &handler;
    return nullptr;
}

EnhPlayer::Step EnhPlayer::playRecord(Emr type, Reader& r, uint32_t size) {
    // Records that hold nothing past their type and size may stop there; all others hold more.
    const RecordHandler* handler = handlerOf(type);
    // Records we do not draw are passed over, bare or not, as Windows passes them.
    if (!handler) return Step::Next;
    // For a row whose least size is 8 this asks for 8, for all others 12. A record that is too
    // short ends playing rather than being passed over.
    if (size < std::min<uint32_t>(handler->least, 12)) return Step::Stop;
    // Changes that earlier records made to the scratch mapping reach the target here, before
    // anything is drawn with them.
    applyTransform();
    // Handlers with a fixed layout rely on this test: a clip rectangle of 20 bytes, where 24 are
    // needed, stops playing before its handler runs.
    if (size < handler->least) return Step::Stop;
    return handler->play(*this, type, r, size);
}

}  // namespace headless::meta
