// The pie series: its slices, labels and grids drawn flat, and its pies in three dimensions.
// Split pies are drawn beside it.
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
#include "chart/series/pie_series_parts.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/circles.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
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

using pieparts::along;
using pieparts::kCentred;
using pieparts::largestOf;
using pieparts::valuesOf;

namespace {

// Bits of PieFormat::flags. The first affects flat pies only, since build3DPie passes its own
// direction.
constexpr uint32_t kCounterClockwise = 0x4;
constexpr uint32_t kFixedCentre = 0x8;
constexpr uint32_t kFixedRadius = 0x10;

constexpr int32_t kArcSegments = 1800;
/// The start of the turn: straight up on a screen whose y grows downward.
constexpr float kTop = 4.712389f;

// The brush is a function-local static, so callers may hand out its address for as long as the
// program runs.
const kes::Brush& greyFill() {
    static const kes::Brush grey(0x7F7F7F, 0);
    return grey;
}

RECT squareAround(POINT centre, int32_t half) {
    return RECT{kes::subtractSaturated(centre.x, half), kes::subtractSaturated(centre.y, half),
                kes::addSaturated(centre.x, half), kes::addSaturated(centre.y, half)};
}

// A negative amount shrinks the rectangle; drawDoughnut relies on this for the overlap of its
// rings.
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
    // Without a space there is no word boundary to wrap at, so a narrower limit is not tried.
    if (!hasSpace(label.text())) return;
    int64_t width = label.getRotatedWidth();
    int64_t height = label.getRotatedHeight();
    // A label of 500 by 20 is limited to 400; if it then lays out as 390 by 40, the next limit is
    // 312. The test on height keeps a label without height out of the loop.
    while (height >= 1 && width >= 4 * height) {
        label.setMaxWidth(kes::saturateToInt32(width * 8 / 10));
        label.layout(nullptr);
        const int64_t narrowed = label.getRotatedWidth();
        height = label.getRotatedHeight();
        if (narrowed < height) {
            // Clearing the limit goes back to the unlimited width, not to the width of the step
            // before.
            label.clearMaxWidth();
            label.layout(nullptr);
            return;
        }
        // A layout that no longer gets narrower would repeat the same limit for ever.
        if (narrowed == width) return;
        width = narrowed;
    }
}

}  // namespace

namespace pieparts {

// Signs are kept here; layoutPieSlices takes the magnitudes itself.
std::vector<double> valuesOf(const DataSet& set) {
    std::vector<double> values(static_cast<size_t>(set.count()));
    for (int32_t i = 0; i < set.count(); ++i) values[static_cast<size_t>(i)] = set.point(i).value().get();
    return values;
}

/// The largest value of the first n points of the set; ERROR_INDEX_OUT_OF_RANGE when it has fewer.
double largestOf(const DataSet& set, int32_t n) {
    double m = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (i >= set.count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
        // The first value seeds the maximum, so a set of negative values gives a negative result,
        // which callers treat as no explosion. With n = 0 the result is 0.
        m = i == 0 ? set.point(i).value().get() : std::max(m, set.point(i).value().get());
    }
    return m;
}

// The point at the given distance from (x, y). As y grows downward, angle 0 with distance 50 moves
// 50 to the right and angle pi/2 moves 50 down. Offsets are truncated toward zero before they are
// added.
POINT along(int32_t x, int32_t y, float angle, double distance) {
    return POINT{kes::addSaturated(x, kes::truncToInt32(std::cos(angle) * distance)),
                 kes::addSaturated(y, kes::truncToInt32(std::sin(angle) * distance))};
}

}  // namespace pieparts

PieSeries::PieSeries(Chart* chart, DrawingType drawingType) : DrawableSeries(chart, drawingType, false) {}

PieSeries::~PieSeries() = default;

// Sorts a series by its type: pies are collected in the order they arrive, while of each helper
// type the first is kept and later ones are ignored. The result is true only for a series that is
// itself drawn as a pie.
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

// With y growing downward, +1 turns clockwise on the screen and -1 counter-clockwise.
int32_t PieSeries::direction() const { return (chart()->pieFormat.flags & kCounterClockwise) != 0 ? -1 : 1; }

// Flat drawing.

