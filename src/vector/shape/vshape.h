#pragma once
// The node of the vector shape model.

#include <memory>
#include <optional>
#include <string>

#include "vector/style/styled_object.h"
#include "win32/win32.h"

namespace kes {

class Brush;
class InheritingStyle;
class KSSimpleVect;
class Pen;
class Style;
class VDiagram;
class VPoly;

/// A drawable object with an optional style of its own and a place in a tree. A shape without a
/// style takes its parent's; a root without one uses the module's default style.
///
/// The tree links are never set: placing a shape under a parent (`link`) is refused, so every
/// shape is a root and groups stay empty.
class VShape : public StyledObject {
  public:
    /// With a pen or a brush the shape gets an own style holding copies of them.
    explicit VShape(const Pen* pen = nullptr, const Brush* brush = nullptr);
    /// No links; the texts are copied, and an own style gets every attribute of the source's.
    VShape(const VShape& other);
    ~VShape() override;

    const Style* style() const override;
    virtual std::unique_ptr<VShape> clone() const = 0;
    virtual void getBounds(RECT& out) const = 0;
    /// Appends the shape's outline to target.
    virtual void appendToPoly(VPoly& target) const = 0;
    virtual void draw(KSSimpleVect& sink) const = 0;
    /// The diagram that the shape belongs to, or null.
    virtual const VDiagram* getDiagram() const;
    virtual VDiagram* getDiagram();
    virtual const VShape* firstChild() const { return nullptr; }
    virtual VShape* firstChild() { return nullptr; }
    virtual const VShape* lastChild() const { return nullptr; }
    virtual VShape* lastChild() { return nullptr; }
    virtual void getExtent(RECT& out) const { getBounds(out); }

    /// The own style, created empty (inheriting from the parent) when there is none.
    InheritingStyle* editStyle();
    bool hasOwnStyle() const { return ownStyle_ != nullptr; }

    /// 8-bit text is widened byte by byte as sign-extended values, so that it narrows back.
    void setText1(const char* text);
    void setText1(const char16_t* text);
    void setText2(const char* text);
    void setText2(const char16_t* text);
    /// Null when not set.
    const char16_t* text1() const { return text1_ ? text1_->c_str() : nullptr; }
    const char16_t* text2() const { return text2_ ? text2_->c_str() : nullptr; }

    VShape* parent() const { return parent_; }
    VShape* prevSibling() const { return prevSibling_; }
    VShape* nextSibling() const { return nextSibling_; }
    /// Takes the shape out of its tree.
    void detach();
    /// Placing a shape under a parent is not supported: always raises ERROR_INVALID_STATE.
    static void link(VShape* child, VShape* parent, VShape* after);

  protected:
    /// The shape part is not assigned: style, texts and links stay.
    VShape& operator=(const VShape&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    /// Groups keep their child list; a detached child tells its parent through these.
    virtual void replaceFirstChild(VShape* /*child*/) {}
    virtual void replaceLastChild(VShape* /*child*/) {}

  private:
    std::optional<std::u16string> text1_;
    std::optional<std::u16string> text2_;
    VShape* parent_ = nullptr;
    VShape* prevSibling_ = nullptr;
    VShape* nextSibling_ = nullptr;
    std::unique_ptr<InheritingStyle> ownStyle_;
};

}  // namespace kes
