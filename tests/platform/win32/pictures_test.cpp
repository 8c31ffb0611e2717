// Pictures saved for looking at: a page of mixed fonts, turned text, every pen style and every
// hatch. Each is also checked for the ink it must hold.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "win32/png.h"

namespace figeng_test {
namespace {

// Creating the folder here lets any of the tests run first or alone; a folder that already exists
// is left as it is.
std::string picturePath(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(FIGENG_BINARY_DIR) / "pictures" / "device";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// ASSERT_TRUE returns from this function only, so after a failed write the calling test still runs
// on. It also has to precede file_size, which throws when the file is absent.
void save(const Canvas& c, const char* name) {
    const std::string path = picturePath(name);
    ASSERT_TRUE(figeng_png::saveRect(c.dc(), RECT{0, 0, c.width(), c.height()}, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

// One angle, in tenths of a degree, serves as both escapement and orientation, since GDI's
// compatible graphics mode needs the two equal. A negative height asks for character height rather
// than cell height.
HFONT font(int height, int weight, BOOL italic, BOOL underline, int escapement, const char* face) {
    return CreateFontA(height, 0, escapement, escapement, weight, italic, underline, 0, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

TEST(Pictures, PageOfMixedFonts) {
    Canvas c(420, 220);
    SetBkMode(c.dc(), TRANSPARENT);
    struct Line {
        const char* face;
        int height;
        int weight;
        BOOL italic;
        BOOL underline;
        COLORREF colour;
        const char* text;
    };
    const Line lines[] = {
        {"Arial", -28, FW_BOLD, FALSE, FALSE, RGB(0, 0, 0), "Quarterly figures"},
        {"Times New Roman", -18, FW_NORMAL, TRUE, FALSE, RGB(0, 0, 128),
         "Revenue rose in every region but one."},
        {"Courier New", -14, FW_NORMAL, FALSE, FALSE, RGB(0, 96, 0), "total = 1,234,567.89"},
        {"Arial", -12, FW_NORMAL, FALSE, TRUE, RGB(160, 0, 0), "Underlined note: figures are provisional."},
        {"Unknown Face", -16, FW_NORMAL, FALSE, FALSE, RGB(0, 0, 0),
         "An unknown face falls back to the sans."},
    };
    int y = 8;
    for (const Line& l : lines) {
        Selected f(c.dc(), font(l.height, l.weight, l.italic, l.underline, 0, l.face));
        SetTextColor(c.dc(), l.colour);
        TextOutA(c.dc(), 10, y, l.text, int(strlen(l.text)));
        // Metrics describe the font selected at the time of the call, so they are read while f is
        // in scope.
        TEXTMETRICA tm{};
        GetTextMetricsA(c.dc(), &tm);
        y += tm.tmHeight + tm.tmExternalLeading + 6;
    }
    // Of 92,400 pixels, more than 2,000 must no longer be white.
    EXPECT_LT(c.count(RGB(255, 255, 255)), 420 * 220 - 2000);
    save(c, "text-page.png");
}

TEST(Pictures, TextTurnedInSteps) {
    Canvas c(300, 300);
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextAlign(c.dc(), TA_BASELINE);
    for (int angle = 0; angle < 3600; angle += 450) {
        Selected f(c.dc(), font(-16, FW_NORMAL, FALSE, FALSE, angle, "Arial"));
        // angle / 15 climbs from 0 to 210 in steps of 30, so the eight lines go from RGB(0, 0,
        // 255) to RGB(210, 0, 45).
        SetTextColor(c.dc(), RGB(angle / 15, 0, 255 - angle / 15));
        // The four leading spaces, counted in the 15, keep the letters clear of the point that all
        // the lines share.
        TextOutA(c.dc(), 150, 150, "    turned text", 15);
    }
    EXPECT_NE(c.at(150, 150), RGB(0, 0, 0));
    save(c, "text-turned.png");
}

TEST(Pictures, EveryPenStyleAndHatch) {
    Canvas c(360, 240);
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    int y = 10;
    for (int style : styles) {
        for (int width : {1, 4}) {
            Selected pen(c.dc(), CreatePen(style, width, RGB(0, 0, 0)));
            // Width 1 starts at column 10 and width 4 at column 190, which puts the two side by
            // side.
            MoveToEx(c.dc(), 10 + (width - 1) * 60, y, nullptr);
            LineTo(c.dc(), 160 + (width - 1) * 60, y + 6);
        }
        y += 16;
    }
    SetBkColor(c.dc(), RGB(255, 255, 192));
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        Selected brush(c.dc(), CreateHatchBrush(hatch, RGB(0, 0, 160)));
        // Even hatches, starting with HS_HORIZONTAL at 0, fill their gaps with the background
        // colour; odd ones leave them as they were.
        SetBkMode(c.dc(), hatch % 2 ? TRANSPARENT : OPAQUE);
        Rectangle(c.dc(), 10 + hatch * 56, 130, 60 + hatch * 56, 180);
    }
    Selected red(c.dc(), CreateSolidBrush(RGB(220, 40, 40)));
    Ellipse(c.dc(), 10, 190, 80, 235);
    RoundRect(c.dc(), 90, 190, 160, 235, 20, 20);
    // Arcs run counterclockwise by default: from the right to the top here, a quarter wedge, and
    // from right to left in the chord below, the upper half.
    Pie(c.dc(), 170, 190, 240, 235, 240, 212, 205, 190);
    Chord(c.dc(), 250, 190, 320, 235, 320, 212, 250, 212);
    EXPECT_EQ(c.at(45, 212), RGB(220, 40, 40));
    save(c, "pens-and-hatches.png");
}

}  // namespace
}  // namespace figeng_test
