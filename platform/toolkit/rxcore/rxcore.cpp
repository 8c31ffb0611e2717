/*
 * Implements the drawing toolkit's devices and handles on top of the system's graphics calls. A
 * device leads to an output table of function pointers that creates objects and wraps contexts and
 * windows; each wrapped item becomes a heap handle whose own table offers the calls for its kind.
 * Sets of live handles and devices are consulted before a pointer is followed, so an unknown
 * pointer yields null or a default. Shapes pass through one helper that consults a shared map of
 * transparencies and may divert them to the blending code for recordings. The shared containers
 * have no lock, so callers must not enter from several threads at once.
 */
#include "rxcore/rxcore.h"

#include "recording_blend.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_map>
#include <unordered_set>

namespace {

/// The result that a fault reported as code 0 becomes: one that no store call gives on its own.
constexpr uint32_t kFaultResult = 0xE0000001u;

// What an RXHANDLE points at. wrap makes it and enters it in handles(), and destroy is its only
// end; the tables hand it out as an opaque pointer.
struct Handle {
    /// First, so that a pointer to the handle's table is a pointer into the handle itself.
    RXTable table;
    // Decides both the table the handle carries and what raw is: an HWND, an HDC or an HRGN. The
    // casts in dcOf, windowOf and regionOf rest on it.
    RXHandleKind kind;
    void* raw;
    /// Device contexts made by CreateCompatibleDC and regions are deleted with their handle;
    /// wrapped windows and device contexts belong to whoever wrapped them.
    bool ownsRaw;
};

struct Device {
    RXTable table;
    /// What the device-kind escape answers; a host that shows stored metafiles sets it.
    RXDeviceKind kind = RXDeviceKind::Display;
};

// Built on first use, so it can be called before the other statics of the program are ready. A
// handle is in the set from wrap until destroy.
std::unordered_set<Handle*>& handles() {
    static std::unordered_set<Handle*> live;
    return live;
}

std::unordered_set<Device*>& devices() {
    static std::unordered_set<Device*> live;
    return live;
}

/// The transparency escape's value for the next shape, by raw object, so that every handle that
/// wraps the same context sees it.
std::unordered_map<void*, intptr_t>& transparencies() {
    static std::unordered_map<void*, intptr_t> values;
    return values;
}

/// Foreground colours given to pattern brushes; put into the text colour when the brush is selected.
std::unordered_map<HGDIOBJ, COLORREF>& patternForegrounds() {
    static std::unordered_map<HGDIOBJ, COLORREF> colours;
    return colours;
}

// Searches the set for the pointer's value and does not read through it, so null, a raw system
// object or a handle already destroyed gives null.
Handle* live(RXHANDLE handle) {
    auto* h = static_cast<Handle*>(handle);
    return handles().count(h) ? h : nullptr;
}

Handle* liveOfKind(RXHANDLE handle, RXHandleKind kind) {
    Handle* h = live(handle);
    return h && h->kind == kind ? h : nullptr;
}

// Gives null for a handle of another kind as well as for a dead one. Most entries of the context
// table pass that null straight on and leave the failure result to the system call.
HDC dcOf(RXHANDLE handle) {
    Handle* h = liveOfKind(handle, RXHandleKind::DeviceContext);
    return h ? static_cast<HDC>(h->raw) : nullptr;
}

HWND windowOf(RXHANDLE handle) {
    Handle* h = liveOfKind(handle, RXHandleKind::Window);
    return h ? static_cast<HWND>(h->raw) : nullptr;
}

/// A region or other object passed where the system takes an object: wrapped regions are unwrapped.
HGDIOBJ rawObject(void* object) {
    // Only regions need unwrapping: pens, brushes, bitmaps and fonts leave the output table as raw
    // system objects, so they are not in the handle set and pass through unchanged.
    Handle* h = liveOfKind(object, RXHandleKind::Region);
    return h ? static_cast<HGDIOBJ>(h->raw) : static_cast<HGDIOBJ>(object);
}

HRGN regionOf(RXHANDLE handle) {
    Handle* h = liveOfKind(handle, RXHandleKind::Region);
    return h ? static_cast<HRGN>(h->raw) : nullptr;
}

// Declared ahead because wrap needs the tables, while the tables need the functions below, some of
// which call wrap.
RXTable dcTable();
RXTable windowTable();
RXTable regionTable();

// Makes a new handle on every call, even for an object that is wrapped already. A null raw gives
// null, so results of system calls can be passed in unchecked. When the allocation fails, raw is
// left untouched, and a caller that has just created it must release it.
RXHANDLE wrap(RXHandleKind kind, void* raw, bool ownsRaw) {
    if (!raw) return nullptr;
    RXTable table = kind == RXHandleKind::DeviceContext ? dcTable()
                    : kind == RXHandleKind::Window      ? windowTable()
                                                        : regionTable();
    auto* handle = new (std::nothrow) Handle{table, kind, raw, ownsRaw};
    if (handle) handles().insert(handle);
    return handle;
}

// Takes the handle out of the set before freeing it, so that live no longer finds it. Null is
// accepted, which lets callers pass the result of liveOfKind directly.
void destroy(Handle* handle) {
    if (!handle) return;
    handles().erase(handle);
    if (handle->ownsRaw) {
        // The system may give the value of a deleted context to a new one, which would then
        // inherit the old transparency. For an object that is not owned the entry stays, since
        // other handles may wrap the same context.
        transparencies().erase(handle->raw);
        if (handle->kind == RXHandleKind::DeviceContext) DeleteDC(static_cast<HDC>(handle->raw));
        if (handle->kind == RXHandleKind::Region) DeleteObject(static_cast<HGDIOBJ>(handle->raw));
    }
    delete handle;
}

// Takes ownership of the region in either case: the handle deletes it later, or it is deleted here
// when no handle could be made. A null region, from a creation that failed, gives null.
RXHANDLE regionOrNull(HRGN region) {
    RXHANDLE handle = wrap(RXHandleKind::Region, region, true);
    if (!handle && region) DeleteObject(region);
    return handle;
}

/// Counts creations and makes the one a test asked for fail.
struct CreationFaults {
    // Creations attempted so far, including the ones made to fail and those refused for a null
    // argument afterwards.
    uint32_t made = 0;
    // The value of made at which a creation fails, or 0 for none.
    uint32_t failAt = 0;
};

CreationFaults& creationFaults() {
    static CreationFaults faults;
    return faults;
}

/// Counts one creation; true when it is the one that must fail.
bool creationFails() {
    // Must be called once per creating entry, before its arguments are checked, or the numbering
    // that RXFailCreation relies on shifts. With made at 3 and failAt at 5, the next call counts 4
    // and passes, the one after counts 5 and fails. failAt then returns to 0, so one request
    // causes one failure.
    CreationFaults& f = creationFaults();
    ++f.made;
    if (f.failAt == 0 || f.made != f.failAt) return false;
    f.failAt = 0;
    return true;
}

// The output table.

HBITMAP outCreateBitmap(RXDEVICE, const BITMAP* bitmap) {
    if (creationFails()) return nullptr;
    return bitmap ? CreateBitmapIndirect(bitmap) : nullptr;
}
HBRUSH outCreateBrush(RXDEVICE, const LOGBRUSH* brush) {
    if (creationFails()) return nullptr;
    return brush ? CreateBrushIndirect(brush) : nullptr;
}
HBRUSH outCreatePatternBrush(RXDEVICE, HBITMAP bitmap) {
    return creationFails() ? nullptr : CreatePatternBrush(bitmap);
}
/// A plain pen knows the line styles alone: given an end cap or a join it draws solid, with round
/// ends and joins. A wide pen that asks for either is made as a geometric pen of its width, which
/// keeps them; a pen a unit wide, whose ends and joins no device shows, as the plain pen of its
/// line style.
HPEN outCreatePen(RXDEVICE, const LOGPEN* pen) {
    if (creationFails() || !pen) return nullptr;
    const UINT line = pen->lopnStyle & PS_STYLE_MASK;
    const UINT cap = pen->lopnStyle & PS_ENDCAP_MASK;
    const UINT join = pen->lopnStyle & PS_JOIN_MASK;
    // Keeps only the caps and joins that differ from round. Round is the value 0 in both groups,
    // so a pen that asks for round ends and joins has a shape of 0 and becomes a plain pen below.
    const UINT shape = (cap == PS_ENDCAP_SQUARE || cap == PS_ENDCAP_FLAT ? cap : 0) |
                       (join == PS_JOIN_BEVEL || join == PS_JOIN_MITER ? join : 0);
    // A style with no bits beyond the line style can go to the system as it is, and a null pen
    // draws nothing, so its ends and joins do not matter.
    if (pen->lopnStyle == line || line == PS_NULL) return CreatePenIndirect(pen);
    // A width of 0 or below also ends here, so the conversion to DWORD for the geometric pen sees
    // only widths from 2 up. For example, PS_DASH with PS_ENDCAP_FLAT becomes a plain dashed pen
    // at width 1, but a geometric dashed pen with flat ends at width 5.
    if (shape == 0 || pen->lopnWidth.x <= 1) {
        const LOGPEN plain{line, pen->lopnWidth, pen->lopnColor};
        return CreatePenIndirect(&plain);
    }
    const LOGBRUSH paint{BS_SOLID, pen->lopnColor, 0};
    return ExtCreatePen(PS_GEOMETRIC | line | shape, DWORD(pen->lopnWidth.x), &paint, 0, nullptr);
}
RXHANDLE outCreatePolygonRegion(RXDEVICE, const POINT* points, int n, int fillMode) {
    if (creationFails()) return nullptr;
    return regionOrNull(CreatePolygonRgn(points, n, fillMode));
}
RXHANDLE outCreatePolyPolygonRegion(RXDEVICE, const POINT* points, const INT* counts, int n, int fillMode) {
    if (creationFails()) return nullptr;
    return regionOrNull(CreatePolyPolygonRgn(points, counts, n, fillMode));
}
RXHANDLE outCreateRectRegion(RXDEVICE, int left, int top, int right, int bottom) {
    if (creationFails()) return nullptr;
    return regionOrNull(CreateRectRgn(left, top, right, bottom));
}
HBRUSH outCreateSolidBrush(RXDEVICE, COLORREF colour) {
    return creationFails() ? nullptr : CreateSolidBrush(colour);
}
// Handles both forms of object that the creating entries return: a region handle is destroyed
// together with its region, anything else is taken as a raw system object.
BOOL outDeleteObject(RXDEVICE, void* object) {
    if (Handle* region = liveOfKind(object, RXHandleKind::Region)) {
        destroy(region);
        return TRUE;
    }
    if (!object) return FALSE;
    // A new brush may later get the same handle value, and dcSelectObject would then change the
    // text colour for it.
    patternForegrounds().erase(object);
    return DeleteObject(static_cast<HGDIOBJ>(object));
}
int outGetObjectInfo(RXDEVICE, HGDIOBJ object, int size, void* out) {
    return GetObjectA(rawObject(object), size, out);
}
HGDIOBJ outGetStockObject(RXDEVICE, int index) { return GetStockObject(index); }
RXHANDLE outWrapDeviceContext(RXDEVICE, HDC dc) { return wrap(RXHandleKind::DeviceContext, dc, false); }
RXHANDLE outWrapWindow(RXDEVICE, HWND window) { return wrap(RXHandleKind::Window, window, false); }
// The meaning of first, second and value depends on the code, and a code not handled here answers
// 0. Only the device kind belongs to the device; the other two escapes write to maps that all
// devices share.
intptr_t outEscape(RXDEVICE device, int32_t code, intptr_t value, void* first, void* second) {
    switch (RXEscape(code)) {
        case RXEscape::DeviceKind: {
            auto* d = static_cast<Device*>(device);
            return intptr_t(devices().count(d) ? d->kind : RXDeviceKind::Display);
        }
        case RXEscape::PatternForeground: {
            // first points to the colour and second is the brush. A repeated call for the same
            // brush replaces its colour.
            const auto* colour = static_cast<const COLORREF*>(first);
            if (!colour || !second) return 0;
            patternForegrounds()[static_cast<HGDIOBJ>(second)] = *colour;
            return 1;
        }
        case RXEscape::ShapeTransparency: {
            Handle* handle = live(first);
            if (!handle) return 0;
            // A context without an entry gets one of 0 here, so the first call reports 0 as the
            // previous value. Setting 128 and then 0 returns 0 and then 128. previous is copied
            // before the erase, because current refers into the map and is no longer valid after
            // it.
            intptr_t& current = transparencies()[handle->raw];
            const intptr_t previous = current;
            current = value;
            // Absence stands for opaque, so the map holds only contexts with a value set. Drawing
            // does not clear the value; it applies to each shape until the escape changes it.
            if (current == 0) transparencies().erase(handle->raw);
            return previous;
        }
    }
    return 0;
}

// The device-context table.

/// What GetDeviceCaps answers for the technology of a context that takes a shape's transparency
/// itself (a metafile recording, whose pixels cannot be read back for blending).
constexpr int kTechnologyIndex = 2;
constexpr int kBlendsShapesItself = 74;

/// Draws a shape, through draw(context), on a handle's context: a recording with a pending
/// transparency gets it blended; bounds are the shape's defining points.
template <class Draw>
BOOL drawShape(RXHANDLE h, const RECT& bounds, Draw draw) {
    HDC dc = dcOf(h);
    if (!dc) return FALSE;
    // The map is keyed by the raw context, not the handle. A shape is drawn directly when there is
    // no value, when the value is 0 or negative, or when the context is not a recording: a screen
    // or memory context ignores the value here.
    const auto pending = transparencies().find(dc);
    if (pending == transparencies().end() || pending->second <= 0 || !rxcore::isRecording(dc))
        return draw(dc);
    // drawOnRecording may call draw twice, on two memory contexts of its own, so draw must use the
    // context it is given and have no other effects. The value is capped before it is narrowed:
    // 300 becomes 255, invisible, where a bare cast would give 44.
    return rxcore::drawOnRecording(dc, uint8_t(std::min<intptr_t>(pending->second, 255)), bounds, draw);
}

/// The box of some points, or an empty one at 0 without any.
RECT boxOf(const POINT* points, int64_t n) {
    if (!points || n <= 0) return RECT{0, 0, 0, 0};
    // Both corners are points of the shape, so right and bottom are included in the box. The
    // points (3, 8) and (-2, 5) give left -2, top 5, right 3, bottom 8.
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int64_t i = 1; i < n; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

BOOL dcArc(RXHANDLE h, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    // The bounds are the box of the whole ellipse, which contains any arc of it; the two radial
    // points only give directions and may lie outside. Chord and pie use the same bounds for the
    // same reason.
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return Arc(dc, l, t, r, b, x1, y1, x2, y2); });
}
BOOL dcBitBlt(RXHANDLE h, int x, int y, int w, int ht, RXHANDLE source, int sx, int sy, DWORD rop) {
    // A null source reaches the system as a null context, which suits raster operations that read
    // no source.
    return BitBlt(dcOf(h), x, y, w, ht, dcOf(source), sx, sy, rop);
}
BOOL dcChord(RXHANDLE h, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return Chord(dc, l, t, r, b, x1, y1, x2, y2); });
}
HBITMAP dcCreateCompatibleBitmap(RXHANDLE h, int w, int ht) {
    if (creationFails()) return nullptr;
    HDC dc = dcOf(h);
    return dc ? CreateCompatibleBitmap(dc, w, ht) : nullptr;
}
RXHANDLE dcCreateCompatibleDC(RXHANDLE h) {
    if (creationFails()) return nullptr;
    HDC dc = dcOf(h);
    if (!dc) return nullptr;
    HDC memory = CreateCompatibleDC(dc);
    RXHANDLE handle = wrap(RXHandleKind::DeviceContext, memory, true);
    // wrap does not release what it could not wrap, so the new context is deleted here.
    if (!handle && memory) DeleteDC(memory);
    return handle;
}
HBITMAP dcCreateDIBSection(RXHANDLE h, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                           DWORD offset) {
    if (creationFails()) {
        // Matches a real failure of the system call, after which the bits pointer is null, so a
        // caller that tests the pointer instead of the bitmap sees the failure too.
        if (bits) *bits = nullptr;
        return nullptr;
    }
    return CreateDIBSection(dcOf(h), info, usage, bits, section, offset);
}
BOOL dcDeleteDC(RXHANDLE h) {
    Handle* handle = liveOfKind(h, RXHandleKind::DeviceContext);
    if (!handle) return FALSE;
    // Deletes the context itself only if dcCreateCompatibleDC made it; for a wrapped one only the
    // handle goes.
    destroy(handle);
    return TRUE;
}
BOOL dcDPtoLP(RXHANDLE h, POINT* points, int n) { return DPtoLP(dcOf(h), points, n); }
BOOL dcEllipse(RXHANDLE h, int l, int t, int r, int b) {
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return Ellipse(dc, l, t, r, b); });
}
BOOL dcFloodFill(RXHANDLE h, int x, int y, COLORREF colour) { return FloodFill(dcOf(h), x, y, colour); }
int dcGetClipRgn(RXHANDLE h, RXHANDLE region) { return GetClipRgn(dcOf(h), regionOf(region)); }
int dcGetDeviceCaps(RXHANDLE h, int index) {
    HDC dc = dcOf(h);
    // Answered for both kinds of metafile context, and whether or not a transparency is pending.
    // Every other index goes to the system.
    if (index == kTechnologyIndex && rxcore::isRecording(dc)) return kBlendsShapesItself;
    return GetDeviceCaps(dc, index);
}
int dcGetMapMode(RXHANDLE h) { return GetMapMode(dcOf(h)); }
int dcGetROP2(RXHANDLE h) { return GetROP2(dcOf(h)); }
BOOL dcGetViewportExtEx(RXHANDLE h, SIZE* size) { return GetViewportExtEx(dcOf(h), size); }
BOOL dcGetViewportOrgEx(RXHANDLE h, POINT* point) { return GetViewportOrgEx(dcOf(h), point); }
BOOL dcGetWindowExtEx(RXHANDLE h, SIZE* size) { return GetWindowExtEx(dcOf(h), size); }
BOOL dcGetWindowOrgEx(RXHANDLE h, POINT* point) { return GetWindowOrgEx(dcOf(h), point); }
BOOL dcLineTo(RXHANDLE h, int x, int y) {
    POINT from{0, 0};
    // A line starts at the current position, so that point must be read before drawing to complete
    // the bounds.
    GetCurrentPositionEx(dcOf(h), &from);
    const POINT ends[2] = {from, POINT{x, y}};
    return drawShape(h, boxOf(ends, 2), [&](HDC dc) { return LineTo(dc, x, y); });
}
BOOL dcLPtoDP(RXHANDLE h, POINT* points, int n) { return LPtoDP(dcOf(h), points, n); }
BOOL dcMoveToEx(RXHANDLE h, int x, int y, POINT* previous) { return MoveToEx(dcOf(h), x, y, previous); }
BOOL dcPie(RXHANDLE h, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return Pie(dc, l, t, r, b, x1, y1, x2, y2); });
}
BOOL dcPolygon(RXHANDLE h, const POINT* points, int n) {
    return drawShape(h, boxOf(points, n), [&](HDC dc) { return Polygon(dc, points, n); });
}
BOOL dcPolyline(RXHANDLE h, const POINT* points, int n) {
    return drawShape(h, boxOf(points, n), [&](HDC dc) { return Polyline(dc, points, n); });
}
BOOL dcPolyPolygon(RXHANDLE h, const POINT* points, const INT* counts, int n) {
    int64_t total = 0;
    // The points of all polygons lie in one array, so counts of 3 and 4 mean a box over 7 points.
    // The sum is 64-bit so that large counts cannot overflow it, negative counts add nothing, and
    // null counts leave an empty box.
    for (int i = 0; counts && i < n; ++i) total += std::max(counts[i], 0);
    return drawShape(h, boxOf(points, total), [&](HDC dc) { return PolyPolygon(dc, points, counts, n); });
}
BOOL dcRectangle(RXHANDLE h, int l, int t, int r, int b) {
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return Rectangle(dc, l, t, r, b); });
}
BOOL dcRestoreDC(RXHANDLE h, int saved) { return RestoreDC(dcOf(h), saved); }
BOOL dcRoundRect(RXHANDLE h, int l, int t, int r, int b, int w, int ht) {
    return drawShape(h, RECT{l, t, r, b}, [&](HDC dc) { return RoundRect(dc, l, t, r, b, w, ht); });
}
int dcSaveDC(RXHANDLE h) { return SaveDC(dcOf(h)); }
// A null region is passed on as null, which removes the clipping.
int dcSelectClipRgn(RXHANDLE h, RXHANDLE region) { return SelectClipRgn(dcOf(h), regionOf(region)); }
HGDIOBJ dcSelectObject(RXHANDLE h, HGDIOBJ object) {
    HDC dc = dcOf(h);
    if (!dc || !object) return nullptr;
    const auto foreground = patternForegrounds().find(object);
    // A monochrome pattern brush is painted with the context's text and background colours, so its
    // foreground has to be put in the text colour. That colour stays set after the brush is
    // deselected.
    if (foreground != patternForegrounds().end()) SetTextColor(dc, foreground->second);
    return SelectObject(dc, rawObject(object));
}
COLORREF dcSetBkColor(RXHANDLE h, COLORREF colour) { return SetBkColor(dcOf(h), colour); }
int dcSetBkMode(RXHANDLE h, int mode) { return SetBkMode(dcOf(h), mode); }
int dcSetMapMode(RXHANDLE h, int mode) { return SetMapMode(dcOf(h), mode); }
COLORREF dcSetPixel(RXHANDLE h, int x, int y, COLORREF colour) { return SetPixel(dcOf(h), x, y, colour); }
int dcSetPolyFillMode(RXHANDLE h, int mode) { return SetPolyFillMode(dcOf(h), mode); }
int dcSetROP2(RXHANDLE h, int mode) { return SetROP2(dcOf(h), mode); }
UINT dcSetTextAlign(RXHANDLE h, UINT align) { return SetTextAlign(dcOf(h), align); }
int dcSetTextCharacterExtra(RXHANDLE h, int extra) { return SetTextCharacterExtra(dcOf(h), extra); }
COLORREF dcSetTextColor(RXHANDLE h, COLORREF colour) { return SetTextColor(dcOf(h), colour); }
BOOL dcSetViewportExtEx(RXHANDLE h, int x, int y, SIZE* previous) {
    return SetViewportExtEx(dcOf(h), x, y, previous);
}
BOOL dcSetViewportOrgEx(RXHANDLE h, int x, int y, POINT* previous) {
    return SetViewportOrgEx(dcOf(h), x, y, previous);
}
BOOL dcSetWindowExtEx(RXHANDLE h, int x, int y, SIZE* previous) {
    return SetWindowExtEx(dcOf(h), x, y, previous);
}
BOOL dcSetWindowOrgEx(RXHANDLE h, int x, int y, POINT* previous) {
    return SetWindowOrgEx(dcOf(h), x, y, previous);
}
int dcStretchDIBits(RXHANDLE h, int x, int y, int w, int ht, int sx, int sy, int sw, int sh, const void* bits,
                    const BITMAPINFO* info, UINT usage, DWORD rop) {
    return StretchDIBits(dcOf(h), x, y, w, ht, sx, sy, sw, sh, bits, info, usage, rop);
}
BOOL dcTextOut(RXHANDLE h, HFONT font, int x, int y, const char16_t* text, uint16_t count, int, int) {
    HDC dc = dcOf(h);
    // Null text is accepted only with a count of 0. The text needs no terminating zero, as the
    // count sets its length.
    if (!dc || (!text && count > 0)) return FALSE;
    // A null font keeps the one selected in the context. Otherwise the font is selected for this
    // call alone and the former one is put back. Text does not go through drawShape, so a pending
    // transparency has no effect on it.
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    const BOOL drawn = TextOutW(dc, x, y, reinterpret_cast<LPCWSTR>(text), count);
    if (previous) SelectObject(dc, previous);
    return drawn;
}
BOOL dcTextMetrics(RXHANDLE h, TEXTMETRICW* metrics) {
    return metrics ? GetTextMetricsW(dcOf(h), metrics) : FALSE;
}
int dcTextWidth(RXHANDLE h, const char16_t* text, int count) {
    SIZE size{0, 0};
    if (!text || count <= 0) return 0;
    // The width is in logical units of the font selected at the time. A failed measurement gives
    // 0, the same as empty text.
    return GetTextExtentPoint32W(dcOf(h), reinterpret_cast<LPCWSTR>(text), count, &size) ? size.cx : 0;
}

