// Charts of awkward data end in a drawing or an error code, never in a fault or a hang.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart_fixture.h"

namespace figeng::testing {
namespace {

using kes::KSAxisTypetag;

// Sends charts with awkward values or missing parts through a chart stage and checks how the run
// ends, not what it draws. sendChart replays a Case as messages and leaves the chart open; the
// test then sends endChart inside the same codeOf call, so a refusal while sending and one while
// drawing are judged alike. A second test leaves out the category axis and expects one exact code.
// Every row gets its own ChartStage, so a chart that failed half-way leaves no state for the next.
constexpr uint32_t kBothBoundsGiven = 0x4 | 0x8;

// With no values, emptyFirst decides between two different charts: false sends no series at all,
// true sends a series whose single point is empty.
struct Case {
    const char* name;
    uint32_t chartType;
    uint32_t axisFlags;  // of the value axis; with both bounds marked valid, both are 5
    std::vector<double> values;
    bool emptyFirst;
};

void sendChart(kes::KSChart& c, const Case& test) {
    c.beginChart();
    c.chartType(test.chartType);
    c.beginAxis(KSAxisTypetag::X1);
    c.axisClass(kes::KSAxisClasstag::Category);
    c.endAxis();
    c.beginAxis(KSAxisTypetag::Y1);
    c.axisClass(kes::KSAxisClasstag::Value);
    c.axisFlags(test.axisFlags);
    // Both bits are needed: 0x1 | 0x4 | 0x8 passes and sends a range of zero width, while 0x1
    // alone leaves the bounds to be found from the values.
    if ((test.axisFlags & kBothBoundsGiven) == kBothBoundsGiven) {
        c.axisMinimum(5);
        c.axisMaximum(5);
    }
    c.endAxis();
    // Leaves before beginSeries, so the chart has its two axes and nothing to plot.
    if (test.values.empty() && !test.emptyFirst) return;
    c.beginSeries(0);
    // Asks for the value (0x1) and the percentage (0x2), so that label texts are requested for
    // NaN, zero and huge totals too.
    c.seriesLabelContents(0x3);
    c.beginSeriesData();
    if (test.emptyFirst) c.emptyPoint();
    for (double v : test.values) c.pointValue(v, {}, nullptr);
    c.endSeriesData();
    c.endSeries();
}

TEST(HostileChartData, EveryChartEndsInADrawingOrAnErrorCode) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"no series", 2, 0, {}, false},
        {"only empty points", 2, 0, {}, true},
        {"all zeros", 2, 0, {0, 0, 0}, false},
        {"equal values", 2, 0, {5, 5, 5}, false},
        {"equal given bounds", 2, kBothBoundsGiven, {5, 5, 5}, false},
        {"equal given bounds on a logarithmic axis", 4, 0x1 | kBothBoundsGiven, {5, 50}, false},
        {"negative values on a logarithmic axis", 2, 0x1, {-3, -1, 0}, false},
        {"NaN", 2, 0, {1, kNaN, 2}, false},
        {"huge values", 2, 0, {1e308, -1e308, 1e308}, false},
        {"huge stacked percent", 2, 0x2, {1e308, 1e308}, false},
        {"lines of NaN and huge values", 4, 0, {kNaN, 1e308, -1e308}, false},
        {"pie of zeros", 7, 0, {0, 0}, false},
        {"pie of NaN", 7, 0, {kNaN, 1}, false},
        {"radar of huge values", 12, 0, {1e308, 0, -1e308}, false},
        {"scatter of NaN", 16, 0, {kNaN, kNaN}, false},
    };
    for (const Case& test : cases) {
        ChartStage s;
        s.vect.recording = false;
        const kes::ErrorCode code = codeOf([&] {
            sendChart(s.stage, test);
            s.stage.endChart();
        });
        // A default ErrorCode means the chart was drawn to the end. The other three are the
        // accepted refusals; a new code from the chart fails here until it is added.
        EXPECT_TRUE(code == kes::ErrorCode{} || code == kes::ERROR_INVALID_STATE ||
                    code == kes::ERROR_CONNECTION || code == kes::ERROR_INDEX_OUT_OF_RANGE)
            << test.name << ": " << kes::codeNumber(code);
    }
}

// The two points are ordinary, so the missing axis is the one thing wrong, and the code must match
// exactly rather than belong to a set.
TEST(HostileChartData, KindsThatNeedACategoryAxisRefuseAChartWithoutOne) {
    struct Kind {
        const char* name;
        uint32_t chartType;
        uint32_t subtype;
        uint32_t seriesFlags;
    };
    // Only the value axis is sent: the drawing meets the missing axis as a mapping would.
    const Kind kinds[] = {
        {"bars", 1, 1, 0},
        {"columns", 2, 1, 0},
        {"3-D columns", 2, 3, 0},
        {"stacked columns", 2, 1, 0x2},
        {"3-D stacked columns", 2, 3, 0x2},
        {"3-D stacked lines", 4, 3, 0x2},
    };
    for (const Kind& kind : kinds) {
        ChartStage s;
        s.vect.recording = false;
        const kes::ErrorCode code = codeOf([&] {
            kes::KSChart& c = s.stage;
            c.beginChart();
            c.chartType(kind.chartType);
            c.chartSubtype(kind.subtype);
            c.beginAxis(KSAxisTypetag::Y1);
            c.axisClass(kes::KSAxisClasstag::Value);
            c.endAxis();
            c.beginSeries(0);
            c.seriesFlags(kind.seriesFlags);
            c.beginSeriesData();
            c.pointValue(3, {}, nullptr);
            c.pointValue(5, {}, nullptr);
            c.endSeriesData();
            c.endSeries();
            c.endChart();
        });
        EXPECT_EQ(code, kes::ERROR_CONNECTION) << kind.name;
    }
}

}  // namespace
}  // namespace figeng::testing
