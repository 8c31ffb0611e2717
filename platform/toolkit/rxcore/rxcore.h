#pragma once
// The viewer's core library: it owns the host's output handles and the operation tables through
// which the engine draws. A handle wraps a raw window, device context or region of the system;
// the handle and the raw object share one state, since every operation goes to the raw object.
//
// Three tables are reached from a handle or a device:
// - the output table of a device (object creation and deletion, stock objects, wrapping, escapes);
// - the table of a handle's kind (device-context, window or region operations).
// Each entry is called with the device or handle first and then the arguments of the system
// operation whose role it plays. RXCall<...> below calls an entry with its exact type.

#include <cstdint>

#include "win32/win32.h"

#if defined(_WIN32)
#if defined(FIGENG_BUILDING_rxcore)
#define RXCORE_API __declspec(dllexport)
#else
#define RXCORE_API __declspec(dllimport)
#endif
#else
#define RXCORE_API __attribute__((visibility("default")))
#endif

/// A host handle: a wrapped window, device context or region.
using RXHANDLE = void*;
/// An output device: the factory, stock objects and windows go through its output table.
using RXDEVICE = void*;
/// An operation table: entry i is a function pointer of the entry's own type.
using RXTable = void* const*;

/// Entries of a device's output table.
enum class RXOutput : int {
    CreateBitmap = 1,
    CreateBrush = 2,
    CreatePatternBrush = 10,
    CreatePen = 11,
    CreatePolygonRegion = 12,
    CreatePolyPolygonRegion = 13,
    CreateRectRegion = 14,
    CreateSolidBrush = 16,
    DeleteObject = 17,
    GetObjectInfo = 20,
    GetStockObject = 21,
    WrapDeviceContext = 23,
    WrapWindow = 24,
    Escape = 30,
    Count = 31,
};

/// Codes of the output table's escape entry.
enum class RXEscape : int32_t {
    /// (1, 0, 0, 0): answers the device's kind.
    DeviceKind = 1,
    /// (269, 0, COLORREF*, brush): gives a pattern brush its foreground colour.
    PatternForeground = 269,
    /// (277, transparency, handle, 0): sets the transparency of the next shape on the handle and
    /// answers the previous value.
    ShapeTransparency = 277,
};

/// The kinds that the device-kind escape answers.
enum class RXDeviceKind : intptr_t { Display = 1, Printer = 2, MetafilePlayback = 3 };

/// Entries of a device-context handle's table.
enum class RXDc : int {
    Arc = 0,
    BitBlt = 1,
    Chord = 2,
    CreateCompatibleBitmap = 3,
    CreateCompatibleDC = 4,
    CreateDIBSection = 6,
    DeleteDC = 7,
    DPtoLP = 8,
    Ellipse = 11,
    FloodFill = 15,
    GetClipRgn = 21,
    GetDeviceCaps = 22,
    GetMapMode = 25,
    GetROP2 = 28,
    GetViewportExtEx = 33,
    GetViewportOrgEx = 34,
    GetWindowExtEx = 35,
    GetWindowOrgEx = 36,
    LineTo = 39,
    LPtoDP = 40,
    MoveToEx = 42,
    Pie = 44,
    Polygon = 45,
    Polyline = 46,
    PolyPolygon = 47,
    Rectangle = 50,
    RestoreDC = 51,
    RoundRect = 52,
    SaveDC = 53,
    SelectClipRgn = 54,
    SelectObject = 55,
    SetBkColor = 57,
    SetBkMode = 58,
    SetMapMode = 63,
    SetPixel = 64,
    SetPolyFillMode = 65,
    SetROP2 = 66,
    SetTextAlign = 68,
    SetTextCharacterExtra = 69,
    SetTextColor = 70,
    SetViewportExtEx = 71,
    SetViewportOrgEx = 72,
    SetWindowExtEx = 73,
    SetWindowOrgEx = 74,
    StretchDIBits = 76,
    TextOut = 78,
    TextMetrics = 83,
    TextWidth = 84,
    Count = 85,
};

