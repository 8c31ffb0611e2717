// Records as office suites write them for the markers of a chart's series: many small polygons
// in one record, a polygon filled as a path, stock and hollow brushes, mix modes, fill modes,
// discs drawn about their own origin at a sixteenth of a unit and dashed geometric pens; and
// markers too small for a curve. Each case lists pixels whose colour Windows gives; the same
// table holds on both systems.

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "metafile_builders.h"
#include "record_probes.h"

namespace figeng_test {
namespace {

/// Record types beyond those the shared builders name.
enum : uint32_t {
    kSetPolyFillMode = 19,
    kSetRop2 = 20,
    kModifyWorldTransform = 36,
    kEllipse = 42,
    kPolygon16 = 86,
    kPolyPolygon16 = 91,
    kSaveDc = 33,
};

constexpr uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::vector<Probe> probes;
    /// Wine's player makes a thin black pen of an extended pen with style entries, though
    /// Windows draws the pen recorded; a case that relies on it holds our device alone.
    bool heldUnderWine = true;
};

/// A red brush in entry 1, selected, and no pen.
EmfBuilder withRedBrush() {
    EmfBuilder b(60, 40);
    b.record(emr::CreateBrushIndirect, {1, BS_SOLID, 0x0000FF, 0}).record(emr::SelectObject, {1});
    return b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
}

/// A five-pointed star drawn in one stroke, its inner pentagon about (30, 20).
EmfBuilder& star(EmfBuilder& b) {
    return b.record(kPolygon16, {0, 0, 59, 39, 5, packed(30, 2), packed(41, 36), packed(12, 14),
                                 packed(48, 14), packed(19, 36)});
}

std::vector<Case> markerCases() {
    std::vector<Case> cases;
    {
        // Eight square markers of one series in a single record.
        EmfBuilder b = withRedBrush();
        Bytes r;
        r.u32(kPolyPolygon16).u32(32 + 8 * 4 + 32 * 4).dwords({0, 0, 59, 39, 8, 32});
        for (int i = 0; i < 8; ++i) r.u32(4);
        for (int i = 0; i < 8; ++i) {
            const int x = 3 + 7 * i;
            r.dwords({packed(x, 16), packed(x + 5, 16), packed(x + 5, 21), packed(x, 21)});
        }
        b.raw(r);
        cases.push_back({"many polygons in one record",
                         b.bytes(),
                         {{5, 18, kRed},
                          {26, 18, kRed},
                          {54, 18, kRed},
                          {9, 18, kWhite},
                          {30, 18, kWhite},
                          {26, 24, kWhite},
                          {26, 13, kWhite}}});
    }
    {
        // A diamond gathered as a path, then filled.
        EmfBuilder b = withRedBrush();
        b.record(emr::BeginPath, {});
        b.record(kPolygon16,
                 {0, 0, 59, 39, 4, packed(30, 5), packed(45, 20), packed(30, 35), packed(15, 20)});
        b.record(emr::EndPath, {}).record(emr::FillPath, {0, 0, 59, 39});
        cases.push_back({"polygon filled as a path",
                         b.bytes(),
                         {{30, 20, kRed}, {30, 8, kRed}, {42, 20, kRed}, {18, 8, kWhite}, {42, 32, kWhite}}});
    }
    {
        // Stock objects named by their high bit: the grey brush and no pen.
        EmfBuilder b(60, 40);
        b.record(emr::SelectObject, {emr::kStockObject | GRAY_BRUSH});
        b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
        b.record(emr::Rectangle, {10, 10, 50, 30});
        cases.push_back({"stock brush",
                         b.bytes(),
                         {{30, 20, RGB(128, 128, 128)}, {11, 11, RGB(128, 128, 128)}, {5, 5, kWhite}}});
    }
    {
        // A hollow marker: a brush of no fill inside a red outline.
        EmfBuilder b(60, 40);
        b.record(emr::CreateBrushIndirect, {1, BS_NULL, 0, 0}).record(emr::SelectObject, {1});
        b.record(emr::CreatePen, {2, PS_SOLID, 1, 0, 0x0000FF}).record(emr::SelectObject, {2});
        b.record(emr::Rectangle, {10, 10, 50, 30});
        cases.push_back(
            {"hollow brush",
             b.bytes(),
             {{30, 20, kWhite}, {45, 25, kWhite}, {10, 20, kRed}, {30, 10, kRed}, {5, 5, kWhite}}});
    }
    {
        // A blue marker drawn in the exclusive-or mix over a red box: magenta where they overlap,
        // yellow over the white page.
        EmfBuilder b = withRedBrush();
        b.record(emr::Rectangle, {5, 5, 35, 35});
        b.record(emr::CreateBrushIndirect, {2, BS_SOLID, 0xFF0000, 0}).record(emr::SelectObject, {2});
        b.record(kSetRop2, {R2_XORPEN}).record(emr::Rectangle, {20, 10, 50, 30});
        cases.push_back(
            {"exclusive-or mix",
             b.bytes(),
             {{25, 20, RGB(255, 0, 255)}, {45, 20, RGB(255, 255, 0)}, {10, 20, kRed}, {55, 20, kWhite}}});
    }
    for (const bool winding : {false, true}) {
        // A star marker: its inner pentagon is filled in the winding mode alone.
        EmfBuilder b = withRedBrush();
        if (winding) b.record(kSetPolyFillMode, {WINDING});
        star(b);
        cases.push_back(
            {winding ? "star filled winding" : "star filled alternate",
             b.bytes(),
             {{30, 20, winding ? kRed : kWhite}, {30, 6, kRed}, {15, 15, kRed}, {5, 30, kWhite}}});
    }
    {
        // Discs of radius 5 about (15, 20) and (45, 20), each drawn about its own origin at 16
        // units to the pixel inside a saved state.
        EmfBuilder b(60, 40);
        b.record(emr::SelectObject, {emr::kStockObject | BLACK_BRUSH});
        b.record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
        for (const int x : {15, 45}) {
            b.record(kSaveDc, {});
            b.record(kModifyWorldTransform,
                     {bitsOf(1), 0, 0, bitsOf(1), bitsOf(float(x)), bitsOf(20), MWT_LEFTMULTIPLY});
            b.record(kModifyWorldTransform,
                     {bitsOf(1.0F / 16), 0, 0, bitsOf(1.0F / 16), 0, 0, MWT_LEFTMULTIPLY});
            b.record(kEllipse, {uint32_t(-80), uint32_t(-80), 80, 80});
            b.record(emr::RestoreDc, {uint32_t(-1)});
        }
        // After the last restore, at no scale.
        b.record(emr::Rectangle, {28, 32, 33, 37});
        cases.push_back({"discs at a sixteenth",
                         b.bytes(),
                         {{15, 20, kBlack},
                          {18, 20, kBlack},
                          {45, 17, kBlack},
                          {22, 20, kWhite},
                          {30, 20, kWhite},
                          {30, 34, kBlack},
                          {45, 27, kWhite}}});
    }
    {
        // A dashed geometric pen three units wide, dashes of 6 and gaps of 4, flat ends.
        EmfBuilder b(60, 40);
        b.record(emr::ExtCreatePen, {1, 0, 0, 0, 0, PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 3, BS_SOLID,
                                     0x0000FF, 0, 2, 6, 4});
        b.record(emr::SelectObject, {1});
        b.record(emr::MoveToEx, {2, 20}).record(54, {58, 20});
        cases.push_back({"dashed geometric pen",
                         b.bytes(),
                         {{4, 20, kRed},
                          {4, 21, kRed},
                          {10, 20, kWhite},
                          {15, 20, kRed},
                          {20, 20, kWhite},
                          {15, 24, kWhite}},
                         false});
    }
    return cases;
}

#if defined(FIGENG_WIN32_NATIVE)
constexpr bool kUnderWine = true;
#else
constexpr bool kUnderWine = false;
#endif

TEST(MarkerRecords, DrawAsWindowsDrawsThem) {
    for (const Case& c : markerCases())
        expectPlayedProbes(c.name, c.bytes, c.probes, c.heldUnderWine || !kUnderWine);
}

TEST(MarkerRecords, NarrowRoundShapesInAdvancedModeHoldTheirEdges) {
    // A box two pixels or less across is drawn whole by a one-pixel pen and less its right
    // column and bottom row by the brush alone; in advanced mode the box holds its right and
    // bottom edges first. A box of one pixel, which draws nothing in the compatible mode, is
    // one pixel or, outlined, four.
    const SIZE sizes[] = {{1, 1}, {2, 2}, {2, 5}, {5, 2}, {1, 4}};
    for (const bool rounded : {false, true})
        for (const bool outlined : {false, true})
            for (const SIZE& size : sizes) {
                Canvas c(48, 32);
                SetGraphicsMode(c.dc(), GM_ADVANCED);
                SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
                SelectObject(c.dc(), GetStockObject(outlined ? BLACK_PEN : NULL_PEN));
                if (rounded)
                    RoundRect(c.dc(), 30, 10, 30 + size.cx, 10 + size.cy, 4, 4);
                else
                    Ellipse(c.dc(), 30, 10, 30 + size.cx, 10 + size.cy);
                const int w = size.cx + (outlined ? 1 : 0), h = size.cy + (outlined ? 1 : 0);
                const std::string name = std::string(rounded ? "rounded box " : "ellipse ") +
                                         std::to_string(size.cx) + "x" + std::to_string(size.cy) +
                                         (outlined ? " outlined" : "");
                EXPECT_EQ(c.width() * c.height() - c.count(kWhite), w * h) << name << "\n" << c.art();
                EXPECT_EQ(c.at(30, 10), kBlack) << name;
                EXPECT_EQ(c.at(30 + w - 1, 10 + h - 1), kBlack) << name;
            }
}

/// Text in Arial of 20 pixels from (5, 5), each of its units a character or, with the option,
/// the index of a glyph.
std::vector<uint8_t> symbolText(std::u16string units, UINT options) {
    EmfBuilder b(60, 40);
    Bytes font;
    font.u32(emr::ExtCreateFontIndirectW).u32(8 + 4 + 92).u32(1);
    font.dwords({uint32_t(-20), 0, 0, 0, FW_NORMAL, 0, 0});
    char16_t face[32] = u"Arial";
    font.put(face, sizeof face);
    b.raw(font).record(emr::SelectObject, {1});
    Bytes r;
    const uint32_t stringBytes = uint32_t(units.size() * 2 + 3) & ~3U;
    r.u32(emr::ExtTextOutW).u32(76 + stringBytes).dwords({0, 0, 59, 39, GM_COMPATIBLE}).f32(1).f32(1);
    // Reference point, count, string offset, options, no box, no advances.
    r.i32(5).i32(5).u32(uint32_t(units.size())).u32(76).u32(options).dwords({0, 0, 0, 0, 0});
    units.resize(stringBytes / 2, u'\0');
    r.put(units.data(), stringBytes);
    b.raw(r);
    return b.bytes();
}

TEST(MarkerRecords, SymbolsByGlyphIndexDrawTheGlyphsTheyName) {
    // In the face that stands for Arial on both systems the glyphs 36 and 37 are "A" and "B".
    auto played = [](const std::vector<uint8_t>& bytes, Canvas& c) {
        const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(metafile, nullptr);
        playOver(c, metafile);
        DeleteEnhMetaFile(metafile);
    };
    Canvas characters(60, 40), glyphs(60, 40);
    played(symbolText(u"AB", 0), characters);
    played(symbolText(u"\x24\x25", ETO_GLYPH_INDEX), glyphs);
    EXPECT_GT(characters.width() * characters.height() - characters.count(kWhite), 40) << characters.art();
    EXPECT_EQ(differing(characters, glyphs), 0) << characters.art() << "\n" << glyphs.art();

    // Drawn straight on a canvas, likewise.
    Canvas direct(60, 40), indexed(60, 40);
    for (Canvas* c : {&direct, &indexed}) {
        const HFONT font =
            CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, wide(u"Arial"));
        const HGDIOBJ previous = SelectObject(c->dc(), font);
        const UINT options = c == &indexed ? ETO_GLYPH_INDEX : 0;
        const LPCWSTR units = wide(c == &indexed ? u"\x24\x25" : u"AB");
        ExtTextOutW(c->dc(), 5, 5, options, nullptr, units, 2, nullptr);
        DeleteObject(SelectObject(c->dc(), previous));
    }
    EXPECT_EQ(differing(direct, indexed), 0) << direct.art() << "\n" << indexed.art();
}

}  // namespace
}  // namespace figeng_test
