/*
 * Answers the GDI calls that make, select, save and map device contexts and that read or set their
 * drawing state. A call turns its handle into a shared context through findDc, changes or reads
 * the DcState inside it, and tells a metafile recorder when one is attached to the handle. SaveDC
 * copies that whole state onto a stack, and RestoreDC moves one copy back. Coordinates pass from
 * logical units through the world transform to page units, then through window and viewport to
 * device pixels. Selected objects are held both as a handle, which callers get back, and as a
 * shared pointer; the two must change together.
 */
#include "dc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "metafile_recorder.h"
#include "paths.h"
#include "saturate.h"
#include "window.h"

namespace headless {
namespace {

/// What the character extra calls give for a context that is not there.
constexpr int kCharExtraFailed = INT32_MIN;

}  // namespace

// The world transform runs first, then the window origin is taken off, the page scale applied and
// the viewport origin added. With an identity world, window origin 10, scale 2 and viewport origin
// 5, x = 60 gives (60 - 10) * 2 + 5 = 105.
DPoint Mapping::toDevice(DPoint p) const {
    const double x = p.x * world.eM11 + p.y * world.eM21 + world.eDx;
    const double y = p.x * world.eM12 + p.y * world.eM22 + world.eDy;
    return DPoint{(x - windowOrg.x) * scaleX() + viewportOrg.x, (y - windowOrg.y) * scaleY() + viewportOrg.y};
}

// Undoes toDevice in reverse order: viewport and window first, then the world. The division relies
// on viewport extents that are not zero, which exchange and fixIsotropic see to for extents set by
// a caller.
DPoint Mapping::toLogical(DPoint p) const {
    const DPoint page{(p.x - viewportOrg.x) * double(windowExt.cx) / double(viewportExt.cx) + windowOrg.x,
                      (p.y - viewportOrg.y) * double(windowExt.cy) / double(viewportExt.cy) + windowOrg.y};
    // Widened to double before multiplying, so that the product of two large floats does not
    // overflow and close products keep their difference.
    const double determinant = double(world.eM11) * world.eM22 - double(world.eM12) * world.eM21;
    // A world that flattens the plane cannot be undone, so the page point is the answer, as if the
    // world were the identity. Callers get no sign of this.
    if (determinant == 0 || !std::isfinite(determinant)) return page;
    const double x = page.x - world.eDx, y = page.y - world.eDy;
    return DPoint{(x * world.eM22 - y * world.eM21) / determinant,
                  (y * world.eM11 - x * world.eM12) / determinant};
}

// Rounding comes once, after the whole mapping, so the world and page steps do not each add an
// error of their own.
POINT Mapping::toDevice(POINT p) const {
    const DPoint d = toDevice(DPoint{double(p.x), double(p.y)});
    return POINT{roundToLong(d.x), roundToLong(d.y)};
}

POINT Mapping::toLogical(POINT p) const {
    const DPoint l = toLogical(DPoint{double(p.x), double(p.y)});
    return POINT{roundToLong(l.x), roundToLong(l.y)};
}

// A step is the difference of two points, so the world offset and both origins cancel out and only
// the matrix and the scales remain.
DPoint Mapping::deviceStep(double x, double y) const {
    return DPoint{(x * world.eM11 + y * world.eM21) * scaleX(), (x * world.eM12 + y * world.eM22) * scaleY()};
}

// A turned world sends a step along logical x into both device axes, hence the hypotenuse of the
// two parts. It also drops the sign: with scale -2 and no turn, a length of 3 gives 6.
double Mapping::lengthX(double l) const {
    const DPoint d = deviceStep(l, 0);
    return std::hypot(d.x, d.y);
}

double Mapping::lengthY(double l) const {
    const DPoint d = deviceStep(0, l);
    return std::hypot(d.x, d.y);
}

// The sign of the full mapping's determinant, which is the world's times the two page scales. The
// metric modes have a negative viewport height, so with an identity world they count as mirrored;
// a flip in both x and y cancels out and does not.
bool Mapping::mirrored() const {
    const double determinant = (double(world.eM11) * world.eM22 - double(world.eM12) * world.eM21);
    return determinant * scaleX() * scaleY() < 0;
}

// Folds the page step into a matrix: (x - org) * s + view equals x * s + (view - org * s). Window
// origin 10, scale 2 and viewport origin 5 give an offset of -15, so x = 60 lands on 105 as in
// toDevice. The result is stored in floats, so very large origins lose precision here that
// toDevice keeps.
XFORM Mapping::toDeviceTransform() const {
    const double sx = scaleX(), sy = scaleY();
    const XFORM page{float(sx),
                     0,
                     0,
                     float(sy),
                     float(viewportOrg.x - windowOrg.x * sx),
                     float(viewportOrg.y - windowOrg.y * sy)};
    return combined(world, page);
}

// Points are row vectors, so the first transform stands on the left and its offset goes through
// the second one's matrix. The order matters: a move by 10 followed by a doubling has the offset
// 20, the other way round it is 10.
XFORM combined(const XFORM& a, const XFORM& b) {
    const double m11 = double(a.eM11) * b.eM11 + double(a.eM12) * b.eM21;
    const double m12 = double(a.eM11) * b.eM12 + double(a.eM12) * b.eM22;
    const double m21 = double(a.eM21) * b.eM11 + double(a.eM22) * b.eM21;
    const double m22 = double(a.eM21) * b.eM12 + double(a.eM22) * b.eM22;
    const double dx = double(a.eDx) * b.eM11 + double(a.eDy) * b.eM21 + b.eDx;
    const double dy = double(a.eDx) * b.eM12 + double(a.eDy) * b.eM22 + b.eDy;
    return XFORM{float(m11), float(m12), float(m21), float(m22), float(dx), float(dy)};
}

// Leaves `out` untouched when it fails. The new value is complete before it is assigned, so `out`
// may be the same object as `x`.
bool inverted(const XFORM& x, XFORM& out) {
    const double determinant = double(x.eM11) * x.eM22 - double(x.eM12) * x.eM21;
    if (determinant == 0 || !std::isfinite(determinant)) return false;
    const double m11 = x.eM22 / determinant, m12 = -x.eM12 / determinant;
    const double m21 = -x.eM21 / determinant, m22 = x.eM11 / determinant;
    // The offset is the old one sent through the inverse matrix and negated. For a scale of 2 with
    // offset 10 the inverse has scale 0.5 and offset -5, which takes 30 back to 10.
    out = XFORM{float(m11),
                float(m12),
                float(m21),
                float(m22),
                float(-(x.eDx * m11 + x.eDy * m21)),
                float(-(x.eDx * m12 + x.eDy * m22))};
    return true;
}

void deviceCorners(const Dc& dc, int x, int y, int w, int h, int64_t& x0, int64_t& y0, int64_t& x1,
                   int64_t& y1) {
    const Mapping& m = dc.state.mapping;
    // Halves go upwards, for negative values too: -2.5 becomes -2. The clamp keeps the cast to 64
    // bits defined for far corners, and its limit lies below 2^53, where doubles still hold each
    // whole number exactly.
    auto round = [](double v) { return int64_t(std::clamp(std::floor(v + 0.5), -9.0e15, 9.0e15)); };
    const DPoint a = m.toDevice(DPoint{double(x), double(y)});
    // The sum is made in double, since x + w can overflow an int.
    const DPoint b = m.toDevice(DPoint{double(x) + w, double(y) + h});
    x0 = round(a.x);
    y0 = round(a.y);
    x1 = round(b.x);
    y1 = round(b.y);
    // A rectangle running backwards still holds its starting pixel: x + w < u <= x.
    if (x1 < x0) {
        // Moving both ends by one keeps the width but shifts the half-open span. From x = 10 with
        // w = -4 in text mode the corners are 10 and 6; they become 11 and 7, so the span holds
        // pixels 7 to 10, the starting one included.
        ++x0;
        ++x1;
    }
    if (y1 < y0) {
        ++y0;
        ++y1;
    }
}

// A bitmap points back at its context through a raw pointer, so the mark must go with the context;
// otherwise SelectObject would go on refusing the bitmap. Only this context's own mark is cleared,
// not one set by another.
Dc::~Dc() {
    if (state.bitmapObject && state.bitmapObject->selectedIn == this)
        state.bitmapObject->selectedIn = nullptr;
}

// The pointer is borrowed and does not keep its bitmap or window alive, so it should be fetched
// again for each use. For a window context it turns null once the window is gone or marked
// destroyed, even while the handle still exists.
Surface* Dc::surface() {
    if (memory) return state.bitmapObject ? state.bitmapObject->surface.get() : nullptr;
    auto w = window.lock();
    return w && !w->destroyed ? w->surface.get() : nullptr;
}

// Starts from the surface bounds and only ever shrinks, so the result stays inside the pixels that
// exist. An unset clip leaves the area alone, whereas a clip that is set but empty blocks all
// drawing. Without a surface the set is empty.
PixelSet Dc::drawable() {
    Surface* s = surface();
    if (!s) return PixelSet();
    // A window keeps its surface while it is hidden: what is drawn into it shows once it is shown.
    PixelSet area(RECT{0, 0, s->width(), s->height()});
    if (paintArea) area = area.intersect(*paintArea);
    if (state.clip) area = area.intersect(*state.clip);
    if (state.metaClip) area = area.intersect(*state.metaClip);
    return area;
}

// The shared pointer keeps the context alive for the length of a call, even if its handle is
// removed meanwhile.
std::shared_ptr<Dc> findDc(HDC hdc) { return find<Dc>(hdc); }

// Fills in the default objects, each as a handle with its matching pointer. The `memory` flag must
// be right before the call, because it decides whether a bitmap is selected; a window context
// keeps a null one. The default bitmap gets no selectedIn mark here.
HDC addDc(std::shared_ptr<Dc> dc) {
    dc->state.pen = stockObject(BLACK_PEN);
    dc->state.penObject = find<Pen>(dc->state.pen);
    dc->state.brush = stockObject(WHITE_BRUSH);
    dc->state.brushObject = find<Brush>(dc->state.brush);
    dc->state.font = stockObject(SYSTEM_FONT);
    dc->state.fontObject = find<Font>(dc->state.font);
    dc->state.palette = stockObject(DEFAULT_PALETTE);
    dc->state.paletteObject = find<Palette>(dc->state.palette);
    if (dc->memory) {
        dc->state.bitmap = defaultBitmap();
        dc->state.bitmapObject = find<Bitmap>(dc->state.bitmap);
    }
    return static_cast<HDC>(addObject(std::move(dc)));
}

}  // namespace headless

