#include "chart/series/line_series.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot.h"
#include "chart/series/series_label.h"
#include "chart/series/series_style.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"

namespace charttovect {

namespace {

bool isAreaForm(ChartForm form) { return form == ChartForm::Area || form == ChartForm::SteppedArea; }

bool hasNoPosition(const POINT& p) { return p.x == kNoPosition || p.y == kNoPosition; }

bool drawsMarkers(const kes::Marker& marker) {
    const uint32_t shape = marker.kind().get() & kes::kMarkerShapeMask;
    return shape != 0 && shape != kes::kMarkerShapeNone;
}

/// The label of every positioned point, centred on it.
void drawCentredLabels(const Chart& chart, DataSeries& series, std::span<const POINT> points,
                       const kes::Style* style, int32_t ox, int32_t oy, kes::KSText* text) {
    if (series.labelContents.get() == 0) return;
    const auto count = std::min<size_t>(points.size(), static_cast<size_t>(series.data().count()));
    for (size_t i = 0; i < count; ++i) {
        if (hasNoPosition(points[i])) continue;
        const char16_t* label = series.getPointLabel(static_cast<int32_t>(i), const_cast<Chart*>(&chart));
        if (label == nullptr) continue;
        SeriesLabel drawn(chart, text, label, style, true);
        drawn.draw(kes::addSaturated(points[i].x, ox), kes::addSaturated(points[i].y, oy), kLabelCentred);
    }
}

/// The area baseline: the category axis's crossing value, clamped to the plot axis when asked.
double areaBaselineValue(const DataSeries& series, bool clamped) {
    const Axis* valueAxis = series.getPlotAxis();
    const double crossing = series.getCategoryAxis()->crossingValue().get();
    if (!clamped) return crossing;
    return std::clamp(crossing, std::min(valueAxis->minimum(), valueAxis->maximum()),
                      std::max(valueAxis->minimum(), valueAxis->maximum()));
}

/// Twice the signed area of the outline, in 64 bits.
int64_t doubledArea(std::span<const POINT> piece) {
    int64_t sum = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        const POINT& a = piece[i];
        const POINT& b = piece[(i + 1) % piece.size()];
        sum += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    return sum;
}

}  // namespace

LineSeries::LineSeries(Chart* chart, DrawingType drawingType) : DrawableSeries(chart, drawingType, false) {}

void LineSeries::draw(Plot* plot, int32_t ox, int32_t oy, kes::KSVect* out, kes::KSText* text) {
    const Chart& owner = *chart();
    const bool area = isAreaForm(owner.form);
    const bool lineless = owner.subtype == ChartSubtype::MarkersOnlyScatter ||
                          owner.subtype == ChartSubtype::MarkersOnlyScatter2;
    std::vector<POINT> points;
    for (int32_t k = 0; k < seriesCount(); ++k) {
        DataSeries& s = *series(k);
        points.assign(static_cast<size_t>(s.data().count()), POINT{0, 0});
        computeSeriesPoints(plot, k, points);
        if (area) fillArea(plot, &s, ox, oy, points, true, seriesBrush(s), out);
        if (!lineless) drawPolyline(plot, ox, oy, points, seriesPen(s), out);
        if (!area && drawsMarkers(s.marker())) drawMarkers(plot, ox, oy, points, &s.marker(), out);
        drawCentredLabels(owner, s, points, plotAxisTextStyleOrDefault(s), ox, oy, text);
    }
}

namespace {

/// Where a series of the depth axis stands: the middle three sevenths of its slot.
struct DepthSlot {
    float front = 0;
    float back = 0;
};

DepthSlot depthSlot(const Axis& depthAxis, int32_t s) {
    const auto p1 = static_cast<float>(depthAxis.valueToPosition(static_cast<double>(s)));
    const auto p2 = static_cast<float>(depthAxis.valueToPosition(static_cast<double>(s) + 1.0));
    const float d = p2 - p1;
    return DepthSlot{p1 - d / 2.0F + 2.0F * d / 7.0F, p2 - d / 2.0F - 2.0F * d / 7.0F};
}

/// Where a series' solids stand in the scene: between zFront and zBack of its depth slot, from
/// the floor corner, in one style.
struct DepthSlot3D {
    kes::Factory3D& factory;
    kes::Style3D* style;
    const kes::Vector3D& floor;
    float zFront;
    float zBack;
};

/// A piece of an area as a prism through the slot; a piece below the baseline (side < 0) is
/// walked backwards, so that its face winds as the others do.
void addAreaPrism(std::span<const POINT> piece, int32_t side, const DepthSlot3D& slot) {
    if (doubledArea(piece) == 0) return;
    std::vector<float> xyz;
    xyz.reserve(piece.size() * 3);
    const auto addVertex = [&](const POINT& p) {
        xyz.push_back(static_cast<float>(p.x) + slot.floor.x);
        xyz.push_back(static_cast<float>(p.y) + slot.floor.y);
        xyz.push_back(slot.zFront);
    };
    if (side < 0)
        std::for_each(piece.rbegin(), piece.rend(), addVertex);
    else
        std::for_each(piece.begin(), piece.end(), addVertex);
    kes::Polygon3D* face = slot.factory.createPolygonFromPoints(xyz, slot.style);
    face->extrude(kes::Vector3D(0.0F, 0.0F, slot.zBack - slot.zFront), false);
}

/// The line as a ribbon through the slot, one group of faces for the series.
void addRibbon(const DrawableSeries& drawable, const Plot& plot, std::span<const POINT> points,
               const DepthSlot3D& slot) {
    kes::Factory3D& factory = slot.factory;
    const kes::Vector3D& floor = slot.floor;
    kes::Group3D* ribbon = factory.createGroup();
    for (size_t i = 1; i < points.size(); ++i) {
        POINT first = points[i - 1];
        POINT second = points[i];
        if (drawable.clipSegment(&plot, first, second) == SegmentClip::Hidden) continue;
        if (first.x == second.x && first.y == second.y) continue;
        const kes::Vector3D a(static_cast<float>(first.x) + floor.x, static_cast<float>(first.y) + floor.y,
                              0);
        const kes::Vector3D b(static_cast<float>(second.x) + floor.x, static_cast<float>(second.y) + floor.y,
                              0);
        const kes::Vector3D aFront(a.x, a.y, slot.zFront);
        const kes::Vector3D aBack(a.x, a.y, slot.zBack);
        const kes::Vector3D bBack(b.x, b.y, slot.zBack);
        // One face of either orientation, so that the ribbon shows from both sides.
        ribbon->add(*factory.createParallelogramAt(aFront, aBack, bBack, slot.style));
        ribbon->add(*factory.createParallelogramAt(bBack, aBack, aFront, slot.style));
    }
}

}  // namespace

void LineSeries::draw3D(Plot* plot) {
    const Chart& owner = *chart();
    const Axis* depthAxis = owner.getAxisByType(static_cast<uint32_t>(kes::KSAxisTypetag::Z1));
    if (depthAxis == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    const bool area = isAreaForm(owner.form);
    const int32_t rotation =
        kes::normalizeAngleTenths(static_cast<int32_t>(plot->wallValue(Plot::RotationY)), 0);
    const bool firstToLast = rotation >= 901 && rotation <= 2699;
    const kes::Vector3D floor = plot->sceneMin();
    kes::Factory3D& factory = plot->scene().factory();
    std::vector<POINT> points;
    const int32_t n = seriesCount();
    for (int32_t step = 0; step < n; ++step) {
        const int32_t k = firstToLast ? step : n - 1 - step;
        DataSeries& s = *series(k);
        points.assign(static_cast<size_t>(s.data().count()), POINT{0, 0});
        for (int32_t i = 0; i < s.data().count(); ++i) plot->getPoint(&s, i, points[static_cast<size_t>(i)]);
        const DepthSlot slot = depthSlot(*depthAxis, k);
        const float zFront = floor.z + slot.front;
        const float zBack = floor.z + slot.back;
        // A slot without depth has no ribbon or prism to build.
        if (!(zBack != zFront) || !std::isfinite(zBack - zFront)) continue;
        const DepthSlot3D slot3D{factory, factory.styles().add(seriesPen(s), seriesBrush(s)), floor, zFront,
                                 zBack};
        if (area) {
            buildAreaPieces(plot, &s, 0, 0, points, true, [&](std::span<const POINT> piece, int32_t side) {
                addAreaPrism(piece, side, slot3D);
            });
            continue;
        }
        addRibbon(*this, *plot, points, slot3D);
    }
}

StackedLineSeries::StackedLineSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, true) {}

namespace {

/// The running positive and negative sums of the series below, per point index: stacking costs
/// series times points.
class RunningSums {
  public:
    explicit RunningSums(int32_t points)
        : positive_(static_cast<size_t>(points), 0.0), negative_(static_cast<size_t>(points), 0.0) {}

