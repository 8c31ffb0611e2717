/*
 * Turns a numeric axis's data range into bounds, intervals and ticks. The createTicks of ValueAxis
 * or XAxis first takes margins and zero rules from the drawables, then calls autoscale, which
 * works out the parts still marked automatic on a logarithmic, percent or linear path. The data
 * range comes from the subclass through computeDataRange and is kept in dataRange_. The second
 * argument of the bound and interval setters says whether the value stays automatic, so a later
 * pass may replace it. normalize depends on the range and log bounds that autoscale stores, so it
 * must run after it.
 */
#include "chart/axes/numeric_axis.h"

#include <algorithm>
#include <cmath>

#include "chart/axes/axis_types.h"
#include "chart/chart_codes.h"
#include "foundation/error/exception.h"
#include "foundation/math/scales.h"

namespace charttovect {

using axistypes::isOneOf;

namespace {

// The major interval comes from the bounds and the automatic bounds come from the major interval,
// so scaleLinear repeats the pair to let them settle.
constexpr int32_t kLinearPasses = 3;
constexpr int32_t kMaxLogTicks = 2000;
constexpr const char* kLogMinimumWarning =
    "Logarithmic axis min value must be greater than 0. Using default of 1.0";

// Base 10 goes through log10 because the quotient can miss a whole power: log(1000) / log(10)
// gives 2.9999999999999996, whose floor is 2 rather than 3.
double logOf(double x, double base) { return base == 10.0 ? std::log10(x) : std::log(x) / std::log(base); }

/// x / step, taken as the whole number it misses only by rounding.
double stepsIn(double x, double step) {
    const double q = x / step;
    const double whole = std::nearbyint(q);
    // 0.3 / 0.1 gives 2.9999999999999996, which counts as 3 here, so a floor does not lose a step.
    // The tolerance is relative for large quotients and 1e-9 for small ones.
    return std::fabs(q - whole) <= 1e-9 * std::max(1.0, std::fabs(whole)) ? whole : q;
}

/// The largest multiple of step at or below x; with step 0 the largest 1, 2 or 5 times a power of
/// ten at or below x.
double niceFloorOf(double x, double step) {
    if (step == 0.0) return kes::niceFloor(x, 0.0, true, false);
    return std::floor(stepsIn(x, step)) * step;
}

// The upward mirror of niceFloorOf: 0.37 with step 0.1 is 3.7 steps, rounded up to 4, which gives
// 0.4.
double niceCeilOf(double x, double step) {
    if (step == 0.0) return kes::niceCeil(x, 0.0, true, false);
    return std::ceil(stepsIn(x, step)) * step;
}

}  // namespace

// Maps the minimum to 0 and the maximum to 1. On a base 10 scale from 1 to 1000, the value 10
// gives (1 - 0) / (3 - 0), a third of the way. Values beyond the bounds fall outside 0 to 1.
double NumericAxis::normalize(double value) const {
    if (logarithmic_) return (logOf(value, logBase_) - logMinimum_) / (logMaximum_ - logMinimum_);
    return (value - minimum()) / range();
}

const NumericAxis::DataRange& NumericAxis::dataRange() {
    // Once one source of data has been taken, the stored range stays, and later changes to the
    // data no longer reach the axis.
    if (!dataRange_.cached) dataRange_ = computeDataRange();
    return dataRange_;
}

void NumericAxis::DataRange::take(double lo, double hi, int32_t count) {
    // The first source replaces the initial zeros, so data from 5 to 8 is not stretched down to 0.
    // The count is the largest, not the sum: 5 to 8 with 4 points and 2 to 6 with 7 points give 2
    // to 8 and 7.
    minimum = cached ? std::min(minimum, lo) : lo;
    maximum = cached ? std::max(maximum, hi) : hi;
    this->count = cached ? std::max(this->count, count) : count;
    cached = true;
}

void NumericAxis::autoscale() {
    // Must come first: a dropped setting turns automatic again and is then filled in by the
    // scaling below.
    dropInconsistentSettings();
    if (isMinimumAutomatic() || isMaximumAutomatic() || isMajorAutomatic() || isMinorAutomatic()) {
        if (logarithmic_) {
            scaleLogarithmic();
        } else if (percent_) {
            scalePercent();
        } else {
            scaleLinear();
        }
    }
    validateScale();
    if (logarithmic_) {
        // The logarithms below need positive bounds, so the correction comes before them.
        fixLogarithmicBounds();
        logMinimum_ = logOf(minimum(), logBase_);
        logMaximum_ = logOf(maximum(), logBase_);
        // The range of a logarithmic axis is the ratio of its bounds: 1 to 1000 gives 10^3 = 1000,
        // not 999.
        setRange(std::pow(logBase_, logMaximum_ - logMinimum_));
        setTickRange(minimum(), maximum());
    } else {
        setRange(maximum() - minimum());
        setTicksOnMajorMultiples(0.0);
    }
    // The qualified call goes straight to the base class. A virtual call would enter the
    // subclass's createTicks, which calls autoscale again without end.
    Axis::createTicks();
}

void NumericAxis::dropInconsistentSettings() {
    // Equal bounds are dropped as well, since a range of zero would be the divisor in normalize. A
    // single given bound is left alone, because the other side is fitted to it later.
    if (!isMinimumAutomatic() && !isMaximumAutomatic() && minimum() >= maximum()) {
        warn("Numeric axis max value is less than axis min value. Ignoring both values.");
        setMinimum(0, true);
        setMaximum(0, true);
    }
    dropNonPositiveIntervals();
    // The logarithm of a given minimum of zero or less would fail before it could be corrected.
    if (logarithmic_ && !isMinimumAutomatic() && minimum() <= 0) {
        warn(kLogMinimumWarning);
        // The corrected value stays a given one, so scaleLogarithmic does not replace it with a
        // power taken from the data.
        setMinimum(1.0, false);
    }
}

void NumericAxis::fixLogarithmicBounds() {
    if (minimum() <= 0) {
        warn(kLogMinimumWarning);
        setMinimum(1.0, true);
    }
    if (maximum() <= minimum()) setMaximum(10.0, true);
}

// Automatic bounds go outward to whole powers of the base. In base 10, data from 3 to 450 gives 1
// to 1000, a major interval of 10 and a minor interval of 1. Data of zero or less has no logarithm
// and falls back to 1.
void NumericAxis::scaleLogarithmic() {
    const double b = logBase_;
    if (isMinimumAutomatic()) {
        const double d = getDataMinimum();
        setMinimum(d <= 0 ? 1.0 : std::pow(b, std::floor(logOf(d, b))), true);
    }
    if (isMaximumAutomatic()) {
        const double d = getDataMaximum();
        double top = d <= 0 ? 1.0 : std::pow(b, std::ceil(logOf(d, b)));
        // Keeps the top above the minimum: with a given minimum of 1000 and data up to 450, top is
        // first 1000 and then becomes 10^4.
        if (minimum() >= top) top = std::pow(b, std::ceil(logOf(minimum(), b)) + 1);
        setMaximum(top, true);
    }
    if (isMajorAutomatic()) setMajorInterval(std::pow(b, std::floor(logOf(b * minimum(), b))), true);
    if (isMinorAutomatic()) setMinorInterval(majorInterval() / b, true);
}

void NumericAxis::scalePercent() {
    if (isMajorAutomatic()) setMajorInterval(0.1, true);
    const double major = majorInterval();
    // The first drawable replaces whatever automatic bounds stood before; the later ones can only
    // widen them.
    bool first = true;
    for (AxisDrawable* drawable : drawables()) {
        const double lo = niceFloorOf(drawable->getPercentMin(), major);
        const double hi = niceCeilOf(drawable->getPercentMax(), major);
        if (isMinimumAutomatic() && (first || lo < minimum())) setMinimum(lo, true);
        if (isMaximumAutomatic() && (first || hi > maximum())) setMaximum(hi, true);
        first = false;
    }
    // A span above 1.0 would need more than ten intervals of 0.1, so the interval doubles and the
    // bounds are rounded again to stay on its multiples. A range of -0.3 to 1.0 becomes -0.4 to
    // 1.0.
    if (isMajorAutomatic() && maximum() - minimum() > 1.0) {
        setMajorInterval(0.2, true);
        setMinimum(niceFloorOf(minimum(), 0.2), isMinimumAutomatic());
        setMaximum(niceCeilOf(maximum(), 0.2), isMaximumAutomatic());
    }
    if (isMinorAutomatic()) setMinorInterval(majorInterval() / 5, true);
}

// With the default margins of 0.4, data from 12 to 87 gives a step of 7.5, made 10. The minimum
// tries 10, only 0.2 intervals away, and moves to 0; the maximum tries 90, only 0.3 away, and
// moves to 100. The next passes confirm 0 to 100.
void NumericAxis::scaleLinear() {
    double dataLo = getDataMinimum();
    double dataHi = getDataMaximum();
    // A given bound beyond all the data is the only data the automatic side has to cover.
    if (!isMinimumAutomatic() && minimum() >= dataHi) dataLo = dataHi = minimum();
    // With a given maximum of 5 and data from 10 to 20, both data ends become 5, and the default
    // margins then give a minimum of 4.
    if (!isMaximumAutomatic() && maximum() <= dataLo) dataLo = dataHi = maximum();
    // The automatic bounds start at the data's ends, because the first pass takes its interval
    // from their distance.
    if (isMinimumAutomatic()) {
        setMinimum(!isMaximumAutomatic() && maximum() < dataLo ? maximum() : dataLo, true);
    }
    if (isMaximumAutomatic()) {
        setMaximum(!isMinimumAutomatic() && minimum() > dataHi ? minimum() : dataHi, true);
    }
    for (int32_t pass = 0; pass < kLinearPasses; ++pass) {
        double lo = dataLo;
        double hi = dataHi;
        double s = (maximum() - minimum()) / 10;
        // A single value has no span to derive an interval from. Data of only 7 is treated as 6.5
        // to 7.5 with a step of 0.5, and the default margins carry it to 6 and 8.
        if (lo == hi) {
            lo -= 0.5;
            hi += 0.5;
            s = 0.5;
        }
        if (isMajorAutomatic()) setMajorInterval(niceCeilOf(s, 0.0), true);
        const double major = majorInterval();
        if (isMinimumAutomatic()) setMinimum(automaticLinearMinimum(lo, dataLo, major), true);
        if (isMaximumAutomatic()) setMaximum(automaticLinearMaximum(hi, dataHi, major), true);
        // Both helpers can return 0, for example with a zero baseline and data that is all 0. The
        // maximum then moves to 1, so that normalize does not divide by zero.
        if (maximum() == minimum()) setMaximum(maximum() + 1.0, isMaximumAutomatic());
        if (isMinorAutomatic()) setMinorInterval(major * 0.5, true);
    }
}

double NumericAxis::automaticLinearMinimum(double lo, double dataLo, double major) {
    // minimum() still holds the starting value or the result of the pass before, so the baseline
    // applies only while the scale has no negative part.
    if (zeroBaseline_ && minimum() >= 0) return 0;
    double c = niceFloorOf(lo, major);
    while (true) {
        const double gap = std::fabs((lo - c) / major);
        // At or above zero the bound is moving toward zero and needs the inner margin; below zero
        // it moves away and needs the outer one.
        if (gap >= (c >= 0 ? innerMargin_ : outerMargin_)) break;
        const double before = c;
        c -= major;
        // Ends the loop when the interval is too small to change c in double precision, or when c
        // is not a number.
        if (!(c < before)) break;
        // Data without negative values does not get a negative bound just to make room for the
        // margin; the bound stops at 0 instead.
        if (c < 0 && dataLo >= 0 && !crossingZeroAllowed_) {
            c = 0;
            break;
        }
    }
    // With a threshold of 2 and a major interval of 10, a minimum of 20 becomes 0 and one of 30
    // stays.
    if (zeroThreshold_ > 0 && c > 0 && c / major <= zeroThreshold_) c = 0;
    return c;
}

// Mirrors automaticLinearMinimum upward, with the margins swapped: above zero the outer one
// applies, at or below zero the inner one. There is no zero threshold on this side.
double NumericAxis::automaticLinearMaximum(double hi, double dataHi, double major) {
    if (zeroBaseline_ && maximum() <= 0) return 0;
    double c = niceCeilOf(hi, major);
    while (true) {
        const double gap = std::fabs((c - hi) / major);
        if (gap >= (c > 0 ? outerMargin_ : innerMargin_)) break;
        const double before = c;
        c += major;
        if (!(c > before)) break;
        if (c > 0 && dataHi <= 0 && !crossingZeroAllowed_) {
            c = 0;
            break;
        }
    }
    return c;
}

void NumericAxis::validateScale() {
    // Finiteness is tested separately because comparisons with NaN are false, so the tests below
    // alone would let it through.
    const bool finite = std::isfinite(minimum()) && std::isfinite(maximum()) &&
                        std::isfinite(majorInterval()) && std::isfinite(minorInterval());
    if (!finite || minimum() > maximum() || majorInterval() <= 0 || minorInterval() <= 0) {
        kes::throwError(kes::ERROR_CONNECTION);
    }
}

void NumericAxis::createIntervalTicks(DynamicArray<std::unique_ptr<AxisTick>>& ticks) {
    if (!logarithmic_) {
        Axis::createIntervalTicks(ticks);
        return;
    }
    // A tenth of a major interval is added so that rounding in the repeated products does not lose
    // the last tick. From a first tick of 1 to a maximum of 1000 with major interval 10, the end
    // is 1001 and the ticks are 10, 100 and 1000.
    const double end = majorInterval() / 10 + maximum();
    for (double x = logBase_ * firstTick(); x < end; x *= logBase_) {
        // Multiplying zero by the base never moves it, so there would be no progress toward the
        // end.
        if (x == 0) kes::throwError(kes::ERROR_INVALID_STATE);
        ticks.append(std::make_unique<AxisTick>(this, &majorTickStyle(), x, true));
        // A base of 1 or less never reaches the end.
        if (ticks.count() > kMaxLogTicks || !(x * logBase_ > x)) {
            warn("Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks");
            return;
        }
    }
}

// Drawables are taken in order, and a later one's margins overwrite an earlier one's. The bar and
// line types only raise the zero threshold, so they keep the 3.0 of a bubble drawable before them.
void ValueAxis::takeDrawableSettings() {
    const ChartForm form = chart()->chartForm();
    for (AxisDrawable* drawable : drawables()) {
        const DrawingType type = drawable->getDrawingType();
        if (type == DrawingType::Bubble) {
            setMargins(1.0, 1.0);
            setZeroInclusionThreshold(3.0);
            setCrossingZeroAllowed(true);
            if (!crossingValue().isSet()) setCrossingValue(0.0);
        } else if (type == DrawingType::Scatter || type == DrawingType::Scatter22) {
            setMargins(0.25, 0.25);
            if (!crossingValue().isSet()) setCrossingValue(0.0);
        } else if (isOneOf(type, {DrawingType::Bar, DrawingType::Column, DrawingType::StackedBar,
                                  DrawingType::StackedColumn})) {
            // The wide inner margin pulls the minimum toward zero. Data from 45 with a major
            // interval of 10 steps down to 20, a gap of 2.5, and the threshold of 2 then makes it
            // 0.
            setMargins(form == ChartForm::Cones || form == ChartForm::Pyramids ? 0.0 : 0.25, 2.5);
            setZeroInclusionThreshold(std::max(zeroInclusionThreshold(), 2.0));
        } else if (isOneOf(type, {DrawingType::Line, DrawingType::Line15, DrawingType::StackedLine,
                                  DrawingType::Area, DrawingType::StackedArea})) {
            if (isOneOf(type, {DrawingType::Line, DrawingType::Line15, DrawingType::StackedLine}))
                setZeroInclusionThreshold(std::max(zeroInclusionThreshold(), 2.0));
            if (form == ChartForm::Area) setMargins(0.0, 2.5);
        } else if (type == DrawingType::Radar || type == DrawingType::StackedRadar) {
            setMargins(0.0, 2.5);
        } else if (type == DrawingType::Contour || type == DrawingType::Candlestick) {
            if (isMinimumAutomatic() && isMaximumAutomatic()) setZeroBaseline(true);
        }
    }
}

void ValueAxis::createTicks() {
    takeDrawableSettings();
    autoscale();
}

// Without drawables the range stays 0 to 0 and uncached; linear scaling with the default settings
// turns that into 0 to 1.
NumericAxis::DataRange ValueAxis::computeDataRange() {
    DataRange range;
    for (AxisDrawable* drawable : drawables()) {
        range.take(drawable->getMinValue(), drawable->getMaxValue(), drawable->computeMaxPointCount());
    }
    return range;
}

void XAxis::createTicks() {
    for (AxisDrawable* drawable : drawables()) {
        const DrawingType type = drawable->getDrawingType();
        if (type != DrawingType::Scatter && type != DrawingType::Bubble && type != DrawingType::Scatter22)
            continue;
        // Margins are only raised, to at least one major interval on each side, and a position or
        // crossing value already set is kept.
        setMargins(std::max(outerMargin(), 1.0), std::max(innerMargin(), 1.0));
        if (type == DrawingType::Bubble) setCrossingZeroAllowed(true);
        if (!isPositionSet()) setPosition(kes::KSAxisPositiontag::AtCrossing);
        if (!crossingValue().isSet()) setCrossingValue(0.0);
    }
    autoscale();
}

NumericAxis::DataRange XAxis::computeDataRange() {
    DataRange range;
    const auto categories = chart()->categoryData();
    if (categories.empty()) {
        // Points without categories stand at x = 1 to n.
        for (AxisDrawable* drawable : drawables()) {
            const int32_t n = drawable->computeMaxPointCount();
            // Drawables of 3 and 7 points together give 1 to 7.
            range.take(1, n, n);
        }
        return range;
    }
    for (DataSet* category : categories)
        range.take(category->getMinValue(), category->getMaxValue(), category->count());
    return range;
}

}  // namespace charttovect