using namespace headless;

namespace {

// Declared ahead because GetDeviceCaps needs them before their definitions at the end.
int screenWidth();
int screenHeight();

}  // namespace

extern "C" {

// The given context is only checked to exist; none of its state is copied. The new one starts with
// the defaults of addDc and draws into the default bitmap until another is selected.
HDC WINAPI CreateCompatibleDC(HDC hdc) {
    if (hdc && !findDc(hdc)) return nullptr;
    auto dc = std::make_shared<Dc>();
    dc->memory = true;
    return addDc(std::move(dc));
}

BOOL WINAPI DeleteDC(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (!dc->memory) return FALSE;  // window contexts go back through ReleaseDC
    // The recorder lookup goes by handle, so it is dropped while the handle still names this
    // context.
    meta::forget(hdc);
    return removeObject(hdc);
}

int WINAPI SaveDC(HDC hdc) {
    auto dc = findDc(hdc);
    if (!dc) return 0;
    // Deep nesting is a fault of the caller; it is refused rather than grown without end.
    if (dc->saved.size() >= 4096) return 0;
    // Told only after the depth check, so a refused save leaves no record.
    if (auto* m = meta::recorderOf(hdc)) m->saveDc();
    // The copy shares ownership of the selected objects, so a pen deleted after SaveDC still lives
    // for the matching RestoreDC. Clip, mapping and any path are copied as well. The answer is the
    // new depth, so the first save is level 1.
    dc->saved.push_back(dc->state);
    return int(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int savedDC) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->restoreDc(savedDC);
    const int depth = int(dc->saved.size());
    // A negative number counts back from the newest save. With three saved states, -1 gives level
    // 3 and -3 gives level 1; 0 and -4 both come out below 1 and fail.
    const int level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
    if (level < 1 || level > depth) return FALSE;
    // Moved out before the resize, which destroys this entry together with all newer ones.
    // Restoring level 1 of 3 therefore leaves the stack empty.
    DcState restored = std::move(dc->saved[size_t(level - 1)]);
    dc->saved.resize(size_t(level - 1));
    // The bitmap of the restored state is selected back, the current one let go.
    if (dc->memory && restored.bitmapObject != dc->state.bitmapObject) {
        if (dc->state.bitmapObject && dc->state.bitmapObject->selectedIn == dc.get())
            dc->state.bitmapObject->selectedIn = nullptr;
        if (restored.bitmapObject) restored.bitmapObject->selectedIn = dc.get();
    }
    dc->state = std::move(restored);
    return TRUE;
}

// Describes one 32-bit screen at 96 dots per inch, whatever the kind of context; a memory context
// gets the screen's figures and not its bitmap's. An index not listed gives 0, the same answer as
// a bad handle.
int WINAPI GetDeviceCaps(HDC hdc, int index) {
    auto dc = findDc(hdc);
    if (!dc) return 0;
    const int w = screenWidth(), h = screenHeight();
    switch (index) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            // Millimetres at 96 dots per inch: 1920 pixels give 508. SetMapMode builds the metric
            // and English scales on this rounded figure.
            return int(std::lround(w * 25.4 / 96));
        case VERTSIZE:
            return int(std::lround(h * 25.4 / 96));
        case HORZRES:
            return w;
        case VERTRES:
            return h;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMBRUSHES:
        case NUMPENS:
        case NUMCOLORS:
            return -1;
        case NUMFONTS:
            return 0;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case SIZEPALETTE:
        case NUMRESERVED:
            return 0;
        case COLORRES:
            return 24;
        default:
            return 0;
    }
}

