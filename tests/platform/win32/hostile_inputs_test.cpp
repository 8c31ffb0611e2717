// Every call of the device, window and system set given a null, stale or wrong-kind handle, a
// huge or negative size, or coordinates at the 32-bit limits: each answers its failure value or
// clips, without crashing, allocating without bound or taking long.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

using Clock = std::chrono::steady_clock;

/// A call that should come back at once with the value it is checked against.
struct Row {
    // Printed when a check fails. A table shares one source line for its checks, so this name is
    // what tells the rows apart.
    const char* call;
    // Returns true when the call gave the expected value. The tests' lambdas capture their locals
    // by reference, so a row must run while those locals are alive; expectAll does so before it
    // returns.
    std::function<bool()> holds;
};

/// Runs every row, naming those that give another value or take longer than a second.
void expectAll(const std::vector<Row>& rows) {
    // Rows run in the order given, and a change one row makes to a shared context or region is
    // seen by those after it. The checks are EXPECT, not ASSERT, so a failing row does not stop
    // the rest.
    for (const Row& row : rows) {
        const auto start = Clock::now();
        // The result is stored first so that the time covers the call alone and not the reporting
        // of a failure. The limit is checked afterwards, so a call that never returns is not
        // interrupted.
        const bool holds = row.holds();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        EXPECT_TRUE(holds) << row.call;
        EXPECT_LT(took.count(), 1000) << row.call;
    }
}

/// Where the system's own versions answer a bad handle differently (the documented failure value,
/// or 0), either is taken; what matters is that nothing else comes back and nothing breaks.
template <typename T, typename A, typename B>
bool either(T value, A documented, B other) {
    // Both candidates are converted to the type of the value before comparing, so plain constants
    // can be passed. For GetTextColor the accepted answers are CLR_INVALID and 0; any other colour
    // fails the row.
    return value == T(documented) || value == T(other);
}

/// Bad handles of every kind: null, a deleted object of the right kind, and a live object of
/// another kind.
struct BadHandles {
    // Each stale handle is made by creating a real object, destroying it and keeping the value.
    // The tests rely on such a value not being handed out again for a live object while they run,
    // so objects created later must not match it.
    BadHandles() {
        HDC dc = CreateCompatibleDC(nullptr);
        DeleteDC(dc);
        staleDc = dc;
        HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        DeleteObject(brush);
        staleObject = brush;
        HRGN region = CreateRectRgn(0, 0, 1, 1);
        DeleteObject(region);
        staleRegion = region;
        // The pen stays alive as long as this struct, because its use is to be a valid handle of
        // the wrong type. It is passed off as a context, a region and a window.
        wrongKind = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
        WNDCLASSA wc{};
        // The default procedure is enough, since the window exists only to yield a handle that was
        // once valid. It is created without WS_VISIBLE and destroyed straight away.
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "FigengHostileWindow";
        RegisterClassA(&wc);
        HWND window = CreateWindowExA(0, "FigengHostileWindow", nullptr, WS_POPUP, 0, 0, 8, 8, nullptr,
                                      nullptr, nullptr, nullptr);
        DestroyWindow(window);
        staleWindow = window;
    }
    // Destroying the window did not remove its class, so the class is unregistered here. Otherwise
    // the next test to build this struct would try to register a name already taken.
    ~BadHandles() {
        DeleteObject(wrongKind);
        UnregisterClassA("FigengHostileWindow", nullptr);
    }
    // A copy would delete the same pen and unregister the same class a second time.
    BadHandles(const BadHandles&) = delete;
    BadHandles& operator=(const BadHandles&) = delete;

    // Null is included because the drawing calls have no use for a null context.
    // CreateCompatibleDC does, taking it to mean the screen, and is therefore tested outside the
    // table that loops over these.
    std::vector<HDC> dcs() const { return {nullptr, staleDc, reinterpret_cast<HDC>(wrongKind)}; }
    // The live pen is left out: it is a proper object for DeleteObject, GetObjectType and
    // SelectObject, which would succeed on it, and the first of them would destroy it.
    std::vector<HGDIOBJ> objects() const { return {nullptr, staleObject}; }
    std::vector<HRGN> regions() const { return {nullptr, staleRegion, reinterpret_cast<HRGN>(wrongKind)}; }
    // Null is left out because several window calls give it a meaning of its own; GetDC(nullptr),
    // for instance, returns the screen's context.
    std::vector<HWND> windows() const { return {staleWindow, reinterpret_cast<HWND>(wrongKind)}; }

    HDC staleDc;
    // This was a brush, but the object tests cast it to bitmap, palette and metafile handles as
    // well. For those calls it is both deleted and of the wrong kind.
    HGDIOBJ staleObject;
    HRGN staleRegion;
    HGDIOBJ wrongKind;
    HWND staleWindow;
};

