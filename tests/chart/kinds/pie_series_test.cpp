#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chart/chart.h"
#include "chart/kinds/chart_stage.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "vector/style/brush.h"

using namespace chartkinds;

namespace {

constexpr float kTop = 4.712389f;

/// A split pie of the points 5 to 1 whose last two go to the second plot, 75 percent of the first
/// pie's size at a gap of its radius, drawn once.
void splitFiveSlices(ChartStage& stage, uint32_t form) {
    stage.begin(kPieChart, kSplitPie, form, kPlot);
    stage.series(0, kPie, {5, 4, 3, 2, 1});
    stage.endSeries();
    stage.chart().beginPieSplit(1, 2.0, 75, 100);
    stage.chart().endPieSplit();
    stage.end();
}

void expectArc(const DrawnArc& arc, int32_t cx, int32_t cy, int32_t radius, float start, float sweep) {
    EXPECT_EQ(arc.centre.x, cx);
    EXPECT_EQ(arc.centre.y, cy);
    EXPECT_EQ(arc.radius, radius);
    EXPECT_NEAR(arc.start, start, 1e-5);
    EXPECT_NEAR(arc.sweep, sweep, 1e-5);
}

}  // namespace

TEST(PieSeries, SlicesTurnClockwiseFromTheTopByTheirShares) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {1, 2, 1});
    stage.end();
    ASSERT_EQ(stage.vect.pies.size(), 3u);
    expectArc(stage.vect.pies[0], 2001, 1801, 800, kTop, kes::kHalfPi);
    expectArc(stage.vect.pies[1], 2001, 1801, 800, kTop + kes::kHalfPi, kes::kPi);
    expectArc(stage.vect.pies[2], 2001, 1801, 800, kTop + kes::kHalfPi + kes::kPi, kes::kHalfPi);
    EXPECT_EQ(stage.vect.pies[0].fill, 0x7F7F7Fu);
}

TEST(PieSeries, FirstSliceAngleAndCounterClockwiseFlagMoveTheSlices) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    const int32_t centre[2] = {0, 0};
    // 90 degrees from the top, turning the other way.
    stage.chart().pieFormat(centre, 0, 900, 0x4, 0, 0, 0, nullptr);
    stage.series(0, kPie, {3, 1});
    stage.end();
    ASSERT_EQ(stage.vect.pies.size(), 2u);
    expectArc(stage.vect.pies[0], 2001, 1801, 800, kTop + kes::kHalfPi, -0.75f * kes::kTwoPi);
    expectArc(stage.vect.pies[1], 2001, 1801, 800, kTop + kes::kHalfPi - 0.75f * kes::kTwoPi,
              -0.25f * kes::kTwoPi);
}

TEST(PieSeries, ZeroTotalDrawsNoSlice) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {0, 0, 0});
    stage.end();
    EXPECT_TRUE(stage.vect.pies.empty());
}

TEST(PieSeries, ExplodedSliceMovesOutAndEverySliceShrinks) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {1, 1});
    stage.series(1, kExplosions, {0, 25});
    stage.end();
    ASSERT_EQ(stage.vect.pies.size(), 2u);
    // 25 % of 800 off the radius; the second slice's middle points left, 200 out.
    expectArc(stage.vect.pies[0], 2001, 1801, 600, kTop, kes::kPi);
    expectArc(stage.vect.pies[1], 1801, 1801, 600, kTop + kes::kPi, kes::kPi);
}

TEST(PieSeries, ExplosionOfTheWholeRadiusDrawsNoSlice) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {1, 1});
    stage.series(1, kExplosions, {0, 100});
    stage.end();
    EXPECT_TRUE(stage.vect.pies.empty());
}

TEST(PieSeries, PieOfPieMovesTheLastPointsToTheSecondPieEveryTimeItIsDrawn) {
    ChartStage stage;
    splitFiveSlices(stage, kPieOfPie);
    // d = 200000 / 225 = 888, d2 = 666, T = 1998: the first pie of radius 444 at x 1446, the
    // second of 333 at 2667. The combined slice (3 of 15) is centred on the direction 0.
    const float start = 0.2f * kes::kPi;
    ASSERT_EQ(stage.vect.pies.size(), 6u);
    expectArc(stage.vect.pies[0], 1446, 1801, 444, start, kes::kTwoPi / 3.0f);
    expectArc(stage.vect.pies[3], 1446, 1801, 444, start + 0.8f * kes::kTwoPi, 0.2f * kes::kTwoPi);
    expectArc(stage.vect.pies[4], 2667, 1801, 333, start, kes::kTwoPi * 2.0f / 3.0f);
    expectArc(stage.vect.pies[5], 2667, 1801, 333, start + kes::kTwoPi * 2.0f / 3.0f, kes::kTwoPi / 3.0f);

    stage.chart().endChart();
    EXPECT_EQ(stage.vect.pies.size(), 12u);
    EXPECT_EQ(stage.stage.chart()->pieSplitPoints.count(), 0);
}

TEST(PieSeries, BarOfPieStacksTheSecondPlotFromItsLastPointUp) {
    ChartStage stage;
    splitFiveSlices(stage, kBarOfPie);
    // Bar 666 high and 399 wide about x 2667, bottom at 2134: 1 of 3 takes 222, 2 of 3 takes 444.
    std::vector<std::vector<POINT>> bars;
    for (const auto& call : stage.vect.pointLists) {
        if (call.operation == "rectangle" && call.brush && call.brush->kind() == kes::BrushKind::Solid &&
            call.brush->getColor() == 0x7F7F7F) {
            bars.push_back(call.points());
        }
    }
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0][0].x, 2467);
    EXPECT_EQ(bars[0][0].y, 2134);
    EXPECT_EQ(bars[0][1].x, 2866);
    EXPECT_EQ(bars[0][1].y, 1912);
    EXPECT_EQ(bars[1][0].y, 1912);
    EXPECT_EQ(bars[1][1].y, 1468);
}