HGDIOBJ WINAPI GetStockObject(int index) { return stockObject(index); }

DWORD WINAPI GetObjectType(HGDIOBJ object) {
    auto o = findObject(object);
    if (!o) return 0;
    switch (o->kind) {
        case Kind::Pen:
            return OBJ_PEN;
        case Kind::ExtPen:
            return OBJ_EXTPEN;
        case Kind::Brush:
            return OBJ_BRUSH;
        case Kind::Font:
            return OBJ_FONT;
        case Kind::Bitmap:
            return OBJ_BITMAP;
        case Kind::Region:
            return OBJ_REGION;
        case Kind::Palette:
            return OBJ_PAL;
        case Kind::Dc:
            // A recording context is also of kind Dc, so the recorder has to be asked before the
            // memory flag.
            if (auto* recorder = meta::recorderOf(static_cast<HDC>(object)))
                return recorder->enhanced() ? OBJ_ENHMETADC : OBJ_METADC;
            return static_cast<Dc&>(*o).memory ? OBJ_MEMDC : OBJ_DC;
        default:
            return 0;
    }
}

// Puts an object into its slot of the state and returns the handle that was there, so that the
// caller can select it back. The pointer kept beside the handle holds the object alive after
// DeleteObject. Kinds without a case here, palettes among them, give null.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
    auto dc = findDc(hdc);
    auto o = findObject(object);
    if (!dc || !o) return nullptr;
    if (auto* m = meta::recorderOf(hdc)) m->selectObject(object);
    DcState& s = dc->state;
    HGDIOBJ previous = nullptr;
    switch (o->kind) {
        // Both kinds of pen are Pen objects and share one slot, so selecting either replaces the
        // other.
        case Kind::Pen:
        case Kind::ExtPen:
            previous = s.pen;
            s.pen = object;
            s.penObject = std::static_pointer_cast<Pen>(o);
            return previous;
        case Kind::Brush:
            previous = s.brush;
            s.brush = object;
            s.brushObject = std::static_pointer_cast<Brush>(o);
            return previous;
        case Kind::Font:
            previous = s.font;
            s.font = object;
            s.fontObject = std::static_pointer_cast<Font>(o);
            return previous;
        case Kind::Bitmap: {
            if (!dc->memory) return nullptr;
            auto bitmap = std::static_pointer_cast<Bitmap>(o);
            // Must come before the next check, which would refuse a bitmap already marked as held
            // by this very context.
            if (bitmap == s.bitmapObject) return s.bitmap;
            // A bitmap belongs to one context at a time. Stock bitmaps are exempt and get no mark
            // below, so several contexts can hold the same one.
            if (bitmap->selectedIn && !bitmap->stock) return nullptr;
            if (s.bitmapObject && s.bitmapObject->selectedIn == dc.get())
                s.bitmapObject->selectedIn = nullptr;
            if (!bitmap->stock) bitmap->selectedIn = dc.get();
            previous = s.bitmap;
            s.bitmap = object;
            s.bitmapObject = bitmap;
            return previous;
        }
        // A region becomes the clip instead of filling a slot, so the result is the kind of the
        // new clip cast to a handle, not a previous object to select back.
        case Kind::Region: {
            const int kind = SelectClipRgn(hdc, static_cast<HRGN>(object));
            return reinterpret_cast<HGDIOBJ>(intptr_t(kind));
        }
        default:
            return nullptr;
    }
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    auto dc = findDc(hdc);
    if (!dc) return nullptr;
    switch (type) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            return dc->state.pen;
        case OBJ_BRUSH:
            return dc->state.brush;
        case OBJ_FONT:
            return dc->state.font;
        // Null for a window context, which never gets a bitmap from addDc or SelectObject.
        case OBJ_BITMAP:
            return dc->state.bitmap;
        case OBJ_PAL:
            return dc->state.palette;
        default:
            return nullptr;
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    auto o = findObject(object);
    // These kinds share the handle table but have an end of their own; contexts, for one, go
    // through DeleteDC.
    if (!o || o->kind == Kind::Dc || o->kind == Kind::Window || o->kind == Kind::Global) return FALSE;
    // Stock objects report success and stay usable, so callers may delete whatever they got back
    // from SelectObject.
    if (o->stock) return TRUE;
    // Told before the removal, while the handle still leads to the object.
    meta::noteDeleted(object);
    // A context that still holds the object keeps it alive until it lets go.
    return removeObject(object);
}

}  // extern "C"

