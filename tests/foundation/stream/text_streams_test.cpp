/*
 * Checks the text layers above a byte stream: a UTF-8 encoder, a plain printer and a debug printer
 * with depth and section titles. Each test writes through the layer into a RecordingStream and
 * compares the bytes that arrive. The encoder holds output back, so its bytes are complete only
 * after flush or close. The debug printer remembers whether a line is still open, which decides
 * whether a newline comes before the next rule or header.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/error/exception.h"
#include "foundation/stream/encoder_output_stream.h"
#include "foundation/stream/print_stream.h"
#include "recording_stream.h"

namespace {

using streamtest::RecordingStream;

std::string encoded(const std::u16string& units) {
    RecordingStream target;
    kes::UTF8EncoderOutputStream stream(&target);
    stream.write(std::span<const char16_t>(units));
    // The encoder does not flush when destroyed, so without this call the held bytes would be
    // missing from the result.
    stream.flush();
    return target.bytes;
}

TEST(Utf8Stream, EncodesUnitsAndReplacesSurrogatesAndControls) {
    EXPECT_EQ(encoded(u"A\u00E9"), "A\xC3\xA9");
    EXPECT_EQ(encoded(u"\u20AC"), "\xE2\x82\xAC");
    // Each surrogate unit is replaced by itself, so the valid pair D83D DE00 gives two question
    // marks, not one character. Tab, line feed and carriage return are exempt from the control
    // rule.
    EXPECT_EQ(encoded(std::u16string{0xD800, 0x01, 0xD83D, 0xDE00}), "????");
    EXPECT_EQ(encoded(u"\t\n\r"), "\t\n\r");
}

TEST(Utf8Stream, LongTextsCrossBlocksWithoutSplittingACharacter) {
    RecordingStream target;
    kes::UTF8EncoderOutputStream stream(&target);
    // A euro sign takes 3 bytes and 16384 is not a multiple of 3, so a full block would end inside
    // a character. Reading the joined bytes back in steps of 3 and then 2 reveals a lost, doubled
    // or displaced byte.
    const std::u16string euros(10000, u'\u20AC');
    stream.write(std::span<const char16_t>(euros));
    for (int i = 0; i < 6000; ++i) stream.write(u'\u00E9');
    stream.close();
    ASSERT_EQ(target.bytes.size(), 30000u + 12000u);
    for (size_t i = 0; i < 30000; i += 3) ASSERT_EQ(target.bytes.substr(i, 3), "\xE2\x82\xAC") << i;
    for (size_t i = 30000; i < target.bytes.size(); i += 2)
        ASSERT_EQ(target.bytes.substr(i, 2), "\xC3\xA9") << i;
    // The last write is left out of the size check.
    for (size_t i = 0; i + 1 < target.writes.size(); ++i) EXPECT_LE(target.writes[i], 16384);
    EXPECT_EQ(target.closes, 1);
}

TEST(Utf8Stream, RawBytesPassThroughAndTheDestructorDoesNotFlush) {
    RecordingStream target;
    {
        kes::UTF8EncoderOutputStream stream(&target);
        // The byte 0x01 would become a question mark as a character; written as raw bytes it
        // stays. 20000 bytes also take more than one block of 16384.
        const std::string raw(20000, '\x01');
        stream.write(std::span(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
        EXPECT_EQ(target.bytes, raw);  // the last piece is flushed too
        // This unit is still held when the stream goes away and is lost, so the size stays at
        // 20000.
        stream.write(u'x');
    }
    EXPECT_EQ(target.bytes.size(), 20000u);
    EXPECT_EQ(target.flushes, 0);
}

TEST(Printer, TextsNumbersAndColours) {
    RecordingStream target;
    {
        kes::PrintStream out(&target);
        out.print(static_cast<const char*>(nullptr));
        out.print(" ");
        out.print(static_cast<const char16_t*>(nullptr));
        out.println(static_cast<const char*>(nullptr));
        // The printer keeps the low byte of a unit: U+00E9 gives E9 and U+20AC gives AC.
        out.print(u"h\u00E9\u20AC");
        out.print(kes::WString());
        out.println(kes::String("|"));
        out.printRepeated(3, 'x');
        out.printRepeated(-1, 'y');
        out.println();
        out.print(4294967295u);
        out.print(" ");
        out.print(-5);
        out.print(" ");
        out.printHex(42, 4);
        out.print(" ");
        out.print(1.5, 2);
        out.println();
        // The top byte picks the form, and the low byte is red: 0x00332211 reads as 0x11, 0x22,
        // 0x33, that is 17, 34, 51. A null colour prints nothing.
        for (uint32_t color : {0x01000005u, 0x00332211u, 0x02010203u}) {
            kes::PrintStream::printColor(&color, out);
            out.print(" ");
        }
        kes::PrintStream::printColor(nullptr, out);
    }
    EXPECT_EQ(target.bytes,
              "(null) (null)\nh\xE9\xAC|\nxxx\n4294967295 -5 002A 1.50\n"
              "palette(5) rgb(17,34,51) palette-rgb(3,2,1) ");
    // The printer leaves its target open when destroyed.
    EXPECT_EQ(target.closes, 0);
}

TEST(DebugPrinter, RulesAndTabsFollowTheDepth) {
    RecordingStream target;
    kes::DebugPrintStream out(&target);
    out.indent(false);
    out.println("one");
    out.indent(true);
    out.print("two");
    // The first indent draws no rule and its text gets one tab. The second draws a rule, and both
    // the rule and the text below it get one tab.
    EXPECT_EQ(target.bytes, "\tone\n\t" + std::string(60, '-') + "\n\ttwo");
    target.bytes.clear();

    out.indent(true);
    out.print(7);
    // The line with "two" is still open, so a newline closes it before the rule. One level deeper
    // the rule shrinks to 30 dashes.
    EXPECT_EQ(target.bytes, "\n\t\t" + std::string(30, '-') + "\n\t\t7");
    target.bytes.clear();

    out.outdent();
    out.outdent();
    out.outdent();
    out.outdent();
    EXPECT_EQ(out.depth(), 0);
    out.indent(true);
    out.printRepeated(2, '\t');
    // The outermost rule uses equal signs and no tab, and repeated tab characters come out as
    // spaces.
    EXPECT_EQ(target.bytes, "\n" + std::string(60, '=') + "\n  ");
}

TEST(DebugPrinter, SectionHeadersShowTheCurrentTitle) {
    RecordingStream target;
    kes::DebugPrintStream out(&target);
    const std::string stars(60, '*');
    out.beginSection("Outer");
    out.println("a");
    out.beginSection("Inner");
    out.print("b");
    out.endSection();
    out.println("c");
    // Ending the inner section prints the header of the outer one again. "b" left its line open,
    // so one newline ends that line and another starts the header.
    EXPECT_EQ(target.bytes,
              "\n" + stars + "\nOuter\na\n\n" + stars + "\nInner\nb\n\n" + stars + "\nOuter\nc\n");
    out.endSection();
    try {
        out.endSection();
        FAIL() << "no section was open";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
    }
}

}  // namespace
