#include "chart/series/stacked_bar_series.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot.h"
#include "chart/plot/viewpoint.h"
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

/// The width of a stacked bar and the share of it that the gap between bars takes.
struct StackWidth {
    float bar;
    float shareOfGap;
};

StackWidth stackWidth(const Chart& owner, float unit) {
    const float gap = gapShare(owner.view.barGap());
    const float shareOfGap = gap / (1.0F - gap);
    return StackWidth{unit / (shareOfGap + 1.0F), shareOfGap};
}

/// The pen of the lines that join each series' ends across categories; the null pen without them.
kes::Pen seriesLinesPen(const Chart& owner) {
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
    return linePen;
}

/// Draws in stack terms: value coordinates v run along the values (y for columns, x for bars)
/// and category coordinates c across them, both with the plot origin (ox, oy) added.
class StackCanvas {
  public:
    StackCanvas(kes::KSVect* out, bool columns, int32_t ox, int32_t oy)
        : out_(out), columns_(columns), ox_(ox), oy_(oy) {}

    int32_t valueOrigin() const noexcept { return columns_ ? oy_ : ox_; }
    int32_t categoryOrigin() const noexcept { return columns_ ? ox_ : oy_; }

    void rectangle(int32_t c1, int32_t v1, int32_t c2, int32_t v2, const kes::Pen* pen,
                   const kes::Brush* brush) const {
        if (columns_)
            out_->rectangle(c1, v1, c2, v2, pen, brush, nullptr);
        else
            out_->rectangle(v1, c1, v2, c2, pen, brush, nullptr);
    }
    /// A line across the stack at v, from c1 to c2.
    void lineAcross(int32_t v, int32_t c1, int32_t c2, const kes::Pen* pen) const {
        if (columns_)
            out_->line(c1, v, c2, v, pen, nullptr);
        else
            out_->line(v, c1, v, c2, pen, nullptr);
    }
    /// The band between the value axis's ends that segments are clipped to.
    void setBand(std::pair<int32_t, int32_t> band) noexcept {
        bandLow_ = band.first;
        bandHigh_ = band.second;
    }
    /// A segment from a to b, clipped to the band; nothing when it lies outside.
    void fillSegment(int32_t near, int32_t far, int32_t a, int32_t b, const kes::Brush* brush) const {
        const int32_t lo = std::min(a, b);
        const int32_t hi = std::max(a, b);
        if (lo < bandHigh_ && hi > bandLow_)
            rectangle(near, std::max(lo, bandLow_), far, std::min(hi, bandHigh_), nullptr, brush);
    }
    /// The line between two segments at v, where it lies inside the band.
    void separator(int32_t v, int32_t near, int32_t far, const kes::Pen* pen) const {
        if (v > bandLow_ && v < bandHigh_) lineAcross(v, near, far, pen);
    }
    /// The outline of a category's stacks from v1 to v2, pressed into the band.
    void outline(int32_t near, int32_t far, int32_t v1, int32_t v2, const kes::Pen* pen) const {
        rectangle(near, std::clamp(v1, bandLow_, bandHigh_), far, std::clamp(v2, bandLow_, bandHigh_), pen,
                  nullptr);
    }
    /// The point in plot coordinates, without the origin.
    POINT plotPoint(int32_t c, int32_t v) const {
        return columns_ ? POINT{c - ox_, v - oy_} : POINT{v - ox_, c - oy_};
    }
    /// A line between plot points, drawn at the origin.
    void line(POINT from, POINT to, const kes::Pen* pen) const {
        out_->line(from.x + ox_, from.y + oy_, to.x + ox_, to.y + oy_, pen, nullptr);
    }

  private:
    kes::KSVect* out_;
    bool columns_;
    int32_t ox_;
    int32_t oy_;
    int32_t bandLow_ = 0;
    int32_t bandHigh_ = 0;
};

/// The band between the value axis's ends, with the origin added, ordered by device coordinate
/// so that a reversed axis keeps its bars.
std::pair<int32_t, int32_t> valueBand(const StackMapper& mapper, int32_t valueOrigin) {
    const DataSeries& first = mapper.first();
    const Axis& valueAxis = *first.getPlotAxis();
    const int32_t atMinimum = kes::addSaturated(mapper.at(first, valueAxis.minimum(), 0), valueOrigin);
    const int32_t atMaximum = kes::addSaturated(mapper.at(first, valueAxis.maximum(), 0), valueOrigin);
    return {std::min(atMinimum, atMaximum), std::max(atMinimum, atMaximum)};
}

