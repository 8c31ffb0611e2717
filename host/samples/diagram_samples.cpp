// The diagram group: lists, cycles, snakes and composites of boxes with text, written as layout
// definitions over data models the way an import filter passes them on.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "samples/diagram_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

constexpr uint32_t kInk = rgb(34, 40, 52);
/// Diagram pages measure in twips, the unit of the diagrams' constraints.
constexpr uint32_t kTwipsPerInch = 1440;
constexpr int32_t kPageWidth = 15840;
constexpr int32_t kPageHeight = 12240;

/// A title over the page's diagrams.
void title(Sketch& s, std::u16string_view text, std::u16string_view note) {
    s.write({"Liberation Sans", 360, kInk, true}, 720, 500, TextAlign::Left | TextAlign::Baseline, text);
    s.write({"Liberation Sans", 220, rgb(110, 110, 120)}, 720, 900, TextAlign::Left | TextAlign::Baseline,
            note);
}

/// A caption under a diagram's frame.
void caption(Sketch& s, int32_t x, int32_t y, std::u16string_view text) {
    s.write({"Liberation Sans", 200, rgb(90, 90, 100)}, x, y, TextAlign::Left | TextAlign::Top, text);
}

void beginPage(Sketch& s) { s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kTwipsPerInch); }

/// The pen, fill and text colour that the diagrams that follow take as their style.
void diagramStyle(Sketch& s, uint32_t fill, uint32_t line = rgb(40, 60, 100)) {
    s.pen(line, 15);
    s.fill(fill);
    s.textColour(rgb(255, 255, 255));
}

/// The children of the node's points as items: one layout node "node" per child, drawn with the
/// shape and its own text, and a space node "gap" after every item but the last.
/// What a node with text needs: the text algorithm, the shape and margins of a fifth of the font.
void textBox(DiagramWriter& d, uint32_t shapeCode) {
    d.algorithm(Algorithm::Text);
    d.shape(shapeCode);
    for (const Dim margin : {Dim::LeftMargin, Dim::RightMargin, Dim::TopMargin, Dim::BottomMargin})
        d.constraint({.type = margin, .refType = Dim::PrimaryFontSize, .factor = 0.2});
}

void items(DiagramWriter& d, uint32_t shapeCode, uint32_t colourStyle, bool withSubItems, bool gaps) {
    d.beginForEachChild();
    d.beginNode(u"node", colourStyle);
    textBox(d, shapeCode);
    if (withSubItems)
        d.presentationOf(Axis::SelfAndDescendants, true);
    else
        d.presentationOf(Axis::Self);
    d.endNode();
    if (gaps) {
        d.beginFollowingTransition();
        d.beginNode(u"gap");
        d.algorithm(Algorithm::Space);
        d.endNode();
        d.endForEach();
    }
    d.endForEach();
}

/// The items' size as parts of the diagram's width and height, the gaps' width as a part of an
/// item's, and the text size that every item starts from.
void itemSizes(DiagramWriter& d, double width, double height, double gap, double fontPoints = 24) {
    d.constraint({.type = Dim::Width,
                  .forAxis = Axis::Children,
                  .forName = u"node",
                  .refType = Dim::Width,
                  .factor = width});
    d.constraint({.type = Dim::Height,
                  .forAxis = Axis::Children,
                  .forName = u"node",
                  .refType = Dim::Height,
                  .factor = height});
    d.constraint({.type = Dim::Width,
                  .forAxis = Axis::Children,
                  .forName = u"gap",
                  .refType = Dim::Width,
                  .refFor = Axis::Children,
                  .refForName = u"node",
                  .factor = gap});
    d.constraint({.type = Dim::Height,
                  .forAxis = Axis::Children,
                  .forName = u"gap",
                  .refType = Dim::Width,
                  .refFor = Axis::Children,
                  .refForName = u"node",
                  .factor = gap});
    // Rows and columns of a snake stand as far apart as the items along them.
    d.constraint(
        {.type = Dim::Spacing, .refType = Dim::Width, .refFor = Axis::Children, .refForName = u"gap"});
    d.constraint({.type = Dim::PrimaryFontSize,
                  .value = fontPoints,
                  .op = Op::Equal,
                  .forAxis = Axis::Children,
                  .forName = u"node"});
}

/// A whole diagram: a root node with the algorithm over items of the shape.
struct Layout {
    Algorithm algorithm;
    std::initializer_list<std::pair<uint32_t, std::u16string_view>> params = {};
    uint32_t shape = uint32_t(ItemType::RoundRectangle);
    double width = 0.17;
    double height = 0.3;
    double gap = 0.15;
    /// Five items or more snake instead.
    bool snakeFromFive = false;
    /// Each item shows the texts of the nodes below it too, as bullets.
    bool withSubItems = false;
    /// A space node after each item but the last; a cycle has none, since space nodes take their
    /// place on the circle.
    bool gaps = true;
};