TEST(PieSeries, ThreeDimensionalPieOfOneValueIsBuilt) {
    ChartStage stage;
    stage.begin(kPieChart, k3D, 0, kPlot);
    stage.series(0, kPie, {42});
    stage.end();
    EXPECT_FALSE(stage.vect.log.only("polygon").empty());
}

TEST(PieSeries, LabelsShrinkThePieAndLongOnesAreNarrowedToAnEnd) {
    ChartStage stage;
    stage.text.setMetrics(100, 100);
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {1, 1});
    stage.chart().seriesLabelContents(0x8);
    stage.chart().beginSeriesLabels();
    const std::u16string words = u"one two three four five six seven eight nine ten";
    stage.chart().pointText(words, nullptr);
    stage.chart().pointText(u"two", nullptr);
    stage.chart().endSeriesLabels();
    stage.end();
    // Labels take a fifth of the radius: 800 * 8 / 10.
    ASSERT_EQ(stage.vect.pies.size(), 2u);
    EXPECT_EQ(stage.vect.pies[0].radius, 640);
}

TEST(PieSeries, LabelsOfAHugePieStillTakeAFifthOfItsRadius) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, RECT{0, 0, 2100000000, 2100000000});
    stage.series(0, kPie, {1, 1});
    stage.chart().seriesLabelContents(0x1);
    stage.end();
    ASSERT_EQ(stage.vect.pies.size(), 2u);
    EXPECT_EQ(stage.vect.pies[0].radius, 1050000000 / 10 * 8);
}

TEST(PieSeries, LabelsOfAFixedRadiusAtTheCoordinateLimitSaturateOutward) {
    ChartStage stage;
    stage.begin(kPieChart, 0, 0, kPlot);
    const int32_t centre[2] = {0, 0};
    stage.chart().pieFormat(centre, 0x7FFFFFFF, 0, 0x10, 0, 0, 0, nullptr);
    stage.series(0, kPie, {1, 1});
    stage.chart().seriesLabelContents(0x8);
    stage.chart().beginSeriesLabels();
    stage.chart().pointText(u"a", nullptr);
    stage.chart().pointText(u"b", nullptr);
    stage.chart().endSeriesLabels();
    stage.end();
    // Each label stands 8/7 of the radius out along its slice's middle, right then left of the
    // centre (2001, 1801): farther than a coordinate reaches.
    ASSERT_EQ(stage.text.drawnBoxes.size(), 2u);
    EXPECT_EQ(stage.text.drawnBoxes[0].origin().x, INT32_MAX);
    EXPECT_EQ(stage.text.drawnBoxes[1].origin().x, 2001 + INT32_MIN);
}

namespace {

/// Text that, given any width to wrap at, folds into a column narrower than it is high, as a
/// label of one letter per line would; past a hundred texts it gives up, so that a narrowing
/// that never ends fails instead of hanging.
class FoldingText : public figeng::testing::TextRecorder {
  public:
    kes::TextHandle* createText(uint32_t wrapWidth, std::u16string_view text, kes::VRect* box,
                                const kes::CharStyle* style, uint32_t extra) override {
        if (++made_ > 100) kes::throwError(kes::ERROR_INVALID_STATE);
        kes::TextHandle* handle = TextRecorder::createText(wrapWidth, text, box, style, extra);
        if (wrapWidth > 0 && box != nullptr) box->setSize(10, 40);
        return handle;
    }

  private:
    int32_t made_ = 0;
};

}  // namespace

TEST(PieSeries, ANarrowingThatFoldsTheLabelIsTakenBackAndEndsTheNarrowing) {
    ChartStage stage;
    FoldingText text;
    stage.stage.setUsedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION,
                                 static_cast<kes::KSText*>(&text));
    stage.begin(kPieChart, 0, 0, kPlot);
    stage.series(0, kPie, {1, 1});
    stage.chart().seriesLabelContents(0x8);
    stage.chart().beginSeriesLabels();
    stage.chart().pointText(u"Fuel and oil", nullptr);
    stage.chart().endSeriesLabels();
    ASSERT_NO_THROW(stage.end());
    // 120 by 20 is six times as wide as high: narrowed to 96, it folds to 10 by 40, so the width
    // is cleared again and the label is drawn on one line.
    EXPECT_EQ(text.wrapWidths, (std::vector<uint32_t>{0, 96, 0}));
    ASSERT_EQ(text.drawnBoxes.size(), 1u);
    EXPECT_EQ(text.drawnBoxes[0].width(), 120);
}

TEST(PieSeries, BarOfPieAtTheTopCoordinateLimitKeepsItsLabelsThere) {
    ChartStage stage;
    stage.begin(kPieChart, kSplitPie, kBarOfPie, kPlot);
    const int32_t centre[2] = {0, INT32_MIN};
    stage.chart().pieFormat(centre, 0, 0, 0x8, 0, 0, 0, nullptr);
    stage.chart().beginPieSplit(1, 2.0, 50, 20);
    stage.chart().endPieSplit();
    stage.series(0, kPie, {1, 2, 3, 4});
    stage.chart().seriesLabelContents(0x1);
    stage.end();
    // The bar's upper segments lie above the coordinate range: their labels stop at its edge.
    ASSERT_FALSE(stage.text.drawnBoxes.empty());
    for (const auto& box : stage.text.drawnBoxes) EXPECT_LT(box.origin().y, 0);
    EXPECT_EQ(stage.text.drawnBoxes.back().origin().y, INT32_MIN);
}
