// Text output of the sink in a fixed-pitch font: texts measured and wrapped, lines drawn turned,
// frames laid out, shown and given back, and the answers to the frames' object questions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "figeng/items.h"
#include "figeng/records/document.h"
#include "foundation/error/exception.h"
#include "gdi/sink/text_wrapper.h"
#include "sink_fixture.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vector/shape/vrect.h"
#include "vector/style/font.h"
#include "vector/style/style.h"
#include "vmkch/vmkch.h"
#include "win32/png.h"

namespace figeng::testing {
namespace {

// Exercises the sink's text calls without a pipeline, against a font in which every character has
// the same advance. The fixture measures that advance and the line height once, and the tests
// state widths, breaks and positions as multiples of them. Plain texts go through createText,
// drawText and releaseText; frames go through createFrame, displayFrame and destroyFrame and take
// their runs from the builder's document, which must be finished first. The last tests put object
// questions straight to the sink's text wrapper. Results are read from canvas pixels, from the
// calls the layer recorded, or from the returned records.
constexpr float kQuarterTurn = 1.5707964f;

// The constructor opens the section and leaves it open, so a test adds its runs and tags first and
// then calls finishStore() before it lays out a frame.
class SinkText : public SinkTest {
  protected:
    SinkText() {
        builder.beginSection();
        kes::Font font;
        font.setFaceName(u"Liberation Mono");
        // 256 twentieths of a point at 1440 units per inch is an em of 256 units: the library's
        // measuring size, so each advance is a whole number of units.
        font.setSize(256);
        style.setFont(font);
        style.setTextBrush(kes::Brush(0x000000, 0));
        // This one call fills both measures, since widthOf() also stores the font's line height as
        // a side effect.
        advance = widthOf(u"M");
    }

    /// The library's width of a text in the style's font, at the section's units.
    int32_t widthOf(std::u16string_view text) {
        // The units go into the block before the font is created, so that the font is measured at
        // the section's 1440 units per inch.
        block->unitsPerInchX = block->unitsPerInchY = kUnits;
        DUFontRequest request{};
        std::u16string_view face = u"Liberation Mono";
        // Copies no terminator. The request was zero-filled above, so the name still ends in a
        // zero.
        std::copy(face.begin(), face.end(), request.face);
        request.size = 256;
        DUFont font{};
        DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &request, &font);
        const int32_t width = DUGetTextWidth(record.get(), &font, text.data(), uint32_t(text.size()));
        // Taken before the font is destroyed below.
        lineHeight = font.lineHeight;
        DUDestroyFont(record.get(), &font);
        return width;
    }

    // Returns the id of the new item, which createFrame() takes as the start of the frame's text.
    uint32_t textRun(std::u16string_view units) {
        return builder.add(itemCode(ItemType::TextRun), [&](auto& data) {
            const host::IdSpan span = data.text(units);
            return CHChangeItem{0, span.first, span.count, 0};
        });
    }
    // The end-of-document item has to lie inside the section, so it is added before the section
    // closes.
    void finishStore() {
        builder.endOfDocument();
        builder.endSection();
    }
    /// The frame of a document holding this one text, laid out unscaled in box.
    kes::TextFrameRecord* frameOf(std::u16string_view text, const kes::VRect& box) {
        // The run is added before the store is finished. The result rectangle is dropped, so
        // callers that need the measured size call createFrame() themselves.
        const uint32_t first = textRun(text);
        finishStore();
        kes::VRect result;
        return sink->createFrame(first, 0, 1.0f, 1.0f, 0, 0, 1.0f, &box, &result, &style);
    }

    /// Rows (or, across, columns) of the canvas with ink, grouped into bands with blank between.
    int inkBands(bool across) const {
        // A band is counted at its first inked row, so rows that read blank, ink, ink, blank, ink
        // give 2.
        int bands = 0;
        bool inBand = false;
        const int n = across ? canvas.width() : canvas.height();
        for (int i = 0; i < n; ++i) {
            bool ink = false;
            const int m = across ? canvas.height() : canvas.width();
            // Stops at the first inked pixel, as one is enough to mark the whole row or column.
            for (int j = 0; j < m && !ink; ++j)
                ink = (across ? canvas.at(i, j) : canvas.at(j, i)) != RGB(255, 255, 255);
            if (ink && !inBand) ++bands;
            inBand = ink;
        }
        return bands;
    }

