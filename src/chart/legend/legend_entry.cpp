#include "chart/legend/legend_entry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_codes.h"
#include "chart/coordinates.h"
#include "chart/legend/legend.h"
#include "chart/model/data_series.h"
#include "chart/series/series_geometry.h"
#include "chart/series/series_style.h"
#include "foundation/math/numeric.h"
#include "layout/anchor.h"
#include "vector/ks_vect.h"
#include "vector/style/border_style.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/marker_to_vect.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"

namespace charttovect {

namespace {

/// The size of a box key when no font says otherwise.
constexpr int32_t kDefaultKeyFontSize = 200;

/// Three fifths of the font size: the height of a key beside text of that size.
int32_t keySizeFor(int32_t fontSize) { return kes::saturateToInt32(std::abs(int64_t{fontSize}) * 3 / 5); }

}  // namespace

LegendEntry::LegendEntry(Legend& legend)
    : kes::Composition(legend.getXDirection(), legend.getYDirection()), legend_(&legend) {
    text_ = std::make_unique<kes::TextGlyph>(legend.chart()->text(), getXDirection(), getYDirection(), 1.0f,
                                             0, 0);
    kes::TextLabel& label = text_->label();
    label.setWrap();
    label.bindScaleX(legend.sharedScale());
    label.bindScaleY(legend.sharedScale());
}

LegendEntry::LegendEntry(Legend& legend, std::u16string_view text, const kes::Style* style)
    : LegendEntry(legend) {
    kes::TextLabel& label = text_->label();
    label.setText(text);
    label.setStyle(style);
    text_->textChanged();
    add(text_.get());
}

LegendEntry::LegendEntry(Legend& legend, const DataPoint& point) : LegendEntry(legend) {
    kes::TextLabel& label = text_->label();
    if (point.textId().isSet() && point.textId().get() != kes::ItemId::none) {
        label.setTextId(point.textId().get());
    } else {
        kes::WString text;
        appendSubTexts(point, text);
        if (!point.text().isEmpty()) {
            if (!text.isEmpty()) text.append(u' ');
            text.append(point.text());
        }
        label.setText(text.view());
    }
    // A point that brings no font of its own is set in the legend's text style, which has every
    // attribute: a text without font would be measured at one size and drawn at another.
    const kes::Style* style = point.getTextStyle();
    label.setStyle(style != nullptr && style->getFont() != nullptr ? style : &legend.textStyle());
    label.setShrinkToFit();
    text_->textChanged();
    add(text_.get());
}

LegendEntry::~LegendEntry() {
    // The text glyph goes before the composition that lends it; nothing is laid out any more.
    beginUpdate();
    if (getChildCount() > 0) removeAt(0);
}

void LegendEntry::appendSubTexts(const DataPoint& point, kes::WString& out) const {
    std::vector<const DataPoint*> chain;
    for (const DataPoint* sub = point.subPoint(); sub != nullptr; sub = sub->subPoint()) chain.push_back(sub);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->text().isEmpty()) continue;
        if (!out.isEmpty()) out.append(u' ');
        out.append((*it)->text());
    }
}

// Sizes: the symbol, half its height of space, then the text.

int32_t LegendEntry::besideText(int32_t textSize) const {
    if (textSize < 0) return textSize;
    const int64_t size = int64_t{textSize} + symbolHeight_ / 2 + symbolWidth_;
    return withHorizontalInsets(kes::saturateToInt32(size));
}

int32_t LegendEntry::besideSymbol(int32_t textSize) const {
    if (textSize < 0) return textSize;
    return withVerticalInsets(std::max(textSize, symbolHeight_));
}

int32_t LegendEntry::getWidth() const { return besideText(text_->getWidth()); }
int32_t LegendEntry::getMinWidth() const { return besideText(text_->getMinWidth()); }
int32_t LegendEntry::getMaxWidth() const { return besideText(text_->getMaxWidth()); }
int32_t LegendEntry::getPrefWidth(int32_t /*height*/) const { return besideText(text_->getPrefWidth(0)); }
bool LegendEntry::widthDependsOnHeight() const { return text_->widthDependsOnHeight(); }
int32_t LegendEntry::getHeight() const { return besideSymbol(text_->getHeight()); }
int32_t LegendEntry::getMinHeight() const { return besideSymbol(text_->getMinHeight()); }
int32_t LegendEntry::getMaxHeight() const { return besideSymbol(text_->getMaxHeight()); }
int32_t LegendEntry::getPrefHeight(int32_t /*width*/) const { return besideSymbol(text_->getPrefHeight(0)); }
bool LegendEntry::heightDependsOnWidth() const { return text_->heightDependsOnWidth(); }

int32_t LegendEntry::textWidthFor(int32_t width) const {
    const int64_t inner = int64_t{width} - withHorizontalInsets(0);
    return kes::saturateToInt32(inner - symbolHeight_ / 2 - symbolWidth_);
}

int32_t LegendEntry::textHeightFor(int32_t height) const {
    return kes::saturateToInt32(int64_t{height} - withVerticalInsets(0));
}

void LegendEntry::setWidth(int32_t width) {
    text_->setWidth(textWidthFor(width));
    sizeChanged();
}

void LegendEntry::setHeight(int32_t height) {
    text_->setHeight(textHeightFor(height));
    sizeChanged();
}

