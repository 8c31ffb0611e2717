// The diagram group's variants: snakes from every corner, cycles turned and spread, lines aligned
// from each end and shrunk to fit, text settings, preset shapes with text, styles, turned and
// scaled nodes, deep nesting and a large diagram.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "samples/diagram_page.h"
#include "samples/diagram_writer.h"
#include "samples/samples.h"
#include "samples/sketch.h"

namespace figeng::host::samples {
namespace {

// Draws ten pages of sample diagrams, one per public function, each starting a page, writing its
// diagrams and closing with endPage. Most pages build Layout values, often through a small lambda
// that varies only the parameters, and pass them with frames, texts and captions to
// captionedDiagrams. Where plain texts are not enough, a callback receives the DiagramWriter and
// writes nodes and presentation points itself. The nested diagram goes further and writes its own
// definition and data directly. Pen, fill and text colour belong to the Sketch, so they must be
// set before the diagram that uses them.
constexpr std::initializer_list<std::u16string_view> kSeven = {u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
constexpr std::initializer_list<std::u16string_view> kFour = {u"Plan", u"Build", u"Test", u"Ship"};

/// Frames of a grid of columns by rows under the title, each with room for its caption below.
r::Box cell(int32_t column, int32_t row, int32_t columns, int32_t rows) {
    // column and row count from 0, columns and rows must be at least 1. For a 3 by 2 grid the
    // width is (kPageWidth - 1440 - 800) / 3 and the height (kPageHeight - 1300 - 300 - 900 - 400)
    // / 2.
    constexpr int32_t kLeft = 720;
    constexpr int32_t kTop = 1300;
    constexpr int32_t kGap = 400;
    constexpr int32_t kCaption = 450;
    const int32_t width = (kPageWidth - 2 * kLeft - (columns - 1) * kGap) / columns;
    // Each row gives up kCaption below its frame, and 300 stays free at the foot of the page.
    // Division rounds down, so a remainder widens the free edge and never pushes the last frame
    // over it.
    const int32_t height = (kPageHeight - kTop - 300 - rows * kCaption - (rows - 1) * kGap) / rows;
    const int32_t x = kLeft + column * (width + kGap);
    // The step includes the caption strip, so in a grid of two rows the second starts at 1300 +
    // height + 850.
    const int32_t y = kTop + row * (height + kCaption + kGap);
    return {x, y, x + width, y + height};
}

// The caption starts 60 below the frame's lower edge, well inside the 450 that cell keeps free.
// Frames written out by hand must leave that room themselves.
r::Point under(const r::Box& frame) { return {frame.x1, frame.y2 + 60}; }

/// The numbers 1 to n as texts.
std::vector<std::u16string> numbered(int32_t n) {
    std::vector<std::u16string> texts;
    // Starts at 1 and includes n; an n of 0 or less gives an empty list.
    for (int32_t i = 1; i <= n; ++i) {
        std::u16string text;
        // to_string yields only ASCII characters here, so widening one char at a time gives
        // correct UTF-16: 12 becomes u'1', u'2'.
        for (const char c : std::to_string(i)) text.push_back(char16_t(c));
        texts.push_back(text);
    }
    return texts;
}

// Wraps the numbered texts as a callback for diagrams with more items than are worth listing by
// hand.
DiagramPart numberedNodes(int32_t n) {
    // n is captured by value because the callback runs after this function has returned. The
    // vector from numbered lives until the loop ends, long enough for the views that node takes of
    // its strings.
    return [n](DiagramWriter& d) {
        for (const std::u16string& text : numbered(n)) d.node(text);
    };
}

}  // namespace

void snakeCorners(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Snakes from every corner",
                     u"Seven tiles in rows from each corner, and in columns from two of them",
                     rgb(110, 90, 170));
    // The parameter tables are static, so a span over one stays valid for as long as a Layout
    // carries it. Their texts are the literal values that the writer passes on, so case matters:
    // u"tR", not u"tr".
    static constexpr AlgorithmParam kTopRight[] = {{Param::StartCorner, u"tR"}};
    static constexpr AlgorithmParam kBottomLeft[] = {{Param::StartCorner, u"bL"}};
    static constexpr AlgorithmParam kBottomRight[] = {{Param::StartCorner, u"bR"}};
    static constexpr AlgorithmParam kColumns[] = {{Param::FlowColumns, u"col"}};
    // The three settings act together: begin at the bottom right, fill columns before rows, and
    // reverse direction from one column to the next instead of starting each at the same end.
    static constexpr AlgorithmParam kColumnsBack[] = {
        {Param::StartCorner, u"bR"}, {Param::FlowColumns, u"col"}, {Param::AlternateDirection, u"revDir"}};
    // Keeps tile size and shape equal across the page, so the diagrams differ by their parameters
    // alone. An empty span writes no parameters and shows the algorithm's defaults.
    const auto snake = [](std::span<const AlgorithmParam> params) {
        return Layout{.algorithm = Algorithm::Snake,
                      .params = params,
                      .shape = uint32_t(ItemType::Rectangle),
                      .width = 0.28,
                      .height = 0.26};
    };
    // The same cell is computed twice per entry, once as the frame and once for the caption under
    // it; both calls must be changed together when a diagram moves.
    captionedDiagrams(
        s,
        {{cell(0, 0, 3, 2), snake({}), kSeven, under(cell(0, 0, 3, 2)), u"Rows from the top left"},
         {cell(1, 0, 3, 2), snake(kTopRight), kSeven, under(cell(1, 0, 3, 2)), u"Rows from the top right"},
         {cell(2, 0, 3, 2), snake(kBottomLeft), kSeven, under(cell(2, 0, 3, 2)),
          u"Rows from the bottom left"},
         {cell(0, 1, 3, 2), snake(kBottomRight), kSeven, under(cell(0, 1, 3, 2)),
          u"Rows from the bottom right"},
         {cell(1, 1, 3, 2), snake(kColumns), kSeven, under(cell(1, 1, 3, 2)), u"Columns from the top left"},
         {cell(2, 1, 3, 2), snake(kColumnsBack), kSeven, under(cell(2, 1, 3, 2)),
          u"Columns from the bottom right, each running back"}});
    s.endPage();
}

void cycleAngles(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Cycles", u"Start angles, spans, shapes turned along the circle and a centre shape",
                     rgb(190, 110, 50));
    static constexpr AlgorithmParam kStart90[] = {{Param::StartAngle, u"90"}};
    static constexpr AlgorithmParam kStartMinus45[] = {{Param::StartAngle, u"-45"}};
    static constexpr AlgorithmParam kHalf[] = {{Param::SpanAngle, u"180"}};
    static constexpr AlgorithmParam kThreeQuarters[] = {{Param::StartAngle, u"180"},
                                                        {Param::SpanAngle, u"270"}};
    static constexpr AlgorithmParam kAlongPath[] = {{Param::RotatePath, u"alongPath"}};
    // With u"fNode" the first node leaves the circle and takes the centre, so this table goes with
    // the list of six: Hub in the middle and five around it, as many as in the other diagrams.
    static constexpr AlgorithmParam kCentreAlongPath[] = {{Param::CentreFirst, u"fNode"},
                                                          {Param::RotatePath, u"alongPath"}};
    // Shapes default to ellipses, on which a turn along the circle would hardly show; the two
    // diagrams with RotatePath pass an arrow instead.
    const auto cycle = [](std::span<const AlgorithmParam> params,
                          uint32_t shape = uint32_t(ItemType::Ellipse)) {
        return Layout{.algorithm = Algorithm::Cycle,
                      .params = params,
                      .shape = shape,
                      .width = 0.3,
                      .height = 0.22,
                      .fontPoints = 16,
                      .gaps = false};
    };
    // Copying an initializer_list does not copy its elements. The named list keeps its array alive
    // until the function ends, so several entries can share it.
    const std::initializer_list<std::u16string_view> five = {u"One", u"Two", u"Three", u"Four", u"Five"};
    const std::initializer_list<std::u16string_view> six = {u"Hub",   u"One",  u"Two",
                                                            u"Three", u"Four", u"Five"};
    // The preset code that presetsWithText lists as the right arrow.
    const uint32_t arrow = 833;
    captionedDiagrams(
        s, {{cell(0, 0, 3, 2), cycle(kStart90), five, under(cell(0, 0, 3, 2)),
             u"Start angle 90: first on the left"},
            {cell(1, 0, 3, 2), cycle(kStartMinus45), five, under(cell(1, 0, 3, 2)),
             u"Start angle -45: first at the top right"},
            {cell(2, 0, 3, 2), cycle(kHalf), five, under(cell(2, 0, 3, 2)), u"Spread over 180 degrees"},
            {cell(0, 1, 3, 2), cycle(kThreeQuarters), five, under(cell(0, 1, 3, 2)),
             u"From the bottom, over 270 degrees"},
            {cell(1, 1, 3, 2), cycle(kAlongPath, arrow), five, under(cell(1, 1, 3, 2)),
             u"Arrows turned along the circle"},
            {cell(2, 1, 3, 2), cycle(kCentreAlongPath, arrow), six, under(cell(2, 1, 3, 2)),
             u"A centre shape, the others turned"}});
    s.endPage();
}