    kes::BasicStyle style;
    // Width of one character in units. The pitch is fixed, so n characters on a line measure n *
    // advance.
    int32_t advance = 0;
    int32_t lineHeight = 0;
};

TEST_F(SinkText, CreateTextDropsCarriageReturnsAndWrapsAtWordsThatFit) {
    struct Case {
        std::u16string text;
        // Zero turns wrapping off; otherwise this is the wrap width, counted in characters.
        uint32_t wrapInAdvances;
        std::u16string stored;
        // Width of the widest line after wrapping, which may exceed the wrap width when a single
        // word does.
        int32_t widthInAdvances;
        int32_t lines;
    };
    // At 7 characters "one two" just fits and "three" does not, so the blank before it becomes the
    // line break and the widest line is 7. A line break at the very end adds no line to the
    // height, and an empty text is still one line high.
    const Case cases[] = {
        {u"ab\r\ncd", 0, u"ab\ncd", 2, 2},
        {u"one two three", 7, u"one two\nthree", 7, 2},
        {u"one two three", 0, u"one two three", 13, 1},
        // A word wider than the box stays whole, also when it is the last one.
        {u"enormous", 3, u"enormous", 8, 1},
        {u"a enormous b", 3, u"a\nenormous\nb", 8, 3},
        {u"ab\n", 0, u"ab\n", 2, 1},
        {u"", 0, u"", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        // The box starts without any size, so the width and height checked below come from
        // createText().
        kes::VRect box(100, 100, 0, 0, 0x10001);
        kes::TextHandle* handle =
            sink->createText(c.wrapInAdvances * uint32_t(advance), c.text, &box, &style, 99);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->marker, kes::kTextHandleMarker);
        ASSERT_EQ(handle->length, c.stored.size());
        // Reads one unit past the length to check the terminating zero as well.
        EXPECT_EQ(std::u16string(handle->text, handle->length + 1), c.stored + u'\0');
        EXPECT_EQ(handle->lineHeight, uint32_t(lineHeight));
        EXPECT_EQ(handle->extra, 99u);
        EXPECT_EQ(box.width(), c.widthInAdvances * advance);
        EXPECT_EQ(box.height(), c.lines * lineHeight);
        sink->releaseText(handle);
    }
}

TEST_F(SinkText, LinesOfADrawnTextFollowTheTurnOfTheBoxWithoutOverprinting) {
    const std::u16string text = u"MM\nMM";
    kes::VRect box(3600, 2400, 0, 0, 0x10001);
    // Created once and drawn at each angle. The call also sizes the box, which the loop then only
    // turns.
    kes::TextHandle* handle = sink->createText(0, text, &box, &style, 0);
    struct Case {
        float angle;
        bool linesAcross;
    };
    // Unturned lines lie one below the other and are counted in rows. At a quarter and at three
    // quarters of a turn they stand side by side and are counted in columns.
    for (const Case& c : {Case{0.0f, false}, Case{kQuarterTurn, true}, Case{3 * kQuarterTurn, true}}) {
        SCOPED_TRACE(c.angle);
        // The canvas is mapped: 15 units to the pixel.
        PatBlt(canvas.dc(), 0, 0, canvas.width() * 15, canvas.height() * 15, WHITENESS);
        // Sets the angle outright and does not add to the last one, so the rounds do not depend on
        // each other.
        box.setRotation(c.angle);
        sink->drawText(handle, &box, &style);
        // Two lines one line height apart, side by side across the text's direction.
        EXPECT_EQ(inkBands(c.linesAcross), 2);
        const std::string picture = std::string(FIGENG_BINARY_DIR) + "/sink_text_turned_" +
                                    std::to_string(std::lround(c.angle * 180.0f / 3.1415927f)) + ".png";
        figeng_png::saveRect(canvas.dc(), RECT{0, 0, canvas.width(), canvas.height()}, picture.c_str());
    }
    // Drawing gave back the output context and the handles it had taken from the layer.
    EXPECT_EQ(block->outputContext, nullptr);
    EXPECT_EQ(layer->handlesOut, 0);
    sink->releaseText(handle);
    // An all-zero handle stands for one that has already been given back. Both calls answer it
    // with an exception.
    kes::TextHandle released{};
    EXPECT_THROW(sink->drawText(&released, &box, &style), kes::Exception);
    EXPECT_THROW(sink->releaseText(&released), kes::Exception);
}

TEST_F(SinkText, ASectionWithItsOwnPaletteDrawsPaletteColoursFromItAndCanHandItOver) {
    kes::Palette colours;
    // Entry 3 is green and the other entries are black, so green pixels can only come from looking
    // up index 3.
    std::vector<uint32_t> table(16, 0x000000);
    table[3] = 0x00FF00;
    colours.setColors(table);
    kes::BasicStyle indexed;
    indexed.setFont(*style.getFont());
    indexed.setTextBrush(kes::Brush(0x01000003, 0));  // palette entry 3
    DrawRequest request{};
    struct Case {
        uint32_t flags;
        bool handOver;
        COLORREF ink;
    };
    // Flags 0x2 take the document's palette; with 0x1 as well the default one, where an index is
    // read as a plain colour.
    for (const Case& c : {Case{0x2, false, RGB(0, 255, 0)}, Case{0x3, true, RGB(3, 0, 0)}}) {
        SCOPED_TRACE(c.flags);
        // Ends the previous round's section, so that beginSection() below takes up the new flags
        // and palette.
        sink->stop();
        sink->setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &facts);
        facts.sectionFlags = c.flags;
        facts.palette = &colours;
        block->paletteHandOver = c.handOver ? 1 : 0;
        setPointer(kes::SINK_POINTER_PROPERTY, &request);
        sink->beginSection();
        // Wipes the previous round's ink, which the count below would otherwise include. The size
        // is in logical units, 15 to the pixel.
        PatBlt(canvas.dc(), 0, 0, canvas.width() * 15, canvas.height() * 15, WHITENESS);
        kes::VRect box(1440, 1440, 0, 0, 0x10001);
        kes::TextHandle* text = sink->createText(0, u"MMMM", &box, &indexed, 0);
        sink->drawText(text, &box, &indexed);
        sink->releaseText(text);
        // With flags 0x2 the index gives the table's green. With 0x3 the value 3 is left as a
        // plain colour, a red of 3, hence RGB(3, 0, 0).
        EXPECT_GT(canvas.count(c.ink), 0);
        // The request receives a palette only in the round that asks for the handover. The first
        // round must leave it null.
        EXPECT_EQ(request.palette != nullptr, c.handOver);
    }
    // The handed-over palette is the request's: the sink's stop leaves it alive.
    sink->stop();
    // The test owns the palette by now and has to delete it. Success shows that stop() had not
    // already done so.
    EXPECT_EQ(DUDeletePalette(record.get(), request.palette), DU_OK);
}

