/*
 * Turns the contour series into a 3-D surface of triangles and colours it by height. addSeries
 * parts the incoming series into grid rows and one colour source. draw3D then works in a fixed
 * order: it places the grid vertices, buildCells joins them into triangles, and cutIntoBands
 * splits those at the major ticks before it styles the pieces. Vertices and cuts both measure
 * height from plot.sceneMin().y, so the two must change together.
 */
#include "chart/series/contour_series.h"

#include <cstdlib>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot.h"
#include "foundation/error/exception.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/object3d.h"
#include "scene3d/plane3d.h"
#include "scene3d/point_pool.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

/// Triangles hide their third edge, the diagonal the two halves of a cell share.
constexpr uint32_t kHideDiagonal = 4;

/// A grid vertex, or none where its point has no position.
using GridPoint = kes::Point3D*;

// A triangle counts as flat only when planeNormal fails for two different orders of its corners;
// one success keeps it.
bool isFlat(const kes::Point3D& a, const kes::Point3D& b, const kes::Point3D& c) {
    kes::Vector3D normal;
    return !kes::Vector3D::planeNormal(a.world, b.world, c.world, normal) &&
           !kes::Vector3D::planeNormal(b.world, c.world, a.world, normal);
}

}  // namespace

ContourSeries::ContourSeries(Chart* chart, DrawingType drawingType)
    : DrawableSeries(chart, drawingType, false) {}

// Returning false keeps the colour series out of the base list, so its points do not enter
// computeMaxPointCount and cannot widen the grid. A later colour series is turned away too, and
// the first stays in use.
bool ContourSeries::addSeries(DataSeries* series) {
    const uint32_t type = series->typeValue();
    if (type == SeriesType::ContourColours) {
        if (colourSeries_ == nullptr) colourSeries_ = series;
        return false;
    }
    if (type == SeriesType::Contour) contourSeries_.append(series);
    return true;
}

void ContourSeries::draw(Plot* /*plot*/, int32_t /*x*/, int32_t /*y*/, kes::KSVect* /*out*/,
                         kes::KSText* /*text*/) {}

