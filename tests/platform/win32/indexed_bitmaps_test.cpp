// DIB sections of 4, 8 and 16 bits drawn on and read in place, and bitmaps read out at 4 and 8
// bits with their colour tables.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "canvas.h"

namespace figeng_test {
namespace {

/// A DIB section selected into a memory context.
class Section : public MemorySection {
  public:
    explicit Section(DibInfo& info) : MemorySection(*info.info()) {}

    void fill(const RECT& r, COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc(), &r, brush);
        DeleteObject(brush);
    }
    /// The brush's colour combined with the pixels by exclusive or.
    void invert(int x, int y, COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ old = SelectObject(dc(), brush);
        PatBlt(dc(), x, y, 1, 1, PATINVERT);
        SelectObject(dc(), old);
        DeleteObject(brush);
    }
};

const RGBQUAD kRed{0, 0, 255, 0}, kGreen{0, 255, 0, 0}, kBlue{255, 0, 0, 0}, kWhite{255, 255, 255, 0};

TEST(IndexedSections, DrawingStoresTableIndicesAndRasterOperationsWorkOnThem) {
    // Top-down, so that row 0 comes first in memory. Table: 0 red, 1 green, 2 blue, 3 white.
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        DibInfo info(4, -2, bits);
        info.colours[0] = kRed;
        info.colours[1] = kGreen;
        info.colours[2] = kBlue;
        info.colours[3] = kWhite;
        info.header.biClrUsed = 4;
        Section s(info);
        ASSERT_NE(s.bitmap(), nullptr);
        BITMAP bm{};
        ASSERT_EQ(GetObjectA(s.bitmap(), sizeof bm, &bm), int(sizeof bm));
        EXPECT_EQ(bm.bmBitsPixel, bits);
        EXPECT_EQ(bm.bmWidthBytes, 4);  // rows of 2 or 4 bytes padded to 4

        s.fill(RECT{0, 0, 2, 1}, RGB(0, 255, 0));
        SetPixel(s.dc(), 3, 0, RGB(250, 10, 10));  // nearest to red
        SetPixel(s.dc(), 0, 1, RGB(30, 30, 220));  // nearest to blue
        s.fill(RECT{1, 1, 2, 2}, RGB(0, 255, 0));
        s.invert(1, 1, RGB(0, 0, 255));  // green 1 ^ blue 2 = white 3
        auto at = [&](int x, int y) -> int {
            const unsigned char* row = s.bytes() + 4 * y;
            return bits == 8 ? row[x] : (row[x / 2] >> (x % 2 ? 0 : 4)) & 15;
        };
        EXPECT_EQ(at(0, 0), 1);
        EXPECT_EQ(at(1, 0), 1);
        EXPECT_EQ(at(2, 0), 0);  // never drawn: index 0
        EXPECT_EQ(at(3, 0), 0);
        EXPECT_EQ(at(0, 1), 2);
        EXPECT_EQ(at(1, 1), 3);
        EXPECT_EQ(GetPixel(s.dc(), 3, 0), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(s.dc(), 1, 1), RGB(255, 255, 255));

        // Bytes written in place are what the context reads and copies.
        s.bytes()[4] = bits == 8 ? 3 : 0x32;
        GdiFlush();
        Canvas c(4, 2);
        BitBlt(c.dc(), 0, 0, 4, 2, s.dc(), 0, 0, SRCCOPY);
        EXPECT_EQ(c.art(), bits == 8 ? "ggrr\n..rr\n" : "ggrr\n.brr\n");
    }
}

