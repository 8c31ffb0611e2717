#include "chart/series/stacked_bar_series.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot.h"
#include "chart/series/bar_geometry.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_label.h"
#include "chart/series/series_style.h"
#include "foundation/math/numeric.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/ks_vect.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

constexpr uint32_t kSeriesLinesFlag = 0x1;

/// The value that point i adds to the stack: 0 when the series lacks it or it has no value.
double stackValue(const DataSeries& series, int32_t i) {
    const DataSet& data = series.data();
    if (i >= data.count()) return 0;
    const DataPoint& point = data.point(i);
    return point.value().isSet() ? point.value().get() : 0;
}

/// Maps sums onto the value direction of a stack. A sum without a position (0 or a negative
/// sum on a logarithmic axis) lies at the axis minimum.
class StackMapper {
  public:
    StackMapper(const Plot& plot, const DataSeries& first, bool columns, bool oriented)
        : plot_(plot), first_(first), columns_(columns), oriented_(oriented) {}

    int32_t at(const DataSeries& series, double sum, int32_t i) const {
        const int32_t offset = map(series, sum, i);
        if (offset != kNoPosition) return offset;
        return map(first_, first_.getPlotAxis()->minimum(), i);
    }
    const DataSeries& first() const noexcept { return first_; }

  private:
    int32_t map(const DataSeries& series, double value, int32_t i) const {
        if (oriented_) return columns_ ? plot_.valueY(&series, value, i) : plot_.valueX(&series, value, i);
        return columns_ ? plot_.valueOffsetY(&series, value, i) : plot_.valueOffsetX(&series, value, i);
    }

    const Plot& plot_;
    const DataSeries& first_;
    bool columns_;
    bool oriented_;
};

/// The two ends of one category's stacks and their running sums.
struct StackEnds {
    int32_t positive = 0;
    int32_t negative = 0;
    double positiveSum = 0;
    double negativeSum = 0;
};

/// Moves the end of the stack that v belongs to and answers the old end. In percent mode the
/// sums become shares of the category's total; a stack whose sum is 0 stays where it is.
int32_t advanceStack(StackEnds& ends, const StackMapper& mapper, const DataSeries& series, double v,
                     int32_t i, bool percent, double p, double n) {
    const bool up = v >= 0;
    int32_t& end = up ? ends.positive : ends.negative;
    double& sum = up ? ends.positiveSum : ends.negativeSum;
    const int32_t previous = end;
    if (percent && (up ? p : n) == 0) return previous;
    sum += v;
    const double total = p - n;
    end = percent ? mapper.at(mapper.first(), total == 0 ? 0 : sum / total, i) : mapper.at(series, sum, i);
    return previous;
}

}  // namespace

StackedBarSeries::StackedBarSeries(Chart* chart, uint32_t drawingType)
    : DrawableSeries(chart, drawingType, true) {}

