#include "chart/series/pie_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/plot/plot.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "layout/text_label.h"
#include "scene3d/factory3d.h"
#include "scene3d/label3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/detail_level.h"
#include "vector/ks_vect.h"
#include "vector/shape/varc.h"
#include "vector/shape/vpoly.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

constexpr uint32_t kCounterClockwise = 0x4;
constexpr uint32_t kFixedCentre = 0x8;
constexpr uint32_t kFixedRadius = 0x10;

constexpr uint32_t kSplitLast = 1;
constexpr uint32_t kSplitBelowValue = 2;
constexpr uint32_t kSplitBelowShare = 3;

constexpr uint32_t kLabelAbove = 0x10;
constexpr uint32_t kLabelBeside = 0x40;

constexpr uint32_t kCentred = 0x30003;
constexpr int32_t kArcSegments = 1800;
/// The start of the turn: straight up on a screen whose y grows downward.
constexpr float kTop = 4.712389f;

const kes::Brush& greyFill() {
    static const kes::Brush grey(0x7F7F7F, 0);
    return grey;
}

std::vector<double> valuesOf(const DataSet& set) {
    std::vector<double> values(static_cast<size_t>(set.count()));
    for (int32_t i = 0; i < set.count(); ++i) values[static_cast<size_t>(i)] = set.point(i).value().get();
    return values;
}

/// The largest value of the first n points of the set; 137 when it has fewer.
double largestOf(const DataSet& set, int32_t n) {
    double m = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (i >= set.count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
        m = i == 0 ? set.point(i).value().get() : std::max(m, set.point(i).value().get());
    }
    return m;
}

POINT along(int32_t x, int32_t y, float angle, double distance) {
    return POINT{kes::addSaturated(x, kes::truncToInt32(std::cos(angle) * distance)),
                 kes::addSaturated(y, kes::truncToInt32(std::sin(angle) * distance))};
}

RECT squareAround(POINT centre, int32_t half) {
    return RECT{kes::subtractSaturated(centre.x, half), kes::subtractSaturated(centre.y, half),
                kes::addSaturated(centre.x, half), kes::addSaturated(centre.y, half)};
}

RECT grown(const RECT& r, int32_t by) {
    return RECT{kes::subtractSaturated(r.left, by), kes::subtractSaturated(r.top, by),
                kes::addSaturated(r.right, by), kes::addSaturated(r.bottom, by)};
}

bool hasSpace(const kes::WString& text) {
    return std::char_traits<char16_t>::find(text.data(), static_cast<size_t>(text.length()), u' ') != nullptr;
}

/// A long label of several words is narrowed while it stays at least four times as wide as high;
/// a narrowing that makes it narrower than high is taken back, and ends the narrowing.
void narrowLabel(kes::TextLabel& label) {
    if (!hasSpace(label.text())) return;
    int64_t width = label.getRotatedWidth();
    int64_t height = label.getRotatedHeight();
    while (height >= 1 && width >= 4 * height) {
        label.setMaxWidth(kes::saturateToInt32(width * 8 / 10));
        label.layout(nullptr);
        const int64_t narrowed = label.getRotatedWidth();
        height = label.getRotatedHeight();
        if (narrowed < height) {
            label.clearMaxWidth();
            label.layout(nullptr);
            return;
        }
        if (narrowed == width) return;
        width = narrowed;
    }
}

}  // namespace

PieSeries::PieSeries(Chart* chart, uint32_t drawingType) : DrawableSeries(chart, drawingType, false) {}

PieSeries::~PieSeries() = default;

bool PieSeries::addSeries(DataSeries* series) {
    switch (series->typeValue()) {
        case SeriesType::Pie:
            pieSeries_.append(series);
            return true;
        case SeriesType::PieExplosions:
            if (explosion_ == nullptr) explosion_ = series;
            return false;
        case SeriesType::PieStyles:
            if (styleSeries_ == nullptr) styleSeries_ = series;
            return false;
        case SeriesType::PieHeld:
            if (heldSeries_ == nullptr) heldSeries_ = series;
            return false;
        default:
            return false;
    }
}

bool PieSeries::isSplitPoint(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < splitMarks_.size() &&
           splitMarks_[static_cast<size_t>(index)] != 0;
}

int32_t PieSeries::direction() const { return (chart()->pieFormat.flags & kCounterClockwise) != 0 ? -1 : 1; }

// Flat drawing.