// Everything except the context under test is valid: a live canvas, region, brush, bitmap and
// point list. A failure value can then only come from the bad context, and in the two BitBlt rows
// the bad one is the destination first and the source second.
TEST(HostileInputs, ContextCallsRefuseBadContexts) {
    BadHandles bad;
    Canvas live(8, 8);
    POINT points[3] = {{0, 0}, {4, 0}, {4, 4}};
    const INT counts[1] = {3};
    RECT rect{0, 0, 4, 4};
    SIZE size{};
    TEXTMETRICW metrics{};
    INT widths[4] = {};
    WCHAR face[32] = {};
    // One pixel at 32 bits is exactly one four-byte row, so the single integer below is a complete
    // source image for StretchDIBits.
    DibInfo info(1, 1, 32);
    const uint32_t pixel = 0;
    HRGN region = CreateRectRgn(0, 0, 2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    // The bitmap is never selected into a context, because GetDIBits requires one that is not, and
    // the refusal should not be due to that.
    HBITMAP bitmap = CreateCompatibleBitmap(live.dc(), 2, 2);
    for (HDC dc : bad.dcs()) {
        SCOPED_TRACE(testing::Message() << "context " << dc);
        // DeleteDC comes first and has to fail; the rows after it then use the same handle, which
        // must still be refused. The rows that accept two answers go through either().
        expectAll(std::vector<Row>{
            {"DeleteDC", [&] { return !DeleteDC(dc); }},
            {"SaveDC", [&] { return SaveDC(dc) == 0; }},
            {"RestoreDC", [&] { return !RestoreDC(dc, -1); }},
            {"GetDeviceCaps", [&] { return GetDeviceCaps(dc, HORZRES) == 0; }},
            {"SelectObject", [&] { return SelectObject(dc, brush) == nullptr; }},
            {"GetCurrentObject", [&] { return GetCurrentObject(dc, OBJ_BRUSH) == nullptr; }},
            {"SetMapMode", [&] { return SetMapMode(dc, MM_ANISOTROPIC) == 0; }},
            {"GetMapMode", [&] { return GetMapMode(dc) == 0; }},
            {"SetWindowOrgEx", [&] { return !SetWindowOrgEx(dc, 1, 1, nullptr); }},
            {"SetWindowExtEx", [&] { return !SetWindowExtEx(dc, 1, 1, nullptr); }},
            {"SetViewportOrgEx", [&] { return !SetViewportOrgEx(dc, 1, 1, nullptr); }},
            {"SetViewportExtEx", [&] { return !SetViewportExtEx(dc, 1, 1, nullptr); }},
            {"GetViewportExtEx", [&] { return !GetViewportExtEx(dc, &size); }},
            {"OffsetViewportOrgEx", [&] { return !OffsetViewportOrgEx(dc, 1, 1, nullptr); }},
            {"ScaleViewportExtEx", [&] { return !ScaleViewportExtEx(dc, 1, 1, 1, 1, nullptr); }},
            {"LPtoDP", [&] { return !LPtoDP(dc, points, 1); }},
            {"DPtoLP", [&] { return !DPtoLP(dc, points, 1); }},
            {"SetBkColor", [&] { return SetBkColor(dc, 0) == CLR_INVALID; }},
            {"GetTextColor", [&] { return either(GetTextColor(dc), CLR_INVALID, COLORREF{0}); }},
            {"SetBkMode", [&] { return SetBkMode(dc, OPAQUE) == 0; }},
            {"SetROP2", [&] { return SetROP2(dc, R2_XORPEN) == 0; }},
            {"GetROP2", [&] { return GetROP2(dc) == 0; }},
            {"SetPolyFillMode", [&] { return SetPolyFillMode(dc, WINDING) == 0; }},
            {"SetStretchBltMode", [&] { return SetStretchBltMode(dc, COLORONCOLOR) == 0; }},
            {"SetBrushOrgEx", [&] { return !SetBrushOrgEx(dc, 1, 1, nullptr); }},
            {"SetTextAlign", [&] { return SetTextAlign(dc, TA_BASELINE) == GDI_ERROR; }},
            {"GetTextAlign", [&] { return either(GetTextAlign(dc), GDI_ERROR, UINT{0}); }},
            {"MoveToEx", [&] { return !MoveToEx(dc, 1, 1, nullptr); }},
            {"LineTo", [&] { return !LineTo(dc, 2, 2); }},
            {"Polyline", [&] { return !Polyline(dc, points, 3); }},
            {"PolylineTo", [&] { return !PolylineTo(dc, points, 3); }},
            {"Polygon", [&] { return !Polygon(dc, points, 3); }},
            {"PolyPolygon", [&] { return !PolyPolygon(dc, points, counts, 1); }},
            {"Rectangle", [&] { return !Rectangle(dc, 0, 0, 4, 4); }},
            {"RoundRect", [&] { return !RoundRect(dc, 0, 0, 4, 4, 2, 2); }},
            {"Ellipse", [&] { return !Ellipse(dc, 0, 0, 4, 4); }},
            {"Arc", [&] { return !Arc(dc, 0, 0, 4, 4, 4, 2, 0, 2); }},
            {"Pie", [&] { return !Pie(dc, 0, 0, 4, 4, 4, 2, 0, 2); }},
            {"Chord", [&] { return !Chord(dc, 0, 0, 4, 4, 4, 2, 0, 2); }},
            {"SetPixel", [&] { return SetPixel(dc, 1, 1, 0) == CLR_INVALID; }},
            {"GetPixel", [&] { return GetPixel(dc, 1, 1) == CLR_INVALID; }},
            {"FloodFill", [&] { return !FloodFill(dc, 1, 1, 0); }},
            {"FillRect", [&] { return either(FillRect(dc, &rect, brush), 0, 1); }},
            {"FrameRect", [&] { return FrameRect(dc, &rect, brush) == 0; }},
            {"PatBlt", [&] { return !PatBlt(dc, 0, 0, 2, 2, PATCOPY); }},
            {"CreateCompatibleBitmap", [&] { return CreateCompatibleBitmap(dc, 2, 2) == nullptr; }},
            {"GetDIBits",
             [&] { return GetDIBits(dc, bitmap, 0, 1, nullptr, info.info(), DIB_RGB_COLORS) == 0; }},
            {"BitBlt to", [&] { return !BitBlt(dc, 0, 0, 2, 2, live.dc(), 0, 0, SRCCOPY); }},
            {"BitBlt from", [&] { return !BitBlt(live.dc(), 0, 0, 2, 2, dc, 0, 0, SRCCOPY); }},
            {"StretchBlt", [&] { return !StretchBlt(dc, 0, 0, 2, 2, live.dc(), 0, 0, 1, 1, SRCCOPY); }},
            {"StretchDIBits",
             [&] {
                 return StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, info.info(), DIB_RGB_COLORS,
                                      SRCCOPY) == 0;
             }},
            {"FillRgn", [&] { return !FillRgn(dc, region, brush); }},
            {"PaintRgn", [&] { return !PaintRgn(dc, region); }},
            {"SelectClipRgn", [&] { return SelectClipRgn(dc, region) == ERROR; }},
            {"ExtSelectClipRgn", [&] { return ExtSelectClipRgn(dc, region, RGN_AND) == ERROR; }},
            {"GetClipRgn", [&] { return GetClipRgn(dc, region) == -1; }},
            {"GetClipBox", [&] { return GetClipBox(dc, &rect) == ERROR; }},
            {"IntersectClipRect", [&] { return IntersectClipRect(dc, 0, 0, 1, 1) == ERROR; }},
            {"ExcludeClipRect", [&] { return ExcludeClipRect(dc, 0, 0, 1, 1) == ERROR; }},
            {"SelectPalette",
             [&] {
                 // The stock palette is a valid argument that nobody has to delete, so null can
                 // only mean that the context was refused.
                 return SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE) ==
                        nullptr;
             }},
            {"RealizePalette", [&] { return either(RealizePalette(dc), GDI_ERROR, UINT{0}); }},
            {"TextOutW", [&] { return !TextOutW(dc, 0, 0, wide(u"ab"), 2); }},
            {"ExtTextOutW",
             [&] { return !ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, wide(u"ab"), 2, nullptr); }},
            {"GetTextExtentPoint32W", [&] { return !GetTextExtentPoint32W(dc, wide(u"ab"), 2, &size); }},
            {"GetTextMetricsW", [&] { return !GetTextMetricsW(dc, &metrics); }},
            {"GetCharWidth32W", [&] { return !GetCharWidth32W(dc, 'a', 'd', widths); }},
            {"GetTextFaceW", [&] { return GetTextFaceW(dc, 32, face) == 0; }},
            {"WindowFromDC", [&] { return WindowFromDC(dc) == nullptr; }},
            {"CloseEnhMetaFile", [&] { return CloseEnhMetaFile(dc) == nullptr; }},
        });
    }
    // Only a live context can be the model of another one; none means the screen.
    for (HDC dc : {bad.staleDc, reinterpret_cast<HDC>(bad.wrongKind)})
        EXPECT_EQ(CreateCompatibleDC(dc), nullptr);
    // These can be deleted directly: the brush was only offered to contexts that refused it, so
    // nothing holds it selected.
    DeleteObject(bitmap);
    DeleteObject(brush);
    DeleteObject(region);
}

