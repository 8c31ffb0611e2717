/*
 * Runs one diagram's node tree through layout, drawing and finishing. Each node owns its children
 * through children_, while drawOrder_ and renderChildren_ borrow pointers to the same objects, so
 * a change to one list has to be carried into the others. Layout works top down: a node tries
 * scales until its search ends, then lays out its children. Drawing reads the rectangles that
 * layout left and adds each node's start to its parent's origin, so layout comes first. Finishing
 * comes last, because it deletes the algorithm that the other two passes use.
 */
#include "diagram/render/render_node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "diagram/data/data_model.h"
#include "diagram/definition/layout_constraint.h"
#include "diagram/definition/layout_tree.h"
#include "diagram/render/scale_search.h"
#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "shapes/shape_factory.h"
#include "shapes/special/connector_shape.h"

namespace smartarttovect {

namespace {

constexpr const char16_t* kRootName = u"DiagramNode";
constexpr const char* kAlreadyAChild =
    "RenderNode::addChild: Object is already a child of another GenericNode";

// Each byte becomes one UTF-16 unit, so only ASCII and Latin-1 text comes out right; null gives an
// empty string. Going through unsigned char turns byte 0xE9 into U+00E9, where a signed char would
// be sign-extended to 0xFFE9.
std::u16string widen(const char* text) {
    std::u16string wide;
    if (text == nullptr) return wide;
    for (const char* c = text; *c != '\0'; ++c)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    return wide;
}

// The lookups by name build a string_view from the result, which must not be done from a null
// pointer.
const char16_t* emptyIfNull(const char16_t* text) { return text == nullptr ? u"" : text; }

/// Moves entry i of list n places, one swap at a time; an absent entry (i < 0) moved later is
/// ERROR_INDEX_OUT_OF_RANGE.
template <typename List>
void moveEntry(List& list, int32_t i, int32_t n) {
    // An absent entry moved earlier gets past this test, but i >= 1 then fails at once, so that
    // call changes nothing.
    if (n > 0 && i < 0) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    const auto count = static_cast<int32_t>(list.size());
    // Swapping neighbours keeps the other entries in their relative order, and a move past the
    // front stops there. In A B C D, moving D by -2 gives A B D C and then A D B C.
    while (n < 0 && i >= 1) {
        std::swap(list[static_cast<size_t>(i) - 1], list[static_cast<size_t>(i)]);
        --i;
        ++n;
    }
    // The last entry has no later neighbour, so a move longer than the list ends at the back.
    while (n > 0 && i + 1 < count) {
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(i) + 1]);
        ++i;
        --n;
    }
}

}  // namespace

RenderNode::RenderNode() : GenericNode(0, nullptr) {
    setName(kRootName);
    bindRectToDimensions();
}

RenderNode::RenderNode(const LayoutNode* layoutNode, DataObject* presented)
    : GenericNode(presented == nullptr ? 0 : presented->modelId(), nullptr),
      presented_(presented),
      layoutNode_(layoutNode) {
    setName(layoutNode == nullptr ? u"" : layoutNode->name().c_str());
    bindRectToDimensions();
}

RenderNode::~RenderNode() {
    algorithm_.reset();
    // Both lists hold raw pointers to objects that children_ owns, so they are emptied before
    // those objects are deleted.
    drawOrder_.clear();
    renderChildren_.clear();
    // Children go before the slots that their shapes' sizes follow.
    children_.clear();
}

void RenderNode::bindRectToDimensions() {
    kes::DynamicRect& r = rect();
    const std::pair<kes::DynamicLong*, ConstraintType> bindings[] = {
        {&r.x.start, ConstraintType::Left},     {&r.y.start, ConstraintType::Top},
        {&r.x.end, ConstraintType::Right},      {&r.y.end, ConstraintType::Bottom},
        {&r.x.size, ConstraintType::Width},     {&r.y.size, ConstraintType::Height},
        {&r.x.centre, ConstraintType::CentreX}, {&r.y.centre, ConstraintType::CentreY},
    };
    for (const auto& [value, type] : bindings) {
        // Here and in applyScaleAndRotation the slot is prepared before the value is tied to it;
        // keep the two calls in this order.
        Dimension::beforeListening(dimension(type));
        value->setReference(&dimension(type), 1.0f, false, false);
    }
    dimension(ConstraintType::PrimaryFontSize).set(kDefaultFontSizeTwips);
    dimension(ConstraintType::SecondaryFontSize).set(kDefaultFontSizeTwips);
}

