/*
 * Writes the pages that the measurements paint: mixed primitives, preset shapes, three charts and
 * a diagram. Each page writer lays a Sketch over the caller's DocumentBuilder, begins a page, sets
 * styles ahead of the items that use them and ends the page last; the charts share one wrapper
 * that does this around a callback. Random figures come from a generator made afresh inside the
 * function that needs it, so no state passes from one page to the next. The polygon list alone
 * involves no document and returns plain coordinates.
 */
#include "bench_documents.h"

#include <cmath>
#include <string>
#include <vector>

#include "samples/chart_writer.h"
#include "samples/diagram_writer.h"
#include "samples/sketch.h"

namespace figeng::bench {

namespace {

using namespace figeng::host::samples;
using figeng::host::DocumentBuilder;

/// A small fixed generator, so that every run and every machine draws the same page.
class Sequence {
  public:
    // A linear congruential step whose unsigned arithmetic wraps at 32 bits. The low bits of such
    // a state repeat after few steps, so they are shifted out and the result has 24 bits.
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // The range is half open: in(20, 400) gives 20 to 399. high must be greater than low, since
    // equal bounds would divide by zero.
    int32_t in(int32_t low, int32_t high) { return low + int32_t(next() % uint32_t(high - low)); }

  private:
    uint32_t state_ = 12345;
};

// At 1000 units to the inch the page is 12.8 by 7.2 inches. On a 1280 by 720 surface ten page
// units fall on one pixel.
constexpr int32_t kPageWidth = 12800;
constexpr int32_t kPageHeight = 7200;
constexpr uint32_t kUnitsPerInch = 1000;

constexpr uint32_t kInk = rgb(40, 40, 48);
/// The bench's pages take their colours in turn from the first four of the house colours.
constexpr size_t kColourCycle = 4;

std::u16string number(uint32_t n) {
    // to_string yields only ASCII digits, so widening each char gives the right UTF-16 unit.
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

/// A page of its own with one chart filling it, written by the chart samples' writer.
template <class Write>
void chartPage(DocumentBuilder& doc, uint32_t kind, uint32_t subtype, Write&& write) {
    // The font and text colour are set before the chart begins, and the chart has to end before
    // the page does because both write to the same document.
    Sketch sketch(doc);
    sketch.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    sketch.font("Liberation Sans", 200);
    sketch.textColour(kInk);
    ChartWriter chart(doc, kind, subtype, kDefaultForm, {200, 200, kPageWidth - 200, kPageHeight - 200});
    write(chart);
    chart.end();
    sketch.endPage();
}

/// Names "1" to "count".
std::vector<std::u16string> numberedNames(uint32_t count) {
    std::vector<std::u16string> names;
    for (uint32_t i = 1; i <= count; ++i) names.push_back(number(i));
    return names;
}

/// The kinds of primitive of the mixed page, each in turn.
enum class Primitive : uint32_t { Line, Rectangle, RoundRectangle, Ellipse, Polygon, Polyline, Arc, Pie };
// Counts the kinds from the last enumerator, 7 + 1 = 8, so Pie must stay last or the page would
// leave out the kinds after it.
constexpr uint32_t kPrimitiveKinds = uint32_t(Primitive::Pie) + 1;
/// Primitives drawn with one pen and fill before both change.
constexpr uint32_t kPrimitivesPerStyle = 16;

void drawPrimitive(Sketch& s, Primitive kind, Sequence& random) {
    // The position stops 400 units short of the page's edges and the size stays below 400, so the
    // box remains on the page: at most 12399 + 399 = 12798 across.
    const int32_t x = random.in(0, kPageWidth - 400);
    const int32_t y = random.in(0, kPageHeight - 400);
    const int32_t w = random.in(20, 400);
    const int32_t h = random.in(20, 400);
    switch (kind) {
        case Primitive::Line:
            return s.line(x, y, x + w, y + h);
        case Primitive::Rectangle:
            return s.rectangle(x, y, x + w, y + h);
        case Primitive::RoundRectangle:
            return s.roundRectangle(x, y, x + w, y + h, w / 4, h / 4);
        case Primitive::Ellipse:
            return s.ellipse(x, y, x + w, y + h);
        case Primitive::Polygon:
            // With x and y at 0 and a size of 300 by 300 the corners are (0, 0), (300, 100), (150,
            // 300) and (0, 150).
            return s.poly(r::PolyKind::Polygon,
                          {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x, y + h / 2}});
        case Primitive::Polyline:
            return s.poly(r::PolyKind::Polyline,
                          {{x, y}, {x + w / 3, y + h}, {x + 2 * w / 3, y}, {x + w, y + h}});
        case Primitive::Arc:
            return s.arc({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
        case Primitive::Pie:
            return s.pie({x, y, x + w, y + h}, random.in(0, 3600), random.in(0, 3600));
    }
}

/// A basic shape as its own drawing item, any other as a preset shape item.
void drawShape(Sketch& s, uint32_t code, const r::Box& box) {
    // The cast lets a preset code pass through the same switch; it matches none of the basic cases
    // and reaches the default.
    switch (ItemType(code)) {
        case ItemType::Ellipse:
            return s.ellipse(box.x1, box.y1, box.x2, box.y2);
        case ItemType::Line:
            return s.line(box.x1, box.y1, box.x2, box.y2);
        case ItemType::Rectangle:
            return s.rectangle(box.x1, box.y1, box.x2, box.y2);
        case ItemType::RoundRectangle:
            return s.roundRectangle(box.x1, box.y1, box.x2, box.y2, (box.x2 - box.x1) / 4,
                                    (box.y2 - box.y1) / 4);
        case ItemType::ArcShape:
            return s.arc(box, 0, 2700);
        default:
            return s.presetShape(code, box);
    }
}

}  // namespace

void mixedPrimitives(host::DocumentBuilder& doc, uint32_t count) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        // True at i = 0 as well, so a pen and fill are set before the first primitive. Sixteen
        // primitives are two rounds of the eight kinds, and 100,000 primitives make 6,250 changes
        // of style.
        if (i % kPrimitivesPerStyle == 0) {
            s.pen(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())),
                  random.in(0, 30));
            s.fill(rgb(uint8_t(random.next()), uint8_t(random.next()), uint8_t(random.next())));
        }
        drawPrimitive(s, Primitive(i % kPrimitiveKinds), random);
    }
    s.endPage();
}

