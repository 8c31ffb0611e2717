// Drawing items as the vector interface receives them.

#include <gtest/gtest.h>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using namespace figeng::testing;
namespace r = figeng::records;
using Lines = std::vector<std::string>;

/// The drawing calls of a page with these section flags and items.
template <typename Write>
Lines draw(uint32_t sectionFlags, Write&& write) {
    // The pipeline ends with this function, so the messages are copied out of its recorder. The
    // first two and the last two belong to the document and its section and are cut off, which
    // needs a rendering that recorded at least four.
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 1000, 1000, sectionFlags));
    write(run.doc);
    run.endPageAndRender();
    Lines lines = run.recorders.log.lines;
    return Lines(lines.begin() + 2, lines.end() - 2);
}

constexpr uint32_t FlippedBoth =
    r::SectionHeaderFlag::FlippedHorizontally | r::SectionHeaderFlag::FlippedVertically;

TEST(DrawingItems, ArcsByAnglesRunTheOtherWayOnAnUnflippedPageAndAsStoredOnAPageFlippedBothWays) {
    const auto arc = [](figeng::host::DocumentBuilder& d) {
        // The angles are tenths of a degree, a quarter and a half turn. Unflipped, 3600 - 900
        // leaves 2700 tenths, which is 270 degrees or 4.71239 radians.
        d.record(code(ItemType::ArcByAngles), r::BoxWithAngles{box(0, 0, 100, 100), 900, 1800});
    };
    // 3600 - 900 and 3600 - 1800 tenths, in radians.
    EXPECT_EQ(draw(0, arc),
              (Lines{"arc(arc box (0 0)(100 100) start 4.71239 end 3.14159 dir 1 1, pen 0 0x0 #0, -)"}));
    // The comparison below stops after the word dir, so the directions and what follows them are
    // not checked for the flipped page.
    const Lines flipped = draw(FlippedBoth, arc);
    // Asserted and not just expected, because the next check indexes the first message.
    ASSERT_EQ(flipped.size(), 1u);
    // The angles as stored; the negative sweep takes the end a turn back.
    EXPECT_EQ(flipped[0].substr(0, 56), "arc(arc box (0 0)(100 100) start 1.5708 end -3.14159 dir");
}

TEST(DrawingItems, ArcsByPointsTakeTheNormalisedBoxAndAPolyOfKindOneWithTwoPointsIsALine) {
    const Lines lines = draw(0, [](figeng::host::DocumentBuilder& d) {
        // The box is stored with its corners exchanged and must come out as (0 0)(100 100) with
        // centre (50 50). Seen from there, (100 50) lies straight to the right, angle 0, and (50
        // 0) straight up, angle -1.5708, as y grows downwards.
        d.record(code(ItemType::PieByPoints), r::BoxWithPoints{box(100, 100, 0, 0), {100, 50}, {50, 0}});
        d.value(code(ItemType::BeginPoly), 1);
        const r::Point points[] = {{1, 2}, {3, 4}};
        d.record(code(ItemType::PolyPoints), std::as_bytes(std::span(points)));
        d.item(code(ItemType::EndPoly));
        d.record(code(ItemType::PolyPoints), std::as_bytes(std::span(points)));  // no element open: dropped
        d.item(code(ItemType::EndPoly));
    });
    EXPECT_EQ(lines, (Lines{"pie(arc box (0 0)(100 100) centre (50 50) from (100 50) to (50 0) start 0 end "
                            "-1.5708 dir 1 1, pen 0 0x0 "
                            "#0, brush 0 #ffffff, -)",
                            "line(1, 2, 3, 4, pen 0 0x0 #0, -)"}));
}

TEST(DrawingItems, SplinePolysAreDrawnAsTheBezierCurvesThroughTheirPoints) {
    const Lines lines = draw(0, [](figeng::host::DocumentBuilder& d) {
        // For the middle point, a sixth of (60 60) - (0 0) is (10 10), which gives the controls
        // (50 -10) and (70 10). The first control is (0 0) plus a sixth of 4 * (60 0) - (60 60),
        // which is (30 -10), and the last one mirrors this from the other end, giving (70 30).
        const r::Point points[] = {{0, 0}, {60, 0}, {60, 60}};
        // Both kinds must give the same curve. Kind 5 is drawn with the pen alone and kind 6 is a
        // polygon that takes the brush too.
        for (const uint32_t kind : {5u, 6u}) {
            d.value(code(ItemType::BeginPoly), kind);
            d.record(code(ItemType::PolyPoints), std::as_bytes(std::span(points)));
            d.item(code(ItemType::EndPoly));
        }
    });
    // End controls pulled out by a sixth of the neighbours' second difference, inner ones set a
    // sixth of the chord either side of their point.
    const std::string curve = "[(0 0) (30 -10) (50 -10) (60 0) (70 10) (70 30) (60 60)], pen 0 0x0 #0";
    EXPECT_EQ(lines, (Lines{"polyBezier(" + curve + ", -)",
                            "polyBezierPolygon(" + curve + ", brush 0 #ffffff, -)"}));
}

TEST(DrawingItems, ShortArcAnglePolysAreAnErrorInTheLogAndDrawNothing) {
    // The pipeline is set up here and not through draw, because the test needs the log text as
    // well as the calls.
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 10, 10));
    // Kind 10 needs two points and the record below holds one.
    run.doc.value(code(ItemType::BeginPoly), 10);
    run.doc.record(code(ItemType::PolyPoints), r::Point{5, 5});
    run.doc.item(code(ItemType::EndPoly));
    run.endPageAndRender();
    EXPECT_EQ(
        run.logText(),
        "ERROR: SOPT_CPARCANGLE and SOPT_CPARCANGLECLOCKWISE require 2 poly points at change item 0000-0003");
    EXPECT_TRUE(run.recorders.vect.log.only("centredArcTo").empty());
}

TEST(DrawingItems, BitmapsPassTheirBitsAndPaletteWithoutATransform) {
    const Lines lines = draw(0, [](figeng::host::DocumentBuilder& d) {
        // The record starts with 19 words. The bits follow, then the palette, and the sizes of
        // both stand in the last two of those words.
        std::vector<uint32_t> words(19, 0);
        words[0] = 1;
        words[3] = 9;
        words[17] = 3;  // three bytes of bits, padded to four
        words[18] = 2;  // two palette entries
        // The first word holds the three bytes of bits and one byte of padding. The palette starts
        // after the padding, so a reader that stepped on by 3 bytes and not 4 would read shifted
        // colours.
        words.insert(words.end(), {0x00ABCDEF, 0x11, 0x22});
        // The shift is in force when the bitmap comes, yet the message ends with a dash where a
        // transform would stand.
        const r::Transform shift[] = {translation(5, 5)};
        d.transforms(code(ItemType::ObjectTransform), shift);
        d.record(code(ItemType::Bitmap), std::as_bytes(std::span(words)));
    });
    EXPECT_EQ(lines, (Lines{"drawDib(1, 0, 0, 9, given, given, 3, given, 2, -)"}));
}

}  // namespace