/// The data label of point i, centred on its segment from a to b between near and far.
void drawSegmentLabel(Chart& owner, kes::KSText* text, DataSeries& s, int32_t i, bool columns, int32_t near,
                      int32_t far, int32_t a, int32_t b) {
    if (s.labelContents.get() == 0 || i >= s.data().count()) return;
    const char16_t* label = s.getPointLabel(i, &owner);
    if (label == nullptr) return;
    SeriesLabel drawn(owner, text, label, plotAxisTextStyleOrDefault(s), true,
                      columns ? far - near : std::abs(b - a));
    const int32_t across = midpointOf(near, far);
    const int32_t along = midpointOf(a, b);
    drawn.draw(columns ? across : along, columns ? along : across, kLabelCentred);
}

}  // namespace

StackedBarSeries::StackedBarSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, true) {}

void StackedBarSeries::draw(Plot* plot, int32_t ox, int32_t oy, kes::KSVect* out, kes::KSText* text) {
    if (seriesCount() == 0) return;
    Chart& owner = *chart();
    const DataSeries& first = *series(0);
    const bool columns = first.type.get() == kes::KSSeriesTypetag::Column;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked;
    const auto unit = std::abs(requireCategoryAxis().getUnitLength());
    const StackWidth width = stackWidth(owner, static_cast<float>(unit));
    const int32_t bw = kes::truncToInt32(width.bar);
    const int32_t halfGap = kes::truncToInt32(width.bar * width.shareOfGap) / 2;

    const kes::Pen linePen = seriesLinesPen(owner);
    const bool seriesLines = !linePen.isNull();
    std::vector<int32_t> lastEnds(static_cast<size_t>(seriesCount()), 0);

    StackCanvas canvas(out, columns, ox, oy);
    const int32_t valueOrigin = canvas.valueOrigin();
    const int32_t categoryOrigin = canvas.categoryOrigin();
    const StackMapper mapper(*plot, first, columns, true);
    canvas.setBand(valueBand(mapper, valueOrigin));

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
            canvas.fillSegment(near, far, a, b, seriesBrush(s));
            if (k > 0) canvas.separator(a, near, far, seriesPen(s));
            if (seriesLines && step > 0) {
                POINT from = canvas.plotPoint(near, b);
                POINT to = canvas.plotPoint(previousFar, last);
                clipSegment(plot, from, to);
                canvas.line(from, to, &linePen);
            }
            drawSegmentLabel(owner, text, s, i, columns, near, far, a, b);
        }
        canvas.outline(near, far, kes::addSaturated(ends.negative, valueOrigin),
                       kes::addSaturated(ends.positive, valueOrigin), seriesPen(first));
        previousFar = far;
    }
}

