#include "bench_documents.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figeng/records/chart.h"
#include "samples/diagram_writer.h"
#include "samples/sketch.h"

namespace figeng::bench {

namespace {

using namespace figeng::host::samples;
using figeng::host::DocumentBuilder;

/// A small fixed generator, so that every run and every machine draws the same page.
class Sequence {
  public:
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int32_t in(int32_t low, int32_t high) { return low + int32_t(next() % uint32_t(high - low)); }

  private:
    uint32_t state_ = 12345;
};

constexpr int32_t kPageWidth = 12800;
constexpr int32_t kPageHeight = 7200;
constexpr uint32_t kUnitsPerInch = 1000;

constexpr uint32_t kInk = rgb(40, 40, 48);
constexpr uint32_t kColours[] = {rgb(46, 104, 160), rgb(222, 125, 44), rgb(90, 160, 80), rgb(196, 64, 64)};

std::u16string number(uint32_t n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

/// The chart kinds, subtypes and classes of axis that the bench's charts use.
namespace ChartKind {
constexpr uint32_t Column = 2;
constexpr uint32_t Line = 4;
constexpr uint32_t Contour = 14;
}  // namespace ChartKind
namespace AxisType {
constexpr uint32_t X1 = 0;
constexpr uint32_t Y1 = 2;
constexpr uint32_t Z1 = 4;
}  // namespace AxisType
namespace AxisClass {
constexpr uint32_t Value = 0;
constexpr uint32_t Category = 1;
constexpr uint32_t Series = 2;
}  // namespace AxisClass
constexpr uint32_t kClusteredColumns = 0x21;
constexpr uint32_t kPlainLines = 0x11;
constexpr uint32_t kFilledContour = 0x12;
constexpr uint32_t kLegendRight = 4 | 32;

/// Writes one chart's items on a page of its own, in the order an import filter leaves them:
/// kind, frames, title, legend, axes, categories and series.
class ChartItems {
  public:
    ChartItems(DocumentBuilder& doc, uint32_t kind, uint32_t subtype) : doc_(doc), sketch_(doc) {
        sketch_.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
        sketch_.font("Liberation Sans", 200);
        sketch_.textColour(kInk);
        item(ItemType::BeginChart);
        doc_.value(code(ItemType::GraphType), kind);
        doc_.value(code(ItemType::GraphSubtype), subtype);
        doc_.value(code(ItemType::GraphForm), 0);
        doc_.record(code(ItemType::ChartFrame),
                    frameOf({200, 200, kPageWidth - 200, kPageHeight - 200}, {0, rgb(255, 255, 255), 0}));
        doc_.record(code(ItemType::PlotAreaFrame), frameOf({}, kHollow));
    }
    ~ChartItems() {
        item(ItemType::EndChart);
        sketch_.endPage();
    }
    ChartItems(const ChartItems&) = delete;
    ChartItems& operator=(const ChartItems&) = delete;

    void title(std::u16string_view text) {
        r::ChartTitleRecord record{};
        record.kind = 1;
        record.frame = frameOf({}, kHollow);
        doc_.record(code(ItemType::BeginChartTitle), record);
        doc_.textAtPoint(text);
        item(ItemType::EndChartTitle);
    }
    void legend() {
        item(ItemType::BeginLegend);
        doc_.record(code(ItemType::LegendFrame), frameOf({}, kHollow));
        doc_.value(code(ItemType::LegendPlacement), kLegendRight);
        item(ItemType::EndLegend);
    }
    void axis(uint32_t type, uint32_t axisClass) {
        doc_.value(code(ItemType::BeginAxis), type);
        doc_.value(code(ItemType::AxisClass), axisClass);
        item(ItemType::EndAxis);
    }
    /// The category axis labelled with the names, and the category of those names.
    void categories(std::span<const std::u16string> names) {
        doc_.value(code(ItemType::BeginAxis), AxisType::X1);
        doc_.value(code(ItemType::AxisClass), AxisClass::Category);
        for (const std::u16string& name : names) doc_.textAtPoint(name);
        item(ItemType::EndAxis);
        item(ItemType::BeginCategory);
        item(ItemType::BeginCategoryNames);
        for (const std::u16string& name : names) doc_.textAtPoint(name);
        item(ItemType::EndCategoryNames);
        item(ItemType::EndCategory);
    }
    void series(uint32_t type, std::u16string_view name, std::span<const double> values, uint32_t colour) {
        doc_.value(code(ItemType::BeginSeries), series_++);
        doc_.value(code(ItemType::SeriesType), type);
        doc_.record(code(ItemType::SeriesPen), r::PenItemRecord{0, 20, 20, colour});
        doc_.record(code(ItemType::SeriesBrush), r::ColourRecord{0, colour, 0});
        item(ItemType::BeginSeriesData);
        item(ItemType::BeginSeriesName);
        doc_.textAtPoint(name);
        item(ItemType::EndSeriesName);
        item(ItemType::EndSeriesData);
        item(ItemType::BeginSeriesData);
        for (const double v : values) {
            item(ItemType::TextAtPoint);
            doc_.numberValue(DocumentBuilder::doubleValue(v));
            item(ItemType::EndTextAtPoint);
        }
        item(ItemType::EndSeriesData);
        item(ItemType::EndSeries);
    }

  private:
    static constexpr r::ColourRecord kHollow{1, 0, 0};
    static constexpr uint32_t kNoBorder = 0x1;

    static uint32_t code(ItemType type) { return uint32_t(type); }
    void item(ItemType type) { doc_.item(code(type)); }
    static r::FrameRecord frameOf(const r::Box& rect, const r::ColourRecord& fill) {
        r::FrameRecord frame{};
        frame.rect = rect;
        for (r::BorderSideRecord* side : {&frame.top, &frame.left, &frame.bottom, &frame.right})
            side->flags = kNoBorder;
        frame.fill = fill;
        frame.backgroundMode = 1;
        return frame;
    }

    DocumentBuilder& doc_;
    Sketch sketch_;
    uint32_t series_ = 0;
};

/// Names "1" to "count".
std::vector<std::u16string> numberedNames(uint32_t count) {
    std::vector<std::u16string> names;
    for (uint32_t i = 1; i <= count; ++i) names.push_back(number(i));
    return names;
}

}  // namespace

void mixedPrimitives(host::DocumentBuilder& doc, uint32_t count) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), 1000);
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        if (i % 16 == 0) {
            s.pen(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())),
                  random.in(0, 30));
            s.fill(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())));
        }
        const int32_t x = random.in(0, kPageWidth - 400);
        const int32_t y = random.in(0, kPageHeight - 400);
        const int32_t w = random.in(20, 400);
        const int32_t h = random.in(20, 400);
        switch (i % 8) {
            case 0:
                s.line(x, y, x + w, y + h);
                break;
            case 1:
                s.rectangle(x, y, x + w, y + h);
                break;
            case 2:
                s.roundRectangle(x, y, x + w, y + h, w / 4, h / 4);
                break;
            case 3:
                s.ellipse(x, y, x + w, y + h);
                break;
            case 4:
                s.poly(r::PolyKind::Polygon,
                       {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x, y + h / 2}});
                break;
            case 5:
                s.poly(r::PolyKind::Polyline,
                       {{x, y}, {x + w / 3, y + h}, {x + 2 * w / 3, y}, {x + w, y + h}});
                break;
            case 6:
                s.arc({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
                break;
            default:
                s.pie({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
                break;
        }
    }
    s.endPage();
}

PolygonSet polygons(uint32_t count) {
    PolygonSet set;
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t cx = random.in(40, 1240);
        const int32_t cy = random.in(40, 680);
        const int32_t radius = random.in(5, 40);
        for (int k = 0; k < PolygonSet::kCorners; ++k) {
            const double a = 2 * 3.141592653589793 * k / PolygonSet::kCorners;
            set.xy.push_back(cx + int32_t(std::lround(radius * std::cos(a))));
            set.xy.push_back(cy + int32_t(std::lround(radius * std::sin(a))));
        }
        set.colours.push_back(random.next() & 0xFFFFFF);
    }
    return set;
}

