#pragma once
// Device-independent bitmap layouts: reading rows of 1, 4, 8, 16, 24 and 32 bits into surfaces
// and writing surfaces back out.

#include <memory>

#include "objects.h"

namespace headless {

/// The parts of a bitmap description that the converters need, checked.
struct DibLayout {
    int width = 0;
    int height = 0;  // rows, always positive
    bool bottomUp = true;
    int bitsPerPixel = 0;
    int stride = 0;
    DWORD compression = BI_RGB;
    std::array<uint32_t, 3> masks{};  // red, green, blue for 16 and 32 bits
    std::vector<COLORREF> colours;    // colour table for 1, 4 and 8 bits
    size_t headerBytes = 0;           // header and colour table: where packed bits start
};

/// Reads and checks a bitmap header with its colour table; false for a layout we do not read
/// or a size past the surface limits.
bool readDibLayout(const BITMAPINFO* info, UINT usage, DibLayout& layout);

/// The colour of pixel (x, row) of bits laid out as described; rows count in memory order.
COLORREF dibPixel(const DibLayout& layout, const uint8_t* bits, int x, int memoryRow);

/// A 32-bit top-down surface holding columns [x0, x0 + w) and rows [y0, y0 + h) (top-down
/// numbering) of a bitmap.
std::shared_ptr<Surface> surfaceFromDib(const DibLayout& layout, const void* bits, int x0, int y0, int w,
                                        int h);

/// A surface from a packed bitmap: header, colour table and bits in one block.
std::shared_ptr<Surface> surfaceFromPackedDib(const void* packed);

/// A deep copy of a surface, colours and all.
std::shared_ptr<Surface> copySurface(Surface& source);

}  // namespace headless