void lineAlignments(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Line alignments",
                     u"Rows and columns from each end, the line and its items aligned each way",
                     rgb(60, 140, 120));
    static constexpr AlgorithmParam kLeft[] = {{Param::HorizontalAlign, u"l"}};
    // Two settings share the letter: ChildVerticalAlign places the items within the line,
    // VerticalAlign places the whole line in its frame.
    static constexpr AlgorithmParam kFromRightTop[] = {
        {Param::LinearDirection, u"fromR"}, {Param::ChildVerticalAlign, u"t"}, {Param::VerticalAlign, u"t"}};
    static constexpr AlgorithmParam kRightBottom[] = {
        {Param::HorizontalAlign, u"r"}, {Param::ChildVerticalAlign, u"b"}, {Param::VerticalAlign, u"b"}};
    // A column needs its direction spelled out, since a Linear algorithm without one runs from the
    // left, as the rows on this page do.
    static constexpr AlgorithmParam kFromTopLeft[] = {{Param::LinearDirection, u"fromT"},
                                                      {Param::ChildHorizontalAlign, u"l"},
                                                      {Param::HorizontalAlign, u"l"},
                                                      {Param::VerticalAlign, u"t"}};
    static constexpr AlgorithmParam kFromBottomRight[] = {{Param::LinearDirection, u"fromB"},
                                                          {Param::ChildHorizontalAlign, u"r"},
                                                          {Param::HorizontalAlign, u"r"},
                                                          {Param::VerticalAlign, u"b"}};
    static constexpr AlgorithmParam kFromBottom[] = {{Param::LinearDirection, u"fromB"}};
    // Four items of 0.16 take 0.64 of the frame's width before gaps, and 0.6 of its height. The
    // space left over is what makes the alignment visible; larger items would hide it.
    const auto row = [](std::span<const AlgorithmParam> params) {
        return Layout{
            .algorithm = Algorithm::Linear, .params = params, .width = 0.16, .height = 0.6, .fontPoints = 16};
    };
    const auto column = [](std::span<const AlgorithmParam> params) {
        return Layout{.algorithm = Algorithm::Linear,
                      .params = params,
                      .width = 0.6,
                      .height = 0.14,
                      .gap = 0.1,
                      .fontPoints = 16};
    };
    // Written out by hand because the frames differ in size, which cell cannot give. Each row ends
    // 500 above the next, so a caption 60 below the first, at 2760, still has 440 before the frame
    // at 3200.
    const r::Box rows[] = {{720, 1300, 9000, 2700}, {720, 3200, 9000, 4600}, {720, 5100, 9000, 6500}};
    const r::Box columns[] = {{720, 7100, 4600, 11300}, {5000, 7100, 8900, 11300}};
    const r::Box bottomUp = {9600, 1300, 15100, 11300};
    captionedDiagrams(
        s, {{rows[0], row(kLeft), kFour, under(rows[0]), u"From the left, the line at the left"},
            {rows[1], row(kFromRightTop), kFour, under(rows[1]),
             u"From the right, the line and its items at the top"},
            {rows[2], row(kRightBottom), kFour, under(rows[2]),
             u"From the left, the line at the right, items at the bottom"},
            {columns[0], column(kFromTopLeft), kFour, under(columns[0]), u"From the top, all at the left"},
            {columns[1], column(kFromBottomRight), kFour, under(columns[1]),
             u"From the bottom, all at the right"},
            {bottomUp, column(kFromBottom), kFour, under(bottomUp), u"From the bottom, centred"}});
    s.endPage();
}

