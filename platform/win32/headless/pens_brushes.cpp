// Pens and brushes: solid, hatched, patterned from a bitmap and patterned from a packed
// device-independent bitmap.

#include <algorithm>
#include <cstring>

#include "bitmap_formats.h"
#include "objects.h"
#include "win32/headless/kernel32.h"

using namespace headless;

namespace {

/// A brush's paint from its description; false when the description is unusable.
/// A two-colour pattern whose colour table holds palette indices: its bits, with the two indices
/// that the context's palette turns into colours where it is drawn. Null for other depths.
std::shared_ptr<Surface> paletteIndexedPattern(const void* packed, std::vector<WORD>& indices) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, packed, sizeof header);
    if (header.biSize < sizeof header || header.biBitCount != 1 || header.biCompression != BI_RGB)
        return nullptr;
    const auto* table = reinterpret_cast<const WORD*>(static_cast<const uint8_t*>(packed) + header.biSize);
    indices = {table[0], table[1]};
    // The same bits behind a table of two colours, which the indices then stand in for.
    const int rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const size_t stride = (size_t(std::max<LONG>(header.biWidth, 0)) + 31) / 32 * 4;
    if (rows <= 0 || stride == 0 || stride * size_t(rows) > (size_t(1) << 26)) return nullptr;
    std::vector<uint8_t> copy(sizeof header + 2 * sizeof(RGBQUAD) + stride * size_t(rows));
    header.biSize = sizeof header;
    header.biClrUsed = 2;
    std::memcpy(copy.data(), &header, sizeof header);
    const RGBQUAD colours[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    std::memcpy(copy.data() + sizeof header, colours, sizeof colours);
    std::memcpy(copy.data() + sizeof header + sizeof colours, table + 2, stride * size_t(rows));
    return surfaceFromPackedDib(copy.data());
}

bool paintFromLogBrush(const LOGBRUSH& log, Paint& paint) {
    switch (log.lbStyle) {
        case BS_SOLID:
            paint.type = Paint::Type::Solid;
            // A palette index is looked up in the context it draws in.
            paint.colour = log.lbColor;
            return true;
        case BS_NULL:
            paint.type = Paint::Type::None;
            return true;
        case BS_HATCHED:
            paint.type = Paint::Type::Hatch;
            paint.colour = log.lbColor;
            paint.hatch = int(log.lbHatch);
            return log.lbHatch <= ULONG_PTR(HS_DIAGCROSS);
        case BS_PATTERN: {
            auto bitmap = find<Bitmap>(reinterpret_cast<HGDIOBJ>(log.lbHatch));
            if (!bitmap) return false;
            paint.type = Paint::Type::Pattern;
            paint.pattern = copySurface(*bitmap->surface);
            // A monochrome bitmap without a colour table of its own draws in the context's colours.
            paint.patternUsesDcColours = paint.pattern->bitsPerPixel() == 1 && !bitmap->dibSection;
            return true;
        }
        case BS_DIBPATTERN:
        case BS_DIBPATTERNPT: {
            const void* packed = log.lbStyle == BS_DIBPATTERNPT
                                     ? reinterpret_cast<const void*>(log.lbHatch)
                                     : GlobalLock(reinterpret_cast<HGLOBAL>(log.lbHatch));
            if (!packed) return false;
            paint.type = Paint::Type::Pattern;
            if (log.lbColor == DIB_PAL_COLORS) {
                paint.pattern = paletteIndexedPattern(packed, paint.patternIndices);
            } else {
                paint.pattern = surfaceFromPackedDib(packed);
            }
            if (log.lbStyle == BS_DIBPATTERN) GlobalUnlock(reinterpret_cast<HGLOBAL>(log.lbHatch));
            return paint.pattern != nullptr;
        }
        default:
            return false;
    }
}

HBRUSH addBrush(const LOGBRUSH& log) {
    auto brush = std::make_shared<Brush>();
    brush->log = log;
    if (!paintFromLogBrush(log, brush->paint)) return nullptr;
    return static_cast<HBRUSH>(addObject(std::move(brush)));
}

}  // namespace

extern "C" {

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    // A plain pen knows the line styles alone: any other value, one with end-cap or join bits
    // too, makes a solid pen with round ends and joins, as the system's own does. Other ends
    // and joins take ExtCreatePen.
    if (style < 0 || DWORD(style) > PS_INSIDEFRAME) style = int(PS_SOLID);
    auto pen = std::make_shared<Pen>();
    pen->style = DWORD(style);
    pen->width = std::max(width, 0);
    pen->colour = color & kColourMask;
    pen->paint.colour = color;
    return static_cast<HPEN>(addObject(std::move(pen)));
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* log) {
    if (!log) return nullptr;
    return CreatePen(int(log->lopnStyle), log->lopnWidth.x, log->lopnColor);
}

HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                         const DWORD* styles) {
    if (!brush) return nullptr;
    const DWORD type = style & PS_TYPE_MASK;
    const DWORD line = style & PS_STYLE_MASK;
    if (type != PS_COSMETIC && type != PS_GEOMETRIC) return nullptr;
    if (line > PS_ALTERNATE) return nullptr;
    if (line == PS_USERSTYLE ? (styleCount == 0 || styleCount > 16 || !styles) : styleCount != 0)
        return nullptr;
    if (type == PS_COSMETIC && (width != 1 || brush->lbStyle != BS_SOLID)) return nullptr;
    if (type == PS_GEOMETRIC && line == PS_ALTERNATE) return nullptr;
    if (type == PS_COSMETIC && line == PS_INSIDEFRAME) return nullptr;
    // A pen that draws nothing is a plain one, whatever it was asked to be.
    if (line == PS_NULL) return CreatePen(PS_NULL, 0, brush->lbColor);
    auto pen = std::make_shared<Pen>(Kind::ExtPen);
    pen->extended = true;
    pen->geometric = type == PS_GEOMETRIC;
    pen->style = style;
    pen->width = int(std::min<DWORD>(width, 1U << 30));
    pen->colour = brush->lbColor & kColourMask;
    pen->brushStyle = brush->lbStyle;
    pen->hatch = brush->lbHatch;
    if (!paintFromLogBrush(*brush, pen->paint)) return nullptr;
    if (pen->paint.type == Paint::Type::None) pen->style = (style & ~PS_STYLE_MASK) | PS_NULL;
    if (line == PS_USERSTYLE) pen->userStyle.assign(styles, styles + styleCount);
    return static_cast<HPEN>(addObject(std::move(pen)));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return addBrush(LOGBRUSH{BS_SOLID, color, 0}); }

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    return addBrush(LOGBRUSH{BS_HATCHED, color, ULONG_PTR(hatch)});
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) {
    return addBrush(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)});
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    return addBrush(*brush);
}

HBRUSH WINAPI CreateDIBPatternBrushPt(LPCVOID packedDib, UINT usage) {
    if (!packedDib || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return nullptr;
    return addBrush(LOGBRUSH{BS_DIBPATTERNPT, usage, reinterpret_cast<ULONG_PTR>(packedDib)});
}

}  // extern "C"
