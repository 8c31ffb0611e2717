#include "diagram/definition/fallback_layout.h"

#include <algorithm>
#include <array>

#include "diagram/definition/layout_tree.h"
#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

constexpr std::array<int32_t, 15> kSupportedLayouts = {7,  16, 19, 20, 21, 23, 26, 27,
                                                       31, 38, 56, 74, 76, 78, 84};

// The algorithm types and parameters that the block list uses.
constexpr int32_t kSnake = 8;
constexpr int32_t kSpace = 9;
constexpr int32_t kText = 10;
constexpr uint32_t kStartCorner = 297;
constexpr uint32_t kGrowDirection = 296;
constexpr uint32_t kFlowDirection = 289;
constexpr uint32_t kContentAlign = 307;
constexpr int32_t kRectangle = 777;

// Constraint types.
constexpr int32_t kBottomMargin = 6;
constexpr int32_t kHeight = 16;
constexpr int32_t kLeftMargin = 20;
constexpr int32_t kRightMargin = 25;
constexpr int32_t kSpacing = 30;
constexpr int32_t kTopMargin = 33;
constexpr int32_t kWidth = 35;

// Axes.
constexpr int32_t kChildren = 3;
constexpr int32_t kSelfAndDescendants = 5;
constexpr int32_t kFollowingSiblings = 7;
constexpr int32_t kSelf = 12;

struct ConstraintRow {
    int32_t type;
    int32_t forAxis;
    const char16_t* forName;
    int32_t refType;
    int32_t refForAxis;
    const char16_t* refForName;
    CompareOp op;
    bool hasValue;
    float value;
    float factor;
    bool convert;
};

void addConstraint(LayoutComplexObject& element, const ConstraintRow& row) {
    LayoutConstraint& c = element.addConstraint();
    c.type = row.type;
    c.forAxis = row.forAxis;
    c.forName = row.forName;
    c.refType = row.refType;
    c.refForAxis = row.refForAxis;
    c.refForName = row.refForName;
    c.op = static_cast<int32_t>(row.op);
    c.hasValue = row.hasValue;
    c.value = row.value;
    c.factor = row.factor;
    if (row.convert) c.updateValue();
}

void addSnake(LayoutComplexObject& branch, const char* startCorner) {
    LayoutAlgorithm& snake = branch.createAlgorithm(kSnake);
    snake.setParam(kStartCorner, startCorner);
    snake.setParam(kGrowDirection, "row");
    snake.setParam(kFlowDirection, "sameDir");
    snake.setParam(kContentAlign, "ctr");
}

}  // namespace

bool isSupportedLayout(int32_t layoutId) {
    return std::find(kSupportedLayouts.begin(), kSupportedLayouts.end(), layoutId) != kSupportedLayouts.end();
}

void BasicBlockListLayout::build(LayoutDiagram& definition, uint32_t colourStyleId, uint32_t styleLabelId) {
    LayoutNode& diagram = definition.createRootNode(u"diagram");

    LayoutChoose& choose = diagram.addChoose(u"Name0");
    LayoutIf& leftToRight = choose.addIf(u"Name1");
    leftToRight.function = static_cast<int32_t>(ConditionFunction::Variable);
    leftToRight.argument = static_cast<int32_t>(LayoutVariable::Direction);
    leftToRight.op = static_cast<int32_t>(CompareOp::Equal);
    leftToRight.value = DataFunctionValue(DataFunctionValue::Direction, 0);
    addSnake(leftToRight, "tL");
    addSnake(choose.addElse(u"Name2"), "tR");

    const ConstraintRow rows[] = {
        {kWidth, kChildren, u"node", kWidth, kSelf, u"", CompareOp::None, false, 0.0f, 1.0f, false},
        {kHeight, kChildren, u"node", kWidth, kChildren, u"node", CompareOp::None, false, 0.0f, 0.6f, true},
        {kWidth, kChildren, u"sibTrans", kWidth, kChildren, u"node", CompareOp::None, false, 0.0f, 0.1f,
         true},
        {kSpacing, kSelf, u"", kWidth, kChildren, u"sibTrans", CompareOp::None, false, 0.0f, 1.0f, false},
        {kPrimaryFontSize, kChildren, u"node", 0, kSelf, u"", CompareOp::Equal, true, 65.0f, 1.0f, true},
    };
    for (const ConstraintRow& row : rows) addConstraint(diagram, row);

    LayoutForEach& eachChild = diagram.addForEach(u"Name3");
    eachChild.lists.axes = {kChildren};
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
    node.createAlgorithm(kText);
    node.createShape(kRectangle);
    LayoutPresOf& presents = node.createPresOf();
    presents.lists.pointTypes = {static_cast<int32_t>(PointType::Node)};
    presents.lists.axes = {kSelfAndDescendants};
    for (int32_t margin : {kLeftMargin, kRightMargin, kTopMargin, kBottomMargin})
        addConstraint(node, {margin, kSelf, u"", kPrimaryFontSize, kSelf, u"", CompareOp::None, false, 0.0f,
                             0.3f, true});
    LayoutRule& smallestFont = node.addRule();
    smallestFont.type = kPrimaryFontSize;
    smallestFont.setValue(5.0f);

    LayoutForEach& nextTransition = eachChild.addForEach(u"Name4");
    nextTransition.lists.axes = {kFollowingSiblings};
    nextTransition.lists.pointTypes = {static_cast<int32_t>(PointType::SiblingTransition)};
    nextTransition.lists.counts = {1};
    nextTransition.addLayoutNode(u"sibTrans").createAlgorithm(kSpace);
}

namespace {

/// Visits the element and its descendants in document order; stops when visit answers true.
bool walk(const LayoutObject& element, const auto& visit) {
    if (visit(element)) return true;
    for (int32_t i = 0; i < element.childCount(); ++i) {
        if (walk(element.child(i), visit)) return true;
    }
    return false;
}

uint32_t idOrZero(uint32_t id) { return id == kNoItem ? 0 : id; }

}  // namespace

FallbackStyleIds findFallbackStyleIds(const LayoutDiagram& definition) {
    FallbackStyleIds ids;
    walk(definition, [&](const LayoutObject& element) {
        const auto* node = dynamic_cast<const LayoutNode*>(&element);
        if (node == nullptr || node->presOf() == nullptr) return false;
        const std::vector<int32_t>& axes = node->presOf()->lists.axes;
        if (std::none_of(axes.begin(), axes.end(), [](int32_t axis) { return axis != 0; })) return false;
        ids = {idOrZero(node->colourStyleId), idOrZero(node->styleLabelId)};
        return ids.colourStyleId != 0 && ids.styleLabelId != 0;
    });
    return ids;
}

}  // namespace smartarttovect
