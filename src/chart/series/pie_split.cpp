// Split pies: the points gathered into one slice, shown again beside the pie as a second pie or
// a stacked bar, with the lines that join the two.
#include "chart/series/pie_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/series/pie_series_parts.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "layout/text_label.h"
#include "vector/ks_vect.h"
#include "vector/shape/varc.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

// Values matched against the type of the chart's pieSplit. Under a type that is none of these,
// only the chart's own list of points decides the split.
constexpr uint32_t kSplitLast = 1;
constexpr uint32_t kSplitBelowValue = 2;
constexpr uint32_t kSplitBelowShare = 3;

// Bits tested in the owner's labelContents when the stacked bar is labelled. If both are set,
// kLabelAbove wins.
constexpr uint32_t kLabelAbove = 0x10;
constexpr uint32_t kLabelBeside = 0x40;

}  // namespace

// The order matters: the copies need the marks, and the combined slice totals the copied second
// points. The four sets are cleared before the early return, so nothing from an earlier split
// survives when no point is marked. drawSplit then sees splitCount_ at 0 and draws the series' own
// points.
void PieSeries::computeSplit() {
    markSplitPoints();
    firstPoints_.clear();
    firstExplosions_.clear();
    secondPoints_.clear();
    secondExplosions_.clear();
    if (splitCount_ == 0) return;
    copySplitPoints();
    appendCombinedSlice();
}

void PieSeries::markSplitPoints() {
    DataSet& points = pieSeries_.get(0)->data();
    const int32_t n = points.count();
    const PieSplit& split = chart()->pieSplit;
    splitMarks_.assign(static_cast<size_t>(n), 0);
    splitCount_ = 0;
    // Takes 64-bit indices so that both the signed loop counters and the chart's unsigned list
    // entries fit. Indices outside the series are ignored, and a point marked twice is counted
    // once, so splitCount_ equals the number of set marks.
    auto mark = [&](int64_t index) {
        if (index < 0 || index >= n) return;
        uint8_t& slot = splitMarks_[static_cast<size_t>(index)];
        if (slot == 0) ++splitCount_;
        slot = 1;
    };

    // The kinds of split mark the points they choose without adding them to the chart's list, so
    // that drawing again does not make the list grow.
    const double total = points.getTotal(false);
    switch (split.type) {
        case kSplitLast: {
            // The value is a number of points here and loses its fraction: with 6 points and a
            // value of 2.9, points 4 and 5 are marked. A count above n starts at 0 and marks the
            // whole series.
            const int64_t last = kes::truncToInt64(split.value);
            for (int64_t i = std::max<int64_t>(n - last, 0); i < n; ++i) mark(i);
            break;
        }
        case kSplitBelowValue:
            for (int32_t i = 0; i < n; ++i) {
                // The signed value is compared, so a negative point falls below any positive
                // limit. A point equal to the limit stays in the first pie.
                if (points.point(i).value().get() < split.value) mark(i);
            }
            break;
        case kSplitBelowShare:
            for (int32_t i = 0; i < n; ++i) {
                // The limit is a fraction, not a percentage: a point of 5 in a total of 100 has
                // share 0.05 and is marked under a limit of 0.1. With a zero total each share is
                // 0, so any positive limit marks all points.
                const double share = total == 0 ? 0.0 : std::fabs(points.point(i).value().get()) / total;
                if (share < split.value) mark(i);
            }
            break;
        default:
            break;
    }
    // These points are added to whatever the rule above has chosen.
    for (uint32_t index : chart()->pieSplitPoints.items()) mark(index);
}