namespace {

BarShape stackedShape(ChartForm form) {
    switch (form) {
        case ChartForm::Boxes:
            return BarShape::Box;
        case ChartForm::Cylinders:
        case ChartForm::EightSidedBars:
            return BarShape::Cylinder;
        case ChartForm::Cones:
            return BarShape::Cone;
        case ChartForm::Pyramids:
            return BarShape::Pyramid;
        default:
            return BarShape::Nothing;
    }
}

/// One group of solids for each category, made before any solid from the farthest stack to the
/// nearest, since the scene draws in the order its objects were made; middleOf gives the middle
/// of a stack's base.
template <class Middle>
std::vector<kes::Group3D*> categoryGroups(kes::Factory3D& factory, const Plot& plot, int32_t count,
                                          bool columns, Middle middleOf) {
    std::vector<int32_t> order(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    const Viewpoint viewer = viewpointOf(plot.chooseProjection(), plot.scene());
    sortFromTheBack(order, viewer, {columns ? AlongX : AlongY}, middleOf);
    std::vector<kes::Group3D*> groups(static_cast<size_t>(count));
    for (const int32_t i : order) groups[static_cast<size_t>(i)] = factory.createGroup();
    return groups;
}

/// Where the solid of a whole stack whose sum is `sum` would end, from the base offset; in
/// percent mode the sum is first a share of the category's total.
float stackApex(const StackMapper& mapper, int32_t i, double sum, double total, bool percent,
                float baseOffset) {
    const double value = percent ? (total == 0 ? 0 : sum / total) : sum;
    return static_cast<float>(mapper.at(mapper.first(), value, i)) - baseOffset;
}

/// The styles of the series' solids; round forms draw without outlines.
std::vector<kes::Style3D*> solidStyles(std::span<DataSeries* const> series, kes::Style3DTable& table,
                                       ChartForm form) {
    std::vector<kes::Style3D*> styles;
    for (const DataSeries* s : series) {
        const kes::Pen* pen =
            form == ChartForm::Cylinders || form == ChartForm::Cones ? nullptr : seriesPen(*s);
        styles.push_back(table.add(pen, seriesBrush(*s)));
    }
    return styles;
}

/// A stacked solid's shape and square cross-section: its width, half of it, where it starts in
/// depth, and the segments of round solids.
struct SquareBar {
    BarShape shape;
    float width;
    float half;
    float depthOffset;
    uint32_t segments;
};

/// The solid of one segment: across is where its category starts, start where the segment does
/// along the values, and along where its centre line meets the stack's base; h its length.
BarSolid stackSolid(bool columns, float across, float start, float along, float h, const SquareBar& size) {
    BarSolid solid;
    solid.axis = columns ? kes::SolidAxis::Y : kes::SolidAxis::X;
    const float offset = size.depthOffset;
    if (columns) {
        solid.corner = kes::Vector3D(across, start, offset);
        solid.extents = kes::Vector3D(size.width, h, size.width);
        solid.centre = kes::Vector3D(across + size.half, along, offset + size.half);
    } else {
        solid.corner = kes::Vector3D(start, across, offset);
        solid.extents = kes::Vector3D(h, size.width, size.width);
        solid.centre = kes::Vector3D(along, across + size.half, offset + size.half);
    }
    solid.across = size.shape == BarShape::Pyramid ? size.width : size.half;
    solid.deep = solid.across;
    solid.length = h;
    solid.segments = size.segments;
    return solid;
}

}  // namespace

void StackedBarSeries::draw3D(Plot* plot) {
    if (seriesCount() == 0) return;
    Chart& owner = *chart();
    const DataSeries& first = *series(0);
    const bool columns = first.type.get() == kes::KSSeriesTypetag::Column;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked3D;
    const ChartForm form = owner.form;
    const auto unit = static_cast<float>(std::abs(requireCategoryAxis().getUnitLength()));
    const StackWidth width = stackWidth(owner, unit);
    const float barW = width.bar;
    const float half = barW / 2.0F;
    const float offset = barW * width.shareOfGap / 2.0F;
    const uint32_t segments =
        form == ChartForm::EightSidedBars ? 8 : getSolidSegments(kes::truncToInt32(barW));
    plot->setSceneMaxZ(unit);
    kes::Factory3D& factory = plot->scene().factory();
    const std::vector<kes::Style3D*> styles = solidStyles(allSeries(), factory.styles(), form);
    const int32_t points = computeMaxPointCount();
    const BarShape shape = stackedShape(form);
    const StackMapper mapper(*plot, first, columns, false);
    const kes::Vector3D floor = plot->sceneMin();
    const float shift = columns ? floor.y : floor.x;
    const float categoryShift = columns ? floor.x : floor.y;
    const std::vector<kes::Group3D*> groups = categoryGroups(factory, *plot, points, columns, [&](int32_t i) {
        const float across = offset + categoryShift + static_cast<float>(i) * unit + half;
        return columns ? kes::Vector3D(across, floor.y, offset + half)
                       : kes::Vector3D(floor.x, across, offset + half);
    });
    const SquareBar size{shape, barW, half, offset, segments};
    for (int32_t i = 0; i < points; ++i) {
        const auto baseOffset = static_cast<float>(mapper.at(first, 0.0, i));
        double p = 0;
        double n = 0;
        getStackSums(i, &p, &n);
        const float positiveApex = stackApex(mapper, i, p, p - n, percent, baseOffset);
        const float negativeApex = stackApex(mapper, i, n, p - n, percent, baseOffset);
        const float across = offset + categoryShift + static_cast<float>(i) * unit;
        StackEnds ends{mapper.at(first, 0.0, i), mapper.at(first, 0.0, i), 0, 0};
        for (int32_t k = 0; k < seriesCount(); ++k) {
            const DataSeries& s = *series(k);
            const double v = stackValue(s, i);
            const auto previous = static_cast<float>(advanceStack(ends, mapper, s, v, i, percent, p, n));
            const auto end = static_cast<float>(v >= 0 ? ends.positive : ends.negative);
            const float h = end - previous;
            if (h == 0.0F) continue;
            const float start = previous + shift;
            const bool pointed = shape == BarShape::Cone || shape == BarShape::Pyramid;
            BarSolid solid =
                stackSolid(columns, across, start, pointed ? baseOffset + shift : start, h, size);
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
