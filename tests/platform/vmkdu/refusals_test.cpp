// What the library refuses: null, stale and foreign handles, bad sizes and units, and
// coordinates at the limits of 32 bits.

#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "text_fixture.h"

namespace figeng_test {
namespace {

using Refusals = TextDisplay;

TEST_F(Refusals, FontsThatAreNotLiveAreRefused) {
    DUFont font{};
    EXPECT_EQ(DUCreateFont(record.get(), 1, &state.font, &font), DU_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, nullptr, &font), DU_ERROR_BAD_ARGUMENT);
    ASSERT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &state.font, &font), DU_OK);
    // Taken while the font is live, so it keeps the handle's old contents whatever DUDestroyFont
    // does to the original.
    const DUFont copy = font;
    EXPECT_GT(DUGetTextWidth(record.get(), &font, u"abc", 3), 0);
    ASSERT_EQ(DUDestroyFont(record.get(), &font), DU_OK);

    DUFont forged = copy;
    // Points at readable memory that DUCreateFont never returned, so a non-null object pointer
    // alone must not make a font acceptable.
    forged.object = reinterpret_cast<DUFontObject*>(&forged);
    for (const DUFont* f : std::array<const DUFont*, 3>{nullptr, &copy, &forged}) {
        // The width call has no status to return and answers 0 when it refuses, which is why the
        // live font was first shown to give more than 0.
        EXPECT_EQ(DUGetTextWidth(record.get(), f, u"abc", 3), 0);
        EXPECT_NE(DUTextOut(record.get(), f, 0, 0, u"abc", 3, 0, 0, 0), DU_OK);
    }
    EXPECT_EQ(DUDestroyFont(record.get(), &font), DU_ERROR_BAD_HANDLE);
    DUFont stale = copy;
    EXPECT_EQ(DUDestroyFont(record.get(), &stale), DU_ERROR_BAD_HANDLE);
}

TEST_F(Refusals, FramesThatAreNotLiveAreRefused) {
    const uint32_t first = text(u"text");
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    DUCharInfo chars{};
    // The frame is still live here, so the error is about part 1; once the frame is gone, the
    // valid part 0 gives a handle error instead.
    EXPECT_EQ(DUGetCharInfo(&chars, 1, &frame.data), DU_ERROR_BAD_ARGUMENT);
    const DUFrameData copy = frame.data;
    ASSERT_EQ(DUDestroyFrame(&frame.data), DU_OK);

    DUFrameData stale = copy;
    DUFrameData foreign{};
    // A frame filled with a non-zero pattern stands for one the library never made: it is not
    // null, but none of its fields come from DUCreateFrame.
    std::memset(&foreign, 0x5A, sizeof foreign);
    // The last entry is the destroyed frame itself, so destroying the same frame twice is covered
    // along with the copy made before.
    for (DUFrameData* f : std::array<DUFrameData*, 4>{nullptr, &stale, &foreign, &frame.data}) {
        EXPECT_EQ(DUGetLineInfoHnd(f), nullptr);
        EXPECT_EQ(DUGetCharInfo(&chars, 0, f), DU_ERROR_BAD_HANDLE);
        EXPECT_EQ(DUDisplayFrame(f, 0, 0, 0, 0), DU_ERROR_BAD_HANDLE);
        EXPECT_EQ(DUDestroyFrame(f), DU_ERROR_BAD_HANDLE);
    }
}

