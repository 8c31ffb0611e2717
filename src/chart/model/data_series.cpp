/*
 * Composes the data-label texts of a series' points, picks marker shapes and sorts a category
 * together with the series given to it. A label is built from the parts its content bits ask for,
 * stored in the point and answered from there on later calls. Names and values are taken through
 * the category, the axes and the chart where these are linked, with plain fallbacks where they are
 * not.
 */
#include "chart/model/data_series.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "foundation/format/number_format.h"
#include "foundation/math/numeric.h"
#include "interfaces/ks_chunker_info.h"

namespace charttovect {

namespace {

/// The marker shapes that series take by their position when they name none.
constexpr std::array<uint32_t, 9> kMarkerKinds{3, 2, 7, 6, 9, 5, 4, 15, 12};
constexpr uint32_t kMarkerShapeMask = 0xFFF;
/// The buffer the chunker's number formatter writes into.
constexpr uint32_t kFormatBufferSize = 256;
constexpr char16_t kLineFeed = 10;

kes::Pen defaultSeriesPen() { return kes::Pen(COLORREF(0), 0); }

/// Appends a line feed before every part but the first.
void startPart(kes::WString& text) {
    // The first part is recognised by the text still being empty, so this must run before the part
    // itself is appended.
    if (!text.isEmpty()) text.append(kLineFeed);
}

}  // namespace

DataSeries::DataSeries(uint32_t number) : number_(number) { pen.set(defaultSeriesPen()); }

DataSeries::~DataSeries() = default;

void DataSeries::setMarker(uint32_t kind, uint32_t size, uint32_t seriesPosition, const kes::Pen* outline,
                           const kes::Brush* markerFill) {
    // Kind 0x1000 at position 10 takes table entry 10 % 9 = 1, which is 2, and becomes 0x1002. The
    // remainder lets the shapes repeat from the tenth series on.
    if ((kind & kMarkerShapeMask) == 0) kind = kMarkerKinds[seriesPosition % kMarkerKinds.size()] | kind;
    marker_.setKind(kind, kes::saturateToInt32(int64_t{size}));
    // A null outline or fill leaves what the marker already has, so a second call replaces these
    // but cannot remove them.
    if (outline != nullptr) {
        marker_.outlinePen = *outline;
        marker_.hasOutline = true;
    }
    if (markerFill != nullptr) {
        marker_.fillBrush = *markerFill;
        marker_.hasFill = true;
    }
}

Axis* DataSeries::getPlotAxis() const {
    if (plotAxis_ == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    return plotAxis_;
}

Axis* DataSeries::getCategoryAxis() const {
    if (categoryAxis_ == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    return categoryAxis_;
}

bool DataSeries::isVerticalAxisType(kes::KSAxisTypetag type) noexcept {
    using T = kes::KSAxisTypetag;
    return type == T::Y1 || type == T::Y2 || type == T::Z1 || type == T::Z2 || type == T::RadarValue;
}

bool DataSeries::isVerticalAxisType(const Axis* axis) { return isVerticalAxisType(axis->type()); }

const char16_t* DataSeries::getPointLabel(int32_t index, Chart* chart) {
    // The contents are tested before the index, so a series without labels answers none even for
    // an index outside the data.
    if (labelContents.get() == 0) return nullptr;
    // point() refuses a missing index, where getDataPoint would append points. The cast is needed
    // because the composed text is written into the point.
    DataPoint* point = const_cast<DataPoint*>(&data_.point(index));
    if (!point->labelText().isEmpty()) return point->labelText().data();
    return formatPointLabel(point, index, chart);
}

const char16_t* DataSeries::formatPointLabel(DataPoint* point, int32_t index, Chart* chart) {
    const uint32_t contents = labelContents.get();
    if (contents == 0) return nullptr;
    // Text already kept wins over the current contents, value and names; changing those shows only
    // after the label text is emptied.
    if (!point->labelText().isEmpty()) return point->labelText().data();
    kes::WString text;
    if ((contents & LabelContent::CategoryName) != 0) appendCategoryName(text, index);
    if ((contents & LabelContent::Value) != 0) appendValue(text, point->value().get(), chart);
    if ((contents & LabelContent::Percentage) != 0) {
        startPart(text);
        // The share is looked up by index in the owner's set, not computed from the point passed
        // in. A point without an owner uses this series' data. Values 1 and 3 give index 1 a share
        // of 0.75.
        DataSet& set = point->owner() != nullptr ? *point->owner() : data_;
        kes::formatNumberCode(set.getPercentage(index, false), u"##0%", true, text);
    }
    if ((contents & LabelContent::PointText) != 0 && !point->text().isEmpty()) {
        startPart(text);
        text.append(point->text());
    }
    point->setLabelText(text.view());
    // The pointer leads into the point's own text and is good only until that text changes. An
    // empty result is a non-null empty string, which sets it apart from contents of 0.
    return point->labelText().isEmpty() ? u"" : point->labelText().data();
}

void DataSeries::appendCategoryName(kes::WString& text, int32_t index) const {
    // The first source that reaches the index decides: an empty name there adds nothing and does
    // not fall through to the axis or the number.
    if (category_ != nullptr && category_->data().count() > index) {
        const kes::WString& name = category_->data().point(index).text();
        if (!name.isEmpty()) {
            startPart(text);
            text.append(name);
        }
        return;
    }
    if (categoryAxis_ != nullptr && categoryAxis_->labelPoints().count() > index) {
        const kes::WString& name = categoryAxis_->labelPoints().point(index).text();
        if (!name.isEmpty()) {
            startPart(text);
            text.append(name);
        }
        return;
    }
    // With neither source the name is the position counted from 1, so index 0 reads "1".
    startPart(text);
    text.appendInt(kes::addSaturated(index, 1));
}

void DataSeries::appendValue(kes::WString& text, double value, Chart* chart) const {
    startPart(text);
    kes::KSChunkerInfo* info = chart != nullptr ? chart->chunkerInfo() : nullptr;
    // A format id needs the chart's chunker to be of use; without either, the axis formats the
    // value, and without an axis the general format does.
    if (labelFormat.isSet() && info != nullptr) {
        char16_t buffer[kFormatBufferSize] = {};
        const uint32_t written =
            info->formatNumber(value, labelFormat.get(), buffer, kFormatBufferSize, nullptr, nullptr);
        // The formatter's count is trusted no further than its buffer reaches.
        text.append(buffer, 0, int(std::min(written, kFormatBufferSize)));
        return;
    }
    if (plotAxis_ != nullptr) {
        // The axis's formatting replaces what it is given, so it gets a string of its own.
        kes::WString formatted;
        plotAxis_->formatValue(value, formatted, nullptr, true);
        text.append(formatted);
        return;
    }
    kes::formatNumberCode(value, u"[General]", true, text);
}

Category::Category(uint32_t number) : DataSeries(number) {
    type.set(kes::KSSeriesTypetag(kCategorySeriesType));
}

Category::~Category() = default;

void Category::sortByValue(const DynamicArray<DataSeries*>& others) {
    DataSet& own = data();
    const int32_t n = own.count();
    // One point without a value leaves the category and all the other series in their present
    // order.
    for (int32_t i = 0; i < n; ++i)
        if (!own.point(i).value().isSet()) return;
    if (n < 2) return;
    // A stable sort by value: the order that exchanging neighbours arrives at, in n log n.
    std::vector<int32_t> order(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) order[size_t(i)] = i;
    // Indexes are sorted, not points, so one order serves every series: values 30, 10, 20 give {1,
    // 2, 0}, the old index for each new place.
    std::stable_sort(order.begin(), order.end(), [&own](int32_t a, int32_t b) {
        return own.point(a).value().get() < own.point(b).value().get();
    });
    // The indexes are distinct, so ascending means each point is already in place.
    if (std::is_sorted(order.begin(), order.end())) return;
    // All lengths are checked before the first move, so a short series throws while the points
    // still match across the series.
    for (const DataSeries* series : others)
        if (series->data().count() < n) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    own.reorderPoints(order);
    // A longer series keeps its points from n on. The category itself must not be among the
    // others, or its points would be moved twice.
    for (DataSeries* series : others) series->data().reorderPoints(order);
}

}  // namespace charttovect
