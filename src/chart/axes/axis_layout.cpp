/*
 * Fits a flat axis into its room and fixes where its line runs. layout() places the title and unit
 * label, then repeats passes that build and measure ticks and shrink, turn or thin the labels
 * until the preferred size fits, and last calls placeLine(). The passes communicate through
 * members such as fontScale_, labelAngle_, labelOffset_ and the tick lengths, which the
 * preferred-size methods read, so those methods answer for the latest pass. Drawing later uses the
 * line ends and outward direction left here.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/axes/axis.h"
#include "chart/axes/axis_types.h"
#include "foundation/component/log.h"
#include "foundation/math/numeric.h"
#include "foundation/math/scales.h"
#include "layout/border_glyph.h"
#include "layout/glyph_pos.h"
#include "layout/text_glyph.h"
#include "layout/text_label.h"
#include "vector/style/font.h"

namespace charttovect {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;
using namespace axistypes;

namespace {

// Bounds the fitting loop, whose steps of shrinking and thinning could otherwise go on for long.
constexpr int32_t kMaxLayoutPasses = 10;
// Used twice: labels are tried upright when the fit is this poor or worse, and stay upright if the
// old fit is at most this share of the new one.
constexpr float kRotationTrialRatio = 0.85f;
// Below this scale, labels that overflow along the axis are thinned out instead of being shrunk
// further.
constexpr float kThinningFontScale = 0.7f;

/// room / size; a size of 0 leaves room for anything.
float fitRatio(int32_t room, int32_t size) {
    // Infinity lets the other direction decide in the std::min of the callers and avoids a
    // division by zero.
    if (size == 0) return INFINITY;
    return static_cast<float>(room) / static_cast<float>(size);
}

int32_t fontSizeOf(const kes::CharStyle& style) {
    // A missing font counts as 0, and the sign of the size is dropped because callers need a
    // height.
    const kes::Font* font = style.getFont();
    return font != nullptr ? std::abs(font->size()) : 0;
}

/// Keeps the in-layout flag up for one layout, on every way out.
class LayoutGuard {
  public:
    explicit LayoutGuard(bool& flag) : flag_(flag) { flag_ = true; }
    LayoutGuard(const LayoutGuard&) = delete;
    LayoutGuard& operator=(const LayoutGuard&) = delete;
    ~LayoutGuard() { flag_ = false; }

  private:
    bool& flag_;
};

}  // namespace

// Finds the length at which neighbouring visible labels just clear each other. A pair needs half
// of both sizes plus the gap: widths 40 and 60 with gap 5, at values 10 apart, need 55, or 5.5 per
// unit. The tightest pair decides, so a range of 100 asks for 550.
int32_t Axis::labelDrivenLength(bool widths) const {
    double largest = 0;
    bool any = false;
    const kes::TextLabel* previous = nullptr;
    double previousValue = 0;
    for (const auto& tick : ticks_) {
        const kes::TextLabel* label = tick->existingLabel();
        if (label == nullptr || !label->visible()) continue;
        // Skips pairs whose value does not rise, which also keeps zero out of the divisor.
        if (previous != nullptr && tick->value - previousValue > 0) {
            const int64_t sizes = widths ? int64_t{previous->getRotatedWidth()} + label->getRotatedWidth()
                                         : int64_t{previous->getRotatedHeight()} + label->getRotatedHeight();
            const double q = static_cast<double>(sizes / 2 + labelGap_) / (tick->value - previousValue);
            if (!any || q > largest) largest = q;
            any = true;
        }
        previous = label;
        previousValue = tick->value;
    }
    // Without a usable pair of labels, the axis asks for no length of its own.
    return any ? kes::truncToInt32((maximum_ - minimum_) * largest) : 0;
}

// Adds up what lies across the axis: offset, major tick, labels, two label extents per extra
// level, and the titles. Offset 4, tick 6, label 12 and one level give 4 + 6 + 12 + 24 = 46 before
// titles. A hidden axis takes no room.
int32_t Axis::thickness(bool widths) const {
    if (hidden_) return 0;
    const int64_t l = maxLabelExtent(widths);
    int64_t sum = int64_t{labelOffset_} + majorStyle_.outerLength + l + int64_t{labelLevels_} * l * 2;
    for (const kes::BorderGlyph* title : {static_cast<const kes::BorderGlyph*>(title_),
                                          static_cast<const kes::BorderGlyph*>(unitLabel_.get())}) {
        if (title != nullptr) sum += widths ? title->getWidth() : title->getHeight();
    }
    return kes::saturateToInt32(sum);
}

// An upright axis has its thickness as width and its label-driven length as height; a horizontal
// one has them the other way round. The size passed in is ignored.
int32_t Axis::getPrefWidth(int32_t /*height*/) const {
    return isUpright(type_) ? thickness(true) : labelDrivenLength(true);
}

