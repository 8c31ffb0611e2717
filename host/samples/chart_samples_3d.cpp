// Charts in three dimensions: every solid as columns and as bars, series in depth, stacks, lines
// and areas, gridlines on the walls, a plot turned to the left and one seen in perspective.

#include <initializer_list>
#include <string_view>

#include "samples/chart_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

/// Line chart subtypes and forms in three dimensions.
constexpr uint32_t kStacked3D = 0x42;
constexpr uint32_t kPercentStacked3D = 0x82;
constexpr uint32_t kSeriesInDepth = 0x10002;
constexpr uint32_t kAreaForm = 0x4000B;

/// Solids of 3-D bars and columns, the chart's form.
namespace Solid {
constexpr uint32_t Box = 1;
constexpr uint32_t Cylinder = 2;
constexpr uint32_t Cone = 3;
constexpr uint32_t Pyramid = 4;
constexpr uint32_t EightSided = 7;
/// Each bar a slice of one cone or pyramid whose apex stands at the largest value.
constexpr uint32_t CutCone = 41;
constexpr uint32_t CutPyramid = 42;
}  // namespace Solid

/// Seen from 20 degrees above, turned 30 degrees to the right.
constexpr uint32_t kElevation = 20;
constexpr uint32_t kRotation = 30;
/// Tick marks outside the plot.
constexpr uint32_t kTicksOutside = 2;

constexpr std::initializer_list<std::u16string_view> kQuarters = {u"Q1", u"Q2", u"Q3", u"Q4"};
constexpr std::initializer_list<std::u16string_view> kRegions = {u"North", u"South", u"West"};

/// Three regions' sales over four quarters, in thousands.
void regionalSales(ChartWriter& c, uint32_t seriesType) {
    c.series(seriesType, u"North", {42, 48, 55, 61}, colourOf(0));
    c.series(seriesType, u"South", {35, 39, 36, 44}, colourOf(1));
    c.series(seriesType, u"West", {20, 28, 33, 30}, colourOf(2));
}

/// Where the viewer of a page stands: elevation and rotation in whole degrees, a perspective angle
/// in degrees or 0 for a parallel view.
struct View {
    uint32_t elevation = kElevation;
    uint32_t rotation = kRotation;
    uint32_t perspective = 0;
};

/// The walls, and a value axis of the scale whose major ticks have marks outside the plot and
/// gridlines across the walls.
void wallsAndValues(ChartWriter& c, const View& view, Scale scale) {
    c.walls(view.elevation, view.rotation, kStandardWalls, view.perspective);
    scale.majorTicks = kTicksOutside;
    c.axis(AxisType::Y1, AxisClass::Value, scale);
    c.gridlines(AxisType::Y1);
}

/// The regions' sales over the quarters as bars or columns, with a title and a legend.
void salesPage(DocumentBuilder& doc, uint32_t kind, uint32_t subtype, uint32_t solid,
               std::u16string_view title, const Scale& scale, const View& view = {}) {
    chartPage(doc, kind, subtype, solid, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        wallsAndValues(c, view, scale);
        c.categories(kQuarters);
        if (subtype == kSeriesInDepth) c.depthAxis(kRegions);
        regionalSales(c, SeriesType::OfChart);
    });
}

constexpr Scale kSales{0, 70, 10};
constexpr Scale kStackedSales{0, 150, 25};
constexpr Scale kShares{{}, {}, {}, kPercent};

void solidBars(DocumentBuilder& doc, uint32_t kind, uint32_t solid, std::u16string_view title) {
    salesPage(doc, kind, kClustered3D, solid, title, kSales);
}

/// Energy by source over five years as areas, one behind the other or stacked.
void areas(DocumentBuilder& doc, uint32_t subtype, std::u16string_view title, Scale scale) {
    chartPage(doc, ChartKind::Line, subtype, kAreaForm, [&](ChartWriter& c) {
        c.title(title);
        c.legend(kLegendRight);
        wallsAndValues(c, {}, scale);
        c.categories({u"2019", u"2020", u"2021", u"2022", u"2023"});
        if (subtype == kPlain3D) c.depthAxis({u"Wind", u"Solar", u"Gas"});
        c.series(SeriesType::Area, u"Wind", {18, 22, 27, 30, 34}, colourOf(0));
        c.series(SeriesType::Area, u"Solar", {8, 11, 15, 19, 24}, colourOf(6));
        c.series(SeriesType::Area, u"Gas", {40, 36, 33, 30, 26}, colourOf(3));
    });
}

}  // namespace

