/*
 * Answers a render node's questions by walking its parent chain: position, depth, style, transform
 * stack, detail level and root. What a node does not hold itself it takes from an ancestor, so the
 * results depend on setParent having linked the tree first. Own styles and transform stacks are
 * made on demand, while parent, root and detail are plain pointers that the node never deletes.
 * describe and addBorderHotspot build on these lookups to make a layout visible.
 */
#include "shapes/node/generic_node.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"
#include "vector/ks_vect.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>

#include <cstdlib>
#endif

#include <typeinfo>

namespace smartarttovect {

namespace {

/// The pen width of a border hotspot, in both directions.
constexpr int32_t kBorderWidth = 2;

std::u16string widen(const std::string& text) {
    std::u16string wide;
    wide.reserve(text.size());
    // The step through unsigned char stops sign extension where char is signed: byte 0xE9 becomes
    // 0x00E9, not 0xFFE9.
    for (const char c : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

/// The node's dynamic class as the compiler names it in source, without a leading "class ".
std::string className(const GenericNode& node) {
    std::string name = typeid(node).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangler returns a malloc buffer, or null on failure. The text is copied into name
    // before the buffer is freed, and after a failure the raw name stays.
    char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status == 0 && readable != nullptr) name = readable;
    std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
#endif
    constexpr std::string_view kPrefix = "class ";
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}

}  // namespace

GenericNode::GenericNode(uint32_t id, const kes::DetailLevel* detail) : id_(id), detail_(detail) {}

GenericNode::GenericNode(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t id)
    : id_(id), rect_(left, top, right, bottom) {}

GenericNode::GenericNode(const int32_t rect[4], uint32_t id)
    : GenericNode(rect[0], rect[1], rect[2], rect[3], id) {}

GenericNode::~GenericNode() = default;

void GenericNode::setName(const char* name) { name_ = name == nullptr ? std::u16string() : widen(name); }

void GenericNode::setName(const char16_t* name) {
    name_ = name == nullptr ? std::u16string() : std::u16string(name);
}

void GenericNode::setParent(GenericNode* parent) {
    parent_ = parent;
    // An own style or stack may be older than the link to this parent, so both are chained again
    // here. A node without them needs nothing, since they are linked when they are made.
    if (style_) style_->setParent(parent_);
    if (transforms_ && parent_ != nullptr) transforms_->setParent(&parent_->transformStack());
    if (parent_ != nullptr) root_ = parent_->root();
}

NodeRoot* GenericNode::root() {
    // A null result is not final: a subtree built before it is attached finds its root on a later
    // call, and each node passed on the way up then caches it.
    if (root_ == nullptr && parent_ != nullptr) root_ = parent_->root();
    return root_;
}

const kes::DetailLevel& GenericNode::detailLevel() {
    if (detail_ != nullptr) return *detail_;
    const NodeRoot* found = root();
    const kes::DetailLevel* detail = found == nullptr ? nullptr : found->detailLevel();
    // The dereference below relies on this call not returning.
    if (detail == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    return *detail;
}

uint32_t GenericNode::depth() const {
    uint32_t n = 0;
    for (const GenericNode* p = parent_; p != nullptr; p = p->parent_) ++n;
    return n;
}

int32_t GenericNode::absoluteX() {
    int32_t x = 0;
    GenericNode* top = this;
    // The walk starts at the parent, so the node's own start is not counted. With ancestors
    // starting at 30 and 100 and an origin of 50 the result is 180.
    for (GenericNode* p = parent_; p != nullptr; p = p->parent_) {
        x = kes::addSaturated(x, p->rect_.x.start.get());
        top = p;
    }
    const NodeRoot* found = top->root();
    return found == nullptr ? x : kes::addSaturated(x, found->originRect().left);
}

int32_t GenericNode::absoluteY() {
    int32_t y = 0;
    GenericNode* top = this;
    for (GenericNode* p = parent_; p != nullptr; p = p->parent_) {
        y = kes::addSaturated(y, p->rect_.y.start.get());
        top = p;
    }
    const NodeRoot* found = top->root();
    return found == nullptr ? y : kes::addSaturated(y, found->originRect().top);
}

kes::TransformStack& GenericNode::transformStack() {
    if (!transforms_) {
        transforms_ = std::make_unique<kes::TransformStack>();
        // Asking the parent for its stack makes one there too, so the chain runs unbroken up to
        // the topmost node.
        if (parent_ != nullptr) transforms_->setParent(&parent_->transformStack());
    }
    return *transforms_;
}

kes::TransformStack* GenericNode::transforms() const {
    for (const GenericNode* n = this; n != nullptr; n = n->parent_) {
        // The nearest stack decides alone: if it is an identity the answer is null, and no
        // ancestor is asked.
        if (n->transforms_) return n->transforms_->isIdentity() ? nullptr : n->transforms_.get();
    }
    return nullptr;
}

const kes::Style* GenericNode::style() const {
    if (style_) return style_.get();
    if (parent_ == nullptr) kes::throwError(kes::ERROR_CONNECTION, "No parent style in GenericNode::style()");
    return parent_->style();
}

kes::InheritingStyle* GenericNode::ownStyle() {
    if (!style_) {
        style_ = std::make_unique<kes::InheritingStyle>();
        style_->setParent(parent_);
    }
    return style_.get();
}

std::u16string GenericNode::description() const {
    std::u16string text = widen(className(*this));
    if (id_ != 0 || !name_.empty()) {
        // A ConnectorShape with id 7, name box and two ancestors reads:
        // smartarttovect::ConnectorShape [7 "box"] (2). The bracket is left out only when the id
        // is 0 and the name is empty.
        text += u" [" + widen(std::to_string(id_)) + u" \"" + name_ + u"\"]";
    }
    text += u" (" + widen(std::to_string(depth())) + u")";
    return text;
}

void GenericNode::describe(int32_t dx, int32_t dy, kes::KSVect* out) {
    if (out == nullptr) return;
    const std::u16string text = description();
    const int32_t* r = rect_.toRect();
    out->tooltipHotspotRect(kes::addSaturated(r[0], dx), kes::addSaturated(r[1], dy),
                            kes::addSaturated(r[2], dx), kes::addSaturated(r[3], dy), text, transforms());
}

void GenericNode::addBorderHotspot(uint32_t colour, uint32_t penStyle, int32_t dx, int32_t dy,
                                   kes::KSVect* out) {
    if (out == nullptr) return;
    kes::Pen pen(colour, 0);
    pen.setWidthX(kBorderWidth);
    pen.setWidthY(kBorderWidth);
    pen.setStyle(penStyle);
    const int32_t* r = rect_.toRect();
    out->borderHotspotRect(kes::addSaturated(r[0], dx), kes::addSaturated(r[1], dy),
                           kes::addSaturated(r[2], dx), kes::addSaturated(r[3], dy), &pen, transforms());
}

}  // namespace smartarttovect