int32_t Axis::getPrefHeight(int32_t /*width*/) const {
    return isUpright(type_) ? labelDrivenLength(false) : thickness(false);
}

// Applies the current angle and font scale to the tick labels and lays them out again, so it must
// follow a change to either before sizes are read. Text wraps just on horizontal, non-radar axes
// with an angle of exactly 0; elsewhere maxWidth has no effect.
void Axis::resetTickLabels(int32_t maxWidth) {
    const float angle = labelAngle_.get();
    const bool wraps = !isUpright(type_) && !isRadarType() && angle == 0.0f;
    for (auto& tick : ticks_) {
        kes::TextLabel* label = tick->getLabel();
        if (label == nullptr) continue;
        label->clearRotateToFit();
        label->setAngle(angle);
        label->markDirty();
        label->setScale(fontScale_.get());
        label->clearMaxHeight();
        if (wraps) {
            label->setWrap();
            label->setMaxWidth(maxWidth);
            label->setShrinkToFit();
        } else {
            label->clearWrap();
            label->clearMaxWidth();
            label->clearShrinkToFit();
        }
        label->layout(nullptr);
        // The limit serves this one layout and is not left on the label.
        label->clearMaxWidth();
    }
}

// Anchors the title to the outer edge of the axis, offset inwards, and returns the offset for the
// next one. A bottom title 20 high placed at 0 returns 20, so the unit label then ends 20 above
// the edge. The text is turned before its size is read, because the turn can change that size.
int32_t Axis::placeTitle(kes::BorderGlyph& title, kes::GlyphPos& entry, int32_t offset) {
    const KSAxisPositiontag position = getPosition();
    const bool xAxis = !isUpright(type_);
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    auto turn = [&](float angle) {
        if (kes::TextGlyph* text = textGlyphOf(title)) {
            text->label().setAngle(angle);
            text->textChanged();
        }
    };
    auto place = [&](Anchor anchor, int32_t x, int32_t y) {
        entry.anchor = anchorCode(anchor);
        entry.position = {x, y};
    };
    // Crossing and middle positions count as bottom just for a horizontal axis; an upright one
    // falls through to the left-hand case at the end.
    const bool below =
        position == KSAxisPositiontag::Bottom || (xAxis && (position == KSAxisPositiontag::AtCrossing ||
                                                            position == KSAxisPositiontag::HorizontalMiddle));
    if (position == KSAxisPositiontag::Right) {
        turn(kThreeHalvesPi);
        place(Anchor::MiddleRight, kes::subtractSaturated(width, offset), height / 2);
        return kes::addSaturated(title.getWidth(), offset);
    }
    if (position == KSAxisPositiontag::Top) {
        turn(0.0f);
        place(Anchor::TopCentre, width / 2, offset);
        return kes::addSaturated(title.getHeight(), offset);
    }
    if (below) {
        turn(0.0f);
        place(Anchor::BottomCentre, width / 2, kes::subtractSaturated(height, offset));
        return kes::addSaturated(title.getHeight(), offset);
    }
    turn(kThreeHalvesPi);
    place(Anchor::MiddleLeft, offset, height / 2);
    return kes::addSaturated(title.getWidth(), offset);
}

void Axis::layout() {
    // A call that arrives while this axis is being laid out returns at once, so the passes are not
    // restarted from within.
    if (inLayout_) return;
    const LayoutGuard guard(inLayout_);
    int32_t offset = 0;
    // The title takes the outer edge and the unit label sits inside it, which is why the first
    // offset is handed on.
    if (title_ != nullptr) offset = placeTitle(*title_, *titleEntry_, 0);
    if (unitLabel_ != nullptr) placeTitle(*unitLabel_, *unitLabelEntry_, offset);
    const int32_t roomWidth = isWidthSet() ? getWidth() : chart_->plotWidth();
    const int32_t roomHeight = isHeightSet() ? getHeight() : chart_->plotHeight();
    runLayoutPasses(roomWidth, roomHeight);
    // Comes after the passes because a radar line's length depends on the final font scale and
    // label offset.
    placeLine();
}