TEST_F(SinkText, FontsTakeTheStyleFaceCutToTheRequestAndANullStyleSetsNothing) {
    kes::Font font;
    // 70 characters are more than the request holds: 63 are kept and the last place stays for the
    // terminator.
    const std::u16string longFace(70, u'x');
    font.setFaceName(longFace.c_str());
    font.setWeight(700);
    font.setSlant(2);
    font.setSize(300);
    kes::BasicStyle longStyle;
    longStyle.setFont(font);
    longStyle.setCharAttribute(0x55);
    kes::VRect box;
    kes::TextHandle* handle = sink->createText(0, u"a", &box, &longStyle, 0);
    // A reference into the wrapper and not a copy, so after the second createText() it shows that
    // call's request.
    const DUFontRequest& request = sink->textWrapper()->fontRequest();
    EXPECT_EQ(std::u16string(request.face), std::u16string(63, u'x'));
    EXPECT_EQ(request.attributes, uint32_t(DU_FONT_BOLD | DU_FONT_ITALIC));
    EXPECT_EQ(request.size, 300);
    EXPECT_EQ(record->fontSize, 300);
    EXPECT_EQ(record->hostValue, 0x55u);
    sink->releaseText(handle);

    // Cleared so that a write by the next call would show. With a null style it stays 0, and the
    // face of the text before remains in the request.
    record->hostValue = 0;
    handle = sink->createText(0, u"a", &box, nullptr, 0);
    EXPECT_EQ(std::u16string(request.face), std::u16string(63, u'x'));
    EXPECT_EQ(request.textColour, 0u);
    EXPECT_EQ(request.backgroundMode, uint32_t(TRANSPARENT));
    EXPECT_EQ(record->hostValue, 0u);
    sink->releaseText(handle);
}