void shrunkLines(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Lines shrunk to fit",
                     u"Twenty items in a row and in a column, shrunk until they fit, and centred",
                     rgb(50, 120, 170));
    static constexpr AlgorithmParam kFromTop[] = {{Param::LinearDirection, u"fromT"}};
    // Twenty items of 0.1 ask for twice the frame's width before any gaps, and twelve for 1.2
    // times, so both rows that use this layout have to shrink.
    const Layout row{
        .algorithm = Algorithm::Linear, .width = 0.1, .height = 0.6, .gap = 0.1, .fontPoints = 18};
    // The column overflows in the other direction: twenty items of 0.08 ask for 1.6 times the
    // frame's height before gaps.
    const Layout column{.algorithm = Algorithm::Linear,
                        .params = kFromTop,
                        .width = 0.4,
                        .height = 0.08,
                        .gap = 0.03,
                        .fontPoints = 18};
    const r::Box wide{720, 1300, 15100, 3300};
    const r::Box tall{720, 4100, 7200, 11400};
    const r::Box twelve{7800, 4100, 15100, 5600};
    // The text lists stay empty because the last member of each entry writes the nodes. Giving
    // both would mix two sources for the same data.
    captionedDiagrams(s, {{wide, row, {}, under(wide), u"A row of twenty", {}, numberedNodes(20)},
                          {tall, column, {}, under(tall), u"A column of twenty", {}, numberedNodes(20)},
                          {twelve, row, {}, under(twelve), u"A row of twelve", {}, numberedNodes(12)}});
    s.endPage();
}

