// Records written by hand, as other programs write them, for the kinds that no drawing call of
// the corpus makes: paths flattened, widened and dropped, point runs with their own point kinds,
// text in the small record, and Windows-metafile regions. Each case lists pixels whose colour
// Windows gives; the same table holds on both systems.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "metafile_builders.h"
#include "metafile_support.h"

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
    // A gap in the numbering, and a type past the last one.
    kUnusedType = 69,
    kUnknownType = 500,
};

constexpr uint32_t packed(int x, int y) { return uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16); }

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Probe {
    int x;
    int y;
    COLORREF colour;
};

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
        // Record types that no player knows, bare or with fields, are passed over.
        EmfBuilder b(60, 40);
        b.record(kUnusedType, {}).record(kUnknownType, {}).record(kUnknownType, {7, 8, 9});
        b.redBox(10, 10, 50, 30);
        cases.push_back({"unknown records", b.bytes(), {{30, 20, kRed}, {5, 5, kWhite}}});
    }
    return cases;
}

TEST(HandMadeRecords, EnhancedRecordsDrawAsWindowsDrawsThem) {
    for (const Case& c : enhancedCases()) {
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(c.bytes.size()), c.bytes.data());
        ASSERT_NE(metafile, nullptr) << c.name;
        Canvas canvas(60, 40);
        playOver(canvas, metafile);
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y << "\n"
                                                     << canvas.art();
        DeleteEnhMetaFile(metafile);
    }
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
    // A palette of red and blue in entry 0, selected; its second entry becomes green, then it
    // grows to three entries.
    WmfBuilder b;
    b.record(0x00F7, {0x300, 2, 0x00FF, 0, 0, 0x00FF});
    b.record(wmf::SelectPalette, {0});
    b.record(0x0037, {1, 1, int16_t(0xFF00), 0});
    b.record(0x0139, {3});
    const std::vector<uint8_t> bytes = b.bytes(wmf::kVersion3, 1);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    ASSERT_NE(metafile, nullptr);
    for (const auto& [function, expected] :
         {std::pair<uint16_t, std::vector<COLORREF>>{0x0037, {kRed, RGB(0, 255, 0)}},
          std::pair<uint16_t, std::vector<COLORREF>>{0x0139, {kRed, RGB(0, 255, 0), kBlack}}}) {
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