void PieSeries::copySplitPoints() {
    const DataSet& points = pieSeries_.get(0)->data();
    const DataSet* explosions = explosion_ != nullptr ? &explosion_->data() : nullptr;
    for (int32_t i = 0; i < points.count(); ++i) {
        const bool second = splitMarks_[static_cast<size_t>(i)] != 0;
        DataSet& target = second ? secondPoints_ : firstPoints_;
        // Asking for the point at index count() appends one, so both targets keep the series'
        // order.
        DataPoint* copy = target.getDataPoint(target.count());
        copy->copy(points.point(i));
        // The copy's position differs from its place in the series, so the source index is what
        // leads back to the original point's style.
        copy->setSourceIndex(i);
        if (explosions != nullptr) {
            DataSet& targetExplosions = second ? secondExplosions_ : firstExplosions_;
            DataPoint* explosion = targetExplosions.getDataPoint(targetExplosions.count());
            // Read at the same index as the pie point, so the explosion series is expected to have
            // a point for each one.
            explosion->copy(explosions->point(i));
            explosion->setSourceIndex(i);
        }
    }
}

void PieSeries::appendCombinedSlice() {
    DataSeries& first = *pieSeries_.get(0);
    const int32_t combinedIndex = firstPoints_.count();
    DataPoint* combined = firstPoints_.getDataPoint(combinedIndex);
    combined->setValue(secondPoints_.getTotal(true));
    // -1 says that no single point of the series lies behind this slice.
    combined->setSourceIndex(-1);
    // Formatted only after the value is set, since the label is made from this point.
    if (first.labelContents.get() != 0) first.formatPointLabel(combined, combinedIndex, chart());
    if (explosion_ != nullptr) {
        const double sum = firstExplosions_.sum();
        DataPoint* explosion = firstExplosions_.getDataPoint(firstExplosions_.count());
        // The count already includes the point just appended, so it is never zero. Explosions of
        // 10 and 20 give 30 / 3 = 10.
        explosion->setValue(sum / firstExplosions_.count());
        explosion->setSourceIndex(-1);
    }
}

void PieSeries::drawSplit(kes::KSVect& out) {
    DataSeries& first = *pieSeries_.get(0);
    const bool split = splitCount_ > 0;
    const DataSet& points = split ? firstPoints_ : first.data();
    if (points.count() == 0) return;
    const kes::Pen* ownPen = seriesPen(first);
    // Connectors must stay visible when the slices have no outline, so a missing or null-style
    // series pen is replaced.
    const kes::Pen connectorPen =
        ownPen != nullptr && ownPen->style() != static_cast<uint32_t>(kes::PenStyle::Null)
            ? *ownPen
            : kes::Pen(0x3F3F3F, 0);

    double total = 0;
    for (int32_t i = 0; i < points.count(); ++i) total += std::fabs(points.point(i).value().get());
    const double lastShare =
        total > 0 ? std::fabs(points.point(points.count() - 1).value().get()) / total : 0.0;
    // Half the last slice's sweep, which centres that slice on the positive x axis, facing right.
    // With a share of 0.25 the start is 45 degrees, and after the other 270 degrees the last slice
    // runs from 315 to 405. The direction factor mirrors this for charts that turn the other way.
    const float start = static_cast<float>(lastShare) * kes::kPi * static_cast<float>(direction());
    // connectorToSlices lays the second pie out again from this angle, so it must be stored before
    // any connector is drawn and match the start passed to drawPie.
    splitStartAngle_ = start;

    const DataSet* firstExplosions =
        explosion_ != nullptr ? (split ? &firstExplosions_ : &explosion_->data()) : nullptr;
    if (!split) {
        drawPie(first, points, firstExplosions, first_, start, out, nullptr);
        return;
    }
    Edge edge;
    // The combined slice is last in firstPoints_, so the edges reported here are the ones the
    // connectors leave from.
    drawPie(first, points, firstExplosions, first_, start, out, &edge);
    const DataSet* secondExplosions = explosion_ != nullptr ? &secondExplosions_ : nullptr;
    const ChartForm form = chart()->form;
    if (form == ChartForm::PieOfPie) {
        if (edge.valid) {
            drawConnector(edge.start, connectorPen, out);
            drawConnector(edge.end, connectorPen, out);
        }
        drawPie(first, secondPoints_, secondExplosions, second_, start, out, nullptr);
    } else if (form == ChartForm::BarOfPie) {
        drawBarOfPie(first, edge, connectorPen, out);
    }
}

