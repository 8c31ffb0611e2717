// What the diagram pages share: the page, its title and captions, and whole diagrams of items with
// text written from a few settings.

#include "samples/diagram_page.h"

namespace figeng::host::samples {
namespace {

/// The children of the node's points as items: one layout node "node" per child, drawn with the
/// shape and its own text, and a space node "gap" after every item but the last.
void items(DiagramWriter& d, const Layout& layout, uint32_t colourStyle) {
    d.beginForEachChild();
    d.beginNode(u"node", colourStyle);
    textBox(d, layout.shape, layout.text);
    if (layout.withSubItems)
        d.presentationOf(Axis::SelfAndDescendants, true);
    else
        d.presentationOf(Axis::Self);
    d.endNode();
    if (layout.gaps) {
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
void itemSizes(DiagramWriter& d, double width, double height, double gap, double fontPoints) {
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
    for (const Dim side : {Dim::Width, Dim::Height})
        d.constraint({.type = side,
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

}  // namespace

void title(Sketch& s, std::u16string_view text, std::u16string_view note) {
    s.write({"Liberation Sans", 360, kInk, true}, 720, 500, TextAlign::Left | TextAlign::Baseline, text);
    s.write({"Liberation Sans", 220, rgb(110, 110, 120)}, 720, 900, TextAlign::Left | TextAlign::Baseline,
            note);
}

void caption(Sketch& s, int32_t x, int32_t y, std::u16string_view text) {
    s.write({"Liberation Sans", 200, rgb(90, 90, 100)}, x, y, TextAlign::Left | TextAlign::Top, text);
}

void beginPage(Sketch& s) { s.beginPage(kPageWidth, kPageHeight, rgb(255, 255, 255), kTwipsPerInch); }

void diagramStyle(Sketch& s, uint32_t fill, uint32_t line, int32_t lineWidth) {
    s.pen(line, lineWidth);
    s.fill(fill);
    s.textColour(rgb(255, 255, 255));
}

void textBox(DiagramWriter& d, uint32_t shapeCode, const TextLook& look) {
    d.algorithm(Algorithm::Text, look.params);
    d.shape(shapeCode, {}, look.shapeRotation);
    for (const Dim margin : {Dim::LeftMargin, Dim::RightMargin, Dim::TopMargin, Dim::BottomMargin})
        d.constraint({.type = margin, .refType = Dim::PrimaryFontSize, .factor = look.margin});
}

void diagram(Sketch& s, const r::Box& frame, const Layout& layout, const DiagramPart& colourStyles,
             const DiagramPart& dataModel) {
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
    itemSizes(d, layout.width, layout.height, layout.gap, layout.fontPoints);
    items(d, layout, colourStyles ? kItemColourStyle : kUnset);
    d.endNode();
    if (colourStyles) colourStyles(d);
    d.endDefinition();
    d.documentRoot();
    dataModel(d);
    d.end();
}

void captionedDiagrams(Sketch& s, std::span<const Captioned> diagrams) {
    for (const Captioned& c : diagrams)
        diagram(
            s, c.frame, c.layout, c.colourStyles,
            c.dataModel ? c.dataModel : [&c](DiagramWriter& d) { d.nodes(c.texts); });
    for (const Captioned& c : diagrams) caption(s, c.captionAt.x, c.captionAt.y, c.caption);
}

void captionedDiagrams(Sketch& s, std::initializer_list<Captioned> diagrams) {
    captionedDiagrams(s, std::span(diagrams.begin(), diagrams.size()));
}

void beginDiagramPage(Sketch& s, std::u16string_view text, std::u16string_view note, uint32_t fill) {
    beginPage(s);
    title(s, text, note);
    diagramStyle(s, fill);
}

}  // namespace figeng::host::samples