// Takes the largest font among the axis and its tick labels, before scaling. Labels are counted
// whether or not they are visible.
void Axis::measureLabelFont(int32_t& labelCount) {
    fontHeight_ = fontSizeOf(axisStyle());
    labelCount = 0;
    for (auto& tick : ticks_) {
        const kes::TextLabel* label = tick->getLabel();
        if (label == nullptr) continue;
        ++labelCount;
        fontHeight_ = std::max(fontHeight_, fontSizeOf(*label->getCharStyle()));
    }
}

// Derives tick lengths from the scaled font height: 20 gives 10 for major and 5 for minor ticks.
// Inside ticks get an inner length equal to the outer one, which pulls the whole mark to the inner
// side of the line.
void Axis::setTickLengths(int32_t h) {
    auto lengths = [h](AxisTickStyle& style, int64_t percent) {
        if (style.kind == kes::KSChartTicktag::None) {
            style.outerLength = 0;
            style.innerLength = 0;
            return;
        }
        style.outerLength = kes::saturateToInt32(int64_t{h} * percent / 100);
        style.innerLength = style.kind == kes::KSChartTicktag::Inside ? style.outerLength : 0;
    };
    lengths(majorStyle_, 50);
    lengths(minorStyle_, 25);
}

// Widens the label interval by one step and reports whether it did. The step is refused unless
// twice the new interval is below the value range, so a range of 10 accepts 2 but not 5. Other
// axis classes are left as they are.
bool Axis::thinLabels() {
    const double span = maximum_ - minimum_;
    switch (getAxisClass()) {
        case kes::KSAxisClasstag::Category:
        case kes::KSAxisClasstag::CategoryAlternate:
        case kes::KSAxisClasstag::Series: {
            const double n = kes::niceCeil(static_cast<double>(labelInterval_), 0.0, false, false);
            if (!(2 * n < span)) return false;
            setLabelInterval(kes::truncToInt32(n), true);
            return true;
        }
        case kes::KSAxisClasstag::Value:
        case kes::KSAxisClasstag::NumericX: {
            const double n = kes::niceCeil(majorInterval_, 0.0, false, false);
            if (!(2 * n < span)) return false;
            setMajorInterval(n, false);
            return true;
        }
    }
    return false;
}

// Each pass measures the axis and, if it is too large, changes scale, angle or interval for the
// next. It ends when the size fits, when nothing improves and the labels fit along the axis, or at
// the pass limit.
void Axis::runLayoutPasses(int32_t roomWidth, int32_t roomHeight) {
    const bool vertical = isUpright(type_);
    // An angle that is already set is respected; the upright trial is for axes without one.
    bool rotationAllowed = !isDepth(type_) && !labelAngle_.isSet();
    int32_t previousWidth = 0;
    int32_t previousHeight = 0;
    int32_t maxWidth = roomWidth;
    // Starts again at full size so that shrinking from an earlier layout does not accumulate.
    fontScale_.set(1.0f);
    for (int32_t pass = 0; pass < kMaxLayoutPasses; ++pass) {
        maxWidth = measureLabelPass(roomWidth);
        // Radar category labels lie round the circle, so the width and height tests below are not
        // applied to them.
        if (type_ == kes::KSAxisTypetag::RadarCategory) return;

        const int32_t pw = getPrefWidth(0);
        const int32_t ph = getPrefHeight(0);
        if (ph <= roomHeight && pw <= roomWidth) return;
        bool improving = true;
        // The first pass has nothing to compare with and counts as improving. Later ones must
        // reduce the height or, failing that, the width.
        if (pass > 0 && !(ph < previousHeight)) improving = pw < previousWidth;
        bool overflowAlong = vertical ? ph > roomHeight : pw > roomWidth;
        const float r = std::min(fitRatio(roomWidth, pw), fitRatio(roomHeight, ph));
        if (!(rotationAllowed && r <= kRotationTrialRatio)) {
            // The cap of 0.95 makes the scale drop by at least a twentieth, and the floor of 0.1
            // limits one step. Room 300 for a width of 400 multiplies it by 0.75.
            fontScale_.set(fontScale_.get() * std::clamp(r, 0.1f, 0.95f));
        } else {
            overflowAlong = tryUprightLabels(r, maxWidth, roomWidth, roomHeight, overflowAlong);
            rotationAllowed = false;
        }
        // While passes still help, thinning waits for a small scale; once they stall, overflow
        // along the axis is enough.
        const bool thin = improving ? overflowAlong && fontScale_.get() < kThinningFontScale : overflowAlong;
        if (!improving && !overflowAlong) return;
        // Fewer labels may fit at full size, so the scale starts over. If thinning was refused,
        // the reduced scale stays.
        if (thin && thinLabels()) fontScale_.set(1.0f);
        previousWidth = pw;
        previousHeight = ph;
    }
    warn("Axis.layout(): Exceeded maximum number of layout iterations");
    // The fallback shows the existing labels and lays them out with the last scale and width.
    for (auto& tick : ticks_) {
        if (kes::TextLabel* label = tick->existingLabel()) label->setVisible(true);
    }
    resetTickLabels(maxWidth);
}