void StackedBarSeries::draw(Plot* plot, int32_t ox, int32_t oy, kes::KSVect* out, kes::KSText* text) {
    if (seriesCount() == 0) return;
    Chart& owner = *chart();
    const DataSeries& first = *series(0);
    const bool columns = first.type.get() == kes::KSSeriesTypetag::Column;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked;
    const auto unit = std::abs(requireCategoryAxis().getUnitLength());
    const float gap = gapShare(owner.view.barGap());
    const float shareOfGap = gap / (1.0F - gap);
    const float barW = static_cast<float>(unit) / (shareOfGap + 1.0F);
    const int32_t bw = kes::truncToInt32(barW);
    const int32_t halfGap = kes::truncToInt32(barW * shareOfGap) / 2;

    kes::Pen linePen;
    if ((owner.view.flags() & kSeriesLinesFlag) != 0) {
        const uint32_t* record = owner.view.seriesLinesPen();
        kes::PenRecord pen;
        pen.flags = record[0];
        pen.widthX = static_cast<int32_t>(record[1]);
        pen.widthY = static_cast<int32_t>(record[2]);
        pen.color = record[3];
        linePen.setFromRecord(pen, nullptr);
    }
    const bool seriesLines = !linePen.isNull();
    std::vector<int32_t> lastEnds(static_cast<size_t>(seriesCount()), 0);

    // Values run along the value direction (y for columns, x for bars) and categories across it;
    // v* are value coordinates and c* category coordinates, both with the plot origin added.
    const int32_t valueOrigin = columns ? oy : ox;
    const int32_t categoryOrigin = columns ? ox : oy;
    const StackMapper mapper(*plot, first, columns, true);
    const Axis& valueAxis = *first.getPlotAxis();
    const int32_t atMinimum = kes::addSaturated(mapper.at(first, valueAxis.minimum(), 0), valueOrigin);
    const int32_t atMaximum = kes::addSaturated(mapper.at(first, valueAxis.maximum(), 0), valueOrigin);
    // The band between the axis ends, ordered by device coordinate so that a reversed axis keeps
    // its bars.
    const int32_t bandLow = std::min(atMinimum, atMaximum);
    const int32_t bandHigh = std::max(atMinimum, atMaximum);
    const auto rectangle = [&](int32_t c1, int32_t v1, int32_t c2, int32_t v2, const kes::Pen* pen,
                               const kes::Brush* brush) {
        if (columns)
            out->rectangle(c1, v1, c2, v2, pen, brush, nullptr);
        else
            out->rectangle(v1, c1, v2, c2, pen, brush, nullptr);
    };
    const auto point = [&](int32_t c, int32_t v) {
        return columns ? POINT{c - ox, v - oy} : POINT{v - ox, c - oy};
    };

    const int32_t points = computeMaxPointCount();
    int32_t previousFar = 0;
    for (int32_t step = 0; step < points; ++step) {
        // Columns run from the first category rightward; bars from the last one downward, so
        // that the first ends at the bottom.
        const int32_t i = columns ? step : points - 1 - step;
        const int32_t near = kes::saturateToInt32(int64_t{halfGap} + categoryOrigin + int64_t{step} * unit);
        const int32_t far = kes::addSaturated(near, bw);
        const int32_t base = mapper.at(first, 0.0, i);
        StackEnds ends{base, base, 0, 0};
        double p = 0;
        double n = 0;
        if (percent) getStackSums(i, &p, &n);
        for (int32_t k = 0; k < seriesCount(); ++k) {
            DataSeries& s = *series(k);
            const double v = stackValue(s, i);
            const int32_t previous = advanceStack(ends, mapper, s, v, i, percent, p, n);
            const int32_t end = v >= 0 ? ends.positive : ends.negative;
            const int32_t a = kes::addSaturated(previous, valueOrigin);
            const int32_t b = kes::addSaturated(end, valueOrigin);
            const int32_t last = lastEnds[static_cast<size_t>(k)];
            lastEnds[static_cast<size_t>(k)] = b;
            if (a == b) continue;
            const int32_t lo = std::min(a, b);
            const int32_t hi = std::max(a, b);
            if (lo < bandHigh && hi > bandLow)
                rectangle(near, std::max(lo, bandLow), far, std::min(hi, bandHigh), nullptr, seriesBrush(s));
            if (k > 0 && a > bandLow && a < bandHigh) {
                if (columns)
                    out->line(near, a, far, a, seriesPen(s), nullptr);
                else
                    out->line(a, near, a, far, seriesPen(s), nullptr);
            }
            if (seriesLines && step > 0) {
                POINT from = point(near, b);
                POINT to = point(previousFar, last);
                clipSegment(plot, from, to);
                out->line(from.x + ox, from.y + oy, to.x + ox, to.y + oy, &linePen, nullptr);
            }
            if (s.labelContents.get() != 0 && i < s.data().count()) {
                if (const char16_t* label = s.getPointLabel(i, &owner)) {
                    SeriesLabel drawn(owner, text, label, plotAxisTextStyleOrDefault(s), true,
                                      columns ? far - near : std::abs(b - a));
                    const int32_t across = midpointOf(near, far);
                    const int32_t along = midpointOf(a, b);
                    drawn.draw(columns ? across : along, columns ? along : across, kLabelCentred);
                }
            }
        }
        const int32_t outlineLow =
            std::clamp(kes::addSaturated(ends.negative, valueOrigin), bandLow, bandHigh);
        const int32_t outlineHigh =
            std::clamp(kes::addSaturated(ends.positive, valueOrigin), bandLow, bandHigh);
        rectangle(near, outlineLow, far, outlineHigh, seriesPen(first), nullptr);
        previousFar = far;
    }
}

namespace {

BarShape stackedShape(uint32_t form) {
    switch (form) {
        case 1:
            return BarShape::Box;
        case 2:
        case 7:
            return BarShape::Cylinder;
        case 3:
            return BarShape::Cone;
        case 4:
            return BarShape::Pyramid;
        default:
            return BarShape::Nothing;
    }
}

}  // namespace