/// Entries of a window handle's table.
enum class RXWindow : int {
    BeginPaint = 0,
    Destroy = 2,
    EndPaint = 3,
    GetDC = 4,
    ReleaseDC = 5,
    InvalidateRect = 7,
    ScreenToClient = 8,
    GetClientRect = 11,
    Count = 12,
};

/// Entries of a region handle's table.
enum class RXRegion : int { CombineRgn = 0, Count = 1 };

/// The kinds of handle; each has its own table.
enum class RXHandleKind : uint32_t { None = 0, DeviceContext = 1, Window = 2, Region = 3 };

/// What Win32VGetHandleUserData hands back.
enum class RXUserData : uint32_t { WindowOrBitmap = 0, DeviceContext = 2 };

extern "C" {
/// The output table of the device, or null for anything that is not a device.
RXCORE_API RXTable Win32VGetOutputVtable(RXDEVICE device);
/// A pointer to the table of the handle's kind, or null for anything that is not a live handle.
RXCORE_API const RXTable* Win32VGetHandlePointerFunc(RXHANDLE handle);
/// The raw object behind a handle: the window (or the bitmap selected into a device context) for
/// kind 0, the device context for kind 2; null when the handle has no such object.
RXCORE_API void* Win32VGetHandleUserData(RXHANDLE handle, uint32_t kind);
/// The kind of a live handle; None for anything else.
RXCORE_API RXHandleKind RXGetHandleKind(RXHANDLE handle);
/// Destroys a handle made by wrapping; the raw object stays with its owner.
RXCORE_API void SPDestroyHandle(RXHANDLE handle);
/// The result that stands for a fault with this exception code inside a guarded call.
RXCORE_API uint32_t SNTranslateException(uint32_t exceptionCode);

// For the host.
RXCORE_API RXDEVICE RXCreateOutputDevice();
RXCORE_API void RXDestroyOutputDevice(RXDEVICE device);
/// What the device-kind escape of the device answers from now on (Display at first);
/// MetafilePlayback has the engine play a document's stored metafile.
RXCORE_API void RXSetOutputDeviceKind(RXDEVICE device, RXDeviceKind kind);
/// Live handles of all kinds, for tests that check that nothing leaks.
RXCORE_API uint32_t RXGetLiveHandleCount();
/// Objects made through the tables so far: bitmaps, pens, brushes, regions and memory contexts.
RXCORE_API uint32_t RXGetCreationCount();
/// The n-th of those creations from now (1 the next one) fails, as the system's does, with a null
/// result; 0 takes back a failure not yet made. For tests of what the engine does then.
RXCORE_API void RXFailCreation(uint32_t n);
}

/// The exact type of each entry.
template <class Kind, Kind Entry>
struct RXEntry;

#define RX_ENTRY(Kind, Name, Result, ...)     \
    template <>                               \
    struct RXEntry<Kind, Kind::Name> {        \
        using Type = Result (*)(__VA_ARGS__); \
    }

RX_ENTRY(RXOutput, CreateBitmap, HBITMAP, RXDEVICE, const BITMAP*);
RX_ENTRY(RXOutput, CreateBrush, HBRUSH, RXDEVICE, const LOGBRUSH*);
RX_ENTRY(RXOutput, CreatePatternBrush, HBRUSH, RXDEVICE, HBITMAP);
RX_ENTRY(RXOutput, CreatePen, HPEN, RXDEVICE, const LOGPEN*);
RX_ENTRY(RXOutput, CreatePolygonRegion, RXHANDLE, RXDEVICE, const POINT*, int, int);
RX_ENTRY(RXOutput, CreatePolyPolygonRegion, RXHANDLE, RXDEVICE, const POINT*, const INT*, int, int);
RX_ENTRY(RXOutput, CreateRectRegion, RXHANDLE, RXDEVICE, int, int, int, int);
RX_ENTRY(RXOutput, CreateSolidBrush, HBRUSH, RXDEVICE, COLORREF);
RX_ENTRY(RXOutput, DeleteObject, BOOL, RXDEVICE, void*);
RX_ENTRY(RXOutput, GetObjectInfo, int, RXDEVICE, HGDIOBJ, int, void*);
RX_ENTRY(RXOutput, GetStockObject, HGDIOBJ, RXDEVICE, int);
RX_ENTRY(RXOutput, WrapDeviceContext, RXHANDLE, RXDEVICE, HDC);
RX_ENTRY(RXOutput, WrapWindow, RXHANDLE, RXDEVICE, HWND);
RX_ENTRY(RXOutput, Escape, intptr_t, RXDEVICE, int32_t, intptr_t, void*, void*);

