#pragma once
// Device-independent bitmap layouts: reading rows of 1, 4, 8, 16, 24 and 32 bits into surfaces
// and writing surfaces back out.

#include <memory>
#include <span>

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
    size_t imageBytes = 0;            // the bits: every row, or a compressed stream's length
};

/// Whether the bits are a run-length stream rather than rows.
constexpr bool runLength(const DibLayout& layout) {
    return layout.compression == BI_RLE8 || layout.compression == BI_RLE4;
}

/// A run-length stream drawn out: one byte a pixel, rows of the width padded to 4 bytes,
/// bottom row first, in a layout of 8 bits that keeps the stream's colour table. Pixels that
/// the stream passes over hold index 0 and are not marked written.
struct RunLengthImage {
    DibLayout layout;
    std::vector<uint8_t> indices;
    /// One a pixel, by row from the top and column: whether the stream drew it.
    std::vector<bool> written;
};

/// Draws out a run-length stream of the layout's kind from the bytes given, and no further:
/// runs past a row's end are cut there, and a code, delta or absolute run that the bytes do
/// not hold, or that leaves the picture, ends the stream.
RunLengthImage expandRunLength(const DibLayout& layout, std::span<const uint8_t> stream);

/// Reads and checks a bitmap header with its colour table; false for a layout we do not read
/// or a size past the surface limits. Run-length bitmaps stand bottom row first and give the
/// length of their stream; JPEG and PNG bitmaps, which only some printers draw, are refused.
bool readDibLayout(const BITMAPINFO* info, UINT usage, DibLayout& layout);

/// The colour of pixel (x, row) of bits laid out as described; rows count in memory order.
COLORREF dibPixel(const DibLayout& layout, const uint8_t* bits, int x, int memoryRow);

/// A 32-bit top-down surface holding columns [x0, x0 + w) and rows [y0, y0 + h) (top-down
/// numbering) of a bitmap.
std::shared_ptr<Surface> surfaceFromDib(const DibLayout& layout, const void* bits, int x0, int y0, int w,
                                        int h);

/// A surface from a packed bitmap: header, colour table and bits in one block; none for a
/// run-length one.
std::shared_ptr<Surface> surfaceFromPackedDib(const void* packed);

/// What a run-length picture leaves of the pixels its stream passes over.
enum class SkippedPixels {
    /// As a picture is stretched: kept by a copy of the whole picture at its own size, drawn
    /// in colour 0 otherwise.
    ByDrawing,
    /// As bits are set on the device: kept by any copy at their own size.
    Kept,
    /// As the source of a recorded blit, drawn out into a bitmap of its own first: black.
    Black,
};

/// StretchDIBits, run-length pictures leaving the pixels they pass over as `skipped` says.
int stretchDibits(HDC hdc, int x, int y, int width, int height, int xSource, int ySource, int widthSource,
                  int heightSource, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop,
                  SkippedPixels skipped);

/// A deep copy of a surface, colours and all.
std::shared_ptr<Surface> copySurface(Surface& source);

}  // namespace headless