void presetShapePage(DocumentBuilder& doc) {
    constexpr int32_t kColumns = 16;
    constexpr int32_t kRows = 12;
    constexpr int32_t kCellWidth = kPageWidth / kColumns;
    constexpr int32_t kCellHeight = kPageHeight / kRows;
    constexpr int32_t kInset = 80;
    // The one code of the preset range that names no shape.
    constexpr uint32_t kUnusedCode = 989;
    std::vector<uint32_t> codes = {771, 773, 777, 784, 800};
    for (uint32_t c = uint32_t(ItemType::PresetShapeFirst); c <= uint32_t(ItemType::PresetShapeLast); ++c)
        if (c != kUnusedCode) codes.push_back(c);

    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    for (size_t i = 0; i < codes.size(); ++i) {
        const int32_t left = int32_t(i % kColumns) * kCellWidth + kInset;
        const int32_t top = int32_t(i / kColumns) * kCellHeight + kInset;
        const r::Box box{left, top, left + kCellWidth - 2 * kInset, top + kCellHeight - 2 * kInset};
        if (i % kColumns == 0) {
            const uint32_t colour = kColours[(i / kColumns) % std::size(kColours)];
            s.pen(rgb(30, 30, 40), 15);
            s.fill(colour);
        }
        switch (codes[i]) {
            case 771:
                s.ellipse(box.x1, box.y1, box.x2, box.y2);
                break;
            case 773:
                s.line(box.x1, box.y1, box.x2, box.y2);
                break;
            case 777:
                s.rectangle(box.x1, box.y1, box.x2, box.y2);
                break;
            case 784:
                s.roundRectangle(box.x1, box.y1, box.x2, box.y2, (box.x2 - box.x1) / 4,
                                 (box.y2 - box.y1) / 4);
                break;
            case 800:
                s.arc(box, 0, 2700);
                break;
            default:
                s.presetShape(codes[i], box);
                break;
        }
    }
    s.endPage();
}

