#pragma once
// A chart stage wired to recorders and fed through the chart messages, as the chunk source feeds
// it, with what the series kinds drew kept in numbers.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "chart/ks_chart_to_ks_vect.h"
#include "support/recorders/log_recorder.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "support/stage_fixture.h"
#include "vector/shape/varc.h"

namespace chartkinds {

/// The chart types, subtypes, forms and series types that the tests of the kinds write.
inline constexpr uint32_t kColumnChart = 2;
inline constexpr uint32_t kPieChart = 7;
inline constexpr uint32_t kRadarChart = 12;
inline constexpr uint32_t kContourChart = 14;
inline constexpr uint32_t kScatterChart = 16;
inline constexpr uint32_t kBubbleChart = 17;
inline constexpr uint32_t kStockChart = 23;
inline constexpr uint32_t k3D = 0x2;
inline constexpr uint32_t kSplitPie = 0x1001;
inline constexpr uint32_t kPieGrid = 0x2001;
inline constexpr uint32_t kMarkersOnlyScatter = 0x4004001;
inline constexpr uint32_t kPieOfPie = 0x2400018;
inline constexpr uint32_t kBarOfPie = 0x2500019;
inline constexpr uint32_t kPie = 256;
inline constexpr uint32_t kExplosions = 257;
inline constexpr uint32_t kContour = 14;

/// A plot 2000 wide and 1600 high inside the chart's frame of one unit: a pie of radius 800
/// centred on (2001, 1801).
inline constexpr RECT kPlot{1000, 1000, 3000, 2600};

/// A section of 8000 by 6000 units at 1000 units per inch, upright.
class SectionInfo : public figeng::testing::SectionFacts {
  public:
    SectionInfo() {
        bounds = {0, 0, 8000, 6000};
        currentItem = 1;
    }
    /// The value in plain decimals.
    uint32_t formatNumber(double value, uint32_t format, char16_t* buffer, uint32_t bufferSize,
                          uint32_t* colour, uint32_t* charAttribute) override;
};

/// An arc as a pie call drew it.
struct DrawnArc {
    POINT centre;
    int32_t radius;
    float start;
    float sweep;
    uint32_t fill;
};

/// Keeps the pies, circles and rectangles in numbers besides the shared log.
class ShapeRecorder : public figeng::testing::VectRecorder {
  public:
    void pie(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush,
             const kes::TransformedObject* xf) override;
    void circle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen, const kes::Brush* brush,
                const kes::TransformedObject* xf) override;

    std::vector<DrawnArc> pies;
    /// Centre x, centre y and radius of each circle.
    std::vector<std::array<int32_t, 3>> circles;
};

/// The chart stage with its section, outputs and log.
class ChartStage {
  public:
    ChartStage();
    ~ChartStage();

    kes::KSChart& chart() noexcept { return stage; }

    /// beginChart, type, subtype and form, and a plot fixed at (x, y) of width by height.
    void begin(uint32_t type, uint32_t subtype, uint32_t form, RECT plot);
    /// A series of type with one value for each point (NaN: an empty point), a solid pen and fill
    /// of colour.
    void series(uint32_t number, uint32_t type, std::initializer_list<double> values,
                uint32_t colour = 0x336699);
    /// Bubble sizes of the series being written, after its values.
    void bubbleSizes(std::initializer_list<double> sizes);
    void category(std::initializer_list<double> values);
    /// A category axis of the type.
    void categoryAxis(kes::KSAxisTypetag type);
    /// The depth axis of the series.
    void depthAxis();
    /// Ends the series being written, before the chart's other scopes.
    void endSeries();
    /// An axis of type and class with the given scale.
    void axis(kes::KSAxisTypetag type, kes::KSAxisClasstag axisClass, double minimum, double maximum,
              double major);
    /// endChart: builds, lays out and draws.
    void end();

    figeng::testing::LogRecorder log;
    SectionInfo info;
    ShapeRecorder vect;
    figeng::testing::TextRecorder text;
    charttovect::KSChartToKSVect stage{&log, nullptr};

  private:
    bool seriesOpen_ = false;
};

}  // namespace chartkinds
