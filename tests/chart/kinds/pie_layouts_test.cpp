/*
 * Runs whole pie charts through a ChartStage and inspects what the recording target received. One
 * test compares drawn centres with the grid computed directly, the other picks the connector lines
 * of a split pie out of the recorded calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "chart/kinds/chart_stage.h"
#include "chart/series/pie_geometry.h"
#include "vector/style/pen.h"

using namespace chartkinds;

TEST(PieGrid, SevenSeriesDrawSevenPiesWhereTheGridPutsThem) {
    ChartStage stage;
    stage.begin(kPieChart, kPieGrid, 0, kPlot);
    for (uint32_t i = 0; i < 7; ++i) stage.series(i, kPie, {1, 1});
    stage.end();
    const charttovect::PieGrid grid = charttovect::layoutPieGrid(7, 2001, 1801, 2000, 1600);
    std::set<std::pair<int32_t, int32_t>> expected;
    for (const POINT& c : grid.centres) expected.insert({c.x, c.y});
    // Both slices of a series share one centre, so the set folds the 14 recorded slices into seven
    // positions.
    std::set<std::pair<int32_t, int32_t>> drawn;
    for (const auto& pie : stage.vect.pies) {
        EXPECT_EQ(pie.radius, grid.radius);
        drawn.insert({pie.centre.x, pie.centre.y});
    }
    EXPECT_EQ(stage.vect.pies.size(), 14u);
    EXPECT_EQ(drawn, expected);
}

TEST(PieSplit, ConnectorsReachTheSecondPieAlsoWhenItsSlicesAreExploded) {
    for (const bool exploded : {false, true}) {
        ChartStage stage;
        stage.begin(kPieChart, kSplitPie, kPieOfPie, kPlot);
        const kes::Pen pen(0x3366CC, 0);
        stage.series(0, kPie, {5, 4, 3, 2, 1});
        stage.chart().seriesPen(&pen);
        // Only the last two points, those moved to the second pie, are exploded.
        if (exploded) stage.series(1, kExplosions, {0, 0, 0, 10, 10});
        stage.endSeries();
        stage.chart().beginPieSplit(1, 2.0, 75, 100);
        stage.chart().endPieSplit();
        stage.end();
        int connectors = 0;
        for (const auto& call : stage.vect.pointLists) {
            // The series pen's colour tells connectors from other recorded lines; the null check
            // must precede the colour lookup.
            if (call.operation != "line" || !call.pen || call.pen->paint().getColor() != 0x3366CC) continue;
            ++connectors;
            // Each runs from the first pie rightwards to the second, centred at x 2667.
            EXPECT_LT(call.points()[0].x, call.points()[1].x) << exploded;
            EXPECT_GT(call.points()[1].x, 2667 - 333 - 1) << exploded;
        }
        // Without this count the checks in the loop would pass when no line matched.
        EXPECT_EQ(connectors, 2) << exploded;
    }
}