    /// The sum of the series below at j, plus the series' own value there (0 without a point).
    double cumulative(const DataSeries& series, int32_t j) const {
        return positive_[static_cast<size_t>(j)] + negative_[static_cast<size_t>(j)] + valueAt(series, j);
    }
    /// Adds the series to the sums below the next one.
    void add(const DataSeries& series) {
        for (int32_t j = 0; j < series.data().count() && j < static_cast<int32_t>(positive_.size()); ++j) {
            const double v = valueAt(series, j);
            if (v > 0)
                positive_[static_cast<size_t>(j)] += v;
            else
                negative_[static_cast<size_t>(j)] += v;
        }
    }

  private:
    static double valueAt(const DataSeries& series, int32_t j) {
        return j < series.data().count() ? series.data().point(j).value().get() : 0.0;
    }

    std::vector<double> positive_;
    std::vector<double> negative_;
};

/// A sum as its share of the whole stack at j, where a percent axis puts 100 % at 1; a stack
/// that sums to 0 gives 0.
double shareOfStack(DrawableSeries& drawable, double sum, int32_t j) {
    const double total = drawable.getStackTotal(j);
    return total == 0 ? 0 : sum / total;
}

}  // namespace

void StackedLineSeries::draw(Plot* plot, int32_t ox, int32_t oy, kes::KSVect* out, kes::KSText* text) {
    if (seriesCount() == 0) return;
    const Chart& owner = *chart();
    const int32_t n = computeMaxPointCount();
    std::vector<POINT> band(static_cast<size_t>(n) * 2, POINT{0, 0});
    const std::span<POINT> upper(band.data(), static_cast<size_t>(n));
    const std::span<POINT> lower(band.data() + n, static_cast<size_t>(n));
    const DataSeries& first = *series(0);
    const kes::KSSeriesTypetag firstType = first.type.get();
    const bool bands = firstType == kes::KSSeriesTypetag::Area ||
                       static_cast<uint32_t>(firstType) == code(DrawingType::StackedArea) ||
                       isAreaForm(owner.form);
    const Axis& valueAxis = *first.getPlotAxis();
    const bool vertical = DataSeries::isVerticalAxisType(&valueAxis);
    // A baseline or sum without position (0 on a logarithmic axis) lies at the axis minimum.
    const int32_t atMinimum = valueAxis.valueToPosition(valueAxis.minimum());
    int32_t base = valueAxis.valueToPosition(areaBaselineValue(first, true));
    if (base == kNoPosition) base = atMinimum;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked;
    RunningSums sums(n);
    for (int32_t k = 0; k < seriesCount(); ++k) {
        DataSeries& s = *series(k);
        if (bands && k >= 1) std::reverse_copy(upper.begin(), upper.end(), lower.begin());
        for (int32_t j = 0; j < n; ++j) {
            double c = sums.cumulative(s, j);
            if (percent) c = shareOfStack(*this, c, j);
            POINT& p = upper[static_cast<size_t>(j)];
            plot->getValuePoint(&s, c, j, p);
            auto& along = vertical ? p.y : p.x;
            if (along == kNoPosition) along = atMinimum;
        }
        sums.add(s);
        if (bands) {
            if (k == 0) {
                std::reverse_copy(upper.begin(), upper.end(), lower.begin());
                for (POINT& p : lower) (vertical ? p.y : p.x) = base;
            }
            fillArea(plot, &s, ox, oy, band, false, seriesBrush(s), out);
        }
        drawPolyline(plot, ox, oy, upper, seriesPen(s), out);
        if (owner.form == ChartForm::LinesWithMarkers) drawMarkers(plot, ox, oy, upper, &s.marker(), out);
        if (s.labelContents.get() != 0)
            drawCentredLabels(owner, s, upper, plotAxisTextStyle(s), ox, oy, text);
    }
}

namespace {

/// A line of the slab: pairs of clipped points, equal points kept.
using SlabLine = std::vector<POINT>;

/// The six face groups of a stacked 3-D line chart, made before any face.
struct SlabGroups {
    kes::Group3D* bottom;
    kes::Group3D* top;
    kes::Group3D* leftEnds;
    kes::Group3D* rightEnds;
    kes::Group3D* backs;
    kes::Group3D* fronts;
};

/// The points of a slab line at depth z, in scene coordinates.
std::vector<kes::Point3D*> slabRow(kes::PointPool& pool, const SlabLine& source, const kes::Vector3D& floor,
                                   float z) {
    std::vector<kes::Point3D*> points;
    points.reserve(source.size());
    for (const POINT& p : source)
        points.push_back(
            pool.newPoint(static_cast<float>(p.x) + floor.x, static_cast<float>(p.y) + floor.y, z));
    return points;
}

/// The faces of one series' slab, between its line (front F, back B) and the line below it
/// (front G, back H), all in one style.
struct SlabFaces {
    kes::Factory3D& factory;
    kes::Style3D* style;
    const SlabGroups& groups;
    std::vector<kes::Point3D*> F;
    std::vector<kes::Point3D*> B;
    std::vector<kes::Point3D*> G;
    std::vector<kes::Point3D*> H;

