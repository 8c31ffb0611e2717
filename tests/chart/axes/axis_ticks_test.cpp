/*
 * Checks how an axis turns a scale and its major and minor intervals into one ordered list of
 * ticks, and how those ticks receive label texts, category points and display units. Each test
 * configures an axis on a fake chart, calls createTicks() and reads the ticks back, so settings
 * have to be in place before that call. Value axes are given their scale outright, while category
 * axes take theirs from the drawables added to them. The fake chart also collects what an axis
 * sends back to it, namely warnings and the titles made for unit labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/axes/axis_fixture.h"
#include "chart/model/data_point.h"
#include "foundation/error/exception.h"
#include "layout/text_label.h"

namespace figeng::testing {
namespace {

using kes::KSAxisTypetag;

const std::string kTooManyTicks = "Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks";

TEST(AxisIntervalTicks, MajorAndMinorTicksCoverTheScaleToItsEnd) {
    FakeChart chart;
    // The numbers after the axis type are minimum, maximum, major interval and minor interval.
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 10, 2, 1);
    axis->createTicks();
    // Every minor position is kept, the one just before each major included.
    EXPECT_EQ(tickValues(*axis), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    int majors = 0;
    for (const auto& tick : axis->ticks()) majors += tick->major ? 1 : 0;
    // Majors stand at 0, 2, 4, 6, 8 and 10: both ends of the scale count.
    EXPECT_EQ(majors, 6);
    // Tick 1 is the minor at value 1. The comparison is by address, so a tick has to refer to the
    // axis's own style object and not to an equal copy.
    EXPECT_EQ(axis->ticks().get(1)->style, &axis->minorTickStyle());
}

TEST(AxisIntervalTicks, MinorTicksThatMissAMajorByRoundingJoinIt) {
    FakeChart chart;
    // Adding 0.1 three times in binary gives 0.30000000000000004, not 0.3, so matching minors to
    // majors by exact equality would leave two ticks side by side there. As 1 is no multiple of
    // 0.3, the majors end at 0.9.
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 1, 0.3, 0.1);
    axis->createTicks();
    std::vector<double> majors;
    for (const auto& tick : axis->ticks()) {
        if (tick->major) majors.push_back(tick->value);
    }
    ASSERT_EQ(majors.size(), 4u);
    EXPECT_DOUBLE_EQ(majors[3], 0.9);
    EXPECT_EQ(axis->ticks().count(), 11) << "0 to 1 in tenths, with no twin ticks at the majors";
}

TEST(AxisIntervalTicks, RunawayIntervalsStopWithOneWarning) {
    FakeChart chart;
    // These intervals would ask for about 1e12 ticks. Both the major and the minor interval run
    // away, yet only one warning may come out.
    auto tiny = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 1, 1e-12, 1e-12);
    tiny->createTicks();
    EXPECT_EQ(tiny->ticks().count(), 2001);
    EXPECT_EQ(chart.countWarnings(kTooManyTicks), 1);

    // Far from zero a step this small no longer changes the running value.
    FakeChart far;
    // Doubles near 1e20 lie 16384 apart, so adding 1 or 0.5 returns the same number. A loop that
    // waits for the value to pass the maximum would never end; only a limit on the number of steps
    // stops it.
    auto stuck = givenValueAxis(far, KSAxisTypetag::Y1, 1e20, 1e20 + 1e6, 1, 0.5);
    stuck->createTicks();
    EXPECT_EQ(far.countWarnings(kTooManyTicks), 1);
    // Just an upper bound: how many of the coinciding positions survive is left open.
    EXPECT_LE(stuck->ticks().count(), 2001);
}

TEST(AxisTickLabels, EveryNthMajorTickIsLabelled) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 30, 10, 5);
    // The interval counts major ticks from the first one: of 0, 10, 20 and 30 it keeps 0 and 20.
    // The minors at 5, 15 and 25 are not counted.
    axis->setLabelInterval(2, true);
    axis->createTicks();
    EXPECT_EQ(labelTexts(*axis), (std::vector<std::string>{"0", "20"}));
}

TEST(AxisTickLabels, TheMinorOptionSetsTheIntervalWhenOnlyMinorTicksShow) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 40, 10, 5);
    axis->majorTickStyle().option.set(1);
    axis->minorTickStyle().kind = kes::KSChartTicktag::Inside;
    axis->minorTickStyle().tickPen = kes::Pen(0, 0);
    axis->minorTickStyle().tickPen.setStyle(0);
    // The 2 set here has to win over the 1 on the major style, which would label all five majors
    // from 0 to 40.
    axis->minorTickStyle().option.set(2);
    axis->createTicks();
    EXPECT_EQ(axis->labelInterval(), 2);
    EXPECT_EQ(labelTexts(*axis), (std::vector<std::string>{"0", "20", "40"}));
}

TEST(AxisTickLabels, CategoryNumbersCountFromOne) {
    FakeChart chart;
    chart.type = charttovect::ChartType{5};
    FakeDrawable areas = drawableOf(5, 3);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.setAxisType(KSAxisTypetag::X1);
    // No scale is set by hand; the three categories are known to the axis only through this
    // drawable.
    axis.addDrawable(&areas);
    axis.createTicks();
    EXPECT_EQ(labelTexts(axis), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(AxisTickLabels, BetweenTicksLabelsSitInTheMiddleOfEachInterval) {
    FakeChart chart;
    FakeDrawable bars = drawableOf(1, 3);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.setAxisType(KSAxisTypetag::X1);
    axis.addDrawable(&bars);
    axis.createTicks();
    ASSERT_TRUE(axis.betweenTicks());
    std::vector<double> labelled;
    for (const auto& tick : axis.ticks()) {
        // Ticks without text are passed over, which leaves the positions that carry labels:
        // category 1 sits at 0, category 2 at 1 and category 3 at 2.
        if (!tick->labelText.isEmpty()) labelled.push_back(tick->value);
    }
    EXPECT_EQ(labelled, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(labelTexts(axis), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(AxisTickLabels, PercentChartsFormatValuesAsPercentages) {
    FakeChart chart;
    chart.subtype = charttovect::ChartSubtype{0x80};
    // The scale holds fractions, so the major tick at 0.5 has to read 50%.
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 1, 0.5, 0.25);
    axis->setNumberFormat(7);
    axis->createTicks();
    EXPECT_EQ(labelTexts(*axis), (std::vector<std::string>{"0%", "50%", "100%"}));
    kes::WString plain;
    axis->formatValue(0.5, plain, nullptr, true);
    EXPECT_EQ(plain.length(), 3) << "plain formatting ignores the percent subtype";
}

// One scale with the divisor and label texts expected for it. The major interval serves as the
// minor one too, and an empty word means that no unit label may appear.
struct DisplayUnitCase {
    double minimum;
    double maximum;
    double major;
    double divisor;
    std::vector<std::string> labels;
    std::u16string word;
};

TEST(AxisDisplayUnits, AutomaticUnitsFollowTheSmallestTickValue) {
    // Zero does not decide the unit, and the sign does not matter: 2000 gives 1000, -100 gives
    // 100, and 0.01 gives itself. Not every power of ten has a unit: 10 stays at 1, and 10000
    // falls back to 1000, so 30000 reads 30.
    const DisplayUnitCase cases[] = {
        {0, 4000, 2000, 1000, {"0", "2", "4"}, u"Thousands"},
        {-300, 0, 100, 100, {"-3", "-2", "-1", "0"}, u"Hundreds"},
        {0, 30, 10, 1, {"0", "10", "20", "30"}, u""},
        {0, 0.03, 0.01, 0.01, {"0", "1", "2", "3"}, u"Hundredths"},
        {0, 30000, 10000, 1000, {"0", "10", "20", "30"}, u"Thousands"},
    };
    for (const auto& c : cases) {
        FakeChart chart;
        auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, c.minimum, c.maximum, c.major, c.major);
        // With the second argument true the 1.0 is no more than a starting value; createTicks()
        // puts the divisor it finds in its place.
        axis->setDisplayUnits(1.0, true, false);
        axis->createTicks();
        EXPECT_DOUBLE_EQ(axis->displayUnitDivisor(), c.divisor) << c.maximum;
        EXPECT_EQ(labelTexts(*axis), c.labels) << c.maximum;
        if (c.word.empty()) {
            EXPECT_EQ(axis->unitLabel(), nullptr);
            continue;
        }
        ASSERT_NE(axis->unitLabel(), nullptr);
        const kes::WString& text = chart.titlesMade.back()->text().label().text();
        EXPECT_EQ(std::u16string(text.data(), static_cast<size_t>(text.length())), c.word);
    }
}

TEST(AxisDisplayUnits, ADivisorOfZeroCountsAsOneAndAnOldUnitLabelGoes) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 4000, 2000, 1000);
    axis->setDisplayUnits(0.0, false, true);
    axis->createTicks();
    EXPECT_EQ(labelTexts(*axis), (std::vector<std::string>{"0", "2000", "4000"}));
    EXPECT_EQ(axis->unitLabel(), nullptr);

    // The same axis is used three times, so each createTicks() has to replace what the last one
    // left. The unit label is also a child of the axis, hence the child count beside the pointer.
    axis->setDisplayUnits(1000, false, true);
    axis->createTicks();
    ASSERT_NE(axis->unitLabel(), nullptr);
    EXPECT_EQ(axis->getChildCount(), 1);
    axis->setDisplayUnits(1.0, false, true);
    axis->createTicks();
    EXPECT_EQ(axis->unitLabel(), nullptr);
    EXPECT_EQ(axis->getChildCount(), 0);
}

/// Label points 0 to 2 of a discrete axis, with a level-1 group label on point 0 that spans
/// the empty points after it.
TEST(AxisCategoryLabels, GroupLabelsSpanTheirContinuationPoints) {
    FakeChart chart;
    chart.type = charttovect::ChartType{5};
    FakeDrawable areas = drawableOf(5, 3);
    charttovect::DataSet labels;
    for (int32_t i = 0; i < 3; ++i) {
        charttovect::DataPoint* point = labels.getDataPoint(i);
        point->setText(u"c");
        charttovect::DataPoint* group = point->nextSubPoint();
        if (i == 0) {
            group->setText(u"group");
        } else {
            // An empty sub-point continues the group to its left instead of starting a new one, so
            // the group reaches from point 0 to point 2.
            group->setEmpty();
        }
    }
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.setAxisType(KSAxisTypetag::X1);
    axis.addDrawable(&areas);
    axis.setCategoryLabels(&labels);
    axis.createTicks();

    // This is the highest level in use, not the number of levels: levels 0 and 1 give 1.
    EXPECT_EQ(axis.labelLevels(), 1);
    std::vector<double> level0;
    std::vector<double> level1;
    for (const auto& tick : axis.ticks()) {
        if (tick->point == nullptr) continue;
        (tick->level == 0 ? level0 : level1).push_back(tick->value);
    }
    EXPECT_EQ(level0, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(level1, (std::vector<double>{1})) << "the mean of points 0 and 2";
    EXPECT_TRUE(labelTexts(axis).empty()) << "category ticks carry no text of their own";
}

TEST(AxisCategoryLabels, TwoLabelsOnOnePlaceAreRefused) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::X1, 0, 10, 5, 5);
    charttovect::DataSet labels;
    // The interval ticks are 0, 5 and 10, so 2.5 meets none of them and the clash is between the
    // two labels alone.
    labels.getDataPoint(0)->setValue(2.5);
    labels.getDataPoint(1)->setValue(2.5);
    axis->setCategoryLabels(&labels);
    try {
        axis->createTicks();
        FAIL() << "two labels took one place";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_CONNECTION);
    }
}

TEST(AxisCategoryLabels, ALabelOnAnIntervalTickBecomesItsPoint) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::X1, 0, 10, 5, 5);
    charttovect::DataSet labels;
    labels.getDataPoint(0)->setValue(5);
    labels.getDataPoint(1)->setValue(7);
    labels.getDataPoint(2)->setValue(20);
    axis->setCategoryLabels(&labels);
    axis->createTicks();
    // The label at 5 joins the existing tick, while 7 gets a new tick, put in by value and not at
    // the end.
    EXPECT_EQ(tickValues(*axis), (std::vector<double>{0, 5, 7, 10})) << "20 lies outside the scale";
    EXPECT_NE(axis->ticks().get(1)->point, nullptr);
    EXPECT_TRUE(axis->ticks().get(1)->major);
}

}  // namespace
}  // namespace figeng::testing
