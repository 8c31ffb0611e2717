// Records written by hand, as other programs write them, for the kinds that no drawing call of
// the corpus makes: paths flattened, widened and dropped, point runs with their own point kinds,
// runs of 16-bit points, extents scaled by ratios, text in the small, eight-bit and many-piece
// records, and in Windows metafiles the mapping, clip-region, spacing and packed-bitmap records.
// Each case lists pixels whose colour Windows gives; the same table holds on both systems.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "metafile_builders.h"
#include "metafile_support.h"
#include "record_probes.h"

namespace figeng_test {
namespace {

/// Record types beyond those the shared builders name.
enum : uint32_t {
    kPolyBezierTo16 = 88,
    kPolyDraw16 = 92,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyPolygon16 = 91,
    kStrokeAndFillPath = 63,
    kStrokePath = 64,
    kFlattenPath = 65,
    kWidenPath = 66,
    kAbortPath = 68,
    kSmallTextOut = 108,
    kSetLayout = 115,
    kSetIcmMode = 98,
    kSetMiterLimit = 58,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kSetWindowExtEx = 9,
    kSetViewportExtEx = 11,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetBkColor = 25,
    kScaleViewportExtEx = 31,
    kScaleWindowExtEx = 32,
    kExtTextOutA = 83,
    kSelectPalette = 48,
    kCreatePalette = 49,
    kSetPaletteEntries = 50,
    kResizePalette = 51,
    kPolyTextOutA = 96,
    kPolyTextOutW = 97,
    // A gap in the numbering, and a type past the last one.
    kUnusedType = 69,
    kUnknownType = 500,
    // Records for colour management, OpenGL, drivers and font mapping.
    kSetColorAdjustment = 23,
    kCreateColorSpace = 99,
    kSetColorSpace = 100,
    kDeleteColorSpace = 101,
    kGlsRecord = 102,
    kGlsBoundedRecord = 103,
    kPixelFormat = 104,
    kDrawEscape = 105,
    kExtEscape = 106,
    kForceUfiMapping = 109,
    kNamedEscape = 110,
    kColorCorrectPalette = 111,
    kSetIcmProfileA = 112,
    kSetIcmProfileW = 113,
    kSetLinkedUfis = 119,
    kColorMatchToTargetW = 121,
    kCreateColorSpaceW = 122,
};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::vector<Probe> probes;
};

/// A red brush in entry 1 and the black pen, or a pen of a width in entry 2.
EmfBuilder withRedBrush(int penWidth = 0) {
    EmfBuilder b(60, 40);
    b.record(emr::CreateBrushIndirect, {1, BS_SOLID, 0x0000FF, 0}).record(emr::SelectObject, {1});
    if (penWidth > 0)
        b.record(emr::CreatePen, {2, PS_SOLID, uint32_t(penWidth), 0, 0}).record(emr::SelectObject, {2});
    else
        b.record(emr::SelectObject, {emr::kStockObject | BLACK_PEN});
    return b;
}

/// The fields of one piece of text, as the text records keep it: where it starts, how many
/// characters, where they and their advances lie in the record, and a box painted behind them.
void textFields(Bytes& r, POINT at, uint32_t count, uint32_t string, const RECT& box, uint32_t advances) {
    r.i32(at.x).i32(at.y).u32(count).u32(string).u32(ETO_OPAQUE);
    r.i32(box.left).i32(box.top).i32(box.right).i32(box.bottom).u32(advances);
}

/// Text without ink: two spaces, each eight units on, over a box painted in the background colour.
EmfBuilder withYellowBackground() {
    EmfBuilder b(60, 40);
    return b.record(kSetBkMode, {TRANSPARENT}).record(kSetBkColor, {0x00C8FF});
}

/// A closed box path from (10, 10) to (50, 30).
EmfBuilder& boxPath(EmfBuilder& b) {
    b.record(emr::BeginPath, {}).record(emr::MoveToEx, {10, 10});
    b.record(emr::LineTo, {50, 10}).record(emr::LineTo, {50, 30}).record(emr::LineTo, {10, 30});
    return b.record(emr::CloseFigure, {}).record(emr::EndPath, {});
}

std::vector<Case> enhancedCases() {
    std::vector<Case> cases;
    {
        // A line widened by a pen six units wide, then filled: a band from y 17 to 23.
        EmfBuilder b = withRedBrush(6);
        b.record(emr::BeginPath, {}).record(emr::MoveToEx, {10, 20}).record(emr::LineTo, {50, 20});
        b.record(emr::EndPath, {}).record(kWidenPath, {});
        b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN}).record(emr::FillPath, {0, 0, 59, 39});
        cases.push_back(
            {"widened path filled",
             b.bytes(),
             {{30, 20, kRed}, {30, 18, kRed}, {30, 22, kRed}, {30, 27, kWhite}, {30, 13, kWhite}}});
    }
    {
        // A straight curve, flattened and stroked.
        EmfBuilder b = withRedBrush();
        b.record(emr::BeginPath, {}).record(emr::MoveToEx, {5, 10});
        b.record(kPolyBezierTo16, {0, 0, 59, 39, 3, packed(20, 10), packed(40, 10), packed(55, 10)});
        b.record(emr::EndPath, {}).record(kFlattenPath, {}).record(kStrokePath, {0, 0, 59, 39});
        cases.push_back(
            {"flattened path stroked", b.bytes(), {{30, 10, kBlack}, {30, 13, kWhite}, {30, 7, kWhite}}});
    }
    {
        // An abandoned path leaves nothing to fill.
        EmfBuilder b = withRedBrush();
        boxPath(b).record(kAbortPath, {}).record(emr::FillPath, {0, 0, 59, 39});
        cases.push_back({"abandoned path", b.bytes(), {{30, 20, kWhite}, {10, 20, kWhite}}});
    }
    {
        EmfBuilder b = withRedBrush();
        boxPath(b).record(kStrokeAndFillPath, {0, 0, 59, 39});
        cases.push_back(
            {"path stroked and filled",
             b.bytes(),
             {{30, 20, kRed}, {10, 20, kBlack}, {30, 10, kBlack}, {50, 20, kBlack}, {55, 20, kWhite}}});
    }
    {
        // A box drawn as one run of points, its last edge closing the figure; then a second
        // figure of one line.
        EmfBuilder b = withRedBrush();
        Bytes r;
        r.u32(kPolyDraw16).u32(28 + 6 * 4 + 8);
        r.dwords({0, 0, 59, 39, 6});
        r.dwords(
            {packed(10, 10), packed(50, 10), packed(50, 30), packed(10, 30), packed(5, 36), packed(55, 36)});
        const uint8_t kinds[8] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE,
                                  PT_MOVETO, PT_LINETO};
        r.put(kinds, 8);
        b.raw(r);
        cases.push_back(
            {"point run with its own kinds",
             b.bytes(),
             {{30, 10, kBlack}, {50, 20, kBlack}, {10, 20, kBlack}, {30, 20, kWhite}, {30, 36, kBlack}}});
    }
    {
        // States that change nothing drawn here pass without harm.
        EmfBuilder b(60, 40);
        b.record(kSetLayout, {0}).record(kSetIcmMode, {1}).record(kSetMiterLimit, {0x40800000});
        b.redBox(10, 10, 50, 30);
        cases.push_back({"carried states", b.bytes(), {{30, 20, kRed}, {5, 5, kWhite}}});
    }
    {
        // Points of 16 bits: a filled box, a box of a one-polygon run, and a line under both.
        EmfBuilder b = withRedBrush();
        b.record(kPolygon16, {0, 0, 59, 39, 4, packed(10, 5), packed(25, 5), packed(25, 20), packed(10, 20)});
        b.record(kPolyPolygon16,
                 {0, 0, 59, 39, 1, 4, 4, packed(35, 5), packed(50, 5), packed(50, 20), packed(35, 20)});
        b.record(kPolyline16, {0, 0, 59, 39, 2, packed(5, 32), packed(55, 32)});
        cases.push_back({"sixteen-bit points",
                         b.bytes(),
                         {{17, 12, kRed},
                          {42, 12, kRed},
                          {30, 12, kWhite},
                          {25, 12, kBlack},
                          {30, 32, kBlack},
                          {30, 36, kWhite}}});
    }
    {
        // Two runs of 16-bit points, neither joined to the other nor closed.
        EmfBuilder b = withRedBrush();
        b.record(kPolyPolyline16, {0, 0, 59, 39, 2, 5, 2, 3, packed(10, 10), packed(50, 10), packed(10, 20),
                                   packed(50, 20), packed(50, 30)});
        cases.push_back({"sixteen-bit polylines",
                         b.bytes(),
                         {{30, 10, kBlack},
                          {30, 20, kBlack},
                          {50, 25, kBlack},
                          {30, 15, kWhite},
                          {10, 25, kWhite},
                          {30, 25, kWhite}}});
    }
    {
        // A run from the current position, which then stands at its last point.
        EmfBuilder b = withRedBrush();
        b.record(emr::MoveToEx, {10, 5});
        b.record(kPolylineTo16, {0, 0, 59, 39, 2, packed(50, 5), packed(50, 25)});
        b.record(emr::LineTo, {10, 35});
        cases.push_back(
            {"sixteen-bit run from the pen",
             b.bytes(),
             {{20, 5, kBlack}, {50, 15, kBlack}, {30, 30, kBlack}, {10, 20, kWhite}, {30, 15, kWhite}}});
    }
    {
        // The viewport halved both ways, then the window halved across: a box of (10, 10) to
        // (50, 30) lands on (10, 5) to (50, 15).
        EmfBuilder b(60, 40);
        b.record(kSetMapMode, {MM_ANISOTROPIC})
            .record(kSetWindowExtEx, {60, 40})
            .record(kSetViewportExtEx, {60, 40});
        b.record(kScaleViewportExtEx, {1, 2, 1, 2}).record(kScaleWindowExtEx, {1, 2, 1, 1});
        b.redBox(10, 10, 50, 30);
        cases.push_back({"scaled extents",
                         b.bytes(),
                         {{30, 10, kRed}, {45, 10, kRed}, {15, 7, kRed}, {30, 20, kWhite}, {30, 3, kWhite}}});
    }
    {
        // Eight-bit text: its box painted, nothing outside it.
        EmfBuilder b = withYellowBackground();
        Bytes r;
        r.u32(kExtTextOutA).u32(88).dwords({0, 0, 59, 39, GM_COMPATIBLE}).f32(1).f32(1);
        textFields(r, {12, 12}, 2, 76, {10, 10, 50, 30}, 80);
        r.put("    ", 4).dwords({8, 8});
        b.raw(r);
        cases.push_back({"eight-bit text",
                         b.bytes(),
                         {{30, 20, kYellow}, {45, 27, kYellow}, {55, 35, kWhite}, {5, 5, kWhite}}});
    }
    for (const bool wide : {false, true}) {
        // Two pieces of text in one record, each with a box of its own and a gap between.
        EmfBuilder b = withYellowBackground();
        Bytes r;
        r.u32(wide ? kPolyTextOutW : kPolyTextOutA)
            .u32(144)
            .dwords({0, 0, 59, 39, GM_COMPATIBLE})
            .f32(1)
            .f32(1);
        r.u32(2);
        textFields(r, {6, 6}, 2, 120, {5, 5, 25, 35}, 124);
        textFields(r, {36, 6}, 2, 132, {35, 5, 55, 35}, 136);
        for (int piece = 0; piece < 2; ++piece) {
            if (wide)
                r.u16(' ').u16(' ');
            else
                r.put("    ", 4);
            r.dwords({8, 8});
        }
        b.raw(r);
        cases.push_back({wide ? "pieces of wide text" : "pieces of eight-bit text",
                         b.bytes(),
                         {{15, 20, kYellow}, {45, 20, kYellow}, {30, 20, kWhite}, {15, 37, kWhite}}});
    }
    {
        // A palette of red and blue, selected; its second entry turned green, then grown to three
        // entries, the new one black. Boxes brushed by the palette's second and third entries.
        EmfBuilder b(60, 40);
        b.record(kCreatePalette, {1, 0x300 | (2 << 16), 0x0000FF, 0xFF0000}).record(kSelectPalette, {1});
        b.record(kSetPaletteEntries, {1, 1, 1, 0x00FF00}).record(kResizePalette, {1, 3});
        b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
        b.record(emr::CreateBrushIndirect, {2, BS_SOLID, PALETTEINDEX(1), 0}).record(emr::SelectObject, {2});
        b.record(emr::Rectangle, {5, 5, 25, 35});
        b.record(emr::CreateBrushIndirect, {3, BS_SOLID, PALETTEINDEX(2), 0}).record(emr::SelectObject, {3});
        b.record(emr::Rectangle, {35, 5, 55, 35});
        cases.push_back(
            {"palette changed", b.bytes(), {{15, 20, RGB(0, 255, 0)}, {45, 20, kBlack}, {30, 20, kWhite}}});
    }
    {
        // Record types that no player knows, bare or with fields, are passed over.
        EmfBuilder b(60, 40);
        b.record(kUnusedType, {}).record(kUnknownType, {}).record(kUnknownType, {7, 8, 9});
        b.redBox(10, 10, 50, 30);
        cases.push_back({"unknown records", b.bytes(), {{30, 20, kRed}, {5, 5, kWhite}}});
    }
    {
        // Colour management, OpenGL, driver escapes and font mapping leave a screen's picture
        // as it is, and the records after them are played.
        EmfBuilder b(60, 40);
        // A colour space of sRGB for an image's intent, with empty end points, gammas and file
        // name: 328 bytes, or 588 with a name of 16-bit characters.
        const auto colourSpace = [](uint32_t type, uint32_t index, size_t nameBytes, bool tail) {
            Bytes r;
            r.dwords({type, 0, index, 0x50534F43, 0x400, uint32_t(68 + nameBytes), 0x73524742, 4});
            for (size_t i = 0; i < (48 + nameBytes) / 4; ++i) r.u32(0);
            if (tail) r.dwords({0, 0});  // flags and no profile data
            r.patch32(4, uint32_t(r.size()));
            return r;
        };
        // Size 24, gammas and reference white 10000, everything else 0.
        b.record(kSetColorAdjustment, {24, 10000u << 16, 10000 | (10000u << 16), 10000u << 16, 0, 0});
        b.raw(colourSpace(kCreateColorSpace, 1, 260, false)).record(kSetColorSpace, {1});
        b.record(kDeleteColorSpace, {1}).raw(colourSpace(kCreateColorSpaceW, 1, 520, true));
        b.record(kDeleteColorSpace, {1});
        b.record(kGlsRecord, {0}).record(kGlsBoundedRecord, {0, 0, 9, 9, 0});
        // A pixel format of 40 bytes: its size and version, then nothing asked for.
        b.record(kPixelFormat, {40 | (1u << 16), 0, 0, 0, 0, 0, 0, 0, 0, 0});
        b.record(kDrawEscape, {0, 0}).record(kExtEscape, {0, 0}).record(kNamedEscape, {0, 0, 0});
        b.record(kForceUfiMapping, {0, 0}).record(kSetLinkedUfis, {0, 0, 0});
        b.record(kColorCorrectPalette, {emr::kStockObject | DEFAULT_PALETTE, 0, 0, 0});
        b.record(kSetIcmProfileA, {0, 0, 0}).record(kSetIcmProfileW, {0, 0, 0});
        b.record(kColorMatchToTargetW, {2, 0, 0, 0});  // colour matching turned off
        b.redBox(10, 10, 50, 30);
        cases.push_back(
            {"colour, OpenGL, escape and font mapping records", b.bytes(), {{30, 20, kRed}, {5, 5, kWhite}}});
    }
    return cases;
}