// Two passes: first null and a deleted brush through the calls that take objects, palettes and
// metafiles, then null, a deleted region and a live pen through the region calls. The other
// operands are live, so each row has one bad handle.
TEST(HostileInputs, ObjectAndRegionCallsRefuseBadHandles) {
    BadHandles bad;
    Canvas live(8, 8);
    HRGN good = CreateRectRgn(0, 0, 2, 2);
    RECT rect{0, 0, 1, 1};
    PALETTEENTRY entries[4] = {};
    unsigned char buffer[64] = {};
    for (HGDIOBJ object : bad.objects()) {
        SCOPED_TRACE(testing::Message() << "object " << object);
        expectAll(std::vector<Row>{
            {"DeleteObject", [&] { return !DeleteObject(object); }},
            {"GetObjectType", [&] { return GetObjectType(object) == 0; }},
            {"GetObjectA", [&] { return GetObjectA(object, sizeof buffer, buffer) == 0; }},
            {"GetObjectW", [&] { return GetObjectW(object, sizeof buffer, buffer) == 0; }},
            {"SelectObject", [&] { return SelectObject(live.dc(), object) == nullptr; }},
            {"CreatePatternBrush",
             [&] { return CreatePatternBrush(static_cast<HBITMAP>(object)) == nullptr; }},
            {"GetPaletteEntries",
             [&] { return GetPaletteEntries(static_cast<HPALETTE>(object), 0, 4, entries) == 0; }},
            {"GetNearestPaletteIndex",
             [&] {
                 // The handle was a brush at most, never a palette, so no index can be right.
                 // CLR_INVALID and 0 are the two answers taken.
                 return either(GetNearestPaletteIndex(static_cast<HPALETTE>(object), 0), CLR_INVALID,
                               UINT{0});
             }},
            {"SelectPalette",
             [&] { return SelectPalette(live.dc(), static_cast<HPALETTE>(object), TRUE) == nullptr; }},
            {"FillRect",
             [&] { return either(FillRect(live.dc(), &rect, static_cast<HBRUSH>(object)), 0, 1); }},
            {"GetDIBits",
             [&] {
                 // With a bit count of zero and no buffer, GetDIBits is only asked to describe the
                 // bitmap. No pixel memory is needed, and the handle is the sole cause of failure.
                 BITMAPINFO info{};
                 info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
                 return GetDIBits(live.dc(), static_cast<HBITMAP>(object), 0, 1, nullptr, &info,
                                  DIB_RGB_COLORS) == 0;
             }},
            {"GetEnhMetaFileBits",
             [&] { return GetEnhMetaFileBits(static_cast<HENHMETAFILE>(object), 0, nullptr) == 0; }},
            {"DeleteEnhMetaFile", [&] { return !DeleteEnhMetaFile(static_cast<HENHMETAFILE>(object)); }},
            {"PlayEnhMetaFile",
             [&] { return !PlayEnhMetaFile(live.dc(), static_cast<HENHMETAFILE>(object), &rect); }},
            {"GetMetaFileBitsEx",
             [&] { return GetMetaFileBitsEx(static_cast<HMETAFILE>(object), 0, nullptr) == 0; }},
            {"DeleteMetaFile", [&] { return !DeleteMetaFile(static_cast<HMETAFILE>(object)); }},
            {"PlayMetaFile", [&] { return !PlayMetaFile(live.dc(), static_cast<HMETAFILE>(object)); }},
        });
    }
    for (HRGN region : bad.regions()) {
        // The handle is added to any failure reported in this scope, since the same row names
        // repeat for each region.
        SCOPED_TRACE(testing::Message() << "region " << region);
        expectAll(std::vector<Row>{
            {"CombineRgn into", [&] { return CombineRgn(region, good, good, RGN_OR) == ERROR; }},
            {"CombineRgn from", [&] { return CombineRgn(good, region, good, RGN_AND) == ERROR; }},
            {"SetRectRgn", [&] { return !SetRectRgn(region, 0, 0, 1, 1); }},
            {"OffsetRgn", [&] { return OffsetRgn(region, 1, 1) == ERROR; }},
            {"GetRgnBox", [&] { return GetRgnBox(region, &rect) == 0; }},
            {"PtInRegion", [&] { return !PtInRegion(region, 0, 0); }},
            {"RectInRegion", [&] { return !RectInRegion(region, &rect); }},
            {"EqualRgn", [&] { return EqualRgn(region, good) == ERROR; }},
            {"FillRgn",
             [&] { return !FillRgn(live.dc(), region, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
            {"PaintRgn", [&] { return !PaintRgn(live.dc(), region); }},
            {"GetClipRgn",
             [&] {
                 // Without a clip there is nothing to copy, and the region is not looked at.
                 const int none = GetClipRgn(live.dc(), region);
                 // Setting a clip makes the second GetClipRgn try to write into the bad region,
                 // where it has to answer -1. The context keeps a copy of the clip, so good stays
                 // the test's own to delete.
                 SelectClipRgn(live.dc(), good);
                 const int some = GetClipRgn(live.dc(), region);
                 // Removing the clip again matters for the next handle in the loop: its first
                 // GetClipRgn expects 0, which is the answer only while no clip is set.
                 SelectClipRgn(live.dc(), nullptr);
                 return none == 0 && some == -1;
             }},
        });
    }
    DeleteObject(good);
}

// The handles are a destroyed window and a live pen posing as one. The structures the calls would
// fill are valid, so the window is the only thing to refuse.
TEST(HostileInputs, WindowCallsRefuseBadWindows) {
    BadHandles bad;
    RECT rect{};
    POINT point{};
    PAINTSTRUCT paint{};
    MSG msg{};
    // A live region for InvalidateRgn and GetUpdateRgn, so that their failure cannot be put down
    // to the region argument.
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    for (HWND window : bad.windows()) {
        SCOPED_TRACE(testing::Message() << "window " << window);
        expectAll(std::vector<Row>{
            {"DestroyWindow", [&] { return !DestroyWindow(window); }},
            {"IsWindow", [&] { return !IsWindow(window); }},
            {"IsWindowVisible", [&] { return !IsWindowVisible(window); }},
            {"GetParent", [&] { return GetParent(window) == nullptr; }},
            {"ShowWindow", [&] { return !ShowWindow(window, SW_SHOW); }},
            {"UpdateWindow", [&] { return either(UpdateWindow(window), FALSE, TRUE); }},
            {"MoveWindow", [&] { return !MoveWindow(window, 0, 0, 4, 4, TRUE); }},
            {"GetClientRect", [&] { return !GetClientRect(window, &rect); }},
            {"GetWindowRect", [&] { return !GetWindowRect(window, &rect); }},
            {"ScreenToClient", [&] { return !ScreenToClient(window, &point); }},
            {"ClientToScreen", [&] { return !ClientToScreen(window, &point); }},
            {"GetWindowLongPtrA", [&] { return GetWindowLongPtrA(window, GWLP_USERDATA) == 0; }},
            {"SetWindowLongPtrA", [&] { return SetWindowLongPtrA(window, GWLP_USERDATA, 5) == 0; }},
            {"SendMessageA", [&] { return SendMessageA(window, WM_USER, 0, 0) == 0; }},
            {"PostMessageA", [&] { return !PostMessageA(window, WM_USER, 0, 0); }},
            {"PeekMessageA", [&] { return !PeekMessageA(&msg, window, 0, 0, PM_REMOVE); }},
            {"GetDC", [&] { return GetDC(window) == nullptr; }},
            {"GetWindowDC", [&] { return GetWindowDC(window) == nullptr; }},
            {"BeginPaint", [&] { return BeginPaint(window, &paint) == nullptr; }},
            {"InvalidateRect", [&] { return !InvalidateRect(window, nullptr, TRUE); }},
            {"InvalidateRgn", [&] { return !InvalidateRgn(window, region, TRUE); }},
            {"ValidateRect", [&] { return !ValidateRect(window, nullptr); }},
            {"GetUpdateRect", [&] { return !GetUpdateRect(window, &rect, FALSE); }},
            {"GetUpdateRgn", [&] { return GetUpdateRgn(window, region, FALSE) == ERROR; }},
            {"RedrawWindow", [&] { return !RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE); }},
            {"SetCapture", [&] { return SetCapture(window) == nullptr && GetCapture() == nullptr; }},
            {"SetFocus", [&] { return SetFocus(window) == nullptr; }},
        });
    }
    DeleteObject(region);
}

TEST(HostileInputs, HugeAndNegativeSizesAreRefusedOrClipped) {
    Canvas live(8, 8);
    POINT points[3] = {{0, 0}, {4, 0}, {4, 4}};
    // The first polygon is sound and uses all three points; the second count is negative. A check
    // that looked only at the first count, or only at the sum of 2, would let this pass.
    const INT badCounts[2] = {3, -1};
    SIZE size{};
    // Returns true only if CreateDIBSection gave no bitmap and also left no pixel pointer behind.
    // Width, height and depth vary by row, covering a huge area, a negative width, the lowest
    // height and an unsupported depth of 7 bits.
    auto section = [&](LONG width, LONG height, WORD bits) {
        const DibInfo info(width, height, bits);
        void* bits_ = nullptr;
        HBITMAP b = CreateDIBSection(live.dc(), info.info(), DIB_RGB_COLORS, &bits_, nullptr, 0);
        const bool refused = b == nullptr && bits_ == nullptr;
        // Releases the section if one was made after all, so that a failing row does not leak it.
        // On the expected path the handle is null and the call does nothing.
        DeleteObject(b);
        return refused;
    };
    // Returns true when the process heap declines the request. The size used, SIZE_MAX / 2, is
    // more than any address space can supply, so success would mean that the size had been cut or
    // wrapped.
    auto heapRefuses = [](SIZE_T bytes) {
        void* p = HeapAlloc(GetProcessHeap(), 0, bytes);
        HeapFree(GetProcessHeap(), 0, p);
        return p == nullptr;
    };
    // A well-formed header that announces no entries, so only the count of zero is unusual.
    LOGPALETTE empty{0x300, 0, {}};
    // Several rows need no more than a null or FALSE result, but the time limit applies to them
    // too. A call that tried to fill or clear such an area before giving up would be caught by it.
    expectAll(std::vector<Row>{
        {"CreateCompatibleBitmap huge",
         [&] { return CreateCompatibleBitmap(live.dc(), INT_MAX, INT_MAX) == nullptr; }},
        {"CreateCompatibleBitmap limit",
         [&] { return CreateCompatibleBitmap(live.dc(), INT_MIN, 4) == nullptr; }},
        {"CreateBitmap huge", [&] { return CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr) == nullptr; }},
        {"CreateDIBSection huge", [&] { return section(1 << 30, 1 << 30, 24); }},
        {"CreateDIBSection negative width", [&] { return section(-4, 4, 24); }},
        {"CreateDIBSection lowest height", [&] { return section(4, INT_MIN, 24); }},
        {"CreateDIBSection odd depth", [&] { return section(4, 4, 7); }},
        {"HeapAlloc huge", [&] { return heapRefuses(SIZE_MAX / 2); }},
        {"HeapReAlloc huge",
         [&] {
             void* p = HeapAlloc(GetProcessHeap(), 0, 16);
             // When HeapReAlloc fails it leaves the old block allocated and p valid. That is why
             // p, and not q, is freed on the next line.
             void* q = HeapReAlloc(GetProcessHeap(), 0, p, SIZE_MAX / 2);
             HeapFree(GetProcessHeap(), 0, p);
             return q == nullptr;
         }},
        {"GlobalAlloc huge", [&] { return GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX / 2) == nullptr; }},
        {"CreatePalette empty",
         [&] {
             // Refused, or kept as a palette of no colours.
             HPALETTE p = CreatePalette(&empty);
             // Null passes at once; otherwise the handle must really be a palette.
             const bool held = !p || GetObjectType(p) == OBJ_PAL;
             DeleteObject(p);
             return held;
         }},
        {"CreatePolygonRgn negative", [&] { return CreatePolygonRgn(points, -3, ALTERNATE) == nullptr; }},
        {"Polyline negative", [&] { return !Polyline(live.dc(), points, -1); }},
        {"Polygon negative", [&] { return !Polygon(live.dc(), points, -1); }},
        {"PolyPolygon negative", [&] { return !PolyPolygon(live.dc(), points, badCounts, 2); }},
        {"GetTextExtentPoint32W negative",
         [&] { return !GetTextExtentPoint32W(live.dc(), wide(u"ab"), -1, &size); }},
        {"MoveWindow negative", [&] { return !MoveWindow(nullptr, 0, 0, -5, -5, FALSE); }},
    });
#if !defined(_WIN32)
    // Some of the system's own calls do not check these; ours refuse them.
    EXPECT_EQ(CreatePolyPolygonRgn(points, badCounts, 2, ALTERNATE), nullptr);
    INT widths[2] = {};
    // The range is given backwards, from 'd' down to 'a', so it holds no characters and the call
    // has to fail instead of computing a negative count.
    EXPECT_FALSE(GetCharWidth32W(live.dc(), 'd', 'a', widths));
    // The size is negative while the buffer is real. Treated as unsigned, -8 would look like ample
    // room, so the sign has to be checked first.
    EXPECT_EQ(GetObjectA(GetStockObject(BLACK_PEN), -8, &size), 0);
    // A mask that does not cover a huge area, and a parallelogram larger than the device keeps.
    HBITMAP mask = CreateBitmap(8, 8, 1, 1, nullptr);
    // PlgBlt takes the upper left, upper right and lower left corners. These describe a square
    // with sides of 1 << 20, or 1 << 40 pixels in all, to be filled from an 8 by 8 source.
    const POINT far[3] = {{0, 0}, {1 << 20, 0}, {0, 1 << 20}};
    expectAll(std::vector<Row>{
        {"MaskBlt huge",
         [&] {
             // The operation copies the source where the mask is 1 and paints the brush where it
             // is 0. The mask is 8 by 8 while the area asked for is INT_MAX / 2 each way, so the
             // mask cannot cover it.
             return !MaskBlt(live.dc(), 0, 0, INT_MAX / 2, INT_MAX / 2, live.dc(), 0, 0, mask, 0, 0,
                             MAKEROP4(SRCCOPY, PATCOPY));
         }},
        {"PlgBlt huge", [&] { return !PlgBlt(live.dc(), far, live.dc(), 0, 0, 8, 8, nullptr, 0, 0); }},
    });
    DeleteObject(mask);
#endif
    // A window as wide as the 32-bit range is cut to what the device keeps.
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "FigengHugeWindow";
    // Stops the test if the class is missing, because a null window is accepted below and would
    // otherwise hide the failed registration.
    ASSERT_NE(RegisterClassA(&wc), 0);
    const auto start = Clock::now();
    // The far edge lies at INT_MIN + INT_MAX = -1, so the sum of position and size still fits in
    // 32 bits even though both are at their limits.
    HWND window = CreateWindowExA(0, "FigengHugeWindow", nullptr, WS_POPUP, INT_MIN, INT_MIN, INT_MAX,
                                  INT_MAX, nullptr, nullptr, nullptr, nullptr);
    // Refusing the window is as good as cutting it down. If there is one, it must also accept a
    // rectangle over the whole range, and its context is released before it is destroyed.
    if (window) {
        HDC dc = GetDC(window);
        EXPECT_TRUE(Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX));
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
    // The clock covers creating, drawing on and destroying the window, so slowness in any of them
    // counts.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 3000);
    // This comes after DestroyWindow because a class cannot be unregistered while a window of it
    // exists.
    UnregisterClassA("FigengHugeWindow", nullptr);
}