void chart3DBoxColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::Box, u"Sales as boxes");
}
void chart3DCylinderColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::Cylinder, u"Sales as cylinders");
}
void chart3DConeColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::Cone, u"Sales as cones");
}
void chart3DPyramidColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::Pyramid, u"Sales as pyramids");
}
void chart3DEightSidedColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::EightSided, u"Sales as eight-sided prisms");
}
void chart3DCutConeColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::CutCone, u"Sales as slices of one cone");
}
void chart3DCutPyramidColumns(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Column, Solid::CutPyramid, u"Sales as slices of one pyramid");
}

void chart3DBoxBars(DocumentBuilder& doc) { solidBars(doc, ChartKind::Bar, Solid::Box, u"Sales as boxes"); }
void chart3DCylinderBars(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Bar, Solid::Cylinder, u"Sales as cylinders");
}
void chart3DConeBars(DocumentBuilder& doc) { solidBars(doc, ChartKind::Bar, Solid::Cone, u"Sales as cones"); }
void chart3DPyramidBars(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Bar, Solid::Pyramid, u"Sales as pyramids");
}
void chart3DEightSidedBars(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Bar, Solid::EightSided, u"Sales as eight-sided prisms");
}
void chart3DCutConeBars(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Bar, Solid::CutCone, u"Sales as slices of one cone");
}
void chart3DCutPyramidBars(DocumentBuilder& doc) {
    solidBars(doc, ChartKind::Bar, Solid::CutPyramid, u"Sales as slices of one pyramid");
}

void chart3DSeriesInDepth(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Column, kSeriesInDepth, Solid::Box, u"Sales by region, one row each", kSales);
}

void chart3DStackedColumns(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Column, kStacked3D, Solid::Box, u"Sales by quarter, stacked", kStackedSales);
}
void chart3DPercentColumns(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Column, kPercentStacked3D, Solid::Box, u"Share of sales by quarter", kShares);
}
void chart3DStackedBars(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Bar, kStacked3D, Solid::Box, u"Sales by quarter, stacked", kStackedSales);
}
void chart3DPercentBars(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Bar, kPercentStacked3D, Solid::Box, u"Share of sales by quarter", kShares);
}

void chart3DLines(DocumentBuilder& doc) {
    chartPage(doc, ChartKind::Line, kPlain3D, kDefaultForm, [&](ChartWriter& c) {
        c.title(u"Visitors per month");
        c.legend(kLegendRight);
        wallsAndValues(c, {}, {0, 1200, 200});
        c.categories({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"});
        c.depthAxis({u"Museum", u"Gallery", u"Zoo"});
        c.series(SeriesType::Line, u"Museum", {420, 510, 640, 800, 950, 1100}, colourOf(0));
        c.series(SeriesType::Line, u"Gallery", {300, 280, 390, 450, 430, 620}, colourOf(1));
        c.series(SeriesType::Line, u"Zoo", {700, 760, 690, 880, 1020, 980}, colourOf(2));
    });
}

void chart3DAreas(DocumentBuilder& doc) { areas(doc, kPlain3D, u"Energy by source", {0, 50, 10}); }
void chart3DStackedAreas(DocumentBuilder& doc) {
    areas(doc, kStacked3D, u"Energy by source, stacked", {0, 100, 20});
}
void chart3DPercentAreas(DocumentBuilder& doc) {
    // Given up to 120 %, so that a stack that reaches its whole shows against the axis.
    areas(doc, kPercentStacked3D, u"Share of energy by source", {0, 1.2, 0.2, kPercent});
}

void chart3DTurnedLeft(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Column, kClustered3D, Solid::Box, u"Sales, turned to the left", kSales,
              {kElevation, 330, 0});
}
void chart3DPerspective(DocumentBuilder& doc) {
    salesPage(doc, ChartKind::Column, kClustered3D, Solid::Box, u"Sales in perspective", kSales,
              {kElevation, kRotation, 30});
}

}  // namespace figeng::host::samples
