/*
 * Builds a block list layout definition in code and finds the style ids to build it with. The
 * definition repeats one text rectangle for each child node and a spacer for the transition after
 * it, while a snake algorithm on the root arranges them. Constraints reach these layout nodes by
 * the names node and sibTrans, so the names in the table and in the tree must stay equal.
 * findFallbackStyleIds reports a missing id as 0, which build takes as a request for the
 * definition's own first style.
 */
#include "diagram/definition/fallback_layout.h"

#include <algorithm>
#include <array>
#include <optional>

#include "diagram/algorithms/algorithm_params.h"
#include "diagram/data/node_set.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/algorithm.h"
#include "figeng/items.h"
#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

// The search is linear, so the order is free. The size must match the entries: a larger one would
// be filled up with zeros and make layout 0 supported.
constexpr std::array<int32_t, 15> kSupportedLayouts = {7,  16, 19, 20, 21, 23, 26, 27,
                                                       31, 38, 56, 74, 76, 78, 84};

/// The snake's alignment of its content; no algorithm reads it.
constexpr uint32_t kContentAlign = 307;
constexpr int32_t kRectangle = static_cast<int32_t>(ItemType::Rectangle);

int32_t code(ConstraintType type) { return static_cast<int32_t>(type); }
int32_t code(NodeAxis axis) { return static_cast<int32_t>(axis); }
int32_t code(AlgorithmType type) { return static_cast<int32_t>(type); }
uint32_t code(AlgorithmParam param) { return static_cast<uint32_t>(param); }

struct ConstraintRow {
    ConstraintType type;
    NodeAxis forAxis;
    const char16_t* forName;
    /// Unset: the constraint's own type.
    std::optional<ConstraintType> refType;
    NodeAxis refForAxis;
    const char16_t* refForName;
    CompareOp op;
    bool hasValue;
    float value;
    float factor;
    bool convert;
};

void addConstraint(LayoutComplexObject& element, const ConstraintRow& row) {
    LayoutConstraint& c = element.addConstraint();
    c.type = code(row.type);
    c.forAxis = code(row.forAxis);
    c.forName = row.forName;
    c.refType = row.refType ? code(*row.refType) : 0;
    c.refForAxis = code(row.refForAxis);
    c.refForName = row.refForName;
    c.op = static_cast<int32_t>(row.op);
    c.hasValue = row.hasValue;
    c.value = row.value;
    c.factor = row.factor;
    // Must come last: updateValue takes no arguments, so the fields it may work on have to be set
    // before it.
    if (row.convert) c.updateValue();
}

// Both direction branches share these settings and differ only in the corner where the first block
// goes.
void addSnake(LayoutComplexObject& branch, const char* startCorner) {
    LayoutAlgorithm& snake = branch.createAlgorithm(code(AlgorithmType::Snake));
    snake.setParam(code(AlgorithmParam::StartCorner), startCorner);
    snake.setParam(code(AlgorithmParam::FlowColumns), "row");
    snake.setParam(code(AlgorithmParam::AlternateDirection), "sameDir");
    snake.setParam(kContentAlign, "ctr");
}

}  // namespace

bool isSupportedLayout(int32_t layoutId) {
    return std::find(kSupportedLayouts.begin(), kSupportedLayouts.end(), layoutId) != kSupportedLayouts.end();
}

