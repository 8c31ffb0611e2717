// The diagram group: lists, cycles, snakes and composites of boxes with text, written as layout
// definitions over data models the way an import filter passes them on.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "samples/diagram_page.h"
#include "samples/diagram_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

// Five entries matter to the callers: the row in lists() and colours() is sized for five items.
// Captioned keeps only a view of a list like this one, so the strings must outlive the call that
// draws them; at namespace scope they do.
constexpr std::initializer_list<std::u16string_view> kSteps = {u"Plan", u"Design", u"Build", u"Test",
                                                               u"Ship"};

}  // namespace

// Drives DiagramWriter directly instead of going through diagram(), which would write its own
// nodes and constraints under kOwnLayout.
void blockLists(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Block lists", u"One, five and thirty items in a layout the engine draws as blocks");
    diagramStyle(s, rgb(80, 130, 200), rgb(40, 70, 120), 20);
    struct Frame {
        int32_t left, top, right, bottom;
        int32_t items;
    };
    for (const Frame f : {Frame{720, 1400, 4600, 4400, 1}, Frame{5200, 1400, 15100, 4400, 5},
                          Frame{720, 5000, 15100, 11500, 30}}) {
        DiagramWriter d(s);
        d.begin(f.left, f.top, f.right, f.bottom);
        // The definition stays empty: the layout id alone selects the arrangement, and the data
        // model below supplies the points.
        d.beginDefinition(kBlockListLayout);
        d.endDefinition();
        d.documentRoot();
        // Letters run from A to Z and then start again with a 2 behind them: item 26 is "Item Z",
        // item 27 "Item A2" and item 30 "Item D2". Labels would repeat from item 53 on.
        for (int32_t i = 1; i <= f.items; ++i)
            d.node(u"Item " + std::u16string(1, char16_t(u'A' + (i - 1) % 26)) + (i > 26 ? u"2" : u""));
        d.end();
    }
    s.endPage();
}

void lists(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Lists", u"The same five steps in a row and in a column, sized to fit their frames",
                     rgb(60, 140, 120));
    // Layout::params is a span and doesn't own its entries, so the array has to live as long as
    // any layout that points at it.
    static constexpr AlgorithmParam kFromTop[] = {{Param::LinearDirection, u"fromT"}};
    const Layout row{.algorithm = Algorithm::Linear};
    // The gap is a part of the item's width, even in a column. The frame below is 6480 by 6600, so
    // an item starts at 5184 by 990 and a gap at about 207; five items and four gaps take about
    // 5780 of the 6600.
    const Layout column{
        .algorithm = Algorithm::Linear, .params = kFromTop, .width = 0.8, .height = 0.15, .gap = 0.04};
    captionedDiagrams(s, {{{720, 1400, 15100, 4000}, row, kSteps, {720, 4100}, u"Left to right"},
                          {{720, 5000, 7200, 11600}, column, kSteps, {7400, 5000}, u"Top to bottom"}});
    s.endPage();
}

void cycles(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Cycles",
                     u"Six stations round a circle, and the same with the first one in the middle",
                     rgb(190, 110, 50));
    // The order counts: "Hub" comes first, so it is the station that goes to the middle in the
    // second diagram.
    const std::initializer_list<std::u16string_view> stations = {u"Hub",   u"North", u"East",
                                                                 u"South", u"West",  u"Quay"};
    // Width and height are parts of different sides. In a frame of 6880 by 9600 they give 1720 by
    // 1728, so the ellipses come out almost as circles.
    const Layout onCircle{.algorithm = Algorithm::Cycle,
                          .shape = uint32_t(ItemType::Ellipse),
                          .width = 0.25,
                          .height = 0.18,
                          .gaps = false};
    static constexpr AlgorithmParam kFirstInCentre[] = {{Param::CentreFirst, u"fNode"}};
    // A copy with only the parameters changed, so that any difference between the two diagrams
    // comes from the parameter.
    Layout firstInCentre = onCircle;
    firstInCentre.params = kFirstInCentre;
    captionedDiagrams(
        s, {{{720, 1400, 7600, 11000}, onCircle, stations, {720, 11100}, u"On the circle"},
            {{8200, 1400, 15100, 11000}, firstInCentre, stations, {8200, 11100}, u"First in the centre"}});
    s.endPage();
}

void snakes(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Snakes",
                     u"Nine tiles flowing into rows, and into columns that turn back at each end",
                     rgb(110, 90, 170));
    const std::initializer_list<std::u16string_view> tiles = {u"1", u"2", u"3", u"4", u"5",
                                                              u"6", u"7", u"8", u"9"};
    // The default gap is 0.15 of an item's width, here 0.045 of the diagram's. Three tiles and two
    // gaps take 0.99 of the width, which leaves no room for a fourth, so nine tiles make three
    // rows.
    const Layout rows{
        .algorithm = Algorithm::Snake, .shape = uint32_t(ItemType::Rectangle), .width = 0.3, .height = 0.2};
    static constexpr AlgorithmParam kColumnsRunningBack[] = {{Param::FlowColumns, u"col"},
                                                             {Param::AlternateDirection, u"revDir"}};
    Layout columns = rows;
    columns.params = kColumnsRunningBack;
    captionedDiagrams(
        s, {{{720, 1400, 7600, 11000}, rows, tiles, {720, 11100}, u"Rows from the top left"},
            {{8200, 1400, 15100, 11000}, columns, tiles, {8200, 11100}, u"Columns, each running back"}});
    s.endPage();
}

