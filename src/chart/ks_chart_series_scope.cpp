// The chart stage's series, pie-split and category scopes, and the point messages inside them.
#include "chart/ks_chart_to_ks_vect.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "chart/axes/axis.h"
#include "chart/axes/numeric_axis.h"
#include "chart/axis_definition.h"
#include "chart/chart.h"
#include "chart/ks_chart_to_ks_vect_checks.h"
#include "chart/legend/legend.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/plot.h"
#include "chart/plot/plot_area.h"
#include "chart/titles/title.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/log.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/anchor.h"
#include "vector/style/border_style.h"

namespace charttovect {

using scopechecks::lengthOf;
using scopechecks::need;
using scopechecks::refuse;

// Series scope.

void KSChartToKSVect::beginSeries(uint32_t seriesNumber) {
    Chart& chart = openChart();
    // This is checked before createSeries, so a refused nested series adds nothing to the list.
    // The list holds the series; series_ merely marks which one the following messages address.
    need(series_ == nullptr);
    series_ = chart.seriesList()->createSeries(seriesNumber);
    row_ = 0;
}

void KSChartToKSVect::seriesName(std::u16string_view text) {
    openSeries().name.assign(text.data(), 0, lengthOf(text.size()));
}

void KSChartToKSVect::seriesType(kes::KSSeriesTypetag type) { openSeries().type.set(type); }
void KSChartToKSVect::seriesFlags(uint32_t flags) { openSeries().flags.set(flags); }

void KSChartToKSVect::seriesMarker(uint32_t kind, uint32_t size, const kes::Pen* pen,
                                   const kes::Brush* fill) {
    DataSeries& series = openSeries();
    // The marker is given the index of the last series in the list, which is 0 while the list
    // holds one series and 2 when it holds three.
    series.setMarker(kind, size, uint32_t(chart_->seriesList()->seriesCount() - 1), pen, fill);
}

void KSChartToKSVect::seriesPlotAxis(kes::KSAxisTypetag type) { openSeries().plotAxisType.set(type); }
void KSChartToKSVect::seriesCategoryAxis(kes::KSAxisTypetag type) { openSeries().categoryAxisType.set(type); }
void KSChartToKSVect::seriesLabelContents(uint32_t contents) { openSeries().labelContents.set(contents); }

void KSChartToKSVect::seriesFrame(const kes::GDIRECTtag* rect, const kes::RectBorderStyle* border) {
    DataSeries& series = openSeries();
    // Rectangle and border are independent: a null leaves that one as it was, so either can be
    // sent alone.
    if (rect != nullptr) series.frame.set(*rect);
    if (border != nullptr) series.frameBorder.set(*border);
}

void KSChartToKSVect::seriesLabelFlags(bool first, bool second) {
    DataSeries& series = openSeries();
    series.labelSwitch1 = first;
    series.labelSwitch2 = second;
}

void KSChartToKSVect::seriesLabelOption(uint32_t option) { openSeries().labelOption.set(option); }

void KSChartToKSVect::seriesLabelStyle(const kes::BasicStyle* style) {
    DataSeries& series = openSeries();
    if (style != nullptr) series.labelStyle.copyCharAttributes(*style, false);
}

void KSChartToKSVect::seriesLabelFormat(uint32_t formatId) {
    // Outside a series this message is dropped with a warning, where the other series messages are
    // refused. It therefore tests the scope itself instead of calling openSeries.
    if (chart_ == nullptr || series_ == nullptr) {
        warn("charttovect: Received a 'seriesLabelFormat' message outside of a series");
        return;
    }
    series_->labelFormat.set(formatId);
}

void KSChartToKSVect::seriesPen(const kes::Pen* pen) {
    DataSeries& series = openSeries();
    if (pen != nullptr) series.pen.set(*pen);
}

void KSChartToKSVect::seriesBrush(const kes::Brush* brush) {
    DataSeries& series = openSeries();
    if (brush != nullptr) series.fill.set(*brush);
}

void KSChartToKSVect::beginSeriesData() {
    openSeries();
    // The row restarts at 0 for the data, the labels and the bubble sizes alike, so the third
    // message in each block addresses the same row, row 2, of the series's data set.
    inData_ = true;
    row_ = 0;
}

void KSChartToKSVect::endSeriesData() {
    openSeries();
    need(inData_);
    inData_ = false;
}

void KSChartToKSVect::beginSeriesLabels() {
    openSeries();
    // While this is set, pointValue leaves the stored number alone and takes only text and style.
    // The labels thus land on the points that the data block filled without changing their values.
    inLabels_ = true;
    row_ = 0;
}

void KSChartToKSVect::endSeriesLabels() {
    openSeries();
    need(inLabels_);
    inLabels_ = false;
}

void KSChartToKSVect::beginBubbleSizes() {
    openSeries();
    // While this is set, pointValue stores its number as the bubble size, and pointTextId and
    // pointStyle are refused.
    inBubbleSizes_ = true;
    row_ = 0;
}

void KSChartToKSVect::endBubbleSizes() {
    openSeries();
    need(inBubbleSizes_);
    inBubbleSizes_ = false;
}

void KSChartToKSVect::endSeries() {
    openSeries();
    // Only the pointer is dropped. The series stays in the chart's list, and the next beginSeries
    // is accepted.
    series_ = nullptr;
}

// Pie-split scope.

void KSChartToKSVect::beginPieSplit(uint32_t type, double value, uint32_t a, uint32_t b) {
    Chart& chart = openChart();
    need(!inPieSplit_);
    // The flag alone marks this scope, as the split's settings and point indices go straight to
    // the chart.
    inPieSplit_ = true;
    chart.setPieSplit(type, value, a, b);
}

void KSChartToKSVect::pieSplitPoint(uint32_t index) {
    Chart& chart = openChart();
    need(inPieSplit_);
    chart.addPieSplitPoint(index);
}

void KSChartToKSVect::endPieSplit() {
    openChart();
    need(inPieSplit_);
    inPieSplit_ = false;
}

// Category scope.

void KSChartToKSVect::beginCategory() {
    Chart& chart = openChart();
    need(category_ == nullptr);
    SeriesList& list = *chart.seriesList();
    // The new category takes the count before it is added as its number, so the first gets 0 and
    // the second 1.
    category_ = list.addCategory(uint32_t(list.categoryCount()));
    row_ = 0;
}

void KSChartToKSVect::beginCategoryData() {
    openCategory();
    inData_ = true;
    row_ = 0;
}

void KSChartToKSVect::endCategoryData() {
    openCategory();
    inData_ = false;
}

void KSChartToKSVect::beginCategoryNames() {
    openCategory();
    // As in a series's label block, pointValue then takes text and style but no number.
    inLabels_ = true;
    row_ = 0;
}

void KSChartToKSVect::endCategoryNames() {
    openCategory();
    inLabels_ = false;
}

void KSChartToKSVect::categoryLabelStyle(const kes::BasicStyle* style) {
    if (chart_ == nullptr || category_ == nullptr) {
        kes::String text(
            "charttovect: Received a 'categoryLabelStyle' message outside of a category at change item ");
        // The current item's id is written as two groups of four hex digits, so 0x00120034 reads
        // 0012-0034. Without chunker information the id is 0. The message is then ignored rather
        // than refused.
        const uint32_t item = chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : 0;
        text.appendHex(item >> 16, 4).append("-").appendHex(item & 0xFFFF, 4).append(" - Will be ignored");
        warn(text.c_str());
        return;
    }
    if (style != nullptr) category_->categoryLabelStyle.copyCharAttributes(*style, false);
}

void KSChartToKSVect::endCategory() {
    openCategory();
    category_ = nullptr;
}

// Point messages.

DataSet& KSChartToKSVect::currentDataSet() const {
    // The first open scope in this order receives the point: series, category, axis, then legend.
    // A point message with none of them open is refused.
    if (series_ != nullptr) return series_->data();
    if (category_ != nullptr) return category_->data();
    if (axis_ != nullptr) return axis_->labelPoints;
    if (legend_ != nullptr) return legend_->dataSet();
    refuse();
}

DataPoint& KSChartToKSVect::currentPoint() {
    DataSet& set = currentDataSet();
    // The data set takes a signed row, so the unsigned counter is capped at INT32_MAX before the
    // cast to keep it from turning negative.
    DataPoint* point = set.getDataPoint(int32_t(std::min<uint32_t>(row_, uint32_t(INT32_MAX))));
    // Outside a multi-value point each message uses up one row. Inside one the row stands still
    // until endDataPoint, and subIndex_ picks the sub-point: the first message gets the row's own
    // point, the second its next sub-point, and so on.
    if (!inMultiValuePoint_) {
        ++row_;
    } else if (subIndex_ == 0 || point != subPointHead_ || subPoint_ == nullptr) {
        // The row's point itself, or (when the data set changed under the open point) a walk
        // from it to the sub-point this message addresses.
        subPointHead_ = point;
        for (uint32_t i = 0; i < subIndex_; ++i) point = point->nextSubPoint();
        subPoint_ = point;
    } else {
        // One step from the sub-point used last is enough here, which saves walking from the row's
        // point for every value.
        subPoint_ = subPoint_->nextSubPoint();
        point = subPoint_;
    }
    ++subIndex_;
    return *point;
}

void KSChartToKSVect::beginDataPoint() {
    openChart();
    // Multi-value points do not nest. Clearing the index and both pointers makes the next message
    // start at the row's own point and not at one left from an earlier row.
    need(!inMultiValuePoint_);
    inMultiValuePoint_ = true;
    subIndex_ = 0;
    subPointHead_ = nullptr;
    subPoint_ = nullptr;
}

void KSChartToKSVect::pointTextId(uint32_t textId, const kes::BasicStyle* style) {
    openChart();
    // This comes before currentPoint, which moves the row on, so a refused message uses up no row.
    need(!inBubbleSizes_);
    DataPoint& point = currentPoint();
    point.setTextId(textId);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointText(std::u16string_view text, const kes::BasicStyle* style) {
    openChart();
    DataPoint& point = currentPoint();
    point.setText(text);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointValue(double value, std::u16string_view text, const kes::BasicStyle* style) {
    openChart();
    DataPoint& point = currentPoint();
    // The point has already been fetched, so the row advances as for any other value. Text and
    // style are ignored for a bubble size.
    if (inBubbleSizes_) {
        point.setBubbleSize(value);
        return;
    }
    if (!inLabels_) point.setValue(value);
    // Empty text means none was sent, so any text the point already has is kept.
    if (!text.empty()) point.setText(text);
    if (style != nullptr) point.setTextStyle(*style);
}

void KSChartToKSVect::pointStyle(const kes::Pen* pen, const kes::Brush* fill) {
    openChart();
    need(!inBubbleSizes_);
    DataPoint& point = currentPoint();
    if (pen != nullptr) point.setPen(*pen);
    if (fill != nullptr) point.setBrush(*fill);
}

void KSChartToKSVect::emptyPoint() {
    openChart();
    // An empty point uses up its row like any other, which keeps the points after it in line with
    // their rows.
    currentPoint().setEmpty();
}

void KSChartToKSVect::endDataPoint() {
    if (!inMultiValuePoint_) return;
    // The whole group counts as one row however many values it held: three values begun at row 4
    // leave the counter at 5. An end without a begin has returned above and moves nothing.
    ++row_;
    inMultiValuePoint_ = false;
}

}  // namespace charttovect
