/*
 * Scales axes whose positions are item indices, for categories and for series. The subclasses'
 * createTicks decides whether items sit between tick marks and sets the bounds to 0 and the item
 * count less one; UnitAxis::createTicks then widens them by half an item where needed and builds
 * the ticks. CategoryAxis must first undo the widening of an earlier run on given bounds, or each
 * run would widen them further.
 */
#include "chart/axes/unit_axis.h"

#include <algorithm>
#include <cmath>

#include "chart/axes/axis_types.h"
#include "chart/chart_codes.h"
#include "foundation/error/exception.h"

namespace charttovect {

using axistypes::isOneOf;

// A bound is restored only while it still equals the widened value stored last time; a bound that
// was given anew in between differs from it and is kept.
void UnitAxis::restoreGivenBounds() {
    // Bounds widened by half an item in an earlier run go back to what was given.
    if (!isMinimumAutomatic() && widenedMinimum_.isSet() && minimum() == widenedMinimum_.get()) {
        setMinimum(givenMinimum_, false);
    }
    if (!isMaximumAutomatic() && widenedMaximum_.isSet() && maximum() == widenedMaximum_.get()) {
        setMaximum(givenMaximum_, false);
    }
}

void UnitAxis::createTicks() {
    if (minimum() > maximum()) kes::throwError(kes::ERROR_CONNECTION);
    // Four categories between ticks go from 0 to 3 to -0.5 to 3.5, a range of 4, and index 0 lands
    // at 0.5 / 4 = 0.125, the middle of the first quarter. A single item is widened in either
    // case, since its range of 0 would be a divisor in normalize.
    if (betweenTicks() || minimum() == maximum()) {
        // Stored before the widening, for restoreGivenBounds.
        givenMinimum_ = minimum();
        givenMaximum_ = maximum();
        setIndexOffset(0.5);
        setMinimum(minimum() - 0.5, isMinimumAutomatic());
        setMaximum(maximum() + 0.5, isMaximumAutomatic());
        widenedMinimum_.set(minimum());
        widenedMaximum_.set(maximum());
    }
    dropNonPositiveIntervals();
    if (isMajorAutomatic()) setMajorInterval(1.0, true);
    if (isMinorAutomatic()) setMinorInterval(0.5, true);
    setRange(maximum() - minimum());
    setTicksOnMajorMultiples(indexOffset());
    Axis::createTicks();
}

double UnitAxis::normalize(double value) const { return (value - minimum()) / range(); }

CategoryAxis::CategoryAxis(AxisChart* chart, kes::KSAxisClasstag axisClass)
    : UnitAxis(chart), axisClass_(axisClass) {}

void CategoryAxis::decideBetweenTicks() {
    for (AxisDrawable* drawable : drawables()) {
        if (isOneOf(drawable->getDrawingType(),
                    {DrawingType::Bar, DrawingType::Column, DrawingType::StackedBar,
                     DrawingType::StackedColumn, DrawingType::Candlestick})) {
            // One bar, column or candlestick drawable settles it for the whole axis, whatever the
            // chart's type. The second argument keeps the setting automatic, so the next run
            // decides again.
            setBetweenTicks(true, true);
            return;
        }
    }
    const ChartType type = chart()->chartType();
    bool between = false;
    if (isOneOf(type, {ChartType::Bar, ChartType::Column, ChartType::Kind11, ChartType::Stock})) {
        between = true;
    } else if (type == ChartType::Line || type == ChartType::HorizontalLine) {
        const ChartForm form = chart()->chartForm();
        // Lines have their points between ticks unless the chart is drawn as an area or has the
        // plain 3D subtype; then the first and last points stand at the scale's ends.
        between = !(chart()->chartSubtype() == ChartSubtype::Plain3D || form == ChartForm::Area ||
                    form == ChartForm::SteppedArea);
    }
    setBetweenTicks(between, true);
}

void CategoryAxis::createTicks() {
    restoreGivenBounds();
    if (isBetweenTicksAutomatic()) decideBetweenTicks();
    if (drawables().empty()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    int32_t n = 0;
    for (AxisDrawable* drawable : drawables()) n = std::max(n, drawable->computeMaxPointCount());
    // When the drawables have no points, the labels still give the axis its items.
    if (n == 0) n = labelPoints().count();
    if (!isMinimumAutomatic() && !isMaximumAutomatic() && minimum() >= maximum()) {
        warn("Category axis max value is less than axis min value. Ignoring both values.");
        setMinimum(0, true);
        setMaximum(0, true);
    }
    // Resets an automatic bound that an earlier run left at -0.5; restoreGivenBounds handles only
    // the given ones.
    if (isMinimumAutomatic()) setMinimum(0, true);
    // Five points give a maximum of 4. With no points the result would be -1, below the minimum,
    // and UnitAxis::createTicks would throw, so the minimum is the floor.
    if (isMaximumAutomatic()) setMaximum(std::max(static_cast<double>(n) - 1, minimum()), true);
    UnitAxis::createTicks();
}

void SeriesAxis::createTicks() {
    if (isBetweenTicksAutomatic())
        setBetweenTicks(
            isOneOf(chart()->chartType(), {ChartType::Bar, ChartType::Column, ChartType::Line,
                                           ChartType::Kind11, ChartType::HorizontalLine, ChartType::Stock}),
            true);
    // Both bounds are written anew on each run, so nothing widened earlier remains and
    // restoreGivenBounds is not needed. Three series give 0 to 2, or -0.5 to 2.5 between ticks.
    setMinimum(0, isMinimumAutomatic());
    setMaximum(static_cast<double>(chart()->plottedSeriesCount()) - 1, isMaximumAutomatic());
    UnitAxis::createTicks();
}

}  // namespace charttovect