void PieSeries::drawBarOfPie(DataSeries& owner, const Edge& edge, const kes::Pen& connectorPen,
                             kes::KSVect& out) {
    const int32_t r2 = second_.radius;
    const int32_t barHeight = kes::multiplySaturated(2, r2);
    const int32_t barWidth = kes::mulDivSaturated(6, r2, 5);
    const int32_t right = kes::addSaturated(second_.cx, barWidth / 2);
    // Taken from the right edge, so the full width is kept when halving it rounds. A radius of 50
    // gives a bar 60 wide and 100 high.
    const int32_t left = kes::subtractSaturated(right, barWidth);
    const int32_t barBottom = kes::addSaturated(second_.cy, r2);
    const uint32_t contents = owner.labelContents.get();
    const double total = secondPoints_.getTotal(true);

    int32_t bottom = barBottom;
    // Stacks upward from the bottom, last point first, so the first point ends up on top.
    for (int32_t i = secondPoints_.count() - 1; i >= 0; --i) {
        const DataPoint& point = secondPoints_.point(i);
        const double share = total > 0 ? std::fabs(point.value().get()) / total : 0.0;
        // Heights are truncated, so the stack can end slightly below the nominal top: three equal
        // shares of 100 take 33 each and fill 99.
        const int32_t height = kes::truncToInt32(static_cast<double>(barHeight) * share);
        const int32_t top = kes::subtractSaturated(bottom, height);
        out.rectangle(left, bottom, right, top, seriesPen(owner), sliceFill(point, i), nullptr);
        if (const char16_t* text = secondPoints_.getPointLabel(i)) {
            const std::unique_ptr<kes::TextLabel> label = makeLabel(owner, text);
            int32_t lx = midpointOf(left, right);
            int32_t ly = kes::subtractSaturated(bottom, height / 2);
            if ((contents & kLabelAbove) != 0) {
                // Labels are anchored at their centre, so this one sits one label height below the
                // segment's top edge.
                ly = kes::addSaturated(top, label->getRotatedHeight());
            } else if ((contents & kLabelBeside) != 0) {
                lx = kes::addSaturated(right, label->getRotatedWidth() / 2);
            }
            label->draw(lx, ly, pieparts::kCentred, nullptr);
        }
        bottom = top;
    }
    if (!edge.valid) return;
    // y grows downward, so the smaller y is the upper edge. Sorting the two keeps the lines from
    // crossing whichever way the pie turns.
    const bool startIsUpper = edge.start.y < edge.end.y;
    const POINT& upper = startIsUpper ? edge.start : edge.end;
    const POINT& lower = startIsUpper ? edge.end : edge.start;
    // Uses the full bar height rather than the top of the last segment, so truncated heights do
    // not move the connector.
    const int32_t barTop = kes::subtractSaturated(barBottom, barHeight);
    out.line(upper.x, upper.y, left, barTop, &connectorPen, nullptr);
    out.line(lower.x, lower.y, left, barBottom, &connectorPen, nullptr);
}

void PieSeries::drawConnector(POINT from, const kes::Pen& pen, kes::KSVect& out) {
    std::optional<POINT> to = explosion_ == nullptr ? connectorToCircle(from) : connectorToSlices(from);
    if (to) out.line(from.x, from.y, to->x, to->y, &pen, nullptr);
}

std::optional<PieSeries::Touch> PieSeries::tangentsFrom(POINT from, POINT centre, int32_t radius) {
    Touch t;
    int32_t ax = 0;
    int32_t ay = 0;
    int32_t bx = 0;
    int32_t by = 0;
    // A point inside the circle has no tangent to it.
    if (!kes::circleTangentPoints(centre.x, centre.y, radius, from.x, from.y, ax, ay, bx, by))
        return std::nullopt;
    t.first = POINT{ax, ay};
    t.second = POINT{bx, by};
    return t;
}