TEST(HandMadeRecords, EnhancedRecordsDrawAsWindowsDrawsThem) {
    for (const Case& c : enhancedCases()) expectPlayedProbes(c.name, c.bytes, c.probes);
}

// Wine's player passes this record over, though Windows writes and plays it; only our device is
// held to it.
#if !defined(FIGENG_WIN32_NATIVE)
TEST(HandMadeRecords, SmallTextRecordDrawsItsCharacters) {
    // Eight-bit characters and no clip box: "Wii" at (5, 5) in the default font.
    EmfBuilder b(60, 40);
    Bytes r;
    r.u32(kSmallTextOut).u32(36 + 4);
    r.dwords({5, 5, 3, 0x100 | 0x200, 1}).f32(1).f32(1);  // the compatible graphics mode
    r.put("Wii\0", 4);
    b.raw(r);
    const std::vector<uint8_t> bytes = b.bytes();
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    Canvas canvas(60, 40);
    playOver(canvas, metafile);
    const int ink = canvas.width() * canvas.height() - canvas.count(kWhite);
    EXPECT_GT(ink, 10) << canvas.art();
    // Nothing left of the start or above it.
    for (int y = 0; y < 40; ++y) EXPECT_EQ(canvas.at(2, y), kWhite) << y;
    for (int x = 0; x < 60; ++x) EXPECT_EQ(canvas.at(x, 2), kWhite) << x;
    DeleteEnhMetaFile(metafile);
}
#endif

