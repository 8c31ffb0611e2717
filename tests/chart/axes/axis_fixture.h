#pragma once
// A chart, drawables and titles of the least kind that axes need, so that axes are tested alone.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "chart/axes/axis_chart.h"
#include "chart/axes/numeric_axis.h"
#include "chart/axes/unit_axis.h"
#include "layout/border_glyph.h"
#include "layout/text_glyph.h"
#include "scene3d/scene3d.h"
#include "scene3d/vector3d.h"
#include "support/recorders/log_recorder.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"

namespace figeng::testing {

using charttovect::ChartForm;
using charttovect::ChartSubtype;
using charttovect::ChartType;
using charttovect::DrawingType;

/// A drawable with fixed ranges.
struct FakeDrawable : charttovect::AxisDrawable {
    DrawingType drawingType = DrawingType::Bar;
    int32_t points = 0;
    double minValue = 0;
    double maxValue = 0;
    double percentMin = 0;
    double percentMax = 0;

    DrawingType getDrawingType() const override { return drawingType; }
    int32_t computeMaxPointCount() override { return points; }
    double getMinValue() override { return minValue; }
    double getMaxValue() override { return maxValue; }
    double getPercentMin() override { return percentMin; }
    double getPercentMax() override { return percentMax; }
};

/// A drawable of the drawing type with count points, whose values, when they matter, run from lo
/// to hi.
inline FakeDrawable drawableOf(uint32_t drawingType, int32_t count, double lo = 0, double hi = 0) {
    FakeDrawable drawable;
    drawable.drawingType = DrawingType{drawingType};
    drawable.points = count;
    drawable.minValue = lo;
    drawable.maxValue = hi;
    return drawable;
}

/// A title: a border glyph around its own text glyph.
class FakeTitle : public kes::BorderGlyph {
  public:
    explicit FakeTitle(kes::KSText* out) : kes::BorderGlyph(1, 1), text_(out, 1, 1, 1.0f, 0, 0) {
        setChild(&text_);
    }
    kes::TextGlyph& text() { return text_; }

  private:
    kes::TextGlyph text_;
};

/// A chart whose settings tests write directly. Axes it should find are registered with addAxis.
class FakeChart : public charttovect::AxisChart {
  public:
    ChartType type = ChartType::Bar;
    ChartSubtype subtype = ChartSubtype::NotGiven;
    ChartForm form = ChartForm::NotGiven;
    int32_t width = 400;
    int32_t height = 200;
    int32_t perspective = 0;
    int32_t elevation = 0;
    int32_t rotation = 0;
    kes::Vector3D sceneMinimum{0, 0, 0};
    kes::Vector3D sceneMaximum{100, 100, 100};
    POINT origin{0, 0};
    int32_t seriesCount = 0;
    std::vector<charttovect::DataSet*> categories;
    std::vector<charttovect::Axis*> axes;
    LogRecorder log;
    TextRecorder text;
    VectRecorder vect;
    kes::KSChunkerInfo* chunker = nullptr;
    std::vector<FakeTitle*> titlesMade;

    ChartType chartType() const override { return type; }
    ChartSubtype chartSubtype() const override { return subtype; }
    ChartForm chartForm() const override { return form; }
    int32_t chartXDirection() const override { return 1; }
    int32_t chartYDirection() const override { return 1; }
    charttovect::Axis* getAxisByType(kes::KSAxisTypetag wanted) override;
    charttovect::Axis* findAxisByType(kes::KSAxisTypetag wanted) override;
    kes::Log* chartLog() override { return &log; }
    kes::KSText* textOutput() override { return &text; }
    kes::KSVect* vectorOutput() override { return &vect; }
    kes::KSChunkerInfo* chunkerInfo() override { return chunker; }
    std::unique_ptr<kes::BorderGlyph> createTitle() override;
    int32_t plotWidth() const override { return width; }
    int32_t plotHeight() const override { return height; }
    int32_t plotPerspective() const override { return perspective; }
    int32_t plotElevation() const override { return elevation; }
    int32_t plotRotation() const override { return rotation; }
    kes::Scene3D* plotScene() override { return &scene; }
    void plotSceneBox(kes::Vector3D& minimum, kes::Vector3D& maximum) const override {
        minimum = sceneMinimum;
        maximum = sceneMaximum;
    }
    POINT axisOrigin(const charttovect::Axis& /*axis*/) const override { return origin; }
    std::span<charttovect::DataSet* const> categoryData() override { return categories; }
    int32_t plottedSeriesCount() const override { return seriesCount; }

    /// Warnings in the log that read text.
    int countWarnings(const std::string& text) const;

    kes::Scene3D scene;
};

/// Values of the ticks in list order.
std::vector<double> tickValues(const charttovect::Axis& axis);
/// Label texts of the ticks that have one, in list order.
std::vector<std::string> labelTexts(const charttovect::Axis& axis);

/// A value axis with a given scale and both intervals.
std::unique_ptr<charttovect::ValueAxis> givenValueAxis(FakeChart& chart, kes::KSAxisTypetag type,
                                                       double minimum, double maximum, double major,
                                                       double minor);

}  // namespace figeng::testing