// The two lists run in parallel: polygon i has its colour at colours[i] and its six corners in the
// twelve values from xy[12 * i], as x, y pairs. Code that draws the set relies on this layout.
PolygonSet polygons(uint32_t count) {
    PolygonSet set;
    Sequence random;
    for (uint32_t i = 0; i < count; ++i) {
        // The centre keeps at least 40 pixels from the edges and the radius is at most 39, so
        // every corner lies on the 1280 by 720 page.
        const int32_t cx = random.in(40, 1240);
        const int32_t cy = random.in(40, 680);
        const int32_t radius = random.in(5, 40);
        for (int k = 0; k < PolygonSet::kCorners; ++k) {
            // Corners are 60 degrees apart. For a radius of 20, corner 1 is at (10, 17) from the
            // centre after rounding.
            const double a = 2 * 3.141592653589793 * k / PolygonSet::kCorners;
            set.xy.push_back(cx + int32_t(std::lround(radius * std::cos(a))));
            set.xy.push_back(cy + int32_t(std::lround(radius * std::sin(a))));
        }
        // Red is in the low byte, as in a COLORREF; the top byte must be zero for a plain colour.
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
    std::vector<uint32_t> codes;
    for (const ItemType basic : {ItemType::Ellipse, ItemType::Line, ItemType::Rectangle,
                                 ItemType::RoundRectangle, ItemType::ArcShape})
        codes.push_back(uint32_t(basic));
    // Both ends of the range are included. The unused code is left out of the list itself, so the
    // shapes after it move up and no cell stays empty.
    for (uint32_t c = uint32_t(ItemType::PresetShapeFirst); c <= uint32_t(ItemType::PresetShapeLast); ++c)
        if (c != kUnusedCode) codes.push_back(c);

    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    // The grid has 16 * 12 = 192 cells and nothing here checks the length of the list; a longer
    // one would run off the bottom of the page.
    for (size_t i = 0; i < codes.size(); ++i) {
        // Cells are 800 by 600 units. Shape 17 is in column 1 of row 1, so its box runs from (880,
        // 680) to (1520, 1120).
        const int32_t left = int32_t(i % kColumns) * kCellWidth + kInset;
        const int32_t top = int32_t(i / kColumns) * kCellHeight + kInset;
        const r::Box box{left, top, left + kCellWidth - 2 * kInset, top + kCellHeight - 2 * kInset};
        // The style changes only at the start of a row, so a row shares one fill, and row 4
        // returns to the colour of row 0.
        if (i % kColumns == 0) {
            const uint32_t colour = colourOf((i / kColumns) % kColourCycle);
            s.pen(rgb(30, 30, 40), 15);
            s.fill(colour);
        }
        drawShape(s, codes[i], box);
    }
    s.endPage();
}

void columnChart(DocumentBuilder& doc) {
    constexpr uint32_t kSeries = 4;
    constexpr uint32_t kCategories = 12;
    chartPage(doc, ChartKind::Column, kClustered, [](ChartWriter& chart) {
        chart.title(u"Sales by region and month");
        chart.legend(kLegendRight);
        chart.axis(AxisType::Y1, AxisClass::Value);
        chart.categories(numberedNames(kCategories));
        // One generator serves all the series, so each continues where the last stopped and gets
        // values of its own, from 10 to 99.
        Sequence random;
        for (uint32_t s = 0; s < kSeries; ++s) {
            std::vector<double> values;
            for (uint32_t c = 0; c < kCategories; ++c) values.push_back(random.in(10, 100));
            chart.series(SeriesType::OfChart, u"Region " + number(s + 1), values, colourOf(s));
        }
    });
}

void lineChart(DocumentBuilder& doc, uint32_t count) {
    chartPage(doc, ChartKind::Line, kPlain, [count](ChartWriter& chart) {
        chart.axis(AxisType::Y1, AxisClass::Value);
        chart.categories(numberedNames(count));
        std::vector<double> values;
        // The sine spans 12 radians whatever the count, so more points sample the same curve more
        // finely. The remainder adds a jitter of 0 to 100 that makes neighbours jump: for 2,000
        // points, point 1 is about 500 + 1.8 + 41 = 542.8.
        for (uint32_t i = 0; i < count; ++i)
            values.push_back(500 + 300 * std::sin(i * 12.0 / count) + (i * 7919 % 101));
        chart.series(SeriesType::Line, u"Visits", values, colourOf(0));
    });
}

void contourChart(DocumentBuilder& doc, uint32_t size) {
    chartPage(doc, ChartKind::Contour, kPlain3D, [size](ChartWriter& chart) {
        chart.axis(AxisType::Y1, AxisClass::Value);
        chart.axis(AxisType::Z1, AxisClass::Series);
        chart.categories(numberedNames(size));
        // Each row is a series of its own, so the work grows with the square of size: 20 gives 400
        // points and 60 gives 3,600, nine times as many.
        for (uint32_t row = 0; row < size; ++row) {
            std::vector<double> heights;
            // Both coordinates run from 0 to just under 6 at any size, so the surface keeps its
            // shape; row 5 of 20 is at 1.5.
            const double y = 6.0 * row / size;
            for (uint32_t column = 0; column < size; ++column) {
                const double x = 6.0 * column / size;
                // The two waves add at most 10 and 5 either way, which holds the heights between 5
                // and 35.
                heights.push_back(20 + 10 * std::sin(x) * std::cos(y) + 5 * std::sin(x + 2 * y));
            }
            chart.series(SeriesType::Contour, u"Row " + number(row + 1), heights,
                         colourOf(row % kColourCycle));
        }
    });
}

void blockList(DocumentBuilder& doc, uint32_t count) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kUnitsPerInch);
    s.pen(rgb(40, 70, 120), 20);
    s.fill(rgb(80, 130, 200));
    s.textColour(rgb(255, 255, 255));
    DiagramWriter d(s);
    d.begin(200, 200, kPageWidth - 200, kPageHeight - 200);
    // The definition carries nothing but the layout's name, and is closed before the root and the
    // nodes are written.
    d.beginDefinition(kBlockListLayout);
    d.endDefinition();
    d.documentRoot();
    for (uint32_t i = 1; i <= count; ++i) d.node(u"Item " + number(i));
    // The diagram writes through the sketch, so it ends while the page is still open.
    d.end();
    s.endPage();
}

}  // namespace figeng::bench