TEST_F(SinkText, FramesTakeScaledUnitsAndALineSpacingRatio) {
    const uint32_t first = textRun(u"MMM");
    finishStore();
    struct Case {
        float scaleX;
        float scaleY;
        float lineScale;
        uint32_t unitsX;
        uint32_t unitsY;
        uint32_t ratio;
    };
    // Units are divided by the scale: 1440 / 2 = 720 and 1440 / 0.5 = 2880, while a scale of 0
    // counts as 1 and leaves 1440. The ratio holds the numerator in its high word and the
    // denominator in its low word: 15000 / 10000 = 1.5 and 20000 / 5000 = 4. A spacing of 1 is
    // stored as 1 to 1.
    const Case cases[] = {
        {2.0f, 1.0f, 1.5f, 720, 1440, 15000u << 16 | 10000u},
        {0.0f, 0.5f, 4.0f, 1440, 2880, 20000u << 16 | 5000u},
        {1.0f, 1.0f, 1.0f, 1440, 1440, 0x10001u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineScale);
        const kes::VRect box(1440, 1440, 4000, 1000, 0x10001);
        kes::VRect result;
        kes::TextFrameRecord* frame =
            sink->createFrame(first, 0, c.scaleX, c.scaleY, 0, 0, c.lineScale, &box, &result, &style);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->marker, kes::kTextFrameMarker);
        EXPECT_EQ(frame->effectiveUnitsX, c.unitsX);
        EXPECT_EQ(frame->effectiveUnitsY, c.unitsY);
        // The unscaled units are kept beside the effective ones.
        EXPECT_EQ(frame->units[0], kUnits);
        EXPECT_EQ(frame->units[3], kUnits);
        EXPECT_EQ(frame->scaleRatio, c.ratio);
        EXPECT_EQ(block->frameScaleRatio, c.ratio);
        EXPECT_EQ(frame->textId, first);
        sink->destroyFrame(frame);
    }
    const kes::VRect box(0, 0, 100, 100, 0x10001);
    kes::VRect result;
    // Unlike a zero scale, a negative one is refused with an exception.
    EXPECT_THROW(sink->createFrame(first, 0, -1.0f, 1.0f, 0, 0, 1.0f, &box, &result, &style), kes::Exception);
}

TEST_F(SinkText, AFrameWhoseStyleHasNoFontMeasuresAlikeWhateverTextCameBefore) {
    // A chart title is such a frame: laid out again after a legend's texts in a large font, it
    // must keep the size it had before them.
    const uint32_t first = textRun(u"MMM MMM");
    finishStore();
    // Has a text brush but no font, so the sink must find a font for the frame by itself.
    kes::BasicStyle fontless;
    fontless.setTextBrush(kes::Brush(0x000000, 0));
    const kes::VRect box(0, 0, 40000, 20000, 0x10001);
    // Lays out the same run afresh at each call and gives the frame back, so only state held by
    // the sink could make two results differ.
    const auto measured = [&] {
        kes::VRect result;
        kes::TextFrameRecord* frame =
            sink->createFrame(first, 0, 1.0f, 1.0f, 0, 0, 1.0f, &box, &result, &fontless);
        EXPECT_NE(frame, nullptr);
        if (frame != nullptr) sink->destroyFrame(frame);
        return std::pair{result.width(), result.height()};
    };
    const auto before = measured();
    // Without this check two empty measurements would compare as equal and the test would prove
    // nothing.
    ASSERT_GT(before.first, 0);

    kes::Font large;
    large.setFaceName(u"Liberation Mono");
    large.setSize(900);
    kes::BasicStyle largeStyle;
    largeStyle.setFont(large);
    kes::VRect textBox;
    // The text is released at once. It is created only so that the sink has last worked with the
    // large font.
    sink->releaseText(sink->createText(0, u"a", &textBox, &largeStyle, 0));
    EXPECT_EQ(measured(), before);
}

TEST_F(SinkText, AFrameTheLibraryRefusesIsNotHandedOut) {
    finishStore();
    // Without a chunk store the library cannot lay the frame out, and the sink returns null in
    // place of a half-made record.
    record->chunkStore = nullptr;
    const kes::VRect box(0, 0, 100, 100, 0x10001);
    kes::VRect result;
    EXPECT_EQ(sink->createFrame(1, 0, 1.0f, 1.0f, 0, 0, 1.0f, &box, &result, &style), nullptr);
    // Callers may pass such a null on: showing and destroying it do nothing, and no hotspot
    // appears.
    sink->displayFrame(nullptr, &box, &style);
    sink->destroyFrame(nullptr);
    EXPECT_EQ(sink->getHotspotCount(), 0);
}