// The order matters: ticks supply the labels, labels the font height, and that height the offset,
// gap and tick lengths used in the fitting.
int32_t Axis::measureLabelPass(int32_t roomWidth) {
    if (dirty_) {
        beginUpdate();
        createTicks();
        endUpdate();
    }
    int32_t labelCount = 0;
    measureLabelFont(labelCount);
    const int32_t h = kes::truncToInt32(static_cast<float>(fontHeight_) * fontScale_.get());
    // With a font height of 30 at scale 0.5, h is 15: the offset is 5, or 15 on a radar axis, and
    // the gap is 3.
    labelOffset_ =
        type_ == kes::KSAxisTypetag::RadarValue || type_ == kes::KSAxisTypetag::RadarCategory ? h : h / 3;
    labelGap_ = h / 5;
    // Shares the width among the labels: 400 for 8 labels with gap 3 leaves 47 each. The gap is
    // taken off just when something remains, and no labels means the full room.
    int32_t maxWidth = labelCount > 0 ? roomWidth / labelCount : roomWidth;
    if (labelGap_ < maxWidth) maxWidth -= labelGap_;
    setTickLengths(h);
    resetTickLabels(maxWidth);
    return maxWidth;
}

// Measures the labels at three quarters of a turn and keeps that angle if it fits clearly better.
// With r at 0.5 and an upright fit of 0.9, 0.5 is below 0.765 and the turn stays; with r at 0.8 it
// is undone. Returns whether the labels overflow along the axis at the angle kept.
bool Axis::tryUprightLabels(float r, int32_t maxWidth, int32_t roomWidth, int32_t roomHeight,
                            bool overflowAlong) {
    const kes::SettableValue<float> remembered = labelAngle_;
    labelAngle_.set(kThreeHalvesPi);
    resetTickLabels(maxWidth);
    const int32_t pw = getPrefWidth(0);
    const int32_t ph = getPrefHeight(0);
    const float upright = std::min(fitRatio(roomWidth, pw), fitRatio(roomHeight, ph));
    if (r <= kRotationTrialRatio * upright) {
        // Up to 1.0 is allowed here, since turning alone may already make the labels fit.
        fontScale_.set(fontScale_.get() * std::clamp(upright, 0.1f, 1.0f));
        return isUpright(type_) ? ph > roomHeight : pw > roomWidth;
    }
    fontScale_.set(fontScale_.get() * std::clamp(r, 0.1f, 0.95f));
    // The trial has changed the labels as well as the angle, so they are laid out again after it
    // is put back.
    labelAngle_ = remembered.isSet() ? remembered : kes::SettableValue<float>(0.0f);
    resetTickLabels(maxWidth);
    return overflowAlong;
}

void Axis::placeLine() {
    const KSAxisPositiontag position = getPosition();
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    if (isRadarType()) {
        placeRadarLine(width, height);
    } else if (isY(type_) || isDepth(type_)) {
        placeUprightLine(position, width, height);
    } else {
        placeHorizontalLine(position, height);
    }
}