TEST(HandMadeRecords, WindowsRegionRecordsPaintAsWritten) {
    // As the system's own metafile context writes them: a region of three bands, a yellow brush,
    // the region again and a blue brush; the first filled, the second framed 3 wide and 2 high.
    const std::initializer_list<int> region = {0,  6, 0x2F6, 0,  60, 3, 2,  5, 5, 90, 60, 2,  5,  25, 5,
                                               50, 2, 2,     25, 40, 5, 90, 2, 2, 40, 60, 30, 90, 2};
    WmfBuilder b;
    b.record(0x06FF, region);
    b.record(wmf::CreateBrushIndirect, {0, int16_t(0xC8FF), 0, 0});
    b.record(0x0228, {1, 0});  // fill: brush 1, region 0
    b.record(0x06FF, region);
    b.record(wmf::CreateBrushIndirect, {0, 0, 0xFF, 0});
    b.record(0x0429, {2, 3, 3, 2});  // frame: height 2, width 3, brush 3, region 2
    const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, 4);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    Canvas c(96, 64);
    EXPECT_TRUE(PlayMetaFile(c.dc(), metafile));
    for (const auto& [x, y, colour] : {Probe{20, 15, kYellow}, Probe{70, 50, kYellow}, Probe{6, 15, kBlue},
                                       Probe{20, 6, kBlue}, Probe{20, 9, kYellow}, Probe{9, 15, kYellow},
                                       Probe{2, 2, kWhite}, Probe{70, 10, kWhite}, Probe{15, 50, kWhite}})
        EXPECT_EQ(c.at(x, y), colour) << x << "," << y << "\n" << c.art(0, 0, 96, 20);
    DeleteMetaFile(metafile);
}

