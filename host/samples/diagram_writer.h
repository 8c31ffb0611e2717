#pragma once
// Diagrams written the way an import filter passes them on: layout definitions with their nodes,
// algorithms, shapes and constraints, data models of points with their texts, and colour styles.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "figeng/records/drawing.h"
#include "samples/sketch.h"

namespace figeng::host::samples {

constexpr uint32_t kUnset = 0xFFFFFFFF;
/// A layout id whose definition is drawn as it comes; any id outside the supported set is drawn as
/// the built-in block list.
constexpr uint32_t kOwnLayout = 7;
constexpr uint32_t kBlockListLayout = 1;

enum class Algorithm : uint32_t { Composite = 1, Cycle = 3, Linear = 6, Snake = 8, Space = 9, Text = 10 };
/// Parameters of algorithms that the samples set, each with a text value.
enum class Param : uint32_t {
    TextRotation = 280,
    AlternateDirection = 289,
    CentreFirst = 290,
    FlowColumns = 296,
    StartCorner = 297,
    HorizontalAlign = 299,
    LinearDirection = 300,
    ChildHorizontalAlign = 305,
    ChildVerticalAlign = 306,
    SingleItemAlign = 308,
    RotatePath = 315,
    SpanAngle = 321,
    StartAngle = 323,
    BulletLevel = 324,
    VerticalAlign = 332,
};
using AlgorithmParam = std::pair<Param, std::u16string_view>;

/// Constraint and rule types that the samples use.
enum class Dim : uint32_t {
    Bottom = 2,
    BottomMargin = 6,
    CentreX = 9,
    CentreY = 11,
    Height = 16,
    Left = 19,
    LeftMargin = 20,
    PrimaryFontSize = 22,
    Right = 24,
    RightMargin = 25,
    SecondaryFontSize = 27,
    Spacing = 30,
    Top = 32,
    TopMargin = 33,
    Width = 35,
};

/// Axes of node sets.
enum class Axis : uint32_t { Children = 3, SelfAndDescendants = 5, FollowingSiblings = 7, Self = 12 };
/// Point types of node sets.
enum class PointType : uint32_t { Nodes = 5, SiblingTransitions = 11 };
/// The condition function that counts a node set.
constexpr uint32_t kCountFunction = 1;

/// The comparisons of constraints and conditions.
enum class Op : uint32_t { Set = 0, Equal = 1, GreaterOrEqual = 4, Less = 5, LessOrEqual = 6 };

/// The kinds of data point.
enum class PointKind : uint32_t {
    Node = 1,
    ParentTransition = 2,
    SiblingTransition = 3,
    DocumentRoot = 4,
    Presentation = 5
};

/// How a colour list spreads over the nodes.
enum class Spread : uint32_t { Cycle = 1, Repeat = 2, Span = 3 };

/// One sizing statement of a layout node.
struct Constraint {
    Dim type;
    /// Millimetres, or points for the font sizes; ignored when refType is given.
    double value = 0.0;
    Op op = Op::Set;
    Axis forAxis = Axis::Self;
    std::u16string_view forName{};
    /// Given: the constraint follows that Dimension of the reference node, times factor.
    std::optional<Dim> refType{};
    Axis refFor = Axis::Self;
    std::u16string_view refForName{};
    double factor = 1.0;
};

/// Writes diagram ranges and items through the document builder: the definition's elements, the
/// data points with their texts and the colour styles.
class DiagramWriter {
  public:
    explicit DiagramWriter(Sketch& sketch) : s_(sketch), doc_(sketch.doc()) {}

    void begin(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        doc_.beginDiagram(++diagrams_, r::DiagramRecord{{left, top, right, bottom}});
    }
    void end() { doc_.endDiagram(diagrams_); }

    void beginDefinition(uint32_t layoutId, uint32_t colourStyle = 0, uint32_t styleLabel = 0) {
        const r::LayoutDefinitionRecord record{layoutId, colourStyle, styleLabel,
                                               r::ColourRecord{0, rgb(255, 255, 255), 0}};
        doc_.beginTagWithRecord(RangeTag::LayoutDefinition, diagrams_, record);
    }
    void endDefinition() { doc_.endTag(RangeTag::LayoutDefinition, diagrams_); }

    void beginNode(std::u16string_view name = {}, uint32_t colourStyle = kUnset) {
        const r::LayoutNodeRangeRecord record{colourStyle, kUnset, 0, kUnset, kUnset, kUnset, kUnset};
        doc_.beginTagWithRecord(RangeTag::LayoutNode, 0, record);
        if (!name.empty()) doc_.diagramText(uint32_t(ItemType::DiagramName), name);
    }
    void endNode() { doc_.endTag(RangeTag::LayoutNode, 0); }