TEST_F(SinkText, ATurnedFrameGetsHotspotsForItselfAndEachAnnotatedRun) {
    // Three runs make the line "abcde" with only "cd" tagged, so the annotated cell begins after
    // two characters and ends after four.
    const uint32_t first = textRun(u"ab");
    builder.beginTag(DU_ANNOTATION_TAG, 7);
    textRun(u"cd");
    builder.endTag(DU_ANNOTATION_TAG, 7);
    textRun(u"e");
    finishStore();
    kes::VRect box(1440, 2880, 4000, 400, 0x10001);
    box.setRotation(kQuarterTurn);
    kes::VRect result;
    kes::TextFrameRecord* frame = sink->createFrame(first, 0, 1.0f, 1.0f, 0, 0, 1.0f, &box, &result, &style);
    ASSERT_NE(frame, nullptr);
    sink->displayFrame(frame, &box, &style);
    EXPECT_GT(canvas.count(RGB(0, 0, 0)), 0);
    // The block's line-spacing ratio, set when the frame was created, is back at zero once the
    // frame has been shown.
    EXPECT_EQ(block->frameScaleRatio, 0u);

    ASSERT_EQ(sink->getHotspotCount(), 2);
    EXPECT_EQ(sink->getHotspot(0)->kind(), kes::HotspotKind::TextFrame);
    const auto* run = static_cast<const kes::VectorAnnotationHotspot*>(sink->getHotspot(1));
    ASSERT_EQ(run->kind(), kes::HotspotKind::Annotation);
    EXPECT_EQ(run->id(), 7);
    // The run's cell, from "c" to past "d", turned a quarter about the box's top-left corner:
    // (dx, dy) goes to (x + dy, y - dx).
    const DULineInfo& line = DUGetLineInfoHnd(reinterpret_cast<DUFrameData*>(frame->frameData))[0];
    const int32_t left = line.left + 2 * advance;
    const int32_t right = line.left + 4 * advance;
    const int32_t top = line.top;
    const int32_t bottom = line.top + line.height;
    // The corners follow the unturned cell: top left, top right, bottom right, bottom left. The
    // left offset moves y and the top offset moves x.
    const std::vector<std::pair<int32_t, int32_t>> expected{{1440 + top, 2880 - left},
                                                            {1440 + top, 2880 - right},
                                                            {1440 + bottom, 2880 - right},
                                                            {1440 + bottom, 2880 - left}};
    ASSERT_EQ(run->count(), 4);
    for (int i = 0; i < 4; ++i) {
        // One unit either way for the truncated cosine of a quarter turn in single precision.
        EXPECT_NEAR(run->points()[i].x, expected[size_t(i)].first, 1) << i;
        EXPECT_EQ(run->points()[i].y, expected[size_t(i)].second) << i;
    }
    sink->destroyFrame(frame);
}

