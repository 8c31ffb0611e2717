// Runs of pixels on memory sections: solid fills and copies of every length and offset, and blits
// whose only input is the brush.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "canvas.h"

namespace figeng_test {
namespace {

/// A top-down DIB section of 24 or 32 bits in a memory context, its bytes read in place.
class Section : public MemorySection {
  public:
    Section(int width, int height, int bits)
        : MemorySection(figeng_win32::bitmapInfo(width, -height, WORD(bits))),
          width_(width),
          height_(height),
          bytesPerPixel_(bits / 8) {}

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned char* pixel(int x, int y) const {
        const size_t stride = (size_t(width_) * size_t(bytesPerPixel_) + 3) / 4 * 4;
        return bytes() + size_t(y) * stride + size_t(x) * size_t(bytesPerPixel_);
    }
    COLORREF at(int x, int y) const {
        GdiFlush();
        const unsigned char* p = pixel(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    /// Writes every pixel's bytes directly, the fourth of a 32-bit pixel too.
    void set(int x, int y, COLORREF c, unsigned char fourth = 0) {
        unsigned char* p = pixel(x, y);
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
        if (bytesPerPixel_ == 4) p[3] = fourth;
    }
    void fill(COLORREF c, unsigned char fourth = 0) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) set(x, y, c, fourth);
    }

  private:
    int width_;
    int height_;
    int bytesPerPixel_;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);

/// Clips a context to two boxes side by side, with a gap between them.
void clipToTwoBoxes(HDC dc, const RECT& a, const RECT& b) {
    HRGN left = CreateRectRgn(a.left, a.top, a.right, a.bottom);
    HRGN right = CreateRectRgn(b.left, b.top, b.right, b.bottom);
    CombineRgn(left, left, right, RGN_OR);
    SelectClipRgn(dc, left);
    DeleteObject(left);
    DeleteObject(right);
}

bool within(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(PixelRuns, SolidFillsPaintExactlyTheirColumnsAtEveryLength) {
    // Lengths around the points where a row fill changes its way of writing: one pixel at a time
    // up to sixteen, then copies of what is already filled.
    struct Run {
        int from;
        int length;
    };
    const Run runs[] = {{0, 1},  {3, 15},  {5, 16},   {7, 17},  {1, 33},
                        {2, 64}, {9, 100}, {13, 257}, {0, 600}, {599, 1}};
    Section s(600, int(std::size(runs)), 32);
    s.fill(kWhite);
    const COLORREF green = RGB(10, 200, 30);
    HBRUSH brush = CreateSolidBrush(green);
    for (int y = 0; y < int(std::size(runs)); ++y) {
        const RECT r{runs[y].from, y, runs[y].from + runs[y].length, y + 1};
        FillRect(s.dc(), &r, brush);
    }
    DeleteObject(brush);
    for (int y = 0; y < int(std::size(runs)); ++y) {
        const int from = runs[y].from, to = runs[y].from + runs[y].length;
        int wrong = 0;
        for (int x = 0; x < s.width(); ++x) wrong += s.at(x, y) != (x >= from && x < to ? green : kWhite);
        EXPECT_EQ(wrong, 0) << "run of " << runs[y].length << " from " << from;
    }
}

TEST(PixelRuns, SolidPolygonsThroughAFrameShapedClipLeaveItsHoleAlone) {
    // The clip is the whole section but for a hole, so that its boxes come in three bands.
    constexpr int kWidth = 60, kHeight = 40;
    const RECT hole{20, 10, 40, 30};
    const auto clipAroundHole = [&](HDC dc) {
        HRGN all = CreateRectRgn(0, 0, kWidth, kHeight);
        HRGN cut = CreateRectRgn(hole.left, hole.top, hole.right, hole.bottom);
        CombineRgn(all, all, cut, RGN_DIFF);
        SelectClipRgn(dc, all);
        DeleteObject(all);
        DeleteObject(cut);
    };
    const COLORREF red = RGB(200, 20, 20);
    const auto draw = [&](Section& s, const POINT* points, int count) {
        s.fill(kWhite);
        SelectObject(s.dc(), GetStockObject(NULL_PEN));
        Selected brush(s.dc(), CreateSolidBrush(red));
        EXPECT_TRUE(Polygon(s.dc(), points, count));
    };

    // A rectangle fills its columns and rows from the top left up to the bottom right corner.
    const POINT box[] = {{10, 5}, {50, 5}, {50, 35}, {10, 35}};
    Section clipped(kWidth, kHeight, 32);
    clipAroundHole(clipped.dc());
    draw(clipped, box, 4);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool painted = x >= 10 && x < 50 && y >= 5 && y < 35 && !within(hole, x, y);
            wrong += clipped.at(x, y) != (painted ? red : kWhite);
        }
    EXPECT_EQ(wrong, 0);

    // Any other shape keeps, outside the hole, the pixels it has without a clip.
    const POINT triangle[] = {{2, 2}, {58, 7}, {27, 38}};
    Section whole(kWidth, kHeight, 32);
    draw(whole, triangle, 3);
    draw(clipped, triangle, 3);
    wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            wrong += clipped.at(x, y) != (within(hole, x, y) ? kWhite : whole.at(x, y));
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(whole.at(27, 20), red);
}

TEST(PixelRuns, CopiesKeepEachColourThroughAClipOfTwoBoxes) {
    // Every source pixel has a colour of its own and a non-zero fourth byte; the copy is shifted by
    // one column, and the boxes hold runs of 4 and 51 pixels (six blocks of eight and three more).
    Section source(64, 3, 32), dest(64, 3, 32);
    auto colourOf = [](int x, int y) { return RGB(3 * x, 50 * y + x, 255 - x); };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 64; ++x) source.set(x, y, colourOf(x, y), 0xFF);
    dest.fill(kWhite);
    const RECT a{0, 0, 5, 3}, b{9, 0, 60, 3};
    clipToTwoBoxes(dest.dc(), a, b);
    EXPECT_TRUE(BitBlt(dest.dc(), 1, 0, 63, 3, source.dc(), 0, 0, SRCCOPY));
    int wrong = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool copied = x >= 1 && (within(a, x, y) || within(b, x, y));
            wrong += dest.at(x, y) != (copied ? colourOf(x - 1, y) : kWhite);
        }
    EXPECT_EQ(wrong, 0);
#if !defined(FIGENG_WIN32_NATIVE)
    // Our device stores colours alone: the fourth byte of a copied pixel is 0.
    EXPECT_EQ(dest.pixel(1, 0)[3], 0);
    EXPECT_EQ(dest.pixel(59, 2)[3], 0);
#endif
}

