/*
 * Draws a flat axis on the chart's vector output: line, tick marks, labels, radar spokes and,
 * through a separate call, gridlines. draw() aligns the glyph's box, picks a branch by axis type
 * and hands the line ends to drawAxisLine(), which also walks the ticks. The line ends, outward
 * direction (dx_, dy_), label offset and tick lengths it reads are those the layout has set, so a
 * layout has to come first. Gridlines start from the same line ends and raw tick positions, which
 * keeps them in line with the marks.
 */
#include <cmath>

#include "chart/axes/axis.h"
#include "chart/axes/axis_types.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "layout/text_label.h"
#include "vector/ks_vect.h"
#include "vector/transform/transform_stack.h"

namespace charttovect {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;
using namespace axistypes;

namespace {

// A quarter turn plus one full turn. For rotations from three quarters of a turn upwards,
// subtracting from it still gives a positive turn.
constexpr float kFiveHalvesPi = 7.853982f;

/// The sector bounds, in eighths of a turn offset by a sixteenth.
constexpr float kSectorBounds[] = {0.3926991f, 1.1780972f, 1.9634955f, 2.7488937f,
                                   3.5342917f, 4.31969f,   5.105088f,  5.8904862f};

/// Tenths of a degree of an angle in radians, rounded half away from zero.
int32_t tenthsOf(float radians) {
    // A quarter turn gives 900. The half takes the sign of the product because the truncation that
    // follows drops the fraction.
    const float product = radians * 1800.0f / kes::kPi;
    return kes::truncToInt32(product < 0 ? product - 0.5f : product + 0.5f);
}

/// The anchor of a label that lies in direction angle from its point: the sector of the
/// direction picks the side of the label that faces the point.
Anchor anchorBySector(float angle, const Anchor (&anchors)[9], bool inclusive) {
    // The bounds ascend, so the first one not passed names the sector. The flag matters just for
    // an angle exactly on a bound: inclusive keeps it in the lower sector, otherwise it falls into
    // the next.
    for (int32_t i = 0; i < 8; ++i) {
        if (inclusive ? angle <= kSectorBounds[i] : angle < kSectorBounds[i]) return anchors[i];
    }
    // Directions past the last bound wrap round to the sector about zero, which is why both anchor
    // tables repeat their first entry as the ninth.
    return anchors[8];
}

// The 64-bit distance widens the product before the sum is saturated, so long offsets clamp
// instead of wrapping. A negative distance steps against d.
POINT offsetBy(POINT p, POINT d, int64_t distance) {
    return {kes::saturateToInt32(p.x + d.x * distance), kes::saturateToInt32(p.y + d.y * distance)};
}

}  // namespace

// Starts from the label's own angle and adds a turn for the side the axis stands on, then looks up
// the anchor by sector. With angle 0, a left axis gives MiddleRight, a bottom axis (a quarter
// turn) TopCentre, a right axis MiddleLeft and a top axis BottomCentre, so the text lies outside
// the line.
Anchor Axis::getLabelAnchor() const {
    float a = labelAngle_.get();
    if (isThreeDimensional()) {
        const float r = static_cast<float>(chart_->plotRotation()) * kes::kPi / 1800.0f;
        switch (type_) {
            case KSAxisTypetag::X1:
            case KSAxisTypetag::X2:
                // The jumps at a quarter and three quarters of a turn match those where draw3D()
                // moves the X axis to the other side of the box. The Y and Z cases switch with
                // draw3D() in the same way, so the limits must change together.
                a += r < kes::kHalfPi     ? kes::kHalfPi - r
                     : r < kThreeHalvesPi ? kThreeHalvesPi - r
                                          : kFiveHalvesPi - r;
                break;
            case KSAxisTypetag::Y1:
            case KSAxisTypetag::Y2:
                if (r >= kThreeHalvesPi) a += kes::kPi;
                break;
            case KSAxisTypetag::Z1:
            case KSAxisTypetag::Z2:
                a += r < kes::kPi ? kes::kPi - r : kes::kTwoPi - r;
                break;
            default:
                break;
        }
    } else {
        // A position that is set but holds Unset counts as no choice and takes the default too.
        const KSAxisPositiontag position = position_.isSet() && position_.get() != KSAxisPositiontag::Unset
                                               ? position_.get()
                                               : defaultPosition();
        if (position == KSAxisPositiontag::Right) {
            a += kes::kPi;
        } else if (position == KSAxisPositiontag::Bottom || position == KSAxisPositiontag::HorizontalMiddle ||
                   (position == KSAxisPositiontag::AtCrossing && isHorizontal(type_))) {
            a += kes::kHalfPi;
        } else if (position == KSAxisPositiontag::Top) {
            a -= kes::kHalfPi;
        }
    }
    // The top case can leave the angle negative, while the sector search starts at zero.
    a = kes::normalizeAngle(a, 0.0f);
    using enum Anchor;
    static constexpr Anchor kAnchors[9] = {MiddleRight, TopRight,     TopCentre,   TopLeft,    MiddleLeft,
                                           BottomLeft,  BottomCentre, BottomRight, MiddleRight};
    return anchorBySector(a, kAnchors, false);
}

void Axis::draw(int32_t x, int32_t y, uint32_t anchor) {
    const int32_t left = kes::alignX(x, getWidth(), anchor, kes::kTopLeftAnchor, getXDirection());
    const int32_t top = kes::alignY(y, getHeight(), 0, anchor, kes::kTopLeftAnchor, getYDirection());
    if (getPosition() != KSAxisPositiontag::None && !hidden_) {
        if (type_ == KSAxisTypetag::RadarCategory) {
            drawRadarCategoryLabels(left, top);
        } else if (type_ == KSAxisTypetag::RadarValue) {
            drawRadarSpokes(left, top);
        } else {
            drawAxisLine(kes::addSaturated(left, x1_), kes::addSaturated(top, y1_),
                         kes::addSaturated(left, x2_), kes::addSaturated(top, y2_), 0.0f);
        }
    }
    // Children are drawn even when the axis itself is hidden or has position None.
    drawChildren(kes::addSaturated(left, getContentLeft()), kes::addSaturated(top, getContentTop()));
}

// Spreads the visible labels evenly round the centre. They are counted first because the step
// between them is a full turn divided by that count, so a hidden label leaves no empty slot.
void Axis::drawRadarCategoryLabels(int32_t x, int32_t y) {
    int32_t n = 0;
    for (const auto& tick : ticks_) {
        const kes::TextLabel* label = tick->existingLabel();
        if (label != nullptr && label->visible()) ++n;
    }
    if (n == 0) return;
    const double radius = static_cast<double>(length_) + labelOffset_;
    const int32_t cx = kes::addSaturated(x, getWidth() / 2);
    const int32_t cy = kes::addSaturated(y, getHeight() / 2);
    using enum Anchor;
    static constexpr Anchor kAnchors[9] = {MiddleLeft,  TopLeft,      TopCentre,  TopRight,  MiddleRight,
                                           BottomRight, BottomCentre, BottomLeft, MiddleLeft};
    int32_t k = 0;
    for (auto& tick : ticks_) {
        kes::TextLabel* label = tick->existingLabel();
        if (label == nullptr || !label->visible()) continue;
        // The first label starts at three quarters of a turn, which is straight up because y grows
        // downwards. With four labels the next ones land right, below and left.
        const float phi = kes::normalizeAngle(
            static_cast<float>(k) * kes::kTwoPi / static_cast<float>(n) + kThreeHalvesPi, 0.0f);
        ++k;
        const int32_t px = kes::addSaturated(cx, kes::truncToInt32(std::cos(phi) * radius));
        const int32_t py = kes::addSaturated(cy, kes::truncToInt32(std::sin(phi) * radius));
        label->draw(px, py, anchorCode(anchorBySector(phi, kAnchors, true)), nullptr);
    }
}

// Needs at least one drawable and throws otherwise. The first drawable's point count stands for
// the whole axis.
int32_t Axis::radarCategoryCount() const {
    if (drawables_.empty()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return drawables_.get(0)->computeMaxPointCount();
}

// Passes the same upright line from the centre with a growing angle; five categories turn it by 0,
// 72, 144, 216 and 288 degrees. A count of zero draws nothing.
void Axis::drawRadarSpokes(int32_t x, int32_t y) {
    const int32_t n = radarCategoryCount();
    const int32_t cx = kes::addSaturated(x, getWidth() / 2);
    const int32_t cy = kes::addSaturated(y, getHeight() / 2);
    for (int32_t k = 0; k < n; ++k) {
        drawAxisLine(cx, cy, cx, kes::subtractSaturated(cy, length_),
                     static_cast<float>(k) * kes::kTwoPi / static_cast<float>(n));
    }
}

void Axis::drawAxisLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float angle) {
    kes::KSVect* out = chart_->vectorOutput();
    if (out == nullptr) return;
    // Declared outside the branch because xf points to it until the last tick is drawn.
    kes::TransformStack rotation;
    const kes::TransformStack* xf = nullptr;
    if (angle != 0.0f) {
        rotation.pushRotation(POINT{x1, y1}, tenthsOf(angle));
        xf = &rotation;
    }
    if (const kes::Pen* pen = axisStyle().getPen()) out->line(x1, y1, x2, y2, pen, xf);

    const uint32_t anchor = anchorCode(getLabelAnchor());
    // Ticks of both kinds share one label distance, so their labels line up. The minor style
    // supplies it when major ticks are switched off.
    const AxisTickStyle& distanceStyle =
        majorStyle_.kind == kes::KSChartTicktag::None ? minorStyle_ : majorStyle_;
    const int64_t labelDistance = int64_t{labelOffset_} + distanceStyle.outerLength;
    const int64_t levelStep = isUpright(type_) ? getMaxLabelWidth() : getMaxLabelHeight();
    const POINT d{dx_, dy_};
    for (auto& tick : ticks_) {
        const int32_t h = horizontalRawPosition(tick->value);
        const int32_t v = verticalRawPosition(tick->value);
        // The marker has to be caught before it enters the coordinate sums below.
        if (h == kNoPosition || v == kNoPosition) continue;
        POINT p{};
        if (isUpright(type_)) {
            // Screen y grows downwards, so higher values of an upright axis are subtracted from
            // its start, which lies at the bottom. A reversed axis starts at the other end and
            // adds.
            p = {kes::addSaturated(x1, h),
                 reversed_ ? kes::addSaturated(y1, v) : kes::subtractSaturated(y1, v)};
        } else {
            p = {reversed_ ? kes::subtractSaturated(x1, h) : kes::addSaturated(x1, h),
                 kes::addSaturated(y1, v)};
        }
        POINT labelPoint = p;
        if (tick->style->drawsMarks()) {
            // The mark starts innerLength inside the line and runs outwards for outerLength. With
            // both at 5, as for Inside ticks, it ends on the line; with an inner length of 0 it
            // begins there.
            const POINT a = offsetBy(p, d, -int64_t{tick->style->innerLength});
            const POINT b = offsetBy(a, d, tick->style->outerLength);
            out->line(a.x, a.y, b.x, b.y, &tick->style->tickPen, xf);
            // The label distance includes outerLength and so counts from the mark's inner end. An
            // Inside mark of 5 with an offset of 4 puts the label 9 from that end, 4 outside the
            // line.
            labelPoint = a;
        }
        kes::TextLabel* label = tick->getLabel();
        if (label == nullptr) continue;
        labelPoint = offsetBy(labelPoint, d, labelDistance);
        // Labels of higher levels move outwards by two label extents per level: level 2 with a
        // height of 12 moves 48. thickness() reserves room by the same factor.
        if (tick->point != nullptr && tick->level > 0)
            labelPoint = offsetBy(labelPoint, d, tick->level * levelStep * 2);
        // Takes no transform, so text stays unturned at the upright spoke while the marks turn
        // with xf.
        label->draw(labelPoint.x, labelPoint.y, anchor, nullptr);
    }
}

void Axis::drawGridlines(const RECT& axisRect, const RECT& plotRect) {
    const KSAxisPositiontag position = getPosition();
    if (position == KSAxisPositiontag::None || type_ == KSAxisTypetag::RadarCategory) return;
    kes::KSVect* out = chart_->vectorOutput();
    // Comes before the null test because drawRadarGridlines() makes its own, after a category
    // count that can throw.
    if (type_ == KSAxisTypetag::RadarValue) {
        drawRadarGridlines(axisRect);
        return;
    }
    if (out == nullptr) return;
    const bool vertical = isUpright(type_);
    for (const auto& tick : ticks_) {
        const kes::Pen& pen = tick->style->gridlinePen;
        if (pen.isNull()) continue;
        if (vertical) {
            const int32_t v = verticalRawPosition(tick->value);
            if (v == kNoPosition) continue;
            // The start of the axis line in the caller's coordinates. The sign rule below has to
            // stay the same as in drawAxisLine(), or gridlines would leave their ticks.
            const int32_t base = kes::addSaturated(axisRect.top, y1_);
            const int32_t y = reversed_ ? kes::addSaturated(base, v) : kes::subtractSaturated(base, v);
            out->line(plotRect.left, y, plotRect.right, y, &pen, nullptr);
        } else {
            const int32_t h = horizontalRawPosition(tick->value);
            if (h == kNoPosition) continue;
            const int32_t base = kes::addSaturated(axisRect.left, x1_);
            const int32_t x = reversed_ ? kes::subtractSaturated(base, h) : kes::addSaturated(base, h);
            out->line(x, plotRect.top, x, plotRect.bottom, &pen, nullptr);
        }
    }
}

// Draws one ring per tick, either a circle or a polygon with its corners on the spokes. Ticks
// without a gridline pen or a position are left out.
void Axis::drawRadarGridlines(const RECT& axisRect) {
    const int32_t n = radarCategoryCount();
    kes::KSVect* out = chart_->vectorOutput();
    if (out == nullptr) return;
    const POINT c{kes::addSaturated(axisRect.left, x1_), kes::addSaturated(axisRect.top, y1_)};
    if (circularGridlines_) {
        for (const auto& tick : ticks_) {
            const int32_t v = verticalRawPosition(tick->value);
            if (tick->style->gridlinePen.isNull() || v == kNoPosition) continue;
            out->circle(c.x, c.y, v, &tick->style->gridlinePen, nullptr, nullptr);
        }
        return;
    }
    // An angle of zero pushes no rotation. The last side ends at a full turn, which is normalised
    // back to the first spoke and closes the ring.
    auto turned = [&c](float angle) {
        kes::TransformStack rotation;
        const float a = kes::normalizeAngle(angle, 0.0f);
        if (a != 0.0f) rotation.pushRotation(c, tenthsOf(a));
        return rotation;
    };
    for (int32_t k = 0; k < n; ++k) {
        const kes::TransformStack from = turned(static_cast<float>(k) * kes::kTwoPi / static_cast<float>(n));
        const kes::TransformStack to =
            turned(static_cast<float>(k + 1) * kes::kTwoPi / static_cast<float>(n));
        for (const auto& tick : ticks_) {
            const int32_t v = verticalRawPosition(tick->value);
            if (tick->style->gridlinePen.isNull() || v == kNoPosition) continue;
            // The corner on the upright spoke, v above the centre. Both rotations are applied to
            // this one point, giving the two ends of the side.
            const POINT spoke{c.x, kes::subtractSaturated(c.y, v)};
            POINT a{};
            POINT b{};
            from.apply(spoke, a);
            to.apply(spoke, b);
            out->line(a.x, a.y, b.x, b.y, &tick->style->gridlinePen, nullptr);
        }
    }
}

}  // namespace charttovect
