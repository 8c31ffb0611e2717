/*
 * Lays out single axes on a fake chart and checks what endUpdate leaves behind: font scale, label
 * angle, interval, preferred size, line ends and title placement. The tests set the plot size and
 * the axis's settings first, call endUpdate, and then read the results. The small font keeps the
 * sums simple, since a label line is 20 high and a character 10 wide. The first tests cover the
 * ways labels are made to fit, by turning them, raising the interval or shrinking the font; the
 * later ones cover where the line and the title stand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/axes/axis_fixture.h"
#include "chart/model/data_point.h"
#include "layout/glyph_pos.h"
#include "layout/text_label.h"
#include "vector/style/font.h"

namespace figeng::testing {
namespace {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;

// Three halves of pi, so label angles are in radians. It is a rounded float, which is why the
// tests compare angles with EXPECT_FLOAT_EQ.
constexpr float kUpright = 4.712389f;

/// Tick labels in a font of height 30: label offset 10, label gap 6, major marks 15 long.
void useSmallFont(charttovect::Axis& axis) { axis.axisStyle().editFont().setSize(30); }

TEST(AxisLayout, LabelsThatFitEndTheLayoutAtFullSize) {
    // The default plot is 400 by 200, so the 155 along the axis and the 45 across it both fit, and
    // nothing has to be shrunk, turned or logged.
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::X1, 0, 100, 20, 10);
    useSmallFont(*axis);
    axis->majorTickStyle().kind = static_cast<kes::KSChartTicktag>(2);
    axis->endUpdate();
    EXPECT_FLOAT_EQ(axis->fontScale().get(), 1.0f);
    EXPECT_FALSE(axis->labelAngle().isSet());
    EXPECT_EQ(axis->fontHeight(), 30);
    EXPECT_EQ(axis->labelOffset(), 10);
    EXPECT_EQ(axis->labelGap(), 6);
    EXPECT_EQ(axis->majorTickStyle().outerLength, 15);
    EXPECT_EQ(axis->majorTickStyle().innerLength, 0);
    EXPECT_EQ(axis->minorTickStyle().outerLength, 0) << "no minor marks";
    // Offset, marks and one label line of 20.
    EXPECT_EQ(axis->getPrefHeight(0), 10 + 15 + 20);
    // The widest neighbours "80" and "100": (25 + 6) / 20 per unit over 100 units.
    EXPECT_EQ(axis->getPrefWidth(0), 155);
    EXPECT_TRUE(chart.log.entries.empty());
}

/// Four labels of ten letters on the category axis of an area chart 200 wide, in the small font.
struct CrowdedLabels {
    // The axis is handed plain pointers to these members, so the struct has to be declared before
    // the axis in a test and so outlive it.
    FakeChart chart;
    FakeDrawable areas = drawableOf(5, 4);
    charttovect::DataSet labels;

    CrowdedLabels() {
        chart.type = charttovect::ChartType{5};
        chart.width = 200;
        // Ten letters are 100 wide. Lying flat with a gap of 6, four such labels need 3 * (100 +
        // 6) = 318 along the axis, more than the 200 there are.
        for (int32_t i = 0; i < 4; ++i) labels.getDataPoint(i)->setText(u"abcdefghij");
    }
    // Has to run before endUpdate, since the layout needs the drawable for the item count, the
    // texts for the label widths and the font for the line height.
    void attach(charttovect::CategoryAxis& axis) {
        axis.addDrawable(&areas);
        axis.setCategoryLabels(&labels);
        useSmallFont(axis);
    }
};

TEST(AxisLayout, CrowdedCategoryLabelsTurnUpright) {
    CrowdedLabels crowded;
    charttovect::CategoryAxis axis(&crowded.chart, kes::KSAxisClasstag::Category);
    axis.setAxisType(KSAxisTypetag::X1);
    crowded.attach(axis);
    axis.endUpdate();
    // Upright, the labels need 78 of the 200 along the axis and 110 across it.
    ASSERT_TRUE(axis.labelAngle().isSet());
    EXPECT_FLOAT_EQ(axis.labelAngle().get(), kUpright);
    EXPECT_FLOAT_EQ(axis.fontScale().get(), 1.0f);
    // Upright, a label takes its line height along the axis: 3 * (20 + 6) = 78. Across the axis it
    // takes its text width and the offset: 100 + 10 = 110.
    EXPECT_EQ(axis.getPrefWidth(0), 78);
    EXPECT_EQ(axis.getPrefHeight(0), 110);
}

TEST(AxisLayout, ADepthAxisOrAGivenAngleNeverTurnsItsLabels) {
    for (const bool depth : {true, false}) {
        CrowdedLabels crowded;
        charttovect::CategoryAxis axis(&crowded.chart, kes::KSAxisClasstag::Category);
        axis.setAxisType(depth ? KSAxisTypetag::Z1 : KSAxisTypetag::X1);
        // The given angle equals the default of 0, so the layout can tell a given angle from an
        // absent one by isSet() alone, not by the value.
        if (!depth) axis.setLabelAngle(0.0f);
        crowded.attach(axis);
        axis.endUpdate();
        // On the depth axis the angle stays unset and reads as 0; on X1 it is set and keeps the
        // given 0, although the same labels turn upright when no angle is given.
        EXPECT_EQ(axis.labelAngle().isSet(), !depth);
        EXPECT_FLOAT_EQ(axis.labelAngle().get(), 0.0f);
    }
}

TEST(AxisLayout, AValueAxisThatCannotFitRaisesItsMajorInterval) {
    FakeChart chart;
    chart.height = 150;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 100, 10, 5);
    useSmallFont(*axis);
    axis->endUpdate();
    // Eleven labels need 260 of the 150; by twenties they need 130.
    EXPECT_EQ(axis->majorInterval(), 20);
    // Raising the interval does not turn it into an automatic one: it was given as 10, now reads
    // 20, and still counts as given. The font scale of 1 below shows that a wider interval is
    // tried before smaller text.
    EXPECT_FALSE(axis->isMajorAutomatic());
    EXPECT_FLOAT_EQ(axis->fontScale().get(), 1.0f);
    EXPECT_EQ(axis->getPrefHeight(0), 130);
    EXPECT_TRUE(chart.log.entries.empty());
}

TEST(AxisLayout, AHiddenAxisTakesNoThicknessButStillItsLength) {
    FakeChart chart;
    auto axis = givenValueAxis(chart, KSAxisTypetag::Y1, 0, 100, 20, 10);
    useSmallFont(*axis);
    axis->setHidden(true);
    axis->endUpdate();
    EXPECT_EQ(axis->getPrefWidth(0), 0);
    // Hiding removes the thickness but not the space along the plot: five steps of a label line
    // and its gap, 5 * 26 = 130, just as for a visible axis.
    EXPECT_EQ(axis->getPrefHeight(0), (20 + 6) * 100 / 20);
}

TEST(AxisLayout, NoRoomForNothingCountsAsRoomEnough) {
    FakeChart chart;
    chart.width = 0;
    chart.height = 25;
    // Declared before the axis, which keeps a plain pointer to it, so that the title is destroyed
    // after the axis.
    FakeTitle title(&chart.text);
    title.text().label().setText(u"T");
    auto axis = givenValueAxis(chart, KSAxisTypetag::X1, 0, 100, 20, 10);
    useSmallFont(*axis);
    axis->setLabelInterval(0, true);
    axis->setTitle(&title);
    axis->endUpdate();
    // Along the axis 0 of 0 fits; only the 30 across it in 25 shrinks the font, a few times.
    const float scale = axis->fontScale().get();
    // A need of 0 divided by a room of 0 would be NaN, and a NaN scale would spoil whatever is
    // computed from it.
    EXPECT_TRUE(std::isfinite(scale));
    EXPECT_GT(scale, 0.5f);
    // One shrink by 25 / 30 gives about 0.83, already below this bound. Further rounds may take
    // the scale lower, so the test accepts a range and not one value.
    EXPECT_LT(scale, 0.85f);
    EXPECT_TRUE(chart.log.entries.empty());
}

// The rows expect the line at the edge nearest the plot and the label direction pointing away from
// it. Device y grows downwards, so a bottom axis has its line at y 0 and direction (0, 1), while a
// top axis 30 high has its line at y 30 and direction (0, -1). Reversing swaps start and end and
// leaves the direction alone.
TEST(AxisLayout, TheLineRunsAlongTheSideThatFacesThePlot) {
    const struct {
        KSAxisTypetag type;
        KSAxisPositiontag position;
        bool reversed;
        POINT start;
        POINT end;
        POINT direction;
    } cases[] = {
        {KSAxisTypetag::X1, KSAxisPositiontag::Bottom, false, {0, 0}, {400, 0}, {0, 1}},
        {KSAxisTypetag::X1, KSAxisPositiontag::Top, false, {0, 30}, {400, 30}, {0, -1}},
        {KSAxisTypetag::X1, KSAxisPositiontag::Bottom, true, {400, 0}, {0, 0}, {0, 1}},
        {KSAxisTypetag::X1, KSAxisPositiontag::HorizontalMiddle, false, {0, 0}, {400, 0}, {0, 1}},
        {KSAxisTypetag::Y1, KSAxisPositiontag::Left, false, {50, 200}, {50, 0}, {-1, 0}},
        {KSAxisTypetag::Y2, KSAxisPositiontag::Right, false, {0, 200}, {0, 0}, {1, 0}},
        {KSAxisTypetag::Y1, KSAxisPositiontag::Left, true, {50, 0}, {50, 200}, {-1, 0}},
        {KSAxisTypetag::Z1, KSAxisPositiontag::Right, false, {0, 0}, {0, 30}, {1, 0}},
    };
    for (const auto& c : cases) {
        FakeChart chart;
        auto axis = givenValueAxis(chart, c.type, 0, 100, 20, 10);
        axis->setPosition(c.position);
        axis->setReversed(c.reversed);
        // X and Y axes take just their thickness from this size: the X rows run over the plot's
        // 400, not over 50, and the Y rows over its 200. The Z row has no such plot side and runs
        // over the 30 given here.
        axis->setSize(50, 30);
        axis->endUpdate();
        const std::string what = std::to_string(static_cast<int>(c.type)) + " at " +
                                 std::to_string(static_cast<int>(c.position)) +
                                 (c.reversed ? " reversed" : "");
        EXPECT_EQ(axis->lineStart().x, c.start.x) << what;
        EXPECT_EQ(axis->lineStart().y, c.start.y) << what;
        EXPECT_EQ(axis->lineEnd().x, c.end.x) << what;
        EXPECT_EQ(axis->lineEnd().y, c.end.y) << what;
        EXPECT_EQ(axis->labelDirection().x, c.direction.x) << what;
        EXPECT_EQ(axis->labelDirection().y, c.direction.y) << what;
        // The line is horizontal or vertical, so one of the two differences is 0 and the sum is
        // the length.
        EXPECT_EQ(axis->length(), std::abs(c.end.x - c.start.x) + std::abs(c.end.y - c.start.y)) << what;
    }
}

TEST(AxisLayout, AnAxisAtTheCrossingValueStandsWhereItsCrossingAxisMapsIt) {
    FakeChart chart;
    auto y = givenValueAxis(chart, KSAxisTypetag::Y1, -50, 50, 10, 5);
    // Y1 has to be laid out before X1, because X1 takes its place from the mapping of Y1. X1
    // reaches it through the chart, where givenValueAxis registered it. On Y1, 0 lies 50 of 100
    // units up, so it maps to 100 of 200.
    y->endUpdate();
    auto x = givenValueAxis(chart, KSAxisTypetag::X1, 0, 100, 20, 10);
    x->setPosition(KSAxisPositiontag::AtCrossing);
    x->setCrossingValue(0.0);
    x->endUpdate();
    EXPECT_EQ(x->lineStart().y, 100) << "0 lies in the middle of the 200 of Y1";
    EXPECT_EQ(x->labelDirection().y, 1);
}

// With a size of 100 by 80 the title is centred along the axis, at 50 or 40, and lies on the edge
// away from the plot: y 80 below, y 0 above, x 0 on the left and x 100 on the right.
TEST(AxisLayout, TitlesStandAtTheOuterEdgeTurnedAlongVerticalAxes) {
    const struct {
        KSAxisTypetag type;
        uint32_t anchor;
        POINT at;
        float angle;
    } cases[] = {
        {KSAxisTypetag::X1, 0x20003, {50, 80}, 0.0f},
        {KSAxisTypetag::X2, 0x10003, {50, 0}, 0.0f},
        {KSAxisTypetag::Y1, 0x30001, {0, 40}, kUpright},
        {KSAxisTypetag::Y2, 0x30002, {100, 40}, kUpright},
    };
    for (const auto& c : cases) {
        FakeChart chart;
        FakeTitle title(&chart.text);
        title.text().label().setText(u"Title");
        auto axis = givenValueAxis(chart, c.type, 0, 100, 20, 10);
        axis->setTitle(&title);
        axis->setSize(100, 80);
        axis->endUpdate();
        const kes::GlyphPos& entry = axis->entry(0);
        EXPECT_EQ(entry.anchor, c.anchor) << static_cast<int>(c.type);
        EXPECT_EQ(entry.position.x, c.at.x) << static_cast<int>(c.type);
        EXPECT_EQ(entry.position.y, c.at.y) << static_cast<int>(c.type);
        // The axis writes the angle into the title's own label, so it is read back from the title
        // and not from the entry.
        EXPECT_FLOAT_EQ(title.text().label().angle(), c.angle) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace figeng::testing
