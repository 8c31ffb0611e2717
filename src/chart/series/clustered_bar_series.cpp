#include "chart/series/clustered_bar_series.h"

#include <algorithm>
#include <cmath>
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
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/ks_vect.h"

namespace charttovect {

namespace {

using Type = kes::KSAxisTypetag;

/// Label placement bits of the label contents.
constexpr uint32_t kLabelBeyondEnd = 16;
constexpr uint32_t kLabelAtBase = 32;
constexpr uint32_t kLabelInsideEnd = 64;

bool isXType(Type type) { return type == Type::X1 || type == Type::X2; }
bool isYType(Type type) { return type == Type::Y1 || type == Type::Y2; }

int32_t stepOffset(int32_t start, int32_t i, int32_t unit, int32_t direction) {
    return kes::saturateToInt32(int64_t{start} + int64_t{direction} * i * unit);
}

BarShape shapeOfForm(ChartForm form) {
    switch (form) {
        case ChartForm::Boxes:
            return BarShape::Box;
        case ChartForm::Cylinders:
            return BarShape::Cylinder;
        case ChartForm::Cones:
            return BarShape::Cone;
        case ChartForm::Pyramids:
            return BarShape::Pyramid;
        case ChartForm::EightSidedBars:
            return BarShape::Cylinder;
        case ChartForm::SharedCones:
            return BarShape::Cone;
        case ChartForm::SharedPyramids:
            return BarShape::Pyramid;
        default:
            return BarShape::Nothing;
    }
}

bool formDropsOutline(ChartForm form) { return form == ChartForm::Cylinders || form == ChartForm::Cones; }

}  // namespace

ClusteredBarSeries::ClusteredBarSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, false) {}

namespace {

/// Whether the drawable stands as columns (values along y), after checking its axis pair. A stock
/// chart's volumes, which reach the bars by the candlestick flags, stand as columns under the prices.
bool standsAsColumns(const DrawableSeries& bars) {
    const kes::KSSeriesTypetag type = bars.series(0)->type.get();
    const bool columns = type == kes::KSSeriesTypetag::Column || type == kes::KSSeriesTypetag::StockExtra;
    const Type plot = bars.plotAxisType().get();
    const Type category = bars.categoryAxisType().get();
    const bool fits = columns ? isYType(plot) && isXType(category) : isXType(plot) && isYType(category);
    if (!fits) kes::throwError(kes::ERROR_INVALID_STATE);
    return columns;
}

/// The data label of a bar; value and base are the clamped ends along the value direction,
/// middle the bar's centre across it.
void drawBarLabel(const Chart& chart, DataSeries& series, int32_t i, bool columns, int32_t value,
                  int32_t base, int32_t middle, int32_t ox, int32_t oy, kes::KSText* text) {
    const uint32_t contents = series.labelContents.get();
    if (contents == 0 || series.data().point(i).isEmpty()) return;
    const char16_t* label = series.getPointLabel(i, const_cast<Chart*>(&chart));
    if (label == nullptr) return;
    SeriesLabel drawn(chart, text, label, plotAxisTextStyle(series), false);
    if (columns) {
        const int32_t h = drawn.height();
        int32_t y = midpointOf(value, base);
        if ((contents & kLabelBeyondEnd) != 0)
            y = kes::addSaturated(value, h);
        else if ((contents & kLabelAtBase) != 0)
            y = kes::subtractSaturated(base, h);
        else if ((contents & kLabelInsideEnd) != 0)
            y = kes::subtractSaturated(value, h);
        drawn.draw(middle, kes::addSaturated(y, oy), kLabelCentred);
        return;
    }
    const int32_t w = drawn.width();
    int32_t x = midpointOf(value, base);
    if ((contents & kLabelBeyondEnd) != 0)
        x = kes::subtractSaturated(value, w / 2);
    else if ((contents & kLabelAtBase) != 0)
        x = kes::addSaturated(base, w / 2);
    else if ((contents & kLabelInsideEnd) != 0)
        x = kes::addSaturated(value, w / 2);
    drawn.draw(kes::addSaturated(x, ox), middle, kLabelCentred);
}

/// A bar in device units: value and base are its clamped ends along the value direction, plot-relative;
/// near and far its edges across it, with the plot's origin.
struct PlacedBar {
    DataSeries* series;
    int32_t point;
    int32_t value;
    int32_t base;
    int32_t near;
    int32_t far;
};

}  // namespace

