#pragma once
// One row of chart data, and the lists of rows that series, categories, axes and the legend keep.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/containers/dynamic_array.h"
#include "foundation/io/item_id.h"
#include "foundation/text/wstring.h"
#include "foundation/values/settable_value.h"
#include "vector/style/style.h"

namespace charttovect {

class DataSet;

/// A value, a bubble size, an empty mark, a text or text id, an own style where the point differs
/// from its set, a cached data-label text and a chain of sub-points for multi-value rows.
class DataPoint {
  public:
    /// owner is not owned; a point without one stands alone (copied sub-points, for example).
    explicit DataPoint(DataSet* owner);
    DataPoint();
    DataPoint(const DataPoint&) = delete;
    DataPoint& operator=(const DataPoint&) = delete;
    virtual ~DataPoint();

    DataSet* owner() const noexcept { return owner_; }

    /// Sets the value; the empty mark is no longer set.
    void setValue(double value);
    /// Marks the point empty; the value is no longer set but keeps its last number.
    void setEmpty();
    void setBubbleSize(double size) { bubbleSize_.set(size); }
    void setColor(uint32_t color) { color_.set(color); }
    void setTextId(uint32_t id) { textId_.set(id); }
    void setSourceIndex(int32_t index) { sourceIndex_.set(index); }
    void setText(std::u16string_view text);
    /// Length 0 empties the label text.
    void setLabelText(std::u16string_view text);

    bool isEmpty() const noexcept { return empty_.isSet() && empty_.get(); }
    const kes::SettableValue<bool>& empty() const noexcept { return empty_; }
    const kes::SettableValue<double>& value() const noexcept { return value_; }
    const kes::SettableValue<double>& bubbleSize() const noexcept { return bubbleSize_; }
    /// 0x00BBGGRR.
    const kes::SettableValue<uint32_t>& color() const noexcept { return color_; }
    /// A text item id; when set, legend entries and tick labels read their text from that item.
    const kes::SettableValue<uint32_t>& textId() const noexcept { return textId_; }
    /// The point a pie split copied this one from; -1 for the combined slice.
    const kes::SettableValue<int32_t>& sourceIndex() const noexcept { return sourceIndex_; }
    const kes::WString& text() const noexcept { return text_; }
    const kes::WString& labelText() const noexcept { return labelText_; }

    /// The own style if there is one, else the owner's style, else none.
    const kes::Style* getTextStyle() const;
    /// The own style, made on first use with the owner's style as its parent.
    kes::InheritingStyle* getStyle();
    /// The own style, or none.
    const kes::InheritingStyle* ownStyle() const noexcept { return ownStyle_.get(); }
    /// The owner's style, or none.
    const kes::Style* getOwnerStyle() const;

    /// Takes the character attributes unless the owner's style already has the same ones.
    void setTextStyle(const kes::BasicStyle& style);
    /// Takes a copy of the pen unless the owner's style has an equal one.
    void setPen(const kes::Pen& pen);
    /// Takes a copy of the fill unless the owner's style has an equal one.
    void setBrush(const kes::Brush& brush);

    /// The next sub-point, made on first use with the same owner.
    DataPoint* nextSubPoint();
    const DataPoint* subPoint() const noexcept { return next_.get(); }

    /// Resets this point, then takes what the other sets: marks, value, bubble size, texts, colour,
    /// text id, a copy of its own style and a copy of its sub-point chain (the copies have no owner).
    void copy(const DataPoint& other);
    /// Drops the own style and the sub-points, unsets every field and empties both texts.
    void reset();

  private:
    /// Everything copy takes from one point, its chain aside, onto a freshly reset point.
    void copyOwnFields(const DataPoint& other);

    DataSet* owner_ = nullptr;
    kes::SettableValue<bool> empty_;
    kes::SettableValue<double> value_;
    kes::SettableValue<double> bubbleSize_;
    kes::SettableValue<uint32_t> color_;
    kes::SettableValue<uint32_t> textId_{kes::ItemId::none};
    kes::SettableValue<int32_t> sourceIndex_;
    kes::WString text_;
    std::unique_ptr<kes::InheritingStyle> ownStyle_;
    kes::WString labelText_;
    std::unique_ptr<DataPoint> next_;
};

/// The rows of a series, category, axis definition, axis or legend. Owns its points, makes them
/// as rows are addressed, and caches totals and extremes from the first time they are asked for:
/// the chart reads them only once its model is complete.
class DataSet {
  public:
    DataSet() = default;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;
    virtual ~DataSet();

    int32_t count() const noexcept { return points_.count(); }
    /// Appends points until index exists, then answers it. A negative index is ERROR_INDEX_OUT_OF_RANGE.
    DataPoint* getDataPoint(int32_t index);
    /// Point index, which must exist (ERROR_INDEX_OUT_OF_RANGE otherwise).
    const DataPoint& point(int32_t index) const { return *points_.get(index); }
    /// The label text of an existing point (ERROR_INDEX_OUT_OF_RANGE otherwise), or none when it is empty.
    const char16_t* getPointLabel(int32_t index) const;

    /// The default text style, pen and fill of the points.
    kes::BasicStyle& style() noexcept { return style_; }
    const kes::BasicStyle& style() const noexcept { return style_; }

    /// Sum of every point's value, or of its magnitude; a point never valued adds what its value
    /// field holds.
    double getTotal(bool absolute);
    /// |value of point index| / getTotal(absolute), 0 when that total is 0; ERROR_INDEX_OUT_OF_RANGE outside
    /// the set.
    double getPercentage(int32_t index, bool absolute);

    double getMinValue() { return extremes().minValue; }
    double getMaxValue() { return extremes().maxValue; }
    int32_t getMinValueIndex() { return extremes().minValueIndex; }
    int32_t getMaxValueIndex() { return extremes().maxValueIndex; }
    double getMinBubbleSize() { return extremes().minBubble; }
    double getMaxBubbleSize() { return extremes().maxBubble; }
    int32_t getMinBubbleIndex() { return extremes().minBubbleIndex; }
    int32_t getMaxBubbleIndex() { return extremes().maxBubbleIndex; }

    /// Deletes every point, forgets totals and extremes and every attribute of the style.
    void clear();
    /// Clears, then copies the other's points one by one and every attribute of its style.
    void copy(const DataSet& other);

    /// Puts the points in the given order: new point i is old point order[i]. The order must
    /// name each of the first order.size() points once; a longer order is ERROR_INDEX_OUT_OF_RANGE and
    /// changes nothing.
    void reorderPoints(std::span<const int32_t> order);

    /// Sum of the values of the first min(n, count) points, not cached.
    double sumFirst(int32_t n) const;
    double sum() const { return sumFirst(count()); }

  private:
    struct Extremes {
        double minValue = 0;
        double maxValue = 0;
        int32_t minValueIndex = 0;
        int32_t maxValueIndex = 0;
        double minBubble = 0;
        double maxBubble = 0;
        int32_t minBubbleIndex = 0;
        int32_t maxBubbleIndex = 0;
    };

    const Extremes& extremes();

    DynamicArray<std::unique_ptr<DataPoint>> points_;
    kes::BasicStyle style_;
    kes::SettableValue<double> total_;
    kes::SettableValue<double> absoluteTotal_;
    bool extremesCached_ = false;
    Extremes extremes_;
};

}  // namespace charttovect
