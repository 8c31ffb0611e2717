// Text frames read from the store: where the text ends, how it wraps, and the sizes, baselines
// and annotation ids they report.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "text_fixture.h"

namespace figeng_test {
namespace {

using FrameLayout = TextDisplay;

TEST_F(FrameLayout, WrapsBetweenWordsThatFitTheBox) {
    const uint32_t first = text(u"alpha beta gamma");
    finish();
    const int32_t twoWords = widthOf(u"alpha beta");
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, twoWords + 2));

    ASSERT_EQ(frame.data.lineCount, 2u);
    const DULineInfo* lines = DUGetLineInfoHnd(&frame.data);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(charactersOf(frame.data, 0, u"alpha beta gamma"), u"alpha beta ");
    EXPECT_EQ(charactersOf(frame.data, 1, u"alpha beta gamma"), u"gamma");
    // The blank at the break counts for no width.
    EXPECT_NEAR(lines[0].width, twoWords, 1);
    EXPECT_NEAR(lines[1].width, widthOf(u"gamma"), 1);
    EXPECT_EQ(lines[1].top, lines[0].top + lines[0].height);
    EXPECT_GT(lines[0].baseline, lines[0].top);
    EXPECT_LT(lines[0].baseline, lines[0].top + lines[0].height);
    EXPECT_NEAR(frame.data.width, twoWords, 1);
    EXPECT_NEAR(frame.data.height, lines[0].height + lines[1].height, 1);
}

TEST_F(FrameLayout, ALineStaysWholeInABoxAsWideAsTheFrameReportedForIt) {
    // Callers measure a title unwrapped and then lay it out in a box of the width they were
    // given back; the reported width is rounded, so the box may be a fraction narrower than
    // the text and must still hold it.
    const std::array<std::u16string_view, 5> titles{u"Fleet by fuel", u"Sales by region",
                                                    u"Mixed fleet by fuel type", u"Wide title", u"ab cd"};
    std::vector<uint32_t> firsts;
    for (const std::u16string_view title : titles) {
        firsts.push_back(text(title));
        item(ItemType::EndTextAtPoint);
    }
    finish();
    for (size_t k = 0; k < titles.size(); ++k) {
        SCOPED_TRACE(std::string(titles[k].begin(), titles[k].end()));
        Frame measured;
        ASSERT_NO_FATAL_FAILURE(layOut(measured, firsts[k], 0));
        ASSERT_EQ(measured.data.lineCount, 1u);
        Frame boxed;
        ASSERT_NO_FATAL_FAILURE(layOut(boxed, firsts[k], measured.data.width));
        EXPECT_EQ(boxed.data.lineCount, 1u);
        EXPECT_EQ(boxed.data.width, measured.data.width);
        // A box a unit narrower than the text still breaks it.
        Frame narrower;
        ASSERT_NO_FATAL_FAILURE(layOut(narrower, firsts[k], measured.data.width - 1));
        EXPECT_EQ(narrower.data.lineCount, 2u);
    }
}

TEST_F(FrameLayout, KeepsAWordWiderThanTheBoxWholeAndBreaksOnlyAtLineFeedsWithoutWrap) {
    const uint32_t first = text(u"alpha beta\ngamma");
    finish();
    Frame narrow;
    const DUFrameRequest tight = request(first, 10);
    ASSERT_EQ(DUCreateFrame(&narrow.data, &tight, &state, &state, nullptr), DU_OK);
    ASSERT_EQ(narrow.data.lineCount, 3u);
    EXPECT_NEAR(DUGetLineInfoHnd(&narrow.data)[0].width, widthOf(u"alpha"), 1);

    Frame unwrapped;
    DUFrameRequest wide = request(first, 10);
    wide.frameFlags = DU_FRAME_NO_WRAP;
    ASSERT_EQ(DUCreateFrame(&unwrapped.data, &wide, &state, &state, nullptr), DU_OK);
    ASSERT_EQ(unwrapped.data.lineCount, 2u);
    EXPECT_NEAR(DUGetLineInfoHnd(&unwrapped.data)[0].width, widthOf(u"alpha beta"), 1);
}

