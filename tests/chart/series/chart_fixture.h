#pragma once
// A chart of real axes and series drawn into recorders, for the tests of plots and series kinds.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "../kinds/chart_stage.h"
#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot.h"
#include "chart/plot/plot_area.h"
#include "chart/series/drawable_series.h"
#include "scene3d/object3d.h"
#include "support/recorders/log_recorder.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "support/stage_fixture.h"
#include "vector/detail_level.h"

/// Points and rectangles compare member by member in the chart tests.
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace charttest {

/// A value that makes its point empty.
inline constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();

/// Builds a chart of one type the way the chart stage does: axes and series first, then build,
/// layout with the plot at a fixed place (2-D) and drawing.
class ChartFixture {
  public:
    explicit ChartFixture(uint32_t type, uint32_t subtype = 1, uint32_t form = 0);

    /// A value axis with a fixed scale.
    charttovect::Axis* valueAxis(kes::KSAxisTypetag type, double minimum, double maximum, double major);
    /// A category axis; its scale comes from the categories or the points.
    charttovect::Axis* categoryAxis(kes::KSAxisTypetag type);
    /// A category axis X1 and a value axis Y1 of the given scale, the value axis answered: the
    /// pair that the messages send for bars, columns and lines alike.
    charttovect::Axis* categoriesAndValues(double minimum, double maximum, double major);
    /// kEmpty marks an empty point.
    charttovect::DataSeries* series(kes::KSSeriesTypetag type, std::initializer_list<double> values,
                                    kes::KSAxisTypetag plotAxis, kes::KSAxisTypetag categoryAxis);
    /// Builds and lays out the chart; in 2-D the plot stands at (100, 100) with the given size.
    void layOut(int32_t plotWidth, int32_t plotHeight);

    charttovect::Plot& plot() { return chart->plotArea()->plot(); }
    charttovect::DrawableSeries& drawable(int32_t index) {
        return *chart->seriesList()->drawables().get(index);
    }
    /// Draws the drawable with the plot's origin at (ox, oy), recording only its own calls.
    void drawOnly(int32_t index, int32_t ox, int32_t oy);

    figeng::testing::LogRecorder log;
    /// 1000 units per inch.
    chartkinds::SectionInfo info;
    figeng::testing::VectRecorder vect;
    figeng::testing::TextRecorder text;
    kes::DetailLevel detail{100};
    std::unique_ptr<charttovect::Chart> chart;

  private:
    uint32_t nextSeries_ = 0;
};

/// The objects that one more run of the drawable's 3-D building adds to the plot's scene.
std::vector<kes::Object3D*> addedByAnotherRun(ChartFixture& fixture, int32_t drawable);

/// Builds and lays out a 3-D chart of the given size; the plot's place is automatic.
void layOut3D(ChartFixture& fixture, int32_t width = 800, int32_t height = 600);

/// The rectangle calls among the recorded point lists, as (left, top, right, bottom).
std::vector<RECT> rectangles(const figeng::testing::VectRecorder& vect);

}  // namespace charttest