TEST_F(SinkText, AFrameTooLowToReadIsShownAsALineInTheTextColourAlongItsText) {
    // 15 units are one pixel.
    kes::VRect box(1440, 1440, 4000, 15, 0x10001);
    // Laid out once, unturned. Only the box passed to displayFrame() changes between the cases.
    kes::TextFrameRecord* frame = frameOf(u"MMM", box);
    ASSERT_NE(frame, nullptr);
    struct Case {
        float angle;
        std::string line;
    };
    const Case cases[] = {
        // From the middle of the left edge, (1440, (1440 + 1455) / 2), along the three characters.
        {0.0f, "drawLine 1440 1447 " + std::to_string(1440 + 3 * advance) + " 1447 pen"},
        // A quarter turn runs the text up from the top-left corner; the left edge goes from there
        // to (1455, 1440), whose middle is (1447, 1440).
        {kQuarterTurn, "drawLine 1447 1440 1447 " + std::to_string(1440 - 3 * advance) + " pen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Emptied in each round, so the comparison below also proves that the line is the only
        // call made.
        layer->calls.clear();
        box.setRotation(c.angle);
        sink->displayFrame(frame, &box, &style);
        EXPECT_EQ(layer->calls, std::vector<std::string>{c.line});
    }
    // The line exists only as a recorded call, so black pixels here could only be glyphs.
    EXPECT_EQ(canvas.count(RGB(0, 0, 0)), 0);
    // One hotspot for each of the two displays: a frame reduced to a line still gets its own, and
    // showing it again adds another.
    EXPECT_EQ(sink->getHotspotCount(), 2);
    sink->destroyFrame(frame);
}

TEST_F(SinkText, TextsAndFramesOutliveTheDocumentAndGoBackWithoutALayer) {
    const kes::VRect box(1440, 1440, 4000, 1000, 0x10001);
    kes::TextFrameRecord* frame = frameOf(u"MMM", box);
    ASSERT_NE(frame, nullptr);
    kes::VRect textBox;
    kes::TextHandle* text = sink->createText(0, u"abc", &textBox, &style, 0);

    // Begins a new document while the frame and the text from before are still held. Both must
    // remain usable.
    sink->beginDocument();
    sink->displayFrame(frame, &box, &style);
    sink->stop();
    // With the layer gone, giving back the frame and the text must not depend on it.
    setPointer(kes::GDI_LAYER_PROPERTY, nullptr);
    EXPECT_NO_THROW(sink->destroyFrame(frame));
    EXPECT_NO_THROW(sink->releaseText(text));
}

TEST_F(SinkText, ATransformOfEmbeddedObjectsTakesOnlyTheRecordsInItsRangeAndUnlocksIt) {
    // The range says five records but holds one: a move by (100, 200).
    std::vector<std::byte> bytes(4 + sizeof(kes::TransformRecord));
    const uint32_t declared = 5;
    // The range begins with a 4-byte record count, followed by the records themselves.
    std::memcpy(bytes.data(), &declared, 4);
    kes::TransformRecord move;
    // The flags name the fields that count, here the two offsets.
    move.flags = uint32_t(kes::TransformFlag::OffsetX) | uint32_t(kes::TransformFlag::OffsetY);
    move.offsetX = 100;
    move.offsetY = 200;
    std::memcpy(bytes.data() + 4, &move, sizeof move);
    host::IdSpan range;
    builder.add(itemCode(ItemType::TextRun), [&](auto& data) {
        // Keeps the ids of the stored bytes for the question below, which names the range by first
        // id and count.
        range = data.vector(bytes);
        return CHChangeItem{0, range.first, range.count, 0};
    });
    finishStore();

    uint32_t in[DU_OBJECT_WORDS]{};
    uint32_t out[DU_OBJECT_WORDS]{};
    in[5] = range.first;
    in[6] = range.count;
    simpletogdi::TextWrapper& wrapper = *sink->textWrapper();
    EXPECT_EQ(wrapper.answerObject(DU_OBJECT_TRANSFORM, in, out), 0);
    // The point starts at the origin, so the result is the whole transform: (100, 200) if the one
    // stored record was applied and the four merely declared were not.
    POINT p{0, 0};
    wrapper.transforms().apply(p, p);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 200);
    // Starts at 1, so that a call which failed to write the count could not pass for zero open
    // locks.
    uint32_t locks = 1;
    CHGetOpenLockCount(builder.store(), &locks);
    EXPECT_EQ(locks, 0u);
}