/// A Windows-metafile record of word parameters followed by bytes as they stand.
Bytes windowsRecord(uint16_t function, std::initializer_list<int> params, const Bytes& tail = {}) {
    Bytes r;
    r.u32(uint32_t(3 + params.size() + tail.size() / 2)).u16(function).words(params);
    return r.put(tail.data().data(), tail.size());
}

/// An 8-by-8 picture of 32-bit pixels, its top half blue and its bottom half red, as a packed
/// bitmap stored bottom row first.
Bytes blueOverRed() {
    Bytes dib;
    dib.dwords({40, 8, 8}).u16(1).u16(32).dwords({BI_RGB, 256, 0, 0, 0, 0});
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; ++x) dib.u32(row < 4 ? 0x00FF0000 : 0x000000FF);
    return dib;
}

/// The two words of a raster operation, low word first.
constexpr int ropLow(DWORD rop) { return int(rop & 0xFFFF); }
constexpr int ropHigh(DWORD rop) { return int(rop >> 16); }

struct WindowsCase {
    std::string name;
    WmfBuilder builder;
    uint16_t objects;
    std::vector<Probe> probes;
    /// Wine's player leaves the clip as it was at a region selected as the clip, and draws
    /// nothing of a blit from a device-dependent bitmap, though Windows clips to the one and
    /// draws the other; a case that relies on them holds our device alone.
    bool heldUnderWine = true;
};