TEST_F(Refusals, FrameRequestsWithoutStoreUnitsOrTextFail) {
    const uint32_t first = text(u"text");
    finish();
    Frame frame;
    // Each bad request starts from a complete one and spoils one thing, so the error can be put
    // down to that alone.
    DUFrameRequest noUnits = request(first, 0);
    noUnits.unitsY = 0;
    EXPECT_EQ(DUCreateFrame(&frame.data, &noUnits, &state, &state, nullptr), DU_ERROR_BAD_ARGUMENT);
    DUFrameRequest noRecord = request(first, 0);
    noRecord.record = nullptr;
    EXPECT_EQ(DUCreateFrame(&frame.data, &noRecord, &state, &state, nullptr), DU_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(DUCreateFrame(&frame.data, nullptr, &state, &state, nullptr), DU_ERROR_BAD_ARGUMENT);
    // The request is well formed but its text position lies beyond the items, which is reported as
    // a store error and not as a bad argument.
    const DUFrameRequest pastTheEnd = request(first + 1000, 0);
    EXPECT_EQ(DUCreateFrame(&frame.data, &pastTheEnd, &state, &state, nullptr), DU_ERROR_STORE);
    // None of the failed calls may leave a frame behind that passes for a live one.
    EXPECT_EQ(DUGetLineInfoHnd(&frame.data), nullptr);
}

TEST_F(Refusals, HugeSizesAndCountsStayBounded) {
    // A text run that claims more units than the store holds, and a box as wide as can be.
    const uint32_t first = item(ItemType::TextRun, 0, 0xFFFFFFFF);
    text(u"kept");
    item(ItemType::FontSize, 0x7FFF);
    text(u"big");
    item(ItemType::EndTextAtPoint);
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, INT32_MAX));
    ASSERT_EQ(frame.data.lineCount, 1u);
    // The 4 letters of "kept" and the 3 of "big" make 7, so the run with the false length adds no
    // characters.
    EXPECT_EQ(DUGetLineInfoHnd(&frame.data)[0].charCount, 7u);
    EXPECT_GT(frame.data.height, 0);

    DUFontRequest huge = state.font;
    // As a signed 16-bit number this is -32768, whose positive counterpart does not fit in 16
    // bits; the line height must still come out positive.
    huge.size = 0x8000;  // the largest magnitude a signed size can have
    DUFont font{};
    ASSERT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &huge, &font), DU_OK);
    EXPECT_GT(font.lineHeight, 0);
    EXPECT_EQ(DUTextOut(record.get(), &font, INT32_MAX, INT32_MIN, u"x", 1, 0, 0, 0), DU_OK);
    DUDestroyFont(record.get(), &font);
}

TEST_F(Refusals, CoordinatesAtTheLimitsDrawNothingAndDoNotFail) {
    const uint32_t first = text(u"edge");
    item(ItemType::EndTextAtPoint);
    finish();
    Frame frame;
    ASSERT_NO_FATAL_FAILURE(layOut(frame, first, 0));
    // Turns are in tenths of a degree, so 900 and -2700 are the same quarter turn, reached from
    // opposite signs and at different corners of the range.
    for (const auto& [x, y, turn] :
         {std::array{INT32_MAX, INT32_MAX, 0}, std::array{INT32_MIN, INT32_MIN, 900},
          std::array{INT32_MAX, INT32_MIN, -2700}}) {
        EXPECT_EQ(DUDisplayFrame(&frame.data, x, y, turn, 0), DU_OK);
    }
    // The canvas must still be white in every pixel, so no coordinate has wrapped round into view.
    EXPECT_EQ(canvas.count(RGB(255, 255, 255)), canvas.width() * canvas.height());
    // Any escapement counts modulo a full turn.
    EXPECT_EQ(DUDisplayFrame(&frame.data, 2000, 2000, INT32_MIN, 0), DU_OK);
    // INT32_MIN leaves -848 after whole turns of 3600, that is -84.8 degrees, and the text drawn
    // there must leave marks on the canvas.
    EXPECT_LT(canvas.count(RGB(255, 255, 255)), canvas.width() * canvas.height());
}

TEST_F(Refusals, PalettesAreCheckedAndResolveIndexedTextColours) {
    DUPALETTE palette = nullptr;
    // All 257 entries really exist, so it is the count that is refused and not the pointer.
    std::vector<uint32_t> many(257, 0);
    const DUPaletteRequest tooMany{257, many.data()};
    EXPECT_EQ(DUCreatePalette(record.get(), &tooMany, &palette), DU_ERROR_BAD_ARGUMENT);
    // A null pointer is refused here because two colours are promised; with a count of 0, further
    // down, it is accepted.
    const DUPaletteRequest missing{2, nullptr};
    EXPECT_EQ(DUCreatePalette(record.get(), &missing, &palette), DU_ERROR_BAD_ARGUMENT);

    // Red is in the lowest byte, so entry 0 is red and entry 1 blue. A mix-up of index or byte
    // order would draw red, and the count of blue pixels would fail.
    const uint32_t colours[] = {0x000000FF, 0x00FF0000};
    const DUPaletteRequest two{2, colours};
    ASSERT_EQ(DUCreatePalette(record.get(), &two, &palette), DU_OK);
    ASSERT_EQ(DUSelectPalette(record.get(), palette), DU_OK);
    // Index 1 of the palette is blue.
    DUSetTextColor(block.get(), 0x01000001);
    DUFont font{};
    ASSERT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &state.font, &font), DU_OK);
    // Sets the reference point to the top left corner of the text, so the blocks extend right and
    // down from the given position.
    SetTextAlign(canvas.dc(), TA_TOP | TA_LEFT);
    // Full block characters give solid areas, whose pixels have exactly the palette's blue; thin
    // letters could consist mostly of blended edge pixels.
    ASSERT_EQ(DUTextOut(record.get(), &font, 1440, 1440, u"\u2588\u2588", 2, 0, 0, 0), DU_OK);
    DUDestroyFont(record.get(), &font);
    EXPECT_GT(canvas.count(RGB(0, 0, 255)), 20);

    // The palette is still selected at this point, and deleting it must succeed all the same;
    // afterwards its handle can be neither deleted again nor selected.
    ASSERT_EQ(DUDeletePalette(record.get(), palette), DU_OK);
    EXPECT_EQ(DUDeletePalette(record.get(), palette), DU_ERROR_BAD_HANDLE);
    EXPECT_EQ(DUSelectPalette(record.get(), palette), DU_ERROR_BAD_HANDLE);

    DUPALETTE standard = nullptr;
    const DUPaletteRequest none{0, nullptr};
    ASSERT_EQ(DUCreatePalette(record.get(), &none, &standard), DU_OK);
    EXPECT_EQ(DUDeletePalette(record.get(), standard), DU_OK);
}

