// The drawing operations that the flat series kinds share: point lists, clipping against the
// plot, polylines, smoothed lines, area fills, markers and labels beside points.

#include <algorithm>
#include <functional>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/model/data_series.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot.h"
#include "chart/series/drawable_series.h"
#include "chart/series/series_label.h"
#include "foundation/component/log.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "foundation/values/rect.h"
#include "scene3d/vector3d.h"
#include "vector/detail_level.h"
#include "vector/ks_vect.h"
#include "vector/shape/vpoly.h"
#include "vector/style/marker.h"
#include "vector/style/marker_to_vect.h"

namespace charttovect {

namespace {

bool hasNoPosition(const POINT& p) { return p.x == kNoPosition || p.y == kNoPosition; }

/// start + delta * (target - from) / divisor in 64 bits, saturated; start when divisor is 0.
int32_t interpolate(int32_t start, int32_t delta, int32_t target, int32_t from, int32_t divisor) {
    if (divisor == 0) return start;
    // Widened before multiplying, since the product of two large 32-bit spans overflows 32 bits.
    // Start 50, delta 40, target 0, from 50 and divisor -100 give 40 * -50 / -100 = 20, so the
    // result is 70.
    const int64_t step = int64_t{delta} * (int64_t{target} - from) / divisor;
    return kes::saturateToInt32(int64_t{start} + step);
}

/// The points of one figure or run, without a point equal to the one before it.
class Run {
  public:
    void add(int32_t x, int32_t y) {
        // Neighbouring segments share a vertex, so callers add it twice and it is kept once. Only
        // the immediately preceding point is compared; a figure may return to an earlier place.
        if (!points_.empty() && points_.back().x == x && points_.back().y == y) return;
        points_.push_back(POINT{x, y});
    }
    void add(const POINT& p, int32_t ox, int32_t oy) {
        add(kes::addSaturated(p.x, ox), kes::addSaturated(p.y, oy));
    }
    bool empty() const noexcept { return points_.empty(); }
    size_t size() const noexcept { return points_.size(); }
    int32_t count() const noexcept { return static_cast<int32_t>(points_.size()); }
    const POINT* data() const noexcept { return points_.data(); }
    void clear() noexcept { points_.clear(); }