void LegendEntry::setSize(int32_t width, int32_t height) {
    text_->setSize(textWidthFor(width), textHeightFor(height));
    sizeChanged();
}

void LegendEntry::layout() {
    kes::GlyphPos& text = entry(0);
    const int32_t y = (getContentHeight() - text_->getHeight()) / 2;
    text.setPosition(kes::saturateToInt32(int64_t{symbolHeight_} / 2 + symbolWidth_), y, kes::kTopLeftAnchor);
}

// The symbol.

int32_t LegendEntry::textFontSize(int32_t fallback) const {
    if (const kes::Font* font = text_->label().style().getFont()) return font->size();
    if (series_ != nullptr) {
        if (const kes::Font* font = series_->labelStyle.getFont()) return font->size();
    }
    return fallback;
}

void LegendEntry::resizeSymbol(int32_t width, int32_t height) {
    const bool changed = width != symbolWidth_ || height != symbolHeight_;
    symbolWidth_ = width;
    symbolHeight_ = height;
    if (changed) sizeChanged();
}

void LegendEntry::setSymbol(DataSeries* series) {
    series_ = series;
    lineSymbol_ = false;
    markerSymbol_ = false;
    if (series == nullptr) return;
    const Chart& chart = *legend_->chart();
    const bool penDraws = series->pen.isSet() && !series->pen.get().isNull();
    const bool markerDraws = showsMarker(series->marker());
    switch (series->typeValue()) {
        case SeriesType::Line:
        case SeriesType::Line15:
        case code(DrawingType::StackedLine):
            lineSymbol_ = !chart.is3D() && chart.form != ChartForm::Area && penDraws;
            markerSymbol_ = markerDraws && chart.form != ChartForm::Area;
            break;
        case SeriesType::Scatter:
        case SeriesType::Scatter22:
            lineSymbol_ =
                (chart.form == ChartForm::ScatterLines || chart.form == ChartForm::LinesWithMarkers) &&
                penDraws;
            markerSymbol_ = markerDraws;
            break;
        case SeriesType::Radar:
            if (chart.form == ChartForm::RadarWithoutMarkers) break;
            lineSymbol_ = penDraws;
            markerSymbol_ = markerDraws;
            break;
        default:
            break;
    }
    const int32_t markerSize = series->marker().size().get();
    const int32_t s = markerSymbol_ && markerSize != 0 ? markerSize : keySizeFor(textFontSize(0));
    resizeSymbol(lineSymbol_ ? kes::multiplySaturated(3, s) : s, s);
    setSpaceAround(s);
}

void LegendEntry::setBrush(const kes::Brush* brush) {
    fill_ = brush != nullptr ? std::make_unique<kes::Brush>(*brush) : nullptr;
    if (symbolWidth_ != 0) return;
    const int32_t s = keySizeFor(textFontSize(kDefaultKeyFontSize));
    resizeSymbol(s, s);
    setSpaceAround(s);
}

// A third of the key's size on every side keeps a key off the text of the entry before it.
void LegendEntry::setSpaceAround(int32_t keySize) { getBorderStyle()->setInsetA(keySize / 3); }

void LegendEntry::setSymbolWidth(int32_t width) { resizeSymbol(width, symbolHeight_); }

// Drawing.

void LegendEntry::draw(int32_t x, int32_t y, uint32_t anchor) {
    const RECT rect =
        kes::anchorRect(x, y, getWidth(), getHeight(), anchor, getXDirection(), getYDirection());
    const int32_t left = kes::addSaturated(rect.left, getContentLeft());
    const int32_t top = kes::addSaturated(rect.top, getContentTop());
    const int32_t bottom = kes::addSaturated(rect.top, getContentBottom());
    drawSymbol(left, midpointOf(top, bottom));
    drawChildren(left, top);
}

void LegendEntry::drawSymbol(int32_t left, int32_t middle) {
    kes::KSVect* out = legend_->chart()->vect();
    if (out == nullptr) return;
    const int32_t right = kes::addSaturated(left, symbolWidth_);
    const kes::Pen* linePen = series_ != nullptr ? seriesPen(*series_) : nullptr;
    if (lineSymbol_ && linePen != nullptr && !linePen->isNull()) {
        out->line(left, middle, right, middle, linePen, nullptr);
    } else if (!markerSymbol_) {
        const kes::Brush* fill = fill_.get();
        if (fill == nullptr && series_ != nullptr) fill = seriesBrush(*series_);
        if (fill != nullptr || series_ != nullptr) {
            kes::Pen pen(0x000000, 0);
            if (series_ != nullptr) {
                pen = linePen != nullptr ? *linePen : kes::Pen();
                pen.setWidthX(0);
                pen.setWidthY(0);
            }
            const int32_t boxTop = kes::subtractSaturated(middle, symbolHeight_ / 2);
            out->rectangle(left, boxTop, right, kes::addSaturated(boxTop, symbolHeight_), &pen, fill,
                           nullptr);
        }
    }
    if (markerSymbol_ && series_ != nullptr) {
        kes::MarkerToVect renderer(&series_->marker(), out, nullptr);
        series_->marker().play(renderer, midpointOf(left, right), middle);
    }
}

}  // namespace charttovect
