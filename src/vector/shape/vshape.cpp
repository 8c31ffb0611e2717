/*
 * Keeps a shape's optional own style and its two optional texts, and takes the shape out of its
 * tree. Style lookup tries the shape's own style, then asks the parent, which repeats the same
 * search, and at a root ends at the module default. Diagram lookup climbs in the same way but ends
 * in null. An own style follows the shape's parent link: editStyle() hands it the parent, and
 * detach() clears it together with the sibling links.
 */
#include "vector/shape/vshape.h"

#include "foundation/error/exception.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"

namespace kes {

namespace {

// Null gives an empty string, so after setText1(nullptr) the text counts as set and text1() points
// to an empty string instead of returning null.
std::u16string widened(const char* text) {
    std::u16string out;
    if (text == nullptr) return out;
    for (const char* c = text; *c != '\0'; ++c) {
        // The cast to signed char fixes the result whether or not plain char is signed: byte 0xE9
        // is -23 and becomes 0xFFE9.
        out.push_back(static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(*c))));
    }
    return out;
}

std::u16string copied(const char16_t* text) {
    return text == nullptr ? std::u16string() : std::u16string(text);
}

}  // namespace

VShape::VShape(const Pen* pen, const Brush* brush) {
    if (pen == nullptr && brush == nullptr) return;
    ownStyle_ = std::make_unique<InheritingStyle>();
    if (pen != nullptr) ownStyle_->setPen(*pen);
    if (brush != nullptr) ownStyle_->setBrush(*brush);
}

VShape::VShape(const VShape& other) : StyledObject(), text1_(other.text1_), text2_(other.text2_) {
    if (other.ownStyle_ == nullptr) return;
    ownStyle_ = std::make_unique<InheritingStyle>();
    ownStyle_->copyFrom(*other.style(), true);
}

VShape::~VShape() { detach(); }

const Style* VShape::style() const {
    if (ownStyle_ != nullptr) return ownStyle_.get();
    if (parent_ != nullptr) return parent_->style();
    return &defaultStyle();
}

const VDiagram* VShape::getDiagram() const { return parent_ == nullptr ? nullptr : parent_->getDiagram(); }

VDiagram* VShape::getDiagram() { return parent_ == nullptr ? nullptr : parent_->getDiagram(); }

InheritingStyle* VShape::editStyle() {
    if (ownStyle_ == nullptr) {
        ownStyle_ = std::make_unique<InheritingStyle>();
        ownStyle_->setParent(parent_);
    }
    return ownStyle_.get();
}

void VShape::setText1(const char* text) { text1_ = widened(text); }
void VShape::setText1(const char16_t* text) { text1_ = copied(text); }
void VShape::setText2(const char* text) { text2_ = widened(text); }
void VShape::setText2(const char16_t* text) { text2_ = copied(text); }

void VShape::detach() {
    if (prevSibling_ != nullptr) prevSibling_->nextSibling_ = nextSibling_;
    if (nextSibling_ != nullptr) nextSibling_->prevSibling_ = prevSibling_;
    if (parent_ != nullptr) {
        // The ends of the child list are moved while this shape's own sibling links are still
        // intact; an only child leaves both ends null.
        if (parent_->firstChild() == this) parent_->replaceFirstChild(nextSibling_);
        if (parent_->lastChild() == this) parent_->replaceLastChild(prevSibling_);
    }
    parent_ = nullptr;
    prevSibling_ = nullptr;
    nextSibling_ = nullptr;
    if (ownStyle_ != nullptr) ownStyle_->setParent(nullptr);
}

void VShape::link(VShape* child, VShape* parent, VShape* after) {
    if (parent == nullptr || (after != nullptr && after->parent_ != parent)) throwError(ERROR_INVALID_STATE);
    (void)child;
    throwError(ERROR_INVALID_STATE);
}

}  // namespace kes
