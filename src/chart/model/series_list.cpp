/*
 * Completes the series of one chart and groups them into the drawables that paint them. validate
 * drives the work: it takes the series one at a time through type, axis types, category, marker
 * and grouping, then binds the finished drawables to the axes. Grouping compares drawing types and
 * axis types, so both must be final before a series reaches buildDrawables. The pointer lists
 * carry the order and the unique_ptr vectors the ownership, so an element has to enter both.
 */
#include "chart/model/series_list.h"

#include <array>
#include <cstdlib>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/series/drawable_series.h"
#include "foundation/math/numeric.h"
#include "foundation/text/string.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/style/font.h"

namespace charttovect {

namespace {

using kes::KSAxisTypetag;

/// The colour bands of a contour chart, lowest first.
constexpr std::array<uint32_t, 8> kContourColours{0xA57142, 0x4245AD, 0x4AA68C, 0x8C5973,
                                                  0xAD9A42, 0x3986DE, 0xCEAA94, 0x9492D6};

// Bits 6, 7 and 10 of the subtype's code; one of them is enough to stack a series whose own flags
// are unset.
constexpr uint32_t kSubtypeStackedBits = 0x4C0;
// Tested before kCandlestickAsScatter, so lines win when both bits are set. With neither bit, a
// StockExtra series is drawn as columns.
constexpr uint32_t kCandlestickAsLines = 0x4;
constexpr uint32_t kCandlestickAsScatter = 0x8;

// The axis type as a number, for range tests: 0 and 1 are X axes, 2 and 3 are Y, 4 and 5 are Z. An
// unset type reads as 0, so callers that care must ask isSet first.
uint32_t axisValue(const kes::SettableValue<KSAxisTypetag>& type) { return uint32_t(type.get()); }

/// The series type that a chart type gives series that name none; 0 for none.
uint32_t defaultSeriesType(ChartType chartType) {
    switch (chartType) {
        case ChartType::Bar:
        case ChartType::Kind11:
            return SeriesType::Bar;
        case ChartType::Column:
            return SeriesType::Column;
        case ChartType::Line:
            return SeriesType::Line;
        case ChartType::Pie:
            return SeriesType::Pie;
        case ChartType::Radar:
            return SeriesType::Radar;
        case ChartType::Contour:
            return SeriesType::Contour;
        case ChartType::Stock:
            return SeriesType::StockOpen;
        default:
            // From the horizontal line to the second scatter the series type shares the number.
            return chartType >= ChartType::HorizontalLine && chartType <= ChartType::Scatter22
                       ? kes::code(chartType)
                       : 0;
    }
}

/// Whether drawables of this type go before the others: areas, drawn first.
bool isArea(DrawingType drawingType) {
    return drawingType == DrawingType::Area || drawingType == DrawingType::StackedArea;
}

bool isBar(DrawingType drawingType) {
    return drawingType == DrawingType::Bar || drawingType == DrawingType::Column ||
           drawingType == DrawingType::StackedBar || drawingType == DrawingType::StackedColumn;
}

/// The plot and category axis pairs that cannot work, by the axis letter they share.
const char* sharedAxisLetter(uint32_t plot, uint32_t category) {
    // The two axes of one letter run the same way, so a plot axis 2 with a category axis 3 gives
    // "Y.", while 0 with 4 gives null and is accepted. The full stop belongs to the error text
    // that completeAxisTypes builds.
    if (plot <= 1 && category <= 1) return "X.";
    if ((plot == 2 || plot == 3) && (category == 2 || category == 3)) return "Y.";
    if ((plot == 4 || plot == 5) && (category == 4 || category == 5)) return "Z.";
    return nullptr;
}

}  // namespace

SeriesList::SeriesList(Chart* chart) : chart_(chart) {}

// Clears the series first, then the drawables, then the categories. Left to the members' own
// destruction, the order would be the reverse of their declaration, with the categories going
// first.
SeriesList::~SeriesList() {
    ownedSeries_.clear();
    ownedDrawables_.clear();
    ownedCategories_.clear();
}

// The list's raw pointer stays valid when the owning vector grows, because the vector moves only
// the unique_ptr and not the series. The number is handed to the series and does not choose its
// place in the list.
DataSeries* SeriesList::createSeries(uint32_t number) {
    ownedSeries_.push_back(std::make_unique<DataSeries>(number));
    series_.append(ownedSeries_.back().get());
    return series_.get(series_.count() - 1);
}

Category* SeriesList::addCategory(uint32_t number) {
    ownedCategories_.push_back(std::make_unique<Category>(number));
    categories_.append(ownedCategories_.back().get());
    // Appended together with categories_, so that index i means the same category in both lists.
    // The pointer leads into the category itself.
    categoryData_.append(&ownedCategories_.back()->data());
    return categories_.get(categories_.count() - 1);
}

DataSeries* SeriesList::findSeries(uint32_t type) const {
    for (DataSeries* series : series_)
        if (series->typeValue() == type) return series;
    return nullptr;
}

DrawingType SeriesList::getDrawingType(const DataSeries* series) const {
    const uint32_t t = series->typeValue();
    // Flags that are set decide alone: a series with flags set to 0 stays unstacked even if the
    // chart's subtype has a stacked bit.
    const bool stacked = series->flags.isSet() ? (series->flags.get() & SeriesFlag::Stacked) != 0
                                               : (kes::code(chart_->subtype) & kSubtypeStackedBits) != 0;
    switch (t) {
        case SeriesType::Bar:
            return stacked ? DrawingType::StackedBar : DrawingType::Bar;
        case SeriesType::Column:
            return stacked ? DrawingType::StackedColumn : DrawingType::Column;
        case SeriesType::Line:
            return stacked ? DrawingType::StackedLine : DrawingType::Line;
        case SeriesType::Area:
            return stacked ? DrawingType::StackedArea : DrawingType::Area;
        case SeriesType::Radar:
            return stacked ? DrawingType::StackedRadar : DrawingType::Radar;
        case SeriesType::StockExtra:
            if ((chart_->candlestickFlags & kCandlestickAsLines) != 0) return DrawingType::Line;
            return (chart_->candlestickFlags & kCandlestickAsScatter) != 0 ? DrawingType::Scatter22
                                                                           : DrawingType::Column;
        case SeriesType::ContourColours:
            return DrawingType::Contour;
        default:
            break;
    }
    // Both range tests count on the series types between the two ends being numbered without
    // strangers among them; a new type numbered inside a range would be drawn as a pie or a
    // candlestick.
    if (t >= SeriesType::Pie && t <= SeriesType::PieHeld) return DrawingType::Pie;
    if (t >= SeriesType::StockHigh && t <= SeriesType::StockClose) return DrawingType::Candlestick;
    // Every other series type draws as itself.
    return DrawingType{t};
}

DrawableSeries* SeriesList::findDrawable(const DataSeries* series) const {
    const DrawingType d = getDrawingType(series);
    if (d == DrawingType::None) return nullptr;
    // Pies and candlesticks are grouped by drawing type alone, so series with different axis types
    // still end up in one drawable.
    const bool anyAxes = d == DrawingType::Candlestick || d == DrawingType::Pie;
    for (DrawableSeries* drawable : drawables_) {
        if (drawable->drawingType() != d) continue;
        if (anyAxes || (axisValue(drawable->plotAxisType()) == axisValue(series->plotAxisType) &&
                        axisValue(drawable->categoryAxisType()) == axisValue(series->categoryAxisType)))
            return drawable;
    }
    return nullptr;
}

DrawableSeries* SeriesList::buildDrawables(DataSeries* series) {
    if (DrawableSeries* reused = findDrawable(series)) {
        reused->append(series);
        return reused;
    }
    const DrawingType d = getDrawingType(series);
    std::unique_ptr<DrawableSeries> made = createDrawable(chart_, d);
    // The series stays in the list but belongs to no drawable.
    if (!made) return nullptr;
    DrawableSeries* drawable = made.get();
    int32_t index = drawables_.count();
    // An area goes to the very front, a bar behind the last leading area, the rest to the end.
    // With [Area, Column, Line], a StackedArea gives [StackedArea, Area, Column, Line]; a Bar
    // after that skips two areas and lands at index 2, before the Column.
    if (isArea(d)) {
        index = 0;
    } else if (isBar(d)) {
        index = 0;
        while (index < drawables_.count() && isArea(drawables_.get(index)->drawingType())) ++index;
    }
    drawables_.insert(index, drawable);
    ownedDrawables_.push_back(std::move(made));
    // The drawable takes over the axis types of its first series. findDrawable compares later
    // series with them, and bindAxes looks up the axes by them.
    drawable->plotAxisType().set(series->plotAxisType.get());
    drawable->categoryAxisType().set(series->categoryAxisType.get());
    drawable->append(series);
    return drawable;
}

void SeriesList::validate() {
    if (chart_->type == ChartType::Contour && findSeries(SeriesType::ContourColours) == nullptr)
        addContourColours();
    // The list may not grow while it is walked: the contour series above is its last addition.
    for (int32_t i = 0; i < series_.count(); ++i) completeSeries(*series_.get(i), i);
    // Waits until the loop is done, since any series may still add a drawable or change the
    // drawing order.
    bindAxes();
}

void SeriesList::addContourColours() {
    // The count is read before the series is appended, so the new series' number equals its index.
    DataSeries* contour = createSeries(uint32_t(series_.count()));
    contour->type.set(kes::KSSeriesTypetag::ContourColours);
    for (size_t i = 0; i < kContourColours.size(); ++i) {
        kes::InheritingStyle* style = contour->data().getDataPoint(int32_t(i))->getStyle();
        if (chart_->form == ChartForm::ContourOutlines) {
            kes::Pen outline;
            outline.set(kContourColours[i], 0, 0, 0, 0, 0, 0);
            style->setPen(outline);
            style->setBrush(kes::Brush());
        } else {
            kes::Pen none;
            none.setNull();
            style->setPen(none);
            style->setBrush(kes::Brush(COLORREF(kContourColours[i]), 0));
        }
    }
}

void SeriesList::completeSeries(DataSeries& series, int32_t index) {
    const bool hasAxes = chart_->type != ChartType::Pie;
    // Runs before grouping, because getDrawingType falls back on the chart's subtype for a series
    // without flags.
    adjustStackedSubtype(series);
    if (series.typeValue() == 0) series.type.set(kes::KSSeriesTypetag(defaultSeriesType(chart_->type)));
    if (chart_->type == ChartType::Radar) {
        // Read once before either change, so both tests see the original type. A series type can
        // also hold the number of a stacked drawing type, which is why those are compared here.
        const uint32_t t = series.typeValue();
        if (t == SeriesType::Line || t == SeriesType::Area) series.type.set(kes::KSSeriesTypetag::Radar);
        if (t == code(DrawingType::StackedLine) || t == code(DrawingType::StackedArea))
            series.type.set(kes::KSSeriesTypetag(code(DrawingType::StackedRadar)));
    }
    // A pie chart's series keep unset axis types unset, and the isSet test below then leaves their
    // type alone.
    if (hasAxes) completeAxisTypes(series, index);
    // Bars follow the axis that carries their values, once that axis is known: an unset one reads
    // as X1 and would turn every column series round.
    if (series.plotAxisType.isSet()) {
        // A Bar with plot axis 2 becomes a Column, and a Column with plot axis 0 becomes a Bar. Z
        // axes, 4 and 5, change nothing.
        const uint32_t plot = axisValue(series.plotAxisType);
        if (series.typeValue() == SeriesType::Bar && (plot == 2 || plot == 3))
            series.type.set(kes::KSSeriesTypetag::Column);
        else if (series.typeValue() == SeriesType::Column && plot <= 1)
            series.type.set(kes::KSSeriesTypetag::Bar);
    }
    linkCategory(series, index);
    sizeMarker(series);
    // Comes last because the drawable is chosen by the type and axis types that the steps above
    // may still change.
    buildDrawables(&series);
}

void SeriesList::adjustStackedSubtype(const DataSeries& series) {
    const uint32_t flags = series.flags.get();
    if ((flags & (SeriesFlag::Stacked | SeriesFlag::StackedPercent)) == 0) return;
    // Percent wins when both bits are set. Only plain and clustered subtypes are replaced, so the
    // first stacked series decides: once it has made the subtype Stacked, a later percent series
    // leaves it so.
    const bool percent = (flags & SeriesFlag::StackedPercent) != 0;
    ChartSubtype& subtype = chart_->subtype;
    if (subtype == ChartSubtype::Plain || subtype == ChartSubtype::Clustered)
        subtype = percent ? ChartSubtype::PercentStacked : ChartSubtype::Stacked;
    else if (subtype == ChartSubtype::Plain3D || subtype == ChartSubtype::Clustered3D)
        subtype = percent ? ChartSubtype::PercentStacked3D : ChartSubtype::Stacked3D;
}

void SeriesList::completeAxisTypes(DataSeries& series, int32_t index) {
    auto setType = [](kes::SettableValue<KSAxisTypetag>& slot, uint32_t value) {
        slot.set(KSAxisTypetag(value));
    };
    // Set states and values are taken before anything is written, because an unset type cannot be
    // told from axis 0 by its value.
    const bool plotSet = series.plotAxisType.isSet();
    const bool categorySet = series.categoryAxisType.isSet();
    const uint32_t plot = axisValue(series.plotAxisType);
    const uint32_t category = axisValue(series.categoryAxisType);
    if (!plotSet && categorySet) {
        // The missing axis gets another letter than the given one: category 0 leads to plot axis
        // 2, category 2 or 4 to plot axis 0.
        setType(series.plotAxisType, category > 1 ? 0 : 2);
    } else if (!plotSet) {
        const uint32_t t = series.typeValue();
        // With neither axis given, the type decides: a Bar takes its values along 0 and its
        // categories along 2, a Column the other way round.
        const bool horizontal = t == SeriesType::Bar || t == SeriesType::Line15 || t == SeriesType::Scatter;
        setType(series.plotAxisType, horizontal ? 0 : 2);
        setType(series.categoryAxisType, horizontal ? 2 : 0);
    } else if (!categorySet) {
        setType(series.categoryAxisType, plot > 1 ? 0 : 2);
    } else if (const char* letter = sharedAxisLetter(plot, category)) {
        // Only a pair given in full can clash, as the branches above choose differing letters.
        // Series 1 with plot axis 2 and category axis 3 ends the text in "can not both be Y."
        kes::String text("Invalid axis combination for series ");
        text.appendInt(index)
            .append(". Plot axis type and category axis type can not both be ")
            .append(letter);
        kes::throwError(kes::ERROR_INVALID_STATE, text);
    }
}

void SeriesList::linkCategory(DataSeries& series, int32_t index) const {
    if (categories_.empty()) return;
    // With two categories, series 1 takes category 1, while series 2 and those after it share
    // category 0.
    series.setCategory(index < categories_.count() ? categories_.get(index) : categories_.get(0));
}

void SeriesList::sizeMarker(DataSeries& series) const {
    kes::Marker& marker = series.marker();
    const uint32_t kind = marker.kind().get();
    // Kinds 0 and 1 are left without a size, and a size that was already given is kept.
    if (kind == 0 || kind == 1 || marker.size().get() != 0) return;
    const kes::Font* font = series.labelStyle.getFont();
    int64_t s = 0;
    // The size is widened before abs, so that even the lowest 32-bit value has a positive
    // counterpart. Without a font size and without chunker info, s stays 0.
    if (font != nullptr && font->size() != 0)
        s = std::abs(int64_t{font->size()});
    else if (chart_->chunkerInfo() != nullptr)
        s = chart_->chunkerInfo()->getUnitsPerInchY() / 20;
    // The division drops the remainder: a font size of -12 gives 36 / 5, a marker of 7.
    marker.setKind(kind, kes::saturateToInt32(3 * s / 5));
}

void SeriesList::bindAxes() {
    for (DrawableSeries* drawable : drawables_) {
        // The link is made both ways, and an axis that the chart does not have is skipped, leaving
        // that side of the drawable unbound.
        if (Axis* axis = chart_->getAxisByType(axisValue(drawable->plotAxisType()))) {
            drawable->setPlotAxis(axis);
            axis->addDrawable(drawable);
        }
        if (Axis* axis = chart_->getAxisByType(axisValue(drawable->categoryAxisType()))) {
            drawable->setCategoryAxis(axis);
            axis->addDrawable(drawable);
        }
    }
    // Guards the get(0) below. The categories all take the category axis of the first drawable in
    // drawing order, which may be an area made from a later series.
    if (drawables_.empty()) return;
    if (Axis* axis = chart_->getAxisByType(axisValue(drawables_.get(0)->categoryAxisType())))
        for (Category* category : categories_) category->setPlotAxis(axis);
}

}  // namespace charttovect