TEST(IndexedSections, SixteenBitPixelsArePackedByTheirMasks) {
    struct Case {
        DWORD compression;
        DWORD masks[3];
        unsigned stored;
        COLORREF read;
    };
    // 255, 128, 7: five bits keep 31, 16, 0; six bits of green keep 32. Reading widens each
    // channel by repeating its bits.
    const Case cases[] = {
        {BI_RGB, {0, 0, 0}, 0x7E00, RGB(255, 132, 0)},
        {BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0xFC00, RGB(255, 130, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.compression);
        DibInfo info(3, 1, 16, k.compression);
        std::memcpy(info.colours, k.masks, sizeof k.masks);
        Section s(info);
        ASSERT_NE(s.bitmap(), nullptr);
        s.fill(RECT{0, 0, 1, 1}, RGB(255, 128, 7));
        SetPixel(s.dc(), 2, 0, RGB(255, 255, 255));
        EXPECT_EQ(s.bytes()[0] | s.bytes()[1] << 8, int(k.stored));
        EXPECT_EQ(s.bytes()[2] | s.bytes()[3] << 8, 0);
        EXPECT_EQ(GetPixel(s.dc(), 0, 0), k.read);
        EXPECT_EQ(GetPixel(s.dc(), 2, 0), RGB(255, 255, 255));
        DIBSECTION ds{};
        ASSERT_EQ(GetObjectA(s.bitmap(), sizeof ds, &ds), int(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBitsPixel, 16);
        EXPECT_EQ(ds.dsBitfields[1], k.compression == BI_BITFIELDS ? 0x07E0u : 0x03E0u);
    }
}

TEST(IndexedSections, GetDIBitsAtFourAndEightBitsGivesATableAndItsIndices) {
    const COLORREF colours[] = {RGB(0, 0, 0),   RGB(255, 255, 255), RGB(255, 0, 0),
                                RGB(0, 255, 0), RGB(0, 0, 255),     RGB(128, 128, 128)};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 6, 1);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int x = 0; x < 6; ++x) SetPixel(memory, x, 0, colours[x]);
    SelectObject(memory, old);
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        DibInfo info(6, 1, bits);
        unsigned char pixels[8];
        std::memset(pixels, 0xEE, sizeof pixels);
        ASSERT_EQ(GetDIBits(memory, bitmap, 0, 1, pixels, info.info(), DIB_RGB_COLORS), 1);
        for (int x = 0; x < 6; ++x) {
            const int index = bits == 8 ? pixels[x] : (pixels[x / 2] >> (x % 2 ? 0 : 4)) & 15;
            EXPECT_EQ(info.colour(size_t(index)), colours[x]) << x;
        }
        // A row of six pixels at four bits is three bytes, padded to four.
        if (bits == 4) {
            EXPECT_EQ(pixels[3], 0);
        }
    }
    DeleteObject(bitmap);

    // A section of the same depth gives its own table and indices as they stand.
    DibInfo own(3, 1, 8);
    own.colours[0] = kBlue;
    own.colours[7] = kRed;
    Section s(own);
    s.bytes()[0] = 7;
    s.bytes()[1] = 200;
    s.bytes()[2] = 0;
    DibInfo back(3, 1, 8);
    unsigned char pixels[4] = {};
    ASSERT_EQ(GetDIBits(memory, s.bitmap(), 0, 1, pixels, back.info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(pixels[0], 7);
    EXPECT_EQ(pixels[1], 200);
    EXPECT_EQ(pixels[2], 0);
    EXPECT_EQ(back.colour(7), RGB(255, 0, 0));
    EXPECT_EQ(back.colour(0), RGB(0, 0, 255));
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(PaletteColours, AnIndexNamesAnEntryOfThePaletteTheContextHoldsWhenItDraws) {
    // Entries 0 black, 1 green, 2 blue.
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[2];
    } log{{0x300, 3, {{0, 0, 0, 0}}}, {{0, 255, 0, 0}, {0, 0, 255, 0}}};
    HPALETTE palette = CreatePalette(&log.head);
    ASSERT_NE(palette, nullptr);
    Canvas c(4, 2);
    // With the default palette, entry 13 is red.
    SetPixel(c.dc(), 0, 0, PALETTEINDEX(13));
    HGDIOBJ old = SelectPalette(c.dc(), palette, FALSE);
    SetPixel(c.dc(), 1, 0, PALETTEINDEX(1));
    HBRUSH brush = CreateSolidBrush(PALETTEINDEX(2));
    const RECT r{2, 0, 4, 1};
    FillRect(c.dc(), &r, brush);
    SetTextColor(c.dc(), PALETTEINDEX(1));
    SetBkColor(c.dc(), PALETTEINDEX(2));
    EXPECT_EQ(GetTextColor(c.dc()), PALETTEINDEX(1));  // kept as given
    HPEN pen = CreatePen(PS_SOLID, 1, PALETTEINDEX(2));
    HGDIOBJ oldPen = SelectObject(c.dc(), pen);
    MoveToEx(c.dc(), 0, 1, nullptr);
    LineTo(c.dc(), 2, 1);
    SelectObject(c.dc(), oldPen);
    EXPECT_EQ(c.art(), "rgbb\nbb..\n");
    SelectPalette(c.dc(), static_cast<HPALETTE>(old), FALSE);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(palette);
}

}  // namespace
}  // namespace figeng_test
