#pragma once
// The sizing statements of a layout definition: constraints on the Dimensions of render nodes, and
// the rules that algorithms fall back to when content does not fit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/data/node_set.h"
#include "diagram/data/smart_art_node.h"
#include "shapes/node/dynamic_geometry.h"

namespace smartarttovect {

class LayoutComplexObject;

/// Constraint slots by type code, as constraint elements name them; the others are read and
/// written by the constraint pass alone.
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

/// Whether constraints of the type are measured in points (the font sizes); every other type is in
/// millimetres.
bool isFontSizeType(int32_t type);

/// The value that stands for "as large as the parent": its twips form is out of range.
inline constexpr float kInfiniteConstraintValue = 2139095040.0f;
/// What a conversion out of the 32-bit range gives.
inline constexpr int32_t kTwipsOutOfRange = INT32_MIN;

/// A Dimension of the target nodes equals, or stays above or below, an own value or a reference
/// node's Dimension, times a factor. As a dynamic value it holds its own value in twips, which the
/// Dimensions that follow it see change; a set through any of them reaches them all, which is how
/// the targets of an equal font size keep one size.
class LayoutConstraint final : public kes::DynamicLong {
  public:
    explicit LayoutConstraint(LayoutComplexObject* owner);
    ~LayoutConstraint() override;
    LayoutConstraint(const LayoutConstraint&) = delete;
    LayoutConstraint& operator=(const LayoutConstraint&) = delete;

    /// Sets the dynamic value to the value in twips, with the type in force now.
    void updateValue();

    /// What target follows when the constraint binds it to a reference node's Dimension: a value
    /// of target's own, made on first use and kept for as long as target follows it, so that each
    /// target follows its own source. The constraint owns it.
    kes::DynamicLong& bindingFor(kes::DynamicLong& target);
    /// The binding that target follows, or null.
    kes::DynamicLong* bindingOf(const kes::DynamicLong& target) const;
    /// target follows the constraint itself from now on (moving to the end of its listeners when
    /// it followed it already), with factor 1.
    void addFollower(kes::DynamicLong& target);

    /// Tells the listeners in order, as every dynamic value does, but passes over the followers
    /// that have no listeners of their own, since they would pass the change on to nobody: a set
    /// costs the followers that react to it, not all of them.
    void notifyListeners() override;
    /// The element whose list holds the constraint.
    LayoutComplexObject* owner;
    /// Axis code that selects the targets from the node being laid out.
    int32_t forAxis = static_cast<int32_t>(NodeAxis::Self);
    std::u16string forName;
    int32_t pointType = static_cast<int32_t>(PointType::All);
    /// Which of a node's 64 Dimensions.
    int32_t type = 0;
    int32_t refForAxis = static_cast<int32_t>(NodeAxis::Self);
    std::u16string refForName;
    int32_t refPointType = static_cast<int32_t>(PointType::All);
    int32_t refType = 0;
    /// Millimetres, or points for the font sizes.
    float value = 0.0f;
    bool hasValue = false;
    /// A CompareOp: None, Equal, GreaterOrEqual or LessOrEqual.
    int32_t op = 0;
    float factor = 1.0f;
    /// Stored only.
    float max = 0.0f;
    /// Set once a constraint with an own value has acted; never cleared.
    bool applied = false;

  private:
    class TargetBinding;
    /// What the reacting listeners were found from; they are looked for again once it changes.
    struct AudienceKey {
        int32_t listeners = -1;
        uint64_t joins = 0;
        uint64_t listeningEpoch = 0;
        bool operator==(const AudienceKey&) const = default;
    };
    AudienceKey currentAudienceKey() const;
    bool reacts(int32_t listenerIndex) const;
    void findAudience();

    std::vector<std::unique_ptr<TargetBinding>> bindings_;
    uint64_t joins_ = 0;
    /// Positions in the listener list of the listeners that react to a change, in list order.
    std::vector<int32_t> audience_;
    AudienceKey audienceKey_;
    uint64_t audienceSearches_ = 0;
};

/// A limit for the nodes it concerns; the text algorithm reads the primary font size rule.
class LayoutRule {
  public:
    LayoutRule() = default;
    virtual ~LayoutRule() = default;
    LayoutRule(const LayoutRule&) = default;
    LayoutRule& operator=(const LayoutRule&) = default;

    /// Stores v and its twips form, converted with the type in force now.
    void setValue(float v);
    void setMax(float m);

    int32_t type = 0;
    int32_t forAxis = static_cast<int32_t>(NodeAxis::Self);
    std::u16string forName;
    int32_t pointType = static_cast<int32_t>(PointType::All);
    float value = 0.0f;
    int32_t valueTwips = 0;
    /// Stored only.
    float factor = 1.0f;
    float max = 0.0f;
    int32_t maxTwips = 0;
};

/// value in twips as a constraint converts it: points times 20 or millimetres times 1440 / 25.4,
/// times factor, plus a half, truncated; single precision at every step.
int32_t constraintTwips(int32_t type, float value, float factor);
/// value in twips as a rule converts it: points times 20 or millimetres times 14400 / 254,
/// truncated, with no half added and no factor.
int32_t ruleTwips(int32_t type, float value);

}  // namespace smartarttovect