void PieSeries::draw(Plot* plot, int32_t x, int32_t y, kes::KSVect* out, kes::KSText* /*text*/) {
    // Settles radius, centre, discs, label texts and start angle in that order, then hands over to
    // the drawing method for the subtype and form. The helpers read first_, second_ and
    // startAngle_, so these have to be set before the dispatch.
    if (pieSeries_.count() == 0) kes::throwError(kes::ERROR_INVALID_STATE);
    const PieFormat& format = chart()->pieFormat;
    DataSeries& first = *pieSeries_.get(0);
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();

    int32_t r =
        (format.flags & kFixedRadius) != 0 ? kes::saturateToInt32(format.a) : std::min(width, height) / 2;
    // Labels of a pie stand outside its rim, so a computed radius gives up a fifth for them: a
    // plot of 400 by 300 gives 150, then 120. A fixed radius is taken as it is.
    if ((format.flags & kFixedRadius) == 0 && first.labelContents.get() != 0)
        r = kes::mulDivSaturated(r, 8, 10);
    POINT centre{kes::addSaturated(x, width / 2), kes::addSaturated(y, height / 2)};
    // A fixed centre replaces the computed one entirely, so the offsets x and y do not apply to
    // it.
    if ((format.flags & kFixedCentre) != 0) centre = POINT{format.centreX, format.centreY};
    // Both discs are set afresh on each call; for a split pie layoutPieSplit then overwrites them,
    // and r counts there only when the radius is fixed.
    first_ = PieDisc{centre.x, centre.y, r};
    second_ = PieDisc{};

    const ChartSubtype subtype = chart()->subtype;
    const ChartForm form = chart()->form;
    if (subtype == ChartSubtype::SplitPie) {
        layoutPieSplit(width, height, centre.x, centre.y, r, (format.flags & kFixedRadius) != 0,
                       kes::saturateToInt32(chart()->pieSplit.a), kes::saturateToInt32(chart()->pieSplit.b),
                       first_, second_);
    }
    prepareLabels();
    // The angle is in tenths of a degree, added to straight up: 900 gives pi/2 + 3 pi/2, a start
    // that points right.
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
        // Only this single pie passes the explosions to drawPie; the pies of a grid are drawn
        // without them.
        drawPie(first, first.data(), explosion_ != nullptr ? &explosion_->data() : nullptr, first_,
                startAngle_, *out, nullptr);
    }
}

// The returned texts are dropped here. The drawing code asks the DataSet for its labels without
// passing a chart, so draw and draw3D both run this pass before any label is read.
void PieSeries::prepareLabels() {
    for (DataSeries* series : pieSeries_.items()) {
        if (series->labelContents.get() == 0) continue;
        for (int32_t i = 0; i < series->data().count(); ++i) series->getPointLabel(i, chart());
    }
}

// Builds a label in the style of the series' axis, or in the series' own label style when it has
// no axis. It is laid out before it is returned, because callers measure its rotated size or draw
// it straight away.
std::unique_ptr<kes::TextLabel> PieSeries::makeLabel(DataSeries& series, const char16_t* text) const {
    auto label =
        std::make_unique<kes::TextLabel>(std::u16string_view(text), chart()->text(), chart()->getXDirection(),
                                         chart()->getYDirection(), 1.0f, 0, 0);
    label->setWrap();
    if (Axis* axis = series.plotAxis()) {
        label->setStyle(&axis->axisStyle());
    } else {
        label->setStyle(&series.labelStyle);
    }
    // Layout comes last, so that it takes the wrapping and the style into account.
    label->layout(nullptr);
    return label;
}

// A point that carries a source index is filled by that index instead of its position, so it keeps
// its style when it is moved to another set. Index -1 stands for the fill of the pie format.
const kes::Brush* PieSeries::sliceFill(const DataPoint& point, int32_t index) const {
    int32_t styleIndex = index;
    if (point.sourceIndex().isSet()) {
        if (point.sourceIndex().get() == -1) return &chart()->pieFormat.fill;
        styleIndex = point.sourceIndex().get();
    }
    return styleFill(styleIndex);
}