TEST_F(FrameLayout, LineFeedsMakeLinesAndATrailingOneAddsNone) {
    const uint32_t first = text(u"a\n\nb\n");
    item(ItemType::EndTextAtPoint);
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    ASSERT_EQ(frame.data.lineCount, 3u);
    const DULineInfo* lines = DUGetLineInfoHnd(&frame.data);
    EXPECT_EQ(lines[1].width, 0);
    EXPECT_EQ(lines[1].height, lines[0].height);
    EXPECT_EQ(lines[2].top, lines[0].height + lines[1].height);
}

TEST_F(FrameLayout, TextEndsAtTheItemThatEndsIt) {
    struct Case {
        const char* name;
        ItemType end;
        uint32_t a;
    };
    const std::array<Case, 4> cases{{
        {"end of a text at a point", ItemType::EndTextAtPoint, 0},
        {"end of a text label", ItemType::EndTextLabel, 0},
        {"end of the enclosing range", ItemType::EndTag, 0xA00A0000},
        {"end of the section", ItemType::EndMarker, 3},
    }};
    std::vector<uint32_t> starts;
    for (const Case& c : cases) {
        starts.push_back(text(u"one"));
        item(c.end, c.a);
        text(u"two");
    }
    finish();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Frame frame;
        ASSERT_NO_FATAL_FAILURE(layOut(frame, starts[i], 0));
        ASSERT_EQ(frame.data.lineCount, 1u);
        EXPECT_EQ(DUGetLineInfoHnd(&frame.data)[0].charCount, 3u);
    }
}

TEST_F(FrameLayout, RangesOpenedInsideTheTextDoNotEndIt) {
    const uint32_t first = text(u"one");
    builder.beginTag(0x20130000, 5);
    text(u"two");
    builder.endTag(0x20130000, 5);
    text(u"three");
    builder.endTag(0xA00A0000, 1);
    text(u"four");
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    EXPECT_EQ(DUGetLineInfoHnd(&frame.data)[0].charCount, 11u);
}

/// Answers the library's questions as a caller with one cached symbol does.
struct ObjectCaller {
    uint32_t symbolId = 0;
    uint32_t symbolEnd = 0;
    uint32_t endsText = 0xFFFFFFFF;
    int32_t width = 300;
    int32_t height = 600;
    std::vector<std::array<uint32_t, 3>> kindQueries;  // item type, a, verdict offered
    std::vector<std::array<uint32_t, 3>> draws;        // id, x, y
    std::vector<std::array<uint32_t, 2>> transforms;

    static int32_t answer(DUFrameState*, uint32_t request, const uint32_t* in, uint32_t* out, void* context) {
        auto& self = *static_cast<ObjectCaller*>(context);
        switch (request) {
            case DU_OBJECT_KIND:
                self.kindQueries.push_back({in[4], in[5], out[4]});
                if (in[4] == self.endsText) out[4] = DU_KIND_TEXT_END;
                return 0;
            case DU_OBJECT_MEASURE:
            case DU_OBJECT_DRAW:
                if (in[0] != self.symbolId) return -1;
                out[0] = self.symbolEnd;
                out[4] = uint32_t(self.width);
                out[5] = uint32_t(self.height);
                if (request == DU_OBJECT_DRAW) self.draws.push_back({in[0], in[8], in[9]});
                return 0;
            case DU_OBJECT_TRANSFORM:
                self.transforms.push_back({in[5], in[6]});
                return 0;
            default:
                return 0;
        }
    }
};