TEST_F(SinkText, ObjectQuestionsAreAnsweredByKindAndFromTheSymbolCache) {
    uint32_t in[DU_OBJECT_WORDS]{};
    uint32_t out[DU_OBJECT_WORDS]{};
    simpletogdi::TextWrapper& wrapper = *sink->textWrapper();
    struct Kind {
        uint32_t kind;
        uint32_t subKind;
        uint32_t answer;
    };
    // Put into the answer word before each question. If it is still there afterwards, the wrapper
    // had no answer for that kind, although it returns 0 all the same.
    const uint32_t unchanged = 77;
    // Kinds 0 and 68 are answered for one sub-kind each and left alone for the other one tried.
    for (const Kind& k :
         {Kind{0, 1, DU_KIND_PARAGRAPH_END}, Kind{0, 2, unchanged}, Kind{68, 0x2E0014, DU_KIND_TEXT_END},
          Kind{68, 3, unchanged}, Kind{805, 0, DU_KIND_TEXT_END}, Kind{1025, 0, DU_KIND_TEXT_END},
          Kind{113, 0, DU_KIND_OBJECT}}) {
        SCOPED_TRACE(k.kind);
        in[4] = k.kind;
        in[5] = k.subKind;
        out[4] = unchanged;
        EXPECT_EQ(wrapper.answerObject(DU_OBJECT_KIND, in, out), 0);
        EXPECT_EQ(out[4], k.answer);
    }

    in[0] = 40;
    in[1] = 41;
    // No symbol has been defined for item 40 yet, so the call fails, copies the two ids from the
    // question and clears the size word.
    EXPECT_EQ(wrapper.answerObject(DU_OBJECT_MEASURE, in, out), -1);
    EXPECT_EQ(out[0], 40u);
    EXPECT_EQ(out[1], 41u);
    EXPECT_EQ(out[4], 0u);

    kes::Symbol symbol;
    symbol.setBeginItemId(40);
    symbol.setEndItemId(45);
    // Both edges count, so the size is 110 - 10 + 1 = 101 by 70 - 20 + 1 = 51.
    symbol.setBounds(10, 20, 110, 70);
    sink->defineSymbol(symbol);
    EXPECT_EQ(wrapper.answerObject(DU_OBJECT_MEASURE, in, out), 0);
    // Once the symbol is found, the answer carries its end item, 45, in place of the id that was
    // asked for.
    EXPECT_EQ(out[0], 45u);
    EXPECT_EQ(out[1], 0xFFFFFFFFu);
    EXPECT_EQ(out[4], 101u);
    EXPECT_EQ(out[5], 51u);
    // Preset to a value other than zero, to show that question 6 really clears the word.
    out[0] = 9;
    EXPECT_EQ(wrapper.answerObject(6, in, out), 0);
    EXPECT_EQ(out[0], 0u);
}

TEST_F(SinkText, AnEmbeddedSymbolIsDrawnAtItsPlaceInTheFrameAndBackFromAFlippedEdge) {
    const kes::Brush fill(0x00FF00, 0);
    kes::Symbol symbol;
    symbol.setBeginItemId(40);
    symbol.setBounds(0, 0, 99, 49);
    symbol.useBrush(&fill);
    // The figure's first point is the symbol's origin, so the first point drawn is the place where
    // the symbol was put.
    symbol.addPoint(0, 0, true);
    symbol.addPoint(99, 0, true);
    symbol.addPoint(0, 49, true);
    symbol.endFigure(true);
    sink->defineSymbol(symbol);
    simpletogdi::TextWrapper& wrapper = *sink->textWrapper();
    wrapper.setCurrentBox(kes::VRect(1000, 2000, 500, 500, 0x10001));
    uint32_t in[DU_OBJECT_WORDS]{};
    uint32_t out[DU_OBJECT_WORDS]{};
    in[0] = 40;
    // The offset within the frame: box (1000, 2000) plus (10, 20) puts the unflipped symbol at
    // (1010, 2020). Flipped, it starts its own width or height earlier: 1010 - 100 = 910, or 2020
    // - 50 = 1970.
    in[8] = 10;
    in[9] = 20;
    struct Case {
        uint32_t sectionFlags;
        POINT firstPoint;
    };
    // The symbol is 100 by 50; a section flipped horizontally (0x8) or vertically (0x4) places it
    // back from its right or bottom edge.
    for (const Case& c : {Case{0, {1010, 2020}}, Case{0x8, {910, 2020}}, Case{0x4, {1010, 1970}}}) {
        SCOPED_TRACE(c.sectionFlags);
        // Takes effect without a new beginSection(), so the wrapper reads the flags when it draws.
        facts.sectionFlags = c.sectionFlags;
        layer->calls.clear();
        EXPECT_EQ(wrapper.answerObject(DU_OBJECT_DRAW, in, out), 0);
        ASSERT_EQ(layer->calls.size(), 1u);
        // A reverse search limited to position 0 matches only at the start, so this tests the
        // prefix of the recorded call.
        EXPECT_EQ(layer->calls[0].rfind("drawPolygon", 0), 0u);
        ASSERT_FALSE(layer->lastPoints.empty());
        EXPECT_EQ(layer->lastPoints[0].x, c.firstPoint.x);
        EXPECT_EQ(layer->lastPoints[0].y, c.firstPoint.y);
    }
    // No symbol begins at item 41, so the question fails and nothing reaches the layer.
    in[0] = 41;
    layer->calls.clear();
    EXPECT_EQ(wrapper.answerObject(DU_OBJECT_DRAW, in, out), -1);
    EXPECT_TRUE(layer->calls.empty());
}

}  // namespace
}  // namespace figeng::testing