Dimension& RenderNode::dimension(int32_t type) {
    if (type < 0 || type >= kConstraintTypeCount) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return dimensions_[static_cast<size_t>(type)];
}

const Dimension& RenderNode::dimension(int32_t type) const {
    if (type < 0 || type >= kConstraintTypeCount) kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE);
    return dimensions_[static_cast<size_t>(type)];
}

// Passes.

void RenderNode::prepare() {
    for (const auto& child : children_) child->prepare();
}

// Makes one trial and leaves ordinary children alone; layout descends into them once the scale is
// settled. The ratio is asked for last, so that it is measured after the shape and the font-bound
// children have been laid out for this s.
float RenderNode::layoutAt(float s, kes::KSVect* out, kes::KSText* text) {
    if (algorithm_) algorithm_->layout(s, true);
    if (shape_ != nullptr) shape_->layout(out, text);
    fitFontBoundChildren(s, out, text);
    return algorithm_ ? algorithm_->fitRatio(out, text) : 1.0f;
}

void RenderNode::layout(kes::KSVect* out, kes::KSText* text) {
    // The search starts from the stored scale, which fitFontBoundChildren has set if the parent
    // tried this node as one of its font-bound children. Each ratio is fed back into the bracket,
    // and kMaxScaleTries bounds the loop even if the bracket keeps asking for more.
    ScaleSearch bracket(scale);
    for (int32_t tries = 0; tries < kMaxScaleTries; ++tries) {
        const float r = layoutAt(bracket.scale(), out, text);
        // Without an algorithm the ratio is a constant 1, so a second try could tell nothing new.
        if (!algorithm_ || !bracket.next(r)) break;
    }
    // The size is read again on each round and entries are reached by index, so a child appended
    // meanwhile is laid out too and a reallocation of the vector does no harm.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->layout(out, text);
}

void RenderNode::fitFontBoundChildren(float s0, kes::KSVect* out, kes::KSText* text) {
    std::vector<RenderNode*> bound;
    for (RenderNode* child : renderChildren_) {
        if (child->fontBoundHeight) bound.push_back(child);
    }
    if (bound.empty()) return;
    // The shared search starts at the scale the parent is trying and runs afresh for each of the
    // parent's tries, so the number of child layouts can grow with the square of kMaxScaleTries.
    ScaleSearch bracket(s0);
    for (int32_t tries = 0; tries < kMaxScaleTries; ++tries) {
        // The parent's own scale stays at s0 while the children's varies. Running its algorithm
        // again makes each round start from the parent's arrangement and not from what the last
        // round left.
        if (algorithm_) algorithm_->layout(s0, true);
        float m = 1.0f;
        for (size_t i = 0; i < bound.size(); ++i) {
            // Stored as well as passed on, because the child's own layout later begins its search
            // from this value.
            bound[i]->scale = bracket.scale();
            const float r = bound[i]->layoutAt(bracket.scale(), out, text);
            // m is the smallest ratio of the round. The first child's ratio is taken even above 1:
            // ratios 1.4 and 1.2 give 1.2, whereas a minimum starting from 1 would hide the room
            // that is left.
            if (i == 0 || r < m) m = r;
            // One child below 1 decides for the group. The earlier ratios were all at least 1, so
            // m is now this child's ratio.
            if (r < 1.0f) break;
        }
        if (!bracket.next(m)) break;
    }
}