void PieSeries::draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    if (pieSeries_.count() == 0) kes::throwError(kes::ERROR_INVALID_STATE);
    const PieFormat& format = chart()->pieFormat;
    DataSeries& first = *pieSeries_.get(0);
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();

    int32_t r =
        (format.flags & kFixedRadius) != 0 ? kes::saturateToInt32(format.a) : std::min(width, height) / 2;
    if ((format.flags & kFixedRadius) == 0 && first.labelContents.get() != 0)
        r = kes::mulDivSaturated(r, 8, 10);
    POINT centre{kes::addSaturated(x, width / 2), kes::addSaturated(y, height / 2)};
    if ((format.flags & kFixedCentre) != 0) centre = POINT{format.centreX, format.centreY};
    first_ = PieDisc{centre.x, centre.y, r};
    second_ = PieDisc{};

    const uint32_t subtype = chart()->subtype;
    const uint32_t form = chart()->form;
    if (subtype == ChartSubtype::SplitPie) {
        layoutPieSplit(width, height, centre.x, centre.y, r, (format.flags & kFixedRadius) != 0,
                       kes::saturateToInt32(chart()->pieSplit.a), kes::saturateToInt32(chart()->pieSplit.b),
                       first_, second_);
    }
    prepareLabels();
    startAngle_ = static_cast<float>(format.angle) * kes::kPi / 1800.0f + kTop;

    if (subtype == ChartSubtype::SplitPie) {
        computeSplit();
        if (form == ChartForm::SplitRings) {
            drawDoughnut(pieSeries_.items(), first_, startAngle_, *out);
        } else {
            drawSplit(*out);
        }
    } else if (subtype == ChartSubtype::PieGrid) {
        drawGrid(width, height, centre, *out);
    } else if (form == ChartForm::Doughnut) {
        drawDoughnut(pieSeries_.items(), first_, startAngle_, *out);
    } else {
        drawPie(first, first.data(), explosion_ != nullptr ? &explosion_->data() : nullptr, first_,
                startAngle_, *out, nullptr);
    }
}

void PieSeries::prepareLabels() {
    for (DataSeries* series : pieSeries_.items()) {
        if (series->labelContents.get() == 0) continue;
        for (int32_t i = 0; i < series->data().count(); ++i) series->getPointLabel(i, chart());
    }
}

std::unique_ptr<kes::TextLabel> PieSeries::makeLabel(DataSeries& series, const char16_t* text) const {
    auto label = std::make_unique<kes::TextLabel>(
        text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)), chart()->text(),
        chart()->getXDirection(), chart()->getYDirection(), 1.0f, 0, 0);
    label->setWrap();
    if (Axis* axis = series.plotAxis()) {
        label->setStyle(&axis->axisStyle());
    } else {
        label->setStyle(&series.labelStyle);
    }
    label->layout(nullptr);
    return label;
}

const kes::Brush* PieSeries::sliceFill(const DataPoint& point, int32_t index) const {
    int32_t styleIndex = index;
    if (point.sourceIndex().isSet()) {
        if (point.sourceIndex().get() == -1) return &chart()->pieFormat.fill;
        styleIndex = point.sourceIndex().get();
    }
    return styleFill(styleIndex);
}

