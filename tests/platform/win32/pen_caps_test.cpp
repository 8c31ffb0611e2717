// End caps, joins and dashes of plain and extended pens, for every line style with every cap and
// join bit, as the system's own device draws them. A pen 15 pixels wide draws an open corner:
// from (20, 30) right to (50, 30), then up to (50, 5). Its free end is probed for the cap (flat
// ends at x = 20, square reaches 7.5 pixels before it with square corners, round as far with
// round ones), and a solid line's outer corner for the join (mitre fills the corner square,
// round a quarter circle of radius 7.5, bevel only the triangle). Each probe lies at least a
// pixel inside or outside the ideal outline, so a drawn edge may fall a pixel either way.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "canvas.h"

namespace figeng_test {
namespace {

constexpr std::initializer_list<DWORD> kStyles = {PS_SOLID,   PS_DASH,       PS_DOT,
                                                  PS_DASHDOT, PS_DASHDOTDOT, PS_INSIDEFRAME};
constexpr DWORD kCaps[] = {PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT};
constexpr DWORD kJoins[] = {PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER};

enum class Kind { Plain, Geometric, Cosmetic };

const char* nameOf(Kind kind) {
    return kind == Kind::Plain ? "plain" : kind == Kind::Geometric ? "geometric" : "cosmetic";
}

HPEN makePen(Kind kind, DWORD bits, int width) {
    if (kind == Kind::Plain) return CreatePen(int(bits), width, RGB(0, 0, 0));
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    return ExtCreatePen((kind == Kind::Geometric ? PS_GEOMETRIC : PS_COSMETIC) | bits, DWORD(width), &black,
                        0, nullptr);
}

/// Calls `check(style, cap, join)` for each of the styles with every end cap and join, each
/// failure traced to its bits.
template <typename Check>
void forEachBits(std::initializer_list<DWORD> styles, const Check& check) {
    for (const DWORD style : styles)
        for (const DWORD cap : kCaps)
            for (const DWORD join : kJoins) {
                SCOPED_TRACE(testing::Message() << "style " << style << " cap " << cap << " join " << join);
                check(style, cap, join);
            }
}

bool ink(const Canvas& c, int x, int y) { return c.at(x, y) == RGB(0, 0, 0); }

void drawCorner(HDC dc) {
    const POINT corner[] = {{20, 30}, {50, 30}, {50, 5}};
    Polyline(dc, corner, 3);
}

/// How many of the 30 pixels along the corner's first leg are drawn.
int inkAlongFirstLeg(const Canvas& c) {
    int on = 0;
    for (int x = 20; x < 50; ++x) on += ink(c, x, 30);
    return on;
}

TEST(PenCaps, PlainPensWithCapOrJoinBitsAreSolidWithRoundEnds) {
    // A plain pen knows the line styles alone: with any cap or join bit it is a solid pen with
    // round ends and joins, and says so when asked.
    forEachBits(kStyles, [](DWORD style, DWORD cap, DWORD join) {
        if (cap == PS_ENDCAP_ROUND && join == PS_JOIN_ROUND) return;
        HPEN pen = makePen(Kind::Plain, style | cap | join, 15);
        LOGPEN log{};
        ASSERT_EQ(GetObjectW(pen, sizeof log, &log), int(sizeof log));
        EXPECT_EQ(log.lopnStyle, PS_SOLID);
        Canvas wide(70, 50);
        {
            Selected selected(wide.dc(), pen);
            drawCorner(wide.dc());
        }
        EXPECT_TRUE(ink(wide, 15, 30)) << "round cap";
        EXPECT_FALSE(ink(wide, 14, 24)) << "no square corner";
        EXPECT_TRUE(ink(wide, 55, 34)) << "round join";
        EXPECT_FALSE(ink(wide, 56, 36)) << "no mitre";
        Canvas thin(70, 50);
        Selected selected(thin.dc(), makePen(Kind::Plain, style | cap | join, 1));
        drawCorner(thin.dc());
        EXPECT_EQ(inkAlongFirstLeg(thin), 30);
    });
}

TEST(PenCaps, GeometricPensEndWithTheirCapAndSolidOnesTurnWithTheirJoin) {
    // The first dash of every style starts at the line's start, so each style shows its cap.
    forEachBits(kStyles, [](DWORD style, DWORD cap, DWORD join) {
        Canvas c(70, 50);
        Selected selected(c.dc(), makePen(Kind::Geometric, style | cap | join, 15));
        drawCorner(c.dc());
        EXPECT_TRUE(ink(c, 22, 30));
        EXPECT_EQ(ink(c, 15, 30), cap != PS_ENDCAP_FLAT) << "inside a round or square cap";
        EXPECT_EQ(ink(c, 14, 24), cap == PS_ENDCAP_SQUARE) << "a square cap's corner";
        EXPECT_FALSE(ink(c, 11, 30)) << "beyond every cap";
        if (style != PS_SOLID && style != PS_INSIDEFRAME) return;
        EXPECT_EQ(ink(c, 56, 36), join == PS_JOIN_MITER) << "the corner square beyond a round join";
        EXPECT_EQ(ink(c, 55, 34), join != PS_JOIN_BEVEL) << "inside a round join, beyond a bevel";
    });
}

TEST(PenCaps, GeometricDashesAreMultiplesOfTheWidthWithTheirEndsInside) {
    // Three pixels wide along the first leg from x = 19, short of the corner: a dash spans three
    // widths, a dot and every gap one. A flat dash starts at the line's start; a round one is
    // drawn a width shorter about the same middle, its ends filling the span, so that its first
    // end reaches back to x = 19 and a dot is its ends alone.
    struct Case {
        DWORD style;
        DWORD cap;
        const char* row;
    };
    const Case cases[] = {
        {PS_DASH, PS_ENDCAP_FLAT, ".#########...#########...###"},
        {PS_DOT, PS_ENDCAP_FLAT, ".###...###...###...###...###"},
        {PS_DASHDOT, PS_ENDCAP_FLAT, ".#########...###...#########"},
        {PS_DASHDOTDOT, PS_ENDCAP_FLAT, ".#########...###...###...###"},
        {PS_DASH, PS_ENDCAP_ROUND, "#########...#########...####"},
        {PS_DASHDOT, PS_ENDCAP_ROUND, "#########...###...#########."},
        {PS_DASHDOTDOT, PS_ENDCAP_ROUND, "#########...###...###...####"},
    };
    for (const Case& k : cases)
        for (const DWORD join : kJoins) {
            Canvas c(70, 50);
            Selected pen(c.dc(), makePen(Kind::Geometric, k.style | k.cap | join, 3));
            drawCorner(c.dc());
            std::string row;
            for (int x = 19; x < 47; ++x) row += ink(c, x, 30) ? '#' : '.';
            EXPECT_EQ(row, k.row) << "style " << k.style << " cap " << k.cap << " join " << join;
        }
}

TEST(PenCaps, OnePixelStyledPensKeepTheirDashesWhateverTheirBits) {
    // Cosmetic pens ignore cap and join bits; geometric ones a pixel wide dash at multiples of one.
    for (const Kind kind : {Kind::Cosmetic, Kind::Geometric}) {
        SCOPED_TRACE(nameOf(kind));
        forEachBits(kStyles, [kind](DWORD style, DWORD cap, DWORD join) {
            if (kind == Kind::Cosmetic && style == PS_INSIDEFRAME) return;
            Canvas c(70, 50);
            HPEN pen = makePen(kind, style | cap | join, 1);
            ASSERT_NE(pen, nullptr);
            Selected selected(c.dc(), pen);
            drawCorner(c.dc());
            const int on = inkAlongFirstLeg(c);
            if (style == PS_SOLID || style == PS_INSIDEFRAME)
                EXPECT_EQ(on, 30);
            else
                EXPECT_TRUE(on > 5 && on < 28) << on << " of 30 pixels drawn";
        });
    }
}

TEST(PenCaps, UserStylesCountStyleUnitsForCosmeticPensAndPixelsForGeometricOnes) {
    // Four on and four off, along y = 5 from x = 2, at the world's own size and doubled: a
    // cosmetic pen's unit is three pixels whatever the mapping, a geometric pen's is a pixel,
    // and neither grows with the world.
    struct Case {
        DWORD type;
        const char* row;
    };
    const Case cases[] = {{PS_COSMETIC, "############............############"},
                          {PS_GEOMETRIC | PS_ENDCAP_FLAT, "####....####....####....####....####"}};
    const DWORD lengths[] = {4, 4};
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    for (const Case& k : cases)
        for (const int doubled : {1, 2}) {
            Canvas c(80, 20);
            SetGraphicsMode(c.dc(), GM_ADVANCED);
            const XFORM world{float(doubled), 0, 0, float(doubled), 0, 0};
            SetWorldTransform(c.dc(), &world);
            const DWORD width = k.type == PS_COSMETIC ? 1 : 2;
            Selected pen(c.dc(), ExtCreatePen(k.type | PS_USERSTYLE, width, &black, 2, lengths));
            MoveToEx(c.dc(), 2, 5, nullptr);
            LineTo(c.dc(), 38, 5);
            std::string row;
            for (int x = 2 * doubled; x < 2 * doubled + 36; ++x) row += ink(c, x, 5 * doubled) ? '#' : '.';
            EXPECT_EQ(row, k.row) << "type " << k.type << " scale " << doubled;
        }
}

TEST(PenCaps, ExtendedPensThatCannotBeAreRefusedOrMadePlain) {
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_INSIDEFRAME, 1, &black, 0, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_ALTERNATE, 3, &black, 0, nullptr), nullptr);
    // One that draws nothing is a plain pen of the null style.
    for (const DWORD type : {PS_COSMETIC, PS_GEOMETRIC}) {
        HPEN pen =
            ExtCreatePen(type | PS_NULL | PS_ENDCAP_FLAT, type == PS_COSMETIC ? 1 : 5, &black, 0, nullptr);
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
        LOGPEN log{};
        EXPECT_EQ(GetObjectW(pen, sizeof log, &log), int(sizeof log));
        EXPECT_EQ(log.lopnStyle, PS_NULL);
        DeleteObject(pen);
    }
}

}  // namespace
}  // namespace figeng_test
