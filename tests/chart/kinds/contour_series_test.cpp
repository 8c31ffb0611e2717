#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/kinds/chart_stage.h"
#include "foundation/error/exception.h"

using namespace chartkinds;

namespace {

constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();

/// A contour chart of three rows of five points over the value axis 0 to 30; last is the middle
/// row's last point.
void contourOf(ChartStage& stage, uint32_t subtype, double last) {
    stage.begin(kContourChart, subtype, 0, kPlot);
    stage.categoryAxis(kes::KSAxisTypetag::X1);
    stage.axis(kes::KSAxisTypetag::Y1, kes::KSAxisClasstag::Value, 0, 30, 10);
    stage.series(0, kContour, {5, 12, 8, 10, 6});
    stage.series(1, kContour, {9, 25, 14, 18, last});
    stage.series(2, kContour, {4, 11, 7, 9, 5});
    stage.end();
}

/// The width of what the surface's polygons cover.
int64_t drawnWidth(const ChartStage& stage) {
    int64_t left = std::numeric_limits<int32_t>::max();
    int64_t right = std::numeric_limits<int32_t>::min();
    for (const auto& call : stage.vect.pointLists) {
        if (call.operation != "polygon") continue;
        for (const POINT& p : call.points()) {
            left = std::min<int64_t>(left, p.x);
            right = std::max<int64_t>(right, p.x);
        }
    }
    return right - left;
}

}  // namespace

TEST(ContourSeries, SurfaceIsDrawnAcrossThePlot) {
    ChartStage stage;
    contourOf(stage, 18, 12);
    EXPECT_GT(drawnWidth(stage), 2000);
}

TEST(ContourSeries, EmptyPointLeavesItsCellsOutWithoutShrinkingTheSurface) {
    ChartStage whole;
    contourOf(whole, 18, 12);
    ChartStage holed;
    contourOf(holed, 18, kEmpty);
    // The two cells at the empty point go; the rest of the surface keeps its size.
    EXPECT_GT(drawnWidth(holed), drawnWidth(whole) / 2);
    EXPECT_LT(holed.vect.log.only("polygon").size(), whole.vect.log.only("polygon").size());
    // The empty point is the last of its row, so both cells of the last column go, and with them
    // the surface's right edge: no spike clipped at the top of the axis stands in their place.
    EXPECT_LT(drawnWidth(holed), drawnWidth(whole));
}

TEST(ContourSeries, ChartWithoutDepthAxisIsRefused) {
    ChartStage stage;
    try {
        // Only the plain 3-D subtype gives a contour chart its depth axis.
        contourOf(stage, 0x22, 12);
        FAIL();
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
    }
}
