/*
 * Implements the fixture that the plot and series tests build their charts with, and helpers that
 * read back what was drawn or added. A test creates axes, then series, then lays the chart out,
 * and only afterwards draws or inspects it.
 */
#include "chart_fixture.h"

#include <cmath>

#include "chart/model/data_point.h"
#include "scene3d/scene3d.h"

namespace charttest {

using charttovect::Axis;
using charttovect::DataSeries;

// The chart gets the addresses of the recorders, which are declared before it in the class and
// therefore outlive it.
ChartFixture::ChartFixture(uint32_t type, uint32_t subtype, uint32_t form)
    : chart(std::make_unique<charttovect::Chart>(&log, &info, &vect, &text, &detail)) {
    chart->type = charttovect::ChartType{type};
    chart->subtype = charttovect::ChartSubtype{subtype};
    chart->form = charttovect::ChartForm{form};
}

Axis* ChartFixture::valueAxis(kes::KSAxisTypetag type, double minimum, double maximum, double major) {
    Axis* axis = chart->createAxis(static_cast<uint32_t>(kes::KSAxisClasstag::Value));
    axis->setAxisType(type);
    axis->setMinimum(minimum, false);
    axis->setMaximum(maximum, false);
    axis->setMajorInterval(major, false);
    axis->setMinorInterval(major, false);
    return axis;
}

Axis* ChartFixture::categoryAxis(kes::KSAxisTypetag type) {
    Axis* axis = chart->createAxis(static_cast<uint32_t>(kes::KSAxisClasstag::Category));
    axis->setAxisType(type);
    return axis;
}

Axis* ChartFixture::categoriesAndValues(double minimum, double maximum, double major) {
    categoryAxis(kes::KSAxisTypetag::X1);
    // Created second, so the value axis follows the category axis in the chart's order; tests that
    // fetch axes by index depend on this.
    return valueAxis(kes::KSAxisTypetag::Y1, minimum, maximum, major);
}

DataSeries* ChartFixture::series(kes::KSSeriesTypetag type, std::initializer_list<double> values,
                                 kes::KSAxisTypetag plotAxis, kes::KSAxisTypetag categoryAxis) {
    // Series are numbered from 0 in the order of the calls.
    DataSeries* s = chart->seriesList()->createSeries(nextSeries_++);
    s->type.set(type);
    s->plotAxisType.set(plotAxis);
    s->categoryAxisType.set(categoryAxis);
    int32_t i = 0;
    for (const double v : values) {
        charttovect::DataPoint* point = s->data().getDataPoint(i++);
        // kEmpty is a NaN, which equals nothing, itself included, so a comparison with == would
        // never find it.
        if (std::isnan(v))
            point->setEmpty();
        else
            point->setValue(v);
    }
    return s;
}

void ChartFixture::layOut(int32_t plotWidth, int32_t plotHeight) {
    // layOut(400, 200) gives a chart of 800 by 600 with the plot at (100, 100), leaving 300 to its
    // right and below.
    chart->setSize(plotWidth + 400, plotHeight + 400);
    chart->setPlotOrigin(100, 100);
    chart->setPlotSize(plotWidth, plotHeight);
    chart->build();
    chart->endUpdate();
}

void ChartFixture::drawOnly(int32_t index, int32_t ox, int32_t oy) {
    vect.pointLists.clear();
    drawable(index).draw(&plot(), ox, oy, &vect, &text);
}

std::vector<kes::Object3D*> addedByAnotherRun(ChartFixture& fixture, int32_t drawable) {
    kes::Group3D& root = fixture.plot().scene().root();
    // Remembers the end of the list before the run; whatever follows it afterwards is new. In an
    // empty scene there is no last object, so the walk starts at the first.
    kes::Object3D* last = root.last();
    fixture.drawable(drawable).draw3D(&fixture.plot());
    std::vector<kes::Object3D*> added;
    for (kes::Object3D* o = last != nullptr ? last->next() : root.first(); o != nullptr; o = o->next())
        added.push_back(o);
    return added;
}

void layOut3D(ChartFixture& fixture, int32_t width, int32_t height) {
    fixture.chart->setSize(width, height);
    fixture.chart->build();
    fixture.chart->endUpdate();
}

std::vector<RECT> rectangles(const figeng::testing::VectRecorder& vect) {
    std::vector<RECT> out;
    for (const auto& call : vect.pointLists) {
        if (call.operation != "rectangle") continue;
        const auto& p = call.points();
        out.push_back(RECT{p[0].x, p[0].y, p[1].x, p[1].y});
    }
    return out;
}

}  // namespace charttest
