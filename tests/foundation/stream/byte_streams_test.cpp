/*
 * Checks three byte sinks: one that buffers in front of another stream, one that collects in
 * memory and one that feeds the debugger output. The buffered tests put a RecordingStream behind
 * the buffer, so they see the bytes as well as how they were cut into writes and how often flush
 * and close came through. The target is declared before the buffered stream and outlives it, since
 * destroying the stream still uses the target. The debugger tests read captured text back, which
 * needs the settable test platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/stream/buffered_output_stream.h"
#include "foundation/stream/data_buffer_output_stream.h"
#include "foundation/stream/debug_output_stream.h"
#include "recording_stream.h"
#include "win32/test_clock.h"

namespace {

using streamtest::bytesOf;
using streamtest::RecordingStream;

TEST(BufferedStream, HoldsBytesUntilTheBufferIsFull) {
    RecordingStream target;
    // A requested size of 1 is raised to 16. Fifteen single bytes stay held; the sixteenth fills
    // the buffer, which goes out as one write and one flush of the target.
    kes::BufferedOutputStream stream(&target, 1);
    EXPECT_EQ(stream.bufferSize(), 16);
    for (int i = 0; i < 15; ++i) stream.write(static_cast<uint8_t>('a' + i));
    EXPECT_EQ(target.bytes, "");
    stream.write(uint8_t{'p'});
    EXPECT_EQ(target.bytes, "abcdefghijklmnop");
    EXPECT_EQ(target.writes, std::vector<int32_t>{16});
    EXPECT_EQ(target.flushes, 1);
}

TEST(BufferedStream, EachByteReachesTheTargetOnce) {
    RecordingStream target;
    {
        kes::BufferedOutputStream stream(&target, 16);
        stream.write(bytesOf("0123456789"));
        stream.write(bytesOf("abcdef"));  // exactly the room left
        EXPECT_EQ(target.bytes, "0123456789abcdef");
        // The ten held bytes and the six new ones arrive as two writes: a block that fills the
        // buffer exactly is passed on directly behind the held bytes.
        EXPECT_EQ(target.writes, (std::vector<int32_t>{10, 6}));
        EXPECT_EQ(stream.heldBytes(), 0);
        stream.flush();
        EXPECT_EQ(target.flushes, 0);  // nothing held, so the target is not flushed

        stream.write(bytesOf("0123456789"));
        stream.write(bytesOf("ABCDEFGHIJ"));  // passes the end: the held bytes go first
        EXPECT_EQ(target.writes.back(), 10);
        EXPECT_EQ(stream.heldBytes(), 10);
        stream.write(bytesOf("xyz").first(0));
        // Nineteen bytes cannot fit into sixteen, so the held ten go out first to keep the order
        // and none of the new ones stay behind.
        stream.write(bytesOf("0123456789012345678"));  // larger than the buffer
        EXPECT_EQ(stream.heldBytes(), 0);
        stream.close();
        // The second close and the destructor after it must not reach the target, which counts one
        // close.
        stream.close();
    }
    EXPECT_EQ(target.bytes, "0123456789abcdef0123456789ABCDEFGHIJ0123456789012345678");
    EXPECT_EQ(target.closes, 1);
}

TEST(BufferedStream, DestroyingItFlushesAndClosesTheTarget) {
    RecordingStream target;
    {
        kes::BufferedOutputStream stream(&target, 64);
        stream.write(bytesOf("tail"));
    }
    EXPECT_EQ(target.bytes, "tail");
    EXPECT_EQ(target.flushes, 1);
    EXPECT_EQ(target.closes, 1);
}

TEST(MemoryStream, GrowsByDoublingAndTerminatesBehindTheData) {
    kes::DataBufferOutputStream stream(16);
    const std::string hundred(100, 'x');
    stream.write(bytesOf(hundred));
    EXPECT_EQ(stream.length(), 100u);
    // Doubling from 16 goes through 32 and 64 to 128, the first size that holds 100 bytes and the
    // terminator.
    EXPECT_EQ(stream.capacity(), 128u);
    EXPECT_EQ(stream.getTerminatedLength(), 101u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.getData())), hundred);
    stream.write(uint8_t{'!'});
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.getData())), hundred + "!");
    EXPECT_EQ(stream.length(), 101u);

    kes::DataBufferOutputStream empty(0);
    // Even a requested capacity of 0 leaves room for the terminator. Two bytes and the terminator
    // then need 3, and doubling from 1 gives 4.
    EXPECT_EQ(empty.capacity(), 1u);
    EXPECT_EQ(empty.getTerminatedLength(), 1u);
    empty.write(bytesOf("ab"));
    EXPECT_EQ(empty.capacity(), 4u);
    empty.write(bytesOf("ab").first(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(empty.getData())), "ab");
}

#if FIGENG_SETTABLE_CLOCK
class DebugStream : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::captureDebugOutput(true);
        // Taking the output also empties it, so text left from before cannot leak into the test.
        headless::takeDebugOutput();
    }
    void TearDown() override { headless::captureDebugOutput(false); }
    using Texts = std::vector<std::string>;
};

TEST_F(DebugStream, LineModePassesCompletedLines) {
    kes::DebugOutputStream stream(true, 0);
    stream.write(bytesOf("ab\ncd"));
    EXPECT_EQ(headless::takeDebugOutput(), Texts{"ab\n"});
    stream.flush();
    // The rest of a line gets a newline when flushed; the second flush finds nothing pending and
    // passes nothing.
    EXPECT_EQ(headless::takeDebugOutput(), Texts{"cd\n"});
    stream.flush();
    stream.write(bytesOf("x\n\ny").first(0));
    EXPECT_EQ(headless::takeDebugOutput(), Texts{});
    stream.write(bytesOf("x\n\ny"));
    stream.setLineBuffered(false);  // a change passes what is pending
    EXPECT_EQ(headless::takeDebugOutput(), (Texts{"x\n", "\n", "y\n"}));
}

TEST_F(DebugStream, DirectModePassesEachWrite) {
    {
        kes::DebugOutputStream stream(false, 3);
        stream.write(bytesOf("one"));
        stream.write(uint8_t{'2'});
        stream.setLevel(3);
        stream.setLevel(4);
        EXPECT_EQ(stream.level(), 4u);
    }
    // Direct mode adds no newline, and neither changing the level nor destroying the stream passes
    // a text.
    EXPECT_EQ(headless::takeDebugOutput(), (Texts{"one", "2"}));
}
#else
TEST(DebugStream, NeedsASettableMachine) {
    GTEST_SKIP() << "the debugger output of Windows cannot be read back from a test";
}
#endif

}  // namespace
