/*
 * Turns series values into offsets along the axes and draws the plot, flat or as a projected
 * scene. For a 3D chart, layout builds a new scene in a fixed order and projects it into figures,
 * and draw only paints those figures. For a flat chart, layout does nothing and draw paints the
 * child glyphs. The wall format steers both the walls and the projection, so it has to be set
 * before layout.
 */
#include "chart/plot/plot.h"

#include <algorithm>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/plot/no_position.h"
#include "chart/plot/plot_area.h"
#include "chart/series/drawable_series.h"
#include "foundation/error/exception.h"
#include "foundation/math/angles.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_chunker_info.h"
#include "layout/anchor.h"
#include "layout/glyph_pos.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/figure_set3d.h"
#include "scene3d/object3d.h"
#include "scene3d/projection3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"
#include "vector/style/border_style.h"

namespace charttovect {

namespace {

/// The forms whose solids are lit from the front with half the light.
bool isSolidForm(ChartForm form) {
    // The range test takes in whatever forms are numbered between Boxes and EightSidedBars, so a
    // form added there is lit as a solid too.
    return (form >= ChartForm::Boxes && form <= ChartForm::EightSidedBars) || form == ChartForm::LitForm11 ||
           form == ChartForm::LitForm12 || form == ChartForm::LitForm13 || form == ChartForm::SharedCones ||
           form == ChartForm::SharedPyramids;
}

// Consulted only in the first branch of setLight, so a form named here has an effect only if that
// branch takes it.
bool hasSpecularForm(ChartForm form) {
    return form == ChartForm::Cylinders || form == ChartForm::Cones || form == ChartForm::SharedCones ||
           form == ChartForm::SharedPyramids;
}

// Angles arrive in tenths of a degree, so kPi / 1800 turns them into radians: 300 tenths give
// about 0.5236.
constexpr float kPi = 3.1415927F;

}  // namespace

// Chart and area are kept as plain pointers and must outlive the plot. The scene exists from the
// start, so the scene box can be read before the first layout.
Plot::Plot(Chart* chart, PlotArea* area)
    : kes::MultiGlyph(chart->getXDirection(), chart->getYDirection()),
      chart_(chart),
      area_(area),
      scene_(std::make_unique<kes::Scene3D>()) {
    beginUpdate();
    setBorderRenderer(chart->borderRenderer());
}

Plot::~Plot() {
    // The figures belong to the scene.
    figureSet_.reset();
}

bool Plot::is3D() const { return chart_->is3D(); }

// Refers into the current scene. layout replaces that scene, so the reference must not be kept
// across a layout.
const kes::Vector3D& Plot::sceneMin() const noexcept { return scene_->corner1.world; }

const kes::Vector3D& Plot::sceneMax() const noexcept { return scene_->corner2.world; }

// buildWalls reads the box after the series are built, so a depth set during draw3D also moves the
// walls.
void Plot::setSceneMaxZ(float z) noexcept { scene_->corner2.world.z = z; }

// The plot axis if it runs horizontally, else the category axis: for columns that is the category
// axis, for bars the value axis. getVerticalAxis returns the other one of the pair. The series
// needs its plot axis bound already, as its type is read without a null test.
Axis* Plot::getHorizontalAxis(const DataSeries* series) const {
    Axis* plotAxis = series->getPlotAxis();
    return DataSeries::isVerticalAxisType(plotAxis->type()) ? series->getCategoryAxis() : plotAxis;
}

Axis* Plot::getVerticalAxis(const DataSeries* series) const {
    Axis* plotAxis = series->getPlotAxis();
    return DataSeries::isVerticalAxisType(plotAxis->type()) ? plotAxis : series->getCategoryAxis();
}

namespace {

/// The offset of point i along the axis: its tick on a discrete axis, else its value.
template <typename ByIndex, typename ByValue>
int32_t pointOffset(const Axis& axis, const DataSeries* series, int32_t i, ByIndex byIndex, ByValue byValue) {
    // A discrete axis places by index alone, so the data is not looked at and an empty point still
    // gets its tick.
    if (axis.isDiscrete()) return byIndex(i);
    const DataSet& data = series->data();
    if (i < 0 || i >= data.count()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const DataPoint& point = data.point(i);
    if (point.isEmpty()) return kNoPosition;
    // A point that is not empty but has no set value counts as 0.0 and gets a real place, unlike
    // an empty one.
    return byValue(point.value().isSet() ? point.value().get() : 0.0);
}

// Uses the axis's raw mappings; orientedPointOffset does the same with tickPosition and
// valueToPosition. Both go through pointOffset, so range and empty points are treated alike.
int32_t rawPointOffset(const Axis& axis, const DataSeries* series, int32_t i) {
    return pointOffset(
        axis, series, i, [&](int32_t index) { return axis.rawTickPosition(index); },
        [&](double value) { return axis.rawPosition(value); });
}

int32_t orientedPointOffset(const Axis& axis, const DataSeries* series, int32_t i) {
    return pointOffset(
        axis, series, i, [&](int32_t index) { return axis.tickPosition(index); },
        [&](double value) { return axis.valueToPosition(value); });
}

// The value comes from the caller, so no point is looked up and the series' data plays no part. A
// discrete axis ignores the value, any other axis ignores i.
int32_t rawValueOffset(const Axis& axis, double value, int32_t i) {
    return axis.isDiscrete() ? axis.rawTickPosition(i) : axis.rawPosition(value);
}

int32_t orientedValueOffset(const Axis& axis, double value, int32_t i) {
    return axis.isDiscrete() ? axis.tickPosition(i) : axis.valueToPosition(value);
}

}  // namespace

int32_t Plot::offsetX(const DataSeries* series, int32_t i) const {
    return rawPointOffset(*getHorizontalAxis(series), series, i);
}

int32_t Plot::offsetY(const DataSeries* series, int32_t i) const {
    return rawPointOffset(*getVerticalAxis(series), series, i);
}

int32_t Plot::valueOffsetX(const DataSeries* series, double value, int32_t i) const {
    return rawValueOffset(*getHorizontalAxis(series), value, i);
}

int32_t Plot::valueOffsetY(const DataSeries* series, double value, int32_t i) const {
    return rawValueOffset(*getVerticalAxis(series), value, i);
}

int32_t Plot::pointX(const DataSeries* series, int32_t i) const {
    return orientedPointOffset(*getHorizontalAxis(series), series, i);
}

int32_t Plot::pointY(const DataSeries* series, int32_t i) const {
    return orientedPointOffset(*getVerticalAxis(series), series, i);
}

int32_t Plot::valueX(const DataSeries* series, double value, int32_t i) const {
    return orientedValueOffset(*getHorizontalAxis(series), value, i);
}

int32_t Plot::valueY(const DataSeries* series, double value, int32_t i) const {
    return orientedValueOffset(*getVerticalAxis(series), value, i);
}

// Each coordinate is found on its own. For an empty point of a column series on a discrete
// category axis, x is a tick while y is kNoPosition, so both need testing before use.
void Plot::getPoint(const DataSeries* series, int32_t i, POINT& out) const {
    out = POINT{pointX(series, i), pointY(series, i)};
}

void Plot::getValuePoint(const DataSeries* series, double value, int32_t i, POINT& out) const {
    out = POINT{valueX(series, value, i), valueY(series, value, i)};
}

// All four edges count as inside: with a width of 100, x = 0 and x = 100 pass and 101 does not.
bool Plot::contains(const POINT& point) const {
    return point.x >= 0 && point.x <= getWidth() && point.y >= 0 && point.y <= getHeight();
}

void Plot::setWallFormat(const std::array<uint32_t, 7>& values, const std::array<const kes::Pen*, 3>& pens,
                         const std::array<const kes::Brush*, 3>& brushes) {
    wallFormat_ = values;
    // A null pen or brush keeps the one already held, whereas the seven numbers are replaced as a
    // whole. Index 0 is for the XY walls, 1 for XZ and 2 for YZ, as buildWalls reads them.
    for (size_t i = 0; i < pens.size(); ++i) {
        if (pens[i] != nullptr) wallPens_[i] = *pens[i];
        if (brushes[i] != nullptr) wallBrushes_[i] = *brushes[i];
    }
}

void Plot::drawSeries(const RECT& plotRect) {
    for (DrawableSeries* drawable : chart_->seriesList()->drawables()) {
        // A drawable whose series have no points is passed over, here as in buildSeries3D.
        if (drawable->computeMaxPointCount() > 0)
            drawable->draw(this, plotRect.left, plotRect.top, chart_->vect(), chart_->text());
    }
}

void Plot::drawBorder(const RECT& rect, const kes::RectBorderStyle* style) {
    if (style != nullptr)
        chart_->borderRenderer()->drawRectBorder(*style, rect.left, rect.top, rect.right, rect.bottom);
}

void Plot::drawBorderIfSet(const RECT& rect) {
    if (const kes::RectBorderStyle* style = borderStyle()) drawBorder(rect, style);
}

void Plot::layout() {
    if (!is3D()) return;
    // Each run builds its scene from nothing: the objects of the last run may point at labels
    // that the axes have since made again.
    figureSet_.reset();
    // The group belongs to the scene about to be replaced. Left set, the pointer would make
    // buildWalls return at once with a group that no longer exists.
    walls_ = nullptr;
    scene_ = std::make_unique<kes::Scene3D>();
    // The box comes first because the walls are measured from it. The walls precede the axes,
    // whose gridlines are inserted behind them, and the projection needs the finished scene.
    setSceneBox();
    buildSeries3D();
    buildWalls();
    buildAxes3D();
    project();
}

void Plot::setSceneBox() {
    // y runs up from the bottom of the plot area's content, so that the floor lies above the
    // band of the bottom axis.
    const kes::GlyphPos* entry = area_->plotEntry();
    // With a content height of 200, a plot top of 10 and a height of 150 running down, the bottom
    // is 160, and the box reaches from y = 40 up to y = 190.
    const int32_t contentHeight = area_->getContentHeight();
    const int32_t left =
        kes::alignX(entry->position.x, getWidth(), entry->anchor, kes::kTopLeftAnchor, getXDirection());
    const int32_t top =
        kes::alignY(entry->position.y, getHeight(), 0, entry->anchor, kes::kTopLeftAnchor, getYDirection());
    const int32_t right = left + getWidth() * getXDirection();
    const int32_t bottom = top + getHeight() * getYDirection();
    // The longest Z axis sets the depth. Without one it stays 0, and buildWalls then leaves out
    // the walls that extend in z.
    float depth = 0.0F;
    for (int32_t i = 0; i < area_->axisEntryCount(); ++i) {
        // The cast is unchecked, so axis entries must hold nothing but Axis glyphs.
        const auto* axis = static_cast<const Axis*>(area_->axisEntry(i)->glyph);
        const auto type = axis->type();
        if (type == kes::KSAxisTypetag::Z1 || type == kes::KSAxisTypetag::Z2)
            depth = std::max(depth, static_cast<float>(axis->length()));
    }
    scene_->corner1 =
        kes::Point3D(static_cast<float>(left), static_cast<float>(contentHeight - bottom), 0.0F);
    scene_->corner2 = kes::Point3D(static_cast<float>(right), static_cast<float>(contentHeight - top), depth);
}

void Plot::buildSeries3D() {
    for (DrawableSeries* drawable : chart_->seriesList()->drawables()) {
        if (drawable->computeMaxPointCount() > 0) drawable->draw3D(this);
    }
}

void Plot::buildAxes3D() {
    // Gridlines lie on the walls, so they go in right after them, before every series.
    kes::Group3D& gridlines = *scene_->factory().createGroup();
    // A pie chart has no wall group, and its gridline group then goes to the front of the scene.
    if (walls_ != nullptr)
        scene_->root().insertAfter(*walls_, gridlines);
    else
        scene_->root().insert(0, gridlines);
    for (Axis* axis : chart_->axes()) axis->draw3D(*scene_, &gridlines);
}

// Brings the rotation, which may be negative, into one full turn, so that standardWalls can
// compare it with 900, 1800 and 2700.
int32_t Plot::turnTenths() const {
    return kes::normalizeAngleTenths(static_cast<int32_t>(wallFormat_[RotationY]), 0);
}

uint32_t Plot::standardWalls() const {
    // The back, the floor and the side wall away from the viewer: the left one while the plot
    // turns to the right, the right one while it turns to the left, as the gridlines run.
    const int32_t t = turnTenths();
    // At 1000 tenths this picks kWallNearXY and kWallMinX, at 3300 tenths kWallFarXY and
    // kWallMaxX.
    const uint32_t back = t < 900 || t >= 2700 ? kWallFarXY : kWallNearXY;
    const uint32_t side = t < 1800 ? kWallMinX : kWallMaxX;
    return back | side | kWallFloor;
}

kes::Group3D* Plot::buildWalls() {
    if (chart_->type == ChartType::Pie) return nullptr;
    if (walls_ != nullptr) return walls_;
    kes::Factory3D& factory = scene_->factory();
    walls_ = factory.createGroup();
    // The series are already in the scene, so the walls are put at index 0 to come before them.
    scene_->root().insert(0, *walls_);
    uint32_t flags = wallFormat_[WallFlags];
    // The default is recognised by the whole value, before single bits are tested.
    if (flags == kWallsDefault) flags = standardWalls();
    // Even without walls the empty group stays in the scene, since buildAxes3D places the
    // gridlines after it.
    if (flags == 0) return walls_;
    std::array<kes::Style3D*, 3> styles{};
    for (size_t i = 0; i < styles.size(); ++i) {
        styles[i] = factory.styles().add(&wallPens_[i], &wallBrushes_[i]);
        // Walls take no part in the lighting that setLight chooses for the series.
        styles[i]->lit = false;
    }
    kes::Style3D* xy = styles[0];
    kes::Style3D* xz = styles[1];
    kes::Style3D* yz = styles[2];
    const kes::Vector3D m = sceneMin();
    const kes::Vector3D big = sceneMax();
    const float dx = big.x - m.x;
    const float dy = big.y - m.y;
    const float dz = big.z - m.z;
    // Takes a function rather than a rectangle, so that the factory makes nothing for a wall whose
    // flag is not set.
    const auto wall = [&](uint32_t flag, auto create) {
        if ((flags & flag) != 0) walls_->add(*create());
    };
    wall(kWallNearXY, [&] { return factory.createRectangleXY(m, dx, dy, 1.0F, xy); });
    // The opposite wall starts from the far corner with negative extents: in a box from 0 to 100
    // it runs from x = 100 back to 0, covering the same span as its partner.
    wall(kWallFarXY, [&] { return factory.createRectangleXY(big, -dx, -dy, -1.0F, xy); });
    // Without depth these four walls would have no area, so only the two XY walls remain possible.
    if (dz > 0) {
        wall(kWallMinX, [&] { return factory.createRectangleYZ(m, dy, dz, 1.0F, yz); });
        wall(kWallMaxX, [&] { return factory.createRectangleYZ(big, -dy, -dz, -1.0F, yz); });
        wall(kWallFloor, [&] { return factory.createRectangleXZ(m, dx, dz, 1.0F, xz); });
        wall(kWallMaxY, [&] { return factory.createRectangleXZ(big, -dx, -dz, -1.0F, xz); });
    }
    return walls_;
}

kes::Projection3D Plot::chooseProjection() const {
    kes::Projection3D projection;
    const kes::KSChunkerInfo* info = chart_->chunkerInfo();
    projection.mirrorX = info != nullptr && info->isFlippedX();
    // Mirrored unless the chunker info says y is flipped, and also when there is no info, because
    // the scene's y runs up from the bottom.
    projection.mirrorY = !(info != nullptr && info->isFlippedY());
    // The format stores unsigned numbers; the cast brings back negative angles, so 0xFFFFFED4
    // becomes -300.
    const auto perspective = static_cast<int32_t>(wallFormat_[PerspectiveAngle]);
    const auto elevation = static_cast<int32_t>(wallFormat_[Elevation]);
    const auto rotation = static_cast<int32_t>(wallFormat_[RotationY]);
    const uint32_t flags = wallFormat_[WallFlags];
    // The order of the tests is a ranking: a pie ignores the view flags, and the preset view wins
    // over the oblique one when both bits are set.
    if (chart_->type == ChartType::Pie) {
        // A grid of pies is always seen from a steep angle; a single pie from its elevation.
        projection.setTiltX(chart_->subtype == ChartSubtype::PieGrid3D
                                ? kPi / 3.0F
                                : static_cast<float>(elevation) * kPi / 1800.0F);
    } else if ((flags & kPresetView) != 0) {
        projection.setPresetView(1);
    } else if ((flags & kObliqueView) != 0) {
        projection.setOblique(elevation, rotation);
    } else if (perspective <= 0 && elevation == 0 && rotation == 0) {
        if (chart_->subtype == ChartSubtype::SeriesInDepth)
            projection.setPresetView(1);
        else
            projection.setCabinet();
    } else {
        projection.setPerspective(perspective, elevation, rotation);
    }
    return projection;
}

void Plot::project() {
    kes::Projection3D projection = chooseProjection();
    // The light has to be in the scene before the figure set is made from it.
    setLight();
    // The figure set gets a plain pointer to the scene, which is why layout and the destructor
    // drop the figures first.
    figureSet_ = std::make_unique<kes::FigureSet3D>(scene_.get());
    projection.project(*figureSet_);
}

void Plot::setLight() {
    kes::Lightsource3D* light = scene_->factory().createLightsource();
    // Light and ambient grey add up to full brightness, 0xAA + 0x55 = 0xFF. The solid forms split
    // it evenly instead, 0x7F + 0x7F = 0xFE.
    light->color = 0xAAAAAA;
    scene_->setAmbientGrey(0x55);
    const ChartForm form = chart_->form;
    const ChartType type = chart_->type;
    // The form is tested before the chart type here, so a chart with a solid or Area form gets
    // this light whatever its type.
    if (isSolidForm(form) || form == ChartForm::Area) {
        scene_->setAmbientGrey(0x7F);
        light->color = 0x7F7F7F;
        light->setDirection(0, 0, 1);
        if (hasSpecularForm(form)) light->specularIntensity = 100;
    } else if (type == ChartType::Contour) {
        // Only the ambient grey is raised; the light keeps the 0xAAAAAA set above.
        scene_->setAmbientGrey(0xAA);
        light->setDirection(-1, -1, 1);
        light->specularIntensity = 150;
    } else if (form == ChartForm::ScatterLines || form == ChartForm::LinesWithMarkers) {
        light->color = 0xFFFFFF;
        light->setDirection(0, -1, 0);
    } else if (type == ChartType::Pie) {
        light->setDirection(0, -1, 1);
    } else if (type == ChartType::Bubble) {
        light->setDirection(-1, -1, 1);
        light->specularIntensity = 120;
    } else {
        // Full ambient grey with a black light leaves no shading, so faces show their own colours
        // whichever way they turn.
        scene_->setAmbientGrey(0xFF);
        light->color = 0;
    }
}

void Plot::draw(int32_t x, int32_t y, uint32_t anchor) {
    const RECT rect =
        kes::anchorRect(x, y, getWidth(), getHeight(), anchor, getXDirection(), getYDirection());
    // Drawn before the check for figures, so a 3D plot that has not been laid out still shows its
    // border.
    drawBorderIfSet(rect);
    if (!is3D()) {
        drawChildren(kes::addSaturated(rect.left, getContentLeft()),
                     kes::addSaturated(rect.top, getContentTop()));
        return;
    }
    if (figureSet_ == nullptr) return;
    const kes::GlyphPos* entry = area_->plotEntry();
    const int32_t entryLeft =
        kes::alignX(entry->position.x, getWidth(), entry->anchor, kes::kTopLeftAnchor, getXDirection());
    const int32_t entryTop =
        kes::alignY(entry->position.y, getHeight(), 0, entry->anchor, kes::kTopLeftAnchor, getYDirection());
    RECT target;
    // The scene was built in the plot area's coordinates, so the target is the whole area and not
    // the plot's own rectangle. With rect.left 500, a plot 40 from the area's left and an area 300
    // wide, the target runs from 460 to 760.
    target.left = kes::subtractSaturated(rect.left, entryLeft);
    target.top = kes::subtractSaturated(rect.top, entryTop);
    target.right = kes::addSaturated(target.left, area_->getWidth());
    target.bottom = kes::addSaturated(target.top, area_->getHeight());
    figureSet_->draw(&target, chart_->vect(), nullptr);
}

}  // namespace charttovect