    void algorithm(Algorithm type, std::span<const AlgorithmParam> params = {}) {
        doc_.beginTagWithRecord(RangeTag::Algorithm, 0, uint32_t(type));
        for (const auto& [id, text] : params) doc_.diagramText(uint32_t(id), text);
        doc_.endTag(RangeTag::Algorithm, 0);
    }

    /// Repeats what the writer puts between begin and end for each child node of the point at hand.
    void beginForEachChild() {
        doc_.beginTag(RangeTag::ForEach, 0);
        doc_.value(uint32_t(ItemType::Axis), uint32_t(Axis::Children));
        doc_.value(uint32_t(ItemType::PointType), uint32_t(PointType::Nodes));
    }
    /// The same for the sibling transition that follows the point at hand, if any.
    void beginFollowingTransition() {
        doc_.beginTag(RangeTag::ForEach, 0);
        doc_.value(uint32_t(ItemType::Axis), uint32_t(Axis::FollowingSiblings));
        doc_.value(uint32_t(ItemType::PointType), uint32_t(PointType::SiblingTransitions));
        doc_.value(uint32_t(ItemType::Count), 1);
    }
    void endForEach() { doc_.endTag(RangeTag::ForEach, 0); }

    /// A choice of branches for the point at hand: the first if whose condition holds, else the else.
    void beginChoose() { doc_.beginTag(RangeTag::Choose, 0); }
    void endChoose() { doc_.endTag(RangeTag::Choose, 0); }
    /// Holds when the number of the point's child nodes compares to n by op.
    void beginIfChildCount(Op op, uint32_t n) {
        doc_.beginTag(RangeTag::If, 0);
        doc_.value(uint32_t(ItemType::IfFunction), kCountFunction);
        doc_.value(uint32_t(ItemType::Axis), uint32_t(Axis::Children));
        doc_.value(uint32_t(ItemType::PointType), uint32_t(PointType::Nodes));
        doc_.value(uint32_t(ItemType::Operator), uint32_t(op));
        doc_.value(uint32_t(ItemType::Value), n);
    }
    void endIf() { doc_.endTag(RangeTag::If, 0); }
    void beginElse() { doc_.beginTag(RangeTag::Else, 0); }
    void endElse() { doc_.endTag(RangeTag::Else, 0); }

    /// The node presents the n-th child node (from 1) of the point at hand.
    void presentationOfChild(uint32_t n) {
        doc_.beginTag(RangeTag::PresentationOf, 0);
        doc_.value(uint32_t(ItemType::Axis), uint32_t(Axis::Children));
        doc_.value(uint32_t(ItemType::PointType), uint32_t(PointType::Nodes));
        doc_.value(uint32_t(ItemType::Start), n);
        doc_.value(uint32_t(ItemType::Count), 1);
        doc_.endTag(RangeTag::PresentationOf, 0);
    }

    /// The node presents the points of this axis (its own text, or its children's).
    void presentationOf(Axis axis, bool nodesOnly = false) {
        doc_.beginTag(RangeTag::PresentationOf, 0);
        doc_.value(uint32_t(ItemType::Axis), uint32_t(axis));
        if (nodesOnly) doc_.value(uint32_t(ItemType::PointType), uint32_t(PointType::Nodes));
        doc_.endTag(RangeTag::PresentationOf, 0);
    }

    /// The node's shape: a preset (819 to 1006) with its adjust values, or one of the basic shapes
    /// that a diagram takes from the drawing items of the same code (771 ellipse, 773 line, 777
    /// rectangle, 784 rounded rectangle, 800 arc).
    /// rotationTenths turns the shape, which is shrunk to fit its node's box.
    void shape(uint32_t code, std::initializer_list<std::pair<int32_t, int32_t>> adjusts = {},
               int32_t rotationTenths = 0) {
        doc_.beginTag(RangeTag::Shape, 0);
        if (rotationTenths != 0) doc_.value(uint32_t(ItemType::ShapeRotation), uint32_t(rotationTenths));
        switch (ItemType(code)) {
            case ItemType::Ellipse:
                s_.ellipse(0, 0, 0, 0);
                break;
            case ItemType::Line:
                s_.line(0, 0, 0, 0);
                break;
            case ItemType::Rectangle:
                s_.rectangle(0, 0, 0, 0);
                break;
            case ItemType::RoundRectangle:
                s_.roundRectangle(0, 0, 0, 0, 0, 0);
                break;
            case ItemType::ArcShape:
                doc_.record(code, r::BoxWithAngles{});
                break;
            default:
                s_.presetShape(code, {}, adjusts);
                break;
        }
        doc_.endTag(RangeTag::Shape, 0);
    }

