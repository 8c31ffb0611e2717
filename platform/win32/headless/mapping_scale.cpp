// Scaling the extents of a mapping by ratios, as metafiles ask for it.

#include <algorithm>

#include "saturate.h"
#include "win32/headless/gdi32.h"

namespace {

using Get = BOOL (*)(HDC, LPSIZE);
using Set = BOOL (*)(HDC, int, int, LPSIZE);

int scaled(LONG extent, int numerator, int denominator) {
    return headless::saturate(int64_t{extent} * numerator / denominator);
}

BOOL scale(HDC hdc, Get get, Set set, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    SIZE extent{};
    if (!get(hdc, &extent) || xDenom == 0 || yDenom == 0) return FALSE;
    if (previous) *previous = extent;
    const int x = scaled(extent.cx, xNum, xDenom), y = scaled(extent.cy, yNum, yDenom);
    // A ratio that would leave an extent of nothing is refused, as a zero extent is.
    if (x == 0 || y == 0) return FALSE;
    return set(hdc, x, y, nullptr);
}

}  // namespace

extern "C" {

BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return scale(hdc, GetViewportExtEx, SetViewportExtEx, xNum, xDenom, yNum, yDenom, previous);
}

BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return scale(hdc, GetWindowExtEx, SetWindowExtEx, xNum, xDenom, yNum, yDenom, previous);
}

}  // extern "C"
