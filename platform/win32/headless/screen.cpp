// The headless screen's system colours and metrics, its size, and rectangle arithmetic.

#include <algorithm>

#include "desktop.h"
#include "saturate.h"

using namespace headless;

extern "C" {

// ---- System values and rectangles ----------------------------------------------------------------

DWORD WINAPI GetSysColor(int index) {
    // Entries are looked up directly by the system colour number, so their order matters: index 5
    // gives white. The length 31 is repeated in the range checks here and in GetSysColorBrush, and
    // all must change together.
    static const COLORREF colours[31] = {
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
        RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
        RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
        RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
        RGB(240, 240, 240)};
    // An index out of range gives 0, which a caller can't tell from a valid black entry such as
    // index 7.
    return index >= 0 && index < 31 ? colours[index] : 0;
}

// Brushes are made on first request and kept in the desk's slot for that index, so later calls
// return the same shared handle.
HBRUSH WINAPI GetSysColorBrush(int index) {
    if (index < 0 || index >= 31) return nullptr;
    auto& slot = desk().colourBrushes[index];
    if (!slot) {
        slot = CreateSolidBrush(GetSysColor(index));
        if (auto b = find<Brush>(slot)) b->stock = true;
    }
    return slot;
}

int WINAPI GetSystemMetrics(int index) {
    const auto& d = desk();
    switch (index) {
        case SM_CXSCREEN:
            return d.screenWidth;
        case SM_CYSCREEN:
            return d.screenHeight;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 17;
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        // A metric not listed above reads as 0.
        default:
            return 0;
    }
}

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

// Null counts as empty, and so does a rectangle whose edges are crossed.
BOOL WINAPI IsRectEmpty(const RECT* rect) {
    return !rect || rect->left >= rect->right || rect->top >= rect->bottom;
}

// The right and bottom edges are outside: a rectangle from 0 to 10 holds 0 and 9 but not 10.
BOOL WINAPI PtInRect(const RECT* rect, POINT p) {
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}

BOOL WINAPI IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    // Worked out in a local before `out` is written, so `out` may be the same rectangle as `a` or
    // `b`.
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    // Rectangles that only touch don't intersect: 0 to 10 and 10 to 20 give left = right = 10.
    if (IsRectEmpty(a) || IsRectEmpty(b) || r.left >= r.right || r.top >= r.bottom) {
        *out = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *out = r;
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    // An empty rectangle adds nothing; otherwise one at the origin would stretch 50 to 60 into 0
    // to 60.
    if (IsRectEmpty(a)) {
        *out = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
        return !IsRectEmpty(b);
    }
    if (IsRectEmpty(b)) {
        *out = *a;
        return TRUE;
    }
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

// Each edge saturates separately, so a rectangle pushed against the limit of LONG loses width
// instead of wrapping round.
BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = RECT{saturate(int64_t{rect->left} + dx), saturate(int64_t{rect->top} + dy),
                 saturate(int64_t{rect->right} + dx), saturate(int64_t{rect->bottom} + dy)};
    return TRUE;
}

// Negative amounts shrink, and may cross the edges: 0 to 4 with `dx` of -3 becomes 3 to 1, which
// IsRectEmpty reports as empty.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = RECT{saturate(int64_t{rect->left} - dx), saturate(int64_t{rect->top} - dy),
                 saturate(int64_t{rect->right} + dx), saturate(int64_t{rect->bottom} + dy)};
    return TRUE;
}

// Coordinates are compared as they stand, so two empty rectangles at different places differ.
BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL WINAPI CopyRect(LPRECT out, const RECT* source) {
    if (!out || !source) return FALSE;
    *out = *source;
    return TRUE;
}

void HeadlessSetScreenSize(int width, int height) {
    auto& d = desk();
    d.screenWidth = std::clamp(width, 1, int(kMaxSurfaceSide));
    d.screenHeight = std::clamp(height, 1, int(kMaxSurfaceSide));
    // Without a desktop window only the stored size changes, which GetSystemMetrics then reports.
    if (auto w = findWindow(d.desktop)) {
        w->rect = RECT{0, 0, d.screenWidth, d.screenHeight};
        if (w->surface) resizeSurface(*w);
    }
}

}  // extern "C"
