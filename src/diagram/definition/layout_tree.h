#pragma once
// A diagram's layout definition as it streams in: one root layout node under the definition, and
// below it layout nodes, choose elements with their if and else branches, and forEach elements.
// Layout nodes, if, else and forEach elements each may carry an algorithm, a shape, a presOf, and
// lists of constraints and rules.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diagram/data/data_model.h"
#include "diagram/definition/layout_constraint.h"
#include "foundation/values/settable_value.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"
#include "vector/style/style.h"

namespace smartarttovect {

class LayoutChoose;
class LayoutElse;
class LayoutForEach;
class LayoutIf;
class LayoutNode;

/// Comparison codes of conditions and constraints; constraints use None, Equal and the two bounds.
enum class CompareOp : int32_t {
    None = 0,
    Equal = 1,
    NotEqual = 2,
    Greater = 3,
    GreaterOrEqual = 4,
    Less = 5,
    LessOrEqual = 6,
};

/// What a condition compares: functions of a node set, or a layout variable.
enum class ConditionFunction : int32_t {
    Count = 1,
    Position = 4,
    EvenPosition = 5,
    OddPosition = 6,
    Variable = 8
};

/// The layout variables that a condition reads, by argument code.
enum class LayoutVariable : int32_t {
    AnimLevel = 1,
    AnimOne = 2,
    BulletEnabled = 3,
    ChildMax = 4,
    ChildPreferred = 5,
    Direction = 6,
    HierarchyBranch = 7,
};

/// The selection lists of a presOf, forEach or if element: entry i of each belongs to the i-th
/// axis step of its node set.
struct SelectionLists {
    std::vector<int32_t> axes;
    std::vector<int32_t> pointTypes;
    std::vector<int32_t> counts;
    /// Stored at least 1.
    std::vector<int32_t> starts;
    /// Stored at least 1.
    std::vector<int32_t> steps;
    /// Stored only.
    std::vector<bool> hideLastTransition;
};

/// An element of the tree: a name, a parent and the children it owns, in order of arrival.
class LayoutObject {
  public:
    LayoutObject() = default;
    explicit LayoutObject(const char16_t* name);
    LayoutObject(const LayoutObject&) = delete;
    LayoutObject& operator=(const LayoutObject&) = delete;
    virtual ~LayoutObject();

    /// The element's tag, or null for those that have none.
    virtual const char* tagName() const { return nullptr; }

    const std::u16string& name() const { return name_; }
    void setName(std::u16string name) { name_ = std::move(name); }
    LayoutObject* parent() const { return parent_; }
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    /// An index out of range is ERROR_INDEX_OUT_OF_RANGE.
    LayoutObject& child(int32_t index) const;

    /// Appends a new element. One that would stand deeper than the deepest tree allowed is
    /// ERROR_INVALID_STATE.
    LayoutObject& addChild(std::unique_ptr<LayoutObject> child);
    /// The same at index 0..count; any other index is ERROR_INDEX_OUT_OF_RANGE.
    LayoutObject& insertChild(int32_t index, std::unique_ptr<LayoutObject> child);
    /// Moves an element of a tree here from its parent, to the end or to index 0..count (counted
    /// after it has left).
    LayoutObject& addChild(LayoutObject& child);
    LayoutObject& insertChild(int32_t index, LayoutObject& child);
    /// Hands the child at index to the caller; out of range is ERROR_INDEX_OUT_OF_RANGE.
    std::unique_ptr<LayoutObject> removeChildAt(int32_t index);
    void deleteChildren();

    /// The first direct child of that name, or null.
    LayoutObject* findChild(const char16_t* name) const;
    /// findChild, else each child's findDescendant in child order.
    LayoutObject* findDescendant(const char16_t* name) const;
    /// The index of the child that is node or holds it; -1 when none does.
    int32_t indexOfChildContaining(const LayoutObject* node) const;
    LayoutObject& root();
    /// The nearest strict ancestor that is a layout node, or null.
    LayoutNode* nearestLayoutNode() const;
    /// Parent links up to the root.
    int32_t depth() const;

    LayoutChoose& addChoose(const char16_t* name);
    LayoutIf& addIf(const char16_t* name);
    LayoutElse& addElse(const char16_t* name);
    LayoutForEach& addForEach(const char16_t* name);
    LayoutNode& addLayoutNode(const char16_t* name);

