/*
 * Checks how axes turn values into device positions and how they settle their side, their crossing
 * axis, their title and their dirty mark. Mapping needs a finished layout, so those tests call
 * endUpdate before asking for positions; the tests of side, crossing and title work on axes that
 * were never laid out. A raw position measures the distance from the axis minimum and ignores
 * direction, and the oriented position is that distance flipped where the axis runs the other way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/axes/axis_fixture.h"
#include "foundation/error/exception.h"

namespace figeng::testing {
namespace {

using charttovect::kMaxAxisOffset;
using charttovect::kNoPosition;
using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;

TEST(AxisPosition, EachTypeDefaultsToItsSideAndKeepsIt) {
    FakeChart chart;
    const struct {
        KSAxisTypetag type;
        KSAxisPositiontag position;
    } cases[] = {
        {KSAxisTypetag::X1, KSAxisPositiontag::Bottom}, {KSAxisTypetag::X2, KSAxisPositiontag::Top},
        {KSAxisTypetag::Y1, KSAxisPositiontag::Left},   {KSAxisTypetag::Y2, KSAxisPositiontag::Right},
        {KSAxisTypetag::Z1, KSAxisPositiontag::Right},  {KSAxisTypetag::Z2, KSAxisPositiontag::Left}};
    for (const auto& c : cases) {
        // A fresh axis per type is needed, because a default side is stored and would not follow a
        // later change of type.
        charttovect::ValueAxis axis(&chart);
        axis.setAxisType(c.type);
        EXPECT_EQ(axis.getPosition(), c.position) << static_cast<int>(c.type);
    }

    charttovect::ValueAxis axis(&chart);
    axis.setAxisType(KSAxisTypetag::X1);
    axis.setPosition(KSAxisPositiontag::Top);
    EXPECT_EQ(axis.getPosition(), KSAxisPositiontag::Top);
    axis.setPosition(KSAxisPositiontag::Unset);
    EXPECT_EQ(axis.getPosition(), KSAxisPositiontag::Bottom);
    axis.setAxisType(KSAxisTypetag::X2);
    // X2 would default to Top on a fresh axis, as the table above shows, but the Bottom found
    // while the axis was X1 is kept.
    EXPECT_EQ(axis.getPosition(), KSAxisPositiontag::Bottom) << "the default, once stored, stays";
}

/// A value axis of 0 to 100 laid out along a plot of 200 by 200.
struct MappedAxis {
    explicit MappedAxis(KSAxisTypetag type, bool reversed = false, uint32_t subtype = 0) {
        chart.width = 200;
        chart.height = 200;
        chart.subtype = charttovect::ChartSubtype{subtype};
        axis = givenValueAxis(chart, type, 0, 100, 20, 10);
        axis->setReversed(reversed);
        axis->endUpdate();
    }
    // The axis points into this chart, so the order of the two members matters: the chart is built
    // first and destroyed last. For the same reason a MappedAxis must stay where it was built.
    FakeChart chart;
    std::unique_ptr<charttovect::ValueAxis> axis;
};

// The value 25 of 100 lies 50 along the 200, and a flip gives 200 - 50 = 150. A vertical axis in a
// 2-D chart flips once and a reversed axis flips once, so a reversed 2-D Y1 is back at 50. With
// subtype 2 a vertical axis has no flip of its own, and only reversing gives 150.
TEST(AxisMapping, OrientedPositionsFollowTypeDimensionAndDirection) {
    const struct {
        KSAxisTypetag type;
        bool reversed;
        uint32_t subtype;
        int32_t position;
    } cases[] = {
        {KSAxisTypetag::Y1, false, 0, 150},  // 2-D vertical axes count from the bottom
        {KSAxisTypetag::Y1, true, 0, 50},   {KSAxisTypetag::Y1, false, 2, 50},
        {KSAxisTypetag::Y1, true, 2, 150},  {KSAxisTypetag::X1, false, 0, 50},
        {KSAxisTypetag::X1, true, 0, 150},
    };
    for (const auto& c : cases) {
        MappedAxis m(c.type, c.reversed, c.subtype);
        ASSERT_EQ(m.axis->length(), 200);
        EXPECT_EQ(m.axis->rawPosition(25), 50);
        EXPECT_EQ(m.axis->valueToPosition(25), c.position)
            << static_cast<int>(c.type) << " reversed " << c.reversed << " subtype " << c.subtype;
    }
}

TEST(AxisMapping, FarValuesClampAndValuesWithoutPlaceHaveNone) {
    MappedAxis m(KSAxisTypetag::X1);
    // Unclamped this would be 1e12 / 100 * 200 = 2e12, far outside a 32-bit position. Infinity is
    // clamped the same way, but NaN has no order and gets kNoPosition.
    EXPECT_EQ(m.axis->rawPosition(1e12), kMaxAxisOffset);
    EXPECT_EQ(m.axis->rawPosition(-1e12), -kMaxAxisOffset);
    EXPECT_EQ(m.axis->rawPosition(std::numeric_limits<double>::infinity()), kMaxAxisOffset);
    EXPECT_EQ(m.axis->rawPosition(std::nan("")), kNoPosition);
    EXPECT_EQ(m.axis->valueToPosition(std::nan("")), kNoPosition);
    EXPECT_EQ(m.axis->horizontalRawPosition(25), 50);
    // An axis answers for its own dimension and gives 0 for the other two, so an X axis
    // contributes nothing vertically or in depth.
    EXPECT_EQ(m.axis->verticalRawPosition(25), 0);
    EXPECT_EQ(m.axis->depthRawPosition(25), 0);

    FakeChart chart;
    auto log = givenValueAxis(chart, KSAxisTypetag::Y1, 1, 1000, 10, 1);
    log->setLogarithmic(true, 10.0);
    log->endUpdate();
    // Zero and negative values have no logarithm, so they get kNoPosition rather than a clamped
    // offset, in the oriented mapping too.
    EXPECT_EQ(log->rawPosition(0), kNoPosition);
    EXPECT_EQ(log->rawPosition(-5), kNoPosition);
    EXPECT_EQ(log->valueToPosition(-5), kNoPosition);
    // 10 is a third of the way from 1 to 1000 on the logarithmic scale.
    EXPECT_EQ(log->rawPosition(10), 200 / 3);
}

TEST(AxisMapping, CategoryPositionsAndUnitLength) {
    FakeChart chart;
    chart.height = 300;
    chart.type = charttovect::ChartType{5};  // areas: categories on the tick marks
    FakeDrawable columns = drawableOf(5, 4);
    charttovect::CategoryAxis axis(&chart, kes::KSAxisClasstag::Category);
    axis.setAxisType(KSAxisTypetag::Y1);
    axis.addDrawable(&columns);
    axis.endUpdate();
    ASSERT_EQ(axis.minimum(), 0);
    ASSERT_EQ(axis.maximum(), 3);
    // Four items on the tick marks span 0 to 3, so one unit is 300 / 3 = 100 long. Item 1 lies 100
    // from the start and, counted from the bottom, at 300 - 100 = 200; item 3 reaches the top at
    // 0.
    EXPECT_EQ(axis.getUnitLength(), -100) << "a 2-D vertical axis runs against the device";
    EXPECT_EQ(axis.rawTickPosition(1), 100);
    EXPECT_EQ(axis.tickPosition(1), 200);
    EXPECT_EQ(axis.tickPosition(3), 0);
}

TEST(AxisCrossing, AxesCrossTheirPartnersOrTheirFallbacks) {
    FakeChart chart;
    charttovect::ValueAxis x1(&chart);
    x1.setAxisType(KSAxisTypetag::X1);
    charttovect::ValueAxis y2(&chart);
    y2.setAxisType(KSAxisTypetag::Y2);
    charttovect::ValueAxis radarValue(&chart);
    radarValue.setAxisType(KSAxisTypetag::RadarValue);
    charttovect::CategoryAxis radarCategory(&chart, kes::KSAxisClasstag::Category);
    radarCategory.setAxisType(KSAxisTypetag::RadarCategory);
    // These axes are built directly and not by givenValueAxis, so they must be registered by hand
    // or the chart could not find them.
    chart.axes = {&x1, &y2, &radarValue, &radarCategory};

    EXPECT_EQ(x1.getCrossingAxis(), &y2) << "no Y1: Y2";
    EXPECT_EQ(y2.getCrossingAxis(), &x1);
    EXPECT_EQ(radarValue.getCrossingAxis(), &radarCategory);
    EXPECT_EQ(radarCategory.getCrossingAxis(), &radarValue);

    charttovect::ValueAxis untyped(&chart);
    // Without a type there is no dimension to cross, and the result is null, so callers have to
    // check for it.
    EXPECT_EQ(untyped.getCrossingAxis(), nullptr);
}

TEST(AxisTitle, ASecondTitleIsRefusedAndTheFirstStays) {
    FakeChart chart;
    charttovect::ValueAxis axis(&chart);
    FakeTitle first(&chart.text);
    FakeTitle second(&chart.text);
    axis.setTitle(&first);
    try {
        axis.setTitle(&second);
        FAIL() << "a second title was taken";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
    }
    EXPECT_EQ(axis.title(), &first);
    // The refused title must not remain as a child either: the exception leaves the axis as it was
    // before the call.
    EXPECT_EQ(axis.getChildCount(), 1);
}

TEST(AxisSetters, OnlyChangesMarkTheTicksDirty) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 10, 2, 1);
    // Setting up the axis leaves it dirty; endUpdate clears the mark, so that the checks below see
    // the effect of the setters alone.
    axis->endUpdate();
    ASSERT_FALSE(axis->isDirty());
    axis->setMaximum(10, true);
    EXPECT_FALSE(axis->isDirty());
    EXPECT_TRUE(axis->isMaximumAutomatic()) << "the switch is stored on every call";
    // NaN is unequal even to itself, so comparing it with the stored value cannot find it
    // unchanged.
    axis->setMaximum(std::nan(""), false);
    EXPECT_TRUE(axis->isDirty()) << "a NaN always counts as a change";
}

}  // namespace
}  // namespace figeng::testing
