#include "shapes/node/generic_node.h"

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace smartarttovect {

GenericNode::GenericNode(uint32_t id, const kes::DetailLevel* detail) : id_(id), detail_(detail) {}

GenericNode::GenericNode(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t id)
    : id_(id), rect_(left, top, right, bottom) {}

GenericNode::GenericNode(const int32_t rect[4], uint32_t id)
    : GenericNode(rect[0], rect[1], rect[2], rect[3], id) {}

GenericNode::~GenericNode() = default;

void GenericNode::setName(const char* name) {
    name_.clear();
    if (name == nullptr) return;
    for (const char* c = name; *c != '\0'; ++c)
        name_.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
}

void GenericNode::setName(const char16_t* name) {
    name_ = name == nullptr ? std::u16string() : std::u16string(name);
}

void GenericNode::setParent(GenericNode* parent) {
    parent_ = parent;
    if (transforms_ && parent_ != nullptr) transforms_->setParent(&parent_->transformStack());
    if (parent_ != nullptr) root_ = parent_->root();
}

NodeRoot* GenericNode::root() {
    if (root_ == nullptr && parent_ != nullptr) root_ = parent_->root();
    return root_;
}

const kes::DetailLevel& GenericNode::detailLevel() {
    if (detail_ != nullptr) return *detail_;
    const NodeRoot* found = root();
    const kes::DetailLevel* detail = found == nullptr ? nullptr : found->detailLevel();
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
        if (parent_ != nullptr) transforms_->setParent(&parent_->transformStack());
    }
    return *transforms_;
}

kes::TransformStack* GenericNode::transforms() const {
    for (const GenericNode* n = this; n != nullptr; n = n->parent_) {
        if (n->transforms_) return n->transforms_->isIdentity() ? nullptr : n->transforms_.get();
    }
    return nullptr;
}

const kes::Brush& GenericNode::fillBrush() const {
    static const kes::Brush kNoFill;
    for (const GenericNode* n = this; n != nullptr; n = n->parent_) {
        if (n->brush_) return *n->brush_;
    }
    return kNoFill;
}

kes::Brush& GenericNode::editBrush() {
    if (!brush_) brush_ = std::make_unique<kes::Brush>(fillBrush());
    return *brush_;
}

const kes::Pen& GenericNode::linePen() const {
    static const kes::Pen kNoLine;
    for (const GenericNode* n = this; n != nullptr; n = n->parent_) {
        if (n->pen_) return *n->pen_;
    }
    return kNoLine;
}

kes::Pen& GenericNode::editPen() {
    if (!pen_) pen_ = std::make_unique<kes::Pen>(linePen());
    return *pen_;
}

void GenericNode::resetPaint() {
    brush_.reset();
    pen_.reset();
}

}  // namespace smartarttovect