std::vector<WindowsCase> windowsCases() {
    std::vector<WindowsCase> cases;
    {
        // Each change of the mapping moves the box: identity, the viewport halved both ways, the
        // window halved across, the viewport's origin set and moved, the window's origin moved.
        // (10, 10)-(50, 30) lands on (6, 9)-(46, 19).
        WmfBuilder b;
        b.record(wmf::SetMapMode, {MM_ANISOTROPIC}).record(wmf::SetWindowExt, {40, 60});
        b.record(wmf::SetViewportExt, {40, 60});
        b.record(0x0412, {2, 1, 2, 1});                   // viewport extents scaled by 1/2, 1/2
        b.record(0x0410, {1, 1, 2, 1});                   // window extents by 1/2 across
        b.record(0x020D, {2, 4}).record(0x0211, {2, 2});  // viewport origin (4, 2), then moved by (2, 2)
        b.record(0x020F, {0, 10});                        // window origin moved by (10, 0)
        b.redBox(10, 10, 50, 30);
        cases.push_back({"mapping records",
                         b,
                         2,
                         {{26, 11, kRed},
                          {26, 17, kRed},
                          {8, 14, kRed},
                          {44, 14, kRed},
                          {48, 14, kWhite},
                          {4, 14, kWhite},
                          {26, 6, kWhite},
                          {26, 22, kWhite}}});
    }
    {
        // A region of one box selected as the clip and deleted, then a larger box filled.
        WmfBuilder b;
        b.record(0x06FF, {0, 6, 0x2F6, 0, 36, 1, 2, 10, 10, 30, 30, 2, 10, 30, 10, 30, 2});
        b.record(0x012C, {0});
        b.record(wmf::CreateBrushIndirect, {int(BS_SOLID), 0x00FF, 0, 0}).record(wmf::SelectObject, {1});
        b.record(wmf::CreatePenIndirect, {int(PS_NULL), 0, 0, 0, 0}).record(wmf::SelectObject, {2});
        b.record(wmf::Rectangle, {35, 55, 5, 5});
        cases.push_back({"clip region selected",
                         b,
                         3,
                         {{20, 20, kRed}, {12, 12, kRed}, {40, 20, kWhite}, {7, 7, kWhite}, {20, 33, kWhite}},
                         false});
    }
    {
        // States that change nothing drawn here pass without harm.
        WmfBuilder b;
        b.record(0x0231, {1, 0}).record(0x0149, {0, 0}).record(0x0105, {1});
        b.redBox(10, 10, 50, 30);
        cases.push_back({"carried states", b, 2, {{30, 20, kRed}, {5, 5, kWhite}}});
    }
    {
        // The old bitmap objects are passed over and take no entry of the table: the brushes
        // made after them are entries 0 and 1.
        WmfBuilder b;
        b.record(0x02FD, {0, 8, 8, 2, 0x0101, 0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
        b.record(0x06FE, {8, 8, 1, 1, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
        b.record(wmf::CreateBrushIndirect, {int(BS_SOLID), 0x00FF, 0, 0});
        b.record(wmf::CreateBrushIndirect, {int(BS_SOLID), 0, 0xFF, 0});
        b.record(wmf::SelectObject, {0}).record(wmf::Rectangle, {30, 25, 5, 5});
        b.record(wmf::SelectObject, {1}).record(wmf::Rectangle, {30, 55, 5, 35});
        cases.push_back({"old bitmap objects", b, 2, {{15, 15, kRed}, {45, 15, kBlue}, {30, 15, kWhite}}});
    }
    {
        // A packed bitmap copied, stretched three times over and set on the device; each keeps
        // its top half at the top.
        const Bytes dib = blueOverRed();
        WmfBuilder b;
        b.raw(windowsRecord(0x0940, {ropLow(SRCCOPY), ropHigh(SRCCOPY), 0, 0, 8, 8, 10, 10}, dib));
        b.raw(windowsRecord(0x0B41, {ropLow(SRCCOPY), ropHigh(SRCCOPY), 8, 8, 0, 0, 24, 24, 5, 30}, dib));
        b.raw(windowsRecord(0x0D33, {DIB_RGB_COLORS, 8, 0, 0, 0, 8, 8, 25, 10}, dib));
        cases.push_back({"packed bitmaps",
                         b,
                         0,
                         {{13, 11, kBlue},
                          {13, 16, kRed},
                          {20, 12, kWhite},
                          {42, 8, kBlue},
                          {42, 14, kBlue},
                          {42, 20, kRed},
                          {42, 27, kRed},
                          {42, 31, kWhite},
                          {13, 26, kBlue},
                          {13, 31, kRed},
                          {5, 5, kWhite}}});
    }
    {
        // The first metafiles' device-dependent bitmap, one bit a pixel and rows from the top: its
        // clear top half takes the text colour, its set bottom half the background's. Copied,
        // then stretched three times over.
        Bytes bitmap;
        bitmap.words({0, 8, 8, 2, 0x0101, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
        WmfBuilder b;
        b.record(0x0209, {0x00FF, 0}).record(0x0201, {0, 0x00FF});  // red text on blue
        b.raw(windowsRecord(0x0922, {ropLow(SRCCOPY), ropHigh(SRCCOPY), 0, 0, 8, 8, 10, 10}, bitmap));
        b.raw(windowsRecord(0x0B23, {ropLow(SRCCOPY), ropHigh(SRCCOPY), 8, 8, 0, 0, 24, 24, 5, 30}, bitmap));
        cases.push_back({"device bitmaps",
                         b,
                         0,
                         {{13, 11, kRed},
                          {13, 16, kBlue},
                          {20, 12, kWhite},
                          {42, 8, kRed},
                          {42, 14, kRed},
                          {42, 20, kBlue},
                          {42, 27, kBlue},
                          {42, 31, kWhite},
                          {5, 5, kWhite}},
                         false});
    }
    return cases;
}

TEST(HandMadeRecords, WindowsRecordsDrawAsWindowsDrawsThem) {
    for (const WindowsCase& c : windowsCases()) {
#if defined(FIGENG_WIN32_NATIVE)
        if (!c.heldUnderWine) continue;
#endif
        const std::vector<uint8_t> bytes = c.builder.bytes(wmf::kVersion3, c.objects);
        const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr) << c.name;
        Canvas canvas(60, 40);
        EXPECT_TRUE(PlayMetaFile(canvas.dc(), metafile)) << c.name;
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y << "\n"
                                                     << canvas.art();
        DeleteMetaFile(metafile);
    }
}

/// The leftmost and rightmost columns holding ink.
std::pair<int, int> inkColumns(const Canvas& c) {
    int first = c.width(), last = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) != kWhite) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

TEST(HandMadeRecords, WindowsTextSpacingRecordsWidenTheText) {
    // "ii" with twenty units between its characters, and "i i" with thirty given to its one
    // break, both from x 2: either way the second character starts past x 23, where neither
    // would reach unspaced in any font.
    struct Spaced {
        std::string name;
        uint16_t function;
        std::initializer_list<int> spacing;
        std::initializer_list<int> text;
    };
    for (const Spaced& s : {Spaced{"character extra", 0x0108, {20}, {2, 0x6969, 2, 2}},
                            Spaced{"justification", 0x020A, {1, 30}, {3, 0x2069, 0x0069, 2, 2}}}) {
#if defined(FIGENG_WIN32_NATIVE)
        // Wine's player takes the justification record but its text that follows keeps its
        // breaks unwidened, though Windows widens them; only our device is held to it.
        if (s.function == 0x020A) continue;
#endif
        int reach[2]{};
        for (const bool spaced : {false, true}) {
            WmfBuilder b;
            if (spaced) b.record(s.function, s.spacing);
            b.record(wmf::TextOut, s.text);
            const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, 0);
            const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
            ASSERT_NE(metafile, nullptr) << s.name;
            Canvas canvas(60, 30);
            PlayMetaFile(canvas.dc(), metafile);
            DeleteMetaFile(metafile);
            const auto [first, last] = inkColumns(canvas);
            EXPECT_GE(first, 2) << s.name << "\n" << canvas.art();
            reach[spaced] = last;
        }
        EXPECT_LT(reach[0], 20) << s.name;
        EXPECT_GT(reach[1], 23) << s.name;
    }
}

// Wine's player passes the old pattern-brush record over, leaving its table entry empty, though
// Windows writes and plays it; only our device is held to it.
#if !defined(FIGENG_WIN32_NATIVE)
void expectProbes(const Canvas& c, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(c.at(p.x, p.y), p.colour) << p.x << "," << p.y << "\n" << c.art(0, 0, c.width(), 16);
}

void playWindows(const WmfBuilder& b, uint16_t objects, const Canvas& c) {
    const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, objects);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    PlayMetaFile(c.dc(), metafile);
    DeleteMetaFile(metafile);
}

TEST(HandMadeRecords, WindowsBitmapPatternBrushPaintsItsRows) {
    WmfBuilder b;
    // An 8-by-8 one-bit pattern of four rows clear (the text colour) over four set (the
    // background), in entry 0; a null pen in entry 1.
    b.record(0x01F9,
             {0, 8, 8, 2, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    b.record(wmf::SelectObject, {0});
    b.record(wmf::CreatePenIndirect, {int(PS_NULL), 0, 0, 0, 0});
    b.record(wmf::SelectObject, {1});
    b.record(wmf::Rectangle, {40, 40, 0, 0});
    Canvas c(48, 48);
    playWindows(b, 2, c);
    expectProbes(c, {{10, 1, kBlack}, {10, 5, kWhite}, {10, 9, kBlack}, {30, 14, kWhite}, {44, 20, kWhite}});
}
#endif

// Wine's player leaves the default palette selected after a metafile's own palette is selected,
// so that the records that change it have nothing to work on there; only our device is held to
// them.
#if !defined(FIGENG_WIN32_NATIVE)
/// The colours of the palette selected when the enumeration reaches a record of a function.
struct PaletteAt {
    uint16_t function;
    std::vector<COLORREF> colours;
};

int CALLBACK notePalette(HDC hdc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data) {
    PlayMetaFileRecord(hdc, table, record, UINT(objects));
    auto* at = reinterpret_cast<PaletteAt*>(data);
    if (record->rdFunction == at->function) {
        PALETTEENTRY entries[8]{};
        const UINT n =
            GetPaletteEntries(static_cast<HPALETTE>(GetCurrentObject(hdc, OBJ_PAL)), 0, 8, entries);
        at->colours.clear();
        for (UINT i = 0; i < n; ++i)
            at->colours.push_back(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
    }
    return 1;
}

TEST(HandMadeRecords, WindowsPaletteRecordsChangeTheSelectedPalette) {
    // A palette of red, made to be animated, and blue in entry 0, selected; its second entry
    // becomes green, then it grows to three entries; then both of its first entries are
    // animated, which only the red one takes.
    WmfBuilder b;
    b.record(0x00F7, {0x300, 2, 0x00FF, PC_RESERVED << 8, 0, 0x00FF});
    b.record(wmf::SelectPalette, {0});
    b.record(0x0037, {1, 1, int16_t(0xFF00), 0});
    b.record(0x0139, {3});
    b.record(0x0436, {0, 2, int16_t(0xC8FF), PC_RESERVED << 8, int16_t(0xFFFF), 0x00FF});
    const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, 1);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    for (const auto& [function, expected] :
         {std::pair<uint16_t, std::vector<COLORREF>>{0x0037, {kRed, RGB(0, 255, 0)}},
          std::pair<uint16_t, std::vector<COLORREF>>{0x0139, {kRed, RGB(0, 255, 0), kBlack}},
          std::pair<uint16_t, std::vector<COLORREF>>{0x0436, {kYellow, RGB(0, 255, 0), kBlack}}}) {
        Canvas c(8, 8);
        PaletteAt at{function, {}};
        EnumMetaFile(c.dc(), metafile, notePalette, reinterpret_cast<LPARAM>(&at));
        EXPECT_EQ(at.colours, expected) << std::hex << function;
    }
    DeleteMetaFile(metafile);
}
#endif

}  // namespace
}  // namespace figeng_test