void columnChart(DocumentBuilder& doc) {
    constexpr uint32_t kSeries = 4;
    constexpr uint32_t kCategories = 12;
    ChartItems chart(doc, ChartKind::Column, kClusteredColumns);
    chart.title(u"Sales by region and month");
    chart.legend();
    chart.axis(AxisType::Y1, AxisClass::Value);
    chart.categories(numberedNames(kCategories));
    Sequence random;
    for (uint32_t s = 0; s < kSeries; ++s) {
        std::vector<double> values;
        for (uint32_t c = 0; c < kCategories; ++c) values.push_back(random.in(10, 100));
        chart.series(0, u"Region " + number(s + 1), values, kColours[s]);
    }
}

void lineChart(DocumentBuilder& doc, uint32_t count) {
    ChartItems chart(doc, ChartKind::Line, kPlainLines);
    chart.axis(AxisType::Y1, AxisClass::Value);
    chart.categories(numberedNames(count));
    std::vector<double> values;
    for (uint32_t i = 0; i < count; ++i)
        values.push_back(500 + 300 * std::sin(i * 12.0 / count) + (i * 7919 % 101));
    chart.series(ChartKind::Line, u"Visits", values, kColours[0]);
}

void contourChart(DocumentBuilder& doc, uint32_t size) {
    ChartItems chart(doc, ChartKind::Contour, kFilledContour);
    chart.axis(AxisType::Y1, AxisClass::Value);
    chart.axis(AxisType::Z1, AxisClass::Series);
    chart.categories(numberedNames(size));
    for (uint32_t row = 0; row < size; ++row) {
        std::vector<double> heights;
        const double y = 6.0 * row / size;
        for (uint32_t column = 0; column < size; ++column) {
            const double x = 6.0 * column / size;
            heights.push_back(20 + 10 * std::sin(x) * std::cos(y) + 5 * std::sin(x + 2 * y));
        }
        chart.series(ChartKind::Contour, u"Row " + number(row + 1), heights,
                     kColours[row % std::size(kColours)]);
    }
}

void blockList(DocumentBuilder& doc, uint32_t count) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    s.pen(rgb(40, 70, 120), 20);
    s.fill(rgb(80, 130, 200));
    s.textColour(rgb(255, 255, 255));
    DiagramWriter d(s);
    d.begin(200, 200, kPageWidth - 200, kPageHeight - 200);
    d.beginDefinition(kBlockListLayout);
    d.endDefinition();
    d.documentRoot();
    for (uint32_t i = 1; i <= count; ++i) d.node(u"Item " + number(i));
    d.end();
    s.endPage();
}

}  // namespace figeng::bench