RX_ENTRY(RXDc, Arc, BOOL, RXHANDLE, int, int, int, int, int, int, int, int);
RX_ENTRY(RXDc, BitBlt, BOOL, RXHANDLE, int, int, int, int, RXHANDLE, int, int, DWORD);
RX_ENTRY(RXDc, Chord, BOOL, RXHANDLE, int, int, int, int, int, int, int, int);
RX_ENTRY(RXDc, CreateCompatibleBitmap, HBITMAP, RXHANDLE, int, int);
RX_ENTRY(RXDc, CreateCompatibleDC, RXHANDLE, RXHANDLE);
RX_ENTRY(RXDc, CreateDIBSection, HBITMAP, RXHANDLE, const BITMAPINFO*, UINT, void**, HANDLE, DWORD);
RX_ENTRY(RXDc, DeleteDC, BOOL, RXHANDLE);
RX_ENTRY(RXDc, DPtoLP, BOOL, RXHANDLE, POINT*, int);
RX_ENTRY(RXDc, Ellipse, BOOL, RXHANDLE, int, int, int, int);
RX_ENTRY(RXDc, FloodFill, BOOL, RXHANDLE, int, int, COLORREF);
RX_ENTRY(RXDc, GetClipRgn, int, RXHANDLE, RXHANDLE);
RX_ENTRY(RXDc, GetDeviceCaps, int, RXHANDLE, int);
RX_ENTRY(RXDc, GetMapMode, int, RXHANDLE);
RX_ENTRY(RXDc, GetROP2, int, RXHANDLE);
RX_ENTRY(RXDc, GetViewportExtEx, BOOL, RXHANDLE, SIZE*);
RX_ENTRY(RXDc, GetViewportOrgEx, BOOL, RXHANDLE, POINT*);
RX_ENTRY(RXDc, GetWindowExtEx, BOOL, RXHANDLE, SIZE*);
RX_ENTRY(RXDc, GetWindowOrgEx, BOOL, RXHANDLE, POINT*);
RX_ENTRY(RXDc, LineTo, BOOL, RXHANDLE, int, int);
RX_ENTRY(RXDc, LPtoDP, BOOL, RXHANDLE, POINT*, int);
RX_ENTRY(RXDc, MoveToEx, BOOL, RXHANDLE, int, int, POINT*);
RX_ENTRY(RXDc, Pie, BOOL, RXHANDLE, int, int, int, int, int, int, int, int);
RX_ENTRY(RXDc, Polygon, BOOL, RXHANDLE, const POINT*, int);
RX_ENTRY(RXDc, Polyline, BOOL, RXHANDLE, const POINT*, int);
RX_ENTRY(RXDc, PolyPolygon, BOOL, RXHANDLE, const POINT*, const INT*, int);
RX_ENTRY(RXDc, Rectangle, BOOL, RXHANDLE, int, int, int, int);
RX_ENTRY(RXDc, RestoreDC, BOOL, RXHANDLE, int);
RX_ENTRY(RXDc, RoundRect, BOOL, RXHANDLE, int, int, int, int, int, int);
RX_ENTRY(RXDc, SaveDC, int, RXHANDLE);
RX_ENTRY(RXDc, SelectClipRgn, int, RXHANDLE, RXHANDLE);
RX_ENTRY(RXDc, SelectObject, HGDIOBJ, RXHANDLE, HGDIOBJ);
RX_ENTRY(RXDc, SetBkColor, COLORREF, RXHANDLE, COLORREF);
RX_ENTRY(RXDc, SetBkMode, int, RXHANDLE, int);
RX_ENTRY(RXDc, SetMapMode, int, RXHANDLE, int);
RX_ENTRY(RXDc, SetPixel, COLORREF, RXHANDLE, int, int, COLORREF);
RX_ENTRY(RXDc, SetPolyFillMode, int, RXHANDLE, int);
RX_ENTRY(RXDc, SetROP2, int, RXHANDLE, int);
RX_ENTRY(RXDc, SetTextAlign, UINT, RXHANDLE, UINT);
RX_ENTRY(RXDc, SetTextCharacterExtra, int, RXHANDLE, int);
RX_ENTRY(RXDc, SetTextColor, COLORREF, RXHANDLE, COLORREF);
RX_ENTRY(RXDc, SetViewportExtEx, BOOL, RXHANDLE, int, int, SIZE*);
RX_ENTRY(RXDc, SetViewportOrgEx, BOOL, RXHANDLE, int, int, POINT*);
RX_ENTRY(RXDc, SetWindowExtEx, BOOL, RXHANDLE, int, int, SIZE*);
RX_ENTRY(RXDc, SetWindowOrgEx, BOOL, RXHANDLE, int, int, POINT*);
RX_ENTRY(RXDc, StretchDIBits, int, RXHANDLE, int, int, int, int, int, int, int, int, const void*,
         const BITMAPINFO*, UINT, DWORD);
