// Pens made through the core library's output table keep the end caps and joins that their style
// asks for. A pen 15 pixels wide draws an open corner from (20, 30) right to (50, 30), then up to
// (50, 5); its free end at x = 20 shows the cap and its outer corner the join. Each probe lies at
// least half a pixel inside or outside the ideal outline.

#include <gtest/gtest.h>

#include "../win32/canvas.h"
#include "rxcore/rxcore.h"

namespace figeng_test {
namespace {

class PenShapes : public ::testing::Test {
  protected:
    PenShapes() : device(RXCreateOutputDevice()) {}
    ~PenShapes() override { RXDestroyOutputDevice(device); }

    /// The corner drawn with a pen that the output table makes from a LOGPEN.
    void drawCorner(Canvas& canvas, UINT style, int width) {
        const LOGPEN log{style, POINT{width, 0}, RGB(0, 0, 0)};
        const HPEN pen = RXCallOutput<RXOutput::CreatePen>(device, &log);
        EXPECT_NE(pen, nullptr);
        const Selected selected(canvas.dc(), pen);
        const POINT points[] = {{20, 30}, {50, 30}, {50, 5}};
        Polyline(canvas.dc(), points, 3);
    }

    RXDEVICE device;
};

bool ink(const Canvas& c, int x, int y) { return c.at(x, y) == RGB(0, 0, 0); }

TEST_F(PenShapes, WidePensKeepTheirEndCapsAndJoins) {
    struct Case {
        UINT bits;
        const char* name;
        bool beforeTheEnd;   // (15, 30): a round or square cap reaches 7.5 before the end, a flat one not
        bool squareCorner;   // (14, 24): only a square cap has corners
        bool roundedCorner;  // (55, 35): a round or mitre join covers it, a bevel cuts it off
        bool mitrePoint;     // (56, 36): only a mitre reaches the corner's point
    };
    static constexpr Case kCases[] = {
        {0, "round cap, round join", true, false, true, false},
        {PS_ENDCAP_SQUARE, "square cap", true, true, true, false},
        {PS_ENDCAP_FLAT, "flat cap", false, false, true, false},
        {PS_JOIN_BEVEL, "bevel join", true, false, false, false},
        {PS_JOIN_MITER, "mitre join", true, false, true, true},
        {PS_ENDCAP_FLAT | PS_JOIN_MITER, "flat cap, mitre join", false, false, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(70, 50);
        drawCorner(canvas, PS_SOLID | c.bits, 15);
        EXPECT_TRUE(ink(canvas, 22, 30)) << "the line itself";
        EXPECT_EQ(ink(canvas, 15, 30), c.beforeTheEnd);
        EXPECT_EQ(ink(canvas, 14, 24), c.squareCorner);
        EXPECT_EQ(ink(canvas, 55, 35), c.roundedCorner);
        EXPECT_EQ(ink(canvas, 56, 36), c.mitrePoint);
    }
}

TEST_F(PenShapes, ThinPensWithACapOrJoinKeepTheirDashes) {
    for (const UINT bits : {UINT{0}, UINT(PS_ENDCAP_FLAT), UINT(PS_JOIN_BEVEL | PS_ENDCAP_SQUARE)}) {
        SCOPED_TRACE(bits);
        Canvas canvas(70, 50);
        drawCorner(canvas, PS_DASH | bits, 1);
        int drawn = 0;
        for (int x = 20; x < 50; ++x) drawn += ink(canvas, x, 30);
        EXPECT_GT(drawn, 0);
        EXPECT_LT(drawn, 30) << "dashed, not solid";
    }
}

}  // namespace
}  // namespace figeng_test