TEST(PixelRuns, BlitsWithoutASourceApplyTheBrushAtEveryDepth) {
    // Destination 0xAA and brush 0xCC in every channel, through a clip of two boxes.
    struct Case {
        DWORD rop;
        BYTE result;
    };
    const Case cases[] = {{BLACKNESS, 0x00}, {WHITENESS, 0xFF}, {DSTINVERT, 0x55}, {PATCOPY, 0xCC},
                          {PATINVERT, 0x66}, {0x00A000C9, 0x88}};  // the last: pattern and destination
    const RECT a{0, 0, 3, 4}, b{5, 0, 40, 4};
    for (const int depth : {24, 32}) {
        for (const Case& k : cases) {
            Section s(40, 4, depth);
            s.fill(RGB(0xAA, 0xAA, 0xAA));
            Selected brush(s.dc(), CreateSolidBrush(RGB(0xCC, 0xCC, 0xCC)));
            clipToTwoBoxes(s.dc(), a, b);
            EXPECT_TRUE(BitBlt(s.dc(), 1, 1, 38, 2, nullptr, 0, 0, k.rop));
            int wrong = 0;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 40; ++x) {
                    const bool painted =
                        x >= 1 && x < 39 && y >= 1 && y < 3 && (within(a, x, y) || within(b, x, y));
                    const BYTE v = painted ? k.result : 0xAA;
                    wrong += s.at(x, y) != RGB(v, v, v);
                }
            EXPECT_EQ(wrong, 0) << depth << " bits, operation " << std::hex << k.rop;
        }
    }
}

TEST(PixelRuns, AHatchedBrushStillPaintsItsLinesAndGaps) {
    Section s(16, 16, 32);
    s.fill(kWhite);
    Selected brush(s.dc(), CreateHatchBrush(HS_HORIZONTAL, RGB(255, 0, 0)));
    SetBkMode(s.dc(), OPAQUE);
    SetBkColor(s.dc(), RGB(0, 0, 255));
    EXPECT_TRUE(BitBlt(s.dc(), 0, 0, 16, 16, nullptr, 0, 0, PATCOPY));
    int red = 0, blue = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            red += s.at(x, y) == RGB(255, 0, 0);
            blue += s.at(x, y) == RGB(0, 0, 255);
        }
    // One line in each eight rows of the tile.
    EXPECT_EQ(red, 2 * 16);
    EXPECT_EQ(blue, 14 * 16);
}

}  // namespace
}  // namespace figeng_test
