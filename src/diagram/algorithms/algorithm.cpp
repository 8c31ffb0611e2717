// The base layout that every algorithm ends with, and the constraint pass that it runs.

#include "diagram/render/algorithm.h"

#include "diagram/data/node_set.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace smartarttovect {

namespace {

constexpr int32_t kSelfAxis = static_cast<int32_t>(NodeAxis::Self);

void requireConstraintType(int32_t type) {
    if (type < 0 || type >= kConstraintTypeCount) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
}

/// A primary font size set on other nodes than the node itself always follows the constraint.
CompareOp operatorOf(const LayoutConstraint& constraint) {
    if (constraint.type == static_cast<int32_t>(ConstraintType::PrimaryFontSize) &&
        constraint.forAxis != kSelfAxis)
        return CompareOp::Equal;
    return static_cast<CompareOp>(constraint.op);
}

/// v times the constraint's factor, truncated; unchanged for a factor of exactly 1.
int32_t applyFactor(int32_t v, float factor) {
    if (factor == 1.0f) return v;
    return kes::truncToInt32(static_cast<float>(v) * factor);
}

/// Whether following references from value reaches target (value itself included).
bool chainReaches(const kes::DynamicLong* value, const kes::DynamicLong* target) {
    for (const kes::DynamicLong* link = value; link != nullptr; link = link->reference()) {
        if (link == target) return true;
    }
    return false;
}

const char16_t* nameFilter(const std::u16string& name) { return name.empty() ? nullptr : name.c_str(); }

RenderNode* renderNodeAt(const SmartArtNodeSet& set, int32_t index) {
    return dynamic_cast<RenderNode*>(set.at(index));
}

/// Which reference node serves target: with two or more, the one at target's own place, else
/// target's parent, else the first; with fewer, the first.
RenderNode* referenceFor(const SmartArtNodeSetImpl& references, RenderNode& target) {
    if (references.size() >= 2) {
        const int32_t own = references.indexOf(&target);
        if (own >= 0) return renderNodeAt(references, own);
        RenderNode* parent = target.parentNode();
        if (parent != nullptr && references.indexOf(parent) >= 0) return parent;
    }
    return renderNodeAt(references, 0);
}

/// A position read from the node itself, made relative to that node's own corner.
int32_t relativeToCorner(int32_t v, int32_t sourceType, RenderNode& reference) {
    switch (static_cast<ConstraintType>(sourceType)) {
        case ConstraintType::Bottom:
        case ConstraintType::CentreY:
        case ConstraintType::Top:
            return kes::subtractSaturated(v, reference.rect().y.start.get());
        case ConstraintType::CentreX:
        case ConstraintType::Left:
        case ConstraintType::Right:
            return kes::subtractSaturated(v, reference.rect().x.start.get());
        default:
            return v;
    }
}

/// With a source, dimension follows a binding of its own that follows the source times the
/// constraint's factor, so that each target keeps its own source however many the constraint binds.
/// Without one, dimension follows the constraint, which the targets then share.
void follow(LayoutConstraint& constraint, Dimension& dimension, int32_t v, Dimension* source) {
    if (source == nullptr) {
        // A constraint follows nothing, so this cannot close a ring.
        constraint.addFollower(dimension);
        dimension.set(v);
        return;
    }
    // dimension -> binding -> source: a binding that would lead back to where it starts is not
    // made, so that reading and setting stay finite.
    const kes::DynamicLong* existing = constraint.bindingOf(dimension);
    if (chainReaches(source, &dimension) || (existing != nullptr && chainReaches(source, existing))) {
        dimension.set(v);
        return;
    }
    kes::DynamicLong& binding = constraint.bindingFor(dimension);
    Dimension::beforeListening(*source);
    binding.setReference(source, constraint.factor, false, false);
    // The binding follows the source times the factor, so the dimension already reads v; setting
    // it would write v divided by the factor back into the source. Its followers are told instead.
    binding.notifyListeners();
}

void apply(LayoutConstraint& constraint, Dimension& dimension, int32_t v, Dimension* source) {
    switch (operatorOf(constraint)) {
        case CompareOp::None:
            dimension.set(v);
            return;
        case CompareOp::Equal:
            follow(constraint, dimension, v, source);
            return;
        case CompareOp::GreaterOrEqual:
        case CompareOp::LessOrEqual:
            if (source != nullptr) {
                dimension.addBound(&constraint, constraint.op, constraint.factor, source);
            } else {
                dimension.addBound(&constraint, constraint.op, v);
            }
            return;
        case CompareOp::NotEqual:
        case CompareOp::Greater:
        case CompareOp::Less:
            break;
    }
    kes::throwError(kes::ERROR_INVALID_STATE);
}

void applyOwnValue(RenderNode& node, LayoutConstraint& constraint) {
    const SmartArtNodeSetImpl targets(&node, constraint.forAxis, constraint.pointType,
                                      nameFilter(constraint.forName));
    for (int32_t i = 0; i < targets.size(); ++i) {
        RenderNode* target = renderNodeAt(targets, i);
        if (target == nullptr) continue;
        Dimension& dimension = target->dimension(constraint.type);
        // The twips value already carries the factor.
        int32_t v = constraint.get();
        if (constraint.value == kInfiniteConstraintValue) {
            RenderNode* parent = target->parentNode();
            if (parent == nullptr) kes::throwError(kes::ERROR_CONNECTION);
            v = applyFactor(parent->dimension(constraint.type).get(), constraint.factor);
        }
        apply(constraint, dimension, v, nullptr);
        constraint.applied = true;
    }
}

void applyReference(RenderNode& node, LayoutConstraint& constraint) {
    const SmartArtNodeSetImpl targets(&node, constraint.forAxis, constraint.pointType,
                                      nameFilter(constraint.forName));
    const SmartArtNodeSetImpl references(&node, constraint.refForAxis, constraint.refPointType,
                                         nameFilter(constraint.refForName));
    if (references.size() == 0) return;
    const int32_t sourceType = constraint.refType != 0 ? constraint.refType : constraint.type;
    for (int32_t i = 0; i < targets.size(); ++i) {
        RenderNode* target = renderNodeAt(targets, i);
        if (target == nullptr) continue;
        RenderNode* reference = referenceFor(references, *target);
        if (reference == nullptr) continue;
        Dimension& source = reference->dimension(sourceType);
        Dimension& dimension = target->dimension(constraint.type);
        if (constraint.type == static_cast<int32_t>(ConstraintType::Height) &&
            isFontSizeType(constraint.refType)) {
            target->fontBoundHeight = true;
        }
        if (&dimension == &source) continue;
        int32_t v = source.get();
        const bool bindable = reference == target || isFontSizeType(constraint.refType);
        if (constraint.refForAxis == kSelfAxis && constraint.forAxis != kSelfAxis) {
            v = relativeToCorner(v, sourceType, *reference);
        }
        v = applyFactor(v, constraint.factor);
        apply(constraint, dimension, v, bindable ? &source : nullptr);
        if (reference == target->parentNode()) dimension.constrained = true;
    }
}

void applyConstraint(RenderNode& node, LayoutConstraint& constraint) {
    // A width of exactly one millimetre stands for "not given".
    if (constraint.type == static_cast<int32_t>(ConstraintType::Width) && constraint.hasValue &&
        constraint.value == 1.0f) {
        constraint.applied = true;
        return;
    }
    if (constraint.applied) return;
    requireConstraintType(constraint.type);
    if (constraint.hasValue) {
        applyOwnValue(node, constraint);
    } else {
        requireConstraintType(constraint.refType);
        applyReference(node, constraint);
    }
}

}  // namespace

void Algorithm::layout(float scale, bool recurse) {
    setScale(scale);
    for (int32_t i = 0; i < node_.childCount(); ++i) {
        RenderNode& child = *node_.renderChild(i);
        if (!child.dimension(ConstraintType::Width).constrained) child.rect().x.size.set(node_.width());
        if (!child.dimension(ConstraintType::Height).constrained) child.rect().y.size.set(node_.height());
    }
    applyConstraints();
    if (!recurse) return;
    for (int32_t i = 0; i < node_.childCount(); ++i) {
        Algorithm* childAlgorithm = node_.renderChild(i)->algorithm();
        if (childAlgorithm != nullptr) childAlgorithm->applyConstraints();
    }
    applyConstraints();
}

void Algorithm::applyConstraints() {
    for (LayoutConstraint* constraint : node_.constraints) applyConstraint(node_, *constraint);
}

}  // namespace smartarttovect