void RenderNode::draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) {
    // A rectangle is relative to the parent's origin, and the sums build up on the way down: x =
    // 100 with a start of 40 gives 140, and a child starting at 10 then lands at 150.
    const int32_t ox = kes::addSaturated(x, rect().x.startValue());
    const int32_t oy = kes::addSaturated(y, rect().y.startValue());
    // The turn has to be on the stack before the shape, the algorithm and the children draw, since
    // it is meant to cover them all.
    turnAboutCentre(ox, oy);
    if (shape_ != nullptr) shape_->draw(ox, oy, out, text);
    if (algorithm_) algorithm_->draw(ox, oy, out, text);
    for (size_t i = 0; i < drawOrder_.size(); ++i) {
        // The shape is in drawOrder_ like any other child but was drawn above, beneath everything
        // else; without this test it would be drawn a second time, over its siblings.
        if (drawOrder_[i] != shape_) drawOrder_[i]->draw(ox, oy, out, text);
    }
}

void RenderNode::finish(kes::KSVect* out, kes::KSText* text) {
    // algorithm_ is already null while the algorithm's finish runs, and a repeated finish passes
    // over this step.
    if (algorithm_) {
        // Deleted even when its finish throws.
        const std::unique_ptr<Algorithm> done = std::move(algorithm_);
        done->finish(out, text);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->finish(out, text);
}

// Tree building.

void RenderNode::requireNoParent(const GenericNode& child) const {
    // GenericNode's parent is asked for by its full name because RenderNode::parent answers null
    // for a node directly under the root, which would let such a node be added twice.
    if (child.GenericNode::parent() != nullptr) kes::throwError(kes::ERROR_INVALID_STATE, kAlreadyAChild);
}

void RenderNode::addChild(std::unique_ptr<GenericNode> child) {
    requireNoParent(*child);
    GenericNode* added = child.get();
    children_.push_back(std::move(child));
    drawOrder_.push_back(added);
    if (auto* node = dynamic_cast<RenderNode*>(added)) {
        // The size before the push is the place the node is about to take.
        node->indexInParent_ = static_cast<int32_t>(renderChildren_.size());
        renderChildren_.push_back(node);
    }
    added->setParent(this);
}

void RenderNode::addChild(int32_t index, std::unique_ptr<GenericNode> child) {
    if (index >= static_cast<int32_t>(children_.size())) {
        addChild(std::move(child));
        return;
    }
    requireNoParent(*child);
    GenericNode* added = child.get();
    children_.insert(children_.begin() + std::max(index, 0), std::move(child));
    drawOrder_.push_back(added);
    // An insertion shifts the render nodes behind it, so their stored places are renumbered:
    // putting C at 1 in A, B moves B from 1 to 2. A shape or connector is not in renderChildren_
    // and shifts nothing there.
    if (dynamic_cast<RenderNode*>(added) != nullptr) refreshRenderChildren();
    added->setParent(this);
}

// Has to run after each change to the order of render nodes in children_, because indexOfChild
// returns the stored place without searching.
void RenderNode::refreshRenderChildren() {
    renderChildren_.clear();
    for (const auto& child : children_) {
        if (auto* node = dynamic_cast<RenderNode*>(child.get())) {
            node->indexInParent_ = static_cast<int32_t>(renderChildren_.size());
            renderChildren_.push_back(node);
        }
    }
}

void RenderNode::attachSized(std::unique_ptr<GenericNode> child) {
    // Taken before the pointer is moved away; the object itself stays at the same address.
    GenericNode& added = *child;
    addChild(0, std::move(child));
    // The box starts at 0, 0 because drawing adds the node's origin to it. The references set
    // below keep the size in step when the node is resized later.
    const int32_t box[4] = {0, 0, width(), height()};
    added.rect().setRect(box);
    added.rect().x.size.setReference(&rect().x.size, 1.0f, false, false);
    added.rect().y.size.setReference(&rect().y.size, 1.0f, false, false);
}

SmartArtShape* RenderNode::createShape(int32_t shapeType) {
    if (shape_ != nullptr) kes::throwError(kes::ERROR_CONNECTION);
    std::unique_ptr<SmartArtShape> made = createPresetShape(shapeType, nullptr);
    // A code the factory does not know leaves the node unchanged, so createShape may be called
    // again.
    if (!made) return nullptr;
    SmartArtShape* shape = made.get();
    attachSized(std::move(made));
    shape_ = shape;
    return shape;
}

Algorithm* RenderNode::setAlgorithm(std::unique_ptr<Algorithm> algorithm) {
    if (algorithm_) kes::throwError(kes::ERROR_CONNECTION);
    algorithm_ = std::move(algorithm);
    return algorithm_.get();
}

// The connector has no drawing step of its own as the shape has; it is drawn from its place in
// drawOrder_. When it is made after the shape, it becomes child 0 and the shape child 1.
ConnectorShape* RenderNode::createConnector() {
    if (connector_ == nullptr) {
        auto made = std::make_unique<ConnectorShape>();
        ConnectorShape* connector = made.get();
        attachSized(std::move(made));
        connector_ = connector;
    }
    return connector_;
}

void RenderNode::applyScaleAndRotation(const PresentationNode* p) {
    presentation_ = p;
    // Null only clears the presentation; scale factors and a turn from an earlier call stay in
    // force.
    if (p == nullptr) return;
    for (const auto& [size, type, factor] :
         {std::tuple{&rect().x.size, ConstraintType::Width, p->widthScale},
          std::tuple{&rect().y.size, ConstraintType::Height, p->heightScale}}) {
        Dimension::beforeListening(dimension(type));
        // Replaces the factor of 1 from bindRectToDimensions: a width slot of 2000 with a factor
        // of 0.5 gives a width of 1000.
        size->setReference(&dimension(type), factor, false, false);
    }
    // The node turns the other way round from the angle it is given, reduced into 0 to 3599. Its
    // place is known only once it is laid out, so the turn is pushed when it is drawn.
    const int64_t r = p->customAngle;
    // Subtracting from a multiple of 3600 that is not below r keeps the remainder from going
    // negative. 900 gives 3600 - 900 = 2700, 0 gives 0, and -900 gives 4500 % 3600 = 900.
    turn_ = static_cast<int32_t>(((r / 3600 + 1) * 3600 - r) % 3600);
}

void RenderNode::turnAboutCentre(int32_t ox, int32_t oy) {
    if (turn_ == 0) return;
    kes::TransformStack& own = transformStack();
    // Cleared first, so that drawing the node again does not pile a second rotation on the first.
    own.clear();
    own.pushRotation(POINT{kes::addSaturated(ox, width() / 2), kes::addSaturated(oy, height() / 2)}, turn_);
}

void RenderNode::moveInDrawOrder(const GenericNode* child, int32_t n) {
    const auto found = std::find(drawOrder_.begin(), drawOrder_.end(), child);
    // -1 stands for a child that is not in the list, which moveEntry turns into an error or into
    // no change, depending on the direction.
    const auto i = found == drawOrder_.end() ? -1 : static_cast<int32_t>(found - drawOrder_.begin());
    moveEntry(drawOrder_, i, n);
}

void RenderNode::moveInChildOrder(const GenericNode* child, int32_t n) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const auto& entry) { return entry.get() == child; });
    const auto i = found == children_.end() ? -1 : static_cast<int32_t>(found - children_.begin());
    moveEntry(children_, i, n);
    // Swapping the owning pointers leaves the nodes where they are in memory, so drawOrder_ stays
    // valid; only the places among the render nodes need renewing.
    refreshRenderChildren();
}

