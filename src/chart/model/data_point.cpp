/*
 * Holds the points of a data set, makes them on demand and answers sums, shares and extremes over
 * them. A point without a style of its own falls back to its set's style through its owner
 * pointer. Sub-points hang off a point as a singly linked chain, which is freed and copied in
 * loops. Totals and extremes are computed at the first request and kept until the set is cleared,
 * so values and order have to be final before then.
 */
#include "chart/model/data_point.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/error/exception.h"

namespace charttovect {

DataPoint::DataPoint(DataSet* owner) : owner_(owner) {}

DataPoint::DataPoint() = default;

DataPoint::~DataPoint() {
    // A long chain is unlinked one point at a time rather than by nested destructors.
    while (next_) next_ = std::move(next_->next_);
}

// A SettableValue built from a number holds it without counting as set. The rebuilt empty_ thus
// keeps its last flag, yet isEmpty answers false; setEmpty mirrors this, so value and mark are not
// both set.
void DataPoint::setValue(double value) {
    value_.set(value);
    empty_ = kes::SettableValue<bool>(empty_.get());
}

void DataPoint::setEmpty() {
    empty_.set(true);
    value_ = kes::SettableValue<double>(value_.get());
}

namespace {

void assignText(kes::WString& to, std::u16string_view text) {
    // An empty view may carry a null data pointer, so it does not reach assign. Longer text is cut
    // at INT32_MAX units because the count is passed as an int.
    if (text.empty()) {
        to = kes::WString();
        return;
    }
    to.assign(text.data(), 0, static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)));
}

}  // namespace

void DataPoint::setText(std::u16string_view text) { assignText(text_, text); }

void DataPoint::setLabelText(std::u16string_view text) { assignText(labelText_, text); }

const kes::Style* DataPoint::getOwnerStyle() const { return owner_ != nullptr ? &owner_->style() : nullptr; }

const kes::Style* DataPoint::getTextStyle() const {
    if (ownStyle_) return ownStyle_.get();
    return getOwnerStyle();
}

kes::InheritingStyle* DataPoint::getStyle() {
    if (!ownStyle_) {
        ownStyle_ = std::make_unique<kes::InheritingStyle>();
        // The parent is given once, when the style is made. A point without an owner gets a style
        // with no parent.
        if (owner_ != nullptr) ownStyle_->setParent(&owner_->style());
    }
    return ownStyle_.get();
}

void DataPoint::setTextStyle(const kes::BasicStyle& style) {
    const kes::Style* ownerStyle = getOwnerStyle();
    // Both sides are narrowed to CharStyle, so a different pen or fill does not count here. On a
    // match, a point without an own style stays without one.
    if (ownerStyle != nullptr && kes::equals(static_cast<const kes::CharStyle&>(*ownerStyle),
                                             static_cast<const kes::CharStyle&>(style)))
        return;
    getStyle()->copyCharAttributes(style, false);
}

void DataPoint::setPen(const kes::Pen& pen) {
    const kes::Style* ownerStyle = getOwnerStyle();
    if (ownerStyle != nullptr && ownerStyle->getPen() != nullptr && *ownerStyle->getPen() == pen) return;
    getStyle()->setPen(pen);
}

void DataPoint::setBrush(const kes::Brush& brush) {
    const kes::Style* ownerStyle = getOwnerStyle();
    if (ownerStyle != nullptr && ownerStyle->getBrush() != nullptr && *ownerStyle->getBrush() == brush)
        return;
    getStyle()->setBrush(brush);
}

DataPoint* DataPoint::nextSubPoint() {
    if (!next_) next_ = std::make_unique<DataPoint>(owner_);
    return next_.get();
}

void DataPoint::reset() {
    ownStyle_.reset();
    while (next_) next_ = std::move(next_->next_);
    empty_ = {};
    value_ = {};
    bubbleSize_ = {};
    color_ = {};
    textId_ = kes::SettableValue<uint32_t>(kes::ItemId::none);
    sourceIndex_ = {};
    text_ = kes::WString();
    labelText_ = kes::WString();
}

void DataPoint::copy(const DataPoint& other) {
    if (&other == this) return;
    // The reset leaves owner_ alone, so a style copied next is made under this point's set, not
    // the other's.
    reset();
    copyOwnFields(other);
    // The copied chain has no owner; it is walked iteratively so that a long chain costs no depth.
    DataPoint* last = this;
    for (const DataPoint* source = other.next_.get(); source != nullptr; source = source->next_.get()) {
        last->next_ = std::make_unique<DataPoint>(nullptr);
        last = last->next_.get();
        last->copyOwnFields(*source);
    }
}

void DataPoint::copyOwnFields(const DataPoint& other) {
    // Testing the flag alone would not do: after setEmpty and then setValue it still holds true
    // but is unset, and such a point must not turn empty in the copy.
    if (other.empty_.isSet() && other.empty_.get()) empty_.set(true);
    if (other.value_.isSet()) value_.set(other.value_.get());
    if (other.bubbleSize_.isSet()) bubbleSize_.set(other.bubbleSize_.get());
    if (!other.text_.isEmpty()) text_ = other.text_;
    if (other.color_.isSet()) color_.set(other.color_.get());
    if (other.textId_.isSet()) textId_.set(other.textId_.get());
    if (!other.labelText_.isEmpty()) labelText_ = other.labelText_;
    if (other.ownStyle_) getStyle()->copyFrom(*other.ownStyle_, false);
}