    void constraint(const Constraint& c) {
        doc_.beginTag(RangeTag::Constraint, 0);
        doc_.value(uint32_t(ItemType::Type), uint32_t(c.type));
        doc_.value(uint32_t(ItemType::For), uint32_t(c.forAxis));
        if (!c.forName.empty()) doc_.diagramText(uint32_t(ItemType::ForName), c.forName);
        if (c.refType) {
            doc_.value(uint32_t(ItemType::RefType), uint32_t(*c.refType));
            doc_.value(uint32_t(ItemType::RefFor), uint32_t(c.refFor));
            if (!c.refForName.empty()) doc_.diagramText(uint32_t(ItemType::RefForName), c.refForName);
        } else {
            doc_.value(uint32_t(ItemType::Value), fixed(c.value));
        }
        doc_.value(uint32_t(ItemType::Operator), uint32_t(c.op));
        if (c.factor != 1.0) doc_.value(uint32_t(ItemType::Factor), fixed(c.factor));
        doc_.endTag(RangeTag::Constraint, 0);
    }

    /// The largest the primary font may be, in points.
    void fontRule(double points) {
        doc_.beginTag(RangeTag::Rule, 0);
        doc_.value(uint32_t(ItemType::Type), uint32_t(Dim::PrimaryFontSize));
        doc_.value(uint32_t(ItemType::Value), fixed(points));
        doc_.endTag(RangeTag::Rule, 0);
    }

    /// The fill colours of the nodes of one colour-style id.
    void colourStyle(uint32_t id, Spread spread, std::span<const uint32_t> fills) {
        doc_.beginTag(RangeTag::ColourStyle, id);
        doc_.beginTagWithRecord(RangeTag::FillColourList, 0, r::ColourListRecord{0, uint32_t(spread)});
        doc_.paletteColours(fills);
        doc_.endTag(RangeTag::FillColourList, 0);
        doc_.endTag(RangeTag::ColourStyle, id);
    }

    // The data model.

    void documentRoot() { point(kRoot, {uint32_t(PointKind::DocumentRoot), 0, 0, 0, 0}, {}); }
    /// A node under parent (the document root by default) with its text; returns its id.
    uint32_t node(std::u16string_view text, uint32_t parent = kRoot) {
        const uint32_t id = nextId_;
        nextId_ += 3;
        point(id, {uint32_t(PointKind::Node), parent, order_++, id + 1, id + 2}, text);
        point(id + 1, {uint32_t(PointKind::ParentTransition), 0, 0, 0, 0}, {});
        point(id + 2, {uint32_t(PointKind::SiblingTransition), 0, 0, 0, 0}, {});
        return id;
    }
    void nodes(std::initializer_list<std::u16string_view> texts, uint32_t parent = kRoot) {
        for (const std::u16string_view text : texts) node(text, parent);
    }

    /// What a presentation point changes for the render node of a name that presents a node.
    struct Presentation {
        /// Tenths of a degree.
        int32_t angle = 0;
        double widthScale = 1.0;
        double heightScale = 1.0;
        /// A preset shape (819 to 1006) in place of the layout's, or 0.
        uint32_t shape = 0;
    };
    void presentation(uint32_t presents, std::u16string_view name, const Presentation& p) {
        const uint32_t id = nextId_++;
        doc_.beginTagWithRecord(RangeTag::DataPoint, id,
                                r::DataPointRangeRecord{uint32_t(PointKind::Presentation), 0, 0, 0, 0});
        doc_.value(uint32_t(ItemType::PresentationAssocId), presents);
        doc_.diagramText(uint32_t(ItemType::PresentationName), name);
        r::PresentationCustomValuesRecord custom{};
        custom.mask = 1u | (1u << 9) | (1u << 10);
        custom.angle = p.angle * 6000;
        custom.widthScale = int32_t(p.widthScale * 100000.0);
        custom.heightScale = int32_t(p.heightScale * 100000.0);
        doc_.record(uint32_t(ItemType::PresentationCustomValues), custom);
        if (p.shape != 0) s_.presetShape(p.shape, {});
        doc_.endTag(RangeTag::DataPoint, id);
    }

    static constexpr uint32_t kRoot = 1;

  private:
    /// Numbers with four decimal places, as value and factor items carry them.
    static uint32_t fixed(double v) { return uint32_t(int32_t(v * 10000.0 + (v < 0 ? -0.5 : 0.5))); }

    void point(uint32_t id, const r::DataPointRangeRecord& record, std::u16string_view text) {
        doc_.beginTagWithRecord(RangeTag::DataPoint, id, record);
        if (!text.empty()) doc_.text(text);
        doc_.endTag(RangeTag::DataPoint, id);
    }

    Sketch& s_;
    DocumentBuilder& doc_;
    uint32_t diagrams_ = 0;
    uint32_t nextId_ = 10;
    uint32_t order_ = 0;
};

}  // namespace figeng::host::samples
