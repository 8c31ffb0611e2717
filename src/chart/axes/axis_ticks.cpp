/*
 * Fills an axis with ticks, labels and a unit label. createTicks drives the rebuild: it settles
 * the label interval, lays the interval ticks, labels them from category points or by formatting
 * numbers, and then replaces the unit label, which depends on a divisor that labelling may change.
 * The steps share the ticks_ list; interval ticks enter it in ascending order, and the category
 * merge relies on that for its binary search. The functions here set only the data of a label, so
 * the extent queries at the end measure just those labels that getLabel has already made.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/axes/axis_types.h"
#include "foundation/component/log.h"
#include "foundation/error/exception.h"
#include "foundation/format/number_format.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/border_glyph.h"
#include "layout/text_glyph.h"
#include "layout/text_label.h"
#include "vmkut/vmkut.h"

namespace charttovect {

using axistypes::textGlyphOf;
using kes::KSAxisClasstag;
using kes::KSAxisTypetag;

namespace {

// The count is tested with > after a tick is appended, so the list can hold 2001 ticks when
// creation stops.
constexpr int32_t kMaxIntervalTicks = 2000;
constexpr int32_t kMaxLabelLevels = 10;
constexpr uint32_t kFormatBufferSize = 256;
constexpr const char* kTooManyTicks =
    "Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks";

/// A running sum that carries its rounding error, so that long runs of intervals stay on the scale.
class CompensatedSum {
  public:
    explicit CompensatedSum(double start) : sum_(start) {}
    double value() const noexcept { return sum_; }
    void add(double step) {
        const double y = step - carry_;
        const double t = sum_ + y;
        // t - sum_ is the part of y that reached the sum; taking y off leaves what rounding added
        // in excess, which the next step subtracts. Compiler options that reorder floating-point
        // arithmetic could reduce this to zero and undo the correction.
        carry_ = (t - sum_) - y;
        sum_ = t;
    }
    // The new value counts as exact, so the error carried from the old run must go too.
    void reset(double value) {
        sum_ = value;
        carry_ = 0.0;
    }

  private:
    double sum_;
    double carry_ = 0.0;
};

/// Moves sum past x by whole steps; false when a step no longer changes the sum.
bool advancePast(CompensatedSum& sum, double x, double step) {
    // A sum already beyond x stays put. That lets the major sum wait at 5 while the minor one
    // steps through 2 and 4.
    while (x >= sum.value()) {
        const double before = sum.value();
        sum.add(step);
        // Written as a negated comparison so that a zero, negative or NaN step also ends the loop,
        // which could otherwise run forever.
        if (!(sum.value() > before)) return false;
    }
    return true;
}

/// The word that names a divisor of the display units, or 0 for none.
uint32_t unitWordId(double divisor) {
    struct Entry {
        double divisor;
        uint32_t word;
    };
    // Matched with ==, so a divisor must be the same double as the literal. powerOfTen divides 1
    // by a positive power for this reason: one rounding of 1 / 1e6 gives exactly 1e-6.
    static constexpr Entry kWords[] = {{100, 0x10137},  {1000, 0x10138}, {1e6, 0x10139},   {1e9, 0x1013A},
                                       {1e12, 0x1013B}, {0.01, 0x1013C}, {0.001, 0x1013D}, {1e-6, 0x1013E},
                                       {1e-9, 0x1013F}, {1e-12, 0x10140}};
    for (const Entry& entry : kWords) {
        if (entry.divisor == divisor) return entry.word;
    }
    return 0;
}

/// 10 to the power x, as exact as a double allows for negative powers too.
double powerOfTen(int32_t x) { return x >= 0 ? std::pow(10.0, x) : 1.0 / std::pow(10.0, -x); }

/// The sub-point of the level (0: the point itself), or none.
const DataPoint* subPointAt(const DataPoint& point, int32_t level) {
    // Each level follows one more subPoint link, so level 2 is the sub-point of the sub-point; a
    // chain that ends early gives null.
    const DataPoint* p = &point;
    for (int32_t k = 0; k < level && p != nullptr; ++k) p = p->subPoint();
    return p;
}

}  // namespace

// Fills only the parts that are missing, so text settings already made survive. A character
// attribute of 0 counts as missing.
void Axis::ensureTextDefaults(kes::BasicStyle& style) {
    static const kes::BasicStyle defaults(true);
    if (style.getFont() == nullptr && defaults.getFont() != nullptr) style.setFont(*defaults.getFont());
    if (style.getCharAttribute() == 0) style.setCharAttribute(defaults.getCharAttribute());
    if (style.getTextBrush() == nullptr && defaults.getTextBrush() != nullptr) {
        style.setTextBrush(*defaults.getTextBrush());
    }
    if (style.getTextBackgroundBrush() == nullptr && defaults.getTextBackgroundBrush() != nullptr) {
        style.setTextBackgroundBrush(*defaults.getTextBackgroundBrush());
    }
    if (style.getTextPen() == nullptr && defaults.getTextPen() != nullptr)
        style.setTextPen(*defaults.getTextPen());
}

void Axis::warn(const char* text) const {
    if (kes::Log* log = chart_->chartLog()) log->warning(text);
}

// createIntervalTicks divides by both intervals and steps forward by them, so neither may be zero
// or negative. Intervals marked automatic are not checked here.
void Axis::dropNonPositiveIntervals() {
    if (!automaticMajor_ && majorInterval_ <= 0) {
        warn("Major interval is <= 0. Ignoring.");
        setMajorInterval(0, true);
    }
    if (!automaticMinor_ && minorInterval_ <= 0) {
        warn("Minor interval is <= 0. Ignoring.");
        setMinorInterval(0, true);
    }
}

// Finds the outermost multiples of the major interval inside the scale, then widens the range by
// offset at both ends. For a scale from 3 to 17 with interval 5, first goes from 0 up to 5 and
// last from 20 down to 15.
void Axis::setTicksOnMajorMultiples(double offset) {
    const double major = majorInterval_;
    double first = std::floor(minimum_ / major) * major;
    if (first < minimum_) first += major;
    double last = std::ceil(maximum_ / major) * major;
    if (last > maximum_) last -= major;
    setTickRange(first - offset, last + offset);
}

void Axis::createTicks() {
    const bool wasSuspended = isUpdateSuspended();
    beginUpdate();
    ensureTextDefaults(axisStyle());
    ensureTextDefaults(unitLabelStyle_);
    ticks_.reset();
    labelLevels_ = 0;
    // A position that is both major and minor gets a major tick only, so the major style needs a
    // gridline pen too, or the minor gridlines would have gaps there.
    if (majorStyle_.gridlinePen.isNull() && !minorStyle_.gridlinePen.isNull()) {
        majorStyle_.gridlinePen = minorStyle_.gridlinePen;
    }
    // A divisor that cannot divide leaves the values as they are.
    if (!std::isfinite(unitDivisor_) || unitDivisor_ == 0) unitDivisor_ = 1.0;
    chooseLabelInterval();
    createIntervalTicks(ticks_);
    // An interval of 0 or less means no labels. The test also keeps zero out of the % operations
    // that pick the labelled ticks.
    if (labelInterval_ > 0) createLabels();
    // Must follow createLabels, where chooseDisplayUnits may still change unitDivisor_.
    replaceUnitLabel();
    hideInSteepView();
    dirty_ = false;
    // If updates were already suspended on entry, ending the suspension is left to the caller.
    if (!wasSuspended) endUpdate();
}

// An interval given explicitly wins. Otherwise the style whose marks are visible proposes one: the
// minor style when only it draws marks, else the major style; with no proposal the present
// interval stays.
void Axis::chooseLabelInterval() {
    if (labelIntervalGiven_) return;
    const bool majorWithoutMarks =
        majorStyle_.kind == kes::KSChartTicktag::None || majorStyle_.tickPen.isNull();
    int64_t chosen = labelInterval_;
    if (majorWithoutMarks && minorStyle_.drawsMarks() && minorStyle_.option.isSet()) {
        chosen = minorStyle_.option.get();
    } else if (majorStyle_.option.isSet()) {
        chosen = majorStyle_.option.get();
    }
    // An option above the int32_t range is capped, not wrapped: 3000000000 becomes 2147483647,
    // while a wrapped negative value would switch the labels off.
    const int32_t interval = kes::saturateToInt32(chosen);
    if (interval != labelInterval_) {
        labelInterval_ = interval;
        dirty_ = true;
    }
}

// Two running sums start at firstTick_, and x moves to the smaller of them. With major 5, minor 2
// and a scale from 0 to 10, the ticks are 0, 2, 4, 5, 6, 8 and 10, of which 0, 5 and 10 are major.
void Axis::createIntervalTicks(DynamicArray<std::unique_ptr<AxisTick>>& ticks) {
    const double major = majorInterval_;
    const double minor = minorInterval_;
    // A tenth of a minor step of slack keeps the tick at the maximum when rounding puts it
    // slightly above.
    const double end = maximum_ + minor / 10;
    // Without major marks the major positions borrow the minor style but keep their major flag, so
    // labels still count them.
    const AxisTickStyle* majorStyle = majorStyle_.drawsMarks() ? &majorStyle_ : &minorStyle_;

    double x = firstTick_;
    CompensatedSum nextMajor(firstTick_);
    CompensatedSum nextMinor(firstTick_);
    while (x < end) {
        if (x == nextMajor.value()) {
            ticks.append(std::make_unique<AxisTick>(this, majorStyle, x, true));
        } else if (x == nextMinor.value()) {
            ticks.append(std::make_unique<AxisTick>(this, &minorStyle_, x, false));
        }
        // On failure the ticks made so far stay in the list and are labelled as usual.
        if (!advancePast(nextMinor, x, minor) || !advancePast(nextMajor, x, major)) {
            warn(kTooManyTicks);
            return;
        }
        // A position is major only when it equals the next major exactly: a minor position that
        // misses it by rounding alone is brought onto it.
        if (std::fabs((nextMajor.value() - nextMinor.value()) / minor) <= 1e-6)
            nextMinor.reset(nextMajor.value());
        // A residue such as 1e-17 where zero is meant becomes exactly 0. Otherwise it would be
        // formatted as a value, and chooseDisplayUnits would take it for the smallest magnitude.
        if (std::fabs(nextMajor.value() / major) <= 1e-9) nextMajor.reset(0.0);
        if (std::fabs(nextMinor.value() / minor) <= 1e-9) nextMinor.reset(0.0);
        x = std::min(nextMajor.value(), nextMinor.value());
        if (ticks.count() > kMaxIntervalTicks) {
            warn(kTooManyTicks);
            return;
        }
    }
}

bool Axis::labelsFromCategories() const {
    if (labelPoints_.count() == 0) return false;
    // A discrete axis places labels by index and needs no values; on other axes at least one label
    // point must have a value.
    if (isDiscrete()) return true;
    for (int32_t i = 0; i < labelPoints_.count(); ++i) {
        if (labelPoints_.point(i).value().isSet()) return true;
    }
    return false;
}

void Axis::createLabels() {
    if (labelsFromCategories()) {
        createCategoryLabels();
        return;
    }
    // Must come before the formatting, which divides by the unit divisor. Category labels return
    // earlier and leave the divisor alone.
    chooseDisplayUnits();
    if (betweenTicks_) {
        createBetweenTickLabels();
    } else {
        createNumericLabels();
    }
}

void Axis::createNumericLabels() {
    // A category axis starting at 0 numbers its ticks from 1, so the tick at 2 reads 3.
    const bool countsFromOne = getAxisClass() == KSAxisClasstag::Category && minimum_ == 0.0;
    int32_t majorCount = 0;
    for (auto& tick : ticks_) {
        if (!tick->major) continue;
        // Counts major ticks only: an interval of 3 labels the first, the fourth and the seventh.
        if (majorCount++ % labelInterval_ != 0) continue;
        const double v = (tick->value + (countsFromOne ? 1.0 : 0.0)) / unitDivisor_;
        formatValue(v, tick->labelText, &tick->labelColor, false);
    }
}

// Labels the gaps between neighbouring major ticks, so five major ticks give at most four labels.
// On axes that count from one, the gap from -0.5 to 0.5 has its middle at 0 and reads 1.
void Axis::createBetweenTickLabels() {
    const KSAxisClasstag axisClass = getAxisClass();
    const bool countsFromOne = axisClass == KSAxisClasstag::Category ||
                               axisClass == KSAxisClasstag::CategoryAlternate ||
                               axisClass == KSAxisClasstag::Series;
    // The list is built anew, so that each label goes in before its closing tick in one pass.
    std::vector<std::unique_ptr<AxisTick>> merged;
    merged.reserve(static_cast<size_t>(ticks_.count()) * 2);
    const AxisTick* previousMajor = nullptr;
    int32_t interval = 0;
    for (auto& tick : ticks_) {
        if (tick->major) {
            if (previousMajor != nullptr && interval++ % labelInterval_ == 0) {
                const double middle = (previousMajor->value + tick->value) / 2;
                auto label = std::make_unique<AxisTick>(this, &AxisTickStyle::labelStyle(), middle, false);
                formatValue((middle + (countsFromOne ? 1.0 : 0.0)) / unitDivisor_, label->labelText,
                            &label->labelColor, false);
                // The label follows any minor ticks of its gap, so the list may no longer be
                // sorted by value: major 4 and minor 1 give 0, 1, 2, 3, label 2, 4.
                merged.push_back(std::move(label));
            }
            // The raw pointer outlives the move below, since moving a unique_ptr leaves the tick
            // itself in place.
            previousMajor = tick.get();
        }
        merged.push_back(std::move(tick));
    }
    replaceTicks(merged);
}

// Takes the ticks out of the given vector, whose entries are null afterwards. Callers must have
// moved out of ticks_ the ticks they want to keep, because the list is emptied first.
void Axis::replaceTicks(std::vector<std::unique_ptr<AxisTick>>& ticks) {
    ticks_.reset();
    for (auto& tick : ticks) ticks_.append(std::move(tick));
}

// Handles one label level per pass, from the points themselves to deeper sub-points, and stops at
// the first level where no point has anything to show.
void Axis::createCategoryLabels() {
    for (int32_t level = 0; level < kMaxLabelLevels; ++level) {
        const int32_t n = labelPoints_.count();
        auto positionOf = [&](int32_t index, const DataPoint& sub, double fallback) {
            // With major interval 1, minimum 0 and index offset 0.5, the point at index 2 lands on
            // 2.5.
            if (isDiscrete()) return static_cast<double>(index) * majorInterval_ + minimum_ + indexOffset_;
            return sub.value().isSet() ? sub.value().get() : fallback;
        };
        bool usable = false;
        std::vector<CategoryLabelPosition> pending;
        for (int32_t i = 0; i < n; ++i) {
            const DataPoint* sub = subPointAt(labelPoints_.point(i), level);
            if (sub == nullptr || sub->isEmpty()) continue;
            // Set before the range and interval tests, so a level whose labels are all filtered
            // out does not end the search for deeper levels.
            usable = true;
            if (!isDiscrete() && !sub->value().isSet()) kes::throwError(kes::ERROR_INVALID_STATE);
            double position = positionOf(i, *sub, 0.0);
            if (level > 0) {
                // A group label spans the continuation points that follow it.
                int32_t last = -1;
                // Stays null when nothing follows, or when the last point spanned has no sub-point
                // at this level; the label then keeps its own position. Otherwise it is centred: a
                // group at 0 with continuations at 1 and 2 moves to 1.
                const DataPoint* lastSub = nullptr;
                for (int32_t j = i + 1; j < n; ++j) {
                    const DataPoint* next = subPointAt(labelPoints_.point(j), level);
                    if (next != nullptr && !next->isEmpty()) break;
                    last = j;
                    lastSub = next;
                }
                if (lastSub != nullptr) position = (position + positionOf(last, *lastSub, position)) / 2;
            }
            // Phrased as a negated range test so that a NaN position is dropped as well.
            if (!(minimum_ <= position && position <= maximum_)) continue;
            // The interval counts label points by index, empty ones included, and thins level 0
            // only; group labels are all kept.
            if (level == 0 && i % labelInterval_ != 0) continue;
            pending.push_back({position, sub});
        }
        if (!usable) break;
        // Holds the deepest level found, not a count: it is 0 when only the points themselves have
        // labels.
        labelLevels_ = level;
        mergeCategoryTicks(pending, level);
    }
}

void Axis::mergeCategoryTicks(std::vector<CategoryLabelPosition>& pending, int32_t level) {
    auto firstAtOrAbove = [this](double position) {
        const auto items = ticks_.items();
        return std::lower_bound(
            items.begin(), items.end(), position,
            [](const std::unique_ptr<AxisTick>& tick, double v) { return tick->value < v; });
    };
    if (level == 0) {
        // A label point on an interval tick becomes that tick's point; two points on one place
        // are an error.
        std::erase_if(pending, [&](const CategoryLabelPosition& label) {
            // The match is exact, so a point that misses a tick by rounding gets a tick of its
            // own. A tick found with a point already set was claimed by an earlier label of this
            // same pass.
            const auto found = firstAtOrAbove(label.position);
            if (found == ticks_.items().end() || (*found)->value != label.position) return false;
            if ((*found)->point != nullptr) kes::throwError(kes::ERROR_CONNECTION);
            (*found)->point = label.point;
            (*found)->value = label.position;
            return true;
        });
    }
    // Stable, so group labels that share a position keep the order of their label points.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const CategoryLabelPosition& a, const CategoryLabelPosition& b) {
                         return a.position < b.position;
                     });
    // Catches twins that fall between interval ticks, which the search above cannot see. Deeper
    // levels may share positions.
    if (level == 0) {
        const auto twin =
            std::adjacent_find(pending.begin(), pending.end(),
                               [](const CategoryLabelPosition& a, const CategoryLabelPosition& b) {
                                   return a.position == b.position;
                               });
        if (twin != pending.end()) kes::throwError(kes::ERROR_CONNECTION);
    }

    // Each new tick goes before the first tick whose value exceeds its position.
    std::vector<std::unique_ptr<AxisTick>> merged;
    merged.reserve(static_cast<size_t>(ticks_.count()) + pending.size());
    auto label = pending.begin();
    for (auto& tick : ticks_) {
        // The strict comparison places a label after existing ticks of equal value, so a group
        // label follows the level 0 tick at its position.
        for (; label != pending.end() && tick->value > label->position; ++label) {
            merged.push_back(makeCategoryTick(*label, level));
        }
        merged.push_back(std::move(tick));
    }
    for (; label != pending.end(); ++label) merged.push_back(makeCategoryTick(*label, level));
    replaceTicks(merged);
}

std::unique_ptr<AxisTick> Axis::makeCategoryTick(const CategoryLabelPosition& label, int32_t level) {
    auto tick = std::make_unique<AxisTick>(this, &AxisTickStyle::labelStyle(), label.point, false);
    // Replaces the value the constructor took from the point: on a discrete axis the position
    // comes from the index, and a group label may have been centred.
    tick->value = label.position;
    tick->level = level;
    return tick;
}

// Derives the divisor from the smallest non-zero tick magnitude, so that this tick stays readable.
// Ticks at 0, 2000000 and 4000000 give e = 6 and divisor 1e6, and the labels read 0, 2 and 4.
void Axis::chooseDisplayUnits() {
    if (!unitsAutomatic_ || isDiscrete() || isPercent()) return;
    double smallest = 0;
    for (const auto& tick : ticks_) {
        const double magnitude = std::fabs(tick->value);
        if (magnitude != 0 && (smallest == 0 || magnitude < smallest)) smallest = magnitude;
    }
    // With no ticks or only zeros there is no magnitude for log10 to work on, so the divisor stays
    // as it is.
    if (smallest == 0) return;
    const int32_t e = kes::truncToInt32(std::floor(std::log10(smallest)));
    int32_t x = 0;
    if (e == 2 || e == -2) {
        x = e;
    } else if (e < -1 || e > 1) {
        // Integer division brings the exponent to a multiple of three: e = 4 gives 3, so 20000
        // reads 20, and e = 5 gives 6, so 200000 reads 0.2. Exponents from -1 to 1 keep the
        // divisor at 1.
        x = 3 * ((e + 1) / 3);
    }
    unitDivisor_ = powerOfTen(x);
}

void Axis::removeUnitLabel() {
    if (unitLabel_ == nullptr) return;
    // The glyph leaves the axis before it is released, so the axis never holds an entry for a
    // deleted glyph.
    remove(unitLabel_.get());
    unitLabelEntry_ = nullptr;
    unitLabel_.reset();
}

// The old label goes first in every case, so a divisor that has returned to 1 leaves none behind.
void Axis::replaceUnitLabel() {
    removeUnitLabel();
    if (unitDivisor_ == 1.0) return;
    unitLabel_ = chart_->createTitle();
    if (unitLabel_ == nullptr) return;
    unitLabelEntry_ = add(unitLabel_.get());
    kes::TextGlyph* text = textGlyphOf(*unitLabel_);
    if (text == nullptr) return;
    text->textChanged();
    text->label().markDirty();
    text->label().style().copyFrom(unitLabelStyle_, true);
    const uint32_t word = unitWordId(unitDivisor_);
    if (word == 0) return;
    char16_t buffer[kFormatBufferSize] = {};
    // A non-zero result counts as failure, and the title keeps the text it was created with.
    if (UTGetWordString(word, buffer, static_cast<int>(kFormatBufferSize), 0) != 0) return;
    uint32_t length = 0;
    while (length < kFormatBufferSize && buffer[length] != 0) ++length;
    text->label().setText({buffer, length});
    text->textChanged();
}

void Axis::hideInSteepView() {
    if (!isThreeDimensional() || (type_ != KSAxisTypetag::X1 && type_ != KSAxisTypetag::X2)) return;
    const int32_t elevation = chart_->plotElevation();
    const float p = static_cast<float>(chart_->plotPerspective());
    // The limit falls as perspective grows: 30 gives -6.3173, cut to -6, so an elevation of -7
    // hides the axis and -6 does not. At perspective 0 the limit is 0 and any negative elevation
    // hides it.
    const int32_t limit = kes::truncToInt32(-0.003f * p * p - 0.103f * p - 0.5273f);
    if (elevation < 0 && elevation < limit) position_.set(kes::KSAxisPositiontag::None);
}

// Tries three routes in order: the fixed percent pattern for value axes of percent charts unless
// plain is set, the general format when there is no number format or formatter, and otherwise the
// chart's formatter. Only the last can write a colour, and only a non-zero one, so the caller must
// initialise it.
void Axis::formatValue(double value, kes::WString& out, uint32_t* colour, bool plain) const {
    const KSAxisClasstag axisClass = getAxisClass();
    const bool percentChart = kes::isPercent(chart_->chartSubtype());
    if (!plain && percentChart &&
        (axisClass == KSAxisClasstag::Value || axisClass == KSAxisClasstag::NumericX)) {
        kes::formatNumberCode(value, u"##0%", true, out);
        return;
    }
    kes::KSChunkerInfo* info = chart_->chunkerInfo();
    if (numberFormat_ == kNoNumberFormat || info == nullptr) {
        kes::formatNumberCode(value, u"[General]", true, out);
        return;
    }
    char16_t buffer[kFormatBufferSize] = {};
    uint32_t returnedColour = 0;
    const uint32_t written =
        info->formatNumber(value, numberFormat_, buffer, kFormatBufferSize, &returnedColour, nullptr);
    // The reported length is capped at the buffer size, so a larger count cannot read past the
    // end.
    out.assign(buffer, 0, static_cast<int>(std::min(written, kFormatBufferSize)));
    if (colour != nullptr && returnedColour != 0) *colour = returnedColour;
}

// Skips labels that are hidden or not yet made and never creates one, so the result is 0 until
// getLabel has run on the ticks.
int32_t Axis::maxLabelExtent(bool widths) const {
    int32_t largest = 0;
    for (const auto& tick : ticks_) {
        const kes::TextLabel* label = tick->existingLabel();
        if (label == nullptr || !label->visible()) continue;
        largest = std::max(largest, widths ? label->getRotatedWidth() : label->getRotatedHeight());
    }
    return largest;
}

int32_t Axis::getMaxLabelWidth() const { return maxLabelExtent(true); }

int32_t Axis::getMaxLabelHeight() const { return maxLabelExtent(false); }

}  // namespace charttovect
