#pragma once
// The sizing statements of a layout definition: constraints on the Dimensions of render nodes, and
// the rules that algorithms fall back to when content does not fit.

#include <cstdint>
#include <string>

#include "shapes/node/dynamic_geometry.h"

namespace smartarttovect {

class LayoutComplexObject;

/// Constraint types that are measured in points; every other type is in millimetres.
inline constexpr int32_t kPrimaryFontSize = 22;
inline constexpr int32_t kSecondaryFontSize = 27;
/// The value that stands for "as large as the parent": its twips form is out of range.
inline constexpr float kInfiniteConstraintValue = 2139095040.0f;
/// What a conversion out of the 32-bit range gives.
inline constexpr int32_t kTwipsOutOfRange = INT32_MIN;

/// A Dimension of the target nodes equals, or stays above or below, an own value or a reference
/// node's Dimension, times a factor. As a dynamic value it holds its own value in twips, which the
/// Dimensions that follow it see change.
class LayoutConstraint final : public kes::DynamicLong {
  public:
    explicit LayoutConstraint(LayoutComplexObject* owner) : owner(owner) {}

    /// Sets the dynamic value to the value in twips, with the type in force now.
    void updateValue();
    /// The element whose list holds the constraint.
    LayoutComplexObject* owner;
    /// Axis code that selects the targets from the node being laid out; 12 is the node itself.
    int32_t forAxis = 12;
    std::u16string forName;
    int32_t pointType = 2;
    /// Which of a node's 64 Dimensions.
    int32_t type = 0;
    int32_t refForAxis = 12;
    std::u16string refForName;
    int32_t refPointType = 2;
    int32_t refType = 0;
    /// Millimetres, or points for the font sizes.
    float value = 0.0f;
    bool hasValue = false;
    /// 0 none, 1 equal, 4 greater or equal, 6 less or equal.
    int32_t op = 0;
    float factor = 1.0f;
    /// Stored only.
    float max = 0.0f;
    /// Set once a constraint with an own value has acted; never cleared.
    bool applied = false;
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
    int32_t forAxis = 12;
    std::u16string forName;
    int32_t pointType = 2;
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