    static void addFace(kes::Group3D* group, kes::Object3D* object) {
        if (group != nullptr && object != nullptr) group->add(*object);
    }
    void quad(kes::Group3D* group, kes::Point3D* a, kes::Point3D* b, kes::Point3D* c, kes::Point3D* d) const {
        addFace(group, factory.createQuadrangle(a, b, c, d, style, 0));
    }
    void triangle(kes::Group3D* group, kes::Point3D* a, kes::Point3D* b, kes::Point3D* c) const {
        addFace(group, factory.createTriangle(a, b, c, style, 0));
    }

    /// The faces of the piece between points i and j = i + 1 of both lines.
    void addSegment(size_t i, size_t j) const {
        const float upperI = F[i]->world.y;
        const float upperJ = F[j]->world.y;
        const float lowerI = G[i]->world.y;
        const float lowerJ = G[j]->world.y;
        const bool above = upperI > lowerI || upperJ > lowerJ;
        // The top turns the other way round from the bottom, so that both face out of the slab.
        if (above) {
            quad(groups.bottom, H[i], G[i], G[j], H[j]);
            quad(groups.top, B[i], B[j], F[j], F[i]);
        } else {
            quad(groups.bottom, H[i], H[j], G[j], G[i]);
            quad(groups.top, B[i], F[i], F[j], B[j]);
        }
        addSides(i, j, upperI, upperJ, lowerI, lowerJ);
    }