#if !defined(_WIN32)
// A star of thousands of chords across the whole height would cross every row thousands of times;
// making its region fails at once, where a large plain polygon is still made.
TEST(HostileInputs, PolygonRegionsTooCostlyToScanFail) {
    std::vector<POINT> star;
    // The points alternate between y = -500000 and 500000, so each edge crosses the full height.
    // The x values start at -400000, -392081, -384162 and wrap within 800000. The largest product,
    // 19999 * 7919 = 158372081, fits in an int. With 20000 edges over a million rows, a scan would
    // meet about 20 thousand million crossings.
    for (int i = 0; i < 20000; ++i)
        star.push_back(POINT{(i * 7919) % 800000 - 400000, (i % 2) != 0 ? 500000 : -500000});
    // As tall as the star, but a row meets only two edges, about two million crossings altogether.
    // It shows that the limit is on the work and not on the size of the coordinates.
    const POINT diamond[4] = {{0, -500000}, {500000, 0}, {0, 500000}, {-500000, 0}};
    const auto start = Clock::now();
    // Clears any error left by an earlier call, so the code read below must have been set by
    // CreatePolygonRgn.
    SetLastError(0);
    EXPECT_EQ(CreatePolygonRgn(star.data(), int(star.size()), WINDING), nullptr);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_NOT_ENOUGH_MEMORY});
    // The counts must be taken before the diamond is appended: star.size() is still 20000 here and
    // would be 20004 after the insert, which would claim more points than the array holds.
    const INT counts[2] = {int(star.size()), 4};
    star.insert(star.end(), diamond, diamond + 4);
    // A cheap second polygon does not rescue the call: the star's cost alone makes it fail. The
    // data pointer is fetched again because the insert may have moved the points.
    EXPECT_EQ(CreatePolyPolygonRgn(star.data(), counts, 2, ALTERNATE), nullptr);
    HRGN plain = CreatePolygonRgn(diamond, 4, ALTERNATE);
    ASSERT_NE(plain, nullptr);
    // Inside the diamond means |x| + |y| below 500000. Here the sum is 2000. The next point gives
    // 800000 and lies outside, though within the bounding box, so the real shape was kept and not
    // just its box.
    EXPECT_TRUE(PtInRegion(plain, 1000, 1000));
    EXPECT_FALSE(PtInRegion(plain, 400000, 400000));
    DeleteObject(plain);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 3000);
}
#endif