  private:
    /// Takes child out of its parent's list (the first time it is listed there) and hands it over.
    static std::unique_ptr<LayoutObject> detach(LayoutObject& child);
    void checkDepthFor(const LayoutObject& child) const;

    std::u16string name_;
    LayoutObject* parent_ = nullptr;
    std::vector<std::unique_ptr<LayoutObject>> children_;
};

/// The algorithm of a complex element and its parameters, texts keyed by parameter id.
class LayoutAlgorithm {
  public:
    explicit LayoutAlgorithm(int32_t type) : type(type) {}
    virtual ~LayoutAlgorithm() = default;
    LayoutAlgorithm(const LayoutAlgorithm&) = default;
    LayoutAlgorithm& operator=(const LayoutAlgorithm&) = default;

    /// The text of the parameter; "" when it is empty, null when there is none.
    const char* param(uint32_t id) const;
    /// Replaces the text of an existing id in its place, or appends a new parameter.
    void setParam(uint32_t id, const char* text);

    /// 1 to 10.
    int32_t type;
    std::vector<std::pair<uint32_t, std::string>> params;
};

class LayoutShape {
  public:
    explicit LayoutShape(int32_t shapeType) : shapeType(shapeType) {}
    virtual ~LayoutShape() = default;
    LayoutShape(const LayoutShape&) = default;
    LayoutShape& operator=(const LayoutShape&) = default;

    /// An index outside 0..7 is ERROR_INVALID_STATE.
    void setAdjust(int32_t index, float value);

    struct Adjust {
        float value = 0.0f;
        bool present = false;
    };

    bool hideGeometry = false;
    /// Degrees.
    float rotation = 0.0f;
    int32_t shapeType;
    int32_t zOrderOffset = 0;
    std::array<Adjust, 8> adjust{};
};

class LayoutPresOf {
  public:
    LayoutPresOf() = default;
    virtual ~LayoutPresOf() = default;
    LayoutPresOf(const LayoutPresOf&) = default;
    LayoutPresOf& operator=(const LayoutPresOf&) = default;

    SelectionLists lists;
};

/// Fill and line colours for the nodes of one style label, with the way they are handed out
/// (1 cycle, 2 repeat, 3 span).
class LayoutColorStyle {
  public:
    explicit LayoutColorStyle(uint32_t styleLabelId) : styleLabelId(styleLabelId) {}
    virtual ~LayoutColorStyle() = default;
    LayoutColorStyle(const LayoutColorStyle&) = delete;
    LayoutColorStyle& operator=(const LayoutColorStyle&) = delete;

    struct ColorList {
        bool set = false;
        int32_t method = 0;
        kes::Palette colors;
    };

    void setFillColors(int32_t method, const kes::Palette& colors);
    void setLineColors(int32_t method, const kes::Palette& colors);

    uint32_t styleLabelId;
    ColorList fill;
    ColorList line;
};

/// The layout variables of a layout node; an unset one is inherited from the nearest layout node
/// above that sets it.
struct LayoutVariables {
    LayoutVariables() = default;
    /// A copy starts with every variable unset.
    LayoutVariables(const LayoutVariables&) {}
    LayoutVariables& operator=(const LayoutVariables&) = delete;
    ~LayoutVariables() = default;

    kes::SettableValue<int32_t> animLevel;
    kes::SettableValue<int32_t> animOne;
    kes::SettableValue<bool> bulletEnabled;
    kes::SettableValue<int32_t> childMax{-1};
    kes::SettableValue<int32_t> childPreferred{-1};
    kes::SettableValue<int32_t> direction;
    kes::SettableValue<int32_t> hierarchyBranch;
};

/// A layout node, if, else or forEach element: what may carry an algorithm, a shape, a presOf,
/// constraints and rules.
class LayoutComplexObject : public LayoutObject {
  public:
    using LayoutObject::LayoutObject;

    /// A second one of each is ERROR_INVALID_STATE, and the first stays.
    LayoutAlgorithm& createAlgorithm(int32_t type);
    LayoutShape& createShape(int32_t shapeType);
    LayoutPresOf& createPresOf();
    LayoutConstraint& addConstraint();
    LayoutRule& addRule();