// The result is unset unless the axis stands at a crossing and the other axis exists; the callers
// then fall back to an edge of the box.
kes::SettableValue<int32_t> Axis::crossingOffset(KSAxisPositiontag position) {
    if (position != KSAxisPositiontag::AtCrossing) return {};
    Axis* crossing = getCrossingAxis();
    if (crossing == nullptr) return {};
    kes::SettableValue<int32_t> offset;
    offset.set(crossing->valueToPosition(crossingValue_.get()));
    return offset;
}

// Sets up the upright spoke from the centre to the top, which drawRadarSpokes() then turns for the
// other categories.
void Axis::placeRadarLine(int32_t width, int32_t height) {
    x1_ = width / 2;
    y1_ = height / 2;
    x2_ = x1_;
    y2_ = 0;
    dx_ = -1;
    dy_ = 0;
    Axis* categories = chart_->findAxisByType(KSAxisTypetag::RadarCategory);
    // Shortens the spoke to leave room for category labels. At height 300, with scaled font 12 and
    // offset 12, the line runs from 150 to 24 and is 126 long. Until the category axis has ticks
    // with visible labels, no room is kept.
    if (categories != nullptr && categories->hasVisibleLabel()) {
        const int64_t room =
            int64_t{kes::truncToInt32(static_cast<float>(fontHeight_) * fontScale_.get())} + labelOffset_;
        y2_ = kes::saturateToInt32(y2_ + room);
    }
    length_ = kes::saturateToInt32(std::abs(int64_t{y2_} - y1_));
}

void Axis::placeUprightLine(KSAxisPositiontag position, int32_t width, int32_t height) {
    const kes::SettableValue<int32_t> crossing = crossingOffset(position);
    if (crossing.isSet()) {
        x1_ = crossing.get();
        dx_ = -1;
    } else if (position == KSAxisPositiontag::Right) {
        // The line lies on the edge of the box that faces the plot: left for a right-hand axis,
        // right for the others. Marks and labels point away from it through dx_.
        x1_ = 0;
        dx_ = 1;
    } else {
        x1_ = width;
        dx_ = -1;
    }
    dy_ = 0;
    x2_ = x1_;
    const int32_t far = isDepth(type_) ? height : chart_->plotHeight();
    // A Y axis counts from the bottom of the plot, a depth axis from the top of its box.
    const bool startAtFar = isDepth(type_) ? reversed_ : !reversed_;
    // A plot height of 200 makes an ordinary Y axis run from 200 up to 0, matching drawAxisLine(),
    // which subtracts positions from y1_.
    y1_ = startAtFar ? far : 0;
    y2_ = startAtFar ? 0 : far;
    length_ = kes::saturateToInt32(std::abs(int64_t{y2_} - y1_));
}

// A bottom axis has its line at the top of its box with labels below; a top axis has it at the
// lower edge with labels above. A crossing replaces the edge by the other axis's position for the
// crossing value.
void Axis::placeHorizontalLine(KSAxisPositiontag position, int32_t height) {
    const kes::SettableValue<int32_t> crossing = crossingOffset(position);
    dx_ = 0;
    if (crossing.isSet()) {
        y1_ = crossing.get();
        dy_ = 1;
    } else if (position == KSAxisPositiontag::Bottom || position == KSAxisPositiontag::HorizontalMiddle) {
        // An axis in the middle of the plot stands as a bottom axis: its line through the middle,
        // labels and title below it.
        y1_ = 0;
        dy_ = 1;
    } else {
        y1_ = height;
        dy_ = -1;
    }
    y2_ = y1_;
    const int32_t plotWidth = chart_->plotWidth();
    // A reversed axis starts at the right end, and drawing subtracts tick positions from there.
    x1_ = reversed_ ? plotWidth : 0;
    x2_ = reversed_ ? 0 : plotWidth;
    length_ = kes::saturateToInt32(std::abs(int64_t{x2_} - x1_));
}

bool Axis::hasVisibleLabel() const {
    for (const auto& tick : ticks_) {
        const kes::TextLabel* label = tick->existingLabel();
        if (label != nullptr && label->visible()) return true;
    }
    return false;
}

}  // namespace charttovect