namespace {

// The rule behind GetObject: a null buffer asks for the size needed, and a short buffer gets the
// front of the record. A 16-byte LOGPEN read with size 8 copies 8 bytes and returns 8; a size of
// zero or less copies nothing and returns 0.
int copyOut(const void* record, int recordSize, int size, LPVOID out) {
    if (!out) return recordSize;
    const int n = std::min(size, recordSize);
    if (n <= 0) return 0;
    std::memcpy(out, record, size_t(n));
    return n;
}

// Builds the record for the object's kind on the stack and leaves size handling to copyOut. `wide`
// matters only for fonts, the one record here that holds text.
int objectInfo(HGDIOBJ object, int size, LPVOID out, bool wide) {
    auto o = findObject(object);
    if (!o) return 0;
    switch (o->kind) {
        case Kind::Pen: {
            const auto& p = static_cast<Pen&>(*o);
            const LOGPEN log{UINT(p.style), POINT{p.width, 0}, p.colour};
            return copyOut(&log, sizeof log, size, out);
        }
        case Kind::ExtPen: {
            const auto& p = static_cast<Pen&>(*o);
            EXTLOGPEN log{};
            log.elpPenStyle = p.style;
            log.elpWidth = DWORD(p.width);
            log.elpBrushStyle = p.brushStyle;
            log.elpColor = p.colour;
            log.elpHatch = p.hatch;
            log.elpNumEntries = DWORD(p.userStyle.size());
            return copyOut(&log, int(offsetof(EXTLOGPEN, elpStyleEntry)), size, out);
        }
        case Kind::Brush:
            return copyOut(&static_cast<Brush&>(*o).log, sizeof(LOGBRUSH), size, out);
        case Kind::Font: {
            const auto& f = static_cast<Font&>(*o);
            if (wide) return copyOut(&f.log, sizeof(LOGFONTW), size, out);
            LOGFONTA a{};
            // The narrow and wide records have the same layout up to the face name, so that part
            // is copied as one block.
            std::memcpy(&a, &f.log, offsetof(LOGFONTA, lfFaceName));
            // Characters below 256 keep their value as one byte, so U+00E9 becomes 0xE9; anything
            // higher, such as U+3042, turns into a question mark.
            for (int i = 0; i < LF_FACESIZE; ++i)
                a.lfFaceName[i] = f.log.lfFaceName[i] < 256 ? CHAR(f.log.lfFaceName[i]) : '?';
            // A face name that fills the whole array would otherwise end without a terminator.
            a.lfFaceName[LF_FACESIZE - 1] = 0;
            return copyOut(&a, sizeof a, size, out);
        }
        case Kind::Bitmap: {
            auto& b = static_cast<Bitmap&>(*o);
            Surface& s = *b.surface;
            BITMAP bm{0,
                      s.width(),
                      s.height(),
                      s.stride(),
                      1,
                      WORD(s.bitsPerPixel()),
                      b.dibSection ? s.bits() : nullptr};
            // A plain bitmap reports rows padded to 16 bits, whatever the surface's own stride.
            // Three pixels at 24 bits are 72 bits, so (72 + 15) / 16 = 5 words, or 10 bytes. A DIB
            // section keeps the real stride, since its caller walks the pixels through bmBits.
            if (!b.dibSection) bm.bmWidthBytes = ((s.width() * s.bitsPerPixel() + 15) / 16) * 2;
            // The long record goes only to callers who claim room for all of it; a smaller size
            // gets the plain BITMAP even for a DIB section.
            if (b.dibSection && size >= int(sizeof(DIBSECTION))) {
                DIBSECTION ds{};
                ds.dsBm = bm;
                ds.dsBmih = b.dibHeader;
                // Only 16-bit surfaces report channel masks; for other depths the fields stay
                // zero.
                if (s.bitsPerPixel() == 16) std::copy(s.masks.begin(), s.masks.end(), ds.dsBitfields);
                return copyOut(&ds, sizeof ds, size, out);
            }
            return copyOut(&bm, sizeof bm, size, out);
        }
        case Kind::Palette: {
            // A palette answers with its number of entries, not with the entries themselves.
            const WORD count = WORD(static_cast<Palette&>(*o).entries.size());
            return copyOut(&count, sizeof count, size, out);
        }
        default:
            return 0;
    }
}

}  // namespace

