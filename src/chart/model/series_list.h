#pragma once
// The series, categories and drawable series of one chart.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "chart/chart_codes.h"
#include "chart/model/data_series.h"
#include "foundation/containers/dynamic_array.h"

namespace charttovect {

class Chart;
class DrawableSeries;

/// The drawable of a drawing type (each made with the chart and the type), or none for a type
/// that nothing draws.
std::unique_ptr<DrawableSeries> createDrawable(Chart* chart, DrawingType drawingType);

/// Owns the chart's series, its categories and the drawables that draw them. At build, validate
/// completes every series with the defaults of the chart type, checks its two axes, links it to
/// its category, sizes its marker, groups the series into drawables by drawing type and axis pair,
/// and binds the drawables to the chart's axes. The drawables' order is the drawing order: areas
/// first, then bars, then the rest.
class SeriesList {
  public:
    /// The chart is not owned.
    explicit SeriesList(Chart* chart);
    SeriesList(const SeriesList&) = delete;
    SeriesList& operator=(const SeriesList&) = delete;
    virtual ~SeriesList();

    DataSeries* createSeries(uint32_t number);
    Category* addCategory(uint32_t number);
    /// The first series whose type value is type, or none.
    DataSeries* findSeries(uint32_t type) const;

    /// The series' type turned into the kind that draws it, stacked by the series' flags or, when
    /// they are not set, by the chart's subtype.
    DrawingType getDrawingType(const DataSeries* series) const;
    /// The drawable that would take the series: of its drawing type and, except for pie and
    /// candlestick, of its two axis types. None when there is none yet.
    DrawableSeries* findDrawable(const DataSeries* series) const;
    /// Hands the series to its drawable, creating and placing one when there is none; none when
    /// nothing draws the series.
    DrawableSeries* buildDrawables(DataSeries* series);
    /// Runs once at build. Axis pairs that cannot work are ERROR_INVALID_STATE, with a text naming the
    /// series.
    void validate();

    Chart* chart() const noexcept { return chart_; }
    /// The lists, in their order; the series list owns every element.
    const DynamicArray<DataSeries*>& series() const noexcept { return series_; }
    const DynamicArray<Category*>& categories() const noexcept { return categories_; }
    const DynamicArray<DrawableSeries*>& drawables() const noexcept { return drawables_; }
    /// The categories' data sets, in the same order.
    std::span<DataSet* const> categoryData() const noexcept { return categoryData_.items(); }
    int32_t seriesCount() const noexcept { return series_.count(); }
    int32_t categoryCount() const noexcept { return categories_.count(); }
    int32_t drawableCount() const noexcept { return drawables_.count(); }

  private:
    /// The contour series that a contour chart gets when it has none: eight points in the band
    /// colours, as outlines in wireframe form and as fills otherwise.
    void addContourColours();
    void completeSeries(DataSeries& series, int32_t index);
    /// A stacked series turns the chart's plain subtypes into stacked ones, for the series after
    /// it too.
    void adjustStackedSubtype(const DataSeries& series);
    /// Completes the axis types from each other or from the series type; refuses a pair on one
    /// axis letter.
    void completeAxisTypes(DataSeries& series, int32_t index);
    /// The category of the same index, else the first one.
    void linkCategory(DataSeries& series, int32_t index) const;
    /// A marker of no size gets three fifths of the label font's size, or of a twentieth of an
    /// inch.
    void sizeMarker(DataSeries& series) const;
    void bindAxes();

    Chart* chart_;
    DynamicArray<DataSeries*> series_;
    DynamicArray<DrawableSeries*> drawables_;
    DynamicArray<Category*> categories_;
    DynamicArray<DataSet*> categoryData_;
    // What the lists point at, in creation order.
    std::vector<std::unique_ptr<DataSeries>> ownedSeries_;
    std::vector<std::unique_ptr<DrawableSeries>> ownedDrawables_;
    std::vector<std::unique_ptr<Category>> ownedCategories_;
};

}  // namespace charttovect
