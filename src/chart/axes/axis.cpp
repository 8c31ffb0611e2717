/*
 * Holds an axis's scale settings and maps scale values to offsets along its line. Setters store a
 * value and raise dirty_ when it differs, so that layout knows to rebuild the ticks. A mapping
 * starts with normalize, which the axis kind supplies; rawPosition multiplies that fraction by
 * length_ and valueToPosition turns the result to suit direction and reversal. Since length_ and
 * the line's end points start at zero, positions mean something only after layout has set them.
 */
#include "chart/axes/axis.h"

#include "chart/axes/axis_types.h"
#include "chart/chart_codes.h"

#include <cmath>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "layout/border_glyph.h"
#include "layout/glyph_pos.h"
#include "layout/text_glyph.h"

namespace charttovect {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;
using namespace axistypes;

// The chart is already read for the base class's directions, so it must not be null.
Axis::Axis(AxisChart* chart)
    : kes::Composition(chart->chartXDirection(), chart->chartYDirection()), chart_(chart) {
    beginUpdate();
}

// Defined here because destroying unitLabel_ needs the complete BorderGlyph, which the header only
// forward-declares.
Axis::~Axis() = default;

// Returns whether the field was written; an equal value leaves dirty_ as it was.
bool Axis::setScaleValue(double& field, double value) {
    // A NaN never compares equal, so it always counts as a change.
    if (value == field) return false;
    field = value;
    dirty_ = true;
    return true;
}

void Axis::setAxisType(KSAxisTypetag type) {
    if (type == type_) return;
    type_ = type;
    dirty_ = true;
}

void Axis::setCategoryLabels(const DataSet* labels) {
    // Null keeps the earlier points, yet the ticks still count as dirty.
    if (labels != nullptr) labelPoints_.copy(*labels);
    dirty_ = true;
}

void Axis::setMinimum(double minimum, bool automatic) {
    setScaleValue(minimum_, minimum);
    automaticMinimum_ = automatic;
}

void Axis::setMaximum(double maximum, bool automatic) {
    setScaleValue(maximum_, maximum);
    automaticMaximum_ = automatic;
}

void Axis::setMajorInterval(double interval, bool automatic) {
    setScaleValue(majorInterval_, interval);
    automaticMajor_ = automatic;
}

void Axis::setMinorInterval(double interval, bool automatic) {
    setScaleValue(minorInterval_, interval);
    automaticMinor_ = automatic;
}

void Axis::setBetweenTicks(bool between, bool automatic) {
    if (between != betweenTicks_) {
        betweenTicks_ = between;
        dirty_ = true;
    }
    automaticBetween_ = automatic;
}

void Axis::setLabelInterval(int32_t interval, bool given) {
    if (interval != labelInterval_) {
        labelInterval_ = interval;
        dirty_ = true;
    }
    labelIntervalGiven_ = given;
}

void Axis::setReversed(bool reversed) {
    if (reversed == reversed_) return;
    reversed_ = reversed;
    dirty_ = true;
}

void Axis::setPosition(KSAxisPositiontag position) {
    // The first position set counts as a change whatever it is. One that getPosition stored as a
    // default counts as set, so repeating that side changes nothing.
    if (!position_.isSet() || position_.get() != position) dirty_ = true;
    position_.set(position);
}

void Axis::setDisplayUnits(double divisor, bool automatic, bool showLabel) {
    setScaleValue(unitDivisor_, divisor);
    unitsAutomatic_ = automatic;
    unitsShowLabel_ = showLabel;
}

void Axis::setTitle(kes::BorderGlyph* title) {
    if (title_ != nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    // Adding lays the axis out, which must find the title complete.
    const bool wasSuspended = isUpdateSuspended();
    beginUpdate();
    titleEntry_ = add(title);
    title_ = title;
    // Updates resume only if they were running before, so a title added during the constructor's
    // suspension does not end it.
    if (!wasSuspended) endUpdate();
}

KSAxisPositiontag Axis::defaultPosition() const {
    switch (type_) {
        case KSAxisTypetag::X1:
            return KSAxisPositiontag::Bottom;
        case KSAxisTypetag::X2:
            return KSAxisPositiontag::Top;
        case KSAxisTypetag::Y1:
            return KSAxisPositiontag::Left;
        case KSAxisTypetag::Y2:
            return KSAxisPositiontag::Right;
        case KSAxisTypetag::Z1:
            return KSAxisPositiontag::Right;
        case KSAxisTypetag::Z2:
            return KSAxisPositiontag::Left;
        default:
            return position_.get();
    }
}

KSAxisPositiontag Axis::getPosition() {
    if (position_.isSet() && position_.get() != KSAxisPositiontag::Unset) return position_.get();
    if (type_ > KSAxisTypetag::Z2) return position_.get();
    // Storing the default fixes it: once X1 has answered Bottom, a later change of type to X2
    // still gives Bottom.
    position_.set(defaultPosition());
    return position_.get();
}

Axis* Axis::getCrossingAxis() {
    // Only a found axis is remembered; after a null result the next call searches the chart again.
    if (crossingAxis_ != nullptr) return crossingAxis_;
    switch (type_) {
        case KSAxisTypetag::X1:
        case KSAxisTypetag::X2:
            crossingAxis_ = chart_->getAxisByType(KSAxisTypetag::Y1);
            break;
        case KSAxisTypetag::Y1:
        case KSAxisTypetag::Y2:
        case KSAxisTypetag::Z1:
        case KSAxisTypetag::Z2:
            crossingAxis_ = chart_->getAxisByType(KSAxisTypetag::X1);
            break;
        case KSAxisTypetag::RadarValue:
            crossingAxis_ = chart_->findAxisByType(KSAxisTypetag::RadarCategory);
            break;
        case KSAxisTypetag::RadarCategory:
            crossingAxis_ = chart_->findAxisByType(KSAxisTypetag::RadarValue);
            break;
        default:
            return nullptr;
    }
    return crossingAxis_;
}

bool Axis::isRadarType() const noexcept {
    return type_ == KSAxisTypetag::RadarValue || type_ == KSAxisTypetag::RadarCategory;
}

bool Axis::isThreeDimensional() const noexcept { return kes::is3D(chart_->chartSubtype()); }

int32_t Axis::rawPosition(double value) const {
    if (std::isnan(value)) return kNoPosition;
    if (isLogarithmic() && value <= 0) return kNoPosition;
    const double p = normalize(value) * static_cast<double>(length_);
    // The product can be NaN even for a valid value, for instance an infinite fraction times a
    // zero length.
    if (std::isnan(p)) return kNoPosition;
    // Clamping comes before the conversion to an integer, so huge or infinite results end at the
    // limit. In the normal case a fraction of 0.25 on a length of 200 gives 50.
    if (p > static_cast<double>(kMaxAxisOffset)) return kMaxAxisOffset;
    if (p < -static_cast<double>(kMaxAxisOffset)) return -kMaxAxisOffset;
    return kes::truncToInt32(p);
}

int32_t Axis::valueToPosition(double value) const {
    const int32_t r = rawPosition(value);
    // The marker must leave before the subtraction, which would turn it into an ordinary-looking
    // offset.
    if (r == kNoPosition) return r;
    const int32_t fromEnd = kes::subtractSaturated(length_, r);
    if (isHorizontal(type_) || isDepth(type_)) return reversed_ ? fromEnd : r;
    if (isVertical(type_)) {
        if (isThreeDimensional()) return reversed_ ? fromEnd : r;
        // Device y grows downward, so a 2-D vertical axis counts from the far end unless reversed:
        // raw 50 on length 200 becomes 150, or stays 50 when reversed.
        return reversed_ ? r : fromEnd;
    }
    // Types that run in none of these directions ignore reversal.
    return r;
}

int32_t Axis::rawTickPosition(int32_t index) const {
    // With minimum 10, interval 5 and no index offset, index 2 stands for the value 20.
    return rawPosition(static_cast<double>(index) * majorInterval_ + minimum_ + indexOffset_);
}

int32_t Axis::tickPosition(int32_t index) const {
    return valueToPosition(static_cast<double>(index) * majorInterval_ + minimum_ + indexOffset_);
}

int32_t Axis::getUnitLength() const {
    // On an unreversed 2-D vertical axis of length 200 with a linear scale from 0 to 100, an
    // interval of 25 gives 150 - 200 = -50.
    return kes::subtractSaturated(valueToPosition(minimum_ + majorInterval_), valueToPosition(minimum_));
}

// Zero here means that the axis runs another way or that the value lies at the start; kNoPosition
// can still come through.
int32_t Axis::horizontalRawPosition(double value) const {
    return isHorizontal(type_) ? rawPosition(value) : 0;
}

int32_t Axis::verticalRawPosition(double value) const { return isVertical(type_) ? rawPosition(value) : 0; }

int32_t Axis::depthRawPosition(double value) const { return isDepth(type_) ? rawPosition(value) : 0; }

void Axis::getDevicePosition(POINT& out) const {
    // The line's points are relative to the origin the chart gives this axis; saturated sums keep
    // extreme offsets from wrapping round.
    const POINT origin = chart_->axisOrigin(*this);
    out = {kes::addSaturated(origin.x, x1_), kes::addSaturated(origin.y, y1_)};
}

// The line end's twin of getDevicePosition; it stays though the chart reads only the start.
void Axis::getDeviceEndPosition(POINT& out) const {
    const POINT origin = chart_->axisOrigin(*this);
    out = {kes::addSaturated(origin.x, x2_), kes::addSaturated(origin.y, y2_)};
}

namespace axistypes {

// Null when the title has no child or its child is another kind of glyph.
kes::TextGlyph* textGlyphOf(kes::BorderGlyph& title) { return dynamic_cast<kes::TextGlyph*>(title.child()); }

}  // namespace axistypes

}  // namespace charttovect