TEST_F(FrameLayout, EmbedsASymbolAsWideAndHighAsTheCallerMeasuresIt) {
    const uint32_t first = text(u"x");
    item(ItemType::ObjectTransform, 12, 40);
    ObjectCaller caller;
    caller.symbolId = item(ItemType::BeginSymbol);
    item(ItemType::Line);
    caller.symbolEnd = item(ItemType::EndSymbol);
    text(u"y");
    item(ItemType::EndTextAtPoint);
    finish();

    DUFrameRequest r = request(first, 0);
    r.callback = &ObjectCaller::answer;
    Frame frame;
    ASSERT_EQ(DUCreateFrame(&frame.data, &r, &state, &state, &caller), DU_OK);
    ASSERT_EQ(frame.data.lineCount, 1u);
    const DULineInfo& line = DUGetLineInfoHnd(&frame.data)[0];
    EXPECT_NEAR(line.width, widthOf(u"x") + 300 + widthOf(u"y"), 2);
    EXPECT_GE(line.baseline, 600);
    EXPECT_EQ(caller.transforms, (std::vector<std::array<uint32_t, 2>>{{12, 40}}));
    // The items inside the symbol were never asked about: the symbol covered them.
    for (const auto& query : caller.kindQueries) EXPECT_NE(query[0], itemCode(ItemType::Line));

    ASSERT_EQ(DUDisplayFrame(&frame.data, 0, 0, 0, 0), DU_OK);
    ASSERT_EQ(caller.draws.size(), 1u);
    EXPECT_EQ(caller.draws[0][0], caller.symbolId);
    EXPECT_NEAR(int32_t(caller.draws[0][1]), widthOf(u"x"), 1);
    EXPECT_EQ(int32_t(caller.draws[0][2]), line.baseline - 600);
}

TEST_F(FrameLayout, TheCallerDecidesWhichItemsEndTheText) {
    const uint32_t first = text(u"one");
    item(ItemType::Ellipse);
    text(u"two");
    finish();
    ObjectCaller caller;
    caller.endsText = itemCode(ItemType::Ellipse);
    DUFrameRequest r = request(first, 0);
    r.callback = &ObjectCaller::answer;
    Frame frame;
    ASSERT_EQ(DUCreateFrame(&frame.data, &r, &state, &state, &caller), DU_OK);
    EXPECT_EQ(DUGetLineInfoHnd(&frame.data)[0].charCount, 3u);
    ASSERT_FALSE(caller.kindQueries.empty());
    // Offered as an object first: the library's own verdict for a kind it does not know.
    EXPECT_EQ(caller.kindQueries[0][0], itemCode(ItemType::Ellipse));
    EXPECT_EQ(caller.kindQueries[0][2], uint32_t(DU_KIND_OBJECT));
}

TEST_F(FrameLayout, FontItemsChangeLineHeightAndBaseline) {
    const uint32_t first = text(u"a");
    item(ItemType::FontSize, 480);
    text(u"b");
    finish();
    DUFontRequest large = state.font;
    large.size = 480;
    DUFont font{};
    ASSERT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &large, &font), DU_OK);
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    const DULineInfo& line = DUGetLineInfoHnd(&frame.data)[0];
    EXPECT_NEAR(line.height, font.lineHeight, 1);
    EXPECT_NEAR(line.baseline, font.ascent, 1);
    // 24 points at 1440 units per inch: 480 units of character height, and more for the line.
    EXPECT_GT(font.lineHeight, 480);
    EXPECT_LT(font.lineHeight, 720);
    DUDestroyFont(record.get(), &font);
}