// Grey stands in when there is no style series or the style has no brush, so the result is never
// null. An index outside an existing style series is an error, not a reason for grey.
const kes::Brush* PieSeries::styleFill(int32_t index) const {
    if (styleSeries_ == nullptr) return &greyFill();
    const DataSet& styles = styleSeries_->data();
    if (index < 0 || index >= styles.count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const kes::Style* style = styles.point(index).getTextStyle();
    const kes::Brush* brush = style != nullptr ? style->getBrush() : nullptr;
    return brush != nullptr ? brush : &greyFill();
}

// Draws one pie slice by slice, each with its label. When explosions are given, the set needs a
// value for each point, or largestOf throws before anything is drawn.
void PieSeries::drawPie(DataSeries& owner, const DataSet& points, const DataSet* explosions,
                        const PieDisc& disc, float a, kes::KSVect& out, Edge* edge) {
    const int32_t n = points.count();
    int32_t radius = disc.radius;
    // The radius shrinks by the largest explosion, so that the slice moved farthest still ends on
    // the disc: with radius 100 and a largest explosion of 20, slices have radius 80 and move by
    // up to 20.
    if (explosions != nullptr) radius = explodedRadius(disc.radius, largestOf(*explosions, n));
    // An explosion of the whole radius or more leaves no room for any slice.
    if (radius <= 0 || n == 0) return;
    const kes::Pen* pen = seriesPen(owner);
    const std::vector<PieSlice> slices = layoutPieSlices(valuesOf(points), a, direction());
    for (int32_t i = 0; i < n; ++i) {
        const PieSlice& slice = slices[static_cast<size_t>(i)];
        POINT centre{disc.cx, disc.cy};
        // A single slice is the whole pie, and moving it would only shift the pie off its centre.
        // The offset is a percentage of the full disc radius, not of the reduced one.
        if (explosions != nullptr && n > 1) {
            centre = along(disc.cx, disc.cy, slice.mid,
                           static_cast<double>(disc.radius) * explosions->point(i).value().get() / 100.0);
        }
        const kes::VArc arc(centre, slice.start, slice.sweep, radius, radius, 0.0f, false, false);
        // The edge is taken from the last slice before the test for an empty share, so it is set
        // even when that slice is not drawn. An early return above leaves it untouched.
        if (edge != nullptr && i == n - 1) {
            edge->start = arc.getStartPoint();
            edge->end = arc.getEndPoint();
            edge->valid = true;
        }
        // Written as a negation so that a share that is not a number is skipped too; such a slice
        // gets no label either.
        if (!(slice.share > 0)) continue;
        out.pie(arc, pen, sliceFill(points.point(i), i), nullptr);

        const char16_t* text = points.getPointLabel(i);
        if (text == nullptr) continue;
        const std::unique_ptr<kes::TextLabel> label = makeLabel(owner, text);
        narrowLabel(*label);
        // The label of a lone slice goes in the middle of the pie. Others stand at 8/7 of the
        // radius along the slice's middle direction, anchored on the side facing the slice so that
        // the text runs outward.
        if (n == 1) {
            label->draw(centre.x, centre.y, kCentred, nullptr);
        } else {
            const POINT at =
                along(centre.x, centre.y, slice.mid, static_cast<double>(int64_t{radius} * 8 / 7));
            label->draw(at.x, at.y, anchorCode(pieLabelAnchor(slice.mid)), nullptr);
        }
    }
}

// Draws the rings from the hole outward, the first series innermost. All rings have the same
// width, what the hole leaves of the radius divided by their number: radius 100, hole 50 percent
// and two rings give rings from 50 to 75 and from 75 to 100.
void PieSeries::drawDoughnut(std::span<DataSeries* const> rings, const PieDisc& disc, float a0,
                             kes::KSVect& out) {
    const int32_t n = static_cast<int32_t>(rings.size());
    if (n == 0) return;
    // The hole is a percentage of the radius; 0 counts as not set and gives 50.
    const int32_t hole = chart()->pieFormat.b != 0 ? kes::saturateToInt32(chart()->pieFormat.b) : 50;
    // An empty explosion set counts as none.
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
        // Only the outermost ring explodes, since inner slices would move into the ring around
        // them.
        const bool explodedRing = exploded && k == n - 1;
        for (int32_t j = 0; j < points.count(); ++j) {
            const PieSlice& slice = slices[static_cast<size_t>(j)];
            // Empty slices are passed over before the explosion is looked up, so they need no
            // explosion value.
            if (!(slice.share > 0)) continue;
            RECT sliceInner = inner;
            RECT sliceOuter = outer;
            if (explodedRing) {
                if (j >= explosions->count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
                const POINT moved =
                    along(centre.x, centre.y, slice.mid,
                          static_cast<double>(disc.radius) * explosions->point(j).value().get() / 100.0);
                // The moved slice is rebuilt around its own centre from hollow, k and ringWidth,
                // so the overlap of the unmoved rings does not enter into it.
                sliceInner =
                    squareAround(moved, kes::addSaturated(hollow, kes::multiplySaturated(k, ringWidth)));
                sliceOuter = grown(sliceInner, ringWidth);
            }
            // The inner arc runs from end back to start and the outer one from start to end, so
            // that the two join into one closed outline. Running both the same way would make the
            // outline cross itself.
            kes::VPoly outline;
            outline.addArc(kes::VArc(sliceInner.left, sliceInner.top, sliceInner.right, sliceInner.bottom,
                                     slice.end, slice.start, 0.0f, false, false),
                           kArcSegments);
            outline.addArc(kes::VArc(sliceOuter.left, sliceOuter.top, sliceOuter.right, sliceOuter.bottom,
                                     slice.start, slice.end, 0.0f, false, false),
                           kArcSegments);
            // The fill goes by the slice's place j; a point's source index plays no part in a
            // ring.
            out.polygon(kes::pointSpan(outline.points(), outline.pointCount()), seriesPen(ring), styleFill(j),
                        nullptr);

            const char16_t* text = points.getPointLabel(j);
            if (text == nullptr) continue;
            const std::unique_ptr<kes::TextLabel> label = makeLabel(ring, text);
            // The centre is read back from the slice's square, so the label follows an exploded
            // slice.
            const POINT middle{midpointOf(sliceInner.left, sliceInner.right),
                               midpointOf(sliceInner.top, sliceInner.bottom)};
            // Half way across the ring: hollow 50, width 25 and k = 1 give 12 + 50 + 25 = 87. A
            // ring with a single point has its label at the centre instead.
            const double d =
                points.count() > 1 ? ringWidth / 2 + int64_t{hollow} + int64_t{k} * ringWidth : 0;
            const POINT at = along(middle.x, middle.y, slice.mid, d);
            label->draw(at.x, at.y, kCentred, nullptr);
        }
        // The next ring starts a fiftieth of a ring width inside this one; for widths below 50 the
        // division gives 0 and the rings just touch.
        inner = grown(outer, -overlap);
    }
}

// Draws one pie or doughnut for each series. The layout returns as many centres as there are
// series, in the same order, so one index serves both.
void PieSeries::drawGrid(int32_t width, int32_t height, POINT centre, kes::KSVect& out) {
    grid_ = layoutPieGrid(pieSeries_.count(), centre.x, centre.y, width, height);
    const bool doughnut = chart()->form == ChartForm::Doughnut;
    for (size_t i = 0; i < grid_.centres.size(); ++i) {
        DataSeries* series = pieSeries_.get(static_cast<int32_t>(i));
        const PieDisc disc{grid_.centres[i].x, grid_.centres[i].y, grid_.radius};
        if (doughnut) {
            // The lone series is passed as a span of one and is therefore the outermost ring, so
            // drawDoughnut applies the explosion series to each doughnut of the grid.
            drawDoughnut(std::span<DataSeries* const>(&series, 1), disc, startAngle_, out);
        } else {
            drawPie(*series, series->data(), nullptr, disc, startAngle_, out, nullptr);
        }
    }
}

// Three dimensions.

void PieSeries::draw3D(Plot* plot) {
    // The pies lie flat in the x-z plane, so the scene's depth has to hold a whole diameter. It is
    // set from the radius before any solid is built.
    if (pieSeries_.count() == 0) kes::throwError(kes::ERROR_INVALID_STATE);
    const PieFormat& format = chart()->pieFormat;
    const int32_t width = plot->getWidth();
    const int32_t height = plot->getHeight();
    const int32_t n = pieSeries_.count();
    int32_t r = std::min(width, height) / 2;
    if ((format.flags & kFixedRadius) != 0) {
        r = kes::saturateToInt32(format.a);
    } else if (n > 1) {
        // Only the radius is wanted here, so the centre passed in does not matter.
        r = layoutPieGrid(n, 0, 0, width, height).radius;
    }
    const kes::Vector3D& low = plot->sceneMin();
    const kes::Vector3D& high = plot->sceneMax();
    const int32_t cx = kes::truncToInt32((low.x + high.x) / 2.0f);
    // One radius behind the front of the scene, so that the rim starts at low.z; the depth set
    // below is the matching diameter.
    const int32_t cz = kes::truncToInt32(static_cast<float>(r) + low.z);
    plot->setSceneMaxZ(static_cast<float>(2 * int64_t{r}) + low.z);

    prepareLabels();
    if (chart()->subtype == ChartSubtype::PieGrid3D) {
        // The rows of the grid run along z here, so the y of each centre is a depth.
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

// Builds the solids of one pie, then its labels, and adds the solids to their group last, in the
// order orderPieSolids gives. Here cx and cz are the centre in the x-z plane, and r is the radius
// before any explosion is taken off.
void PieSeries::build3DPie(Plot& plot, DataSeries& series, float cx, float cz, float r) {
    kes::Factory3D& factory = plot.scene().factory();
    const DataSet& points = series.data();
    const int32_t n = points.count();
    const float y0 = plot.sceneMin().y;
    float radius = r;
    if (explosion_ != nullptr) {
        // This also checks that the explosion set has at least n values, which the lookup by j in
        // the loop below depends on.
        const double m = largestOf(explosion_->data(), n);
        if (m > 0) radius = r - static_cast<float>(m) * r / 100.0f;
    }
    // An explosion of the whole radius or more leaves no room for any slice.
    if (!(radius > 0) || n == 0) return;
    const float thickness = radius * 0.125f;

    kes::Group3D* group = factory.createGroup();
    // The turn starts at pi/2 and runs backwards whatever the format's angle and direction are.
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
        // The slices run backwards, so end is below start and this sweep is positive: the solid is
        // built from end up to start. The first of two equal slices goes from -pi/2 to pi/2 with a
        // sweep of pi.
        const float sweep = a - end;
        // Skipped slices leave solids shorter than the point list. Solids and mids are therefore
        // filled together, and an index into one is valid for the other.
        if (sweep == 0.0f || isSliver(a, end, radius, sweep)) continue;
        kes::Element3D* solid =
            factory.createSectorSolidY(kes::Vector3D{sx, y0, sz}, radius, radius, thickness, end, sweep,
                                       style, chart()->detailLevel()->stepCount);
        solids.push_back(solid);
        // Brings the direction into [0, 2 pi), the range orderPieSolids expects.
        mids.push_back(kes::normalizeAngle(slice.mid, 0.0f));
    }

    // Labels go by point, not by solid, so a slice without a solid still gets its label.
    for (int32_t j = 0; j < n; ++j) {
        const char16_t* text = points.getPointLabel(j);
        if (text == nullptr || *text == u'\0') continue;
        // The factory is given the label's address, so the label is kept in labels3D_ to outlive
        // this call, unlike the flat labels, which are gone once drawn.
        labels3D_.push_back(makeLabel(series, text));
        kes::TextLabel& label = *labels3D_.back();
        const float mid = slices[static_cast<size_t>(j)].mid;
        // Measured from the full radius r, so labels stay clear of exploded slices too. A lone
        // slice has its label at the centre.
        const float d = n > 1 ? static_cast<float>(label.getRotatedHeight()) + r : 0.0f;
        kes::Label3D* placed = factory.createLabel(
            kes::Vector3D{cx + std::cos(mid) * d, thickness, cz + std::sin(mid) * d}, kCentred, &label);
        // Shifts the label by its larger side, scaled by the sine of its direction: a label of 60
        // by 12 at pi/2 gets -60, and one at 0 is not shifted.
        placed->dy = -kes::truncToInt32(
            std::sin(mid) * static_cast<float>(std::max(label.getRotatedWidth(), label.getRotatedHeight())));
    }

    for (int32_t index : orderPieSolids(mids)) group->add(*solids[static_cast<size_t>(index)]);
}

// True when both ends of the arc truncate to the same whole coordinates, so that the slice has no
// visible width. At radius 100, the angles 1.0 and 0.998 both give (54, 84).
bool PieSeries::isSliver(float a, float end, float radius, float sweep) {
    // A slice of the whole turn also starts where it ends; only a thin one is left out.
    if (std::fabs(sweep) >= kes::kPi) return false;
    return kes::truncToInt32(std::cos(a) * radius) == kes::truncToInt32(std::cos(end) * radius) &&
           kes::truncToInt32(std::sin(a) * radius) == kes::truncToInt32(std::sin(end) * radius);
}

}  // namespace charttovect