extern "C" {

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID out) { return objectInfo(object, size, out, false); }
int WINAPI GetObjectW(HGDIOBJ object, int size, LPVOID out) { return objectInfo(object, size, out, true); }

// ---- Mapping -------------------------------------------------------------------------------------

}  // extern "C"

namespace {

/// Keeps one logical unit as wide as it is high, shrinking the larger scale of the viewport.
void fixIsotropic(Mapping& m) {
    // Runs after a change of mode or extent and touches only the viewport. With window extents 100
    // by 100 and a viewport of 200 by 100 the scales are 2 and 1, so the viewport width drops to
    // 100. Signs are kept, so an axis that runs backwards still does, and the clamp keeps the cast
    // to LONG in range.
    if (m.mode != MM_ISOTROPIC) return;
    const double sx = std::fabs(m.scaleX()), sy = std::fabs(m.scaleY());
    if (sx == sy) return;
    auto sign = [](LONG v) { return v < 0 ? -1.0 : 1.0; };
    if (sx < sy)
        m.viewportExt.cy = LONG(std::clamp(sign(m.viewportExt.cy) * std::fabs(double(m.windowExt.cy) * sx),
                                           double(INT32_MIN), double(INT32_MAX)));
    else
        m.viewportExt.cx = LONG(std::clamp(sign(m.viewportExt.cx) * std::fabs(double(m.windowExt.cx) * sy),
                                           double(INT32_MIN), double(INT32_MAX)));
    // The cast cuts fractions off, so a tiny scale can leave an extent of 0, by which toLogical
    // would divide. Window 1 by 1000 with viewport 1 by 10 gives a width of 0.01, which is raised
    // from 0 to 1.
    if (m.viewportExt.cx == 0) m.viewportExt.cx = 1;
    if (m.viewportExt.cy == 0) m.viewportExt.cy = 1;
}

bool scalable(const Mapping& m) { return m.mode == MM_ISOTROPIC || m.mode == MM_ANISOTROPIC; }

}  // namespace