TEST_F(Refusals, ScrollBarsAndAnnotationClicksReachTheHost) {
    ASSERT_EQ(DUEnableVScroll(record.get(), 1), DU_OK);
    ASSERT_EQ(DUSetVScrollRange(record.get(), 0, 5000), DU_OK);
    ASSERT_EQ(DUSetVScrollPage(record.get(), 700), DU_OK);
    ASSERT_EQ(DUSetVScrollPos(record.get(), 1200), DU_OK);
    // A range whose lower end lies above its upper end is refused, here 10 to 0.
    EXPECT_EQ(DUSetHScrollRange(record.get(), 10, 0), DU_ERROR_BAD_ARGUMENT);
    DUScrollBar bar{};
    // The second argument picks the bar: 1 is the vertical one set above, 0 the horizontal one,
    // which was never enabled, and 2 is neither.
    ASSERT_EQ(DUGetScrollBar(record.get(), 1, &bar), DU_OK);
    EXPECT_EQ(bar.enabled, 1u);
    EXPECT_EQ(bar.rangeMax, 5000);
    EXPECT_EQ(bar.page, 700);
    EXPECT_EQ(bar.position, 1200);
    ASSERT_EQ(DUGetScrollBar(record.get(), 0, &bar), DU_OK);
    EXPECT_EQ(bar.enabled, 0u);
    EXPECT_EQ(DUGetScrollBar(record.get(), 2, &bar), DU_ERROR_BAD_ARGUMENT);
    // The engine's own fields of the block are untouched.
    EXPECT_EQ(block->unitsPerInchY2, kUnits);
    EXPECT_EQ(block->fontCache, nullptr);

    struct Click {
        uint32_t kind = 0;
        uint16_t id = 0;
    } click;
    // The lambda captures nothing, so it can serve as a plain function pointer; it reaches click
    // only through the context given beside it.
    DUAnnotationReceiver receiver{[](void* context, uint32_t kind, uint16_t id, const void*) {
                                      *static_cast<Click*>(context) = {kind, id};
                                  },
                                  &click};
    // Kind and id must arrive unchanged. Kind 3 is refused below with the same receiver, so the
    // refusal there is due to the kind.
    ASSERT_EQ(DUANAnnoEvent(&receiver, 2, 17, nullptr), DU_OK);
    EXPECT_EQ(click.kind, 2u);
    EXPECT_EQ(click.id, 17);
    EXPECT_EQ(DUANAnnoEvent(&receiver, 3, 17, nullptr), DU_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(DUANAnnoEvent(nullptr, 1, 17, nullptr), DU_ERROR_BAD_ARGUMENT);
}

TEST_F(Refusals, AHostFontCacheLosesItsGlyphTables) {
    FontCache cache{};
    // The test does not free this block itself: DUFreeFontCache is handed it and must clear the
    // cache's pointer, so that a second call with no tables succeeds.
    cache.glyphTables = HeapAlloc(GetProcessHeap(), 0, 64);
    ASSERT_NE(cache.glyphTables, nullptr);
    EXPECT_EQ(DUFreeFontCache(&cache, cache.glyphTables), DU_OK);
    EXPECT_EQ(cache.glyphTables, nullptr);
    EXPECT_EQ(DUFreeFontCache(&cache, nullptr), DU_OK);
    EXPECT_EQ(DUFreeFontCache(nullptr, nullptr), DU_ERROR_BAD_ARGUMENT);
}

}  // namespace
}  // namespace figeng_test