void ClusteredBarSeries::draw(Plot* plot, int32_t ox, int32_t oy, kes::KSVect* out, kes::KSText* text) {
    if (seriesCount() == 0) return;
    const bool columns = standsAsColumns(*this);
    const Chart& owner = *chart();
    const int32_t unit = std::abs(requireCategoryAxis().getUnitLength());
    const ClusterWidths widths =
        clusterWidths(seriesCount(), gapShare(owner.view.barGap()), overlapShare(owner.view.barOverlap()),
                      static_cast<float>(unit));
    const bool reversed = requireCategoryAxis().isReversed();
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();
    const int32_t halfGap = widths.gapWidth / 2;
    // Columns advance to the right and bars upward; a reversed category axis turns both round.
    int32_t start = 0;
    int32_t direction = 0;
    if (columns) {
        start = reversed ? kes::addSaturated(ox, kes::subtractSaturated(width, halfGap))
                         : kes::addSaturated(ox, halfGap);
        direction = reversed ? -1 : 1;
    } else {
        start = reversed ? kes::addSaturated(oy, halfGap)
                         : kes::addSaturated(oy, kes::subtractSaturated(height, halfGap));
        direction = reversed ? 1 : -1;
    }
    const int32_t advance = kes::subtractSaturated(widths.barWidth, widths.overlapWidth);
    // Every bar goes down before any label, so that no bar of a later series covers a label.
    std::vector<PlacedBar> bars;
    for (DataSeries* series : allSeries()) {
        const double baseline = barBaseline(*series);
        const int32_t points = series->data().count();
        for (int32_t i = 0; i < points; ++i) {
            const int32_t near = stepOffset(start, i, unit, direction);
            const int32_t far = kes::addSaturated(near, direction * widths.barWidth);
            int32_t value = columns ? plot->pointY(series, i) : plot->pointX(series, i);
            if (value == kNoPosition) continue;
            int32_t base = columns ? plot->valueY(series, baseline, i) : plot->valueX(series, baseline, i);
            const int32_t extent = columns ? height : width;
            value = std::clamp(value, 0, extent);
            base = std::clamp(base == kNoPosition ? (columns ? height : 0) : base, 0, extent);
            bars.push_back(PlacedBar{series, i, value, base, near, far});
        }
        start = kes::addSaturated(start, direction * advance);
    }
    for (const PlacedBar& bar : bars) {
        if (bar.value == bar.base) continue;
        const kes::Pen* pen = seriesPen(*bar.series);
        const kes::Brush* brush = seriesBrush(*bar.series);
        if (columns) {
            out->rectangle(bar.near, kes::addSaturated(bar.value, oy), bar.far,
                           kes::addSaturated(bar.base, oy), pen, brush, nullptr);
        } else {
            out->rectangle(kes::addSaturated(bar.base, ox), bar.far, kes::addSaturated(bar.value, ox),
                           bar.near, pen, brush, nullptr);
        }
    }
    for (const PlacedBar& bar : bars) {
        drawBarLabel(owner, *bar.series, bar.point, columns, bar.value, bar.base,
                     midpointOf(bar.near, bar.far), ox, oy, text);
    }
}