extern "C" {

// Sets scale and mode but leaves the origins and the world transform as they are. A failure gives
// 0, which is no valid mode.
int WINAPI SetMapMode(HDC hdc, int mode) {
    auto dc = findDc(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetMapMode, uint32_t(mode));
    Mapping& m = dc->state.mapping;
    const int previous = m.mode;
    // The metric and English modes fix the scale from the screen's size in millimetres, with y
    // upwards; text mode is one pixel to the unit.
    const int width = GetDeviceCaps(hdc, HORZRES), height = GetDeviceCaps(hdc, VERTRES);
    const int millimetresX = GetDeviceCaps(hdc, HORZSIZE), millimetresY = GetDeviceCaps(hdc, VERTSIZE);
    // The fraction is the number of units in a millimetre. For MM_LOENGLISH a screen 508 mm wide
    // gives 508 * 1000 / 254 = 2000 units over 1920 pixels, so 100 units, one inch, cover 96
    // pixels. The product is made in 64 bits before the division.
    auto fixed = [&](int numerator, int denominator) {
        m.windowExt = SIZE{LONG(int64_t{millimetresX} * numerator / denominator),
                           LONG(int64_t{millimetresY} * numerator / denominator)};
        m.viewportExt = SIZE{width, -height};
    };
    switch (mode) {
        case MM_TEXT:
            m.windowExt = SIZE{1, 1};
            m.viewportExt = SIZE{1, 1};
            break;
        case MM_LOMETRIC:
            fixed(10, 1);
            break;
        case MM_HIMETRIC:
            fixed(100, 1);
            break;
        case MM_LOENGLISH:
            fixed(1000, 254);
            break;
        case MM_HIENGLISH:
            fixed(10000, 254);
            break;
        case MM_TWIPS:
            fixed(14400, 254);
            break;
        // The isotropic and anisotropic modes start from the extents the previous mode left
        // behind.
        default:
            break;
    }
    m.mode = mode;
    // Needs the new mode already stored, because fixIsotropic does nothing in any other mode than
    // MM_ISOTROPIC.
    fixIsotropic(m);
    return previous;
}

int WINAPI GetMapMode(HDC hdc) {
    auto dc = findDc(hdc);
    return dc ? dc->state.mapping.mode : 0;
}

}  // extern "C"

namespace {

// Shared by the origin and extent setters; `field` picks the member of Mapping, and the extra
// checks are compiled in only for SIZE values. `extent` asks for the isotropic correction
// afterwards.
template <typename Field, typename Value>
BOOL exchange(HDC hdc, Field Mapping::*field, Value value, Value* previous, bool extent) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    Mapping& m = dc->state.mapping;
    // Written before the checks, so the caller gets the old value even when the new extent is
    // ignored or refused.
    if (previous) *previous = m.*field;
    if constexpr (std::is_same_v<Value, SIZE>) {
        if (!scalable(m)) return TRUE;  // fixed modes keep their extents
        // A zero extent would make scaleX, scaleY or toLogical divide by zero.
        if (value.cx == 0 || value.cy == 0) return FALSE;
    }
    m.*field = value;
    // The stored viewport can differ from the one just given: in isotropic mode with window 100 by
    // 100, setting 200 by 100 reads back as 100 by 100.
    if (extent) fixIsotropic(m);
    return TRUE;
}

