#pragma once
// The layout algorithm that a render node owns: it sizes the node's children for a scale, applies
// the node's constraints to their Dimensions, places the children the way its kind requires and
// tells the node's fit search how well they fit.

#include <cstdint>
#include <span>
#include <string_view>

namespace kes {
class KSText;
class KSVect;
}  // namespace kes

namespace smartarttovect {

class Dimension;
class LayoutAlgorithm;
class LayoutConstraint;
class RenderNode;

/// The type codes of algorithm elements, in the alphabetical order of their names.
enum class AlgorithmType : int32_t {
    Composite = 1,
    Connector = 2,
    Cycle = 3,
    HierarchyChild = 4,
    HierarchyRoot = 5,
    Linear = 6,
    Pyramid = 7,
    Snake = 8,
    Space = 9,
    Text = 10,
};

/// The constraint types that the algorithms read or bind: indexes of a render node's Dimensions.
enum class ConstraintType : int32_t {
    Bottom = 2,
    BottomMargin = 6,
    CentreX = 9,
    CentreY = 11,
    Height = 16,
    Left = 19,
    LeftMargin = 20,
    PrimaryFontSize = 22,
    Right = 24,
    RightMargin = 25,
    SecondaryFontSize = 27,
    Spacing = 30,
    Top = 32,
    TopMargin = 33,
    Width = 35,
};

/// A render node has one Dimension for each constraint type below this.
inline constexpr int32_t kConstraintTypeCount = 64;

/// The parameter ids that the algorithms read.
enum class AlgorithmParam : uint32_t {
    AspectRatio = 279,
    TextRotation = 280,
    BeginArrow = 282,
    BendPoint = 283,
    ConnectorRouting = 288,
    AlternateDirection = 289,
    CentreFirst = 290,
    ConnectorDimension = 291,
    EndArrow = 294,
    FlowColumns = 296,
    StartCorner = 297,
    HorizontalAlign = 299,
    LinearDirection = 300,
    ChildHorizontalAlign = 305,
    ChildVerticalAlign = 306,
    SingleItemAlign = 308,
    RotatePath = 315,
    SpanAngle = 321,
    StartAngle = 323,
    BulletLevel = 324,
    VerticalAlign = 332,
};

/// Base of every layout algorithm. Its layout gives every child render node the node's size
/// (unless a constraint has tied that size to the parent) and then applies the constraints of the
/// node and of the children's algorithms. The definition and the node are lent: the definition
/// outlives the render tree, and the node owns the algorithm.
class Algorithm {
  public:
    Algorithm(const LayoutAlgorithm& definition, RenderNode& node);
    virtual ~Algorithm() = default;
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;

    /// Stores the scale and runs the base layout; with recurse, the children's algorithms apply
    /// their constraints too.
    virtual void layout(float scale, bool recurse);
    /// Places the children and says how well they fit: about 1.0 fits, below needs more room,
    /// above leaves room.
    virtual float fitRatio(kes::KSVect* out, kes::KSText* text) = 0;
    /// Draws what the algorithm itself shows, at the node's drawing origin (x, y).
    virtual void draw(int32_t x, int32_t y, kes::KSVect* out, kes::KSText* text);
    /// Releases what the algorithm made for drawing; the node deletes it afterwards.
    virtual void finish(kes::KSVect* out, kes::KSText* text);

    /// Applies the node's constraints, in the order the layout definition gave them, to the
    /// Dimensions of the nodes they select. An own-value constraint acts once and is marked
    /// applied; a reference constraint acts at every call.
    void applyConstraints();

    const LayoutAlgorithm& definition() const { return definition_; }
    RenderNode& node() const { return node_; }
    /// The scale of the last layout; 1.0 before the first.
    float scale() const { return scale_; }

  protected:
    /// One keyword of a parameter and the setting it selects.
    struct Keyword {
        std::string_view text;
        int32_t value;
    };

    /// The setting of the keyword that the parameter's text matches exactly; fallback when the
    /// parameter is absent or matches none.
    int32_t keywordParam(AlgorithmParam id, std::span<const Keyword> keywords, int32_t fallback) const;
    /// Whether the parameter's text is exactly keyword.
    bool flagParam(AlgorithmParam id, std::string_view keyword) const;
    /// The leading whole number of the parameter's text after optional blanks and sign, saturated
    /// to 32 bits; 0 for a text without digits, fallback when the parameter is absent.
    int32_t wholeNumberParam(AlgorithmParam id, int32_t fallback) const;
    /// The leading decimal number of the parameter's text, read the same in every locale; 0 for a
    /// text without one, fallback when the parameter is absent.
    double realParam(AlgorithmParam id, double fallback) const;

  private:
    void applyConstraint(LayoutConstraint& constraint);
    void applyOwnValue(LayoutConstraint& constraint, int32_t op);
    void applyReference(LayoutConstraint& constraint, int32_t op);

    const LayoutAlgorithm& definition_;
    RenderNode& node_;
    float scale_ = 1.0f;
};

}  // namespace smartarttovect
