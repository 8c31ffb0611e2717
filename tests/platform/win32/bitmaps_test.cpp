// Device-independent bitmaps at every depth drawn with StretchDIBits, read back with GetDIBits,
// DIB sections read and written in place, and blits between contexts with their own mappings.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

TEST(Bitmaps, StretchDIBitsReadsEveryDepth) {
    // A 2 by 2 bottom-up image: the first stored row is the bottom one. Top row red, blue;
    // bottom row green, white.
    // Colour table: 0 red, 1 blue, 2 green, 3 white. The 1-bit image has two colours only and
    // shows red, blue over blue, red.
    struct Case {
        int bits;
        std::vector<unsigned char> rows;  // two rows, each padded to 4 bytes
        DWORD colours;
        const char* expected;
    };
    const char* fourColours = "....\n.rb.\n.g..\n....\n";
    const Case cases[] = {
        {1, {0x80, 0, 0, 0, 0x40, 0, 0, 0}, 2, "....\n.rb.\n.br.\n....\n"},
        {4, {0x23, 0, 0, 0, 0x01, 0, 0, 0}, 4, fourColours},
        {8, {2, 3, 0, 0, 0, 1, 0, 0}, 4, fourColours},
        {16, {0xE0, 0x03, 0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x00}, 0, fourColours},
        {24, {0, 255, 0, 255, 255, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0}, 0, fourColours},
        {32, {0, 255, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0}, 0, fourColours},
    };
    for (const Case& k : cases) {
        DibInfo dib(2, 2, k.bits);
        const RGBQUAD table[4] = {{0, 0, 255, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 255, 255, 0}};
        std::memcpy(dib.colours, table, sizeof table);
        dib.header.biClrUsed = k.colours;
        Canvas c(4, 4);
        EXPECT_EQ(
            StretchDIBits(c.dc(), 1, 1, 2, 2, 0, 0, 2, 2, k.rows.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
            2)
            << k.bits << " bits";
        EXPECT_EQ(c.art(), k.expected) << k.bits << " bits";
    }
}

TEST(Bitmaps, ShrinkingKeepsBlackOrWhiteAsTheStretchModeSays) {
    // A 4 by 2 image, all white but its top-right pixel; each destination pixel of a halving
    // covers two by two of them.
    std::vector<unsigned char> rows(2 * 12, 255);
    rows[12 + 9] = rows[12 + 10] = rows[12 + 11] = 0;  // the second stored row is the top one
    const DibInfo dib(4, 2, 24);
    const struct {
        int mode;
        COLORREF right;
    } cases[] = {{BLACKONWHITE, RGB(0, 0, 0)}, {WHITEONBLACK, RGB(255, 255, 255)}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mode);
        Canvas c(2, 1);
        EXPECT_EQ(SetStretchBltMode(c.dc(), k.mode), BLACKONWHITE);
        EXPECT_EQ(GetStretchBltMode(c.dc()), k.mode);
        EXPECT_EQ(
            StretchDIBits(c.dc(), 0, 0, 2, 1, 0, 0, 4, 2, rows.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
            2);
        EXPECT_EQ(c.at(0, 0), RGB(255, 255, 255));
        EXPECT_EQ(c.at(1, 0), k.right);
    }
}

// A negative width runs leftwards from the pixel it starts on.
TEST(Bitmaps, StretchDIBitsScalesAndMirrors) {
    DibInfo dib(2, 1, 24);
    const unsigned char bits[8] = {0, 0, 255, 255, 0, 0, 0, 0};  // red, blue
    Canvas c(4, 2);
    StretchDIBits(c.dc(), 0, 0, 4, 1, 0, 0, 2, 1, bits, dib.info(), DIB_RGB_COLORS, SRCCOPY);
    StretchDIBits(c.dc(), 3, 1, -4, 1, 0, 0, 2, 1, bits, dib.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(c.art(), "rrbb\nbbrr\n");
}

TEST(Bitmaps, DibSectionBytesAreThePixels) {
    Canvas c(5, 3);
    // Row 0 is the last row in memory for a bottom-up section.
    unsigned char* topLeft = c.bytes() + 2 * c.stride();
    topLeft[0] = 0;
    topLeft[1] = 0;
    topLeft[2] = 255;
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(255, 0, 0));
    SetPixel(c.dc(), 4, 2, RGB(0, 0, 255));
    const unsigned char* bottomRight = c.bytes() + 12;
    EXPECT_EQ(bottomRight[0], 255);
    EXPECT_EQ(bottomRight[1], 0);
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(c.bitmap(), sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    EXPECT_EQ(bm.bmWidthBytes, 16);
    EXPECT_EQ(bm.bmBits, c.bytes());
}

TEST(Bitmaps, ACompatibleBitmapOfADibSectionsContextHasTheSectionsFormat) {
    Canvas c(5, 3);
    HBITMAP made = CreateCompatibleBitmap(c.dc(), 7, 4);
    ASSERT_NE(made, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(made, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    EXPECT_EQ(bm.bmWidthBytes, 24);
    // It draws and reads back like the section it copies.
    HDC other = CreateCompatibleDC(c.dc());
    const HGDIOBJ previous = SelectObject(other, made);
    EXPECT_NE(SetPixel(other, 6, 3, RGB(10, 200, 30)), CLR_INVALID);
    EXPECT_EQ(GetPixel(other, 6, 3), RGB(10, 200, 30));
    SelectObject(other, previous);
    DeleteDC(other);
    DeleteObject(made);
}

TEST(Bitmaps, GetDIBitsReadsAnyBitmapBottomUp) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    HGDIOBJ old = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, 3, 2, BLACKNESS);
    SetPixel(memory, 0, 0, RGB(10, 20, 30));
    SetPixel(memory, 2, 1, RGB(200, 100, 50));
    SelectObject(memory, old);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(memory, bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biHeight, 2);
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    unsigned char bits[24] = {};
    EXPECT_EQ(GetDIBits(memory, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    // The first row in memory is the bottom one: pixel (2, 1) is its third.
    EXPECT_EQ(bits[8], 50);
    EXPECT_EQ(bits[9], 100);
    EXPECT_EQ(bits[10], 200);
    EXPECT_EQ(bits[12], 30);
    EXPECT_EQ(bits[13], 20);
    EXPECT_EQ(bits[14], 10);
    // At 24 bits a row of 3 pixels is padded from 9 to 12 bytes.
    info.bmiHeader.biBitCount = 24;
    unsigned char packed[24] = {};
    EXPECT_EQ(GetDIBits(memory, bitmap, 0, 2, packed, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(packed[6], 50);
    EXPECT_EQ(packed[8], 200);
    EXPECT_EQ(packed[12], 30);
    EXPECT_EQ(packed[14], 10);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(Bitmaps, BitBltCopiesAndExclusiveOrsEachSideThroughItsOwnMapping) {
    Canvas source(8, 4), dest(6, 4);
    SetPixel(source.dc(), 5, 1, RGB(255, 0, 0));
    SetPixel(source.dc(), 6, 2, RGB(0, 0, 255));
    SetViewportOrgEx(source.dc(), 4, 0, nullptr);  // logical (0, 0) is device (4, 0)
    SetWindowOrgEx(dest.dc(), -2, 0, nullptr);     // logical (0, 0) is device (2, 0)
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 3, 3, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(dest.art(),
              "......\n"
              "...r..\n"
              "....b.\n"
              "......\n");
    const std::string once = dest.art();
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 3, 3, source.dc(), 0, 0, SRCINVERT));
    // White over white is black; red over red, blue over blue give black too.
    EXPECT_EQ(dest.art(),
              "..###.\n"
              "..###.\n"
              "..###.\n"
              "......\n");
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 3, 3, source.dc(), 0, 0, SRCINVERT));
    EXPECT_EQ(dest.art(), once);
}

TEST(Bitmaps, MonochromeBitmapsTakeTheContextColours) {
    const unsigned char rows[4] = {0x80, 0, 0x40, 0};  // word-aligned rows: top row 10, bottom row 01
    HBITMAP mono = CreateBitmap(2, 2, 1, 1, rows);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, mono);
    Canvas c(2, 2);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    SetBkColor(c.dc(), RGB(0, 0, 255));
    BitBlt(c.dc(), 0, 0, 2, 2, memory, 0, 0, SRCCOPY);
    // Bit 0 takes the text colour, bit 1 the background colour.
    EXPECT_EQ(c.art(), "br\nrb\n");
    SelectObject(memory, old);
    DeleteObject(mono);
    DeleteDC(memory);
}

TEST(Bitmaps, BlendingThroughADibSectionOfAWindow) {
    // Copy part of a window into a bottom-up 24-bit section, change its bytes in place and copy
    // it back, as transparent shapes are blended.
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "FigengBlendWindow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND window = CreateWindowExA(0, "FigengBlendWindow", nullptr, WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    HDC screen = GetDC(window);
    const RECT all{0, 0, 40, 30};
    FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPixel(screen, 10, 5, RGB(200, 100, 0));

    HDC blend = CreateCompatibleDC(screen);
    BITMAPINFO info = figeng_win32::bitmapInfo(40, 30, 24);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(blend, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    HGDIOBJ old = SelectObject(blend, section);
    BitBlt(blend, 0, 0, 40, 30, screen, 0, 0, SRCCOPY);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(section, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 24);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBits, bits);
    // Pixel (10, 5) sits in row 30 - 1 - 5 of memory, its bytes blue, green, red.
    auto* row = static_cast<unsigned char*>(bits) + size_t(bm.bmWidthBytes) * (30 - 1 - 5);
    EXPECT_EQ(row[30], 0);
    EXPECT_EQ(row[31], 100);
    EXPECT_EQ(row[32], 200);
    row[31] = 50;  // halve the green
    GdiFlush();
    BitBlt(screen, 10, 5, 1, 1, blend, 10, 5, SRCCOPY);
    EXPECT_EQ(GetPixel(screen, 10, 5), RGB(200, 50, 0));
    EXPECT_EQ(GetPixel(screen, 11, 5), RGB(255, 255, 255));

    SelectObject(blend, old);
    DeleteObject(section);
    DeleteDC(blend);
    ReleaseDC(window, screen);
    DestroyWindow(window);
    UnregisterClassA("FigengBlendWindow", nullptr);
}

}  // namespace
}  // namespace figeng_test