void ContourSeries::draw3D(Plot* plot) {
    if (colourSeries_ == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    // A chart need not have a depth axis; without one the rows have no place.
    Axis* depth = chart()->getAxisByType(static_cast<uint32_t>(kes::KSAxisTypetag::Z1));
    if (depth == nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    const float ux = static_cast<float>(std::abs(requireCategoryAxis().getUnitLength()));
    const float uz = static_cast<float>(std::abs(depth->getUnitLength()));

    kes::Scene3D& scene = plot->scene();
    kes::Factory3D& factory = scene.factory();
    const kes::Vector3D& low = plot->sceneMin();
    kes::Group3D& surface = *factory.createGroup();

    const int32_t m = computeMaxPointCount();
    const int32_t n = contourSeries_.count();
    // Entries start as null, and one that stays null marks a missing vertex for buildCells.
    std::vector<GridPoint> grid(static_cast<size_t>(n) * static_cast<size_t>(m), nullptr);
    for (int32_t k = 0; k < n; ++k) {
        DataSeries* row = contourSeries_.get(k);
        for (int32_t i = 0; i < m; ++i) {
            const int32_t offset = plot->offsetY(row, i);
            // A point without position would stand far above the surface; its cells are left out.
            if (offset == kNoPosition) continue;
            grid[static_cast<size_t>(k) * m + i] = factory.pool().newPoint(
                static_cast<float>(i) * ux + low.x, static_cast<float>(offset) + low.y,
                static_cast<float>(k) * uz + low.z);
        }
    }
    buildCells(factory, surface, grid, n, m);
    cutIntoBands(*plot, surface);
}

void ContourSeries::buildCells(kes::Factory3D& factory, kes::Group3D& surface,
                               const std::vector<kes::Point3D*>& grid, int32_t n, int32_t m) {
    auto at = [&](int32_t k, int32_t i) { return grid[static_cast<size_t>(k) * m + i]; };
    kes::Style3D* style = factory.styles().defaultStyle();
    for (int32_t k = n - 2; k >= 0; --k) {
        for (int32_t i = 1; i < m; ++i) {
            kes::Point3D* a = at(k + 1, i - 1);
            kes::Point3D* b = at(k + 1, i);
            kes::Point3D* c = at(k, i);
            kes::Point3D* d = at(k, i - 1);
            // One missing corner drops the whole cell, so a single gap inside the grid removes the
            // four cells around it.
            if (a == nullptr || b == nullptr || c == nullptr || d == nullptr) continue;
            kes::Group3D& cell = *factory.createGroup();
            surface.add(cell);
            // The cell folds along the diagonal with the greater height difference, and a tie goes
            // to BD. With a at height 10 and the other corners at 0, AC differs by 10 and BD by 0,
            // so AC is chosen.
            const bool alongAC = std::abs(c->world.y - a->world.y) > std::abs(d->world.y - b->world.y);
            // Corner order matters: the shared diagonal must run from the third corner back to the
            // first, because that is the edge kHideDiagonal hides.
            kes::Point3D* halves[2][3] = {{b, c, d}, {d, a, b}};
            if (alongAC) {
                halves[0][0] = a, halves[0][1] = b, halves[0][2] = c;
                halves[1][0] = c, halves[1][1] = d, halves[1][2] = a;
            }
            for (auto& half : halves) {
                // A cell of no width or depth has no face to show.
                if (isFlat(*half[0], *half[1], *half[2])) continue;
                kes::Triangle3D* triangle =
                    factory.createTriangle(half[0], half[1], half[2], style, kHideDiagonal);
                triangle->visibility = static_cast<int32_t>(kes::FigureVisibility::Always);
                cell.add(*triangle);
            }
        }
    }
}

void ContourSeries::cutIntoBands(Plot& plot, kes::Group3D& surface) {
    if (contourSeries_.count() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    DataSeries* first = contourSeries_.get(0);
    Axis* axis = first->getPlotAxis();
    const float y0 = plot.sceneMin().y;
    const float y1 = plot.sceneMax().y;
    auto heightOf = [&](double value) { return static_cast<float>(plot.valueOffsetY(first, value, 0)) + y0; };

    const auto& ticks = axis->ticks();
    int32_t majors = 0;
    for (int32_t t = 0; t < ticks.count(); ++t) {
        const AxisTick& tick = *ticks.get(t);
        if (!tick.major) continue;
        // Counted before the position test, because the band list is sized by every major tick,
        // including one that makes no cut.
        ++majors;
        if (plot.valueOffsetY(first, tick.value, 0) == kNoPosition) continue;
        const float h = heightOf(tick.value);
        kes::Point3D p0(0.0f, h, 0.0f);
        kes::Point3D p1(0.0f, h, 1000.0f);
        kes::Point3D p2(1000.0f, h, 0.0f);
        surface.split(kes::Plane3D(&p0, &p1, &p2), nullptr);
    }
    if (majors == 0) return;

    kes::Style3DTable& styles = plot.scene().factory().styles();
    std::vector<Band> bands(static_cast<size_t>(majors) + 1);
    // Three major ticks give four bands, two of them at the ends. For the end bands bandOf reads
    // only the front's high and the back's low, so the zeros here have no effect.
    bands.front() = Band{0.0f, y0, styles.defaultStyle()};
    bands.back() = Band{y1, 0.0f, styles.defaultStyle()};
    const AxisTick* previous = nullptr;
    size_t next = 1;
    for (int32_t t = 0; t < ticks.count(); ++t) {
        const AxisTick& tick = *ticks.get(t);
        // The last tick closes a band even when it is minor. With major ticks 0, 10 and 20 and a
        // last minor tick 25, bands 1 to 3 become 0 to 10, 10 to 20 and 20 to 25, the third
        // replacing the back entry.
        if (!tick.major && t != ticks.count() - 1) continue;
        if (previous != nullptr && next < bands.size()) {
            bands[next] = Band{heightOf(previous->value), heightOf(tick.value),
                               bandStyle(styles, static_cast<int32_t>(next - 1))};
            ++next;
        }
        previous = &tick;
    }
    assignBandStyles(surface, bands);
}

kes::Style3D* ContourSeries::bandStyle(kes::Style3DTable& styles, int32_t band) const {
    const DataSet& colours = colourSeries_->data();
    // This check also keeps the remainder below from dividing by zero. With 3 colour points, band
    // 4 takes point 1.
    if (colours.count() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const kes::Style* style = colours.point(band % colours.count()).getTextStyle();
    if (style == nullptr) return styles.defaultStyle();
    const kes::Pen* pen = style->getPen();
    if (pen != nullptr && pen->isNull()) pen = nullptr;
    const kes::Brush* fill = style->getBrush();
    if (fill != nullptr && (fill->isNone() || chart()->form == ChartForm::ContourOutlines)) fill = nullptr;
    return styles.add(pen, fill);
}

}  // namespace charttovect