void textBullets(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Bullet levels", u"The same points with bullets from the first, second and third level on");
    // The fill is pale, so the text is set to kInk afterwards to stand out against it.
    diagramStyle(s, rgb(236, 240, 230), rgb(90, 120, 70));
    s.textColour(kInk);
    static constexpr AlgorithmParam kLevel1[] = {{Param::BulletLevel, u"1"}};
    static constexpr AlgorithmParam kLevel3[] = {{Param::BulletLevel, u"3"}};
    // One box takes nearly the whole frame, and withSubItems brings the nodes below the top one
    // into it as further paragraphs, which is what gives the bullet levels something to act on.
    const auto boxes = [](std::span<const AlgorithmParam> text) {
        return Layout{.algorithm = Algorithm::Linear,
                      .shape = uint32_t(ItemType::Rectangle),
                      .width = 0.9,
                      .height = 0.9,
                      .fontPoints = 20,
                      .withSubItems = true,
                      .text = {.params = text}};
    };
    // Writes one top node with a tree three levels deep: Field trip, then Before, On the day and
    // Back by four, then the details. Each parent must be written before its children, because
    // node returns the id they refer to.
    const DiagramPart points = [](DiagramWriter& d) {
        const uint32_t trip = d.node(u"Field trip");
        const uint32_t before = d.node(u"Before", trip);
        d.nodes({u"Forms signed", u"Packed lunch"}, before);
        const uint32_t day = d.node(u"On the day", trip);
        d.nodes({u"Bus at nine"}, day);
        d.node(u"Back by four", trip);
    };
    captionedDiagrams(
        s,
        {{cell(0, 0, 3, 1), boxes(kLevel1), {}, under(cell(0, 0, 3, 1)), u"Bullets from level 1", {}, points},
         {cell(1, 0, 3, 1),
          boxes({}),
          {},
          under(cell(1, 0, 3, 1)),
          u"From level 2, as by default",
          {},
          points},
         {cell(2, 0, 3, 1), boxes(kLevel3), {}, under(cell(2, 0, 3, 1)), u"From level 3", {}, points}});
    s.endPage();
}

