/*
 * Feeds a chart stage message by message and keeps what it draws as numbers for tests. The
 * constructor connects the section facts and recorders and starts the stage. A test then calls
 * begin, sends axes and series, and finishes with end, after which the recorders can be read. A
 * series stays open after its data so that more messages can be added to it, and a flag lets the
 * other scopes close it first.
 */
#include "chart/kinds/chart_stage.h"

#include <cmath>
#include <cstdio>

#include "foundation/component/interface_ids.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace chartkinds {

// Writes at most bufferSize - 1 characters plus a terminator and returns the count without it:
// with a size of 4, 12.25 is cut to "12." and 3 is returned. With a size of 0 the buffer is left
// untouched.
uint32_t SectionInfo::formatNumber(double value, uint32_t /*format*/, char16_t* buffer, uint32_t bufferSize,
                                   uint32_t* /*colour*/, uint32_t* /*charAttribute*/) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%g", value);
    uint32_t length = 0;
    for (int i = 0; i < n && length + 1 < bufferSize; ++i) buffer[length++] = static_cast<char16_t>(text[i]);
    if (bufferSize > 0) buffer[length] = 0;
    return length;
}

void ShapeRecorder::pie(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush,
                        const kes::TransformedObject* xf) {
    // The colour is asked only of a solid brush. A null brush or one of another kind is recorded
    // as 0xFFFFFFFF.
    const uint32_t fill =
        brush != nullptr && brush->kind() == kes::BrushKind::Solid ? brush->getColor() : 0xFFFFFFFF;
    pies.push_back(DrawnArc{arc.getCenter(), arc.getRadiusX(), arc.getStartAngle(), arc.getSweep(), fill});
    VectRecorder::pie(arc, pen, brush, xf);
}

void ShapeRecorder::circle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen, const kes::Brush* brush,
                           const kes::TransformedObject* xf) {
    circles.push_back({cx, cy, r});
    VectRecorder::circle(cx, cy, r, pen, brush, xf);
}

ChartStage::ChartStage() {
    // The stage receives addresses of members declared before it, so they are built earlier and
    // destroyed later than the stage.
    stage.setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &info);
    stage.setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION,
                           static_cast<kes::KSVect*>(&vect));
    stage.setUsedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION,
                           static_cast<kes::KSText*>(&text));
    stage.start();
}

ChartStage::~ChartStage() { stage.stop(); }

void ChartStage::begin(uint32_t type, uint32_t subtype, uint32_t form, RECT plot) {
    stage.beginChart();
    stage.chartType(type);
    stage.chartSubtype(subtype);
    stage.chartForm(form);
    stage.plotOrigin(plot.left, plot.top);
    // The stage takes a size, not edges: kPlot's 1000 to 3000 becomes a width of 2000.
    stage.plotSize(plot.right - plot.left, plot.bottom - plot.top);
}

void ChartStage::series(uint32_t number, uint32_t type, std::initializer_list<double> values,
                        uint32_t colour) {
    if (seriesOpen_) stage.endSeries();
    stage.beginSeries(number);
    stage.seriesType(static_cast<kes::KSSeriesTypetag>(type));
    const kes::Pen pen(colour, 0);
    const kes::Brush fill(colour, 0);
    stage.seriesPen(&pen);
    stage.seriesBrush(&fill);
    stage.beginSeriesData();
    for (double v : values) {
        // The gap is sent as a point of its own, so the values after it keep their positions.
        if (std::isnan(v)) {
            stage.emptyPoint();
        } else {
            stage.pointValue(v, {}, nullptr);
        }
    }
    stage.endSeriesData();
    // Left open so that bubble sizes or other series messages can follow; the next series,
    // category, axis or end closes it.
    seriesOpen_ = true;
}

// Call this before anything that closes the series, such as axis(), or the sizes would arrive
// outside it.
void ChartStage::bubbleSizes(std::initializer_list<double> sizes) {
    stage.beginBubbleSizes();
    for (double v : sizes) stage.pointValue(v, {}, nullptr);
    stage.endBubbleSizes();
}

void ChartStage::category(std::initializer_list<double> values) {
    endSeries();
    stage.beginCategory();
    stage.beginCategoryData();
    for (double v : values) stage.pointValue(v, {}, nullptr);
    stage.endCategoryData();
    stage.endCategory();
}

// Can be repeated freely: the flag ensures that each open series is ended once, and with none open
// nothing is sent.
void ChartStage::endSeries() {
    if (seriesOpen_) stage.endSeries();
    seriesOpen_ = false;
}

void ChartStage::categoryAxis(kes::KSAxisTypetag type) {
    endSeries();
    stage.beginAxis(type);
    stage.axisClass(kes::KSAxisClasstag::Category);
    stage.endAxis();
}

void ChartStage::depthAxis() {
    endSeries();
    stage.beginAxis(kes::KSAxisTypetag::Z1);
    stage.axisClass(kes::KSAxisClasstag::Series);
    stage.endAxis();
}

void ChartStage::axis(kes::KSAxisTypetag type, kes::KSAxisClasstag axisClass, double minimum, double maximum,
                      double major) {
    endSeries();
    stage.beginAxis(type);
    stage.axisClass(axisClass);
    stage.axisMinimum(minimum);
    stage.axisMaximum(maximum);
    stage.axisMajorInterval(major);
    stage.endAxis();
}

void ChartStage::end() {
    endSeries();
    stage.endChart();
}

}  // namespace chartkinds