    /// The pieces between neighbouring points, then an end face at each end of the slab alone:
    /// between two pieces the slab goes on.
    void addSlab(size_t count) const {
        size_t first = count;
        size_t last = 0;
        for (size_t j = 1; j < count; ++j) {
            if (F[j - 1]->world.x == F[j]->world.x) continue;
            addSegment(j - 1, j);
            first = std::min(first, j - 1);
            last = j;
        }
        if (first >= last) return;
        addEnd(groups.leftEnds, first, true);
        addEnd(groups.rightEnds, last, false);
    }

    /// The end face at k; none where its upper and lower back corners are level.
    void addEnd(kes::Group3D* group, size_t k, bool left) const {
        const float backUpper = B[k]->world.y;
        const float backLower = H[k]->world.y;
        if (!(backUpper > backLower) && !(backUpper < backLower)) return;
        if ((backUpper > backLower) == left)
            quad(group, B[k], F[k], G[k], H[k]);
        else
            quad(group, B[k], H[k], G[k], F[k]);
    }

    /// The back and front faces; triangles where the lines meet at one end, none where at both.
    void addSides(size_t i, size_t j, float upperI, float upperJ, float lowerI, float lowerJ) const {
        const bool equalI = upperI == lowerI;
        const bool equalJ = upperJ == lowerJ;
        if (equalI && equalJ) return;
        if (equalI) {
            if (upperJ > lowerJ) {
                triangle(groups.backs, B[i], H[j], B[j]);
                triangle(groups.fronts, F[i], F[j], G[j]);
            } else {
                triangle(groups.backs, B[i], B[j], H[j]);
                triangle(groups.fronts, F[i], G[j], F[j]);
            }
        } else if (equalJ) {
            if (upperI > lowerI) {
                triangle(groups.backs, B[i], H[i], B[j]);
                triangle(groups.fronts, F[i], F[j], G[i]);
            } else {
                triangle(groups.backs, B[i], B[j], H[i]);
                triangle(groups.fronts, F[i], G[i], F[j]);
            }
        } else if (upperI > lowerI) {
            quad(groups.backs, B[i], H[i], H[j], B[j]);
            quad(groups.fronts, F[i], F[j], G[j], G[i]);
        } else {
            quad(groups.backs, B[i], B[j], H[j], H[i]);
            quad(groups.fronts, F[i], G[i], G[j], F[j]);
        }
    }
};

/// The series' line on top of the sums below it, as pairs of clipped points from its first point
/// to its last, as the flat area runs; a sum without position lies at atMinimum.
SlabLine stackedLine(DrawableSeries& drawable, const Plot& plot, const DataSeries& s, const RunningSums& sums,
                     bool percent, int32_t n, int32_t atMinimum) {
    const Axis& valueAxis = *s.getPlotAxis();
    const bool vertical = DataSeries::isVerticalAxisType(&valueAxis);
    SlabLine line;
    line.reserve(static_cast<size_t>(n) * 2);
    POINT previous{0, 0};
    for (int32_t j = 0; j < n; ++j) {
        double c = sums.cumulative(s, j);
        if (percent) c = shareOfStack(drawable, c, j);
        POINT point{plot.valueOffsetX(&s, c, j), plot.valueOffsetY(&s, c, j)};
        auto& along = vertical ? point.y : point.x;
        if (along == kNoPosition) along = atMinimum;
        if (j > 0) {
            POINT a = previous;
            POINT b = point;
            drawable.clipSegment(&plot, a, b);
            line.push_back(a);
            line.push_back(b);
        }
        previous = point;
    }
    return line;
}

}  // namespace

void StackedLineSeries::draw3D(Plot* plot) {
    if (seriesCount() == 0) return;
    const Chart& owner = *chart();
    kes::Factory3D& factory = plot->scene().factory();
    const kes::Vector3D floor = plot->sceneMin();
    const auto u = static_cast<float>(std::abs(requireCategoryAxis().getUnitLength()));
    const float depth = std::max(floor.z + u, plot->sceneMax().z);
    const float zFront = floor.z + 2.0F * u / 7.0F;
    const float zBack = depth - 2.0F * u / 7.0F;
    plot->setSceneMaxZ(depth);
    const SlabGroups groups{factory.createGroup(), factory.createGroup(), factory.createGroup(),
                            factory.createGroup(), factory.createGroup(), factory.createGroup()};
    // A slab without depth has no faces to build.
    if (!(zBack > zFront)) return;
    const bool percent = owner.subtype == ChartSubtype::PercentStacked3D;
    const int32_t n = computeMaxPointCount();
    RunningSums sums(n);
    SlabLine lowerLine;
    for (int32_t k = 0; k < seriesCount(); ++k) {
        const DataSeries& s = *series(k);
        kes::Style3D* style = factory.styles().add(seriesPen(s), seriesBrush(s));
        const Axis& valueAxis = *s.getPlotAxis();
        const bool vertical = DataSeries::isVerticalAxisType(&valueAxis);
        int32_t base = plot->valueOffsetY(&s, areaBaselineValue(s, false), 0);
        const int32_t atMinimum = valueAxis.rawPosition(valueAxis.minimum());
        if (base == kNoPosition) base = atMinimum;
        SlabLine line = stackedLine(*this, *plot, s, sums, percent, n, atMinimum);
        sums.add(s);
        if (k == 0) {
            lowerLine = line;
            for (POINT& p : lowerLine) (vertical ? p.y : p.x) = base;
        }
        kes::PointPool& pool = factory.pool();
        const SlabFaces faces{factory,
                              style,
                              groups,
                              slabRow(pool, line, floor, zFront),
                              slabRow(pool, line, floor, zBack),
                              slabRow(pool, lowerLine, floor, zFront),
                              slabRow(pool, lowerLine, floor, zBack)};
        faces.addSlab(std::min(line.size(), lowerLine.size()));
        lowerLine = std::move(line);
    }
}

}  // namespace charttovect