// A style id of 0 falls back to the first entry of the definition's matching list, so those lists
// must be filled before this call. If the list is empty too, the node's field keeps its default.
void BasicBlockListLayout::build(LayoutDiagram& definition, uint32_t colourStyleId, uint32_t styleLabelId) {
    LayoutNode& diagram = definition.createRootNode(u"diagram");

    // Direction 0 starts at the top left, any other value at the top right. The condition needs no
    // axis lists, because a variable is read from a layout node and not from a node set.
    LayoutChoose& choose = diagram.addChoose(u"Name0");
    LayoutIf& leftToRight = choose.addIf(u"Name1");
    leftToRight.function = static_cast<int32_t>(ConditionFunction::Variable);
    leftToRight.argument = static_cast<int32_t>(LayoutVariable::Direction);
    leftToRight.op = static_cast<int32_t>(CompareOp::Equal);
    leftToRight.value = DataFunctionValue(DataFunctionValue::Direction, 0);
    addSnake(leftToRight, "tL");
    addSnake(choose.addElse(u"Name2"), "tR");

    using enum ConstraintType;
    // The rows build on each other: node height and sibTrans width derive from node width, and
    // spacing from sibTrans width. A node 200 wide is thus 120 high with a gap of 20.
    const ConstraintRow rows[] = {
        {Width, NodeAxis::Children, u"node", Width, NodeAxis::Self, u"", CompareOp::None, false, 0.0f, 1.0f,
         false},
        {Height, NodeAxis::Children, u"node", Width, NodeAxis::Children, u"node", CompareOp::None, false,
         0.0f, 0.6f, true},
        {Width, NodeAxis::Children, u"sibTrans", Width, NodeAxis::Children, u"node", CompareOp::None, false,
         0.0f, 0.1f, true},
        {Spacing, NodeAxis::Self, u"", Width, NodeAxis::Children, u"sibTrans", CompareOp::None, false, 0.0f,
         1.0f, false},
        {PrimaryFontSize, NodeAxis::Children, u"node", std::nullopt, NodeAxis::Self, u"", CompareOp::Equal,
         true, 65.0f, 1.0f, true},
    };
    for (const ConstraintRow& row : rows) addConstraint(diagram, row);

    LayoutForEach& eachChild = diagram.addForEach(u"Name3");
    eachChild.lists.axes = {code(NodeAxis::Children)};
    // Without this entry the filter would default to 2, which passes every point, and transitions
    // among the children would get blocks as well.
    eachChild.lists.pointTypes = {static_cast<int32_t>(PointType::Node)};

    LayoutNode& node = eachChild.addLayoutNode(u"node");
    if (colourStyleId != 0)
        node.colourStyleId = colourStyleId;
    else if (!definition.colorStyles().empty())
        node.colourStyleId = definition.colorStyles().front()->styleLabelId;
    if (styleLabelId != 0)
        node.styleLabelId = styleLabelId;
    else if (!definition.styleLabels().empty())
        node.styleLabelId = definition.styleLabels().front()->getId();
    node.variables.bulletEnabled.set(true);
    node.createAlgorithm(code(AlgorithmType::Text));
    node.createShape(kRectangle);
    // One block presents its node together with all nodes below it, so deeper levels get no blocks
    // of their own.
    LayoutPresOf& presents = node.createPresOf();
    presents.lists.pointTypes = {static_cast<int32_t>(PointType::Node)};
    presents.lists.axes = {code(NodeAxis::SelfAndDescendants)};
    // Margins follow the font size at 0.3 of it, so they shrink along with the text.
    for (const ConstraintType margin : {LeftMargin, RightMargin, TopMargin, BottomMargin})
        addConstraint(node, {margin, NodeAxis::Self, u"", PrimaryFontSize, NodeAxis::Self, u"",
                             CompareOp::None, false, 0.0f, 0.3f, true});
    // The constraint above starts the font at 65, and this rule lets it go down to 5 when the text
    // doesn't fit.
    LayoutRule& smallestFont = node.addRule();
    smallestFont.type = code(PrimaryFontSize);
    smallestFont.setValue(5.0f);

    LayoutForEach& nextTransition = eachChild.addForEach(u"Name4");
    nextTransition.lists.axes = {code(NodeAxis::FollowingSiblings)};
    nextTransition.lists.pointTypes = {static_cast<int32_t>(PointType::SiblingTransition)};
    // Takes just the nearest transition after the node. Start and step default to 1, so the walk
    // needs 1 + 1 * (1 - 1) = 1 match and stops there. A node with no transition after it selects
    // nothing and gets no spacer.
    nextTransition.lists.counts = {1};
    nextTransition.addLayoutNode(u"sibTrans").createAlgorithm(code(AlgorithmType::Space));
}

namespace {

/// Visits the element and its descendants in document order; stops when visit answers true.
bool walk(const LayoutObject& element, const auto& visit) {
    // True is passed up through every level, so no further element is visited after it.
    if (visit(element)) return true;
    for (int32_t i = 0; i < element.childCount(); ++i) {
        if (walk(element.child(i), visit)) return true;
    }
    return false;
}

// kNoId marks a missing id in the definition, but build tests for 0.
uint32_t idOrZero(uint32_t id) { return id == kNoId ? 0 : id; }

}  // namespace

// Considers only layout nodes whose presOf has a nonzero axis, that is, those that select data to
// present. The first with both ids ends the search. Otherwise the last one considered stands, as
// each replaces the pair as a whole: (3, 0) followed by (0, 4) gives (0, 4), not (3, 4).
FallbackStyleIds findFallbackStyleIds(const LayoutDiagram& definition) {
    FallbackStyleIds ids;
    walk(definition, [&](const LayoutObject& element) {
        const auto* node = dynamic_cast<const LayoutNode*>(&element);
        if (node == nullptr || node->presOf() == nullptr) return false;
        const std::vector<int32_t>& axes = node->presOf()->lists.axes;
        // An empty axis list is skipped here too, since none_of is true for an empty range.
        if (std::none_of(axes.begin(), axes.end(), [](int32_t axis) { return axis != 0; })) return false;
        ids = {idOrZero(node->colourStyleId), idOrZero(node->styleLabelId)};
        return ids.colourStyleId != 0 && ids.styleLabelId != 0;
    });
    return ids;
}

}  // namespace smartarttovect