void textSettings(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Text settings",
                     u"A single text at the left and at the right, wide margins, and text fitted",
                     rgb(80, 110, 170));
    static constexpr AlgorithmParam kRight[] = {{Param::SingleItemAlign, u"r"}};
    // A default-constructed TextLook leaves every text setting at its default, so each row of the
    // page changes one thing against the first.
    const auto row = [](const TextLook& text, double fontPoints = 20) {
        return Layout{.algorithm = Algorithm::Linear,
                      .shape = uint32_t(ItemType::Rectangle),
                      .width = 0.3,
                      .height = 0.8,
                      .gap = 0.08,
                      .fontPoints = fontPoints,
                      .text = text};
    };
    const std::initializer_list<std::u16string_view> short3 = {u"Left", u"A text that wraps when it must",
                                                               u"Ok"};
    const r::Box rows[] = {{720, 1300, 15100, 3300},
                           {720, 4000, 15100, 6000},
                           {720, 6700, 15100, 8700},
                           {720, 9400, 15100, 11400}};
    // In the last row 40 is an upper limit, not the size drawn: the longest text decides the size,
    // and the two shorter ones follow it.
    captionedDiagrams(
        s, {{rows[0], row({}), short3, under(rows[0]), u"One text to a box, left by default"},
            {rows[1], row({.params = kRight}), short3, under(rows[1]), u"At the right"},
            {rows[2], row({.margin = 1.0}), short3, under(rows[2]), u"Margins as wide as the font is high"},
            {rows[3],
             row({}, 40),
             {u"Fits", u"A longer text that shrinks",
              u"The longest text of the three, set smaller to fit its box"},
             under(rows[3]),
             u"Fitted: one size for the three, the largest at which the longest fits, up to 40 points"}});
    s.endPage();
}

void presetsWithText(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Preset shapes with text",
                     u"Sixteen shapes of a snake, each from its own presentation, with its text inside",
                     rgb(200, 90, 90));
    struct Named {
        uint32_t code;
        std::u16string_view name;
    };
    // Static, so that the callback below can read the table without capturing it. The codes must
    // lie in the preset range 819 to 1006 that the writer's presentation takes.
    static constexpr Named kShapes[] = {
        {819, u"Triangle"}, {821, u"Parallelogram"}, {823, u"Pentagon"},   {824, u"Hexagon"},
        {826, u"Octagon"},  {833, u"Right arrow"},   {845, u"Home plate"}, {854, u"Star"},
        {899, u"Callout"},  {915, u"Snipped"},       {918, u"Rounded"},    {949, u"Plaque"},
        {951, u"Heart"},    {953, u"Teardrop"},      {956, u"Scroll"},     {995, u"Gear"},
    };
    // The rectangle is only the layout's own shape; every node replaces it through its
    // presentation point.
    const Layout snake{.algorithm = Algorithm::Snake,
                       .shape = uint32_t(ItemType::Rectangle),
                       .width = 0.2,
                       .height = 0.2,
                       .gap = 0.15,
                       .fontPoints = 18};
    const r::Box frame{720, 1300, 15100, 11600};
    diagram(s, frame, snake, {}, [](DiagramWriter& d) {
        for (const Named& shape : kShapes) {
            const uint32_t id = d.node(shape.name);
            // The presentation point finds its target by the node's id and the name u"node"
            // together, so the name must match that of the layout node that draws the item. Angle
            // and scales are written too, at their neutral values 0 and 1.0.
            d.presentation(id, u"node", {.shape = shape.code});
        }
    });
    s.endPage();
}

