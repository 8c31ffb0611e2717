#pragma once
// What the diagram pages share: the page, its title and captions, and whole diagrams of items with
// text written from a few settings.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "samples/diagram_writer.h"
#include "samples/sketch.h"

namespace figeng::host::samples {

constexpr uint32_t kInk = rgb(34, 40, 52);
/// Diagram pages measure in twips, the unit of the diagrams' constraints.
constexpr uint32_t kTwipsPerInch = 1440;
constexpr int32_t kPageWidth = 15840;
constexpr int32_t kPageHeight = 12240;

/// A title over the page's diagrams.
void title(Sketch& s, std::u16string_view text, std::u16string_view note);
/// A caption under a diagram's frame.
void caption(Sketch& s, int32_t x, int32_t y, std::u16string_view text);
void beginPage(Sketch& s);
/// The pen, fill and text colour that the diagrams that follow take as their style.
void diagramStyle(Sketch& s, uint32_t fill, uint32_t line = rgb(40, 60, 100), int32_t lineWidth = 15);
/// A page with its title and note, whose diagrams take the fill colour.
void beginDiagramPage(Sketch& s, std::u16string_view text, std::u16string_view note, uint32_t fill);

/// How an item sets its text.
struct TextLook {
    std::span<const AlgorithmParam> params = {};
    /// Each text margin as a part of the font size.
    double margin = 0.2;
    /// Tenths of a degree: the item's shape is turned by this and shrunk to fit its box.
    int32_t shapeRotation = 0;
};

/// What a node with text needs: the text algorithm, the shape and its margins.
void textBox(DiagramWriter& d, uint32_t shapeCode, const TextLook& look = {});

/// A whole diagram: a root node with the algorithm over items of the shape.
struct Layout {
    Algorithm algorithm;
    std::span<const AlgorithmParam> params = {};
    uint32_t shape = uint32_t(ItemType::RoundRectangle);
    double width = 0.17;
    double height = 0.3;
    double gap = 0.15;
    /// The text size, in points, that every item starts from.
    double fontPoints = 24;
    /// Five items or more snake instead.
    bool snakeFromFive = false;
    /// Each item shows the texts of the nodes below it too, as bullets.
    bool withSubItems = false;
    /// A space node after each item but the last; a cycle has none, since space nodes take their
    /// place on the circle.
    bool gaps = true;
    TextLook text = {};
};

/// Writes a part of a diagram: its own colour styles, or the points of its data model.
using DiagramPart = std::function<void(DiagramWriter&)>;

/// The colour-style id of the items of a diagram that brings its own colour styles.
constexpr uint32_t kItemColourStyle = 5;

void diagram(Sketch& s, const r::Box& frame, const Layout& layout, const DiagramPart& colourStyles,
             const DiagramPart& dataModel);

/// A diagram of the page with its caption, which starts at captionAt.
struct Captioned {
    r::Box frame;
    Layout layout;
    /// The texts of the nodes under the document root.
    std::initializer_list<std::u16string_view> texts;
    r::Point captionAt;
    std::u16string_view caption;
    DiagramPart colourStyles = {};
    /// When given, the data model in place of the texts.
    DiagramPart dataModel = {};
};

/// The page's diagrams, then their captions: a caption's text colour would otherwise pass to the
/// diagrams after it.
void captionedDiagrams(Sketch& s, std::span<const Captioned> diagrams);
void captionedDiagrams(Sketch& s, std::initializer_list<Captioned> diagrams);

}  // namespace figeng::host::samples