void diagram(Sketch& s, const r::Box& frame, const Layout& layout,
             std::initializer_list<std::u16string_view> texts,
             const std::function<void(DiagramWriter&)>& extra) {
    DiagramWriter d(s);
    d.begin(frame.x1, frame.y1, frame.x2, frame.y2);
    d.beginDefinition(kOwnLayout);
    d.beginNode(u"diagram");
    if (layout.snakeFromFive) {
        d.beginChoose();
        d.beginIfChildCount(Op::GreaterOrEqual, 5);
        d.algorithm(Algorithm::Snake);
        d.endIf();
        d.beginElse();
        d.algorithm(layout.algorithm, layout.params);
        d.endElse();
        d.endChoose();
    } else {
        d.algorithm(layout.algorithm, layout.params);
    }
    itemSizes(d, layout.width, layout.height, layout.gap);
    items(d, layout.shape, extra ? 5 : kUnset, layout.withSubItems, layout.gaps);
    d.endNode();
    if (extra) extra(d);
    d.endDefinition();
    d.documentRoot();
    d.nodes(texts);
    d.end();
}

void diagram(Sketch& s, const r::Box& frame, const Layout& layout,
             std::initializer_list<std::u16string_view> texts) {
    diagram(s, frame, layout, texts, {});
}

constexpr std::initializer_list<std::u16string_view> kSteps = {u"Plan", u"Design", u"Build", u"Test",
                                                               u"Ship"};

}  // namespace

void blockLists(DocumentBuilder& doc) {
    Sketch s(doc);
    s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kTwipsPerInch);
    title(s, u"Block lists", u"One, five and thirty items in a layout the engine draws as blocks");
    s.pen(rgb(40, 70, 120), 20);
    s.fill(rgb(80, 130, 200));
    s.textColour(rgb(255, 255, 255));
    struct Frame {
        int32_t left, top, right, bottom;
        int32_t items;
    };
    for (const Frame f : {Frame{720, 1400, 4600, 4400, 1}, Frame{5200, 1400, 15100, 4400, 5},
                          Frame{720, 5000, 15100, 11500, 30}}) {
        DiagramWriter d(s);
        d.begin(f.left, f.top, f.right, f.bottom);
        d.beginDefinition(kBlockListLayout);
        d.endDefinition();
        d.documentRoot();
        for (int32_t i = 1; i <= f.items; ++i)
            d.node(u"Item " + std::u16string(1, char16_t(u'A' + (i - 1) % 26)) + (i > 26 ? u"2" : u""));
        d.end();
    }
    s.endPage();
}

void lists(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Lists", u"The same five steps in a row and in a column, sized to fit their frames");
    diagramStyle(s, rgb(60, 140, 120));
    diagram(s, {720, 1400, 15100, 4000}, {.algorithm = Algorithm::Linear}, kSteps);
    diagram(s, {720, 5000, 7200, 11600},
            {.algorithm = Algorithm::Linear,
             .params = {{300, u"fromT"}},
             .width = 0.8,
             .height = 0.15,
             .gap = 0.04},
            kSteps);
    // Captions last: their text colour would otherwise pass to the diagrams after them.
    caption(s, 720, 4100, u"Left to right");
    caption(s, 7400, 5000, u"Top to bottom");
    s.endPage();
}

void cycles(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Cycles", u"Six stations round a circle, and the same with the first one in the middle");
    diagramStyle(s, rgb(190, 110, 50));
    const uint32_t ellipse = uint32_t(ItemType::Ellipse);
    const std::initializer_list<std::u16string_view> stations = {u"Hub",   u"North", u"East",
                                                                 u"South", u"West",  u"Quay"};
    diagram(s, {720, 1400, 7600, 11000},
            {.algorithm = Algorithm::Cycle, .shape = ellipse, .width = 0.25, .height = 0.18, .gaps = false},
            stations);
    diagram(s, {8200, 1400, 15100, 11000},
            {.algorithm = Algorithm::Cycle,
             .params = {{290, u"fNode"}},
             .shape = ellipse,
             .width = 0.25,
             .height = 0.18,
             .gaps = false},
            stations);
    // Captions last: their text colour would otherwise pass to the diagrams after them.
    caption(s, 720, 11100, u"On the circle");
    caption(s, 8200, 11100, u"First in the centre");
    s.endPage();
}

void snakes(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Snakes", u"Nine tiles flowing into rows, and into columns that turn back at each end");
    diagramStyle(s, rgb(110, 90, 170));
    const std::initializer_list<std::u16string_view> tiles = {u"1", u"2", u"3", u"4", u"5",
                                                              u"6", u"7", u"8", u"9"};
    const uint32_t rectangle = uint32_t(ItemType::Rectangle);
    diagram(s, {720, 1400, 7600, 11000},
            {.algorithm = Algorithm::Snake, .shape = rectangle, .width = 0.3, .height = 0.2}, tiles);
    diagram(s, {8200, 1400, 15100, 11000},
            {.algorithm = Algorithm::Snake,
             .params = {{296, u"col"}, {289, u"revDir"}},
             .shape = rectangle,
             .width = 0.3,
             .height = 0.2},
            tiles);
    // Captions last: their text colour would otherwise pass to the diagrams after them.
    caption(s, 720, 11100, u"Rows from the top left");
    caption(s, 8200, 11100, u"Columns, each running back");
    s.endPage();
}