void StackedBarSeries::draw3D(Plot* plot) {
    if (seriesCount() == 0) return;
    Chart& owner = *chart();
    const DataSeries& first = *series(0);
    const bool columns = first.type.get() == kes::KSSeriesTypetag::Column;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked3D;
    const uint32_t form = owner.form;
    const auto unit = static_cast<float>(std::abs(requireCategoryAxis().getUnitLength()));
    const float gap = gapShare(owner.view.barGap());
    const float shareOfGap = gap / (1.0F - gap);
    const float barW = unit / (shareOfGap + 1.0F);
    const float half = barW / 2.0F;
    const float offset = barW * shareOfGap / 2.0F;
    const uint32_t segments =
        form == ChartForm::EightSidedBars ? 8 : getSolidSegments(kes::truncToInt32(barW));
    plot->setSceneMaxZ(unit);
    kes::Scene3D& scene = plot->scene();
    kes::Factory3D& factory = scene.factory();
    std::vector<kes::Style3D*> styles;
    for (const DataSeries* s : allSeries()) {
        const kes::Pen* pen =
            form == ChartForm::Cylinders || form == ChartForm::Cones ? nullptr : seriesPen(*s);
        styles.push_back(factory.styles().add(pen, seriesBrush(*s)));
    }
    const int32_t points = computeMaxPointCount();
    std::vector<kes::Group3D*> groups;
    for (int32_t i = 0; i < points; ++i) groups.push_back(factory.createGroup());

    const BarShape shape = stackedShape(form);
    const StackMapper mapper(*plot, first, columns, false);
    const kes::Vector3D floor = plot->sceneMin();
    const float shift = columns ? floor.y : floor.x;
    const float categoryShift = columns ? floor.x : floor.y;
    for (int32_t i = 0; i < points; ++i) {
        const auto baseOffset = static_cast<float>(mapper.at(first, 0.0, i));
        double p = 0;
        double n = 0;
        getStackSums(i, &p, &n);
        const double total = p - n;
        const auto topOf = [&](double sum) {
            const double value = percent ? (total == 0 ? 0 : sum / total) : sum;
            return static_cast<float>(mapper.at(first, value, i)) - baseOffset;
        };
        const float positiveApex = topOf(p);
        const float negativeApex = topOf(n);
        const float across = offset + categoryShift + static_cast<float>(i) * unit;
        StackEnds ends{mapper.at(first, 0.0, i), mapper.at(first, 0.0, i), 0, 0};
        for (int32_t k = 0; k < seriesCount(); ++k) {
            const DataSeries& s = *series(k);
            const double v = stackValue(s, i);
            const auto previous = static_cast<float>(advanceStack(ends, mapper, s, v, i, percent, p, n));
            const auto end = static_cast<float>(v >= 0 ? ends.positive : ends.negative);
            const float h = end - previous;
            if (h == 0.0F) continue;
            BarSolid solid;
            solid.axis = columns ? kes::SolidAxis::Y : kes::SolidAxis::X;
            solid.segments = segments;
            const float start = previous + shift;
            const bool pointed = shape == BarShape::Cone || shape == BarShape::Pyramid;
            const float along = pointed ? baseOffset + shift : start;
            if (columns) {
                solid.corner = kes::Vector3D(across, start, offset);
                solid.extents = kes::Vector3D(barW, h, barW);
                solid.centre = kes::Vector3D(across + half, along, offset + half);
            } else {
                solid.corner = kes::Vector3D(start, across, offset);
                solid.extents = kes::Vector3D(h, barW, barW);
                solid.centre = kes::Vector3D(along, across + half, offset + half);
            }
            solid.across = shape == BarShape::Pyramid ? barW : half;
            solid.deep = solid.across;
            solid.length = h;
            // Each segment of a cone or pyramid is a slice of one solid of the whole stack.
            solid.cutStart = previous - baseOffset;
            solid.cutEnd = previous - baseOffset + h;
            solid.apex = v >= 0 ? positiveApex : negativeApex;
            kes::Element3D* element = addBarSolid(factory, shape, solid, styles[static_cast<size_t>(k)]);
            if (element == nullptr) continue;
            kes::Group3D& group = *groups[static_cast<size_t>(i)];
            if (v >= 0)
                group.add(*element);
            else
                group.insert(0, *element);
        }
    }
}

}  // namespace charttovect