    LayoutAlgorithm* algorithm() const { return algorithm_.get(); }
    LayoutShape* shape() const { return shape_.get(); }
    LayoutPresOf* presOf() const { return presOf_.get(); }
    const std::vector<std::unique_ptr<LayoutConstraint>>& constraints() const { return constraints_; }
    const std::vector<std::unique_ptr<LayoutRule>>& rules() const { return rules_; }

  private:
    std::unique_ptr<LayoutAlgorithm> algorithm_;
    std::unique_ptr<LayoutShape> shape_;
    std::unique_ptr<LayoutPresOf> presOf_;
    std::vector<std::unique_ptr<LayoutConstraint>> constraints_;
    std::vector<std::unique_ptr<LayoutRule>> rules_;
};

class LayoutNode final : public LayoutComplexObject {
  public:
    using LayoutComplexObject::LayoutComplexObject;

    /// The variables, looked up through the nearest layout nodes above while unset; 0 (false) when
    /// none sets it.
    int32_t animLevel() const;
    int32_t animOne() const;
    bool bulletEnabled() const;
    int32_t childMax() const;
    int32_t childPreferred() const;
    int32_t direction() const;
    int32_t hierarchyBranch() const;

    /// Stored only: styles are found by the style-label id.
    std::u16string styleLabelName;
    LayoutVariables variables;
    uint32_t colourStyleId = kNoId;
    uint32_t styleLabelId = kNoId;
};

/// Picks, for each data object walked, the first if branch whose condition holds, else its last
/// branch that is not an if.
class LayoutChoose final : public LayoutObject {
  public:
    using LayoutObject::LayoutObject;
    const char* tagName() const override { return "choose"; }

    /// The branch to walk for the data object, or null.
    LayoutObject* select(const SmartArtNode* dataObject) const;
};

/// A branch of a choose that holds when its condition does.
class LayoutIf final : public LayoutComplexObject {
  public:
    using LayoutComplexObject::LayoutComplexObject;
    const char* tagName() const override { return "if"; }

    /// Whether the condition holds for the data object: a layout variable of the nearest
    /// enclosing layout node, or the count of, or the object's position in, a node set selected
    /// from it, compared with the value. A missing value, function, argument or operator is false.
    bool evaluate(const SmartArtNode* dataObject) const;

    /// A variable or function argument code.
    int32_t argument = 0;
    SelectionLists lists;
    int32_t function = 0;
    /// The comparison codes 1 to 6.
    int32_t op = 0;
    DataFunctionValue value;
};

class LayoutElse final : public LayoutComplexObject {
  public:
    using LayoutComplexObject::LayoutComplexObject;
    const char* tagName() const override { return "else"; }
};

class LayoutForEach final : public LayoutComplexObject {
  public:
    using LayoutComplexObject::LayoutComplexObject;
    const char* tagName() const override { return "forEach"; }

    SelectionLists lists;
};

/// The definition: its ids, its root layout node (its only child), colour styles and style labels.
class LayoutDiagram final : public LayoutObject {
  public:
    LayoutDiagram(int32_t definitionId, int32_t layoutId, uint32_t defaultColourStyleId,
                  uint32_t defaultStyleLabelId, const kes::Brush* brush);
    const char* tagName() const override { return "layoutDef"; }

    /// The only child; a second is ERROR_INVALID_STATE.
    LayoutNode& createRootNode(const char16_t* name);
    LayoutNode* rootNode() const;
    LayoutColorStyle& addColorStyle(uint32_t styleLabelId);
    /// A style without defaults whose id is the style-label id.
    kes::BasicStyle& addStyleLabel(uint32_t styleLabelId);

    const std::vector<std::unique_ptr<LayoutColorStyle>>& colorStyles() const { return colorStyles_; }
    const std::vector<std::unique_ptr<kes::BasicStyle>>& styleLabels() const { return styleLabels_; }

    /// Stored only.
    int32_t definitionId;
    int32_t layoutId;
    uint32_t defaultColourStyleId;
    uint32_t defaultStyleLabelId;
    kes::Brush brush;

  private:
    std::vector<std::unique_ptr<LayoutColorStyle>> colorStyles_;
    std::vector<std::unique_ptr<kes::BasicStyle>> styleLabels_;
};

}  // namespace smartarttovect
