/*
 * Builds and edits the ownership tree of a layout definition and answers lookups in it. A parent
 * holds its children through unique pointers, while each child keeps a plain pointer back up, so
 * insertion, removal and moves have to change both together. The typed add methods and the moving
 * overloads all end in the owning insertChild, where the parent link is set. Upward walks along
 * those links give depth, the root and the nearest layout node, and the layout variables are
 * inherited along the last of these. Algorithms, shapes, constraints and styles hang off the
 * elements as separately allocated objects, so references handed out stay valid while more are
 * added.
 */
#include "diagram/definition/layout_tree.h"

#include <algorithm>

#include "foundation/error/exception.h"

namespace smartarttovect {

namespace {

// A string cannot be constructed from a null pointer, so null becomes the empty name.
std::u16string nameOf(const char16_t* name) {
    return name != nullptr ? std::u16string(name) : std::u16string();
}

// Null matches nothing, not even an element without a name; an empty string does match such an
// element.
bool sameName(const LayoutObject& o, const char16_t* name) {
    return name != nullptr && o.name() == std::u16string_view(name);
}

/// The value of a variable at node or the nearest layout node above that sets it, else 0.
template <typename T>
T inherited(const LayoutNode& node, kes::SettableValue<T> LayoutVariables::*variable) {
    // Starts at the node itself, then hops from layout node to layout node, so if, else, choose
    // and forEach elements in between play no part.
    for (const LayoutNode* n = &node; n != nullptr; n = n->nearestLayoutNode()) {
        const kes::SettableValue<T>& v = n->variables.*variable;
        if (v.isSet()) return v.get();
    }
    // The fallback is T's zero, not the variable's initial value: childMax is constructed with -1
    // but comes out as 0 here.
    return T{};
}

}  // namespace

LayoutObject::LayoutObject(const char16_t* name) : name_(nameOf(name)) {}

LayoutObject::~LayoutObject() = default;

LayoutObject& LayoutObject::child(int32_t index) const {
    if (index < 0 || index >= childCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return *children_[static_cast<size_t>(index)];
}

// Clears the parent link along with the list entry, because the owning insertChild refuses an
// element that still has a parent. The caller receives sole ownership; dropping the result
// destroys the whole subtree.
std::unique_ptr<LayoutObject> LayoutObject::detach(LayoutObject& child) {
    LayoutObject* parent = child.parent_;
    if (parent == nullptr)
        kes::throwError(kes::ERROR_INVALID_STATE);  // not in a tree: nobody to take it from
    auto& list = parent->children_;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<LayoutObject> taken = std::move(*found);
    list.erase(found);
    child.parent_ = nullptr;
    return taken;
}

// The root has depth 0, so a child of this element would stand at depth() + 1, and kMaxTreeDepth
// itself is still allowed.
void LayoutObject::checkDepthFor(const LayoutObject& /*child*/) const {
    if (depth() + 1 > kMaxTreeDepth) kes::throwError(kes::ERROR_INVALID_STATE);
}

LayoutObject& LayoutObject::addChild(std::unique_ptr<LayoutObject> child) {
    return insertChild(childCount(), std::move(child));
}

// Takes ownership at the call, so when a check throws, the passed element is destroyed with its
// subtree.
LayoutObject& LayoutObject::insertChild(int32_t index, std::unique_ptr<LayoutObject> child) {
    if (!child || child->parent_ != nullptr) kes::throwError(kes::ERROR_INVALID_STATE);
    checkDepthFor(*child);
    if (index < 0 || index > childCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    // Taken before the move below, which leaves the pointer null.
    LayoutObject& added = *child;
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    return added;
}

LayoutObject& LayoutObject::addChild(LayoutObject& child) {
    checkDepthFor(child);
    // An element already in this list leaves it first, so the end lies one lower: moving the first
    // of 3 children gives index 2, the end of the 2 that remain.
    return insertChild(childCount() - (child.parent_ == this ? 1 : 0), child);
}

// Cycle and index checks come before detach, so a refusal by them leaves the element where it was.
// An element without a parent is refused by detach.
LayoutObject& LayoutObject::insertChild(int32_t index, LayoutObject& child) {
    checkDepthFor(child);
    // An element cannot become its own descendant.
    for (const LayoutObject* up = this; up != nullptr; up = up->parent_) {
        // The walk begins at this element, so inserting an element into itself is refused as well.
        // Without the check, the subtree would own itself and be cut off from the root.
        if (up == &child) kes::throwError(kes::ERROR_INVALID_STATE);
    }
    const int32_t count = childCount() - (child.parent_ == this ? 1 : 0);
    if (index < 0 || index > count) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return insertChild(index, detach(child));
}

std::unique_ptr<LayoutObject> LayoutObject::removeChildAt(int32_t index) {
    if (index < 0 || index >= childCount()) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    std::unique_ptr<LayoutObject> child = std::move(children_[static_cast<size_t>(index)]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

// Destroys the subtrees, so pointers and references into them dangle afterwards.
void LayoutObject::deleteChildren() { children_.clear(); }

LayoutObject* LayoutObject::findChild(const char16_t* name) const {
    for (const auto& c : children_) {
        if (sameName(*c, name)) return c.get();
    }
    return nullptr;
}

// Direct children win over deeper matches: if the first child contains an X and the second child
// is itself named X, the second child is returned. Below that level the search finishes one
// child's subtree before it starts the next.
LayoutObject* LayoutObject::findDescendant(const char16_t* name) const {
    if (LayoutObject* found = findChild(name)) return found;
    for (const auto& c : children_) {
        if (LayoutObject* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

// Climbs from node until an element's parent is this one, then looks up that element's position.
// Null, this element itself and nodes outside its subtree give -1.
int32_t LayoutObject::indexOfChildContaining(const LayoutObject* node) const {
    for (const LayoutObject* n = node; n != nullptr; n = n->parent_) {
        if (n->parent_ == this) {
            for (size_t i = 0; i < children_.size(); ++i) {
                if (children_[i].get() == n) return static_cast<int32_t>(i);
            }
        }
    }
    return -1;
}

LayoutObject& LayoutObject::root() {
    LayoutObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return *top;
}

LayoutNode* LayoutObject::nearestLayoutNode() const {
    for (LayoutObject* up = parent_; up != nullptr; up = up->parent_) {
        if (auto* node = dynamic_cast<LayoutNode*>(up)) return node;
    }
    return nullptr;
}

int32_t LayoutObject::depth() const {
    int32_t depth = 0;
    for (const LayoutObject* up = parent_; up != nullptr; up = up->parent_) ++depth;
    return depth;
}

// addChild returns the very object made here, so the unchecked downcast is valid; the same holds
// for the four methods below.
LayoutChoose& LayoutObject::addChoose(const char16_t* name) {
    return static_cast<LayoutChoose&>(addChild(std::make_unique<LayoutChoose>(name)));
}
LayoutIf& LayoutObject::addIf(const char16_t* name) {
    return static_cast<LayoutIf&>(addChild(std::make_unique<LayoutIf>(name)));
}
LayoutElse& LayoutObject::addElse(const char16_t* name) {
    return static_cast<LayoutElse&>(addChild(std::make_unique<LayoutElse>(name)));
}
LayoutForEach& LayoutObject::addForEach(const char16_t* name) {
    return static_cast<LayoutForEach&>(addChild(std::make_unique<LayoutForEach>(name)));
}
LayoutNode& LayoutObject::addLayoutNode(const char16_t* name) {
    return static_cast<LayoutNode&>(addChild(std::make_unique<LayoutNode>(name)));
}

// The pointer refers to the stored string: replacing that text or appending another parameter can
// invalidate it.
const char* LayoutAlgorithm::param(uint32_t id) const {
    for (const auto& [key, text] : params) {
        if (key == id) return text.c_str();
    }
    return nullptr;
}

void LayoutAlgorithm::setParam(uint32_t id, const char* text) {
    // Copied before any entry changes, so text may point into this algorithm's own parameters.
    // Null is stored as "", which param returns as an empty text rather than null.
    std::string value = text != nullptr ? std::string(text) : std::string();
    for (auto& [key, old] : params) {
        if (key == id) {
            old = std::move(value);
            return;
        }
    }
    params.emplace_back(id, std::move(value));
}

void LayoutShape::setAdjust(int32_t index, float value) {
    if (index < 0 || index >= static_cast<int32_t>(adjust.size())) kes::throwError(kes::ERROR_INVALID_STATE);
    // The flag lets an adjust value of 0 be told apart from one that was never given.
    adjust[static_cast<size_t>(index)] = {value, true};
}

void LayoutColorStyle::setFillColors(int32_t method, const kes::Palette& colors) {
    fill.method = method;
    fill.colors = colors;
    fill.set = true;
}

void LayoutColorStyle::setLineColors(int32_t method, const kes::Palette& colors) {
    line.method = method;
    line.colors = colors;
    line.set = true;
}

LayoutAlgorithm& LayoutComplexObject::createAlgorithm(int32_t type) {
    if (algorithm_) kes::throwError(kes::ERROR_INVALID_STATE);
    algorithm_ = std::make_unique<LayoutAlgorithm>(type);
    return *algorithm_;
}

LayoutShape& LayoutComplexObject::createShape(int32_t shapeType) {
    if (shape_) kes::throwError(kes::ERROR_INVALID_STATE);
    shape_ = std::make_unique<LayoutShape>(shapeType);
    return *shape_;
}

LayoutPresOf& LayoutComplexObject::createPresOf() {
    if (presOf_) kes::throwError(kes::ERROR_INVALID_STATE);
    presOf_ = std::make_unique<LayoutPresOf>();
    return *presOf_;
}

LayoutConstraint& LayoutComplexObject::addConstraint() {
    // The constraint keeps a plain pointer to this element, which also owns it and so outlives it.
    constraints_.push_back(std::make_unique<LayoutConstraint>(this));
    return *constraints_.back();
}

LayoutRule& LayoutComplexObject::addRule() {
    rules_.push_back(std::make_unique<LayoutRule>());
    return *rules_.back();
}

int32_t LayoutNode::animLevel() const { return inherited(*this, &LayoutVariables::animLevel); }
int32_t LayoutNode::animOne() const { return inherited(*this, &LayoutVariables::animOne); }
bool LayoutNode::bulletEnabled() const { return inherited(*this, &LayoutVariables::bulletEnabled); }
int32_t LayoutNode::childMax() const { return inherited(*this, &LayoutVariables::childMax); }
int32_t LayoutNode::childPreferred() const { return inherited(*this, &LayoutVariables::childPreferred); }
int32_t LayoutNode::direction() const { return inherited(*this, &LayoutVariables::direction); }
int32_t LayoutNode::hierarchyBranch() const { return inherited(*this, &LayoutVariables::hierarchyBranch); }

LayoutDiagram::LayoutDiagram(int32_t definitionId, int32_t layoutId, uint32_t defaultColourStyleId,
                             uint32_t defaultStyleLabelId, const kes::Brush* brush)
    : definitionId(definitionId),
      layoutId(layoutId),
      defaultColourStyleId(defaultColourStyleId),
      defaultStyleLabelId(defaultStyleLabelId),
      brush(brush != nullptr ? *brush : kes::Brush()) {}

LayoutNode& LayoutDiagram::createRootNode(const char16_t* name) {
    // Counts children of every kind, so the first child blocks creation even if it is not a layout
    // node.
    if (childCount() != 0) kes::throwError(kes::ERROR_INVALID_STATE);
    return addLayoutNode(name);
}

// Null for an empty definition, where child(0) would throw, and also when the first child is
// another kind of element.
LayoutNode* LayoutDiagram::rootNode() const {
    return childCount() == 0 ? nullptr : dynamic_cast<LayoutNode*>(&child(0));
}

// Appends without looking for an existing entry, so a repeated id gives two entries, in order of
// arrival.
LayoutColorStyle& LayoutDiagram::addColorStyle(uint32_t styleLabelId) {
    colorStyles_.push_back(std::make_unique<LayoutColorStyle>(styleLabelId));
    return *colorStyles_.back();
}

kes::BasicStyle& LayoutDiagram::addStyleLabel(uint32_t styleLabelId) {
    styleLabels_.push_back(std::make_unique<kes::BasicStyle>(false));
    styleLabels_.back()->setId(styleLabelId);
    return *styleLabels_.back();
}

}  // namespace smartarttovect