// The window table.

RXHANDLE winBeginPaint(RXHANDLE h, PAINTSTRUCT* paint) {
    Handle* window = liveOfKind(h, RXHandleKind::Window);
    if (!window || !paint) return nullptr;
    HDC dc = BeginPaint(static_cast<HWND>(window->raw), paint);
    RXHANDLE handle = wrap(RXHandleKind::DeviceContext, dc, false);
    // Without a handle the caller has nothing to paint with and would not call EndPaint, so the
    // paint is closed here.
    if (!handle && dc) EndPaint(static_cast<HWND>(window->raw), paint);
    return handle;
}
void winDestroy(RXHANDLE h) { destroy(liveOfKind(h, RXHandleKind::Window)); }
BOOL winEndPaint(RXHANDLE h, const PAINTSTRUCT* paint) {
    HWND window = windowOf(h);
    if (!window || !paint) return FALSE;
    // The handle that BeginPaint made for the paint context goes with it.
    for (Handle* handle : handles()) {
        // Owned contexts are passed over, since destroying their handle would delete the context.
        // The handle is removed before EndPaint, after which its context may no longer be used.
        if (handle->kind == RXHandleKind::DeviceContext && handle->raw == paint->hdc && !handle->ownsRaw) {
            destroy(handle);
            // destroy has erased an element of the set being walked, so the loop must not advance
            // from it.
            break;
        }
    }
    return EndPaint(window, paint);
}
RXHANDLE winGetDC(RXHANDLE h) {
    HWND window = windowOf(h);
    if (!window) return nullptr;
    HDC dc = GetDC(window);
    RXHANDLE handle = wrap(RXHandleKind::DeviceContext, dc, false);
    if (!handle && dc) ReleaseDC(window, dc);
    return handle;
}
int winReleaseDC(RXHANDLE h, RXHANDLE dcHandle) {
    HWND window = windowOf(h);
    Handle* dc = liveOfKind(dcHandle, RXHandleKind::DeviceContext);
    if (!window || !dc) return 0;
    // Copied first because destroy frees the handle. The handle does not own the context, so
    // destroy leaves it for ReleaseDC.
    HDC raw = static_cast<HDC>(dc->raw);
    destroy(dc);
    return ReleaseDC(window, raw);
}
BOOL winInvalidateRect(RXHANDLE h, const RECT* rect, BOOL erase) {
    return InvalidateRect(windowOf(h), rect, erase);
}
BOOL winScreenToClient(RXHANDLE h, POINT* point) { return ScreenToClient(windowOf(h), point); }
BOOL winGetClientRect(RXHANDLE h, RECT* rect) { return GetClientRect(windowOf(h), rect); }