void diagramStyles(DocumentBuilder& doc) {
    Sketch s(doc);
    beginPage(s);
    title(s, u"Styles", u"A gradient fill, dashed outlines without fill, and a colour list of five");
    const Layout row{.algorithm = Algorithm::Linear, .fontPoints = 20};
    const r::Box rows[] = {{720, 1300, 15100, 3900}, {720, 4600, 15100, 7200}, {720, 7900, 15100, 10500}};
    // Each of the three diagrams sets pen, fill and text colour anew before it is drawn. Leaving
    // one out would let the setting of the diagram above carry over.
    s.pen(rgb(30, 50, 90), 20);
    s.gradient(Gradient::Linear, {{0, rgb(40, 90, 190)}, {100, rgb(150, 200, 250)}}, 100, 0, 90);
    s.textColour(rgb(255, 255, 255));
    diagram(s, rows[0], row, {}, [](DiagramWriter& d) { d.nodes(kFour); });
    s.pen(rgb(170, 60, 30), 0, Line::Dash);
    s.noFill();
    s.textColour(rgb(170, 60, 30));
    diagram(s, rows[1], row, {}, [](DiagramWriter& d) { d.nodes(kFour); });
    s.pen(rgb(255, 255, 255), 40);
    // A plain grey beneath the colour list; the list written into the definition below supplies
    // the colours of the items.
    s.fill(rgb(128, 128, 128));
    s.textColour(rgb(255, 255, 255));
    const std::vector<uint32_t> fills = {rgb(200, 60, 60), rgb(230, 150, 40), rgb(220, 200, 40),
                                         rgb(80, 160, 80), rgb(60, 100, 200)};
    // The first callback adds to the definition, the second writes the data. fills is captured by
    // reference and outlives the call. With five colours for five nodes, Repeat uses each once; a
    // sixth node would be red again.
    diagram(
        s, rows[2], row,
        [&fills](DiagramWriter& d) { d.colourStyle(kItemColourStyle, Spread::Repeat, fills); },
        [](DiagramWriter& d) {
            d.nodes({u"Red", u"Orange", u"Yellow", u"Green", u"Blue"});
        });
    caption(s, 720, rows[0].y2 + 60, u"A gradient from dark to light blue");
    caption(s, 720, rows[1].y2 + 60, u"Dashed hairline outlines, no fill");
    caption(s, 720, rows[2].y2 + 60, u"A colour list repeated over five items, white outlines");
    s.endPage();
}