DataSet::~DataSet() = default;

// Rows may be addressed in any order: index 4 in a set of 2 points appends points 2, 3 and 4, and
// the skipped ones stay unset until filled.
DataPoint* DataSet::getDataPoint(int32_t index) {
    if (index < 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    while (points_.count() <= index) points_.append(std::make_unique<DataPoint>(this));
    return points_.get(index).get();
}

const char16_t* DataSet::getPointLabel(int32_t index) const {
    const DataPoint& p = *points_.get(index);
    return p.labelText().isEmpty() ? nullptr : p.labelText().data();
}

double DataSet::getTotal(bool absolute) {
    // The signed and the absolute sum are cached separately: values 3 and -1 give 2 and 4. A later
    // setValue refreshes neither.
    kes::SettableValue<double>& cached = absolute ? absoluteTotal_ : total_;
    if (!cached.isSet()) {
        double total = 0;
        for (int32_t i = 0; i < points_.count(); ++i) {
            const double v = points_.get(i)->value().get();
            total += absolute ? std::fabs(v) : v;
        }
        cached.set(total);
    }
    return cached.get();
}

double DataSet::getPercentage(int32_t index, bool absolute) {
    // The share is taken from the magnitude: with values 3 and -1 and the absolute total 4, the
    // second point gets 0.25.
    const double v = std::fabs(points_.get(index)->value().get());
    const double total = getTotal(absolute);
    // Labels and slices read the share: a zero total gives every point a share of 0.
    return total == 0 ? 0.0 : v / total;
}

namespace {

/// Folds one candidate into a running minimum and maximum: a tie keeps the first index, and a
/// value that is a new minimum is not also tried as a maximum.
void fold(double v, int32_t i, bool& seen, double& lo, int32_t& loIndex, double& hi, int32_t& hiIndex) {
    // The first candidate seeds both ends, so the zeros of a fresh Extremes do not compete: 5, 7,
    // 6 gives a minimum of 5, not 0.
    if (!seen) {
        seen = true;
        lo = hi = v;
        loIndex = hiIndex = i;
    } else if (v < lo) {
        lo = v;
        loIndex = i;
    } else if (v > hi) {
        hi = v;
        hiIndex = i;
    }
}

}  // namespace

const DataSet::Extremes& DataSet::extremes() {
    if (extremesCached_) return extremes_;
    Extremes e;
    bool anyValue = false;
    bool anyBubble = false;
    for (int32_t i = 0; i < points_.count(); ++i) {
        const DataPoint& p = *points_.get(i);
        if (p.value().isSet())
            fold(p.value().get(), i, anyValue, e.minValue, e.minValueIndex, e.maxValue, e.maxValueIndex);
        if (p.bubbleSize().isSet())
            fold(p.bubbleSize().get(), i, anyBubble, e.minBubble, e.minBubbleIndex, e.maxBubble,
                 e.maxBubbleIndex);
    }
    // Without a candidate the minimum and maximum stay 0, so only the index -1 tells this case
    // from a real 0.
    if (!anyValue) e.minValueIndex = e.maxValueIndex = -1;
    if (!anyBubble) e.minBubbleIndex = e.maxBubbleIndex = -1;
    extremes_ = e;
    extremesCached_ = true;
    return extremes_;
}

void DataSet::clear() {
    points_.reset();
    // Both sums and the extremes describe the deleted points; kept, they would be answered for a
    // refilled set.
    total_ = {};
    absoluteTotal_ = {};
    extremesCached_ = false;
    extremes_ = {};
    style_.resetAll();
}

void DataSet::reorderPoints(std::span<const int32_t> order) {
    if (order.size() > size_t(points_.count())) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    std::vector<std::unique_ptr<DataPoint>> moved(order.size());
    // Every point is moved out before one is moved in, since writing straight into place would
    // destroy points still to be moved. Order {2, 0, 1} turns A B C into C A B. An index named
    // twice would yield a null pointer the second time. Points beyond the order's length stay
    // where they are.
    for (size_t i = 0; i < order.size(); ++i) moved[i] = std::move(points_.get(order[i]));
    for (size_t i = 0; i < order.size(); ++i) points_.get(int32_t(i)) = std::move(moved[i]);
}

void DataSet::copy(const DataSet& other) {
    if (&other == this) return;
    clear();
    for (int32_t i = 0; i < other.count(); ++i) getDataPoint(i)->copy(other.point(i));
    style_.copyFrom(other.style_, false);
}

double DataSet::sumFirst(int32_t n) const {
    double total = 0;
    // An n above the count is cut to it; zero or a negative n skips the loop and gives 0.
    const int32_t last = std::min(n, count());
    for (int32_t i = 0; i < last; ++i) total += points_.get(i)->value().get();
    return total;
}

}  // namespace charttovect
