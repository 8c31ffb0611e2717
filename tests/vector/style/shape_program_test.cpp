/*
 * Checks the drawing programs behind line ends and markers without any drawing surface. A recorder
 * takes the place of the renderer and writes every step as a short code, so a whole program can be
 * compared as one string. Line ends take their program from a kind and flags, while a marker
 * scales a template to its size and holds a program of its own. That program is built on
 * construction, on setKind and on copying, and is dropped when a kind is refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/error/exception.h"
#include "vector/style/line_end_style.h"
#include "vector/style/marker.h"

namespace kes {
namespace {

/// Writes each renderer call as text, such as "M-5,-5" or "L5,-5".
class ProgramRecorder final : public VectorShapeRenderer {
  public:
    void finish() override { calls.push_back("F"); }
    void setStrokeDisabled(int32_t d) override { calls.push_back("S" + std::to_string(d)); }
    void setLineCap(int32_t c) override { calls.push_back("C" + std::to_string(c)); }
    void setLineJoin(int32_t j) override { calls.push_back("J" + std::to_string(j)); }
    void setFillDisabled(int32_t d) override { calls.push_back("f" + std::to_string(d)); }
    void beginPath() override { calls.push_back("B"); }
    void endPath() override { calls.push_back("E"); }
    void moveTo(int32_t x, int32_t y) override { calls.push_back(point("M", x, y)); }
    void lineTo(int32_t x, int32_t y) override { calls.push_back(point("L", x, y)); }
    void ellipse(int32_t rx, int32_t ry) override { calls.push_back(point("O", rx, ry)); }
    void ellipseTo(int32_t x, int32_t y) override { calls.push_back(point("T", x, y)); }

    // Puts one space between calls and none before the first. An empty result means that no call
    // was made at all, not even finish.
    std::string joined() const {
        std::string text;
        for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
        return text;
    }
    std::vector<std::string> calls;

  private:
    static std::string point(const char* op, int32_t x, int32_t y) {
        return op + std::to_string(x) + "," + std::to_string(y);
    }
};

std::string played(const VectorShape& shape, int32_t x = 0, int32_t y = 0) {
    ProgramRecorder recorder;
    shape.play(recorder, x, y);
    return recorder.joined();
}

LineEndStyle lineEndOf(uint32_t kind, uint32_t flags = 0) {
    LineEndStyle style;
    style.setFromRecord(LineEndRecord{kind, 1, 1, 1, 1, flags});
    return style;
}

TEST(LineEndStyle, ReadsScalesAsRatiosAndTreatsAZeroDenominatorAsOne) {
    LineEndStyle style;
    // The denominator comes first in each pair, so 4, 6 reads as 6 / 4 = 1.5. A zero denominator
    // makes the whole ratio 1 and the numerator 9 is ignored.
    style.setFromRecord(LineEndRecord{3, 4, 6, 0, 9, 0x46});
    EXPECT_EQ(style.kind(), 3U);
    EXPECT_FLOAT_EQ(style.widthScale(), 1.5f);
    EXPECT_FLOAT_EQ(style.lengthScale(), 1.0f);
    EXPECT_EQ(style.flags(), 0x46U);
    EXPECT_EQ(style.hash(), 0x40000000U ^ 0x80000000U ^ 0x46U ^ 3U);
    LineEndStyle same;
    // 3 / 2 and 5 / 5 give the same 1.5 and 1, so the styles are equal although their records
    // differ.
    same.setFromRecord(LineEndRecord{3, 2, 3, 5, 5, 0x46});
    EXPECT_TRUE(same == style);
    style.reset();
    EXPECT_TRUE(style == LineEndStyle());
}

TEST(LineEndStyle, HasAProgramOnlyForVisibleBuiltInKinds) {
    EXPECT_EQ(lineEndOf(0).getProgram(), nullptr);
    EXPECT_EQ(lineEndOf(15).getProgram(), nullptr);
    EXPECT_EQ(lineEndOf(1, 0x400).getProgram(), nullptr);
    ASSERT_NE(lineEndOf(9).getProgramEntry(), nullptr);
    EXPECT_EQ(lineEndOf(9).getProgramEntry()->inset, 18U);
    // The offsets are added to the position: corner -54,-36 played at 10,20 becomes -44,-16.
    EXPECT_EQ(played(lineEndOf(1), 10, 20), "C0 J8192 B M10,20 L-44,-16 L-44,56 L10,20 E F");
}

TEST(VectorShape, SizeIsTheExtentOfItsSegments) {
    struct Case {
        uint32_t kind;
        int32_t width, height;
    };
    for (const Case& c :
         {Case{1, 55, 73}, Case{5, 73, 73}, Case{11, 1, 73}, Case{13, 110, 73}, Case{12, 25, 73}}) {
        int32_t width = 0;
        int32_t height = 0;
        lineEndOf(c.kind).getSize(&width, &height);
        EXPECT_EQ(width, c.width) << c.kind;
        EXPECT_EQ(height, c.height) << c.kind;
    }
    // Starting at -1 shows that a value was really written. Either pointer may be null when that
    // measure is not wanted.
    int32_t width = -1;
    Marker(5, 100).getSize(&width, nullptr);
    EXPECT_EQ(width, 1) << "ellipses drawn about a point add no segment";
    int32_t height = -1;
    // With no program there is nothing to measure and the result is 0, unlike the 1 that a lone
    // point gives.
    lineEndOf(0).getSize(nullptr, &height);
    EXPECT_EQ(height, 0);
}

TEST(Marker, ScalesItsTemplateToItsSizeAroundThePosition) {
    EXPECT_EQ(played(Marker(2, 10), 100, 200), "S0 f0 B M95,195 L105,195 L105,205 L95,205 L95,195 E F");
    // Template corners lie at 1000 in units of 2000 per size: 1000 * 3 / 2000 is 1.5, cut to 1,
    // and -1.5 is cut to -1. Rounding toward zero keeps the shape symmetric.
    EXPECT_EQ(played(Marker(2, 3)), "S0 f0 B M-1,-1 L1,-1 L1,1 L-1,1 L-1,-1 E F");
    EXPECT_EQ(played(Marker(0x2005, 20)),
              "S0 f-1 B M-10,-10 L10,-10 L10,10 L-10,10 L-10,-10 E "
              "S0 f-1 M0,0 O10,10 S0 f0 M0,0 O10,10 F");
    EXPECT_EQ(played(Marker(0x10000 | 17, 4)), "S0 f-1 M0,0 O2,2 S0 f-1 M0,0 L0,0 F");
    EXPECT_EQ(played(Marker(1, 10)), "") << "nothing, not even finish";
}

TEST(Marker, ScalingAHugeSizeDoesNotWrap) {
    ProgramRecorder recorder;
    Marker(12, INT32_MAX).play(recorder, 0, 0);
    // 1000 * 2147483647 / 2000, formed in 64 bits
    EXPECT_EQ(recorder.calls[3], "L1073741823,0");
}

TEST(Marker, RefusesShapesOutsideItsTemplatesAndKeepsNoProgram) {
    Marker marker(2, 10);
    // 0x4000 has the filled bit but no shape below it, and 18 is one past the last shape accepted
    // above, 17.
    for (const uint32_t kind : {0U, 0x4000U, 18U, 0xFFFU}) {
        try {
            marker.setKind(kind, 10);
            ADD_FAILURE() << kind;
        } catch (const Exception& e) {
            EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
        }
    }
    // The marker had a valid program before the loop. A refused kind leaves it with none, and
    // playing it makes no calls.
    EXPECT_EQ(marker.getProgram(), nullptr);
    EXPECT_EQ(played(marker), "");
    try {
        Marker tooBig(18, 10);
        ADD_FAILURE() << "the constructor builds the program too";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getCode(), ERROR_INVALID_STATE);
    }
}

TEST(Marker, CopiesRebuildTheirProgramAndKindsAreMarkedWhenSet) {
    Marker marker(3, 10);
    // A kind given to the constructor does not count as set; one given to setKind does.
    EXPECT_FALSE(marker.kind().isSet());
    marker.setKind(7, 2000);
    EXPECT_TRUE(marker.kind().isSet());
    EXPECT_EQ(marker.size().get(), 2000);
    marker.hasOutline = true;
    const Marker copy(marker);
    // Each marker has its own program, so the addresses differ while the recorded steps agree.
    EXPECT_NE(copy.getProgram(), marker.getProgram());
    EXPECT_EQ(played(copy), played(marker));
    EXPECT_TRUE(copy.hasOutline);
    Marker assigned(2, 1);
    assigned = marker;
    // At size 2000 the scale is 1, so these are the template's own coordinates, and nothing is
    // left of the assigned marker's former square. The nine calls match the nine entries counted
    // next.
    EXPECT_EQ(played(assigned), "S0 f0 B M0,-866 L1000,866 L-1000,866 L0,-866 E F");
    EXPECT_EQ(countEntries(assigned.getProgram()), 9);
    EXPECT_EQ(countEntries(nullptr), 0);
}

}  // namespace
}  // namespace kes