int rgnCombineRgn(RXHANDLE h, RXHANDLE first, RXHANDLE second, int mode) {
    HRGN destination = regionOf(h);
    if (!destination) return 0;
    // The handle's own region receives the result and must already exist. second may be null for a
    // mode that reads only the first region, such as RGN_COPY.
    return CombineRgn(destination, regionOf(first), regionOf(second), mode);
}

/// Fills entry Entry of a table with fn, whose type must be exactly the entry's.
template <auto Entry, size_t N>
void put(std::array<void*, N>& table, typename RXEntry<decltype(Entry), Entry>::Type fn) {
    // The slot is the numeric value of the enumerator, so the order of the put calls does not
    // matter. The parameter type makes a function with another signature fail to compile, which
    // the cast to void* would otherwise hide.
    table[size_t(Entry)] = reinterpret_cast<void*>(fn);
}

RXTable outputTable() {
    static const std::array<void*, size_t(RXOutput::Count)> table = [] {
        // Starts with every slot null, so an entry without a put stays null. The array is built
        // once, on the first call, and is shared by all devices; the other three tables work the
        // same way.
        std::array<void*, size_t(RXOutput::Count)> t{};
        put<RXOutput::CreateBitmap>(t, outCreateBitmap);
        put<RXOutput::CreateBrush>(t, outCreateBrush);
        put<RXOutput::CreatePatternBrush>(t, outCreatePatternBrush);
        put<RXOutput::CreatePen>(t, outCreatePen);
        put<RXOutput::CreatePolygonRegion>(t, outCreatePolygonRegion);
        put<RXOutput::CreatePolyPolygonRegion>(t, outCreatePolyPolygonRegion);
        put<RXOutput::CreateRectRegion>(t, outCreateRectRegion);
        put<RXOutput::CreateSolidBrush>(t, outCreateSolidBrush);
        put<RXOutput::DeleteObject>(t, outDeleteObject);
        put<RXOutput::GetObjectInfo>(t, outGetObjectInfo);
        put<RXOutput::GetStockObject>(t, outGetStockObject);
        put<RXOutput::WrapDeviceContext>(t, outWrapDeviceContext);
        put<RXOutput::WrapWindow>(t, outWrapWindow);
        put<RXOutput::Escape>(t, outEscape);
        return t;
    }();
    return table.data();
}