template <typename Field, typename Value>
BOOL read(HDC hdc, Field Mapping::*field, Value* out) {
    auto dc = findDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->state.mapping.*field;
    return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::SetWindowOrgEx, POINT{x, y});
    return exchange(hdc, &Mapping::windowOrg, POINT{x, y}, previous, false);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT out) { return read(hdc, &Mapping::windowOrg, out); }
BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE previous) {
    if (auto* m = meta::recorderOf(hdc)) m->size(meta::Emr::SetWindowExtEx, SIZE{x, y});
    return exchange(hdc, &Mapping::windowExt, SIZE{x, y}, previous, true);
}
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE out) { return read(hdc, &Mapping::windowExt, out); }
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::SetViewportOrgEx, POINT{x, y});
    return exchange(hdc, &Mapping::viewportOrg, POINT{x, y}, previous, false);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT out) { return read(hdc, &Mapping::viewportOrg, out); }
BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE previous) {
    if (auto* m = meta::recorderOf(hdc)) m->size(meta::Emr::SetViewportExtEx, SIZE{x, y});
    return exchange(hdc, &Mapping::viewportExt, SIZE{x, y}, previous, true);
}
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE out) { return read(hdc, &Mapping::viewportExt, out); }

BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    POINT& o = dc->state.mapping.viewportOrg;
    if (previous) *previous = o;
    // Added in 64 bits, so the sum cannot overflow before saturate brings it back to a LONG.
    o = POINT{saturate(int64_t{o.x} + dx), saturate(int64_t{o.y} + dy)};
    // Recorded as an absolute origin, not as an offset, so this has to follow the update.
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::SetViewportOrgEx, o);
    return TRUE;
}

BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    POINT& o = dc->state.mapping.windowOrg;
    if (previous) *previous = o;
    o = POINT{saturate(int64_t{o.x} + dx), saturate(int64_t{o.y} + dy)};
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::SetWindowOrgEx, o);
    return TRUE;
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT points, int count) {
    auto dc = findDc(hdc);
    // A null array is accepted when there is nothing to convert; a count of zero or less succeeds
    // without touching memory.
    if (!dc || (count > 0 && !points)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->state.mapping.toDevice(points[i]);
    return TRUE;
}

// Converts in place and rounds each point, so a trip through LPtoDP and back need not be exact. At
// scale 0.5, logical 3 maps to 1.5, and the whole pixel on either side leads back to 2 or 4. With
// a world that has no inverse the points come back in page units and the call still succeeds.
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT points, int count) {
    auto dc = findDc(hdc);
    if (!dc || (count > 0 && !points)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->state.mapping.toLogical(points[i]);
    return TRUE;
}

// ---- Drawing state -------------------------------------------------------------------------------

}  // extern "C"

namespace {

/// Replaces one field of the drawing state and answers the old value; `invalid` for a bad
/// context or a value out of range.
template <typename T>
T swapState(HDC hdc, T DcState::*field, T value, T invalid, bool valid = true) {
    auto dc = findDc(hdc);
    // The caller works out `valid` for its own range; a value that fails it leaves the state
    // unchanged.
    if (!dc || !valid) return invalid;
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <typename T>
T readState(HDC hdc, T DcState::*field, T invalid) {
    auto dc = findDc(hdc);
    return dc ? dc->state.*field : invalid;
}

BOOL setPoint(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT previous) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.*field;
    dc->state.*field = POINT{x, y};
    return TRUE;
}

BOOL getPoint(HDC hdc, POINT DcState::*field, LPPOINT out) {
    auto dc = findDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->state.*field;
    return TRUE;
}

}  // namespace

