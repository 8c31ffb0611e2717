// The host's cursor shapes, shown with the system's cursors.

#include <cstdint>

#include "vmkut/vmkut.h"

namespace {

struct Shape {
    int shape;
    uintptr_t systemCursor;
};

constexpr Shape kShapes[] = {
    {UT_CURSOR_SELECTION, 32646},  // size all
    {UT_CURSOR_HOTSPOT, 32649},    // hand
    {UT_CURSOR_DEFAULT, 32512},    // arrow
};

}  // namespace

int UTSetCursor(int shape) {
    for (const Shape& s : kShapes) {
        if (s.shape != shape) continue;
        const HCURSOR cursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(s.systemCursor));
        if (cursor == nullptr) return -1;
        SetCursor(cursor);
        return 0;
    }
    return -1;
}