TEST_F(FrameLayout, AFrameScaledUpReportsLargerSectionSizes) {
    const uint32_t first = text(u"scaled text");
    finish();
    Frame plain, doubled;
    const DUFrameRequest normal = request(first, 0);
    const DUFrameRequest twice = request(first, 0, kUnits / 2);
    ASSERT_EQ(DUCreateFrame(&plain.data, &normal, &state, &state, nullptr), DU_OK);
    ASSERT_EQ(DUCreateFrame(&doubled.data, &twice, &state, &state, nullptr), DU_OK);
    // The laid-out size is in the frame's own units; a caller converts it with its units.
    EXPECT_EQ(doubled.data.width, plain.data.width);
    EXPECT_EQ(doubled.data.unitsX, kUnits / 2);
    EXPECT_NEAR(DUGetLineInfoHnd(&doubled.data)[0].width, 2 * DUGetLineInfoHnd(&plain.data)[0].width, 2);
    EXPECT_NEAR(DUGetLineInfoHnd(&doubled.data)[0].height, 2 * DUGetLineInfoHnd(&plain.data)[0].height, 2);
}

TEST_F(FrameLayout, LinesFollowTheHorizontalPartOfTheAnchor) {
    const uint32_t first = text(u"short");
    finish();
    const int32_t width = widthOf(u"short");
    const struct {
        uint32_t anchor;
        int32_t left;
    } cases[] = {{0x10001, 0}, {0x10002, 4000 - width}, {0x30003, (4000 - width) / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        state.anchor = c.anchor;
        Frame frame;
        ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 4000));
        EXPECT_NEAR(DUGetLineInfoHnd(&frame.data)[0].left, c.left, 1);
    }
}

TEST_F(FrameLayout, CharactersCarryPositionsCellsAndAnnotationIdsAndTheFrameItsTextRange) {
    const uint32_t first = text(u"ab");
    builder.beginTag(DU_ANNOTATION_TAG, 7);
    text(u"cd");
    builder.endTag(DU_ANNOTATION_TAG, 7);
    const uint32_t last = text(u"efg");
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    DUCharInfo chars{};
    ASSERT_EQ(DUGetCharInfo(&chars, 0, &frame.data), DU_OK);
    ASSERT_EQ(chars.count, 7u);
    EXPECT_EQ(std::vector<uint16_t>(chars.annotations, chars.annotations + 7),
              (std::vector<uint16_t>{DU_NO_ANNOTATION, DU_NO_ANNOTATION, 7, 7, DU_NO_ANNOTATION,
                                     DU_NO_ANNOTATION, DU_NO_ANNOTATION}));
    const DULineInfo& line = DUGetLineInfoHnd(&frame.data)[0];
    EXPECT_EQ(chars.positions[0], 0);
    EXPECT_NEAR(chars.positions[2], widthOf(u"ab"), 1);
    EXPECT_EQ(chars.positions[7], line.width);
    // The frame's text runs from the first character of its first run to the last of its last.
    EXPECT_EQ(frame.data.first.left, LONG(first));
    EXPECT_EQ(frame.data.first.top, 0);
    EXPECT_EQ(frame.data.last.left, LONG(last));
    EXPECT_EQ(frame.data.last.top, 2);
    for (uint32_t i = 0; i < chars.count; ++i) {
        EXPECT_EQ(chars.rects[i].left, line.left + chars.positions[i]);
        EXPECT_EQ(chars.rects[i].right, line.left + chars.positions[i + 1]);
        EXPECT_EQ(chars.rects[i].bottom - chars.rects[i].top, line.height);
    }
}