extern "C" {

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    // The record gets the masked colour, while the state below keeps the high byte that marks a
    // palette index.
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetBkColor, color & kColourMask);
    // Kept as given: a palette index is looked up when something is drawn.
    return swapState(hdc, &DcState::bkColour, color, COLORREF(CLR_INVALID));
}
COLORREF WINAPI GetBkColor(HDC hdc) { return readState(hdc, &DcState::bkColour, COLORREF(CLR_INVALID)); }
int WINAPI SetBkMode(HDC hdc, int mode) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetBkMode, uint32_t(mode));
    return swapState(hdc, &DcState::bkMode, mode, 0, mode == TRANSPARENT || mode == OPAQUE);
}
int WINAPI GetBkMode(HDC hdc) { return readState(hdc, &DcState::bkMode, 0); }
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetTextColor, color & kColourMask);
    return swapState(hdc, &DcState::textColour, color, COLORREF(CLR_INVALID));
}
COLORREF WINAPI GetTextColor(HDC hdc) { return readState(hdc, &DcState::textColour, COLORREF(CLR_INVALID)); }
int WINAPI SetROP2(HDC hdc, int mode) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetRop2, uint32_t(mode));
    // Both ends of the range are valid modes and lie above 0, so 0 is free to mean failure.
    return swapState(hdc, &DcState::rop2, mode, 0, mode >= R2_BLACK && mode <= R2_WHITE);
}
int WINAPI GetROP2(HDC hdc) { return readState(hdc, &DcState::rop2, 0); }
int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetPolyFillMode, uint32_t(mode));
    return swapState(hdc, &DcState::polyFillMode, mode, 0, mode == ALTERNATE || mode == WINDING);
}
int WINAPI GetPolyFillMode(HDC hdc) { return readState(hdc, &DcState::polyFillMode, 0); }
int WINAPI SetStretchBltMode(HDC hdc, int mode) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetStretchBltMode, uint32_t(mode));
    return swapState(hdc, &DcState::stretchMode, mode, 0, mode >= BLACKONWHITE && mode <= HALFTONE);
}
int WINAPI GetStretchBltMode(HDC hdc) { return readState(hdc, &DcState::stretchMode, 0); }
UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetTextAlign, align);
    return swapState(hdc, &DcState::textAlign, align, GDI_ERROR);
}
UINT WINAPI GetTextAlign(HDC hdc) { return readState(hdc, &DcState::textAlign, GDI_ERROR); }
int WINAPI SetTextCharacterExtra(HDC hdc, int extra) {
    // Zero is an ordinary spacing here, so failure needs a value of its own, kCharExtraFailed.
    return swapState(hdc, &DcState::charExtra, extra, kCharExtraFailed);
}
int WINAPI GetTextCharacterExtra(HDC hdc) { return readState(hdc, &DcState::charExtra, kCharExtraFailed); }

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::SetBrushOrgEx, POINT{x, y});
    return setPoint(hdc, &DcState::brushOrg, x, y, previous);
}
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT out) { return getPoint(hdc, &DcState::brushOrg, out); }
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    if (auto* m = meta::recorderOf(hdc)) m->point(meta::Emr::MoveToEx, POINT{x, y});
    // An open path is told as well, because it keeps its points in device units as mapped at the
    // time of each call, while `position` stays in logical units and follows later changes of the
    // mapping.
    if (auto dc = findDc(hdc); dc && buildingPath(*dc)) pathMoved(*dc, POINT{x, y});
    return setPoint(hdc, &DcState::position, x, y, previous);
}
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT out) { return getPoint(hdc, &DcState::position, out); }

DWORD WINAPI SetLayout(HDC hdc, DWORD layout) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetLayout, layout);
    return swapState(hdc, &DcState::layout, layout, DWORD(GDI_ERROR));
}
DWORD WINAPI GetLayout(HDC hdc) { return readState(hdc, &DcState::layout, DWORD(GDI_ERROR)); }

// Unlike the setters above, success returns the new mode and not the previous one. ICM_QUERY only
// reads: it changes nothing and leaves no record.
int WINAPI SetICMMode(HDC hdc, int mode) {
    auto dc = findDc(hdc);
    if (!dc || mode < ICM_OFF || mode > ICM_QUERY) return 0;
    if (mode == ICM_QUERY) return dc->state.icmMode;
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetIcmMode, uint32_t(mode));
    dc->state.icmMode = mode;
    return mode;
}

DWORD WINAPI SetMapperFlags(HDC hdc, DWORD flags) {
    if (auto* m = meta::recorderOf(hdc)) m->value(meta::Emr::SetMapperFlags, flags);
    return swapState(hdc, &DcState::mapperFlags, flags, DWORD(GDI_ERROR));
}

BOOL WINAPI SetTextJustification(HDC hdc, int extra, int breaks) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) {
        // The record takes its body as bytes, so the two values are laid out side by side as
        // 32-bit integers, exactly as the caller gave them.
        const int32_t params[] = {extra, breaks};
        m->whole(meta::Emr::SetTextJustification,
                 std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(params), sizeof params), {});
    }
    // Without break characters there is nothing to spread the extra over, so both fields go to
    // zero: 12 over 4 breaks is kept, 12 over 0 or -1 breaks turns justification off.
    dc->state.justifyExtra = breaks > 0 ? extra : 0;
    dc->state.justifyBreaks = std::max(breaks, 0);
    return TRUE;
}

}  // extern "C"

namespace {

// Measured afresh on each call, so GetDeviceCaps follows the desktop window's present size. A
// metric mapping mode does not: it keeps the extents worked out when SetMapMode ran.
int screenWidth() {
    RECT r{};
    GetWindowRect(GetDesktopWindow(), &r);
    return r.right - r.left;
}

int screenHeight() {
    RECT r{};
    GetWindowRect(GetDesktopWindow(), &r);
    return r.bottom - r.top;
}

}  // namespace