void colours(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Colours",
          u"Five steps coloured by repeating two colours, by a span over three, and by a cycle");
    diagramStyle(s, rgb(128, 128, 128));
    struct Row {
        int32_t top;
        Spread spread;
        std::u16string_view name;
    };
    const Row rows[] = {
        {1400, Spread::Repeat, u"Repeat"}, {4800, Spread::Span, u"Span"}, {8200, Spread::Cycle, u"Cycle"}};
    for (const Row& row : rows) {
        const Spread spread = row.spread;
        diagram(s, {720, row.top, 15100, row.top + 2600}, {.algorithm = Algorithm::Linear}, kSteps,
                [spread](DiagramWriter& d) {
                    if (spread == Spread::Repeat)
                        d.colourStyle(5, spread, {rgb(200, 60, 60), rgb(60, 90, 200)});
                    else
                        d.colourStyle(5, spread, {rgb(200, 60, 60), rgb(230, 200, 40), rgb(60, 90, 200)});
                });
    }
    // Captions last: their text colour would otherwise pass to the diagrams after them.
    for (const Row& row : rows) caption(s, 720, row.top + 2650, row.name);
    s.endPage();
}

void bulletText(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Bullet text",
          u"Each box shows its item and the points below it, set as large as the box allows");
    diagramStyle(s, rgb(230, 236, 244), rgb(70, 90, 130));
    s.textColour(kInk);
    DiagramWriter d(s);
    d.begin(720, 1400, 15100, 11000);
    d.beginDefinition(kOwnLayout);
    const Layout layout{
        .algorithm = Algorithm::Linear, .width = 0.3, .height = 0.9, .gap = 0.08, .withSubItems = true};
    d.beginNode(u"diagram");
    d.algorithm(layout.algorithm);
    itemSizes(d, layout.width, layout.height, layout.gap, 40);
    items(d, uint32_t(ItemType::Rectangle), kUnset, true, true);
    d.endNode();
    d.endDefinition();
    d.documentRoot();
    const uint32_t arrive = d.node(u"Arrive");
    d.nodes({u"Sign in", u"Badge"}, arrive);
    const uint32_t full = d.node(u"Workshop");
    for (const std::u16string_view topic : {u"Warm-up", u"Three exercises in pairs", u"Review"}) {
        const uint32_t sub = d.node(topic, full);
        d.nodes({u"Notes on the board", u"Questions"}, sub);
    }
    const uint32_t last = d.node(u"Leave");
    d.nodes({u"Feedback form"}, last);
    d.end();
    s.endPage();
}

void conditions(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Conditions", u"One definition: a row for fewer than five items, rows of a snake for more");
    diagramStyle(s, rgb(50, 120, 170));
    const Layout layout{.algorithm = Algorithm::Linear, .width = 0.25, .snakeFromFive = true};
    diagram(s, {720, 1400, 15100, 4000}, layout, {u"Ask", u"Answer", u"Act"});
    diagram(s, {720, 5000, 15100, 11400}, layout, {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"});
    // Captions last: their text colour would otherwise pass to the diagrams after them.
    caption(s, 720, 4100, u"Three items");
    caption(s, 720, 11500, u"Seven items");
    s.endPage();
}

void composite(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Composite", u"A heading over two panels, each placed by the constraints of the diagram");
    diagramStyle(s, rgb(70, 110, 80));
    DiagramWriter d(s);
    d.begin(1440, 1600, 14400, 11000);
    d.beginDefinition(kOwnLayout);
    d.beginNode(u"diagram");
    d.algorithm(Algorithm::Composite);
    struct Panel {
        std::u16string_view name;
        double left, top, width, height;
    };
    const Panel panels[] = {{u"heading", 0.0, 0.0, 1.0, 0.25},
                            {u"left", 0.0, 0.32, 0.48, 0.68},
                            {u"right", 0.52, 0.32, 0.48, 0.68}};
    for (const Panel& p : panels) {
        const auto share = [&](Dim type, Dim of, double factor) {
            d.constraint({.type = type,
                          .forAxis = Axis::Children,
                          .forName = p.name,
                          .refType = of,
                          .factor = factor});
        };
        share(Dim::Width, Dim::Width, p.width);
        share(Dim::Height, Dim::Height, p.height);
        if (p.left != 0.0) share(Dim::Left, Dim::Width, p.left);
        if (p.top != 0.0) share(Dim::Top, Dim::Height, p.top);
    }
    d.constraint({.type = Dim::PrimaryFontSize, .value = 28, .op = Op::Equal, .forAxis = Axis::Children});
    for (uint32_t i = 0; i < 3; ++i) {
        d.beginNode(panels[i].name);
        textBox(d, i == 0 ? uint32_t(ItemType::Rectangle) : uint32_t(ItemType::RoundRectangle));
        d.presentationOfChild(i + 1);
        d.endNode();
    }
    d.endNode();
    d.endDefinition();
    d.documentRoot();
    d.nodes({u"Quarterly review", u"What went well", u"What to change"});
    d.end();
    s.endPage();
}

}  // namespace figeng::host::samples