RXTable dcTable() {
    static const std::array<void*, size_t(RXDc::Count)> table = [] {
        std::array<void*, size_t(RXDc::Count)> t{};
        put<RXDc::Arc>(t, dcArc);
        put<RXDc::BitBlt>(t, dcBitBlt);
        put<RXDc::Chord>(t, dcChord);
        put<RXDc::CreateCompatibleBitmap>(t, dcCreateCompatibleBitmap);
        put<RXDc::CreateCompatibleDC>(t, dcCreateCompatibleDC);
        put<RXDc::CreateDIBSection>(t, dcCreateDIBSection);
        put<RXDc::DeleteDC>(t, dcDeleteDC);
        put<RXDc::DPtoLP>(t, dcDPtoLP);
        put<RXDc::Ellipse>(t, dcEllipse);
        put<RXDc::FloodFill>(t, dcFloodFill);
        put<RXDc::GetClipRgn>(t, dcGetClipRgn);
        put<RXDc::GetDeviceCaps>(t, dcGetDeviceCaps);
        put<RXDc::GetMapMode>(t, dcGetMapMode);
        put<RXDc::GetROP2>(t, dcGetROP2);
        put<RXDc::GetViewportExtEx>(t, dcGetViewportExtEx);
        put<RXDc::GetViewportOrgEx>(t, dcGetViewportOrgEx);
        put<RXDc::GetWindowExtEx>(t, dcGetWindowExtEx);
        put<RXDc::GetWindowOrgEx>(t, dcGetWindowOrgEx);
        put<RXDc::LineTo>(t, dcLineTo);
        put<RXDc::LPtoDP>(t, dcLPtoDP);
        put<RXDc::MoveToEx>(t, dcMoveToEx);
        put<RXDc::Pie>(t, dcPie);
        put<RXDc::Polygon>(t, dcPolygon);
        put<RXDc::Polyline>(t, dcPolyline);
        put<RXDc::PolyPolygon>(t, dcPolyPolygon);
        put<RXDc::Rectangle>(t, dcRectangle);
        put<RXDc::RestoreDC>(t, dcRestoreDC);
        put<RXDc::RoundRect>(t, dcRoundRect);
        put<RXDc::SaveDC>(t, dcSaveDC);
        put<RXDc::SelectClipRgn>(t, dcSelectClipRgn);
        put<RXDc::SelectObject>(t, dcSelectObject);
        put<RXDc::SetBkColor>(t, dcSetBkColor);
        put<RXDc::SetBkMode>(t, dcSetBkMode);
        put<RXDc::SetMapMode>(t, dcSetMapMode);
        put<RXDc::SetPixel>(t, dcSetPixel);
        put<RXDc::SetPolyFillMode>(t, dcSetPolyFillMode);
        put<RXDc::SetROP2>(t, dcSetROP2);
        put<RXDc::SetTextAlign>(t, dcSetTextAlign);
        put<RXDc::SetTextCharacterExtra>(t, dcSetTextCharacterExtra);
        put<RXDc::SetTextColor>(t, dcSetTextColor);
        put<RXDc::SetViewportExtEx>(t, dcSetViewportExtEx);
        put<RXDc::SetViewportOrgEx>(t, dcSetViewportOrgEx);
        put<RXDc::SetWindowExtEx>(t, dcSetWindowExtEx);
        put<RXDc::SetWindowOrgEx>(t, dcSetWindowOrgEx);
        put<RXDc::StretchDIBits>(t, dcStretchDIBits);
        put<RXDc::TextOut>(t, dcTextOut);
        put<RXDc::TextMetrics>(t, dcTextMetrics);
        put<RXDc::TextWidth>(t, dcTextWidth);
        return t;
    }();
    return table.data();
}