void colours(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Colours",
                     u"Five steps coloured by repeating two colours, by a span over three, and by a cycle",
                     rgb(128, 128, 128));
    // Returns a function that diagram() calls later, inside the definition. An initializer_list
    // doesn't own its colours, so they are copied into a vector that the function carries with it.
    const auto spreadOver = [](Spread spread, std::initializer_list<uint32_t> fills) {
        const std::vector<uint32_t> colours(fills);
        // The id has to be the one diagram() gives to the item nodes when a colour part is
        // present; under another id the items would not refer to these colours.
        return [spread, colours](DiagramWriter& d) { d.colourStyle(kItemColourStyle, spread, colours); };
    };
    const uint32_t red = rgb(200, 60, 60);
    const uint32_t yellow = rgb(230, 200, 40);
    const uint32_t blue = rgb(60, 90, 200);
    const Layout row{.algorithm = Algorithm::Linear};
    captionedDiagrams(s, {{{720, 1400, 15100, 4000},
                           row,
                           kSteps,
                           {720, 4050},
                           u"Repeat",
                           spreadOver(Spread::Repeat, {red, blue})},
                          {{720, 4800, 15100, 7400},
                           row,
                           kSteps,
                           {720, 7450},
                           u"Span",
                           spreadOver(Spread::Span, {red, yellow, blue})},
                          {{720, 8200, 15100, 10800},
                           row,
                           kSteps,
                           {720, 10850},
                           u"Cycle",
                           spreadOver(Spread::Cycle, {red, yellow, blue})}});
    s.endPage();
}

void bulletText(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Bullet text",
          u"Each box shows its item and the points below it, set as large as the box allows");
    // Comes after title(), whose writing sets a text colour of its own. The next line must follow
    // in turn, because diagramStyle() sets the text to white, which would hardly show on this pale
    // fill.
    diagramStyle(s, rgb(230, 236, 244), rgb(70, 90, 130));
    s.textColour(kInk);
    // Three boxes of 0.3 and two gaps of 0.08 × 0.3 take 0.948 of the width.
    const Layout layout{.algorithm = Algorithm::Linear,
                        .shape = uint32_t(ItemType::Rectangle),
                        .width = 0.3,
                        .height = 0.9,
                        .gap = 0.08,
                        .fontPoints = 40,
                        .withSubItems = true};
    // Called directly because the points are nested, while Captioned::texts holds a single level.
    // The empty colour part leaves the items with the page's style.
    diagram(s, {720, 1400, 15100, 11000}, layout, {}, [](DiagramWriter& d) {
        const uint32_t arrive = d.node(u"Arrive");
        d.nodes({u"Sign in", u"Badge"}, arrive);
        const uint32_t full = d.node(u"Workshop");
        for (const std::u16string_view topic : {u"Warm-up", u"Three exercises in pairs", u"Review"}) {
            // node() returns the id that later calls name as their parent, so a point has to be
            // written before the points below it.
            const uint32_t sub = d.node(topic, full);
            d.nodes({u"Notes on the board", u"Questions"}, sub);
        }
        const uint32_t last = d.node(u"Leave");
        d.nodes({u"Feedback form"}, last);
    });
    s.endPage();
}

void conditions(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Conditions",
                     u"One definition: a row for fewer than five items, rows of a snake for more",
                     rgb(50, 120, 170));
    // One layout serves both diagrams, and the choice is written into the definition: three items
    // take the linear branch, seven the snake. Exactly five would snake too.
    const Layout layout{.algorithm = Algorithm::Linear, .width = 0.25, .snakeFromFive = true};
    captionedDiagrams(
        s, {{{720, 1400, 15100, 4000}, layout, {u"Ask", u"Answer", u"Act"}, {720, 4100}, u"Three items"},
            {{720, 5000, 15100, 11400},
             layout,
             {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"},
             {720, 11500},
             u"Seven items"}});
    s.endPage();
}

// Written by hand because diagram() repeats one node for every item, while here each panel has its
// own name, place and size.
void composite(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Composite",
                     u"A heading over two panels, each placed by the constraints of the diagram",
                     rgb(70, 110, 80));
    DiagramWriter d(s);
    d.begin(1440, 1600, 14400, 11000);
    d.beginDefinition(kOwnLayout);
    d.beginNode(u"diagram");
    d.algorithm(Algorithm::Composite);
    struct Panel {
        std::u16string_view name;
        double left, top, width, height;
    };
    // Parts of the diagram's width and height. The lower panels end at 0.48 + 0.52 = 1.0 across
    // and 0.32 + 0.68 = 1.0 down, leaving 0.04 between them and 0.07 under the heading. The names
    // tie the constraints to the nodes begun further down, so both are taken from this table.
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
        // Offsets of zero get no constraint, so the heading has neither a left nor a top one, and
        // the left panel only a top one.
        if (p.left != 0.0) share(Dim::Left, Dim::Width, p.left);
        if (p.top != 0.0) share(Dim::Top, Dim::Height, p.top);
    }
    // With no forName this covers all the children, so the three panels start from the same text
    // size.
    d.constraint({.type = Dim::PrimaryFontSize, .value = 28, .op = Op::Equal, .forAxis = Axis::Children});
    // The count must match both the panels above and the texts of the data model below.
    for (uint32_t i = 0; i < 3; ++i) {
        d.beginNode(panels[i].name);
        textBox(d, i == 0 ? uint32_t(ItemType::Rectangle) : uint32_t(ItemType::RoundRectangle));
        // Children are counted from 1 while i starts at 0: the heading takes point 1, "Quarterly
        // review", and the right panel point 3. Reordering either list alone would put texts in
        // the wrong panels.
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
