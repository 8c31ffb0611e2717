/*
 * Picks the branch of a choose element that applies to a data object. select tries the conditions
 * in child order, and evaluate reduces each one to a typed value: a variable of the nearest layout
 * node, or a count or position in a node set walked from the data object. That value and the
 * condition's own are then compared as signed integers. Whatever can't be computed makes the
 * condition false instead of raising an error here.
 */
#include "diagram/data/node_set.h"
#include "diagram/definition/layout_tree.h"

namespace smartarttovect {

namespace {

/// The layout variable that a variable condition reads, with the kind of its value.
DataFunctionValue variableValue(const LayoutNode& node, int32_t argument) {
    switch (static_cast<LayoutVariable>(argument)) {
        case LayoutVariable::AnimLevel:
            return {DataFunctionValue::AnimLevel, static_cast<uint32_t>(node.animLevel())};
        case LayoutVariable::AnimOne:
            return {DataFunctionValue::AnimOne, static_cast<uint32_t>(node.animOne())};
        case LayoutVariable::BulletEnabled:
            return {DataFunctionValue::Boolean, node.bulletEnabled() ? 1u : 0u};
        case LayoutVariable::ChildMax:
            return {DataFunctionValue::Integer, static_cast<uint32_t>(node.childMax())};
        case LayoutVariable::ChildPreferred:
            return {DataFunctionValue::Integer, static_cast<uint32_t>(node.childPreferred())};
        case LayoutVariable::Direction:
            return {DataFunctionValue::Direction, static_cast<uint32_t>(node.direction())};
        case LayoutVariable::HierarchyBranch:
            return {DataFunctionValue::HierarchyBranch, static_cast<uint32_t>(node.hierarchyBranch())};
        default:
            // Stays unset, so evaluate answers false for an unknown variable whatever the
            // operator, even NotEqual.
            return {};
    }
}

bool compare(int32_t left, int32_t op, int32_t right) {
    switch (static_cast<CompareOp>(op)) {
        case CompareOp::Equal:
            return left == right;
        case CompareOp::NotEqual:
            return left != right;
        case CompareOp::Greater:
            return left > right;
        case CompareOp::GreaterOrEqual:
            return left >= right;
        case CompareOp::Less:
            return left < right;
        case CompareOp::LessOrEqual:
            return left <= right;
        default:
            // CompareOp::None and unknown codes hold for no pair of values.
            return false;
    }
}

}  // namespace

// The first condition that holds wins, even over an else that stands before it. Any child that is
// not a LayoutIf counts as an else, and the last of several is kept. Null when nothing holds and
// there is no else.
LayoutObject* LayoutChoose::select(const SmartArtNode* dataObject) const {
    LayoutObject* fallback = nullptr;
    for (int32_t i = 0; i < childCount(); ++i) {
        LayoutObject& branch = child(i);
        if (const auto* condition = dynamic_cast<const LayoutIf*>(&branch)) {
            if (condition->evaluate(dataObject)) return &branch;
        } else {
            fallback = &branch;
        }
    }
    return fallback;
}

bool LayoutIf::evaluate(const SmartArtNode* dataObject) const {
    DataFunctionValue computed;
    const auto f = static_cast<ConditionFunction>(function);
    if (f == ConditionFunction::Variable) {
        const LayoutNode* node = nearestLayoutNode();
        if (node == nullptr) return false;
        computed = variableValue(*node, argument);
    } else if (f == ConditionFunction::Count || f == ConditionFunction::Position ||
               f == ConditionFunction::EvenPosition || f == ConditionFunction::OddPosition) {
        // The set only reads the nodes it selects.
        const SmartArtNodeSetImpl set(const_cast<SmartArtNode*>(dataObject), lists.axes, lists.pointTypes,
                                      lists.starts, lists.steps, lists.counts, nullptr);
        // Counted from 0, and -1 when the axes don't lead back to the object. Without axes the set
        // is the object alone: count 1, position 0. A null object gives an empty set: count 0,
        // position -1.
        const int32_t index = set.indexOf(dataObject);
        switch (f) {
            case ConditionFunction::Count:
                computed = {DataFunctionValue::Integer, static_cast<uint32_t>(set.size())};
                break;
            case ConditionFunction::Position:
                computed = {DataFunctionValue::Integer, static_cast<uint32_t>(index)};
                break;
            case ConditionFunction::EvenPosition:
                // The first, third and fifth selected nodes have indexes 0, 2 and 4 and so are
                // even.
                computed = {DataFunctionValue::Boolean, index >= 0 && index % 2 == 0 ? 1u : 0u};
                break;
            default:  // odd position; an object outside the set is in no position
                computed = {DataFunctionValue::Boolean, index >= 0 && index % 2 == 1 ? 1u : 0u};
                break;
        }
    }
    // A function that is none of those above leaves computed unset and ends here.
    if (!computed.isSet || !value.isSet) return false;
    return compare(computed.asInteger(), op, value.asInteger());
}

}  // namespace smartarttovect