// Lookups.

LayoutRule* RenderNode::findRule(int32_t type) const {
    const auto found =
        std::find_if(rules.begin(), rules.end(), [type](const LayoutRule* r) { return r->type == type; });
    return found == rules.end() ? nullptr : *found;
}

LayoutConstraint* RenderNode::findConstraint(int32_t type) const {
    const auto found = std::find_if(constraints.begin(), constraints.end(),
                                    [type](const LayoutConstraint* c) { return c->type == type; });
    return found == constraints.end() ? nullptr : *found;
}

GenericNode* RenderNode::childById(uint32_t id) const {
    for (const auto& child : children_) {
        if (child->id() == id) return child.get();
    }
    return nullptr;
}

GenericNode* RenderNode::childByName(const char16_t* name) const {
    const std::u16string_view wanted = emptyIfNull(name);
    for (const auto& child : children_) {
        // An unnamed child is never a match here, even when the wanted name is empty or null.
        if (!child->GenericNode::name().empty() && child->GenericNode::name() == wanted) return child.get();
    }
    return nullptr;
}

// The temporary string lives until the call has returned, so the pointer into it stays valid
// throughout the search.
GenericNode* RenderNode::childByName(const char* name) const { return childByName(widen(name).c_str()); }

GenericNode* RenderNode::findById(uint32_t id) const {
    if (GenericNode* direct = childById(id)) return direct;
    // Only render nodes are searched further down; whatever a shape or connector may hold is not
    // looked at.
    for (const RenderNode* child : renderChildren_) {
        if (GenericNode* deeper = child->findById(id)) return deeper;
    }
    return nullptr;
}

