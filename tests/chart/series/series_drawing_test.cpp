/*
 * Checks how a series turns pixel points into drawing calls, without laying out a chart: points go
 * straight to a DrawableSeries and the result is read back from the fixture's recorder. Segment
 * clipping is tested by itself first. The polyline, smoothed line and marker routines then run on
 * lists in which some points are missing or outside the plot. Recorded calls pile up in the
 * fixture, so a test that draws twice clears them in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/plot/no_position.h"
#include "chart/series/drawable_series.h"
#include "chart_fixture.h"

using charttest::ChartFixture;
using charttovect::DrawableSeries;
using charttovect::DrawingType;
using charttovect::kNoPosition;
using charttovect::SegmentClip;

namespace {

constexpr int32_t kMissing = kNoPosition;

class SeriesDrawingTest : public ::testing::Test {
  protected:
    // The borders therefore lie at 0 and 100 on both axes, and a point at exactly 100 still counts
    // as inside.
    SeriesDrawingTest() { fixture.plot().setSize(100, 100); }

    // Keeps the order of drawing, so runs can be compared by index.
    std::vector<std::vector<POINT>> calls(const char* operation) const {
        std::vector<std::vector<POINT>> out;
        for (const auto& call : fixture.vect.pointLists)
            if (call.operation == operation) out.push_back(call.points());
        return out;
    }

    ChartFixture fixture{4};
    // Built from the fixture's chart. Members are initialised in the order they are declared, so
    // this must stay below the fixture.
    DrawableSeries lines{fixture.chart.get(), DrawingType{4}, false};
    kes::Pen pen{COLORREF(0x0000FF), 1};
};

TEST_F(SeriesDrawingTest, SegmentsAreClippedAgainstThePlotAndClassified) {
    struct Case {
        POINT a, b;
        SegmentClip clip;
        POINT clippedA, clippedB;
    };
    // Leaves means that only the second end was outside, Enters only the first. From (50, 50) to
    // (50, 150) the second end is cut back to y = 100, which gives Leaves. The ends are moved to
    // the plot even when the result is Hidden.
    const Case cases[] = {
        {{10, 10}, {90, 100}, SegmentClip::Inside, {10, 10}, {90, 100}},
        {{50, 50}, {50, 150}, SegmentClip::Leaves, {50, 50}, {50, 100}},
        {{50, 150}, {50, 50}, SegmentClip::Enters, {50, 100}, {50, 50}},
        {{-50, 50}, {50, 50}, SegmentClip::Enters, {0, 50}, {50, 50}},
        // Both ends outside: not drawn even though it crosses the plot.
        {{-10, 50}, {110, 50}, SegmentClip::Hidden, {0, 50}, {100, 50}},
        // Along the left border once clipped.
        {{0, 50}, {0, 150}, SegmentClip::Hidden, {0, 50}, {0, 100}},
        // On the border with both ends inside: drawn.
        {{0, 10}, {0, 90}, SegmentClip::Inside, {0, 10}, {0, 90}},
        // A missing end: x goes to 0, y to the plot's height, and nothing is drawn.
        {{50, 50}, {kMissing, kMissing}, SegmentClip::Hidden, {50, 50}, {0, 100}},
        // Products beyond 32 bits are formed in 64: dx (100 - 50) passes 2^31.
        {{50, 50}, {2000000050, 2000000050}, SegmentClip::Leaves, {50, 50}, {100, 100}},
        {{-2000000000, 2000000000}, {50, 50}, SegmentClip::Enters, {0, 100}, {50, 50}},
    };
    for (const Case& c : cases) {
        // Copies, because clipSegment moves the ends it is given and the messages below still need
        // the original ones.
        POINT a = c.a;
        POINT b = c.b;
        EXPECT_EQ(lines.clipSegment(&fixture.plot(), a, b), c.clip) << c.a.x << "," << c.a.y << " " << c.b.x;
        EXPECT_TRUE(a == c.clippedA) << c.a.x << "," << c.a.y << " -> " << a.x << "," << a.y;
        EXPECT_TRUE(b == c.clippedB) << c.b.x << "," << c.b.y << " -> " << b.x << "," << b.y;
    }
}

TEST_F(SeriesDrawingTest, APolylineBreaksAtAMissingPoint) {
    const std::vector<POINT> points{{10, 10}, {20, 20}, {kMissing, kMissing}, {40, 40}, {50, 50}, {60, 60}};
    // The two numbers are an offset added to each point: (10, 10) is drawn at (1010, 2010).
    lines.drawPolyline(&fixture.plot(), 1000, 2000, points, &pen, &fixture.vect);
    const auto runs = calls("polyline");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::vector<POINT>{{1010, 2010}, {1020, 2020}}));
    EXPECT_EQ(runs[1], (std::vector<POINT>{{1040, 2040}, {1050, 2050}, {1060, 2060}}));

    fixture.vect.pointLists.clear();
    // A default pen draws nothing, and the list was emptied first so that the earlier runs can't
    // be mistaken for its output.
    kes::Pen none;
    lines.drawPolyline(&fixture.plot(), 0, 0, points, &none, &fixture.vect);
    EXPECT_TRUE(calls("polyline").empty());
}

TEST_F(SeriesDrawingTest, APolylineLeavingThePlotEndsAtItsBorder) {
    // The second segment leaves at (50, 100) and closes the first run. The third lies wholly below
    // the plot and is dropped. The last enters at (90, 100), which starts the second run.
    const std::vector<POINT> points{{10, 50}, {50, 50}, {50, 150}, {90, 150}, {90, 50}};
    lines.drawPolyline(&fixture.plot(), 0, 0, points, &pen, &fixture.vect);
    const auto runs = calls("polyline");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::vector<POINT>{{10, 50}, {50, 50}, {50, 100}}));
    EXPECT_EQ(runs[1], (std::vector<POINT>{{90, 100}, {90, 50}}));
}

TEST_F(SeriesDrawingTest, ASmoothedLineBreaksAtAMissingValueInsteadOfBendingTowardIt) {
    // Only y is missing at the fourth point; its x of 50 is an ordinary value and must not be
    // used.
    const std::vector<POINT> points{{0, 50},  {20, 20}, {30, 40}, {50, kMissing},
                                    {70, 80}, {90, 60}, {100, 50}};
    lines.drawSmoothLine(&fixture.plot(), 0, 0, points, &pen, &fixture.vect);
    const auto segments = calls("line");
    // Without any segment the loop below would pass without checking anything.
    ASSERT_FALSE(segments.empty());
    bool reachesFirstRun = false;
    bool reachesSecondRun = false;
    for (const auto& s : segments) {
        for (const POINT& p : s) {
            // Nothing is drawn across the gap between x = 30 and x = 70.
            EXPECT_TRUE(p.x <= 30 || p.x >= 70) << p.x << "," << p.y;
            // The curve has to pass exactly through the last point before the gap and the first
            // one after it, so neither run may stop short.
            reachesFirstRun = reachesFirstRun || (p.x == 30 && p.y == 40);
            reachesSecondRun = reachesSecondRun || (p.x == 70 && p.y == 80);
        }
    }
    EXPECT_TRUE(reachesFirstRun);
    EXPECT_TRUE(reachesSecondRun);
}

TEST_F(SeriesDrawingTest, MarkersStandOnlyOnPointsInsideThePlot) {
    kes::Marker marker(kes::kMarkerShapeCircle, 10);
    // One marker that is surely inside measures how many log lines a marker takes, so the test
    // doesn't depend on how a circle is written.
    const std::vector<POINT> one{{10, 10}};
    lines.drawMarkers(&fixture.plot(), 0, 0, one, &marker, &fixture.vect);
    const size_t perMarker = fixture.vect.log.lines.size();
    ASSERT_GT(perMarker, 0u);
    fixture.vect.log.clear();
    // Only (10, 10) and the corner (100, 100) get a marker. The others are missing, too far right,
    // or one unit above the top.
    const std::vector<POINT> points{{10, 10}, {kMissing, kMissing}, {150, 50}, {100, 100}, {50, -1}};
    lines.drawMarkers(&fixture.plot(), 0, 0, points, &marker, &fixture.vect);
    EXPECT_EQ(fixture.vect.log.lines.size(), 2 * perMarker);
}

}  // namespace
