// The text recorder measures with fixed metrics, so that later tests can work layouts out by
// hand.

#include <gtest/gtest.h>

#include <string>

#include "support/error_code.h"
#include "support/recorders/text_recorder.h"
#include "vector/shape/vrect.h"

namespace figeng::testing {
namespace {

using figeng::testing::codeOf;

// The measured string is rewritten in place, so a case holds both the text handed in and the text
// expected afterwards. A wrapWidth of 0 turns wrapping off.
struct MeasureCase {
    const char* name;
    std::u16string text;
    int32_t wrapWidth;
    std::u16string laidOut;
    int32_t width, height;
};

TEST(TextRecorder, MeasuresWithFixedMetricsAndWrapsAtTheLastSpaceThatFits) {
    // The sizes follow from 10 units per character and 20 per line, the width being that of the
    // widest line. "aaa bb" takes exactly 60 of the 60 allowed and still fits, and the space at
    // the break becomes the line feed.
    const MeasureCase cases[] = {
        {"lines at line feeds", u"ab\ncde", 0, u"ab\ncde", 30, 40},
        {"a trailing line feed adds no line", u"ab\n", 0, u"ab\n", 20, 20},
        {"no text", u"", 0, u"", 0, 0},
        {"two words fit", u"aaa bb cccc", 60, u"aaa bb\ncccc", 60, 40},
        {"a first word too wide", u"aaaaaaaa b", 30, u"aaaaaaaa\nb", 80, 40},
        {"unwrapped", u"aaa bb cccc", 0, u"aaa bb cccc", 110, 20},
    };
    const TextRecorder text;
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // measure puts its line breaks into this argument, so it gets a copy and the case stays as
        // written.
        std::u16string laidOut = c.text;
        const TextRecorder::Extent extent = text.measure(laidOut, c.wrapWidth);
        EXPECT_EQ(laidOut, c.laidOut);
        EXPECT_EQ(extent.width, c.width);
        EXPECT_EQ(extent.height, c.height);
    }
}

TEST(TextRecorder, HandlesDropCarriageReturnsAndAreRefusedOnceReleased) {
    TextRecorder text;
    kes::VRect box;
    kes::TextHandle* handle = text.createText(0, u"ab\r\ncd", &box, nullptr, 1);
    // Six characters go in and five remain, the carriage return being dropped.
    EXPECT_EQ(handle->length, 5u);
    EXPECT_EQ(std::u16string(handle->text, handle->length), u"ab\ncd");
    EXPECT_EQ(box.width(), 20);
    EXPECT_EQ(box.height(), 40);
    EXPECT_EQ(text.liveHandles(), 1);
    text.drawText(handle, &box, nullptr);
    text.releaseText(handle);
    EXPECT_EQ(text.liveHandles(), 0);
    EXPECT_EQ(codeOf([&] { text.drawText(handle, &box, nullptr); }), kes::ERROR_INVALID_STATE);
    // Create, draw, release and the refused second draw: a refused call is logged too.
    EXPECT_EQ(text.log.lines.size(), 4u);
    EXPECT_EQ(text.log.lines[0], "createText(0, \"ab\r\ncd\", given, -, 1)");
}

TEST(TextRecorder, FramesScaleTheirTextAndWrapAtTheBoxUnlessAskedForSingleLines) {
    TextRecorder text;
    text.setMetrics(10, 20);
    text.setFrameText(7, u"hello world");
    kes::VRect box(0, 0, 100, 0, kes::anchorCode(kes::Anchor::TopLeft));
    kes::VRect result;
    // "hello world" needs 110 and the box offers 100, so it breaks into two lines of 50 by 20.
    kes::TextFrameRecord* wrapped = text.createFrame(7, 0, 1.0f, 1.0f, 0, 0, 1.0f, &box, &result, nullptr);
    EXPECT_EQ(result.width(), 50);
    EXPECT_EQ(result.height(), 40);
    // The 2 asks for a single line: 11 characters at 10, doubled, give 220, and one doubled line
    // is 40 high.
    kes::TextFrameRecord* doubled = text.createFrame(7, 2, 2.0f, 2.0f, 0, 0, 1.0f, &box, &result, nullptr);
    EXPECT_EQ(result.width(), 220);
    EXPECT_EQ(result.height(), 40);
    EXPECT_EQ(text.liveFrames(), 2);
    text.destroyFrame(wrapped);
    text.destroyFrame(doubled);
    EXPECT_EQ(text.liveFrames(), 0);
    EXPECT_EQ(codeOf([&] { text.createFrame(7, 0, -1.0f, 1.0f, 0, 0, 1.0f, &box, &result, nullptr); }),
              kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { text.destroyFrame(doubled); }), kes::ERROR_INVALID_STATE);
}

}  // namespace
}  // namespace figeng::testing
