/*
 * Draws a fixed picture into an enhanced metafile and returns its bytes, either as recorded or
 * converted to a Windows metafile. Both public readers call recordDrawing afresh, ask for the size
 * first, fetch the bytes and then delete the metafile handle. The placeable header is put on
 * separately, over bytes the caller already has.
 */
#include "support/recorded_metafiles.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "win32/win32.h"

namespace figeng::fuzz {

namespace {

/// Records whose fields give counts, offsets and sizes of their own: a bitmap, a pattern brush, a
/// dashed wide pen, several polygons and a clip region.
void recordPictureAndRegions(HDC dc) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Four rows of 4 pixels at 3 bytes: 12 bytes is already a multiple of four, so the rows need
    // no padding.
    uint8_t bits[4 * 12];
    for (size_t i = 0; i < sizeof bits; ++i) bits[i] = uint8_t(i * 37);
    StretchDIBits(dc, 100, 100, 40, 40, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY);

    // A packed DIB: the pixel rows must follow the header directly, since 24-bit colour has no
    // colour table between them. The 40-byte header leaves no gap before the byte array.
    struct {
        BITMAPINFOHEADER header;
        uint8_t rows[8 * 4 * 3];
    } pattern{};
    pattern.header = info.bmiHeader;
    pattern.header.biWidth = 8;
    // A negative height stores the rows top-down, unlike the bitmap above.
    pattern.header.biHeight = -4;
    for (size_t i = 0; i < sizeof pattern.rows; ++i) pattern.rows[i] = uint8_t(i * 11);
    HBRUSH tiles = CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS);
    const LOGBRUSH green{BS_SOLID, RGB(20, 160, 60), 0};
    const DWORD dashes[] = {6, 2, 1, 2};
    HPEN dashed = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 4, &green, 4, dashes);
    HGDIOBJ oldBrush = SelectObject(dc, tiles);
    HGDIOBJ oldPen = SelectObject(dc, dashed);
    HRGN clip = CreateRectRgn(0, 0, 150, 160);
    SelectClipRgn(dc, clip);
    // The two triangles share one array, so the counts must add up to its six points. The second
    // reaches x = 160, past the clip region's right edge at 150.
    const POINT corners[] = {{5, 5}, {70, 5}, {70, 60}, {100, 80}, {160, 80}, {130, 150}};
    const INT counts[] = {3, 3};
    PolyPolygon(dc, corners, counts, 2);
    // The clip is removed and the old objects selected back before the deletes, because a GDI
    // object must not be deleted while a device context still has it selected.
    SelectClipRgn(dc, nullptr);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(clip);
    DeleteObject(tiles);
    DeleteObject(dashed);
}

// The caller owns the returned handle and must delete it. The frame is in hundredths of a
// millimetre, so 5000 by 3750 is 50 by 37.5 mm.
HENHMETAFILE recordDrawing() {
    const RECT frame{0, 0, 5000, 3750};
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(200, 40, 40));
    HPEN blue = CreatePen(PS_SOLID, 3, RGB(30, 60, 200));
    HGDIOBJ oldBrush = SelectObject(dc, red);
    HGDIOBJ oldPen = SelectObject(dc, blue);
    Rectangle(dc, 10, 10, 120, 90);
    Ellipse(dc, 60, 40, 180, 140);
    const POINT triangle[] = {{20, 130}, {90, 100}, {60, 170}};
    Polygon(dc, triangle, 3);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 180, 170);
    TextOutW(dc, 20, 150, u"stored", 6);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(red);
    DeleteObject(blue);
    recordPictureAndRegions(dc);
    return CloseEnhMetaFile(dc);
}

}  // namespace

std::vector<uint8_t> recordedEnhancedMetafile() {
    HENHMETAFILE metafile = recordDrawing();
    std::vector<uint8_t> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, UINT(bytes.size()), bytes.data());
    DeleteEnhMetaFile(metafile);
    return bytes;
}

std::vector<uint8_t> recordedWindowsMetafile() {
    HENHMETAFILE metafile = recordDrawing();
    HDC screen = GetDC(nullptr);
    // The conversion needs a reference device context; both calls must get the same one and the
    // same mapping mode, or the size from the first need not fit the second.
    std::vector<uint8_t> bytes(GetWinMetaFileBits(metafile, 0, nullptr, MM_ANISOTROPIC, screen));
    GetWinMetaFileBits(metafile, UINT(bytes.size()), bytes.data(), MM_ANISOTROPIC, screen);
    ReleaseDC(nullptr, screen);
    DeleteEnhMetaFile(metafile);
    return bytes;
}

std::vector<uint8_t> withPlaceableHeader(const std::vector<uint8_t>& metafile) {
    // The key that marks the header (low word first), no handle, the box, the units to the inch, a
    // reserved double word and a checksum: the exclusive or of the ten words before it.
    constexpr uint16_t kKeyLow = 0xCDD7, kKeyHigh = 0x9AC6;
    // The frame of recordDrawing in these units: 50 mm / 25.4 * 1440 is about 2835, and 37.5 mm
    // gives 2126.
    constexpr uint16_t kRight = 2835, kBottom = 2126, kUnitsPerInch = 1440;
    constexpr int kChecksum = 10;
    uint16_t words[11] = {kKeyLow, kKeyHigh, 0, 0, 0, kRight, kBottom, kUnitsPerInch, 0, 0, 0};
    // The checksum word starts at zero, so it ends as the plain exclusive or: 0xCDD7 ^ 0x9AC6 =
    // 0x5711, and with the box and units 0x51EC.
    for (int i = 0; i < kChecksum; ++i) words[kChecksum] ^= words[i];
    std::vector<uint8_t> bytes(sizeof words);
    std::memcpy(bytes.data(), words, sizeof words);
    bytes.insert(bytes.end(), metafile.begin(), metafile.end());
    return bytes;
}

}  // namespace figeng::fuzz