TEST_F(FrameLayout, RunsOfEveryStyleKeepTheirPlacesInTheLineAtCoarseUnits) {
    // At 100 units to the inch a font's size is far from a whole number of units, so a run drawn
    // in one go comes out wider or narrower than it was laid out.
    constexpr uint32_t kCoarse = 100;
    block->unitsPerInchX = block->unitsPerInchY = block->unitsPerInchX2 = block->unitsPerInchY2 = kCoarse;
    // Small on the screen too, as a page is in a window: 100 units are 30 pixels.
    constexpr int kPixels = 30;
    SetWindowExtEx(canvas.dc(), int(kCoarse), int(kCoarse), nullptr);
    SetViewportExtEx(canvas.dc(), kPixels, kPixels, nullptr);
    const uint32_t first = item(ItemType::FontSize, 300);
    text(u"Plain, ");
    attribute(Attribute::Bold, true);
    text(u"bold, ");
    attribute(Attribute::Bold, false);
    attribute(Attribute::Italic, true);
    text(u"italic ");
    attribute(Attribute::Italic, false);
    text(u"and plain words, then bold and italic again, to make a long line.");
    item(ItemType::EndTextAtPoint);
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0, kCoarse));
    ASSERT_EQ(frame.data.lineCount, 1u);
    const DULineInfo& line = DUGetLineInfoHnd(&frame.data)[0];
    constexpr int32_t kX = 10, kY = 40;
    ASSERT_EQ(DUDisplayFrame(&frame.data, kX, kY, 0, 0), DU_OK);

    int inkRight = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.at(x, y) != RGB(255, 255, 255)) inkRight = std::max(inkRight, x);
    // The line ends where its layout says, to the pixel that the last glyph may overhang.
    const int lineRight = (kX + line.left + line.width) * kPixels / int(kCoarse);
    EXPECT_LE(inkRight, lineRight + 1);
    EXPECT_GE(inkRight, lineRight - 3);
}

using BulletMarks = TextDisplay;

TEST_F(BulletMarks, AskedForTheyBeginEachParagraphAndItsLinesHangAfterThem) {
    const std::u16string_view source = u"alpha beta gamma\ndelta";
    const uint32_t first = text(source);
    item(ItemType::EndTextAtPoint);
    finish();
    const int32_t twoWords = widthOf(u"alpha beta");
    struct Case {
        uint32_t flags;
        bool marked;
    };
    for (const Case c : {Case{0, false}, Case{DU_FRAME_BULLETS | DU_FRAME_NO_BULLETS, false},
                         Case{DU_FRAME_BULLETS, true}}) {
        SCOPED_TRACE(c.flags);
        Frame frame;
        DUFrameRequest r = request(first, twoWords + widthOf(u"\u2022") + 200);
        r.frameFlags = c.flags;
        ASSERT_EQ(DUCreateFrame(&frame.data, &r, &state, &state, nullptr), DU_OK);
        ASSERT_EQ(frame.data.lineCount, 3u);
        const DULineInfo* lines = DUGetLineInfoHnd(&frame.data);
        EXPECT_EQ(charactersOf(frame.data, 1, source), u"gamma");
        // The mark and a gap of half an em (the em of 12 points is 240 units) come first; the
        // wrapped line hangs as far in as the first, and the next paragraph starts anew.
        const int32_t hang = c.marked ? widthOf(u"\u2022") + 120 : 0;
        for (uint16_t line = 0; line < 3; ++line) EXPECT_NEAR(lines[line].left, hang, 2) << line;
        EXPECT_NEAR(frame.data.width, hang + twoWords, 2);

        // Drawn with marks: ink left of the text on the first and third lines alone.
        if (!c.marked) continue;
        PatBlt(canvas.dc(), 0, 0, 7200, 4800, WHITENESS);
        ASSERT_EQ(DUDisplayFrame(&frame.data, 0, 0, 0, 0), DU_OK);
        const auto inkBeforeText = [&](uint16_t line) {
            const int32_t unitsPerPixel = int32_t(kUnits) / 96;
            const int32_t right = std::max(1, lines[line].left / unitsPerPixel - 1);
            const std::string pixels = canvas.art(0, lines[line].top / unitsPerPixel, right,
                                                  (lines[line].top + lines[line].height) / unitsPerPixel);
            return pixels.find_first_not_of(".\n") != std::string::npos;
        };
        EXPECT_TRUE(inkBeforeText(0));
        EXPECT_FALSE(inkBeforeText(1));
        EXPECT_TRUE(inkBeforeText(2));
    }
}

}  // namespace
}  // namespace figeng_test