GenericNode* RenderNode::findByName(const char16_t* name) const {
    const std::u16string_view wanted = emptyIfNull(name);
    for (const auto& child : children_) {
        // Unlike childByName, an empty name matches the first unnamed child.
        if (child->GenericNode::name() == wanted) return child.get();
    }
    for (const RenderNode* child : renderChildren_) {
        if (GenericNode* deeper = child->findByName(name)) return deeper;
    }
    return nullptr;
}

GenericNode* RenderNode::findNode(const char* name) const { return findByName(widen(name).c_str()); }

// Navigation.

RenderNode* RenderNode::parentNode() const { return dynamic_cast<RenderNode*>(GenericNode::parent()); }

SmartArtNode* RenderNode::parent() const {
    RenderNode* up = parentNode();
    // Only the root of the tree has no parent, so this test hides it: in root, A, B, the parent of
    // B is A and the parent of A is null.
    return up != nullptr && up->GenericNode::parent() != nullptr ? up : nullptr;
}

SmartArtNode* RenderNode::child(int32_t index) const {
    if (index < 0 || index >= childCount()) kes::throwError(kes::ERROR_CONNECTION);
    return renderChildren_[static_cast<size_t>(index)];
}

RenderNode* RenderNode::renderChild(int32_t index) const {
    if (index < 0 || index >= childCount()) kes::throwError(kes::ERROR_CONNECTION);
    return renderChildren_[static_cast<size_t>(index)];
}

int32_t RenderNode::indexOfChild(const SmartArtNode* node) const {
    const auto* rendered = dynamic_cast<const RenderNode*>(node);
    // The stored place counts within one parent only, so a node from elsewhere, or null, gives -1.
    if (rendered == nullptr || rendered->GenericNode::parent() != this) return -1;
    return rendered->indexInParent_;
}

int32_t RenderNode::type() const { return presented_ != nullptr ? presented_->type() : 0; }

bool RenderNode::isOfType(int32_t pointType) const {
    // Without a presented object the filter is asked about type 0, the same value that type()
    // reports.
    return presented_ != nullptr ? presented_->isOfType(pointType) : passesPointType(0, pointType);
}

// The diagram.

RenderDiagram::RenderDiagram(const int32_t origin[4], const kes::DetailLevel* detail)
    : origin_{origin[0], origin[1], origin[2], origin[3]}, detail_(detail) {
    root_.setRoot(this);
    // Set here so that the styles the tree builder copies into the root later land on top of the
    // defaults.
    root_.ownStyle()->initDefaults();
}

RenderDiagram::~RenderDiagram() = default;

void RenderDiagram::layout(kes::KSVect* out, kes::KSText* text) { root_.layout(out, text); }

void RenderDiagram::draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text) {
    root_.draw(kes::addSaturated(x, origin_.left), kes::addSaturated(y, origin_.top), out, text);
}

void RenderDiagram::finish(kes::KSVect* out, kes::KSText* text) { root_.finish(out, text); }

}  // namespace smartarttovect