const kes::Brush* PieSeries::styleFill(int32_t index) const {
    if (styleSeries_ == nullptr) return &greyFill();
    const DataSet& styles = styleSeries_->data();
    if (index < 0 || index >= styles.count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const kes::Style* style = styles.point(index).getTextStyle();
    const kes::Brush* brush = style != nullptr ? style->getBrush() : nullptr;
    return brush != nullptr ? brush : &greyFill();
}

void PieSeries::drawPie(DataSeries& owner, const DataSet& points, const DataSet* explosions,
                        const PieDisc& disc, float a, kes::KSVect& out, Edge* edge) {
    const int32_t n = points.count();
    int32_t radius = disc.radius;
    if (explosions != nullptr) radius = explodedRadius(disc.radius, largestOf(*explosions, n));
    // An explosion of the whole radius or more leaves no room for any slice.
    if (radius <= 0 || n == 0) return;
    const kes::Pen* pen = seriesPen(owner);
    const std::vector<PieSlice> slices = layoutPieSlices(valuesOf(points), a, direction());
    for (int32_t i = 0; i < n; ++i) {
        const PieSlice& slice = slices[static_cast<size_t>(i)];
        POINT centre{disc.cx, disc.cy};
        if (explosions != nullptr && n > 1) {
            centre = along(disc.cx, disc.cy, slice.mid,
                           static_cast<double>(disc.radius) * explosions->point(i).value().get() / 100.0);
        }
        const kes::VArc arc(centre, slice.start, slice.sweep, radius, radius, 0.0f, false, false);
        if (edge != nullptr && i == n - 1) {
            edge->start = arc.getStartPoint();
            edge->end = arc.getEndPoint();
            edge->valid = true;
        }
        if (!(slice.share > 0)) continue;
        out.pie(arc, pen, sliceFill(points.point(i), i), nullptr);

        const char16_t* text = points.getPointLabel(i);
        if (text == nullptr) continue;
        const std::unique_ptr<kes::TextLabel> label = makeLabel(owner, text);
        narrowLabel(*label);
        if (n == 1) {
            label->draw(centre.x, centre.y, kCentred, nullptr);
        } else {
            const POINT at =
                along(centre.x, centre.y, slice.mid, static_cast<double>(int64_t{radius} * 8 / 7));
            label->draw(at.x, at.y, pieLabelAnchor(slice.mid), nullptr);
        }
    }
}

void PieSeries::drawDoughnut(std::span<DataSeries* const> rings, const PieDisc& disc, float a0,
                             kes::KSVect& out) {
    const int32_t n = static_cast<int32_t>(rings.size());
    if (n == 0) return;
    const int32_t hole = chart()->pieFormat.b != 0 ? kes::saturateToInt32(chart()->pieFormat.b) : 50;
    const DataSet* explosions =
        explosion_ != nullptr && explosion_->data().count() > 0 ? &explosion_->data() : nullptr;
    const double largest = explosions != nullptr ? largestOf(*explosions, explosions->count()) : 0.0;
    const bool exploded = largest > 0;
    const int32_t r = exploded ? explodedRadius(disc.radius, largest) : disc.radius;
    const int32_t hollow = kes::mulDivSaturated(r, hole, 100);
    const int32_t ringWidth = kes::saturateToInt32((int64_t{r} - hollow) / n);
    // A hole or explosion of the whole radius leaves rings of no width.
    if (r <= 0 || hollow < 0 || ringWidth <= 0) return;
    const int32_t overlap = ringWidth / 50;
    const POINT centre{disc.cx, disc.cy};
    RECT inner = squareAround(centre, hollow);

    for (int32_t k = 0; k < n; ++k) {
        DataSeries& ring = *rings[static_cast<size_t>(k)];
        const RECT outer = grown(inner, ringWidth);
        const DataSet& points = ring.data();
        const std::vector<PieSlice> slices = layoutPieSlices(valuesOf(points), a0, direction());
        const bool explodedRing = exploded && k == n - 1;
        for (int32_t j = 0; j < points.count(); ++j) {
            const PieSlice& slice = slices[static_cast<size_t>(j)];
            if (!(slice.share > 0)) continue;
            RECT sliceInner = inner;
            RECT sliceOuter = outer;
            if (explodedRing) {
                if (j >= explosions->count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
                const POINT moved =
                    along(centre.x, centre.y, slice.mid,
                          static_cast<double>(disc.radius) * explosions->point(j).value().get() / 100.0);
                sliceInner =
                    squareAround(moved, kes::addSaturated(hollow, kes::multiplySaturated(k, ringWidth)));
                sliceOuter = grown(sliceInner, ringWidth);
            }
            kes::VPoly outline;
            outline.addArc(kes::VArc(sliceInner.left, sliceInner.top, sliceInner.right, sliceInner.bottom,
                                     slice.end, slice.start, 0.0f, false, false),
                           kArcSegments);
            outline.addArc(kes::VArc(sliceOuter.left, sliceOuter.top, sliceOuter.right, sliceOuter.bottom,
                                     slice.start, slice.end, 0.0f, false, false),
                           kArcSegments);
            out.polygon(outline.points(), outline.pointCount(), seriesPen(ring), styleFill(j), nullptr);

            const char16_t* text = points.getPointLabel(j);
            if (text == nullptr) continue;
            const std::unique_ptr<kes::TextLabel> label = makeLabel(ring, text);
            const POINT middle{midpointOf(sliceInner.left, sliceInner.right),
                               midpointOf(sliceInner.top, sliceInner.bottom)};
            const double d =
                points.count() > 1 ? ringWidth / 2 + int64_t{hollow} + int64_t{k} * ringWidth : 0;
            const POINT at = along(middle.x, middle.y, slice.mid, d);
            label->draw(at.x, at.y, kCentred, nullptr);
        }
        inner = grown(outer, -overlap);
    }
}

void PieSeries::drawGrid(int32_t width, int32_t height, POINT centre, kes::KSVect& out) {
    grid_ = layoutPieGrid(pieSeries_.count(), centre.x, centre.y, width, height);
    const bool doughnut = chart()->form == ChartForm::Doughnut;
    for (size_t i = 0; i < grid_.centres.size(); ++i) {
        DataSeries* series = pieSeries_.get(static_cast<int32_t>(i));
        const PieDisc disc{grid_.centres[i].x, grid_.centres[i].y, grid_.radius};
        if (doughnut) {
            drawDoughnut(std::span<DataSeries* const>(&series, 1), disc, startAngle_, out);
        } else {
            drawPie(*series, series->data(), nullptr, disc, startAngle_, out, nullptr);
        }
    }
}

// Split charts.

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
            const int64_t last = kes::truncToInt64(split.value);
            for (int64_t i = std::max<int64_t>(n - last, 0); i < n; ++i) mark(i);
            break;
        }
        case kSplitBelowValue:
            for (int32_t i = 0; i < n; ++i) {
                if (points.point(i).value().get() < split.value) mark(i);
            }
            break;
        case kSplitBelowShare:
            for (int32_t i = 0; i < n; ++i) {
                const double share = total == 0 ? 0.0 : std::fabs(points.point(i).value().get()) / total;
                if (share < split.value) mark(i);
            }
            break;
        default:
            break;
    }
    for (uint32_t index : chart()->pieSplitPoints.items()) mark(index);
}