namespace {

/// One 3-D style per series, in series order; round solids go without outline.
std::vector<kes::Style3D*> seriesStyles(const DrawableSeries& bars, kes::Scene3D& scene, ChartForm form) {
    std::vector<kes::Style3D*> styles;
    for (const DataSeries* series : bars.allSeries()) {
        const kes::Pen* pen = formDropsOutline(form) ? nullptr : seriesPen(*series);
        styles.push_back(scene.factory().styles().add(pen, seriesBrush(*series)));
    }
    return styles;
}

/// The largest offset of any positioned point along the value direction, at least 0: where the
/// shared apex of forms 41 and 42 lies.
float sharedApex(const DrawableSeries& bars, const Plot& plot, bool columns) {
    int32_t largest = 0;
    for (const DataSeries* series : bars.allSeries()) {
        for (int32_t i = 0; i < series->data().count(); ++i) {
            const int32_t offset = columns ? plot.offsetY(series, i) : plot.offsetX(series, i);
            if (offset != kNoPosition) largest = std::max(largest, offset);
        }
    }
    return static_cast<float>(largest);
}

bool sharesApex(ChartForm form) {
    return form == ChartForm::SharedCones || form == ChartForm::SharedPyramids;
}

/// The sizes that both 3-D layouts share.
struct Bars3D {
    float w = 0;
    float half = 0;
    float offset = 0;
    float depth = 0;
    float halfDepth = 0;
    float zGap = 0;
    uint32_t segments = 8;
};

/// sideBySide is the number of bars that stand next to each other in a category: the gap is a
/// share of the category's width, whatever stands behind.
Bars3D bars3D(const DrawableSeries& bars, const Plot& plot, float sideBySide, float unit) {
    const Chart& chart = *bars.chart();
    const float g = gapShare(chart.view.barGap());
    const float gapPerCluster = sideBySide * g / (1.0F - g);
    Bars3D sizes;
    sizes.w = unit / (sideBySide + gapPerCluster);
    sizes.half = sizes.w / 2.0F;
    sizes.offset = sizes.w * gapPerCluster / 2.0F;
    sizes.segments = bars.getSolidSegments(kes::truncToInt32(sizes.w));
    const int32_t depthPercent = chart.view.depth() == 0 ? 100 : chart.view.depth();
    sizes.depth = static_cast<float>(depthPercent) / 100.0F * sizes.w;
    sizes.halfDepth = sizes.depth / 2.0F;
    sizes.zGap = static_cast<float>(plot.wallValue(Plot::GapDepth)) / 100.0F * sizes.depth / 2.0F;
    return sizes;
}

/// What every solid of one 3-D drawing shares.
struct BarScene {
    kes::Scene3D& scene;
    kes::Factory3D& factory;
    /// The scene's minimum corner, where the floor and the first category start.
    kes::Vector3D floor;
    BarShape shape;
    ChartForm form;
    /// The segments of round solids, or 0 for the count their size gives.
    uint32_t fixedSegments;
    /// The category axis's step.
    float unit;
};

/// A solid of length h along its axis, as wide as a bar and as deep as the bar's depth (half of
/// each from its centre line, pyramids the whole).
void setBarSpan(BarSolid& solid, const BarScene& bars, const Bars3D& sizes, float h) {
    const bool pyramid = bars.shape == BarShape::Pyramid;
    solid.across = pyramid ? sizes.w : sizes.half;
    solid.deep = pyramid ? sizes.depth : sizes.halfDepth;
    solid.length = h;
    solid.cutStart = 0;
    solid.cutEnd = h;
    solid.segments = bars.fixedSegments != 0 ? bars.fixedSegments : sizes.segments;
}

/// A solid waiting for its turn: the scene draws its faces in the order they were made, so the
/// solids go in from the farthest to the nearest.
struct PendingSolid {
    BarSolid solid;
    kes::Style3D* style;
};

/// The middle of a solid's base.
kes::Vector3D baseMiddle(const PendingSolid& pending) {
    const BarSolid& solid = pending.solid;
    return solid.corner + kes::Vector3D(solid.axis == kes::SolidAxis::Y ? solid.extents.x / 2.0F : 0.0F,
                                        solid.axis == kes::SolidAxis::X ? solid.extents.y / 2.0F : 0.0F,
                                        solid.extents.z / 2.0F);
}

void addFromTheBack(const BarScene& bars, const Plot& plot, std::vector<PendingSolid>& solids,
                    std::initializer_list<WorldAxis> axes) {
    const Viewpoint viewer = viewpointOf(plot.chooseProjection(), plot.scene());
    sortFromTheBack(solids, viewer, axes, baseMiddle);
    for (const PendingSolid& pending : solids)
        addBarSolid(bars.factory, bars.shape, pending.solid, pending.style);
}

/// Columns with each series in a row of its own along the depth axis, each solid in the middle of
/// its row.
void drawSeriesInDepth(DrawableSeries& drawable, Plot& plot, const BarScene& bars, float depthUnit) {
    const kes::Vector3D& floor = bars.floor;
    const Bars3D sizes = bars3D(drawable, plot, 1.0F, bars.unit);
    const std::vector<kes::Style3D*> styles = seriesStyles(drawable, bars.scene, bars.form);
    const float apex = sharesApex(bars.form) ? sharedApex(drawable, plot, true) : 0.0F;
    std::vector<PendingSolid> solids;
    for (int32_t k = 0; k < drawable.seriesCount(); ++k) {
        const DataSeries* s = drawable.series(k);
        const float middle = static_cast<float>(k) * depthUnit + depthUnit / 2.0F + floor.z;
        const int32_t points = s->data().count();
        for (int32_t i = 0; i < points; ++i) {
            const int32_t top = plot.offsetY(s, i);
            if (top == kNoPosition) continue;
            const auto h = static_cast<float>(top);
            const float x = static_cast<float>(i) * bars.unit + sizes.offset + floor.x;
            BarSolid solid;
            solid.axis = kes::SolidAxis::Y;
            solid.corner = kes::Vector3D(x, floor.y, middle - sizes.halfDepth);
            solid.extents = kes::Vector3D(sizes.w, h, sizes.depth);
            solid.centre = kes::Vector3D(x + sizes.half, floor.y, middle);
            setBarSpan(solid, bars, sizes, h);
            solid.apex = sharesApex(bars.form) ? apex : h;
            solids.push_back(PendingSolid{solid, styles[static_cast<size_t>(k)]});
        }
    }
    addFromTheBack(bars, plot, solids, {AlongZ, AlongX});
}

/// Bars or columns side by side within each category, from the value baseline.
void drawClusters(DrawableSeries& drawable, Plot& plot, const BarScene& bars, bool columns) {
    const kes::Vector3D& floor = bars.floor;
    const Bars3D sizes = bars3D(drawable, plot, static_cast<float>(drawable.seriesCount()), bars.unit);
    plot.setSceneMaxZ(sizes.depth + 2.0F * sizes.zGap);
    const std::vector<kes::Style3D*> styles = seriesStyles(drawable, bars.scene, bars.form);
    const float apex = sharesApex(bars.form) ? sharedApex(drawable, plot, columns) : 0.0F;
    const int32_t points = drawable.computeMaxPointCount();
    std::vector<PendingSolid> solids;
    for (int32_t i = 0; i < points; ++i) {
        for (int32_t k = 0; k < drawable.seriesCount(); ++k) {
            const DataSeries* s = drawable.series(k);
            if (i >= s->data().count()) continue;
            const double baseline = barBaseline(*s);
            // Offsets are tested for having no position before they become floats.
            const int32_t rawTop = columns ? plot.offsetY(s, i) : plot.offsetX(s, i);
            const int32_t rawBase =
                columns ? plot.valueOffsetY(s, baseline, i) : plot.valueOffsetX(s, baseline, i);
            if (rawTop == kNoPosition || rawBase == kNoPosition) continue;
            const float shift = columns ? floor.y : floor.x;
            const float b = static_cast<float>(rawBase) + shift;
            const float h = static_cast<float>(rawTop) + shift - b;
            if (h == 0.0F) continue;
            // The scene minimum goes in before the category's step, as single precision rounds.
            const float slot = static_cast<float>(k) * sizes.w + sizes.offset;
            const float step = static_cast<float>(i) * bars.unit;
            BarSolid solid;
            if (columns) {
                const float x = slot + floor.x + step;
                solid.axis = kes::SolidAxis::Y;
                solid.corner = kes::Vector3D(x, b, sizes.zGap);
                solid.extents = kes::Vector3D(sizes.w, h, sizes.depth);
                solid.centre = kes::Vector3D(x + sizes.half, b, sizes.zGap + sizes.halfDepth);
            } else {
                const float y = slot + floor.y + step;
                solid.axis = kes::SolidAxis::X;
                solid.corner = kes::Vector3D(b, y, sizes.zGap);
                solid.extents = kes::Vector3D(h, sizes.w, sizes.depth);
                solid.centre = kes::Vector3D(b, y + sizes.half, sizes.zGap + sizes.halfDepth);
            }
            setBarSpan(solid, bars, sizes, h);
            // The shared apex lies at the largest offset, counted from the bar's own base.
            solid.apex = sharesApex(bars.form) ? apex - static_cast<float>(rawBase) : h;
            solids.push_back(PendingSolid{solid, styles[static_cast<size_t>(k)]});
        }
    }
    addFromTheBack(bars, plot, solids, {AlongZ, columns ? AlongX : AlongY});
}

}  // namespace

void ClusteredBarSeries::draw3D(Plot* plot) {
    if (seriesCount() == 0) return;
    const Chart& owner = *chart();
    const ChartForm form = owner.form;
    const bool columns = series(0)->type.get() == kes::KSSeriesTypetag::Column;
    const auto unit = static_cast<float>(std::abs(requireCategoryAxis().getUnitLength()));
    const kes::Vector3D floor = plot->sceneMin();
    kes::Scene3D& scene = plot->scene();
    const BarScene bars{
        scene, scene.factory(), floor, shapeOfForm(form), form, form == ChartForm::EightSidedBars ? 8U : 0U,
        unit};
    if (owner.subtype == ChartSubtype::SeriesInDepth) {
        const Axis* depthAxis = owner.getAxisByType(static_cast<uint32_t>(Type::Z1));
        if (depthAxis == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
        if (!columns) return;
        drawSeriesInDepth(*this, *plot, bars, static_cast<float>(std::abs(depthAxis->getUnitLength())));
        return;
    }
    drawClusters(*this, *plot, bars, columns);
}

}  // namespace charttovect
