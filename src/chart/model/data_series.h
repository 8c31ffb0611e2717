#pragma once
// One data series of a chart as the messages deliver it, and the category, a series that carries
// category values and names.

#include <cstdint>

#include "chart/model/data_point.h"
#include "foundation/containers/dynamic_array.h"
#include "foundation/text/wstring.h"
#include "foundation/values/settable_value.h"
#include "interfaces/ks_chart.h"
#include "vector/style/border_style.h"
#include "vector/style/brush.h"
#include "vector/style/marker.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"

namespace charttovect {

class Axis;
class Category;
class Chart;

/// Bits of a series' flags.
namespace SeriesFlag {
inline constexpr uint32_t Stacked = 0x2;
inline constexpr uint32_t StackedPercent = 0x4;
}  // namespace SeriesFlag

/// Bits of a series' data-label contents.
namespace LabelContent {
inline constexpr uint32_t Value = 0x1;
inline constexpr uint32_t Percentage = 0x2;
inline constexpr uint32_t CategoryName = 0x4;
inline constexpr uint32_t PointText = 0x8;
}  // namespace LabelContent

/// The type every category has from construction.
inline constexpr uint32_t kCategorySeriesType = 0x20001;

/// Its points, type and flags, the types of the two axes it is plotted against, its data-label
/// settings, pen, fill and marker. The two axes are lent by the drawable that draws the series;
/// the category is lent by the series list. Attributes that the messages may leave out are
/// settable values, completed by the series list's validation at build.
class DataSeries {
  public:
    explicit DataSeries(uint32_t number);
    DataSeries(const DataSeries&) = delete;
    DataSeries& operator=(const DataSeries&) = delete;
    virtual ~DataSeries();

    virtual bool isCategory() const { return false; }

    /// When kind & 0xFFF is 0, the shape comes from the series' position in creation order (a
    /// table of nine shapes) and the higher bits of kind stay. Then the marker takes kind and
    /// size; a pen or fill given becomes the marker's own (copied).
    void setMarker(uint32_t kind, uint32_t size, uint32_t seriesPosition, const kes::Pen* pen,
                   const kes::Brush* fill);

    /// The axis that carries the values; none is ERROR_CONNECTION.
    Axis* getPlotAxis() const;
    /// The axis that carries the categories; none is ERROR_CONNECTION.
    Axis* getCategoryAxis() const;
    Axis* plotAxis() const noexcept { return plotAxis_; }
    Axis* categoryAxis() const noexcept { return categoryAxis_; }
    void setPlotAxis(Axis* axis) noexcept { plotAxis_ = axis; }
    void setCategoryAxis(Axis* axis) noexcept { categoryAxis_ = axis; }

    /// The point's data-label text, composed once and kept in the point: category name, value,
    /// percentage and point text as the label contents ask, one to a line. None when the contents
    /// are 0.
    const char16_t* formatPointLabel(DataPoint* point, int32_t index, Chart* chart);
    /// None when the label contents are 0; an index outside the data is ERROR_INDEX_OUT_OF_RANGE.
    const char16_t* getPointLabel(int32_t index, Chart* chart);

    /// True for the vertical axis types: Y1, Y2, both Z and the radar value axis.
    static bool isVerticalAxisType(const Axis* axis);
    static bool isVerticalAxisType(kes::KSAxisTypetag type) noexcept;

    DataSet& data() noexcept { return data_; }
    const DataSet& data() const noexcept { return data_; }
    uint32_t number() const noexcept { return number_; }
    Category* category() const noexcept { return category_; }
    void setCategory(Category* category) noexcept { category_ = category; }
    kes::Marker& marker() noexcept { return marker_; }
    const kes::Marker& marker() const noexcept { return marker_; }

    /// The type value, set or not.
    uint32_t typeValue() const noexcept { return uint32_t(type.get()); }

    kes::WString name;
    kes::SettableValue<kes::KSSeriesTypetag> type{kes::KSSeriesTypetag::NotGiven};
    /// SeriesFlag bits.
    kes::SettableValue<uint32_t> flags;
    /// LabelContent bits.
    kes::SettableValue<uint32_t> labelContents;
    kes::SettableValue<kes::KSAxisTypetag> plotAxisType{kes::KSAxisTypetag::X1};
    kes::SettableValue<kes::KSAxisTypetag> categoryAxisType{kes::KSAxisTypetag::X1};
    /// Kept as the messages give them; nothing draws or reads them.
    kes::SettableValue<kes::GDIRECTtag> frame;
    kes::SettableValue<kes::RectBorderStyle> frameBorder;
    bool labelSwitch1 = false;
    bool labelSwitch2 = false;
    kes::SettableValue<uint32_t> labelOption;
    /// The text style of the data labels; starts with the defaults.
    kes::BasicStyle labelStyle{true};
    /// A number format id for the data labels' values.
    kes::SettableValue<uint32_t> labelFormat;
    /// Set from the start: a solid black pen 1 unit wide.
    kes::SettableValue<kes::Pen> pen;
    kes::SettableValue<kes::Brush> fill;

  private:
    void appendCategoryName(kes::WString& text, int32_t index) const;
    void appendValue(kes::WString& text, double value, Chart* chart) const;

    DataSet data_;
    uint32_t number_;
    Axis* plotAxis_ = nullptr;
    Axis* categoryAxis_ = nullptr;
    Category* category_ = nullptr;
    kes::Marker marker_{kes::kMarkerShapeNone, 0};
};

/// A series of category values and names, with a label style of its own. Its type is the
/// category type from construction.
class Category : public DataSeries {
  public:
    explicit Category(uint32_t number);
    ~Category() override;

    bool isCategory() const override { return true; }

    /// Sorts the category's points ascending by value, stably, and moves the points of every
    /// series in others the same way. Nothing when a point has no value; a series shorter than
    /// the category is ERROR_INDEX_OUT_OF_RANGE.
    void sortByValue(const DynamicArray<DataSeries*>& others);

    kes::BasicStyle categoryLabelStyle;
};

}  // namespace charttovect