void turnedNodes(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(
        s, u"Turned and scaled nodes",
        u"Nodes turned by their own angle, scaled by their own factors, and shapes turned to fit",
        rgb(120, 80, 160));
    const Layout row{
        .algorithm = Algorithm::Linear, .width = 0.14, .height = 0.5, .gap = 0.2, .fontPoints = 16};
    // A copy, so the turn applies to the third row alone and the first two keep the plain layout.
    Layout arrows = row;
    arrows.shape = 833;
    // Tenths of a degree, so 900 is a quarter turn. This belongs to the layout and turns every
    // shape, unlike the angles below, which belong to single nodes.
    arrows.text.shapeRotation = 900;
    const r::Box rows[] = {{720, 1300, 15100, 4300}, {720, 5000, 15100, 8000}, {720, 8700, 15100, 11300}};
    struct Turn {
        std::u16string_view text;
        int32_t angle;
    };
    // Angles are in tenths of a degree. The writer multiplies by 6000, so 450 becomes 2,700,000,
    // which is 45 degrees in units of 1/60000 degree.
    static constexpr Turn kTurns[] = {
        {u"Level", 0}, {u"45", 450}, {u"90", 900}, {u"180", 1800}, {u"270", 2700}};
    struct Scale {
        std::u16string_view text;
        double width, height;
    };
    // Factors on the size that the layout gives, written in units of 1/100000: Wide becomes 150000
    // by 70000. Same repeats the neutral factors as a yardstick between the others.
    static constexpr Scale kScales[] = {{u"Half", 0.5, 0.5},
                                        {u"Wide", 1.5, 0.7},
                                        {u"Same", 1.0, 1.0},
                                        {u"Tall", 0.7, 1.4},
                                        {u"Large", 1.3, 1.3}};
    captionedDiagrams(s, {{rows[0],
                           row,
                           {},
                           under(rows[0]),
                           u"Turned by their presentations",
                           {},
                           [](DiagramWriter& d) {
                               // The inner call runs first, so the node's own points are written
                               // before the presentation point that refers to its id.
                               for (const Turn& t : kTurns)
                                   d.presentation(d.node(t.text), u"node", {.angle = t.angle});
                           }},
                          {rows[1],
                           row,
                           {},
                           under(rows[1]),
                           u"Scaled by their presentations",
                           {},
                           [](DiagramWriter& d) {
                               for (const Scale& c : kScales)
                                   d.presentation(d.node(c.text), u"node",
                                                  {.widthScale = c.width, .heightScale = c.height});
                           }},
                          {rows[2],
                           arrows,
                           {u"Down", u"Arrows", u"Turned", u"To fit"},
                           under(rows[2]),
                           u"Right arrows turned a quarter to fit their boxes, their text with them"}});
    s.endPage();
}

namespace {

/// One level of a nested diagram: a box holding a line of the next level, turning from row to
/// column at each level; the last level holds the texts.
void nestedLevel(DiagramWriter& d, int32_t level, int32_t levels) {
    static constexpr AlgorithmParam kColumn[] = {{Param::LinearDirection, u"fromT"}};
    // The name of the next level is read before the check for the last one, so levels may be at
    // most 4: at level 4 the index is 5, the end of the table. More levels need more names.
    static constexpr std::u16string_view kNames[] = {u"l0", u"l1", u"l2", u"l3", u"l4", u"l5"};
    const std::u16string_view child = kNames[level + 1];
    if (level == levels) {
        textBox(d, uint32_t(ItemType::RoundRectangle));
        // Ties the box to the point that the enclosing for-each has reached, so it shows that
        // point's own text. The levels above have no such link and draw bare boxes.
        d.presentationOf(Axis::Self);
        return;
    }
    // Even levels pass no parameters and run as rows from the left, odd ones run from the top. The
    // explicit span gives both branches a common type.
    d.algorithm(Algorithm::Linear, level % 2 == 0 ? std::span<const AlgorithmParam>() : kColumn);
    // Level 0 fills the frame and draws nothing itself; the visible boxes begin with its children.
    if (level > 0) d.shape(uint32_t(ItemType::Rectangle));
    const bool row = level % 2 == 0;
    // Two children at 0.46 fill 0.92 along the line, and 0.9 across it leaves a rim of the parent
    // visible. Over four levels each side is multiplied by 0.46 twice and by 0.9 twice, so a text
    // box measures about 0.171 of the frame both ways. A third child would need 1.38 and overflow.
    d.constraint({.type = Dim::Width,
                  .forAxis = Axis::Children,
                  .forName = child,
                  .refType = Dim::Width,
                  .factor = row ? 0.46 : 0.9});
    d.constraint({.type = Dim::Height,
                  .forAxis = Axis::Children,
                  .forName = child,
                  .refType = Dim::Height,
                  .factor = row ? 0.9 : 0.46});
    // No font size of its own: a constraint of a layout node inside the repeat acts for the first
    // of its nodes alone, and the texts would differ from group to group.
    d.beginForEachChild();
    // The child takes the colour style of its parent's level, so ids run from kItemColourStyle to
    // kItemColourStyle + 3 for four levels, the same four that nestingAndLarge defines.
    d.beginNode(child, kItemColourStyle + uint32_t(level));
    // The recursion writes the deeper level inside this node's range, so each begin is closed in
    // reverse order. It follows the depth of the definition, not the data: the for-each handles
    // however many children there are.
    nestedLevel(d, level + 1, levels);
    d.endNode();
    d.endForEach();
}

}  // namespace

