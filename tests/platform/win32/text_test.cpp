// Fonts and text: metrics that hang together, extents that add up, alignment of the ink about
// the reference point, escapement, decorations and the background of opaque text.

#include <gtest/gtest.h>

#include "canvas.h"

namespace figeng_test {
namespace {

// Measures and draws short strings with GDI fonts and checks relations between the numbers instead
// of fixed widths, since those depend on the font the system supplies. Each test selects a font
// from the helper below into a canvas's device context, then reads metrics, extents or the box
// around the drawn ink. The font must be selected before anything is measured, because every
// measuring call answers for the font the context holds at that moment.
HFONT makeFont(int height, int weight = FW_NORMAL, int escapement = 0, DWORD underline = 0,
               const char* face = "Arial") {
    // The escapement is passed a second time as the orientation, so the letters turn along with
    // their line. Both count tenths of a degree.
    return CreateFontA(height, 0, escapement, escapement, weight, 0, underline, 0, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                       face);
}

RECT ink(const Canvas& c) { return c.inkBox(); }

TEST(Text, MetricsHangTogether) {
    Canvas c(4, 4);
    Selected font(c.dc(), makeFont(-16));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // A negative height asks for the character height: the cell less its internal leading,
    // within the rounding of the two.
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 16, 1);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);

    // This font takes the place of the first in the same context, so the metrics have to be read
    // again.
    Selected cell(c.dc(), makeFont(20));
    GetTextMetricsW(c.dc(), &tm);
    EXPECT_EQ(tm.tmHeight, 20);  // a positive height asks for the cell
}

TEST(Text, ExtentsAddUpAndCountTheCharacterExtra) {
    Canvas c(4, 4);
    Selected font(c.dc(), makeFont(-16));
    TEXTMETRICW tm{};
    GetTextMetricsW(c.dc(), &tm);
    SIZE empty{}, a{}, b{}, ab{};
    // With no characters even the height is 0, although the font has one.
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc(), wide(u""), 0, &empty));
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, 0);
    GetTextExtentPoint32W(c.dc(), wide(u"W"), 1, &a);
    EXPECT_EQ(a.cy, tm.tmHeight);
    GetTextExtentPoint32W(c.dc(), wide(u"i"), 1, &b);
    GetTextExtentPoint32W(c.dc(), wide(u"Wi"), 2, &ab);
    EXPECT_GT(a.cx, b.cx);
    // Widths simply add up, as no kerning is applied between the two letters.
    EXPECT_EQ(ab.cx, a.cx + b.cx);
    SetTextCharacterExtra(c.dc(), 3);
    SIZE spaced{};
    GetTextExtentPoint32W(c.dc(), wide(u"Wi"), 2, &spaced);
    // The extra is added after every character, the last one included: 2 times 3 is 6, not 3.
    EXPECT_EQ(spaced.cx, ab.cx + 6);
    Selected bold(c.dc(), makeFont(-16, FW_BOLD));
    // The extra belongs to the context and not to the font, so it outlasts the change to bold.
    // Left at 3 it would add 45 to each of the two 15-character measurements below.
    SetTextCharacterExtra(c.dc(), 0);
    SIZE heavy{}, light{};
    GetTextExtentPoint32W(c.dc(), wide(u"Heavy text here"), 15, &heavy);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    Selected normal(c.dc(), makeFont(-16));
    GetTextExtentPoint32W(c.dc(), wide(u"Heavy text here"), 15, &light);
    EXPECT_GT(heavy.cx, light.cx);
}

TEST(Text, AlignmentPlacesTheInkAboutTheReferencePoint) {
    // The flags tell on which side of the reference point (60, 30) the ink has to lie.
    struct Case {
        UINT align;
        bool leftOfX;
        bool aboveY;
    };
    const Case cases[] = {{TA_LEFT | TA_TOP, false, false},
                          {TA_RIGHT | TA_TOP, true, false},
                          {TA_LEFT | TA_BOTTOM, false, true},
                          {TA_LEFT | TA_BASELINE, false, true}};
    for (const Case& k : cases) {
        Canvas c(120, 60);
        Selected font(c.dc(), makeFont(-16));
        SetBkMode(c.dc(), TRANSPARENT);
        SetTextAlign(c.dc(), k.align);
        // None of these letters goes below the baseline, so baseline alignment leaves all the ink
        // above the point, just as bottom alignment does.
        TextOutW(c.dc(), 60, 30, wide(u"Hexa"), 4);
        const RECT r = ink(c);
        ASSERT_LT(r.left, r.right) << "align " << k.align;
        // Each limit is compared with its flag, so it must hold on the expected side and fail on
        // the other. Right alignment, for one, needs the right edge at 61 or less and the left
        // edge below 59. The pixel of slack allows for letters that reach slightly past their own
        // width.
        EXPECT_EQ(r.right <= 61, k.leftOfX) << "align " << k.align;
        EXPECT_EQ(r.left >= 59, !k.leftOfX) << "align " << k.align;
        EXPECT_EQ(r.bottom <= 31, k.aboveY) << "align " << k.align;
        EXPECT_EQ(r.top >= 30, !k.aboveY) << "align " << k.align;
    }
    Canvas c(120, 60);
    Selected font(c.dc(), makeFont(-16));
    SetTextAlign(c.dc(), TA_CENTER | TA_TOP);
    SetBkMode(c.dc(), TRANSPARENT);
    TextOutW(c.dc(), 60, 30, wide(u"Hexa"), 4);
    const RECT r = ink(c);
    // Centred ink has to straddle column 60; its height is not checked here.
    EXPECT_LT(r.left, 60);
    EXPECT_GT(r.right, 60);
}

