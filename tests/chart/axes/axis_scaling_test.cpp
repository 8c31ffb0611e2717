/*
 * Runs createTicks on value, X, category and series axes and checks the bounds and intervals that
 * come out, along with the warnings or errors for input that cannot be used. Fake drawables supply
 * a data range or a point count; bounds and intervals a test sets as given limit what scaling may
 * choose. Scaling works in passes, since a new interval moves the bounds and new bounds can change
 * the interval, so the expected numbers are those of the last pass. Several tests scale the same
 * axis again to show that the result does not drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart/axes/axis_fixture.h"
#include "chart/model/data_point.h"
#include "foundation/error/exception.h"
#include "support/stage_fixture.h"

namespace figeng::testing {
namespace {

using kes::KSAxisTypetag;

struct Scale {
    double minimum;
    double maximum;
    double major;
    double minor;
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, which steps such as 0.1 and 0.02 need
// because they have no exact binary form.
void expectScale(const charttovect::Axis& axis, const Scale& s, const std::string& what) {
    EXPECT_DOUBLE_EQ(axis.minimum(), s.minimum) << what;
    EXPECT_DOUBLE_EQ(axis.maximum(), s.maximum) << what;
    EXPECT_DOUBLE_EQ(axis.majorInterval(), s.major) << what;
    EXPECT_DOUBLE_EQ(axis.minorInterval(), s.minor) << what;
}

/// A value axis scaling one drawable, on a chart of their own.
struct ValueAxisOver {
    // The axis gets the address of the member copy, not of the argument, so a temporary from
    // drawableOf can be passed in.
    explicit ValueAxisOver(const FakeDrawable& data) : drawable(data) { axis.addDrawable(&drawable); }

    // The chart must stay declared ahead of the axis, whose initializer takes its address. The
    // drawable also stands before the axis and so outlives it.
    FakeChart chart;
    FakeDrawable drawable;
    charttovect::ValueAxis axis{&chart};
};

struct LinearCase {
    const char* what;
    uint32_t drawingType;
    double lo;
    double hi;
    Scale scale;
};

// In these rows the minor interval is half the major one. A range of zero width still gives a
// scale: data that are all 7 get 6 to 8 by halves.
TEST(ValueAxisScaling, AutomaticLinearScalesTakeNiceBoundsWithTheirKindsMargins) {
    const LinearCase cases[] = {
        // s = 4.4 gives 5; the minimum steps below zero while the data do not, so it stops at 0.
        {"bars 3 to 47", 1, 3, 47, {0, 50, 5, 2.5}},
        // The first pass gives 94 to 106 by ones; the later ones step by twos.
        {"lines 95 to 105", 4, 95, 105, {94, 106, 2, 1}},
        {"lines all 7", 4, 7, 7, {6, 8, 0.5, 0.25}},
        {"lines -12 to -3", 4, -12, -3, {-14, -2, 2, 1}},
        // Scatter margins of a quarter interval; the minimum may leave zero behind.
        {"scatter 2 to 18", 16, 2, 18, {0, 20, 2, 1}},
    };
    for (const auto& c : cases) {
        ValueAxisOver values(drawableOf(c.drawingType, 5, c.lo, c.hi));
        charttovect::ValueAxis& axis = values.axis;
        axis.setAxisType(KSAxisTypetag::Y1);
        axis.createTicks();
        expectScale(axis, c.scale, c.what);
        // Bounds found by the first run must not count as given or as data in the second, or the
        // margins would be added again and the scale would grow.
        axis.createTicks();
        expectScale(axis, c.scale, std::string(c.what) + ", run again");
    }
}

TEST(ValueAxisScaling, BubblesMayCrossZeroAndAContourChartStandsOnZero) {
    ValueAxisOver bubbles(drawableOf(17, 0, 0.5, 9));
    charttovect::ValueAxis& axis = bubbles.axis;
    axis.setAxisType(KSAxisTypetag::Y1);
    axis.createTicks();
    // A full interval of margin on both sides; the minimum steps across zero to -1 in the first
    // pass and to -2 once the interval is 2.
    expectScale(axis, {-2, 12, 2, 1}, "bubbles 0.5 to 9");
    ASSERT_TRUE(axis.crossingValue().isSet());
    // The scale starts at -2, but the crossing value is set to 0, so the crossing axis has a value
    // of its own to stand at instead of the minimum.
    EXPECT_EQ(axis.crossingValue().get(), 0.0);

    ValueAxisOver bands(drawableOf(14, 0, 12, 30));
    bands.axis.createTicks();
    // The data start at 12, so the 0 comes from the kind of drawable and not from the range.
    EXPECT_EQ(bands.axis.minimum(), 0);
}

TEST(ValueAxisScaling, PercentScalesStepByTenthsOrFifths) {
    const struct {
        double lo;
        double hi;
        Scale scale;
    } cases[] = {
        {0, 1, {0, 1, 0.1, 0.02}},
        // The span 1.4 exceeds 1: fifths.
        {-0.4, 1, {-0.4, 1, 0.2, 0.04}},
    };
    for (const auto& c : cases) {
        FakeChart chart;
        FakeDrawable stacked;
        stacked.drawingType = DrawingType{0x10002};
        // The plain minimum and maximum stay 0, so the expected scales can only come from the
        // percent range. A span of exactly 1 still steps by tenths. In both rows the minor
        // interval is a fifth of the major one: 0.1 / 5 = 0.02 and 0.2 / 5 = 0.04.
        stacked.percentMin = c.lo;
        stacked.percentMax = c.hi;
        charttovect::ValueAxis axis(&chart);
        axis.setPercent(true);
        axis.addDrawable(&stacked);
        axis.createTicks();
        expectScale(axis, c.scale, std::to_string(c.lo));
    }
}

TEST(ValueAxisScaling, LogarithmicScalesRunFromPowerToPower) {
    ValueAxisOver lines(drawableOf(4, 0, 3, 700));
    charttovect::ValueAxis& axis = lines.axis;
    axis.setAxisType(KSAxisTypetag::Y1);
    axis.setLogarithmic(true, 10.0);
    axis.createTicks();
    // The bounds move out to whole powers of the base: 3 down to 1 and 700 up to 1000. The major
    // interval is a factor here, not a distance, so ticks go 10, 100, 1000.
    expectScale(axis, {1, 1000, 10, 1}, "log 3 to 700");
    EXPECT_EQ(tickValues(axis), (std::vector<double>{10, 100, 1000}))
        << "the first tick stands at base x minimum";
    // The logarithmic bounds are exponents: 1000 is 10 to the 3rd and 1 is 10 to the 0th, a range
    // of 3.
    EXPECT_DOUBLE_EQ(axis.logMaximum() - axis.logMinimum(), 3);
}

TEST(ValueAxisScaling, ALogarithmicMinimumOfZeroIsReplacedBeforeScaling) {
    ValueAxisOver lines(drawableOf(4, 0, 30, 700));
    charttovect::ValueAxis& axis = lines.axis;
    axis.setLogarithmic(true, 10.0);
    axis.setMinimum(0, false);
    axis.createTicks();
    EXPECT_EQ(
        lines.chart.countWarnings("Logarithmic axis min value must be greater than 0. Using default of 1.0"),
        1);
    // The power of ten below the data's 30 is 10, so a minimum of 1 shows that the replacement was
    // used and that the axis did not simply fall back to an automatic bound.
    EXPECT_EQ(axis.minimum(), 1.0);
    EXPECT_EQ(axis.maximum(), 1000);
    EXPECT_EQ(axis.majorInterval(), 10);
}

TEST(ValueAxisScaling, InconsistentGivenValuesAreDroppedWithWarnings) {
    ValueAxisOver bars(drawableOf(1, 0, 3, 47));
    FakeChart& chart = bars.chart;
    charttovect::ValueAxis& axis = bars.axis;
    // A minimum of 10 and a maximum of 5 contradict each other, and nothing tells which one is
    // meant, so both are dropped. The two intervals are judged separately, each with its own
    // warning.
    axis.setMinimum(10, false);
    axis.setMaximum(5, false);
    axis.setMajorInterval(0, false);
    axis.setMinorInterval(-1, false);
    axis.createTicks();
    EXPECT_EQ(
        chart.countWarnings("Numeric axis max value is less than axis min value. Ignoring both values."), 1);
    EXPECT_EQ(chart.countWarnings("Major interval is <= 0. Ignoring."), 1);
    EXPECT_EQ(chart.countWarnings("Minor interval is <= 0. Ignoring."), 1);
    // This is the scale the same data get when nothing is given, so no trace of the dropped values
    // remains.
    expectScale(axis, {0, 50, 5, 2.5}, "bars 3 to 47, all automatic again");
}

TEST(ValueAxisScaling, AGivenBoundBeyondTheDataStillGivesAScale) {
    ValueAxisOver above(drawableOf(4, 0, 3, 47));
    above.axis.setMinimum(50, false);
    above.axis.createTicks();
    // The bound is the only data left: 49.5 to 50.5 in halves, a margin above.
    expectScale(above.axis, {50, 51, 0.5, 0.25}, "minimum 50 over data up to 47");

    ValueAxisOver below(drawableOf(4, 0, 3, 47));
    below.axis.setMaximum(-10, false);
    below.axis.createTicks();
    // The same as above, mirrored: -10 is spread to -10.5 and -9.5, the free lower side gets a
    // margin of one half down to -11, and the given upper bound stays at exactly -10.
    expectScale(below.axis, {-11, -10, 0.5, 0.25}, "maximum -10 under data from 3");
}

TEST(ValueAxisScaling, DataThatCannotBeScaledEndInError18) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double lo;
        // In the first pair both bounds are finite, but their distance of 2e308 exceeds the
        // largest double, about 1.8e308, and becomes infinite. The other two pairs bring NaN and
        // infinity in directly.
        double hi;
    } cases[] = {{-1e308, 1e308}, {std::nan(""), 5}, {0, inf}};
    for (const auto& c : cases) {
        ValueAxisOver lines(drawableOf(4, 0, c.lo, c.hi));
        EXPECT_EQ(codeOf([&] { lines.axis.createTicks(); }), kes::ERROR_CONNECTION)
            << "scaled " << c.lo << " to " << c.hi;
    }
}

TEST(XAxisScaling, PointsWithoutCategoriesRunFromOneToTheirCount) {
    FakeChart chart;
    FakeDrawable scatter = drawableOf(16, 10);
    charttovect::XAxis axis(&chart);
    axis.setAxisType(KSAxisTypetag::X1);
    axis.addDrawable(&scatter);
    axis.createTicks();
    // With no categories in the chart the points are numbered from 1, so ten points give data from
    // 1 to 10 whatever their values are.
    EXPECT_EQ(axis.getDataMinimum(), 1);
    EXPECT_EQ(axis.getDataMaximum(), 10);
    // Margins of at least one interval: 0 to 11 by ones, then 0 to 12 by twos.
    expectScale(axis, {0, 12, 2, 1}, "points 1 to 10");
    // No position was set here, and yet this axis does not stand at the bottom, as a ValueAxis of
    // type X1 does by default.
    EXPECT_EQ(axis.getPosition(), kes::KSAxisPositiontag::AtCrossing);

    charttovect::DataSet xs;
    xs.getDataPoint(0)->setValue(-4);
    xs.getDataPoint(1)->setValue(16);
    // Once the chart has categories, their values decide the range: -4 to 16, and no longer 1 to
    // the scatter's ten points. The range can be read without calling createTicks.
    chart.categories = {&xs};
    charttovect::XAxis withCategories(&chart);
    withCategories.addDrawable(&scatter);
    EXPECT_EQ(withCategories.getDataMinimum(), -4);
    EXPECT_EQ(withCategories.getDataMaximum(), 16);
}

TEST(CategoryAxisScaling, ItemsBetweenTickMarksSitHalfAnItemInside) {
    FakeChart chart;
    FakeDrawable bars = drawableOf(1, 5);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.addDrawable(&bars);
    axis.createTicks();
    // Five bars have the indexes 0 to 4. Half an item of room at both ends gives -0.5 to 4.5, a
    // range of 5, so every item has a full unit to itself and the tick marks fall between the
    // items.
    ASSERT_TRUE(axis.betweenTicks());
    EXPECT_EQ(axis.minimum(), -0.5);
    EXPECT_EQ(axis.maximum(), 4.5);
    EXPECT_EQ(axis.indexOffset(), 0.5);
    EXPECT_EQ(axis.firstTick(), -0.5);
    EXPECT_EQ(axis.lastTick(), 4.5);
    EXPECT_EQ(axis.getDataRange(), 5);
}

TEST(CategoryAxisScaling, GivenBoundsAreWidenedOnceHoweverOftenTheAxisIsScaled) {
    FakeChart chart;
    FakeDrawable bars = drawableOf(1, 5);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.addDrawable(&bars);
    axis.setMinimum(1, false);
    axis.setMaximum(3, false);
    // The given 1 and 3 become 0.5 and 3.5. If a run started from the widened bounds, the second
    // would give 0 and 4, so scaling has to go back to the values as they were given.
    for (int run = 0; run < 3; ++run) {
        axis.createTicks();
        EXPECT_EQ(axis.minimum(), 0.5) << "run " << run;
        EXPECT_EQ(axis.maximum(), 3.5) << "run " << run;
    }
}

TEST(CategoryAxisScaling, EqualGivenBoundsAreDroppedAndBadIntervalsMadeAutomatic) {
    FakeChart chart;
    chart.type = charttovect::ChartType{5};
    FakeDrawable areas = drawableOf(5, 4);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.addDrawable(&areas);
    // Equal bounds are handled like crossed ones: both are dropped with the same warning, and the
    // four items get their own range of 0 to 3.
    axis.setMinimum(3, false);
    axis.setMaximum(3, false);
    axis.setMajorInterval(0, false);
    axis.setMinorInterval(-2, false);
    axis.createTicks();
    EXPECT_EQ(
        chart.countWarnings("Category axis max value is less than axis min value. Ignoring both values."), 1);
    EXPECT_EQ(chart.countWarnings("Major interval is <= 0. Ignoring."), 1);
    EXPECT_EQ(axis.minimum(), 0);
    EXPECT_EQ(axis.maximum(), 3);
    EXPECT_EQ(axis.majorInterval(), 1);
    EXPECT_EQ(axis.minorInterval(), 0.5);
    // From 0 to 3 in steps of the minor interval 0.5 makes 3 / 0.5 + 1 = 7 ticks, so minor ticks
    // are counted too.
    EXPECT_EQ(axis.ticks().count(), 7);
}

TEST(CategoryAxisScaling, AnAxisWithoutDrawablesIsRefused) {
    FakeChart chart;
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    // The refusal is an exception from createTicks and not a warning, so a category axis needs a
    // drawable before it is scaled.
    EXPECT_EQ(codeOf([&] { axis.createTicks(); }), kes::ERROR_INDEX_OUT_OF_RANGE)
        << "scaled without drawables";
}

TEST(SeriesAxisScaling, OneItemPerPlottedSeries) {
    FakeChart chart;
    chart.type = charttovect::ChartType{5};
    chart.seriesCount = 3;
    // The series axis takes its item count from the chart's plotted series, so no drawable is
    // added here. Three series give the indexes 0 to 2.
    charttovect::SeriesAxis axis(&chart);
    axis.setAxisType(KSAxisTypetag::Z1);
    axis.createTicks();
    EXPECT_FALSE(axis.betweenTicks());
    EXPECT_EQ(axis.minimum(), 0);
    EXPECT_EQ(axis.maximum(), 2);
    EXPECT_EQ(labelTexts(axis), (std::vector<std::string>{"0", "1", "2"}))
        << "only categories count from one";
}

}  // namespace
}  // namespace figeng::testing
