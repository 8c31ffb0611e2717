/*
 * Keeps the series that are drawn together, hands them their axes and works out the numbers by
 * which the axes scale. append fills the list, and the range getters compute on first read and
 * store the result. Stacked ranges rest on the per-point sums of fillStackArrays, which sizes its
 * arrays by computeMaxPointCount. Those sums hold positive and negative values apart, so a stack
 * can grow from zero in both directions.
 */
#include "chart/series/drawable_series.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/model/data_point.h"
#include "chart/model/data_series.h"
#include "foundation/error/exception.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/detail_level.h"

namespace charttovect {

namespace {

/// The fewest segments of a round solid, however small.
constexpr uint32_t kFewestSolidSegments = 8;

[[noreturn]] void throwConnection() { kes::throwError(kes::ERROR_CONNECTION); }

/// The stored number of point i, set or not, when the series has that point.
bool pointValue(const DataSeries* series, int32_t i, double& value) {
    // A false return leaves value untouched, so callers test the result first.
    const DataSet& data = series->data();
    if (i < 0 || i >= data.count()) return false;
    value = data.point(i).value().get();
    return true;
}

// Zero goes to neg, where it changes nothing. Sums that start at 0 therefore keep pos at or above
// 0 and neg at or below 0, which the range code relies on.
void addSigned(double value, double& pos, double& neg) {
    if (value > 0)
        pos += value;
    else
        neg += value;
}

/// The quotient, or 0 when the total is 0 (a point whose values are all 0).
double share(double part, double total) { return total == 0 ? 0 : part / total; }

// An unset end takes the first candidate whatever it is, so a range of 5 to 9 is not pulled down
// to 0.
void widen(kes::SettableValue<double>& low, kes::SettableValue<double>& high, double lowCandidate,
           double highCandidate) {
    if (!low.isSet() || lowCandidate < low.get()) low.set(lowCandidate);
    if (!high.isSet() || highCandidate > high.get()) high.set(highCandidate);
}

void zeroUnset(kes::SettableValue<double>& value) {
    if (!value.isSet()) value.set(0);
}

}  // namespace

DrawableSeries::DrawableSeries(Chart* chart, DrawingType drawingType, bool stacked)
    : chart_(chart), drawingType_(drawingType), stacked_(stacked) {}

DrawableSeries::~DrawableSeries() = default;

void DrawableSeries::draw(Plot* /*plot*/, int32_t /*x*/, int32_t /*y*/, kes::KSVect* /*out*/,
                          kes::KSText* /*text*/) {
    throwConnection();
}

void DrawableSeries::draw3D(Plot* /*plot*/) { throwConnection(); }

bool DrawableSeries::addSeries(DataSeries* /*series*/) { return true; }

void DrawableSeries::append(DataSeries* series) {
    // addSeries comes first: when it returns false the series is neither checked nor listed, and
    // so gets no axis from the setters below.
    if (!addSeries(series)) return;
    if (series->isCategory() || series->type.get() == kes::KSSeriesTypetag::Undrawn) throwConnection();
    series_.append(series);
    forgetCaches();
}

void DrawableSeries::forgetCaches() noexcept {
    maxPointCount_ = {};
    minValue_ = {};
    maxValue_ = {};
    percentMin_ = {};
    percentMax_ = {};
}

void DrawableSeries::setPlotAxis(Axis* axis) {
    plotAxis_ = axis;
    // Reaches only the series listed at the time of the call.
    for (DataSeries* series : series_) series->setPlotAxis(axis);
}

void DrawableSeries::setCategoryAxis(Axis* axis) {
    categoryAxis_ = axis;
    for (DataSeries* series : series_) series->setCategoryAxis(axis);
}

Axis& DrawableSeries::requireCategoryAxis() const {
    if (categoryAxis_ == nullptr) throwConnection();
    return *categoryAxis_;
}

int32_t DrawableSeries::computeMaxPointCount() {
    if (!maxPointCount_.isSet()) {
        int32_t largest = 0;
        for (const DataSeries* series : series_) largest = std::max(largest, series->data().count());
        maxPointCount_.set(largest);
    }
    return maxPointCount_.get();
}

DataSeries* DrawableSeries::findSeriesByType(uint32_t type, int32_t n) const {
    for (DataSeries* series : series_) {
        if (static_cast<uint32_t>(series->type.get()) != type) continue;
        // n counts down on each match: with types A, B, A and n 1, the first A lowers n to 0 and
        // the second A is returned.
        if (n-- == 0) return series;
    }
    return nullptr;
}

void DrawableSeries::sumBelow(int32_t k, int32_t i, double* pos, double* neg) const {
    double p = 0;
    double n = 0;
    // A k beyond the list sums every series, and a k of 0 or less sums none. For the values 3, -2
    // and 5, k 2 gives 3 and -2.
    const int32_t end = std::min(k, series_.count());
    for (int32_t s = 0; s < end; ++s) {
        double value = 0;
        if (pointValue(series_.get(s), i, value)) addSigned(value, p, n);
    }
    if (pos != nullptr) *pos = p;
    if (neg != nullptr) *neg = n;
}

void DrawableSeries::sumAbove(int32_t k, int32_t i, double* pos, double* neg) const {
    double p = 0;
    double n = 0;
    // A k of -1 takes in every series. For the values 3, -2 and 5, k 0 gives 5 and -2.
    for (int32_t s = std::max(k + 1, 0); s < series_.count(); ++s) {
        double value = 0;
        if (pointValue(series_.get(s), i, value)) addSigned(value, p, n);
    }
    if (pos != nullptr) *pos = p;
    if (neg != nullptr) *neg = n;
}

void DrawableSeries::fillStackArrays() {
    if (stackArraysFilled_) return;
    const int32_t points = computeMaxPointCount();
    // One pass over every series per array, so that the sums cost series times points.
    std::vector<double> totals(static_cast<size_t>(points), 0.0);
    std::vector<double> positive(totals);
    std::vector<double> negative(totals);
    for (const DataSeries* series : series_) {
        const DataSet& data = series->data();
        for (int32_t i = 0; i < data.count(); ++i) {
            const double value = data.point(i).value().get();
            // The total is signed: 3, -2 and 5 give a total of 6, a positive sum of 8 and a
            // negative sum of -2.
            totals[static_cast<size_t>(i)] += value;
            addSigned(value, positive[static_cast<size_t>(i)], negative[static_cast<size_t>(i)]);
        }
    }
    for (int32_t i = 0; i < points; ++i) {
        stackTotals_.append(totals[static_cast<size_t>(i)]);
        positiveSums_.append(positive[static_cast<size_t>(i)]);
        negativeSums_.append(negative[static_cast<size_t>(i)]);
    }
    stackArraysFilled_ = true;
}

double DrawableSeries::getStackTotal(int32_t i) {
    fillStackArrays();
    return stackTotals_.get(i);
}

void DrawableSeries::getStackSums(int32_t i, double* pos, double* neg) {
    fillStackArrays();
    // Both sums are read before either pointer is written, so an index error leaves the caller's
    // values unchanged.
    const double p = positiveSums_.get(i);
    const double n = negativeSums_.get(i);
    if (pos != nullptr) *pos = p;
    if (neg != nullptr) *neg = n;
}

void DrawableSeries::computeValueRange() {
    minValue_ = {};
    maxValue_ = {};
    if (!stacked_) {
        for (DataSeries* series : series_) {
            DataSet& data = series->data();
            if (data.count() > 0) widen(minValue_, maxValue_, data.getMinValue(), data.getMaxValue());
        }
        return;
    }
    const int32_t points = computeMaxPointCount();
    for (int32_t i = 0; i < points; ++i) {
        double p = 0;
        double n = 0;
        getStackSums(i, &p, &n);
        // n is at most 0 and p at least 0, so the range takes in 0. Sums of 8 and -2 at one point
        // and 3 and -5 at the next give -5 to 8.
        widen(minValue_, maxValue_, n, p);
    }
    zeroUnset(minValue_);
    zeroUnset(maxValue_);
}

void DrawableSeries::computePercentRange() {
    percentMin_ = {};
    percentMax_ = {};
    if (stacked_) {
        const int32_t points = computeMaxPointCount();
        for (int32_t i = 0; i < points; ++i) {
            double p = 0;
            double n = 0;
            getStackSums(i, &p, &n);
            // As n is never positive, p - n is the sum of the magnitudes: 8 and -2 give 10, and
            // shares of 0.8 and -0.2.
            const double total = p - n;
            widen(percentMin_, percentMax_, share(n, total), share(p, total));
        }
    } else {
        // Each series' extremes as fractions of the sum of its magnitudes.
        for (DataSeries* series : series_) {
            DataSet& data = series->data();
            if (data.count() == 0) continue;
            // For the values 1 and 3 the total is 4, and the shares are 0.25 and 0.75.
            const double total = data.getTotal(true);
            widen(percentMin_, percentMax_, share(data.getMinValue(), total),
                  share(data.getMaxValue(), total));
        }
    }
    zeroUnset(percentMin_);
    zeroUnset(percentMax_);
}

double DrawableSeries::getMinValue() {
    if (!minValue_.isSet() && !maxValue_.isSet()) computeValueRange();
    return minValue_.get();
}

double DrawableSeries::getMaxValue() {
    if (!minValue_.isSet() && !maxValue_.isSet()) computeValueRange();
    return maxValue_.get();
}

double DrawableSeries::getPercentMin() {
    // Testing one end is enough, because computePercentRange leaves both set even without points.
    if (!percentMin_.isSet()) computePercentRange();
    return percentMin_.get();
}

double DrawableSeries::getPercentMax() {
    if (!percentMax_.isSet()) computePercentRange();
    return percentMax_.get();
}

// The count grows linearly with size. With 72 full segments, 1440 units per inch and size 720, it
// is 64 * 720 / 1440 + 8 = 40; a negative size counts as 0 and gives 8.
uint32_t DrawableSeries::getSolidSegments(int32_t size) const {
    const auto full = static_cast<uint32_t>(std::max<int32_t>(chart_->detailLevel()->stepCount, 0));
    const uint32_t unitsPerInch = chart_->chunkerInfo()->getUnitsPerInchX();
    const auto width = static_cast<uint32_t>(std::max<int32_t>(size, 0));
    // The arithmetic below depends on this return: it keeps the unsigned subtraction from
    // wrapping, and a width below unitsPerInch means the divisor is not 0. A detail level under 8
    // is returned as it stands.
    if (width >= unitsPerInch || full < kFewestSolidSegments) return full;
    return static_cast<uint32_t>(uint64_t{full - kFewestSolidSegments} * width / unitsPerInch) +
           kFewestSolidSegments;
}

}  // namespace charttovect