// Unlike the bad handles above, most of these calls must succeed: a valid drawing request beyond
// the surface is clipped, not an error. The pixels are not examined, only the results and the
// time.
TEST(HostileInputs, CoordinatesAtTheLimitsAreClipped) {
    Canvas c(16, 16);
    HDC dc = c.dc();
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // The pair serves two ways. Calls taking edges get a box from INT_MIN to INT_MAX that contains
    // the canvas. PatBlt and the blits take a size, so lo plus hi ends at -1, and their area lies
    // wholly off the canvas.
    const int lo = INT_MIN, hi = INT_MAX;
    POINT far[4] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
    const INT counts[1] = {4};
    // The width, hi - lo, is 4294967295, which wraps to -1 in signed 32-bit arithmetic. Code that
    // subtracts the edges without widening would take this rectangle for an empty one.
    RECT all{lo, lo, hi, hi};
    // FillRgn uses this region before the OffsetRgn row moves it, so those two rows depend on
    // their order.
    HRGN huge = CreateRectRgn(lo, lo, hi, hi);
    HPEN widePen = CreatePen(PS_SOLID, hi, RGB(0, 0, 255));
    // All rows share one context. The clip set by IntersectClipRect stays in force for the two
    // rows after it, so rows that need an unclipped surface belong before it.
    expectAll(std::vector<Row>{
        {"Rectangle", [&] { return Rectangle(dc, lo, lo, hi, hi) != FALSE; }},
        {"Ellipse", [&] { return Ellipse(dc, lo, lo, hi, hi) != FALSE; }},
        {"RoundRect", [&] { return RoundRect(dc, lo, lo, hi, hi, hi, hi) != FALSE; }},
        // Curves this far out may be drawn clipped or refused, as long as the call comes back.
        {"Arc", [&] { return either(Arc(dc, lo, lo, hi, hi, hi, 0, lo, 0), TRUE, FALSE); }},
        {"Pie", [&] { return either(Pie(dc, lo, lo, hi, hi, hi, 0, lo, 0), TRUE, FALSE); }},
        {"Chord", [&] { return either(Chord(dc, lo, lo, hi, hi, hi, 0, lo, 0), TRUE, FALSE); }},
        {"Arc round the whole curve",
         [&] { return either(Arc(dc, lo, lo, hi, hi, hi, hi, hi, hi), TRUE, FALSE); }},
        {"Pie with radials at the limits", [&] { return Pie(dc, 2, 2, 12, 12, lo, lo, hi, hi) != FALSE; }},
        {"Chord in a box given backwards",
         [&] { return either(Chord(dc, hi, hi, lo, lo, lo, 0, 0, lo), TRUE, FALSE); }},
        {"LineTo", [&] { return MoveToEx(dc, lo, lo, nullptr) && LineTo(dc, hi, hi); }},
        {"Polygon", [&] { return Polygon(dc, far, 4) != FALSE; }},
        {"PolyPolygon", [&] { return PolyPolygon(dc, far, counts, 1) != FALSE; }},
        {"Polyline", [&] { return Polyline(dc, far, 4) != FALSE; }},
        {"PatBlt", [&] { return PatBlt(dc, lo, lo, hi, hi, PATCOPY) != FALSE; }},
        {"FillRect",
         [&] { return FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))) != 0; }},
        {"FrameRect",
         [&] { return FrameRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))) != 0; }},
        {"FillRgn",
         [&] { return FillRgn(dc, huge, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))) != FALSE; }},
        {"BitBlt", [&] { return BitBlt(dc, lo, lo, hi, hi, dc, lo, lo, SRCCOPY) != FALSE; }},
        {"StretchBlt", [&] { return StretchBlt(dc, lo, lo, hi, hi, dc, 0, 0, 16, 16, SRCCOPY) != FALSE; }},
        {"SetPixel", [&] { return either(SetPixel(dc, lo, hi, 0), CLR_INVALID, COLORREF{0}); }},
        {"GetPixel", [&] { return GetPixel(dc, hi, lo) == CLR_INVALID; }},
        {"FloodFill", [&] { return !FloodFill(dc, hi, hi, 0); }},
        {"TextOutW", [&] { return TextOutW(dc, hi, lo, wide(u"far"), 3) != FALSE; }},
        {"OffsetRgn", [&] { return OffsetRgn(huge, hi, hi) != 0; }},
        {"IntersectClipRect", [&] { return IntersectClipRect(dc, lo, lo, hi, hi) != ERROR; }},
        {"wide pen",
         [&] {
             // The wide pen is in place only for this row. It is put back whatever the drawing
             // returned, so the mapping row does not use it and it can be deleted at the end.
             HGDIOBJ old = SelectObject(dc, widePen);
             const bool drawn = MoveToEx(dc, 0, 0, nullptr) && LineTo(dc, 8, 8) && Ellipse(dc, 2, 2, 9, 9);
             SelectObject(dc, old);
             return drawn;
         }},
        {"extreme mapping",
         [&] {
             // The mode is set first because the extent calls have no effect in MM_TEXT.
             SetMapMode(dc, MM_ANISOTROPIC);
             SetWindowExtEx(dc, 1, 1, nullptr);
             // One logical unit now becomes INT_MAX device units, so a corner at hi maps to about
             // 4.6e18. That overflows 32 bits but still fits in a signed 64-bit value.
             SetViewportExtEx(dc, hi, hi, nullptr);
             const bool drawn = Rectangle(dc, 0, 0, hi, hi) && Ellipse(dc, lo, lo, hi, hi);
             // Returns the context to one pixel per unit, so that a row added after this one would
             // not inherit the scale.
             SetMapMode(dc, MM_TEXT);
             return drawn;
         }},
    });
    DeleteObject(widePen);
    DeleteObject(huge);
}

}  // namespace
}  // namespace figeng_test