  private:
    std::vector<POINT> points_;
};

bool isMarkerless(const kes::Marker* marker) {
    if (marker == nullptr) return true;
    const uint32_t shape = marker->kind().get() & kes::kMarkerShapeMask;
    return shape == 0 || shape == kes::kMarkerShapeNone;
}

}  // namespace

// Fills out with plot-relative positions, taking one coordinate from the series' values and the
// other from its category series, or from the point numbers 1, 2, 3 and so on when there is no
// usable category. Entries beyond the series' count keep what the caller put there.
void DrawableSeries::computeSeriesPoints(Plot* plot, int32_t s, std::span<POINT> out) {
    const DataSeries* series = series_.get(s);
    const int32_t n = series->data().count();
    const DataSeries* category = series->category();
    if (category != nullptr && category->data().count() == 0) category = nullptr;
    // A shorter category could not supply a position for the last points, so it is dropped as a
    // whole: five values with three categories are placed at 1 to 5.
    if (category != nullptr && category->data().count() < n) {
        kes::String text("Data series ");
        text.appendUnsigned(series->number());
        text.append(" has ");
        text.appendInt(n);
        text.append(" values, but category ");
        text.appendUnsigned(category->number());
        text.append(" only has ");
        text.appendInt(category->data().count());
        text.append(" values.");
        chart_->log()->warning(text.c_str());
        category = nullptr;
    }
    const auto count = std::min<size_t>(static_cast<size_t>(n), out.size());
    // A plot whose value axis runs across takes the series' values as x and the category (or
    // the point's number) as y.
    const bool valuesAcross = !DataSeries::isVerticalAxisType(series->getPlotAxis());
    for (size_t i = 0; i < count; ++i) {
        const auto index = static_cast<int32_t>(i);
        if (valuesAcross) {
            out[i].x = plot->pointX(series, index);
            out[i].y = category != nullptr ? plot->pointY(category, index)
                                           : plot->valueY(series, static_cast<double>(index) + 1, index);
        } else {
            out[i].x = category != nullptr ? plot->pointX(category, index)
                                           : plot->valueX(series, static_cast<double>(index) + 1, index);
            out[i].y = plot->pointY(series, index);
        }
    }
}

// Moves the outside point along its line to the inside one until it meets a plot edge. Top and
// bottom are tried before the sides. In a plot 100 high, inside (50, 50) and outside (90, -50)
// give (70, 0).
POINT DrawableSeries::clipToPlot(const Plot* plot, const POINT& inside, const POINT& outside) {
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();
    const int32_t dx = kes::subtractSaturated(outside.x, inside.x);
    const int32_t dy = kes::subtractSaturated(outside.y, inside.y);
    if (outside.y < 0) return POINT{interpolate(inside.x, dx, 0, inside.y, dy), 0};
    if (outside.y > height) return POINT{interpolate(inside.x, dx, height, inside.y, dy), height};
    if (outside.x < 0) return POINT{0, interpolate(inside.y, dy, 0, inside.x, dx)};
    if (outside.x > width) return POINT{width, interpolate(inside.y, dy, width, inside.x, dx)};
    return outside;
}

// Classifies the segment and moves ends outside the plot onto its border, in place. Callers must
// therefore pass copies when they still need the original points. Both ends outside give Hidden,
// but the points are changed all the same, which buildAreaPieces relies on.
SegmentClip DrawableSeries::clipSegment(const Plot* plot, POINT& a, POINT& b) const {
    const bool aInside = plot->contains(a);
    const bool bInside = plot->contains(b);
    if (aInside && bInside) return SegmentClip::Inside;
    const int32_t height = plot->getHeight();
    const auto dropMissing = [height](POINT& p) {
        if (p.x == kNoPosition) p.x = 0;
        if (p.y == kNoPosition) p.y = height;
    };
    SegmentClip clip = SegmentClip::Hidden;
    if (!bInside) {
        // Interpolating toward a missing position would give a meaningless cut, so a missing x
        // becomes the left side, a missing y the bottom edge, and the segment is hidden.
        if (hasNoPosition(b)) {
            dropMissing(b);
            return SegmentClip::Hidden;
        }
        b = clipToPlot(plot, a, b);
        clip = aInside ? SegmentClip::Leaves : SegmentClip::Hidden;
    }
    if (!aInside) {
        if (hasNoPosition(a)) {
            dropMissing(a);
            return SegmentClip::Hidden;
        }
        a = clipToPlot(plot, b, a);
        clip = bInside ? SegmentClip::Enters : SegmentClip::Hidden;
    }
    if (clip == SegmentClip::Hidden) return clip;

    int32_t left = 0;
    int32_t right = plot->getWidth();
    int32_t top = 0;
    int32_t bottom = height;
    if (plot->is3D()) {
        left = kes::truncToInt32(plot->sceneMin().x);
        right = kes::truncToInt32(plot->sceneMax().x);
        top = kes::truncToInt32(plot->sceneMin().y);
        bottom = kes::truncToInt32(plot->sceneMax().y);
    }
    // After the cut, a piece that runs along the border or has shrunk to a point is hidden as
    // well. Segments with both ends inside returned earlier and are exempt from this test.
    const bool alongSide = a.x == b.x && (a.x == left || a.x == right);
    const bool alongEdge = a.y == b.y && (a.y == top || a.y == bottom);
    const bool point = a.x == b.x && a.y == b.y;
    return alongSide || alongEdge || point ? SegmentClip::Hidden : clip;
}

void DrawableSeries::drawPolyline(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                                  const kes::Pen* pen, kes::KSVect* out) const {
    if (pen == nullptr || pen->isNull()) return;
    Run run;
    const auto flush = [&] {
        if (run.empty()) return;
        out->polyline(kes::pointSpan(run.data(), run.count()), pen, nullptr);
        run.clear();
    };
    for (size_t i = 1; i < points.size(); ++i) {
        POINT a = points[i - 1];
        POINT b = points[i];
        const SegmentClip clip = clipSegment(plot, a, b);
        // A run grows while segments connect. With A and B inside, C outside and D inside, the
        // first run is A, B and the cut on BC; the second is the cut on CD, then D.
        if (clip == SegmentClip::Hidden || clip == SegmentClip::Enters) flush();
        if (clip == SegmentClip::Hidden) continue;
        run.add(a, ox, oy);
        run.add(b, ox, oy);
        if (clip == SegmentClip::Leaves) flush();
    }
    flush();
}

void DrawableSeries::drawSmoothLine(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                                    const kes::Pen* pen, kes::KSVect* out) const {
    if (pen == nullptr || pen->isNull() || points.size() < 2) return;
    const int32_t steps = chart_->detailLevel()->bezierSegments;
    const auto smoothRun = [&](std::span<const POINT> run) {
        if (run.size() < 2) return;
        kes::VPoly control;
        control.addPoints(run);
        control.toBezierForm();
        kes::VPoly flat;
        // Consecutive curves share an end point, hence steps of 3: seven control points give
        // curves 0 to 3 and 3 to 6.
        for (int32_t i = 0; i + 3 < control.pointCount(); i += 3) {
            flat.addCubicBezier(control.point(i), control.point(i + 1), control.point(i + 2),
                                control.point(i + 3), steps);
        }
        for (int32_t i = 1; i < flat.pointCount(); ++i) {
            POINT a = flat.point(i - 1);
            POINT b = flat.point(i);
            // Each short piece is clipped by itself, so a curve that swings past an edge is cut
            // there even when its fitted points lie inside.
            if (clipSegment(plot, a, b) == SegmentClip::Hidden) continue;
            out->line(kes::addSaturated(a.x, ox), kes::addSaturated(a.y, oy), kes::addSaturated(b.x, ox),
                      kes::addSaturated(b.y, oy), pen, nullptr);
        }
    };
    // A missing value breaks the curve: each run of positioned points is fitted on its own, so
    // that no curve bends toward a point that has no place.
    size_t start = 0;
    // Runs one index past the end so that the last run is drawn too. With five points and point 2
    // missing, the runs are points 0 and 1, then 3 and 4.
    for (size_t i = 0; i <= points.size(); ++i) {
        if (i < points.size() && !hasNoPosition(points[i])) continue;
        smoothRun(points.subspan(start, i - start));
        start = i + 1;
    }
}

void DrawableSeries::fillArea(const Plot* plot, DataSeries* series, int32_t ox, int32_t oy,
                              std::span<const POINT> points, bool toBaseline, const kes::Brush* brush,
                              kes::KSVect* out) const {
    buildAreaPieces(plot, series, ox, oy, points, toBaseline,
                    [&](std::span<const POINT> piece, int32_t /*side*/) {
                        out->polygon(piece, nullptr, brush, nullptr);
                    });
}

// Cuts the area into pieces and hands each to emitPiece with its side of the base: -1 for smaller
// coordinates, 1 for larger, 0 for on it. With toBaseline the figure closes along the base and
// splits where the line reaches it; otherwise the points form one closed ring. The span points
// into a buffer that is reused, so emitPiece must not keep it.
void DrawableSeries::buildAreaPieces(
    const Plot* plot, const DataSeries* series, int32_t ox, int32_t oy, std::span<const POINT> points,
    bool toBaseline, const std::function<void(std::span<const POINT>, int32_t)>& emitPiece) const {
    const Axis* valueAxis = series->getPlotAxis();
    const Axis* categoryAxis = series->getCategoryAxis();
    if (points.empty()) return;
    // The base is where the category axis crosses, kept on the scale: a crossing at 0 on a scale
    // from 10 to 50 gives 10. The inner max keeps the upper bound from falling below the lower,
    // which clamp requires.
    const double baseValue = std::clamp(categoryAxis->crossingValue().get(), valueAxis->minimum(),
                                        std::max(valueAxis->minimum(), valueAxis->maximum()));
    const int32_t base = valueAxis->valueToPosition(baseValue);
    const bool vertical = DataSeries::isVerticalAxisType(valueAxis);
    const auto value = [vertical](POINT& p) -> LONG& { return vertical ? p.y : p.x; };
    const auto other = [vertical](POINT& p) -> LONG& { return vertical ? p.x : p.y; };
    const auto onBase = [&](POINT p) {
        value(p) = base;
        return p;
    };
    const auto sideOf = [&](POINT p) {
        const int32_t v = value(p);
        return v < base ? -1 : (v > base ? 1 : 0);
    };

    Run figure;
    const auto emit = [&](int32_t side) {
        if (figure.count() >= 3) emitPiece(std::span<const POINT>(figure.data(), figure.size()), side);
        figure.clear();
    };
    // A ring starts from its last point so that the closing segment is clipped like the others.
    POINT prev = toBaseline ? onBase(points.front()) : points.back();
    for (const POINT& point : points) {
        POINT cur = point;
        if (hasNoPosition(cur)) cur = onBase(cur);
        if (hasNoPosition(prev)) prev = onBase(prev);
        POINT a = prev;
        POINT b = cur;
        // The verdict is ignored: even a hidden segment contributes its moved ends, so the figure
        // stays connected where the line leaves the plot.
        clipSegment(plot, a, b);
        figure.add(a, ox, oy);
        if (toBaseline) {
            const int32_t sideA = sideOf(a);
            const int32_t sideB = sideOf(b);
            // On a vertical axis with base 100, a (10, 80) and b (30, 120) lie on opposite sides
            // and the crossing is (20, 100). The piece so far ends there and the next begins
            // there.
            if (sideB == 0 || sideA * sideB < 0) {
                POINT crossing = b;
                value(crossing) = base;
                // Equal values here mean both ends lie on the base, so there is no slope to
                // interpolate and a, already in the figure, serves as the crossing.
                if (value(a) == value(b)) {
                    other(crossing) = other(a);
                } else {
                    other(crossing) = interpolate(other(a), kes::subtractSaturated(other(b), other(a)), base,
                                                  value(a), kes::subtractSaturated(value(b), value(a)));
                    figure.add(crossing, ox, oy);
                }
                emit(sideA);
                figure.add(crossing, ox, oy);
            }
        }
        figure.add(b, ox, oy);
        prev = point;
    }
    POINT last = points.back();
    if (hasNoPosition(last)) last = onBase(last);
    if (toBaseline) figure.add(onBase(last), ox, oy);
    emit(sideOf(last));
}

void DrawableSeries::drawMarkers(const Plot* plot, int32_t ox, int32_t oy, std::span<const POINT> points,
                                 const kes::Marker* marker, kes::KSVect* out) const {
    if (isMarkerless(marker)) return;
    kes::MarkerToVect renderer(marker, out, nullptr);
    for (const POINT& p : points) {
        if (plot->contains(p)) marker->play(renderer, kes::addSaturated(p.x, ox), kes::addSaturated(p.y, oy));
    }
}

void DrawableSeries::drawPointLabels(const Plot* plot, DataSeries* series, int32_t ox, int32_t oy,
                                     std::span<const POINT> points, kes::KSText* text) const {
    if (series->labelContents.get() == 0) return;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!plot->contains(points[i])) continue;
        const char16_t* label = series->getPointLabel(static_cast<int32_t>(i), chart_);
        if (label == nullptr) continue;
        SeriesLabel drawn(*chart_, text, label, &series->labelStyle, true);
        // Half the label's height serves as the gap to the right of the point: at x 100 with
        // origin 20 and height 12, the label starts at 126.
        drawn.draw(kes::addSaturated(kes::addSaturated(points[i].x, ox), drawn.height() / 2),
                   kes::addSaturated(points[i].y, oy), kLabelLeftMiddle);
    }
}

}  // namespace charttovect