/// (font or 0, x, y, UTF-16 text, count, 0, 0): the font is selected for the call only.
RX_ENTRY(RXDc, TextOut, BOOL, RXHANDLE, HFONT, int, int, const char16_t*, uint16_t, int, int);
/// Writes the metrics of the selected font; the first field is the line height.
RX_ENTRY(RXDc, TextMetrics, BOOL, RXHANDLE, TEXTMETRICW*);
/// The width of the text in the selected font.
RX_ENTRY(RXDc, TextWidth, int, RXHANDLE, const char16_t*, int);

RX_ENTRY(RXWindow, BeginPaint, RXHANDLE, RXHANDLE, PAINTSTRUCT*);
RX_ENTRY(RXWindow, Destroy, void, RXHANDLE);
RX_ENTRY(RXWindow, EndPaint, BOOL, RXHANDLE, const PAINTSTRUCT*);
RX_ENTRY(RXWindow, GetDC, RXHANDLE, RXHANDLE);
RX_ENTRY(RXWindow, ReleaseDC, int, RXHANDLE, RXHANDLE);
RX_ENTRY(RXWindow, InvalidateRect, BOOL, RXHANDLE, const RECT*, BOOL);
RX_ENTRY(RXWindow, ScreenToClient, BOOL, RXHANDLE, POINT*);
RX_ENTRY(RXWindow, GetClientRect, BOOL, RXHANDLE, RECT*);

RX_ENTRY(RXRegion, CombineRgn, int, RXHANDLE, RXHANDLE, RXHANDLE, int);
#undef RX_ENTRY

/// Calls an entry of a table with its exact type. A missing table or entry gives the result type's
/// zero, as a failed system call would.
template <auto Entry, class... Args>
auto RXCallTable(RXTable table, Args... args) {
    using Fn = typename RXEntry<decltype(Entry), Entry>::Type;
    const Fn fn = table ? reinterpret_cast<Fn>(table[int(Entry)]) : nullptr;
    using Result = decltype(fn(args...));
    if (!fn) return Result();
    return fn(args...);
}

/// Calls an entry of the output table of a device.
template <RXOutput Entry, class... Args>
auto RXCallOutput(RXDEVICE device, Args... args) {
    return RXCallTable<Entry>(Win32VGetOutputVtable(device), device, args...);
}

constexpr RXHandleKind RXKindOf(RXDc) { return RXHandleKind::DeviceContext; }
constexpr RXHandleKind RXKindOf(RXWindow) { return RXHandleKind::Window; }
constexpr RXHandleKind RXKindOf(RXRegion) { return RXHandleKind::Region; }

/// Calls an entry of the table of a handle's kind; a handle of another kind gets the failure value.
template <auto Entry, class... Args>
auto RXCall(RXHANDLE handle, Args... args) {
    const RXTable* table =
        RXGetHandleKind(handle) == RXKindOf(Entry) ? Win32VGetHandlePointerFunc(handle) : nullptr;
    return RXCallTable<Entry>(table ? *table : nullptr, handle, args...);
}