void nestingAndLarge(DocumentBuilder& doc) {
    Sketch s(doc);
    beginDiagramPage(s, u"Deep nesting and a large diagram",
                     u"Boxes four levels deep, rows and columns in turn; eighty numbered tiles in a snake",
                     rgb(70, 110, 80));
    const r::Box nestedFrame{720, 1300, 7600, 11300};
    // Drives the writer by hand, and the order is fixed: begin, the definition with its colour
    // styles, then the root and the nodes, then end.
    DiagramWriter d(s);
    d.begin(nestedFrame.x1, nestedFrame.y1, nestedFrame.x2, nestedFrame.y2);
    // Under this id the definition is drawn as written; an id outside the supported set would give
    // the built-in block list instead.
    d.beginDefinition(kOwnLayout);
    d.beginNode(u"l0");
    nestedLevel(d, 0, 4);
    d.endNode();
    // One colour to a level, so Repeat paints all boxes of a level alike. The inner braces make a
    // vector holding that colour; parentheses would make it a count of elements.
    const std::vector<uint32_t> levelFills[] = {
        {rgb(70, 110, 80)}, {rgb(120, 160, 110)}, {rgb(180, 205, 160)}, {rgb(60, 90, 160)}};
    for (uint32_t level = 0; level < 4; ++level)
        d.colourStyle(kItemColourStyle + level, Spread::Repeat, levelFills[level]);
    d.endDefinition();
    d.documentRoot();
    // Two children at every step give 2, 4, 8 and 16 nodes, 30 in all, as deep as the definition's
    // four levels. Each node uses three ids, its own and two transitions: A is 10, A1 is 13, A1a
    // is 16, A1a1 is 19.
    for (const char16_t a : {u'A', u'B'}) {
        const uint32_t top = d.node(std::u16string(1, a));
        for (const char16_t b : {u'1', u'2'}) {
            const uint32_t mid = d.node(std::u16string(1, a) + b, top);
            for (const char16_t c : {u'a', u'b'}) {
                const uint32_t low = d.node(std::u16string(1, a) + b + c, mid);
                // The joined strings are temporaries that last until the end of this statement;
                // nodes writes them before it returns, so the views it receives stay valid. Only
                // these texts, such as A1a1, appear on the page.
                d.nodes({std::u16string(1, a) + b + c + u'1', std::u16string(1, a) + b + c + u'2'}, low);
            }
        }
    }
    // Closes the nested diagram before the next one begins, since the writer's ranges must not
    // overlap.
    d.end();

    const Layout tiles{.algorithm = Algorithm::Snake,
                       .shape = uint32_t(ItemType::Rectangle),
                       .width = 0.1,
                       .height = 0.1,
                       .gap = 0.1,
                       .fontPoints = 14};
    const r::Box large{8200, 1300, 15100, 11300};
    diagram(s, large, tiles, {}, numberedNodes(80));
    caption(s, nestedFrame.x1, nestedFrame.y2 + 60, u"Four levels of boxes, the last with text");
    caption(s, large.x1, large.y2 + 60, u"Eighty tiles");
    s.endPage();
}

}  // namespace figeng::host::samples
