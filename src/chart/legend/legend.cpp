#include "chart/legend/legend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chart/axes/axis.h"
#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/legend/legend_entry.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "chart/series/pie_series.h"
#include "foundation/error/exception.h"
#include "vector/style/border_style.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"

namespace charttovect {

namespace {

constexpr uint32_t kValueAxisClass = 0;

/// Flow modes: rows or columns, in order or backwards.
constexpr int32_t kRows = 0;
constexpr int32_t kRowsBackwards = 2;
constexpr int32_t kColumns = 4;
constexpr int32_t kColumnsBackwards = 6;

/// Stacked kinds whose series pile upward, so that their keys read best from the top down.
bool stacksUpward(ChartType type, ChartSubtype subtype) {
    if (type == ChartType::Bar)
        return subtype == ChartSubtype::Clustered || subtype == ChartSubtype::Clustered3D;
    if (type == ChartType::Column || type == ChartType::Line) {
        return subtype == ChartSubtype::Stacked || subtype == ChartSubtype::Stacked3D ||
               subtype == ChartSubtype::PercentStacked || subtype == ChartSubtype::PercentStacked3D;
    }
    return false;
}

bool hasOwnText(const DataPoint& point) {
    return !point.text().isEmpty() || (point.textId().isSet() && point.textId().get() != kes::ItemId::none);
}

}  // namespace

Legend::Legend(Chart* chart)
    : kes::FlowComposition(chart->getXDirection(), chart->getYDirection(), kRows,
                           int32_t(kes::HorizontalAlign::Left), uint32_t(kes::VerticalAlign::Spread), false),
      chart_(chart) {
    setFlowMode(kColumns);
    beginUpdate();
    setBorderRenderer(chart->borderRenderer());
}

Legend::~Legend() {
    beginUpdate();
    deleteEntries();
}

int32_t Legend::getPrefWidth(int32_t height) const {
    return sizeSet_ ? sizeWidth_ : kes::FlowComposition::getPrefWidth(height);
}

int32_t Legend::getPrefHeight(int32_t width) const {
    return sizeSet_ ? sizeHeight_ : kes::FlowComposition::getPrefHeight(width);
}

void Legend::setPosition(int32_t x, int32_t y) {
    positionSet_ = true;
    positionX_ = x;
    positionY_ = y;
}

void Legend::setOwnSize(int32_t width, int32_t height) {
    sizeSet_ = true;
    sizeWidth_ = width;
    sizeHeight_ = height;
}

void Legend::deleteEntries() {
    for (std::unique_ptr<LegendEntry>& entry : entries_.items()) remove(entry.get());
    entries_.reset();
}

void Legend::addEntry(std::unique_ptr<LegendEntry> entry) {
    add(entry.get());
    entries_.append(std::move(entry));
}

void Legend::createEntries() {
    deleteEntries();
    if (layoutValue_ == 0) layoutValue_ = kLayoutRows;
    textStyle_.initDefaults();
    switch (chart_->type) {
        case ChartType::Contour:
            createContourEntries();
            break;
        case ChartType::Pie:
            createPieEntries();
            break;
        default:
            createSeriesEntries();
            break;
    }
    chooseFlowMode();
    unifySymbols();
}

void Legend::createContourEntries() {
    Axis* axis = chart_->findAxisByClass(kValueAxisClass);
    if (axis == nullptr || axis->ticks().count() == 0) return;
    SeriesList& list = *chart_->seriesList();
    DataSeries* colours = list.findSeries(SeriesType::ContourColours);
    if (colours == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    if (list.seriesCount() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    DataSeries* shown = list.series().get(0);

    // Bands from the top down, each between two ticks in the value axis's format.
    const auto& ticks = axis->ticks();
    std::vector<std::unique_ptr<LegendEntry>> bands;
    double upper = ticks.get(ticks.count() - 1)->value;
    for (int32_t t = ticks.count() - 1; t >= 0; --t) {
        const AxisTick& tick = *ticks.get(t);
        if ((!tick.major && t != 0) || tick.value == upper) continue;
        kes::WString text;
        axis->formatValue(tick.value, text, nullptr, false);
        text.append(" - ");
        kes::WString upperText;
        axis->formatValue(upper, upperText, nullptr, false);
        text.append(upperText);
        auto entry = std::make_unique<LegendEntry>(*this, text.view(), &textStyle_);
        entry->setSymbol(shown);
        bands.push_back(std::move(entry));
        upper = tick.value;
    }

    // The surface colours its bands from the lowest up with the colour points in turn; each key
    // takes the point of its own band.
    const DataSet& points = colours->data();
    const size_t count = bands.size();
    for (size_t k = 0; k < count && points.count() > 0; ++k) {
        const size_t band = count - 1 - k;
        const kes::Style* style =
            points.point(static_cast<int32_t>(band % static_cast<size_t>(points.count()))).getTextStyle();
        if (style == nullptr) continue;
        if (chart_->form == ChartForm::ContourOutlines) {
            if (const kes::Pen* pen = style->getPen()) {
                const kes::Brush outline(pen->paint().getColor(), pen->paint().colorFlag());
                bands[k]->setBrush(&outline);
            }
        } else if (const kes::Brush* fill = style->getBrush()) {
            bands[k]->setBrush(fill);
        }
    }
    for (auto it = bands.rbegin(); it != bands.rend(); ++it) addEntry(std::move(*it));
}

void Legend::createPieEntries() {
    SeriesList& list = *chart_->seriesList();
    if (list.drawableCount() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const auto* pie = dynamic_cast<const PieSeries*>(list.drawables().get(0));
    if (pie == nullptr || pie->pieSeries().count() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    int32_t n = pie->pieSeries().get(0)->data().count();
    if (entryLimit_.isSet()) n = std::min(n, entryLimit_.get());
    entryLimit_.set(n);
    const DataSeries* styles = pie->styleSeries();

    for (int32_t i = 0; i < n; ++i) {
        const DataPoint* chosen = i < dataSet_.count() ? &dataSet_.point(i) : nullptr;
        if (chosen == nullptr || !(chosen->isEmpty() || chosen->value().isSet() || hasOwnText(*chosen))) {
            if (list.categoryCount() == 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
            const DataSet& names = list.categories().get(0)->data();
            if (i < names.count()) chosen = &names.point(i);
        }
        if (chosen != nullptr && chosen->isEmpty()) continue;
        std::unique_ptr<LegendEntry> entry =
            chosen != nullptr ? std::make_unique<LegendEntry>(*this, *chosen)
                              : std::make_unique<LegendEntry>(*this, std::u16string_view(), &textStyle_);
        if (styles != nullptr && i < styles->data().count()) {
            if (const kes::Style* style = styles->data().point(i).getTextStyle()) {
                if (const kes::Brush* fill = style->getBrush()) entry->setBrush(fill);
            }
        }
        addEntry(std::move(entry));
    }
}

void Legend::createSeriesEntries() {
    const DynamicArray<DataSeries*>& all = chart_->seriesList()->series();
    int32_t n = all.count();
    if (entryLimit_.isSet()) n = std::min(n, entryLimit_.get());
    entryLimit_.set(n);
    for (int32_t i = 0; i < n; ++i) {
        DataSeries* series = all.get(i);
        const DataPoint* point = i < dataSet_.count() ? &dataSet_.point(i) : nullptr;
        if (point != nullptr && point->isEmpty()) continue;
        std::unique_ptr<LegendEntry> entry;
        if (point != nullptr && hasOwnText(*point)) {
            entry = std::make_unique<LegendEntry>(*this, *point);
        } else if (!series->name.isEmpty()) {
            entry = std::make_unique<LegendEntry>(*this, series->name.view(), &textStyle_);
        } else {
            kes::WString name;
            name.append("Series");
            name.append(std::to_string(int64_t{series->number()} + 1).c_str());
            entry = std::make_unique<LegendEntry>(*this, name.view(), &textStyle_);
        }
        entry->setSymbol(series);
        addEntry(std::move(entry));
    }
}

void Legend::chooseFlowMode() {
    const bool backwards =
        (layoutValue_ & kLayoutColumns) != 0 && stacksUpward(chart_->type, chart_->subtype);
    if ((layoutValue_ & kLayoutRows) != 0) {
        setFlowMode(backwards ? kRowsBackwards : kRows);
    } else if ((layoutValue_ & kLayoutColumns) != 0) {
        setFlowMode(backwards ? kColumnsBackwards : kColumns);
    }
}

void Legend::unifySymbols() {
    int32_t widest = 0;
    int32_t highest = 0;
    for (const std::unique_ptr<LegendEntry>& entry : entries_.items()) {
        widest = std::max(widest, entry->symbolWidth());
        highest = std::max(highest, entry->symbolHeight());
    }
    for (const std::unique_ptr<LegendEntry>& entry : entries_.items()) entry->setSymbolWidth(widest);
    getBorderStyle()->setInsetA(highest / 6);
}

}  // namespace charttovect