TEST(Text, EscapementTurnsTheLineCounterclockwise) {
    Canvas c(80, 120);
    // 900 tenths of a degree make a quarter turn.
    Selected font(c.dc(), makeFont(-16, FW_NORMAL, 900));
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextAlign(c.dc(), TA_BASELINE);
    TextOutW(c.dc(), 30, 100, wide(u"Rotated"), 7);
    const RECT r = ink(c);
    // Upwards from the reference point on the baseline, the tops of the letters to its left.
    EXPECT_GT(r.bottom - r.top, 2 * (r.right - r.left));
    // A clockwise turn would run down from row 100 and fail here. No letter of the word has a
    // descender, so nothing should pass to the right of the baseline either, beyond one pixel of
    // slack.
    EXPECT_LE(r.bottom, 101);
    EXPECT_LE(r.right, 31);
}

TEST(Text, OpaqueTextFillsItsCellAndUnderlineAddsALine) {
    Canvas c(100, 40);
    Selected font(c.dc(), makeFont(-16));
    TEXTMETRICW tm{};
    GetTextMetricsW(c.dc(), &tm);
    SIZE size{};
    GetTextExtentPoint32W(c.dc(), wide(u"ab"), 2, &size);
    SetBkColor(c.dc(), RGB(0, 0, 255));
    TextOutW(c.dc(), 10, 5, wide(u"ab"), 2);
    // The cell starts at the reference point and is as wide as the extent and as high as the font.
    // Its first and last corners must be blue, and the pixels just past its right and bottom edges
    // still white.
    EXPECT_EQ(c.at(10, 5), RGB(0, 0, 255));
    EXPECT_EQ(c.at(10 + size.cx - 1, 5 + tm.tmHeight - 1), RGB(0, 0, 255));
    EXPECT_EQ(c.at(10 + size.cx, 5), RGB(255, 255, 255));
    EXPECT_EQ(c.at(10, 5 + tm.tmHeight), RGB(255, 255, 255));

    Canvas plain(100, 40), underlined(100, 40);
    for (Canvas* k : {&plain, &underlined}) {
        // The comparison gives 1 for the second canvas only, which switches the underline on.
        Selected f(k->dc(), makeFont(-16, FW_NORMAL, 0, k == &underlined));
        SetBkMode(k->dc(), TRANSPARENT);
        // Without descenders in the word, only the underline can push the ink box further down.
        TextOutW(k->dc(), 10, 5, wide(u"ace"), 3);
    }
    EXPECT_GT(ink(underlined).bottom, ink(plain).bottom);
    EXPECT_GT(plain.count(RGB(255, 255, 255)), underlined.count(RGB(255, 255, 255)));
}

TEST(Text, UpdateCurrentPositionMovesByTheExtent) {
    Canvas c(200, 30);
    Selected font(c.dc(), makeFont(-16));
    SetTextAlign(c.dc(), TA_UPDATECP);
    MoveToEx(c.dc(), 5, 5, nullptr);
    SIZE size{};
    GetTextExtentPoint32W(c.dc(), wide(u"step"), 4, &size);
    // With TA_UPDATECP the coordinates passed here are ignored: the text starts at the current
    // position, (5, 5), and moves it on.
    TextOutW(c.dc(), 0, 0, wide(u"step"), 4);
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at.x, 5 + size.cx);
    EXPECT_EQ(at.y, 5);
}

TEST(Text, CharacterWidthsAndFittingAgreeWithTheExtent) {
    Canvas c(4, 4);
    Selected font(c.dc(), makeFont(-16));
    INT widths[3] = {};
    // The range includes both ends, so the array needs three entries.
    ASSERT_TRUE(GetCharWidth32W(c.dc(), 'a', 'c', widths));
    SIZE abc{};
    GetTextExtentPoint32W(c.dc(), wide(u"abc"), 3, &abc);
    EXPECT_EQ(widths[0] + widths[1] + widths[2], abc.cx);
    INT fit = 0;
    INT partial[3] = {};
    SIZE size{};
    // The limit is exactly the width of the first two letters, and a character that ends right on
    // it still fits.
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), wide(u"abc"), 3, widths[0] + widths[1], &fit, partial, &size));
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(partial[0], widths[0]);
    // The entries are running totals from the start of the string. The third is expected to be
    // filled in although its letter does not fit, and the size below covers the whole string as
    // well.
    EXPECT_EQ(partial[2], abc.cx);
    EXPECT_EQ(size.cx, abc.cx);
}

}  // namespace
}  // namespace figeng_test
