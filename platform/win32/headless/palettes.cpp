// Logical palettes. The headless screen has true colour, so realising a palette maps nothing;
// the entries are kept for those who read them back.

#include <algorithm>
#include <climits>

#include "dc.h"
#include "metafile_recorder.h"

using namespace headless;

namespace {

/// The high byte of a colour that names a palette entry by its index.
constexpr COLORREF kPaletteIndexByte = 0x01;

}  // namespace

namespace headless {

COLORREF deviceColour(const Dc& dc, COLORREF colour) {
    if ((colour >> 24) != kPaletteIndexByte) return colour & kColourMask;
    const Palette* palette = dc.state.paletteObject.get();
    if (!palette || palette->entries.empty()) return RGB(0, 0, 0);
    const size_t index = colour & 0xFFFF;
    const PALETTEENTRY& e = palette->entries[index < palette->entries.size() ? index : 0];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

}  // namespace headless

extern "C" {

HPALETTE WINAPI CreatePalette(const LOGPALETTE* palette) {
    // A palette without entries is kept too, as the system keeps it.
    if (!palette) return nullptr;
    auto p = std::make_shared<Palette>();
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(addObject(std::move(p)));
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
    auto dc = findDc(hdc);
    auto p = find<Palette>(palette);
    if (!dc || !p) return nullptr;
    if (auto* m = meta::recorderOf(hdc)) m->selectObject(palette);
    auto previous = static_cast<HPALETTE>(dc->state.palette);
    dc->state.palette = palette;
    dc->state.paletteObject = p;
    return previous;
}

UINT WINAPI RealizePalette(HDC hdc) {
    if (auto* m = meta::recorderOf(hdc)) m->realizePalette();
    return findDc(hdc) ? 0 : GDI_ERROR;
}

UINT WINAPI GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    auto p = find<Palette>(palette);
    if (!p) return 0;
    const UINT size = UINT(p->entries.size());
    if (!entries) return size;
    if (start >= size) return 0;
    const UINT n = std::min(count, size - start);
    std::copy_n(p->entries.begin() + start, n, entries);
    return n;
}

UINT WINAPI SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    auto p = find<Palette>(palette);
    if (!p || !entries || start >= p->entries.size()) return 0;
    const UINT n = std::min<UINT>(count, UINT(p->entries.size()) - start);
    std::copy_n(entries, n, p->entries.begin() + start);
    return n;
}

BOOL WINAPI AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    // Only entries made to be animated take the new colours.
    auto p = find<Palette>(palette);
    if (!p || !entries) return FALSE;
    for (UINT i = 0; i < count && size_t(start) + i < p->entries.size(); ++i)
        if (p->entries[start + i].peFlags & PC_RESERVED) p->entries[start + i] = entries[i];
    return TRUE;
}

BOOL WINAPI ResizePalette(HPALETTE palette, UINT count) {
    auto p = find<Palette>(palette);
    if (!p || count == 0 || count > 1024) return FALSE;
    // New entries are black.
    p->entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    return TRUE;
}

UINT WINAPI GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
    auto p = find<Palette>(palette);
    if (!p || p->entries.empty()) return CLR_INVALID;
    UINT best = 0;
    int bestDistance = INT_MAX;
    for (UINT i = 0; i < p->entries.size(); ++i) {
        const PALETTEENTRY& e = p->entries[i];
        const int dr = int(e.peRed) - GetRValue(color), dg = int(e.peGreen) - GetGValue(color);
        const int db = int(e.peBlue) - GetBValue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // extern "C"