void PieSeries::copySplitPoints() {
    const DataSet& points = pieSeries_.get(0)->data();
    const DataSet* explosions = explosion_ != nullptr ? &explosion_->data() : nullptr;
    for (int32_t i = 0; i < points.count(); ++i) {
        const bool second = splitMarks_[static_cast<size_t>(i)] != 0;
        DataSet& target = second ? secondPoints_ : firstPoints_;
        DataPoint* copy = target.getDataPoint(target.count());
        copy->copy(points.point(i));
        copy->setSourceIndex(i);
        if (explosions != nullptr) {
            DataSet& targetExplosions = second ? secondExplosions_ : firstExplosions_;
            DataPoint* explosion = targetExplosions.getDataPoint(targetExplosions.count());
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
    combined->setSourceIndex(-1);
    if (first.labelContents.get() != 0) first.formatPointLabel(combined, combinedIndex, chart());
    if (explosion_ != nullptr) {
        const double sum = firstExplosions_.sum();
        DataPoint* explosion = firstExplosions_.getDataPoint(firstExplosions_.count());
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
    const kes::Pen connectorPen =
        ownPen != nullptr && ownPen->style() != static_cast<uint32_t>(kes::PenStyle::Null)
            ? *ownPen
            : kes::Pen(0x3F3F3F, 0);

    double total = 0;
    for (int32_t i = 0; i < points.count(); ++i) total += std::fabs(points.point(i).value().get());
    const double lastShare =
        total > 0 ? std::fabs(points.point(points.count() - 1).value().get()) / total : 0.0;
    const float start = static_cast<float>(lastShare) * kes::kPi * static_cast<float>(direction());
    splitStartAngle_ = start;

    const DataSet* firstExplosions =
        explosion_ != nullptr ? (split ? &firstExplosions_ : &explosion_->data()) : nullptr;
    if (!split) {
        drawPie(first, points, firstExplosions, first_, start, out, nullptr);
        return;
    }
    Edge edge;
    drawPie(first, points, firstExplosions, first_, start, out, &edge);
    const DataSet* secondExplosions = explosion_ != nullptr ? &secondExplosions_ : nullptr;
    const uint32_t form = chart()->form;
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
    const int32_t left = kes::subtractSaturated(right, barWidth);
    const int32_t barBottom = kes::addSaturated(second_.cy, r2);
    const uint32_t contents = owner.labelContents.get();
    const double total = secondPoints_.getTotal(true);

    int32_t bottom = barBottom;
    for (int32_t i = secondPoints_.count() - 1; i >= 0; --i) {
        const DataPoint& point = secondPoints_.point(i);
        const double share = total > 0 ? std::fabs(point.value().get()) / total : 0.0;
        const int32_t height = kes::truncToInt32(static_cast<double>(barHeight) * share);
        const int32_t top = kes::subtractSaturated(bottom, height);
        out.rectangle(left, bottom, right, top, seriesPen(owner), sliceFill(point, i), nullptr);
        if (const char16_t* text = secondPoints_.getPointLabel(i)) {
            const std::unique_ptr<kes::TextLabel> label = makeLabel(owner, text);
            int32_t lx = midpointOf(left, right);
            int32_t ly = kes::subtractSaturated(bottom, height / 2);
            if ((contents & kLabelAbove) != 0) {
                ly = kes::addSaturated(top, label->getRotatedHeight());
            } else if ((contents & kLabelBeside) != 0) {
                lx = kes::addSaturated(right, label->getRotatedWidth() / 2);
            }
            label->draw(lx, ly, kCentred, nullptr);
        }
        bottom = top;
    }
    if (!edge.valid) return;
    const bool startIsUpper = edge.start.y < edge.end.y;
    const POINT& upper = startIsUpper ? edge.start : edge.end;
    const POINT& lower = startIsUpper ? edge.end : edge.start;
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
    return std::abs(int64_t{t->first.y} - from.y) < std::abs(int64_t{t->second.y} - from.y) ? t->first
                                                                                            : t->second;
}

std::optional<POINT> PieSeries::connectorToSlices(POINT from) const {
    const int32_t n = secondPoints_.count();
    if (n == 0) return std::nullopt;
    const int32_t radius = explodedRadius(second_.radius, largestOf(secondExplosions_, n));
    if (radius <= 0) return std::nullopt;
    const bool above = from.y < first_.cy;
    auto onSide = [&](const POINT& p) { return above ? p.y < second_.cy : p.y > second_.cy; };

    std::vector<POINT> candidates;
    const float start = kes::normalizeAngle(splitStartAngle_, 0.0f);
    const std::vector<PieSlice> slices = layoutPieSlices(valuesOf(secondPoints_), start, direction());
    for (int32_t i = 0; i < n; ++i) {
        const PieSlice& slice = slices[static_cast<size_t>(i)];
        POINT centre{second_.cx, second_.cy};
        if (n > 1) {
            centre =
                along(centre.x, centre.y, slice.mid,
                      static_cast<double>(second_.radius) * secondExplosions_.point(i).value().get() / 100.0);
        }
        if (const std::optional<Touch> t = tangentsFrom(from, centre, radius)) {
            const POINT& touch = onSide(t->first) ? t->first : t->second;
            const float angle = kes::angleOf(centre.x, centre.y, touch.x, touch.y);
            const float lowEnd = std::min(slice.start, slice.end);
            const float highEnd = std::max(slice.start, slice.end);
            if (kes::isAngleBetween(angle, lowEnd, highEnd)) candidates.push_back(touch);
        }
        const kes::VArc arc(centre, slice.start, slice.sweep, radius, radius, 0.0f, false, false);
        for (const POINT& end : {arc.getStartPoint(), arc.getEndPoint()}) {
            if (onSide(end)) candidates.push_back(end);
        }
    }
    if (candidates.empty()) return std::nullopt;
    const float towardsCentre = kes::angleOf(from.x, from.y, second_.cx, second_.cy);
    std::optional<POINT> best;
    float bestDifference = -1.0f;
    for (const POINT& candidate : candidates) {
        const float difference = std::fabs(kes::normalizeAngle(
            kes::angleOf(from.x, from.y, candidate.x, candidate.y) - towardsCentre, -kes::kPi));
        if (difference > bestDifference) {
            bestDifference = difference;
            best = candidate;
        }
    }
    return best;
}

// Three dimensions.

void PieSeries::draw3D(Plot* plot) {
    if (pieSeries_.count() == 0) kes::throwError(kes::ERROR_INVALID_STATE);
    const PieFormat& format = chart()->pieFormat;
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();
    const int32_t n = pieSeries_.count();
    int32_t r = std::min(width, height) / 2;
    if ((format.flags & kFixedRadius) != 0) {
        r = kes::saturateToInt32(format.a);
    } else if (n > 1) {
        r = layoutPieGrid(n, 0, 0, width, height).radius;
    }
    const kes::Vector3D& low = plot->sceneMin();
    const kes::Vector3D& high = plot->sceneMax();
    const int32_t cx = kes::truncToInt32((low.x + high.x) / 2.0f);
    const int32_t cz = kes::truncToInt32(static_cast<float>(r) + low.z);
    plot->setSceneMaxZ(static_cast<float>(2 * int64_t{r}) + low.z);

    prepareLabels();
    if (chart()->subtype == ChartSubtype::PieGrid3D) {
        grid_ = layoutPieGrid(n, cx, cz, width, height);
        for (size_t i = 0; i < grid_.centres.size(); ++i) {
            build3DPie(*plot, *pieSeries_.get(static_cast<int32_t>(i)),
                       static_cast<float>(grid_.centres[i].x), static_cast<float>(grid_.centres[i].y),
                       static_cast<float>(grid_.radius));
        }
    } else {
        build3DPie(*plot, *pieSeries_.get(0), static_cast<float>(cx), static_cast<float>(cz),
                   static_cast<float>(r));
    }
}

void PieSeries::build3DPie(Plot& plot, DataSeries& series, float cx, float cz, float r) {
    kes::Factory3D& factory = plot.scene().factory();
    const DataSet& points = series.data();
    const int32_t n = points.count();
    const float y0 = plot.sceneMin().y;
    float radius = r;
    if (explosion_ != nullptr) {
        const double m = largestOf(explosion_->data(), n);
        if (m > 0) radius = r - static_cast<float>(m) * r / 100.0f;
    }
    // An explosion of the whole radius or more leaves no room for any slice.
    if (!(radius > 0) || n == 0) return;
    const float thickness = radius * 0.125f;

    kes::Group3D* group = factory.createGroup();
    const std::vector<PieSlice> slices = layoutPieSlices(valuesOf(points), kes::kHalfPi, -1);
    std::vector<kes::Object3D*> solids;
    std::vector<float> mids;
    for (int32_t j = 0; j < n; ++j) {
        const PieSlice& slice = slices[static_cast<size_t>(j)];
        const float a = slice.start;
        const float end = slice.end;
        float sx = cx;
        float sz = cz;
        const double explosion = explosion_ != nullptr ? explosion_->data().point(j).value().get() : 0.0;
        if (explosion > 0) {
            const float off = static_cast<float>(explosion) * r / 100.0f;
            sx += std::cos(slice.mid) * off;
            sz += std::sin(slice.mid) * off;
        }
        kes::Style3D* style = factory.styles().add(seriesPen(series), styleFill(j));
        const float sweep = a - end;
        if (sweep == 0.0f || isSliver(a, end, radius, sweep)) continue;
        kes::Element3D* solid =
            factory.createSectorSolidY(kes::Vector3D{sx, y0, sz}, radius, radius, thickness, end, sweep,
                                       style, chart()->detailLevel()->stepCount);
        solids.push_back(solid);
        mids.push_back(kes::normalizeAngle(slice.mid, 0.0f));
    }

    for (int32_t j = 0; j < n; ++j) {
        const char16_t* text = points.getPointLabel(j);
        if (text == nullptr || *text == u'\0') continue;
        labels3D_.push_back(makeLabel(series, text));
        kes::TextLabel& label = *labels3D_.back();
        const float mid = slices[static_cast<size_t>(j)].mid;
        const float d = n > 1 ? static_cast<float>(label.getRotatedHeight()) + r : 0.0f;
        kes::Label3D* placed = factory.createLabel(
            kes::Vector3D{cx + std::cos(mid) * d, thickness, cz + std::sin(mid) * d}, kCentred, &label);
        placed->dy = -kes::truncToInt32(
            std::sin(mid) * static_cast<float>(std::max(label.getRotatedWidth(), label.getRotatedHeight())));
    }

    for (int32_t index : orderPieSolids(mids)) group->add(*solids[static_cast<size_t>(index)]);
}

bool PieSeries::isSliver(float a, float end, float radius, float sweep) {
    // A slice of the whole turn also starts where it ends; only a thin one is left out.
    if (std::fabs(sweep) >= kes::kPi) return false;
    return kes::truncToInt32(std::cos(a) * radius) == kes::truncToInt32(std::cos(end) * radius) &&
           kes::truncToInt32(std::sin(a) * radius) == kes::truncToInt32(std::sin(end) * radius);
}

}  // namespace charttovect