RXTable windowTable() {
    static const std::array<void*, size_t(RXWindow::Count)> table = [] {
        std::array<void*, size_t(RXWindow::Count)> t{};
        put<RXWindow::BeginPaint>(t, winBeginPaint);
        put<RXWindow::Destroy>(t, winDestroy);
        put<RXWindow::EndPaint>(t, winEndPaint);
        put<RXWindow::GetDC>(t, winGetDC);
        put<RXWindow::ReleaseDC>(t, winReleaseDC);
        put<RXWindow::InvalidateRect>(t, winInvalidateRect);
        put<RXWindow::ScreenToClient>(t, winScreenToClient);
        put<RXWindow::GetClientRect>(t, winGetClientRect);
        return t;
    }();
    return table.data();
}

RXTable regionTable() {
    static const std::array<void*, size_t(RXRegion::Count)> table = [] {
        std::array<void*, size_t(RXRegion::Count)> t{};
        put<RXRegion::CombineRgn>(t, rgnCombineRgn);
        return t;
    }();
    return table.data();
}

}  // namespace

extern "C" {

RXTable Win32VGetOutputVtable(RXDEVICE device) {
    auto* d = static_cast<Device*>(device);
    // Returns the table itself, whereas Win32VGetHandlePointerFunc returns a pointer to where the
    // table is stored.
    return devices().count(d) ? d->table : nullptr;
}

const RXTable* Win32VGetHandlePointerFunc(RXHANDLE handle) {
    Handle* h = live(handle);
    // Points into the handle, so the result is valid only until the handle is destroyed.
    return h ? &h->table : nullptr;
}

RXHandleKind RXGetHandleKind(RXHANDLE handle) {
    Handle* h = live(handle);
    return h ? h->kind : RXHandleKind::None;
}

void* Win32VGetHandleUserData(RXHANDLE handle, uint32_t kind) {
    Handle* h = live(handle);
    if (!h) return nullptr;
    switch (RXUserData(kind)) {
        case RXUserData::WindowOrBitmap:
            // The answer for a window is the window, for a context the bitmap selected into it,
            // and for a region null.
            if (h->kind == RXHandleKind::Window) return h->raw;
            if (h->kind == RXHandleKind::DeviceContext)
                return GetCurrentObject(static_cast<HDC>(h->raw), OBJ_BITMAP);
            return nullptr;
        case RXUserData::DeviceContext:
            return h->kind == RXHandleKind::DeviceContext ? h->raw : nullptr;
    }
    return nullptr;
}

void SPDestroyHandle(RXHANDLE handle) {
    Handle* h = live(handle);
    // Releases wrappers only. A handle that owns its object is left alone here and ends through
    // the DeleteDC entry or, for a region, the DeleteObject entry.
    if (h && !h->ownsRaw) destroy(h);
}

uint32_t SNTranslateException(uint32_t exceptionCode) {
    // 0xC0000005 comes back unchanged, while 0 becomes 0xE0000001.
    return exceptionCode == 0 ? kFaultResult : exceptionCode;
}

RXDEVICE RXCreateOutputDevice() {
    auto* device = new (std::nothrow) Device{outputTable()};
    if (device) devices().insert(device);
    return device;
}

void RXSetOutputDeviceKind(RXDEVICE device, RXDeviceKind kind) {
    auto* d = static_cast<Device*>(device);
    if (devices().count(d)) d->kind = kind;
}

void RXDestroyOutputDevice(RXDEVICE device) {
    auto* d = static_cast<Device*>(device);
    // erase reports 1 only for a device still in the set, so null or a second call does nothing.
    // Handles made through the device live on, as they keep no link to it.
    if (devices().erase(d)) delete d;
}

// Counts wrapped contexts, windows and regions. Pens, brushes and bitmaps are raw objects and do
// not appear.
uint32_t RXGetLiveHandleCount() { return uint32_t(handles().size()); }

uint32_t RXGetCreationCount() { return creationFaults().made; }

// n counts from now: 1 makes the next creation fail, 2 the one after it, and 0 withdraws a pending
// request. A new call replaces the earlier one.
void RXFailCreation(uint32_t n) { creationFaults().failAt = n ? creationFaults().made + n : 0; }
}