std::optional<POINT> PieSeries::connectorToCircle(POINT from) const {
    const std::optional<Touch> t = tangentsFrom(from, POINT{second_.cx, second_.cy}, second_.radius);
    if (!t) return std::nullopt;
    // Picks the touch point nearer in height to the start: from y 70, a touch at 80 beats one at
    // 118. The subtraction is done in 64 bits so that distant coordinates cannot overflow.
    return std::abs(int64_t{t->first.y} - from.y) < std::abs(int64_t{t->second.y} - from.y) ? t->first
                                                                                            : t->second;
}

std::optional<POINT> PieSeries::connectorToSlices(POINT from) const {
    const int32_t n = secondPoints_.count();
    if (n == 0) return std::nullopt;
    const int32_t radius = explodedRadius(second_.radius, pieparts::largestOf(secondExplosions_, n));
    if (radius <= 0) return std::nullopt;
    // The side is judged against the first pie's centre here and against the second pie's centre
    // for the candidates, so an upper edge is joined to the upper half and a lower edge to the
    // lower half.
    const bool above = from.y < first_.cy;
    auto onSide = [&](const POINT& p) { return above ? p.y < second_.cy : p.y > second_.cy; };

    std::vector<POINT> candidates;
    const float start = kes::normalizeAngle(splitStartAngle_, 0.0f);
    const std::vector<PieSlice> slices =
        layoutPieSlices(pieparts::valuesOf(secondPoints_), start, direction());
    for (int32_t i = 0; i < n; ++i) {
        const PieSlice& slice = slices[static_cast<size_t>(i)];
        POINT centre{second_.cx, second_.cy};
        // A lone slice stays on the pie's centre. Otherwise the explosion is a percentage of the
        // full radius: 25 with a radius of 80 moves the slice 20 along its middle angle.
        if (n > 1) {
            centre = pieparts::along(
                centre.x, centre.y, slice.mid,
                static_cast<double>(second_.radius) * secondExplosions_.point(i).value().get() / 100.0);
        }
        if (const std::optional<Touch> t = tangentsFrom(from, centre, radius)) {
            const POINT& touch = onSide(t->first) ? t->first : t->second;
            const float angle = kes::angleOf(centre.x, centre.y, touch.x, touch.y);
            // The end angle is smaller than the start when slices run the other way, so the pair
            // is put in ascending order for the range test.
            const float lowEnd = std::min(slice.start, slice.end);
            const float highEnd = std::max(slice.start, slice.end);
            // The tangent belongs to the slice's whole circle, so its touch point counts only
            // where the slice really has an arc.
            if (kes::isAngleBetween(angle, lowEnd, highEnd)) candidates.push_back(touch);
        }
        const kes::VArc arc(centre, slice.start, slice.sweep, radius, radius, 0.0f, false, false);
        // A slice's corner can stick out further than any tangent point, so the arc's ends compete
        // too.
        for (const POINT& end : {arc.getStartPoint(), arc.getEndPoint()}) {
            if (onSide(end)) candidates.push_back(end);
        }
    }
    if (candidates.empty()) return std::nullopt;
    const float towardsCentre = kes::angleOf(from.x, from.y, second_.cx, second_.cy);
    std::optional<POINT> best;
    // Below any absolute difference, so the first candidate is always taken, even one exactly in
    // line with the centre.
    float bestDifference = -1.0f;
    for (const POINT& candidate : candidates) {
        // The candidate seen furthest from the direction of the centre wins, which keeps the line
        // on the outside of the slices. Normalizing from -pi handles the wrap: angles of 3.1 and
        // -3.1 differ by about 0.08, not 6.2.
        const float difference = std::fabs(kes::normalizeAngle(
            kes::angleOf(from.x, from.y, candidate.x, candidate.y) - towardsCentre, -kes::kPi));
        if (difference > bestDifference) {
            bestDifference = difference;
            best = candidate;
        }
    }
    return best;
}

}  // namespace charttovect
